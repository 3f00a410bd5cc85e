// ferrow-localserver speed: a test starts a server with --memory --demo
// --test-hooks, so start-up must stay well under a second (goal: 100 ms);
// a sign-in round trip over loopback should take a few milliseconds.
#include "app/Server.h"
#include "demo/DemoData.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <thread>

using namespace localserver;

namespace {

ServerOptions testOptions()
{
    ServerOptions o;
    o.port = 0;
    o.memory = true;
    o.demo = true;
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
    Server server(testOptions());
    const int port = server.bind();
    std::thread runner([&] { server.run(); });
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string body = nlohmann::json {
        { "login", "admin@northwind.example.com" }, { "password", DemoData::password }
    }.dump();
    for (auto _ : state) {
        const auto reply = client.Post("/api/app/auth/login", body, "application/json");
        if (!reply || reply->status != 200)
            state.SkipWithError("sign-in failed");
    }
    client.stop();
    server.stop();
    runner.join();
}
BENCHMARK(BM_SignIn)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
