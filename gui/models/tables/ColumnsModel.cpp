/*
 * Keeps the order and the user's settings of a table's columns as a flat list model, and turns
 * them into text and back. Changes come in through setData(), move(), reset() and checkAll(), and
 * the exclusive search and sort flags pass through setSearchColumn() and setSortedColumn(). Each
 * column has a base index, given when it is added, and a visual index, which move() and
 * restoreState() bring into step with its row. Saved entries are matched by column id, so the
 * columns must be added before restoreState() runs. Edits in setData() are saved later from the
 * event loop, whereas move() and reset() save at once.
 */
#include "ColumnsModel.h"

#include <QHash>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {
// What a saved state records for one column id.
struct SavedColumn
{
    int position = 0;
    int width = 0;
    // The optional fields tell one that a shorter entry lacks from one saved as 0: a missing field
    // leaves the column's setting alone, while a hidden of 0 asks for the column to be shown.
    std::optional<int> hidden;
    std::optional<int> search;
    std::optional<int> sorted;
    std::optional<int> sortOrder;
};

// An empty field, text that is no decimal number and a number too large for int all count as 0. As
// a width, 0 makes restoreState() keep the column's current width; as a position, it means the
// front.
int columnsModelNumberOf(const QString &field)
{
    bool ok = false;
    const int number = field.toInt(&ok, 10);
    return ok ? number : 0;
}

// Entries "id:position:width[:hidden[:search[:sorted[:order]]]]" joined by
// ";", later entries for the same id winning. Entries with fewer than three
// fields or an id that is no number are skipped.
QHash<int, SavedColumn> parseState(const QString &state)
{
    QHash<int, SavedColumn> saved;
    for (const QString &entry : state.split(QLatin1Char(';'))) {
        const QStringList fields = entry.split(QLatin1Char(':'));
        // A trailing ";" yields an empty entry, which splits into one empty field and is dropped
        // here.
        if (fields.size() < 3)
            continue;
        bool idOk = false;
        const int id = fields.at(0).toInt(&idOk, 10);
        if (!idOk)
            continue;
        SavedColumn column;
        column.position = columnsModelNumberOf(fields.at(1));
        column.width = columnsModelNumberOf(fields.at(2));
        // Fields are read by position, as far as the entry goes: "4:0:120:1" gives position 0,
        // width 120 and hidden 1, and leaves search, sorted and sortOrder unset.
        if (fields.size() > 3)
            column.hidden = columnsModelNumberOf(fields.at(3));
        if (fields.size() > 4)
            column.search = columnsModelNumberOf(fields.at(4));
        if (fields.size() > 5)
            column.sorted = columnsModelNumberOf(fields.at(5));
        if (fields.size() > 6)
            column.sortOrder = columnsModelNumberOf(fields.at(6));
        saved.insert(id, column);
    }
    return saved;
}
} // namespace

ColumnsModel::ColumnsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

// Automatic ids follow the order of the addColumn() calls, and saved states are matched by id.
// Adding such a column in the middle of the sequence shifts the automatic ids after it, so an
// older state would then apply to other columns. A null pointer is ignored.
void ColumnsModel::addColumn(SqlTableColumn *column)
{
    if (!column)
        return;
    // Taken before the append, the size is the new column's row: the third column added gets 2 as
    // its base and visual index.
    const int row = int(m_columns.size());
    beginInsertRows(QModelIndex(), row, row);
    column->setParent(this);
    m_columns.append(column);
    if (column->m_id == SqlTableColumn::AUTO_ID)
        column->m_id = row;
    column->m_baseIndex = row;
    column->m_visualIndex = row;
    endInsertRows();
}

int ColumnsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// An index of a proxy model fails the model() test, so its row is not mistaken for a row of
// m_columns; callers map such an index to this model first.
bool ColumnsModel::isValidRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.row() >= 0
        && index.row() < m_columns.size();
}

QVariant ColumnsModel::data(const QModelIndex &index, int role) const
{
    if (!isValidRow(index))
        return QVariant();
    const SqlTableColumn *column = m_columns.at(index.row());
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(column->alignment());
    case TitleRole:
        return column->title();
    case NameRole:
        return column->name();
    case WidthRole:
        return column->width();
    case HiddenRole:
        return column->hasAttribute(SqlTableColumn::Hidden);
    case TypeRole:
        return int(column->type());
    case PrecisionRole:
        return column->precision();
    case RequiredRole:
        return column->hasAttribute(SqlTableColumn::Required);
    case SelectableRole:
        // The attributes named Not... and No... are exclusions and are turned round for the
        // reader, so a column with none of them is selectable, searchable and exportable and shows
        // totals and averages.
        return !column->hasAttribute(SqlTableColumn::NotSelectable);
    case IdRole:
        return column->id();
    case SortableRole:
        return column->hasAttribute(SqlTableColumn::Sortable);
    case ToolTipRole:
        return column->toolTip();
    case BaseIndexRole:
        return column->baseIndex();
    case SearchRole:
        return column->hasAttribute(SqlTableColumn::SearchColumn);
    case SortedColumnRole:
        return column->hasAttribute(SqlTableColumn::SortedColumn);
    case SortOrderRole:
        return column->sortOrder();
    case SearchableRole:
        return !column->hasAttribute(SqlTableColumn::NotSearchable);
    case DefaultSortedColumnRole:
        return column->defaultSorted();
    case DefaultSortOrderRole:
        return column->defaultSortOrder();
    case ShowTotal:
        return !column->hasAttribute(SqlTableColumn::NoTotal);
    case ShowAverage:
        return !column->hasAttribute(SqlTableColumn::NoAverage);
    case ExportableRole:
        return !column->hasAttribute(SqlTableColumn::NotExportable);
    default:
        return QVariant();
    }
}

bool ColumnsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Comparing first means that writing back the current value emits no signal and schedules no
    // save.
    if (!isValidRow(index) || data(index, role) == value)
        return false;
    SqlTableColumn *column = m_columns.at(index.row());
    bool changed = true;
    bool saves = true;
    switch (role) {
    case NameRole:
        column->m_name = value.toString();
        // The state text has no field for the name, so a rename is not saved.
        saves = false;
        break;
    case WidthRole:
        column->m_width = value.toInt();
        break;
    case HiddenRole:
        if (!value.toBool())
            column->setHidden(false);
        else
            changed = hideColumn(column);
        saves = changed;
        break;
    case SelectableRole:
        column->setSelectableColumn(value.toInt() != 0);
        break;
    case SearchRole:
        // Only one column may hold this flag, so the change runs over all of them; every row whose
        // flag flips is announced there, in addition to the signal for this row below.
        setSearchColumn(column->baseIndex());
        break;
    case SortedColumnRole:
        setSortedColumn(column->baseIndex());
        break;
    case SortOrderRole:
        column->setSortOrder(value.toInt());
        break;
    case DefaultSortedColumnRole:
        column->setDefaultSorted(value.toBool());
        break;
    case DefaultSortOrderRole:
        column->setDefaultSortOrder(value.toInt());
        break;
    default:
        // The other roles describe the column and take no changes.
        saves = false;
        break;
    }
    if (saves)
        scheduleSave();
    Q_EMIT dataChanged(index, index, { role });
    return changed;
}

// Counts the shown columns, this one included, and stops at the second. With two shown, one
// remains after the hide, so it goes ahead; with one shown, the loop ends at 1 and the hide is
// refused.
bool ColumnsModel::hideColumn(SqlTableColumn *column)
{
    if (column->hasAttribute(SqlTableColumn::Required))
        return false;
    int shown = 0;
    for (const SqlTableColumn *other : m_columns) {
        if (!other->hasAttribute(SqlTableColumn::Hidden) && ++shown == 2) {
            column->setHidden(true);
            return true;
        }
    }
    return false;
}

// Saves scheduled while restoreState() runs wait for the event loop, and by then the rows are
// sorted and numbered. The model is the timer's context object, so a pending save is dropped when
// the model is destroyed.
void ColumnsModel::scheduleSave()
{
    // One deferred save per change, each writing the text as it is then.
    QTimer::singleShot(0, this, &ColumnsModel::saveState);
}

void ColumnsModel::announceRow(int row, const QList<int> &roles)
{
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, roles);
}

Qt::ItemFlags ColumnsModel::flags(const QModelIndex &index) const
{
    return isValidRow(index) ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

// Roles left out here, such as NameRole, IdRole and PrecisionRole, have no name for QML and are
// read by number through data(). QML binds to these strings, so renaming one breaks bindings that
// the C++ compiler does not check.
QHash<int, QByteArray> ColumnsModel::roleNames() const
{
    return {
        { TitleRole, "title" },
        { WidthRole, "columnWidth" },
        { HiddenRole, "hidden" },
        { TypeRole, "columnType" },
        { RequiredRole, "required" },
        { SelectableRole, "selectable" },
        { ToolTipRole, "toolTip" },
        { BaseIndexRole, "baseIndex" },
        { SearchRole, "searchRole" },
        { SortedColumnRole, "sorted" },
        { SortOrderRole, "sortOrder" },
        { SearchableRole, "searchable" },
    };
}

int ColumnsModel::indexById(int id) const
{
    for (int row = 0; row < m_columns.size(); ++row) {
        if (m_columns.at(row)->id() == id)
            return row;
    }
    return -1;
}

void ColumnsModel::move(int from, int to, int count)
{
    const int rows = int(m_columns.size());
    // The target is the new row of the block's first column, so the whole block must fit from
    // there: with five rows, a block of two can go no further than row 3.
    if (count == 0 || from == to || from < 0 || to < 0 || count < 0 || from + count > rows
        || to + count > rows)
        return;
    const bool down = from < to;
    // Qt wants the row before which the block is placed, counted as the rows stand before the
    // move. Moving row 0 down to row 2 therefore passes 3, while for a move up the target row is
    // already that place.
    beginMoveRows(QModelIndex(), from, from + count - 1, QModelIndex(), down ? to + count : to);
    // With A B C D, moving one row from 0 to 2 rotates rows 0 to 2 into B C A D; moving it back
    // from 2 to 0 gives A B C D again.
    const auto begin = m_columns.begin();
    if (down)
        std::rotate(begin + from, begin + from + count, begin + to + count);
    else
        std::rotate(begin + to, begin + from, begin + from + count);
    // Only the rows from the smaller start to the end of the block at the larger one have shifted.
    // They are numbered before saveState(), which writes visual indexes and not rows.
    const int last = std::max(from, to) + count;
    for (int row = std::min(from, to); row < last; ++row)
        m_columns.at(row)->m_visualIndex = row;
    endMoveRows();
    saveState();
}

// Writes to the columns directly instead of through setData(), so that a single save at the end
// covers all rows. Each row is announced before sortColumns() moves it, and resetSort is emitted
// once everything is in its final state.
void ColumnsModel::reset()
{
    for (int row = 0; row < m_columns.size(); ++row) {
        SqlTableColumn *column = m_columns.at(row);
        column->setHidden(!column->hasAttribute(SqlTableColumn::VisibleByDefault));
        column->m_width = column->defaultWidth();
        column->setSortedColumn(column->defaultSorted());
        column->setSortOrder(column->defaultSortOrder());
        announceRow(row, { HiddenRole, WidthRole, SortedColumnRole, SortOrderRole });
    }
    // addColumn() numbers the base indexes in order, so sorting by them brings back the order in
    // which the columns were added.
    for (SqlTableColumn *column : std::as_const(m_columns))
        column->m_visualIndex = column->baseIndex();
    sortColumns();
    saveState();
    Q_EMIT resetSort();
}

// The first pass settles whether to show or hide before anything changes, as the first change
// would otherwise alter the answer for the rest. With A and B shown and C hidden, all three end up
// shown; if none is required, the next call hides B and C and keeps A.
void ColumnsModel::checkAll()
{
    QList<int> selectable;
    bool anyHidden = false;
    bool anyRequired = false;
    for (int row = 0; row < m_columns.size(); ++row) {
        const SqlTableColumn *column = m_columns.at(row);
        if (column->hasAttribute(SqlTableColumn::Required)) {
            anyRequired = true;
            continue;
        }
        if (column->hasAttribute(SqlTableColumn::NotSelectable))
            continue;
        selectable.append(row);
        anyHidden = anyHidden || column->hasAttribute(SqlTableColumn::Hidden);
    }
    for (qsizetype i = 0; i < selectable.size(); ++i) {
        if (!anyHidden && !anyRequired && i == 0)
            continue; // the table keeps one column to show
        // Going through setData() skips columns already in the wanted state and keeps the rule of
        // hideColumn() in force.
        setData(index(selectable.at(i)), !anyHidden, HiddenRole);
    }
}

// The order of the fields must match parseState(), which reads them by position, so a new field
// belongs at the end. A shown, unsorted search column with id 3, visual index 0, width 120 and
// ascending order becomes "3:0:120:0:1:0:0".
void ColumnsModel::saveState()
{
    QStringList entries;
    entries.reserve(m_columns.size());
    for (const SqlTableColumn *column : std::as_const(m_columns)) {
        const auto flag = [column](SqlTableColumn::Attribute attribute) {
            return QString::number(column->hasAttribute(attribute) ? 1 : 0);
        };
        entries.append(QStringList { QString::number(column->id()), QString::number(column->visualIndex()),
            QString::number(column->width()), flag(SqlTableColumn::Hidden),
            flag(SqlTableColumn::SearchColumn), flag(SqlTableColumn::SortedColumn),
            QString::number(column->sortOrder()) }
                           .join(QLatin1Char(':')));
    }
    Q_EMIT stateChanged(entries.join(QLatin1Char(';')));
}

// A column without an entry keeps its settings and its visual index, and an entry whose id no
// column has is ignored.
void ColumnsModel::restoreState(const QString &state)
{
    if (state.isEmpty())
        return;
    const QHash<int, SavedColumn> saved = parseState(state);
    for (int row = 0; row < m_columns.size(); ++row) {
        SqlTableColumn *column = m_columns.at(row);
        const auto found = saved.constFind(column->id());
        if (found == saved.constEnd())
            continue;
        const QModelIndex at = index(row);
        // Only the number is set here. Sorting inside the loop would move rows under it, and some
        // columns could be visited twice or not at all.
        column->m_visualIndex = found->position;
        if (found->width > 0)
            setData(at, found->width, WidthRole);
        if (found->hidden)
            setData(at, *found->hidden != 0, HiddenRole);
        // Only a set flag is applied, because choosing a column already clears the flag on the
        // others. The sorted flag below works the same way.
        if (found->search.value_or(0) != 0)
            setData(at, true, SearchRole);
        if (found->sorted.value_or(0) != 0)
            setData(at, true, SortedColumnRole);
        if (found->sortOrder)
            setData(at, *found->sortOrder, SortOrderRole);
    }
    sortColumns();
    // A state saved with another set of columns (a column more or less, one
    // shown only with a right) records positions that leave gaps or repeat;
    // the rows keep the order they sorted into and count from 0 again.
    for (int row = 0; row < m_columns.size(); ++row)
        m_columns.at(row)->m_visualIndex = row;
}

// Swaps neighbours until a pass finds none out of order, announcing each swap as a move so that
// views and persistent indexes follow. Visual indexes 2, 0, 1 become 0, 2, 1 and then 0, 1, 2 in
// the first pass; the second finds nothing to do.
void ColumnsModel::sortColumns()
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int row = 0; row + 1 < m_columns.size(); ++row) {
            // Equal indexes must count as ordered: swapping them would repeat in every pass and
            // the loop would never end.
            if (m_columns.at(row + 1)->visualIndex() >= m_columns.at(row)->visualIndex())
                continue;
            // The destination is the place after the next row, hence row + 2; row + 1 is where the
            // row already stands, and beginMoveRows() refuses that.
            beginMoveRows(QModelIndex(), row, row, QModelIndex(), row + 2);
            m_columns.swapItemsAt(row, row + 1);
            endMoveRows();
            swapped = true;
        }
    }
}

// A base index that no column has clears the flag everywhere. Nothing is saved here; setData()
// schedules the save for its own calls.
void ColumnsModel::setSearchColumn(int baseIndex)
{
    for (int row = 0; row < m_columns.size(); ++row) {
        SqlTableColumn *column = m_columns.at(row);
        const bool search = column->baseIndex() == baseIndex;
        if (column->hasAttribute(SqlTableColumn::SearchColumn) == search)
            continue;
        column->setSearchColumn(search);
        announceRow(row, { SearchRole });
    }
}

void ColumnsModel::setSortedColumn(int baseIndex)
{
    for (int row = 0; row < m_columns.size(); ++row) {
        SqlTableColumn *column = m_columns.at(row);
        const bool sorted = column->baseIndex() == baseIndex;
        // The chosen column keeps its direction and the others return to ascending, so an unsorted
        // column that was descending is also changed and announced.
        const int order = sorted ? column->sortOrder() : int(Qt::AscendingOrder);
        if (column->hasAttribute(SqlTableColumn::SortedColumn) == sorted && column->sortOrder() == order)
            continue;
        column->setSortedColumn(sorted);
        column->setSortOrder(order);
        announceRow(row, { SortedColumnRole, SortOrderRole });
    }
}

int ColumnsModel::getSortedColumnIndex() const
{
    for (const SqlTableColumn *column : m_columns) {
        if (column->hasAttribute(SqlTableColumn::SortedColumn))
            return column->visualIndex();
    }
    return -1;
}

QStringList ColumnsModel::listActiveColumns() const
{
    QStringList names;
    for (const SqlTableColumn *column : m_columns) {
        if (!column->hasAttribute(SqlTableColumn::Hidden))
            names.append(column->name());
    }
    return names;
}

QStringList ColumnsModel::listActiveColumnsInVisualOrder() const
{
    QStringList names;
    for (const SqlTableColumn *column : activeInVisualOrder())
        names.append(column->name());
    return names;
}

QStringList ColumnsModel::listActiveTitlesInVisualOrder() const
{
    QStringList titles;
    for (const SqlTableColumn *column : activeInVisualOrder())
        titles.append(column->title());
    return titles;
}

QStringList ColumnsModel::listActiveFormatsInVisualOrder() const
{
    QStringList formats;
    for (const SqlTableColumn *column : activeInVisualOrder()) {
        const QString decimals = QString::number(column->precision());
        switch (column->type()) {
        case SqlTableColumn::Money:
            formats.append(QStringLiteral("money:") + decimals);
            break;
        case SqlTableColumn::Double:
            formats.append(QStringLiteral("number:") + decimals);
            break;
        case SqlTableColumn::Percent:
            formats.append(QStringLiteral("percent:") + decimals);
            break;
        case SqlTableColumn::Integer:
            formats.append(QStringLiteral("integer"));
            break;
        default:
            // The empty entry keeps this list in step with the names and titles in visual order:
            // the same position means the same column in all three.
            formats.append(QString());
        }
    }
    return formats;
}

QStringList ColumnsModel::listActiveTotaledInVisualOrder() const
{
    QStringList names;
    for (const SqlTableColumn *column : activeInVisualOrder()) {
        const auto type = column->type();
        const bool numeral = type == SqlTableColumn::Money || type == SqlTableColumn::Double
            || type == SqlTableColumn::Percent || type == SqlTableColumn::Integer;
        // Columns are left out here, so this list is matched to the others by name and not by
        // position.
        if (numeral && !column->hasAttribute(SqlTableColumn::NoTotal))
            names.append(column->name());
    }
    return names;
}

QList<const SqlTableColumn *> ColumnsModel::activeInVisualOrder() const
{
    QList<const SqlTableColumn *> shown;
    for (const SqlTableColumn *column : m_columns) {
        if (!column->hasAttribute(SqlTableColumn::Hidden))
            shown.append(column);
    }
    // A stable sort keeps the row order for equal visual indexes, as sortColumns() does.
    std::stable_sort(shown.begin(), shown.end(),
        [](const SqlTableColumn *a, const SqlTableColumn *b) { return a->visualIndex() < b->visualIndex(); });
    return shown;
}

#include "moc_ColumnsModel.cpp"
