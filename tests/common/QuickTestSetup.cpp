#include "QuickTestSetup.h"

#include "application/Application.h"
#include "common/QmlWarningGuard.h"
#include "common/TestRequests.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"
#include "tools/timing/Timing.h"
#include "tools/http/QmlNetworkGuard.h"

#include <QIcon>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>

namespace QuickTestSetup {

void useProgramLook(double timingScale, bool hoverEnabled)
{
    if (hoverEnabled)
        qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
    Timing::setScale(timingScale);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Imagine"));
    QIcon::setThemeName(QStringLiteral("ferrow"));
}

void prepareEngine(QQmlEngine *engine)
{
    // First, so that the registrations' own warnings are seen.
    QmlWarningGuard::install();
    Application::registerQmlTypes();
    engine->addImportPath(QStringLiteral("qrc:/"));
    QmlNetworkGuard::install(engine);
    // The requests in flight, which the tests' helpers wait on (common/Settle.js).
    qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestRequests", TestRequests::instance());
    QmlWarningGuard::watch(engine);
    // The phone fields' native validator runs the library in an engine of
    // its own.
    const auto phoneEngines = LibphonenumberWebkitWrapper::instance()->findChildren<QQmlEngine *>();
    for (QQmlEngine *phoneEngine : phoneEngines) {
        if (!phoneEngine->property("guarded").toBool()) {
            phoneEngine->setProperty("guarded", true);
            QmlWarningGuard::watch(phoneEngine);
        }
    }
}

} // namespace QuickTestSetup
