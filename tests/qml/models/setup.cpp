#include "application/Application.h"
#include "common/TestEnvironment.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Registers the program's modules and gives the run folders of its own.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() { environment = std::make_unique<TestEnvironment>(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Application::registerQmlTypes();
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

private:
    std::unique_ptr<TestEnvironment> environment;
};

QUICK_TEST_MAIN_WITH_SETUP(models, Setup)
#include "setup.moc"
