#pragma once

#include "tools/converters/PdfEngine.h"

// PdfBuilder's operations done with qpdf. Only the qpdf module holds it;
// its warnings go to the category that the module's entry point was given.
class QpdfEngine : public PdfEngine
{
public:
    QByteArray jpegToPdf(const QByteArray &jpeg, const JpegFrameHeader &header) const override;
    QByteArray mergePdfFiles(const QList<QByteArray> &documents, QList<int> *skipped) const override;
    QByteArray setPdfTitle(const QByteArray &pdf, const QString &title) const override;
    int pdfPagesCount(const QByteArray &pdf) const override;
};
