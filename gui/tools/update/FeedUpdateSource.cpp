/*
 * Copies single feed files to disk through one network manager, for https and file addresses
 * alike. The constructor settles either a base address or an error text; fetch() then resolves its
 * path against that base, streams the reply into the destination and reports the outcome. Failures
 * found before the transfer starts are reported from the event loop, not from inside fetch().
 */
#include "FeedUpdateSource.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

FeedUpdateSource::FeedUpdateSource(const QString &feed)
    : m_feed(feed.trimmed())
{
    if (m_feed.isEmpty())
        return;
    const QUrl url(m_feed);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("file")) {
        m_base = url;
    } else if (scheme.isEmpty() || QDir::isAbsolutePath(m_feed)) {
        // On Windows "C:/feed" parses with the scheme "c", so the absolute-path test is what
        // brings it here.
        m_base = QUrl::fromLocalFile(QDir(m_feed).absolutePath());
    } else {
        m_error = QStringLiteral("The update feed %1 is neither a folder nor an https address.").arg(m_feed);
        return;
    }
    // Resolving replaces what follows the last slash: "a.xml" against "/feed" gives "/a.xml",
    // against "/feed/" it gives "/feed/a.xml".
    if (!m_base.path().endsWith(QLatin1Char('/')))
        m_base.setPath(m_base.path() + QLatin1Char('/'));
}

FeedUpdateSource::~FeedUpdateSource() = default;

void FeedUpdateSource::fetch(const QString &path, const QString &destination, QObject *context,
    std::function<void(const QString &error)> done)
{
    // Null once the context is being destroyed, so the finished signal raised by the abort below
    // reports nothing.
    QPointer<QObject> guard(context);
    auto report = [guard, done](const QString &error) {
        if (guard)
            done(error);
    };
    auto reportLater = [context, report](const QString &error) {
        QMetaObject::invokeMethod(
            context, [report, error] { report(error); }, Qt::QueuedConnection);
    };

    if (!m_error.isEmpty()) {
        reportLater(m_error);
        return;
    }
    QUrl relative;
    // Set as a path, not parsed, so a "?" or "#" in a file name stays part of it.
    relative.setPath(path);
    const QUrl url = m_base.resolved(relative);

    auto out = std::make_unique<QFile>(destination);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reportLater(QStringLiteral("Cannot write %1: %2").arg(destination, out->errorString()));
        return;
    }

    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    QFile *file = out.release();
    // The reply owns the file from here, so deleting the reply frees both.
    file->setParent(reply);

    QObject::connect(
        reply, &QNetworkReply::readyRead, reply, [reply, file] { file->write(reply->readAll()); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, file, report, url] {
        file->write(reply->readAll());
        QString error;
        // A file: reply carries no HTTP status, hence the validity test.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (reply->error() != QNetworkReply::NoError)
            error = QStringLiteral("%1: %2").arg(url.toDisplayString(), reply->errorString());
        else if (status.isValid() && status.toInt() != 200)
            error = QStringLiteral("%1 answered %2.").arg(url.toDisplayString()).arg(status.toInt());
        else if (!file->flush())
            error = QStringLiteral("Cannot write %1: %2").arg(file->fileName(), file->errorString());
        // Closed before the report, so the callback can open the finished file.
        file->close();
        reply->deleteLater();
        report(error);
    });
    // A search that is dropped stops its transfer.
    QObject::connect(context, &QObject::destroyed, reply, [reply] { reply->abort(); });
}
