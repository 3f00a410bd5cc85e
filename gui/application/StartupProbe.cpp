/*
 * Reports the root window's first frame swap on standard output when the environment asks for it.
 */
#include "StartupProbe.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

void StartupProbe::attach(QQmlApplicationEngine &engine)
{
    if (!qEnvironmentVariableIsSet("FERROW_STARTUP_PROBE"))
        return;
    const QList<QObject *> roots = engine.rootObjects();
    QQuickWindow *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        return;
    // The handle is filled only once connect() returns, so the lambda shares it by pointer;
    // disconnecting through it stops later frames from printing again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // frameSwapped may come from the render thread: the line is written there.
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection] {
            QObject::disconnect(*connection);
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
        },
        Qt::DirectConnection);
}
