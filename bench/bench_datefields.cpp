// Date fields make their calendar and month selector when the calendar
// first opens, so a record page full of dates opens nearly as fast as one
// of text fields.
//
// Goal: 50 date fields bound to a record's dates, made and then left until
// the engine's background work has finished, take at most 4 times the time
// of 50 text fields bound to a text (textFields, measured beside).
#include "application/Application.h"
#include "application/UiModules.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickStyle>

#include "common/BenchmarkMain.h"
#include "common/QmlCreation.h"

#include <benchmark/benchmark.h>

namespace {

// Runs the engine's background incubation on demand, as a window's frame
// loop would between frames.
class Incubation : public QQmlIncubationController
{
public:
    void finish()
    {
        while (incubatingObjectCount() > 0)
            incubateFor(5);
    }
};

QQmlEngine &engine()
{
    static QQmlEngine *instance = [] {
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
        Application::registerQmlTypes();
        auto *made = new QQmlEngine;
        made->addImportPath(QStringLiteral("qrc:/"));
        made->setIncubationController(new Incubation);
        return made;
    }();
    return *instance;
}

void buildForm(benchmark::State &state, const QByteArray &controls)
{
    const QByteArray source = "import QtQuick\nimport ferrow.components\n"
                              "Column {\n"
                              "  QtObject { id: record; property string text: \"VALUE\";"
                              " property date day: new Date(2024, 4, 6) }\n"
        + controls + "}\n";
    auto *incubation = static_cast<Incubation *>(engine().incubationController());
    createEachIteration(state, engine(), source, [incubation] { incubation->finish(); });
}

void textFields(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 50\n"
        "    TextField { bindingTarget: record; bindingProperty: \"text\" } }\n");
}
BENCHMARK(textFields)->Unit(benchmark::kMillisecond);

void dateFields(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 50\n"
        "    DateField { bindingTarget: record; bindingProperty: \"day\" } }\n");
}
BENCHMARK(dateFields)->Unit(benchmark::kMillisecond);

// Where the time goes: the selectors alone, hidden as in a closed pop-up.
void hiddenSelectors(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 50\n"
        "    DateSelector { visible: false } }\n");
}
BENCHMARK(hiddenSelectors)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
