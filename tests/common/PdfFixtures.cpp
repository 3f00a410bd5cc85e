/*
 * Builds PDFs in two ways: makePdf() and drawPdf() paint through QPdfWriter, while the fixtures
 * that need an exact page tree are put together object by object in handWritten(). The reading
 * side, LoadedPdf, renderOnWhite() and pdfText(), goes through Qt Pdf, so tests can check pages as
 * text or as pixels.
 */
#include "PdfFixtures.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>

namespace PdfFixtures {

QByteArray makePdf(int pageCount, const QString &label)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one painter unit equals one point.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= pageCount; ++page) {
        // The painter starts on a first page of its own, so only later pages need a break; a
        // pageCount of 0 still yields one blank page.
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(72, 72), QStringLiteral("%1 page %2").arg(label).arg(page));
    }
    // Ending the painter makes the writer finish the document; the bytes are incomplete until
    // then.
    painter.end();
    return bytes;
}

QByteArray drawPdf(const std::function<void(QPainter &)> &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    draw(painter);
    painter.end();
    return bytes;
}

namespace {
// A PDF of the numbered objects (object 1 the catalogue), with an exact
// cross-reference table.
QByteArray handWritten(const QList<QByteArray> &objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Offsets count from the start of the file, so each is taken before its object is
        // appended. The first is 9, the length of the header line.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 heads the list of free objects, so the count is one more than the objects: 8 objects
    // give "0 9".
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must take exactly 20 bytes: 10 digits of offset and 10 for the rest, including
    // the space before the line end.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray textStream(const QString &text)
{
    // The text enters the PDF string unescaped, so labels must do without backslashes and
    // unbalanced parentheses.
    const QByteArray content = "BT /F1 12 Tf 36 300 Td (" + text.toLatin1() + ") Tj ET";
    return "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream";
}

const QByteArray helvetica = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
} // namespace

QByteArray pdfFailingAtPage2(const QString &label)
{
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents %1 0 R "
                            "/Resources << /Font << /F1 8 0 R >> >> >>";
    // Position in the list gives the object number, which the references rely on: pages 3 and 6
    // draw contents 4 and 7, object 5 is the bare number, and 8 is the font.
    return handWritten({ "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 5 0 R 6 0 R] /Count 3 >>", QByteArray(page).replace("%1", "4"),
        textStream(label + QStringLiteral(" page 1")), "42", QByteArray(page).replace("%1", "7"),
        textStream(label + QStringLiteral(" page 3")), helvetica });
}

QByteArray pdfWithInheritedPages(const QString &label)
{
    return handWritten({ "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 /MediaBox [0 0 300 400] "
        "/Resources << /Font << /F1 7 0 R >> >> >>",
        "<< /Type /Page /Parent 2 0 R /Contents 4 0 R >>", textStream(label + QStringLiteral(" page 1")),
        "<< /Type /Page /Parent 2 0 R /Contents 6 0 R >>", textStream(label + QStringLiteral(" page 2")),
        helvetica });
}

LoadedPdf::LoadedPdf(const QByteArray &pdf)
    : m_bytes(pdf)
{
    // The document reads from the buffer as long as it is open, so the buffer is declared before
    // it and destroyed after it.
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_document.load(&m_buffer);
}

QImage renderOnWhite(QPdfDocument &document, int page, QSize size)
{
    if (page < 0 || page >= document.pageCount())
        return {};
    const QImage rendered = document.render(page, size);
    QImage image(rendered.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The temporary painter ends with this statement, before the image is returned.
    QPainter(&image).drawImage(0, 0, rendered);
    return image;
}

QByteArray encodeImage(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage solidImage(int width, int height, QColor color, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

QString pdfText(const QByteArray &pdf)
{
    LoadedPdf loaded(pdf);
    QPdfDocument &document = loaded.document();
    QStringList pages;
    for (int page = 0; page < document.pageCount(); ++page)
        pages.append(document.getAllText(page).text());
    return pages.join(QLatin1Char('\n'));
}

} // namespace PdfFixtures
