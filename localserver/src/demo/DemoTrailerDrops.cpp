#include "demo/DemoRecordHistory.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <optional>

// Where the demo trailers were dropped after the legs that brought them.

namespace localserver::demohistory {
namespace {

// A leg of an order that pulls a trailer, as the drops read it.
struct TrailerLeg
{
    std::int64_t id = 0, truck = 0, driver = 0;
    std::string origin, destination, dateFrom, dateTo;
};

// The legs of the order that pull the trailer (or, by `column`, that the
// truck drives), in the order they run.
std::vector<TrailerLeg> legsOf(
    DemoWriter &w, std::int64_t order, std::int64_t trailer, const char *column = "trailerId")
{
    std::vector<TrailerLeg> legs;
    auto found = w.store().database().prepare(
        "SELECT id, \"truckId\", \"driverId\", \"origin\", \"destination\", \"dateFrom\", \"dateTo\" FROM \""
        + w.store().kinds().get("movements").table()
        + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'orders' AND \"ownerId\" = ?2 AND \""
        + std::string(column)
        + "\" = ?3 AND \"dateFrom\" IS NOT NULL AND \"dateTo\" IS NOT NULL ORDER BY \"dateFrom\", id");
    found.bindAll(w.tenant(), order, trailer);
    while (found.step())
        legs.push_back(
            { found.integer(0), found.optionalInteger(1).value_or(0), found.optionalInteger(2).value_or(0),
                found.text(3), found.text(4), found.text(5), found.text(6) });
    return legs;
}

std::string cityOf(const std::string &place)
{
    return place.substr(0, place.find(','));
}

// The time `minutes` after a leg's stored time.
std::string later(const std::string &time, int minutes)
{
    const auto at = datetime::parseDateTime(time, 0);
    return at ? datetime::formatUtc(*at + std::int64_t(minutes) * 60000) : time;
}

// The vans of Fleet Yard D&H in Joliet, a short run from the Chicago
// Cross-Dock, shuttled by trucks at home between their loads while their
// own trailers stand at the Cross-Dock (no order's leg pulls the vans):
// truck 102, in Chicago between NW-2126's run up from St. Louis and its load
// out the next morning, left 5401 there empty before noon, took it away in
// the afternoon and brought it back loaded that evening, where it stands;
// truck 101, home with NW-2125 before NW-1010, left 5402 loaded, which Cora
// handed out two days later. Each is dated from the end of the leg that
// brought its truck home.
void writeYardDrops(DemoWriter &w)
{
    const std::int64_t yard = w.find("locations", "name", "Fleet Yard D&H");
    if (!yard)
        return;
    struct YardDrop
    {
        const char *trailer, *truck, *homeWith; // the order whose leg brought the truck home
        int minutes;                            // after that leg ended
        bool loaded;
        int releasedAfter = 0; // minutes after the leg ended; 0: it stands there
    };
    const YardDrop drops[] = {
        { "5401", "102", "NW-2126", 150, false, 7 * 60 },
        { "5401", "102", "NW-2126", 11 * 60 + 10, true },
        { "5402", "101", "NW-2125", 4 * 60, true, 43 * 60 + 35 },
    };
    for (const YardDrop &d : drops) {
        const std::int64_t trailer = w.find("trailers", "unitNumber", d.trailer);
        const std::int64_t truck = w.find("trucks", "unitNumber", d.truck);
        const std::int64_t order = w.find("orders", "orderNumber", d.homeWith);
        if (!trailer || !truck || !order)
            continue;
        std::optional<TrailerLeg> home;
        for (const TrailerLeg &leg : legsOf(w, order, truck, "truckId"))
            if (cityOf(leg.destination) == "Chicago")
                home = leg;
        if (!home)
            continue;
        const std::string at = later(home->dateTo, d.minutes);
        nlohmann::json drop = { { "trailerId", trailer }, { "locationId", yard }, { "truckId", truck },
            { "driverId", DemoWriter::keyOrNull(home->driver) }, { "orderId", nullptr }, { "dropDate", at },
            { "dropUser", "Cora Coordinator" }, { "coordinator", "Cora Coordinator" },
            { "loaded", d.loaded } };
        if (d.releasedAfter) {
            drop["releasedAt"] = later(home->dateTo, d.releasedAfter);
            drop["releasedBy"] = "Cora Coordinator";
        }
        w.add("trailer-drops", drop);
        if (!d.releasedAfter)
            w.update("trailers", trailer, { { "locationId", yard }, { "locationDate", at } });
    }
}

} // namespace

// The trailers the trucks left at the company's docks in the last weeks,
// each after the leg that brought it there, by that leg's truck and driver,
// and hooked again when the trailer's next leg set out from there with it:
// 5304, which truck 104 brought to Houston after NW-2128 and took on for
// NW-1022; 5302 and 5301 at the Chicago Cross-Dock between the legs of
// NW-2126 and of NW-2125 and NW-1010; 5303, which truck 103 brought up from
// Dallas for NW-1009 and loaded there. Two stand: 5304 at Omaha Cold
// Storage, where NW-1022's empty run left it and NW-1014 picks it up, and
// reefer 5305 at the Cross-Dock, unloaded once NW-1024 had come in (its
// leg ended at 15:30, the drop at 16:45). A drop's coordinator is its
// truck's: Cora Coordinator for 101, Grace Kim for 102 and 103; truck 104
// has none. A trailer on a truck stands in no pool: each drop a truck took
// away again is released, by the one who handed it out.
void writeTrailerDrops(DemoWriter &w)
{
    struct Drop
    {
        const char *trailer, *order; // the leg of the order that brought it
        const char *place;           // where the leg ended
        int minutes;                 // after the leg ended
        const char *user, *coordinator;
        // The order whose leg took it away from there, and who handed it out;
        // none: it stands there.
        const char *takenBy = nullptr;
        const char *releasedBy = nullptr;
    };
    const Drop list[] = {
        { "5304", "NW-2128", "Houston Steel Yard", 30, "Grace Kim", nullptr, "NW-1022", "Grace Kim" },
        { "5302", "NW-2126", "Chicago Cross-Dock", 40, "Owen Brooks", "Grace Kim", "NW-2126", "Grace Kim" },
        { "5301", "NW-2125", "Chicago Cross-Dock", 45, "Grace Kim", "Cora Coordinator", "NW-1010",
            "Cora Coordinator" },
        { "5304", "NW-1022", "Omaha Cold Storage", 30, "Owen Brooks", nullptr },
        { "5303", "NW-1009", "Chicago Cross-Dock", 25, "Grace Kim", "Grace Kim", "NW-1009", "Grace Kim" },
        { "5305", "NW-1024", "Chicago Cross-Dock", 75, "Grace Kim", nullptr },
    };
    for (const Drop &d : list) {
        const std::int64_t trailer = w.find("trailers", "unitNumber", d.trailer);
        const std::int64_t order = w.find("orders", "orderNumber", d.order);
        const std::int64_t location = w.find("locations", "name", d.place);
        if (!trailer || !order || !location)
            continue;
        const std::string city = DemoWriter::text(w.read("locations", location), "city");
        std::optional<TrailerLeg> came;
        for (const TrailerLeg &leg : legsOf(w, order, trailer))
            if (cityOf(leg.destination) == city)
                came = leg;
        if (!came)
            continue;
        const std::string at = later(came->dateTo, d.minutes);
        nlohmann::json drop = { { "trailerId", trailer }, { "locationId", location },
            { "truckId", DemoWriter::keyOrNull(came->truck) },
            { "driverId", DemoWriter::keyOrNull(came->driver) }, { "orderId", order }, { "dropDate", at },
            { "dropUser", d.user },
            { "coordinator", d.coordinator ? nlohmann::json(d.coordinator) : nlohmann::json() } };
        if (d.takenBy) {
            // Hooked when the trailer's next leg set out from the place.
            for (const TrailerLeg &leg : legsOf(w, w.find("orders", "orderNumber", d.takenBy), trailer))
                if (cityOf(leg.origin) == city && leg.dateFrom >= at) {
                    drop["releasedAt"] = leg.dateFrom;
                    drop["releasedBy"] = d.releasedBy;
                    break;
                }
        }
        w.add("trailer-drops", drop);
        // One that stands there is where and since when its drop left it,
        // on its page as in the pool.
        if (!drop.contains("releasedAt"))
            w.update("trailers", trailer, { { "locationId", location }, { "locationDate", at } });
    }
    writeYardDrops(w);
}

} // namespace localserver::demohistory
