// Costs of the table base on its hot paths: the cells a view reads while it
// scrolls, the local sort and the XLSX export.
//
// Goals (measured in one run, so that the machine's load cancels out):
// - the display role of every cell of a 60 x 20 window of a 1,000,000-row
//   table costs at most 1.1 times the same window of a 10,000-row one: a
//   cell's cost follows the window, not the rows;
// - sortData of 100,000 rows at most 1.3 times std::stable_sort of the same
//   rows with QVariantHelper::isLess;
// - table2xlsx of 100,000 x 10 cells at most 1.2 times a bare libxlsxwriter
//   loop writing the same cells.
#include "common/BenchmarkMain.h"
#include "common/CellValues.h"
#include "common/Smoke.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/converters/QVariantHelper.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

namespace {
using Type = SqlTableColumn::Type;

// Ten column kinds of a usual list table, repeated to the width asked for.
const Type kinds[] = { SqlTableColumn::Integer, SqlTableColumn::None, SqlTableColumn::Money,
    SqlTableColumn::Date, SqlTableColumn::None, SqlTableColumn::Double, SqlTableColumn::YesNo,
    SqlTableColumn::None, SqlTableColumn::Money, SqlTableColumn::Integer };

QList<QList<QVariant>> rowsOf(int count, int columns, int distinct)
{
    QRandomGenerator random(42);
    QList<QList<QVariant>> unique;
    for (int i = 0; i < qMin(count, distinct); ++i) {
        QList<QVariant> row;
        for (int c = 0; c < columns; ++c)
            row.append(benchCellValue(kinds[c % 10], random.generate()));
        unique.append(row);
    }
    // Repeated rows share their values: a million rows fit in memory.
    QList<QList<QVariant>> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(unique.at(i % unique.size()));
    return rows;
}

std::unique_ptr<TableModel> tableOf(int columns)
{
    auto *definitions = new ColumnsModel;
    for (int c = 0; c < columns; ++c) {
        definitions->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QStringLiteral("Column %1").arg(c),
            QStringLiteral("c%1").arg(c), 100, SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault,
            Qt::AlignLeft, kinds[c % 10], 2));
    }
    auto table = std::make_unique<TableModel>();
    table->setColumns(definitions);
    return table;
}

void displayWindow(benchmark::State &state)
{
    const int rows = int(state.range(0));
    std::unique_ptr<TableModel> table = tableOf(20);
    table->setDataSet(rowsOf(rows, 20, 10000));
    const int first = rows / 2;
    for (auto _ : state) {
        for (int row = first; row < first + 60; ++row) {
            for (int column = 0; column < 20; ++column)
                benchmark::DoNotOptimize(table->data(table->index(row, column), Qt::DisplayRole));
        }
    }
    state.SetItemsProcessed(state.iterations() * 60 * 20);
}
BENCHMARK(displayWindow)->Arg(10000)->Arg(Smoke::size(1000000, 10000))->Unit(benchmark::kMicrosecond);

// Sorted by the first text column, from the same shuffled rows every time.
const int SortRows = int(Smoke::size(100000, 1000));
constexpr int SortColumn = 1;

void sortData(benchmark::State &state)
{
    std::unique_ptr<TableModel> table = tableOf(5);
    const QList<QList<QVariant>> shuffled = rowsOf(SortRows, 5, SortRows);
    for (auto _ : state) {
        state.PauseTiming();
        table->setSort(-1, Qt::AscendingOrder);
        table->setDataSet(shuffled);
        table->setSort(SortColumn, Qt::AscendingOrder);
        state.ResumeTiming();
        table->sortData(SortColumn, Qt::AscendingOrder);
    }
}
BENCHMARK(sortData)->Unit(benchmark::kMillisecond);

void stableSortAlone(benchmark::State &state)
{
    const QList<QList<QVariant>> shuffled = rowsOf(SortRows, 5, SortRows);
    for (auto _ : state) {
        state.PauseTiming();
        QList<QList<QVariant>> rows = shuffled;
        rows.detach();
        state.ResumeTiming();
        std::stable_sort(rows.begin(), rows.end(), [](const QList<QVariant> &a, const QList<QVariant> &b) {
            return QVariantHelper::isLess(a.at(SortColumn), b.at(SortColumn));
        });
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(stableSortAlone)->Unit(benchmark::kMillisecond);

const int ExportRows = int(Smoke::size(100000, 1000));
constexpr int ExportColumns = 10;

void table2xlsx(benchmark::State &state)
{
    std::unique_ptr<TableModel> table = tableOf(ExportColumns);
    table->setDataSet(rowsOf(ExportRows, ExportColumns, ExportRows));
    for (auto _ : state)
        benchmark::DoNotOptimize(TableConverter::table2xlsx(table.get()));
}
BENCHMARK(table2xlsx)->Unit(benchmark::kMillisecond);

// The same cells written straight to libxlsxwriter with its default options,
// row after row: numbers for the number columns, texts for the others, a
// header row, then the file read back.
void xlsxBareLoop(benchmark::State &state)
{
    const QList<QList<QVariant>> rows = rowsOf(ExportRows, ExportColumns, ExportRows);
    for (auto _ : state) {
        QTemporaryDir dir;
        const QByteArray path = dir.filePath(QStringLiteral("bare.xlsx")).toLocal8Bit();
        lxw_workbook *workbook = workbook_new(path.constData());
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
        for (int c = 0; c < ExportColumns; ++c)
            worksheet_write_string(
                sheet, 0, lxw_col_t(c), QStringLiteral("Column %1").arg(c).toUtf8().constData(), nullptr);
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < ExportColumns; ++c) {
                const Type type = kinds[c % 10];
                const QVariant &value = rows.at(r).at(c);
                if (type == SqlTableColumn::Money || type == SqlTableColumn::Double
                    || type == SqlTableColumn::Integer)
                    worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), value.toDouble(), nullptr);
                else
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c),
                        value.toString().toUtf8().constData(), nullptr);
            }
        }
        workbook_close(workbook);
        QFile file(QString::fromLocal8Bit(path));
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(xlsxBareLoop)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core, [] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"));
    });
}
