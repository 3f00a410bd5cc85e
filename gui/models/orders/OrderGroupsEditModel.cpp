/*
 * Hands the shared group model the service path and the page for order groups.
 */
#include "OrderGroupsEditModel.h"

OrderGroupsEditModel::OrderGroupsEditModel(QObject *parent)
    : GroupEditModel(
        QStringLiteral("order-groups"), QStringLiteral("qrc:///qml/pages/edit/OrderGroupsPage.qml"), parent)
{ }

#include "moc_OrderGroupsEditModel.cpp"
