// The service's IFTA report of a quarter for 500 trucks over 100,000 order
// movements with their miles per state, from its start to its fetched
// result, against the same movements read as their orders' "movements"
// lists; goal: at most 3 times.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

using namespace localserver;

namespace {

// Times two ways of getting the same movement miles out of a local service over HTTP. The first
// use of seeded() signs in and stores the trucks, orders and movements, and both benchmarks then
// read that one data set. runReport() starts the report job and polls for its result, while the
// list benchmark walks the stored order ids. Seeding stops at the first short answer and leaves
// its flag false, which both benchmarks check before they time anything.
const int truckCount = int(Smoke::size(500, 20));
const int movementCount = int(Smoke::size(100000, 2000));
constexpr int orderCount = 20;
const char *states[] = { "IL", "IN", "OH", "MO", "OK", "TX", "AR", "KS", "TN", "KY" };

class SeededServer
{
public:
    SeededServer()
        : service(BenchLocalServer::bulkSeedOptions())
    {
        service.signIn();
        nlohmann::json trucks = nlohmann::json::array();
        for (int t = 0; t < truckCount; ++t)
            trucks.push_back({ { "unitNumber", "BM-" + std::to_string(t) }, { "mpG", 6.5 } });
        for (const auto &truck : service.post("/api/app/trucks/bulk?answer=records", trucks))
            truckIds.push_back(truck.value("id", std::int64_t(0)));
        // Each movement below picks its truck by n % truckCount, so a shorter id list would be
        // indexed past its end.
        if (int(truckIds.size()) != truckCount)
            return;
        const int perOrder = movementCount / orderCount;
        for (int order = 0; order < orderCount; ++order) {
            // Completed, as its operations leave it: stored as the service's own bookings.
            const nlohmann::json stored = service.book("orders",
                nlohmann::json::array({ { { "orderNumber", "BMQ-" + std::to_string(order) }, { "status", "Completed" },
                    { "pickupDate", "2020-02-03" }, { "deliveryDate", "2020-02-05" } } }));
            if (stored.empty())
                return;
            const std::int64_t id = stored[0].value("id", std::int64_t(0));
            orderIds.push_back(id);
            // Legs as the dispatch books them: their status, places and dates are the service's.
            const std::string path = "orders/" + std::to_string(id) + "/movements";
            for (int start = 0; start < perOrder; start += 5000) {
                nlohmann::json batch = nlohmann::json::array();
                for (int i = start; i < std::min(perOrder, start + 5000); ++i) {
                    // n numbers the movements across all orders and picks truck, states, miles and
                    // status. Movement 8 goes to truck index 8 as Loaded, with 76 miles in TN, 77
                    // in KY and 78 in IL. The truck counts 500 and 20 are multiples of 10, so a
                    // truck has the same three states and the same status in each of its
                    // movements.
                    const int n = order * perOrder + i;
                    nlohmann::json miles = nlohmann::json::array();
                    for (int k = 0; k < 3; ++k)
                        miles.push_back({ { "state", states[(n + k) % 10] }, { "distance", 20 + (n * 7 + k) % 200 } });
                    batch.push_back({ { "status", n % 5 == 0 ? "Empty" : "Loaded" },
                        { "truckId", truckIds[std::size_t(n % truckCount)] }, { "milesPerState", miles },
                        { "dateFrom", "2020-02-03T08:00:00.000Z" }, { "dateTo", "2020-02-05T16:00:00.000Z" } });
                }
                if (service.book(path, batch).size() != batch.size())
                    return;
            }
        }
        // Reached only when every batch came back complete, so a partly stored set is never timed.
        seeded = true;
    }

    BenchLocalServer service;
    std::vector<std::int64_t> truckIds;
    std::vector<std::int64_t> orderIds;
    bool seeded = false;
};

SeededServer &seeded()
{
    static SeededServer instance;
    return instance;
}

// Returns the body of the finished report, or an empty string when a request gets no reply, the
// start is not answered with 202 and a job id, or the result has a status other than 200 and 409.
std::string runReport(SeededServer &s)
{
    httplib::Params params { { "byPickupDate", "false" }, { "dateFrom", "2020-01-01T00:00:00-06:00" },
        { "dateTo", "2020-03-31T00:00:00-06:00" } };
    for (const std::int64_t id : s.truckIds)
        params.emplace("ids", std::to_string(id));
    const std::string path = "/api/app/reports/ifta?" + httplib::detail::params_to_query_str(params);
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
        // 409 is taken as not finished yet and leads to another try. The pause before it keeps the
        // polling from spinning, but its length counts in the measured time.
        if (reply->status != 409)
            return {};
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void BM_IftaQuarter(benchmark::State &state)
{
    SeededServer &s = seeded();
    if (!s.seeded) {
        state.SkipWithError("the movements could not be seeded");
        return;
    }
    // One run before the clock starts checks the content. An empty or broken body parses to a
    // discarded value, which is not an object, so this test also covers a failed run; the timed
    // runs then only check that a body came back.
    const auto first = nlohmann::json::parse(runReport(s), nullptr, false);
    if (!first.is_object() || int(first.value("fullReport", nlohmann::json::array()).size()) != truckCount) {
        state.SkipWithError("the report did not answer every truck");
        return;
    }
    for (auto _ : state) {
        if (runReport(s).empty()) {
            state.SkipWithError("the report failed");
            break;
        }
    }
    state.counters["movements"] = double(movementCount);
}
BENCHMARK(BM_IftaQuarter)->Unit(benchmark::kMillisecond);

void BM_MovementsListsOfThoseRows(benchmark::State &state)
{
    SeededServer &s = seeded();
    if (!s.seeded) {
        state.SkipWithError("the movements could not be seeded");
        return;
    }
    // The limit is the number of movements per order, 100,000 / 20 = 5000, so page 1 holds a whole
    // order and one iteration reads every movement.
    httplib::Params params { { "limit", std::to_string(movementCount / orderCount) }, { "page", "1" },
        { "fields", "id,status,truckId,milesPerState" } };
    const std::string query = httplib::detail::params_to_query_str(params);
    for (auto _ : state) {
        for (const std::int64_t order : s.orderIds) {
            const std::string path = "/api/app/orders/" + std::to_string(order) + "/movements/list?" + query;
            const auto reply = s.service.client().Get(path.c_str(), s.service.headers());
            if (!reply || reply->status != 200 || reply->body.find("\"items\":[{") == std::string::npos) {
                state.SkipWithError("the list failed");
                return;
            }
        }
    }
    state.counters["movements"] = double(movementCount);
}
BENCHMARK(BM_MovementsListsOfThoseRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
