#include "application/UiModules.h"
#include "common/QuickTestSetup.h"
#include "common/TestClock.h"
#include "common/TestEnvironment.h"

#include <QLocale>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// Registers the program's modules and gives the run folders of its own.
class Setup : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, as the program's start does.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        environment = std::make_unique<TestEnvironment>();
        // As the program's start: United States English, "$" for money.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestClock", &clock);
    }

    void cleanupTestCase() { clock.reset(); }

private:
    std::unique_ptr<TestEnvironment> environment;
    TestClock clock;
};

QUICK_TEST_MAIN_WITH_SETUP(validators, Setup)
#include "setup.moc"
