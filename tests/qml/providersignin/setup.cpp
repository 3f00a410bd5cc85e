/*
 * Starts the providersignin QML tests with the plain record fixture, which the base class gets as
 * a name and a factory, and shortens timed waits before the tests run.
 */
#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "tools/timing/Timing.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("SignInFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("PS"));
        })
    {
        // The test e-mail's 60 s lock passes in 3 s.
        Timing::setScale(0.05);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(providersignin, Setup)
#include "setup.moc"
