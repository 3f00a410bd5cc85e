// A keystroke in a suggestion field over a large list: the filter of the
// field's list narrows 20,000 entries and the drop-down list shows the
// result (one frame of its window rendered).
//
// Goal (in one run, so that the machine's load cancels out): keystroke
// through SuggestionsListFilterModel at most 1.5 times keystrokeBareProxy,
// a plain QSortFilterProxyModel with a case-insensitive fixed string over
// the same rows, shown by the same list.
#include "common/BenchmarkMain.h"
#include "models/suggestions/SuggestionsListFilterModel.h"
#include "models/suggestions/SuggestionsListModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSortFilterProxyModel>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {
constexpr int entries = 20000;

// Entries as the code lists hold them: a code and a few words.
void fill(SuggestionsListModel &list)
{
    const char *words[] = { "Flatbed", "Reefer", "Dry van", "Tanker", "Step deck", "Lowboy", "Conestoga",
        "Hopper", "Car hauler", "Double drop", "Power only", "Container" };
    for (int row = 0; row < entries; ++row) {
        const QString text = QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(words[row % 12]), QLatin1String(words[(row * 7) % 12]))
                                 .arg(row);
        list.addItem(QString::number(row + 1), text);
    }
}

// The drop-down list of the suggestion fields: as wide as a field, at most
// 250 high, one row of text per entry.
const char document[] = "import QtQuick\n"
                        "ListView {\n"
                        "  width: 300; height: 250; clip: true\n"
                        "  delegate: Text { required property var model; width: 300; height: 24;"
                        " text: model.text }\n"
                        "}\n";

// Types one key after another (the text grows, then starts again) and
// renders the list after each.
void type(
    benchmark::State &state, QAbstractItemModel *shown, const std::function<void(const QString &)> &search)
{
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.resize(300, 250);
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
    const QString typed = QStringLiteral("reefer 1");
    int length = 0;
    for (auto _ : state) {
        length = length % typed.size() + 1;
        search(typed.left(length));
        benchmark::DoNotOptimize(view.grabWindow());
    }
    root.reset();
}

void keystroke(benchmark::State &state)
{
    SuggestionsListModel list;
    fill(list);
    SuggestionsListFilterModel filter;
    filter.setModel(&list);
    type(state, &filter, [&filter](const QString &text) { filter.setSearchText(text); });
}
BENCHMARK(keystroke)->Unit(benchmark::kMillisecond);

void keystrokeBareProxy(benchmark::State &state)
{
    SuggestionsListModel list;
    fill(list);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&list);
    proxy.setFilterRole(SuggestionsListModel::TextRole);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    type(state, &proxy, [&proxy](const QString &text) { proxy.setFilterFixedString(text); });
}
BENCHMARK(keystrokeBareProxy)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
