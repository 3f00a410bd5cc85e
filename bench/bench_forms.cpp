// A record form with drop-downs, money and phone fields builds nearly as
// fast as one of plain text fields, so record windows open at once.
//
// Goal: a form of 50 combo boxes (50 rows each), 50 money fields and 50
// phone fields, all bound to values they show, builds in at most 3 times
// the time of 150 text fields bound to a text (plainForm, measured beside).
#include "application/Application.h"
#include "application/UiModules.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

#include <QQmlComponent>
#include <QQmlContext>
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
        // The code list the boxes share, as a page's model holds one.
        auto *codes = new ComboBoxListModel(made);
        for (int row = 0; row < 50; ++row)
            codes->addItem(QStringLiteral("Code %1").arg(row), row);
        made->rootContext()->setContextProperty(QStringLiteral("codes"), codes);
        // The phone library is loaded once per run, before the first field.
        LibphonenumberWebkitWrapper::instance();
        return made;
    }();
    return *instance;
}

void buildForm(benchmark::State &state, const QByteArray &controls)
{
    const QByteArray source = "import QtQuick\nimport ferrow.components\n"
                              "Column {\n"
                              "  QtObject { id: form; property string text: \"VALUE\"; property var code: 25;"
                              " property var amount: 1234.5; property var phone: \"+12025550143\" }\n"
        + controls + "}\n";
    createEachIteration(state, engine(), source);
}

void plainForm(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 150\n"
        "    TextField { bindingTarget: form; bindingProperty: \"text\" } }\n");
}
BENCHMARK(plainForm)->Unit(benchmark::kMillisecond);

void fieldForm(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 50\n"
        "    ComboBox { model: codes; bindingTarget: form; bindingProperty: \"code\" } }\n"
        "  Repeater { model: 50\n"
        "    MoneyField { bindingTarget: form; bindingProperty: \"amount\" } }\n"
        "  Repeater { model: 50\n"
        "    PhoneNumberField { bindingTarget: form; bindingProperty: \"phone\" } }\n");
}
BENCHMARK(fieldForm)->Unit(benchmark::kMillisecond);

// The three kinds apart, to see where the time goes.
void comboBoxes(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 50\n"
        "    ComboBox { model: codes; bindingTarget: form; bindingProperty: \"code\" } }\n");
}
BENCHMARK(comboBoxes)->Unit(benchmark::kMillisecond);

void moneyFields(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 50\n"
        "    MoneyField { bindingTarget: form; bindingProperty: \"amount\" } }\n");
}
BENCHMARK(moneyFields)->Unit(benchmark::kMillisecond);

void phoneFields(benchmark::State &state)
{
    buildForm(state,
        "  Repeater { model: 50\n"
        "    PhoneNumberField { bindingTarget: form; bindingProperty: \"phone\" } }\n");
}
BENCHMARK(phoneFields)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
