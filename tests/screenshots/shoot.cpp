// ferrow-screenshot <document.qml> <picture.png>
//
// Loads a QML document whose root is a window with the engine set up as the
// program does (style, fonts, icon theme, modules), waits until the window
// has drawn a few frames and saves what it shows.
#include "application/ApplicationMain.h"
#include "application/UiModules.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ferrow-screenshot <document.qml> <picture.png>\n");
        return 2;
    }
    const QString document = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString picture = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

    // Pages with web views (the ELD portal) share the graphics contexts.
    QtWebEngineQuick::initialize();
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

    // Pop-ups and delayed items settle within a few frames. A document with
    // a "ready" property (one that signs in first) is shot once it is true.
    int frames = 0;
    const bool waits = window->property("ready").isValid();
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (waits && !window->property("ready").toBool()) {
            frames = 0;
            QTimer::singleShot(50, window, [window] { window->update(); });
            return;
        }
        if (++frames == 6) {
            // A document may name another of its windows to shoot.
            auto *shot = qobject_cast<QQuickWindow *>(window->property("shotWindow").value<QObject *>());
            const bool saved = (shot ? shot : window)->grabWindow().save(picture);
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
