// Booking recurring charges in ferrow-localserver: the "create-charges" call
// the driver page makes whenever its charges tab opens, once everything due
// has been booked (20 weekly charges 50 weeks overdue: the first call books
// 1,000 charges, the most one booking makes), against a bare list of the same
// driver's recurring charges.
#include "common/BenchLocalServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int recurringCount = 20;
constexpr int weeks = 50;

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
        // 400 days back; the end date keeps each at exactly 50 charges.
        for (int i = 0; i < recurringCount; ++i)
            service.client().Post(driver + "/recurring-charges", service.headers(),
                nlohmann::json { { "type", 1 }, { "recurring", 1 }, { "deductionDay", 0 },
                    { "dateFrom", daysAgo(400) }, { "dateTo", daysAgo(400 - 7 * (weeks - 1)) },
                    { "rate", 10 + i }, { "description", "Weekly " + std::to_string(i) } }
                    .dump(),
                "application/json");
        // A refused call answers an empty array: nothing booked.
        const nlohmann::json first
            = service.post(driver + "/recurring-charges/create-charges", nlohmann::json::object());
        booked = first.is_object() ? first.value("created", 0) : 0;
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
        if (!reply.is_object() || reply.value("created", -1) != 0)
            state.SkipWithError("a second call booked charges");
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
