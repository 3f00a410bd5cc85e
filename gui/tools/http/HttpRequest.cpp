/*
 * Starts sends to the service or to a foreign address and keeps count of those not yet reported. A
 * verb calls beginSend(), then hands initRequest() a closure that builds the body and issues the
 * call; the closure may run again, so it owns copies of its data. initRequest() picks the headers,
 * or parks the send in waitForRefresh() until the token is renewed, and connects the reply to
 * handleResult(). Retries, redirects and job steps re-enter at initRequest() and skip beginSend(),
 * which keeps them part of the same send.
 */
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
#include <QSet>
#include <QSysInfo>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>

using httprequest::manager;
using httprequest::serviceBasePath;
using std::chrono::milliseconds;

HttpRequest::HttpRequest(QObject *parent)
    : QObject(parent)
{
    HttpParams::registerMetaType();
    HttpResult::registerMetaType();
    // Connected from the start, since a job's end may be announced before the answer naming that
    // job was handled; handleEvents() keeps such an early end.
    connect(manager(), &HttpManager::newEvent, this, &HttpRequest::handleEvents);
}

HttpRequest::~HttpRequest()
{
    // The counted set holds bare pointers: an entry left behind would have sendsInFlight() read a
    // destroyed request.
    uncountOrigin();
    // The connection made in waitForRefresh() dies with this object, so its own unregistering
    // would never run.
    if (waitingForRefresh)
        manager()->unregisterRefreshWaiter();
    disconnect(manager(), nullptr, this, nullptr);
    // Nobody listens any more: the reply is not left running to the end.
    if (reply) {
        // Disconnected before abort(), which emits finished() at once and would call
        // handleResult() during destruction.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpRequest::setAutoDelete(bool value)
{
    autoDelete = value;
}

void HttpRequest::setWaitsOutTooManyRequests(bool waits)
{
    waitsOutTooManyRequests = waits;
}

// Makes handleJobStart() report the accepted job at once instead of keeping the send open.
// finish() resets it, so it must be set again for each such send.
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
    // These allow one extra attempt per send, so they are reset here and not in initRequest(),
    // which the extra attempt itself passes through.
    unreadRetried = false;
    cutRetried = false;
    writes = false;
    inProgress = true;
    // finish() remembers this number while the answer is parsed. If a newer verb has raised it
    // meanwhile, the older answer leaves inProgress and the count alone.
    ++sendGeneration;
    countOrigin(HttpOrigin::ofSend());
}

// One send at a time: a send that follows one not yet answered takes its
// place in the count.
namespace {
QSet<const HttpRequest *> &httpRequestsCounted()
{
    static QSet<const HttpRequest *> counted;
    return counted;
}

QString httpRequestVerb(const QNetworkReply *reply)
{
    switch (reply->operation()) {
    case QNetworkAccessManager::HeadOperation:
        return QStringLiteral("HEAD");
    case QNetworkAccessManager::GetOperation:
        return QStringLiteral("GET");
    case QNetworkAccessManager::PutOperation:
        return QStringLiteral("PUT");
    case QNetworkAccessManager::PostOperation:
        return QStringLiteral("POST");
    case QNetworkAccessManager::DeleteOperation:
        return QStringLiteral("DELETE");
    // A POST without a body goes out through sendCustomRequest(), so it has no operation of its
    // own here; its verb is read back from the request.
    default:
        return QString::fromLatin1(reply->request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray());
    }
}
} // namespace

void HttpRequest::countOrigin(quintptr origin)
{
    // Must come before sendOrigin is overwritten, or the -1 would be booked on the new origin and
    // the old one would stay counted.
    uncountOrigin();
    sendOrigin = origin;
    HttpOrigin::addInFlight(origin, 1);
    originCounted = true;
    countedSince = std::chrono::steady_clock::now();
    httpRequestsCounted().insert(this);
}

void HttpRequest::uncountOrigin()
{
    // The flag makes a second call harmless: a reported send was already uncounted when the
    // destructor calls again.
    if (!originCounted)
        return;
    originCounted = false;
    httpRequestsCounted().remove(this);
    HttpOrigin::addInFlight(sendOrigin, -1);
}

QStringList HttpRequest::sendsInFlight()
{
    QList<const HttpRequest *> counted(httpRequestsCounted().cbegin(), httpRequestsCounted().cend());
    std::sort(counted.begin(), counted.end(),
        [](const HttpRequest *a, const HttpRequest *b) { return a->countedSince < b->countedSince; });
    const auto now = std::chrono::steady_clock::now();
    QStringList sends;
    for (const HttpRequest *request : counted) {
        // With a reply at hand the path is taken from its URL, which leaves the query out.
        const QString what = request->reply
            ? httpRequestVerb(request->reply) + QLatin1Char(' ') + request->reply->url().path()
            : request->path;
        QString state;
        // Tested first, because a send refused with a 401 waits here while it still holds its
        // finished reply and would otherwise be listed as answered.
        if (request->waitingForRefresh)
            state = QStringLiteral(", waiting for a new token");
        else if (!request->reply)
            state = QStringLiteral(", not sent (a retry or a job's next step)");
        else if (request->reply->isFinished())
            state = QStringLiteral(", answered, not yet handled");
        // Whole seconds, cut and not rounded: 41.9 s is listed as 41.
        const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - request->countedSince).count();
        sends.append(QStringLiteral("%1, %2 s%3").arg(what).arg(age).arg(state));
    }
    return sends;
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
            // AlwaysCache reads the cache alone and fails when the entry is missing, so it is
            // chosen only for a URL the cache knows; PreferCache can still go to the network.
            const bool cached = manager()->getMediaCache()->metaData(request.url()).isValid();
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                cached ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferCache);
        } else {
            // The service's answer, never a copy kept from before: the copy
            // is dropped first, since Qt may still hand it out in place of
            // the service's error (a 500 read as the kept file's 200, now and
            // then, even with AlwaysNetwork). The answer is kept as any
            // other, so a later cached read gets it and not the older copy.
            manager()->getMediaCache()->remove(request.url());
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        }
        QNetworkReply *mediaReply = manager()->getMediaManager()->get(request);
        // handleResult() and resendRequest() know a media read by this mark. Without it a 403 from
        // a foreign storage address would not lead to a new request for the service's own path.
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
    writes = true;
    // Spent by handleResult() on failures that have no handling of their own. With retries at 2, a
    // POST that keeps getting a 500 goes out three times before the error is reported.
    this->retries = retries;
    initRequest(path, [this, params](QNetworkRequest &request) {
        this->params = params;
        // Without parameters the POST has neither a body nor a JSON content type.
        if (params.isEmpty())
            return manager()->getRestManager()->sendCustomRequest(request, "POST", QByteArray());
        request.setRawHeader("Content-Type", "application/json");
        return manager()->getRestManager()->post(request, HttpBodyBuilder::jsonObject(formatData(params)));
    });
}

// The query becomes part of the path here. initUrl() puts the member query, when it is set, in
// place of any query in the path, so that one must be empty for bulkQuery to arrive.
void HttpRequest::postBulk(const QString &path, const QList<QVariant> &items, const QUrlQuery &bulkQuery)
{
    QString bulkPath = QStringLiteral("%1/bulk").arg(path);
    if (!bulkQuery.isEmpty()) {
        QUrlQuery encoded;
        // Decoded and encoded again, so that reserved characters survive: a value "a+b" goes out
        // as "a%2Bb" and is not read as "a b".
        for (const auto &item : bulkQuery.queryItems(QUrl::FullyDecoded))
            encoded.addQueryItem(item.first, percentEncoded(item.second));
        QUrl url(bulkPath, QUrl::TolerantMode);
        url.setQuery(encoded);
        bulkPath = url.toString();
    }
    beginSend();
    writes = true;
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
    writes = true;
    initRequest(path, [this, params](QNetworkRequest &request) {
        this->params = params;
        // Unlike post(), an empty map still goes through jsonObject() with a JSON content type.
        request.setRawHeader("Content-Type", "application/json");
        return manager()->getRestManager()->put(request, HttpBodyBuilder::jsonObject(formatData(params)));
    });
}

void HttpRequest::multipart(const QString &path, const QVariantMap &files, const HttpParams &params,
    bool usePost, const QString &partName)
{
    beginSend();
    writes = true;
    initRequest(path, [this, files, params, usePost, partName](QNetworkRequest &request) {
        this->params = params;
        this->files = files;
        // Built anew on each run, since a retry cannot reuse a body that belongs to the previous
        // reply.
        QHttpMultiPart *body = HttpBodyBuilder::multipart(files, formatData(params), partName);
        request.setRawHeader("Content-Type", "multipart/form-data; boundary=\"" + body->boundary() + '"');
        QNetworkAccessManager *rest = manager()->getRestManager();
        QNetworkReply *sent = usePost ? rest->post(request, body) : rest->put(request, body);
        // The body must outlive the upload, so the reply owns it and both are deleted together.
        body->setParent(sent);
        // A PUT replaces what the address holds, so a cached copy would be out of date. It is
        // dropped on sending, before the outcome is known.
        if (!usePost)
            manager()->getMediaCache()->remove(sent->request().url());
        return sent;
    });
}

void HttpRequest::deleteResource(const QString &path)
{
    beginSend();
    writes = true;
    initRequest(path, restDelete());
}

// The send frame -------------------------------------------------------------------

void HttpRequest::initRequest(const QString &requestPath, const Sender &sender)
{
    if (reply) {
        // A verb called while a reply is outstanding abandons that reply.
        reply->disconnect(this);
        // Deferred because handleResult() can come here from within this reply's own finished()
        // signal, as it does for a refused media read.
        reply->deleteLater();
        reply = nullptr;
    }
    currentSender = sender;
    QNetworkRequest request;
    // Redirects must reach handleResult() as answers: each hop is counted, checked for a step down
    // from https and given headers that fit its new address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A safety net for a connection gone quiet, not a delay of the program:
    // it stays whole when delays are scaled down (a loaded machine answers slowly).
    request.setTransferTimeout(HttpManager::transferTimeoutMs);

    const QUrl url(requestPath, QUrl::TolerantMode);
    HttpManager *http = manager();
    // Holds the sender by reference, so it may only be used within this call; the resume closure
    // below takes a copy instead.
    auto send = [this, &sender](QNetworkRequest &prepared) {
        reply = sender(prepared);
        connect(reply, &QNetworkReply::finished, this, &HttpRequest::handleResult);
    };

    // A foreign address gets no token, tenant or version header. The path member is left as it was
    // too, so that a refused media read can start over from the service's path.
    if (!isServiceUrl(url)) {
        request.setUrl(url);
        send(request);
        return;
    }

    path = requestPath;
    request.setDecompressedSafetyCheckThreshold(serviceAnswerUnpackLimit);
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
        // Lets a later 401 be judged: the same generation means this token was refused and must be
        // renewed, another one means a newer token exists and a plain resend is enough. 0 stands
        // for no token sent yet.
        sentTokenGeneration = qint64(http->getTokenGeneration());
        setAuthorizationHeader(request);
        setTenantHeader(request);
        request.setUrl(address);
        send(request);
        return;
    }
    // Runs initRequest() from the top, so the renewed token is checked and the headers are built
    // afresh.
    auto resume = [this, requestPath, sender] { initRequest(requestPath, sender); };
    // The send already went out under an older token and a refresh is running: waiting for it does
    // not use up the one renewal allowed below.
    if (refreshing && sentTokenGeneration != 0 && sentTokenGeneration != qint64(http->getTokenGeneration())) {
        waitForRefresh(resume);
    } else if (authRetryCount <= 0) {
        // One renewal per send. If the token is still unusable when the send resumes, the count is
        // 1 and the send ends with a 401 instead of going round again; finish() sets it back to 0.
        ++authRetryCount;
        waitForRefresh(resume);
    } else {
        finishWithError(tr("Unable to authorize the request after refreshing the session."), 401);
    }
}

void HttpRequest::waitForRefresh(std::function<void()> resume)
{
    // Keeps one registered waiter to one connection, so that the single unregistering balances.
    if (waitingForRefresh)
        return;
    waitingForRefresh = true;
    HttpManager *http = manager();
    http->registerRefreshWaiter();
    connect(
        http, &HttpManager::accessTokenRefreshed, this,
        [this, resume = std::move(resume)](const QString &error) {
            // Cleared before the outcome is acted on, since the resumed send may have to wait
            // again.
            waitingForRefresh = false;
            manager()->unregisterRefreshWaiter();
            if (!error.isEmpty())
                finishWithError(error, 0);
            else
                manager()->enqueueRefreshResume(this, resume);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Comes after the connection, so that the signal cannot be missed. Being queued, the handler
    // runs from the event loop and never inside this call.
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
    // An empty list gives no bytes at all, not an empty JSON array.
    if (list.isEmpty())
        return QByteArray();
    return HttpBodyBuilder::jsonArray(HttpValueFormatter::formatData(list));
}

// Appends to the query, so a second call on the same one would repeat both names. mergeRelations
// is written either way, as the word true or false.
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
    // The parse on the pool holds a reference too and may drop the last one there; deleteLater()
    // has the object destroyed in its own thread all the same. The callers pass no parent, which
    // would be a second owner.
    return QSharedPointer<HttpResult>(new HttpResult(parent), &QObject::deleteLater);
}

#include "moc_HttpRequest.cpp"
