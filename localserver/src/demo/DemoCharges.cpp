#include "demo/DemoCharges.h"
#include "demo/DemoWriter.h"

#include "charges/ChargeBooking.h"
#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

namespace localserver {
namespace {

constexpr const char *demoChargesTenant = "northwind";

std::int64_t demoChargesFirstId(RecordStore &store, const std::string &path, const std::string &where)
{
    auto s = store.database().prepare("SELECT id FROM \"" + store.kinds().get(path).table()
        + "\" WHERE tenant_id = ?1 AND " + where + " ORDER BY id LIMIT 1");
    s.bind(1, demoChargesTenant);
    return s.step() ? s.integer(0) : 0;
}

} // namespace

bool DemoCharges::seed(RecordStore &store, CompanyContext &companies)
{
    const auto values = companies.of(demoChargesTenant);
    const ListContext context = values.list();
    const auto day = [&](int days) {
        const auto today = datetime::parseDateTime(values.today, 0);
        return datetime::civilFromDays(*today / 86400000 + days);
    };
    const std::int64_t samuel = demoChargesFirstId(store, "drivers", "\"lastName\" = 'Reed'");
    const std::int64_t tom = demoChargesFirstId(store, "drivers", "\"lastName\" = 'Becker'");
    const std::int64_t james = demoChargesFirstId(store, "drivers", "\"lastName\" = 'O''Connor'");
    const std::int64_t aisha = demoChargesFirstId(store, "drivers", "\"firstName\" = 'Aisha'");
    const std::int64_t truck = demoChargesFirstId(store, "trucks", "\"unitNumber\" = '101'");
    const std::int64_t trailer = demoChargesFirstId(store, "trailers", "\"unitNumber\" = '5301'");
    // Who wrote Samuel's time off (the service's stamp of its author).
    const std::int64_t cora = demoChargesFirstId(store, "users", "\"name\" = 'Cora Coordinator'");
    const std::int64_t freightLines
        = demoChargesFirstId(store, "companies", "\"name\" = 'Northwind Freight Lines'");
    if (!samuel || !tom || !james || !aisha || !truck || !trailer)
        return false;
    const RecordKind &drivers = store.kinds().get("drivers");
    const auto owned = [&](const RecordKind &owner, const char *path, std::int64_t id) {
        return ListScope { store.kinds().findOwned(owner, path), demoChargesTenant, owner.path, id };
    };
    const auto recurring = [&](const RecordKind &owner, std::int64_t id, nlohmann::json charge) {
        // The service names the charge's owner as a write under it does.
        if (owner.path == "drivers")
            charge["driverId"] = id;
        if (owner.path == "trucks")
            charge["truckId"] = id;
        store.create(owned(owner, "recurring-charges", id), charge, context);
    };
    const auto charge = [&](std::int64_t driver, nlohmann::json fields) {
        fields["driverId"] = driver;
        store.create(owned(drivers, "charges", driver), fields, context);
    };

    store.transaction([&] {
        // Samuel: a weekly insurance deduction that pauses while he is off next
        // week. It falls on the week day of three days ago: six weeks of it are
        // due so far and one falls on his last day off, whatever day it is.
        store.create(owned(drivers, "pto", samuel),
            { { "dateFrom", day(7) }, { "dateTo", day(11) }, { "userId", cora ? nlohmann::json(cora) : nlohmann::json() },
                { "userName", "Cora Coordinator" }, { "userType", "Dispatcher" }, { "comments", "Vacation" } },
            context);
        recurring(drivers, samuel,
            { { "type", "Deduction" }, { "subtype", "None" }, { "recurring", "Weekly" },
                { "deductionDay", DemoWriter::weekDayOf(day(-3)) }, { "dateFrom", day(-42) }, { "rate", 35 },
                { "pauseDuringPto", true }, { "description", "Occupational insurance" } });
        // Tom: his truck leased per mile of his orders, a week's lease due on
        // today's week day: five weeks of it, the last ending today, hold
        // every load he delivered in the last five weeks.
        recurring(drivers, tom,
            { { "type", "Deduction" }, { "subtype", "EquipmentLeasingMiles" }, { "recurring", "Weekly" },
                { "deductionDay", DemoWriter::weekDayOf(day(0)) }, { "dateFrom", day(-28) },
                { "collectDataFrom", day(-35) },
                { "fixedCharge", 150 }, { "ratePerMile", 0.12 },
                { "description", "Truck 103 lease: $150.00 a week plus $0.120 a mile" } });
        // Aisha: a charge her owner-operator company pays, one paid in her
        // first settlement and one of an order's extra pay.
        charge(aisha,
            { { "type", "Deduction" }, { "subtype", "None" }, { "date", day(-5) }, { "rate", 120 },
                { "ownerCharge", true }, { "description", "Trailer wash (owner)" } });
        const std::int64_t settlement
            = demoChargesFirstId(store, "settlements", "\"driverId\" = '" + std::to_string(aisha) + "'");
        charge(aisha,
            { { "type", "Deduction" }, { "date", "2026-02-05" }, { "rate", 45 },
                { "settlementID", DemoWriter::keyOrNull(settlement) },
                { "settlementSkipped", settlement ? "Paid" : "NoSkip" }, { "description", "Permit fee" } });
        // The extra stop is one of her load in progress, NW-1003.
        const std::int64_t order = demoChargesFirstId(store, "orders", "\"orderNumber\" = 'NW-1003'");
        charge(aisha,
            { { "type", "Earnings" }, { "date", day(-1) }, { "rate", 75 }, { "orderId", DemoWriter::keyOrNull(order) },
                { "description", "Extra stop" } });
        // James: his share of a claim.
        const std::int64_t claim
            = demoChargesFirstId(store, "claims", "\"driverId\" = " + std::to_string(james));
        charge(james,
            { { "type", "Deduction" }, { "date", day(-2) }, { "rate", 200 }, { "claimId", DemoWriter::keyOrNull(claim) },
                { "description", "Cargo claim share" } });
        // Truck 101: a monthly lease and a quarterly permit; trailer 5301 its
        // reefer unit's monthly rent and a quarterly registration. Northwind
        // Freight Lines books them. Each began so that as many of its dates
        // have come due on any day of the year (four, three, two and two),
        // whatever the lengths of the months between.
        const RecordKind &trucks = store.kinds().get("trucks");
        recurring(trucks, truck,
            { { "type", "Deduction" }, { "recurring", "Monthly" }, { "dateFrom", day(-95) }, { "rate", 1850 },
                { "truckId", truck }, { "description", "Tractor lease" }, { "companyId", DemoWriter::keyOrNull(freightLines) } });
        recurring(trucks, truck,
            { { "type", "Deduction" }, { "recurring", "Quarterly" }, { "dateFrom", day(-200) },
                { "rate", 320 }, { "truckId", truck }, { "description", "IRP permit" },
                { "companyId", DemoWriter::keyOrNull(freightLines) } });
        recurring(store.kinds().get("trailers"), trailer,
            { { "type", "Deduction" }, { "recurring", "Monthly" }, { "dateFrom", day(-45) }, { "rate", 90 },
                { "description", "Reefer unit" }, { "companyId", DemoWriter::keyOrNull(freightLines) } });
        recurring(store.kinds().get("trailers"), trailer,
            { { "type", "Deduction" }, { "recurring", "Quarterly" }, { "dateFrom", day(-120) },
                { "rate", 140 }, { "description", "Trailer registration" }, { "companyId", DemoWriter::keyOrNull(freightLines) } });
    });
    // What has come due so far is booked; Tom's lease once his orders are
    // in, with the miles of each week (the driver pay seeds).
    ChargeBooking booking(store);
    for (const auto &[kind, id] : std::vector<std::pair<std::string, std::int64_t>> {
             { "drivers", samuel }, { "trucks", truck }, { "trailers", trailer } })
        booking.bookDue(demoChargesTenant, kind, id, context);
    return true;
}

} // namespace localserver
