#pragma once

#include "JpegFrameHeader.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QLoggingCategory;

// What PdfBuilder asks of the PDF library. The implementation lives in the
// qpdf module (libferrow_qpdf.so), which loads with the first PDF built, so
// that the library and its TLS stack stay out of the program's start. The
// operations behave as PdfBuilder's of the same names.
class PdfEngine
{
public:
    virtual ~PdfEngine() = default;

    // header: the JPEG's valid frame header.
    virtual QByteArray jpegToPdf(const QByteArray &jpeg, const JpegFrameHeader &header) const = 0;
    virtual QByteArray mergePdfFiles(const QList<QByteArray> &documents, QList<int> *skipped) const = 0;
    virtual QByteArray setPdfTitle(const QByteArray &pdf, const QString &title) const = 0;
    virtual int pdfPagesCount(const QByteArray &pdf) const = 0;
};

// The module's entry point: its engine, which logs to the category given.
// Called once; the engine lives as long as the process.
using PdfEngineEntry = const PdfEngine *(*)(const QLoggingCategory &log);
inline constexpr char pdfEngineEntryName[] = "ferrowPdfEngine";
