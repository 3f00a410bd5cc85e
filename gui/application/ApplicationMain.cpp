#include "ApplicationMain.h"

#include "Application.h"
#include "ApplicationFonts.h"
#include "BuildConfig.h"
#include "FirstObjectWarmUp.h"
#include "FirstTextWarmUp.h"
#include "ProgramStartup.h"
#include "ResourceSelectorCache.h"
#include "StartupPreload.h"
#include "StartupProbe.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/crash/CrashHandler.h"
#include "tools/platform/UpdateHelper.h"
#include "tools/http/QmlNetworkGuard.h"
#include "tools/update/Updater.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickStyle>
#include <QStandardPaths>

#include <memory>
#include <thread>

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
    prepareEngine(engine);
    // Waits for the fonts when run() has them added on the preload's thread.
    ApplicationFonts::add();
}

void ApplicationMain::prepareEngine(QQmlApplicationEngine &engine)
{
    QQuickStyle::setStyle(QStringLiteral("Imagine"));
    QIcon::setThemeName(QStringLiteral("ferrow"));
    // The QML modules of the program live in the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlNetworkGuard::install(&engine);
    // The modules of the sign-in page (once in a process: run() has them
    // registered before it makes the engine); the engine registers each
    // other module of the program when a document first imports it.
    Application::registerSignInModules();
    Application::registerTypeConverters();
}

void ApplicationMain::setContextProperties(QQmlEngine &engine)
{
    QQmlContext *context = engine.rootContext();
    // The Qt the program actually runs on.
    context->setContextProperty(QStringLiteral("QT_VERSION_STR"), QString::fromLatin1(qVersion()));
    context->setContextProperty(QStringLiteral("APP_VERSION_STR"), versionText());
    context->setContextProperty(QStringLiteral("APP_COPYRIGHT"), QString::fromUtf8(BuildConfig::copyright));
}

int ApplicationMain::run(int argc, char **argv)
{
    // The sign-in page's modules are registered beside the application's
    // set-up, so that the loader thread's imports find them registered.
    std::thread registration(&Application::registerSignInModules);
    UpdateHelper::removeOutdatedQtFiles();
    Q_INIT_RESOURCE(res);
    ProgramStartup::prepareEnvironment(argc, argv, QDir::currentPath());
    // The web engine shares its graphics contexts: set up before the application.
    ProgramStartup::prepareWebEngine();

    auto app = std::make_unique<QApplication>(argc, argv);
    std::thread preload = StartupPreload::start();
    setUpApplication(*app);

    registration.join();
    auto selectorCache = std::make_unique<ResourceSelectorCache>();
    auto engine = std::make_unique<QQmlApplicationEngine>();
    prepareEngine(*engine);
    // Also sets the engine up as its first load would (its file selector),
    // so that the documents may load before load() is called.
    selectorCache->install(*engine);
    const QUrl root(QString::fromLatin1(rootDocument), QUrl::TolerantMode);
    // The engine's loader thread reads the documents of the first page
    // (which needs no font) while this thread waits for the fonts; load()
    // below takes over the same documents, waits for the rest of them and
    // makes the window.
    auto objectWarmUp = std::make_unique<FirstObjectWarmUp>(*engine);
    auto documents = std::make_unique<QQmlComponent>(engine.get(), root, QQmlComponent::Asynchronous);
    CrashHandler::instance()->init(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    // The loader thread's first requests to this thread come while the
    // preload thread still sets up the fonts.
    FirstTextWarmUp::answerLoaderRequestsUntilFontsAdded();
    auto font = std::make_unique<QFont>(applicationFont());
    QGuiApplication::setFont(*font);
    // While the loader thread still reads the documents.
    FirstTextWarmUp::run();
    objectWarmUp->run();
    // What the sign-in page's model asks for as it is made: the settings
    // with the REST client, and the updater.
    ConfigurationManager::getInstance();
    FirstTextWarmUp::answerLoaderRequests();
    Updater::getInstance();
    FirstTextWarmUp::answerLoaderRequests();
    // The folders of the sign-in page's images: the style's, the program's
    // own images for it, and the logo's.
    selectorCache->prepare({ QStringLiteral("/qt-project.org/imports/QtQuick/Controls/Imagine/images/"),
        QStringLiteral("/imagine-assets/"), QStringLiteral("/") });

    // The first text and the first image of the page wait for the rest of
    // the preload if it is not done.
    engine->load(root);
    documents.reset();
    objectWarmUp.reset();
    preload.join();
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
