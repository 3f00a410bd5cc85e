/*
 * Signs a test client in over HTTP and turns the client's signals into return values. A successful
 * sign-in fills two variables here that the tests read back, then the configuration, then
 * HttpManager's tokens and cache folder. A refused one returns before any of these writes, when
 * the host name has already been changed.
 */
#include "HttpTestSupport.h"

#include "common/DemoAccounts.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"

#include <QJsonObject>

namespace HttpTestSupport {

std::unique_ptr<LocalServer> startService()
{
    return std::make_unique<LocalServer>(
        QStringList { QStringLiteral("--keep-alive-ms"), QStringLiteral("20") });
}

namespace {
// Both live as long as the process, so a failed sign-in leaves the answer of the last successful
// one in place.
QJsonObject lastUser;
QJsonArray lastConfig;
} // namespace

QJsonObject signedInUser()
{
    return lastUser;
}

QJsonArray signedInConfig()
{
    return lastConfig;
}

bool signIn(LocalServer &server, const char *email, const char *tenant)
{
    HttpManager *manager = HttpManager::instance();
    manager->setHostName(server.hostUrl());
    HttpRequest login;
    HttpParams params { { QStringLiteral("login"), QString::fromLatin1(email) },
        { QStringLiteral("password"), QString::fromLatin1(DemoAccounts::password) } };
    // Without a tenant the key is left out, not sent empty.
    if (tenant)
        params.insert(QStringLiteral("tenant"), QString::fromLatin1(tenant));
    login.post(QStringLiteral("auth/login"), params);
    const HttpResult result = waitForResult(login);
    const QJsonObject reply = result.document.object();
    // A success status is not enough: a reply without "token" counts as refused too.
    if (!result.isSuccess() || !reply.contains(QLatin1String("token"))) {
        qWarning() << "Sign-in failed:" << result.status << result.errorText;
        return false;
    }
    lastUser = reply.value(QLatin1String("user")).toObject();
    lastConfig = reply.value(QLatin1String("config")).toArray();
    const QString tenantId = reply.value(QLatin1String("tenant")).toString();
    ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::TenantName, tenantId, 0);
    // The company's sender, which e-mail accounts on the service's sender show.
    ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::DefaultSmtpEmailFrom,
        reply.value(QLatin1String("defaultEmailFrom")).toString(), 0);
    manager->updateTokens(reply.value(QLatin1String("token")).toObject());
    manager->setTenantCacheFolder(tenantId);
    return true;
}

HttpResult waitForResult(HttpRequest &request, int timeoutMs)
{
    // The spy starts after the caller's send, so this relies on finished() coming from the event
    // loop and not from inside the call that sends.
    QSignalSpy spy(&request, &HttpRequest::finished);
    if (!spy.wait(timeoutMs)) {
        HttpResult none;
        none.errorText = QStringLiteral("no report");
        return none;
    }
    return spy.takeFirst().at(0).value<HttpResult>();
}

QVariantList requestsTo(LocalServer &server, const QString &path)
{
    return server.requestLog(path);
}

QString header(const QVariant &logEntry, const QString &name)
{
    const QVariantMap headers = logEntry.toMap().value(QStringLiteral("headers")).toMap();
    // HTTP header names ignore case but a map lookup does not, hence the walk: "accept" finds
    // "Accept".
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return QString();
}

} // namespace HttpTestSupport
