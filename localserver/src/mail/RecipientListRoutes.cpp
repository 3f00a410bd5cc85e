/*
 * Builds short recipient lists from the company's records. Customers, carriers and vendors share
 * one handler that differs only in the path and the field holding the address, while drivers need
 * a second query to find the truck each one drives. Each list is built from rows that queryRows()
 * returns for one tenant, and missing members become null or empty text rather than errors.
 */
#include "mail/RecipientListRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "tokens/TokenPair.h"

#include <httplib.h>

#include <map>

namespace localserver {
namespace {

nlohmann::json recipientListValueOf(const nlohmann::json &row, const char *name)
{
    const auto it = row.find(name);
    return it == row.end() ? nlohmann::json() : *it;
}

std::string recipientListTextOf(const nlohmann::json &row, const char *name)
{
    const nlohmann::json value = recipientListValueOf(row, name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace

nlohmann::json RecipientListRoutes::activeDrivers(
    RecordStore &store, const ListScope &drivers, const ListContext &context, const std::string &type)
{
    if (!type.empty() && type != "Company" && type != "Owner" && type != "Lease")
        throw HttpError::badRequest("\"type\" must be Company, Owner or Lease.");
    // The unit each driver drives.
    std::map<std::int64_t, nlohmann::json> units;
    // The trucks are read once and indexed by driver, instead of being queried for each driver. No
    // condition is set on them, and the first truck returned for a driver wins: if trucks 12 and
    // 15 both name driver 7, in that order, the list shows 12.
    ListRequest trucks;
    trucks.fields = { "driverId", "unitNumber" };
    for (const auto &truck :
        queryRows(store, { &store.kinds().get("trucks"), drivers.tenantId, {}, 0 }, trucks, context)) {
        const nlohmann::json driver = recipientListValueOf(truck, "driverId");
        if (driver.is_number_integer() && !units.count(driver.get<std::int64_t>()))
            units[driver.get<std::int64_t>()] = recipientListValueOf(truck, "unitNumber");
    }
    ListRequest request;
    request.fields = { "id", "firstName", "lastName", "phone", "email", "sendPayUnit" };
    request.search = { { "active", { { "$eq", true } } } };
    // Added to the "active" condition, so a type narrows the active drivers and does not replace
    // that filter.
    if (!type.empty())
        request.search["type"] = { { "$eq", type } };
    // The id comes last to keep drivers with the same name in a stable order.
    request.sort = { { "firstName", false }, { "lastName", false }, { "id", false } };
    nlohmann::json list = nlohmann::json::array();
    for (const auto &row : queryRows(store, drivers, request, context)) {
        const std::int64_t id = recipientListValueOf(row, "id").is_number_integer()
            ? recipientListValueOf(row, "id").get<std::int64_t>()
            : 0;
        const auto unit = units.find(id);
        // The name always has the space between its parts, so a driver with only the first name
        // "Ann" is listed as "Ann ". A driver without a truck gets a null unit, and a
        // "sendPayUnit" that is not a boolean counts as false.
        list.push_back({ { "id", id },
            { "name", recipientListTextOf(row, "firstName") + " " + recipientListTextOf(row, "lastName") },
            { "truckUnitNumber", unit == units.end() ? nlohmann::json() : unit->second },
            { "phoneNumber", recipientListValueOf(row, "phone") },
            { "email", recipientListValueOf(row, "email") },
            { "sendPayUnit",
                recipientListValueOf(row, "sendPayUnit").is_boolean()
                    && recipientListValueOf(row, "sendPayUnit").get<bool>() } });
    }
    return list;
}

void RecipientListRoutes::registerOn(Api &api)
{
    for (const auto &[path, address] : { std::pair { "customers", "billingEmail" },
             std::pair { "carriers", "email" }, std::pair { "vendors", "email" } }) {
        api.get(std::string(path) + "/short-list",
            [this, path = std::string(path), address = std::string(address)](
                const Session &session, const httplib::Request &, httplib::Response &res) {
                const RecordKind &kind = m_store.kinds().get(path);
                ListRequest request;
                request.fields = { "id", "name", address };
                // A kind that declares no "active" field is listed whole, since there is nothing
                // to filter by.
                if (kind.field("active"))
                    request.search = { { "active", { { "$eq", true } } } };
                request.sort = { { "name", false }, { "id", false } };
                nlohmann::json list = nlohmann::json::array();
                for (const auto &row : queryRows(m_store, { &kind, session.tenantId, {}, 0 }, request,
                         m_companies.of(session.tenantId).list()))
                    list.push_back({ { "id", recipientListValueOf(row, "id") },
                        { "name", recipientListValueOf(row, "name") },
                        { "email", recipientListValueOf(row, address.c_str()) } });
                sendJson(res, 200, list);
            });
    }
}

} // namespace localserver
