/*
 * Builds each inspection as a JSON checklist, merges its header fields into it and adds it through
 * the DemoWriter. The trucks, drivers and users are looked up first, because the inspections refer
 * to them by id. Truck 101's outbound inspection has to be added before the inbound one, which
 * stores its id.
 */
#include "demo/DemoInspections.h"

#include "demo/DemoWriter.h"
#include "records/kinds/InspectionChecklists.h"

#include <string>

namespace localserver {
namespace {

// A checklist with every point in order but those named, each with its comment.
nlohmann::json checklist(std::initializer_list<std::pair<const char *, const char *>> faults)
{
    nlohmann::json out = nlohmann::json::object();
    for (const char *item : vehicleChecklist())
        out[item] = true;
    // Runs after every point was set to true, so that a fault overwrites its point: wipers becomes
    // false and wipersComment is added beside it.
    for (const auto &[item, comment] : faults) {
        out[item] = false;
        out[std::string(item) + "Comment"] = comment;
    }
    return out;
}

} // namespace

DemoInspections::Seeded DemoInspections::seed(DemoWriter &north)
{
    const std::int64_t truck101 = north.find("trucks", "unitNumber", "101");
    const std::int64_t truck102 = north.find("trucks", "unitNumber", "102");
    const std::int64_t maria = north.find("drivers", "lastName", "Lopez");
    const std::int64_t aisha = north.find("drivers", "firstName", "Aisha"); // truck 102's driver
    const std::int64_t adam = north.userId("admin@northwind.example.com");
    const std::int64_t sam = north.userId("safety@northwind.example.com");

    Seeded seeded;
    nlohmann::json outbound = checklist({ { "wipers", "Washer fluid low" }, { "chains", "One set missing" } });
    // update merges these keys into the checklist and keeps the points already there, where an
    // assignment would drop them.
    outbound.update({ { "type", "Outbound" }, { "userId", adam }, { "date", north.at(-3, "07:30:00.000Z") },
        { "truckId", truck101 }, { "driverId", maria }, { "miles", 414385 }, { "nextOilChange", 425000 },
        { "carKeys", 2 }, { "fuelGauge", "Full" }, { "defGauge", "ThreeQuarters" },
        { "stickerTypes", { 0, 1, 4 } } });
    // Set directly, because naming oilLevel in the checklist call would also mark it false.
    outbound["oilLevelComment"] = "Topped up";
    seeded.outbound = north.add("vehicle-inspections", outbound);

    nlohmann::json inbound = checklist({ { "wipers", "Washer fluid low" }, { "tires", "Front left worn" },
        { "cleanInterior", "Cab needs cleaning" } });
    // The inbound reading lies 415250 - 414385 = 865 miles above the outbound one it links, and
    // its date two days later.
    inbound.update({ { "type", "Inbound" }, { "userId", sam }, { "date", north.at(-1, "18:10:00.000Z") },
        { "truckId", truck101 }, { "driverId", maria }, { "miles", 415250 }, { "nextOilChange", 425000 },
        { "outboundInspectionId", seeded.outbound }, { "carKeys", 2 }, { "fuelGauge", "Quarter" },
        { "defGauge", "Half" }, { "stickerTypes", { 0, 1, 4 } } });
    seeded.inbound = north.add("vehicle-inspections", inbound);

    // An empty fault list leaves every point true.
    nlohmann::json free = checklist({});
    free.update({ { "type", "Outbound" }, { "userId", adam }, { "date", north.at(-2, "06:45:00.000Z") },
        { "truckId", truck102 }, { "driverId", aisha }, { "miles", 288395 }, { "nextOilChange", 300000 },
        { "carKeys", 1 }, { "fuelGauge", "SevenEighths" }, { "defGauge", "Full" },
        { "stickerTypes", { 1, 3 } } });
    north.add("vehicle-inspections", free);

    nlohmann::json multipoint = nlohmann::json::object();
    // Built by hand, because the checklist helper walks the vehicle points and not the multipoint
    // ones.
    for (const char *item : multipointChecklist())
        multipoint[item] = true;
    multipoint["tireInflation"] = false;
    multipoint["tireInflationComment"] = "RR inner low";
    multipoint.update({ { "userId", sam }, { "date", north.at(-4, "10:00:00.000Z") },
        { "customerId", north.find("customers", "name", "O'Brien Hauling") }, { "truckId", truck101 },
        { "trailerId", north.find("trailers", "unitNumber", "5301") }, { "miles", 414100 }, { "nextPm", 425000 },
        { "steerTiresThreadRh", "10/32" }, { "steerTiresThreadLh", "9/32" } });
    seeded.multipoint = north.add("multipoint-inspections", multipoint);
    return seeded;
}

} // namespace localserver
