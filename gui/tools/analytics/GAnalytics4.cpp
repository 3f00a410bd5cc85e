/*
 * Builds the JSON body of each usage event and posts it. The public send methods add their event
 * to mainObject() and hand the result to post(), which takes its address from initRequest(). Two
 * gates stand on the way: canSend() checks the credentials before a body is built, and post()
 * checks the address before anything is sent. The count of posts under way rises in post() and
 * falls when the reply finishes, just before finished() is raised.
 */
#include "GAnalytics4.h"

#include "tools/configuration/DeploymentSettings.h"
#include "tools/configuration/ServiceEndpoint.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QUrlQuery>
#include <QUuid>

bool GAnalytics4::Params::isEmpty() const
{
    return pageTitle.isEmpty() && pageLocation.isEmpty() && pageReferrer.isEmpty() && eventItemId.isEmpty()
        && sessionId.isEmpty();
}

GAnalytics4::GAnalytics4(const QString &measurementId, const QString &apiSecret, const QString &tenantName,
    const QString &userId, QObject *parent)
    : QObject(parent)
    , m_manager(std::make_unique<QNetworkAccessManager>())
    , m_measurementId(measurementId)
    , m_apiSecret(apiSecret)
    , m_clientId(getClientId())
    , m_tenantName(tenantName)
    , m_userId(userId)
{ }

GAnalytics4::~GAnalytics4() = default;

QString GAnalytics4::getClientId()
{
    QSettings settings;
    const QString key = QString::fromLatin1(clientIdKey);
    // Written only when the key is absent, so later clients that read the same settings report the
    // same id.
    if (!settings.contains(key))
        settings.setValue(key, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return settings.value(key).toString();
}

// Tenant "acme" and user "42" give the user_id "acme:42", which keeps equal user numbers of two
// tenants apart. The time is taken when the body is built: 1700000000000 ms becomes
// 1700000000000000 microseconds.
QJsonObject GAnalytics4::mainObject() const
{
    QJsonObject object;
    object.insert(QStringLiteral("client_id"), m_clientId);
    object.insert(QStringLiteral("user_id"), QStringLiteral("%1:%2").arg(m_tenantName, m_userId));
    // The event's true instant: the protocol reads microseconds since the
    // epoch, whatever zone the company keeps.
    object.insert(QStringLiteral("timestamp_micros"), QDateTime::currentMSecsSinceEpoch() * 1000);
    return object;
}

QJsonObject GAnalytics4::paramsToObject(const Params &params) const
{
    QJsonObject object;
    // An empty text leaves its key out of the object instead of sending a blank value.
    auto addText = [&object](const char *key, const QString &value) {
        if (!value.isEmpty())
            object.insert(QLatin1String(key), value);
    };
    addText("page_title", params.pageTitle);
    addText("page_location", params.pageLocation);
    addText("page_referrer", params.pageReferrer);
    addText("event_item_id", params.eventItemId);
    addText("session_id", params.sessionId);
    // Inserted even when it is 0, and as text: 1500 becomes "1500".
    object.insert(QStringLiteral("engagement_time_msec"), QString::number(params.engagementTimeMsec));
    return object;
}

QNetworkRequest GAnalytics4::initRequest() const
{
    // The credentials travel in the query of the address, not in the JSON body.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("measurement_id"), m_measurementId);
    query.addQueryItem(QStringLiteral("api_secret"), m_apiSecret);
    QNetworkRequest request(
        ServiceEndpoint::url(DeploymentSettings::analyticsHost(), QStringLiteral("/mp/collect"), query));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

bool GAnalytics4::canSend() const
{
    return !m_measurementId.isEmpty() && !m_apiSecret.isEmpty();
}

void GAnalytics4::sendLogin(const QString &userType, const QString &sessionId, int loadTime)
{
    if (!canSend())
        return;
    QJsonObject params;
    // Unlike the engagement time, the load time goes out as a JSON number.
    params.insert(QStringLiteral("load_time"), loadTime);
    params.insert(QStringLiteral("session_id"), sessionId);
    QJsonObject event;
    event.insert(QStringLiteral("name"), QStringLiteral("login"));
    event.insert(QStringLiteral("params"), params);

    QJsonObject userProperties;
    // The protocol expects each user property wrapped in an object with a "value" key, not as a
    // bare text.
    userProperties.insert(QStringLiteral("user_type"), QJsonObject { { QStringLiteral("value"), userType } });
    userProperties.insert(
        QStringLiteral("tenant_name"), QJsonObject { { QStringLiteral("value"), m_tenantName } });

    QJsonObject body = mainObject();
    body.insert(QStringLiteral("events"), QJsonArray { event });
    body.insert(QStringLiteral("user_properties"), userProperties);
    post(body);
}

void GAnalytics4::sendScreenView(const Params &params)
{
    sendRequest(params, QStringLiteral("page_view"));
}

void GAnalytics4::sendCreateItem(const Params &params)
{
    sendRequest(params, QStringLiteral("item_create"));
}

void GAnalytics4::sendUpdateItem(const Params &params)
{
    sendRequest(params, QStringLiteral("item_edit"));
}

void GAnalytics4::sendDeleteItem(const Params &params)
{
    sendRequest(params, QStringLiteral("item_delete"));
}

void GAnalytics4::sendCustomItem(const Params &params, const QString &eventName)
{
    sendRequest(params, eventName);
}

// The common way of all events but the login, which alone carries user properties.
void GAnalytics4::sendRequest(const Params &params, const QString &eventName)
{
    if (!canSend())
        return;
    QJsonObject event;
    event.insert(QStringLiteral("name"), eventName);
    // With five empty texts the event has only its name, and an engagement time of, say, 5000 is
    // not sent either.
    if (!params.isEmpty())
        event.insert(QStringLiteral("params"), paramsToObject(params));
    QJsonObject body = mainObject();
    body.insert(QStringLiteral("events"), QJsonArray { event });
    post(body);
}

void GAnalytics4::post(const QJsonObject &body)
{
    const QNetworkRequest request = initRequest();
    // No analytics host in this installation: nothing leaves the program.
    if (!request.url().isValid())
        return;
    QNetworkReply *reply = m_manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    ++m_postsUnderWay;
    // QNetworkReply raises finished after a failure as well, so the count also comes down when the
    // host cannot be reached.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Lowered before the signal, so that a slot asking postsUnderWay() no longer counts this
        // post.
        --m_postsUnderWay;
        Q_EMIT finished();
        // The reply is still raising its own signal here, so its deletion waits for the event
        // loop.
        reply->deleteLater();
    });
}

#include "moc_GAnalytics4.cpp"
