#pragma once

#include "HttpJob.h"
#include "HttpParams.h"
#include "HttpResult.h"

#include <QHttpPart>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QSharedPointer>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <utility>

class QNetworkReply;

// One call to the service. Its owner (normally its QObject parent) connects
// finished() and calls a verb with a path relative to the service's base
// URL ("orders/%1"). The request adds the common headers and the bearer
// token, waits for a running token refresh when the token is not usable,
// handles redirects, retries, rejected tokens and asynchronous jobs, and
// reports exactly once per send, on the GUI thread, after the reply was
// parsed on the global thread pool. One object may be used for many sends,
// one at a time; a request destroyed meanwhile reports to nobody.
class HttpRequest : public QObject
{
    Q_OBJECT

public:
    // Nominal delays (turned into intervals through Timing::ms()).
    static constexpr int genericRetryDelayMs = 100;
    static constexpr int transientFirstDelayMs = 5000;
    static constexpr int backoffMaximumMs = 30000;
    static constexpr int transientWindowMs = 120000;
    static constexpr int tooManyRequestsFirstDelayMs = 1000;
    static constexpr int redirectLimit = 49;
    static constexpr int tokenResumeDelayMs = 1;
    static constexpr int autoDeleteDelayMs = 1;
    // The service's answers come compressed, and a list or an import's
    // preview packs far tighter than Qt's archive-bomb check expects (it
    // refuses a ratio above 40 beyond 10 MB): up to this size an answer of
    // the service unpacks whatever its ratio.
    static constexpr qint64 serviceAnswerUnpackLimit = qint64(512) * 1024 * 1024;

    explicit HttpRequest(QObject *parent = nullptr);
    ~HttpRequest() override;

    void setAutoDelete(bool autoDelete);
    // A request that someone waits on at the screen (a sign-in, a code)
    // reports a 429 at once, with the service's sentence saying when to try
    // again; every other request waits the 429 out and sends again (on by
    // default).
    void setWaitsOutTooManyRequests(bool waits);
    void setIsSheduledJob(bool scheduled);
    // A request that changes nothing at the service though it is no GET (an
    // import file's preview): an answer cut off before its end is asked
    // for once more at once, as a read's is, before it is reported.
    void setRepeatable(bool repeatable);
    // From a verb until its finished() (retries, redirects and the steps of
    // a job of the service included).
    bool isInProgress() const { return inProgress; }

    // Verbs: the outcome arrives through finished().
    void head(const QString &path);
    void get(const QString &path);
    void getMedia(const QString &path, bool useCache);
    void post(const QString &path, const HttpParams &params = HttpParams(), int retries = 0);
    void postBulk(const QString &path, const QList<QVariant> &items, const QUrlQuery &query = QUrlQuery());
    void put(const QString &path, const HttpParams &params = HttpParams());
    void multipart(const QString &path, const QVariantMap &files, const HttpParams &params,
        bool usePost = true, const QString &partName = QStringLiteral("file"));
    void deleteResource(const QString &path);

    // Asynchronous jobs.
    void cancelJob(bool disconnectListeners);
    HttpJob currentJob() const { return job; }

    // Addresses.
    void setUrlQueryItems(const QList<std::pair<QString, QString>> &items);
    // A query value with every byte but letters, digits and "-._~" as %XX.
    static QString percentEncoded(const QString &value);
    // The sends counted in flight now, each as its verb, path and age
    // ("GET orders/12/history, 41 s"), the oldest first: what a wait on
    // them names when it gives up.
    static QStringList sendsInFlight();
    QUrl initUrl(const QString &path) const;
    static bool isServiceUrl(const QUrl &url);
    // Where a redirect from `from` leads; invalid for a step down from https.
    static QUrl redirectTarget(const QUrl &from, const QString &location);

    // Headers, also for classes that build their own requests.
    static void setClientVersionHeader(QNetworkRequest &request);
    static void setUserAgentHeader(QNetworkRequest &request);
    static void setAuthorizationHeader(QNetworkRequest &request);
    static void setTenantHeader(QNetworkRequest &request);
    static void setCommonHeaders(QNetworkRequest &request);
    static QString buildUserAgent();
    // What a request reports when the service's answer was cut off before
    // its end (not a lost connection: the service answered).
    static QString cutAnswerText();
    // What it reports when the answer arrived but could not be unpacked
    // (damaged, or grown past serviceAnswerUnpackLimit at a bomb's ratio).
    static QString unpackFailedText();
    static QString architectureLabel(const QString &cpuArchitecture);

    // Wire forms of values.
    QVariant formatValue(const QVariant &value) const;
    QVariantMap formatData(const QVariantMap &data) const;
    QList<QVariant> formatData(const QList<QVariant> &data) const;
    QByteArray convertVariantList(const QList<QVariant> &list) const;
    static void bindRelations(QUrlQuery &query, const QJsonObject &relations, bool merge);

    static QHttpPart makeFilePart(const QString &fileName, const QByteArray &body, const QString &partName);

    // Field names handed to the result's parser; empty unless set.
    QStringList fields;

Q_SIGNALS:
    void finished(const HttpResult &result);
    void jobStarted();
    void jobCanceled();
    void jobProgressChanged(int progress);

public Q_SLOTS:
    void handleEvents(int code, const QVariantMap &data);

protected:
    // Builds the body (when there is one), sends the prepared request and
    // returns the reply.
    using Sender = std::function<QNetworkReply *(QNetworkRequest &)>;

    virtual QSharedPointer<HttpResult> createResult(QObject *parent) const;
    void initRequest(const QString &path, const Sender &sender);

    QNetworkReply *reply = nullptr;
    HttpParams params;
    QVariantMap files;
    QString path;
    QUrlQuery query;
    HttpJob job;
    QList<HttpJob> finishedJobs;
    qint32 redirectCount = 0;
    qint32 retries = 0;
    qint32 transientRetryCount = 0;
    qint32 authRetryCount = 0;
    qint64 sentTokenGeneration = 0;
    bool mediaRetried = false;
    // Whether this send was sent again once because its connection was
    // closed, or answered 408, before the service read it.
    bool unreadRetried = false;
    // Whether this send was sent again once because its answer was cut off
    // before its end (a read, or a repeatable request).
    bool cutRetried = false;
    bool repeatable = false;
    bool autoDelete = false;
    bool waitsOutTooManyRequests = true;
    bool cancelPending = false;
    bool isSheduledJob = false;
    bool skipQuery = false;
    bool waitingForRefresh = false;
    bool inProgress = false;
    // The current send writes (POST, PUT, DELETE): its success is announced.
    bool writes = false;
    quint64 sendGeneration = 0;
    // The origin the current send was made under (HttpOrigin), restored
    // while its answer is delivered; whether that send is counted in flight.
    quintptr sendOrigin = 0;
    bool originCounted = false;
    std::chrono::steady_clock::time_point countedSince;
    void countOrigin(quintptr origin);
    void uncountOrigin();
    std::chrono::milliseconds tooManyRequestsDelay { tooManyRequestsFirstDelayMs };
    std::chrono::milliseconds transientDelay { transientFirstDelayMs };
    std::chrono::steady_clock::time_point firstTransientRetryAt;

private Q_SLOTS:
    void handleResult();

private:
    static Sender restGet();
    static Sender restDelete();
    Sender mediaSender(bool useCache);
    void beginSend();
    void waitForRefresh(std::function<void()> resume);
    bool wasNotRead(int status) const;
    void handleValidResult(const QSharedPointer<HttpResult> &result);
    void handleJobStart(const QSharedPointer<HttpResult> &result);
    void finish(const QSharedPointer<HttpResult> &result);
    void finishWithError(const QString &message, int status);
    void scheduleRetry(std::chrono::milliseconds delay, bool redirect);
    void scheduleTransientRetry(std::chrono::milliseconds delay);
    std::chrono::milliseconds getTransientRetryDelay();
    std::chrono::milliseconds getTooManyRequestsRetryDelay(const QNetworkReply *reply);
    static void nextBackoffDelay(std::chrono::milliseconds &delay);
    void resendRequest(bool redirect);
    void afterJobCompleted();
    HttpJob parseJob(const QJsonObject &object, const QString &key) const;

    // What the last verb sends, kept so that a redirect, a retry or a
    // rejected token repeats it whole: verb, body, every part.
    Sender currentSender;
};
