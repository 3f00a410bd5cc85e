#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QQmlEngine;
class QJSEngine;

// The toolbox for document bytes: types by content and by name, JPEG to
// PDF, merging, titles and page counts, HTML and images to PDF through the
// renderer, and file reads and writes on the thread pool. Every operation
// is static; the process-wide object exists for the QML singleton.
//
// Asynchronous results go to a callback that runs on the context's thread,
// and not at all when the context is destroyed first.
class FileConverter : public QObject
{
    Q_OBJECT

public:
    enum FileType { Undefined = 0, PDF = 1, JPEG = 2, PNG = 3, BMP = 4, TIF = 5, GIF = 6 };
    Q_ENUM(FileType)

    explicit FileConverter(QObject *parent = nullptr);

    static FileConverter *instance();
    static FileConverter *qmlInstance(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE static QByteArray toBase64(const QByteArray &file);
    // Where an AnimatedImage reads an animation's bytes from: a file of the
    // program's own temporary folder (gone when the program ends), one file
    // for the same bytes; the bytes inline ("data:image/gif;base64,...")
    // when no file can be written. Qt 6.4's AnimatedImage does not read
    // every animation from inline data.
    Q_INVOKABLE static QUrl animationUrl(const QByteArray &file);
    // By content: PNG, JPEG and BMP by signature, else PDF when isPdf holds.
    Q_INVOKABLE static FileConverter::FileType fileType(const QByteArray &file);
    // By how the name ends, in any case; a path or URL text works as well.
    Q_INVOKABLE static FileConverter::FileType fileType(const QString &fileName);
    // By name; by content when the name tells nothing.
    Q_INVOKABLE static FileConverter::FileType fileType(const QString &fileName, const QByteArray &file);
    Q_INVOKABLE static bool isImage(FileConverter::FileType type);
    Q_INVOKABLE static bool isAnimated(FileConverter::FileType type);

    // "%PDF-", a later "%%EOF", and a document the PDF module loads.
    static bool isPdf(const QByteArray &file);
    static QByteArray jpegToPdf(const QByteArray &jpeg);
    // All pages in list order; see PdfBuilder::mergePdfFiles for skipped.
    static QByteArray mergePdfFiles(const QList<QByteArray> &documents, QList<int> *skipped = nullptr);
    static QByteArray setPdfTitle(const QByteArray &pdf, const QString &title);
    // Titles a local file in place. On any failure the file stays as it was.
    static bool setPdfTitleToLocalFile(const QUrl &fileUrl, const QString &title);
    static int pdfPagesCount(const QByteArray &pdf);
    static bool acceptableForBilling(const QString &fileName);

    // The callback receives true only when every byte was written and the
    // file closed cleanly.
    static void writeFileAsync(const QUrl &fileUrl, const QByteArray &data, const QObject *context,
        std::function<void(bool)> callback);
    static void writeFileAsync(const QString &filePath, const QByteArray &data, const QObject *context,
        std::function<void(bool)> callback);
    // The callback receives the file's bytes, empty when it cannot be read.
    static void readFileAsync(
        const QUrl &fileUrl, const QObject *context, std::function<void(const QByteArray &)> callback);
    static void readFileAsync(
        const QString &filePath, const QObject *context, std::function<void(const QByteArray &)> callback);

    // Renders HTML into the local file and titles it when a title is given;
    // the callback receives a bool.
    static void printHtmlToPdf(const QByteArray &html, QObject *receiver,
        std::function<void(const QVariant &)> callback, const QUrl &fileUrl,
        QPageLayout::Orientation orientation, const QString &title);
    // Renders HTML into PDF bytes titled with the title's base name.
    static void convertHtmlToPdf(const QByteArray &html, QObject *receiver,
        std::function<void(const QVariant &)> callback, QPageLayout::Orientation orientation,
        const QString &title);
    // PDF bytes of a PDF, JPEG, PNG or BMP file, empty for anything else.
    // PDF, JPEG and other input call back before returning, PNG and BMP later.
    static void convertFileToPdf(
        const QByteArray &file, QObject *receiver, std::function<void(const QVariant &)> callback);
};
