/*
 * Asks for the list while the model is constructed and leaves the filling to handleReply(), which
 * turns each row of the reply into one entry.
 */
#include "ChangesLogTablesModel.h"

#include "ServiceListRequest.h"

namespace {
const QString changesLogTablesModelPath = QStringLiteral("changes-logs/tables");
}

ChangesLogTablesModel::ChangesLogTablesModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(changesLogTablesModelPath, this, ServiceListRequest::Delivery::Direct,
        [this](const HttpResult &result) { handleReply(result); });
}

void ChangesLogTablesModel::handleReply(const HttpResult &result)
{
    ServiceListRequest::forEachRow(changesLogTablesModelPath, result, [this](const QVariantMap &row) {
        // The variant is kept as it came for the value; only the label is converted to text.
        const QVariant table = row.value(QStringLiteral("TableName"));
        add(table.toString(), table, false);
    });
}

#include "moc_ChangesLogTablesModel.cpp"
