#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Reads the files dropped on a page: each local file of at most 25 MiB is
// delivered with its name and bytes for the page to upload or attach;
// everything else (a web address, a file too large, one that cannot be
// read) gives an error text and stops nothing else. Only regular files are
// read, never more than the limit and one byte.
class DragAndDropController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool checkUrls READ getCheckUrls CONSTANT)

public:
    static constexpr qulonglong sizeLimit = 25ull * 1024 * 1024;
    static constexpr int sizeLimitMb = 25;

    explicit DragAndDropController(QObject *parent = nullptr);

    bool getCheckUrls() const { return true; }

    // True, after error(), when the size is over the limit.
    Q_INVOKABLE bool checkFileSize(qulonglong size, const QString &filename = QString());
    Q_INVOKABLE bool checkFileSize(const QByteArray &fileData, const QString &filename = QString());
    Q_INVOKABLE QString urlToLocalPath(const QUrl &url) const;
    Q_INVOKABLE void readLocalFiles(const QList<QUrl> &urls);

Q_SIGNALS:
    void fileDropped(QString fileName, QByteArray fileData);
    void error(QString errorText);

private:
    void readLocalFile(const QUrl &url);
};
