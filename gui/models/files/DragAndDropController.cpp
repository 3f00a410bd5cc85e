#include "DragAndDropController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DragAndDropController::DragAndDropController(QObject *parent)
    : QObject(parent)
{ }

bool DragAndDropController::checkFileSize(qulonglong size, const QString &filename)
{
    if (size <= sizeLimit)
        return false;
    const QString prefix = filename.isEmpty() ? QString() : tr("%1: ").arg(filename);
    // One arg() for both: a file name holding "%2" stays as it is.
    Q_EMIT error(tr("%1File size must be less than %2 Mb!").arg(prefix, QString::number(sizeLimitMb)));
    return true;
}

bool DragAndDropController::checkFileSize(const QByteArray &fileData, const QString &filename)
{
    return checkFileSize(qulonglong(fileData.size()), filename);
}

QString DragAndDropController::urlToLocalPath(const QUrl &url) const
{
    return QDir::toNativeSeparators(url.toLocalFile());
}

void DragAndDropController::readLocalFiles(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls)
        readLocalFile(url);
}

void DragAndDropController::readLocalFile(const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty()) {
        Q_EMIT error(tr("%1: Can not download file").arg(url.toString()));
        return;
    }
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (checkFileSize(qulonglong(qMax<qint64>(info.size(), 0)), name))
        return;
    // Opened without blocking and checked on the open descriptor: a FIFO
    // would wait for a writer, a device would never end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st
    {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        Q_EMIT error(tr("%1: Can not open file").arg(name));
        return;
    }
    // Read up to one byte more than the limit, which tells a file that grew
    // since its size was taken; the buffer starts at the size the file has.
    const qsizetype most = qsizetype(sizeLimit) + 1;
    QByteArray bytes(qMin<qsizetype>(qsizetype(st.st_size) + 1, most), Qt::Uninitialized);
    qsizetype filled = 0;
    bool readFailed = false;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() == most)
                break;
            bytes.resize(qMin<qsizetype>(bytes.size() * 2, most));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readFailed = true;
        if (n <= 0)
            break;
        filled += n;
    }
    ::close(fd);
    if (readFailed) {
        Q_EMIT error(tr("%1: Can not open file").arg(name));
        return;
    }
    bytes.truncate(filled);
    if (checkFileSize(qulonglong(bytes.size()), name))
        return;
    Q_EMIT fileDropped(name, bytes);
}

#include "moc_DragAndDropController.cpp"
