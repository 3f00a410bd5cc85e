// Service fields stay the service's, and a locked order's actions ask the
// rights of its plain writes: a work order's maintenance is the one its save
// booked (a body naming another is refused, the page's save of the one it
// read passes); an Invoiced order's moves, gross pay and bids change with
// "Orders: Edit Final Data" on the actions as on the plain writes, refused
// requests storing nothing; a save of a leg's measured miles writes a line
// of the order's history.
#include "DemoWorld.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace localserver::test {
namespace {

// The admin sends the saves that have to be taken and the maintenance bodies; the coordinator
// sends the requests on the Invoiced order, each expected to answer 403.
constexpr const char *linksAdmin = "admin@northwind.example.com";
constexpr const char *linksCoordinator = "coordinator@northwind.example.com";

using LinksWorld = TableWorld<struct ServiceLinksTables>;

// Wraps a value as the condition of one field in a firstOf search: eq("Loaded") gives {"$eq":
// "Loaded"}.
nlohmann::json eq(const nlohmann::json &value)
{
    return { { "$eq", value } };
}

// The work order page's save, as it sends it: the header it read, the
// maintenance as it was loaded.
nlohmann::json pageSaveOf(const nlohmann::json &order)
{
    nlohmann::json body = nlohmann::json::object();
    // A key the order lacks goes out as null rather than being left out, so the body names each of
    // these fields whatever the order holds.
    for (const char *key : { "date", "customerId", "truckId", "trailerId", "approved", "taxable", "tax", "margin",
             "subtotal", "taxTotal", "comments", "maintenanceId", "multipointInspectionId", "invoiceNumber" })
        body[key] = order.value(key, nlohmann::json());
    // Derived from the order as read: a maintenanceId of 12 sends true, a null or absent one sends
    // false.
    body["createMaintenance"] = !order.value("maintenanceId", nlohmann::json()).is_null();
    return body;
}

// The cases run in turn on one order, and each is judged by its status, by the order's maintenance
// id and by the number of maintenances. The last two must hold for the accepted save as well,
// since it names the maintenance the order already had.
TEST(ServiceLinks, AWorkOrdersMaintenanceIsTheOneItsSaveBooked)
{
    LinksWorld &world = LinksWorld::get();
    const std::int64_t order = world.firstOf("work-orders", { { "invoiceNumber", eq("WO-1001") } });
    ASSERT_NE(order, 0);
    const std::string path = "work-orders/" + std::to_string(order);
    const nlohmann::json before = world.read(path);
    // A maintenance that exists but is not this order's, so a refusal can't be put down to an id
    // that names no record.
    const std::int64_t other = world.firstOf("maintenances",
        { { "id", { { "$ne", before.value("maintenanceId", nlohmann::json(0)) } } } });
    ASSERT_NE(other, 0);
    // Counted before the first request: a refused body that still booked a maintenance would raise
    // this total even if the order kept its own id.
    const std::int64_t maintenances = world.totalOf("maintenances");

    struct Case
    {
        const char *name;
        nlohmann::json body;
        int status;
    };
    // The page's whole save with one member changed, which leaves the maintenance id as the only
    // difference from the body that is accepted below.
    nlohmann::json naming = pageSaveOf(before);
    naming["maintenanceId"] = other;
    // Sets the flag outright, so this case asks for a booking even when the order as read had no
    // maintenance.
    nlohmann::json booking = naming;
    booking["createMaintenance"] = true;
    const Case cases[] = {
        { "a save naming another maintenance", naming, 403 },
        { "a save asking for a maintenance and naming another", booking, 403 },
        { "a body of the maintenance alone", { { "date", before["date"] }, { "maintenanceId", other } }, 403 },
        // The page sends back what it read.
        { "the page's save as it read the order", pageSaveOf(before), 200 },
    };
    for (const Case &c : cases) {
        const Reply reply = world.send(linksAdmin, "PUT", path, c.body.dump());
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body.substr(0, 300);
        // Both sides fall back to null, so an order without a maintenance compares equal whether
        // the member is null or absent.
        EXPECT_EQ(world.read(path).value("maintenanceId", nlohmann::json()), before.value("maintenanceId", nlohmann::json()))
            << c.name;
        EXPECT_EQ(world.totalOf("maintenances"), maintenances) << c.name;
    }
}

// The leg, the order and the two counts are read once, before any request. A change stored by one
// case therefore shows in the cases after it too, and the first failure is the one to look at.
TEST(ServiceLinks, AnInvoicedOrdersActionsAskTheRightToEditItsFinalData)
{
    LinksWorld &world = LinksWorld::get();
    const std::int64_t order = world.firstOf("orders", { { "status", eq("Invoiced") } });
    ASSERT_NE(order, 0);
    const std::string base = "orders/" + std::to_string(order);
    const std::int64_t leg = world.firstOf(base + "/movements", { { "status", eq("Loaded") } });
    ASSERT_NE(leg, 0);
    const std::string legPath = base + "/movements/" + std::to_string(leg);
    const std::int64_t yard = world.firstOf("locations");
    const std::int64_t carrier = world.firstOf("carriers");
    const nlohmann::json legBefore = world.read(legPath);
    const nlohmann::json orderBefore = world.read(base);
    const std::int64_t legs = world.totalOf(base + "/movements");
    const std::int64_t bids = world.totalOf(base + "/bids");

    // There is no status member because each case expects 403.
    struct Case
    {
        const char *name;
        const char *method;
        std::string path;
        nlohmann::json body;
    };
    // The bodies ask for changes that would be seen if stored: a leg of 500 miles, for example, is
    // sent as 804. The waypoints go back as read, or as an empty array when they are absent or
    // null, because value() uses its default only for an absent key.
    const Case cases[] = {
        { "an empty move", "POST", legPath + "/add-empty-move",
            { { "locationId", yard }, { "endDate", "2099-01-05T08:00:00.000Z" } } },
        { "the leg's gross pay by its action", "POST", legPath + "/update-pay-unit", { { "payUnit", 1234.5 } } },
        { "the leg's gross pay by its form", "PUT", legPath, { { "payUnit", 1234.5 } } },
        { "a bid", "POST", base + "/bids", { { "carrierId", carrier }, { "price", 100 } } },
        { "the leg's driver pay method", "POST", legPath + "/update-driver-pay-method",
            { { "driverId", legBefore.value("driverId", nlohmann::json()) }, { "payMethod", 2 }, { "payValue", 0.99 },
                { "payValue2", 0 } } },
        { "the leg's saved miles", "POST", base + "/movements/save-miles",
            { { "routes",
                nlohmann::json::array({ { { "routeId", leg }, { "distance", legBefore.value("distance", 0.0) + 304 },
                    { "coordinates", legBefore.value("waypoints", nlohmann::json()).is_array()
                            ? legBefore["waypoints"]
                            : nlohmann::json::array() } } }) } } },
    };
    for (const Case &c : cases) {
        const Reply reply = world.send(linksCoordinator, c.method, c.path, c.body.dump());
        EXPECT_EQ(reply.status, 403) << c.name << ": " << reply.body.substr(0, 300);
        // The move and the bid would add records, which a comparison of the leg's own fields would
        // not show, so the totals are compared as well.
        EXPECT_EQ(world.totalOf(base + "/movements"), legs) << c.name;
        EXPECT_EQ(world.totalOf(base + "/bids"), bids) << c.name;
        EXPECT_EQ(world.read(legPath).value("payUnit", nlohmann::json()), legBefore.value("payUnit", nlohmann::json()))
            << c.name;
        const nlohmann::json legAfter = world.read(legPath);
        for (const char *field : { "distance", "driverPayMethod", "driverPayValue" })
            EXPECT_EQ(legAfter.value(field, nlohmann::json()), legBefore.value(field, nlohmann::json()))
                << c.name << ": " << field;
        // These two are read from the order, not the leg, to catch miles that changed on the order
        // while the leg kept its distance.
        for (const char *field : { "emptyMiles", "loadedMiles" })
            EXPECT_EQ(world.read(base).value(field, nlohmann::json()), orderBefore.value(field, nlohmann::json()))
                << c.name << ": " << field;
    }
}

TEST(ServiceLinks, SavedMilesAreALineOfTheOrdersHistory)
{
    LinksWorld &world = LinksWorld::get();
    const std::int64_t order = world.firstOf("orders", { { "orderNumber", eq("NW-1001") } });
    ASSERT_NE(order, 0);
    const std::string base = "orders/" + std::to_string(order);
    const std::int64_t leg = world.firstOf(base + "/movements", { { "status", eq("Loaded") } });
    const nlohmann::json movement = world.read(base + "/movements/" + std::to_string(leg));
    // Taken before the save, since the last check is on the difference the save makes.
    const std::int64_t lines = world.totalOf(base + "/history");
    // Must differ from the stored distance, or the check that the leg changed would fail: 100 is
    // sent as 112.
    const double distance = movement.value("distance", 0.0) + 12;
    const Reply saved = world.send(linksAdmin, "POST", base + "/movements/save-miles",
        nlohmann::json { { "routes",
                             nlohmann::json::array({ { { "routeId", leg }, { "distance", distance },
                                 { "coordinates", movement.value("waypoints", nlohmann::json::array()) } } }) } }
            .dump());
    ASSERT_EQ(saved.status, 200) << saved.body.substr(0, 300);
    // Shows that the save really changed the leg before its history line is counted. It asks only
    // for a different distance, not for the exact one sent.
    ASSERT_NE(world.read(base + "/movements/" + std::to_string(leg)).value("distance", nlohmann::json()),
        movement.value("distance", nlohmann::json()));
    // Exactly one line for the one leg saved: 7 lines before must be 8 after, so a missing line
    // and a doubled one both fail.
    EXPECT_EQ(world.totalOf(base + "/history"), lines + 1);
}

} // namespace
} // namespace localserver::test
