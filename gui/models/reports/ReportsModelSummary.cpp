/*
 * Produces the smart summary as a chain of asynchronous steps: print, read back, post, store. Each
 * step carries the run number it started with and gives up when m_summaryRun has moved on, as it
 * does after resetReport(). The steps that finish a current run do so through endSummary(), which
 * makes export available again.
 */
#include "ReportsModel.h"

#include "tools/converters/FileConverter.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

// The summary: the whole report printed into a temporary PDF, posted to
// the service, and the Markdown it answers kept in smartSummary. The file
// is gone before the service answers.
void ReportsModel::summarizeReport()
{
    // A summary already there is kept and not asked for twice; a new report request or
    // resetReport() clears it first.
    if (!m_smartSummary.value().isEmpty() || m_summarizing)
        return;
    m_summarizing = true;
    m_exportEnabled = false;
    const quint64 run = ++m_summaryRun;

    auto *file = new QTemporaryFile(QStringLiteral("%1/%2.Report Summary_XXXXXX.pdf")
                                        .arg(QDir::tempPath(), QCoreApplication::applicationName()));
    m_summaryFile = file;
    if (!file->open()) {
        removeSummaryFile();
        endSummary(tr("Unable to create a summary, an error occurred!"));
        return;
    }
    // Opening the file is what creates it and replaces the XXXXXX with a unique name, so the path
    // can be read only now. The file is then closed for the print to write to it by name, and from
    // here removeSummaryFile() is responsible for deleting it.
    m_summaryPath = file->fileName();
    const QUrl url = QUrl::fromLocalFile(m_summaryPath);
    file->setAutoRemove(false);
    file->close();

    reportToPdf(
        url,
        [this, run, url](bool printed) {
            // The captured url is used and not m_summaryPath, which may be empty by now or belong
            // to a newer summary.
            if (run != m_summaryRun) {
                // A dropped summary: whatever the print wrote goes too.
                QFile::remove(url.toLocalFile());
                return;
            }
            if (!printed) {
                removeSummaryFile();
                endSummary(tr("Unable to create a summary, try using a smaller data range!"));
                return;
            }
            FileConverter::readFileAsync(url, this, [this, run](const QByteArray &bytes) {
                if (run != m_summaryRun)
                    return;
                // The bytes are in memory, so the file can go before they are posted. The stale
                // case above needs no removal, as resetReport() has done it.
                removeSummaryFile();
                if (bytes.isEmpty()) {
                    endSummary(tr("Unable to create a summary, unknown error!"));
                    return;
                }
                auto *request = new HttpRequest();
                request->setAutoDelete(true);
                connect(
                    request, &HttpRequest::finished, this,
                    [this, run](const HttpResult &result) {
                        if (run != m_summaryRun)
                            return;
                        if (!result.isSuccess()) {
                            endSummary(result.errorText);
                            return;
                        }
                        const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
                        m_smartSummary = reply.value(QStringLiteral("summary")).toString();
                        endSummary(QString());
                    },
                    Qt::QueuedConnection);
                QVariantMap files;
                files.insert(QStringLiteral("summary.pdf"), bytes);
                request->multipart(QStringLiteral("reports/summary"), files, HttpParams(), true,
                    QStringLiteral("file"));
            });
        },
        true);
}

void ReportsModel::endSummary(const QString &errorText)
{
    // Both flags are set before error() is emitted, so a handler of that signal finds the model
    // ready for another try. An empty text means success.
    m_summarizing = false;
    m_exportEnabled = true;
    if (!errorText.isEmpty())
        Q_EMIT error(errorText);
}

void ReportsModel::removeSummaryFile()
{
    // May be called at any time and more than once: the path and the file object are each checked,
    // because a file that failed to open has an object but no path.
    if (!m_summaryPath.isEmpty())
        QFile::remove(m_summaryPath);
    m_summaryPath.clear();
    if (!m_summaryFile)
        return;
    m_summaryFile->setAutoRemove(true);
    m_summaryFile->remove();
    // The file object has no parent, so this is what frees it. The pointer is cleared by hand
    // because the object lives on until the event loop deletes it.
    m_summaryFile->deleteLater();
    m_summaryFile = nullptr;
}
