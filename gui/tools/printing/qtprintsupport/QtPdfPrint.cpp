/*
 * Loads a PDF from memory and paints its pages onto a printer. The bytes and the buffer are
 * members because the document goes on reading from them after load() returns. Both the status
 * signal and a direct check at the end of load() lead to onStatusChanged(), which passes the
 * outcome to the callback. print() lets the chooser set up a printer, then printTo() renders the
 * chosen pages band by band.
 */
#include "QtPdfPrint.h"

#include "tools/printing/IPrinterChooser.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocumentRenderOptions>
#include <QPrinter>

#include <utility>

QtPdfPrint::QtPdfPrint()
{
    QObject::connect(&m_document, &QPdfDocument::statusChanged, &m_document,
        [this](QPdfDocument::Status status) { onStatusChanged(status); });
}

// The document is declared after the buffer and the bytes, so it is destroyed before the data it
// reads from.
QtPdfPrint::~QtPdfPrint()
{
    // What the document reports while it closes reaches no one.
    QObject::disconnect(&m_document, nullptr, &m_document, nullptr);
}

void QtPdfPrint::load(const QByteArray &pdf, std::function<void(bool loaded)> done)
{
    m_done = std::move(done);
    m_pdf = pdf;
    m_buffer.setData(m_pdf);
    if (!m_buffer.open(QIODevice::ReadOnly)) {
        onStatusChanged(QPdfDocument::Status::Error);
        return;
    }
    m_document.load(&m_buffer);
    // If the signal has already delivered the outcome, m_done is empty and this check does
    // nothing; a document still loading leaves the report to the signal.
    onStatusChanged(m_document.status());
}

void QtPdfPrint::onStatusChanged(QPdfDocument::Status status)
{
    // A ready document without pages counts as failed, since there is nothing to print.
    if (status == QPdfDocument::Status::Ready && m_document.pageCount() > 0)
        report(true);
    else if (status == QPdfDocument::Status::Error || status == QPdfDocument::Status::Ready)
        report(false);
}

void QtPdfPrint::report(bool loaded)
{
    // Once: the callback is taken before it runs.
    if (const std::function<void(bool)> done = std::exchange(m_done, nullptr))
        done(loaded);
}

std::optional<bool> QtPdfPrint::print(IPrinterChooser &chooser, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!chooser.choose(printer, title))
        return std::nullopt;
    return printTo(printer);
}

bool QtPdfPrint::printTo(QPrinter &printer)
{
    const int pageCount = m_document.pageCount();
    int first = 0;
    int last = pageCount - 1;
    // Printer pages count from 1, the loop from 0: pages 2 to 4 give first 1 and last 3. In a
    // document of ten pages a range from 12 to 15 gives first 11 and last 9, and nothing is
    // printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = qMin(last, printer.toPage() > 0 ? printer.toPage() - 1 : last);
    }
    if (first > last)
        return false;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dotsPerPoint = printer.resolution() / 72.0;
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) {
            painter.end();
            return false;
        }
        const QSizeF points = m_document.pagePointSize(page);
        if (points.isEmpty())
            continue;
        // Shrunk to the paintable area when larger, centred on it.
        const double fit = qMin(1.0,
            qMin(area.width() / (points.width() * dotsPerPoint),
                area.height() / (points.height() * dotsPerPoint)));
        const QSize size = (points * dotsPerPoint * fit).toSize();
        const QPoint origin((int(area.width()) - size.width()) / 2, (int(area.height()) - size.height()) / 2);
        // An A4 page 595 points wide, unshrunk at 1200 dpi, is 9917 dots wide, which gives bands
        // of 422 rows. The inner qMax avoids a division by zero, the outer one a step of zero that
        // would never end the loop.
        const int bandHeight = int(qMax<qint64>(1, bandPixels / qMax(1, size.width())));
        for (int y = 0; y < size.height(); y += bandHeight) {
            const int height = qMin(bandHeight, size.height() - y);
            QPdfDocumentRenderOptions options;
            // The scaled size is that of the whole page, and the clip rectangle picks the band out
            // of it.
            options.setScaledSize(size);
            options.setScaledClipRect(QRect(0, y, size.width(), height));
            const QImage band = m_document.render(page, QSize(size.width(), height), options);
            if (band.isNull()) {
                painter.end();
                return false;
            }
            painter.drawImage(origin + QPoint(0, y), band);
        }
    }
    return painter.end();
}
