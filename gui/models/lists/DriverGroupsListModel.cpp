#include "DriverGroupsListModel.h"

#include "ServiceListRequest.h"

namespace {
const QString path = QStringLiteral("drivers/groups");
}

DriverGroupsListModel::DriverGroupsListModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(path, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void DriverGroupsListModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(path, result, [this](const QVariantMap &row) {
        add(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")), false);
    });
}
