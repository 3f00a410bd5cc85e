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

} // namespace
} // namespace localserver::test
