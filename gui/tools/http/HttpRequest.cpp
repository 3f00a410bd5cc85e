#include "HttpRequest.h"

#include "HttpBodyBuilder.h"
#include "HttpManager.h"
#include "HttpReplyHeaders.h"
#include "HttpResultParser.h"
#include "HttpValueFormatter.h"
#include "ServerEventType.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/logging/Logging.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QtConcurrent>

using std::chrono::milliseconds;

namespace {
HttpManager *manager()
{
    return HttpManager::instance();
}

const QString &serviceBasePath()
{
    static const QString base = QStringLiteral("/api/app/");
    return base;
}
} // namespace

HttpRequest::HttpRequest(QObject *parent)
    : QObject(parent)
{
    HttpParams::registerMetaType();
    HttpResult::registerMetaType();
    connect(manager(), &HttpManager::newEvent, this, &HttpRequest::handleEvents);
}

HttpRequest::~HttpRequest()
{
    if (waitingForRefresh)
        manager()->unregisterRefreshWaiter();
    disconnect(manager(), nullptr, this, nullptr);
    // Nobody listens any more: the reply is not left running to the end.
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpRequest::setAutoDelete(bool value)
{
    autoDelete = value;
}

void HttpRequest::setIsSheduledJob(bool scheduled)
{
    isSheduledJob = scheduled;
}

// Verbs ------------------------------------------------------------------------

HttpRequest::Sender HttpRequest::restGet()
{
    return [](QNetworkRequest &request) { return manager()->getRestManager()->get(request); };
}

HttpRequest::Sender HttpRequest::restDelete()
{
    return [](QNetworkRequest &request) { return manager()->getRestManager()->deleteResource(request); };
}

void HttpRequest::beginSend()
{
    // A new send of the owner: a job of an earlier send is no concern of it.
    job = HttpJob();
    inProgress = true;
    ++sendGeneration;
}

void HttpRequest::head(const QString &path)
{
    beginSend();
    initRequest(path, [](QNetworkRequest &request) { return manager()->getRestManager()->head(request); });
}

void HttpRequest::get(const QString &path)
{
    beginSend();
    initRequest(path, restGet());
}

HttpRequest::Sender HttpRequest::mediaSender(bool useCache)
{
    return [useCache](QNetworkRequest &request) {
        if (useCache) {
            const bool cached = manager()->getMediaCache()->metaData(request.url()).isValid();
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                cached ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferCache);
        } else {
            // The service's answer, never a copy kept from before, and none
            // kept: with a copy in the cache, Qt may hand it out in place of
            // the service's error.
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
            request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        }
        QNetworkReply *mediaReply = manager()->getMediaManager()->get(request);
        mediaReply->setProperty("getMedia", true);
        return mediaReply;
    };
}

void HttpRequest::getMedia(const QString &path, bool useCache)
{
    beginSend();
    initRequest(path, mediaSender(useCache));
}

void HttpRequest::post(const QString &path, const HttpParams &params, int retries)
{
    beginSend();
    this->retries = retries;
    initRequest(path, [this, params](QNetworkRequest &request) {
        this->params = params;
        if (params.isEmpty())
            return manager()->getRestManager()->sendCustomRequest(request, "POST", QByteArray());
        request.setRawHeader("Content-Type", "application/json");
        return manager()->getRestManager()->post(request, HttpBodyBuilder::jsonObject(formatData(params)));
    });
}

void HttpRequest::postBulk(const QString &path, const QList<QVariant> &items, const QUrlQuery &bulkQuery)
{
    QString bulkPath = QStringLiteral("%1/bulk").arg(path);
    if (!bulkQuery.isEmpty()) {
        QUrlQuery encoded;
        for (const auto &item : bulkQuery.queryItems(QUrl::FullyDecoded))
            encoded.addQueryItem(item.first, percentEncoded(item.second));
        QUrl url(bulkPath, QUrl::TolerantMode);
        url.setQuery(encoded);
        bulkPath = url.toString();
    }
    beginSend();
    initRequest(bulkPath, [this, items](QNetworkRequest &request) {
        if (items.isEmpty())
            return manager()->getRestManager()->sendCustomRequest(request, "POST", QByteArray());
        request.setRawHeader("Content-Type", "application/json");
        return manager()->getRestManager()->post(request, HttpBodyBuilder::jsonArray(formatData(items)));
    });
}

void HttpRequest::put(const QString &path, const HttpParams &params)
{
    beginSend();
    initRequest(path, [this, params](QNetworkRequest &request) {
        this->params = params;
        request.setRawHeader("Content-Type", "application/json");
        return manager()->getRestManager()->put(request, HttpBodyBuilder::jsonObject(formatData(params)));
    });
}

void HttpRequest::multipart(const QString &path, const QVariantMap &files, const HttpParams &params,
    bool usePost, const QString &partName)
{
    beginSend();
    initRequest(path, [this, files, params, usePost, partName](QNetworkRequest &request) {
        this->params = params;
        this->files = files;
        QHttpMultiPart *body = HttpBodyBuilder::multipart(files, formatData(params), partName);
        request.setRawHeader("Content-Type", "multipart/form-data; boundary=\"" + body->boundary() + '"');
        QNetworkAccessManager *rest = manager()->getRestManager();
        QNetworkReply *sent = usePost ? rest->post(request, body) : rest->put(request, body);
        body->setParent(sent);
        if (!usePost)
            manager()->getMediaCache()->remove(sent->request().url());
        return sent;
    });
}

void HttpRequest::deleteResource(const QString &path)
{
    beginSend();
    initRequest(path, restDelete());
}

// Addresses and headers ------------------------------------------------------------

void HttpRequest::setUrlQueryItems(const QList<std::pair<QString, QString>> &items)
{
    query.clear();
    for (const auto &item : items)
        query.addQueryItem(item.first, percentEncoded(item.second));
    skipQuery = false;
}

QString HttpRequest::percentEncoded(const QString &value)
{
    // Never a null text: an empty value still goes out as "name=".
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    return encoded.isNull() ? QStringLiteral("") : encoded;
}

QUrl HttpRequest::initUrl(const QString &servicePath) const
{
    QUrl url(manager()->getUrl() + servicePath, QUrl::TolerantMode);
    if (!query.isEmpty() && !skipQuery)
        url.setQuery(query);
    return url;
}

bool HttpRequest::isServiceUrl(const QUrl &url)
{
    if (url.host().isEmpty())
        return true;
    // The service's own address only: same scheme, host and port. A host
    // that merely contains the service's name is somebody else's.
    const QUrl service(manager()->getUrl(), QUrl::TolerantMode);
    const auto defaultPort = [](const QUrl &u) { return u.scheme() == QLatin1String("http") ? 80 : 443; };
    return url.scheme() == service.scheme() && url.host().compare(service.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort(url)) == service.port(defaultPort(service));
}

void HttpRequest::setClientVersionHeader(QNetworkRequest &request)
{
    request.setRawHeader("X-Client-Version", QCoreApplication::applicationVersion().toUtf8());
}

void HttpRequest::setUserAgentHeader(QNetworkRequest &request)
{
    static const QByteArray userAgent = buildUserAgent().toUtf8();
    request.setRawHeader("User-Agent", userAgent);
}

void HttpRequest::setAuthorizationHeader(QNetworkRequest &request)
{
    request.setRawHeader(
        "Authorization", QStringLiteral("Bearer %1").arg(manager()->getAccessToken()).toUtf8());
}

void HttpRequest::setTenantHeader(QNetworkRequest &request)
{
    request.setRawHeader("X-Tenant-ID",
        ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::TenantName, 0).toUtf8());
}

void HttpRequest::setCommonHeaders(QNetworkRequest &request)
{
    setClientVersionHeader(request);
    setUserAgentHeader(request);
    setTenantHeader(request);
}

QString HttpRequest::architectureLabel(const QString &cpuArchitecture)
{
    if (cpuArchitecture == QLatin1String("x86_64"))
        return QStringLiteral("Intel");
    if (cpuArchitecture == QLatin1String("arm64") || cpuArchitecture == QLatin1String("aarch64"))
        return QStringLiteral("arm64");
    return cpuArchitecture;
}

QString HttpRequest::buildUserAgent()
{
    const QString architecture = architectureLabel(QSysInfo::currentCpuArchitecture());
    QString platform;
#ifdef Q_OS_MACOS
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    platform = QStringLiteral("Macintosh; %1 Mac OS X %2")
                   .arg(architecture,
                       QStringLiteral("%1_%2_%3")
                           .arg(os.majorVersion())
                           .arg(os.minorVersion())
                           .arg(qMax(0, os.microVersion())));
#else
    platform
        = QStringLiteral("%1; %2 %3").arg(QSysInfo::productType(), architecture, QSysInfo::productVersion());
#endif
    return QStringLiteral("%1/%2 (%3)")
        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(), platform);
}

// The send frame -------------------------------------------------------------------

void HttpRequest::initRequest(const QString &requestPath, const Sender &sender)
{
    if (reply) {
        // A verb called while a reply is outstanding abandons that reply.
        reply->disconnect(this);
        reply->deleteLater();
        reply = nullptr;
    }
    currentSender = sender;
    QNetworkRequest request;
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A safety net for a connection gone quiet, not a delay of the program:
    // it stays whole when delays are scaled down (a loaded machine answers slowly).
    request.setTransferTimeout(HttpManager::transferTimeoutMs);

    const QUrl url(requestPath, QUrl::TolerantMode);
    HttpManager *http = manager();
    auto send = [this, &sender](QNetworkRequest &prepared) {
        reply = sender(prepared);
        connect(reply, &QNetworkReply::finished, this, &HttpRequest::handleResult);
    };

    if (!isServiceUrl(url)) {
        request.setUrl(url);
        send(request);
        return;
    }

    path = requestPath;
    // A full address of the service (a redirect elsewhere on its host) is
    // taken as it is; a path is put under the base URL.
    const QUrl address = url.host().isEmpty() ? initUrl(requestPath) : url;
    if (http->getAccessToken().isEmpty()) {
        setClientVersionHeader(request);
        setUserAgentHeader(request);
        request.setUrl(address);
        send(request);
        return;
    }
    const bool valid = http->checkTokenExpiration();
    const bool refreshing = http->isRefreshing();
    if (valid && !refreshing) {
        setClientVersionHeader(request);
        setUserAgentHeader(request);
        sentTokenGeneration = qint64(http->getTokenGeneration());
        setAuthorizationHeader(request);
        setTenantHeader(request);
        request.setUrl(address);
        send(request);
        return;
    }
    auto resume = [this, requestPath, sender] { initRequest(requestPath, sender); };
    if (refreshing && sentTokenGeneration != 0 && sentTokenGeneration != qint64(http->getTokenGeneration())) {
        waitForRefresh(resume);
    } else if (authRetryCount <= 0) {
        ++authRetryCount;
        waitForRefresh(resume);
    } else {
        finishWithError(tr("Unable to authorize the request after refreshing the session."), 401);
    }
}

void HttpRequest::waitForRefresh(std::function<void()> resume)
{
    if (waitingForRefresh)
        return;
    waitingForRefresh = true;
    HttpManager *http = manager();
    http->registerRefreshWaiter();
    connect(
        http, &HttpManager::accessTokenRefreshed, this,
        [this, resume = std::move(resume)](const QString &error) {
            waitingForRefresh = false;
            manager()->unregisterRefreshWaiter();
            if (!error.isEmpty())
                finishWithError(error, 0);
            else
                manager()->enqueueRefreshResume(this, resume);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    http->refreshAccessToken(60);
}

// Wire forms ---------------------------------------------------------------------

QVariant HttpRequest::formatValue(const QVariant &value) const
{
    return HttpValueFormatter::formatValue(value);
}

QVariantMap HttpRequest::formatData(const QVariantMap &data) const
{
    return HttpValueFormatter::formatData(data);
}

QList<QVariant> HttpRequest::formatData(const QList<QVariant> &data) const
{
    return HttpValueFormatter::formatData(data);
}

QByteArray HttpRequest::convertVariantList(const QList<QVariant> &list) const
{
    if (list.isEmpty())
        return QByteArray();
    return HttpBodyBuilder::jsonArray(HttpValueFormatter::formatData(list));
}

void HttpRequest::bindRelations(QUrlQuery &query, const QJsonObject &relations, bool merge)
{
    query.addQueryItem(QStringLiteral("relations"),
        QString::fromUtf8(QJsonDocument(relations).toJson(QJsonDocument::Compact)));
    query.addQueryItem(
        QStringLiteral("mergeRelations"), merge ? QStringLiteral("true") : QStringLiteral("false"));
}

QHttpPart HttpRequest::makeFilePart(const QString &fileName, const QByteArray &body, const QString &partName)
{
    return HttpBodyBuilder::filePart(fileName, body, partName);
}

// Results --------------------------------------------------------------------------

QSharedPointer<HttpResult> HttpRequest::createResult(QObject *parent) const
{
    return QSharedPointer<HttpResult>(new HttpResult(parent), &QObject::deleteLater);
}

// Replies ----------------------------------------------------------------------------

namespace {
bool isTransientNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return true;
    default:
        return false;
    }
}

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}
} // namespace

void HttpRequest::handleResult()
{
    auto *finishedReply = qobject_cast<QNetworkReply *>(sender());
    if (!finishedReply || finishedReply != reply)
        return;

    const QSharedPointer<HttpResult> result = createResult(nullptr);
    if (result->parser)
        result->parser->setFields(fields);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkAccessManager::Operation operation = reply->operation();
    const bool readOnly = operation == QNetworkAccessManager::HeadOperation
        || operation == QNetworkAccessManager::GetOperation;

    bool transient = false;
    bool gatewayTimeout = false;
    if (status == 502 || status == 503 || status == 522) {
        transient = true;
    } else if (readOnly) {
        if (status == 504) {
            gatewayTimeout = true;
            transient = true;
        } else {
            transient = isTransientNetworkError(reply->error());
        }
    }

    if (gatewayTimeout) {
        redirectCount = 0;
        tooManyRequestsDelay = milliseconds(tooManyRequestsFirstDelayMs);
    } else if (isRedirectStatus(status)) {
        tooManyRequestsDelay = milliseconds(tooManyRequestsFirstDelayMs);
        if (!transient)
            transientDelay = milliseconds(transientFirstDelayMs);
    } else if (status == 429) {
        redirectCount = 0;
        if (!transient)
            transientDelay = milliseconds(transientFirstDelayMs);
    } else {
        redirectCount = 0;
        tooManyRequestsDelay = milliseconds(tooManyRequestsFirstDelayMs);
        if (!transient)
            transientDelay = milliseconds(transientFirstDelayMs);
    }

    if (!transient && status >= 200 && status <= 299) {
        if (reply->error() != QNetworkReply::NoError) {
            // The answer was cut short: what arrived is not the answer.
            finishWithError(tr("Unable to connect to the server"), 0);
            return;
        }
        handleValidResult(result);
        if (status == 204) {
            if (job.isEmpty()) {
                finish(result);
            } else if (job.done) {
                job = HttpJob();
                finish(result);
            }
        } else if (status == 202) {
            handleJobStart(result);
        } else {
            job = HttpJob();
            finish(result);
        }
        return;
    }

    if (!transient && isRedirectStatus(status)) {
        const int before = redirectCount++;
        if (before < redirectLimit) {
            scheduleRetry(milliseconds(0), true);
        } else {
            redirectCount = 0;
            result->errorText = tr("Maximum redirects reached! Unable to perform request!");
            finish(result);
        }
        return;
    }

    // Before sign-in there is no token to renew: the 401 is the answer.
    if (!transient && status == 401 && isServiceUrl(reply->request().url())
        && !manager()->getAccessToken().isEmpty()) {
        HttpManager *http = manager();
        if (sentTokenGeneration == qint64(http->getTokenGeneration())) {
            if (authRetryCount > 0) {
                finishWithError(tr("Unable to authorize the request after refreshing the session."), 401);
            } else {
                ++authRetryCount;
                waitForRefresh([this] { scheduleRetry(milliseconds(tokenResumeDelayMs), false); });
            }
        } else {
            http->enqueueRefreshResume(
                this, [this] { scheduleRetry(milliseconds(tokenResumeDelayMs), false); });
        }
        return;
    }

    if (transient) {
        scheduleTransientRetry(getTransientRetryDelay());
        return;
    }
    if (status == 429) {
        scheduleTransientRetry(getTooManyRequestsRetryDelay(reply));
        return;
    }
    if (retries > 0) {
        --retries;
        scheduleRetry(milliseconds(genericRetryDelayMs), false);
        return;
    }
    if (status == 403 && !mediaRetried && reply->property("getMedia").toBool()
        && !isServiceUrl(reply->request().url())) {
        QNetworkDiskCache *cache = manager()->getMediaCache();
        cache->remove(reply->request().url());
        cache->remove(initUrl(path));
        mediaRetried = true;
        initRequest(path, mediaSender(true));
        return;
    }

    const QJsonDocument body = QJsonDocument::fromJson(reply->isOpen() ? reply->readAll() : QByteArray());
    QString message = body.object().value(QLatin1String("message")).toString();
    if (message.isEmpty()) {
        message = status <= 0 ? tr("Unable to connect to the server")
                              : reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    finishWithError(message, status);
}

void HttpRequest::handleValidResult(const QSharedPointer<HttpResult> &result)
{
    const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (contentType.startsWith(QLatin1String("application/json"))) {
        // Parsed on the pool with the rows; the job announcement of a 202 is
        // needed at once and is small.
        result->jsonBody = reply->readAll();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 202) {
            result->document = QJsonDocument::fromJson(result->jsonBody);
            result->jsonBody.clear();
        }
        return;
    }
    HttpResultFile file;
    if (reply->hasRawHeader("Content-Disposition"))
        file.fileName
            = HttpReplyHeaders::fileName(QString::fromUtf8(reply->rawHeader("Content-Disposition")));
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    file.size = length.isValid() ? quint32(length.toULongLong()) : 0;
    file.content = reply->readAll();
    result->file = file;
}

void HttpRequest::finish(const QSharedPointer<HttpResult> &result)
{
    transientRetryCount = 0;
    authRetryCount = 0;
    sentTokenGeneration = 0;
    mediaRetried = false;
    cancelPending = false;
    isSheduledJob = false;
    skipQuery = false;
    tooManyRequestsDelay = milliseconds(tooManyRequestsFirstDelayMs);
    transientDelay = milliseconds(transientFirstDelayMs);
    files.clear();
    params.clear();
    finishedJobs.clear();
    currentSender = nullptr;
    if (reply) {
        reply->disconnect(this);
        reply->deleteLater();
        reply = nullptr;
    }

    // The parse runs on the pool; the report comes back on this thread. The
    // watcher, not the request, carries the connection, so that a request
    // deleted meanwhile reports to nobody and nothing is left behind.
    auto *watcher = new QFutureWatcher<void>;
    QPointer<HttpRequest> self(this);
    const quint64 generation = sendGeneration;
    connect(watcher, &QFutureWatcherBase::finished, watcher, [self, watcher, result, generation] {
        if (self) {
            // A verb called while this reply was parsed keeps its request busy.
            if (self->sendGeneration == generation)
                self->inProgress = false;
            Q_EMIT self->finished(*result);
            if (self && self->autoDelete)
                QTimer::singleShot(Timing::ms(autoDeleteDelayMs), self.data(), &QObject::deleteLater);
        }
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([result] { result->parseResult(); }));
}

void HttpRequest::finishWithError(const QString &message, int status)
{
    const QSharedPointer<HttpResult> result = createResult(nullptr);
    if (result->parser)
        result->parser->setFields(fields);
    result->status = status;
    result->errorText = message;
    finish(result);
}

// Retries ----------------------------------------------------------------------------

void HttpRequest::scheduleRetry(milliseconds delay, bool redirect)
{
    // A verb called meanwhile replaces the reply; the old retry then lapses.
    QPointer<QNetworkReply> retried(reply);
    QTimer::singleShot(Timing::ms(delay), this, [this, retried, redirect] {
        if (retried && retried == reply)
            resendRequest(redirect);
    });
}

void HttpRequest::scheduleTransientRetry(milliseconds delay)
{
    const auto now = std::chrono::steady_clock::now();
    if (transientRetryCount == 0)
        firstTransientRetryAt = now;
    ++transientRetryCount;
    const qint64 elapsedMs = std::chrono::duration_cast<milliseconds>(now - firstTransientRetryAt).count();
    // Compared without adding to the delay: a rate limit may ask for any wait.
    if (delay.count() <= transientWindowMs - Timing::nominalMs(elapsedMs)) {
        scheduleRetry(delay, false);
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    finishWithError(status == 429 ? tr("Too many requests. Please try again later.")
                                  : tr("The server is temporarily unavailable. Please try again later."),
        status);
}

milliseconds HttpRequest::getTransientRetryDelay()
{
    const milliseconds delay = transientDelay;
    nextBackoffDelay(transientDelay);
    return delay;
}

milliseconds HttpRequest::getTooManyRequestsRetryDelay(const QNetworkReply *tooMany)
{
    const auto asked
        = HttpReplyHeaders::retryAfter(tooMany->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc());
    if (asked)
        return *asked;
    const milliseconds delay = tooManyRequestsDelay;
    nextBackoffDelay(tooManyRequestsDelay);
    return delay;
}

void HttpRequest::nextBackoffDelay(milliseconds &delay)
{
    delay = std::min(delay * 2, milliseconds(backoffMaximumMs));
}

QUrl HttpRequest::redirectTarget(const QUrl &from, const QString &location)
{
    const QUrl target = from.resolved(QUrl(location, QUrl::TolerantMode));
    // From an encrypted connection only to another one.
    if (from.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https"))
        return QUrl();
    return target;
}

void HttpRequest::resendRequest(bool redirect)
{
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl replyUrl = reply->url();
    HttpManager *http = manager();
    QString target;
    if (redirect) {
        const QUrl location = redirectTarget(replyUrl, QString::fromUtf8(reply->rawHeader("Location")));
        if (!location.isValid()) {
            finishWithError(tr("The server redirected the request to an insecure address."), status);
            return;
        }
        if (http->getAccessToken().isEmpty() && (status == 301 || status == 302)) {
            // Before sign-in the service itself may move: follow it there.
            QString host = location.host();
            if (location.scheme() != QLatin1String("https") || location.port() != -1)
                host = location.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                    | QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
            if (status == 301)
                ConfigurationManager::getInstance()->setValue(ConfigurationManager::ServerHost, host, 0);
            http->setHostName(host);
            target = location.path().remove(serviceBasePath());
            if (location.hasQuery())
                target += u'?' + location.query(QUrl::FullyEncoded);
        } else {
            target = location.toString(QUrl::FullyEncoded);
        }
    } else {
        target = replyUrl.toString(QUrl::FullyEncoded);
    }
    const QString newPath = target.remove(http->getUrl());
    const Sender sender = reply->property("getMedia").toBool() ? mediaSender(true) : currentSender;
    if (sender)
        initRequest(newPath, sender);
}

// Asynchronous jobs ------------------------------------------------------------------

HttpJob HttpRequest::parseJob(const QJsonObject &object, const QString &key) const
{
    HttpJob parsed;
    parsed.jobId = object.value(key).toVariant().toString();
    parsed.queueName = object.value(QLatin1String("queueName")).toVariant().toString();
    return parsed;
}

void HttpRequest::handleJobStart(const QSharedPointer<HttpResult> &result)
{
    const HttpJob started = parseJob(result->document.object(), QStringLiteral("jobId"));
    if (started.isEmpty()) {
        // Nothing would ever report this send: say so instead.
        result->errorText = tr("The server accepted the request but started no job.");
        result->status = 202;
        finish(result);
        return;
    }
    job = started;
    const QPointer<HttpRequest> alive(this);
    Q_EMIT jobStarted();
    if (!alive)
        return; // its owner let it go on hearing of the job
    if (finishedJobs.contains(job)) {
        afterJobCompleted();
    } else if (cancelPending) {
        cancelJob(true);
    } else if (isSheduledJob) {
        finish(result);
    }
}

void HttpRequest::handleEvents(int code, const QVariantMap &data)
{
    switch (code) {
    case JobProgress: {
        const HttpJob event = parseJob(QJsonObject::fromVariantMap(data), QStringLiteral("id"));
        if (event.isEmpty() || event != job)
            return;
        bool ok = false;
        int progress = data.value(QStringLiteral("progress")).toInt(&ok);
        if (!ok)
            progress = 0;
        job.done = progress == 100;
        Q_EMIT jobProgressChanged(progress);
        break;
    }
    case JobFinished: {
        const HttpJob event = parseJob(QJsonObject::fromVariantMap(data), QStringLiteral("id"));
        if (!finishedJobs.contains(event))
            finishedJobs.append(event);
        if (!event.isEmpty() && event == job)
            afterJobCompleted();
        break;
    }
    case FileReady: {
        QString filePath = QStringLiteral("%1/file").arg(data.value(QStringLiteral("url")).toString());
        if (filePath.startsWith(serviceBasePath()))
            filePath.remove(serviceBasePath());
        manager()->getMediaCache()->remove(initUrl(filePath));
        break;
    }
    case PhotoReady: {
        QString url = data.value(QStringLiteral("url")).toString();
        if (url.startsWith(serviceBasePath()))
            url.remove(serviceBasePath());
        QNetworkDiskCache *cache = manager()->getMediaCache();
        cache->remove(initUrl(QStringLiteral("%1/photo").arg(url)));
        cache->remove(initUrl(QStringLiteral("%1/photoThumb").arg(url)));
        break;
    }
    default:
        break;
    }
}

void HttpRequest::afterJobCompleted()
{
    skipQuery = true;
    initRequest(QStringLiteral("jobs/%1/%2/result").arg(job.queueName, job.jobId), restGet());
}

void HttpRequest::cancelJob(bool disconnectListeners)
{
    if (job.isEmpty()) {
        cancelPending = true;
        return;
    }
    const QPointer<HttpRequest> alive(this);
    Q_EMIT jobCanceled();
    if (!alive)
        return;
    skipQuery = true;
    // The job is over for this request: the answer to the DELETE ends it.
    const QString jobPath = QStringLiteral("jobs/%1/%2").arg(job.queueName, job.jobId);
    job = HttpJob();
    initRequest(jobPath, restDelete());
    if (disconnectListeners) {
        disconnect(this, &HttpRequest::jobProgressChanged, nullptr, nullptr);
        disconnect(this, &HttpRequest::finished, nullptr, nullptr);
    }
}
