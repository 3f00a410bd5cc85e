/*
 * Keeps a list of checkable items and tells views when items are ticked, edited or removed. The
 * single and the bulk tick methods end in setChecked() and setAllChecked(), which write the flag
 * and announce the row. Items may carry a helper object, which is released when its item is
 * removed or the list is cleared. Adding and initialising are empty here and left to subclasses.
 */
#include "ListMenuItemsModel.h"

ListMenuItemsModel::ListMenuItemsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ListMenuItemsModel::rowCount(const QModelIndex &) const
{
    return int(items.size());
}

QVariant ListMenuItemsModel::data(const QModelIndex &index, int role) const
{
    // isValid() already rules out a negative row, so only the upper end needs checking.
    if (!index.isValid() || index.row() >= items.size())
        return {};
    const Item &item = items.at(index.row());
    switch (role) {
    case TextRole:
        return item.text;
    case ExtraTextRole:
        return item.extraText;
    case IdRole:
        return item.id;
    case CheckedRole:
        return item.checked;
    case CounterRole:
        return item.counter;
    case ValueRole:
        return item.value;
    default:
        return {};
    }
}

bool ListMenuItemsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= items.size())
        return false;
    if (value == data(index, role))
        return false;
    if (role == ExtraTextRole)
        items[index.row()].extraText = value.toString();
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> ListMenuItemsModel::roleNames() const
{
    return {
        { TextRole, "text" },
        { ExtraTextRole, "extraText" },
        { IdRole, "itemId" },
        { CheckedRole, "checked" },
        { CounterRole, "counter" },
        { ValueRole, "value" },
    };
}

bool ListMenuItemsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (count <= 0 || items.isEmpty() || row < 0 || row >= items.size())
        return false;
    // With five items, row 3 and count 10, last is min(13, 5) - 1 = 4, so two rows go.
    const int last = int(qMin<qsizetype>(row + count, items.size())) - 1;
    beginRemoveRows(parent, row, last);
    for (int i = row; i <= last; ++i) {
        // The QPointer is null when the object is already gone. deleteLater() waits for the event
        // loop, so a view still using the object during the removal does not lose it midway.
        if (items.at(i).model)
            items.at(i).model->deleteLater();
    }
    items.remove(row, last - row + 1);
    endRemoveRows();
    return true;
}

QObject *ListMenuItemsModel::itemModel(const QString &id) const
{
    for (const Item &item : items) {
        if (item.id == id)
            return item.model;
    }
    // Null is returned both for an unknown id and for an item that carries no object.
    return nullptr;
}

void ListMenuItemsModel::clearEverything()
{
    if (items.isEmpty())
        return;
    beginResetModel();
    for (const Item &item : std::as_const(items)) {
        if (item.model)
            item.model->deleteLater();
    }
    items.clear();
    endResetModel();
}

QStringList ListMenuItemsModel::getIdList() const
{
    QStringList ids;
    ids.reserve(items.size());
    for (const Item &item : items)
        ids.append(item.id);
    return ids;
}

QStringList ListMenuItemsModel::checkedIdList() const
{
    QStringList ids;
    for (const Item &item : items) {
        if (item.checked)
            ids.append(item.id);
    }
    return ids;
}

// Does nothing in the base class, so a call has an effect only where a subclass overrides it; the
// same holds for addAll() and initModel().
void ListMenuItemsModel::addItem(const QString &)
{ }

void ListMenuItemsModel::addAll()
{ }

void ListMenuItemsModel::check(const QString &id)
{
    setChecked(id, true);
}

void ListMenuItemsModel::uncheck(const QString &id)
{
    setChecked(id, false);
}

void ListMenuItemsModel::checkAll()
{
    // This does not pass through the virtual check(), so a subclass that does extra work there has
    // to override this method as well.
    setAllChecked(true);
}

void ListMenuItemsModel::uncheckAll()
{
    setAllChecked(false);
}

void ListMenuItemsModel::initModel(int)
{ }

void ListMenuItemsModel::setChecked(const QString &id, bool checked)
{
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).id != id)
            continue;
        // Only the first item with this id is changed, and it is announced even if the flag was
        // already so. An unknown id changes nothing and sends no signal.
        items[row].checked = checked;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed, { CheckedRole });
        return;
    }
}

void ListMenuItemsModel::setAllChecked(bool checked)
{
    // Each row gets its own signal, changed or not, so a long list sends as many signals as it has
    // rows.
    for (int row = 0; row < items.size(); ++row) {
        items[row].checked = checked;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed, { CheckedRole });
    }
}

#include "moc_ListMenuItemsModel.cpp"
