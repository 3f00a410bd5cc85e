/*
 * Requests the groups on construction, gathers the rows of the answer and puts them in with a
 * single reset.
 */
#include "OrderGroupsModel.h"

#include "ServiceListRequest.h"

namespace {
const QString orderGroupsModelPath = QStringLiteral("order-groups/extra-list");
}

OrderGroupsModel::OrderGroupsModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    ServiceListRequest::send(orderGroupsModelPath, this, ServiceListRequest::Delivery::Queued,
        [this](const HttpResult &result) { handleReply(result); });
}

void OrderGroupsModel::handleReply(const HttpResult &result)
{
    QList<MultiComboBoxItem *> items;
    ServiceListRequest::forEachRow(orderGroupsModelPath, result, [this, &items](const QVariantMap &row) {
        // The items are made children of the model, as resetItems takes no ownership. An id that
        // is missing or no number becomes 0.
        items.append(new MultiComboBoxItem(row.value(QStringLiteral("name")).toString(),
            row.value(QStringLiteral("id")).toInt(), false, this));
    });
    resetItems(items);
}

#include "moc_OrderGroupsModel.cpp"
