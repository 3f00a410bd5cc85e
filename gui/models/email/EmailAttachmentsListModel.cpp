#include "EmailAttachmentsListModel.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace {

struct ReadFile
{
    bool read = false;
    QString name;
    QByteArray bytes;
};

} // namespace

EmailAttachmentsListModel::EmailAttachmentsListModel(QObject *parent)
    : ListMenuItemsModel(parent)
{ }

QString EmailAttachmentsListModel::sizeText(qint64 bytes)
{
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2) + QStringLiteral(" MB");
}

void EmailAttachmentsListModel::addAttachment(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    ++m_pendingReads;
    updateUploading();
    auto *watcher = new QFutureWatcher<ReadFile>(this);
    connect(watcher, &QFutureWatcher<ReadFile>::finished, this, [this, watcher] {
        const ReadFile file = watcher->result();
        watcher->deleteLater();
        // The row is listed before the list can stop being busy.
        if (file.read)
            addAttachment(file.name, QVariant(file.bytes), 0);
        --m_pendingReads;
        updateUploading();
    });
    watcher->setFuture(QtConcurrent::run([fileName] {
        ReadFile file;
        QFile source(fileName);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return file;
        file.name = QFileInfo(fileName).fileName();
        // One read into a buffer of the file's size: no growing, no copy
        // through the device's own buffer.
        const qint64 size = source.size();
        if (size > 0 && size < qint64(std::numeric_limits<qsizetype>::max())) {
            file.bytes.resize(qsizetype(size));
            qint64 done = 0;
            while (done < size) {
                const qint64 got = source.read(file.bytes.data() + done, size - done);
                if (got <= 0)
                    break;
                done += got;
            }
            file.bytes.truncate(qsizetype(done));
            // A file that grew while being read is read to its end.
            if (done == size && !source.atEnd())
                file.bytes += source.readAll();
        } else {
            file.bytes = source.readAll();
        }
        file.read = source.error() == QFileDevice::NoError;
        return file;
    }));
}

void EmailAttachmentsListModel::addAttachment(const QString &fileName, const QVariant &content, uint size)
{
    const QByteArray bytes = content.toByteArray();
    if (bytes.isEmpty())
        return;
    Item item;
    item.text = fileName;
    item.extraText = sizeText(size != 0 ? qint64(size) : bytes.size());
    item.value = content;
    item.extraFlag = size == 0;
    const int row = int(items.size());
    beginInsertRows(QModelIndex(), row, row);
    items.append(item);
    endInsertRows();
}

void EmailAttachmentsListModel::setWaitForFile(bool wait)
{
    if (m_waitForFile == wait)
        return;
    m_waitForFile = wait;
    Q_EMIT waitForFileChanged();
    updateUploading();
}

void EmailAttachmentsListModel::updateUploading()
{
    const bool uploading = m_pendingReads != 0 || m_waitForFile;
    if (uploading == m_isFileUploading)
        return;
    m_isFileUploading = uploading;
    Q_EMIT isFileUploadingChanged();
}

#include "moc_EmailAttachmentsListModel.cpp"
