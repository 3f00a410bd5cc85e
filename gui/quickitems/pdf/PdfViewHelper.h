#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <memory>

class QTemporaryFile;

// Holds the document of a PDF view: the PDF bytes (rawData, which the view
// prints), their Base64 text (fileData) and a private temporary copy
// (fileUrl) that the view's document loads, replaced by the next document
// and removed with the helper. Pictures are turned into PDF first; only the
// latest request counts, so a slow conversion never replaces a newer
// document. A file that cannot be read or converted is announced by
// loadFailed(), also when no document was on show before.
class PdfViewHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray rawData READ rawData WRITE setRawData NOTIFY rawDataChanged)
    Q_PROPERTY(QByteArray fileData READ fileData NOTIFY rawDataChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY rawDataChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY rawDataChanged)
    // The document on show was made here from a picture: one page that the
    // view opens fitted, so that the picture shows whole.
    Q_PROPERTY(bool fromPicture READ fromPicture NOTIFY rawDataChanged)

public:
    explicit PdfViewHelper(QObject *parent = nullptr);
    ~PdfViewHelper() override;

    QByteArray rawData() const { return m_rawData; }
    void setRawData(const QByteArray &data);
    QByteArray fileData() const { return m_rawData.toBase64(); }
    QUrl fileUrl() const { return m_fileUrl; }
    bool hasDocument() const { return !m_rawData.isEmpty(); }
    bool fromPicture() const { return m_fromPicture; }

    Q_INVOKABLE void viewPdfFile(const QString &filePath);
    Q_INVOKABLE void viewPdf(const QByteArray &fileData);

Q_SIGNALS:
    void rawDataChanged(QByteArray data);
    void loadFailed();

private:
    void take(const QByteArray &pdf, bool fromPicture = false);
    void writeCopy();

    QByteArray m_rawData;
    QUrl m_fileUrl;
    bool m_fromPicture = false;
    std::unique_ptr<QTemporaryFile> m_copy;
    // Counts documents handed over: only the latest one's result is taken.
    quint64 m_request = 0;
};
