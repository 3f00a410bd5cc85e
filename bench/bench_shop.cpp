// The Stock window's list: page 1 of 50 parts of one warehouse and one top
// category over 100,000 parts with 1,000,000 stock rows, against the same
// page of every warehouse and category; goal: at most 3 times.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <iterator>
#include <string>
#include <vector>

using namespace localserver;

namespace {

// Measures the HTTP round trip of one list page with and without filters, on data that both
// benchmarks share. The first call of seeded() signs in and stores two warehouses, then the parts
// in batches, each followed by its stock rows, which need the ids of the stored parts. stockPage
// fetches the seeded server and builds its path before the timed loop, so neither counts in the
// result.
const int partCount = int(Smoke::size(100000, 500));
// Stock rows alternate between the warehouses with quantities 1 to 10, so each part gets five rows
// in either: 1+3+5+7+9 = 25 in the first and 2+4+6+8+10 = 30 in the second.
const int stockPerPart = 10;
// Leaves of the built-in catalogue the parts are filed under in turn.
const char *const categories[] = { "1.1.1.", "2.2.2.", "2.5.6.", "3.2.1.", "4.1.1.", "5.6.4.", "7.1.1.", "9.1.1." };

class SeededServer
{
public:
    SeededServer()
        : service(BenchLocalServer::bulkSeedOptions())
    {
        service.signIn();
        const nlohmann::json stored = service.post("/api/app/warehouses/bulk",
            nlohmann::json::array({ { { "name", "Bench Main" } }, { { "name", "Bench Yard" } } }));
        // Parts and stock pick a warehouse by `% 2`, so two entries are needed here. An entry
        // without an id becomes 0, the value the unfiltered page sends.
        for (const auto &warehouse : stored)
            warehouses.push_back(warehouse.value("id", std::int64_t(0)));
        // 100,000 parts make 20 rounds, each posting up to 50,000 stock rows in one request.
        // std::min ends a short round: 500 parts give a single one of 500.
        for (int start = 0; start < partCount; start += 5000) {
            nlohmann::json batch = nlohmann::json::array();
            // Category and warehouse both follow `i`: of the parts under "2.", those with i % 8 ==
            // 1 are sent with the second warehouse and those with i % 8 == 2 with the first.
            for (int i = start; i < std::min(partCount, start + 5000); ++i)
                batch.push_back({ { "name", "Part " + std::to_string(i) }, { "partNumber", "P-" + std::to_string(i) },
                    { "make", "Bench" }, { "category", categories[i % std::size(categories)] },
                    { "warehouseId", warehouses[i % 2] } });
            nlohmann::json stock = nlohmann::json::array();
            // A part's home warehouse is the service's: booked as it keeps it.
            for (const auto &part : service.book("parts", batch))
                for (int n = 0; n < stockPerPart; ++n)
                    stock.push_back({ { "partId", part.value("id", std::int64_t(0)) },
                        { "warehouseId", warehouses[n % 2] }, { "quantity", 1 + n },
                        { "serialNumber", "" } });
            service.post("/api/app/part-stock/bulk", stock);
        }
        // The seeding outlasts an access token.
        service.signIn();
    }

    BenchLocalServer service;
    std::vector<std::int64_t> warehouses;
};

SeededServer &seeded()
{
    static SeededServer instance;
    return instance;
}

// The values are escaped on the way into the query, which `id||ASC` needs. Warehouse 0 with an
// empty category asks for the unfiltered page.
std::string pageQuery(std::int64_t warehouse, const std::string &category)
{
    httplib::Params params { { "warehouseId", std::to_string(warehouse) }, { "categoryId", category },
        { "limit", "50" }, { "page", "1" }, { "skipCount", "false" },
        { "fields", "id,make,name,barcode,partNumber,quantitySum" }, { "sort", "id||ASC" },
        { "showToolTipsAndColors", "true" }, { "idName", "id" }, { "distinct", "0" } };
    return "/api/app/parts/list?" + httplib::detail::params_to_query_str(params);
}

void stockPage(benchmark::State &state, bool filtered)
{
    SeededServer &s = seeded();
    const std::string path = filtered ? pageQuery(s.warehouses[0], "2.") : pageQuery(0, "");
    for (auto _ : state) {
        const auto reply = s.service.client().Get(path.c_str(), s.service.headers());
        // An empty page also answers 200, so the body must show a first item. The text is matched
        // exactly: a space after the colon would count as a failure.
        if (!reply || reply->status != 200 || reply->body.find("\"items\":[{") == std::string::npos) {
            const std::string why = reply ? std::to_string(reply->status) + " " + reply->body.substr(0, 200)
                                          : std::string("no answer");
            state.SkipWithError(("the list failed: " + why).c_str());
            break;
        }
    }
}

void BM_StockListPage(benchmark::State &state)
{
    stockPage(state, true);
}
BENCHMARK(BM_StockListPage)->Unit(benchmark::kMillisecond);

void BM_StockListAllParts(benchmark::State &state)
{
    stockPage(state, false);
}
BENCHMARK(BM_StockListAllParts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
