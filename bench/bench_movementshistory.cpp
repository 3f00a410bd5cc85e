// The movements history report of a 30-day period over 200,000 stored order
// movements, from its start to its fetched result, against the same rows read
// as one order's "movements" list with the fields the report answers; goal:
// at most 2 times.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace localserver;

namespace {

// Forty orders of movements, each order's legs spread over the first 29 days
// of its own 30 days (the day between two orders keeps every period to one
// order), so a period of one order's days answers exactly that order's legs.
constexpr int orderCount = 40;
const int legsPerOrder = int(Smoke::size(200000, 2000)) / orderCount;
constexpr int reportedOrder = 20;
// 2020-01-01T00:00:00Z, before every dated demo record.
constexpr std::int64_t firstDay = 1577836800;
constexpr std::int64_t day = 86400;

std::string isoTime(std::int64_t seconds)
{
    const std::time_t t = seconds;
    std::tm tm {};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return text;
}

std::int64_t orderStart(int order)
{
    return firstDay + std::int64_t(order) * 30 * day;
}

class SeededServer
{
public:
    SeededServer()
        : service(BenchLocalServer::bulkSeedOptions())
    {
        service.signIn();
        // Demo trucks, trailers and drivers 1-4 (truck 101 ... 104, Maria Lopez ...).
        const std::int64_t spacing = 29 * day / legsPerOrder;
        for (int order = 0; order < orderCount; ++order) {
            // Delivered, as its operations leave it: stored as the service's own bookings.
            const nlohmann::json stored = service.book("orders",
                nlohmann::json::array({ { { "orderNumber", "BM-" + std::to_string(order) }, { "status", "Delivered" } } }));
            if (stored.empty())
                return;
            const std::int64_t id = stored[0].value("id", std::int64_t(0));
            if (order == reportedOrder)
                reportedOrderId = id;
            // Legs as the dispatch books them: their status, places and dates are the service's.
            const std::string path = "orders/" + std::to_string(id) + "/movements";
            for (int start = 0; start < legsPerOrder; start += 5000) {
                nlohmann::json batch = nlohmann::json::array();
                for (int i = start; i < std::min(legsPerOrder, start + 5000); ++i) {
                    const std::int64_t from = orderStart(order) + i * spacing;
                    const int equipment = 1 + i % 4;
                    batch.push_back({ { "status", i % 7 == 0 ? "Empty" : "Loaded" }, { "truckId", equipment },
                        { "trailerId", equipment }, { "driverId", equipment }, { "dateFrom", isoTime(from) },
                        { "dateTo", isoTime(from + spacing / 2) }, { "origin", "Chicago, IL" },
                        { "destination", "Gary, IN" }, { "distance", 40 + i % 300 } });
                }
                if (service.book(path, batch).size() != batch.size())
                    return;
            }
        }
        seeded = true;
    }

    BenchLocalServer service;
    std::int64_t reportedOrderId = 0;
    bool seeded = false;
};

SeededServer &seeded()
{
    static SeededServer instance;
    return instance;
}

std::string reportPath()
{
    const std::int64_t from = orderStart(reportedOrder);
    httplib::Params params { { "dateFrom", isoTime(from) }, { "dateTo", isoTime(from + 29 * day) } };
    return "/api/app/reports/movements-history?" + httplib::detail::params_to_query_str(params);
}

// The report from its start to its result; the result's body, empty on a
// failure.
std::string runReport(SeededServer &s, const std::string &path)
{
    const auto started = s.service.client().Get(path.c_str(), s.service.headers());
    if (!started || started->status != 202)
        return {};
    const auto job = nlohmann::json::parse(started->body, nullptr, false);
    if (!job.is_object() || !job.contains("jobId"))
        return {};
    const std::string result = "/api/app/jobs/reports/" + job["jobId"].get<std::string>() + "/result";
    for (;;) {
        const auto reply = s.service.client().Get(result.c_str(), s.service.headers());
        if (!reply)
            return {};
        if (reply->status == 200)
            return reply->body;
        if (reply->status != 409)
            return {};
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void BM_MovementsHistoryReport(benchmark::State &state)
{
    SeededServer &s = seeded();
    if (!s.seeded) {
        state.SkipWithError("the movements could not be seeded");
        return;
    }
    const std::string path = reportPath();
    // The period answers the one order's legs, no more and no fewer.
    const auto first = nlohmann::json::parse(runReport(s, path), nullptr, false);
    if (!first.is_array() || int(first.size()) != legsPerOrder) {
        state.SkipWithError("the report did not answer the period's movements");
        return;
    }
    for (auto _ : state) {
        if (runReport(s, path).empty()) {
            state.SkipWithError("the report failed");
            break;
        }
    }
    state.counters["rows"] = double(legsPerOrder);
}
BENCHMARK(BM_MovementsHistoryReport)->Unit(benchmark::kMillisecond);

void BM_MovementsListOfThoseRows(benchmark::State &state)
{
    SeededServer &s = seeded();
    if (!s.seeded) {
        state.SkipWithError("the movements could not be seeded");
        return;
    }
    httplib::Params params { { "limit", std::to_string(legsPerOrder) }, { "page", "1" },
        { "fields",
            "id,status,truckUnitNumber,trailerUnitNumber,driverName,distance,dateFrom,origin,dateTo,"
            "destination,splitDrop,driverSettlementId" } };
    const std::string path = "/api/app/orders/" + std::to_string(s.reportedOrderId) + "/movements/list?"
        + httplib::detail::params_to_query_str(params);
    for (auto _ : state) {
        const auto reply = s.service.client().Get(path.c_str(), s.service.headers());
        if (!reply || reply->status != 200 || reply->body.find("\"items\":[{") == std::string::npos) {
            state.SkipWithError("the list failed");
            break;
        }
    }
    state.counters["rows"] = double(legsPerOrder);
}
BENCHMARK(BM_MovementsListOfThoseRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
