/*
 * Serves a flat list of entries to views, the row number being the position in m_items. The public
 * methods that change the list announce their own edits, so attached views stay in step; a
 * subclass that writes through items() has to do the announcing itself. Look-ups go by value and
 * stop at the first match.
 */
#include "ComboBoxListModel.h"

ComboBoxListModel::ComboBoxListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void ComboBoxListModel::addItem(
    const QString &name, const QVariant &value, const QString &color, const QVariant &extraData)
{
    const Item item { name, value, color, extraData };
    // The whole entry is compared, so one value may be listed twice under different texts;
    // findData() and removeItem() then reach the earlier one.
    if (name.isEmpty() || m_items.contains(item))
        return;
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void ComboBoxListModel::insertItem(
    int index, const QString &name, const QVariant &value, const QString &color, const QVariant &extraData)
{
    // With three entries, index -1 becomes 0 and index 10 becomes 3, which appends.
    const int at = qBound(0, index, int(m_items.size()));
    beginInsertRows(QModelIndex(), at, at);
    m_items.insert(at, Item { name, value, color, extraData });
    endInsertRows();
}

void ComboBoxListModel::removeItem(const QVariant &value)
{
    // Two invalid variants compare equal, so without this check an entry stored without a value
    // would be removed.
    if (!value.isValid())
        return;
    const int row = findData(value);
    if (row < 0)
        return;
    beginResetModel();
    m_items.removeAt(row);
    endResetModel();
}

void ComboBoxListModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int ComboBoxListModel::findData(const QVariant &value) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).value == value)
            return row;
    }
    return -1;
}

QVariantList ComboBoxListModel::values() const
{
    QVariantList list;
    const int rows = rowCount();
    list.reserve(rows);
    // Reads through the virtual rowCount() and data(), so a subclass that overrides them is
    // respected; texts() reads the stored entries directly.
    for (int row = 0; row < rows; ++row)
        list.append(data(index(row), ValueRole));
    return list;
}

QStringList ComboBoxListModel::texts() const
{
    QStringList list;
    list.reserve(m_items.size());
    for (const Item &item : m_items)
        list.append(item.text);
    return list;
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

bool ComboBoxListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != TextRole || !index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return false;
    const QString text = value.toString();
    Item &item = m_items[index.row()];
    // An unchanged text sends no signal, so a view that writes back what it shows does not start
    // another round of updates.
    if (item.text == text)
        return false;
    item.text = text;
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> ComboBoxListModel::roleNames() const
{
    return {
        { TextRole, "text" },
        { ValueRole, "value" },
        { TextColorRole, "color" },
        { ExtraDataRole, "extraData" },
    };
}

#include "moc_ComboBoxListModel.cpp"
