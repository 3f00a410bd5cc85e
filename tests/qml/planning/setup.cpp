#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The planning tests' records go through the shared record fixture,
// registered as PlanningFixture (module ferrow.testing); their orders are
// numbered "PP-1", "PP-2", ...
class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("PlanningFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("PP"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(planning, Setup)
#include "setup.moc"
