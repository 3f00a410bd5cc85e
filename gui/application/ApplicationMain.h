#pragma once

#include <QUrl>

class QApplication;
class QFont;
class QQmlApplicationEngine;
class QQmlEngine;

// The program's start-up sequence. main() only calls run(); the steps are
// public so that tests can build the same application and engine.
class ApplicationMain
{
public:
    ApplicationMain() = delete;

    static inline const char *rootDocument = "qrc:///qml/start/main.qml";

    // Runs the whole program and returns its exit code: -1 when the root
    // document produced no object, otherwise what the event loop returns.
    static int run(int argc, char **argv);

    // Version, names, the ReleaseMode property, current folder, proxy, locale.
    static void setUpApplication(QApplication &app);

    // Style, icon theme, QML types and converters, fonts.
    static void setUpEngine(QQmlApplicationEngine &engine);

    // setUpEngine() without the fonts: the documents may load meanwhile,
    // but nothing may be made before ApplicationFonts::add() returns.
    static void prepareEngine(QQmlApplicationEngine &engine);

    // The application font: Roboto-Regular at 11 px.
    static QFont applicationFont();

    // Sets QT_VERSION_STR, APP_VERSION_STR and APP_COPYRIGHT.
    static void setContextProperties(QQmlEngine &engine);

    static QString versionText();
};
