// The QuickBooks item dialog over one kind of 20,000 records: the user types
// a search letter by letter, then Shift-clicks a range of 5,000 of the rows
// shown. The dialog's search (QuickBooksItemsFilterModel) and its range
// (QuickBooksItemsModel::setCheckedRange over the rows mapped back to the
// list) against a bare QSortFilterProxyModel with the same case-blind
// "contains" test and a plain setData loop over the same rows, on the same
// list.
//
// Goal: itemDialog at most 1.3 times bareProxy.
#include "integrations/quickbooks/QuickBooksItemsModel.h"
#include "models/filters/QuickBooksItemsFilterModel.h"

#include <QSortFilterProxyModel>

#include "common/BenchmarkMain.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int allType = 3;

int recordCount()
{
    return int(Smoke::size(20000, 200));
}

int rangeSize()
{
    return int(Smoke::size(5000, 50));
}

// Vendors, every other one already in QuickBooks.
std::unique_ptr<QuickBooksItemsModel> vendors()
{
    auto list = std::make_unique<QuickBooksItemsModel>(QuickBooksItemsModel::NewAndExistingLabel);
    for (int i = 1; i <= recordCount(); ++i)
        list->addItem(QString::number(i), QStringLiteral("Vendor %1 Freight Supply LLC").arg(i),
            i % 2 ? QString() : QString::number(80000000 + i));
    list->setType(allType);
    return list;
}

// What the user types into the search field, one text per key.
QStringList keystrokes()
{
    const QString typed = QStringLiteral("vendor 1");
    QStringList texts;
    for (int n = 1; n <= typed.size(); ++n)
        texts << typed.left(n);
    return texts;
}

void itemDialog(benchmark::State &state)
{
    const auto list = vendors();
    const QStringList texts = keystrokes();
    bool checked = false;
    for (auto _ : state) {
        QuickBooksItemsFilterModel filter;
        filter.setModel(list.get());
        filter.setType(allType);
        for (const QString &text : texts)
            filter.setSearchText(text);
        if (filter.rowCount() < rangeSize()) {
            state.SkipWithError("too few rows shown");
            break;
        }
        QList<QModelIndex> range;
        range.reserve(rangeSize());
        for (int row = 0; row < rangeSize(); ++row)
            range.append(filter.mapToSource(filter.index(row, 0)));
        checked = !checked;
        list->setCheckedRange(range, checked);
        benchmark::DoNotOptimize(list->label());
    }
}
BENCHMARK(itemDialog)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void bareProxy(benchmark::State &state)
{
    const auto list = vendors();
    const QStringList texts = keystrokes();
    bool checked = false;
    for (auto _ : state) {
        QSortFilterProxyModel filter;
        filter.setFilterRole(QuickBooksItemsModel::NameRole);
        filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
        filter.setSourceModel(list.get());
        for (const QString &text : texts)
            filter.setFilterFixedString(text);
        if (filter.rowCount() < rangeSize()) {
            state.SkipWithError("too few rows shown");
            break;
        }
        checked = !checked;
        for (int row = 0; row < rangeSize(); ++row)
            list->setData(
                filter.mapToSource(filter.index(row, 0)), checked, QuickBooksItemsModel::SelectedRole);
        benchmark::DoNotOptimize(list->label());
    }
}
BENCHMARK(bareProxy)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
