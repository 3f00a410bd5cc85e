/*
 * Hands out the printer chooser, the PDF document and the label printer, each a new object owned
 * by the caller, and checks whether bytes open as a PDF. The implementation has no state of its
 * own, so one static instance, reached through the exported entry function, serves the whole
 * process.
 */
#include "QtPrinting.h"

#include "DialogPrinterChooser.h"
#include "QtLabelPrinter.h"
#include "QtPdfPrint.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>

QStringList QtPrinting::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

std::unique_ptr<IPrinterChooser> QtPrinting::dialogChooser() const
{
    return std::make_unique<DialogPrinterChooser>();
}

std::unique_ptr<PdfPrint> QtPrinting::pdfPrint() const
{
    return std::make_unique<QtPdfPrint>();
}

std::unique_ptr<LabelPrinter> QtPrinting::labelPrinter(const QString &printerName) const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(printerName);
    // The name comes from the caller, so `true` makes isValid() check that the system knows it.
    return std::make_unique<QtLabelPrinter>(std::move(printer), true);
}

bool QtPrinting::opensPdf(const QByteArray &bytes) const
{
    // Copy and buffer are declared before the document and so outlive it, as it reads from them.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QPdfDocument document;
    // A document locked by a password is a PDF all the same: the viewer asks
    // for the password.
    document.load(&buffer);
    return document.status() == QPdfDocument::Status::Ready
        || document.error() == QPdfDocument::Error::IncorrectPassword;
}

// The name must equal printingModuleEntryName, by which the loader finds it; C linkage keeps it
// unmangled.
extern "C" Q_DECL_EXPORT const PrintingModule *ferrowPrintingModule()
{
    static const QtPrinting printing;
    return &printing;
}
