#include "OrderDispatchListModel.h"

#include "models/orders/OrderLTLPayUnitModel.h"

// The LTL orders a split drop carries, each with the most it may pay.
void OrderDispatchListModel::createPayUnitModel(DispatchStop &stop, const QVariantList &payUnits)
{
    auto *model = new OrderLTLPayUnitModel(this);
    for (const QVariant &item : payUnits) {
        const QVariantMap unit = item.toMap();
        model->addPayUnit(
            unit.value(QStringLiteral("id")).toUInt(), unit.value(QStringLiteral("maxPayUnit")).toDouble());
    }
    stop.ltlPayUnitModel = model;
}
