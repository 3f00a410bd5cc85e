/*
 * Holds the tabs of one form as checkable rows whose checked state is a copy of the helper's
 * cache. The copy is taken when a row is added, pushed to the helper when the user changes it, and
 * pulled back when the helper reports a failed save.
 */
#include "EditTabsModel.h"

#include "EditTabsHelper.h"

EditTabsModel::EditTabsModel(QObject *parent)
    : ListMenuItemsModel(parent)
{
    connect(EditTabsHelper::instance(), &EditTabsHelper::saveFailed, this,
        [this](const QString &tableName, const QString &key) { restoreFromHelper(tableName, key); });
}

void EditTabsModel::addField(const QString &name, const QString &text)
{
    Item item;
    item.id = name;
    item.text = text;
    // The lookup uses the table name, so setTableName() has to come before addField(); settings
    // that arrive later do not update the row.
    item.checked = EditTabsHelper::instance()->isVisible(m_tableName, name);
    beginInsertRows(QModelIndex(), int(items.size()), int(items.size()));
    items.append(item);
    endInsertRows();
}

bool EditTabsModel::isVisible(const QString &name) const
{
    const QString wanted = name.toLower();
    for (const Item &item : items) {
        if (item.id.toLower() == wanted)
            return item.checked;
    }
    return false;
}

bool EditTabsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // No item, nothing to announce.
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size())
        return false;
    if (data(index, role) == value)
        return false;
    if (role == CheckedRole) {
        Item &item = items[index.row()];
        item.checked = value.toBool();
        EditTabsHelper::instance()->setVisible(m_tableName, item.id, item.checked);
    }
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

void EditTabsModel::restoreFromHelper(const QString &tableName, const QString &name)
{
    if (tableName.isEmpty() || tableName != m_tableName)
        return;
    const bool visible = EditTabsHelper::instance()->isVisible(tableName, name);
    // Rows are matched by exact key, unlike in isVisible(). If a newer change has already been
    // made, the row agrees with the helper and no signal goes out.
    for (int row = 0; row < items.size(); ++row) {
        Item &item = items[row];
        if (item.id != name || item.checked == visible)
            continue;
        item.checked = visible;
        Q_EMIT dataChanged(index(row), index(row), { CheckedRole });
    }
}

#include "moc_EditTabsModel.cpp"
