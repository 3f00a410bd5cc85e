// TableModel: the local sort, sorted insertion and check marks.
#include "TableModel.h"

#include "ActiveColumnsModel.h"
#include "ColumnsModel.h"
#include "tools/converters/QVariantHelper.h"

#include <algorithm>

namespace {
// The value a row holds at a position; a row too short for it reads as an
// invalid value.
const QVariant &valueAt(const QList<QVariant> &row, int position)
{
    // Static, because a reference to it is returned and has to outlive the call.
    static const QVariant none;
    return position >= 0 && position < row.size() ? row.at(position) : none;
}

// Whether a row with `value` goes before a row with `other` in that order.
bool tableModelSortBefore(const QVariant &value, const QVariant &other, Qt::SortOrder order)
{
    // Descending swaps the operands instead of negating the result. Equal values are then before
    // each other in neither order, which the standard sorting and searching algorithms require.
    return order == Qt::AscendingOrder ? QVariantHelper::isLess(value, other)
                                       : QVariantHelper::isLess(other, value);
}
} // namespace

// Takes a column as the view counts them and turns it into its place in a row. setSort() has to
// come first, since sortData() compares by the stored sortColumnIndex.
void TableModel::sort(int visualColumn, Qt::SortOrder order)
{
    if (m_activeColumns && (visualColumn < 0 || visualColumn >= m_activeColumns->rowCount()))
        return;
    const int column = columnWithOffset(visualColumn);
    setSort(column, order);
    sortData(column, order);
}

// Stores the sort and announces it without moving a row. Only the upper end is checked: a negative
// column is accepted and means no sort, for which sortColumn() answers -1. Both fields are set
// before the first signal, so a slot never sees the new column with the old order.
void TableModel::setSort(int column, Qt::SortOrder order)
{
    QAbstractItemModel *source = columnsSource();
    if (!source || column >= source->rowCount())
        return;
    if (column == sortColumnIndex && order == m_sortOrder)
        return;
    sortColumnIndex = column;
    m_sortOrder = order;
    Q_EMIT sortColumnChanged();
    Q_EMIT sortOrderChanged();
}

// Goes through all columns: if several share the name, the last one accepted stays as the sort. A
// name no column has leaves the sort as it was.
void TableModel::setSort(const QString &name, Qt::SortOrder order)
{
    if (!m_columns)
        return;
    for (int row = 0; row < m_columns->rowCount(); ++row) {
        if (m_columns->index(row, 0).data(ColumnsModel::NameRole).toString() == name)
            setSort(baseIndexOfColumnRow(row), order);
    }
}

void TableModel::clearSort(const QString &)
{ }

// The way back from a place in the row to the visible column. A sorted column that is not among
// the visible ones gives -1, as does no sort.
int TableModel::sortColumn() const
{
    if (!m_activeColumns || sortColumnIndex < 0)
        return -1;
    for (int column = 0; column < m_activeColumns->rowCount(); ++column) {
        if (columnWithOffset(column) == sortColumnIndex)
            return column;
    }
    return -1;
}

void TableModel::sortData(int column, Qt::SortOrder order)
{
    QAbstractItemModel *source = columnsSource();
    if (column < 0 || !source || column >= source->rowCount())
        return;
    // A full reset: views drop their persistent indexes, and the rows and the totals change
    // together before they read again.
    beginResetModel();
    const int position = sortColumnIndex;
    // Rows too short for the sort column compare as invalid values instead of being read out of
    // range. Rows that compare equal keep their order, as the sort is a stable one.
    const auto less = [position, order](const QList<QVariant> &a, const QList<QVariant> &b) {
        return tableModelSortBefore(valueAt(a, position), valueAt(b, position), order);
    };
    // Answers mostly come in the order shown already: one pass finds that,
    // without sorting (or copying) the rows.
    if (!std::is_sorted(dataSet.cbegin(), dataSet.cend(), less))
        std::stable_sort(dataSet.begin(), dataSet.end(), less);
    // Another order can bring other rows onto the page, and the totals are those of the page.
    resetTotalHeader();
    endResetModel();
}

// Takes over the sort marked in the columns model. Only the stored sort changes here; the rows
// stay where they are.
void TableModel::updateSort()
{
    if (!m_columns)
        return;
    const int row = m_columns->getSortedColumnIndex();
    if (row < 0)
        return;
    const QModelIndex column = m_columns->index(row, 0);
    const int order = column.data(ColumnsModel::SortOrderRole).toInt();
    // By name: what setSort(int) counts in differs between the models (the
    // local ones take the column's place among all, the service lists its
    // place among the shown ones).
    setSort(column.data(ColumnsModel::NameRole).toString(),
        order != 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Every column with this name is marked. applyDefaultSort() runs once at the end, also when no
// column matched.
void TableModel::setDefaultSort(const QString &name, Qt::SortOrder order)
{
    if (!m_columns)
        return;
    for (int row = 0; row < m_columns->rowCount(); ++row) {
        const QModelIndex column = m_columns->index(row, 0);
        if (column.data(ColumnsModel::NameRole).toString() != name)
            continue;
        m_columns->setData(column, true, ColumnsModel::DefaultSortedColumnRole);
        m_columns->setData(column, int(order), ColumnsModel::DefaultSortOrderRole);
    }
    applyDefaultSort(name, order);
}

// Inserts the row where the current sort puts it and returns that index in dataSet. The search by
// halving relies on the rows being in that order already. Without a usable sort column the row
// goes to the end.
int TableModel::appendRow(const QList<QVariant> &values)
{
    const int n = int(dataSet.size());
    int p = n;
    if (sortColumnIndex >= 0 && n > 0 && sortColumnIndex < dataSet.first().size()
        && sortColumnIndex < values.size()) {
        const QVariant &value = values.at(sortColumnIndex);
        // After the rows with an equal value: the first row the new one goes
        // before, found by halving (rows arriving against the sort order
        // would make a scan from the end quadratic).
        const int column = sortColumnIndex;
        const Qt::SortOrder order = m_sortOrder;
        // For ascending rows 10, 20, 20, 30 a new 20 gets the index 3, after its equals, so equal
        // rows keep the order they arrived in.
        p = int(std::upper_bound(dataSet.cbegin(), dataSet.cend(), value,
                    [column, order](const QVariant &v, const QList<QVariant> &row) {
                        return tableModelSortBefore(v, valueAt(row, column), order);
                    })
            - dataSet.cbegin());
    }
    beginInsertRows(QModelIndex(), p, p);
    dataSet.insert(p, values);
    setCount(int(dataSet.size()));
    endInsertRows();
    return p;
}

void TableModel::setCheckable(bool checkable)
{
    m_checkable = checkable;
}

// Marks are kept by row id, not by row number, so they stay with their rows when the sort changes.
void TableModel::setChecked(int row, bool checked)
{
    const QString id = rowId(row, true);
    m_checkedRows.insert(id, checked);
    Q_EMIT checkedChanged(id, checked);
}

// One signal carries the ids of the whole range, instead of a checkedChanged for each row.
void TableModel::setCheckedRange(const QList<int> &rowList, bool checked)
{
    QStringList ids;
    ids.reserve(rowList.size());
    for (int row : rowList) {
        const QString id = rowId(row, true);
        ids.append(id);
        m_checkedRows.insert(id, checked);
    }
    select();
    Q_EMIT checkedRangeChanged(ids, checked);
}

// Reaches the rows on show only; marks of other rows stay as they are.
void TableModel::checkAll()
{
    for (int row = 0; row < rowCount(); ++row)
        m_checkedRows.insert(rowId(row, true), true);
    select();
    Q_EMIT checkedAllChanged(true);
}

// Stores false instead of removing the marks, because a stored mark outranks defaultCheckedValue()
// in isChecked().
void TableModel::uncheckAll()
{
    for (int row = 0; row < rowCount(); ++row)
        m_checkedRows.insert(rowId(row, true), false);
    select();
    Q_EMIT checkedAllChanged(false);
}

bool TableModel::isChecked(int row) const
{
    const auto mark = m_checkedRows.constFind(rowId(row, true));
    return mark != m_checkedRows.constEnd() ? *mark : defaultCheckedValue(row);
}

bool TableModel::defaultCheckedValue(int) const
{
    return false;
}

// Looks at the shown rows through isChecked(), so rows checked by default are listed as well.
QStringList TableModel::checkedIdList() const
{
    QStringList ids;
    for (int row = 0; row < rowCount(); ++row) {
        if (isChecked(row))
            ids.append(rowId(row, true));
    }
    return ids;
}

// Unlike checkedIdList(), this goes through all loaded rows and counts stored marks only: value()
// gives false for a row that was never marked.
bool TableModel::isAnyDataChecked() const
{
    for (int i = 0; i < dataSet.size(); ++i) {
        if (m_checkedRows.value(rowId(i, false)))
            return true;
    }
    return false;
}

// Picks rows by the same test as isAnyDataChecked() and returns them in the order of dataSet.
QList<QList<QVariant>> TableModel::checkedItems() const
{
    QList<QList<QVariant>> items;
    for (int i = 0; i < dataSet.size(); ++i) {
        if (m_checkedRows.value(rowId(i, false)))
            items.append(dataSet.at(i));
    }
    return items;
}
