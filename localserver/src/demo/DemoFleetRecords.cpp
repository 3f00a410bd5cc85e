/*
 * Completes the trailers of two demo companies, gives them dimensions and hangs readings, reports,
 * claims and inventory on them, then parks the trucks that have no place. Fleet extends DemoWriter
 * with a step that finds or creates a trailer, and the ids it returns feed the records that
 * follow, so the trailers come first. Existing trucks, drivers, locations and vendors are looked
 * up by text, with 0 meaning not found. One transaction and one meta marker cover both companies.
 */
#include "demo/DemoFleetRecords.h"
#include "demo/DemoPdf.h"
#include "demo/DemoRecordHistory.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// Bound to one company by its constructor arguments, so each company needs its own Fleet.
class Fleet : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // The list of one parent record. The same path can hang under different parents, as
    // "inventory" does below under both drivers and trucks, so the owner's kind is passed along
    // with its id.
    ListScope owned(const std::string &path, const std::string &owner, std::int64_t ownerId) const
    {
        return scope(path, owner, ownerId);
    }

    // A trailer by unit number with its dimension record.
    std::int64_t trailer(const std::string &unit, nlohmann::json fields, const nlohmann::json &dimension)
    {
        // A trailer that an earlier set stored is updated and keeps its id, so records pointing at
        // it stay valid; only an unknown unit number creates a new one.
        std::int64_t id = findText("trailers", "unitNumber", unit);
        fields["unitNumber"] = unit;
        if (id)
            update("trailers", id, fields);
        else
            id = add(scope("trailers"), fields);
        // Trailer and dimension point at each other. The trailer must have its id before the
        // dimension can name it, and the dimension must be stored before the trailer can name
        // that, hence the second update. The copy leaves the caller's dimension untouched.
        nlohmann::json size = dimension;
        size["trailerId"] = id;
        update("trailers", id, { { "dimensionId", add(scope("trailer-dimensions"), size) } });
        return id;
    }
};

// Measured in whole feet, as the trailer page and list show them.
nlohmann::json reeferSize()
{
    return { { "insideCargoLength", 53 }, { "insideCargoWidth", 8 }, { "insideCargoHeight", 9 },
        { "rearDoorWidth", 8 }, { "rearDoorHeight", 9 }, { "weightCapacity", 44000 },
        { "rearDoorType", "Swing" }, { "airRide", true }, { "loadBars", true } };
}

// Shared by 5302, 5304, 5306 and Blue Canyon's 8801. Each still gets a dimension record of its
// own, but a number changed here changes for all four.
nlohmann::json vanSize()
{
    return { { "insideCargoLength", 53 }, { "insideCargoWidth", 8 }, { "insideCargoHeight", 9 },
        { "rearDoorWidth", 8 }, { "rearDoorHeight", 9 }, { "weightCapacity", 45000 },
        { "rearDoorType", "RollUp" }, { "dockHigh", true }, { "straps", true } };
}

// A stored truck names where it stands and since when: the trucks that
// name no place stand at the company's yard, since their last report (or
// yesterday morning).
void parkAt(Fleet &f, std::int64_t yard)
{
    // Without a yard there is no id to store, so the trucks stay without a place.
    if (!yard)
        return;
    // The ids are gathered first and the inner block ends the query before the updates start,
    // because those change the very column the query filters on.
    std::vector<std::int64_t> trucks;
    {
        // COALESCE treats a null locationId like 0, so both count as no place. Trucks that already
        // name a location are not selected and keep it.
        auto statement
            = f.store().database().prepare("SELECT id FROM \"" + f.store().kinds().get("trucks").table()
                + "\" WHERE tenant_id = ?1 AND COALESCE(\"locationId\", 0) = 0 ORDER BY id");
        statement.bind(1, f.tenant());
        while (statement.step())
            trucks.push_back(statement.integer(0));
    }
    for (const std::int64_t truck : trucks) {
        // A missing date and a stored null both fail the is_string test and fall back to yesterday
        // at 06:00 UTC; a date already stored is written back unchanged.
        const nlohmann::json since = f.read("trucks", truck).value("locationDate", nlohmann::json());
        f.update("trucks", truck,
            { { "locationId", yard },
                { "locationDate", since.is_string() ? since : nlohmann::json(f.day(-1) + "T06:00:00Z") } });
    }
}

void demoFleetRecordsNorthwind(Fleet &f)
{
    const std::int64_t maria = f.findText("drivers", "lastName", "Lopez");
    // The expiry offsets of 5301, 5302, 5303, 5305 and 5306 run from 150 to 400 days, well past
    // the 60-day early warning DemoFleetEquipment sets for trailers. Only 5304, at 5 days, falls
    // within its 30-day warning.
    const std::int64_t t5301 = f.trailer("5301",
        { { "type", "R" }, { "year", 2021 }, { "plate", "P5301" }, { "plateState", "IL" },
            { "expirationDate", f.day(200) }, { "temperatureMin", "-10" }, { "temperatureMax", "40" },
            { "weight", 15000 } },
        reeferSize());
    const std::int64_t t5302 = f.trailer("5302",
        { { "type", "DV" }, { "year", 2019 }, { "plate", "P5302" }, { "plateState", "IL" },
            { "expirationDate", f.day(300) }, { "weight", 14000 } },
        vanSize());
    // A flatbed fits neither shared size: its dimension gives length, width and capacity but no
    // height or doors.
    const std::int64_t t5303 = f.trailer("5303",
        { { "type", "F" }, { "year", 2020 }, { "plate", "P5303" }, { "plateState", "IN" },
            { "expirationDate", f.day(150) }, { "weight", 10500 } },
        { { "insideCargoLength", 53 }, { "insideCargoWidth", 8 }, { "weightCapacity", 48000 },
            { "straps", true }, { "platedTrailer", true } });
    // An old dry van in the yard whose plate runs out within days.
    const std::int64_t t5304 = f.trailer("5304",
        { { "type", "DV" }, { "year", 2012 }, { "plate", "P5304" }, { "plateState", "WI" },
            { "expirationDate", f.day(5) }, { "weight", 14500 } },
        vanSize());
    const std::int64_t yard = f.findText("locations", "name", "Chicago Cross-Dock");
    // Place and date go together: without the cross-dock both are null, so the trailer never shows
    // an arrival time for no location.
    const std::int64_t t5305 = f.trailer("5305",
        { { "type", "R" }, { "year", 2023 }, { "plate", "P5305" }, { "plateState", "IL" },
            { "expirationDate", f.day(400) },
            { "locationId", yard ? nlohmann::json(yard) : nlohmann::json() },
            // Where truck 104 dropped it when it had delivered NW-1024 in it
            // (the drop of the trailer pool, DemoTrailerDrops.cpp).
            { "locationDate", yard ? nlohmann::json(f.day(-1) + "T16:45:00Z") : nlohmann::json() },
            { "weight", 15200 } },
        reeferSize());
    (void)t5305;
    // The dry van truck 104 hooks at the Chicago Cross-Dock for NW-1015 and
    // leaves in St. Louis, where truck 101 takes it on for NW-1020.
    const std::int64_t lessor = f.findText("vendors", "name", "Lakeshore Equipment Leasing");
    f.trailer("5306",
        { { "type", "DV" }, { "make", "Wabash" }, { "year", 2022 }, { "vin", "1FUJ705306" },
            { "plate", "P5306" }, { "plateState", "IL" }, { "expirationDate", f.day(330) },
            { "weight", 14200 }, { "active", true },
            { "ownerId", lessor ? nlohmann::json(lessor) : nlohmann::json() } },
        vanSize());

    // Trucks 101 to 103 pull the first three; truck 101 is Maria's.
    const char *units[] = { "101", "102", "103" };
    // Matched to units by position, so the two arrays must keep the same order and length: 101
    // pulls 5301, 102 pulls 5302 and 103 pulls 5303.
    const std::int64_t pulled[] = { t5301, t5302, t5303 };
    for (int i = 0; i < 3; ++i)
        if (const std::int64_t truck = f.findText("trucks", "unitNumber", units[i])) {
            nlohmann::json fields = { { "trailerId", pulled[i] } };
            // Only truck 101 can get Maria, and only while its driverId is missing or null; a
            // driver already assigned stays.
            if (i == 0 && maria && f.read("trucks", truck).value("driverId", nlohmann::json()).is_null())
                fields["driverId"] = maria;
            f.update("trucks", truck, fields);
        }
    f.add(f.owned("engine-hours", "trailers", t5301),
        { { "date", f.day(-30) + "T08:00:00Z" }, { "engineHours", 4120 } });
    // 265 hours more than the reading 28 days earlier. The inspection between them, 12 days ago,
    // gives 4200 service hours, which fits between 4120 and 4385; keep that order when changing
    // one of them.
    f.add(f.owned("engine-hours", "trailers", t5301),
        { { "date", f.day(-2) + "T08:00:00Z" }, { "engineHours", 4385 } });
    const std::int64_t inspection = f.add(f.owned("inspections", "trailers", t5301),
        { { "date", f.day(-12) + "T14:30:00Z" }, { "type", "AI" }, { "fileName", "inspection-5301.pdf" },
            { "serviceHours", "4200" }, { "comments", "Passed; reefer unit serviced" } });
    // The PDF goes in by direct SQL once add has returned the inspection's id. Resolving the table
    // through the same owned scope makes sure the update hits the table the row was added to.
    auto report = f.store().database().prepare("UPDATE \""
        + f.owned("inspections", "trailers", t5301).kind->table()
        + "\" SET \"fileContent\" = ?1, \"fileType\" = 'application/pdf' WHERE tenant_id = ?2 AND id = ?3");
    const std::string pdf = DemoPdf::page("Annual inspection 5301");
    report.bind(1, pdf).bind(2, f.tenant()).bind(3, inspection);
    report.run();

    f.add(f.scope("maintenances"),
        { { "dateFrom", f.day(-20) + "T09:00:00Z" }, { "dateTo", f.day(-19) + "T17:00:00Z" },
            { "invoiceNumber", "MT-5301-1" }, { "amount", 845.5 },
            { "description", "Reefer unit belt and filters" }, { "trailerId", t5301 } });
    f.add(f.scope("maintenances"),
        { { "dateFrom", f.day(-60) + "T09:00:00Z" }, { "invoiceNumber", "MT-5304-1" }, { "amount", 310 },
            { "description", "Brake adjustment" }, { "trailerId", t5304 } });
    const std::int64_t claim = f.add(f.scope("claims"),
        { { "caseNumber", "CL-5302" }, { "dateOfLost", f.day(-40) + "T11:00:00Z" }, { "trailerId", t5302 } });
    // The insurer's adjuster and the shipper's cargo agent of the claim.
    f.add(f.owned("contacts", "claims", claim),
        { { "claimId", claim }, { "name", "Dana Reyes" }, { "title", "Adjuster" },
            { "phone", "+13125550142x12" }, { "fax", "+13125550143" }, { "email", "dana.reyes@example.com" },
            { "comments", "Call before noon" } });
    f.add(f.owned("contacts", "claims", claim),
        { { "claimId", claim }, { "name", "Owen Park" }, { "title", "Cargo agent" },
            { "phone", "+16085550170" }, { "email", "owen.park@example.com" } });
    const std::int64_t accident = f.add(f.scope("accidents"),
        { { "caseNumber", "AC-5303" }, { "dateOfLost", f.day(-75) + "T16:20:00Z" }, { "trailerId", t5303 } });
    // Sam Safety asked for the report; Adam Admin noted when it came.
    f.add(f.owned("comments", "accidents", accident),
        { { "comments", "Police report requested" },
            { "createdById", DemoWriter::keyOrNull(f.userId("safety@northwind.example.com")) },
            { "date", f.day(-74) + "T15:30:00.000Z" },
            { "modifiedById", DemoWriter::keyOrNull(f.userId("admin@northwind.example.com")) },
            { "modifiedDate", f.day(-60) + "T10:00:00.000Z" } });

    // Inventory hangs under its owner's id, so without Maria there is nothing to attach it to.
    if (maria) {
        f.add(f.owned("inventory", "drivers", maria),
            { { "date", f.day(-90) }, { "name", "Fuel card holder" }, { "quantity", 1 } });
        f.add(f.owned("inventory", "drivers", maria),
            { { "date", f.day(-90) }, { "name", "Safety vest" }, { "quantity", 2 },
                { "comments", "Size L" } });
    }
    if (const std::int64_t truck = f.findText("trucks", "unitNumber", "101")) {
        f.add(f.owned("inventory", "trucks", truck),
            { { "date", f.day(-45) }, { "name", "Fire extinguisher" }, { "quantity", 1 } });
        f.add(f.owned("inventory", "trucks", truck),
            { { "date", f.day(-45) }, { "name", "Load straps" }, { "quantity", 10 } });
    }

    // The transponders' toll systems; one from before E-ZPass tags stopped being issued.
    const std::pair<const char *, const char *> providers[] = { { "EZ-000118", "IPass" },
        { "EZ-000119", "PrePass" }, { "EZ-000120", "EZPass" }, { "EZ-000121", "IPass" } };
    // Sets the provider alone on transponders that exist already; a number that isn't found is
    // skipped, not created.
    for (const auto &[number, provider] : providers)
        if (const std::int64_t id = f.findText("transponders", "transponderNumber", number))
            f.update("transponders", id, { { "provider", provider } });
    parkAt(f, yard);
}

void demoFleetRecordsBlueCanyon(Fleet &f)
{
    f.trailer("8801", { { "type", "DV" }, { "year", 2020 }, { "expirationDate", f.day(250) } }, vanSize());
    // Takes the location with the lowest id as the yard, whatever its name. With no location it
    // stays 0 and parkAt does nothing.
    std::int64_t yard = 0;
    {
        auto statement = f.store().database().prepare("SELECT id FROM \""
            + f.store().kinds().get("locations").table() + "\" WHERE tenant_id = ?1 ORDER BY id LIMIT 1");
        statement.bind(1, f.tenant());
        if (statement.step())
            yard = statement.integer(0);
    }
    parkAt(f, yard);
}

} // namespace

bool DemoFleetRecords::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // One marker stands for both companies, so a company can't be seeded again on its own.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-fleet-records'").step())
            return;
        Fleet north(store, companies, "northwind");
        demoFleetRecordsNorthwind(north);
        Fleet blue(store, companies, "bluecanyon");
        demoFleetRecordsBlueCanyon(blue);
        // Comes after both companies' records, within their transaction.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-fleet-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
