/*
 * Checks each write of a stock order's head before it is stored: a removal passes at once, then
 * the warehouse lock runs, then the value checks. A field the body leaves out is checked only on a
 * create.
 */
#include "shop/StockOrderRules.h"

#include "http/HttpError.h"
#include "records/ListEngine.h"
#include "util/DateTimeText.h"

#include <string>

namespace localserver {
namespace {

// Null counts as id 0, so "no vendor" and "no warehouse" compare as plain numbers.
std::int64_t stockOrderRulesIdOf(const nlohmann::json &value)
{
    return value.is_null() ? 0 : KindWrite::idOf(value);
}

} // namespace

void StockOrderRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    const nlohmann::json &body = write.body;
    // Compared by id, so a body that repeats the stored warehouse passes: stored 3 with 3 is fine,
    // 3 with 4 is refused.
    if (write.runs(KindRule::Locks) && !write.creating() && body.contains("warehouseId")
        && stockOrderRulesIdOf(body["warehouseId"])
            != stockOrderRulesIdOf(write.stored.value("warehouseId", nlohmann::json())))
        throw HttpError(409, "The warehouse of a stock order stays: its parts were received there.");
    if (!write.runs(KindRule::Values))
        return;
    if (write.creating() || body.contains("date")) {
        const auto date = body.find("date");
        if (date == body.end() || !date->is_string() || !datetime::parseDateTime(date->get<std::string>(), 0))
            throw HttpError::badRequest("\"date\" must be a date and time.");
    }
    const auto invoice = body.find("invoiceNumber");
    if (invoice != body.end() && !invoice->is_null() && !invoice->is_string())
        throw HttpError::badRequest("\"invoiceNumber\" must be a text.");
    if (body.contains("vendorId")) {
        const std::int64_t vendor = stockOrderRulesIdOf(body["vendorId"]);
        // Id 0 leaves the order without a vendor; a negative id is refused without a lookup.
        if (vendor < 0 || (vendor && !write.companyHas("vendors", vendor)))
            throw HttpError::badRequest("\"vendorId\" must name a vendor.");
    }
    if (write.creating()) {
        // Unlike the vendor, the warehouse cannot be left empty: 0 is refused too.
        const std::int64_t warehouse = stockOrderRulesIdOf(body.value("warehouseId", nlohmann::json()));
        if (warehouse <= 0 || !write.companyHas("warehouses", warehouse))
            throw HttpError::badRequest("\"warehouseId\" must name a warehouse.");
    }
}

} // namespace localserver
