#include "application/Application.h"
#include "application/UiPlugins.h"
#include "common/TestEnvironment.h"
#include "tools/timing/Timing.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

// Registers the program's modules, gives the run folders of its own and
// scales every delay of the documents down to a hundredth.
class Setup : public QObject
{
    Q_OBJECT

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
        engine->addImportPath(QStringLiteral("qrc:/"));
    }

private:
    std::unique_ptr<TestEnvironment> environment;
};

QUICK_TEST_MAIN_WITH_SETUP(components, Setup)
#include "setup.moc"
