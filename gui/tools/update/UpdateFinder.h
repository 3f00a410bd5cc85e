#pragma once

#include "PackageUpdate.h"
#include "UpdateTask.h"

#include <QList>

class UpdateTarget;

// Searches the target's feed for updates of its installed packages and for
// new packages, and downloads the files of what it finds into a folder of
// the cache, each checked against the digest the feed gives for it. A file
// that does not match refuses the whole search: nothing is found.
class UpdateFinder : public UpdateTask
{
    Q_OBJECT

public:
    enum UpdateType { PackageUpdates = 0x1, NewPackages = 0x4 };

    explicit UpdateFinder(UpdateTarget *target, QObject *parent = nullptr);

    void setUpdateType(int types) { m_types = types; }
    int updateType() const { return m_types; }

    // What the last run found, each file downloaded and verified.
    QList<PackageUpdate> updates() const { return m_updates; }

    // Where downloaded update files are kept until they are installed.
    static QString downloadFolder();

protected:
    void doRun() override;

private:
    void indexFetched(const QString &indexPath, const QString &error);
    void fetchNextFile();
    void fileFetched(const QString &path, const QString &error);
    int fileCount() const;

    UpdateTarget *m_target;
    int m_types = PackageUpdates | NewPackages;
    QList<PackageUpdate> m_candidates;
    QList<PackageUpdate> m_updates;
    int m_update = 0;
    int m_file = 0;
    int m_filesDone = 0;
};
