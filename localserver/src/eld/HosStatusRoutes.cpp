/*
 * Answers one GET route with a single object put together from several record kinds. The handler
 * first decides whether the request is its own, then reads the truck, which supplies the provider
 * name and the driver id that the later lookups depend on. The answer starts with defaults, and
 * each lookup that finds something overwrites or adds to them. Only a bad truck id or an unknown
 * truck ends in an error.
 */
#include "eld/HosStatusRoutes.h"

#include "eld/HosClocks.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

#include <charconv>

namespace localserver {
namespace {

// A missing, null or non-string field reads as empty text, so callers needn't tell these cases
// apart.
std::string hosStatusTextOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t hosStatusIdOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Accepts only a whole, positive decimal number. For "12a" from_chars reads 12 but stops at the
// "a", so the end check rejects it; "0", "-5" and a number too large for 64 bits are rejected too.
std::int64_t parseTruckId(const std::string &text)
{
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id <= 0)
        throw HttpError::badRequest("The query item \"truckId\" must be a truck id.");
    return id;
}

} // namespace

RecordRoutes::Extension HosStatusRoutes::answer()
{
    // The handler keeps a pointer to this object, which must therefore outlive every copy of it.
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const auto &rest = target.rest;
        // Returning false leaves the response untouched and tells the caller that the request
        // wasn't handled here; true follows only once an answer is written.
        if (req.method != "GET" || target.scope.kind->path != "eld-providers" || rest.size() != 1
            || rest[0] != "hos-status")
            return false;
        const std::int64_t truckId = parseTruckId(QueryReading::of(req).value("truckId"));
        const std::string &tenantId = target.scope.tenantId;
        const auto company = m_companies.of(tenantId);
        const auto truck
            = m_store.read({ m_store.kinds().find("trucks"), tenantId, {}, 0 }, truckId, company.list());
        if (!truck)
            throw HttpError::notFound("No trucks record " + std::to_string(truckId) + ".");
        const std::string provider = hosStatusTextOf(*truck, "eldProviderName");
        nlohmann::json answer = { { "eldProvider", provider.empty() ? "None" : provider },
            { "providerId", 0 }, { "truckEld", hosStatusTextOf(*truck, "eldId") }, { "driverEld", "" },
            { "unitId", hosStatusTextOf(*truck, "unitNumber") },
            { "location", hosStatusTextOf(*truck, "locationFullAddress") } };
        if (!provider.empty()) {
            ListRequest accounts;
            accounts.sort = { { "id", false } };
            // Goes through the accounts sorted by id and stops at the first match, so one account
            // is chosen even if several share the provider.
            for (const auto &account : queryRows(m_store,
                     { m_store.kinds().find("eld-providers"), tenantId, {}, 0 }, accounts, company.list())) {
                const auto active = account.find("active");
                // Only an explicit false rules an account out; one whose "active" is missing or
                // not a boolean still counts as active.
                if (hosStatusTextOf(account, "provider") == provider
                    && !(active != account.end() && active->is_boolean() && !active->get<bool>())) {
                    answer["providerId"] = hosStatusIdOf(account, "id");
                    break;
                }
            }
        }
        // An id of 0 stands for no driver. In that case, or when the driver's record isn't found,
        // "driverEld" stays empty.
        if (const std::int64_t driverId = hosStatusIdOf(*truck, "driverId"))
            if (const auto driver = m_store.read(
                    { m_store.kinds().find("drivers"), tenantId, {}, 0 }, driverId, company.list()))
                answer["driverEld"] = hosStatusTextOf(*driver, "eldId");
        if (!provider.empty())
            addHosClocks(m_store, tenantId, company.list(), truckId, answer);
        sendJson(res, 200, answer);
        return true;
    };
}

std::vector<RecordShape> HosStatusRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return { { "GET", "eld-providers/hos-status", ShapeRights::kindView(), a } };
}

} // namespace localserver
