// The carrier record of ferrow-localserver: the counters of the carrier
// page's six tabs with 10,000 carriers, 500,000 carrier charges, 100,000
// settlements and 50,000 each of contacts, insurance policies, files and
// comments stored, against one count of the carrier's charges alone.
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

// Measures how long the local service takes to answer a carrier's counters request over HTTP on
// the loopback address. Both benchmarks go through countersOf(), which takes the one SeededServer
// from seeded(). Its constructor starts the server on a thread of its own, signs in and fills the
// store before any timing begins. The order there matters: the login gives the headers that post()
// and get() send, and the later records need the ids of the carriers made first.
const int carrierCount = int(Smoke::size(10000, 100));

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
        // bind() yields the port the client needs, so it comes before the thread that calls run().
        // That thread captures this, so the object must stay at its address until the destructor
        // has joined it.
        const int port = server->bind();
        runner = std::thread([this] { server->run(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        // Lets requests reuse one connection, so that an iteration need not pay for connecting.
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_read_timeout(600);
        const auto login = client->Post("/api/app/auth/login",
            nlohmann::json { { "login", "admin@northwind.example.com" }, { "password", DemoData::password } }
                .dump(),
            "application/json");
        const auto token = nlohmann::json::parse(login->body)["token"]["accessToken"].get<std::string>();
        headers = { { "Authorization", "Bearer " + token }, { "X-Tenant-ID", "northwind" } };

        std::vector<std::int64_t> carriers;
        for (int start = 0; start < carrierCount; start += 5000) {
            nlohmann::json batch = nlohmann::json::array();
            for (int i = start; i < std::min(carrierCount, start + 5000); ++i)
                batch.push_back(
                    { { "name", "Bench Carrier " + std::to_string(i) }, { "safetyRating", "None" } });
            for (const auto &c : post("/api/app/carriers/bulk?answer=records", batch))
                carriers.push_back(c["id"]);
        }
        // With 10,000 carriers this is index 5000, which is also owner 500 of the files and
        // comments below (500 * 10), so the measured carrier has records of those kinds too.
        carrier = carriers[carriers.size() / 2];
        const auto spread = [&](int i) { return carriers[std::size_t(i * 7919) % carriers.size()]; };

        const struct
        {
            const char *path;
            int count;
            nlohmann::json fields;
        } kinds[] = { { "carrier-charges", int(Smoke::size(500000, 500)), { { "type", "Deduction" }, { "rate", 10 } } },
            { "settlements", int(Smoke::size(100000, 100)), { { "date", "2026-01-05" } } },
            { "carrier-contacts", int(Smoke::size(50000, 50)), { { "name", "Contact" } } },
            { "carrier-insurance", int(Smoke::size(50000, 50)), { { "type", "Cargo" } } } };
        for (const auto &kind : kinds) {
            std::size_t made = 0;
            for (int start = 0; start < kind.count; start += 10000) {
                nlohmann::json batch = nlohmann::json::array();
                for (int i = start; i < std::min(kind.count, start + 10000); ++i) {
                    // A copy, because kind.fields is the pattern for the whole kind and only
                    // carrierId differs from record to record.
                    nlohmann::json record = kind.fields;
                    record["carrierId"] = spread(i);
                    batch.push_back(std::move(record));
                }
                // post() gives an empty array for a failed request, so a lost batch adds 0 and
                // shows as a shortfall in the check below.
                made += post(std::string("/api/app/") + kind.path + "/bulk", batch).size();
            }
            if (made != std::size_t(kind.count))
                fprintf(stderr, "%s: %zu of %d stored\n", kind.path, made, kind.count);
        }
        // Files and comments live under their carrier: 50 each on 1,000 carriers.
        const int owners = int(Smoke::size(1000, 2));
        for (const char *owned : { "files", "comments" }) {
            std::size_t made = 0;
            for (int c = 0; c < owners; ++c) {
                nlohmann::json batch = nlohmann::json::array();
                for (int i = 0; i < 50; ++i)
                    batch.push_back(std::string(owned) == "files"
                            ? nlohmann::json { { "name", "scan.pdf" } }
                            : nlohmann::json { { "comments", "On time" }, { "score", 4 } });
                // Owners are every tenth carrier: with 1,000 owners the last index is 999 * 10 =
                // 9990, still inside the 10,000 ids.
                made += post("/api/app/carriers/" + std::to_string(carriers[std::size_t(c) * 10]) + "/"
                        + owned + "/bulk",
                    batch)
                            .size();
            }
            if (made != std::size_t(owners) * 50)
                fprintf(stderr, "%s: %zu of %d stored\n", owned, made, owners * 50);
        }
    }

    // The server has to stop first so that run() can return; join() would otherwise wait on it.
    // Without the join, destroying a running std::thread would end the process.
    ~SeededServer()
    {
        client->stop();
        server->stop();
        runner.join();
    }

    nlohmann::json post(const std::string &path, const nlohmann::json &body)
    {
        const auto reply = client->Post(path, headers, body.dump(), "application/json");
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json::array();
    }

    // Checks only the status and leaves the body unparsed, so JSON parsing on the client's side
    // stays out of the measured time.
    bool get(const std::string &path)
    {
        const auto reply = client->Get(path.c_str(), headers);
        return reply && reply->status == 200;
    }

    std::unique_ptr<Server> server;
    std::thread runner;
    std::unique_ptr<httplib::Client> client;
    httplib::Headers headers;
    std::int64_t carrier = 0;
};

// Seeds on the first call and hands out the same server afterwards. countersOf() calls it ahead of
// its loop, so the seeding is not timed, however often the library repeats the function.
SeededServer &seeded()
{
    static SeededServer server;
    return server;
}

void countersOf(benchmark::State &state, const char *query)
{
    SeededServer &s = seeded();
    const std::string path = "/api/app/carriers/" + std::to_string(s.carrier) + "/counters" + query;
    for (auto _ : state) {
        if (!s.get(path)) {
            state.SkipWithError("the counters did not load");
            break;
        }
    }
}
BENCHMARK_CAPTURE(countersOf, all, "")->Name("BM_CarrierCounters")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countersOf, charges, "?tabs=charges")
    ->Name("BM_CarrierChargesCounter")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
