/*
 * Gives stop types and statuses their translated texts and decides which types may be copied; the
 * constructor ties the record to its edit page.
 */
#include "OrderStopModel.h"

OrderStopModel::OrderStopModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/OrderStopPage.qml"), parent)
{
    initialise();
}

QString OrderStopModel::getTypeName(const Type &type)
{
    // With no default label, a compiler can warn about a new type that has no text. A value
    // outside the list, such as -1 from an unknown key, reaches the empty text at the end.
    switch (type) {
    case Type::Pickup:
        return tr("Pickup");
    case Type::Delivery:
        return tr("Delivery");
    case Type::SplitPickup:
        return tr("Split Pickup");
    case Type::SplitDrop:
        return tr("Split Drop");
    case Type::LTLPickup:
        return tr("LTL Pickup");
    case Type::LTLDelivery:
        return tr("LTL Delivery");
    case Type::Stop:
        return tr("Stop");
    case Type::OrderPickup:
        return tr("Order Pickup");
    case Type::OrderDelivery:
        return tr("Order Delivery");
    case Type::EmptyMove:
        return tr("Empty Move");
    case Type::None:
        break;
    }
    return {};
}

QString OrderStopModel::getStatusName(const Status &status)
{
    switch (status) {
    case Status::InProgress:
        return tr("In Progress");
    case Status::Dispatched:
        return tr("Dispatched");
    case Status::Available:
        return tr("Available");
    case Status::CheckedIn:
        return tr("Checked In");
    }
    return {};
}

bool OrderStopModel::isCloneableType(const Type &type)
{
    // SplitPickup, the LTL and order types and EmptyMove are left out, as is None.
    return type == Type::Pickup || type == Type::Delivery || type == Type::SplitDrop || type == Type::Stop;
}

#include "moc_OrderStopModel.cpp"
