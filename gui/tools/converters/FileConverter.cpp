/*
 * Sorts document bytes and file names into types, brings them to PDF, and runs file access on the
 * thread pool. PDF editing goes to PdfBuilder, rendering to HtmlToPdfPrinter and disk writes to
 * FileWriter, so what remains here is choosing the route and wrapping callbacks. Type detection
 * steers convertFileToPdf, which sends PNG and BMP through an HTML page and the renderer and
 * answers the other types directly. A failure reaches the caller as false or as empty bytes.
 */
#include "FileConverter.h"

#include "PdfBuilder.h"
#include "tools/files/FileWriter.h"
#include "tools/printing/HtmlToPdfPrinter.h"
#include "tools/printing/PrintingModule.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QQmlEngine>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

namespace {
const QByteArray pdfHeader = QByteArrayLiteral("%PDF-");
const QByteArray pdfEnd = QByteArrayLiteral("%%EOF");
const QByteArray pngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
const QByteArray jpegSignature = QByteArrayLiteral("\xff\xd8");
const QByteArray bmpSignature = QByteArrayLiteral("BM");
// Lower case and without the dot, the form acceptableForBilling compares against.
const QStringList billingSuffixes = { QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
    QStringLiteral("jpe"), QStringLiteral("jif"), QStringLiteral("jfif"), QStringLiteral("jfi"),
    QStringLiteral("png"), QStringLiteral("bmp") };
const QString imageTemplatePath = QStringLiteral(":/res/html/image_to_pdf_template.html");

// Runs the task on the global pool and passes its result to deliver. Without a context the task
// still runs, but its result is dropped. The watcher lives in the calling thread, which needs a
// running event loop for finished to arrive.
template<typename Result>
void runOnPool(
    const QObject *context, std::function<Result()> task, std::function<void(const Result &)> deliver)
{
    auto *watcher = new QFutureWatcher<Result>;
    if (context) {
        QObject::connect(watcher, &QFutureWatcherBase::finished, context,
            [watcher, deliver = std::move(deliver)] { deliver(watcher->result()); });
    }
    // The watcher has no parent, so this connection ends its life, with or without a context. The
    // deletion waits for the event loop.
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    // Set after the connections, so that a task that finishes at once cannot signal before anyone
    // listens.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::move(task)));
}
} // namespace

FileConverter::FileConverter(QObject *parent)
    : QObject(parent)
{ }

FileConverter *FileConverter::instance()
{
    static FileConverter converter;
    return &converter;
}

FileConverter *FileConverter::qmlInstance(QQmlEngine *, QJSEngine *)
{
    FileConverter *converter = instance();
    // The instance is a function-local static, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(converter, QQmlEngine::CppOwnership);
    return converter;
}

QByteArray FileConverter::toBase64(const QByteArray &file)
{
    return file.toBase64();
}

QUrl FileConverter::animationUrl(const QByteArray &file)
{
    // Made on first use, removed with everything in it when the program ends.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/ferrow-animations-XXXXXX"));
    if (folder.isValid()) {
        // Naming the file by the hash of its content gives equal bytes the same path, so a
        // repeated call finds the earlier file.
        const QString name
            = QString::fromLatin1(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex());
        const QString path = folder.filePath(name + QStringLiteral(".gif"));
        const QFileInfo stored(path);
        // A file whose size differs from the bytes is not reused but written again.
        if (stored.exists() && stored.size() == file.size())
            return QUrl::fromLocalFile(path);
        // QSaveFile puts the file under its final name only on commit, so a reader never meets
        // half an animation there. A failed open, short write or failed commit falls through to
        // the inline form.
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.commit())
            return QUrl::fromLocalFile(path);
    }
    return QUrl(QStringLiteral("data:image/gif;base64,") + QString::fromLatin1(file.toBase64()));
}

// The signature tests come first because they look only at the leading bytes, while isPdf searches
// the content and may open the document. GIF and TIFF have no signature test here, so these two
// are told by name only.
FileConverter::FileType FileConverter::fileType(const QByteArray &file)
{
    if (file.startsWith(pngSignature))
        return PNG;
    if (file.startsWith(jpegSignature))
        return JPEG;
    if (file.startsWith(bmpSignature))
        return BMP;
    return isPdf(file) ? PDF : Undefined;
}

FileConverter::FileType FileConverter::fileType(const QString &fileName)
{
    // Lowered once for all the comparisons below. The suffixes include the dot: "Scan.JPG" gives
    // JPEG, "a.pdf.png" gives PNG, and a bare "pdf" gives Undefined.
    const QString name = fileName.toLower();
    const auto endsWithAny = [&name](std::initializer_list<const char *> suffixes) {
        for (const char *suffix : suffixes) {
            if (name.endsWith(QLatin1String(suffix)))
                return true;
        }
        return false;
    };
    if (name.endsWith(QLatin1String(".pdf")))
        return PDF;
    if (name.endsWith(QLatin1String(".png")))
        return PNG;
    if (endsWithAny({ ".jpg", ".jpeg", ".jpe", ".jif", ".jfif", ".jfi" }))
        return JPEG;
    if (endsWithAny({ ".bmp", ".dib" }))
        return BMP;
    if (endsWithAny({ ".tif", ".tiff" }))
        return TIF;
    if (name.endsWith(QLatin1String(".gif")))
        return GIF;
    return Undefined;
}

FileConverter::FileType FileConverter::fileType(const QString &fileName, const QByteArray &file)
{
    // The name wins even over content that disagrees: JPEG bytes named "a.png" count as PNG.
    const FileType byName = fileType(fileName);
    return byName != Undefined ? byName : fileType(file);
}

bool FileConverter::isImage(FileType type)
{
    // GIF is left out and answered by isAnimated, so the two never both hold for one type.
    return type == JPEG || type == PNG || type == BMP || type == TIF;
}

bool FileConverter::isAnimated(FileType type)
{
    return type == GIF;
}

bool FileConverter::isPdf(const QByteArray &file)
{
    // The header may stand anywhere, so bytes in front of it are accepted. The two text searches
    // spare the costlier opening for most other content.
    const qsizetype header = file.indexOf(pdfHeader);
    if (header < 0)
        return false;
    const qsizetype end = file.lastIndexOf(pdfEnd);
    if (end < 0 || end <= header)
        return false;
    // Whether Qt Pdf opens it (the printing module has Qt Pdf).
    const PrintingModule *printing = PrintingModule::instance();
    // Without a printing module nothing counts as a PDF.
    return printing && printing->opensPdf(file);
}

QByteArray FileConverter::jpegToPdf(const QByteArray &jpeg)
{
    return PdfBuilder::jpegToPdf(jpeg);
}

QByteArray FileConverter::mergePdfFiles(const QList<QByteArray> &documents, QList<int> *skipped)
{
    return PdfBuilder::mergePdfFiles(documents, skipped);
}

QByteArray FileConverter::setPdfTitle(const QByteArray &pdf, const QString &title)
{
    return PdfBuilder::setPdfTitle(pdf, title);
}

bool FileConverter::setPdfTitleToLocalFile(const QUrl &fileUrl, const QString &title)
{
    if (!fileUrl.isLocalFile())
        return false;
    const QString path = fileUrl.toLocalFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray original = file.readAll();
    // Closed before the path is written again, since an open handle can block replacing the file
    // on some platforms.
    file.close();
    const QByteArray titled = PdfBuilder::setPdfTitle(original, title);
    // Empty bytes count as failure and must not replace the document.
    if (titled.isEmpty())
        return false;
    // Replaced in one step: a failed write keeps the original document.
    return FileWriter::writeAll(path, titled);
}

int FileConverter::pdfPagesCount(const QByteArray &pdf)
{
    return PdfBuilder::pdfPagesCount(pdf);
}

bool FileConverter::acceptableForBilling(const QString &fileName)
{
    // Only the part after the last dot counts: "load.v2.PDF" gives "pdf". The names ".dib", ".tif"
    // and ".gif" are refused although fileType knows them.
    return billingSuffixes.contains(QFileInfo(fileName).suffix().toLower());
}

void FileConverter::writeFileAsync(
    const QUrl &fileUrl, const QByteArray &data, const QObject *context, std::function<void(bool)> callback)
{
    // A URL that is not local gives an empty path here.
    writeFileAsync(fileUrl.toLocalFile(), data, context, std::move(callback));
}

void FileConverter::writeFileAsync(const QString &filePath, const QByteArray &data, const QObject *context,
    std::function<void(bool)> callback)
{
    runOnPool<bool>(
        context, [filePath, data] { return FileWriter::save(filePath, data); },
        [callback = std::move(callback)](const bool &written) {
            // The callback may be empty; the write has taken place all the same.
            if (callback)
                callback(written);
        });
}

void FileConverter::readFileAsync(
    const QUrl &fileUrl, const QObject *context, std::function<void(const QByteArray &)> callback)
{
    readFileAsync(fileUrl.toLocalFile(), context, std::move(callback));
}

void FileConverter::readFileAsync(
    const QString &filePath, const QObject *context, std::function<void(const QByteArray &)> callback)
{
    runOnPool<QByteArray>(
        context,
        [filePath] {
            QFile file(filePath);
            if (!file.open(QIODevice::ReadOnly))
                return QByteArray();
            QByteArray data = file.readAll();
            // Taken before close(), which can reset the error. A read that breaks off midway then
            // yields empty bytes instead of a truncated document, though the callback cannot tell
            // this from an empty file.
            const bool failed = file.error() != QFileDevice::NoError;
            file.close();
            return failed ? QByteArray() : data;
        },
        [callback = std::move(callback)](const QByteArray &data) {
            if (callback)
                callback(data);
        });
}

void FileConverter::printHtmlToPdf(const QByteArray &html, QObject *receiver,
    std::function<void(const QVariant &)> callback, const QUrl &fileUrl, QPageLayout::Orientation orientation,
    const QString &title)
{
    HtmlToPdfPrinter::instance()->htmlToPdf(
        html, receiver,
        [callback = std::move(callback), fileUrl, title](const QVariant &result) {
            // Carries success through the steps: rendering, then the title. If titling fails the
            // callback gets false, while the untitled rendering stays on disk. Permissions come
            // last because titling writes the file again.
            bool written = result.toBool();
            if (written && !title.isEmpty())
                written = setPdfTitleToLocalFile(fileUrl, title);
            // The printer writes its files owner-only; the user's file gets
            // the permissions of the program's other saves.
            if (written && fileUrl.isLocalFile())
                FileWriter::givePlainPermissions(fileUrl.toLocalFile());
            if (callback)
                callback(QVariant(written));
        },
        orientation, fileUrl);
}

void FileConverter::convertHtmlToPdf(const QByteArray &html, QObject *receiver,
    std::function<void(const QVariant &)> callback, QPageLayout::Orientation orientation,
    const QString &title)
{
    // With no title to set, the renderer's result goes to the callback untouched.
    if (title.isEmpty()) {
        HtmlToPdfPrinter::instance()->htmlToPdf(html, receiver, std::move(callback), orientation, QUrl());
        return;
    }
    const QString fileName = QFileInfo(title).fileName();
    // Cuts at the first dot: "out/Invoice.12.pdf" becomes "Invoice". Without a dot indexOf gives
    // -1, and left(-1) keeps the whole name.
    const QString baseName = fileName.left(fileName.indexOf(QLatin1Char('.')));
    HtmlToPdfPrinter::instance()->htmlToPdf(
        html, receiver,
        [callback = std::move(callback), baseName](const QVariant &result) {
            const QByteArray bytes = result.toByteArray();
            // An empty rendering skips titling and is passed on as the sign of failure.
            const QByteArray titled = bytes.isEmpty() ? QByteArray() : setPdfTitle(bytes, baseName);
            if (callback)
                callback(QVariant(titled));
        },
        orientation, QUrl());
}

void FileConverter::convertFileToPdf(
    const QByteArray &file, QObject *receiver, std::function<void(const QVariant &)> callback)
{
    if (!callback)
        return;
    // Judged by content alone, as no file name is at hand.
    const FileType type = fileType(file);
    switch (type) {
    case PNG:
    case BMP: {
        QFile templateFile(imageTemplatePath);
        if (!templateFile.open(QIODevice::ReadOnly)) {
            callback(QVariant(QByteArray()));
            return;
        }
        QByteArray page = templateFile.readAll();
        page.replace("%type%", type == PNG ? "png" : "bmp");
        // Base64 text contains no percent sign, so the inserted image cannot form another
        // placeholder.
        page.replace("%image%", file.toBase64());
        // The empty title selects the direct path, so the callback receives the renderer's own
        // result.
        convertHtmlToPdf(page, receiver, std::move(callback), QPageLayout::Portrait, QString());
        return;
    }
    case PDF:
        callback(QVariant(file));
        return;
    case JPEG:
        // Needs no renderer, so receiver plays no part in this case.
        callback(QVariant(jpegToPdf(file)));
        return;
    default:
        callback(QVariant(QByteArray()));
        return;
    }
}

#include "moc_FileConverter.cpp"
