#include "orders/OrderGrossPay.h"

#include "database/Database.h"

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
    auto guard = db.lock();
    auto statement = db.prepare(
        "SELECT json_extract(c.value, '$.value') FROM tenants, json_each(tenants.settings, '$.config') AS c "
        "WHERE tenants.id = ?1 AND json_extract(c.value, '$.name') = 'OrderTargetCostPercent' "
        "AND COALESCE(json_extract(c.value, '$.companyId'), 0) = 0 LIMIT 1");
    statement.bind(1, tenantId);
    if (!statement.step())
        return 0;
    char *end = nullptr;
    const std::string text = statement.text(0);
    const double percent = std::strtod(text.c_str(), &end);
    return end != text.c_str() && percent > 0 && percent < 100 ? percent : 0;
}

double ofConnect(const nlohmann::json &order, double targetCostPercent)
{
    const double own = orderGrossPayNumberOf(order, "payUnit");
    if (own > 0)
        return own;
    const double reckoned = std::round(orderGrossPayNumberOf(order, "rate") * (100 - targetCostPercent)) / 100;
    return std::max(0.0, reckoned);
}

} // namespace localserver::ordergrosspay
