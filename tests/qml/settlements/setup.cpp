#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The settlements tests' records go through the shared record fixture,
// registered as SettlementsFixture (module ferrow.testing).
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("SettlementsFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("ST"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(settlements, Setup)
#include "setup.moc"
