/*
 * Serves a list of calendar records to views, one record per row and one role per field.
 * setItems() replaces the whole list in a reset, after which data() picks the field by role and
 * roleNames() gives the names that QML delegates use. A new field therefore needs a role, a case
 * in data() and an entry in roleNames().
 */
#include "PlanningCalendarItemsModel.h"

PlanningCalendarItemsModel::PlanningCalendarItemsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

// QObject cannot be copied, so the base is built anew with the other model's parent, which then
// owns this copy too. Signal connections of the other model are not carried over.
PlanningCalendarItemsModel::PlanningCalendarItemsModel(const PlanningCalendarItemsModel &other)
    : QAbstractListModel(other.parent())
    , m_items(other.m_items)
{ }

void PlanningCalendarItemsModel::setItems(const QList<PlanningCalendarItem> &items)
{
    // A reset makes views drop their old indexes and read everything again, so the new list may
    // have any length, including none.
    beginResetModel();
    m_items = items;
    endResetModel();
}

int PlanningCalendarItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant PlanningCalendarItemsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const PlanningCalendarItem &item = m_items.at(index.row());
    switch (role) {
    case ItemIdRole:
        return QVariant::fromValue(uint(item.itemId));
    case ParentIdRole:
        return QVariant::fromValue(uint(item.parentId));
    case ParentPropertyRole:
        return item.parentProperty;
    case TableNameRole:
        return item.tableName;
    case TitleRole:
        return item.title;
    case ItemColorRole:
        return item.itemColor;
    case ToolTipValueRole:
        return item.toolTipValue;
    case OrderEventRole:
        // The spans are custom types, so fromValue() wraps them whole; QML can then read xBegin
        // and partOfWeek through the gadget's properties.
        return QVariant::fromValue(item.orderEvent);
    case PickupDelayRole:
        return QVariant::fromValue(item.pickupDelay);
    case DeliveryDelayRole:
        return QVariant::fromValue(item.deliveryDelay);
    case PickupOverlapRole:
        return QVariant::fromValue(item.pickupOverlap);
    case DeliveryOverlapRole:
        return QVariant::fromValue(item.deliveryOverlap);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PlanningCalendarItemsModel::roleNames() const
{
    return {
        { ItemIdRole, "itemId" },
        { ParentIdRole, "parentId" },
        { ParentPropertyRole, "parentProperty" },
        { TableNameRole, "tableName" },
        { TitleRole, "title" },
        { ItemColorRole, "itemColor" },
        { ToolTipValueRole, "toolTipValue" },
        { OrderEventRole, "orderEvent" },
        { PickupDelayRole, "pickupDelay" },
        { DeliveryDelayRole, "deliveryDelay" },
        { PickupOverlapRole, "pickupOverlap" },
        { DeliveryOverlapRole, "deliveryOverlap" },
    };
}

void PlanningCalendarItemsModel::registerMetaTypes()
{
    // Registers the types under these exact spellings, so that the meta-object system can find
    // them by name, as string-based queued connections do. The nested item type needs its class
    // prefix in the name, also inside the QList.
    qRegisterMetaType<PlanningCalendarEvent>("PlanningCalendarEvent");
    qRegisterMetaType<PlanningCalendarItem>("PlanningCalendarItemsModel::PlanningCalendarItem");
    qRegisterMetaType<QList<PlanningCalendarItem>>("QList<PlanningCalendarItemsModel::PlanningCalendarItem>");
}

#include "moc_PlanningCalendarItemsModel.cpp"
