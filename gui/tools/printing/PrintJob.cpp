/*
 * Gets an empty document from the printing module, hands it the PDF bytes and turns its callback
 * into the loaded() or failed() signal. Printing goes to that same document, so print() answers
 * false until load() has obtained one.
 */
#include "PrintJob.h"

#include "PdfPrint.h"
#include "PrintingModule.h"

PrintJob::PrintJob(uint taskId, QObject *parent)
    : QObject(parent)
    , m_taskId(taskId)
{ }

// Defined here because the unique_ptr needs the complete PdfPrint, which the header only declares.
PrintJob::~PrintJob() = default;

void PrintJob::load(const QByteArray &pdf)
{
    const PrintingModule *printing = PrintingModule::instance();
    if (printing)
        m_document = printing->pdfPrint();
    if (!m_document) {
        Q_EMIT failed();
        return;
    }
    m_document->load(pdf, [this](bool loaded) {
        if (loaded)
            Q_EMIT this->loaded();
        else
            Q_EMIT failed();
    });
}

std::optional<bool> PrintJob::print(IPrinterChooser &chooser, const QString &title)
{
    if (!m_document)
        return false;
    return m_document->print(chooser, title);
}

#include "moc_PrintJob.cpp"
