#include "QpdfEngine.h"

#include <QLoggingCategory>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The program's category for PDF building, given to the entry point.
const QLoggingCategory *docsCategory = nullptr;

const QLoggingCategory &lcDocs()
{
    return *docsCategory;
}

constexpr double boxWidth = 565;
constexpr double boxHeight = 772;
constexpr double centreX = 297;
constexpr double centreY = 421;

// A source document held open until the result is written: the pages copied
// out of it read their streams from it then.
struct Source
{
    QByteArray bytes;
    QPDF pdf;
};

std::unique_ptr<QPDF> newDocument()
{
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    pdf->emptyPDF();
    return pdf;
}

// Parses bytes that stay alive in source; throws what the library throws.
void parse(Source &source, const char *description)
{
    source.pdf.setSuppressWarnings(true);
    source.pdf.processMemoryFile(description, source.bytes.constData(), size_t(source.bytes.size()));
    // Touch the page tree now, so that a document without one fails here.
    QPDFPageDocumentHelper(source.pdf).getAllPages();
}

void appendPages(QPDF &target, QPDF &source)
{
    QPDFPageDocumentHelper targetPages(target);
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(source).getAllPages())
        targetPages.addPage(page, false);
}

// Copies every page of source into target, as objects of target that no
// page tree holds yet. Throws on the first page that cannot be copied or
// that is no page dictionary (a number or a stream in the page tree), so
// an input is taken whole or not at all.
std::vector<QPDFObjectHandle> copyPages(QPDF &target, QPDF &source)
{
    // What a page inherits from the nodes above it moves onto the page, or
    // the copy would lose it.
    source.pushInheritedAttributesToPage();
    std::vector<QPDFObjectHandle> copies;
    int number = 0;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(source).getAllPages()) {
        ++number;
        QPDFObjectHandle object = page.getObjectHandle();
        if (!object.isDictionary())
            throw std::runtime_error("page " + std::to_string(number) + " is not a page dictionary");
        copies.push_back(target.copyForeignObject(object));
    }
    return copies;
}

// Takes the pages from position `count` on out of the document again.
void truncatePages(QPDF &pdf, size_t count)
{
    QPDFPageDocumentHelper pages(pdf);
    std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
    while (all.size() > count) {
        pages.removePage(all.back());
        all.pop_back();
    }
}

QByteArray write(QPDF &pdf, const char *minimumVersion)
{
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setMinimumPDFVersion(minimumVersion);
    writer.write();
    std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

std::string number(double value)
{
    return QByteArray::number(value, 'f', 4).toStdString();
}

void setInformation(QPDF &pdf, const QString &title)
{
    QString text = title;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(text.toStdString()));
    info.replaceKey("/CreationDate",
        QPDFObjectHandle::newString(QUtil::qpdf_time_to_pdf_time(QUtil::get_current_qpdf_time())));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
}
} // namespace

QByteArray QpdfEngine::jpegToPdf(const QByteArray &jpeg, const JpegFrameHeader &header) const
{
    try {
        auto pdf = newDocument();
        const double w = header.width;
        const double h = header.height;
        double scale = 1;
        if (w > boxWidth || h > boxHeight)
            scale = qMin(w > boxWidth ? boxWidth / w : 1.0, h > boxHeight ? boxHeight / h : 1.0);

        QPDFObjectHandle imageDict = QPDFObjectHandle::newDictionary();
        imageDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        imageDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        imageDict.replaceKey("/Width", QPDFObjectHandle::newInteger(header.width));
        imageDict.replaceKey("/Height", QPDFObjectHandle::newInteger(header.height));
        imageDict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(header.bitsPerComponent));
        const char *colorSpace = header.components == 1 ? "/DeviceGray"
            : header.components == 3                    ? "/DeviceRGB"
                                                        : "/DeviceCMYK";
        imageDict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(colorSpace));
        if (header.components == 4 && header.adobe)
            imageDict.replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
        QPDFObjectHandle image = QPDFObjectHandle::newStream(pdf.get());
        image.replaceDict(imageDict);
        image.replaceStreamData(
            jpeg.toStdString(), QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());

        const double drawnWidth = w * scale;
        const double drawnHeight = h * scale;
        const std::string content = "q\n" + number(drawnWidth) + " 0 0 " + number(drawnHeight) + " "
            + number(centreX - drawnWidth / 2) + " " + number(centreY - drawnHeight / 2)
            + " cm\n/Im0 Do\nQ\n";

        QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
        xobjects.replaceKey("/Im0", image);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
        QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
        page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        page.replaceKey("/MediaBox", QPDFObjectHandle::parse("[0 0 595 842]"));
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(pdf.get(), content));
        QPDFPageDocumentHelper(*pdf).addPage(QPDFPageObjectHelper(pdf->makeIndirectObject(page)), false);
        return write(*pdf, "1.3");
    } catch (const std::exception &e) {
        qCWarning(lcDocs) << "JPEG to PDF failed:" << e.what();
        return {};
    }
}

QByteArray QpdfEngine::mergePdfFiles(const QList<QByteArray> &documents, QList<int> *skipped) const
{
    if (skipped)
        skipped->clear();
    try {
        auto pdf = newDocument();
        // Every parsed input stays open until the result is written, also
        // one that failed: objects copied out of it before the failure stay
        // in the result's object table (outside its page tree) and still
        // point into it.
        std::vector<std::unique_ptr<Source>> sources;
        sources.reserve(size_t(documents.size()));
        for (qsizetype i = 0; i < documents.size(); ++i) {
            if (documents.at(i).isEmpty())
                continue;
            auto source = std::make_unique<Source>();
            source->bytes = documents.at(i).trimmed();
            const size_t pagesBefore = QPDFPageDocumentHelper(*pdf).getAllPages().size();
            try {
                parse(*source, "merged input");
                const std::vector<QPDFObjectHandle> copies = copyPages(*pdf, source->pdf);
                QPDFPageDocumentHelper target(*pdf);
                for (const QPDFObjectHandle &copy : copies)
                    target.addPage(QPDFPageObjectHelper(copy), false);
            } catch (const std::exception &e) {
                qCWarning(lcDocs) << "Merge passes over input" << i << "that failed:" << e.what();
                // No page of a failed input stays in the result.
                truncatePages(*pdf, pagesBefore);
                if (skipped)
                    skipped->append(int(i));
            }
            sources.push_back(std::move(source));
        }
        return write(*pdf, "1.4");
    } catch (const std::exception &e) {
        qCWarning(lcDocs) << "Merge failed:" << e.what();
        return {};
    }
}

QByteArray QpdfEngine::setPdfTitle(const QByteArray &pdf, const QString &title) const
{
    if (pdf.isEmpty())
        return {};
    try {
        Source source;
        source.bytes = pdf;
        parse(source, "titled document");
        auto titled = newDocument();
        appendPages(*titled, source.pdf);
        setInformation(*titled, title);
        return write(*titled, "1.4");
    } catch (const std::exception &e) {
        qCWarning(lcDocs) << "Setting a PDF title failed:" << e.what();
        return {};
    }
}

int QpdfEngine::pdfPagesCount(const QByteArray &pdf) const
{
    if (pdf.isEmpty())
        return -1;
    try {
        Source source;
        source.bytes = pdf;
        parse(source, "counted document");
        return int(QPDFPageDocumentHelper(source.pdf).getAllPages().size());
    } catch (const std::exception &) {
        return -1;
    }
}

extern "C" Q_DECL_EXPORT const PdfEngine *ferrowPdfEngine(const QLoggingCategory &log)
{
    docsCategory = &log;
    static const QpdfEngine engine;
    return &engine;
}
