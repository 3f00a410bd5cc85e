#include "ApplicationMain.h"

#include "Application.h"
#include "BuildConfig.h"
#include "ProgramStartup.h"
#include "StartupProbe.h"
#include "tools/crash/CrashHandler.h"
#include "tools/platform/UpdateHelper.h"
#include "tools/http/QmlNetworkGuard.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QStandardPaths>

#include <memory>

namespace {
const char *applicationName = "Ferrow One";
const char *organizationName = "Talvian Logistics";
} // namespace

QString ApplicationMain::versionText()
{
    return QStringLiteral("%1 (Build %2)")
        .arg(QString::fromLatin1(BuildConfig::applicationVersion))
        .arg(BuildConfig::buildNumber);
}

void ApplicationMain::setUpApplication(QApplication &app)
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::applicationVersion));
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(organizationName));
    app.setProperty("ReleaseMode", 1);
    QDir::setCurrent(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QFont ApplicationMain::applicationFont()
{
    // The font file's family is "Roboto"; documents and the style name it
    // "Roboto-Regular", as the platform's font naming of the original does.
    QFont::insertSubstitution(QStringLiteral("Roboto-Regular"), QStringLiteral("Roboto"));
    // Documents name the Windows face "Segoe UI" for some headings; where it
    // is missing they keep the program's face rather than a random one.
    QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("Roboto"));
    QFont font(QStringLiteral("Roboto-Regular"));
    font.setPixelSize(11);
    return font;
}

void ApplicationMain::setUpEngine(QQmlApplicationEngine &engine)
{
    QQuickStyle::setStyle(QStringLiteral("Imagine"));
    QIcon::setThemeName(QStringLiteral("ferrow"));
    // The QML modules of the program live in the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlNetworkGuard::install(&engine);
    // The engine registers each of the program's modules when a document
    // first imports it (registering them here as well did the work twice):
    // only the document singletons are registered here.
    Application::registerDocumentSingletons();
    Application::registerTypeConverters();

    // Results are ignored: a font that cannot be added changes nothing.
    QFontDatabase::addApplicationFont(QStringLiteral(":/res/fonts/code128.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/res/fonts/Roboto-Regular.ttf"));
}

void ApplicationMain::setContextProperties(QQmlApplicationEngine &engine)
{
    QQmlContext *context = engine.rootContext();
    // The Qt the program actually runs on.
    context->setContextProperty(QStringLiteral("QT_VERSION_STR"), QString::fromLatin1(qVersion()));
    context->setContextProperty(QStringLiteral("APP_VERSION_STR"), versionText());
    context->setContextProperty(QStringLiteral("APP_COPYRIGHT"), QString::fromUtf8(BuildConfig::copyright));
}

int ApplicationMain::run(int argc, char **argv)
{
    UpdateHelper::removeOutdatedQtFiles();
    Q_INIT_RESOURCE(res);
    ProgramStartup::prepareEnvironment(argc, argv, QDir::currentPath());
    // The web engine shares its graphics contexts: set up before the application.
    ProgramStartup::prepareWebEngine();

    auto app = std::make_unique<QApplication>(argc, argv);
    setUpApplication(*app);

    auto engine = std::make_unique<QQmlApplicationEngine>();
    setUpEngine(*engine);
    auto font = std::make_unique<QFont>(applicationFont());
    QGuiApplication::setFont(*font);
    CrashHandler::instance()->init(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

    engine->load(QUrl(QString::fromLatin1(rootDocument), QUrl::TolerantMode));
    int exitCode = -1;
    if (!engine->rootObjects().isEmpty()) {
        setContextProperties(*engine);
        StartupProbe::attach(*engine);
        exitCode = QApplication::exec();
    }

    font.reset();
    engine.reset();
    app.reset();
    return exitCode;
}
