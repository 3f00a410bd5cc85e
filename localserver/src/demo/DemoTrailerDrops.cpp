#include "demo/DemoRecordHistory.h"

#include "records/KindRegistry.h"
#include "records/RecordStore.h"

// Where the demo trailers were dropped.

namespace localserver::demohistory {

// Three trailers dropped at the Chicago Cross-Dock, and a fourth that was
// dropped there and later taken on to Peoria.
void writeTrailerDrops(RecordStore &store, const ListContext &context, const std::string &tenant)
{
    const std::int64_t chicago = firstId(store, "locations", tenant, "\"name\" = 'Chicago Cross-Dock'");
    const std::int64_t peoria = firstId(store, "locations", tenant, "\"name\" = 'Peoria Grain Terminal'");
    const std::int64_t aisha = firstId(store, "drivers", tenant, "\"firstName\" = 'Aisha'");
    const std::int64_t order = firstId(store, "orders", tenant, "\"orderNumber\" = 'NW-1001'");
    if (!chicago || !peoria)
        return;
    const ListScope trailers { &store.kinds().get("trailers"), tenant, {}, 0 };
    const ListScope drops { &store.kinds().get("trailer-drops"), tenant, {}, 0 };
    struct Drop
    {
        const char *trailer, *truck, *type, *date, *user;
        std::int64_t location;
    };
    const Drop list[] = {
        { "5304", "104", "F", "2026-03-01T07:30:00Z", "Grace Kim", chicago },
        { "5301", "101", "DV", "2026-03-10T16:45:00Z", "Grace Kim", chicago },
        { "5302", "102", "R", "2026-03-14T09:10:00Z", "Owen Brooks", chicago },
        { "5303", "103", "F", "2026-03-18T13:25:00Z", "Grace Kim", chicago },
        { "5304", "104", "F", "2026-03-20T11:00:00Z", "Owen Brooks", peoria },
    };
    for (const Drop &d : list) {
        const std::int64_t trailer
            = firstId(store, "trailers", tenant, "\"unitNumber\" = '" + std::string(d.trailer) + "'");
        const std::int64_t truck
            = firstId(store, "trucks", tenant, "\"unitNumber\" = '" + std::string(d.truck) + "'");
        if (!trailer)
            continue;
        store.update(trailers, trailer, { { "type", d.type } }, context);
        store.create(drops,
            { { "trailerId", trailer }, { "locationId", d.location },
                { "truckId", truck ? nlohmann::json(truck) : nlohmann::json() },
                { "driverId", aisha ? nlohmann::json(aisha) : nlohmann::json() },
                { "orderId", order ? nlohmann::json(order) : nlohmann::json() }, { "dropDate", d.date },
                { "dropUser", d.user }, { "coordinator", "Grace Kim" } },
            context);
    }
}

} // namespace localserver::demohistory
