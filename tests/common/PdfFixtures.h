#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Documents for the PDF tests and benchmarks.
namespace PdfFixtures {

// A PDF of pageCount A4 pages, page n carrying the text "<label> page <n>".
QByteArray makePdf(int pageCount, const QString &label = QStringLiteral("doc"));
// Image bytes in a format Qt writes ("JPEG", "PNG", "BMP", ...).
QByteArray encodeImage(const QImage &image, const char *format, int quality = 95);
QImage solidImage(int width, int height, QColor color, QImage::Format format = QImage::Format_RGB32);
// The text of every page, joined by new lines (Qt Pdf's reading).
QString pdfText(const QByteArray &pdf);

} // namespace PdfFixtures
