#include "common/DemoWalkRecords.h"
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QPair>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtQuickTest>

#include <memory>

// The demo walk's records, for the pages to open: the windows with a page
// and each window's records of the signed-in company.
class WalkFixture : public RecordFixture
{
    Q_OBJECT

public:
    explicit WalkFixture(SessionFixture &session)
        : RecordFixture(session, QStringLiteral("DW"))
    { }

    Q_INVOKABLE QStringList windows() const { return demowalk::windows(); }

    // The part of the walk this run takes, from FERROW_DEMOWALK_SHARD
    // "<k>/<n>" (the k-th of n, from 1): the runs of one n share the records
    // out in turn and together walk them all. Without it, the whole walk.
    Q_INVOKABLE int shard() const { return part().first; }
    Q_INVOKABLE int shards() const { return part().second; }

    // The window's demo records (demowalk::recordsForQml).
    Q_INVOKABLE QVariantList records(const QString &window) const { return demowalk::recordsForQml(window); }

private:
    static QPair<int, int> part() { return demowalk::shardOf("FERROW_DEMOWALK_SHARD"); }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup(
            "WalkFixture", [](SessionFixture &session) { return std::make_unique<WalkFixture>(session); })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(demowalk, Setup)
#include "setup.moc"
