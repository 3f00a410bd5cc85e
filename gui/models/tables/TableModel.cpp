/*
 * Serves rows held in memory to Qt views, with the columns chosen and ordered by a separate column
 * model. setColumns() or shareColumns() supplies that model and its proxies, and
 * forwardActiveColumns() turns row changes in the active columns into column changes of the table.
 * A cell read goes from view row and visible column through rowWithOffset() and columnWithOffset()
 * to a place in dataSet, then through formatData(). Column facts come from a cache that must be
 * dropped when the shown columns change. setDataSet() replaces the rows, sorts them and resets the
 * model, which also rebuilds the row colours.
 */
#include "TableModel.h"

#include "ActiveColumnsModel.h"
#include "ColumnsModel.h"
#include "SearchColumnsModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/rights/RightsChecker.h"

#include <QCryptographicHash>
#include <QSize>

TableModel::TableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    connect(this, &QAbstractItemModel::modelReset, this, &TableModel::updateRowColors);
    // Inserted rows get their colours at the same positions, so the colours of later rows move
    // along with them. qBound() keeps the position legal when the colour list is shorter than the
    // table.
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            m_rowColors.insert(qBound(0, row, int(m_rowColors.size())), rowColor(row));
    });
    connect(this, &TableModel::hasTotalHeaderChanged, this, &TableModel::headerHeightChanged);
    connect(this, &TableModel::hasAverageHeaderChanged, this, &TableModel::headerHeightChanged);
}

TableModel::~TableModel() = default;

int TableModel::rowCount(const QModelIndex &) const
{
    const int stored = int(dataSet.size());
    // With 25 stored rows, offset 20 and limit 10 the window has 5 rows; with offset 30 the
    // difference is -5 and qMax() makes it 0.
    if (m_limitCount > 0)
        return qMax(0, qMin(stored - m_limitOffset, m_limitCount));
    return stored;
}

int TableModel::columnCount(const QModelIndex &) const
{
    return m_activeColumns ? m_activeColumns->rowCount() : 0;
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    const int r = rowWithOffset(index.row());
    if (r > dataSet.size())
        return {};
    // The later reads of dataSet rely on this flag, because the check above lets a row equal to
    // dataSet.size() through.
    const bool storedRow = r >= 0 && r < dataSet.size();
    if (role == Qt::DisplayRole) {
        const int c = columnWithOffset(index.column());
        if (!storedRow || c < 0 || c >= dataSet.at(r).size())
            return {};
        // formatData() takes the visible column, while the value is fetched by base index; the two
        // differ once columns are hidden or moved.
        return formatData(index.column(), dataSet.at(r).at(c));
    }
    // Tested before FirstColumnRole, since key roles are above that limit too. Role 358 asks for
    // base index 2.
    if (role >= KeyRoleBase) {
        // A key's role reads its own column, shown or not, and formats it by
        // that column's rule.
        const int columnRow = columnRowOfBaseIndex(role - KeyRoleBase);
        if (!storedRow || columnRow < 0)
            return {};
        const QModelIndex shown = m_activeColumns->mapFromSource(m_columns->index(columnRow, 0));
        // A hidden column has no visible position, so its base index is used directly, and its
        // value is returned unformatted below. That works only while columnsSource() is the column
        // model itself; with another source the result is empty.
        const int c = shown.isValid() ? columnWithOffset(shown.row())
                                      : (columnsSource() == m_columns ? role - KeyRoleBase : -1);
        if (c < 0 || c >= dataSet.at(r).size())
            return {};
        if (shown.isValid())
            return formatData(shown.row(), dataSet.at(r).at(c));
        return dataSet.at(r).at(c);
    }
    if (role >= FirstColumnRole) {
        const CachedColumn *cached = cachedColumn(index.column());
        if (!cached)
            return {};
        return int(cached->type);
    }
    // The cell's own tooltip wins over the row's. Both hooks receive stored positions: the row
    // with the window offset added, the column as a base index.
    if (role == Qt::ToolTipRole) {
        const int c = columnWithOffset(index.column());
        const QString text = columnToolTip(r, c);
        return text.isEmpty() ? rowToolTip(r) : text;
    }
    if (role == Qt::TextAlignmentRole) {
        if (index.column() < 0 || !m_activeColumns)
            return {};
        return m_activeColumns->index(index.column(), 0).data(Qt::TextAlignmentRole);
    }
    return {};
}

// Writes the raw value to its stored place, through the row window and the column order. The
// method itself neither sorts again nor recalculates totals. Other roles and positions outside the
// row go to the base class, which refuses them.
bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole) {
        const int r = rowWithOffset(index.row());
        const int c = columnWithOffset(index.column());
        if (r >= 0 && r < dataSet.size() && c >= 0 && c < dataSet.at(r).size()) {
            dataSet[r][c] = value;
            Q_EMIT dataChanged(index, index, { Qt::EditRole });
            return true;
        }
    }
    return QAbstractTableModel::setData(index, value, role);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headerName(section);
    // The width comes from the visible column, with 50 for a section outside the shown ones; the
    // height is left at 0.
    if (role == Qt::SizeHintRole) {
        if (!m_activeColumns || section < 0 || section >= m_activeColumns->rowCount())
            return QSize(50, 0);
        return QSize(m_activeColumns->index(section, 0).data(ColumnsModel::WidthRole).toInt(), 0);
    }
    return {};
}

// Later inserts win on equal role numbers: first the column keys, then the column model's own
// roles, then the three fixed names. A column "city" with base index 2 becomes role 358. Without a
// column model just the fixed names remain.
QHash<int, QByteArray> TableModel::roleNames() const
{
    QHash<int, QByteArray> names;
    if (m_columns) {
        for (int row = 0; row < m_columns->rowCount(); ++row) {
            const QModelIndex column = m_columns->index(row, 0);
            names.insert(KeyRoleBase + column.data(ColumnsModel::BaseIndexRole).toInt(),
                column.data(ColumnsModel::NameRole).toString().toUtf8());
        }
        const QHash<int, QByteArray> columnNames = m_columns->roleNames();
        for (auto it = columnNames.begin(); it != columnNames.end(); ++it)
            names.insert(it.key(), it.value());
    }
    names.insert(Qt::DisplayRole, "displayValue");
    names.insert(Qt::TextAlignmentRole, "textAlignmentValue");
    names.insert(Qt::ToolTipRole, "toolTipValue");
    return names;
}

void TableModel::setColumns(ColumnsModel *columns, const QString &key, bool hashTitles)
{
    // Going on with the same model would be harmful: if this table owns it, the code below would
    // schedule it for deletion and then keep using it.
    if (m_columns == columns && columns && (!m_activeColumns || m_activeColumns->parent() == this))
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_columnsConnections))
        disconnect(connection);
    m_columnsConnections.clear();
    const bool shared = m_activeColumns && m_activeColumns->parent() != this;
    // deleteLater() keeps the old model alive until control returns to the event loop, so the
    // proxies can still be moved off it below. A model with another parent is left alone.
    if (m_columns && m_columns->parent() == this)
        m_columns->deleteLater();
    m_columns = columns;
    if (!columns) {
        // Shared proxies are let go without touching their source, because the holder goes on
        // using them.
        if (shared) {
            beginResetModel();
            leaveSharedColumns();
            dropColumnCache();
            endResetModel();
            return;
        }
        // The proxies must not go on reading a model that is going away.
        if (m_activeColumns) {
            beginResetModel();
            m_activeColumns->setSourceModel(nullptr);
            m_searchColumns->setSourceModel(nullptr);
            dropColumnCache();
            endResetModel();
        }
        return;
    }
    // A model without a parent is adopted, and is deleted when this table later gets other
    // columns.
    if (!columns->parent())
        columns->setParent(this);

    beginResetModel();
    // Another table's shown columns stay with their own column model.
    leaveSharedColumns();
    // The proxies are made once and then reused for later column models. Their signals are
    // connected just here, since a second set of connections would open each column change twice.
    if (!m_activeColumns) {
        m_activeColumns = new ActiveColumnsModel(this);
        forwardActiveColumns();
    }
    if (!m_searchColumns)
        m_searchColumns = new SearchColumnsModel(this);
    m_activeColumns->setSourceModel(columns);
    m_searchColumns->setSourceModel(columns);
    dropColumnCache();
    endResetModel();

    // Without a key the user's arrangement is neither restored nor saved.
    if (key.isEmpty()) {
        updateSort();
    } else {
        // User id 7 and key "orders" give "ColumnOptions_7_orders", so users do not share an
        // arrangement.
        QString settingsKey
            = QStringLiteral("ColumnOptions_%1_%2").arg(RightsChecker::getInstance()->getUserId()).arg(key);
        // The hash of the titles ties the saved state to this set of columns: a changed title or
        // title order leads to another key. It is taken before restoreState(), so the saved
        // arrangement cannot influence it.
        if (hashTitles) {
            QString titles;
            for (int row = 0; row < columns->rowCount(); ++row)
                titles += columns->index(row, 0).data(ColumnsModel::TitleRole).toString();
            settingsKey += QLatin1Char('_')
                + QString::fromLatin1(
                    QCryptographicHash::hash(titles.toUtf8(), QCryptographicHash::Md5).toHex());
        }
        // Restoring comes after endResetModel(), because forwarded column changes open changes of
        // their own. It comes before connectColumns(), so state signals raised by it are not
        // written back.
        columns->restoreState(ConfigurationManager::getInstance()->getLocalValue(settingsKey).toString());
        connectColumns(settingsKey);
        updateSort();
    }
    Q_EMIT columnsChanged();
}

void TableModel::connectColumns(const QString &settingsKey)
{
    // The key is captured by value, as the lambda outlives the caller's string. Recording the
    // connection lets the next change of columns stop saving under this key.
    m_columnsConnections.append(
        connect(m_columns, &ColumnsModel::stateChanged, this, [settingsKey](const QString &state) {
            ConfigurationManager::getInstance()->setLocalValue(settingsKey, state, false);
        }));
    connectResetSort();
}

// Connects to the current m_columns, which callers must have set. Tables sharing one column model
// each connect here and clear their own sort.
void TableModel::connectResetSort()
{
    m_columnsConnections.append(connect(m_columns, &ColumnsModel::resetSort, this, [this] {
        clearSort(QString());
        updateSort();
        Q_EMIT columnsChanged();
    }));
}

void TableModel::shareColumns(TableModel *holder)
{
    if (!holder || holder == this || !holder->m_columns || !holder->m_activeColumns)
        return;
    // Already showing this holder's columns, so no reset is needed.
    if (m_columns == holder->m_columns && m_activeColumns == holder->m_activeColumns)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_columnsConnections))
        disconnect(connection);
    m_columnsConnections.clear();
    beginResetModel();
    // Must come before the deletions below: it clears the pointers to another table's proxies, so
    // what is left in them belongs to this table.
    leaveSharedColumns();
    if (m_columns && m_columns->parent() == this)
        m_columns->deleteLater();
    // Columns of its own go.
    if (m_activeColumns) {
        // The old proxy lives on until the event loop deletes it; still connected, it could report
        // column changes for columns no longer shown.
        disconnect(m_activeColumns, nullptr, this, nullptr);
        m_activeColumns->deleteLater();
    }
    if (m_searchColumns)
        m_searchColumns->deleteLater();
    m_columns = holder->m_columns;
    m_activeColumns = holder->m_activeColumns;
    m_searchColumns = holder->m_searchColumns;
    // From here on, a column shown, hidden or moved in the holder's set changes this table too.
    forwardActiveColumns();
    dropColumnCache();
    endResetModel();
    // The holder saves every change of the columns' state; the sort each
    // table keeps of its own.
    connectResetSort();
    updateSort();
    Q_EMIT columnsChanged();
}

// Ownership is read from the parent of the active columns. Borrowed proxies are disconnected and
// forgotten, not deleted, and m_columns is left for the caller to replace. Callers have a model
// reset open, as the columns vanish here.
void TableModel::leaveSharedColumns()
{
    if (!m_activeColumns || m_activeColumns->parent() == this)
        return;
    disconnect(m_activeColumns, nullptr, this, nullptr);
    m_activeColumns = nullptr;
    m_searchColumns = nullptr;
}

// The table's columns are the rows of its active columns: a column shown,
// hidden or moved in the column model reaches the views as a column change.
void TableModel::forwardActiveColumns()
{
    connect(m_activeColumns, &QAbstractItemModel::rowsAboutToBeInserted, this,
        [this](const QModelIndex &, int first, int last) { beginInsertColumns({}, first, last); });
    // The cache goes before endInsertColumns(), because views may read cells as soon as that
    // signals. With 3 cached entries and 4 columns, the last one would find no entry.
    connect(m_activeColumns, &QAbstractItemModel::rowsInserted, this, [this] {
        dropColumnCache();
        endInsertColumns();
    });
    connect(m_activeColumns, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex &, int first, int last) { beginRemoveColumns({}, first, last); });
    connect(m_activeColumns, &QAbstractItemModel::rowsRemoved, this, [this] {
        dropColumnCache();
        endRemoveColumns();
    });
    // A new column order: every cell may show another column.
    connect(
        m_activeColumns, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
    // The cache is dropped before the reset ends, so views reading again get the new order.
    connect(m_activeColumns, &QAbstractItemModel::layoutChanged, this, [this] {
        dropColumnCache();
        endResetModel();
    });
    // Not forwarded as a table reset: setColumns() already holds one open while it changes the
    // source, and a second would nest inside it.
    connect(m_activeColumns, &QAbstractItemModel::modelReset, this, [this] { dropColumnCache(); });
    connect(m_activeColumns, &QAbstractItemModel::rowsMoved, this, [this] { dropColumnCache(); });
}

// Rebuilds the cache on the first read after dropColumnCache(). The pointer leads into
// m_columnCache, so it must not be kept across a change of columns. It is null without active
// columns or for a position outside them.
const TableModel::CachedColumn *TableModel::cachedColumn(int column) const
{
    if (!m_activeColumns)
        return nullptr;
    if (!m_columnCacheValid) {
        m_columnCache.clear();
        const int count = m_activeColumns->rowCount();
        m_columnCache.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QModelIndex index = m_activeColumns->index(i, 0);
            m_columnCache.append({ index.data(ColumnsModel::BaseIndexRole).toInt(),
                SqlTableColumn::Type(index.data(ColumnsModel::TypeRole).toInt()),
                index.data(ColumnsModel::PrecisionRole).toInt() });
        }
        m_columnCacheValid = true;
    }
    return column >= 0 && column < m_columnCache.size() ? &m_columnCache.at(column) : nullptr;
}

// Null until columns are set, and again once the model is destroyed, since the member is a
// QPointer.
ColumnsModel *TableModel::columns() const
{
    return m_columns;
}

ActiveColumnsModel *TableModel::activeColumns() const
{
    return m_activeColumns;
}

SearchColumnsModel *TableModel::searchColumns() const
{
    return m_searchColumns;
}

int TableModel::columnIndex(const QString &key) const
{
    if (!m_activeColumns)
        return -1;
    for (int column = 0; column < columnCount(); ++column) {
        const QString name = m_activeColumns->index(column, 0).data(ColumnsModel::NameRole).toString();
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QString TableModel::columnName(int column) const
{
    if (!m_activeColumns || column < 0 || column >= columnCount())
        return {};
    return m_activeColumns->index(column, 0).data(ColumnsModel::NameRole).toString();
}

// If the shown columns have base indexes 3, 0 and 5, visible column 2 gives 5. A position outside
// them gives 0, so the result does not prove that the column exists. Without active columns the
// position is returned unchanged.
int TableModel::columnWithOffset(int column) const
{
    if (!m_activeColumns)
        return column;
    const CachedColumn *cached = cachedColumn(column);
    return cached ? cached->baseIndex : 0;
}

// Overrides decide which model's rows describe the stored values; valuePosition(), cellData(),
// rowId() and the key roles in data() follow that choice.
QAbstractItemModel *TableModel::columnsSource() const
{
    return m_columns;
}

// With a limit set and offset 20, view row 3 is stored row 23. A limit of 0 or less switches the
// window off and the offset is ignored.
int TableModel::rowWithOffset(int row) const
{
    return m_limitCount > 0 ? row + m_limitOffset : row;
}

int TableModel::baseIndexOfColumnRow(int row) const
{
    return m_columns ? m_columns->index(row, 0).data(ColumnsModel::BaseIndexRole).toInt() : row;
}

int TableModel::columnRowOfBaseIndex(int baseIndex) const
{
    if (!m_columns)
        return -1;
    const int rows = m_columns->rowCount();
    // Before any move a column's row is its base index.
    if (baseIndex >= 0 && baseIndex < rows && baseIndexOfColumnRow(baseIndex) == baseIndex)
        return baseIndex;
    // After moves the rows are searched. With base indexes 2, 0, 1 in row order, base index 0
    // fails the shortcut at row 0 and is found at row 1.
    for (int row = 0; row < rows; ++row) {
        if (baseIndexOfColumnRow(row) == baseIndex)
            return row;
    }
    return -1;
}

// Rows of the column model map by their base index and rows of the active columns by visible
// position. For another source, row i is taken to describe value i.
int TableModel::valuePosition(int sourcePosition) const
{
    QAbstractItemModel *source = columnsSource();
    if (source && source == m_columns)
        return baseIndexOfColumnRow(sourcePosition);
    if (source && source == m_activeColumns)
        return columnWithOffset(sourcePosition);
    return sourcePosition;
}

QVariant TableModel::cellData(int row, const QString &column) const
{
    QAbstractItemModel *source = columnsSource();
    if (!source)
        return {};
    int position = -1;
    for (int i = 0; i < source->rowCount(); ++i) {
        if (source->index(i, 0).data(ColumnsModel::NameRole).toString() == column) {
            position = valuePosition(i);
            break;
        }
    }
    // rowItems() is empty for a row outside the data, so the size check below covers a bad row as
    // well as a short one.
    const QList<QVariant> values = rowItems(row);
    if (position < 0 || position >= values.size())
        return {};
    return values.at(position);
}

QList<QVariant> TableModel::rowItems(int row) const
{
    const int r = rowWithOffset(row);
    // The view row is checked too: with offset 20, row -1 would otherwise become stored row 19.
    if (row < 0 || r < 0 || r >= dataSet.size())
        return {};
    return dataSet.at(r);
}

// Pass useOffset as false when the row is already a stored position. The id column is matched
// ignoring case; if it is absent or the row is too short for it, the stored row number stands in
// as the id.
QString TableModel::rowId(int row, bool useOffset) const
{
    const int r = useOffset ? rowWithOffset(row) : row;
    QAbstractItemModel *source = columnsSource();
    if (!source || r < 0 || r >= dataSet.size())
        return QString::number(r);
    const QString idName = m_rowIdName.toLower();
    for (int i = 0; i < source->rowCount(); ++i) {
        if (source->index(i, 0).data(ColumnsModel::NameRole).toString().toLower() != idName)
            continue;
        const int b = valuePosition(i);
        if (b < 0 || b >= dataSet.at(r).size())
            return QString::number(r);
        return dataSet.at(r).at(b).toString();
    }
    return QString::number(r);
}

// The result is a view row, as cellData() adds the offset: with a limit and offset 20, an id in
// stored row 23 gives 3, and rows before the window are not found. Of duplicate ids the first
// wins.
int TableModel::rowIndexById(const QString &id) const
{
    for (int i = 0; i < dataSet.size(); ++i) {
        if (cellData(i, m_rowIdName).toString() == id)
            return i;
    }
    return -1;
}

void TableModel::setRowIdName(const QString &name)
{
    if (m_rowIdName == name)
        return;
    m_rowIdName = name;
    Q_EMIT rowIdNameChanged();
}

void TableModel::setIsIdIntType(bool isInt)
{
    if (m_isIdIntType == isInt)
        return;
    m_isIdIntType = isInt;
    Q_EMIT isIdIntTypeChanged();
}

void TableModel::setDataSet(const QList<QList<QVariant>> &rows)
{
    dataSet = rows;
    setCount(int(dataSet.size()));
    // The m_count test protects first() on an empty table. The sort column is a position in the
    // row values, hence the comparison with the width of the first row.
    if (sortColumnIndex >= 0 && m_count != 0 && sortColumnIndex < dataSet.first().size())
        sortData(sortColumnIndex, m_sortOrder);
    select();
}

// The total count and check marks are cleared even when no rows are stored, so this happens before
// the early return. The window goes back to its start, but its size stays.
void TableModel::clear()
{
    setTotalCount(0);
    if (m_checkable)
        m_checkedRows.clear();
    if (dataSet.isEmpty())
        return;
    beginResetModel();
    dataSet.clear();
    setCount(0);
    if (m_limitCount != 0)
        m_limitOffset = 0;
    resetTotalHeader();
    endResetModel();
}

// rowCount() reads dataSet and not m_count, so code that adds or removes stored rows must update
// the count here as well.
void TableModel::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT countChanged(count);
}

void TableModel::setTotalCount(int totalCount)
{
    if (m_totalCount == totalCount)
        return;
    m_totalCount = totalCount;
    Q_EMIT totalCountChanged(totalCount);
}

// Announces the new limit but does not itself reset the model.
void TableModel::setLimitCount(int count)
{
    if (m_limitCount == count)
        return;
    m_limitCount = count;
    Q_EMIT limitCountChanged(count);
}

void TableModel::setTable(const QString &name)
{
    m_tableName = name;
}

// Loads nothing here: the reset makes views read dataSet again and, through modelReset, rebuilds
// the row colours.
void TableModel::select()
{
    beginResetModel();
    resetTotalHeader();
    endResetModel();
}

// Overrides get a view row, without the window offset, and are called after resets and row
// insertions.
QString TableModel::rowColor(int) const
{
    return {};
}

QString TableModel::columnColor(int, int) const
{
    return {};
}

// Unlike rowColor(), this gets the stored row from data(), with the offset already added.
QString TableModel::rowToolTip(int) const
{
    return {};
}

// An empty text makes data() fall back to rowToolTip().
QString TableModel::columnToolTip(int, int) const
{
    return {};
}

// Colours set here last until the next model reset, when updateRowColors() replaces them with
// those from rowColor().
void TableModel::setRowColors(const QStringList &colors)
{
    if (m_rowColors == colors)
        return;
    m_rowColors = colors;
    Q_EMIT rowColorsChanged();
}

// Makes one entry per view row, so the list follows the window and not the whole of dataSet.
void TableModel::updateRowColors()
{
    m_rowColors.clear();
    const int rows = rowCount();
    m_rowColors.reserve(rows);
    for (int row = 0; row < rows; ++row)
        m_rowColors.append(rowColor(row));
    Q_EMIT rowColorsChanged();
}

// A variant that holds no QObject gives a null parent, which leaves the table without an owner in
// the object tree.
void TableModel::changeParent(const QVariant &newParent)
{
    setParent(newParent.value<QObject *>());
}

#include "moc_TableModel.cpp"
