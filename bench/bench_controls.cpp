// Record pages hold hundreds of text fields, so a field must be cheap to
// make: its edit menu is made only on its first right press and its tool tip
// only once it has a text.
//
// Goals: one of the program's text fields, check boxes or buttons costs at
// most about twice the toolkit's own control (the toolkit* figures, measured
// beside them); a form of 300 bound text fields with tool tips builds in
// well under 200 ms (about 0.5 ms a field measured here).
#include "application/Application.h"
#include "application/UiPlugins.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>

#include "common/BenchmarkMain.h"
#include "common/QmlCreation.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
QQmlEngine &engine()
{
    static QQmlEngine *instance = [] {
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
        Application::registerQmlTypes();
        auto *made = new QQmlEngine;
        made->addImportPath(QStringLiteral("qrc:/"));
        return made;
    }();
    return *instance;
}

// A column of `count` copies of `control`, each bound to a model property.
void buildForm(benchmark::State &state, const QByteArray &control)
{
    const QByteArray source
        = "import QtQuick\nimport QtQuick.Controls as T\nimport ferrow.components\n"
          "Column {\n"
          "  QtObject { id: form; property string text: \"VALUE\"; property bool flag: true }\n"
          "  Repeater { model: "
        + QByteArray::number(state.range(0)) + "\n    " + control + "\n  }\n}\n";
    createEachIteration(state, engine(), source);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void toolkitTextFields(benchmark::State &state)
{
    buildForm(state, "T.TextField { text: form.text }");
}
BENCHMARK(toolkitTextFields)->Arg(100)->Unit(benchmark::kMillisecond);

void plainTextFields(benchmark::State &state)
{
    buildForm(state, "TextField { text: form.text }");
}
BENCHMARK(plainTextFields)->Arg(100)->Unit(benchmark::kMillisecond);

void toolkitButtons(benchmark::State &state)
{
    buildForm(state, "T.Button { text: \"Save\" }");
}
BENCHMARK(toolkitButtons)->Arg(100)->Unit(benchmark::kMillisecond);

void textFields(benchmark::State &state)
{
    buildForm(state, "TextField { bindingTarget: form; bindingProperty: \"text\"; toolTipText: \"Tip\" }");
}
BENCHMARK(textFields)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void checkBoxes(benchmark::State &state)
{
    buildForm(state, "CheckBox { bindingTarget: form; bindingProperty: \"flag\"; text: \"Check\" }");
}
BENCHMARK(checkBoxes)->Arg(100)->Unit(benchmark::kMillisecond);

void buttons(benchmark::State &state)
{
    buildForm(state, "Button { text: \"Save\"; color: 1 }");
}
BENCHMARK(buttons)->Arg(100)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
