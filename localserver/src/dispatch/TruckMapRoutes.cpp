/*
 * Answers a GET with one flat row per truck for drawing the fleet on a map. The handler queries
 * the company's trucks for a fixed list of fields, drops the inactive ones and renames the rest to
 * the keys the client reads. The two helpers give missing or mistyped values a steady form, so
 * each row carries the same keys.
 */
#include "dispatch/TruckMapRoutes.h"

#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <httplib.h>

namespace localserver {
namespace {

nlohmann::json textOr(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? *it : nlohmann::json("");
}

// Null rather than 0 for a missing coordinate, because 0 is a real latitude and longitude.
nlohmann::json numberOrNull(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number() ? *it : nlohmann::json();
}

} // namespace

RecordRoutes::Extension TruckMapRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const auto &rest = target.rest;
        if (req.method != "GET" || target.scope.kind->path != "trucks-planning" || rest.size() != 1
            || rest[0] != "truck-map")
            return false;
        const std::string &tenantId = target.scope.tenantId;
        ListRequest request;
        request.fields = { "id", "unitNumber", "active", "locationFullAddress", "locationDate", "driverName",
            "coDriverName", "trailerUnitNumber", "trailerType", "eldProviderName", "latitude", "longitude" };
        // The id settles the order of trucks that share a unit number.
        request.sort = { { "unitNumber", false }, { "id", false } };
        const auto company = m_companies.of(tenantId);
        nlohmann::json rows = nlohmann::json::array();
        for (const auto &truck : queryRows(
                 m_store, { m_store.kinds().find("trucks"), tenantId, {}, 0 }, request, company.list())) {
            // Only an explicit false hides a truck; one whose flag is missing or not a boolean
            // still appears.
            if (truck.contains("active") && truck["active"].is_boolean() && !truck["active"].get<bool>())
                continue;
            // The date is passed on as stored, whatever its type, while text fields fall back to
            // "" and coordinates to null.
            rows.push_back({ { "truckId", truck["id"] }, { "unitNumber", textOr(truck, "unitNumber") },
                { "address", textOr(truck, "locationFullAddress") },
                { "lastDateUpdated",
                    truck.contains("locationDate") ? truck["locationDate"] : nlohmann::json() },
                { "driverName", textOr(truck, "driverName") },
                { "coDriverName", textOr(truck, "coDriverName") },
                { "trailerUnitNumber", textOr(truck, "trailerUnitNumber") },
                { "trailerType", textOr(truck, "trailerType") },
                { "provider", textOr(truck, "eldProviderName") },
                { "latitude", numberOrNull(truck, "latitude") },
                { "longitude", numberOrNull(truck, "longitude") } });
        }
        sendJson(res, 200, rows);
        return true;
    };
}

} // namespace localserver
