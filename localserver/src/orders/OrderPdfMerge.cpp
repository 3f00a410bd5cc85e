/*
 * Builds one PDF in memory from a list of documents, keeping their order. The first bytes of a
 * document decide its path: PDF pages are added through qpdf, anything else is decoded by
 * stb_image and drawn on a page of its own. Both paths append to the same merged file, which is
 * written last, while the sources are still held. A document that cannot be read ends the whole
 * merge with a 422 naming it.
 */
#include "http/HttpError.h"
#include "orders/OrderDocumentRoutes.h"

// qpdf's pointer holder as its current interface has it (no transition shim).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <stb_image.h>

#include <algorithm>
#include <memory>
#include <sstream>

// Merging an order's documents into one PDF: the pages of each PDF are
// copied as they are; an image becomes one Letter page with the image
// scaled to fit inside a half-inch margin.

namespace localserver {
namespace {

// PDF points, 72 to the inch: 612 by 792 is 8.5 by 11 inches, and 36 is the half inch.
constexpr double orderPdfMergePageWidth = 612;
constexpr double pageHeight = 792;
constexpr double margin = 36;

void addImagePage(QPDF &pdf, QPDFPageDocumentHelper &pages, const OrderDocumentRoutes::Document &document)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes the decoder return three bytes a pixel whatever the image holds,
    // which the size of the copy below and /DeviceRGB both rely on.
    unsigned char *pixels
        = stbi_load_from_memory(reinterpret_cast<const unsigned char *>(document.bytes.data()),
            int(document.bytes.size()), &width, &height, &channels, 3);
    if (!pixels)
        throw HttpError(422, "The image \"" + document.name + "\" cannot be read.");
    std::string rgb(reinterpret_cast<const char *>(pixels), std::size_t(width) * std::size_t(height) * 3);
    stbi_image_free(pixels);

    QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf, rgb);
    QPDFObjectHandle imageDict = image.getDict();
    imageDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    imageDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    imageDict.replaceKey("/Width", QPDFObjectHandle::newInteger(width));
    imageDict.replaceKey("/Height", QPDFObjectHandle::newInteger(height));
    imageDict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
    imageDict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));

    // The tighter side decides, and a small image is enlarged too. 1080 by 720 pixels gives
    // min(540/1080, 720/720) = 0.5, so it is shown at 540 by 360 points.
    const double scale
        = std::min((orderPdfMergePageWidth - 2 * margin) / width, (pageHeight - 2 * margin) / height);
    const double shownWidth = width * scale;
    const double shownHeight = height * scale;
    std::ostringstream content;
    // An image is drawn in a unit square, so the matrix carries its size and its lower left
    // corner. The example above gives "540 0 0 360 36 216 cm", centred on the page.
    content << "q " << shownWidth << " 0 0 " << shownHeight << " "
            << (orderPdfMergePageWidth - shownWidth) / 2 << " " << (pageHeight - shownHeight) / 2
            << " cm /Im1 Do Q\n";

    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    xobjects.replaceKey("/Im1", image);
    resources.replaceKey("/XObject", xobjects);
    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    // Repeats the page size constants as text, so the two must change together.
    page.replaceKey("/MediaBox", QPDFObjectHandle::parse("[0 0 612 792]"));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content.str()));
    page.replaceKey("/Resources", resources);
    pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
}

} // namespace

std::string OrderDocumentRoutes::mergeToPdf(const std::vector<Document> &documents)
{
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper pages(merged);
    // The sources must live until the merged file is written: their pages
    // are copied then.
    std::vector<std::unique_ptr<QPDF>> sources;
    for (const Document &document : documents) {
        // Only a signature at the very first byte counts as a PDF; empty bytes go on to the image
        // decoder and end in its 422.
        if (document.bytes.rfind("%PDF", 0) == 0) {
            auto source = std::make_unique<QPDF>();
            source->setSuppressWarnings(true);
            try {
                source->processMemoryFile(
                    document.name.c_str(), document.bytes.data(), document.bytes.size());
                for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(*source).getAllPages())
                    pages.addPage(page, false);
            } catch (const std::exception &) {
                throw HttpError(422, "The PDF \"" + document.name + "\" cannot be read.");
            }
            sources.push_back(std::move(source));
        } else {
            addImagePage(merged, pages, document);
        }
    }
    QPDFWriter writer(merged);
    writer.setOutputMemory();
    writer.setStreamDataMode(qpdf_s_compress);
    writer.write();
    const auto buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char *>(buffer->getBuffer()), buffer->getSize());
}

} // namespace localserver
