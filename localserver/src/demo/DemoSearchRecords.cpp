#include "demo/DemoSearchRecords.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <ctime>

namespace localserver {
namespace {

const char *const tenant = "northwind";

std::vector<std::int64_t> ids(RecordStore &store, const std::string &path, const std::string &where = {})
{
    const RecordKind *kind = store.kinds().find(path);
    std::vector<std::int64_t> out;
    if (!kind)
        return out;
    auto statement = store.database().prepare("SELECT id FROM \"" + kind->table() + "\" WHERE tenant_id = ?1"
        + (where.empty() ? "" : " AND " + where) + " ORDER BY id");
    statement.bind(1, tenant);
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
        const CompanyContext::Values values = companies.of(tenant);
        const auto update = [&](const std::string &path, std::int64_t id, const nlohmann::json &body) {
            store.update({ store.kinds().find(path), tenant, {}, 0 }, id, body, values.list());
        };
        const std::int64_t today = std::time(nullptr) / 86400;
        const auto sentDaysAgo
            = [&](int days) { return datetime::civilFromDays(today - days) + "T15:00:00Z"; };

        // Two clusters of zip codes a few miles apart: Chicago and Dallas.
        const char *pickups[] = { "60606", "60608", "60611", "60007", "75201", "75202", "75001" };
        const char *deliveries[] = { "75201", "75001", "60608", "60606", "60611", "60007", "75202" };
        const auto groups = ids(store, "order-groups");
        const auto orders = ids(store, "orders");
        for (std::size_t i = 0; i < orders.size(); ++i) {
            nlohmann::json body = { { "pickupZip", pickups[i % 7] }, { "deliveryZip", deliveries[i % 7] } };
            if (!groups.empty() && i % 3 != 2)
                body["orderGroups"] = nlohmann::json::array({ { { "id", groups[i % groups.size()] } } });
            update("orders", orders[i], body);
        }
        const int sent[] = { 10, 45, 75, 120 };
        const auto billed = ids(store, "orders", "status IN ('Delivered', 'Invoiced')");
        const auto jobs = ids(store, "scheduled-jobs");
        for (std::size_t k = 0; k < billed.size(); ++k) {
            nlohmann::json body = { { "billingType", k % 2 == 0 ? "1" : "2" },
                { "invoiceNumber", std::to_string(1001 + k) }, { "loadNumber", "LD-" + std::to_string(7001 + k) },
                { "emailSentDate", sentDaysAgo(sent[k % 4]) },
                { "realDeliveryDateFrom", sentDaysAgo(sent[k % 4] + 2) }, { "hold", k == 0 } };
            body["scheduledJobID"] = k == 1 ? nlohmann::json(jobs.empty() ? 1 : jobs[0]) : nlohmann::json();
            update("orders", billed[k], body);
        }
        // Who and what else runs some of the orders: the orders search
        // filters on them.
        const auto drivers = ids(store, "drivers");
        const auto trailers = ids(store, "trailers");
        const auto carriers = ids(store, "carriers");
        const auto locations = ids(store, "locations");
        for (std::size_t i = 0; i < orders.size(); i += 2) {
            nlohmann::json body = nlohmann::json::object();
            if (drivers.size() > 1)
                body["coDriverId"] = drivers[(i / 2 + 1) % drivers.size()];
            if (!trailers.empty())
                body["trailerId"] = trailers[(i / 2) % trailers.size()];
            if (!carriers.empty())
                body["carrierId"] = carriers[(i / 2) % carriers.size()];
            if (!locations.empty())
                body["pickupId"] = locations[(i / 2) % locations.size()];
            update("orders", orders[i], body);
        }
        const auto claims = ids(store, "claims");
        for (std::size_t n = 0; n < claims.size(); ++n)
            update("claims", claims[n],
                { { "status", std::to_string(n % 3) }, { "type", std::to_string(n % 5) },
                    { "amount", 250.0 * double(n) } });
        const auto trucks = ids(store, "trucks");
        const double places[][2] = { { 41.8827, -87.6379 }, { 32.7876, -96.7994 }, { 42.0086, -87.9969 } };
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
        for (std::size_t t = 3; t + 1 < trucks.size() && t - 3 < std::size(road); ++t)
            update("trucks", trucks[t],
                { { "latitude", road[t - 3].latitude }, { "longitude", road[t - 3].longitude },
                    { "locationFullAddress", road[t - 3].address },
                    { "eldProviderName", t % 2 ? "Samsara" : "" },
                    { "locationDate", datetime::civilFromDays(today) + "T12:00:00Z" } });
        if (trucks.size() > 3)
            update("trucks", trucks.back(),
                { { "latitude", nullptr }, { "longitude", nullptr }, { "locationFullAddress", nullptr } });
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-search-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
