#include "demo/DemoRecordHistory.h"

#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

// Where the demo trailers were dropped.

namespace localserver::demohistory {

// Four trailers dropped at the Chicago Cross-Dock in the last two weeks and
// hooked again, three by the trucks that hold them now and dry van 5304 by
// truck 104 for NW-1022; 5304 stands at Omaha Cold Storage, where truck 104
// left it after NW-1022's empty run and truck 103 takes it on for NW-1014;
// and reefer 5305, left at the Cross-Dock when truck 104 delivered NW-1024
// in it, which stands in the pool. Each drop
// names the truck that brought the trailer and that truck's driver; 5301
// came with Maria Lopez on truck 101 when she delivered NW-1010 there, on its
// delivery day (the trailer's page names truck 101 and her too). A drop's
// coordinator is its truck's: Cora Coordinator for 101, Grace Kim for 102
// and 103; truck 104 has none. A trailer on a truck stands in no pool: each
// drop a truck took away again is released, by the one who handed it out.
void writeTrailerDrops(RecordStore &store, const ListContext &context, const std::string &tenant)
{
    const std::int64_t chicago = firstId(store, "locations", tenant, "\"name\" = 'Chicago Cross-Dock'");
    const std::int64_t omaha = firstId(store, "locations", tenant, "\"name\" = 'Omaha Cold Storage'");
    const auto today = datetime::parseDateTime(context.today, 0);
    if (!chicago || !omaha || !today)
        return;
    const auto day = [&](int days) { return datetime::civilFromDays(*today / 86400000 + days); };
    const ListScope trailers { &store.kinds().get("trailers"), tenant, {}, 0 };
    const ListScope orders { &store.kinds().get("orders"), tenant, {}, 0 };
    const ListScope drops { &store.kinds().get("trailer-drops"), tenant, {}, 0 };
    struct Drop
    {
        const char *trailer, *truck, *driver, *order;
        int day; // when no order names the day
        const char *time, *user;
        std::int64_t location;
        const char *coordinator;
        // When and by whom the trailer was hooked again; no time: it stands there.
        int releasedDay = 0;
        const char *releasedTime = nullptr;
        const char *releasedBy = nullptr;
    };
    const Drop list[] = {
        // Hooked again when truck 104 set out on NW-1022.
        { "5304", "104", "Whitfield", nullptr, -12, "T07:30:00Z", "Grace Kim", chicago, nullptr, -4,
            "T15:00:00Z", "Grace Kim" },
        { "5301", "101", "Lopez", "NW-1010", -6, "T16:45:00Z", "Grace Kim", chicago, "Cora Coordinator", -1,
            "T15:00:00Z", "Cora Coordinator" },
        { "5302", "102", "Khan", nullptr, -3, "T09:10:00Z", "Owen Brooks", chicago, "Grace Kim", -2,
            "T18:00:00Z", "Grace Kim" },
        { "5303", "103", "Becker", nullptr, -2, "T13:25:00Z", "Grace Kim", chicago, "Grace Kim", -1,
            "T05:30:00Z", "Grace Kim" },
        // Unhooked half an hour after NW-1022's empty run reached Omaha (04:00
        // in Omaha, on its delivery day); NW-1014 has not set out yet.
        { "5304", "104", "Whitfield", "NW-1022", -2, "T10:30:00Z", "Owen Brooks", omaha, nullptr },
        // Unloaded by 16:45 (NW-1024 reached the dock at 15:30 and left at 17:00).
        { "5305", "104", "Whitfield", "NW-1024", -1, "T16:45:00Z", "Grace Kim", chicago, nullptr },
    };
    const auto keyOrNull = [](std::int64_t id) { return id ? nlohmann::json(id) : nlohmann::json(); };
    for (const Drop &d : list) {
        const std::int64_t trailer
            = firstId(store, "trailers", tenant, "\"unitNumber\" = '" + std::string(d.trailer) + "'");
        if (!trailer)
            continue;
        const std::int64_t truck
            = firstId(store, "trucks", tenant, "\"unitNumber\" = '" + std::string(d.truck) + "'");
        const std::int64_t driver
            = firstId(store, "drivers", tenant, "\"lastName\" = '" + std::string(d.driver) + "'");
        const std::int64_t order = d.order
            ? firstId(store, "orders", tenant, "\"orderNumber\" = '" + std::string(d.order) + "'")
            : 0;
        std::string date = day(d.day);
        if (order)
            if (const auto record = store.read(orders, order, context))
                if (const auto delivered = record->value("deliveryDate", nlohmann::json());
                    delivered.is_string())
                    date = delivered.get<std::string>().substr(0, 10);
        nlohmann::json drop = { { "trailerId", trailer }, { "locationId", d.location },
            { "truckId", keyOrNull(truck) }, { "driverId", keyOrNull(driver) },
            { "orderId", keyOrNull(order) }, { "dropDate", date + d.time }, { "dropUser", d.user },
            { "coordinator", d.coordinator ? nlohmann::json(d.coordinator) : nlohmann::json() } };
        if (d.releasedTime) {
            drop["releasedAt"] = day(d.releasedDay) + d.releasedTime;
            drop["releasedBy"] = d.releasedBy;
        }
        store.create(drops, drop, context);
        // One that stands there is where and since when its drop left it,
        // on its page as in the pool.
        if (!d.releasedTime)
            store.update(trailers, trailer,
                { { "locationId", d.location }, { "locationDate", date + d.time } }, context);
    }
}

} // namespace localserver::demohistory
