/*
 * Runs the nachafiles QML documents through RecordTestSetup, handing it a maker for a record
 * fixture built with "NF" and the service's arguments, which name a temporary data folder.
 */
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

namespace {

// The service's data folder: what it stored before a restart is there after it.
QString nachaFilesDataFolder()
{
    // Static, so one folder serves every call and is removed only when the program exits.
    static QTemporaryDir folder;
    return folder.path();
}

} // namespace

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("NachaFixture",
            [](SessionFixture &session) {
                return std::make_unique<RecordFixture>(session, QStringLiteral("NF"));
            },
            { QStringLiteral("--data"), nachaFilesDataFolder(), QStringLiteral("--hash-cost"),
                QStringLiteral("minimum") })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(nachafiles, Setup)
#include "setup.moc"
