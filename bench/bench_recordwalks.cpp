// The walks of a record page over its form (edit tracking, then the
// required-field check) cost little more than visiting its controls, so
// saving and loading a large record stay immediate.
//
// Goal: a form of 400 controls (text, date, combo and check boxes, 4
// levels deep, 6 tabs) walked for edit tracking and checked for required
// fields in at most 3 times a bare recursive visit of the same tree
// (bareWalk, measured beside).
#include "application/Application.h"
#include "application/UiModules.h"
#include "models/edit/EditModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>

#include "common/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char source[] = R"(
import QtQuick
import ferrow.components
import qml

Item {
    id: root

    property var editModel: null

    function bare(item) {
        let count = 0;
        for (let i = 0; i < item.children.length; ++i)
            count += 1 + bare(item.children[i]);
        return count;
    }
    function bareWalk() {
        return bare(form);
    }
    function walks() {
        d.connectEditSignals(form);
        return d.checkMandatoryEditsByObject(form);
    }

    EditViewPagePrivate {
        id: d
        page: root
    }
    QtObject {
        id: values
        property string text: "VALUE"
        property bool checked: true
        property var code: 1
    }
    Item {
        id: form
        Repeater {
            model: 6
            Item {
                required property int index
                Item {
                    Item {
                        Column {
                            Repeater { model: 16; TextField { mandatory: true; bindingTarget: values; bindingProperty: "text" } }
                            Repeater { model: 17; DateField { mandatory: true; bindingTarget: values; bindingProperty: "text" } }
                            Repeater { model: 17; ComboBox { mandatory: true; model: ["One", "Two"]; bindingTarget: values; bindingProperty: "code" } }
                            Repeater { model: index < 4 ? 17 : 16; CheckBox { bindingTarget: values; bindingProperty: "checked" } }
                        }
                    }
                }
            }
        }
    }
}
)";

struct Form
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<EditModel> model;
    std::unique_ptr<QObject> root;
};

Form &form()
{
    static Form *made = [] {
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
        Application::registerQmlTypes();
        auto *f = new Form;
        f->engine = std::make_unique<QQmlEngine>();
        f->engine->addImportPath(QStringLiteral("qrc:/"));
        f->model = std::make_unique<EditModel>();
        QQmlComponent component(f->engine.get());
        component.setData(source, QUrl(QStringLiteral("qrc:/bench/RecordWalks.qml")));
        f->root.reset(component.create());
        if (!f->root)
            qFatal("%s", qPrintable(component.errorString()));
        f->root->setProperty("editModel", QVariant::fromValue<QObject *>(f->model.get()));
        return f;
    }();
    return *made;
}

void run(benchmark::State &state, const char *function)
{
    QObject *root = form().root.get();
    for (auto _ : state) {
        QVariant result;
        QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result));
        benchmark::DoNotOptimize(result);
    }
}

void bareWalk(benchmark::State &state)
{
    run(state, "bareWalk");
}
BENCHMARK(bareWalk)->Unit(benchmark::kMillisecond);

void trackingAndCheck(benchmark::State &state)
{
    run(state, "walks");
}
BENCHMARK(trackingAndCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
