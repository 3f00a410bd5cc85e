#pragma once

#include <QByteArray>
#include <QString>

// Writes whole files so that a failure shows: true only when every byte
// reached the file and it was closed cleanly. A regular file is replaced in
// one step (a failed write leaves the previous content in place); a device
// or other special file that already exists is written directly.
class FileWriter
{
public:
    FileWriter() = delete;

    static bool writeAll(const QString &filePath, const QByteArray &data);
};
