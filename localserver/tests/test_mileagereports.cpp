#include "RecordTest.h"
#include "SeededOnADay.h"

#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <thread>
#include <tuple>

namespace localserver::test {
namespace {


// The IFTA, mileage and tolls reports and their short lists over Northwind's
// past loads NW-2001 onward of trucks 101-104 (104 belongs to NW Dedicated,
// whose IFTA miles come from Samsara).
class MileageReports : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        const Reply trucks = get("trucks/short-list", { { "report", "ifta" } });
        ASSERT_EQ(trucks.status, 200) << trucks.body;
        for (const auto &row : trucks.json)
            unit[row["name"].get<std::string>()] = std::to_string(row["id"].get<std::int64_t>());
        ASSERT_TRUE(unit.count("101") && unit.count("104")) << trucks.body;
    }

    // The answer of a report job to its end; the reply's body when it fails.
    nlohmann::json finish(const Reply &started) { return finish(started, admin); }
    nlohmann::json finish(const Reply &started, const Credentials &who)
    {
        return client().reportResult(started, who);
    }

    nlohmann::json run(const std::string &report, const httplib::Params &query)
    {
        return finish(get("reports/" + report, query));
    }
    // The report as another sign-in opens it.
    nlohmann::json run(const std::string &report, const httplib::Params &query, const Credentials &who)
    {
        return finish(client().get("reports/" + report + "?" + httplib::detail::params_to_query_str(query),
                          TestClient::bearer(who)),
            who);
    }

    static const nlohmann::json *truckOf(const nlohmann::json &answer, const std::string &id)
    {
        for (const auto &truck : answer["fullReport"])
            if (std::to_string(truck["truckId"].get<std::int64_t>()) == id)
                return &truck;
        return nullptr;
    }

    static std::map<std::string, nlohmann::json> byState(const nlohmann::json &truck)
    {
        std::map<std::string, nlohmann::json> rows;
        for (const auto &row : truck["truckReport"])
            rows[row["state"].get<std::string>()] = row;
        return rows;
    }

    // Miles that the gallons bought for them fit: a demo truck's own miles
    // per gallon (6.1 to 6.8), give or take the tenth of a gallon a state's
    // purchase of a day is rounded to.
    static bool plausible(double miles, double gallons)
    {
        return gallons > 0 && miles / gallons >= 5.9 && miles / gallons <= 7;
    }

    static bool mentions(const nlohmann::json &texts, const std::string &part)
    {
        for (const auto &text : texts)
            if (text.get<std::string>().find(part) != std::string::npos)
                return true;
        return false;
    }

    std::map<std::string, std::string> unit; // truck id by unit number
    const httplib::Params allTime { { "dateFrom", "2020-01-01T00:00:00-06:00" }, { "dateTo", "2035-12-31T00:00:00-06:00" } };
};

TEST_F(MileageReports, QueriesAreCheckedAtOnce)
{
    struct Case
    {
        const char *path;
        httplib::Params query;
        int status;
    };
    const Case cases[] = {
        { "reports/ifta", { { "byPickupDate", "maybe" } }, 400 },
        { "reports/ifta", { { "ids", "1 OR 1=1" } }, 400 },
        { "reports/mileage", { { "states", "Texas" } }, 400 },
        { "reports/mileage", { { "taxRate", "nan" } }, 400 },
        { "reports/mileage", { { "taxRate", "-1" } }, 400 },
        { "reports/toll", { { "filterType", "" } }, 400 },
        { "reports/toll", { { "filterType", "Trucks" }, { "transponder", "" } }, 202 },
        { "trucks/short-list", { { "report", "fleet" } }, 400 },
        { "users/coordinators/short-list", { { "report", "fleet" } }, 400 },
        { "drivers/short-list", { { "report", "tolls" }, { "dateFrom", "yesterday" } }, 400 },
    };
    for (const Case &c : cases) {
        const Reply reply = get(c.path, c.query);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << reply.body;
    }
}

TEST_F(MileageReports, ShortListsNameWhatHasDataInThePeriod)
{
    const Reply none = get("trucks/short-list", { { "report", "mileage" }, { "dateFrom", "2034-01-01" }, { "dateTo", "2034-02-01" } });
    ASSERT_EQ(none.status, 200);
    EXPECT_TRUE(none.json.empty()) << none.body;
    const Reply driven = get("trucks/short-list", { { "report", "mileage" }, { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" } });
    EXPECT_TRUE(std::find(values(driven.json, "name").begin(), values(driven.json, "name").end(), "103")
        != values(driven.json, "name").end());
    const auto names = [&](const std::string &path, const httplib::Params &query) { return values(get(path, query).json, "name"); };
    const auto has = [](const std::vector<std::string> &list, const std::string &name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    const httplib::Params tolls { { "report", "tolls" }, { "dateFrom", "2020-01-01" }, { "dateTo", "2035-01-01" } };
    EXPECT_TRUE(has(names("drivers/short-list", tolls), "Maria Lopez"));
    EXPECT_TRUE(has(names("users/coordinators/short-list", tolls), "Cora Coordinator"));
    EXPECT_TRUE(has(names("users/coordinators/short-list", { { "report", "tolls" } }), "Cora Coordinator"));
    // NW Dedicated's trucks only.
    const Reply companies = get("companies/invoicing-list", { { "report", "ifta" } });
    std::string dedicated;
    for (const auto &company : companies.json)
        if (company["name"] == "NW Dedicated") {
            dedicated = std::to_string(company["id"].get<std::int64_t>());
            EXPECT_EQ(company["extraData"], "Samsara");
        } else {
            EXPECT_TRUE(company["extraData"].is_null() || company["extraData"] == "") << company.dump();
        }
    EXPECT_EQ(names("trucks/short-list", { { "report", "ifta" }, { "companyId", dedicated } }), std::vector<std::string> { "104" });
}

TEST_F(MileageReports, IftaFiguresPerTruckAndState)
{
    // The past loads only: truck 104's recent purchase in Kenosha stays out.
    httplib::Params query { { "dateFrom", "2020-01-01T00:00:00-06:00" }, { "dateTo", client().day(-9, "UTC") + "T00:00:00-06:00" } };
    query.emplace("ids", unit["101"]);
    query.emplace("ids", unit["104"]);
    // Trucks of the test's own that bought none: one without an MpG (the
    // 5.5 of such a truck) and one with its own.
    const std::int64_t unrated = seed("trucks", { { { "unitNumber", "IF-55" } } })[0];
    const std::int64_t rated = seed("trucks", { { { "unitNumber", "IF-71" }, { "mpG", 7.1 } } })[0];
    query.emplace("ids", std::to_string(unrated));
    query.emplace("ids", std::to_string(rated));
    const nlohmann::json answer = run("ifta", query);
    ASSERT_TRUE(answer.is_object()) << answer.dump();
    const nlohmann::json *t101 = truckOf(answer, unit["101"]);
    const nlohmann::json *t104 = truckOf(answer, unit["104"]);
    ASSERT_TRUE(t101 && t104) << answer.dump();
    for (const nlohmann::json *t : { t101, t104 }) {
        double miles = 0, bought = 0;
        for (const auto &[state, row] : byState(*t)) {
            miles += row["distanceDriven"].get<double>();
            bought += row["boughtGallons"].get<double>();
            const double mpg = (*t)["mpg"].get<double>();
            EXPECT_NEAR(row["taxableGallons"].get<double>(), row["distanceDriven"].get<double>() / mpg, 0.01) << state;
            EXPECT_NEAR(row["netTaxableGallons"].get<double>(),
                row["taxableGallons"].get<double>() - row["boughtGallons"].get<double>(), 0.0011) << state;
            const double tax = row["netTaxableGallons"].get<double>()
                * (row["taxRate"].get<double>() + row["taxSurchargeRate"].get<double>());
            EXPECT_NEAR(row["tax"].get<double>(), std::round(tax * 100) / 100, 0.011) << state;
        }
        ASSERT_GT(bought, 0);
        EXPECT_NEAR((*t)["mpg"].get<double>(), miles / bought, 0.01);
    }
    // A truck that bought no fuel: its taxable gallons follow its own MpG.
    const nlohmann::json *own = truckOf(answer, std::to_string(unrated));
    ASSERT_TRUE(own) << answer.dump();
    EXPECT_DOUBLE_EQ((*own)["mpg"].get<double>(), 5.5);
    const nlohmann::json *itsOwn = truckOf(answer, std::to_string(rated));
    ASSERT_TRUE(itsOwn) << answer.dump();
    EXPECT_DOUBLE_EQ((*itsOwn)["mpg"].get<double>(), 7.1);
    EXPECT_TRUE(mentions(answer["warnings"], "Truck IF-55")) << answer["warnings"].dump();
    EXPECT_FALSE(mentions(answer["warnings"], "Truck 101")) << answer["warnings"].dump();
    EXPECT_FALSE(mentions(answer["warnings"], "Truck 104")) << answer["warnings"].dump();
    EXPECT_TRUE(answer["errors"].empty());

    // A provider that cannot be reached here: the routes' miles, with a warning.
    query.emplace("eldProvider", "Motive");
    const nlohmann::json motive = run("ifta", query);
    EXPECT_TRUE(mentions(motive["warnings"], "Motive")) << motive.dump();
}

TEST_F(MileageReports, IftaTakesTheFileMilesOfItsUnits)
{
    const std::string csv = "Unit,State,Miles,Unidentified\n101,IL,100.5,\n101,in,50\n101,IL,7,true\n";
    const auto upload = [&](const std::string &provider, bool unidentified, const std::string &bytes) {
        std::string path = "reports/ifta?" + httplib::detail::params_to_query_str(allTime) + "&eldProvider=" + provider
            + "&includeUnidentifiedMiles=" + (unidentified ? "true" : "false");
        return finish(sendForm("POST", path,
            { { "eldFile", bytes, "miles.csv", "text/csv" }, { "ids", "[" + unit["101"] + "," + unit["102"] + "]", "", "" } }));
    };
    const nlohmann::json samsara = upload("Samsara", true, csv);
    ASSERT_TRUE(samsara.is_object()) << samsara.dump();
    auto rows = byState(*truckOf(samsara, unit["101"]));
    EXPECT_DOUBLE_EQ(rows["IL"]["distanceDriven"].get<double>(), 100.5); // unidentified miles only for ELD
    EXPECT_DOUBLE_EQ(rows["IN"]["distanceDriven"].get<double>(), 50);
    EXPECT_DOUBLE_EQ(rows.count("TX") ? rows["TX"]["distanceDriven"].get<double>() : 0, 0);
    // 102 is not in the file: its miles come from the routes.
    EXPECT_TRUE(mentions(samsara["warnings"], "truck 102")) << samsara["warnings"].dump();

    const nlohmann::json eld = upload("ELD", true, csv);
    EXPECT_DOUBLE_EQ(byState(*truckOf(eld, unit["101"]))["IL"]["distanceDriven"].get<double>(), 107.5);

    const nlohmann::json binary = upload("TrackEnsure", false, std::string("\xD0\xCF\x11\xE0\0\0binary", 12));
    ASSERT_TRUE(binary.is_object()) << binary.dump();
    EXPECT_EQ(binary["errors"].size(), 1u);
    EXPECT_GT(byState(*truckOf(binary, unit["101"])).size(), 3u); // the routes' states
}

// Fuel bought outside the agreement (Nuevo Leon, Alaska) pays no IFTA tax:
// its rows carry no rate and no tax and the report says why; the member
// states keep their rates.
TEST_F(MileageReports, IftaLeavesJurisdictionsOutsideTheAgreementUntaxed)
{
    httplib::Params query = allTime;
    query.emplace("ids", unit["101"]);
    storeAsService("fuel-card-transactions",
        { { { "unit", "101" }, { "state", "NL" }, { "type", "Fuel" }, { "quantity", 100 }, { "amount", 390 },
              { "total", 390 }, { "invoice", "MX-1" }, { "transactionDate", "2026-06-01T12:00:00Z" } },
            { { "unit", "101" }, { "state", "AK" }, { "type", "Fuel" }, { "quantity", 20 }, { "amount", 80 },
                { "total", 80 }, { "invoice", "AK-1" }, { "transactionDate", "2026-06-02T12:00:00Z" } } });
    const nlohmann::json after = run("ifta", query);
    ASSERT_TRUE(after.is_object()) << after.dump();
    auto rows = byState(*truckOf(after, unit["101"]));
    for (const char *outside : { "NL", "AK" }) {
        ASSERT_TRUE(rows.count(outside)) << outside;
        EXPECT_EQ(rows[outside]["taxRate"], 0.0) << outside;
        EXPECT_EQ(rows[outside]["taxSurchargeRate"], 0.0) << outside;
        EXPECT_EQ(rows[outside]["tax"], 0.0) << outside;
        EXPECT_EQ(rows[outside]["netTaxableGallons"], 0.0) << outside;
        EXPECT_TRUE(mentions(after["warnings"], std::string(outside) + " is not an IFTA jurisdiction"))
            << after["warnings"].dump();
    }
    EXPECT_DOUBLE_EQ(rows["NL"]["boughtGallons"].get<double>(), 100);
    ASSERT_TRUE(rows.count("IL")) << after.dump();
    EXPECT_GT(rows["IL"]["taxRate"].get<double>(), 0);
    EXPECT_FALSE(mentions(after["warnings"], "IL is not")) << after["warnings"].dump();
}

// The demo's own exports, as the test hook hands them out: Samsara's with its
// own header names, ELD's with unidentified rows.
TEST_F(MileageReports, TheDemoExportsFeedTheReport)
{
    const Reply exports = client().get("/test/mileage-exports");
    ASSERT_EQ(exports.status, 200) << exports.body;
    std::map<std::string, std::string> byProvider;
    for (const auto &file : exports.json)
        byProvider[file["provider"].get<std::string>()] = file["text"].get<std::string>();
    ASSERT_EQ(byProvider.size(), 2u) << exports.body;
    const auto upload = [&](const std::string &provider, const std::string &bytes) {
        const std::string path = "reports/ifta?" + httplib::detail::params_to_query_str(allTime) + "&eldProvider="
            + provider + "&includeUnidentifiedMiles=true";
        return finish(sendForm("POST", path,
            { { "eldFile", bytes, provider + ".csv", "text/csv" }, { "ids", "[" + unit["101"] + "]", "", "" } }));
    };
    const nlohmann::json samsara = upload("Samsara", byProvider["Samsara"]);
    ASSERT_TRUE(samsara.is_object()) << samsara.dump();
    EXPECT_DOUBLE_EQ(byState(*truckOf(samsara, unit["101"]))["IL"]["distanceDriven"].get<double>(), 412.5);
    const nlohmann::json eld = upload("ELD", byProvider["ELD"]);
    EXPECT_DOUBLE_EQ(byState(*truckOf(eld, unit["101"]))["IL"]["distanceDriven"].get<double>(), 414.5);
    EXPECT_TRUE(eld["errors"].empty()) << eld.dump();
}

TEST_F(MileageReports, MileageTaxOfOneState)
{
    httplib::Params query = allTime;
    query.emplace("ids", unit["101"]);
    query.emplace("ids", unit["103"]);
    query.emplace("states", "TX");
    query.emplace("taxRate", "0.05");
    const nlohmann::json taxed = run("mileage", query);
    ASSERT_TRUE(taxed.is_object()) << taxed.dump();
    ASSERT_FALSE(taxed["data"].empty());
    double tax = 0, miles = 0, gallons = 0;
    for (const auto &row : taxed["data"]) {
        EXPECT_EQ(row["state"], "TX");
        EXPECT_NEAR(row["totalMiles"].get<double>(), row["emptyMiles"].get<double>() + row["loadedMiles"].get<double>(), 0.001);
        EXPECT_GT(row["taxAmount"].get<double>(), 0);
        tax += row["taxAmount"].get<double>();
        miles += row["totalMiles"].get<double>();
        gallons += row["gallons"].get<double>();
    }
    EXPECT_NEAR(taxed["totalTaxAmount"].get<double>(), tax, 0.011);
    EXPECT_NEAR(taxed["milesDrivenTotal"].get<double>(), miles, 0.001);
    // The miles over the gallons they took at each truck's miles per gallon,
    // those the tax is of.
    ASSERT_GT(tax, 0);
    EXPECT_NEAR(taxed["mpgAverage"].get<double>(), miles / (tax / 0.05), 0.05);
    (void)gallons;

    query.emplace("states", "OK");
    const nlohmann::json two = run("mileage", query);
    for (const auto &row : two["data"]) {
        EXPECT_TRUE(row["state"] == "TX" || row["state"] == "OK") << row.dump();
        EXPECT_EQ(row["taxAmount"].get<double>(), 0); // a rate is for one state only
    }
}

// One period's miles and gallons are the same figures in the mileage, trucks
// and drivers reports, and so are its miles per gallon and rate per mile:
// the demo's dispatched loads NW-1001 onward cross Lake
// Michigan (miles the state outlines do not hold) and store their miles by
// state to the tenth, and trucks 101-103 also buy reefer fuel.
TEST_F(MileageReports, OnePeriodsMilesAndGallonsAgreeAcrossReports)
{
    const Reply drivers = get("drivers/short-list", { { "report", "drivers" } });
    ASSERT_EQ(drivers.status, 200) << drivers.body;
    const std::pair<int, int> periods[] = { { 15, 0 }, { 45, -5 } }; // the reports' first period; around the demo's loads
    for (const auto &[first, last] : periods) {
        const std::string from = client().day(-first, "UTC"), to = client().day(-last, "UTC");
        SCOPED_TRACE(from + " - " + to);
        httplib::Params trucks { { "dateFrom", from }, { "dateTo", to }, { "byDelivery", "true" } };
        for (const auto &[name, id] : unit)
            trucks.emplace("ids", id);
        const nlohmann::json mileage = run("mileage", trucks);
        trucks.emplace("byTruck", "true");
        const nlohmann::json truck = run("truck", trucks);
        httplib::Params people { { "dateFrom", from }, { "dateTo", to }, { "byDelivery", "true" }, { "byOrder", "true" } };
        for (const auto &row : drivers.json)
            people.emplace("ids", std::to_string(row["id"].get<std::int64_t>()));
        const nlohmann::json driver = run("driver", people);
        ASSERT_TRUE(mileage.is_object() && truck.is_object() && driver.is_object())
            << mileage.dump() << truck.dump() << driver.dump();

        const nlohmann::json &total = truck["totalReport"];
        ASSERT_GT(total["miles"].get<double>(), 1000);
        EXPECT_NEAR(mileage["milesDrivenTotal"].get<double>(), total["miles"].get<double>(), 0.0015);
        EXPECT_NEAR(mileage["loadedMilesTotal"].get<double>(), total["loadedMiles"].get<double>(), 0.0015);
        EXPECT_NEAR(mileage["emptyMilesTotal"].get<double>(), total["emptyMiles"].get<double>(), 0.0015);
        EXPECT_NEAR(driver["totalReport"]["distance"].get<double>(), total["miles"].get<double>(), 0.0015);
        ASSERT_GT(total["fuelGallons"].get<double>(), 0);
        EXPECT_NEAR(mileage["gallonsTotal"].get<double>(), total["fuelGallons"].get<double>(), 0.0015);
        EXPECT_NEAR(mileage["mpgAverage"].get<double>(), total["milePerGallon"].get<double>(), 0.006);
        // The rate per mile is the orders' revenue per mile in both.
        EXPECT_NEAR(driver["totalReport"]["arpm"].get<double>(), total["arpm"].get<double>(), 0.005);
        // A fleet's miles per gallon: its miles over the gallons they took,
        // a truck that bought none at its own figure. The trucks' own are
        // 6.1-6.8; the demo's legs that have ended bought their diesel (none
        // ends on the day it is seeded), so a period that runs into legs
        // still to come reads above them: the one around the loads ends five
        // days ahead (7.49), and the last day of the other, a UTC day, is
        // already tomorrow's morning late in the evening (7.68 at 23:30, with
        // three legs ending at 8:00 the next day).
        EXPECT_LT(mileage["mpgAverage"].get<double>(), 8);

        // Truck by truck as well: the rows of its states add up to its miles.
        std::map<std::string, double> statesMiles;
        for (const auto &row : mileage["data"])
            statesMiles[row["truckUnitNumber"].get<std::string>()] += row["totalMiles"].get<double>();
        for (const auto &row : truck["shortReport"])
            EXPECT_NEAR(statesMiles[row["truckUnitNumber"].get<std::string>()], row["distance"].get<double>(), 0.0015)
                << row["truckUnitNumber"];
    }
}

TEST_F(MileageReports, TollsByDriverTransponderAndTotals)
{
    const Reply drivers = get("drivers/short-list", { { "report", "tolls" } });
    std::string maria;
    for (const auto &row : drivers.json)
        if (row["name"] == "Maria Lopez")
            maria = std::to_string(row["id"].get<std::int64_t>());
    ASSERT_FALSE(maria.empty()) << drivers.body;
    httplib::Params query = allTime;
    query.emplace("filterType", "Drivers");
    query.emplace("transponder", "");
    query.emplace("ids", maria);
    const nlohmann::json hers = run("toll", query);
    ASSERT_TRUE(hers.is_object()) << hers.dump();
    ASSERT_FALSE(hers["fullReport"].empty());
    double sum = 0;
    for (const auto &row : hers["fullReport"])
        EXPECT_EQ(row["driverName"], "Maria Lopez");
    for (const auto &row : hers["shortReport"])
        sum += row["amount"].get<double>();
    EXPECT_NEAR(hers["total"].get<double>(), sum, 0.011);

    httplib::Params byTransponder = allTime;
    byTransponder.emplace("filterType", "Trucks");
    byTransponder.emplace("transponder", "EZ-000119");
    byTransponder.emplace("transponder", "");
    const nlohmann::json one = run("toll", byTransponder);
    ASSERT_FALSE(one["fullReport"].empty());
    for (const auto &row : one["fullReport"])
        EXPECT_EQ(row["transponder"], "EZ-000119");

    // The client sends the parts of "EZ-000119, EZ-000119 " as typed.
    httplib::Params typed = allTime;
    typed.emplace("filterType", "Trucks");
    typed.emplace("transponder", "EZ-000119");
    typed.emplace("transponder", " EZ-000119 ");
    typed.emplace("transponder", " ");
    EXPECT_EQ(run("toll", typed)["fullReport"], one["fullReport"]);
}

// One leg has one figure: the order's IFTA tab and the truck's IFTA report of
// the leg's day give the same miles by state, whether the movement stored
// its states, stored them in its legs only (as the map saves them) or
// stored none (as a dispatch or an assignment makes it).
TEST_F(MileageReports, ATrucksReportAddsUpItsOrdersTab)
{
    const auto place = [&](const char *name) {
        const Reply r = get("locations/list",
            { { "fields", "id" }, { "search", nlohmann::json { { "name", { { "$eq", name } } } }.dump() } });
        return r.json["items"].at(0)["id"].get<std::int64_t>();
    };
    const std::int64_t dallas = place("ACME Distribution"), chicago = place("Chicago Cross-Dock");
    // A March years past the demo's days, whatever the day the test runs.
    const std::string year = std::to_string(int(std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())).year()) + 10);
    const Reply order = send("POST", "orders", { { "status", "Unassigned" } });
    ASSERT_EQ(order.status, 201) << order.body;
    const std::string id = std::to_string(order.json["id"].get<std::int64_t>());
    const std::int64_t truck = std::stoll(unit["103"]);
    const nlohmann::json moves[] = {
        { { "status", "Empty" }, { "truckId", truck }, { "locationId", dallas }, { "locationEndId", chicago },
            { "distance", 960.5 }, { "dateFrom", year + "-03-03T08:00:00.000Z" }, { "dateTo", year + "-03-04T08:00:00.000Z" },
            { "priority", 0 } },
        { { "status", "Loaded" }, { "truckId", truck }, { "locationId", chicago }, { "locationEndId", dallas },
            { "distance", 950.25 }, { "legs", { { { "milesPerState", { { "IL", 300 }, { "MO", 250 }, { "OK", 200 }, { "TX", 150 } } } } } },
            { "dateFrom", year + "-03-04T09:00:00.000Z" }, { "dateTo", year + "-03-05T09:00:00.000Z" }, { "priority", 1 } },
    };
    // The legs as their dispatch and the map stored them.
    for (const auto &move : moves)
        ASSERT_NE(storeAsService("orders/" + id + "/movements", nlohmann::json::array({ move }))[0], 0);

    const Reply tab = get("order-ifta/" + id + "/list");
    ASSERT_EQ(tab.status, 200) << tab.body;
    std::map<std::string, double> tabMiles;
    double total = 0;
    for (const auto &row : tab.json) {
        EXPECT_EQ(row["unitNumber"], "103") << row;
        tabMiles[row["state"].get<std::string>()] += row["distance"].get<double>();
        total += row["distance"].get<double>();
    }
    EXPECT_NEAR(total, 960.5 + 950.25, 0.0005) << tab.body;
    EXPECT_TRUE(tabMiles.count("TX") && tabMiles.count("IL")) << tab.body;

    httplib::Params query { { "byPickupDate", "true" }, { "dateFrom", year + "-03-01T00:00:00-06:00" },
        { "dateTo", year + "-03-31T00:00:00-06:00" }, { "ids", unit["103"] } };
    const nlohmann::json answer = run("ifta", query);
    ASSERT_TRUE(answer.is_object()) << answer.dump();
    const nlohmann::json *report = truckOf(answer, unit["103"]);
    ASSERT_TRUE(report) << answer.dump();
    std::map<std::string, double> reportMiles;
    for (const auto &[state, row] : byState(*report))
        reportMiles[state] = row["distanceDriven"].get<double>();
    ASSERT_EQ(reportMiles.size(), tabMiles.size()) << answer.dump() << tab.body;
    for (const auto &[state, miles] : tabMiles)
        EXPECT_NEAR(reportMiles[state], miles, 0.0005) << state;
}


// Each past load's diesel is bought in the states its legs cross, as much as
// the miles there take, so every demo truck's miles per gallon in each state
// is its own (6.1 to 6.8, give or take the tenth of a gallon a state's
// purchase is rounded to: 5.9 to 7) on the IFTA and mileage reports: over
// the past loads before the live work (whose own purchases, truck 104's on NW-2124's run
// home the first, begin thirty days back) and over each whole quarter of
// them, as the IFTA page offers quarters.
TEST_F(MileageReports, EveryDemoTrucksMilesPerGallonInEachStateIsATrucks)
{
    const std::string last = client().day(-31, "UTC");
    std::vector<std::pair<std::string, std::string>> periods = { { "2020-01-01", last } };
    int year = std::stoi(last.substr(0, 4)), quarter = (std::stoi(last.substr(5, 2)) - 1) / 3;
    static const char *const ends[] = { "03-31", "06-30", "09-30", "12-31" };
    for (int back = 0; back < 7; ++back) {
        const std::string month = std::to_string(quarter * 3 + 1);
        const std::string from = std::to_string(year) + (month.size() < 2 ? "-0" : "-") + month + "-01";
        const std::string to = std::to_string(year) + "-" + ends[quarter];
        if (to <= last)
            periods.emplace_back(from, to);
        if (--quarter < 0) {
            quarter = 3;
            --year;
        }
    }
    const auto plausible = [](double mpg) { return mpg >= 5.9 && mpg <= 7; };
    int periodsDriven = 0;
    for (const auto &[from, to] : periods) {
        httplib::Params query { { "dateFrom", from + "T00:00:00-06:00" }, { "dateTo", to + "T00:00:00-06:00" } };
        for (const char *truck : { "101", "102", "103", "104" })
            query.emplace("ids", unit[truck]);
        const nlohmann::json ifta = run("ifta", query);
        std::size_t driven = 0; // the trucks' rows of the period
        ASSERT_TRUE(ifta.is_object()) << ifta.dump();
        for (const char *truck : { "101", "102", "103", "104" }) {
            const nlohmann::json *figures = truckOf(ifta, unit[truck]);
            ASSERT_TRUE(figures) << truck << " " << from;
            EXPECT_TRUE(plausible((*figures)["mpg"].get<double>())) << truck << " " << from << " " << figures->dump();
            const auto states = byState(*figures);
            driven += states.size();
            for (const auto &[state, row] : states) {
                const double gallons = row["boughtGallons"].get<double>();
                EXPECT_TRUE(gallons > 0 && plausible(row["distanceDriven"].get<double>() / gallons))
                    << "truck " << truck << " in " << state << " from " << from << ": " << row.dump();
            }
        }
        const nlohmann::json mileage = run("mileage", query);
        ASSERT_TRUE(mileage.is_object()) << mileage.dump();
        for (const auto &row : mileage["data"])
            EXPECT_TRUE(plausible(row["mpg"].get<double>())) << from << " " << row.dump();
        if (driven == 0)
            continue; // a quarter before the past loads
        ++periodsDriven;
        EXPECT_TRUE(plausible(mileage["mpgAverage"].get<double>())) << from << " " << mileage["mpgAverage"];
    }
    EXPECT_GE(periodsDriven, 4) << "the span and three whole quarters";
}

// The demo seeded on another day: the service's clock starts at the
// moment the test names, and the demo's dates count from it.
class MileageReportsOnADay : public SeededOnADay<MileageReports>
{
};

// Every truck's fuel in each state fits the miles it drove there (its own
// miles per gallon, 6.1 to 6.8, give or take the tenth of a gallon a state's
// purchase of a day is rounded to: 5.9 to 7) wherever it drove or bought
// any, on the periods a user opens: the IFTA report of the last whole quarter and of the
// current one, the mileage report of the last fifteen and thirty days, and
// the mileage and IFTA reports of each single day of the last thirty (so any
// period of whole days between: a purchase lies on a day its truck drove in
// its state), the live legs, the purchases the drivers and providers made on
// them and Comdata's credit included, for every truck that has data in the
// period, whatever day the demo was seeded; the trucks report of the last
// fifteen and thirty days gives each truck with miles its miles per gallon.
TEST_P(MileageReportsOnADay, EveryTrucksFuelFitsItsMilesInEachState)
{
    const std::string today = client().day(0);
    int year = std::stoi(today.substr(0, 4)), quarter = (std::stoi(today.substr(5, 2)) - 1) / 3;
    static const char *const firsts[] = { "-01-01", "-04-01", "-07-01", "-10-01" };
    static const char *const lasts[] = { "-03-31", "-06-30", "-09-30", "-12-31" };
    const std::string current = std::to_string(year) + firsts[quarter];
    if (--quarter < 0) {
        quarter = 3;
        --year;
    }
    const std::string y = std::to_string(year);
    // The report, its period and the fewest states it shows driven.
    std::vector<std::tuple<std::string, std::string, std::string, int>> periods
        = { { "ifta", y + firsts[quarter], y + lasts[quarter], 11 }, { "ifta", current, today, 0 },
              { "mileage", client().day(-15), today, 11 }, { "mileage", client().day(-30), today, 11 } };
    for (int back = 30; back >= 0; --back)
        for (const char *report : { "mileage", "ifta" })
            periods.emplace_back(report, client().day(-back), client().day(-back), 0);
    for (const auto &period : periods) {
        // Named, not bound: the check below captures them.
        const std::string &report = std::get<0>(period), &from = std::get<1>(period), &to = std::get<2>(period);
        httplib::Params query { { "dateFrom", from + "T00:00:00-06:00" }, { "dateTo", to + "T00:00:00-06:00" } };
        std::set<std::string> ids;
        for (const char *truck : { "101", "102", "103", "104" })
            ids.insert(unit[truck]);
        const Reply listed = get("trucks/short-list", { { "report", report }, { "dateFrom", from }, { "dateTo", to } });
        ASSERT_EQ(listed.status, 200) << listed.body;
        for (const auto &row : listed.json)
            ids.insert(std::to_string(row["id"].get<std::int64_t>()));
        for (const std::string &id : ids)
            query.emplace("ids", id);
        const nlohmann::json answer = run(report, query);
        ASSERT_TRUE(answer.is_object()) << report << " " << from << ": " << answer.dump();
        int driven = 0;
        const auto fits = [&](const std::string &truck, const std::string &state, double miles, double gallons) {
            if (miles <= 0 && gallons == 0)
                return;
            ++driven;
            EXPECT_TRUE(plausible(miles, gallons)) << report << " " << from << " to " << to << ": truck " << truck
                                                   << " in " << state << " drove " << miles << " miles on " << gallons
                                                   << " gallons";
        };
        if (report == "ifta")
            for (const auto &truck : answer["fullReport"])
                for (const auto &row : truck["truckReport"])
                    fits(std::to_string(truck["truckId"].get<std::int64_t>()), row["state"], row["distanceDriven"],
                        row["boughtGallons"]);
        else
            for (const auto &row : answer["data"])
                fits(row["truckUnitNumber"], row["state"], row["totalMiles"], row["gallons"]);
        EXPECT_GE(driven, std::get<3>(period)) << report << " " << from;
    }
    for (const int back : { 15, 30 }) {
        httplib::Params query { { "dateFrom", client().day(-back) }, { "dateTo", today }, { "byTruck", "true" } };
        for (const char *truck : { "101", "102", "103", "104" })
            query.emplace("ids", unit[truck]);
        const nlohmann::json trucks = run("truck", query);
        int shown = 0;
        for (const auto &row : trucks["shortReport"])
            if (row["distance"].get<double>() > 0) {
                ++shown;
                EXPECT_TRUE(plausible(row["distance"].get<double>(), row["fuelGallons"].get<double>())) << row.dump();
            }
        EXPECT_EQ(shown, 4) << back << " days: " << trucks.dump();
    }
}

// Blue Canyon's truck 701 buys the diesel its miles take too, so its reports
// of the fifteen and thirty days to yesterday (its load from Albuquerque to
// Chicago delivered three days ago; today it runs empty to its next pickup)
// show its own miles per gallon, not none.
TEST_P(MileageReportsOnADay, BlueCanyonsTruckBuysTheDieselItsMilesTake)
{
    const Credentials bianca = client().signIn("admin@bluecanyon.example.com");
    const Reply trucks = get("trucks/short-list", { { "report", "mileage" } }, true);
    ASSERT_EQ(trucks.status, 200) << trucks.body;
    std::string truck701;
    for (const auto &row : trucks.json)
        if (row["name"] == "701")
            truck701 = std::to_string(row["id"].get<std::int64_t>());
    ASSERT_FALSE(truck701.empty()) << trucks.body;
    for (const int back : { 15, 30 }) {
        SCOPED_TRACE(std::to_string(back) + " days");
        httplib::Params query { { "dateFrom", client().day(-back) + "T00:00:00-06:00" },
            { "dateTo", client().day(-1) + "T00:00:00-06:00" }, { "ids", truck701 } };
        const nlohmann::json mileage = run("mileage", query, bianca);
        ASSERT_TRUE(mileage.is_object()) << mileage.dump();
        int states = 0;
        for (const auto &row : mileage["data"])
            if (row["totalMiles"].get<double>() > 0) {
                ++states;
                EXPECT_TRUE(plausible(row["totalMiles"], row["gallons"])) << row.dump();
            }
        EXPECT_GE(states, 3) << mileage.dump();
        query.emplace("byTruck", "true");
        const nlohmann::json byTruck = run("truck", query, bianca);
        ASSERT_TRUE(byTruck.is_object() && byTruck["shortReport"].size() == 1) << byTruck.dump();
        const nlohmann::json &row = byTruck["shortReport"][0];
        EXPECT_TRUE(plausible(row["distance"], row["fuelGallons"])) << row.dump();
    }
}

// No fuel purchase or toll of the demo is dated (or posted) in the hour the
// company's clocks (America/Chicago) pass twice when they fall back: its
// local time would read two ways.
TEST_P(MileageReportsOnADay, NoPurchaseInTheHourTheClocksPassTwice)
{
    int checked = 0;
    const std::pair<const char *, std::vector<const char *>> kinds[]
        = { { "fuel-card-transactions", { "transactionDate" } }, { "tolls", { "transactionDate", "postDate" } } };
    for (const auto &[kind, dates] : kinds)
        for (int page = 1;; ++page) {
            std::string fields = "id";
            for (const char *date : dates)
                fields += std::string(",") + date;
            const Reply list = get(std::string(kind) + "/list",
                { { "fields", fields }, { "limit", "500" }, { "page", std::to_string(page) } });
            ASSERT_EQ(list.status, 200) << list.body;
            for (const auto &row : list.json["items"])
                for (const char *date : dates) {
                    const auto at = datetime::parseDateTime(
                        row.contains(date) && row[date].is_string() ? row[date].get<std::string>() : "", 0);
                    if (!at)
                        continue;
                    ++checked;
                    const std::int64_t seconds = *at / 1000;
                    EXPECT_EQ(TimeZone::offsetMinutes("America/Chicago", seconds - 3600),
                        TimeZone::offsetMinutes("America/Chicago", seconds + 3600))
                        << kind << " " << row["id"] << " " << date << " " << row[date];
                }
            if (list.json["items"].size() < 500)
                break;
        }
    EXPECT_GT(checked, 100);
}

// A Sunday, a month's first day, a far day (itself the spring change) and
// days after the fall-back night, whose purchases and tolls of three and
// five days ago fall on it.
INSTANTIATE_TEST_SUITE_P(Days, MileageReportsOnADay,
    ::testing::Values("2027-01-03T12:00:00-06:00", "2027-04-01T12:00:00-05:00", "2031-03-09T12:00:00-05:00",
        "2026-11-04T12:00:00-06:00", "2026-11-06T12:00:00-06:00"));

// Comdata's credit CD-48213C returns the gallons it reverses: the IFTA,
// mileage and trucks reports of the days around it count them off what
// truck 101 bought, as its transaction keeps the unsigned figures its page
// shows.
TEST_F(MileageReports, ACreditReturnsItsGallons)
{
    const nlohmann::json rows = get("fuel-card-transactions/list",
        { { "fields", "id,invoice,transactionDate,quantity,unit,state,type" }, { "limit", "0" } })
                                    .json["items"];
    const auto text = [](const nlohmann::json &row, const char *field) {
        return row.contains(field) && row[field].is_string() ? row[field].get<std::string>() : std::string();
    };
    const auto credit = std::find_if(
        rows.begin(), rows.end(), [&](const nlohmann::json &row) { return text(row, "invoice") == "CD-48213C"; });
    ASSERT_NE(credit, rows.end());
    const std::string day = (*credit)["transactionDate"].get<std::string>().substr(0, 10);
    ASSERT_EQ((*credit)["unit"], "101");
    ASSERT_EQ((*credit)["state"], "IL");
    EXPECT_DOUBLE_EQ((*credit)["quantity"].get<double>(), 101.5);
    // What truck 101 bought from three days before to that day, by its rows:
    // in Illinois, and anywhere.
    const std::string from = datetime::civilFromDays(*datetime::parseDateTime(day, 0) / 86400000 - 3);
    double illinois = 0, anywhere = 0;
    for (const auto &row : rows) {
        const std::string date = text(row, "transactionDate").substr(0, 10);
        if (text(row, "unit") != "101" || text(row, "type") != "Fuel" || date < from || date > day)
            continue;
        const double gallons = text(row, "invoice") == "CD-48213C" ? -101.5 : row["quantity"].get<double>();
        anywhere += gallons;
        if (text(row, "state") == "IL")
            illinois += gallons;
    }
    const httplib::Params query { { "dateFrom", from + "T00:00:00-06:00" }, { "dateTo", day + "T00:00:00-06:00" },
        { "ids", unit["101"] } };
    const nlohmann::json ifta = run("ifta", query);
    const nlohmann::json *truck = truckOf(ifta, unit["101"]);
    ASSERT_TRUE(truck) << ifta.dump();
    EXPECT_NEAR(byState(*truck)["IL"]["boughtGallons"].get<double>(), illinois, 0.0005);
    int rowsSeen = 0;
    const nlohmann::json mileage = run("mileage", query);
    for (const auto &row : mileage["data"])
        if (row["state"] == "IL") {
            ++rowsSeen;
            EXPECT_NEAR(row["gallons"].get<double>(), illinois, 0.0005);
        }
    const nlohmann::json trucks
        = run("truck", { { "dateFrom", from }, { "dateTo", day }, { "byTruck", "true" }, { "ids", unit["101"] } });
    for (const auto &row : trucks["shortReport"])
        if (row.value("truckUnitNumber", std::string()) == "101") {
            ++rowsSeen;
            EXPECT_NEAR(row["fuelGallons"].get<double>(), anywhere, 0.0005);
        }
    EXPECT_EQ(rowsSeen, 2) << trucks.dump();
}
} // namespace
} // namespace localserver::test
