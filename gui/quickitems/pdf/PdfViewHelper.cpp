/*
 * Documents arrive from a file, from PDF bytes or from a converted picture, and meet in take().
 * That passes them to setRawData(), which stores the bytes, renews the temporary copy and only
 * then signals. A request number ties each result to the call that asked for it.
 */
#include "PdfViewHelper.h"

#include "tools/converters/FileConverter.h"
#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryFile>

PdfViewHelper::PdfViewHelper(QObject *parent)
    : QObject(parent)
{ }

PdfViewHelper::~PdfViewHelper() = default;

void PdfViewHelper::setRawData(const QByteArray &data)
{
    if (data == m_rawData)
        return;
    m_rawData = data;
    // fileUrl notifies through rawDataChanged too, so the new copy has to exist before the signal
    // goes out.
    writeCopy();
    Q_EMIT rawDataChanged(m_rawData);
}

void PdfViewHelper::viewPdfFile(const QString &filePath)
{
    const quint64 request = ++m_request;
    QFile file(filePath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (request == m_request)
        take(bytes);
}

void PdfViewHelper::viewPdf(const QByteArray &fileData)
{
    const quint64 request = ++m_request;
    if (FileConverter::fileType(fileData) == FileConverter::PDF) {
        take(fileData);
        return;
    }
    // The conversion may answer late. If request 1 is still converting when viewPdfFile() starts
    // request 2, the answer to 1 no longer matches m_request and is dropped.
    QPointer<PdfViewHelper> self(this);
    FileConverter::convertFileToPdf(fileData, this, [self, request](const QVariant &result) {
        if (self && request == self->m_request)
            self->take(result.toByteArray(), true);
    });
}

void PdfViewHelper::take(const QByteArray &pdf, bool fromPicture)
{
    // Unreadable files and failed conversions both arrive here as empty bytes.
    if (pdf.isEmpty()) {
        setRawData(QByteArray());
        Q_EMIT loadFailed();
        return;
    }
    // Set before setRawData(), whose signal makes the view read it.
    m_fromPicture = fromPicture && !pdf.isEmpty();
    setRawData(pdf);
}

void PdfViewHelper::writeCopy()
{
    std::unique_ptr<QTemporaryFile> copy;
    if (!m_rawData.isEmpty()) {
        copy = std::make_unique<QTemporaryFile>(
            QStringLiteral("%1/%2.XXXXXX.pdf").arg(QDir::tempPath(), QCoreApplication::applicationName()));
        // QTemporaryFile creates the file for its owner only.
        if (!copy->open() || copy->write(m_rawData) != m_rawData.size() || !copy->flush()) {
            qCWarning(lcDocs) << "Could not write the document's temporary copy:" << copy->errorString();
            copy.reset();
        }
    }
    // Replacing the pointer deletes the former QTemporaryFile and its file with it. After a failed
    // write the URL is empty although the bytes stay.
    m_copy = std::move(copy);
    m_fileUrl = m_copy ? QUrl::fromLocalFile(m_copy->fileName()) : QUrl();
}

#include "moc_PdfViewHelper.cpp"
