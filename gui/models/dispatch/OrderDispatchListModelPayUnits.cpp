#include "OrderDispatchListModel.h"

#if __has_include("models/orders/OrderLTLPayUnitModel.h")
#include "models/orders/OrderLTLPayUnitModel.h"
#define FERROW_HAS_LTL_PAY_UNITS 1
#endif

// The LTL orders a split drop carries, each with the most it may pay.
void OrderDispatchListModel::createPayUnitModel(DispatchStop &stop, const QVariantList &payUnits)
{
#ifdef FERROW_HAS_LTL_PAY_UNITS
    auto *model = new OrderLTLPayUnitModel(this);
    for (const QVariant &item : payUnits) {
        const QVariantMap unit = item.toMap();
        model->addPayUnit(unit.value(QStringLiteral("id")).toUInt(), unit.value(QStringLiteral("maxPayUnit")).toDouble());
    }
    stop.ltlPayUnitModel = model;
#else
    Q_UNUSED(stop)
    Q_UNUSED(payUnits)
#endif
}
