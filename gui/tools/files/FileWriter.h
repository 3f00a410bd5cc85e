#pragma once

#include <QByteArray>
#include <QString>

// Writes whole files so that a failure shows: true only when every byte
// reached the file and it was closed cleanly. A regular file is replaced in
// one step (a failed write leaves the previous content in place); a device
// or other special file that already exists is written directly.
//
// save() is what a user's save goes through: it makes the folder proposed
// for the file when it does not exist yet, then writes as writeAll() does.
class FileWriter
{
public:
    FileWriter() = delete;

    static bool writeAll(const QString &filePath, const QByteArray &data);
    static bool save(const QString &filePath, const QByteArray &data);
    // Makes the folder that is to hold filePath (and its parents); true when
    // it exists afterwards.
    static bool makeFolderFor(const QString &filePath);
    // Gives an existing file the permissions a new file of this program
    // gets (read and write as the process's file mode mask allows), for a
    // file another writer made owner-only.
    static void givePlainPermissions(const QString &filePath);
};
