// The asynchronous jobs of the service, whose end comes as a
// server event.
#include "HttpRequest.h"

#include "HttpBodyBuilder.h"
#include "HttpManager.h"
#include "HttpReplyHeaders.h"
#include "HttpRequestShared.h"
#include "HttpResultParser.h"
#include "HttpValueFormatter.h"
#include "ServerEventType.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpPath.h"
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

// The key differs by source: the answer to a request says "jobId", an event says "id". Going
// through QVariant accepts a number as well as a text, so 17 and "17" name the same job.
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
    // The job's end may have overtaken this answer, in which case no further event would come and
    // the result is fetched now. With none of the three cases the send stays open until
    // JobFinished arrives.
    if (finishedJobs.contains(job)) {
        afterJobCompleted();
    } else if (cancelPending) {
        // The cancel came before the job's id was known and is carried out now.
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
        // Events of other requests' jobs arrive here as well.
        if (event.isEmpty() || event != job)
            return;
        bool ok = false;
        int progress = data.value(QStringLiteral("progress")).toInt(&ok);
        if (!ok)
            progress = 0;
        // handleResult() reads this on a 204: while a job is set and not done, that answer is not
        // reported.
        job.done = progress == 100;
        Q_EMIT jobProgressChanged(progress);
        break;
    }
    case JobFinished: {
        const HttpJob event = parseJob(QJsonObject::fromVariantMap(data), QStringLiteral("id"));
        // Kept even when it is not this request's job, because the answer naming the job may still
        // be on its way; finish() empties the list.
        if (!finishedJobs.contains(event))
            finishedJobs.append(event);
        // Without the test for empty, an event lacking its names would equal the blank job of a
        // request that has none.
        if (!event.isEmpty() && event == job)
            afterJobCompleted();
        break;
    }
    case FileReady: {
        QString filePath = QStringLiteral("%1/file").arg(data.value(QStringLiteral("url")).toString());
        // initUrl() adds the base again, so it is taken off first; the URL must equal the one the
        // file was cached under.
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
    // Goes through initRequest() and not get(), so the fetch belongs to the same send and its
    // answer is what finished() reports. Queue "imports" and id 17 give "jobs/imports/17/result".
    skipQuery = true;
    initRequest(HttpPath::format(u"jobs/%1/%2/result", job.queueName, job.jobId), restGet());
}

void HttpRequest::cancelJob(bool disconnectListeners)
{
    // Nothing to delete yet: the wish is kept for handleJobStart(), and finish() drops it with the
    // send.
    if (job.isEmpty()) {
        cancelPending = true;
        return;
    }
    const QPointer<HttpRequest> alive(this);
    Q_EMIT jobCanceled();
    // A listener of jobCanceled() may have deleted this request.
    if (!alive)
        return;
    skipQuery = true;
    // The job is over for this request: the answer to the DELETE ends it.
    const QString jobPath = HttpPath::format(u"jobs/%1/%2", job.queueName, job.jobId);
    // Cleared after the path was built from it. A late JobFinished then no longer matches, and a
    // 204 to the DELETE goes straight to finish().
    job = HttpJob();
    initRequest(jobPath, restDelete());
    // Cuts every listener of these two signals, so a request used again must be connected anew.
    if (disconnectListeners) {
        disconnect(this, &HttpRequest::jobProgressChanged, nullptr, nullptr);
        disconnect(this, &HttpRequest::finished, nullptr, nullptr);
    }
}
