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
// A PDF whose page tree lists three entries: a page carrying "<label> page
// 1", the number 42 where the second page belongs, and a third page. It
// parses; copying its pages fails part-way, at the second.
QByteArray pdfFailingAtPage2(const QString &label);
// A PDF of two 300 x 400 pt pages that take their size and their font from
// the page tree node above them, page n carrying "<label> page <n>".
QByteArray pdfWithInheritedPages(const QString &label);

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
