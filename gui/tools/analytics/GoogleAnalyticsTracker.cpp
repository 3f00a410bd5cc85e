/*
 * Turns what happens on QML pages into GAnalytics4 events and keeps a list of the pages and titles
 * concerned for the program's own service. For page events parseParametrs() climbs the object tree
 * to find the names, tracker() supplies the client, and the engagement timer restarts after the
 * send. The collected list leaves through sendActions(), which runs whenever an analytics post
 * finishes and when the application quits. Client, session, timer and list are shared by the whole
 * process, not held by an instance.
 */
#include "GoogleAnalyticsTracker.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/rights/RightsChecker.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QUuid>

namespace {
using UserTypeName = QString (*)(int userType);
// Returns a reference, so that setUserTypeName() can assign through it; null until a function is
// installed.
UserTypeName &userTypeName()
{
    static UserTypeName installed = nullptr;
    return installed;
}

struct TrackerState
{
    QStringList actions;
    QElapsedTimer engagementTimer;
    QString sessionId;
    GAnalytics4 *client = nullptr;
    // Whether the client was made with a user id other than 0; tracker() replaces it only while
    // this is false.
    bool clientForSignedInUser = false;
};

TrackerState &state()
{
    static TrackerState s;
    return s;
}

QString textProperty(const QObject *object, const char *name)
{
    return object->property(name).toString();
}

// Instances of types that QML documents define ("DriverPage_QMLTYPE_12"),
// other than the main page and the window.
bool takesPart(const QObject *object)
{
    // "DriverPage_QMLTYPE_12" takes part, "MainPage_QMLTYPE_3" is stopped by its prefix, and a
    // plain "QQuickItem" lacks the QMLTYPE mark.
    const QString className = QString::fromLatin1(object->metaObject()->className());
    if (!className.contains(QLatin1String("QMLTYPE"), Qt::CaseInsensitive))
        return false;
    return !className.startsWith(QLatin1String("mainPage"), Qt::CaseInsensitive)
        && !className.startsWith(QLatin1String("applicationWindow"), Qt::CaseInsensitive);
}
} // namespace

GoogleAnalyticsTracker::GoogleAnalyticsTracker(QObject *parent)
    : QObject(parent)
{
    // The last chance to hand over names collected since the latest finished post.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &GoogleAnalyticsTracker::sendActions);
}

GoogleAnalyticsTracker *GoogleAnalyticsTracker::qmlInstance(QQmlEngine *, QJSEngine *)
{
    return new GoogleAnalyticsTracker;
}

GAnalytics4 *GoogleAnalyticsTracker::tracker()
{
    TrackerState &s = state();
    const unsigned userId = RightsChecker::getInstance()->getUserId();
    // The account's values arrive with the sign-in: a client made before
    // it (by an event on the sign-in page) is replaced once, so that the
    // run is not left without analytics.
    if (s.client && (s.clientForSignedInUser || userId == 0))
        return s.client;
    if (s.client)
        s.client->deleteLater();

    ConfigurationManager *config = ConfigurationManager::getInstance();
    s.client = new GAnalytics4(config->getStringValue(ConfigurationManager::GoogleAnalytics4MeasurementId, 0),
        config->getStringValue(ConfigurationManager::GoogleAnalytics4ApiSecret, 0),
        config->getStringValue(ConfigurationManager::TenantName, 0), QString::number(userId));
    // For example, a client made under user id 0 has false here. The first call under id 42
    // replaces it and sets true, and from then on the same client is returned.
    s.clientForSignedInUser = userId != 0;
    // The client is also the context of the connection, so the connection ends with it when it is
    // replaced.
    QObject::connect(s.client, &GAnalytics4::finished, s.client, &GoogleAnalyticsTracker::sendActions);
    return s.client;
}

// Gives the current session id, or a new one when there is none yet or the timer has run past the
// limit. Each sending method restarts the timer, so the limit measures the pause since the last
// event, not the length of the session.
QString GoogleAnalyticsTracker::sessionId()
{
    TrackerState &s = state();
    if (s.sessionId.isEmpty() || !s.engagementTimer.isValid()
        || s.engagementTimer.elapsed() > Timing::ms(sessionExpiryTime)) {
        s.sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        s.engagementTimer.restart();
    }
    return s.sessionId;
}

void GoogleAnalyticsTracker::restartEngagement()
{
    state().engagementTimer.restart();
}

QString GoogleAnalyticsTracker::serviceBase()
{
    const QString host = HttpManager::instance()->getHostName();
    if (host.startsWith(QLatin1String("http")))
        return host;
    return QStringLiteral("https://%1").arg(host);
}

// "Driver List" ends up as "driver-list" behind the service address.
QString GoogleAnalyticsTracker::locationPath(const QString &name)
{
    return QStringLiteral("%1/%2").arg(
        serviceBase(), name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
}

GoogleAnalyticsTracker::Params GoogleAnalyticsTracker::parseParametrs(
    QObject *obj, const QString &title, int id, bool isScreen)
{
    Params params;
    // Callers take the empty result as "nothing to send", so a missing or invisible object raises
    // no event.
    if (!obj || !obj->property("visible").toBool())
        return params;

    QString referrerName;
    QString pageName;
    QString tabName;
    // Starts at the object itself and climbs to the root; the nearest text that is not empty wins.
    // The tab name is read only from the object that gave the page name, while the referrer may
    // come from another one, so the climb goes on after the page is found.
    for (QObject *object = obj; object; object = object->parent()) {
        if (!takesPart(object))
            continue;
        if (referrerName.isEmpty())
            referrerName = textProperty(object, "parentAnalyticName");
        if (pageName.isEmpty()) {
            pageName = textProperty(object, "analyticsName");
            if (!pageName.isEmpty())
                tabName = textProperty(object, "tabAnalyticsName");
        }
    }

    // Page "Drivers" with tab "Cards" gives "Drivers/Cards"; without a tab it is just "Drivers".
    const QString path = tabName.isEmpty() ? pageName : QStringLiteral("%1/%2").arg(pageName, tabName);
    if (path.isEmpty())
        return params;

    params.pageLocation = locationPath(path);
    if (isScreen)
        params.pageReferrer = locationPath(referrerName.isEmpty() ? QStringLiteral("main") : referrerName);
    // "Driver - Smith" is sent as "Driver". Keeping empty parts guarantees that first() has an
    // element: an empty title yields one empty text, and the tab or page name then takes its
    // place.
    params.pageTitle = title.split(QStringLiteral(" - "), Qt::KeepEmptyParts).first();
    if (params.pageTitle.isEmpty())
        params.pageTitle = tabName.isEmpty() ? pageName : tabName;
    if (id != 0)
        params.eventItemId = QString::number(id);
    // Must come before the timer is read: a new session restarts the timer, and the idle time that
    // ended the old session would otherwise be reported as engagement.
    params.sessionId = sessionId();
    params.engagementTimeMsec = quint32(state().engagementTimer.elapsed());
    // Reached only after the checks above, so events that are not sent leave no action behind.
    state().actions.append(path);
    return params;
}

void GoogleAnalyticsTracker::sendItemEvent(
    QObject *obj, const QString &title, int id, bool isScreen, void (GAnalytics4::*send)(const Params &))
{
    const Params params = parseParametrs(obj, title, id, isScreen);
    if (params.isEmpty())
        return;
    (tracker()->*send)(params);
    // After the send, so that the next event measures its engagement from this one.
    restartEngagement();
}

void GoogleAnalyticsTracker::screenTriggered(QObject *obj, const QString &title, int id)
{
    sendItemEvent(obj, title, id, true, &GAnalytics4::sendScreenView);
}

void GoogleAnalyticsTracker::itemCreateTriggered(QObject *obj, const QString &title, int id)
{
    sendItemEvent(obj, title, id, false, &GAnalytics4::sendCreateItem);
}

void GoogleAnalyticsTracker::itemUpdateTriggered(QObject *obj, const QString &title, int id)
{
    sendItemEvent(obj, title, id, false, &GAnalytics4::sendUpdateItem);
}

void GoogleAnalyticsTracker::itemDeleteTriggered(QObject *obj, const QString &title, int id)
{
    sendItemEvent(obj, title, id, false, &GAnalytics4::sendDeleteItem);
}

void GoogleAnalyticsTracker::customScreenTriggered(
    QObject *obj, const QString &title, const QString &eventName, int id)
{
    const Params params = parseParametrs(obj, title, id, false);
    if (params.isEmpty())
        return;
    // parseParametrs() has already added the page's path; the title follows it as an entry of its
    // own.
    state().actions.append(title);
    tracker()->sendCustomItem(params, eventName);
    restartEngagement();
}

// For events without a page object: no visibility check and no climb, and the title is sent whole,
// not cut at " - ".
void GoogleAnalyticsTracker::customScreenTriggered(
    const QString &title, const QString &location, const QString &eventName, int id)
{
    Params params;
    if (!location.isEmpty())
        params.pageLocation = locationPath(location);
    params.pageTitle = title;
    if (id != 0)
        params.eventItemId = QString::number(id);
    params.sessionId = sessionId();
    params.engagementTimeMsec = quint32(state().engagementTimer.elapsed());
    state().actions.append(title);
    // Without an event name this counts as a page view.
    if (eventName.isEmpty())
        tracker()->sendScreenView(params);
    else
        tracker()->sendCustomItem(params, eventName);
    restartEngagement();
}

// Finds the nearest named object above obj, never obj itself: first along the QObject owners, then
// along the visual "parent" property. Null when neither chain has an analyticsName.
QObject *GoogleAnalyticsTracker::analyticsPage(QObject *obj)
{
    if (!obj)
        return nullptr;
    const auto named = [](const QObject *object) { return !textProperty(object, "analyticsName").isEmpty(); };
    for (QObject *object = obj->parent(); object; object = object->parent())
        if (named(object))
            return object;
    // An object made without an owner (a dialog created without a parent)
    // is placed on the page's items.
    for (QObject *object = obj->property("parent").value<QObject *>(); object;
         object = object->property("parent").value<QObject *>())
        if (named(object))
            return object;
    return nullptr;
}

void GoogleAnalyticsTracker::setUserTypeName(QString (*typeName)(int userType))
{
    userTypeName() = typeName;
}

void GoogleAnalyticsTracker::sendLogin(unsigned int loadTime)
{
    GAnalytics4 *client = tracker();
    const UserTypeName name = userTypeName();
    // Without an installed function the login is still sent, with an empty user type.
    const QString typeName = name ? name(RightsChecker::getInstance()->getUserType()) : QString();
    client->sendLogin(typeName, sessionId(), int(loadTime));
    restartEngagement();
}

// Sends ready-made parameters as they stand; nothing is added to the collected actions.
void GoogleAnalyticsTracker::sendScreenView(const Params &params)
{
    tracker()->sendScreenView(params);
    restartEngagement();
}

void GoogleAnalyticsTracker::sendCustomEvent(const Params &params, const QString &eventName)
{
    tracker()->sendCustomItem(params, eventName);
    restartEngagement();
}

void GoogleAnalyticsTracker::sendActions()
{
    TrackerState &s = state();
    // Without a signed-in user the actions stay in the list and go out with a later call.
    if (s.actions.isEmpty() || RightsChecker::getInstance()->getUserId() == 0)
        return;

    HttpParams params;
    params.insert(QStringLiteral("actions"), s.actions);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->post(QStringLiteral("main/analytics"), params, 0);
    // Cleared without waiting for the answer, so the next call carries only names collected after
    // this one.
    s.actions.clear();
}

int GoogleAnalyticsTracker::postsUnderWay()
{
    // Reads the state directly, since asking tracker() would create a client. Posts of a replaced
    // client are not counted.
    const GAnalytics4 *client = state().client;
    return client ? client->postsUnderWay() : 0;
}

QStringList GoogleAnalyticsTracker::collectedActions()
{
    return state().actions;
}

#include "moc_GoogleAnalyticsTracker.cpp"
