#include "ChangesLogTablesModel.h"

#include "ServiceListRequest.h"

namespace {
const QString path = QStringLiteral("changes-logs/tables");
}

ChangesLogTablesModel::ChangesLogTablesModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(path, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void ChangesLogTablesModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(path, result, [this](const QVariantMap &row) {
        const QVariant table = row.value(QStringLiteral("TableName"));
        add(table.toString(), table, false);
    });
}
