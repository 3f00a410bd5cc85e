/*
 * Gives the northwind company's existing claims and trucks varied values to search by; it adds no
 * claims or trucks. Inside one transaction seed() checks its marker in meta, lists the ids of each
 * kind in ascending order and updates the records by their position in that list. The outcome thus
 * depends on how many records earlier sets have written.
 */
#include "demo/DemoSearchRecords.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

namespace localserver {
namespace {

const char *const demoSearchRecordsTenant = "northwind";

// `where` is SQL text put behind AND, so it must be a complete condition; when empty, all the
// company's records of the kind are returned.
std::vector<std::int64_t> demoSearchRecordsIds(
    RecordStore &store, const std::string &path, const std::string &where = {})
{
    // An unknown kind gives an empty list, so the loops in seed() never reach an update for it.
    const RecordKind *kind = store.kinds().find(path);
    std::vector<std::int64_t> out;
    if (!kind)
        return out;
    auto statement = store.database().prepare("SELECT id FROM \"" + kind->table() + "\" WHERE tenant_id = ?1"
        + (where.empty() ? "" : " AND " + where) + " ORDER BY id");
    statement.bind(1, demoSearchRecordsTenant);
    while (statement.step())
        out.push_back(statement.integer(0));
    return out;
}

} // namespace

bool DemoSearchRecords::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-search-records'").step())
            return;
        const CompanyContext::Values values = companies.of(demoSearchRecordsTenant);
        // Binds the company and its list values, read once above, so that each call names only the
        // kind, the id and the changed fields.
        const auto update = [&](const std::string &path, std::int64_t id, const nlohmann::json &body) {
            store.update(
                { store.kinds().find(path), demoSearchRecordsTenant, {}, 0 }, id, body, values.list());
        };
        // The company's today, which in its evening is already tomorrow in UTC.
        const std::int64_t today = datetime::parseDateTime(values.today, 0).value_or(0) / 86400000;

        // Claims of every status and type, stated by their keys.
        constexpr const char *claimStatuses[] = { "Open", "Close", "Pending" };
        // Three statuses and five types share no factor, so the pairs repeat only after 15 claims.
        // Claim n = 7 becomes Close and Liability with an amount of 1750; claim 0 has the amount
        // 0.
        constexpr const char *claimTypes[]
            = { "None", "Cargo", "Liability", "PhysicalDamage", "Occupational" };
        const auto claims = demoSearchRecordsIds(store, "claims");
        for (std::size_t n = 0; n < claims.size(); ++n)
            update("claims", claims[n],
                { { "status", claimStatuses[n % 3] }, { "type", claimTypes[n % 5] },
                    { "amount", 250.0 * double(n) } });
        const auto trucks = demoSearchRecordsIds(store, "trucks");
        const double places[][2] = { { 41.8827, -87.6379 }, { 32.7876, -96.7994 }, { 42.0086, -87.9969 } };
        // Sets coordinates only, for at most three trucks; a shorter fleet ends the loop early.
        for (std::size_t t = 0; t < trucks.size() && t < 3; ++t)
            update("trucks", trucks[t], { { "latitude", places[t][0] }, { "longitude", places[t][1] } });
        // The rest of the fleet on the road, far from both clusters; the last
        // truck has never reported a position.
        const struct
        {
            double latitude, longitude;
            const char *address;
        } road[] = { { 39.7392, -104.9903, "Denver, CO 80202, US" },
            { 33.7490, -84.3880, "Atlanta, GA 30303, US" }, { 35.1495, -90.0490, "Memphis, TN 38103, US" },
            { 39.0997, -94.5786, "Kansas City, MO 64105, US" },
            { 36.1627, -86.7816, "Nashville, TN 37201, US" },
            { 35.4676, -97.5164, "Oklahoma City, OK 73102, US" } };
        // t + 1 keeps the last truck out and the size of road ends the list. With 8 trucks, t runs
        // from 3 to 6 and takes road[0] to road[3]; odd positions get a provider name, even ones
        // an empty text.
        for (std::size_t t = 3; t + 1 < trucks.size() && t - 3 < std::size(road); ++t)
            update("trucks", trucks[t],
                { { "latitude", road[t - 3].latitude }, { "longitude", road[t - 3].longitude },
                    { "locationFullAddress", road[t - 3].address },
                    { "eldProviderName", t % 2 ? "Samsara" : "" },
                    { "locationDate", datetime::civilFromDays(today) + "T12:00:00Z" } });
        // With three trucks or fewer the last one has just been given a place above and keeps it.
        if (trucks.size() > 3)
            update("trucks", trucks.back(),
                { { "latitude", nullptr }, { "longitude", nullptr }, { "locationFullAddress", nullptr } });
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-search-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
