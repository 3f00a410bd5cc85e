#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One installed package as recorded in the package file.
struct PackageInfo
{
    QString name;
    QString title;
    QString description;
    QString version;
    QDate lastUpdateDate;
    QDate installDate;
    QStringList dependencies;
    quint64 uncompressedSize = 0;
};

// The package file ("Packages.xml" beside the program): the target's name,
// version and compatibility level and the packages installed in it. Changes
// are kept in memory until writeToDisk().
class PackagesInfo
{
public:
    PackagesInfo() = default;

    // Reads the file; a missing file gives empty information, a damaged one
    // is reported by errorString() and read as empty.
    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    QString errorString() const { return m_error; }

    QString targetName() const { return m_targetName; }
    void setTargetName(const QString &name);
    QString targetVersion() const { return m_targetVersion; }
    void setTargetVersion(const QString &version);
    int compatLevel() const { return m_compatLevel; }
    void setCompatLevel(int level);

    int packageInfoCount() const { return int(m_packages.size()); }
    // The package's index, or -1.
    int findPackageInfo(const QString &name) const;
    // The record at `index`; an empty record for an index out of range.
    PackageInfo packageInfo(int index) const;
    QList<PackageInfo> packageInfos() const { return m_packages; }

    // Adds the package, or replaces the one of the same name.
    void installPackage(const QString &name, const QString &version, const QString &title,
        const QString &description, const QStringList &dependencies, quint64 uncompressedSize);
    // Changes the version and the date of an installed package.
    bool updatePackage(const QString &name, const QString &version, const QDate &date);

    bool isModified() const { return m_modified; }
    // Writes the information atomically; false (and errorString()) on failure.
    bool writeToDisk();

private:
    bool read();

    QString m_fileName;
    QString m_error;
    QString m_targetName;
    QString m_targetVersion;
    int m_compatLevel = 0;
    QList<PackageInfo> m_packages;
    bool m_modified = false;
};
