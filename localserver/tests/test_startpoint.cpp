/*
 * Asks the server for trucks/<id>/start-point, the time and place a truck's last load leaves it,
 * and compares the answers with seeded and demo orders. The fixture stores a truck with two
 * delivered orders and one undelivered; the tests vary the `date` and `currentOrderId` queries and
 * the truck id. The pickup test seeds a new truck per case, and two tests read demo trucks
 * instead. The text form of `date` is also checked on the parser itself, without the fixture.
 */
#include "RecordTest.h"

#include "dispatch/StartPointRoutes.h"

namespace localserver::test {
namespace {

class StartPoint : public RecordTest
{
protected:
    void SetUp() override
    {
        // The override replaces the base's set-up, so it is called by hand, before the first
        // seeding.
        RecordTest::SetUp();
        truck = seed("trucks", { { { "unitNumber", "T-900" } } })[0];
        yard = seed("locations", { { { "name", "Test Yard" } } })[0];
        // SP-1 has a delivery time and a place, SP-2 is delivered a day later without a place, and
        // SP-3 has no delivery time, so it must not be picked. The ids come back in the order of
        // the array, which `first` and `second` rely on.
        const auto ids = storeAsService("orders",
            { { { "orderNumber", "SP-1" }, { "truckId", truck }, { "deliveryLocationId", yard },
                  { "deliveredAt", "2025-12-01T15:00:00Z" } },
                { { "orderNumber", "SP-2" }, { "truckId", truck },
                    { "deliveredAt", "2025-12-02T16:00:00Z" } },
                { { "orderNumber", "SP-3" }, { "truckId", truck } } });
        first = ids[0];
        second = ids[1];
    }

    Reply startPoint(const httplib::Params &query, std::int64_t id = 0)
    {
        // An id of 0 stands for the fixture's truck, so this helper cannot ask for a truck 0.
        return get("trucks/" + std::to_string(id ? id : truck) + "/start-point", query);
    }

    std::int64_t truck = 0, yard = 0, first = 0, second = 0;
};

TEST_F(StartPoint, LatestDeliveryAtOrBeforeTheDate)
{
    // Northwind keeps Chicago time (UTC-6 in December).
    const Reply latest = startPoint({});
    ASSERT_EQ(latest.status, 200) << latest.body;
    EXPECT_EQ(latest.json["date"], "2025-12-02T16:00:00.000Z");
    EXPECT_FALSE(latest.json.contains("location")); // SP-2 names no location

    // Naming SP-2 as the current order takes it out of the search, which leaves SP-1.
    const Reply other = startPoint({ { "currentOrderId", std::to_string(second) } });
    EXPECT_EQ(other.json["date"], "2025-12-01T15:00:00.000Z");
    // The whole object is compared, so an extra field in `location` would fail here.
    EXPECT_EQ(other.json["location"], nlohmann::json({ { "id", yard }, { "name", "Test Yard" } }));

    // 10:00 in Chicago is 16:00 UTC: SP-2 counts, one second earlier it does not.
    EXPECT_EQ(startPoint({ { "date", "Tue Dec 2 10:00:00 2025" } }).json["date"], "2025-12-02T16:00:00.000Z");
    EXPECT_EQ(startPoint({ { "date", "Tue Dec 2 09:59:59 2025" } }).json["date"], "2025-12-01T15:00:00.000Z");
    // 08:59:59 in Chicago is 14:59:59 UTC, one second before SP-1's delivery, so no order is left
    // and the answer is a 404 with a message.
    const Reply before = startPoint({ { "date", "Mon Dec 1 08:59:59 2025" } });
    EXPECT_EQ(before.status, 404);
    EXPECT_FALSE(before.message().empty());
    // An empty current order counts as none given, while an empty `date` is refused with 400.
    EXPECT_EQ(startPoint({ { "currentOrderId", "" } }).status, 200);
}

TEST_F(StartPoint, UnknownTrucksAndBadQueries)
{
    EXPECT_EQ(startPoint({}, 999999).status, 404);
    EXPECT_EQ(get("trucks/" + std::to_string(truck) + "/start-point", {}, true).status, 404);
    // A truck that exists but has no orders answers 404, just as an unknown one does.
    const std::int64_t idle = seed("trucks", { { { "unitNumber", "T-901" } } })[0];
    EXPECT_EQ(startPoint({}, idle).status, 404);
    // Each text breaks one thing: ISO form, a weekday that does not fit (12/2/2025 is a Tuesday),
    // no seconds, two spaces before the day, an unknown month, hour 24, and no text.
    for (const char *date : { "2025-12-02T10:00:00", "Wed Dec 2 10:00:00 2025", "Tue Dec 2 10:00 2025",
             "Tue Dec  2 10:00:00 2025", "Tue Foo 2 10:00:00 2025", "Tue Dec 2 24:00:00 2025", "" }) {
        const Reply reply = startPoint({ { "date", date } });
        EXPECT_EQ(reply.status, 400) << date;
        EXPECT_FALSE(reply.message().empty());
    }
    EXPECT_EQ(startPoint({ { "currentOrderId", "x" } }).status, 400);
}

TEST(StartPointDate, TextDateForm)
{
    // The result is in seconds since 1970 with the clock time taken as it stands. Read as Chicago
    // time, this text would give 21600.
    EXPECT_EQ(StartPointRoutes::parseTextDate("Thu Jan 1 00:00:00 1970"), 0);
    // 20424 days of 86400 seconds make 1764633600, and 10:30 adds 37800.
    EXPECT_EQ(StartPointRoutes::parseTextDate("Tue Dec 2 10:30:00 2025"), 1764671400);
    EXPECT_EQ(StartPointRoutes::parseTextDate("Tue Feb 29 23:59:59 2028"), 1835481599);
    // February 30 would roll over to March 2, 2025, which is a Sunday too, so a check of the
    // weekday alone would let this text through.
    EXPECT_FALSE(StartPointRoutes::parseTextDate("Sun Feb 30 10:00:00 2025"));
    // The trailing space must be refused: the text has to match to its end.
    EXPECT_FALSE(StartPointRoutes::parseTextDate("Tue Dec 2 10:30:00 2025 "));
}

TEST_F(StartPoint, DemoTrucksStartWhereTheyDelivered)
{
    const Reply reply = startPoint({}, 1); // unit 101
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_TRUE(reply.json["location"]["id"].is_number_integer());
    EXPECT_FALSE(reply.json["location"]["name"].get<std::string>().empty());
}

// The truck's last load before the planned one: delivered or still on the
// road (then by its planned delivery), never one that ends after the pickup
// nor a void one.
TEST_F(StartPoint, LastLoadBeforeThePickup)
{
    const auto places = seed("locations", { { { "name", "Dock A" } }, { { "name", "Dock B" } } });
    struct Case
    {
        const char *name;
        nlohmann::json other; // another load of the truck, or null
        const char *date; // expected start date, or null for none
        // Compared only when `date` is set.
        std::int64_t location;
    };
    // The pickup is 12/10 at 14:00 UTC. In the first row the real delivery (18:00) must win over
    // the planned one (12:00). The void row differs from the second in its status alone, so the
    // status is what turns its answer into 404. The last row shows that the planned order does not
    // count as its own predecessor.
    const Case cases[] = {
        { "delivered last load",
            { { "status", "Delivered" }, { "deliveryLocationId", places[0] },
                { "deliveredAt", "2025-12-08T18:00:00Z" }, { "consigneeDateTo", "2025-12-08T12:00:00Z" } },
            "2025-12-08T18:00:00.000Z", places[0] },
        { "in-progress last load ending before",
            { { "status", "InProgress" }, { "deliveryLocationId", places[1] },
                { "consigneeDateTo", "2025-12-09T20:00:00Z" } },
            "2025-12-09T20:00:00.000Z", places[1] },
        { "in-progress load ending after the pickup",
            { { "status", "InProgress" }, { "deliveryLocationId", places[1] },
                { "consigneeDateTo", "2025-12-11T20:00:00Z" } },
            nullptr, 0 },
        { "void load",
            { { "status", "Void" }, { "deliveryLocationId", places[1] },
                { "consigneeDateTo", "2025-12-09T20:00:00Z" } },
            nullptr, 0 },
        { "no other load", nullptr, nullptr, 0 },
    };
    // Counting from 910 keeps these unit numbers apart from T-900 and T-901.
    int unit = 910;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A truck of its own per case, planned for SP-10 picking up on 12/10.
        const std::int64_t trip = seed("trucks", { { { "unitNumber", "T-" + std::to_string(unit++) } } })[0];
        const std::int64_t planned = storeAsService("orders",
            { { { "orderNumber", "SP-10" }, { "truckId", trip }, { "status", "Unassigned" },
                { "shipperDateFrom", "2025-12-10T14:00:00Z" } } })[0];
        if (!c.other.is_null()) {
            nlohmann::json other = c.other;
            other["orderNumber"] = "SP-11";
            other["truckId"] = trip;
            storeAsService("orders", nlohmann::json::array({ other }));
        }
        // No `date` is sent, so the limit has to come from the planned order's own pickup.
        const Reply reply = startPoint({ { "currentOrderId", std::to_string(planned) } }, trip);
        if (!c.date) {
            EXPECT_EQ(reply.status, 404) << reply.body;
            continue;
        }
        // A failed ASSERT ends the test here, leaving out the remaining cases, but keeps the lines
        // below from reading fields of an error reply.
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.json["date"], c.date);
        EXPECT_EQ(reply.json["location"]["id"], c.location);
    }
}

TEST_F(StartPoint, DemoTruckStartsWhereItsRunningLoadEnds)
{
    // Truck 102 still runs NW-1003 to Indianapolis when NW-1002 is planned.
    const auto idBy = [this](const std::string &path, const std::string &field, const std::string &value) {
        const Reply list = get(path + "/list", { { "limit", "1000" }, { "fields", "id," + field } });
        for (const auto &item : list.json["items"])
            if (item.value(field, nlohmann::json()) == value)
                return item["id"].get<std::int64_t>();
        // ASSERT macros need a function returning void, so the lambda records the failure and
        // returns 0. The test then runs on, and a truck id of 0 makes startPoint ask for the
        // fixture's truck.
        ADD_FAILURE() << "no " << path << " with " << field << " " << value;
        return std::int64_t(0);
    };
    const std::int64_t truck102 = idBy("trucks", "unitNumber", "102");
    const std::int64_t nw1002 = idBy("orders", "orderNumber", "NW-1002");
    const std::int64_t nw1003 = idBy("orders", "orderNumber", "NW-1003");
    const Reply running = get("orders/" + std::to_string(nw1003));
    ASSERT_EQ(running.status, 200) << running.body;
    const Reply reply = startPoint({ { "currentOrderId", std::to_string(nw1002) } }, truck102);
    ASSERT_EQ(reply.status, 200) << reply.body;
    // The expected id is read from the running load, so it follows the demo data; the name below
    // pins the place itself.
    EXPECT_EQ(reply.json["location"]["id"], running.json["deliveryLocationId"]);
    EXPECT_EQ(reply.json["location"]["name"], "Indianapolis Hub") << reply.body;
}

} // namespace
} // namespace localserver::test
