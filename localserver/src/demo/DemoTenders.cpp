/*
 * Stores load offers in different states for one demo company, dated relative to its current day.
 * A short plan is turned into a complete tender by looking up partner, customer and places by
 * name, and fields are then overwritten to make an offer power only, rejected, expired or the
 * like. Two further tenders are stored wrapped, as offers a partner still holds. The look-ups need
 * the named records to be there first. All of it runs in one transaction behind a marker in the
 * meta table, since the adding itself doesn't check for tenders already there.
 */
#include "demo/DemoTenders.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "records/CompanyContext.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

namespace localserver {
namespace {

// What differs from one demo tender to the next; tender() fills in the rest. The names must match
// stored records exactly, and the load number needs its four-character prefix, which is cut off to
// form the paper numbers.
struct TenderPlan
{
    const char *loadNumber;
    const char *customer;
    const char *partnership;
    const char *shipper;
    const char *consignee;
    double rate;
    double miles;
    int pickupDay; // days from today
};

// Shifts whole day numbers (86400000 ms each) rather than calendar fields, so month ends need no
// care: on the last day of a month, days = 1 gives the first of the next. A negative count gives a
// past day.
std::string demoTendersAt(const DemoTenant &t, int days, const char *time)
{
    const auto today = datetime::parseDateTime(t.context().today, 0);
    return datetime::civilFromDays(*today / 86400000 + days) + "T" + time;
}

// Copies the address into the stop beside the location's id. When no location has the name, the
// stop still carries the name, with a null id and empty address fields.
nlohmann::json demoTendersStop(DemoTenant &t, int index, const char *type, const char *place,
    const std::string &from, const std::string &to)
{
    const std::int64_t id = t.find("locations", "name", place);
    const auto location = id ? t.store().read(t.scope("locations"), id, t.context()) : std::nullopt;
    const auto text = [&](const char *key) {
        return location ? location->value(key, nlohmann::json("")) : nlohmann::json("");
    };
    return { { "id", index }, { "type", type }, { "locationId", id ? nlohmann::json(id) : nlohmann::json() },
        { "name", place }, { "address", text("address") }, { "city", text("city") },
        { "state", text("state") }, { "zip", text("zip") }, { "dateFrom", from }, { "dateTo", to } };
}

// Builds an open offer made yesterday and running until 17:00 in two days, with delivery the day
// after pickup: pickupDay 1 delivers on day 2. Callers overwrite what should differ. A name that
// isn't found leaves 0 in the id fields here, unlike the null a stop gets.
nlohmann::json tender(DemoTenant &t, const TenderPlan &plan)
{
    const std::string pickupFrom = demoTendersAt(t, plan.pickupDay, "07:00:00");
    const std::string pickupTo = demoTendersAt(t, plan.pickupDay, "10:00:00");
    const std::string deliveryFrom = demoTendersAt(t, plan.pickupDay + 1, "09:00:00");
    const std::string deliveryTo = demoTendersAt(t, plan.pickupDay + 1, "15:00:00");
    const std::int64_t shipper = t.find("locations", "name", plan.shipper);
    const std::int64_t consignee = t.find("locations", "name", plan.consignee);
    // Drops the prefix, so EDI-88101 gives BOL-88101, PU-88101, DL-88101 and SL-88101.
    const std::string digits = std::string(plan.loadNumber).substr(4);
    return { { "status", 0 }, { "loadNumber", plan.loadNumber },
        { "partnershipId", t.find("edi-partnerships", "partnershipId", plan.partnership) },
        { "offerDate", demoTendersAt(t, -1, "09:30:00") },
        { "offerExpiration", demoTendersAt(t, 2, "17:00:00") }, { "pickupId", shipper },
        { "deliveryId", consignee }, { "pickupDateFrom", pickupFrom }, { "pickupDateTo", pickupTo },
        { "deliveryDateFrom", deliveryFrom }, { "deliveryDateTo", deliveryTo },
        { "billCustomerId", t.find("customers", "name", plan.customer) },
        { "invoicingCompanyId", t.find("companies", "name", "Northwind Freight Lines") },
        { "rate", plan.rate }, { "loadedMiles", plan.miles }, { "weight", 38000 }, { "pieces", 240 },
        { "pallets", 12 }, { "equipmentType", "Dry Van 53'" }, { "trailerLength", 0 }, { "trailerHeight", 0 },
        { "trailerWidth", 0 }, { "powerOnly", false }, { "trailerNumber", "" },
        { "bolNumber", "BOL-" + digits }, { "pickupNumber", "PU-" + digits },
        { "deliveryNumber", "DL-" + digits }, { "seal", "SL-" + digits },
        { "comments", "Tendered through EDI" },
        { "stops",
            { demoTendersStop(t, 1, "Pickup", plan.shipper, pickupFrom, pickupTo),
                demoTendersStop(t, 2, "Delivery", plan.consignee, deliveryFrom, deliveryTo) } } };
}

void demoTendersNorthwind(DemoTenant &t, const Clock &clock)
{
    constexpr const char *obrien = "O'Brien Hauling";
    constexpr const char *prairie = "Prairie Grain Co-op";
    nlohmann::json warned = tender(
        t, { "EDI-88101", obrien, "OBRIEN-EDI-204", "Chicago Cross-Dock", "Indianapolis Hub", 1450, 182, 1 });
    warned["warnings"] = { "Consignee requires a lift gate", "Rate is below the lane average" };
    t.add("edi-tenders", warned);

    nlohmann::json powerOnly = tender(t,
        { "EDI-88102", prairie, "PRAIRIE-EDI", "Peoria Grain Terminal", "St. Louis River Dock", 980, 171,
            2 });
    powerOnly["powerOnly"] = true;
    powerOnly["trailerNumber"] = "PGC-5310";
    powerOnly["trailerLength"] = 53;
    powerOnly["trailerHeight"] = 13;
    powerOnly["trailerWidth"] = 8;
    powerOnly["equipmentType"] = "Power Only";
    t.add("edi-tenders", powerOnly);

    nlohmann::json soon = tender(t,
        { "EDI-88103", obrien, "OBRIEN-EDI-204", "Chicago Cross-Dock", "Madison Co-op Warehouse", 1120, 147,
            1 });
    // Counted from the clock, not from the start of a day like the other offers: 7200 seconds
    // ahead, then turned into the milliseconds formatUtc takes.
    soon["offerExpiration"] = datetime::formatUtc((clock.nowSeconds() + 2 * 3600) * 1000);
    t.add("edi-tenders", soon);

    nlohmann::json rejected = tender(
        t, { "EDI-88104", prairie, "PRAIRIE-EDI", "Peoria Grain Terminal", "Green Bay Mill", 1630, 356, 3 });
    rejected["rejected"] = true;
    t.add("edi-tenders", rejected);

    nlohmann::json expired = tender(t,
        { "EDI-88105", obrien, "OBRIEN-EDI-204", "Omaha Cold Storage", "Chicago Cross-Dock", 2050, 470, 1 });
    // Only the offer's own dates move into the past, ending two days ago; pickup stays tomorrow
    // and the status stays 0.
    expired["offerDate"] = demoTendersAt(t, -4, "08:00:00");
    expired["offerExpiration"] = demoTendersAt(t, -2, "12:00:00");
    t.add("edi-tenders", expired);

    // What the partners hold until the service retrieves it.
    for (const TenderPlan &plan : { TenderPlan { "EDI-88201", obrien, "OBRIEN-EDI-204", "Chicago Cross-Dock",
                                        "Omaha Cold Storage", 2200, 470, 3 },
             TenderPlan { "EDI-88202", prairie, "PRAIRIE-EDI", "Peoria Grain Terminal", "Chicago Cross-Dock",
                 760, 165, 2 } }) {
        nlohmann::json document = tender(t, plan);
        // Copied out before the erase, because the partnership belongs on the wrapping record and
        // not in the tender it holds.
        const nlohmann::json partnership = document["partnershipId"];
        document.erase("partnershipId");
        t.add("edi-waiting-tenders",
            { { "partnershipId", partnership }, { "retrieved", false }, { "tender", document } });
    }
}

} // namespace

bool DemoTenders::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Leaves only the lambda, so seed then returns false and nothing is added twice.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-tenders'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        demoTendersNorthwind(north, companies.clock());
        // Written in the same transaction as the tenders, so that marker and records belong
        // together.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-tenders', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
