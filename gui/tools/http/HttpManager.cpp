/*
 * Holds the signed-in session: the tokens and their refresh, the server-event stream and the media
 * cache. updateTokens stores a token pair, applies the payload and opens the stream; a 401 on the
 * stream starts a refresh, whose success leads back to updateTokens. Each refresh is a numbered
 * cycle of one or more attempts, and accessTokenRefreshed tells its outcome, with an empty text
 * for success. Callers that wait for it are resumed in batches from a queue. logout sets
 * signedOut, which blocks refreshes, resumes and the stream until updateTokens clears it.
 */
#include "HttpManager.h"

#include "HttpRequest.h"
#include "ServerEventReader.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/logging/Logging.h"
#include "tools/platform/SafeFileName.h"
#include "tools/rights/RightsChecker.h"
#include "tools/timing/Timing.h"

#include <QDir>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

namespace {
const QString expiredSessionText()
{
    return HttpManager::tr("Your session has expired. Please login again.");
}

int refreshRetryDelayMs(int attempt)
{
    switch (attempt) {
    case 1:
        return 1000;
    case 2:
        return 2000;
    case 3:
        return 5000;
    default:
        return 10000;
    }
}
} // namespace

HttpManager *HttpManager::instance()
{
    static HttpManager *manager = new HttpManager;
    return manager;
}

HttpManager::HttpManager()
    : QObject(nullptr)
{
    restManager = new QNetworkAccessManager(this);
    refreshManager = new QNetworkAccessManager(this);
    mediaManager = new QNetworkAccessManager(this);
    mediaCache = new QNetworkDiskCache(this);
    refreshRetryTimer = new QTimer(this);
    refreshRetryTimer->setSingleShot(true);
    resumeTimer = new QTimer(this);
    resumeTimer->setSingleShot(true);
    streamReopenTimer = new QTimer(this);
    streamReopenTimer->setSingleShot(true);
    eventReader = new ServerEventReader(streamBlockLimit);

    restManager->setTransferTimeout(Timing::ms(transferTimeoutMs));
    setTenantCacheFolder(QString());

    connect(restManager, &QNetworkAccessManager::finished, this, &HttpManager::streamFinished);
    connect(resumeTimer, &QTimer::timeout, this, &HttpManager::resumeRefreshWaiters);
    connect(streamReopenTimer, &QTimer::timeout, this, &HttpManager::listenEvents);
}

void HttpManager::setHostName(const QString &host)
{
    hostName = host;
}

QString HttpManager::getUrl() const
{
    const QString host
        = hostName.startsWith(QLatin1String("http")) ? hostName : QStringLiteral("https://%1").arg(hostName);
    return host + QLatin1String("/api/app/");
}

void HttpManager::setTenantCacheFolder(const QString &folder)
{
    QDir dir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    const QString current = mediaCache->cacheDirectory();
    bool entered = dir.mkpath(QStringLiteral("media")) && dir.cd(QStringLiteral("media"));
    const QString mediaFolder = dir.absolutePath();
    if (entered && !folder.isEmpty()) {
        // The tenant id comes from the service: it names one folder inside
        // "media", never a path, and the folder is emptied below.
        QString name = SafeFileName::segment(folder);
        if (name.isEmpty())
            name = QStringLiteral("_");
        entered = dir.mkpath(name) && dir.cd(name) && SafeFileName::isInside(dir.absolutePath(), mediaFolder);
    }
    // With a directory already in use, a folder that cannot be entered leaves that directory in
    // place and is logged; without one, the media folder itself is used.
    if (entered || current.isEmpty()) {
        mediaCache->setCacheDirectory(entered ? dir.absolutePath() : mediaFolder);
    } else {
        qCWarning(lcHttp) << "Media cache folder cannot be used; it stays in" << current;
    }
    mediaCache->setMaximumCacheSize(mediaCacheMaximumSize);
    mediaManager->setCache(mediaCache);
    // Must follow the folder change, so that it empties the folder now in use and not the one just
    // left.
    mediaCache->clear();
}

void HttpManager::logout(const QString &message, bool serverSessionOpen)
{
    closeStream();
    streamReopenTimer->stop();
    // Set before the refresh is cancelled, because aborting its reply can run handleRefreshReply
    // at once, and no new refresh may start from there.
    signedOut = true;
    const bool wasRefreshing = cancelRefreshAccessToken();
    // The end of any reply no longer reaches streamFinished.
    disconnect(restManager, &QNetworkAccessManager::finished, this, nullptr);
    // Requests waiting for the refresh get a text even when the caller gave none, because an empty
    // one would mean success.
    if (wasRefreshing)
        Q_EMIT accessTokenRefreshed(message.isEmpty() ? expiredSessionText() : message);

    ConfigurationManager *config = ConfigurationManager::getInstance();
    config->setServerSessionOpen(serverSessionOpen);
    Q_EMIT config->serverLogout(message);
}

// Tokens ---------------------------------------------------------------------

void HttpManager::setClock(std::function<QDateTime()> newClock)
{
    clock = std::move(newClock);
}

QDateTime HttpManager::currentServerDateTime() const
{
    return clock ? clock() : DateHelper::currentServerDateTime();
}

void HttpManager::updateTokens(const QJsonObject &token)
{
    accessToken = token.value(QLatin1String("accessToken")).toString();
    refreshToken = token.value(QLatin1String("refreshToken")).toString();
    // listenEvents below returns while signedOut is set, so the flag must be cleared first.
    signedOut = false;
    ++tokenGeneration;
    accessTokenExpiresIn = token.value(QLatin1String("expiresIn")).toInt();
    tokenIssuedAt = currentServerDateTime();
    parsePayload();
    // logout removes this connection, so it is made again here; the unique type keeps a refresh
    // during a session from adding a second one.
    connect(restManager, &QNetworkAccessManager::finished, this, &HttpManager::streamFinished,
        Qt::UniqueConnection);
    listenEvents();
}

void HttpManager::parsePayload()
{
    QJsonObject payload;
    const QStringList parts = accessToken.split(u'.');
    // A token is read as three parts split by dots, the middle one base64url-coded JSON. If that
    // fails the payload stays empty, and user type 0, empty rights and false flags replace those
    // of the token before.
    if (parts.size() == 3) {
        const auto decoded = QByteArray::fromBase64Encoding(
            parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            payload = QJsonDocument::fromJson(*decoded).object();
    }
    RightsChecker *rights = RightsChecker::getInstance();
    rights->setUserType(payload.value(QLatin1String("userType")).toInt());
    rights->setUserRights(payload.value(QLatin1String("userRights")).toString());

    ConfigurationManager *config = ConfigurationManager::getInstance();
    config->setTemporaryValue(ConfigurationManager::CustomerParseEnable,
        payload.value(QLatin1String("customerParseEnable")).toBool(), 0);
    config->setTemporaryValue(
        ConfigurationManager::SmsEnabled, payload.value(QLatin1String("smsEnabled")).toBool(), 0);
    config->setTemporaryValue(
        ConfigurationManager::EmailEnabled, payload.value(QLatin1String("emailEnabled")).toBool(), 0);
}

void HttpManager::setAccessTokenExpiresIn(int seconds)
{
    accessTokenExpiresIn = seconds;
    tokenIssuedAt = currentServerDateTime();
}

bool HttpManager::checkTokenExpiration() const
{
    if (accessToken.isEmpty() || !tokenIssuedAt.isValid())
        return false;
    // True while the token is still valid: issued at 10:00:00 with 3600 seconds, it gives true at
    // 10:59:59 and false at 11:00:00.
    return tokenIssuedAt.addSecs(accessTokenExpiresIn) > currentServerDateTime();
}

void HttpManager::refreshAccessToken(int attempts)
{
    // Only one refresh runs at a time. A call made meanwhile is dropped with its `attempts`, and
    // its caller learns the outcome from accessTokenRefreshed.
    if (refreshing || signedOut)
        return;
    refreshing = true;
    ++refreshCycle;
    refreshAttempt = 0;
    // One id serves the whole cycle and goes out as Idempotency-Key with each retry, so the
    // service can tell a repeated refresh from a new one.
    refreshRequestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    sendRefreshAccessTokenRequest(attempts);
}

void HttpManager::sendRefreshAccessTokenRequest(int attemptsLeft)
{
    if (!refreshing || signedOut)
        return;
    ++refreshAttempt;
    // The lambda below carries this copy, so a late reply is judged by its own cycle and not by
    // the counters of a newer one.
    RefreshAttempt attempt;
    attempt.cycle = refreshCycle;
    attempt.requestId = refreshRequestId;
    attempt.attempt = refreshAttempt;
    attempt.startedAtMs = QDateTime::currentMSecsSinceEpoch();
    attempt.attemptsLeft = attemptsLeft;

    qCInfo(lcAuth).noquote().nospace()
        << "Auth refresh started: cycle=" << attempt.cycle << ", attempt=" << attempt.attempt
        << ", requestId=\"" << attempt.requestId << "\", waiters=" << refreshWaiterCount;

    QNetworkRequest request(QUrl(getUrl() + QLatin1String("auth/refresh-token")));
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Idempotency-Key", refreshRequestId.toLatin1());
    HttpRequest::setCommonHeaders(request);
    request.setTransferTimeout(Timing::ms(refreshTransferTimeoutMs));
    request.setPriority(QNetworkRequest::HighPriority);
    // A redirect is not followed, so the refresh token is not sent on to another address; its
    // status then counts as a failed attempt.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QByteArray body = QJsonDocument(
        QJsonObject { { QStringLiteral("refreshToken"),
            refreshToken } }).toJson(QJsonDocument::Compact);

    QNetworkReply *reply = refreshManager->post(request, body);
    refreshReply = reply;
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, attempt] { handleRefreshReply(reply, attempt); });
}

void HttpManager::handleRefreshReply(QNetworkReply *reply, const RefreshAttempt &attempt)
{
    const bool current = attempt.cycle == refreshCycle && refreshing && !signedOut && refreshReply == reply;
    const QJsonDocument body = QJsonDocument::fromJson(reply->isOpen() ? reply->readAll() : QByteArray());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString networkErrorText = reply->errorString();
    const qint64 durationMs = QDateTime::currentMSecsSinceEpoch() - attempt.startedAtMs;
    const QJsonObject token = body.object().value(QLatin1String("token")).toObject();
    // A 200 without an access token, such as a page put in by a proxy, is a failure and is tried
    // again.
    const bool success = status == 200 && !token.value(QLatin1String("accessToken")).toString().isEmpty();
    if (refreshReply == reply)
        refreshReply = nullptr;
    reply->deleteLater();

    qCInfo(lcAuth).noquote().nospace()
        << "Auth refresh finished: cycle=" << attempt.cycle << ", attempt=" << attempt.attempt
        << ", requestId=\"" << attempt.requestId << "\", status=" << status
        << ", networkError=" << int(networkError) << ", networkErrorText=\"" << networkErrorText
        << "\", durationMs=" << durationMs << ", waiters=" << refreshWaiterCount;
    if (!current) {
        qCInfo(lcAuth).noquote().nospace()
            << "Auth refresh ignored after logout: cycle=" << attempt.cycle << ", attempt=" << attempt.attempt
            << ", requestId=\"" << attempt.requestId << '"';
        return;
    }

    if (success) {
        // Cleared before updateTokens, whose listenEvents would otherwise return without opening
        // the stream. The signal comes after the tokens are stored, so that resumed requests send
        // the new one.
        refreshing = false;
        refreshRequestId.clear();
        // Only the refresh's own connections: dropping those of restManager
        // would abort every REST call still running, the ones sent with the
        // old token included.
        refreshManager->clearConnectionCache();
        updateTokens(token);
        Q_EMIT accessTokenRefreshed(QString());
        return;
    }
    if (status == 401 || status == 404) {
        // These statuses are final, so no retry follows. Clearing the flag first keeps logout from
        // finding a refresh still running and emitting accessTokenRefreshed again.
        refreshing = false;
        refreshRequestId.clear();
        Q_EMIT accessTokenRefreshed(expiredSessionText());
        logout(expiredSessionText(), false);
        return;
    }
    // attemptsLeft includes the attempt that just failed. Starting with 3, the waits are 1000 and
    // 2000 ms before Timing::ms, and the third failure falls through to the end.
    if (attempt.attemptsLeft > 1) {
        refreshManager->clearConnectionCache();
        const int delayMs = refreshRetryDelayMs(attempt.attempt);
        qCInfo(lcAuth).noquote().nospace()
            << "Auth refresh retry scheduled: cycle=" << attempt.cycle << ", attempt=" << attempt.attempt
            << ", requestId=\"" << attempt.requestId << "\", delayMs=" << delayMs
            << ", retriesRemaining=" << attempt.attemptsLeft - 1;
        const quint64 cycle = attempt.cycle;
        const int attemptsLeft = attempt.attemptsLeft - 1;
        // Connected anew for each retry, because the lambda holds that retry's count. Without the
        // single-shot type the earlier lambdas would fire again with later timeouts and send
        // several requests.
        connect(
            refreshRetryTimer, &QTimer::timeout, this,
            [this, cycle, attemptsLeft] {
                if (cycle == refreshCycle && refreshing && !signedOut)
                    sendRefreshAccessTokenRequest(attemptsLeft);
            },
            Qt::SingleShotConnection);
        refreshRetryTimer->start(Timing::ms(delayMs));
        return;
    }
    // Running out of attempts does not end the session: the tokens stay, and a later call can
    // start a new cycle.
    refreshing = false;
    refreshRequestId.clear();
    Q_EMIT accessTokenRefreshed(tr("Server timeout. Please try again later."));
    // The stream stays closed while a refresh runs; without this it would
    // stay closed until tokens were stored again, and with it the events.
    if (!signedOut && !streamReply)
        streamReopenTimer->start(Timing::ms(streamReopenDelayMs));
}

bool HttpManager::cancelRefreshAccessToken()
{
    // Must be read before the resets below, which would make it false.
    const bool wasRunning = refreshing || refreshReply || refreshRetryTimer->isActive();
    ++refreshCycle;
    refreshing = false;
    refreshRequestId.clear();
    refreshAttempt = 0;
    refreshRetryTimer->stop();
    resumeTimer->stop();
    resumeQueue.clear();
    // A single-shot connection that has not fired would outlive the stopped timer and go off with
    // the next cycle's first retry.
    disconnect(refreshRetryTimer, nullptr, this, nullptr);
    if (refreshReply) {
        // The member is cleared before abort, which emits finished at once: handleRefreshReply
        // then runs inside this call, sees a stale reply and schedules its deletion.
        QNetworkReply *reply = refreshReply;
        refreshReply = nullptr;
        reply->abort();
    }
    refreshManager->clearConnectionCache();
    return wasRunning;
}

void HttpManager::registerRefreshWaiter()
{
    ++refreshWaiterCount;
}

void HttpManager::unregisterRefreshWaiter()
{
    if (refreshWaiterCount > 0)
        --refreshWaiterCount;
}

void HttpManager::enqueueRefreshResume(QObject *receiver, std::function<void()> resume)
{
    if (!receiver || signedOut)
        return;
    resumeQueue.append(RefreshResume { receiver, std::move(resume) });
    if (!resumeTimer->isActive())
        resumeTimer->start(0);
}

void HttpManager::resumeRefreshWaiters()
{
    if (signedOut) {
        resumeQueue.clear();
        return;
    }
    for (int i = 0; i < resumeBatchSize && !resumeQueue.isEmpty(); ++i) {
        // Taken out before the call, because the call may queue more entries or sign out, which
        // empties the queue.
        const RefreshResume entry = resumeQueue.takeFirst();
        if (entry.receiver)
            entry.resume();
    }
    if (!resumeQueue.isEmpty())
        resumeTimer->start(Timing::ms(resumeBatchIntervalMs));
}

// Server-event stream ----------------------------------------------------------

void HttpManager::closeStream()
{
    if (!streamReply)
        return;
    // Its end then is no stream's end: streamFinished ignores it. Only our
    // own connections go: the network layer's, through which the abort
    // reaches the connection, must stay, or the connection would stay busy.
    QNetworkReply *reply = std::exchange(streamReply, nullptr);
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->setParent(nullptr);
    // Not deleted at once, as this may run inside a signal of the same reply, when an event
    // handler signs out.
    reply->deleteLater();
}

void HttpManager::listenEvents()
{
    streamReopenTimer->stop();
    closeStream();
    // Tested after the old stream is closed: a running refresh reopens it through updateTokens, or
    // through the timer when it runs out of attempts.
    if (refreshing || signedOut)
        return;

    QNetworkRequest request(QUrl(getUrl() + QLatin1String("server-events")));
    HttpRequest::setClientVersionHeader(request);
    HttpRequest::setUserAgentHeader(request);
    HttpRequest::setAuthorizationHeader(request);
    HttpRequest::setTenantHeader(request);
    request.setRawHeader("Accept", "text/event-stream");
    if (lastEventId != 0)
        request.setRawHeader("Last-Event-ID", QByteArray::number(lastEventId));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // A stream that stays silent for this long is aborted and so reaches streamFinished, which
    // reopens it.
    request.setTransferTimeout(Timing::ms(transferTimeoutMs));

    eventReader->reset();
    streamReply = restManager->get(request);
    connect(streamReply, &QNetworkReply::readyRead, this, &HttpManager::streamReceived);
}

void HttpManager::streamReceived()
{
    if (!streamReply)
        return;
    const int status = streamReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 401) {
        // The stream's end then starts the reopen timer, but listenEvents opens nothing while the
        // refresh runs. Sixty attempts mean up to 59 waits: 1, 2 and 5 s, then 56 of 10 s, 568 s
        // in all before Timing::ms.
        refreshAccessToken(60);
    } else if (status == 200) {
        const QList<ServerEventReader::Block> blocks = eventReader->feed(streamReply->readAll());
        if (const int dropped = eventReader->takeDroppedBlocks())
            qCWarning(lcEvents) << "Dropped" << dropped << "server event block(s) longer than"
                                << streamBlockLimit << "bytes";
        for (const ServerEventReader::Block &block : blocks) {
            if (block.hasId) {
                bool ok = false;
                const uint id = block.id.toUInt(&ok, 10);
                // An id that is no number resets it to 0, and the next connection sends no
                // Last-Event-ID.
                lastEventId = ok ? id : 0;
            }
            if (block.hasData)
                handleEventBlock(block.data);
            if (!streamReply)
                break; // a handler closed the stream (forced sign-out)
        }
    }
    // Whatever arrives counts as contact, so only ends in a row without data add up to the limit.
    reconnectCount = 0;
}

void HttpManager::handleEventBlock(const QString &eventText)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(eventText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || document.isEmpty())
        return;
    const QJsonObject object = document.object();
    const int action = object.value(QLatin1String("action")).toInt();
    const QVariantMap data = object.value(QLatin1String("data")).toObject().toVariantMap();
    Q_EMIT newEvent(action, formatData(data));
}

QVariantMap HttpManager::formatData(const QVariantMap &data)
{
    QVariantMap formatted = data;
    for (auto it = formatted.begin(); it != formatted.end(); ++it) {
        // Only texts at the top level are converted, into QDateTime values; nested maps and lists
        // stay as they came.
        if (it.value().typeId() == QMetaType::QString && DateHelper::isDateTime(it.value().toString()))
            it.value() = DateHelper::toSystemTimeZone(it.value().toDateTime());
    }
    return formatted;
}

void HttpManager::streamFinished(QNetworkReply *reply)
{
    // restManager reports the end of its other replies here too; only the stream's own counts.
    if (!reply || reply != streamReply)
        return;
    streamReply->deleteLater();
    streamReply = nullptr;
    // The count is raised before each reopening, so with a limit of 3 the fourth end in a row
    // would sign out.
    if (reconnectCount < streamReconnectLimit) {
        ++reconnectCount;
        streamReopenTimer->start(Timing::ms(streamReopenDelayMs));
    } else {
        logout(tr("Internet connection was lost!"), false);
    }
}

#include "moc_HttpManager.cpp"
