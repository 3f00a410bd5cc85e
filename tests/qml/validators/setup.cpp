#include "application/UiModules.h"
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"
#include "tools/converters/DateHelper.h"

#include <QLocale>
#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// TestClock (module ferrow.testing): stops the program's clock at noon
// (company time, UTC here) of a day, or lets it run again.
class TestClock : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void setToday(int year, int month, int day)
    {
        DateHelper::setFixedDateTime(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC));
    }
    Q_INVOKABLE void reset() { DateHelper::setFixedDateTime(QDateTime()); }
};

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
