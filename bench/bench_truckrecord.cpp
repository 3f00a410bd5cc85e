// The truck record of ferrow-localserver: what the truck page asks for when
// it opens a truck (the document with its fuel cards, transponders, groups
// and extra data, then the counters of its fourteen tabs) with 5,000 trucks
// and 500,000 records naming them stored, against a bare read of one
// customer.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times GET requests against a local service that is filled once per process. The first benchmark
// to run builds the shared data through `seeded()`, and the later ones reuse its service, truck id
// and customer id. Each benchmark fetches that data and builds its paths before its loop, so
// neither seeding nor path building is timed. The loops only read, so the benchmarks can run in
// any order.
const int truckCount = int(Smoke::size(5000, 50));

// `service` is declared first because the constructor posts through it, after signing in, to fill
// the two ids. Trucks must be stored before the other records, which need their ids.
struct SeededTrucks
{
    SeededTrucks()
        : service(BenchLocalServer::bulkSeedOptions())
    {
        service.signIn();
        customer = service.post(
            "/api/app/customers/bulk?answer=records", nlohmann::json::array({ { { "name", "Bench Customer" } } }))[0]["id"];
        std::vector<std::int64_t> trucks;
        // Sent in slices of at most 2,500: the full 5,000 trucks take two posts, the 50 of a smoke
        // run one.
        for (int start = 0; start < truckCount; start += 2500) {
            nlohmann::json batch = nlohmann::json::array();
            for (int i = start; i < std::min(truckCount, start + 2500); ++i)
                batch.push_back({ { "unitNumber", "B" + std::to_string(i) }, { "fuelType", "diesel" } });
            for (const auto &t : service.post("/api/app/trucks/bulk?answer=records", batch))
                trucks.push_back(t["id"]);
        }
        // A truck from the middle of the list, index 2,500 of 5,000; 0 if none came back.
        truck = trucks.empty() ? 0 : trucks[trucks.size() / 2];
        const std::pair<const char *, int> kinds[]
            = { { "tolls", int(Smoke::size(200000, 200)) }, { "fuel-card-transactions", int(Smoke::size(150000, 150)) },
                  { "tickets", int(Smoke::size(50000, 50)) }, { "claims", int(Smoke::size(50000, 50)) }, { "accidents", int(Smoke::size(25000, 25)) },
                  { "maintenances", int(Smoke::size(25000, 25)) } };
        for (const auto &[path, count] : kinds)
            for (int start = 0; start < count; start += 10000) {
                nlohmann::json batch = nlohmann::json::array();
                // 7919 shares no factor with 5,000, so each 5,000 records in a row name every
                // truck once: record 1 goes to index 2919, record 2 to 838. The opened truck thus
                // gets 40 of the 200,000 tolls. The product is an int: 199,999 * 7919 still fits
                // in 32 bits, an `i` above 271,181 would not.
                for (int i = start; i < std::min(count, start + 10000); ++i)
                    batch.push_back({ { "truckId", trucks[std::size_t(i * 7919) % trucks.size()] } });
                // A short reply is only reported; seeding goes on.
                if (service.post(std::string("/api/app/") + path + "/bulk?answer=records", batch).size() != batch.size())
                    fprintf(stderr, "%s: not every record stored\n", path);
            }
    }

    BenchLocalServer service;
    std::int64_t truck = 0;
    std::int64_t customer = 0;
};

SeededTrucks &seeded()
{
    static SeededTrucks trucks;
    return trucks;
}

std::string documentPath(std::int64_t truck)
{
    // The relations value is JSON, so it has to be encoded for the query string.
    const httplib::Params params { { "relations",
                                       R"({"fuelCards":true,"transponders":true,"truckGroups":true})" },
        { "mergeRelations", "true" }, { "extraData", "true" } };
    return "/api/app/trucks/" + std::to_string(truck) + "?" + httplib::detail::params_to_query_str(params);
}

void openTruck(benchmark::State &state)
{
    SeededTrucks &s = seeded();
    const std::string document = documentPath(s.truck);
    const std::string counters = "/api/app/trucks/" + std::to_string(s.truck) + "/counters";
    // One iteration is both requests, one after the other.
    for (auto _ : state) {
        if (!s.service.get(document) || !s.service.get(counters)) {
            state.SkipWithError("the truck did not load");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}
BENCHMARK(openTruck)->Name("BM_TruckDocument")->Unit(benchmark::kMillisecond);

void requestOf(benchmark::State &state, bool counters)
{
    SeededTrucks &s = seeded();
    const std::string path
        = counters ? "/api/app/trucks/" + std::to_string(s.truck) + "/counters" : documentPath(s.truck);
    for (auto _ : state) {
        if (!s.service.get(path)) {
            state.SkipWithError("the request failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(requestOf, document, false)->Name("BM_TruckDocumentOnly")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(requestOf, counters, true)->Name("BM_TruckCountersOnly")->Unit(benchmark::kMillisecond);

void bareCustomer(benchmark::State &state)
{
    SeededTrucks &s = seeded();
    const std::string path = "/api/app/customers/" + std::to_string(s.customer);
    for (auto _ : state) {
        if (!s.service.get(path)) {
            state.SkipWithError("the customer did not load");
            break;
        }
    }
}
BENCHMARK(bareCustomer)->Name("BM_TruckBareCustomer")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
