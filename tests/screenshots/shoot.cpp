// ferrow-screenshot <document.qml> <picture.png>
//
// Loads a QML document whose root is a window with the engine set up as the
// program does (style, fonts, icon theme, modules), waits until the window
// has drawn a few frames and saves what it shows.
#include "application/ApplicationMain.h"
#include "application/UiPlugins.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ferrow-screenshot <document.qml> <picture.png>\n");
        return 2;
    }
    const QString document = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString picture = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

    QApplication app(argc, argv);
    ApplicationMain::setUpApplication(app);
    QQmlApplicationEngine engine;
    ApplicationMain::setUpEngine(engine);
    QGuiApplication::setFont(ApplicationMain::applicationFont());
    ApplicationMain::setContextProperties(engine);
    engine.load(QUrl::fromLocalFile(document));
    auto *window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window) {
        std::fprintf(stderr, "ferrow-screenshot: %s has no window\n", qPrintable(document));
        return 1;
    }

    // Pop-ups and delayed items settle within a few frames.
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (++frames == 6) {
            const bool saved = window->grabWindow().save(picture);
            std::fprintf(
                saved ? stdout : stderr, "%s %s\n", saved ? "saved" : "cannot save", qPrintable(picture));
            app.exit(saved ? 0 : 1);
            return;
        }
        window->update();
    });
    window->update();
    return QApplication::exec();
}
