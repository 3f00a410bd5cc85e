#pragma once

#include "GAnalytics4.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QJSEngine;
class QQmlEngine;

// Turns what the user does on the pages into analytics events (QML singleton
// "Tracker") and collects the places visited, which are reported to the
// service at "main/analytics" after every analytics reply and when the
// program quits. An event's page title, location and referrer come from the
// QML object tree around the item that triggered it ("analyticsName",
// "tabAnalyticsName", "parentAnalyticName"). One session id lasts while
// events keep coming; a minute without any starts a new one.
//
// All state is process-wide and every operation static; an instance (one per
// QML engine) only ties the report at quit to the engine's lifetime.
class GoogleAnalyticsTracker : public QObject
{
    Q_OBJECT

public:
    using Params = GAnalytics4::Params;

    explicit GoogleAnalyticsTracker(QObject *parent = nullptr);
    static GoogleAnalyticsTracker *qmlInstance(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE static void screenTriggered(QObject *obj, const QString &title, int id = 0);
    Q_INVOKABLE static void itemCreateTriggered(QObject *obj, const QString &title, int id = 0);
    Q_INVOKABLE static void itemUpdateTriggered(QObject *obj, const QString &title, int id = 0);
    Q_INVOKABLE static void itemDeleteTriggered(QObject *obj, const QString &title, int id = 0);
    Q_INVOKABLE static void customScreenTriggered(
        QObject *obj, const QString &title, const QString &eventName = QString(), int id = 0);
    Q_INVOKABLE static void customScreenTriggered(const QString &title, const QString &location = QString(),
        const QString &eventName = QString(), int id = 0);
    // The page `obj` reports under: the nearest object that owns it (its
    // parents as QML made it, then the items it is drawn on) with an
    // "analyticsName"; null when there is none. A dialog drawn on the
    // window's overlay still reports under the page that declared it.
    Q_INVOKABLE static QObject *analyticsPage(QObject *obj);

    // The sign-in event; loadTime is how long the sign-in took, in ms.
    static void sendLogin(unsigned int loadTime);
    // The name the sign-in event gives a user type (RightsChecker's number);
    // the accounts are models' business, so the program hands it in
    // (gui/ProgramParts.cpp). Without it the event names no type.
    static void setUserTypeName(QString (*typeName)(int userType));
    static void sendScreenView(const Params &params);
    static void sendCustomEvent(const Params &params, const QString &eventName);

    // The current session id, a new one when there is none or the last
    // event is older than sessionExpiryTime.
    static QString sessionId();
    // The parameters of an event triggered by `obj`; empty when there is
    // nothing to report.
    static Params parseParametrs(QObject *obj, const QString &title, int id, bool isScreen);
    // The analytics client, made once somebody is signed in.
    static GAnalytics4 *tracker();

    // Reports the collected places to the service and forgets them.
    static void sendActions();
    // How many events are on their way to the analytics host: posted, not
    // yet answered (0 before the first).
    Q_INVOKABLE static int postsUnderWay();
    // The places collected since the last report, oldest first.
    static QStringList collectedActions();

    static constexpr int sessionExpiryTime = 60000;

private:
    static QString serviceBase();
    static QString locationPath(const QString &name);
    static void restartEngagement();
    static void sendItemEvent(
        QObject *obj, const QString &title, int id, bool isScreen, void (GAnalytics4::*send)(const Params &));
};
