// A report's period is a span of the company's days: a Chicago evening on
// the period's last day, already the next day in UTC, is in the period, and
// the next Chicago morning is not. Each report reads its own records.
#include "RecordTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace localserver::test {
namespace {

class ReportDays : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // A March years past the demo's records, whatever the day the test runs.
        year = std::to_string(int(std::chrono::year_month_day(
                                  std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()))
                                      .year())
            + 10);
        maria = idOf("drivers", "lastName", "Lopez");
        truck = idOf("trucks", "unitNumber", "101");
        trucks = std::to_string(idOf("trucks", "unitNumber", "104"));
        ifta = std::to_string(idOf("trucks", "unitNumber", "105"));
        fuelTruck = std::to_string(idOf("trucks", "unitNumber", "102"));
    }

    nlohmann::json run(const std::string &path, httplib::Params query)
    {
        query.emplace("dateFrom", year + "-03-01");
        query.emplace("dateTo", year + "-03-31");
        const auto headers = TestClient::bearer(admin);
        const Reply started = client().get(path + "?" + httplib::detail::params_to_query_str(query), headers);
        return client().reportResult(started, admin);
    }

    // A loaded leg of the truck with Maria, ending at `end` (UTC), over 100
    // miles of Illinois; the order is the test's own.
    void leg(const std::string &number, const std::string &end, const std::string &unit)
    {
        const std::int64_t order = storeAsService(
            "orders", { { { "orderNumber", number }, { "status", "Delivered" }, { "rate", 500 } } })[0];
        storeAsService("orders/" + std::to_string(order) + "/movements",
            { { { "status", "Loaded" }, { "driverId", maria },
                { "truckId", idOf("trucks", "unitNumber", unit) }, { "distance", 100 }, { "miles", 100 },
                { "payUnit", 62 }, { "origin", "Chicago, IL" }, { "destination", "Joliet, IL" },
                { "milesPerState", { { { "state", "IL" }, { "distance", 100 } } } },
                { "dateFrom", year + "-03-31T19:00:00Z" }, { "dateTo", end } } });
    }

    // 50 gallons of diesel bought by the truck `unit` in `state` at `time`.
    void diesel(
        const std::string &unit, const std::string &state, const std::string &time, const std::string &tag)
    {
        const Reply bought = send("POST", "fuel-card-transactions",
            { { "type", "Fuel" }, { "cardNumber", "70830500999" + unit }, { "unit", unit },
                { "truckId", idOf("trucks", "unitNumber", unit) }, { "state", state }, { "item", "ULSD" },
                { "transactionDate", time }, { "invoice", "DAY-" + tag + "-" + state }, { "quantity", 50 },
                { "amount", 190 } });
        ASSERT_EQ(bought.status / 100, 2) << bought.body;
    }

    std::string year;
    std::int64_t maria = 0;
    std::int64_t truck = 0;
    std::string trucks, ifta; // the trucks of the trucks and IFTA reports' cases
    std::string fuelTruck;    // the truck of the IFTA and mileage reports' fuel cases
};

std::size_t sizeOf(const nlohmann::json &rows)
{
    return rows.is_array() ? rows.size() : 0;
}

// 22:30 on 31 March in Chicago is 03:30 UTC on 1 April; 00:30 on 1 April
// in Chicago is 05:30 UTC.
TEST_F(ReportDays, AChicagoEveningOnThePeriodsLastDayIsInIt)
{
    const std::string evening = year + "-04-01T03:30:00Z";
    const std::string nextMorning = year + "-04-01T05:30:00Z";
    const std::string truckId = std::to_string(truck);
    const std::string driverId = std::to_string(maria);
    struct Case
    {
        const char *report;
        std::function<void(const std::string &time, const std::string &tag)> write;
        std::function<std::size_t()> count;
    };
    const Case cases[] = {
        { "tolls",
            [&](const std::string &time, const std::string &tag) {
                ASSERT_EQ(send("POST", "tolls",
                              { { "driverId", maria }, { "truckId", truck }, { "transponder", "EZ-" + tag },
                                  { "amount", 2.5 }, { "transactionDate", time }, { "plaza", "Day Plaza" } })
                              .status,
                    201);
            },
            [&] {
                return sizeOf(
                    run("reports/toll", { { "filterType", "Drivers" }, { "ids", driverId } })["fullReport"]);
            } },
        { "trailer drops",
            [&](const std::string &time, const std::string &tag) {
                const std::int64_t trailer = seed("trailers", { { { "unitNumber", "DAY-" + tag } } })[0];
                storeAsService("trailer-drops",
                    { { { "trailerId", trailer },
                        { "locationId", idOf("locations", "name", "Chicago Cross-Dock") },
                        { "dropDate", time }, { "dropUser", "Cora Coordinator" } } });
            },
            [&] {
                std::size_t n = 0;
                for (const auto &row : run("reports/trailer/drop", {}))
                    n += row.value("trailerUnitNumber", std::string()).rfind("DAY-", 0) == 0 ? 1 : 0;
                return n;
            } },
        { "drivers",
            [&](const std::string &time, const std::string &tag) { leg("DAY-D-" + tag, time, "103"); },
            [&] {
                return sizeOf(run("reports/driver", { { "ids", driverId } })["fullReport"]);
            } },
        { "trucks",
            [&](const std::string &time, const std::string &tag) { leg("DAY-T-" + tag, time, "104"); },
            [&] {
                return sizeOf(run("reports/truck", { { "ids", trucks } })["fullReport"]);
            } },
        { "IFTA", [&](const std::string &time, const std::string &tag) { leg("DAY-I-" + tag, time, "105"); },
            [&] {
                const nlohmann::json report = run("reports/ifta", { { "ids", ifta } });
                for (const auto &t : report["fullReport"])
                    for (const auto &row : t["truckReport"])
                        if (row["state"] == "IL")
                            return std::size_t(row["distanceDriven"].get<double>() / 100 + 0.5);
                return std::size_t(0);
            } },
        // Diesel is counted on the company's day it was bought: its gallons
        // (50 a purchase) in the IFTA and mileage reports' state rows and the
        // trucks report's fuel sum.
        { "IFTA fuel",
            [&](const std::string &time, const std::string &tag) { diesel("102", "IN", time, tag); },
            [&] {
                const nlohmann::json report = run("reports/ifta", { { "ids", fuelTruck } });
                for (const auto &t : report["fullReport"])
                    for (const auto &row : t["truckReport"])
                        if (row["state"] == "IN")
                            return std::size_t(row["boughtGallons"].get<double>() / 50 + 0.5);
                return std::size_t(0);
            } },
        { "mileage fuel",
            [&](const std::string &time, const std::string &tag) { diesel("102", "WI", time, tag); },
            [&] {
                const nlohmann::json report = run("reports/mileage", { { "ids", fuelTruck } });
                for (const auto &row : report["data"])
                    if (row["state"] == "WI")
                        return std::size_t(row["gallons"].get<double>() / 50 + 0.5);
                return std::size_t(0);
            } },
        { "trucks fuel",
            [&](const std::string &time, const std::string &tag) {
                // A leg in the period puts the truck in the report.
                leg("DAY-F-" + tag, year + "-03-15T18:00:00Z", "101");
                diesel("101", "IL", time, tag);
            },
            [&] {
                const nlohmann::json report = run("reports/truck", { { "ids", std::to_string(truck) } });
                for (const auto &row : report["shortReport"])
                    if (row["truckUnitNumber"] == "101")
                        return std::size_t(row["fuelGallons"].get<double>() / 50 + 0.5);
                return std::size_t(0);
            } },
        // The toll report's picker lists the trucks with tolls in the period.
        { "toll report trucks",
            [&](const std::string &time, const std::string &tag) {
                ASSERT_EQ(
                    send("POST", "tolls",
                        { { "truckId", idOf("trucks", "unitNumber", "102") }, { "transponder", "EZ-" + tag },
                            { "amount", 1.5 }, { "transactionDate", time }, { "plaza", "Day Plaza" } })
                        .status,
                    201);
            },
            [&] {
                const Reply listed = get("trucks/short-list",
                    { { "report", "tolls" }, { "dateFrom", year + "-03-01" },
                        { "dateTo", year + "-03-31" } });
                const std::vector<std::string> names = values(listed.json, "name");
                return std::size_t(std::count(names.begin(), names.end(), "102"));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.report);
        c.write(evening, std::string(c.report).substr(0, 1) + "1");
        EXPECT_EQ(c.count(), 1u) << "the evening of the last day";
        c.write(nextMorning, std::string(c.report).substr(0, 1) + "2");
        EXPECT_EQ(c.count(), 1u) << "the next day's morning";
    }
}

} // namespace
} // namespace localserver::test
