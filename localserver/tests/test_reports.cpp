#include "RecordTest.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace localserver::test {
namespace {

class Reports : public RecordTest
{
protected:
    // The rows of a report run as a job to its end as `who`; null when it fails.
    nlohmann::json run(const std::string &path, const httplib::Params &query, const Credentials &who)
    {
        const auto headers = TestClient::bearer(who);
        const Reply started = client().get(path + "?" + httplib::detail::params_to_query_str(query), headers);
        return client().reportResult(started, who);
    }
};

// Bad queries answer at once, before any job starts.
TEST_F(Reports, QueriesAreCheckedAtOnce)
{
    struct Case
    {
        const char *path;
        httplib::Params query;
        int status;
    };
    const Case cases[] = {
        { "reports/no-such-report", {}, 404 },
        { "reports/trailer/drop", { { "dateFrom", "2026-13-01" } }, 400 },
        { "reports/trailer/drop", { { "states", "Illinois" } }, 400 },
        { "reports/trailer/drop", { { "trailerId", "1; DROP TABLE x" } }, 400 },
        { "reports/movements-history", { { "drop", "yes" } }, 400 },
        { "reports/movements-history", { { "dateTo", "tomorrow" } }, 400 },
        { "reports/trailer/released", { { "trailerType", "4" } }, 400 },
        { "reports/trailer/unReleased", {}, 202 },
        { "reports/trailer/drop", { { "states", "IL" }, { "states", "WI" } }, 202 },
        { "reports/dispatch", { { "ids", "4 OR 1=1" } }, 400 },
        { "reports/dispatch", { { "byOrder", "yes" } }, 400 },
        { "reports/dispatch", { { "ids", "4" }, { "dateFrom", "2026-02-30" } }, 400 },
        { "reports/driver/charge", { { "types", "Fine" } }, 400 },
        { "reports/driver/charge", { { "subtypes", "2" } }, 400 },
        { "reports/driver/charge", { { "driverGroupsIds", "x" } }, 400 },
        { "drivers/short-list", { { "report", "charges" }, { "type", "Contractor" } }, 400 },
        { "drivers/short-list", { { "report", "charges" }, { "chargesSubtypes", "Escrow" } }, 400 },
        { "drivers/short-list", { { "report", "payroll" } }, 400 },
        { "drivers/short-list", { { "report", "drivers" }, { "payMethod", "Hourly" } }, 400 },
        { "drivers/short-list", { { "report", "drivers" }, { "taxForm", "1099" } }, 400 },
        { "reports/driver", { { "byOrder", "1" } }, 400 },
        { "reports/truck", { { "byTruck", "maybe" } }, 400 },
        { "trucks/short-list", { { "companyId", "x" } }, 400 },
        { "reports/driver/charge", { { "types", "Deduction" }, { "subtypes", "DeductionEscrow" } }, 202 },
    };
    for (const Case &c : cases) {
        const Reply reply = get(c.path, c.query);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << reply.body;
        if (c.status == 400) {
            EXPECT_FALSE(reply.message().empty()) << c.path;
        }
    }
}

TEST_F(Reports, SummaryNeedsAPdf)
{
    const Reply notPdf
        = sendForm("POST", "reports/summary", { { "file", "plain text", "summary.pdf", "application/pdf" } });
    EXPECT_EQ(notPdf.status, 422) << notPdf.body;
    const Reply noFile = sendForm("POST", "reports/summary", { { "other", "x", "", "" } });
    EXPECT_EQ(noFile.status, 400) << noFile.body;
}

// A report's summary counts the rows of the table it shows: the IFTA
// report's one a state of the fleet, the movements history's one a leg.
TEST_F(Reports, SummaryCountsTheReportsTableRows)
{
    const httplib::Params period { { "dateFrom", "2020-01-01T00:00:00" },
        { "dateTo", "2035-01-01T00:00:00" } };
    httplib::Params ifta = period;
    for (const auto &truck : get("trucks/short-list", { { "report", "ifta" } }).json)
        ifta.emplace("ids", std::to_string(truck["id"].get<std::int64_t>()));
    const auto stateRows = [](const nlohmann::json &answer) {
        std::set<std::string> states;
        for (const auto &truck : answer["fullReport"])
            for (const auto &row : truck["truckReport"])
                states.insert(row["state"].get<std::string>());
        return states.size();
    };
    const struct
    {
        const char *path;
        httplib::Params query;
        std::function<std::size_t(const nlohmann::json &)> rows;
    } cases[] = {
        { "reports/ifta", ifta, stateRows },
        { "reports/movements-history", period, [](const nlohmann::json &answer) { return answer.size(); } },
    };
    const std::string pdf = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                            "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                            "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]>>endobj\n"
                            "trailer<</Root 1 0 R>>\n%%EOF\n";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const nlohmann::json answer = run(c.path, c.query, admin);
        ASSERT_TRUE(answer.is_object() || answer.is_array()) << answer.dump();
        const std::size_t rows = c.rows(answer);
        ASSERT_GT(rows, 1u) << answer.dump();
        const Reply summary
            = sendForm("POST", "reports/summary", { { "file", pdf, "report.pdf", "application/pdf" } });
        ASSERT_EQ(summary.status, 200) << summary.body;
        EXPECT_NE(summary.json["summary"].get<std::string>().find(
                      "The report holds **" + std::to_string(rows) + "** rows on 1 page."),
            std::string::npos)
            << summary.body;
    }
}

TEST_F(Reports, SmartRequestsAreChecked)
{
    EXPECT_EQ(send("POST", "reports/smart", { { "request", "" } }).status, 400);
    EXPECT_EQ(send("POST", "reports/smart", { { "request", std::string(3001, 'x') } }).status, 400);
    EXPECT_EQ(
        send("POST", "reports/smart", { { "request", "Hello" }, { "conversationId", "unknown" } }).status,
        404);
    const Reply first = send("POST", "reports/smart", { { "request", "What are this month's top lanes?" } });
    ASSERT_EQ(first.status, 200) << first.body;
    const std::string conversation = first.json["conversationId"].get<std::string>();
    EXPECT_EQ(first.json["message"]["role"], "assistant");
    // Another company's user cannot go on with it (nor, without the right, ask at all).
    const int other
        = send("POST", "reports/smart", { { "request", "Hello" }, { "conversationId", conversation } }, true)
              .status;
    EXPECT_TRUE(other == 404 || other == 403) << other;
    const Reply again
        = send("POST", "reports/smart", { { "request", "Hello" }, { "conversationId", conversation } });
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.json["conversationId"], conversation);
    const Reply suggestions = get("reports/smart/prompt-suggestions");
    ASSERT_EQ(suggestions.status, 200);
    EXPECT_EQ(suggestions.json["suggestions"].size(), 3u);
}

// Each company's movements history holds its own legs: Northwind's trip
// of NW-1004 (Maria Lopez's empty move and loaded leg, each paid by one of
// her settlements), Blue Canyon's BC-502 on truck 701; no row of the other.
TEST_F(Reports, MovementsHistoryRowsOfEachCompany)
{
    const httplib::Params period { { "dateFrom", "2020-01-01T00:00:00" },
        { "dateTo", "2035-01-01T00:00:00" } };
    const nlohmann::json north = run("reports/movements-history", period, admin);
    ASSERT_TRUE(north.is_array()) << north.dump();
    std::map<std::string, std::int64_t> paidBy;
    for (const auto &row : north) {
        EXPECT_NE(row.value("truckNumber", nlohmann::json()), "701");
        if (row.value("loadNumber", nlohmann::json()) == "LSS-5501"
            && row.value("driverName", nlohmann::json()) == "Maria Lopez")
            paidBy[row.value("loaded", "")] = row.value("settlementId", nlohmann::json()).is_number()
                ? row["settlementId"].get<std::int64_t>()
                : 0;
    }
    ASSERT_EQ(paidBy.size(), 2u);
    EXPECT_NE(paidBy["Empty"], paidBy["Loaded"]);
    std::string maria;
    const Reply drivers = get("drivers/list", { { "limit", "0" }, { "fields", "id,lastName" } });
    for (const auto &driver : drivers.json["items"])
        if (driver.value("lastName", "") == "Lopez")
            maria = std::to_string(driver["id"].get<std::int64_t>());
    for (const auto &[loaded, settlement] : paidBy) {
        const Reply paid = get("settlements/" + std::to_string(settlement));
        ASSERT_EQ(paid.status, 200) << loaded << " " << settlement;
        const nlohmann::json driver = paid.json.value("driverId", nlohmann::json());
        EXPECT_EQ(driver.is_string() ? driver.get<std::string>() : driver.dump(), maria) << loaded;
    }

    // Blue Canyon's manager (its dispatcher has no right to the report).
    const Credentials owner = client().signIn("owner@example.com", "bluecanyon");
    ASSERT_FALSE(owner.accessToken.empty());
    const nlohmann::json blue = run("reports/movements-history", period, owner);
    ASSERT_TRUE(blue.is_array()) << blue.dump();
    bool bc502 = false;
    for (const auto &row : blue) {
        EXPECT_NE(row.value("truckNumber", nlohmann::json()), "101");
        bc502 = bc502
            || (row.value("loadNumber", nlohmann::json()) == "HDP-88"
                && row.value("truckNumber", nlohmann::json()) == "701"
                && row.value("driverName", nlohmann::json()) == "Rosa Vega");
    }
    EXPECT_TRUE(bc502) << blue.dump();
}

// Northwind's dispatchers are listed by name, Blue Canyon's are not; a
// period keeps those with orders in it.
TEST_F(Reports, CoordinatorsOfTheCompany)
{
    const Reply all = get("users/coordinators/short-list");
    ASSERT_EQ(all.status, 200) << all.body;
    std::vector<std::string> names;
    for (const auto &row : all.json)
        names.push_back(row.value("name", ""));
    EXPECT_NE(std::find(names.begin(), names.end(), "Cora Coordinator"), names.end()) << all.body;
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const Reply none
        = get("users/coordinators/short-list", { { "dateFrom", "1990-01-01" }, { "dateTo", "1990-01-02" } });
    ASSERT_EQ(none.status, 200);
    EXPECT_TRUE(none.json.empty()) << none.body;
}

// Trucks and drivers name their coordinator by its staff user record: the
// tolls report's coordinators are those records, and its rows name them.
// Blue Canyon's dispatcher signs in as another id than his record's; Grace
// Kim, truck 102's coordinator, has no sign-in at all.
TEST_F(Reports, TollCoordinatorsAreStaffUserRecords)
{
    const auto listed = [&](const httplib::Params &query) {
        const Reply reply = get("users/coordinators/short-list", query, true);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json;
    };
    const nlohmann::json staff = listed({});
    ASSERT_EQ(staff.size(), 1u) << staff.dump();
    ASSERT_EQ(staff[0]["name"], "Blake Canyon");
    ASSERT_NE(staff[0]["id"], blue.userId);
    EXPECT_EQ(listed({ { "report", "tolls" } }), staff);

    const auto idOf = [&](const std::string &path, const std::string &key, const std::string &value) {
        const Reply list = get(path + "/list", { { "limit", "500" } });
        for (const auto &row : list.json["items"])
            if (row.value(key, nlohmann::json()) == value)
                return row["id"].get<std::int64_t>();
        return std::int64_t(0);
    };
    const std::int64_t grace = idOf("users", "name", "Grace Kim"), t102 = idOf("trucks", "unitNumber", "102");
    ASSERT_TRUE(grace && t102);
    ASSERT_EQ(send("POST", "tolls",
                  { { "truckId", t102 }, { "transponder", "EZ-000102" }, { "amount", 4.25 },
                      { "transactionDate", "2030-05-04T10:00:00Z" }, { "plaza", "Test Plaza" } })
                  .status,
        201);
    const nlohmann::json report = run("reports/toll",
        { { "filterType", "Coordinators" }, { "ids", std::to_string(grace) }, { "dateFrom", "2030-05-01" },
            { "dateTo", "2030-05-31" } },
        admin);
    ASSERT_TRUE(report.is_object()) << report.dump();
    std::vector<std::string> names;
    for (const auto &[key, rows] : report.items())
        if (rows.is_array())
            for (const auto &row : rows)
                if (row.contains("coordinatorName"))
                    names.push_back(row.value("coordinatorName", ""));
    ASSERT_FALSE(names.empty()) << report.dump();
    for (const std::string &name : names)
        EXPECT_EQ(name, "Grace Kim") << report.dump();
}

// A toll names its driver's groups as the drivers report does, when the
// toll holds none of its own. Demo records used: Maria Lopez ("Regional" and
// "Over the road"); the toll is seeded here.
TEST_F(Reports, TollsNameTheirDriversGroups)
{
    const Reply drivers = get("drivers/list", { { "limit", "100" }, { "fields", "id,lastName" } });
    std::int64_t maria = 0;
    for (const auto &row : drivers.json["items"])
        if (row.value("lastName", "") == "Lopez")
            maria = row["id"].get<std::int64_t>();
    ASSERT_NE(maria, 0);
    // A June years past the demo's tolls, whatever the day the test runs.
    const int far = int(std::chrono::year_month_day(
                        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()))
                            .year())
        + 10;
    const std::string year = std::to_string(far);
    ASSERT_EQ(send("POST", "tolls",
                  { { "driverId", maria }, { "transponder", "EZ-GROUPS" }, { "amount", 3.5 },
                      { "transactionDate", year + "-06-04T10:00:00Z" }, { "plaza", "Group Plaza" } })
                  .status,
        201);
    const httplib::Params period { { "dateFrom", year + "-06-01" }, { "dateTo", year + "-06-30" } };
    httplib::Params tolls = period;
    tolls.emplace("filterType", "Drivers");
    tolls.emplace("ids", std::to_string(maria));
    const nlohmann::json report = run("reports/toll", tolls, admin);
    ASSERT_TRUE(report.is_object()) << report.dump();
    ASSERT_EQ(report["fullReport"].size(), 1u) << report.dump();
    const std::string groups = report["fullReport"][0].value("driverGroups", "");
    EXPECT_NE(groups.find("Regional"), std::string::npos) << report.dump();
    EXPECT_EQ(report["shortReport"][0].value("driverGroups", ""), groups);
    // The drivers report of her loads names the same groups.
    httplib::Params people { { "dateFrom", "2020-01-01" }, { "dateTo", std::to_string(far + 1) + "-01-01" } };
    people.emplace("ids", std::to_string(maria));
    const nlohmann::json hers = run("reports/driver", people, admin);
    ASSERT_FALSE(hers["shortReport"].empty()) << hers.dump();
    EXPECT_EQ(hers["shortReport"][0].value("driverGroups", ""), groups);
}

// Cora's orders of the last year: one row per order by order, rows per
// order and truck by truck, and the truck, coordinator and grand totals of
// the same rows.
TEST_F(Reports, DispatchOfCora)
{
    std::string cora;
    for (const auto &row : get("users/coordinators/short-list").json)
        if (row.value("name", "") == "Cora Coordinator")
            cora = std::to_string(row["id"].get<std::int64_t>());
    ASSERT_FALSE(cora.empty());
    for (const char *byOrder : { "true", "false" }) {
        const nlohmann::json report = run("reports/dispatch",
            { { "byDelivery", "false" }, { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" },
                { "byOrder", byOrder }, { "ids", cora } },
            admin);
        ASSERT_TRUE(report.is_object()) << report.dump();
        const auto &top = report["topReports"];
        ASSERT_FALSE(top.empty()) << byOrder;
        std::set<std::int64_t> orders;
        std::set<std::pair<std::int64_t, std::string>> orderTrucks;
        double total = 0;
        for (const auto &row : top) {
            EXPECT_EQ(row["coordinatorName"], "Cora Coordinator");
            // The pickup goes out as the instant its day starts in the
            // company's zone: read back there, it is the order's own day.
            const nlohmann::json order
                = get("orders/" + std::to_string(row["orderId"].get<std::int64_t>())).json;
            if (row["dateFrom"].is_string() && order.value("pickupDate", nlohmann::json()).is_string()) {
                const std::string sent = row["dateFrom"].get<std::string>();
                ASSERT_EQ(sent.back(), 'Z') << sent;
                const auto ms = datetime::parseDateTime(sent, 0);
                ASSERT_TRUE(ms) << sent;
                EXPECT_EQ(TimeZone::localDate("America/Chicago", *ms / 1000),
                    order["pickupDate"].get<std::string>())
                    << sent;
                EXPECT_NE(TimeZone::localDate("America/Chicago", *ms / 1000 - 1),
                    order["pickupDate"].get<std::string>())
                    << sent << " is not the start of the day";
            }
            orders.insert(row["orderId"].get<std::int64_t>());
            orderTrucks.insert({ row["orderId"].get<std::int64_t>(), row["truckUnitNumber"].dump() });
            total += row["total"].get<double>();
            EXPECT_NEAR(row["margin"].get<double>(),
                row["total"].get<double>() - row["grossPay"].get<double>(), 1e-6);
            EXPECT_GE(row["total"].get<double>(), row["rate"].get<double>() - 1e-6);
        }
        if (std::string(byOrder) == "true") {
            EXPECT_EQ(orders.size(), top.size());
        }
        // A voided order (NW-1006) or a quote hauled nothing.
        for (const std::int64_t order : orders) {
            const std::string status = get("orders/" + std::to_string(order)).json.value("status", "");
            EXPECT_NE(status, "Void") << order;
            EXPECT_NE(status, "Quote") << order;
        }
        EXPECT_EQ(orderTrucks.size(), top.size()) << byOrder;
        EXPECT_NEAR(report["totalReport"]["total"].get<double>(), total, 0.01);
        double trucks = 0;
        for (const auto &row : report["bottomFullReports"])
            trucks += row["total"].get<double>();
        EXPECT_NEAR(trucks, total, 0.01);
        ASSERT_EQ(report["bottomShortReports"].size(), 1u);
        EXPECT_EQ(report["bottomShortReports"][0]["coordinatorName"], "Cora Coordinator");
    }
    // Another company's coordinator id lists nothing here.
    const nlohmann::json other = run("reports/dispatch", { { "ids", "999999" } }, admin);
    ASSERT_TRUE(other.is_object());
    EXPECT_TRUE(other["topReports"].empty());
}

// An order without movements reads its own miles to the thousandth, as the
// orders list shows them, not the order's miles rounded to a whole mile:
// NW-1002 (EDI-77002, Omaha to Chicago) and NW-1007 (Houston to Dallas),
// both unassigned; their rate per mile is the total over those miles.
TEST_F(Reports, TheDispatchReportReadsTheMilesOfAnOrderWithoutMovements)
{
    httplib::Params query { { "byDelivery", "false" }, { "dateFrom", "2020-01-01" },
        { "dateTo", "2035-01-01" }, { "byOrder", "true" } };
    for (const auto &row : get("users/coordinators/short-list").json)
        query.emplace("ids", std::to_string(row["id"].get<std::int64_t>()));
    const nlohmann::json report = run("reports/dispatch", query, admin);
    ASSERT_TRUE(report.is_object()) << report.dump();
    int found = 0;
    for (const char *number : { "NW-1002", "NW-1007" }) {
        const Reply orders = get("orders/list",
            { { "fields", "id,orderTotalMiles,miles" },
                { "search", nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump() } });
        ASSERT_EQ(orders.json["items"].size(), 1u) << orders.body;
        const nlohmann::json &order = orders.json["items"][0];
        const double miles = order["orderTotalMiles"].get<double>();
        ASSERT_NE(miles, std::round(miles)) << number << " has miles to the thousandth";
        for (const auto &row : report["topReports"])
            if (row["orderId"] == order["id"]) {
                ++found;
                EXPECT_NEAR(row["distance"].get<double>(), miles, 0.0005) << number << " " << row.dump();
                EXPECT_NEAR(row["arpm"].get<double>(), row["total"].get<double>() / miles, 1e-9) << number;
            }
    }
    EXPECT_EQ(found, 2) << report.dump();
}

// Samuel Reed's charges of the last two weeks: the escrow subtypes filter
// by type and subtype, the sums per driver and over all add up, and the
// drivers list of the period names him with such charges only.
TEST_F(Reports, DriverChargesOfSamuel)
{
    std::string samuel;
    for (const auto &row : get("drivers/short-list", { { "report", "charges" } }).json)
        if (row.value("name", "") == "Samuel Reed")
            samuel = std::to_string(row["id"].get<std::int64_t>());
    ASSERT_FALSE(samuel.empty());
    const httplib::Params period { { "ids", samuel } };
    const nlohmann::json all = run("reports/driver/charge", period, admin);
    ASSERT_TRUE(all.is_object()) << all.dump();
    std::set<std::string> descriptions;
    double deductions = 0;
    for (const auto &row : all["fullReport"]) {
        EXPECT_EQ(row["driverName"], "Samuel Reed");
        descriptions.insert(row.value("description", ""));
        if (row["type"] == "Deduction")
            deductions += row["rate"].get<double>();
    }
    for (const char *expected :
        { "Escrow deposit", "Escrow refund", "Fuel advance on the road", "Lumper at Peoria" })
        EXPECT_TRUE(descriptions.count(expected)) << expected << " " << all.dump();
    ASSERT_EQ(all["shortReport"].size(), 1u);
    EXPECT_NEAR(all["shortReport"][0]["deduction"].get<double>(), deductions, 1e-6);
    EXPECT_NEAR(all["totals"]["deductions"].get<double>(), deductions, 1e-6);

    httplib::Params escrow = period;
    escrow.emplace("subtypes", "DeductionEscrow");
    escrow.emplace("subtypes", "ReimbursementEscrow");
    const nlohmann::json escrows = run("reports/driver/charge", escrow, admin);
    ASSERT_TRUE(escrows.is_object());
    ASSERT_EQ(escrows["fullReport"].size(), 2u) << escrows.dump();
    for (const auto &row : escrows["fullReport"])
        EXPECT_EQ(row["subtype"], "Escrow");
    httplib::Params without = period;
    without.emplace("subtypes", "ReimbursementWithout");
    const nlohmann::json lumper = run("reports/driver/charge", without, admin);
    ASSERT_EQ(lumper["fullReport"].size(), 1u) << lumper.dump();
    EXPECT_EQ(lumper["fullReport"][0]["chargesCode"], "Lumper");
    EXPECT_EQ(lumper["fullReport"][0]["expenceAccount"], "Lumper reimbursements");
    EXPECT_EQ(lumper["fullReport"][0]["invoicingCompanyName"], "Northwind Freight Lines");

    // Only drivers with such charges in the period are offered.
    const Reply escrowDrivers = get(
        "drivers/short-list", { { "report", "charges" }, { "chargesSubtypes", "ReimbursementEscrow" } });
    ASSERT_EQ(escrowDrivers.status, 200) << escrowDrivers.body;
    bool listed = false;
    for (const auto &row : escrowDrivers.json)
        listed = listed || row.value("name", "") == "Samuel Reed";
    EXPECT_TRUE(listed) << escrowDrivers.body;
    const Reply longAgo = get("drivers/short-list",
        { { "report", "charges" }, { "dateFrom", "1990-01-01" }, { "dateTo", "1990-12-31" } });
    ASSERT_EQ(longAgo.status, 200);
    EXPECT_TRUE(longAgo.json.empty()) << longAgo.body;
}

// The drivers with legs in the period and their report: by order one row
// per order and driver, by leg one per leg, the sums adding up.
TEST_F(Reports, DriversOfThePeriod)
{
    const Reply listed = get("drivers/short-list",
        { { "report", "drivers" }, { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" } });
    ASSERT_EQ(listed.status, 200) << listed.body;
    ASSERT_FALSE(listed.json.empty());
    httplib::Params query { { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" } };
    for (const auto &row : listed.json)
        query.emplace("ids", std::to_string(row["id"].get<std::int64_t>()));
    std::size_t byOrderRows = 0;
    for (const char *byOrder : { "true", "false" }) {
        httplib::Params q = query;
        q.emplace("byOrder", byOrder);
        const nlohmann::json report = run("reports/driver", q, admin);
        ASSERT_TRUE(report.is_object()) << report.dump();
        double pay = 0;
        std::set<std::pair<std::string, std::int64_t>> driverOrders;
        for (const auto &row : report["fullReport"]) {
            pay += row["payUnit"].get<double>();
            driverOrders.insert({ row["driverName"].dump(), row["orderId"].get<std::int64_t>() });
        }
        if (std::string(byOrder) == "true") {
            EXPECT_EQ(driverOrders.size(), report["fullReport"].size());
            byOrderRows = report["fullReport"].size();
        } else {
            EXPECT_GE(report["fullReport"].size(), byOrderRows);
        }
        double perDriver = 0;
        for (const auto &row : report["shortReport"])
            perDriver += row["payUnit"].get<double>();
        EXPECT_NEAR(perDriver, pay, 0.01);
        EXPECT_NEAR(report["totalReport"]["grossPay"].get<double>(), pay, 0.01);
    }
}

// The trucks with movements in the period and their report: each truck's
// revenue adds up to the fleet's, and its movements to its own; truck 101
// carries the colour of its Reefers group.
// A trailer dropped late yesterday evening, company time (past midnight in
// UTC, less than a day ago), has stood idle one day: in the location's pool
// and in the Drop Trailer Report alike.
TEST_F(Reports, ADropCountsOneIdleFigureInThePoolAndTheReport)
{
    const std::int64_t trailer = seed("trailers", { { { "unitNumber", "IDLE-1" } } })[0];
    const Reply yards = get("locations/list",
        { { "fields", "id" }, { "limit", "1" }, { "search", R"({"name":{"$eq":"Chicago Cross-Dock"}})" } });
    ASSERT_EQ(yards.json["items"].size(), 1u) << yards.body;
    const std::int64_t yard = yards.json["items"][0]["id"].get<std::int64_t>();
    const std::string yesterday = client().day(-1);
    // Written without an offset: the company's wall clock.
    storeAsService("trailer-drops",
        { { { "trailerId", trailer }, { "locationId", yard }, { "dropDate", yesterday + "T23:30:00" },
            { "dropUser", "Cora Coordinator" } } });

    nlohmann::json pooled;
    for (const auto &row : get("locations/" + std::to_string(yard) + "/trailer-pool").json)
        if (row["trailer"] == "IDLE-1")
            pooled = row;
    ASSERT_TRUE(pooled.is_object());
    EXPECT_EQ(pooled["daysIdle"], 1);

    const nlohmann::json report = run("reports/trailer/drop",
        { { "dateFrom", yesterday }, { "dateTo", client().day(1) },
            { "trailerId", std::to_string(trailer) } },
        admin);
    ASSERT_TRUE(report.is_array()) << report.dump();
    ASSERT_EQ(report.size(), 1u) << report.dump();
    EXPECT_EQ(report[0]["daysIdle"], 1);
}

TEST_F(Reports, TrucksOfThePeriod)
{
    const Reply listed
        = get("trucks/short-list", { { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" } });
    ASSERT_EQ(listed.status, 200) << listed.body;
    ASSERT_FALSE(listed.json.empty());
    httplib::Params query { { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" } };
    for (const auto &row : listed.json)
        query.emplace("ids", std::to_string(row["id"].get<std::int64_t>()));
    const nlohmann::json report = run("reports/truck", query, admin);
    ASSERT_TRUE(report.is_object()) << report.dump();
    std::map<std::string, double> perTruck;
    for (const auto &row : report["fullReport"])
        perTruck[row["truckUnitNumber"].dump()] += row["orderTotal"].get<double>();
    double fleet = 0;
    bool colored = false;
    for (const auto &row : report["shortReport"]) {
        EXPECT_NEAR(row["orderTotal"].get<double>(), perTruck[row["truckUnitNumber"].dump()], 0.01);
        fleet += row["orderTotal"].get<double>();
        colored = colored || (row["truckUnitNumber"] == "101" && row["truckGroupColor"] == "#00acc1");
    }
    EXPECT_TRUE(colored) << report["shortReport"].dump();
    EXPECT_NEAR(report["totalReport"]["orderTotal"].get<double>(), fleet, 0.01);
    EXPECT_EQ(report["totalReport"]["numOfTrucks"].get<std::size_t>(), report["shortReport"].size());
}

// A truck's row of the Dispatch Report shares its order's rate as the
// order's legs share their gross pay: by loaded miles, an empty run earning
// none of it. NW-1020: truck 101 runs empty to Green Bay and hauls to
// Chicago, truck 104 hauls on to St. Louis; each row's part of the rate is
// its part of the gross pay, and no row's margin is below zero.
TEST_F(Reports, TheDispatchReportSharesTheRateAsTheGrossPay)
{
    httplib::Params query { { "byDelivery", "false" }, { "dateFrom", "2020-01-01" },
        { "dateTo", "2035-01-01" }, { "byOrder", "false" } };
    for (const auto &row : get("users/coordinators/short-list").json)
        query.emplace("ids", std::to_string(row["id"].get<std::int64_t>()));
    const nlohmann::json report = run("reports/dispatch", query, admin);
    ASSERT_TRUE(report.is_object()) << report.dump();
    const std::int64_t order = idOf("orders", "orderNumber", "NW-1020");
    const double rate = get("orders/" + std::to_string(order)).json["rate"].get<double>();
    std::vector<nlohmann::json> rows;
    double gross = 0;
    for (const auto &row : report["topReports"])
        if (row["orderId"] == order) {
            rows.push_back(row);
            gross += row["grossPay"].get<double>();
        }
    ASSERT_EQ(rows.size(), 2u) << report["topReports"].dump();
    ASSERT_GT(gross, 0);
    for (const auto &row : rows) {
        EXPECT_NEAR(row["rate"].get<double>() / rate, row["grossPay"].get<double>() / gross, 0.001)
            << row.dump();
        EXPECT_GE(row["margin"].get<double>(), 0) << row.dump();
    }
}

// The Trucks Report's paychecks are what the drivers' settlements pay for
// each leg (the pay run's count of it), not the leg's gross pay: truck 101's
// legs of NW-2125, driven by Maria Lopez (0.62 a mile) with Tom Becker as
// co-driver (a quarter of the leg's gross pay).
TEST_F(Reports, TheTrucksReportPaysWhatTheSettlementsPay)
{
    // What each driver's pay run pays for each of her legs.
    std::map<std::int64_t, double> paid;
    for (const char *lastName : { "Lopez", "Becker" }) {
        const std::int64_t driver = idOf("drivers", "lastName", lastName);
        const Reply run = send("POST", "settlements/" + std::to_string(driver) + "/driver-prepare-movements",
            { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" }, { "showHidden", true },
                { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        ASSERT_EQ(run.status, 200) << run.body;
        for (const auto &leg : run.json["movements"])
            paid[leg["movementId"].get<std::int64_t>()] += leg["paycheck"].get<double>();
    }
    const std::int64_t order = idOf("orders", "orderNumber", "NW-2125");
    const nlohmann::json report = run("reports/truck",
        { { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" }, { "byDelivery", "false" },
            { "ids", std::to_string(idOf("trucks", "unitNumber", "101")) } },
        admin);
    ASSERT_TRUE(report.is_object()) << report.dump();
    int legs = 0;
    for (const auto &row : report["fullReport"]) {
        if (row["orderId"] != order)
            continue;
        ++legs;
        const auto counted = paid.find(row["movementId"].get<std::int64_t>());
        ASSERT_NE(counted, paid.end()) << row.dump();
        EXPECT_NEAR(row["paycheck"].get<double>(), counted->second, 0.005) << row.dump();
        EXPECT_NEAR(row["totalPaycheck"].get<double>(),
            row["paycheck"].get<double>() + row["ownerPaycheck"].get<double>(), 0.005)
            << row.dump();
    }
    EXPECT_EQ(legs, 2) << report["fullReport"].dump();
}

} // namespace
} // namespace localserver::test
