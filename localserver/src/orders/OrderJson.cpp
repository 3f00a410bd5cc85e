/*
 * Turns loosely typed JSON into the plain values the order paths work with, and adds history lines
 * through the record store. Id 0 stands for no id throughout and is stored as null.
 */
#include "orders/OrderJson.h"

#include "http/HttpError.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

namespace localserver::orderjson {

BodyReading bodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

std::int64_t idOf(const nlohmann::json &value)
{
    return recordid::ofValue(value);
}

std::string textOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    if (it == record.end() || it->is_null())
        return {};
    // The text "12" and the number 12 both give 12, without quotes; true gives "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

nlohmann::json keyOrNull(std::int64_t id)
{
    return id ? nlohmann::json(id) : nlohmann::json();
}

void writeHistory(RecordStore &store, CompanyContext &companies, const std::string &tenantId,
    std::int64_t orderId, std::int64_t userId, const std::string &action, const std::string &comment)
{
    // The history kind is looked up under its owner, so "orders" must be registered: the pointer
    // is dereferenced unchecked.
    const RecordKind *orders = store.kinds().find("orders");
    const ListScope history { store.kinds().findOwned(*orders, "history"), tenantId, "orders", orderId };
    // Seconds times 1000 gives the formatter milliseconds, so dates fall on whole seconds.
    store.create(history,
        { { "date", datetime::formatUtc(companies.clock().nowSeconds() * 1000) },
            { "userId", keyOrNull(userId) }, { "action", action }, { "comment", comment } },
        companies.of(tenantId).list());
}

} // namespace localserver::orderjson
