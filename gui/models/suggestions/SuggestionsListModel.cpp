/*
 * Keeps (identifier, text) pairs in one list and serves them to views by role. Additions and
 * removals run between the begin and end calls that keep views and proxies in step. Subclasses
 * reach m_items directly and must make those announcements themselves once a view is attached.
 */
#include "SuggestionsListModel.h"

#include <algorithm>

SuggestionsListModel::SuggestionsListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int SuggestionsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant SuggestionsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    switch (role) {
    case TextRole:
        return m_items.at(index.row()).second;
    case ItemIdRole:
        return m_items.at(index.row()).first;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SuggestionsListModel::roleNames() const
{
    return { { TextRole, "text" }, { ItemIdRole, "itemId" } };
}

void SuggestionsListModel::addItem(const QString &id, const QString &text)
{
    // The old size is the new row's index: with 3 entries, row 3 is announced and then filled.
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append({ id, text });
    endInsertRows();
}

bool SuggestionsListModel::contains(const QString &id) const
{
    return std::any_of(m_items.cbegin(), m_items.cend(),
        [&id](const QPair<QString, QString> &item) { return item.first == id; });
}

void SuggestionsListModel::clear()
{
    // An empty list would announce the range 0 to -1, which beginRemoveRows() does not accept.
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
    m_items.clear();
    endRemoveRows();
}

#include "moc_SuggestionsListModel.cpp"
