// Record pages hold hundreds of text fields, so a field must be cheap to
// make: its edit menu is made only on its first right press and its tool tip
// only when it first shows with a text.
//
// Goals: one of the program's text fields, check boxes or buttons costs at
// most about twice the toolkit's own control (the toolkit* figures, measured
// beside them); a form of 300 bound text fields with tool tips builds in
// well under 200 ms (about 0.5 ms a field measured here).
#include "application/Application.h"
#include "application/UiModules.h"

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
          "  QtObject { id: form; property string text: \"VALUE\"; property bool flag: true; property real amount: 12.5 }\n"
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

void boundTextFields(benchmark::State &state)
{
    buildForm(state, "TextField { bindingTarget: form; bindingProperty: \"text\" }");
}
BENCHMARK(boundTextFields)->Arg(100)->Unit(benchmark::kMillisecond);

void toolkitLabels(benchmark::State &state)
{
    buildForm(state, "T.Label { text: form.text }");
}
BENCHMARK(toolkitLabels)->Arg(100)->Unit(benchmark::kMillisecond);

void labels(benchmark::State &state)
{
    buildForm(state, "Label { text: form.text }");
}
BENCHMARK(labels)->Arg(100)->Unit(benchmark::kMillisecond);

void labelsWithToolTips(benchmark::State &state)
{
    buildForm(state, "Label { text: form.text; toolTipText: \"Tip\" }");
}
BENCHMARK(labelsWithToolTips)->Arg(100)->Unit(benchmark::kMillisecond);

void moneyFields(benchmark::State &state)
{
    buildForm(state, "MoneyField { bindingTarget: form; bindingProperty: \"amount\" }");
}
BENCHMARK(moneyFields)->Arg(100)->Unit(benchmark::kMillisecond);

void comboBoxes(benchmark::State &state)
{
    buildForm(state, "ComboBox { model: [\"A\", \"B\"]; bindingTarget: form; bindingProperty: \"text\" }");
}
BENCHMARK(comboBoxes)->Arg(100)->Unit(benchmark::kMillisecond);

void dateFields(benchmark::State &state)
{
    buildForm(state, "DateField { }");
}
BENCHMARK(dateFields)->Arg(100)->Unit(benchmark::kMillisecond);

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
