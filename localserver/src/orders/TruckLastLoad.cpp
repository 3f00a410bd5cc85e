#include "orders/TruckLastLoad.h"

#include "records/RecordQuery.h"
#include "util/DateTimeText.h"

#include <string>

namespace localserver {
namespace {

std::optional<std::int64_t> truckLastLoadFirstDate(
    const nlohmann::json &order, std::initializer_list<const char *> members)
{
    for (const char *member : members)
        if (const auto it = order.find(member); it != order.end() && it->is_string())
            if (const auto ms = datetime::parseDateTime(it->get<std::string>(), 0))
                return ms;
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> TruckLastLoad::endOf(const nlohmann::json &order)
{
    return truckLastLoadFirstDate(
        order, { "deliveredAt", "consigneeDateTo", "consigneeDateFrom", "deliveryTo" });
}

std::optional<std::int64_t> TruckLastLoad::pickupOf(const nlohmann::json &order)
{
    return truckLastLoadFirstDate(order, { "shipperDateFrom", "pickupFrom", "pickupDate" });
}

std::optional<TruckLastLoad::End> TruckLastLoad::before(RecordStore &store, const ListScope &orders,
    std::int64_t truckId, std::int64_t exceptOrderId, std::int64_t untilMs, const ListContext &context)
{
    ListRequest request;
    request.search = { { "truckId", { { "$eq", truckId } } } };
    std::optional<End> latest;
    for (const auto &order : queryRows(store, orders, request, context)) {
        const std::string status = order.value("status", nlohmann::json()).is_string()
            ? order["status"].get<std::string>()
            : std::string();
        if (order["id"] == exceptOrderId || status == "Void" || status == "Quote")
            continue;
        const auto endMs = endOf(order);
        if (!endMs || *endMs > untilMs)
            continue;
        if (!latest || *endMs > latest->epochMs
            || (*endMs == latest->epochMs && order["id"] > latest->order["id"]))
            latest = End { *endMs, order, 0 };
    }
    if (latest && latest->order["deliveryLocationId"].is_number_integer())
        latest->locationId = latest->order["deliveryLocationId"].get<std::int64_t>();
    return latest;
}

} // namespace localserver
