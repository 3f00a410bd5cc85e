#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class IPrinterChooser;
class LabelPrinter;
class PdfPrint;

// What printing asks of Qt Print Support and Qt Pdf. The implementation
// lives in the printing module (libferrow_printing.so), which loads with the
// first print, label, printer list or PDF check, so that both libraries stay
// out of the program's start.
class PrintingModule
{
public:
    virtual ~PrintingModule() = default;

    // The module's implementation, loaded with the first call; null, with
    // the loader's warning, when the module cannot be loaded. Any thread.
    static const PrintingModule *instance();

    // The names of the printers the system knows.
    virtual QStringList printerNames() const = 0;
    // The system's printers and its application-modal print dialog.
    virtual std::unique_ptr<IPrinterChooser> dialogChooser() const = 0;
    // An empty document for PrintJob to load and print.
    virtual std::unique_ptr<PdfPrint> pdfPrint() const = 0;
    // The system's printer of that name, for BarcodePrinter's labels.
    virtual std::unique_ptr<LabelPrinter> labelPrinter(const QString &printerName) const = 0;
    // Whether Qt Pdf opens the bytes as a document; one locked by a password
    // counts. Any thread.
    virtual bool opensPdf(const QByteArray &bytes) const = 0;
};

// The module's entry point: its implementation, which lives as long as the
// process.
using PrintingModuleEntry = const PrintingModule *(*)();
inline constexpr char printingModuleEntryName[] = "ferrowPrintingModule";
