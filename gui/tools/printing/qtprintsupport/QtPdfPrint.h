#pragma once

#include "tools/printing/PdfPrint.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfDocument>

class QPrinter;

// PrintJob's document loaded with Qt Pdf and painted page by page onto the
// printer the chooser set up. Only the printing module holds it.
class QtPdfPrint : public PdfPrint
{
public:
    // Pages are drawn at the printer's resolution in bands of at most this
    // many pixels, so that a page at 1200 dpi never needs one huge image.
    static constexpr qint64 bandPixels = 4 * 1024 * 1024;

    QtPdfPrint();
    ~QtPdfPrint() override;

    void load(const QByteArray &pdf, std::function<void(bool loaded)> done) override;
    std::optional<bool> print(IPrinterChooser &chooser, const QString &title) override;

private:
    void onStatusChanged(QPdfDocument::Status status);
    void report(bool loaded);
    bool printTo(QPrinter &printer);

    QByteArray m_pdf;
    QBuffer m_buffer;
    std::function<void(bool)> m_done;
    QPdfDocument m_document;
};
