/*
 * Asks for the groups while the model is constructed; handleReply() later adds one entry for each
 * row of the reply.
 */
#include "DriverGroupsListModel.h"

#include "ServiceListRequest.h"

namespace {
const QString driverGroupsListModelPath = QStringLiteral("drivers/groups");
}

DriverGroupsListModel::DriverGroupsListModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(driverGroupsListModelPath, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void DriverGroupsListModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(driverGroupsListModelPath, result, [this](const QVariantMap &row) {
        // The id is passed on as the variant found in the row, so its type is that of the reply.
        add(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")), false);
    });
}

#include "moc_DriverGroupsListModel.cpp"
