// The order record of ferrow-localserver: what the order page asks for when
// it opens an order (the record with its relations and extra data, and the
// counters of every tab) with 100,000 orders and 400,000 stops stored,
// against a bare read of one customer, and against the same record with
// 100 orders stored.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>

using namespace localserver;

namespace {

// All stored data goes in through the service's own HTTP API while the object is constructed, so a
// finished SeededServer is ready to be timed. Later steps use the ids that earlier answers
// returned: locations, customer and driver first, then the orders that point at them, then the
// stops of those orders.
class SeededServer
{
public:
    explicit SeededServer(int orders)
        : service(BenchLocalServer::bulkSeedOptions())
    {
        service.signIn();
        nlohmann::json places = nlohmann::json::array();
        for (int i = 0; i < 50; ++i)
            places.push_back({ { "name", "Dock " + std::to_string(i) },
                { "city", "City " + std::to_string(i) }, { "state", i % 2 ? "IL" : "WI" },
                { "latitude", 40.0 + i * 0.05 }, { "longitude", -89.0 - i * 0.05 } });
        std::vector<std::int64_t> locations;
        for (const auto &l : service.post("/api/app/locations/bulk?answer=records", places))
            locations.push_back(l["id"]);
        customer = service.post(
            "/api/app/customers/bulk?answer=records", nlohmann::json::array({ { { "name", "Bench Customer" } } }))[0]["id"];
        const auto driver = service.post("/api/app/drivers/bulk?answer=records",
            nlohmann::json::array({ { { "firstName", "Bench" }, { "lastName", "Driver" } } }))[0]["id"];

        std::vector<std::int64_t> ids;
        // Batches of 5,000 keep one request body bounded: 100,000 orders take 20 posts, while 100
        // orders take a single post of 100 because std::min cuts the last batch short.
        for (int start = 0; start < orders; start += 5000) {
            nlohmann::json batch = nlohmann::json::array();
            // Pickup and delivery walk the locations seven apart, so with 50 locations an order
            // never has the same place at both ends: i = 45 picks up at index 45 and delivers at
            // index 2.
            for (int i = start; i < std::min(orders, start + 5000); ++i)
                batch.push_back({ { "orderNumber", "R-" + std::to_string(1000000 + i) },
                    { "status", "Assigned" }, { "customerId", customer }, { "driverId", driver },
                    { "rate", 1000 + i % 500 }, { "pickupId", locations[std::size_t(i) % locations.size()] },
                    { "deliveryLocationId", locations[std::size_t(i + 7) % locations.size()] } });
            // Assigned, as connecting leaves them: stored as the service's own bookings.
            for (const auto &o : service.book("orders", batch))
                ids.push_back(o["id"]);
        }
        // Four stops an order: spread over at most 100 orders, 4,000 stops each.
        const std::size_t owners = std::min<std::size_t>(ids.size(), 100);
        // For 100,000 orders this is 400,000 / 100 = 4,000 stops for each owner, for 100 orders it
        // is 400 / 100 = 4. The division needs at least one stored order.
        const int perOwner = orders * 4 / int(owners);
        for (std::size_t k = 0; k < owners; ++k) {
            nlohmann::json stops = nlohmann::json::array();
            for (int i = 0; i < perOwner; ++i)
                stops.push_back({ { "type", i == 0 ? "OrderPickup" : "Stop" }, { "priority", i },
                    { "locationId", locations[std::size_t(i) % locations.size()] } });
            // Owners are taken from the end of ids backwards: k = 0 is the last order booked, k =
            // 99 the hundredth from the end.
            service.post("/api/app/orders/" + std::to_string(ids[ids.size() - 1 - k]) + "/stops/bulk", stops);
        }
        // The order that is opened has its own four stops.
        order = ids[ids.size() / 2];
        nlohmann::json own = nlohmann::json::array();
        for (int i = 0; i < 4; ++i)
            own.push_back(
                { { "type", "Stop" }, { "priority", i }, { "locationId", locations[std::size_t(i)] } });
        service.post("/api/app/orders/" + std::to_string(order) + "/stops/bulk", own);
    }

    bool get(const std::string &path) { return service.get(path); }

    BenchLocalServer service;
    std::int64_t order = 0;
    std::int64_t customer = 0;
};

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count; the static map makes each size pay for its seeding once. Benchmarks that ask for the same
// count share one server and its data.
SeededServer &seeded(int orders)
{
    static std::map<int, std::unique_ptr<SeededServer>> servers;
    auto &slot = servers[orders];
    if (!slot)
        slot = std::make_unique<SeededServer>(orders);
    return *slot;
}

std::string recordPath(std::int64_t order)
{
    httplib::Params params {
        { "relations",
            R"({"coDriver":true,"driver":true,"driverGroups":true,"orderGroups":true,"tender":true})" },
        { "mergeRelations", "true" }, { "extraData", "true" }
    };
    // The relations value is JSON, whose braces and quotes must be percent-encoded before they can
    // stand in a query string.
    return "/api/app/orders/" + std::to_string(order) + "?" + httplib::detail::params_to_query_str(params);
}

// One iteration is both requests, one after the other. The record is asked for first, and if it
// fails the counters are not requested.
void openOrder(benchmark::State &state)
{
    SeededServer &s = seeded(int(state.range(0)));
    const std::string record = recordPath(s.order);
    const std::string counters = "/api/app/orders/" + std::to_string(s.order) + "/counters";
    for (auto _ : state) {
        if (!s.get(record) || !s.get(counters)) {
            state.SkipWithError("the order did not load");
            // SkipWithError does not leave a range-based loop by itself, hence the break.
            break;
        }
    }
}
BENCHMARK(openOrder)->Name("BM_OpenOrder")->Arg(100)->Arg(Smoke::size(100000, 100))->Unit(benchmark::kMillisecond);

// The two requests of opening an order apart.
void requestOf(benchmark::State &state, bool counters)
{
    SeededServer &s = seeded(int(state.range(0)));
    // Built before the loop, so that only the request is timed.
    const std::string path
        = counters ? "/api/app/orders/" + std::to_string(s.order) + "/counters" : recordPath(s.order);
    for (auto _ : state) {
        if (!s.get(path)) {
            state.SkipWithError("the request failed");
            break;
        }
    }
}
void BM_OrderRecordOnly(benchmark::State &state)
{
    requestOf(state, false);
}
BENCHMARK(BM_OrderRecordOnly)->Arg(Smoke::size(100000, 100))->Unit(benchmark::kMillisecond);
void BM_OrderCountersOnly(benchmark::State &state)
{
    requestOf(state, true);
}
BENCHMARK(BM_OrderCountersOnly)->Arg(Smoke::size(100000, 100))->Unit(benchmark::kMillisecond);

void BM_BareCustomer(benchmark::State &state)
{
    // The same count as the large order benchmarks, so this baseline reads from the same full
    // store as they do.
    SeededServer &s = seeded(int(Smoke::size(100000, 100)));
    const std::string path = "/api/app/customers/" + std::to_string(s.customer);
    for (auto _ : state) {
        if (!s.get(path)) {
            state.SkipWithError("the customer did not load");
            break;
        }
    }
}
BENCHMARK(BM_BareCustomer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
