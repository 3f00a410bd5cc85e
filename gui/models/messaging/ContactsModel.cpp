/*
 * Stores the contact rows and exposes them to views by role. Reads go through data, single-field
 * changes through setData, which compares with the current value first and then announces the
 * changed role. Subclasses fill the shared list directly and must announce inserted and removed
 * rows themselves.
 */
#include "ContactsModel.h"

ContactsModel::ContactsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ContactsModel::rowCount(const QModelIndex &) const
{
    return int(items.size());
}

QVariant ContactsModel::data(const QModelIndex &index, int role) const
{
    // The list can shrink while a caller still holds an index, so the row is checked against the
    // current size.
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size())
        return {};
    const Contact &contact = items.at(index.row());
    switch (role) {
    case NameRole:
        return contact.name;
    case UnreadCountRole:
        return contact.unreadCount;
    case IdentifiersRole:
        return contact.identifiers;
    case ContactNamesRole:
        return contact.contactNames;
    case UnitNumberRole:
        return contact.unitNumber;
    case IconRole:
        return contact.icon;
    case TypeRole:
        return contact.type;
    case LastMessageRole:
        return contact.lastMessage;
    case ItemIdRole:
        return contact.itemId;
    case LastMessageDateRole:
        return contact.lastMessageDate;
    default:
        return {};
    }
}

bool ContactsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A row that does not exist takes nothing and announces nothing.
    if (!index.isValid() || index.row() < 0 || index.row() >= items.size())
        return false;
    // An unchanged value returns false and sends no signal, which spares views a needless redraw.
    if (data(index, role) == value)
        return false;
    Contact &contact = items[index.row()];
    switch (role) {
    case NameRole:
        contact.name = value.toString();
        break;
    case UnreadCountRole:
        contact.unreadCount = value.toUInt();
        break;
    case IconRole:
        contact.icon = value.toByteArray();
        break;
    case LastMessageRole:
        contact.lastMessage = value.toString();
        break;
    case LastMessageDateRole:
        contact.lastMessageDate = value.toDateTime();
        break;
    default:
        break;
    }
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

// These names are how QML delegates reach the roles; renaming one breaks the bindings that use it.
QHash<int, QByteArray> ContactsModel::roleNames() const
{
    return { { NameRole, "name" }, { UnreadCountRole, "unreadCount" }, { IdentifiersRole, "identifiers" },
        { ContactNamesRole, "contactNames" }, { UnitNumberRole, "unitNumber" }, { IconRole, "icon" },
        { TypeRole, "type" }, { LastMessageRole, "lastMessage" }, { ItemIdRole, "itemId" },
        { LastMessageDateRole, "lastMessageDate" } };
}

// One key per row, in row order, so position 2 in the result belongs to row 2.
QList<QVariant> ContactsModel::getIdentifiers() const
{
    QList<QVariant> ids;
    ids.reserve(items.size());
    for (const Contact &contact : items)
        ids.append(contact.identifiers);
    return ids;
}

QObject *ContactsModel::getMembersModel(uint id) const
{
    // Keys are stored as QVariant, so the id is wrapped once and compared in that form; the first
    // matching row wins.
    const QVariant key(id);
    for (const Contact &contact : items) {
        if (contact.identifiers == key)
            return contact.membersModel;
    }
    return nullptr;
}

#include "moc_ContactsModel.cpp"
