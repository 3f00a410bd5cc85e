#include "TruckGroupsListModel.h"

#include "ServiceListRequest.h"

namespace {
const QString path = QStringLiteral("trucks/groups");
}

TruckGroupsListModel::TruckGroupsListModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(path, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void TruckGroupsListModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(path, result, [this](const QVariantMap &row) {
        add(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")), false);
    });
}
