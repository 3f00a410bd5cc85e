/*
 * Runs the QML documents against a signed-in local service, with one extra record model,
 * test_pageless, registered for the run. The model is added after the sign-in and taken out before
 * the session closes.
 */
#include "catalogue/EditFactory.h"
#include "common/QuickTestSetup.h"
#include "common/SessionFixture.h"
#include "common/TestCustomerModel.h"

#include <QQmlEngine>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public:
    // Qt WebEngine has to be initialised before the application object exists, so the call sits in
    // the constructor; applicationAvailable would be too late.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::useProgramLook(0.1);
        session = SessionFixture::signedIn();
        // A record model whose page the program does not have.
        EditFactory::setTestModel(QStringLiteral("test_pageless"), [](QObject *parent) {
            return new TestCustomerModel(parent, QStringLiteral("qrc:///qml/pages/edit/NoSuchPage.qml"));
        });
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestServer", &session->server());
    }
    void cleanupTestCase()
    {
        EditFactory::setTestModel(QStringLiteral("test_pageless"), {});
        session.reset();
    }

private:
    std::unique_ptr<SessionFixture> session;
};

QUICK_TEST_MAIN_WITH_SETUP(subrecords, Setup)
#include "setup.moc"
