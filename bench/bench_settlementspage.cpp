// A keystroke in the payee search of Generate Settlements over 2,000
// drivers: the payee filter narrows the list and the payee list shows the
// result (one frame of its window rendered).
//
// Goal (in one run, so that the machine's load cancels out): keystroke
// through SettlementsListFilterModel at most 1.5 times keystrokeBareProxy,
// a plain QSortFilterProxyModel with a case-insensitive prefix filter over
// the same rows, shown by the same list.
#include "common/BenchmarkMain.h"
#include "common/Smoke.h"
#include "models/filters/SettlementsListFilterModel.h"
#include "models/settlements/SettlementsDriversListModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {
// Drivers of a large fleet: first and last names that repeat, so a typed
// prefix keeps many of them.
void fill(SettlementsDriversListModel &list, int drivers)
{
    const char *first[] = { "Maria", "Aisha", "Tom", "Dana", "Nick", "Marcus", "Alicia", "Tomas", "Daniel",
        "Nina", "Mark", "Ada" };
    const char *last[] = { "Lopez", "Khan", "Becker", "Whitfield", "Foster", "Reyes", "Ortiz", "Novak" };
    for (int row = 0; row < drivers; ++row) {
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(first[row % 12]), QLatin1String(last[(row * 5) % 8]))
                                 .arg(row);
        list.addItem(QString::number(row + 1), false, name, QString(), 0, 0, 0u, 0.0, 1, 0.55, 0u);
    }
}

// The payee list of the window's left panel: 255 wide, one row of 50 per
// payee, as high as the panel leaves it.
const char document[] = "import QtQuick\n"
                        "ListView {\n"
                        "  width: 255; height: 400; clip: true\n"
                        "  delegate: Text { required property var model; width: 255; height: 50;"
                        " text: model.text }\n"
                        "}\n";

// Types one key after another (the text grows, then starts again) and
// renders the list after each.
void type(
    benchmark::State &state, QAbstractItemModel *shown, const std::function<void(const QString &)> &search)
{
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.resize(255, 400);
    QQmlComponent component(&engine);
    component.setData(document, QUrl(QStringLiteral("bench.qml")));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({ { QStringLiteral("model"), QVariant::fromValue(shown) } }));
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    item->setParentItem(view.contentItem());
    view.show();
    view.grabWindow();
    const QString typed = QStringLiteral("marcus r");
    int length = 0;
    for (auto _ : state) {
        length = length % typed.size() + 1;
        search(typed.left(length));
        benchmark::DoNotOptimize(view.grabWindow());
    }
    root.reset();
}

int drivers()
{
    return int(Smoke::size(2000, 50));
}

void keystroke(benchmark::State &state)
{
    SettlementsDriversListModel list;
    fill(list, drivers());
    SettlementsListFilterModel filter;
    filter.setModel(&list);
    type(state, &filter, [&filter](const QString &text) { filter.setSearchText(text); });
}
BENCHMARK(keystroke)->Unit(benchmark::kMillisecond);

void keystrokeBareProxy(benchmark::State &state)
{
    SettlementsDriversListModel list;
    fill(list, drivers());
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&list);
    proxy.setFilterRole(ListMenuItemsModel::TextRole);
    type(state, &proxy, [&proxy](const QString &text) {
        proxy.setFilterRegularExpression(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(text),
            QRegularExpression::CaseInsensitiveOption));
    });
}
BENCHMARK(keystrokeBareProxy)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
