/*
 * Requests the truck groups on construction and turns each reply row into an entry; until the
 * reply arrives the list has none of them.
 */
#include "TruckGroupsListModel.h"

#include "ServiceListRequest.h"

namespace {
const QString truckGroupsListModelPath = QStringLiteral("trucks/groups");
}

TruckGroupsListModel::TruckGroupsListModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    // Passing `this` as context ends the connection with the model, which the captured `this`
    // relies on.
    ServiceListRequest::send(truckGroupsListModelPath, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void TruckGroupsListModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(truckGroupsListModelPath, result, [this](const QVariantMap &row) {
        add(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")), false);
    });
}

#include "moc_TruckGroupsListModel.cpp"
