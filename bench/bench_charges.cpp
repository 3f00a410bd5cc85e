// Booking recurring charges in ferrow-localserver: the "create-charges" call
// the driver page makes whenever its charges tab opens, once everything due
// has been booked (20 weekly charges of 50 weeks each, over a year overdue:
// 1,000 charges booked by the first call, the most one booking makes),
// against a bare list of the same driver's recurring charges.
#include "common/BenchLocalServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int recurringCount = 20;
// 20 x 50 is the service's limit of one booking (past it, 413 and none).
constexpr int weeks = 50;

// The "created" of a booking's answer; -1 for a refusal (post() answers an
// empty array for anything but a 200).
int createdOf(const nlohmann::json &reply)
{
    return reply.is_object() ? reply.value("created", -1) : -1;
}

std::string daysAgo(int days)
{
    using namespace std::chrono;
    const year_month_day date(floor<std::chrono::days>(system_clock::now()) - std::chrono::days(days));
    char text[16];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

struct Booked
{
    Booked()
    {
        service.signIn();
        const nlohmann::json drivers = service.post("/api/app/drivers/bulk?answer=records",
            nlohmann::json::array(
                { { { "firstName", "Bench" }, { "lastName", "Booker" }, { "type", "Company" } } }));
        driver = "/api/app/drivers/" + std::to_string(drivers[0]["id"].get<std::int64_t>());
        // Over a year overdue; the end date keeps each at exactly 50 charges.
        for (int i = 0; i < recurringCount; ++i)
            service.client().Post(driver + "/recurring-charges", service.headers(),
                nlohmann::json { { "type", 1 }, { "recurring", 1 }, { "deductionDay", 0 },
                    { "dateFrom", daysAgo(400) }, { "dateTo", daysAgo(400 - 7 * (weeks - 1)) },
                    { "rate", 10 + i }, { "description", "Weekly " + std::to_string(i) } }
                    .dump(),
                "application/json");
        booked
            = createdOf(service.post(driver + "/recurring-charges/create-charges", nlohmann::json::object()));
    }

    BenchLocalServer service;
    std::string driver;
    int booked = 0;
};

Booked &booked()
{
    static Booked instance;
    return instance;
}

void BM_CreateCharges(benchmark::State &state)
{
    Booked &b = booked();
    if (b.booked != recurringCount * weeks) {
        state.SkipWithError("the first call did not book 1,000 charges");
        return;
    }
    for (auto _ : state) {
        const nlohmann::json reply
            = b.service.post(b.driver + "/recurring-charges/create-charges", nlohmann::json::object());
        if (createdOf(reply) != 0)
            state.SkipWithError("a second call booked charges or was refused");
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_CreateCharges)->Unit(benchmark::kMillisecond);

void BM_RecurringChargesList(benchmark::State &state)
{
    Booked &b = booked();
    for (auto _ : state)
        if (!b.service.get(b.driver + "/recurring-charges/list"))
            state.SkipWithError("the list failed");
}
BENCHMARK(BM_RecurringChargesList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
