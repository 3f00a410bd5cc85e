#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The pay runs' records go through the shared record fixture, registered as
// PayRunsFixture (module ferrow.testing). The tests read the NACHA file they
// saved as its reader would, through a local file request.
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("PayRunsFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("PR"));
        })
    {
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(payruns, Setup)
#include "setup.moc"
