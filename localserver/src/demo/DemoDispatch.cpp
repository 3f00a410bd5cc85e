#include "demo/DemoDispatch.h"

#include "database/Database.h"
#include "database/Statement.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <nlohmann/json.hpp>

namespace localserver {
namespace {

class Seeder
{
public:
    Seeder(RecordStore &store, CompanyContext &companies, std::string tenantId)
        : m_store(store)
        , m_values(companies.of(tenantId))
        , m_tenantId(std::move(tenantId))
    { }

    ListScope scope(const std::string &path) const
    {
        return { &m_store.kinds().get(path), m_tenantId, {}, 0 };
    }

    std::int64_t add(const std::string &path, const nlohmann::json &record)
    {
        return m_store.create(scope(path), record, m_values.list());
    }

    // The order with its stops, in their order; the stops' ids.
    std::vector<std::int64_t> addStops(std::int64_t orderId, const nlohmann::json &stops)
    {
        const RecordKind &orders = m_store.kinds().get("orders");
        const ListScope owned { m_store.kinds().findOwned(orders, "stops"), m_tenantId, "orders", orderId };
        std::vector<std::int64_t> ids;
        int priority = 0;
        for (nlohmann::json stop : stops) {
            stop["priority"] = priority++;
            ids.push_back(m_store.create(owned, stop, m_values.list()));
        }
        return ids;
    }

    std::int64_t find(const std::string &path, const std::string &field, const nlohmann::json &value)
    {
        ListRequest request;
        request.fields = { "id" };
        request.search = { { field, { { "$eq", value } } } };
        request.limit = 1;
        const auto rows = queryRows(m_store, scope(path), request, m_values.list());
        return rows.empty() ? 0 : rows.front()["id"].get<std::int64_t>();
    }

    void update(const std::string &path, std::int64_t id, const nlohmann::json &fields)
    {
        m_store.update(scope(path), id, fields, m_values.list());
    }

    std::string at(int days, const char *time) const
    {
        const auto today = datetime::parseDateTime(m_values.today, 0);
        return datetime::civilFromDays(*today / 86400000 + days) + "T" + time + "Z";
    }

private:
    RecordStore &m_store;
    CompanyContext::Values m_values;
    std::string m_tenantId;
};

nlohmann::json place(const char *name, const char *address, const char *city, const char *state,
    const char *zip, double lat, double lng, bool dropAndHook = false)
{
    return { { "name", name }, { "address", address }, { "city", city }, { "state", state }, { "zip", zip },
        { "country", "US" }, { "latitude", lat }, { "longitude", lng }, { "dropAndHook", dropAndHook } };
}

nlohmann::json stop(const char *type, std::int64_t location, const std::string &from, const std::string &to,
    const char *status = "Available")
{
    return { { "type", type }, { "status", status }, { "locationId", location },
        { "scheduledDateFrom", from }, { "scheduledDateTo", to } };
}

void northwind(Seeder &s)
{
    const std::int64_t yard = s.add(
        "locations", place("Gary Yard", "1 Industrial Hwy", "Gary", "IN", "46402", 41.5934, -87.3464, true));
    const std::int64_t dock = s.add(
        "locations", place("Toledo Dock", "220 Water St", "Toledo", "OH", "43604", 41.6528, -83.5379));
    const std::int64_t lot
        = s.add("locations", place("Akron Lot", "75 Canal St", "Akron", "OH", "44308", 41.0814, -81.519));
    const std::int64_t depot = s.add("locations",
        place("Philadelphia Depot", "300 Delaware Ave", "Philadelphia", "PA", "19106", 39.9526, -75.1652));
    const std::int64_t trailer = s.add("trailers", { { "unitNumber", "DW-53" }, { "type", "V" } });
    const std::int64_t truck = s.add("trucks",
        { { "unitNumber", "DW-7" }, { "trailerId", trailer }, { "locationId", yard },
            { "locationDate", s.at(-1, "18:00:00") }, { "mpg", 6.4 } });
    const std::int64_t driver = s.find("drivers", "lastName", "Becker");
    const std::int64_t carrier = s.add("carriers", { { "name", "Lakeside Freight" } });

    auto order = [&](const char *number, nlohmann::json fields) {
        fields["orderNumber"] = number;
        fields["rate"] = fields.value("rate", 2200);
        return s.add("orders", fields);
    };
    const nlohmann::json assigned = { { "status", "Assigned" }, { "truckId", truck },
        { "driverId", driver ? nlohmann::json(driver) : nlohmann::json() } };

    // The truck stands at the yard, away from the pickup.
    s.addStops(order("DW-2001", assigned),
        { stop("Pickup", dock, s.at(1, "08:00:00"), s.at(1, "10:00:00")),
            stop("Stop", lot, s.at(1, "14:00:00"), s.at(1, "15:00:00")),
            stop("Delivery", depot, s.at(2, "09:00:00"), s.at(2, "12:00:00")) });
    s.addStops(order("DW-2002", { { "status", "Assigned" }, { "carrierId", carrier } }),
        { stop("Pickup", lot, s.at(1, "08:00:00"), s.at(1, "09:00:00")),
            stop("Delivery", depot, s.at(2, "08:00:00"), s.at(2, "09:00:00")) });
    s.addStops(order("DW-2003", {}),
        { stop("Pickup", dock, s.at(3, "08:00:00"), s.at(3, "09:00:00")),
            stop("Delivery", lot, s.at(3, "13:00:00"), s.at(3, "14:00:00")) });
    // The truck's previous order, delivered without a carrier, then the next one.
    s.addStops(order("DW-2004P",
                   { { "status", "Delivered" }, { "truckId", truck }, { "deliveryLocationId", lot },
                       { "deliveredAt", s.at(-1, "16:00:00") } }),
        { stop("Pickup", yard, s.at(-2, "08:00:00"), s.at(-2, "09:00:00"), "Dispatched"),
            stop("Delivery", lot, s.at(-1, "15:00:00"), s.at(-1, "16:00:00"), "Dispatched") });
    s.addStops(order("DW-2004", assigned),
        { stop("Pickup", lot, s.at(1, "08:00:00"), s.at(1, "09:00:00")),
            stop("Delivery", yard, s.at(1, "17:00:00"), s.at(1, "18:00:00")) });
    // A suborder from a split pickup to a split drop, carrying two LTL orders.
    const std::int64_t general = order("DW-2005G", { { "status", "Assigned" } });
    const std::int64_t suborder = order("DW-2005",
        { { "status", "Assigned" }, { "truckId", truck }, { "type", "Suborder" },
            { "generalOrderId", general } });
    s.addStops(suborder,
        { stop("SplitPickup", dock, s.at(1, "08:00:00"), s.at(1, "09:00:00")),
            stop("SplitDrop", depot, s.at(2, "08:00:00"), s.at(2, "09:00:00")) });
    order("DW-2005A", { { "generalOrderId", suborder }, { "payUnit", 400 }, { "rate", 650 } });
    order("DW-2005B", { { "generalOrderId", suborder }, { "payUnit", 300 }, { "rate", 500 } });
    // A stop checked in late (after its window) and a locked stop.
    auto late = stop("Pickup", dock, s.at(0, "06:00:00"), s.at(0, "07:00:00"), "CheckedIn");
    late["actualDateFrom"] = s.at(0, "08:30:00");
    late["lateReason"] = "Traffic";
    auto locked = stop("Delivery", lot, s.at(0, "15:00:00"), s.at(0, "16:00:00"));
    locked["locked"] = true;
    s.addStops(order("DW-2006", assigned), { late, locked });
    // Two stops dispatched: one to roll back.
    auto first = stop("Pickup", yard, s.at(-1, "08:00:00"), s.at(-1, "09:00:00"), "Dispatched");
    first["actualDateFrom"] = s.at(-1, "08:10:00");
    first["actualDateTo"] = s.at(-1, "08:50:00");
    auto second = stop("Stop", dock, s.at(-1, "14:00:00"), s.at(-1, "15:00:00"), "Dispatched");
    second["actualDateFrom"] = s.at(-1, "14:20:00");
    s.addStops(order("DW-2007", { { "status", "InProgress" }, { "truckId", truck } }),
        { first, second, stop("Delivery", lot, s.at(0, "10:00:00"), s.at(0, "11:00:00")) });
}

void blueCanyon(Seeder &s)
{
    const std::int64_t bc501 = s.find("orders", "orderNumber", "BC-501");
    if (!bc501)
        return;
    const std::int64_t mine = s.add(
        "locations", place("Mesa Copper Mine", "1 Copper Rd", "Mesa", "AZ", "85201", 33.4152, -111.8315));
    const std::int64_t works = s.add("locations",
        place("Mesa Copper Works", "50 Smelter Way", "Phoenix", "AZ", "85004", 33.4484, -112.074));
    const std::int64_t yard
        = s.add("locations", place("Tucson Yard", "9 Rail Ave", "Tucson", "AZ", "85701", 32.2226, -110.9747));
    const std::int64_t truck = s.add("trucks",
        { { "unitNumber", "BC-12" }, { "locationId", yard }, { "locationDate", s.at(0, "05:00:00") } });
    s.update("orders", bc501, { { "status", "Assigned" }, { "truckId", truck } });
    s.addStops(bc501,
        { stop("Pickup", mine, s.at(0, "09:00:00"), s.at(0, "11:00:00")),
            stop("Delivery", works, s.at(0, "15:00:00"), s.at(0, "17:00:00")) });
}

} // namespace

bool DemoDispatch::seed(RecordStore &store, CompanyContext &companies)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-dispatch'").step())
        return false;
    store.transaction([&] {
        Seeder north(store, companies, "northwind");
        northwind(north);
        Seeder blue(store, companies, "bluecanyon");
        blueCanyon(blue);
    });
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-dispatch', '1')");
    return true;
}

} // namespace localserver
