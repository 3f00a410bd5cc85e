/*
 * Takes a file from bytes to paper in steps driven by the event loop. print converts it to PDF,
 * onConverted loads the result, and onLoaded asks for a printer and prints. Each PrintJob is a
 * child of the engine and lives until deleteLater, called by end, or by onLoaded after a cancelled
 * choice.
 */
#include "PrintEngine.h"

#include "IPrinterChooser.h"
#include "PrintJob.h"
#include "PrintingModule.h"
#include "tools/converters/FileConverter.h"
#include "tools/logging/Logging.h"

#include <QPointer>

PrintEngine *PrintEngine::instance()
{
    static PrintEngine engine;
    return &engine;
}

PrintEngine::PrintEngine() = default;

PrintEngine::~PrintEngine() = default;

IPrinterChooser *PrintEngine::chooser() const
{
    // While the printing module is unavailable m_chooser stays null, so the next call tries again.
    if (!m_chooser) {
        if (const PrintingModule *printing = PrintingModule::instance())
            m_chooser = printing->dialogChooser();
    }
    return m_chooser.get();
}

QStringList PrintEngine::printerNames() const
{
    const IPrinterChooser *printers = chooser();
    return printers ? printers->printerNames() : QStringList();
}

void PrintEngine::setPrinterChooser(std::unique_ptr<IPrinterChooser> chooser)
{
    if (chooser)
        m_chooser = std::move(chooser);
}

uint PrintEngine::print(const QByteArray &file)
{
    const uint taskId = ++m_counter;
    auto *job = new PrintJob(taskId, this);
    // The QPointer covers a job deleted before the conversion reports; its result is then dropped.
    FileConverter::convertFileToPdf(file, job, [this, job = QPointer<PrintJob>(job)](const QVariant &result) {
        // Images rendered later call back from the event loop, the rest at
        // once: either way the job goes on after print() has returned.
        QMetaObject::invokeMethod(
            this,
            [this, job, pdf = result.toByteArray()] {
                if (job)
                    onConverted(job, pdf);
            },
            Qt::QueuedConnection);
    });
    return taskId;
}

void PrintEngine::onConverted(PrintJob *job, const QByteArray &pdf)
{
    if (pdf.isEmpty()) {
        end(job, false);
        return;
    }
    // Both connections come before load, so that a report made during that call is not missed.
    connect(job, &PrintJob::loaded, this, [this, job] { onLoaded(job); });
    connect(job, &PrintJob::failed, this, [this, job] { end(job, false); });
    job->load(pdf);
}

void PrintEngine::onLoaded(PrintJob *job)
{
    Q_EMIT started(job->taskId());
    // Keeps a second loaded signal of the same job from opening another dialog.
    if (job->dialogShown)
        return;
    job->dialogShown = true;
    IPrinterChooser *printers = chooser();
    // No chooser counts as a failure (false), while an empty optional means the user cancelled.
    const std::optional<bool> printed
        = printers ? job->print(*printers, tr("Choose Printer")) : std::optional<bool>(false);
    if (!printed) {
        job->deleteLater();
        return;
    }
    end(job, *printed);
}

void PrintEngine::end(PrintJob *job, bool success)
{
    if (!success)
        qCWarning(lcDocs) << "Print job" << job->taskId() << "failed";
    // Copied first, so that the signal does not depend on the job still existing.
    const uint taskId = job->taskId();
    job->deleteLater();
    Q_EMIT finished(taskId, success);
}

#include "moc_PrintEngine.cpp"
