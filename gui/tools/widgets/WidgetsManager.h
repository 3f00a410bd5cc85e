#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class HttpResult;

// The company's dashboard widget set: which widgets the company uses and
// which user types see each. Filled at sign-in from the sign-in reply
// (setConfiguration, which also publishes the session value ActiveWidgets)
// and reloaded from the service (load) when it reports a change. Every fill
// replaces the whole set.
class WidgetsManager : public QObject
{
    Q_OBJECT

public:
    struct WidgetSettings
    {
        bool active = false;
        QList<int> userTypes; // UserModel::Type values, in the order received
    };

    static WidgetsManager *getInstance();

    // Sends GET "widgets" and replaces the set from the reply; `loaded` on
    // success, `error` with a text for the user on failure. ActiveWidgets is
    // left to the dashboard, which refreshes it on `loaded`.
    void load();

    // Replaces the set, publishes ActiveWidgets, emits `loaded`.
    void setConfiguration(const QVariantList &configuration);

    // Adds or replaces one widget from its service record: "name", "active"
    // and "userTypes" (user-type numbers joined by ","; parts that are no
    // integer are skipped).
    void appendData(const QVariantMap &map);

    // The active widgets that the signed-in user's type may see, by name.
    QStringList getActiveForUser() const;

    // The widget's user types as integers; empty for an unknown widget.
    QVariantList userRoles(const QString &name) const;
    // The user types in the service's text form: "1,4,7".
    QString rolesToString(const QVariantList &roles) const;

    // The widget's place on the dashboard; 0 (first, with "QuickAccess")
    // for a name the dashboard does not order.
    int priority(const QString &name) const;

    QMap<QString, WidgetSettings> widgets() const { return settings; }

Q_SIGNALS:
    void loaded();
    void error(const QString &error);

protected:
    WidgetsManager();

private:
    void handleLoadResult(const HttpResult &result);

    QMap<QString, WidgetSettings> settings;
};
