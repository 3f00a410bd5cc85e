/*
 * Ties the demo trucks of both tenants to their drivers, trailers, dispatchers and groups, adds
 * rows to the lists kept under some of them, and then fills the basic fields that are still empty
 * on every truck. Records are found by name or unit number, so those seeded elsewhere must be
 * there first. The named trucks come before the general pass, which writes only missing fields and
 * so keeps what they were given. Everything shares one transaction, and a marker row in meta turns
 * later calls into no-ops.
 */
#include "demo/DemoTrucks.h"
#include "demo/DemoPdf.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <vector>

namespace localserver {
namespace {

// Northwind's or Blue Canyon's trucks with the records kept under them.
class Trucks : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // The scope of a list that belongs to one truck, such as its odometers or charges. Lists like
    // tolls and maintenances use the plain scope instead and name the truck in a truckId field.
    ListScope owned(const std::string &path, std::int64_t truck) const
    {
        return scope(path, "trucks", truck);
    }
    std::int64_t driver(const std::string &lastName) { return findText("drivers", "lastName", lastName); }
    std::int64_t truck(const std::string &unit) { return findText("trucks", "unitNumber", unit); }
};

// Gives truck 101 inspections, odometer readings, charges, a maintenance and a toll. Dates are
// offsets from the tenant's day, so the history keeps its spacing whenever it is seeded.
void tabsOf101(Trucks &t, std::int64_t truck)
{
    const std::int64_t inspection = t.add(t.owned("inspections", truck),
        { { "date", t.day(-20) + "T10:00:00Z" }, { "type", "AI" }, { "fileName", "inspection-101.pdf" },
            { "odometer", 412000 }, { "comments", "Annual inspection passed" } });
    // The file's bytes and type are set by SQL on the inspection row just added, which is why its
    // key was kept. The table name comes from the kind and has to be joined into the text, as SQL
    // cannot bind a name; the values are bound. The tenant in the condition limits the update to
    // this tenant's row.
    auto report = t.store().database().prepare("UPDATE \"" + t.owned("inspections", truck).kind->table()
        + "\" SET \"fileContent\" = ?1, \"fileType\" = 'application/pdf' WHERE tenant_id = ?2 AND id = ?3");
    const std::string pdf = DemoPdf::page("Annual inspection 101");
    report.bind(1, pdf).bind(2, t.tenant()).bind(3, inspection);
    report.run();
    t.add(t.owned("inspections", truck),
        { { "date", t.day(-100) + "T09:00:00Z" }, { "type", "PMI" }, { "odometer", 398000 },
            { "comments", "Preventive maintenance: brakes, tires and lights checked" } });
    // This reading repeats the annual inspection's time and mileage. Mileage rises with the date
    // across all of 101's rows: 398000 a hundred days ago, 410500 at the oil change, 412000 here
    // and 415250 yesterday. Keep that order when changing one of them.
    t.add(t.owned("odometers", truck), { { "date", t.day(-20) + "T10:00:00Z" }, { "odometer", 412000 } });
    // As its multipoint inspection and its outbound inspection read it
    // (DemoInspections.cpp), so that a work order of the days since counts
    // from there.
    t.add(t.owned("odometers", truck),
        { { "date", t.day(-4) + "T10:00:00Z" }, { "odometer", 414100 },
            { "comments", "Multipoint inspection" } });
    t.add(t.owned("odometers", truck),
        { { "date", t.day(-3) + "T07:30:00Z" }, { "odometer", 414385 },
            { "comments", "Outbound inspection" } });
    t.add(t.owned("odometers", truck),
        { { "date", t.day(-1) + "T18:00:00Z" }, { "odometer", 415250 }, { "comments", "End of week" } });
    // Its charges are Northwind Freight Lines': the weekly insurance falls
    // on the week day of five days ago, eight weeks of it due so far.
    const std::int64_t freightLines = t.findText("companies", "name", "Northwind Freight Lines");
    // The start date and the week day together give the eight weeks: counting back from five days
    // ago, the due days are 5, 12, 19, 26, 33, 40, 47 and 54 days ago, and the next, 61, lies
    // before the start 60 days ago.
    t.add(t.owned("recurring-charges", truck),
        { { "truckId", truck }, { "type", "Deduction" }, { "rate", 150 }, { "dateFrom", t.day(-60) },
            { "recurring", "Weekly" }, { "recurringChargeDay", DemoWriter::weekDayOf(t.day(-5)) },
            { "description", "Truck insurance" }, { "companyId", DemoWriter::keyOrNull(freightLines) } });
    t.add(t.owned("charges", truck),
        { { "truckId", truck }, { "type", "Deduction" }, { "rate", 150 }, { "date", t.day(-7) },
            { "description", "Truck insurance" }, { "companyId", DemoWriter::keyOrNull(freightLines) } });
    t.add(t.scope("maintenances"),
        { { "truckId", truck }, { "dateFrom", t.day(-30) + "T08:00:00Z" },
            { "dateTo", t.day(-30) + "T12:00:00Z" }, { "invoiceNumber", "M-101-1" }, { "odometer", "410500" },
            { "amount", 640 }, { "description", "Oil change and brakes" } });
    // Its vehicle inspections come with the attachments: an outbound one and
    // the inbound after it; its ticket, claim and accident with the safety
    // records, its fuel with the fuel cards. Maria's toll on the Tollway,
    // coming in to Chicago with NW-1010.
    t.add(t.scope("tolls"),
        { { "truckId", truck }, { "driverId", DemoWriter::keyOrNull(t.driver("Lopez")) },
            { "transponder", "EZ-000118" }, { "transactionDate", t.day(-5) + "T14:05:00Z" },
            { "postDate", t.day(-4) + "T00:00:00Z" }, { "plaza", "Hinsdale Plaza 35" },
            { "location", "I-294 Tri-State Tollway" }, { "facilityAgency", "Illinois Tollway" },
            { "amount", 5.6 } });
}

// Sets up Northwind's five trucks, then the rows under them. Fields left out here, such as the
// plates, are left to the general pass in seed.
void demoTrucksNorthwind(Trucks &t)
{
    // The keys are looked up once, as several trucks share a dispatcher or a group and the lists
    // further down need the trucks again.
    const std::int64_t t101 = t.truck("101"), t102 = t.truck("102"), t103 = t.truck("103"),
                       t104 = t.truck("104"), t105 = t.truck("105");
    const std::int64_t cora = t.findText("users", "name", "Cora Coordinator");
    const std::int64_t grace = t.findText("users", "name", "Grace Kim");
    const std::int64_t reefers = t.findText("truck-groups", "name", "Reefers");
    const std::int64_t vans = t.findText("truck-groups", "name", "Dry vans");
    // The key of this account is not needed later: the posting of 104 names its provider by the
    // text "dat", not by a key.
    const std::int64_t dat
        = t.add(t.scope("load-board-providers"), { { "provider", "DAT" }, { "name", "DAT One" } });
    (void)dat;

    // 101 has its own fuelType and mpG, so the general pass leaves both alone. groupIds is a list
    // even for a single group, and the default group is one of its members.
    t.updateFound("trucks", t101,
        { { "driverId", DemoWriter::keyOrNull(t.driver("Lopez")) },
            { "trailerId", DemoWriter::keyOrNull(t.findText("trailers", "unitNumber", "5301")) },
            { "dispatcherId", DemoWriter::keyOrNull(cora) }, { "groupIds", { reefers } },
            { "defaultGroupId", DemoWriter::keyOrNull(reefers) }, { "assignedDate", t.day(-200) },
            { "fuelType", "diesel" }, { "mpG", 6.4 } });
    // The one truck here with a co-driver and with two groups; its default group is again in the
    // list. It has no fuelType of its own and gets the general one.
    t.updateFound("trucks", t102,
        { { "driverId", DemoWriter::keyOrNull(t.driver("Khan")) },
            { "coDriverId", DemoWriter::keyOrNull(t.driver("Reed")) },
            { "trailerId", DemoWriter::keyOrNull(t.findText("trailers", "unitNumber", "5302")) },
            { "dispatcherId", DemoWriter::keyOrNull(grace) }, { "groupIds", { reefers, vans } },
            { "defaultGroupId", DemoWriter::keyOrNull(reefers) }, { "assignedDate", t.day(-90) },
            { "mpG", 6.8 } });
    t.updateFound("trucks", t103,
        { { "driverId", DemoWriter::keyOrNull(t.driver("Becker")) },
            { "trailerId", DemoWriter::keyOrNull(t.findText("trailers", "unitNumber", "5303")) },
            { "dispatcherId", DemoWriter::keyOrNull(grace) }, { "assignedDate", t.day(-30) },
            { "mpG", 6.1 } });
    // Dana Whitfield drives 104 on NW-1015, NW-1022 and NW-1024; it has no coordinator.
    t.updateFound("trucks", t104,
        { { "driverId", DemoWriter::keyOrNull(t.driver("Whitfield")) }, { "coDriverId", nullptr },
            { "dispatcherId", nullptr }, { "expirationDate", t.day(10) }, { "tax2290DueDate", t.day(20) },
            { "mpG", 6.6 },
            { "postingData", { { { "provider", "dat" }, { "postingId", "DAT-104-77" } } } } });
    // The nulls are written out so that the inactive truck holds no driver, whatever it had
    // before. The general pass does not look at active, so it still fills this truck's plate and
    // fuel.
    t.updateFound(
        "trucks", t105, { { "active", false }, { "driverId", nullptr }, { "coDriverId", nullptr } });

    tabsOf101(t, t101);
    // Some rows on the others.
    t.add(t.owned("odometers", t102),
        { { "date", t.day(-6) + "T16:00:00Z" }, { "odometer", 287950 },
            { "comments", "In for an oil change" } });
    // Together with 287950 six days ago this leaves room for DemoWorkOrders.cpp: its oil change
    // order for 102 is dated five days ago, between the two readings, and its multipoint
    // inspection has 288430 miles later on the same day as this one.
    t.add(t.owned("odometers", t102), { { "date", t.day(-2) + "T07:30:00Z" }, { "odometer", 288400 } });
    t.add(t.scope("maintenances"),
        { { "truckId", t103 }, { "dateFrom", t.day(-12) + "T08:00:00Z" }, { "invoiceNumber", "M-103-1" },
            { "amount", 220 }, { "description", "Tyre rotation" } });
    // Truck 102 on NW-1003's load from Green Bay to Indianapolis.
    t.add(t.scope("tolls"),
        { { "truckId", t102 }, { "driverId", DemoWriter::keyOrNull(t.driver("Khan")) },
            { "transponder", "EZ-000119" }, { "transactionDate", t.day(-1) + "T21:40:00Z" },
            { "postDate", t.day(0) + "T00:00:00Z" }, { "plaza", "Portage Plaza" },
            { "location", "I-90 Indiana" }, { "facilityAgency", "Indiana Toll Road" }, { "amount", 11.8 } });
}

// Only 701 gets a driver and a trailer. The tenant's other trucks are touched by the general pass
// alone.
void demoTrucksBlueCanyon(Trucks &t)
{
    t.updateFound("trucks", t.truck("701"),
        { { "driverId", DemoWriter::keyOrNull(t.driver("Vega")) },
            { "trailerId", DemoWriter::keyOrNull(t.findText("trailers", "unitNumber", "8801")) } });
}

} // namespace

bool DemoTrucks::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // This return leaves the lambda, not seed: the transaction ends with nothing written and
        // seeded stays false.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-trucks'").step())
            return;
        Trucks north(store, companies, "northwind");
        demoTrucksNorthwind(north);
        Trucks blue(store, companies, "bluecanyon");
        demoTrucksBlueCanyon(blue);
        // What the truck page needs of every truck: its fuel (the demo's run
        // on diesel) and fuel economy, plate, plate state and date, and the
        // company it runs for.
        for (const char *tenant : { "northwind", "bluecanyon" }) {
            // Addresses the tenant's whole truck list. It is built by hand because this loop works
            // from a tenant name and not through a Trucks object.
            const ListScope trucks { store.kinds().find("trucks"), tenant, {}, 0 };
            // The context names the codec of these values: they live as long as it.
            const auto values = companies.of(tenant);
            const auto context = values.list();
            // The company with the lowest id stands in for trucks that have none. Ordering by id
            // makes the choice the same on each run over the same data.
            auto firstCompany = db.prepare("SELECT id FROM \"" + store.kinds().find("companies")->table()
                + "\" WHERE tenant_id = ?1 ORDER BY id LIMIT 1");
            firstCompany.bind(1, std::string(tenant));
            // Null when the tenant has no company; companyId is then left as it is.
            const nlohmann::json company
                = firstCompany.step() ? nlohmann::json(firstCompany.integer(0)) : nlohmann::json();
            auto rows = db.prepare(
                "SELECT id FROM \"" + trucks.kind->table() + "\" WHERE tenant_id = ?1 ORDER BY id");
            rows.bind(1, std::string(tenant));
            // The ids are collected first, so the select has run to its end before the loop below
            // updates rows of the same table.
            std::vector<std::int64_t> ids;
            while (rows.step())
                ids.push_back(rows.integer(0));
            // The parsed time is in milliseconds, and the whole division by 86400000 drops the
            // time of day. For 2024-01-01 at 06:00 that is day 19723, and 300 days on is
            // 2024-10-27, so the date may still fall in the current year.
            const auto today = datetime::parseDateTime(context.today, 0);
            const std::string nextYear = datetime::civilFromDays(*today / 86400000 + 300);
            for (const std::int64_t id : ids) {
                // A truck that cannot be read becomes an empty object, which makes each field
                // below count as missing.
                const nlohmann::json truck
                    = store.read(trucks, id, context).value_or(nlohmann::json::object());
                // Absent, null and empty text count as missing. A zero or false is a value and is
                // kept.
                const auto missing = [&](const char *field) {
                    const nlohmann::json value = truck.value(field, nlohmann::json());
                    return value.is_null() || (value.is_string() && value.get<std::string>().empty());
                };
                nlohmann::json fixes = nlohmann::json::object();
                if (missing("fuelType"))
                    fixes["fuelType"] = "diesel";
                if (missing("mpG"))
                    fixes["mpG"] = 6.5;
                // Built from the unit number, so trucks with different numbers get different
                // plates: 101 becomes P101.
                if (missing("plate"))
                    fixes["plate"] = "P" + truck.value("unitNumber", std::string());
                if (missing("plateState"))
                    fixes["plateState"] = std::string(tenant) == "northwind" ? "IL" : "AZ";
                // Truck 104 keeps the date ten days ahead that it was given above.
                if (missing("expirationDate"))
                    fixes["expirationDate"] = nextYear;
                if (missing("companyId") && !company.is_null())
                    fixes["companyId"] = company;
                // A truck with nothing missing is not written at all; otherwise only the filled
                // fields go into the update.
                if (!fixes.empty())
                    store.update(trucks, id, fixes, context);
            }
        }
        // Comes last, after both tenants and the general pass, and in the same transaction as
        // their rows.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-trucks', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
