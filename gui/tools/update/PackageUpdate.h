#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// One file of an update: where it lies in the feed, where it goes in the
// application folder, and the SHA-256 digest the feed gives for it.
struct PackageFile
{
    QString source;      // path in the feed, relative to it
    QString destination; // path in the application folder, relative to it
    QByteArray sha256;   // lower-case hexadecimal
    bool executable = false;
    QString downloadedPath; // the verified copy, once downloaded
};

// An update offered by the feed for one package.
struct PackageUpdate
{
    enum Kind { PackageUpdateKind = 1, NewPackageKind = 4 };

    QString name;
    QString title;
    QString version;
    QDate releaseDate;
    QList<PackageFile> files;
    Kind kind = PackageUpdateKind;

    // The hexadecimal SHA-256 of a file's content; empty when unreadable.
    static QByteArray sha256OfFile(const QString &path);
    // A relative path that stays inside the folder it is resolved against:
    // no root, no drive or scheme, no "." or ".." segment, no empty segment.
    static bool isSafeRelativePath(const QString &path);
};
