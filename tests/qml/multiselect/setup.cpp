#include "application/UiModules.h"
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "models/lists/SearchMultiComboBoxModel.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// TestModels (module ferrow.testing): the searched models that record
// models own in the program, made for the documents.
class TestModels : public QObject
{
    Q_OBJECT

public:
    // Fuel cards free or of no truck, searched by card number and RFID.
    Q_INVOKABLE QObject *fuelCards(QObject *parent)
    {
        return new SearchMultiComboBoxModel(QStringLiteral("fuel-cards"), QStringLiteral("truckId"),
            QStringLiteral("id"), QList<QString> { QStringLiteral("cardNumber"), QStringLiteral("rfid") },
            parent);
    }
};

// Starts the local service and signs the Northwind administrator in through
// the REST client before the documents run, as after the sign-in page.
class Setup : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, as the program's start does.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        session = SessionFixture::signedIn();
        // The pause before a search scaled to 100 ms: short, and still
        // longer than three characters typed by the test.
        QuickTestSetup::useProgramLook(0.2);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestModels", &models);
    }

    void cleanupTestCase() { session.reset(); }

private:
    std::unique_ptr<SessionFixture> session;
    TestModels models;
};

QUICK_TEST_MAIN_WITH_SETUP(multiselect, Setup)
#include "setup.moc"
