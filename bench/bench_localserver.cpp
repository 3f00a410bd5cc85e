// ferrow-localserver speed: a test starts a server with --memory --demo
// --test-hooks, so start-up must stay well under a second (goal: 100 ms);
// a sign-in round trip over loopback should take a few milliseconds.
#include "common/BenchLocalServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace localserver;

namespace {

ServerOptions testOptions()
{
    ServerOptions o = BenchLocalServer::demoOptions();
    o.testHooks = true;
    return o;
}

void BM_StartInMemoryWithDemo(benchmark::State &state)
{
    for (auto _ : state) {
        Server server(testOptions());
        benchmark::DoNotOptimize(server.bind());
    }
}
BENCHMARK(BM_StartInMemoryWithDemo)->Unit(benchmark::kMillisecond);

void BM_SignIn(benchmark::State &state)
{
    BenchLocalServer s(testOptions());
    const std::string body = BenchLocalServer::signInBody();
    for (auto _ : state) {
        const auto reply = s.client().Post("/api/app/auth/login", body, "application/json");
        if (!reply || reply->status != 200)
            state.SkipWithError("sign-in failed");
    }
}
BENCHMARK(BM_SignIn)->Unit(benchmark::kMillisecond);

// A 25-stop route with its miles per state and tolls (the Trimble page's
// state report), against the baseline of a one-record list request.
void BM_StateReportOf25Stops(benchmark::State &state)
{
    BenchLocalServer s(testOptions());
    // Chicago to Harrisburg and back west to Denver, 25 stops.
    nlohmann::json stops = nlohmann::json::array();
    for (int i = 0; i < 25; ++i) {
        const double f = i / 24.0;
        const double lat = 41.6 - 1.3 * std::sin(f * 3.14159);
        const double lon = -87.7 + 10.8 * std::sin(f * 3.14159) - 17.3 * f;
        stops.push_back({ { "Coords", { { "Lat", std::to_string(lat) }, { "Lon", std::to_string(lon) } } } });
    }
    const std::string body = nlohmann::json {
        { "ReportRoutes",
            { { { "Stops", stops }, { "ReportingOptions", { { "reportFmt", "JSON" } } },
                { "Options", { { "TollRoads", 3 } } } } } }
    }.dump();
    const httplib::Headers key = { { "X-Map-Key", "demo-map-key" } };
    for (auto _ : state) {
        const auto reply = s.client().Post("/mapservices/report", key, body, "application/json");
        if (!reply || reply->status != 200)
            state.SkipWithError("report failed");
    }
}
BENCHMARK(BM_StateReportOf25Stops)->Unit(benchmark::kMillisecond);

void BM_OneRecordList(benchmark::State &state)
{
    BenchLocalServer s(testOptions());
    if (!s.signIn()) {
        state.SkipWithError("sign-in failed");
        return;
    }
    for (auto _ : state) {
        const auto reply = s.client().Get("/api/app/orders/list?limit=1", s.headers());
        if (!reply || reply->status != 200)
            state.SkipWithError("list failed");
    }
}
BENCHMARK(BM_OneRecordList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
