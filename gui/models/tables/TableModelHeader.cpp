// TableModel: cell formatting, totals and the header lines.
#include "TableModel.h"

#include "ActiveColumnsModel.h"
#include "ColumnsModel.h"
#include "TableValueFormatter.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

namespace {
// Each line counted in m_extraHeaderLines adds this height on top of m_baseHeaderHeight.
constexpr int HeaderLineHeight = 20;

// The right is asked for at each call and not kept. The sums are made whether or not the user has
// it; it only decides whether they are shown.
bool mayShowTotals()
{
    return RightsChecker::getInstance()->hasRight(RightsChecker::GeneralTableTotal);
}
} // namespace

// Does not check m_activeColumns or the range itself, so callers pass a column that is known to be
// visible.
TableModel::ColumnFacts TableModel::visibleColumn(int column) const
{
    const QModelIndex index = m_activeColumns->index(column, 0);
    // The totals are kept by this key: columns without a name of their own
    // (several may share the empty one) are told apart by their id.
    QString key = index.data(ColumnsModel::NameRole).toString();
    // An unnamed column with the id 7 is kept as "#7". Both the summing and the reading of totals
    // go through this key, so they must keep building it in one place.
    if (key.isEmpty())
        key = QLatin1Char('#') + index.data(ColumnsModel::IdRole).toString();
    return { SqlTableColumn::Type(index.data(ColumnsModel::TypeRole).toInt()),
        index.data(ColumnsModel::PrecisionRole).toInt(), key };
}

QVariant TableModel::formatData(int column, const QVariant &value) const
{
    // A column without cached facts has no type to format by, so its value goes through as it
    // came.
    const CachedColumn *cached = cachedColumn(column);
    if (!cached)
        return value;
    return TableValueFormatter::format(cached->type, cached->precision, value);
}

// The title comes first, then up to two lines, each begun by a line break. Columns that are not
// numerals, and users without the right, get the title alone.
QString TableModel::headerName(int column) const
{
    if (!m_activeColumns || column < 0 || column >= m_activeColumns->rowCount())
        return {};
    const QModelIndex index = m_activeColumns->index(column, 0);
    QString title = index.data(ColumnsModel::TitleRole).toString();
    const ColumnFacts facts = visibleColumn(column);
    if (!TableValueFormatter::isNumeral(facts.type))
        return title;
    // value() gives 0 for a missing key without inserting it. That matters because
    // resetTotalHeader() takes any entry in these maps as a sign that there are figures. A column
    // is summed in one of the two maps only; numberText() picks by type.
    const double real = m_realTotals.value(facts.key);
    const qint64 integer = m_integerTotals.value(facts.key);
    const bool allowed = mayShowTotals();
    // Also the divisor of the average, so a page showing 50 of 120 averages over 50.
    const int rows = rowCount();
    // The lines add up the rows shown: while the list holds more than its
    // page shows, they say so, so that a page's sum is not read as the list's.
    const bool pageOnly = m_count > rows;
    if (index.data(ColumnsModel::ShowTotal).toBool() && m_hasTotalHeader && allowed) {
        title += (pageOnly ? QCoreApplication::translate("TableModel", "\nPage total: %1")
                           : QCoreApplication::translate("TableModel", "\nTotal: %1"))
                     .arg(TableValueFormatter::numberText(facts.type, facts.precision, real, integer));
    }
    // Without the check for 0 rows the integer division below would be undefined. That division
    // drops the fraction: a total of 10 over 4 rows is shown as 2.
    if (index.data(ColumnsModel::ShowAverage).toBool() && m_hasAverageHeader && allowed && rows != 0) {
        title += (pageOnly ? QCoreApplication::translate("TableModel", "\nPage avg.: %1")
                           : QCoreApplication::translate("TableModel", "\nAvg.: %1"))
                     .arg(TableValueFormatter::numberText(
                         facts.type, facts.precision, real / rows, integer / rows));
    }
    return title;
}

bool TableModel::isNumeralColumnType(SqlTableColumn::Type type) const
{
    return TableValueFormatter::isNumeral(type);
}

// Adds one value to the running sums and leaves the header flags alone; resetTotalHeader() is what
// starts the sums over and sets the flags.
void TableModel::calcTotalHeader(int column, const QVariant &value)
{
    if (!m_activeColumns || column < 0 || column >= m_activeColumns->rowCount())
        return;
    const ColumnFacts facts = visibleColumn(column);
    switch (facts.type) {
    case SqlTableColumn::Money:
    case SqlTableColumn::Double:
    case SqlTableColumn::Percent:
        m_realTotals[facts.key] += value.toDouble();
        break;
    // Summed as 64-bit integers, since a double no longer holds every whole number above 2^53.
    case SqlTableColumn::Integer:
        m_integerTotals[facts.key] += value.toLongLong();
        break;
    default:
        break;
    }
}

// Sums the shown rows from zero, so it has to run again after the rows or their order change;
// sortData() does so inside its model reset. With totals and averages both switched off the maps
// stay empty and both flags go down.
void TableModel::resetTotalHeader()
{
    m_realTotals.clear();
    m_integerTotals.clear();
    if (totalsEnabled || averagesEnabled) {
        // The visible columns' places in a row and their kind of total, read
        // once for all rows.
        enum Sum { NoSum, RealSum, IntegerSum };
        struct Column
        {
            int position;
            Sum sum;
            QString key;
        };
        QList<Column> visible;
        const int columnsShown = columnCount();
        visible.reserve(columnsShown);
        for (int column = 0; column < columnsShown; ++column) {
            const ColumnFacts facts = visibleColumn(column);
            const Sum sum = facts.type == SqlTableColumn::Integer ? IntegerSum
                : TableValueFormatter::isNumeral(facts.type)      ? RealSum
                                                                  : NoSum;
            visible.append({ columnWithOffset(column), sum, facts.key });
        }
        const int rows = rowCount();
        // Goes by the rows on show, not by all of dataSet, and ends early when the page reaches
        // past the loaded rows.
        for (int i = 0; i < rows; ++i) {
            const int r = rowWithOffset(i);
            if (r < 0 || r >= dataSet.size())
                break;
            const QList<QVariant> &row = dataSet.at(r);
            // A row counts up to its first visible column it has no value for;
            // a column the rows were loaded without has none to count.
            for (const Column &column : std::as_const(visible)) {
                if (column.position < 0)
                    continue;
                // With three values in the row and visible positions 0, 2, 5 and 1, the values at
                // 0 and 2 are added, 5 ends the row and 1 is not reached.
                if (column.position >= row.size())
                    break;
                if (column.sum == RealSum)
                    m_realTotals[column.key] += row.at(column.position).toDouble();
                else if (column.sum == IntegerSum)
                    m_integerTotals[column.key] += row.at(column.position).toLongLong();
            }
        }
    }
    // An entry appears with the first value added, even a 0, so a column of zeros still gets its
    // total line.
    const bool any = !m_realTotals.isEmpty() || !m_integerTotals.isEmpty();
    setHasTotalHeader(totalsEnabled && any);
    setHasAverageHeader(averagesEnabled && any);
}

// The flag tells that there are figures, the right whether this user sees them. headerHeight()
// asks here, so no room is kept for a hidden line.
bool TableModel::hasTotalHeader() const
{
    return m_hasTotalHeader && mayShowTotals();
}

bool TableModel::hasAverageHeader() const
{
    return m_hasAverageHeader && mayShowTotals();
}

// The flag is stored before the signal goes out, so a slot reading it back gets the new state.
void TableModel::setHasTotalHeader(bool has)
{
    if (m_hasTotalHeader == has)
        return;
    m_hasTotalHeader = has;
    Q_EMIT hasTotalHeaderChanged();
}

void TableModel::setHasAverageHeader(bool has)
{
    if (m_hasAverageHeader == has)
        return;
    m_hasAverageHeader = has;
    Q_EMIT hasAverageHeaderChanged();
}

// The larger of the two counts is used, not their sum. With one extra line, both figure lines
// shown and a base of 30, the height is 2 * 20 + 30 = 70.
int TableModel::headerHeight() const
{
    const int shown = (hasAverageHeader() ? 1 : 0) + (hasTotalHeader() ? 1 : 0);
    return qMax(m_extraHeaderLines, shown) * HeaderLineHeight + m_baseHeaderHeight;
}

// Adds up over calls, so resetExtraHeaderLines() has to come before a new round. For a numeral
// column the figure lines shown are added to the given ones: 1 line with total and average makes
// 3.
void TableModel::addExtraHeaderLines(int lines, SqlTableColumn::Type type)
{
    if (TableValueFormatter::isNumeral(type)) {
        if (hasTotalHeader())
            ++m_extraHeaderLines;
        if (hasAverageHeader())
            ++m_extraHeaderLines;
    }
    m_extraHeaderLines += lines;
    Q_EMIT headerHeightChanged();
}

// The height falls back to the base and the lines the total and average need.
void TableModel::resetExtraHeaderLines()
{
    m_extraHeaderLines = 0;
    Q_EMIT headerHeightChanged();
}

void TableModel::removeExtraHeaderLines()
{
    m_extraHeaderLines = 0;
    Q_EMIT headerHeightChanged();
}

void TableModel::setBaseHeaderHeight(int height)
{
    if (m_baseHeaderHeight == height)
        return;
    m_baseHeaderHeight = height;
    Q_EMIT headerHeightChanged();
}
