#pragma once

#include "PackageUpdate.h"
#include "UpdateTask.h"

#include <QList>

class UpdateTarget;

// Installs downloaded updates into the target's folder, in one go and before
// run() returns. Every file is first copied beside its destination and
// checked against its digest; only when all of them match are they moved
// into place (the replaced files are restored if a move fails), and the
// package file records the new versions. A file that does not match refuses
// the installation and leaves the folder as it was.
class UpdateInstaller : public UpdateTask
{
    Q_OBJECT

public:
    explicit UpdateInstaller(UpdateTarget *target, QObject *parent = nullptr);

    void setUpdatesToInstall(const QList<PackageUpdate> &updates) { m_updates = updates; }
    QList<PackageUpdate> updatesToInstall() const { return m_updates; }

protected:
    void doRun() override;

private:
    struct Step
    {
        QString destination;
        QString staged;
        QString backup;
        bool replaces = false;
        bool committed = false;
    };

    bool stage(const PackageUpdate &update, const PackageFile &file, QList<Step> *steps);
    bool commit(QList<Step> *steps);
    void recordPackages();
    static void discardStaged(const QList<Step> &steps);

    UpdateTarget *m_target;
    QList<PackageUpdate> m_updates;
};
