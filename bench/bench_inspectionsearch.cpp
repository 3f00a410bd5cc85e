// The outbound inspection search of the vehicle inspection page: a page of
// 50 Outbound inspections that no Inbound inspection links yet (the named
// set "inboundOutboundFilter") out of 100,000 inspections, against the same
// page without the set; goal: at most 2 times.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace localserver;

namespace {

// Compares two searches for a page of outbound inspections on a local service that is filled once.
// The constructor stores Outbound records first and then Inbound records that refer to the ids the
// service gave them, so the order of the two posts matters. Both benchmarks go through
// searchPage(), which prepares one path before the loop and requests it in each iteration.
const int inspectionCount = int(Smoke::size(100000, 500));

class SeededServer
{
public:
    SeededServer()
        : service(BenchLocalServer::bulkSeedOptions())
    {
        service.signIn();
        // Pairs of an Outbound inspection and, for three pairs in four, the
        // Inbound inspection that links it.
        std::int64_t outbound = 0;
        for (int start = 0; start < inspectionCount; start += 5000) {
            nlohmann::json batch = nlohmann::json::array();
            // In steps of two, a window of 5000 numbers gives 2500 Outbound inspections.
            for (int i = start; i < std::min(inspectionCount, start + 5000); i += 2) {
                batch.push_back({ { "type", "Outbound" }, { "miles", i }, { "date", "2025-03-01T08:00:00.000Z" } });
            }
            const nlohmann::json stored = service.post("/api/app/vehicle-inspections/bulk", batch);
            nlohmann::json inbound = nlohmann::json::array();
            int n = 0;
            for (const auto &record : stored) {
                outbound = record.value("id", std::int64_t(0));
                // n counts within the batch: 0, 1 and 2 get an Inbound partner and 3 does not. Of
                // 2500 Outbound inspections 625 stay unlinked, and a batch of 250 still leaves 62,
                // enough for a page of 50.
                if (n++ % 4 != 3)
                    inbound.push_back({ { "type", "Inbound" }, { "outboundInspectionId", outbound },
                        { "date", "2025-03-02T18:00:00.000Z" } });
            }
            service.post("/api/app/vehicle-inspections/bulk", inbound);
        }
    }

    BenchLocalServer service;
};

SeededServer &seeded()
{
    static SeededServer instance;
    return instance;
}

std::string searchQuery(bool namedSet)
{
    // Apart from this condition the two queries are the same, so page size, sort order and fields
    // cannot account for a difference in time.
    const std::string search = namedSet
        ? R"({"$and":[{"id":{"$ne":"7"}},{"id":{"$insql":"inboundOutboundFilter"}}]})"
        : R"({"$and":[{"id":{"$ne":"7"}},{"type":{"$eq":"Outbound"}}]})";
    httplib::Params params { { "limit", "50" }, { "page", "1" }, { "skipCount", "false" },
        { "fields", "id,type,date,truckUnitNumber,driverName" }, { "sort", "id||DESC" }, { "search", search },
        { "idName", "id" }, { "distinct", "0" } };
    return "/api/app/vehicle-inspections/list?" + httplib::detail::params_to_query_str(params);
}

void searchPage(benchmark::State &state, bool namedSet)
{
    SeededServer &s = seeded();
    const std::string path = searchQuery(namedSet);
    for (auto _ : state) {
        const auto reply = s.service.client().Get(path.c_str(), s.service.headers());
        // A page without records could also answer 200, so the check asks for the start of a first
        // record in items as well.
        if (!reply || reply->status != 200 || reply->body.find("\"items\":[{") == std::string::npos) {
            state.SkipWithError("the search failed");
            break;
        }
    }
}

void BM_InboundOutboundSearch(benchmark::State &state)
{
    searchPage(state, true);
}
BENCHMARK(BM_InboundOutboundSearch)->Unit(benchmark::kMillisecond);

void BM_OutboundSearchWithoutSet(benchmark::State &state)
{
    searchPage(state, false);
}
BENCHMARK(BM_OutboundSearchWithoutSet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
