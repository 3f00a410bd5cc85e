/*
 * Runs the fleetproviders QML tests on a record fixture made with "FP", and gives the documents a
 * TestClock as a ferrow.testing singleton.
 */
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "common/TestClock.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("FleetFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("FP"));
        })
    { }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Quick Test finds this slot by name and calls it in place of the base's, whose engine
        // set-up runs only through this call.
        RecordTestSetup::qmlEngineAvailable(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestClock", &m_clock);
    }
    void cleanupTestCase()
    {
        m_clock.reset();
        RecordTestSetup::cleanupTestCase();
    }

private:
    TestClock m_clock;
};

QUICK_TEST_MAIN_WITH_SETUP(fleetproviders, Setup)
#include "setup.moc"
