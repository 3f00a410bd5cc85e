#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The PDF documents the program builds itself: a JPEG on an A4 page, merged
// documents and titled copies. Every operation builds a new document from
// the pages of its inputs; none lets a library exception out. Bytes that do
// not parse are failures (empty results), never a partial document.
class PdfBuilder
{
public:
    PdfBuilder() = delete;

    // One A4 portrait page (595 x 842 pt) with the JPEG stream embedded as
    // it stands, drawn one point per pixel, shrunk to fit 565 x 772 pt and
    // centred on (297, 421). Empty when the bytes are no usable JPEG.
    static QByteArray jpegToPdf(const QByteArray &jpeg);

    // All pages of documents in list order. Empty inputs are passed over;
    // an input that does not parse, or one of whose pages cannot be taken
    // over, gives no page at all and its list position goes to skipped.
    // Empty bytes when the result cannot be written.
    static QByteArray mergePdfFiles(const QList<QByteArray> &documents, QList<int> *skipped = nullptr);

    // A copy of the document whose information dictionary holds the title
    // (up to its first NUL character) and the current time as creation date.
    static QByteArray setPdfTitle(const QByteArray &pdf, const QString &title);

    // The number of pages, or -1 for bytes that do not parse.
    static int pdfPagesCount(const QByteArray &pdf);
};
