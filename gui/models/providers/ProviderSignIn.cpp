/*
 * Runs the web sign-in of a provider account and keeps its state: logged in, processing and
 * whether connecting is allowed. requestRedirect() asks the service for the login page and reports
 * it through redirected; judge() then decides from an address whether the sign-in succeeded, and
 * end() releases the state and reports an error. Logging out and re-reading the connection use the
 * record path the caller passes in, and answer by signals.
 */
#include "ProviderSignIn.h"

#include "models/edit/RecordReply.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/oauth/OAuthHelper.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>

ProviderSignIn::ProviderSignIn(QObject *parent)
    : QObject(parent)
{ }

QObject *ProviderSignIn::profile()
{
    if (m_profile)
        return m_profile;
    QQmlEngine *engine = nullptr;
    // The engine comes from the nearest ancestor that has one. Without any, the result is null and
    // a later call tries again.
    for (QObject *owner = this; owner && !engine; owner = owner->parent())
        engine = qmlEngine(owner);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtWebEngine\nWebEngineProfile {}\n"), QUrl());
    m_profile = component.create();
    if (m_profile) {
        // Without C++ ownership the QML garbage collector could delete the profile once it has
        // been handed to QML; the parent now frees it.
        QQmlEngine::setObjectOwnership(m_profile, QQmlEngine::CppOwnership);
        m_profile->setParent(this);
    }
    return m_profile;
}

// Emits nothing; the result tells the caller whether there is a change to announce.
bool ProviderSignIn::setLoggedIn(bool loggedIn)
{
    if (m_loggedIn == loggedIn)
        return false;
    m_loggedIn = loggedIn;
    return true;
}

void ProviderSignIn::setProcessing(bool processing)
{
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}

void ProviderSignIn::setConnectButtonEnabled(bool enabled)
{
    if (m_connectButtonEnabled == enabled)
        return;
    m_connectButtonEnabled = enabled;
    Q_EMIT connectButtonEnabledChanged();
}

QUrl ProviderSignIn::redirectPage(const QUrl &from, const QString &location)
{
    if (location.isEmpty())
        return QUrl();
    // A relative location such as "/signin" is completed from the requested address; results other
    // than http or https with a host are refused.
    const QUrl page = from.resolved(QUrl(location));
    const QString scheme = page.scheme().toLower();
    if (!page.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || page.host().isEmpty())
        return QUrl();
    return page;
}

void ProviderSignIn::requestRedirect()
{
    const QUrl address(m_loginUrl);
    QNetworkRequest request(address);
    const QString token = HttpManager::instance()->getAccessToken();
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(token).toUtf8());
    HttpRequest::setCommonHeaders(request);
    // The service's redirect is the answer: following it would carry the
    // bearer token to the provider.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    auto *manager = new QNetworkAccessManager(this);
    QNetworkReply *reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, manager, address] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString location = QString::fromUtf8(reply->rawHeader("Location"));
        reply->deleteLater();
        manager->deleteLater();
        // Only status 302 counts. A network error leaves no status, which reads as 0 and fails
        // too.
        const QUrl page = status == 302 ? redirectPage(address, location) : QUrl();
        if (page.isValid()) {
            // Processing and the connect button stay as they are here, since the sign-in goes on
            // until end() is called.
            Q_EMIT redirected(true, page.toString());
            return;
        }
        Q_EMIT redirected(false, QString());
        end(tr("Could not load login page!"));
    });
}

// Returns the error text, which can be passed on to end(); the outcome itself is left in
// m_loggedIn.
QString ProviderSignIn::judge(const QString &url)
{
    if (m_profile)
        QMetaObject::invokeMethod(m_profile, "clearHttpCache");
    QString errorText;
    m_loggedIn = OAuthHelper::isLoggedIn(url, errorText);
    return errorText;
}

void ProviderSignIn::end(const QString &errorText)
{
    setProcessing(false);
    setConnectButtonEnabled(true);
    if (!errorText.isEmpty())
        Q_EMIT failed(errorText);
}

void ProviderSignIn::logout(const QString &recordPath)
{
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // A failed logout keeps the account logged in. The flag is set before the signal, so
            // listeners read the new state.
            if (result.isSuccess())
                m_loggedIn = false;
            Q_EMIT loggedOut(result.isSuccess(), result.errorText);
            setConnectButtonEnabled(true);
        },
        Qt::QueuedConnection);
    request->post(recordPath + QStringLiteral("/logout"), HttpParams(), 0);
}

void ProviderSignIn::reloadLoggedIn(const QString &recordPath)
{
    getQueued(this, recordPath, [this](const HttpResult &result) {
        // A failed or empty reply keeps the last known state and emits nothing.
        if (!result.isSuccess())
            return;
        const QVariantMap record = firstRowOf(result);
        if (record.isEmpty())
            return;
        m_loggedIn = record.value(QStringLiteral("loggedIn")).toBool();
        Q_EMIT loggedInReloaded(m_loggedIn);
    });
}

#include "moc_ProviderSignIn.cpp"
