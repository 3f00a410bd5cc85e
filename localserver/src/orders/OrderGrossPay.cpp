#include "orders/OrderGrossPay.h"

#include "database/Database.h"
#include "preferences/CompanySetting.h"
#include "shapes/BodyShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace localserver::ordergrosspay {
namespace {

double orderGrossPayNumberOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

} // namespace

double targetCostPercent(Database &db, const std::string &tenantId)
{
    // A percent from 0 to 100, read as that percent (the whole rate is the
    // carrier's cost at 100); a value outside that is none.
    const std::optional<std::string> text = companySetting(db, tenantId, "OrderTargetCostPercent", 0);
    const std::optional<double> percent = text ? body::numberOf(nlohmann::json(*text), true) : std::nullopt;
    return percent && *percent >= 0 && *percent <= 100 ? *percent : 0;
}

double ofConnect(const nlohmann::json &order, double targetCostPercent)
{
    const double own = orderGrossPayNumberOf(order, "payUnit");
    if (own > 0)
        return own;
    const double reckoned
        = std::round(orderGrossPayNumberOf(order, "rate") * (100 - targetCostPercent)) / 100;
    return std::max(0.0, reckoned);
}

} // namespace localserver::ordergrosspay
