#pragma once

#include "tools/printing/PrintingModule.h"

// The printing module's implementation with Qt Print Support and Qt Pdf.
class QtPrinting : public PrintingModule
{
public:
    QStringList printerNames() const override;
    std::unique_ptr<IPrinterChooser> dialogChooser() const override;
    std::unique_ptr<PdfPrint> pdfPrint() const override;
    std::unique_ptr<LabelPrinter> labelPrinter(const QString &printerName) const override;
    bool opensPdf(const QByteArray &bytes) const override;
};
