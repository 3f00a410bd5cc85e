/*
 * Forwards each PDF operation to the engine of the separately loaded qpdf module. Input that can
 * be turned down without the engine is checked first, and a failed check or a missing engine gives
 * empty bytes, or -1 for the page count.
 */
#include "PdfBuilder.h"

#include "JpegFrameHeader.h"
#include "PdfEngine.h"
#include "tools/logging/Logging.h"
#include "tools/platform/LoadableModule.h"

namespace {
// The qpdf module's engine, loaded with the first PDF built; null (every
// operation fails) when the module cannot be loaded.
const PdfEngine *engine()
{
    // The static runs the lambda once, so a failed load is remembered as null and not tried again.
    static const PdfEngine *const loaded = [] {
        const auto entry = reinterpret_cast<PdfEngineEntry>(
            LoadableModule::resolve(QStringLiteral("qpdf"), pdfEngineEntryName));
        return entry ? entry(lcDocs()) : nullptr;
    }();
    return loaded;
}
} // namespace

QByteArray PdfBuilder::jpegToPdf(const QByteArray &jpeg)
{
    const JpegFrameHeader header = JpegFrameHeader::read(jpeg);
    // The header is tested first, so bytes that are no JPEG do not load the module.
    if (!header.isValid() || !engine())
        return {};
    return engine()->jpegToPdf(jpeg, header);
}

QByteArray PdfBuilder::mergePdfFiles(const QList<QByteArray> &documents, QList<int> *skipped)
{
    // Cleared before the engine check, so no positions of an earlier merge remain on failure.
    if (skipped)
        skipped->clear();
    if (!engine())
        return {};
    return engine()->mergePdfFiles(documents, skipped);
}

QByteArray PdfBuilder::setPdfTitle(const QByteArray &pdf, const QString &title)
{
    if (pdf.isEmpty() || !engine())
        return {};
    return engine()->setPdfTitle(pdf, title);
}

int PdfBuilder::pdfPagesCount(const QByteArray &pdf)
{
    if (pdf.isEmpty() || !engine())
        return -1;
    return engine()->pdfPagesCount(pdf);
}
