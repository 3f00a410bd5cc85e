#pragma once

#include "PackagesInfo.h"

#include <QString>

#include <memory>

class IUpdateSource;

// The installation being updated: its package file, the folder the files
// are installed into (the one holding the package file) and the feed it is
// updated from. Changed package information is written back to the file
// when the target is destroyed.
class UpdateTarget
{
public:
    UpdateTarget() = default;
    ~UpdateTarget();

    UpdateTarget(const UpdateTarget &) = delete;
    UpdateTarget &operator=(const UpdateTarget &) = delete;

    void setPackagesXMLFileName(const QString &fileName);
    QString packagesXMLFileName() const { return m_packagesFile; }
    // Null until a package file is set.
    PackagesInfo *packagesInfo() { return m_info.get(); }
    QString installFolder() const;

    void setUpdateSource(std::shared_ptr<IUpdateSource> source) { m_source = std::move(source); }
    IUpdateSource *updateSource() const { return m_source.get(); }

private:
    QString m_packagesFile;
    std::unique_ptr<PackagesInfo> m_info;
    std::shared_ptr<IUpdateSource> m_source;
};
