// The list engine of ferrow-localserver: a table asks for a filtered, sorted
// page of 50 out of 100,000 records; the answer must come in under 100 ms.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"
#include "records/kinds/ListFields.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace localserver;

namespace {

// Times list requests over HTTP against a service filled with generated customers and orders. The
// filling happens once, when the first benchmark asks for the server, and before its timed loop;
// later benchmarks reuse the same records and only read them. Each benchmark builds its query path
// once, repeats the same GET, and gives up when the answer is not a 200 with at least one item.
// The pairs differ in a single point, the count or the set of fields, so their times can be
// compared.
const int orderCount = int(Smoke::size(100000, 500));
// Orders are dealt out in turn, so with 100,000 of them each customer has 500.
constexpr int customerCount = 200;

// Owns the running service and fills it on construction. Sign-in comes before the first post, and
// customers before orders, because each order needs the id of a stored customer.
class SeededServer
{
public:
    SeededServer()
        : service(BenchLocalServer::bulkSeedOptions())
    {
        service.signIn();
        const char *words[] = { "Atlas", "Beacon", "Cedar", "Delta", "Ember", "Falcon", "Granite", "Harbor" };
        nlohmann::json customers = nlohmann::json::array();
        for (int i = 0; i < customerCount; ++i)
            customers.push_back({ { "name", std::string(words[i % 8]) + " Freight " + std::to_string(i) },
                { "state", i % 2 ? "IL" : "TX" } });
        std::vector<std::int64_t> ids;
        for (const auto &c : service.post("/api/app/customers/bulk?answer=records", customers))
            ids.push_back(c["id"]);
        const char *statuses[]
            = { "Booked", "Dispatched", "In transit", "Delivered", "Invoiced", "Canceled" };
        // Sends the orders in blocks of 5,000, which makes 20 calls for 100,000; the std::min
        // below cuts the last block short when the total is smaller or no multiple.
        for (int start = 0; start < orderCount; start += 5000) {
            nlohmann::json orders = nlohmann::json::array();
            for (int i = start; i < std::min(orderCount, start + 5000); ++i) {
                char date[16];
                // Days stop at 28, so every month gets valid dates: i = 30 gives 2025-07-03. The
                // pattern repeats after 84 orders, so many orders share a date.
                std::snprintf(date, sizeof date, "2025-%02d-%02d", i % 12 + 1, i % 28 + 1);
                // Rates run from 200 to 6199 and statuses cycle through six values, which decides
                // how many rows the filter in pageQuery() keeps.
                orders.push_back({ { "orderNumber", "B-" + std::to_string(1000000 + i) },
                    { "customerId", ids[std::size_t(i) % ids.size()] }, { "status", statuses[i % 6] },
                    { "pickupDate", date }, { "rate", 200 + (i * 37) % 6000 }, { "miles", i % 2500 },
                    { "late", i % 11 == 0 }, { "pickupCity", words[i % 8] } });
            }
            // In every status, as their operations leave them: stored as the service's own bookings.
            service.book("orders", orders);
        }
    }

    BenchLocalServer service;
};

SeededServer &seeded()
{
    static SeededServer instance;
    return instance;
}

// The query a table sends for page 3: fields with a relation, two sort
// terms, a filter of three conditions, the count, tool tips and colours.
std::string pageQuery(bool skipCount)
{
    // Three of the six statuses and rates from 1000 up leave about 43 percent of the orders. The
    // name condition drops none, since every customer name contains "Freight".
    const std::string search
        = R"({"$and":[{"status":{"$in":[["'Delivered'","'Invoiced'","'Dispatched'"]]}},{"rate":{"$gte":1000}},{"customer.name":{"$cont":"e"}}]})";
    // Page 3 of 50 means rows 101 to 150. Dates repeat, so the order number is needed as second
    // sort term to give the page a fixed order.
    httplib::Params params { { "limit", "50" }, { "page", "3" },
        { "skipCount", skipCount ? "true" : "false" },
        { "fields", "orderNumber,status,rate,pickupDate,pickupCity,late,customer.name,customer.state" },
        { "sort", "pickupDate||DESC,orderNumber||ASC" }, { "search", search },
        { "showToolTipsAndColors", "true" }, { "idName", "id" }, { "distinct", "0" } };
    return "/api/app/orders/list?" + httplib::detail::params_to_query_str(params);
}

void listPage(benchmark::State &state, bool skipCount)
{
    SeededServer &s = seeded();
    const std::string path = pageQuery(skipCount);
    for (auto _ : state) {
        const auto reply = s.service.client().Get(path.c_str(), s.service.headers());
        // An empty page would hold "items":[] and still answer 200, so the check asks for an
        // opening brace of a first item.
        if (!reply || reply->status != 200 || reply->body.find("\"items\":[{") == std::string::npos) {
            state.SkipWithError("the list failed");
            break;
        }
    }
}

void BM_FilteredSortedPageOf100k(benchmark::State &state)
{
    listPage(state, false);
}
BENCHMARK(BM_FilteredSortedPageOf100k)->Unit(benchmark::kMillisecond);

void BM_FilteredSortedPageOf100kWithoutCount(benchmark::State &state)
{
    listPage(state, true);
}
BENCHMARK(BM_FilteredSortedPageOf100kWithoutCount)->Unit(benchmark::kMillisecond);

// Page 1 of the orders list as the catalogue's orders table asks for it:
// every one of its 91 fields, the names computed through relations
// included, against the same page with ten stored fields.
std::string cataloguePageQuery(bool allFields)
{
    std::string fields = "id";
    // Starts at 1 because "id" is already in the list; the full page thus adds at most 90 names.
    int count = 1;
    for (const ListKind &kind : listKinds()) {
        if (std::string(kind.path) != "orders")
            continue;
        for (const ListField &field : kind.fields) {
            if (count == (allFields ? 91 : 10))
                break;
            fields += std::string(",") + field.name;
            ++count;
        }
    }
    if (!allFields)
        fields = "id,orderNumber,status,rate,pickupDate,pickupCity,deliveryCity,miles,late,notes";
    httplib::Params params { { "limit", "50" }, { "page", "1" }, { "skipCount", "false" },
        { "fields", fields }, { "sort", "id||DESC" }, { "showToolTipsAndColors", "true" }, { "idName", "id" },
        { "distinct", "0" } };
    return "/api/app/orders/list?" + httplib::detail::params_to_query_str(params);
}

void cataloguePage(benchmark::State &state, bool allFields)
{
    SeededServer &s = seeded();
    const std::string path = cataloguePageQuery(allFields);
    for (auto _ : state) {
        const auto reply = s.service.client().Get(path.c_str(), s.service.headers());
        if (!reply || reply->status != 200 || reply->body.find("\"items\":[{") == std::string::npos) {
            state.SkipWithError("the list failed");
            break;
        }
    }
}

void BM_OrdersCataloguePage(benchmark::State &state)
{
    cataloguePage(state, true);
}
BENCHMARK(BM_OrdersCataloguePage)->Unit(benchmark::kMillisecond);

void BM_OrdersTenStoredFieldsPage(benchmark::State &state)
{
    cataloguePage(state, false);
}
BENCHMARK(BM_OrdersTenStoredFieldsPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
