/*
 * Works through a queue of HTML documents, one at a time, on a QML page that does the printing.
 * htmlToPdf adds a job, scheduleNext puts the start off to the event loop, and start hands the
 * document to the page's printToPdf. The page's finished signal, the time limit and a failed start
 * all end in endJob, which delivers the result and schedules the next job. m_running holds the job
 * in progress, and no other starts while it is set.
 */
#include "HtmlToPdfPrinter.h"

#include "tools/logging/Logging.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryFile>

HtmlToPdfPrinter *HtmlToPdfPrinter::instance()
{
    // The application object owns the printer. The QPointer turns null when it is deleted, so a
    // later call makes a new one instead of returning a dangling pointer.
    static QPointer<HtmlToPdfPrinter> printer;
    if (!printer)
        printer = new HtmlToPdfPrinter(QUrl(pageUrl), QCoreApplication::instance());
    return printer;
}

HtmlToPdfPrinter::HtmlToPdfPrinter(const QUrl &page, QObject *parent)
    : QObject(parent)
    , m_pageUrl(page)
    , m_engine(new QQmlEngine(this))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &HtmlToPdfPrinter::onTimeout);
    createPage();
}

HtmlToPdfPrinter::~HtmlToPdfPrinter() = default;

// On failure m_page stays null, and start fails the jobs one by one instead of leaving them
// waiting.
void HtmlToPdfPrinter::createPage()
{
    QQmlComponent component(m_engine, m_pageUrl);
    QObject *root = component.isReady() ? component.create() : nullptr;
    if (!root) {
        qCWarning(lcDocs) << "The HTML-to-PDF page cannot be created; every rendering fails:"
                          << component.errorString();
        return;
    }
    m_page = root;
    m_page->setParent(this);
    // The signal is declared in QML and unknown to the compiler, hence the connection by name.
    connect(m_page, SIGNAL(finished(QVariant)), this, SLOT(onPageFinished(QVariant)));
}

void HtmlToPdfPrinter::htmlToPdf(const QByteArray &html, QObject *receiver,
    std::function<void(const QVariant &)> callback, QPageLayout::Orientation orientation, const QUrl &fileUrl)
{
    m_queue.append(HtmlToPdfJob { html, receiver, std::move(callback), orientation, fileUrl });
    scheduleNext();
}

void HtmlToPdfPrinter::scheduleNext()
{
    if (m_running || m_startScheduled || m_queue.isEmpty())
        return;
    // Several calls before the event loop runs share one start. The zero timer also keeps a job
    // from running inside htmlToPdf.
    m_startScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_startScheduled = false;
        startNext();
    });
}

void HtmlToPdfPrinter::startNext()
{
    // Jobs whose receiver is gone are dropped here; the loop stops once start has set m_running.
    while (!m_running && !m_queue.isEmpty()) {
        HtmlToPdfJob job = m_queue.takeFirst();
        if (job.receiver)
            start(std::move(job));
    }
}

void HtmlToPdfPrinter::start(HtmlToPdfJob job)
{
    // Set before the checks below, because endJob takes the job from m_running on the failure
    // paths as well.
    m_running = std::move(job);
    const HtmlToPdfJob &running = *m_running;
    if (!running.fileUrl.isEmpty() && !running.fileUrl.isLocalFile()) {
        // Printed to memory, its bytes would read as a written file.
        qCWarning(lcDocs) << "HTML-to-PDF rendering refused: the target is not a local file";
        // Put off to the event loop like the other failures, so that the callback does not run
        // inside startNext's loop.
        QTimer::singleShot(0, this, [this] { endJob(QVariant(false)); });
        return;
    }
    if (!m_page) {
        qCWarning(lcDocs) << "HTML-to-PDF rendering failed: there is no rendering page";
        QTimer::singleShot(0, this, [this, failure = failureValue(running.fileUrl)] { endJob(failure); });
        return;
    }

    QVariant document;
    bool documentIsFile = false;
    const QByteArray html = withoutRemoteContent(running.html);
    // The limit is compared with the HTML as handed over, before the policy is added: 500000 bytes
    // still go inline, 500001 go through the file.
    if (running.html.size() <= inlineHtmlLimit) {
        document = QString::fromUtf8(html);
    } else {
        m_temporaryFile = std::make_unique<QTemporaryFile>(
            QStringLiteral("%1/%2.XXXXXX.html").arg(QDir::tempPath(), QCoreApplication::applicationName()));
        if (!m_temporaryFile->open() || m_temporaryFile->write(html) != html.size()
            || !m_temporaryFile->flush()) {
            qCWarning(lcDocs) << "HTML-to-PDF rendering failed: the temporary HTML file cannot be written";
            m_temporaryFile.reset();
            QTimer::singleShot(0, this, [this, failure = failureValue(running.fileUrl)] { endJob(failure); });
            return;
        }
        // Closing leaves the file on disk for the page to read. It disappears with the
        // QTemporaryFile object, which therefore has to live until endJob.
        m_temporaryFile->close();
        document = QUrl::fromLocalFile(m_temporaryFile->fileName()).toString();
        documentIsFile = true;
    }
    const QString target = running.fileUrl.isEmpty() ? QString() : running.fileUrl.toLocalFile();
    m_timeout.start(Timing::limitMs(renderTimeout));
    // printToPdf is a QML function, called by name with each argument wrapped in a QVariant.
    QMetaObject::invokeMethod(m_page, "printToPdf", Qt::QueuedConnection, Q_ARG(QVariant, document),
        Q_ARG(QVariant, int(running.orientation)), Q_ARG(QVariant, target), Q_ARG(QVariant, documentIsFile));
}

QByteArray HtmlToPdfPrinter::withoutRemoteContent(const QByteArray &html)
{
    static const QByteArray policy = QByteArrayLiteral(
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src data: blob: file: qrc: "
        "'unsafe-inline' 'unsafe-eval'\">");
    // After a doctype, so that the document keeps its rendering mode; the
    // parser puts the element into the head either way.
    qsizetype at = 0;
    const QByteArray start = html.left(64).trimmed().toLower();
    if (start.startsWith("<!doctype")) {
        const qsizetype end = html.indexOf('>');
        // In "<!DOCTYPE html><html>" the first > is at 14, so the policy goes in at 15. Without a
        // > it goes to the very start.
        at = end < 0 ? 0 : end + 1;
    }
    QByteArray out = html;
    out.insert(at, policy);
    return out;
}

void HtmlToPdfPrinter::onPageFinished(const QVariant &result)
{
    // A result that comes when no job is running is ignored.
    if (m_running)
        endJob(result);
}

void HtmlToPdfPrinter::onTimeout()
{
    if (!m_running)
        return;
    qCWarning(lcDocs) << "HTML-to-PDF rendering timed out; the next rendering starts";
    // A new page serves the next job. The stuck one may still be printing:
    // the web engine does not take a page deleted under a print in flight,
    // so it goes once it reports, or after a second time limit.
    if (m_page) {
        QObject *stuck = m_page;
        // Cut off first, so that a late result of the stuck page cannot end the job that runs on
        // the new one.
        disconnect(stuck, nullptr, this, nullptr);
        connect(stuck, SIGNAL(finished(QVariant)), stuck, SLOT(deleteLater()));
        // The page is the timer's context: if it has already been deleted after reporting, nothing
        // happens.
        QTimer::singleShot(Timing::limitMs(renderTimeout), stuck, &QObject::deleteLater);
        m_page = nullptr;
        createPage();
    }
    endJob(failureValue(m_running->fileUrl));
}

void HtmlToPdfPrinter::endJob(const QVariant &result)
{
    m_timeout.stop();
    HtmlToPdfJob job = std::move(*m_running);
    // Cleared before the callback, which may itself call htmlToPdf and then finds the printer free
    // to schedule.
    m_running.reset();
    if (job.receiver && job.callback)
        job.callback(result);
    Q_EMIT finished(result);
    if (m_temporaryFile)
        m_temporaryFile.reset(); // removes the file from disk
    scheduleNext();
}

QVariant HtmlToPdfPrinter::failureValue(const QUrl &fileUrl)
{
    return fileUrl.isEmpty() ? QVariant(QString()) : QVariant(false);
}

#include "moc_HtmlToPdfPrinter.cpp"
