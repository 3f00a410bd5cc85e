#pragma once

#include "models/lists/ListMenuItemsModel.h"

#include <QObject>
#include <QString>
#include <QVariant>

// What goes with every e-mail of a bulk run: files (text the name, value the
// bytes, extraFlag set) and links to documents (value the address). A file
// picked on disk is read on the shared pool; while reads are pending, or
// while the page's host is still preparing files (waitForFile), the list
// reports itself busy and the page keeps Send disabled.
class EmailAttachmentsListModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(bool isFileUploading READ isFileUploading NOTIFY isFileUploadingChanged)
    Q_PROPERTY(bool waitForFile READ waitForFile WRITE setWaitForFile NOTIFY waitForFileChanged)

public:
    explicit EmailAttachmentsListModel(QObject *parent = nullptr);

    // Reads the file in the background and lists it when read; a file that
    // cannot be read, or an empty one, adds nothing.
    Q_INVOKABLE void addAttachment(const QString &fileName);
    // With size 0 a file's bytes, else a link address and the linked
    // document's size in bytes. Nothing is added without bytes.
    Q_INVOKABLE void addAttachment(const QString &fileName, const QVariant &content, uint size = 0);

    // Whether the row holds a file's bytes (else a link).
    bool isFile(int row) const { return row >= 0 && row < items.size() && items.at(row).extraFlag; }

    bool isFileUploading() const { return m_isFileUploading; }
    bool waitForFile() const { return m_waitForFile; }
    void setWaitForFile(bool wait);

    // "1.50 MB": bytes in mebibytes with two decimals.
    static QString sizeText(qint64 bytes);

Q_SIGNALS:
    void isFileUploadingChanged();
    void waitForFileChanged();

private:
    void updateUploading();

    qint64 m_pendingReads = 0;
    bool m_waitForFile = false;
    bool m_isFileUploading = false;
};
