/*
 * Maps a filtered list onto a source list through m_rows, the source row numbers that
 * filterAcceptsRow() accepts. Reads and writes translate the index and go on to the source, which
 * holds the data. Changes travel the other way: handlers of the source's signals update m_rows and
 * announce the matching change to this model's views. m_rows must stay ascending and free of
 * repeats, because the lookups are binary searches. A subclass that changes its own rule has to
 * open a reset and call refilterWithinReset() inside it.
 */
#include "ColumnFilterModel.h"

#include <algorithm>

ColumnFilterModel::ColumnFilterModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void ColumnFilterModel::setSourceModel(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    beginResetModel();
    // Cut one by one, so that connections made elsewhere between the two objects survive.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    if (source) {
        m_connections = {
            connect(source, &QAbstractItemModel::dataChanged, this, &ColumnFilterModel::sourceDataChanged),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &ColumnFilterModel::sourceRowsAboutToBeRemoved),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &ColumnFilterModel::sourceRowsRemoved),
            connect(source, &QAbstractItemModel::rowsInserted, this, &ColumnFilterModel::sourceRowsInserted),
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                &ColumnFilterModel::sourceLayoutAboutToBeChanged),
            connect(source, &QAbstractItemModel::rowsMoved, this, &ColumnFilterModel::sourceLayoutChanged),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                &ColumnFilterModel::sourceLayoutAboutToBeChanged),
            connect(source, &QAbstractItemModel::layoutChanged, this, &ColumnFilterModel::sourceLayoutChanged),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::modelReset, this,
                [this] {
                    // The source has its new rows only now, so the filter is asked here and not
                    // when the reset began.
                    m_rows = acceptedRows();
                    endResetModel();
                }),
            connect(source, &QObject::destroyed, this,
                [this] {
                    // Only the QObject part of the source is left at this point, so the rows are
                    // emptied without asking it anything.
                    beginResetModel();
                    m_connections.clear();
                    m_rows.clear();
                    endResetModel();
                }),
        };
    }
    m_rows = acceptedRows();
    endResetModel();
}

QModelIndex ColumnFilterModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!m_source || sourceIndex.model() != m_source)
        return {};
    // With m_rows {0, 2, 5}, source row 2 is found at index 1; source row 3 lands on the 5,
    // differs from it and gives an invalid index.
    const auto at = std::lower_bound(m_rows.cbegin(), m_rows.cend(), sourceIndex.row());
    if (at == m_rows.cend() || *at != sourceIndex.row())
        return {};
    return index(int(at - m_rows.cbegin()), 0);
}

QModelIndex ColumnFilterModel::mapToSource(const QModelIndex &index) const
{
    if (!m_source || index.model() != this || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    return m_source->index(m_rows.at(index.row()), 0);
}

int ColumnFilterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ColumnFilterModel::data(const QModelIndex &index, int role) const
{
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? source.data(role) : QVariant();
}

bool ColumnFilterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const QModelIndex source = mapToSource(index);
    // Nothing is emitted here: the source's own dataChanged() comes back through
    // sourceDataChanged().
    return source.isValid() && m_source->setData(source, value, role);
}

Qt::ItemFlags ColumnFilterModel::flags(const QModelIndex &index) const
{
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? m_source->flags(source) : Qt::NoItemFlags;
}

QHash<int, QByteArray> ColumnFilterModel::roleNames() const
{
    return m_source ? m_source->roleNames() : QAbstractListModel::roleNames();
}

void ColumnFilterModel::refilterWithinReset()
{
    m_rows = acceptedRows();
}

QList<int> ColumnFilterModel::acceptedRows() const
{
    QList<int> rows;
    const int count = m_source ? m_source->rowCount() : 0;
    for (int row = 0; row < count; ++row) {
        if (filterAcceptsRow(row, QModelIndex()))
            rows.append(row);
    }
    return rows;
}

void ColumnFilterModel::moveTo()
{
    // One run of rows at a time, each against the rows accepted now: a view
    // told of a run may change the source again before the next one (a
    // model that shows a column as another is inserted), and the call made
    // then has brought the rows to what it accepted.
    while (stepTowards(acceptedRows())) { }
}

// From {0, 1, 2, 5} towards {0, 3, 4, 5}, the first call removes 1 and 2, the second inserts 3 and
// 4 before the 5, and the third finds nothing to do and returns false.
bool ColumnFilterModel::stepTowards(const QList<int> &rows)
{
    // The last run of rows that go, so that the indexes before it hold.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (std::binary_search(rows.cbegin(), rows.cend(), m_rows.at(i)))
            continue;
        qsizetype first = i;
        while (first > 0 && !std::binary_search(rows.cbegin(), rows.cend(), m_rows.at(first - 1)))
            --first;
        beginRemoveRows(QModelIndex(), int(first), int(i));
        m_rows.remove(first, i - first + 1);
        endRemoveRows();
        return true;
    }
    // With none to go, the rows held are a subsequence of `rows`: the first
    // run that comes ends at the next row already held.
    for (qsizetype j = 0; j < rows.size(); ++j) {
        if (j < m_rows.size() && m_rows.at(j) == rows.at(j))
            continue;
        // No source row is -1, so when nothing is held from here on, the run extends to the end of
        // `rows`.
        const int held = j < m_rows.size() ? m_rows.at(j) : -1;
        qsizetype last = j;
        while (last + 1 < rows.size() && rows.at(last + 1) != held)
            ++last;
        beginInsertRows(QModelIndex(), int(j), int(last));
        m_rows = m_rows.first(j) + rows.mid(j, last - j + 1) + m_rows.sliced(j);
        endInsertRows();
        return true;
    }
    return false;
}

void ColumnFilterModel::sourceDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (topLeft.parent().isValid())
        return;
    // The changed data may be what the filter reads, such as a column's hidden flag, so rows come
    // and go before the indexes below are worked out.
    moveTo();
    // The rows of the range still shown: one run, as the order holds.
    const auto first = std::lower_bound(m_rows.cbegin(), m_rows.cend(), topLeft.row());
    // The end is one past the last match: with m_rows {1, 3, 6} and source rows 2 to 6 changed, it
    // is 3 and the signal covers indexes 1 to 2.
    const auto end = std::upper_bound(first, m_rows.cend(), bottomRight.row());
    if (first != end)
        Q_EMIT dataChanged(
            index(int(first - m_rows.cbegin()), 0), index(int(end - m_rows.cbegin()) - 1, 0), roles);
}

void ColumnFilterModel::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    // The removal is announced while the source still has its rows, so views can read them a last
    // time. m_rows stays as it is until sourceRowsRemoved().
    const auto from = std::lower_bound(m_rows.cbegin(), m_rows.cend(), first);
    const auto to = std::upper_bound(from, m_rows.cend(), last);
    // None of the rows that go is shown. m_removingFirst stays -1, which tells sourceRowsRemoved()
    // to renumber without closing a removal.
    if (from == to)
        return;
    m_removingFirst = int(from - m_rows.cbegin());
    m_removingLast = int(to - m_rows.cbegin()) - 1;
    beginRemoveRows(QModelIndex(), m_removingFirst, m_removingLast);
}

void ColumnFilterModel::sourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const bool removing = m_removingFirst >= 0;
    if (removing)
        m_rows.remove(m_removingFirst, m_removingLast - m_removingFirst + 1);
    const int count = last - first + 1;
    // Rows behind the gap move up, even when no shown row went. With m_rows {1, 3, 4, 7} and
    // source rows 3 to 4 removed, indexes 1 and 2 go and the 7 becomes 5.
    for (int &row : m_rows) {
        if (row > last)
            row -= count;
    }
    // Cleared before endRemoveRows(), because a view told by it may change the source again and
    // start another removal.
    m_removingFirst = m_removingLast = -1;
    if (removing)
        endRemoveRows();
}

void ColumnFilterModel::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    // Renumbered first, and even if no new row is accepted, as the held rows now stand further
    // down. With m_rows {0, 2} and two rows inserted at 1, it becomes {0, 4}; if both are
    // accepted, they enter at index 1 and give {0, 1, 2, 4}.
    for (int &row : m_rows) {
        if (row >= first)
            row += count;
    }
    QList<int> added;
    for (int row = first; row <= last; ++row) {
        if (filterAcceptsRow(row, QModelIndex()))
            added.append(row);
    }
    if (added.isEmpty())
        return;
    const int at = int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), first) - m_rows.cbegin());
    beginInsertRows(QModelIndex(), at, at + int(added.size()) - 1);
    m_rows = m_rows.first(at) + added + m_rows.sliced(at);
    endInsertRows();
}

void ColumnFilterModel::sourceLayoutAboutToBeChanged()
{
    // Emitted before the indexes are collected, since listeners may create persistent indexes in
    // answer to it.
    Q_EMIT layoutAboutToBeChanged();
    m_layoutIndexes = persistentIndexList();
    m_layoutSources.clear();
    // A persistent index of the source follows its row through the change, which a plain row
    // number would not. Source row moves take this path too.
    for (const QModelIndex &index : std::as_const(m_layoutIndexes))
        m_layoutSources.append(QPersistentModelIndex(mapToSource(index)));
}

void ColumnFilterModel::sourceLayoutChanged()
{
    // Asked afresh instead of reordered, which keeps m_rows ascending in the source's new order.
    m_rows = acceptedRows();
    QModelIndexList moved;
    // Both lists must keep the same order and length, as they are paired by position. A row no
    // longer accepted maps to an invalid index, and its persistent index becomes invalid with it.
    for (const QPersistentModelIndex &source : std::as_const(m_layoutSources))
        moved.append(mapFromSource(source));
    changePersistentIndexList(m_layoutIndexes, moved);
    m_layoutIndexes.clear();
    m_layoutSources.clear();
    Q_EMIT layoutChanged();
}

#include "moc_ColumnFilterModel.cpp"
