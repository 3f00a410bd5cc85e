// Reading a reply, finishing, and the retries of redirects,
// transient network errors and refused tokens.
#include "HttpRequest.h"

#include "HttpBodyBuilder.h"
#include "HttpManager.h"
#include "HttpOrigin.h"
#include "HttpReplyHeaders.h"
#include "HttpRequestShared.h"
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

using httprequest::manager;
using httprequest::serviceBasePath;
using std::chrono::milliseconds;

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

// A paged list of the service, its export or its search: ".../list",
// ".../list/export/<format>", ".../list/search".
bool isReplyListPath(const QString &path)
{
    return path.endsWith(QLatin1String("/list")) || path.contains(QLatin1String("/list/export/"))
        || path.endsWith(QLatin1String("/list/search"));
}
} // namespace

QString HttpRequest::cutAnswerText()
{
    return tr("The service's answer was cut off before its end. Please try again.");
}

QString HttpRequest::unpackFailedText()
{
    return tr("The service's answer arrived but could not be unpacked: it is damaged or too large.");
}

void HttpRequest::setRepeatable(bool repeatable)
{
    this->repeatable = repeatable;
}

void HttpRequest::handleResult()
{
    auto *finishedReply = qobject_cast<QNetworkReply *>(sender());
    if (!finishedReply || finishedReply != reply)
        return;

    const QSharedPointer<HttpResult> result = createResult(nullptr);
    if (result->parser)
        result->parser->setFields(fields);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A request that met a connection the service was closing is sent again
    // at once, on a fresh connection, before any error is shown.
    if (!unreadRetried && wasNotRead(status)) {
        unreadRetried = true;
        scheduleRetry(milliseconds(0), false);
        return;
    }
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
            // Qt names an answer it could not unpack so (a body that is no
            // gzip, or one it took for an archive bomb); asking again would
            // bring the same bytes.
            if (reply->error() == QNetworkReply::UnknownContentError) {
                qCWarning(lcHttp) << "An answer could not be unpacked:" << reply->errorString();
                finishWithError(unpackFailedText(), 0);
                return;
            }
            // The answer was cut off before its end: what arrived is not the
            // answer, and the service was reached. A request that changes
            // nothing is asked once more before the cut is reported.
            if (repeatable && !cutRetried) {
                cutRetried = true;
                scheduleRetry(milliseconds(0), false);
                return;
            }
            finishWithError(cutAnswerText(), 0);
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
    if (status == 429 && waitsOutTooManyRequests) {
        scheduleTransientRetry(getTooManyRequestsRetryDelay(reply));
        return;
    }
    // A 429 not waited out is the answer: sending it again at once would
    // only meet the same refusal.
    if (retries > 0 && status != 429) {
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
    // A list the service refuses to read (a field, sort key or filter value
    // it does not know) is a fault of the program, not of the user: it is
    // logged with the service's words. The query stays out of the log, it
    // holds what users typed.
    if (status == 400 && readOnly && isReplyListPath(reply->url().path()))
        qCWarning(lcHttp).noquote() << "The service refused the list request" << reply->url().path() << "("
                                    << message << ")";
    finishWithError(message, status);
}

// Whether the service never read the request: a 408 is its answer to a head
// that did not arrive whole, so nothing of the request was acted on, whatever
// its verb. A connection closed before any answer may have carried a request
// that was read all the same: only a read is safe to send again then.
bool HttpRequest::wasNotRead(int status) const
{
    if (status == 408)
        return true;
    const QNetworkAccessManager::Operation operation = reply->operation();
    const bool readOnly = operation == QNetworkAccessManager::HeadOperation
        || operation == QNetworkAccessManager::GetOperation;
    return readOnly && status == 0 && reply->error() == QNetworkReply::RemoteHostClosedError;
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
    const quintptr origin = sendOrigin;
    connect(watcher, &QFutureWatcherBase::finished, watcher, [self, watcher, result, generation, origin] {
        if (self) {
            // A verb called while this reply was parsed keeps its request busy.
            if (self->sendGeneration == generation) {
                self->inProgress = false;
                self->uncountOrigin();
            }
            // What the answer sets off runs for whatever the send was for.
            const HttpOrigin::Scope scope(origin);
            Q_EMIT self->finished(*result);
            if (self && self->autoDelete)
                QTimer::singleShot(Timing::ms(autoDeleteDelayMs), self.data(), &QObject::deleteLater);
        }
        watcher->deleteLater();
    });
    // A write that succeeded is announced once its answer has been handled
    // (this connection runs after the one above).
    if (writes) {
        const QString written = path;
        connect(watcher, &QFutureWatcherBase::finished, manager(), [result, written] {
            if (result->isSuccess())
                manager()->announceWrite(written);
        });
    }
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
