// Report exports: XlsxReportBuilder::table of 100,000 rows of 10 columns
// (text, money at precisions 2 and 3, double, date) and generate(), against
// a bare libxlsxwriter loop that writes the same values with the same
// formats and closes the workbook.
//
// Goal: the builder takes at most 1.2 times the bare loop.
#include "models/tables/ColumnsModel.h"
#include "models/tables/ExportedTable.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/converters/MoneyConverter.h"

#include "common/BenchmarkMain.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSize>
#include <QTemporaryDir>

#include "common/Smoke.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <ctime>

namespace {
const int Rows = int(Smoke::size(100000, 1000));

// One description of a column feeds both sides: ReportRows builds the builder's columns from it,
// and runBare takes its titles, alignments and number formats from it, so a change here reaches
// both workbooks.
struct ColumnSpec
{
    const char *title;
    SqlTableColumn::Type type;
    int precision;
    Qt::Alignment alignment;
};

// Order matters to runBare, which lets a column reuse the format of its left neighbour when type
// and precision match. Alignment is not compared there, so neighbours alike in those two must be
// aligned alike too.
const ColumnSpec Columns[] = {
    { "Driver", SqlTableColumn::None, 0, Qt::AlignLeft },
    { "Truck", SqlTableColumn::None, 0, Qt::AlignLeft },
    { "Pay", SqlTableColumn::Money, 2, Qt::AlignRight },
    { "Fuel", SqlTableColumn::Money, 2, Qt::AlignRight },
    { "Rate", SqlTableColumn::Money, 3, Qt::AlignRight },
    { "Toll", SqlTableColumn::Money, 3, Qt::AlignRight },
    { "Miles", SqlTableColumn::Double, 2, Qt::AlignRight },
    { "Weight", SqlTableColumn::Double, 2, Qt::AlignRight },
    { "Pickup", SqlTableColumn::Date, 0, Qt::AlignHCenter },
    { "Delivery", SqlTableColumn::Date, 0, Qt::AlignHCenter },
};
constexpr int ColumnCount = int(std::size(Columns));

// The values of one cell: the text a table shows, and what a sheet holds.
struct Cell
{
    // Filled for all cells; number stays 0 in text and date cells, which both go into the bare
    // sheet as strings.
    QString text;
    double number = 0;
};

// A table of display texts, as a table model shows its rows.
class ReportRows : public QAbstractTableModel
{
public:
    ReportRows()
    {
        for (const ColumnSpec &spec : Columns) {
            m_columns.addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QString::fromLatin1(spec.title),
                QString::fromLatin1(spec.title).toLower(), 100,
                SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault, spec.alignment, spec.type,
                spec.precision));
        }
        // The default locale at the moment of construction decides how the doubles are spelled.
        // main hands over a setup that makes it US English, and table() puts off building the rows
        // until its first call.
        const QLocale locale;
        const QDate start(2026, 1, 1);
        // Cells lie row after row, 1,000,000 of them at 100,000 rows, so the list is sized once
        // instead of growing while it is filled.
        m_cells.reserve(Rows * ColumnCount);
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < ColumnCount; ++column) {
                const ColumnSpec &spec = Columns[column];
                Cell cell;
                switch (spec.type) {
                case SqlTableColumn::Money:
                    // The added 0.125 gives the amounts a third decimal, so precisions 2 and 3
                    // have different work to do: row 1, column 4 gives 81 / 100.0 + 0.125 = 0.935.
                    // The text is made from the rounded number, so the two agree.
                    cell.number = MoneyConverter::roundMoney(
                        (row * 37 + column * 11) % 500000 / 100.0 + 0.125, spec.precision);
                    cell.text = MoneyConverter::money2String(cell.number, spec.precision);
                    break;
                case SqlTableColumn::Double:
                    // Tenths from 0.0 to 9999.9, so the one decimal of the text loses nothing: row
                    // 3, column 6 gives 45 / 10.0 = 4.5.
                    cell.number = (row * 13 + column) % 100000 / 10.0;
                    cell.text = locale.toString(cell.number, 'f', 1);
                    break;
                case SqlTableColumn::Date:
                    // The remainder keeps the dates within 2026, from 1/1 to 12/31; row 0, column
                    // 8 gives 1/9/2026.
                    cell.text = start.addDays((row + column) % 365).toString(QStringLiteral("M/d/yyyy"));
                    break;
                default:
                    // Texts repeat as in a real report: 250 drivers and 800 trucks, the latter
                    // padded to four digits (T-0007). A workbook with a shared string table
                    // therefore stores few distinct texts for many cells.
                    cell.text = column == 0 ? QStringLiteral("Driver %1").arg(row % 250)
                                            : QStringLiteral("T-%1").arg(row % 800, 4, 10, QLatin1Char('0'));
                }
                // Appending in this nesting order is what cell() relies on: row 2, column 3 is
                // found at 2 * 10 + 3 = 23.
                m_cells.append(cell);
            }
        }
    }

    ExportedTable exported() const { return ExportedTable(this, &m_columns); }
    const Cell &cell(int row, int column) const { return m_cells.at(row * ColumnCount + column); }

    int rowCount(const QModelIndex & = QModelIndex()) const override { return Rows; }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return ColumnCount; }
    // The index is used unchecked, so it must be a valid one of this table. Roles other than the
    // text and the alignment get an empty value.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return cell(index.row(), index.column()).text;
        if (role == Qt::TextAlignmentRole)
            return int(Columns[index.column()].alignment);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        if (role == Qt::DisplayRole)
            return QString::fromLatin1(Columns[section].title);
        // The same width of 100 that the columns are created with; the bare loop derives its sheet
        // width from 100 as well.
        if (role == Qt::SizeHintRole)
            return QSize(100, 0);
        return {};
    }

private:
    ColumnsModel m_columns;
    QList<Cell> m_cells;
};

// Built on the first call and shared by the benchmarks, which call it ahead of their loops so that
// making a million cells is not timed.
const ReportRows &table()
{
    static const ReportRows rows;
    return rows;
}

// A new builder for each workbook, so nothing carries over from the round before. Returns false
// when generate() yields no bytes.
bool runBuilder(const ReportRows &rows)
{
    XlsxReportBuilder builder;
    builder.table(QStringLiteral("Report"), rows.exported());
    const QByteArray bytes = builder.generate();
    benchmark::DoNotOptimize(bytes.size());
    return !bytes.isEmpty();
}

void builderTableAndGenerate(benchmark::State &state)
{
    const ReportRows &rows = table();
    for (auto _ : state) {
        if (!runBuilder(rows))
            state.SkipWithError("no workbook");
    }
    // An item is a cell, so the reported rate is cells per second.
    state.SetItemsProcessed(state.iterations() * Rows * ColumnCount);
}
BENCHMARK(builderTableAndGenerate)->Unit(benchmark::kMillisecond);

// Right is tested before left, and a value with neither flag, such as the AlignHCenter of the
// dates, becomes centred.
uint8_t alignmentOf(Qt::Alignment alignment)
{
    return alignment & Qt::AlignRight ? LXW_ALIGN_RIGHT
        : alignment & Qt::AlignLeft   ? LXW_ALIGN_LEFT
                                      : LXW_ALIGN_CENTER;
}

// The texts of the text and date cells as UTF-8, ready for the bare loop.
const QList<QByteArray> &bareTexts()
{
    // Encoded once, outside the timed loop, which then measures the writing and not the conversion
    // from QString.
    static const QList<QByteArray> texts = [] {
        const ReportRows &rows = table();
        // Sized for all cells, with the number cells left empty, so that a text has the same index
        // here as its cell has in the table.
        QList<QByteArray> utf8(Rows * ColumnCount);
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < ColumnCount; ++column) {
                if (Columns[column].type == SqlTableColumn::None
                    || Columns[column].type == SqlTableColumn::Date)
                    utf8[row * ColumnCount + column] = rows.cell(row, column).text.toUtf8();
            }
        }
        return utf8;
    }();
    return texts;
}

// The same sheet written straight: values ready, one format per look.
bool runBare(const ReportRows &rows)
{
    const QList<QByteArray> &texts = bareTexts();
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("bare.xlsx")));
    QByteArray tmp = QFile::encodeName(folder.path());
    // The first option turns constant memory off: rows stay in memory until the workbook is
    // closed. The temporary files go to the same folder as the workbook, and the folder is removed
    // when the function returns.
    lxw_workbook_options options = { LXW_FALSE, tmp.data(), LXW_FALSE };
    lxw_workbook *workbook = workbook_new_opt(path.constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Report");
    lxw_format *header = workbook_add_format(workbook);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_CENTER);
    lxw_format *formats[ColumnCount] = {};
    for (int column = 0; column < ColumnCount; ++column) {
        // Integer division: 100 / 6 gives a width of 16 characters.
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), 100 / 6, nullptr);
        worksheet_write_string(sheet, 0, lxw_col_t(column), Columns[column].title, header);
        // Ten columns end up with five formats: text, money at 2, money at 3, double and date.
        // Rate, for example, follows Fuel with the same type but another precision and so gets its
        // own. Column 0 has no left neighbour and creates the first.
        const bool sameAsLeft = column > 0 && Columns[column].type == Columns[column - 1].type
            && Columns[column].precision == Columns[column - 1].precision;
        if (sameAsLeft) {
            formats[column] = formats[column - 1];
            continue;
        }
        formats[column] = workbook_add_format(workbook);
        format_set_align(formats[column], alignmentOf(Columns[column].alignment));
        if (Columns[column].type == SqlTableColumn::Money)
            format_set_num_format(
                formats[column], Columns[column].precision == 2 ? "[$$]#,##0.00" : "[$$]#,##0.000");
    }
    // Row after row, the quick order for the sheet.
    for (int row = 0; row < Rows; ++row) {
        // Sheet row 0 holds the titles, so table row 0 goes to sheet row 1.
        for (int column = 0; column < ColumnCount; ++column) {
            const SqlTableColumn::Type type = Columns[column].type;
            if (type == SqlTableColumn::Money || type == SqlTableColumn::Double)
                worksheet_write_number(sheet, lxw_row_t(row + 1), lxw_col_t(column),
                    rows.cell(row, column).number, formats[column]);
            else
                worksheet_write_string(sheet, lxw_row_t(row + 1), lxw_col_t(column),
                    texts.at(row * ColumnCount + column).constData(), formats[column]);
        }
    }
    // Closing assembles and writes the file, a large part of the work, so it belongs in the
    // measured time. It also frees the workbook with its sheet and formats; none of them may be
    // used after this.
    const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
    benchmark::DoNotOptimize(QFile(QFile::decodeName(path)).size());
    return closed;
}

void bareLibxlsxwriter(benchmark::State &state)
{
    const ReportRows &rows = table();
    bareTexts();
    for (auto _ : state) {
        if (!runBare(rows))
            state.SkipWithError("no workbook");
    }
    state.SetItemsProcessed(state.iterations() * Rows * ColumnCount);
}
BENCHMARK(bareLibxlsxwriter)->Unit(benchmark::kMillisecond);

// Counts only the CPU time of the calling thread, so waiting and work in other threads are left
// out. 2 s and 500,000,000 ns give 2500.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Both, one after the other in each iteration, timed by the thread's CPU
// clock: on a machine shared with other work the two meet the same load,
// and "ratio" (the builder's time over the bare loop's) is the goal.
void builderOverBareLoop(benchmark::State &state)
{
    const ReportRows &rows = table();
    bareTexts();
    QList<double> ratios;
    double builderMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        const double start = threadCpuMs();
        runBare(rows);
        const double middle = threadCpuMs();
        runBuilder(rows);
        const double end = threadCpuMs();
        bareMs += middle - start;
        builderMs += end - middle;
        // Each round is compared with itself, so a slow spell of the machine weighs on both parts
        // of one ratio and not on one side of the totals.
        ratios.append((end - middle) / (middle - start));
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["builder_cpu_ms"] = builderMs / double(state.iterations());
    state.counters["bare_cpu_ms"] = bareMs / double(state.iterations());
    // The median, which a single disturbed round hardly moves: of 7 sorted ratios it is the one at
    // index 3. An even number of rounds takes the upper of the two in the middle.
    state.counters["ratio"] = ratios.at(ratios.size() / 2);
}
BENCHMARK(builderOverBareLoop)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(7));
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core,
        [] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
}
