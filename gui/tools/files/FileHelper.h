#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QQmlEngine;
class QJSEngine;

// Small local-file operations for the pages and the models. Stateless: every
// operation is static; the object exists for the QML singleton FileHelper.
class FileHelper : public QObject
{
    Q_OBJECT

public:
    explicit FileHelper(QObject *parent = nullptr);

    static FileHelper *instance();
    static FileHelper *qmlInstance(QQmlEngine *, QJSEngine *);

    // The whole file, or empty bytes when it cannot be read.
    Q_INVOKABLE static QByteArray read(const QString &filePath);
    // Creates or replaces the file. True only when data is not empty and
    // every byte was written (empty data still empties the file).
    Q_INVOKABLE static bool write(const QString &filePath, const QByteArray &data);
    Q_INVOKABLE static bool remove(const QString &filePath);
    // Whether a file (or a resource, ":/...") of that path exists.
    Q_INVOKABLE static bool exists(const QString &filePath);
    // The text after the last slash: empty for a path ending in one.
    Q_INVOKABLE static QString fileName(const QString &filePath);
    // Whether the type the content of data shows is one of mimeTypes (exact names).
    Q_INVOKABLE static bool isValidFormat(const QByteArray &data, const QStringList &mimeTypes);

    // The local-file URLs of the user's home and downloads folders.
    Q_INVOKABLE static QUrl homeFolder();
    Q_INVOKABLE static QUrl downloadsFolder();
    // The local path a file URL names (as a save dialog returns it); empty
    // for any other URL.
    Q_INVOKABLE static QString localPath(const QUrl &url);

    static QFileInfo fileInfo(const QString &filePath);
    // name, or "base(n).suffix" with the first n from 1 that names do not hold.
    static QString uniqName(const QString &name, const QStringList &names);
    // A name that stays inside the folder it is put in: the text after the
    // last "/" or "\", without control characters and leading dots; "file-"
    // and the id when nothing is left ("file" without an id).
    Q_INVOKABLE static QString safeFileName(const QString &name, const QString &id = QString());
    // path when nothing exists there, else the first free "<base> - Copy.<suffix>",
    // "<base> - Copy (2).<suffix>", ... beside it (the dot even before an empty suffix).
    static QString freePath(const QString &path);
};
