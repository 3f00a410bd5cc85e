#include "common/QuickTestSetup.h"
#include "common/RecordFixture.h"
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QQmlEngine>
#include <QTest>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// Gives the signed-in user other rights for a while, as a custom user with
// the rights string given; restore() gives the sign-in's back.
class TestRights : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void grant(const QString &rightsHex)
    {
        RightsChecker *rights = RightsChecker::getInstance();
        if (!saved) {
            savedType = int(rights->getUserType());
            saved = true;
        }
        rights->setUserType(0);
        rights->setUserRights(rightsHex);
    }
    Q_INVOKABLE void restore()
    {
        if (!saved)
            return;
        RightsChecker::getInstance()->setUserType(savedType);
        saved = false;
    }

private:
    int savedType = 0;
    bool saved = false;
};

// Starts the local service and signs the Northwind administrator in before
// the documents run, as after the sign-in page, with the company's map
// settings read as the sign-in reads them (without the map key the load
// dialog's route is refused); the record fixture (LoadBoardsFixture in
// ferrow.testing) reads the records they name.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->readMapsServiceConfig();
        if (!QTest::qWaitFor(
                [config] { return !config->getStringValue(ConfigurationManager::MapKey, 0).isEmpty(); }, 20000))
            qFatal("The map settings did not arrive");
        fixture = std::make_unique<RecordFixture>(*session, QStringLiteral("LQ"));
        RecordFixture::takeUserId();
        RecordFixture::useFormats();
        QuickTestSetup::useProgramLook(0.1);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "LoadBoardsFixture", fixture.get());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "LoadBoardsRights", &rights);
    }
    void cleanupTestCase()
    {
        fixture.reset();
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
    std::unique_ptr<RecordFixture> fixture;
    TestRights rights;
};

QUICK_TEST_MAIN_WITH_SETUP(loadboards, Setup)
#include "setup.moc"
