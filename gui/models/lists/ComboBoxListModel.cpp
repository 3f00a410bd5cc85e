#include "ComboBoxListModel.h"

ComboBoxListModel::ComboBoxListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void ComboBoxListModel::addItem(
    const QString &text, const QVariant &value, const QString &color, const QVariant &extraData)
{
    const Item item { text, value, color, extraData };
    if (text.isEmpty() || m_items.contains(item))
        return;
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void ComboBoxListModel::insertItem(const int &row, const QString &text, const QVariant &value,
    const QString &color, const QVariant &extraData)
{
    const int at = qBound(0, row, int(m_items.size()));
    beginInsertRows(QModelIndex(), at, at);
    m_items.insert(at, Item { text, value, color, extraData });
    endInsertRows();
}

void ComboBoxListModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int ComboBoxListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ComboBoxListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const Item &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return item.text;
    case ValueRole:
        return item.value;
    case TextColorRole:
        return item.color;
    case ExtraDataRole:
        return item.extraData;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ComboBoxListModel::roleNames() const
{
    return {
        { TextRole, "text" },
        { ValueRole, "value" },
        { TextColorRole, "textColor" },
        { ExtraDataRole, "extraData" },
    };
}
