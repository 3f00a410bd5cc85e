/*
 * Adds planning details to two existing records of one tenant, once per database. Seeding stops
 * when its marker is in the meta table; otherwise it looks each record up by one field and updates
 * it inside a transaction.
 */
#include "demo/DemoPlanning.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

constexpr const char *demoPlanningTenant = "northwind";

// Returns the id of a record whose field equals the value, or 0 when none does. Sorting by id with
// a limit of one keeps the pick the same when several match.
std::int64_t first(RecordStore &store, const CompanyContext::Values &values, const char *path,
    const char *field, const std::string &value)
{
    ListRequest request;
    request.fields = { "id" };
    request.search = { { field, { { "$eq", value } } } };
    request.sort = { { "id", false } };
    request.limit = 1;
    const auto rows
        = queryRows(store, { &store.kinds().get(path), demoPlanningTenant, {}, 0 }, request, values.list());
    return rows.empty() ? 0 : rows.front()["id"].get<std::int64_t>();
}

} // namespace

bool DemoPlanning::seed(RecordStore &store, CompanyContext &companies)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-planning'").step())
        return false;
    const auto values = companies.of(demoPlanningTenant);
    const auto context = values.list();
    store.transaction([&] {
        // An id of 0 stands for a record that was not found and is passed over, so one missing
        // record does not keep the other from its update.
        const auto update = [&](const char *path, std::int64_t id, const nlohmann::json &fields) {
            if (id)
                store.update({ &store.kinds().get(path), demoPlanningTenant, {}, 0 }, id, fields, context);
        };
        // The field holds a list of boards: the inner braces make a JSON array with one entry.
        update("companies", first(store, values, "companies", "name", "Northwind Freight Lines"),
            { { "loadBoardProviders", { "DAT" } } });
        // Truck 104's DAT posting is the truck demo's.
        update("trucks", first(store, values, "trucks", "unitNumber", "105"),
            { { "planningNotes", "Driver home on Friday; no weekend loads" } });
    });
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-planning', '1')");
    return true;
}

} // namespace localserver
