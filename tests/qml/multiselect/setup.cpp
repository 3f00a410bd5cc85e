#include "application/Application.h"
#include "common/SessionFixture.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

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
        session = std::make_unique<SessionFixture>();
        if (!session->start())
            qFatal("The session did not start: %s", qPrintable(session->error()));
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Application::registerQmlTypes();
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

    void cleanupTestCase() { session.reset(); }

private:
    std::unique_ptr<SessionFixture> session;
};

QUICK_TEST_MAIN_WITH_SETUP(multiselect, Setup)
#include "setup.moc"
