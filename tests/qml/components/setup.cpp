#include "application/Application.h"
#include "application/UiPlugins.h"
#include "common/TestEnvironment.h"
#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/rights/RightsChecker.h"
#include "tools/timing/Timing.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// TestSession (module ferrow.testing): signs a user in as far as the
// controls look: id, account type and rights.
class TestSession : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void signIn(uint userId, int userType, const QVariantList &rights)
    {
        RightsChecker *checker = RightsChecker::getInstance();
        checker->setUserId(userId);
        checker->setUserType(userType);
        QList<RightsChecker::Right> held;
        for (const QVariant &right : rights)
            held.append(RightsChecker::Right(right.toInt()));
        checker->setUserRights(RightsChecker::rightsToHexString(held));
    }

    // The places usage analytics has collected so far, oldest first.
    Q_INVOKABLE QStringList reportedPlaces() const { return GoogleAnalyticsTracker::collectedActions(); }
};

// Registers the program's modules, gives the run folders of its own and
// scales every delay of the documents down to a hundredth.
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
        // Offscreen reports no hover effects; the controls' tool tips need them.
        qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
        Timing::setScale(0.01);
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Application::registerQmlTypes();
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestSession", &session);
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

private:
    std::unique_ptr<TestEnvironment> environment;
    TestSession session;
};

QUICK_TEST_MAIN_WITH_SETUP(components, Setup)
#include "setup.moc"
