#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPdfDocument>
#include <QString>

#include <functional>

class QPainter;

// Documents for the PDF tests and benchmarks.
namespace PdfFixtures {

// A PDF of pageCount A4 pages, page n carrying the text "<label> page <n>".
QByteArray makePdf(int pageCount, const QString &label = QStringLiteral("doc"));
// A one-page A4 PDF drawn by draw (points, origin top left).
QByteArray drawPdf(const std::function<void(QPainter &)> &draw);

// PDF bytes opened with Qt Pdf.
class LoadedPdf
{
public:
    explicit LoadedPdf(const QByteArray &pdf);
    QPdfDocument &document() { return m_document; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfDocument m_document;
};

// A page rendered at the given size onto white (Qt Pdf leaves the
// background transparent); a null image when there is no such page.
QImage renderOnWhite(QPdfDocument &document, int page, QSize size);
// Image bytes in a format Qt writes ("JPEG", "PNG", "BMP", ...).
QByteArray encodeImage(const QImage &image, const char *format, int quality = 95);
QImage solidImage(int width, int height, QColor color, QImage::Format format = QImage::Format_RGB32);
// The text of every page, joined by new lines (Qt Pdf's reading).
QString pdfText(const QByteArray &pdf);

} // namespace PdfFixtures
