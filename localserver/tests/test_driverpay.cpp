#include "PdfText.h"
#include "RecordTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

namespace localserver::test {
namespace {

// The driver pay runs of Northwind Freight Lines: what a driver's
// preparation holds, the checks of the settlement post and the scheduled
// sending, a movement's own driver pay. Demo records used: drivers Maria
// Lopez, Aisha Khan, Tom Becker (co-drove Maria's NW-2125 for a quarter of
// its gross pay) and Nick Foster (flat salary, nothing driven); orders
// NW-1011 (Partially Paid) and NW-2125; company Northwind Freight Lines.
class DriverPay : public RecordTest
{
protected:
    nlohmann::json prepare(std::int64_t driver, const std::string &what, bool showHidden = false)
    {
        const Reply reply = send("POST", "settlements/" + std::to_string(driver) + "/driver-prepare-" + what,
            { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" },
                { "showHidden", showHidden }, { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }

    // Each order's load number by the order's id.
    std::map<std::int64_t, std::string> loadNumbers()
    {
        std::map<std::int64_t, std::string> loads;
        const Reply orders = get("orders/list", { { "fields", "id,loadNumber" }, { "limit", "1000" } });
        for (const auto &order : orders.json["items"])
            loads[order["id"].get<std::int64_t>()] = order.value("loadNumber", std::string());
        return loads;
    }

    std::int64_t driver(const std::string &lastName) { return idOf("drivers", "lastName", lastName); }

    // A setting of Preferences -> Accounting of Northwind Freight Lines.
    void setting(const char *name, bool on)
    {
        const Reply saved = send("POST", "preferences/bulk",
            nlohmann::json::array({ { { "key", { { "name", name }, { "companyId", company() } } },
                { "value", on ? "1" : "0" } } }));
        ASSERT_EQ(saved.status, 200) << saved.body;
    }

    // An invoiced load of the test's own (load number `load`) with one leg
    // the driver drove on truck 101, Chicago to St. Louis; the leg's id.
    std::int64_t invoicedLeg(std::int64_t driver, const std::string &load)
    {
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", load }, { "loadNumber", load }, { "status", "Invoiced" }, { "rate", 1200 },
                { "invoicingCompanyId", company() } } })[0];
        return storeAsService("orders/" + std::to_string(order) + "/movements",
            { { { "status", "Loaded" }, { "driverId", driver }, { "distance", 303.1 }, { "payUnit", 187.92 },
                { "truckId", idOf("trucks", "unitNumber", "101") }, { "origin", "Chicago, IL" },
                { "destination", "St. Louis, MO" }, { "dateFrom", "2026-12-19T14:00:00Z" },
                { "dateTo", "2026-12-20T12:00:00Z" } } })[0];
    }

    // The post of an approved driver's run (the run posts only those); its
    // figures are the service's, counted from the items it lists.
    nlohmann::json settlementOf(std::int64_t driver, const nlohmann::json &extra = nlohmann::json::object())
    {
        const Reply approved
            = send("POST", "settlements/approve", { { "ids", { driver } }, { "settlementType", 0 } });
        EXPECT_EQ(approved.status, 200) << approved.body;
        nlohmann::json body { { "driverId", driver }, { "date", "2026-12-01" },
            { "cutoffDate", "2026-11-30" }, { "paycheck", 1150 }, { "total", 1150 },
            { "invoicingCompanyId", company() }, { "vendorId", 0 }, { "type", "Driver" } };
        body.update(extra);
        return body;
    }

    // The ids of the rows a preparation table includes (for the driver, not
    // the owner), as the settlement post lists them.
    static nlohmann::json included(const nlohmann::json &rows, const char *id = "id")
    {
        nlohmann::json ids = nlohmann::json::array();
        for (const auto &row : rows)
            if (row.value("settlementInclude", false) && !row.value("isOwnerCharge", false)
                && !row.value("payToOwner", false))
                ids.push_back({ { "id", row[id] } });
        return ids;
    }

    std::size_t settlementCount()
    {
        return get("settlements/list", { { "fields", "id" }, { "limit", "0" } }).json["items"].size();
    }
};

// Maria's past loads were paid before these pay runs (their legs are marked
// paid): shown on request they are listed, but neither their miles nor their
// pay are the run's.
TEST_F(DriverPay, LegsMarkedPaidStayOutOfTheRunsTotals)
{
    const nlohmann::json run = prepare(driver("Lopez"), "movements");
    const nlohmann::json shown = prepare(driver("Lopez"), "movements", true);
    EXPECT_GT(shown["movements"].size(), run["movements"].size() + 10);
    for (const char *total : { "loadedDistance", "emptyDistance", "distance", "grossPay", "movements" })
        EXPECT_DOUBLE_EQ(shown["total"]["driver"].value(total, 0.0), run["total"]["driver"].value(total, 0.0))
            << total;
}

// A run pays the orders of the statuses the stored settlements' movement
// picker offers: Invoiced and Completed; Delivered and TONU
// orders with "Include Delivered/TONU orders", orders on hold with
// "Include Hold Orders" (Preferences -> Accounting). Tom Becker's NW-1016
// is Delivered and on hold; Maria Lopez drives the test's own Delivered,
// TONU and Invoiced orders beside her NW-1011, Partially Paid, which is
// none of them.
TEST_F(DriverPay, TheRunPaysTheOrdersTheCompanysSettingsLetIt)
{
    auto numbers = [this] {
        std::map<std::int64_t, std::string> byId;
        const Reply orders = get("orders/list", { { "fields", "id,orderNumber" }, { "limit", "1000" } });
        for (const auto &order : orders.json["items"])
            byId[order["id"].get<std::int64_t>()] = order.value("orderNumber", std::string());
        return byId;
    }();
    const auto offered = [&](const std::string &lastName) {
        std::set<std::string> orders;
        const nlohmann::json run = prepare(driver(lastName), "movements");
        for (const auto &leg : run["movements"])
            orders.insert(numbers.at(leg["orderId"].get<std::int64_t>()));
        return orders;
    };
    for (const auto &[number, status] : { std::pair { "RUN-DELIVERED", "Delivered" },
             std::pair { "RUN-TONU", "TONU" }, std::pair { "RUN-INVOICED", "Invoiced" } }) {
        const std::int64_t order = storeAsService("orders",
            { { { "orderNumber", number }, { "status", status }, { "rate", 900 },
                { "invoicingCompanyId", company() } } })[0];
        storeAsService("orders/" + std::to_string(order) + "/movements",
            { { { "status", "Loaded" }, { "driverId", driver("Lopez") }, { "distance", 100 },
                { "dateTo", "2026-12-20T12:00:00Z" } } });
        numbers[order] = number;
    }
    const auto set = [&](const char *name, bool on) {
        const Reply saved = send("POST", "preferences/bulk",
            nlohmann::json::array({ { { "key", { { "name", name }, { "companyId", company() } } },
                { "value", on ? "1" : "0" } } }));
        ASSERT_EQ(saved.status, 200) << saved.body;
    };
    struct Case
    {
        bool delivered, hold;
        bool nw1016;
    };
    for (const Case c : { Case { false, false, false }, Case { true, false, false },
             Case { false, true, false }, Case { true, true, true } }) {
        set("SettlementsIncludeDelivered", c.delivered);
        set("SettlementsIncludeHold", c.hold);
        const std::string named
            = std::string("delivered ") + (c.delivered ? "on" : "off") + ", hold " + (c.hold ? "on" : "off");
        EXPECT_EQ(offered("Becker").count("NW-1016"), c.nw1016 ? 1u : 0u) << named;
        const std::set<std::string> maria = offered("Lopez");
        EXPECT_EQ(maria.count("RUN-DELIVERED"), c.delivered ? 1u : 0u) << named;
        EXPECT_EQ(maria.count("RUN-TONU"), c.delivered ? 1u : 0u) << named;
        EXPECT_EQ(maria.count("RUN-INVOICED"), 1u) << named;
        EXPECT_EQ(maria.count("NW-1011"), 0u) << named;
    }
}

// The walk's run of the next day: a load not yet delivered is no leg of a
// run, whatever the settings (Aisha Khan's GLP-20931, NW-1003, and Tom
// Becker's OB-44133, NW-1009, both in progress); its post and a stored
// settlement refuse its leg, and the drivers' list takes no driver for it.
TEST_F(DriverPay, ALoadNotYetDeliveredIsNoLegOfARun)
{
    for (const bool delivered : { false, true }) {
        setting("SettlementsIncludeDelivered", delivered);
        setting("SettlementsIncludeHold", delivered);
        for (const auto &[lastName, load] :
            { std::pair { "Khan", "GLP-20931" }, std::pair { "Becker", "OB-44133" } }) {
            SCOPED_TRACE(std::string(lastName) + (delivered ? ", delivered on" : ", delivered off"));
            const Reply run = send("POST",
                "settlements/" + std::to_string(driver(lastName)) + "/driver-prepare-movements",
                { { "settlementCompanyId", company() }, { "cutoffDate", client().day(1) },
                    { "showHidden", true }, { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
            ASSERT_EQ(run.status, 200) << run.body;
            for (const auto &leg : run.json["movements"]) {
                EXPECT_NE(leg.value("loadNumber", ""), load) << leg.dump();
                const std::string status = leg.value("status", "");
                EXPECT_TRUE(status == "Invoiced" || status == "Completed"
                    || (delivered && (status == "Delivered" || status == "TONU")))
                    << status << " " << leg.dump();
            }
        }
    }
    setting("SettlementsIncludeDelivered", false);
    setting("SettlementsIncludeHold", false);
    // Aisha's leg of NW-1003: its post is refused, and so is its stored settlement's add.
    const std::int64_t aisha = driver("Khan");
    const std::int64_t nw1003 = idOf("orders", "orderNumber", "NW-1003");
    std::int64_t leg = 0;
    const Reply legs
        = get("orders/" + std::to_string(nw1003) + "/movements/list", { { "fields", "id,driverId,status" } });
    for (const auto &movement : legs.json["items"])
        if (movement.value("driverId", std::int64_t(0)) == aisha && movement.value("status", "") == "Loaded")
            leg = movement["id"].get<std::int64_t>();
    ASSERT_NE(leg, 0);
    const std::size_t before = settlementCount();
    const Reply refused = send("POST", "settlements?sendImmediately=0",
        settlementOf(aisha, { { "movementsForDriver", { { { "id", leg } } } } }));
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_EQ(refused.message(),
        "The movements record " + std::to_string(leg) + " is of an order its runs do not pay (InProgress).");
    EXPECT_EQ(settlementCount(), before);
    const Reply posted = send("POST", "settlements?sendImmediately=0", settlementOf(aisha));
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string id = std::to_string(posted.json["id"].get<std::int64_t>());
    const Reply added = send("POST", "settlements/" + id + "/movements/" + std::to_string(leg));
    EXPECT_EQ(added.status, 409) << added.body;
    EXPECT_TRUE(get("orders/" + std::to_string(nw1003) + "/movements/" + std::to_string(leg))
                    .json["driverSettlementId"]
                    .is_null());
}

TEST_F(DriverPay, MovementsPayTheDriversRateAMile)
{
    invoicedLeg(driver("Lopez"), "RUN-RATE");
    const nlohmann::json prepared = prepare(driver("Lopez"), "movements");
    ASSERT_FALSE(prepared["movements"].empty());
    double paycheck = 0;
    for (const auto &movement : prepared["movements"]) {
        EXPECT_DOUBLE_EQ(movement["paycheck"].get<double>(),
            std::round(0.62 * movement["distance"].get<double>() * 100) / 100);
        if (movement["settlementInclude"].get<bool>())
            paycheck += movement["paycheck"].get<double>();
    }
    EXPECT_NEAR(prepared["total"]["driver"]["movements"].get<double>(), paycheck, 1e-6);
    // Maria has no owner: the owner's side is empty.
    EXPECT_EQ(prepared["total"]["owner"]["movements"].get<double>(), 0);
}

// Dana is paid by the mile, but the legs of her regional runs of these weeks
// carry a flat rate of their own: a leg's method stands in for hers. Her TONU
// NW-1022 (still unpaid, offered by a run that includes delivered and TONU
// orders) holds what marking it TONU leaves, no method of its own, and is
// paid by her miles until one is set on it.
TEST_F(DriverPay, ALegsOwnMethodStandsInForTheDrivers)
{
    setting("SettlementsIncludeDelivered", true);
    const std::int64_t dana = driver("Whitfield");
    std::int64_t tonu = 0;
    const Reply orders = get("orders/list", { { "fields", "id,orderNumber" }, { "limit", "1000" } });
    for (const auto &order : orders.json["items"])
        if (order.value("orderNumber", std::string()) == "NW-1022")
            tonu = order["id"].get<std::int64_t>();
    ASSERT_NE(tonu, 0);
    const auto tonuRow = [&]() -> nlohmann::json {
        const nlohmann::json prepared = prepare(dana, "movements", true);
        for (const auto &movement : prepared["movements"])
            if (movement.value("orderId", std::int64_t(0)) == tonu)
                return movement;
        return nullptr;
    };
    const nlohmann::json byTheMile = tonuRow();
    ASSERT_TRUE(byTheMile.is_object()) << "her TONU run of NW-1022, still to be paid";
    EXPECT_EQ(byTheMile["driverPayMethod"], "Miles") << byTheMile.dump();
    EXPECT_DOUBLE_EQ(byTheMile["paycheck"].get<double>(),
        std::round(0.58 * byTheMile["distance"].get<double>() * 100) / 100)
        << byTheMile.dump();

    // Set on the leg as the run's pay method dialog sets it.
    const Reply flat = send("POST",
        "orders/" + std::to_string(tonu) + "/movements/" + byTheMile["movementId"].dump()
            + "/update-driver-pay-method",
        { { "payMethod", 5 }, { "payValue", 150 }, { "payValue2", 0 }, { "driverId", dana } });
    ASSERT_EQ(flat.status, 200) << flat.body;
    const nlohmann::json own = tonuRow();
    ASSERT_TRUE(own.is_object());
    EXPECT_EQ(own["driverPayMethod"], "MovementFlat") << own.dump();
    EXPECT_DOUBLE_EQ(own["paycheck"].get<double>(), 150) << own.dump();
}

TEST_F(DriverPay, TheOwnerIsPaidAPercentOfTheGross)
{
    const nlohmann::json prepared = prepare(driver("Khan"), "movements");
    const nlohmann::json &owner = prepared["total"]["owner"];
    // Her owner's share of each leg the run takes, in cents as the owner's
    // rows show it; the owner's paycheck is their sum.
    double shares = 0;
    for (const auto &row : prepared["movements"])
        if (row.value("settlementInclude", false))
            shares += std::round(row.value("payUnit", 0.0) * 75) / 100;
    ASSERT_GT(shares, 0);
    EXPECT_NEAR(owner["movements"].get<double>(), std::round(shares * 100) / 100, 1e-6);
    EXPECT_NEAR(owner["grossPay"].get<double>() * 0.75, owner["movements"].get<double>(),
        0.005 * prepared["movements"].size());
    // Her fuel card is deducted from the owner.
    const nlohmann::json fuel = prepare(driver("Khan"), "fuel-cards");
    EXPECT_GT(fuel["total"]["owner"]["items"].get<double>(), 0);
    EXPECT_EQ(fuel["total"]["driver"]["items"].get<double>(), 0);
}

TEST_F(DriverPay, DriverListFiltersAreKeys)
{
    const std::string company = std::to_string(this->company());
    for (const auto &[item, value, status] :
        { std::tuple { "driverType", "Owner", 200 }, std::tuple { "driverType", "Owners", 400 },
            std::tuple { "payMethod", "FlatSalary", 200 }, std::tuple { "taxForm", "1099", 400 } }) {
        const Reply reply = get("settlements/driver-list",
            { { "invoicingCompanyId", company }, { "cutoffDate", "2099-12-31" }, { item, value } });
        EXPECT_EQ(reply.status, status) << item << "=" << value << ": " << reply.body;
    }
    const Reply flat = get("settlements/driver-list",
        { { "invoicingCompanyId", company }, { "cutoffDate", "2099-12-31" }, { "payMethod", "FlatSalary" } });
    EXPECT_EQ(values(flat.json, "name"), std::vector<std::string> { "Nick Foster" });
}

// Whom each driver of the run is paid to reads alike in the run's list and
// in the drivers list a Refresh reads: the pay-to vendor, else the owner
// vendor whose driver he is (Aisha Khan: Khan Trucking LLC), for every
// driver the run lists.
TEST_F(DriverPay, TheRunAndTheDriversListNameOnePayee)
{
    const Reply run = get("settlements/driver-list",
        { { "invoicingCompanyId", std::to_string(company()) }, { "cutoffDate", "2099-12-31" } });
    ASSERT_EQ(run.status, 200) << run.body;
    const Reply drivers = get("drivers/list", { { "fields", "id,payToName" }, { "limit", "1000" } });
    ASSERT_EQ(drivers.status, 200) << drivers.body;
    std::map<std::int64_t, std::string> listed;
    for (const auto &d : drivers.json["items"])
        listed[d["id"].get<std::int64_t>()]
            = d["payToName"].is_string() ? d["payToName"].get<std::string>() : "";
    ASSERT_FALSE(run.json.empty());
    bool khan = false;
    for (const auto &row : run.json) {
        const std::int64_t id = row["id"].get<std::int64_t>();
        ASSERT_TRUE(listed.count(id)) << row.dump();
        EXPECT_EQ(row.value("payTo", std::string()), listed[id]) << row["name"];
        khan = khan || (row["name"] == "Aisha Khan" && row["payTo"] == "Khan Trucking LLC");
    }
    EXPECT_TRUE(khan) << run.body;
}

// An express code's expense account reads in the run as the codes list
// names it (Maria Lopez's EC-7110 and EC-7111: Money codes clearing), for
// every code the run offers.
TEST_F(DriverPay, ACodesExpenseAccountIsNamedAsTheCodesListNamesIt)
{
    const nlohmann::json codes = prepare(driver("Lopez"), "express-codes");
    ASSERT_FALSE(codes["items"].empty());
    const Reply list
        = get("express-codes/list", { { "fields", "id,refNumber,expenseAccount" }, { "limit", "1000" } });
    ASSERT_EQ(list.status, 200) << list.body;
    std::map<std::int64_t, nlohmann::json> listed;
    for (const auto &code : list.json["items"])
        listed[code["id"].get<std::int64_t>()] = code;
    bool named = false;
    for (const auto &row : codes["items"]) {
        const nlohmann::json &code = listed[row["id"].get<std::int64_t>()];
        EXPECT_EQ(row["accountName"], code["expenseAccount"]) << row.dump();
        named = named || (code["refNumber"] == "EC-7110" && row["accountName"] == "Money codes clearing");
    }
    EXPECT_TRUE(named) << codes.dump();
}

// A driver with nothing but a recurring charge come due by the cutoff is
// in the run, which books the charge when it selects the driver; one whose
// charge begins after the cutoff is not.
TEST_F(DriverPay, ARecurringChargeComeDueListsTheDriver)
{
    const std::string company = std::to_string(this->company());
    for (const auto &[last, from, listed] :
        { std::tuple { "Weekly", "2026-01-05", true }, std::tuple { "Later", "2026-11-02", false } }) {
        const std::int64_t id = seed("drivers", { { { "firstName", "Pat" }, { "lastName", last } } })[0];
        ASSERT_EQ(send("POST", "drivers/" + std::to_string(id) + "/recurring-charges",
                      { { "recurring", "Weekly" }, { "deductionDay", "Monday" }, { "dateFrom", from },
                          { "type", "Deduction" }, { "rate", 15 }, { "description", "Phone plan" } })
                      .status,
            201);
        const Reply list = get(
            "settlements/driver-list", { { "invoicingCompanyId", company }, { "cutoffDate", "2026-10-31" } });
        ASSERT_EQ(list.status, 200) << list.body;
        const auto names = values(list.json, "name");
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string("Pat ") + last), listed ? 1 : 0)
            << list.body;
    }
}

TEST_F(DriverPay, MarkedPaidShowsOnlyWithTheMarkedRows)
{
    const std::int64_t maria = driver("Lopez");
    const nlohmann::json codes = prepare(maria, "express-codes");
    ASSERT_FALSE(codes["items"].empty());
    const std::int64_t code = codes["items"][0]["id"].get<std::int64_t>();
    EXPECT_EQ(send("POST", "settlements/mark-paid",
                  { { "paid", true }, { "ids", { std::to_string(code) } }, { "type", "MoneyCode" } })
                  .status,
        200);
    const auto listed = [&](bool showHidden) {
        const nlohmann::json prepared = prepare(maria, "express-codes", showHidden);
        for (const auto &item : prepared["items"])
            if (item["id"] == code)
                return item["settlementSkipped"].get<int>();
        return -1;
    };
    EXPECT_EQ(listed(false), -1);
    EXPECT_EQ(listed(true), 1);
    EXPECT_EQ(send("POST", "settlements/mark-paid",
                  { { "paid", false }, { "ids", { std::to_string(code) } }, { "type", "MoneyCode" } })
                  .status,
        200);
    EXPECT_EQ(listed(false), 0);
    EXPECT_EQ(
        send("POST", "settlements/mark-paid", { { "paid", true }, { "ids", { "1" } }, { "type", "Other" } })
            .status,
        400);
}

TEST_F(DriverPay, AnItemNotTheDriversStoresNothing)
{
    const std::int64_t maria = driver("Lopez");
    const nlohmann::json hers = prepare(driver("Khan"), "movements")["movements"];
    ASSERT_FALSE(hers.empty());
    const std::size_t before = settlementCount();
    const Reply refused = send("POST", "settlements?sendImmediately=0",
        settlementOf(maria, { { "movementsForDriver", { { { "id", hers[0]["movementId"] } } } } }));
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_EQ(settlementCount(), before);
    // A job that is no Scheduled settlements sending.
    const Reply noJob
        = send("POST", "settlements?jobId=999999&sendImmediately=0", settlementOf(driver("Foster")));
    EXPECT_EQ(noJob.status, 409) << noJob.body;
    EXPECT_EQ(settlementCount(), before);
}

TEST_F(DriverPay, AScheduledSendingMailsWhenItsTimeComes)
{
    // Ten minutes ahead of the service's clock.
    const std::time_t soon
        = std::time_t(client().get("/test/clock").json.value("now", std::int64_t(0))) + 600;
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:00.000Z", std::gmtime(&soon));
    const Reply job = send("POST", "scheduled-jobs",
        { { "scheduledDate", when }, { "type", 1 }, { "action", 3 },
            { "jobParams", { { "companyId", company() } } } });
    ASSERT_EQ(job.status, 201) << job.body;
    EXPECT_EQ(job.json["status"], "Scheduled");
    EXPECT_EQ(job.json["action"], "SettlementsSending");
    const std::string id = std::to_string(job.json["id"].get<std::int64_t>());
    const Reply posted
        = send("POST", "settlements?jobId=" + id + "&sendImmediately=0", settlementOf(driver("Foster")));
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string settlement = std::to_string(posted.json["id"].get<std::int64_t>());
    client().send("DELETE", "/test/sinks");
    EXPECT_TRUE(get("settlements/" + settlement).json["emailSentDate"].is_null());
    client().advanceClock(15 * 60);
    EXPECT_EQ(get("scheduled-jobs/" + id).json["status"], "Successful");
    EXPECT_FALSE(get("settlements/" + settlement).json["emailSentDate"].is_null());
    EXPECT_EQ(client().get("/test/sinks/email").json["items"].size(), 1u);
}

TEST_F(DriverPay, AMovementPaysEachRoleItsOwnMethod)
{
    const std::int64_t maria = driver("Lopez"), tom = driver("Becker");
    // Tom co-drove Maria's latest past load, NW-2125 (Completed): his run's.
    const std::int64_t order = idOf("orders", "orderNumber", "NW-2125");
    std::int64_t leg = 0;
    const nlohmann::json before = prepare(tom, "movements");
    for (const auto &movement : before["movements"])
        if (movement.value("orderId", std::int64_t(0)) == order)
            leg = movement["movementId"].get<std::int64_t>();
    ASSERT_NE(leg, 0) << before.dump();
    const std::string path = "orders/" + std::to_string(order) + "/movements/" + std::to_string(leg);

    // Maria keeps her rate a mile; Tom is paid a percent of the gross.
    const Reply read = get(path);
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["driverPayMethod"], 1);
    EXPECT_DOUBLE_EQ(read.json["driverPayValue"].get<double>(), 0.62);
    EXPECT_EQ(read.json["driver2PayMethod"], 2);
    EXPECT_DOUBLE_EQ(read.json["driver2PayValue"].get<double>(), 25);
    EXPECT_DOUBLE_EQ(read.json["driver2PayValue2"].get<double>(), 0);

    const Reply changed = send("POST", path + "/update-driver-pay-method",
        { { "payMethod", 5 }, { "payValue", 210.5 }, { "payValue2", 0 }, { "driverId", tom } });
    ASSERT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(changed.json["driver2PayMethod"], 5);
    EXPECT_EQ(get(path).json["driverPayMethod"], 1);
    bool found = false;
    const nlohmann::json after = prepare(tom, "movements");
    for (const auto &movement : after["movements"])
        if (movement["movementId"] == leg) {
            found = true;
            EXPECT_EQ(movement["driverPayMethod"], "MovementFlat");
            EXPECT_DOUBLE_EQ(movement["paycheck"].get<double>(), 210.5);
        }
    EXPECT_TRUE(found);

    // What the service refuses.
    for (const auto &[body, status] : { std::pair { nlohmann::json { { "payMethod", 1 }, { "payValue", 1 },
                                                        { "payValue2", 0 }, { "driverId", driver("Khan") } },
                                            400 },
             std::pair { nlohmann::json { { "payMethod", 7 }, { "payValue", 1 }, { "payValue2", 0 },
                             { "driverId", maria } },
                 400 },
             std::pair { nlohmann::json { { "payMethod", "Miles" }, { "payValue", 1 }, { "payValue2", 0 },
                             { "driverId", maria } },
                 400 },
             std::pair {
                 nlohmann::json { { "payMethod", 1 }, { "payValue2", 0 }, { "driverId", maria } }, 400 },
             std::pair { nlohmann::json { { "payMethod", 1 }, { "payValue", 0.7 }, { "payValue2", 0 },
                             { "driverId", maria } },
                 200 } }) {
        const Reply reply = send("POST", path + "/update-driver-pay-method", body);
        EXPECT_EQ(reply.status, status) << body.dump() << ": " << reply.body;
    }
}

TEST_F(DriverPay, ASettledRoleKeepsItsPay)
{
    const std::int64_t maria = driver("Lopez"), tom = driver("Becker");
    const std::int64_t order
        = storeAsService("orders", { { { "orderNumber", "PAY-1" }, { "rate", 900 } } })[0];
    const std::string movements = "orders/" + std::to_string(order) + "/movements";
    const std::int64_t leg = storeAsService(movements,
        { { { "status", "Loaded" }, { "driverId", maria }, { "coDriverId", tom },
            { "coDriverSettlementId", 8 }, { "settlementCoDriverSkipped", "Paid" } } })[0];
    const std::string path = movements + "/" + std::to_string(leg) + "/update-driver-pay-method";
    const nlohmann::json body { { "payMethod", 1 }, { "payValue", 0.5 }, { "payValue2", 0 } };
    nlohmann::json asDriver = body, asCoDriver = body;
    asDriver["driverId"] = maria;
    asCoDriver["driverId"] = tom;
    EXPECT_EQ(send("POST", path, asDriver).status, 200);
    EXPECT_EQ(send("POST", path, asCoDriver).status, 409);
}

// Maria's own records in her run: the toll on her own transponder
// (EZ-000120, at Joliet Plaza 41) is hers to pay, while the fuel of her
// past trips ("NW-IF-" invoices), paid with their weeks, stays out.
TEST_F(DriverPay, ADriversOwnTollIsInHerRunAndHerPaidFuelIsNot)
{
    const std::int64_t maria = driver("Lopez");
    // A row's text, "" for a null or missing one.
    const auto text = [](const nlohmann::json &row, const char *key) {
        const auto it = row.find(key);
        return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const nlohmann::json tolls = prepare(maria, "tolls");
    bool joliet = false;
    for (const auto &row : tolls["items"])
        joliet = joliet || text(row, "plaza") == "Joliet Plaza 41";
    EXPECT_TRUE(joliet) << tolls.dump();
    const Reply past = get("fuel-card-transactions/list",
        { { "fields", "id,invoice,driverId,city,settlementSkipped" }, { "limit", "1000" } });
    std::set<std::string> paid, open;
    for (const auto &row : past.json["items"])
        if (text(row, "invoice").rfind("NW-IF-", 0) == 0 && row["driverId"].is_number_integer()
            && row["driverId"].get<std::int64_t>() == maria) {
            (text(row, "settlementSkipped") == "Paid" ? paid : open).insert(text(row, "invoice"));
            EXPECT_FALSE(text(row, "city").empty()) << row.dump();
        }
    EXPECT_FALSE(paid.empty());
    // Her latest past load's fuel (NW-2125's) is this run's, the paid one is not.
    EXPECT_EQ(open,
        (std::set<std::string> { "NW-IF-01353", "NW-IF-01354", "NW-IF-01355", "NW-IF-01356", "NW-IF-01357",
            "NW-IF-01358", "NW-IF-01359", "NW-IF-01360" }));
    const nlohmann::json fuel = prepare(maria, "fuel-cards");
    std::set<std::string> offered;
    for (const auto &row : fuel["items"]) {
        EXPECT_EQ(paid.count(text(row, "invoice")), 0u) << row.dump();
        offered.insert(text(row, "invoice"));
    }
    for (const std::string &invoice : open)
        EXPECT_EQ(offered.count(invoice), 1u) << invoice;
}

// A run posted with every checked row of Maria's five tables: the stored
// settlement holds each row, its movements keep their pay, and its
// statement names her and lists every item with its table's total. Each
// leg is called by its order's load number, from the run to the statement
// (her leg of the test's invoiced load RUN-PAID).
TEST_F(DriverPay, APostedSettlementHoldsWhatItPays)
{
    const std::int64_t maria = driver("Lopez");
    invoicedLeg(maria, "RUN-PAID");
    const nlohmann::json movements = prepare(maria, "movements");
    const nlohmann::json charges = prepare(maria, "charges");
    const nlohmann::json fuel = prepare(maria, "fuel-cards");
    const nlohmann::json codes = prepare(maria, "express-codes");
    const nlohmann::json tolls = prepare(maria, "tolls");
    const nlohmann::json legs = included(movements["movements"], "movementId");
    ASSERT_FALSE(legs.empty()) << movements.dump();
    const std::map<std::int64_t, std::string> loads = loadNumbers();
    bool paysHers = false;
    for (const auto &shown : movements["movements"]) {
        const auto load = loads.find(shown.value("orderId", std::int64_t(0)));
        ASSERT_NE(load, loads.end()) << shown.dump();
        EXPECT_EQ(shown["loadNumber"], load->second) << shown.dump();
        paysHers = paysHers || (load->second == "RUN-PAID" && shown.value("settlementInclude", false));
    }
    ASSERT_TRUE(paysHers) << movements.dump();
    ASSERT_FALSE(included(tolls["items"]).empty()) << tolls.dump();
    const auto part
        = [](const nlohmann::json &j, const char *key) { return j["total"]["driver"].value(key, 0.0); };
    const double paycheck = part(movements, "movements");
    const double total = paycheck + part(charges, "reimbursements") + part(charges, "earnings")
        - part(charges, "deductions") - part(fuel, "items") - part(codes, "items") - part(tolls, "items");
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        settlementOf(maria,
            { { "cutoffDate", "2099-12-31" }, { "paycheck", paycheck },
                { "total", std::round(total * 100) / 100 },
                { "driverChargesDeductions", part(charges, "deductions") },
                { "fuelCards", part(fuel, "items") }, { "moneyCodes", part(codes, "items") },
                { "tolls", part(tolls, "items") }, { "movementsForDriver", legs },
                { "driverCharges", included(charges["charges"]) },
                { "fuelCardEntities", included(fuel["items"]) },
                { "moneyCodeEntities", included(codes["items"]) },
                { "tollEntities", included(tolls["items"]) } }));
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string id = std::to_string(posted.json["id"].get<std::int64_t>());

    const Reply counters = get("settlements/" + id + "/counters");
    EXPECT_EQ(counters.json["driverMovements"], legs.size()) << counters.body;
    EXPECT_EQ(counters.json["driverCharges"], included(charges["charges"]).size());
    EXPECT_EQ(counters.json["fuelCardTransactions"], included(fuel["items"]).size());
    EXPECT_EQ(counters.json["expressCodes"], included(codes["items"]).size());
    EXPECT_EQ(counters.json["tollTransactions"], included(tolls["items"]).size());
    // The Movements tab: each paid leg with the pay the run showed.
    const Reply rows = get("settlements/" + id + "/orders", { { "payToOwnerValue", "0" } });
    ASSERT_EQ(rows.status, 200) << rows.body;
    ASSERT_EQ(rows.json.size(), legs.size()) << rows.body;
    double gross = 0;
    for (const auto &shown : movements["movements"])
        if (shown.value("settlementInclude", false)) {
            gross += shown["payUnit"].get<double>();
            bool found = false;
            for (const auto &row : rows.json)
                if (row["id"] == shown["movementId"]) {
                    found = true;
                    EXPECT_EQ(row["loadNumber"], shown["loadNumber"]);
                    EXPECT_DOUBLE_EQ(row["paycheck"].get<double>(), shown["paycheck"].get<double>());
                    EXPECT_DOUBLE_EQ(row["distance"].get<double>(), shown["distance"].get<double>());
                }
            EXPECT_TRUE(found) << shown.dump();
        }
    const Reply stored = get("settlements/" + id);
    EXPECT_NEAR(stored.json["extraData"]["grossPayTotal"].get<double>(), gross, 0.005) << stored.body;
    EXPECT_EQ(stored.json["name"], "Maria Lopez");

    const Reply file = get("settlements/" + id + "/file");
    ASSERT_EQ(file.status, 200);
    const std::string text = pdfText(file.body);
    EXPECT_NE(text.find("Maria Lopez"), std::string::npos) << text;
    EXPECT_NE(text.find("Movements (" + std::to_string(legs.size()) + ")"), std::string::npos) << text;
    EXPECT_NE(text.find("RUN-PAID"), std::string::npos) << text;
    EXPECT_NE(
        text.find("Tolls (" + std::to_string(included(tolls["items"]).size()) + ")"), std::string::npos);
    for (const auto &toll : tolls["items"])
        EXPECT_NE(text.find(toll["plaza"].get<std::string>()), std::string::npos) << toll.dump();
    for (const auto &code : codes["items"]) {
        if (code.value("settlementInclude", false)) {
            EXPECT_NE(text.find(code["refNumber"].get<std::string>()), std::string::npos) << code.dump();
        }
    }
    // The total as money: two decimals, thousands grouped.
    char cents[32];
    std::snprintf(cents, sizeof cents, "%.2f", std::fabs(std::round(total * 100) / 100));
    std::string money = cents;
    for (auto at = money.find('.'); at > 3; at -= 3)
        money.insert(at - 3, ",");
    money = (total < -0.005 ? "-" : "") + money;
    EXPECT_NE(text.find(money), std::string::npos) << money << "\n" << text;
}

// Aisha Khan's run posted with her owner's settlement: the owner's
// settlement keeps the owner's percent (75) of her record, so its statement
// prints each movement at the owner's share of its gross and their total is
// the owner's pay.
TEST_F(DriverPay, AnOwnersPostedSettlementPaysItsShareOfEachMovement)
{
    const std::int64_t aisha = driver("Khan");
    const nlohmann::json movements = prepare(aisha, "movements");
    const nlohmann::json legs = included(movements["movements"], "movementId");
    ASSERT_FALSE(legs.empty()) << movements.dump();
    const double driverPay = movements["total"]["driver"].value("movements", 0.0);
    const double ownerPay = movements["total"]["owner"].value("movements", 0.0);
    ASSERT_GT(ownerPay, 0) << movements.dump();
    const nlohmann::json paired = { { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
        { "paycheck", ownerPay }, { "total", ownerPay }, { "invoicingCompanyId", company() },
        { "vendorId", idOf("vendors", "name", "Khan Trucking LLC") }, { "type", "Owner" } };
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        settlementOf(aisha,
            { { "cutoffDate", "2099-12-31" }, { "paycheck", driverPay }, { "total", driverPay },
                { "movementsForDriver", legs }, { "pairedSettlement", paired } }));
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string owner = std::to_string(posted.json["pairedSettlement"]["id"].get<std::int64_t>());
    EXPECT_DOUBLE_EQ(get("settlements/" + owner).json.value("payValueOwner", 0.0), 75);

    const std::string text = pdfText(get("settlements/" + owner + "/file").body);
    const std::size_t from = text.find("Movements (" + std::to_string(legs.size()) + ")");
    ASSERT_NE(from, std::string::npos) << text;
    const std::string table = text.substr(from, text.find("Charges (", from) - from);
    const auto money = [](double value) {
        char out[32];
        std::snprintf(out, sizeof out, "%.2f", value);
        const std::string plain = out;
        const std::size_t point = plain.find('.');
        std::string text;
        for (std::size_t at = 0; at < plain.size(); ++at) {
            if (at > 0 && at < point && (point - at) % 3 == 0)
                text += ',';
            text += plain[at];
        }
        return text;
    };
    double shares = 0;
    for (const auto &shown : movements["movements"])
        if (shown.value("settlementInclude", false)) {
            const double share = std::round(shown["payUnit"].get<double>() * 75) / 100;
            shares += share;
            EXPECT_NE(table.find(money(share)), std::string::npos) << shown.dump() << "\n" << table;
        }
    // The total row: the legs' gross, then what the owner is paid of them.
    const std::size_t total = table.rfind("Total");
    ASSERT_NE(total, std::string::npos) << table;
    EXPECT_NE(table.find(money(shares), total), std::string::npos) << table;
    EXPECT_NEAR(shares, ownerPay, 0.01 * double(legs.size()));
}

// A settlement whose deductions exceed its pay leaves the debt to the next
// one: a deduction of the amount, dated after the cutoff and linked to the
// settlement, which the next run of the driver holds.
// A leg attached to a stored settlement later is listed on its Movements
// tab as a run lists it: by its order's load number (Maria's leg of the
// test's invoiced load RUN-ADDED), with its truck and places.
TEST_F(DriverPay, AnAttachedLegIsListedAsTheRunListsIt)
{
    const std::int64_t maria = driver("Lopez");
    const std::int64_t added = invoicedLeg(maria, "RUN-ADDED");
    const nlohmann::json movements = prepare(maria, "movements");
    nlohmann::json leg;
    for (const auto &row : movements["movements"])
        if (row.value("movementId", std::int64_t(0)) == added)
            leg = row;
    ASSERT_TRUE(leg.is_object()) << movements.dump();
    // A settlement of a cutoff after the leg's delivery, as one that may take it.
    const Reply posted = send(
        "POST", "settlements?sendImmediately=0", settlementOf(maria, { { "cutoffDate", "2099-12-31" } }));
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::string id = std::to_string(posted.json["id"].get<std::int64_t>());
    const Reply attached = send(
        "POST", "settlements/" + id + "/movements/" + std::to_string(leg["movementId"].get<std::int64_t>()));
    ASSERT_EQ(attached.status, 200) << attached.body;
    const Reply rows = get("settlements/" + id + "/orders", { { "payToOwnerValue", "0" } });
    ASSERT_EQ(rows.json.size(), 1u) << rows.body;
    const nlohmann::json &row = rows.json[0];
    EXPECT_EQ(row["loadNumber"], "RUN-ADDED");
    EXPECT_EQ(row["truck"], leg["truckUnitNumber"]);
    EXPECT_EQ(row["location"], leg["origin"]);
    EXPECT_EQ(row["locationEnd"], leg["destination"]);
    EXPECT_EQ(row["invoicingCompany"], "Northwind Freight Lines");
}

TEST_F(DriverPay, ANegativeTotalIsCarriedToTheNextRun)
{
    // His salary of 1150 less a deduction of 2108.67 leaves him 958.67 in debt.
    const std::int64_t nick = driver("Foster");
    const Reply deduction = send("POST", "drivers/" + std::to_string(nick) + "/charges",
        { { "type", "Deduction" }, { "rate", 2108.67 }, { "date", "2026-11-30" } });
    ASSERT_EQ(deduction.status, 201) << deduction.body;
    const Reply posted = send("POST", "settlements?sendImmediately=0",
        settlementOf(nick, { { "driverCharges", { { { "id", deduction.json["id"] } } } } }));
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::int64_t settlement = posted.json["id"];
    const std::int64_t charge = posted.json.value("negativeDriverChargeId", std::int64_t(0));
    ASSERT_NE(charge, 0) << posted.body;
    const Reply read = get("drivers/" + std::to_string(nick) + "/charges/" + std::to_string(charge));
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["type"], "Deduction");
    EXPECT_DOUBLE_EQ(read.json["rate"].get<double>(), 958.67);
    EXPECT_EQ(read.json["negativeSettlementId"], settlement);
    EXPECT_EQ(read.json["date"].get<std::string>().substr(0, 10), "2026-12-01");
    bool carried = false;
    const nlohmann::json next = prepare(nick, "charges");
    for (const auto &row : next["charges"])
        carried = carried || row["id"] == charge;
    EXPECT_TRUE(carried) << next.dump();
    // A settlement that pays (his salary of the next period) is left as it is.
    const Reply paying = send("POST", "settlements?sendImmediately=0",
        settlementOf(nick, { { "date", "2026-12-15" }, { "cutoffDate", "2026-12-14" } }));
    ASSERT_EQ(paying.status, 200) << paying.body;
    EXPECT_FALSE(
        paying.json.contains("negativeDriverChargeId") && !paying.json["negativeDriverChargeId"].is_null());
}

// Maria's pay run holds the tolls of her weeks (the past loads' tolls were
// paid with the settlements of their weeks), and each names its truck.
TEST_F(DriverPay, ARunHoldsTheTollsOfItsPeriodWithTheirTrucks)
{
    const nlohmann::json tolls = prepare(driver("Lopez"), "tolls");
    ASSERT_FALSE(tolls["items"].empty());
    const std::time_t monthAgo
        = std::time_t(client().get("/test/clock").json.value("now", std::int64_t(0))) - 30 * 24 * 3600;
    char since[16];
    std::strftime(since, sizeof since, "%Y-%m-%d", std::gmtime(&monthAgo));
    for (const auto &toll : tolls["items"]) {
        EXPECT_GE(toll["transactionDate"].get<std::string>().substr(0, 10), std::string(since))
            << toll.dump();
        EXPECT_EQ(toll["truckUnitNumber"], "101") << toll.dump();
    }
}

} // namespace
} // namespace localserver::test
