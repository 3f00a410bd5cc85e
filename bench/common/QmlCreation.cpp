/*
 * Measures creating and destroying a QML object, with compilation kept outside the timed loop.
 */
#include "QmlCreation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

void createEachIteration(benchmark::State &state, QQmlEngine &engine, const QByteArray &source,
    const std::function<void()> &settle)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/bench_form.qml")));
    if (!component.isReady()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    for (auto _ : state) {
        // Owned by the iteration, so its destruction at the end of the body is timed too.
        std::unique_ptr<QObject> form(component.create());
        if (settle)
            settle();
        benchmark::DoNotOptimize(form.get());
    }
}
