#include "demo/DemoDriverPay.h"

#include "charges/ChargeBooking.h"
#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <cmath>

namespace localserver {
namespace {

// The leg of an order that a driver drives; 0 when there is none.
std::int64_t legOf(DemoWriter &w, std::int64_t order, std::int64_t driver)
{
    const ListScope legs = w.scope("movements", "orders", order);
    Database &db = w.store().database();
    auto found = db.prepare("SELECT id FROM \"" + legs.kind->table()
        + "\" WHERE tenant_id = ?1 AND \"ownerId\" = ?2 AND \"driverId\" = ?3 ORDER BY id LIMIT 1");
    found.bindAll(w.tenant(), order, driver);
    return found.step() ? found.integer(0) : 0;
}

void demoDriverPayNorthwind(DemoWriter &w)
{
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t aisha = w.find("drivers", "lastName", "Khan");
    const std::int64_t tom = w.find("drivers", "lastName", "Becker");
    const std::int64_t dana = w.find("drivers", "lastName", "Whitfield");
    const std::int64_t company = w.find("companies", "name", "Northwind Freight Lines");
    if (!maria || !aisha || !tom || !dana)
        return;
    // Tom rode along on Maria's latest past load, NW-2125 (the next pay
    // run's), and is paid for it as co-driver, a quarter of the leg's gross
    // pay rather than his rate a mile.
    const std::int64_t nw2125 = w.find("orders", "orderNumber", "NW-2125");
    if (const std::int64_t leg = legOf(w, nw2125, maria))
        w.update(w.scope("movements", "orders", nw2125), leg,
            { { "coDriverId", tom }, { "driver2PayMethod", 2 }, { "driver2PayValue", 25 },
                { "driver2PayValue2", 0 } });
    // Dana is paid by the mile, but her regional runs of these weeks were
    // agreed at a flat 150 a movement: each of their legs carries its own
    // pay method, which pays her that flat rate of the leg's gross pay. Her
    // TONU NW-1022 is none of them: its empty run holds what marking it
    // TONU leaves, and her pay for the trip is the order's TONU charge.
    for (const char *number : { "NW-1015", "NW-1020", "NW-1024" }) {
        const std::int64_t order = w.find("orders", "orderNumber", number);
        if (const std::int64_t leg = legOf(w, order, dana))
            w.update(w.scope("movements", "orders", order), leg,
                { { "driverPayMethod", 5 }, { "driverPayValue", 150 }, { "driverPayValue2", 0 } });
    }

    // Dana's TONU run of NW-1022 (the empty run to Omaha its TONU left, paid
    // by her miles) is still to be paid: a run that includes delivered and
    // TONU orders offers it.

    // Aisha's diesel, deducted from Khan Trucking LLC.
    w.add("fuel-card-transactions",
        { { "driverId", aisha }, { "cardNumber", "7083" }, { "transactionDate", w.at(-4, "09:15:00Z") },
            { "invoice", "FC-88120" }, { "unit", "103" }, { "city", "Huntsville" }, { "state", "TX" },
            { "item", "ULSD" }, { "yourUnitPrice", 3.612 }, { "retailUnitPrice", 3.899 }, { "quantity", 40 },
            { "amount", 144.48 }, { "fees", 2.5 }, { "discount", 11.48 }, { "total", 135.5 },
            { "companyName", "Northwind Freight Lines" } });
    // Maria: a code she drew 80 of, one still unused and a toll. Freight
    // Lines books its codes on its money codes account.
    const nlohmann::json moneyCodes
        = DemoWriter::keyOrNull(w.find("accounts", "name", "Money codes clearing"));
    w.add("express-codes",
        { { "driverId", maria }, { "refNumber", "EC-7110" }, { "code", "EC7110" },
            { "accountId", moneyCodes }, { "issuedDate", w.day(-2) }, { "originalAmount", 100 },
            { "amountUsed", 80 }, { "fee", 2.5 }, { "status", "Active" }, { "comments", "Lumper at ACME" } });
    w.add("express-codes",
        { { "driverId", maria }, { "refNumber", "EC-7111" }, { "code", "EC7111" },
            { "accountId", moneyCodes }, { "issuedDate", w.day(-1) }, { "originalAmount", 60 },
            { "amountUsed", 0 }, { "fee", 1.5 }, { "status", "Active" }, { "comments", "Not drawn yet" } });
    // On the morning truck 101 came home empty with NW-2125.
    w.add("tolls",
        { { "driverId", maria }, { "truckId", DemoWriter::keyOrNull(w.find("trucks", "unitNumber", "101")) },
            { "transactionDate", w.at(-7, "14:10:00Z") }, { "postDate", w.at(-6, "09:00:00Z") },
            { "plaza", "Chicago Skyway" }, { "location", "I-90 Skyway" },
            { "facilityAgency", "Chicago Skyway" }, { "amount", 12.4 }, { "transponder", "TX-101" } });
    // Dana: a phone plan her weekly recurring charge books at the next
    // selection (two weeks of it, due on the day it began), and a uniform
    // paid in cash, marked paid.
    w.add(w.scope("recurring-charges", "drivers", dana),
        { { "driverId", dana }, { "type", "Deduction" }, { "subtype", "None" }, { "recurring", "Weekly" },
            { "deductionDay", DemoWriter::weekDayOf(w.day(-13)) }, { "dateFrom", w.day(-13) }, { "rate", 15 },
            { "accountId", w.find("accounts", "name", "Driver deductions") },
            { "description", "Phone plan" } });
    w.add(w.scope("charges", "drivers", dana),
        { { "driverId", dana }, { "type", "Deduction" }, { "subtype", "None" }, { "date", w.day(-6) },
            { "rate", 30 }, { "settlementSkipped", "Paid" }, { "description", "Uniform (paid in cash)" } });

    // Nick Foster: hired this week on a flat salary, nothing driven yet.
    w.add("drivers",
        { { "firstName", "Nick" }, { "lastName", "Foster" }, { "email", "nick.foster@example.com" },
            { "phone", "+16305550119" }, { "licenseNumber", "L100-2011" }, { "licenseState", "IL" },
            { "licenseExpiration", w.day(700) }, { "hireDate", w.day(-3) }, { "type", "Company" },
            { "payMethod", "FlatSalary" }, { "payValue", 1150 }, { "taxForm", "W2" },
            { "companyId", company ? nlohmann::json(company) : nlohmann::json() } });
}

} // namespace

bool DemoDriverPay::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-driver-pay'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        demoDriverPayNorthwind(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-driver-pay', '1')");
        seeded = true;
    });
    // Tom's truck lease has come due each week since it began, the last
    // today, each week at 150 plus 0.12 a mile of the legs he drove in it (a
    // booking is a transaction of its own).
    if (seeded) {
        DemoWriter north(store, companies, "northwind");
        if (const std::int64_t tom = north.find("drivers", "lastName", "Becker"))
            ChargeBooking(store).bookDue(north.tenant(), "drivers", tom, north.context());
    }
    return seeded;
}

} // namespace localserver
