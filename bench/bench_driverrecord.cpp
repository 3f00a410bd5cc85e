// The driver record of ferrow-localserver: what the driver page asks for when
// it opens a driver (the document with its fuel cards, transponders, truck,
// coordinator, groups and extra data, then the counters of every tab) with
// 10,000 drivers and 1,000,000 of their sub-records stored, against a bare
// read of one customer.
#include "app/Server.h"
#include "common/Smoke.h"
#include "demo/DemoData.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <thread>

using namespace localserver;

namespace {

// Starts an in-memory server on a background thread, fills it over HTTP through the bulk endpoints
// and then times GET requests against it. The benchmarks share one seeded server through seeded(),
// which builds it on first use and ahead of the timed loops. Seeding has a fixed order: the login
// gives the token that later requests carry, and the drivers must be stored before the
// sub-records, which refer to the returned driver ids. The timed requests go through the same
// client, one at a time, so a figure is the full round trip over loopback.
const int driverCount = int(Smoke::size(10000, 100));
// Must equal the sum of the counts in kinds, since the constructor compares the two: 400,000 +
// 300,000 + 100,000 + 100,000 + 50,000 + 50,000 = 1,000,000, and 400 + 300 + 100 + 100 + 50 + 50 =
// 1,000 for the small sizes. Change both together.
const int subRecordCount = int(Smoke::size(1000000, 1000));

class SeededServer
{
public:
    SeededServer()
    {
        ServerOptions o;
        o.port = 0;
        o.memory = true;
        o.demo = true;
        o.maxBodyBytes = 64u * 1024 * 1024;
        server = std::make_unique<Server>(o);
        // The options ask for port 0, which leaves the choice to the system, so the client can
        // only be built from the port that bind() returns.
        const int port = server->bind();
        runner = std::thread([this] { server->run(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        // Keeping the connection open and switching off Nagle's delay keep connection set-up and
        // small-packet waits out of the timed requests.
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        // In seconds; long enough for a bulk request that stores thousands of records before it
        // answers.
        client->set_read_timeout(600);
        const auto login = client->Post("/api/app/auth/login",
            nlohmann::json { { "login", "admin@northwind.example.com" }, { "password", DemoData::password } }
                .dump(),
            "application/json");
        const auto token = nlohmann::json::parse(login->body)["token"]["accessToken"].get<std::string>();
        headers = { { "Authorization", "Bearer " + token }, { "X-Tenant-ID", "northwind" } };

        // The bulk endpoint answers with the stored records, so the id the server gave is read
        // from the first one.
        customer = post(
            "/api/app/customers/bulk?answer=records", nlohmann::json::array({ { { "name", "Bench Customer" } } }))[0]["id"];
        std::vector<std::int64_t> drivers;
        // Batches of 5,000 bound the size of each request body: 10,000 drivers go in two requests,
        // while 100 drivers fit in one, cut short by std::min.
        for (int start = 0; start < driverCount; start += 5000) {
            nlohmann::json batch = nlohmann::json::array();
            for (int i = start; i < std::min(driverCount, start + 5000); ++i)
                batch.push_back({ { "firstName", "Bench" }, { "lastName", "Driver " + std::to_string(i) },
                    { "type", "Company" }, { "payMethod", "Miles" }, { "payValue", 0.5 },
                    { "cdlClassifications", { "A" } } });
            for (const auto &d : post("/api/app/drivers/bulk?answer=records", batch))
                drivers.push_back(d["id"]);
        }
        // A driver from the middle of the stored order, index 5,000 of 10,000, rather than the
        // first or the last one stored.
        driver = drivers[drivers.size() / 2];

        // The sub-records, spread over the drivers.
        const std::pair<const char *, int> kinds[]
            = { { "tolls", int(Smoke::size(400000, 400)) }, { "fuel-card-transactions", int(Smoke::size(300000, 300)) },
                  { "tickets", int(Smoke::size(100000, 100)) }, { "claims", int(Smoke::size(100000, 100)) }, { "accidents", int(Smoke::size(50000, 50)) },
                  { "inspections", int(Smoke::size(50000, 50)) } };
        int made = 0;
        for (const auto &[path, count] : kinds) {
            for (int start = 0; start < count; start += 10000) {
                nlohmann::json batch = nlohmann::json::array();
                for (int i = start; i < std::min(count, start + 10000); ++i)
                    batch.push_back({ { "driverId", drivers[std::size_t(i * 7919) % drivers.size()] },
                        { "amount", 10 + i % 90 } });
                const auto stored = post(std::string("/api/app/") + path + "/bulk?answer=records", batch);
                // A failed request comes back from post() as an empty array, so it shows here as 0
                // stored. A shortfall is only reported on stderr; seeding and the benchmarks go on
                // with what was stored.
                if (stored.size() != batch.size())
                    fprintf(stderr, "%s: %zu of %zu stored\n", path, stored.size(), batch.size());
                made += int(stored.size());
            }
        }
        if (made != subRecordCount)
            fprintf(stderr, "seeded %d of %d sub-records\n", made, subRecordCount);
    }

    // The server is stopped before the join because the runner thread stays inside run() until
    // then. The join must come before the members go, as a std::thread destroyed while joinable
    // ends the program.
    ~SeededServer()
    {
        client->stop();
        server->stop();
        runner.join();
    }

    // Returns the parsed answer, or an empty array when there is no reply or the status is not
    // 200, so callers can count and loop over the result without a separate error path.
    nlohmann::json post(const std::string &path, const nlohmann::json &body)
    {
        const auto reply = client->Post(path, headers, body.dump(), "application/json");
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json::array();
    }

    // Only checks the status and leaves the body unparsed, so the client's JSON parsing does not
    // enter the figures.
    bool get(const std::string &path)
    {
        const auto reply = client->Get(path.c_str(), headers);
        return reply && reply->status == 200;
    }

    std::unique_ptr<Server> server;
    std::thread runner;
    std::unique_ptr<httplib::Client> client;
    httplib::Headers headers;
    std::int64_t driver = 0;
    std::int64_t customer = 0;
};

SeededServer &seeded()
{
    // A function-local static: the library may call a benchmark function several times to settle
    // its iteration count, and the data is still seeded once.
    static SeededServer server;
    return server;
}

void openDriver(benchmark::State &state)
{
    SeededServer &s = seeded();
    const httplib::Params params { { "relations", R"({"fuelCards":true,"transponders":true})" },
        { "mergeRelations", "true" }, { "extraData", "true" } };
    // The relations value is JSON with braces and quotes, so it has to be encoded for the query
    // string. Both paths are built before the loop and cost the figure nothing.
    const std::string document
        = "/api/app/drivers/" + std::to_string(s.driver) + "?" + httplib::detail::params_to_query_str(params);
    const std::string counters = "/api/app/drivers/" + std::to_string(s.driver) + "/counters";
    for (auto _ : state) {
        // One iteration is both requests in sequence; the counters are not asked for when the
        // document fails.
        if (!s.get(document) || !s.get(counters)) {
            state.SkipWithError("the driver did not load");
            // SkipWithError does not leave the loop by itself, hence the break.
            break;
        }
    }
}
BENCHMARK(openDriver)->Name("BM_DriverDocument")->Unit(benchmark::kMillisecond);

// The two requests of opening a driver apart.
void requestOf(benchmark::State &state, bool counters)
{
    SeededServer &s = seeded();
    const httplib::Params params { { "relations", R"({"fuelCards":true,"transponders":true})" },
        { "mergeRelations", "true" }, { "extraData", "true" } };
    const std::string path = counters
        ? "/api/app/drivers/" + std::to_string(s.driver) + "/counters"
        : "/api/app/drivers/" + std::to_string(s.driver) + "?" + httplib::detail::params_to_query_str(params);
    for (auto _ : state) {
        if (!s.get(path)) {
            state.SkipWithError("the request failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(requestOf, document, false)->Name("BM_DriverDocumentOnly")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(requestOf, counters, true)->Name("BM_DriverCountersOnly")->Unit(benchmark::kMillisecond);

// The baseline: it uses the same server, client and headers as the driver requests, so what
// differs is the work for the record itself.
void bareCustomer(benchmark::State &state)
{
    SeededServer &s = seeded();
    const std::string path = "/api/app/customers/" + std::to_string(s.customer);
    for (auto _ : state) {
        if (!s.get(path)) {
            state.SkipWithError("the customer did not load");
            break;
        }
    }
}
BENCHMARK(bareCustomer)->Name("BM_DriverBareCustomer")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
