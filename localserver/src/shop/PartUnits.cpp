/*
 * Tells how many units of a part a warehouse holds and what the part cost at most, and refuses to
 * take more than there is. require() rests on inWarehouse(), which reads a ready sum for the part
 * as a whole but adds up the lines itself for one serial number. All reads stay within the tenant
 * and context the object holds.
 */
#include "shop/PartUnits.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shop/PartLineValues.h"

#include <algorithm>
#include <functional>

namespace localserver {
namespace {

using orderjson::idOf;
using partline::serialOf;

// A missing, null or textual value counts as 0.
double partUnitsNumber(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A member of a related record, flat ("order.warehouseId") or nested.
nlohmann::json partUnitsRelated(
    const nlohmann::json &row, const std::string &relation, const std::string &key)
{
    // The flat key wins even when its value is null; the nested object is tried only without it.
    const auto flat = row.find(relation + "." + key);
    if (flat != row.end())
        return *flat;
    const auto inner = row.find(relation);
    return inner != row.end() && inner->is_object() ? inner->value(key, nlohmann::json()) : nlohmann::json();
}

} // namespace

ListScope PartUnits::scope(const char *path) const
{
    return { &m_store.kinds().get(path), m_tenantId, {}, 0 };
}

double PartUnits::inWarehouse(std::int64_t partId, std::int64_t warehouseId, const std::string &serial)
{
    // Without a serial number the parts list figures the sum, given the warehouse as a query item;
    // an unknown part has 0.
    if (serial.empty()) {
        ListRequest request;
        request.fields = { "id", "quantitySum" };
        request.items = { { "warehouseId", std::to_string(warehouseId) } };
        request.search = { { "id", { { "$eq", partId } } } };
        const auto rows = queryRows(m_store, scope("parts"), request, m_context);
        return rows.empty() ? 0 : partUnitsNumber(rows.front(), "quantitySum");
    }
    // The list compares texts without case; serial numbers keep theirs.
    const auto sum = [&](const char *path, std::vector<std::string> fields,
                         const std::function<double(const nlohmann::json &)> &sign) {
        ListRequest request;
        fields.push_back("serialNumber");
        fields.push_back("quantity");
        request.fields = fields;
        // Asks for all lines of the part and compares the serial number here, exactly.
        request.search = { { "partId", { { "$eq", partId } } } };
        double total = 0;
        for (const auto &row : queryRows(m_store, scope(path), request, m_context))
            if (serialOf(row) == serial)
                total += sign(row) * partUnitsNumber(row, "quantity");
        return total;
    };
    // The sign of a line is 1 or 0 here, so lines of other warehouses drop out of the sum.
    const auto in = [warehouseId](const nlohmann::json &row) {
        return idOf(partUnitsRelated(row, "order", "warehouseId")) == warehouseId ? 1.0 : 0.0;
    };
    return sum("part-stock", { "warehouseId" },
               [warehouseId](const nlohmann::json &row) {
                   return idOf(row.value("warehouseId", nlohmann::json())) == warehouseId ? 1.0 : 0.0;
               })
        + sum("stock-order-parts", { "order.warehouseId" }, in)
        + sum("transition-order-parts", { "order.warehouseToId", "order.warehouseFromId" },
            [warehouseId](const nlohmann::json &row) {
                // Gives 1 for units arriving, -1 for units leaving and 0 for a move within one
                // warehouse. A unit bought into warehouse 3 and moved to 4 counts 1 - 1 = 0 in 3
                // and 1 in 4.
                return (idOf(partUnitsRelated(row, "order", "warehouseToId")) == warehouseId ? 1.0 : 0.0)
                    - (idOf(partUnitsRelated(row, "order", "warehouseFromId")) == warehouseId ? 1.0 : 0.0);
            })
        - sum("work-order-parts", { "order.warehouseId" }, in);
}

// Looks at stock order lines only; an empty serial number takes them all, and 0 comes back when
// none has a price.
double PartUnits::maxPrice(std::int64_t partId, const std::string &serial)
{
    ListRequest request;
    request.fields = { "price", "serialNumber" };
    request.search = { { "partId", { { "$eq", partId } } } };
    double price = 0;
    for (const auto &row : queryRows(m_store, scope("stock-order-parts"), request, m_context))
        if (serial.empty() || serialOf(row) == serial)
            price = std::max(price, partUnitsNumber(row, "price"));
    return price;
}

void PartUnits::require(
    std::int64_t warehouseId, std::int64_t partId, const std::string &serial, double quantity)
{
    if (!warehouseId)
        throw HttpError::badRequest("Parts come from a warehouse: the work order has none.");
    // The small margin absorbs rounding of fractions: 0.1 + 0.7 sums to just under 0.8, yet 0.8
    // may be taken.
    if (inWarehouse(partId, warehouseId, serial) + 1e-9 < quantity)
        throw HttpError::badRequest(serial.empty()
                ? "There are not enough parts in the selected warehouse"
                : "There are no parts with this serial number in the selected warehouse");
}

} // namespace localserver
