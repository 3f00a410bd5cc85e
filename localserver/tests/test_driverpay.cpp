#include "RecordTest.h"

#include <cmath>
#include <ctime>
#include <tuple>

namespace localserver::test {
namespace {

// The driver pay runs of Northwind Freight Lines: what a driver's
// preparation holds, the checks of the settlement post and the scheduled
// sending, a movement's own driver pay. Demo records used: drivers Maria
// Lopez, Aisha Khan, Tom Becker (co-drives Maria's NW-1011 for a quarter of
// its gross pay) and Nick Foster (flat salary, nothing driven); order
// NW-1011; company Northwind Freight Lines.
class DriverPay : public RecordTest
{
protected:
    std::int64_t idOf(const std::string &path, const std::string &field, const std::string &value)
    {
        const Reply list = get(path + "/list", { { "fields", "id," + field }, { "limit", "1000" } });
        for (const auto &item : list.json["items"])
            if (item.value(field, std::string()) == value)
                return item["id"].get<std::int64_t>();
        return 0;
    }

    nlohmann::json prepare(std::int64_t driver, const std::string &what, bool showHidden = false)
    {
        const Reply reply = send("POST", "settlements/" + std::to_string(driver) + "/driver-prepare-" + what,
            { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" },
                { "showHidden", showHidden }, { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    }

    std::int64_t company() { return idOf("companies", "name", "Northwind Freight Lines"); }
    std::int64_t driver(const std::string &lastName) { return idOf("drivers", "lastName", lastName); }

    nlohmann::json settlementOf(std::int64_t driver, const nlohmann::json &extra = nlohmann::json::object())
    {
        nlohmann::json body { { "driverId", driver }, { "date", "2026-12-01" },
            { "cutoffDate", "2026-11-30" }, { "paycheck", 1150 }, { "total", 1150 },
            { "invoicingCompanyId", company() }, { "vendorId", 0 }, { "type", "Driver" } };
        body.update(extra);
        return body;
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
        EXPECT_DOUBLE_EQ(shown["total"]["driver"].value(total, 0.0), run["total"]["driver"].value(total, 0.0)) << total;
}

TEST_F(DriverPay, MovementsPayTheDriversRateAMile)
{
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
// carry a flat rate of their own: a leg's method stands in for hers.
TEST_F(DriverPay, ALegsOwnMethodStandsInForTheDrivers)
{
    const nlohmann::json prepared = prepare(driver("Whitfield"), "movements", true);
    int flat = 0, byTheMile = 0;
    for (const auto &movement : prepared["movements"]) {
        if (movement.value("loadNumber", std::string()).rfind("NW-10", 0) == 0) {
            ++flat;
            EXPECT_EQ(movement["driverPayMethod"], "MovementFlat") << movement.dump();
            EXPECT_DOUBLE_EQ(movement["paycheck"].get<double>(), 150) << movement.dump();
        } else {
            ++byTheMile;
            EXPECT_EQ(movement["driverPayMethod"], "Miles") << movement.dump();
            EXPECT_DOUBLE_EQ(movement["paycheck"].get<double>(),
                std::round(0.58 * movement["distance"].get<double>() * 100) / 100)
                << movement.dump();
        }
    }
    EXPECT_GT(flat, 0) << prepared.dump();
    EXPECT_GT(byTheMile, 0) << "her past loads, paid by the mile";
}

TEST_F(DriverPay, TheOwnerIsPaidAPercentOfTheGross)
{
    const nlohmann::json prepared = prepare(driver("Khan"), "movements");
    const nlohmann::json &owner = prepared["total"]["owner"];
    EXPECT_NEAR(owner["movements"].get<double>(),
        std::round(0.88 * owner["grossPay"].get<double>() * 100) / 100, 1e-6);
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
    const std::time_t soon = std::time(nullptr) + 600;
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
    const std::int64_t order = idOf("orders", "orderNumber", "NW-1011");
    std::int64_t leg = 0;
    const nlohmann::json before = prepare(tom, "movements");
    for (const auto &movement : before["movements"])
        if (movement.value("loadNumber", std::string()) == "NW-1011")
            leg = movement["movementId"].get<std::int64_t>();
    ASSERT_NE(leg, 0);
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
    const std::int64_t order = seed("orders", { { { "orderNumber", "PAY-1" }, { "rate", 900 } } })[0];
    const std::string movements = "orders/" + std::to_string(order) + "/movements";
    const std::int64_t leg = seed(movements,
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

} // namespace
} // namespace localserver::test
