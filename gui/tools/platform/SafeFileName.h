#pragma once

#include <QString>

// Names that come from outside (the service, a record) made usable as one
// file or folder name on the user's disk.
class SafeFileName
{
public:
    SafeFileName() = delete;

    // Every run of the characters / | < > * ? " : ; , is deleted (a
    // backslash stays), and a result of "." or ".." becomes "_" or "__", so
    // that it can never name the current or the parent folder.
    static QString segment(const QString &name);

    // Whether `path` lies strictly inside the folder `root` once both are
    // resolved (symbolic links followed); false when either does not exist.
    static bool isInside(const QString &path, const QString &root);
};
