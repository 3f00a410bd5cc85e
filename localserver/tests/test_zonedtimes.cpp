#include "RecordTest.h"

#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <gtest/gtest.h>

namespace localserver::test {
namespace {

// A date-time as a client writes it (without offset: the company's wall
// clock, Northwind's America/Chicago), the instant it stands for and the
// company's day of that instant.
struct ZonedCase
{
    const char *name;
    const char *written;
    const char *instant;
    const char *day;
};

const ZonedCase zonedCases[] = {
    { "WinterBeforeMidnight", "2026-12-28T23:30:00", "2026-12-29T05:30:00.000Z", "2026-12-28" },
    { "WinterAfterMidnight", "2026-12-29T00:30:00", "2026-12-29T06:30:00.000Z", "2026-12-29" },
    // Summer time: five hours behind UTC, whatever the offset of today.
    { "SummerBeforeMidnight", "2026-07-01T23:30:00", "2026-07-02T04:30:00.000Z", "2026-07-01" },
    { "SummerAfterMidnight", "2026-07-02T00:30:00", "2026-07-02T05:30:00.000Z", "2026-07-02" },
    { "SummerPlainDate", "2026-07-04", "2026-07-04T05:00:00.000Z", "2026-07-04" },
    // Clocks go forward at 02:00 on March 8: 02:30 is never shown and
    // takes the winter offset; an hour after the change is summer time.
    { "BeforeSpringChange", "2026-03-08T01:59:00", "2026-03-08T07:59:00.000Z", "2026-03-08" },
    { "SkippedBySpringChange", "2026-03-08T02:30:00", "2026-03-08T08:30:00.000Z", "2026-03-08" },
    { "AfterSpringChange", "2026-03-08T03:00:00", "2026-03-08T08:00:00.000Z", "2026-03-08" },
    { "SpringChangeDayMidnight", "2026-03-09T00:00:00", "2026-03-09T05:00:00.000Z", "2026-03-09" },
    // Clocks go back at 02:00 on November 1: 01:30 is shown twice and
    // takes the first (summer) offset.
    { "BeforeAutumnChange", "2026-11-01T00:30:00", "2026-11-01T05:30:00.000Z", "2026-11-01" },
    { "TwiceByAutumnChange", "2026-11-01T01:30:00", "2026-11-01T06:30:00.000Z", "2026-11-01" },
    { "AfterAutumnChange", "2026-11-01T02:30:00", "2026-11-01T08:30:00.000Z", "2026-11-01" },
    { "AutumnLateEvening", "2026-10-31T23:30:00", "2026-11-01T04:30:00.000Z", "2026-10-31" },
    // Past the last change the zone file lists (2037), its rule: summer
    // time from March's second Sunday to November's first.
    { "SummerPastTheListedChanges", "2040-07-01T23:30:00", "2040-07-02T04:30:00.000Z", "2040-07-01" },
    { "BeforeSpringChangePastTheList", "2040-03-11T01:59:00", "2040-03-11T07:59:00.000Z", "2040-03-11" },
    { "AfterSpringChangePastTheList", "2040-03-11T03:00:00", "2040-03-11T08:00:00.000Z", "2040-03-11" },
    { "AfterAutumnChangePastTheList", "2099-11-01T02:30:00", "2099-11-01T08:30:00.000Z", "2099-11-01" },
    // A text that names its offset is that instant.
    { "WithItsOffset", "2026-07-01T23:30:00-06:00", "2026-07-02T05:30:00.000Z", "2026-07-02" },
};

class ZonedTimes : public RecordTest, public ::testing::WithParamInterface<ZonedCase>
{
};

// Every reader of a date-time without offset reads it with the offset of
// its own date: the zone's reading, a record's stored field, the company's
// day a date filter compares, and a tender stop's window.
TEST_P(ZonedTimes, EveryReaderTakesTheOffsetOfTheTimesOwnDate)
{
    const ZonedCase &c = GetParam();
    const auto read = TimeZone::parseDateTime(c.written, "America/Chicago");
    ASSERT_TRUE(read);
    EXPECT_EQ(datetime::formatUtc(*read), c.instant);
    // The day papers print of the stored instant.
    EXPECT_EQ(TimeZone::dayOf(c.instant, "America/Chicago"), c.day);

    const std::string number = std::string("Z-") + c.name;
    const auto order = storeAsService("orders", { { { "orderNumber", number }, { "bookedAt", c.written } } });
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(get("orders/" + std::to_string(order[0])).json["bookedAt"], c.instant);

    const nlohmann::json search = { { "$and",
        { { { "bookedAt", { { "$eqD", c.day } } } }, { { "orderNumber", { { "$eq", number } } } } } } };
    const Reply found = get("orders/list", { { "fields", "orderNumber" }, { "search", search.dump() } });
    ASSERT_EQ(found.status, 200) << found.body;
    EXPECT_EQ(values(found.json["items"], "orderNumber"), std::vector<std::string> { number })
        << "the company's day of the instant";

    const nlohmann::json stops = { { { "id", 1 }, { "type", "Pickup" }, { "name", "Shipper" },
        { "dateFrom", c.written }, { "dateTo", c.written } } };
    // A tender is the EDI hub's: the service books it as the hub sent it.
    const auto tender = storeAsService("edi-tenders",
        { { { "status", 0 }, { "loadNumber", number }, { "pickupDateFrom", c.written },
            { "stops", stops } } });
    ASSERT_EQ(tender.size(), 1u);
    const std::string path = "edi-tenders/" + std::to_string(tender[0]);
    EXPECT_EQ(get(path).json["pickupDateFrom"], c.instant);
    const nlohmann::json answered = get(path + "/stops").json;
    ASSERT_EQ(answered.size(), 1u) << answered.dump();
    EXPECT_EQ(answered[0]["dateFrom"], c.instant);
}

INSTANTIATE_TEST_SUITE_P(AroundMidnightAndZoneChanges, ZonedTimes, ::testing::ValuesIn(zonedCases),
    [](const auto &info) { return std::string(info.param.name); });

// Zones of both halves of the world past their files' listed changes, in
// minutes east of UTC, each beside what the file lists for 2030.
TEST(ZoneRules, TimesPastTheListedChangesTakeTheZonesRule)
{
    struct Case
    {
        const char *zone;
        const char *at;
        int minutes;
    };
    const Case cases[] = {
        { "America/Chicago", "2030-07-01T12:00:00Z", -300 },
        { "America/Chicago", "2045-07-01T12:00:00Z", -300 },
        { "America/Chicago", "2045-12-01T12:00:00Z", -360 },
        // November's first Sunday, 02:00 summer time.
        { "America/New_York", "2060-11-07T05:59:59Z", -240 },
        { "America/New_York", "2060-11-07T06:00:00Z", -300 },
        { "Europe/London", "2050-07-01T12:00:00Z", 60 },
        { "Europe/London", "2050-10-30T01:00:00Z", 0 }, // October's last Sunday, 02:00 summer time
        { "Australia/Sydney", "2050-01-15T12:00:00Z", 660 },
        { "Australia/Sydney", "2050-07-15T12:00:00Z", 600 },
        { "Asia/Kolkata", "2070-07-01T12:00:00Z", 330 },
        { "America/Phoenix", "2070-07-01T12:00:00Z", -420 },
    };
    for (const Case &c : cases) {
        const auto ms = datetime::parseDateTime(c.at, 0);
        ASSERT_TRUE(ms) << c.at;
        EXPECT_EQ(TimeZone::offsetMinutes(c.zone, *ms / 1000), c.minutes) << c.zone << " at " << c.at;
    }
}

} // namespace
} // namespace localserver::test
