#include "RecordTest.h"

#include "dispatch/PlanningWeek.h"
#include "util/DateTimeText.h"

namespace localserver::test {
namespace {

// The planning screen: the trucks with their week, the planning look-ups,
// truck notes, and connecting many orders at once.
class Planning : public RecordTest
{
protected:
    std::int64_t order(nlohmann::json fields)
    {
        fields["orderNumber"] = "P-" + std::to_string(++orders);
        const std::vector<std::int64_t> ids = storeAsService("orders", nlohmann::json::array({ fields }));
        return ids.empty() ? 0 : ids[0];
    }

    static std::string idList(const std::vector<std::int64_t> &ids)
    {
        std::string query;
        for (const std::int64_t id : ids)
            query += (query.empty() ? "?ids=" : "&ids=") + std::to_string(id);
        return query;
    }

    nlohmann::json truckRow(std::int64_t truck, const httplib::Params &extra)
    {
        httplib::Params query { { "fields",
                                    "unitNumber,monday,tuesday,wednesday,nextMonday,id,driverPhone,"
                                    "lastMovementOrderId,isLastMessageFromChat,lastMessage,postingData,companyId" },
            { "limit", "500" } };
        for (const auto &[key, value] : extra)
            query.emplace(key, value);
        const Reply reply = get("trucks-planning/list", query);
        EXPECT_EQ(reply.status, 200) << reply.body;
        for (const auto &item : reply.json["items"])
            if (item["id"] == truck)
                return item;
        return nullptr;
    }

    int orders = 0;
};

TEST_F(Planning, WeekAndCalendarMath)
{
    using namespace planning;
    // Wednesday 12 March 2025 at UTC-5: that week's Monday starts 05:00 UTC.
    const std::int64_t monday = mondayOf("2025-03-12", 0, -300);
    EXPECT_EQ(monday, datetime::parseDateTime("2025-03-10T00:00:00-05:00", 0).value());
    EXPECT_EQ(mondayOf("2025-03-12", -1, -300), monday - 7 * dayMs);
    EXPECT_EQ(mondayOf("2025-03-16", 0, -300), monday); // a Sunday
    EXPECT_EQ(mondayOf("2025-03-17", 0, -300), monday + 7 * dayMs);

    PlannedOrder first;
    first.id = 1;
    first.number = "A";
    first.start = monday + dayMs / 3;           // Monday 08:00
    first.end = monday + 2 * dayMs + dayMs / 2; // Wednesday 12:00
    first.plannedPickup = first.start;
    first.plannedDelivery = first.end;
    PlannedOrder second = first;
    second.id = 2;
    second.number = "B";
    second.start = monday + dayMs + dayMs / 2; // Tuesday 12:00
    second.end = monday + 3 * dayMs;
    second.plannedPickup = second.start;
    second.actualPickup = second.start + dayMs / 4; // six hours late
    second.plannedDelivery = second.end;

    const auto days = dayTexts({ first, second }, monday, "UTC");
    EXPECT_EQ(days[0], "A");
    EXPECT_EQ(days[1], "A\nB");
    EXPECT_EQ(days[3], "");
    const nlohmann::json items = calendarItems({ second, first }, monday, "UTC");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["title"], "A");
    EXPECT_EQ(items[0]["tableName"], "orders");
    EXPECT_NEAR(items[0]["orderEvent"]["xBegin"].get<double>(), 1.0 / 3, 1e-9);
    EXPECT_NEAR(items[0]["orderEvent"]["partOfWeek"].get<double>(), 2.5 - 1.0 / 3, 1e-9);
    // The overlap ends the first bar and starts the second.
    EXPECT_NEAR(items[0]["deliveryOverlap"]["xBegin"].get<double>(), 1.5, 1e-9);
    EXPECT_NEAR(items[0]["deliveryOverlap"]["partOfWeek"].get<double>(), 1.0, 1e-9);
    EXPECT_NEAR(items[1]["pickupOverlap"]["partOfWeek"].get<double>(), 1.0, 1e-9);
    EXPECT_EQ(items[0]["pickupOverlap"]["partOfWeek"], 0);
    EXPECT_NEAR(items[1]["pickupDelay"]["partOfWeek"].get<double>(), 0.25, 1e-9);
    EXPECT_EQ(items[1]["deliveryDelay"]["partOfWeek"], 0);

    // Orders outside the eight days draw nothing.
    PlannedOrder later = first;
    later.start = monday + 9 * dayMs;
    later.end = later.start + dayMs;
    EXPECT_TRUE(calendarItems({ later }, monday, "UTC").empty());
}

// The week of 3 March 2025 in Chicago springs forward on Sunday at 02:00:
// its days and bars follow the wall clock, so Sunday noon is half a day in
// and a delivery at half past midnight on the next Monday falls on Monday.
TEST_F(Planning, AWeekWithAClockChangeKeepsItsWallClock)
{
    using namespace planning;
    const std::string zone = "America/Chicago";
    const std::int64_t monday = datetime::parseDateTime("2025-03-03T00:00:00-06:00", 0).value();
    PlannedOrder sunday;
    sunday.id = 1;
    sunday.number = "S";
    sunday.start = datetime::parseDateTime("2025-03-09T12:00:00-05:00", 0).value();
    sunday.end = datetime::parseDateTime("2025-03-10T00:30:00-05:00", 0).value();
    sunday.plannedPickup = sunday.start;
    sunday.plannedDelivery = sunday.end;

    const auto days = dayTexts({ sunday }, monday, zone);
    EXPECT_EQ(days[5], "");
    EXPECT_EQ(days[6], "S");
    EXPECT_EQ(days[7], "S");
    const nlohmann::json items = calendarItems({ sunday }, monday, zone);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0]["orderEvent"]["xBegin"].get<double>(), 6.5, 1e-9);
    EXPECT_NEAR(items[0]["orderEvent"]["partOfWeek"].get<double>(), 0.5 + 0.5 / 24, 1e-9);
    const std::string tip = items[0]["toolTip"];
    EXPECT_NE(tip.find("Pickup: 2025-03-09T12:00"), std::string::npos) << tip;
    EXPECT_NE(tip.find("Delivery: 2025-03-10T00:30"), std::string::npos) << tip;
}

TEST_F(Planning, TrucksListTheirWeekAndFilters)
{
    const std::vector<std::int64_t> groups
        = seed("driver-groups", { { { "name", "Night" } }, { { "name", "Day" } } });
    const std::int64_t ann = seed("drivers",
        { { { "firstName", "Ann" }, { "lastName", "Lee" }, { "phone", "3125550101" },
            { "groupIds", { groups[0] } } } })[0];
    // The load board's posting is the service's own.
    const std::int64_t truck = storeAsService("trucks",
        { { { "unitNumber", "PL-1" }, { "driverId", ann },
            { "postingData", { { { "provider", "dat" }, { "postingId", "X9" } } } } } })[0];
    // Ann last wrote by chat.
    const Reply dm = send("POST", "chat/channels",
        { { "type", "DM" }, { "name", "" },
            { "members", { { { "driverId", ann } }, { { "userId", admin.userId } } } } });
    ASSERT_TRUE(dm.status == 200 || dm.status == 201) << dm.body;
    const Reply wrote
        = client().post("/test/chat/channels/" + std::to_string(dm.json["id"].get<std::int64_t>()) + "/messages",
            { { "driverId", ann }, { "body", "At the yard." } });
    ASSERT_TRUE(wrote.status == 200 || wrote.status == 201) << wrote.body;
    const std::int64_t other = seed("trucks", { { { "unitNumber", "PL-2" } } })[0];
    // A day without orders.
    const Reply now = get("trucks-planning/order-for-truck",
        { { "truckId", std::to_string(truck) }, { "date", "2000-01-01" } });
    EXPECT_EQ(now.status, 200) << now.body;
    EXPECT_TRUE(now.json.is_array() && now.json.empty());

    nlohmann::json row = truckRow(truck, {});
    ASSERT_TRUE(row.is_object());
    EXPECT_EQ(row["driverPhone"], "3125550101");
    EXPECT_EQ(row["isLastMessageFromChat"], true);
    EXPECT_EQ(row["lastMessage"], "At the yard.");
    EXPECT_TRUE(row["calendarItems"].is_array());

    // A later text of hers is the last message then.
    client().advanceClock(60);
    ASSERT_EQ(client().post("/test/sms/inbound", { { "driverId", ann }, { "body", "Loaded." } }).status, 201);
    row = truckRow(truck, {});
    EXPECT_EQ(row["isLastMessageFromChat"], false);

    // Filters: the driver's group keeps the truck, the other group does not.
    EXPECT_TRUE(truckRow(truck, { { "driverGroups", std::to_string(groups[0]) } }).is_object());
    EXPECT_TRUE(truckRow(truck, { { "driverGroups", std::to_string(groups[1]) } }).is_null());
    EXPECT_TRUE(truckRow(other, { { "driverGroups", std::to_string(groups[0]) } }).is_null());
    // No truck has an Assigned order today here but the seeded ones.
    EXPECT_TRUE(truckRow(truck, { { "truckStatuses", "1" } }).is_null());
}

// The Phone and Last Message columns: the driver's phone and the newest
// message of the driver's conversation, by chat or by text, whichever is later;
// a truck without a driver shows neither.
TEST_F(Planning, TrucksShowTheirDriversPhoneAndLastMessage)
{
    const auto rowOf = [&](const std::string &unit) {
        const Reply reply = get("trucks-planning/list",
            { { "fields", "unitNumber,phone,lastMessage,isLastMessageFromChat" }, { "limit", "500" } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        for (const auto &item : reply.json["items"])
            if (item["unitNumber"] == unit)
                return item;
        return nlohmann::json();
    };
    // Truck 101: Maria Lopez, whose last chat message came after her last text.
    nlohmann::json maria = rowOf("101");
    ASSERT_TRUE(maria.is_object());
    EXPECT_EQ(maria["phone"], "+17735550142");
    EXPECT_EQ(maria["lastMessage"], "Rested at the Chicago Cross-Dock, ready for tomorrow's pickup.");
    EXPECT_EQ(maria["isLastMessageFromChat"], true);

    // Her text a minute later is the last message now.
    client().advanceClock(60);
    const Reply drivers = get("drivers/list", { { "fields", "id,lastName" }, { "limit", "500" } });
    std::int64_t lopez = 0;
    for (const auto &d : drivers.json["items"])
        if (d["lastName"] == "Lopez")
            lopez = d["id"].get<std::int64_t>();
    ASSERT_NE(lopez, 0);
    ASSERT_EQ(client().post("/test/sms/inbound", { { "driverId", lopez }, { "body", "Door 12, unloading." } }).status,
        201);
    maria = rowOf("101");
    EXPECT_EQ(maria["lastMessage"], "Door 12, unloading.");
    EXPECT_EQ(maria["isLastMessageFromChat"], false);

    // Truck 105 has no driver.
    const nlohmann::json empty = rowOf("105");
    ASSERT_TRUE(empty.is_object());
    EXPECT_TRUE(empty["phone"].is_null());
    EXPECT_TRUE(empty["lastMessage"].is_null());
    EXPECT_EQ(empty["isLastMessageFromChat"], false);
}

TEST_F(Planning, DayColumnsAndCalendarFollowTheWeek)
{
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "PL-3" } } })[0];
    // An order over many years fills every day of whatever week is shown.
    const std::int64_t id = order({ { "status", "Assigned" }, { "truckId", truck },
        { "shipperDateFrom", "2020-01-01T08:00:00" }, { "consigneeDateTo", "2040-01-01T08:00:00" } });
    ASSERT_GT(id, 0);
    nlohmann::json row = truckRow(truck, { { "calendarEnabled", "1" } });
    ASSERT_TRUE(row.is_object());
    for (const char *day : { "monday", "tuesday", "wednesday", "nextMonday" })
        EXPECT_EQ(row[day], "P-1") << day;
    ASSERT_EQ(row["calendarItems"].size(), 1u);
    EXPECT_EQ(row["calendarItems"][0]["id"], id);
    EXPECT_EQ(row["calendarItems"][0]["orderEvent"]["xBegin"], 0.0);
    EXPECT_EQ(row["calendarItems"][0]["orderEvent"]["partOfWeek"], 8.0);
    EXPECT_TRUE(truckRow(truck, {})["calendarItems"].empty());
    EXPECT_TRUE(truckRow(truck, { { "truckStatuses", "1,3" } }).is_object());
    EXPECT_TRUE(truckRow(truck, { { "truckStatuses", "2" } }).is_null());

    const Reply found = get("trucks-planning/order-for-truck",
        { { "truckId", std::to_string(truck) }, { "date", "2030-06-01" } });
    ASSERT_EQ(found.status, 200) << found.body;
    ASSERT_EQ(found.json.size(), 1u);
    EXPECT_EQ(found.json[0]["id"], id);
    EXPECT_EQ(get("trucks-planning/order-for-truck", { { "truckId", "x" } }).status, 400);
}

// A truck's days and bars call each order by its load number, as the orders
// list and the order window do; an order entered without one goes by its
// order number.
TEST_F(Planning, DaysAndBarsCallAnOrderByItsLoadNumber)
{
    for (const bool withLoad : { true, false }) {
        SCOPED_TRACE(withLoad ? "with a load number" : "without one");
        const std::int64_t truck = seed("trucks", { { { "unitNumber", withLoad ? "PL-4" : "PL-5" } } })[0];
        nlohmann::json fields = { { "status", "Assigned" }, { "truckId", truck },
            { "shipperDateFrom", "2020-01-01T08:00:00" }, { "consigneeDateTo", "2040-01-01T08:00:00" } };
        if (withLoad)
            fields["loadNumber"] = "OB-7001";
        ASSERT_GT(order(fields), 0);
        const std::string shown = withLoad ? "OB-7001" : "P-" + std::to_string(orders);
        const nlohmann::json row = truckRow(truck, { { "calendarEnabled", "1" } });
        ASSERT_TRUE(row.is_object());
        EXPECT_EQ(row["monday"], shown);
        ASSERT_EQ(row["calendarItems"].size(), 1u);
        EXPECT_EQ(row["calendarItems"][0]["title"], shown);
        EXPECT_EQ(
            row["calendarItems"][0]["toolTip"].get<std::string>().rfind("Order " + shown + "\n", 0), 0u);
    }
}

// A split order: the truck that runs one leg of another truck's order has
// the order on the days of its leg, in its day columns, its bars and the
// order of its day; the order's own truck keeps it.
TEST_F(Planning, ASplitLegShowsOnTheTruckThatRunsIt)
{
    const std::int64_t first = seed("trucks", { { { "unitNumber", "PL-6" } } })[0];
    const std::int64_t second = seed("trucks", { { { "unitNumber", "PL-7" } } })[0];
    const std::int64_t idle = seed("trucks", { { { "unitNumber", "PL-8" } } })[0];
    const std::int64_t id = order({ { "status", "Assigned" }, { "truckId", first }, { "loadNumber", "SPL-1" },
        { "shipperDateFrom", "2020-01-01T08:00:00" }, { "consigneeDateTo", "2040-01-01T08:00:00" } });
    ASSERT_GT(id, 0);
    const std::string movements = "orders/" + std::to_string(id) + "/movements";
    storeAsService(movements,
        { { { "status", "Loaded" }, { "truckId", first }, { "dateFrom", "2020-01-01T08:00:00" },
              { "dateTo", "2021-01-01T08:00:00" } },
            { { "status", "Loaded" }, { "truckId", second }, { "dateFrom", "2021-01-02T08:00:00" },
                { "dateTo", "2040-01-01T08:00:00" } } });
    for (const std::int64_t truck : { first, second }) {
        SCOPED_TRACE(truck == first ? "the order's truck" : "the split leg's truck");
        const nlohmann::json row = truckRow(truck, { { "calendarEnabled", "1" } });
        ASSERT_TRUE(row.is_object());
        for (const char *day : { "monday", "wednesday", "nextMonday" })
            EXPECT_EQ(row[day], "SPL-1") << day;
        ASSERT_EQ(row["calendarItems"].size(), 1u);
        EXPECT_EQ(row["calendarItems"][0]["id"], id);
    }
    EXPECT_EQ(truckRow(idle, {})["monday"], "");
    // The leg's own days: 2035 is the second truck's, 2020 is not.
    for (const auto &[date, expected] :
        { std::pair { "2035-06-01", true }, std::pair { "2020-06-01", false } }) {
        const Reply found = get(
            "trucks-planning/order-for-truck", { { "truckId", std::to_string(second) }, { "date", date } });
        ASSERT_EQ(found.status, 200) << found.body;
        EXPECT_EQ(found.json.size(), expected ? 1u : 0u) << date;
    }
}

// A truck given to an Unassigned order: the lists name its trailer and
// co-driver, the order takes its gross pay from the rate when it has none
// (less the company's target cost), the loaded move carries it for the
// driver's pay, and an order that has a gross pay keeps it. Taken off
// again, the trailer's name goes with it.
TEST_F(Planning, AConnectedTruckGivesTheListsItsTrailerAndTheOrderItsGrossPay)
{
    const std::int64_t trailer = seed("trailers", { { { "unitNumber", "PL-TR9" } } })[0];
    const std::int64_t driver = seed("drivers", { { { "firstName", "Ada" }, { "lastName", "Shore" } } })[0];
    const std::int64_t coDriver = seed("drivers", { { { "firstName", "Ben" }, { "lastName", "Vale" } } })[0];
    const std::int64_t place
        = seed("locations", { { { "name", "PL Yard" }, { "city", "Joliet" }, { "state", "IL" } } })[0];
    const std::int64_t truck = seed("trucks",
        { { { "unitNumber", "PL-9" }, { "trailerId", trailer }, { "driverId", driver },
            { "coDriverId", coDriver }, { "locationId", place } } })[0];
    const auto stopsOf = [&](std::int64_t order) {
        seed("orders/" + std::to_string(order) + "/stops",
            { { { "type", "Pickup" }, { "locationId", place }, { "priority", 0 } },
                { { "type", "Delivery" }, { "locationId", place }, { "priority", 1 } } });
    };
    const std::int64_t unpaid = order({ { "status", "Unassigned" }, { "rate", 1800 } });
    const std::int64_t paid = order({ { "status", "Unassigned" }, { "rate", 1800 }, { "payUnit", 1500 } });
    stopsOf(unpaid);
    stopsOf(paid);
    const auto listed = [&](std::int64_t id) {
        const Reply list = get("orders/list",
            { { "fields", "id,orderTrailer,coDriverName,payUnit" }, { "limit", "1000" },
                { "search", nlohmann::json { { "id", { { "$eq", id } } } }.dump() } });
        EXPECT_EQ(list.status, 200) << list.body;
        return list.json["items"].empty() ? nlohmann::json() : list.json["items"][0];
    };
    const auto loadedPay = [&](std::int64_t id) {
        const Reply moves
            = get("orders/" + std::to_string(id) + "/movements/list", { { "fields", "status,payUnit" } });
        for (const auto &m : moves.json["items"])
            if (m["status"] == "Loaded")
                return m["payUnit"].get<double>();
        return -1.0;
    };
    // The demo company keeps a target cost of 20 % of a rate.
    for (const auto &[id, gross] : { std::pair { unpaid, 1440.0 }, std::pair { paid, 1500.0 } }) {
        SCOPED_TRACE(id == unpaid ? "without a gross pay" : "with one");
        const Reply connected = send(
            "POST", "orders/connect" + idList({ id }), { { "truckId", truck }, { "dispatched", false } });
        ASSERT_EQ(connected.status, 200) << connected.body;
        const nlohmann::json row = listed(id);
        EXPECT_EQ(row["orderTrailer"], "PL-TR9");
        EXPECT_EQ(row["coDriverName"], "Ben Vale");
        EXPECT_EQ(row["payUnit"], gross);
        EXPECT_EQ(loadedPay(id), gross);
    }
    ASSERT_EQ(send("POST", "orders/disconnect" + idList({ unpaid }), nlohmann::json::object()).status, 200);
    EXPECT_TRUE(listed(unpaid)["orderTrailer"].is_null());
    EXPECT_TRUE(listed(unpaid)["coDriverName"].is_null());
}

TEST_F(Planning, LookUpsAndNotes)
{
    const Reply groups = get("trucks-planning/driver-groups");
    ASSERT_EQ(groups.status, 200) << groups.body;
    ASSERT_TRUE(groups.json.is_array());
    ASSERT_FALSE(groups.json.empty());
    EXPECT_TRUE(groups.json[0].contains("id") && groups.json[0].contains("name"));

    // The load boards a company posts to are the service's: booked as it keeps them.
    const std::int64_t company = storeAsService(
        "companies", { { { "name", "Posting Co" }, { "loadBoardProviders", { "DAT", "TruckStop" } } } })[0];
    const Reply providers = get("trucks-planning/load-board-posting-providers");
    ASSERT_EQ(providers.status, 200) << providers.body;
    int mine = 0;
    for (const auto &row : providers.json)
        if (row["companyId"] == company)
            ++mine;
    EXPECT_EQ(mine, 2);

    const std::int64_t truck = seed("trucks", { { { "unitNumber", "PL-4" } } })[0];
    const std::string notes = "trucks/" + std::to_string(truck) + "/notes";
    EXPECT_EQ(send("PUT", notes, { { "planningNotes", "Home on Friday" } }).status, 200);
    EXPECT_EQ(get("trucks/" + std::to_string(truck)).json["planningNotes"], "Home on Friday");
    EXPECT_EQ(send("PUT", notes, { { "planningNotes", std::string(1024, 'n') } }).status, 200);
    EXPECT_EQ(send("PUT", notes, { { "planningNotes", std::string(1025, 'n') } }).status, 400);
    EXPECT_EQ(send("PUT", notes, { { "notes", "x" } }).status, 400);
    EXPECT_EQ(send("PUT", "trucks/999999/notes", { { "planningNotes", "x" } }).status, 404);
}

TEST_F(Planning, ManyOrdersConnectAndDisconnect)
{
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "PL-5" } } })[0];
    const std::int64_t a = order({ { "status", "Unassigned" } });
    const std::int64_t b = order({ { "status", "Unassigned" } });
    const std::int64_t held = order({ { "status", "Unassigned" }, { "hold", true } });
    const Reply connected = send("POST", "orders/connect" + idList({ a, b, held }),
        { { "truckId", truck }, { "dispatched", false },
            { "macropointOrder", { { "trackingDuration", 12 }, { "trackingInterval", 30 } } } });
    ASSERT_EQ(connected.status, 200) << connected.body;
    EXPECT_EQ(connected.json["ids"], nlohmann::json::array({ a, b }));
    EXPECT_NE(connected.json["warning"].get<std::string>().find(
                  "Order " + std::to_string(held) + " is on hold and was not assigned"),
        std::string::npos);
    for (const std::int64_t id : { a, b }) {
        const nlohmann::json stored = get("orders/" + std::to_string(id)).json;
        EXPECT_EQ(stored["status"], "Assigned");
        EXPECT_EQ(stored["truckId"], truck);
        EXPECT_EQ(stored["macropoint"]["trackingDuration"], 12);
    }
    EXPECT_EQ(get("orders/" + std::to_string(held)).json["status"], "Unassigned");

    // The orders list tells the planning screen who has the orders.
    const Reply list = get(
        "orders/list", { { "fields", "id,truckId,carrierId,type,hold,fileTypes" }, { "limit", "1000" } });
    ASSERT_EQ(list.status, 200) << list.body;
    bool seen = false;
    for (const auto &item : list.json["items"])
        if (item["id"] == a) {
            seen = true;
            EXPECT_EQ(item["truckId"], truck);
            EXPECT_EQ(item["type"], "General");
        }
    EXPECT_TRUE(seen);

    EXPECT_EQ(send("POST", "orders/disconnect" + idList({ a, b }), nlohmann::json::object()).status, 200);
    EXPECT_EQ(get("orders/" + std::to_string(a)).json["status"], "Unassigned");
    const Reply refused = send("POST", "orders/disconnect" + idList({ held }), nlohmann::json::object());
    EXPECT_EQ(refused.status, 409);
    EXPECT_FALSE(refused.message().empty());

    std::vector<std::int64_t> many;
    for (std::int64_t id = 1; id <= 101; ++id)
        many.push_back(id);
    EXPECT_EQ(send("POST", "orders/connect" + idList(many), { { "truckId", truck } }).status, 400);
    EXPECT_EQ(send("POST", "orders/connect", { { "truckId", truck } }).status, 400);
    EXPECT_EQ(send("POST", "orders/connect" + idList({ 999999 }), { { "truckId", truck } }).status, 404);
}

// The planning window filters the orders list by status numbers, as the
// client's status slider and search form name them; the list finds the
// orders stored with the key names.
TEST_F(Planning, OrdersListTakesStatusNumbers)
{
    const std::int64_t free = order({ { "status", "Unassigned" }, { "loadNumber", "PN-1" } });
    const std::int64_t taken = order({ { "status", "Assigned" }, { "loadNumber", "PN-1" } });
    const auto idsOf = [this](const std::string &status) {
        const nlohmann::json search = { { "$and",
            { { { "status", nlohmann::json::parse(status) } }, { { "loadNumber", { { "$eq", "PN-1" } } } } } } };
        const Reply reply = get("orders/list", { { "search", search.dump() }, { "fields", "id,status" } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        std::vector<std::int64_t> ids;
        for (const auto &item : reply.json["items"])
            ids.push_back(item["id"].get<std::int64_t>());
        return ids;
    };
    EXPECT_EQ(idsOf(R"({"$eq":0})"), std::vector<std::int64_t> { free });
    EXPECT_EQ(idsOf(R"({"$eq":"1"})"), std::vector<std::int64_t> { taken });
    EXPECT_EQ(idsOf(R"({"$eq":"Assigned"})"), std::vector<std::int64_t> { taken });
    EXPECT_EQ(idsOf(R"({"$ne":0})"), std::vector<std::int64_t> { taken });
    EXPECT_EQ(idsOf(R"({"$eq":99})"), std::vector<std::int64_t> {});
}

} // namespace
} // namespace localserver::test
