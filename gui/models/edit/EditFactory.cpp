/*
 * Maps the name of a window or table to the prefix of the right keys that guard it, using an
 * ordered prefix table, then two full names, then one more prefix.
 */
#include "EditFactory.h"

#include "models/edit/EditModel.h"

#include <array>
#include <utility>

EditFactory::EditFactory(QObject *parent)
    : QObject(parent)
{ }

EditModel *EditFactory::model(const QString &name, QObject *parent) const
{
    Q_UNUSED(name)
    Q_UNUSED(parent)
    return nullptr;
}

QString EditFactory::rightName(const QString &name)
{
    // The first rule that fits wins, so "truck_recurring_charges" belongs to
    // trucks and "driver_recurring_charges" to the recurring charges.
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 11> prefixes { {
        { QLatin1StringView("maintenance_"), QLatin1StringView("maintenances") },
        { QLatin1StringView("work_order_"), QLatin1StringView("work_orders") },
        { QLatin1StringView("settlement_"), QLatin1StringView("settlements") },
        { QLatin1StringView("stock_order_"), QLatin1StringView("stock_orders") },
        { QLatin1StringView("customer_"), QLatin1StringView("customers") },
        { QLatin1StringView("trailer_"), QLatin1StringView("trailers") },
        { QLatin1StringView("truck_"), QLatin1StringView("trucks") },
        { QLatin1StringView("driver_recurring_charges"), QLatin1StringView("recurring_charges") },
        { QLatin1StringView("driver_"), QLatin1StringView("drivers") },
        { QLatin1StringView("carrier_"), QLatin1StringView("carriers") },
        { QLatin1StringView("order_"), QLatin1StringView("orders") },
    } };
    // "settlement_lines", for example, passes the first two rules, meets "settlement_" and gives
    // "settlements". A new rule whose prefix starts with another rule's prefix must stand above
    // that one.
    for (const auto &[prefix, right] : prefixes) {
        if (name.startsWith(prefix))
            return right;
    }
    // Neither name fits a prefix above: "orders_quote" has an "s" where "order_" needs the
    // underscore.
    if (name == QLatin1StringView("orders_quote") || name == QLatin1StringView("dispatch_empty_move"))
        return QStringLiteral("orders");
    if (name.startsWith(QLatin1StringView("claim_")))
        return QStringLiteral("claims");
    // A name no rule fits is its own prefix, so "trucks" stays "trucks".
    return name;
}
