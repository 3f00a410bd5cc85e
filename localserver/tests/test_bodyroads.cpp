#include "DemoWorld.h"

#include "gate/Gate.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace localserver::test {
namespace {

constexpr const char *roadsAdmin = "admin@northwind.example.com";
constexpr const char *roadsManager = "manager@northwind.example.com";
constexpr const char *roadsCoordinator = "coordinator@northwind.example.com";
constexpr const char *roadsDataEntry = "dataentry@northwind.example.com";
constexpr const char *roadsShop = "shop@northwind.example.com";

// One demo server for the tables of this file; each refused row stores
// nothing, which the row checks, and the rows that pass write orders no
// other row reads.
class RoadWorld : public DemoWorld
{
public:
    static RoadWorld &get()
    {
        static RoadWorld world;
        return world;
    }

    // The value a "<path>#<pointer>" names, as the administrator reads it.
    nlohmann::json kept(const std::string &named)
    {
        const std::string at = filled(named);
        const nlohmann::json record = read(at.substr(0, at.find('#')));
        return record.value(nlohmann::json::json_pointer(at.substr(at.find('#') + 1)), nlohmann::json());
    }

    std::int64_t orderNamed(const char *number)
    {
        return firstOf("orders", { { "orderNumber", { { "$eq", number } } } });
    }

    void put(const std::string &name, const nlohmann::json &value)
    {
        m_names[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }

private:
    RoadWorld()
        : DemoWorld(8, true)
    {
        const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
        // Orders by their numbers, with their first loaded leg, first stop and the
        // points of that leg's stored route.
        for (const auto &[name, number] : std::map<std::string, const char *> { { "assigned", "NW-1001" },
                 { "unassigned", "NW-1019" }, { "readyToBill", "NW-1021" }, { "paid", "NW-1004" },
                 { "partiallyPaid", "NW-1011" } }) {
            const std::int64_t order = orderNamed(number);
            put("{" + name + "}", order);
            const std::string base = "orders/" + std::to_string(order);
            const std::int64_t leg = firstOf(base + "/movements", { { "status", eq("Loaded") } });
            put("{" + name + " leg}", leg);
            put("{" + name + " stop}", firstOf(base + "/stops"));
            const nlohmann::json movement = read(base + "/movements/" + std::to_string(leg));
            put("{" + name + " route}", movement.value("waypoints", nlohmann::json::array()).dump());
            put("{" + name + " driver}", movement.value("driverId", nlohmann::json(0)));
        }
        put("{yard}", firstOf("locations", { { "name", eq("Fleet Yard D&H") } }));
        put("{work order}", firstOf("work-orders", { { "invoiceNumber", eq("WO-1001") } }));
        for (const char *unit : { "101", "102", "103" }) {
            const std::int64_t truck = firstOf("trucks", { { "unitNumber", eq(unit) } });
            const nlohmann::json record = read("trucks/" + std::to_string(truck));
            put(std::string("{truck ") + unit + "}", truck);
            put(std::string("{trailer of ") + unit + "}", record.value("trailerId", nlohmann::json(0)));
            put(std::string("{driver of ") + unit + "}", record.value("driverId", nlohmann::json(0)));
        }
        // A claim and an accident another trailer holds, and a trailer that
        // holds neither.
        for (const char *kind : { "claims", "accidents" }) {
            const std::int64_t held = firstOf(kind, { { "trailerId", { { "$notnull", true } } } });
            const nlohmann::json record = read(std::string(kind) + "/" + std::to_string(held));
            put(std::string("{trailer ") + kind + "}", held);
            put(std::string("{another trailer of ") + kind + "}",
                firstOf("trailers", { { "id", { { "$ne", record.value("trailerId", nlohmann::json(0)) } } } }));
        }
        const std::int64_t maria = firstOf("drivers", { { "lastName", eq("Lopez") } });
        put("{maria}", maria);
        put("{aisha}", firstOf("drivers", { { "lastName", eq("Khan") } }));
        // A transponder no driver of the rows holds, Maria's toll and an
        // inspection of hers (one of another driver made hers first).
        put("{transponder}", firstOf("transponders", { { "driverId", eq(nullptr) } }));
        put("{maria toll}", firstOf("tolls", { { "driverId", eq(maria) } }));
        std::int64_t inspection = firstOf("inspections", { { "driverId", eq(maria) } });
        if (!inspection) {
            inspection = firstOf("inspections");
            send(roadsAdmin, "PUT", "inspections/" + std::to_string(inspection),
                nlohmann::json { { "driverId", maria } }.dump());
        }
        put("{maria inspection}", inspection);
    }
};

// One request of a user named in the reports of what got through: refused
// with the status given, and none of the values it names changed.
struct NamedRequest
{
    const char *name;
    const char *user;
    const char *method;
    const char *path;
    const char *body;
    int status;
    const char *kept; // "<path>#<pointer>" read by the administrator, comma separated
};

// clang-format off
const NamedRequest namedRequests[] = {
    { "CoordinatorMakesOneDriverBothSeatsOfATruck", roadsCoordinator, "PUT", "trucks/{truck 101}",
        R"({"driverId":{driver of 101},"coDriverId":{driver of 101}})", 400, "trucks/{truck 101}#/driverId,trucks/{truck 101}#/coDriverId" },
    { "CoordinatorMovesAnotherTrailersClaim", roadsCoordinator, "POST", "trailers/{another trailer of claims}/claims/{trailer claims}",
        "", 404, "claims/{trailer claims}#/trailerId" },
    { "CoordinatorMovesAnotherTrailersAccident", roadsCoordinator, "POST", "trailers/{another trailer of accidents}/accidents/{trailer accidents}",
        "", 404, "accidents/{trailer accidents}#/trailerId" },
    { "DataEntryDispatchesMilesOfHisOwn", roadsDataEntry, "POST", "orders/{assigned}/stops/dispatch",
        R"({"stops":[{"id":{assigned stop}}],"routes":[{"routeId":1,"distance":5000,"tollDistance":4000,"tollCost":9999,"calculatedBy":"trimble","coordinates":{assigned route}}]})",
        403, "orders/{assigned}/movements/{assigned leg}#/distance,orders/{assigned}/movements/{assigned leg}#/tollCost,orders/{assigned}#/status" },
    { "DataEntryDispatchesWithoutARoute", roadsDataEntry, "POST", "orders/{assigned}/stops/dispatch",
        R"({"stops":[{"id":{assigned stop}}],"routes":[{"routeId":1,"distance":5000}]})",
        403, "orders/{assigned}/movements/{assigned leg}#/distance,orders/{assigned}#/status" },
    { "DataEntryAddsEmptyMoveOfHisOwnMiles", roadsDataEntry, "POST", "orders/{assigned}/movements/{assigned leg}/add-empty-move",
        R"({"locationId":{yard},"endDate":"2099-01-05T08:00:00.000Z","emptyDistance":5000})",
        403, "orders/{assigned}/counters#/movements" },
    { "CoordinatorAddsEmptyMoveOfNegativeMiles", roadsCoordinator, "POST", "orders/{assigned}/movements/{assigned leg}/add-empty-move",
        R"({"locationId":{yard},"endDate":"2099-01-05T08:00:00.000Z","emptyDistance":-5000})",
        400, "orders/{assigned}/counters#/movements" },
    { "CoordinatorAddsEmptyMoveEndingBeforeItStarts", roadsCoordinator, "POST", "orders/{assigned}/movements/{assigned leg}/add-empty-move",
        R"({"locationId":{yard},"endDate":"1850-01-01T10:00:00.000Z"})",
        400, "orders/{assigned}/counters#/movements" },
    { "DataEntryPlansMilesOfHisOwn", roadsDataEntry, "POST", "orders/{unassigned}/preplanning-miles",
        R"({"routes":[{"routeId":1,"distance":9999},{"routeId":2,"distance":4000}]})",
        403, "orders/{unassigned}#/loadedMiles,orders/{unassigned}#/emptyMiles" },
    { "CoordinatorPaysLegOfReadyToBillOrder", roadsCoordinator, "POST", "orders/{readyToBill}/movements/{readyToBill leg}/update-pay-unit",
        R"({"payUnit":9999})", 409, "orders/{readyToBill}/movements/{readyToBill leg}#/payUnit,orders/{readyToBill}/counters#/history" },
    { "CoordinatorPaysLegOfPaidOrder", roadsCoordinator, "POST", "orders/{paid}/movements/{paid leg}/update-pay-unit",
        R"({"payUnit":9999})", 409, "orders/{paid}/movements/{paid leg}#/payUnit" },
    { "CoordinatorPaysLegOfPartiallyPaidOrder", roadsCoordinator, "POST", "orders/{partiallyPaid}/movements/{partiallyPaid leg}/update-pay-unit",
        R"({"payUnit":9999})", 409, "orders/{partiallyPaid}/movements/{partiallyPaid leg}#/payUnit" },
    { "AdminMarksTonuOfANegativeRate", roadsAdmin, "POST", "orders/{assigned}/mark-tonu",
        R"({"customerRate":-100})", 400, "orders/{assigned}#/status,orders/{assigned}/counters#/charges" },
    { "CoordinatorMarksTonuOfADriverRateInWords", roadsCoordinator, "POST", "orders/{assigned}/mark-tonu",
        R"({"customerRate":100,"driverRate":"a lot"})", 400, "orders/{assigned}#/status,orders/{assigned}/counters#/charges" },
    { "ShopBooksMaintenanceThroughWorkOrder", roadsShop, "PUT", "work-orders/{work order}",
        R"({"date":"2027-01-01T08:30:00.000Z","truckId":{truck 101},"invoiceNumber":"WO-1001","comments":"PM service","createMaintenance":true})",
        403, "work-orders/{work order}#/maintenanceId,maintenances/list?limit=1&sort=id||DESC#/items" },
    { "CoordinatorGivesTrailerOfAnotherTruckInBulk", roadsCoordinator, "POST", "trucks/bulk?answer=records",
        R"([{"id":{truck 101},"trailerId":{trailer of 102}}])",
        409, "trucks/{truck 101}#/trailerId,trucks/{truck 102}#/trailerId" },
    { "CoordinatorGivesDriverOfAnotherTruckInBulk", roadsCoordinator, "POST", "trucks/bulk?answer=records",
        R"([{"id":{truck 101},"driverId":{driver of 103}}])",
        409, "trucks/{truck 101}#/driverId,trucks/{truck 103}#/driverId" },
    { "CoordinatorMovesTransponderThroughDriver", roadsCoordinator, "PUT", "drivers/{aisha}",
        R"({"transponders":[{"id":{transponder}}]})", 403, "transponders/{transponder}#/driverId" },
    { "CoordinatorLinksTollToDriver", roadsCoordinator, "POST", "drivers/{maria}/tolls/{maria toll}", "",
        403, "tolls/{maria toll}#/driverId" },
    { "CoordinatorUnlinksTollFromDriver", roadsCoordinator, "DELETE", "drivers/{maria}/tolls/{maria toll}", "",
        403, "tolls/{maria toll}#/driverId" },
    { "CoordinatorUnlinksInspectionFromDriver", roadsCoordinator, "DELETE", "drivers/{maria}/inspections/{maria inspection}", "",
        403, "inspections/{maria inspection}#/driverId" },
};
// clang-format on

class NamedRoadRequests : public ::testing::TestWithParam<NamedRequest>
{ };

TEST_P(NamedRoadRequests, AreRefusedAndStoreNothing)
{
    RoadWorld &world = RoadWorld::get();
    const NamedRequest &row = GetParam();
    const std::vector<std::string> kept = DemoWorld::listed(row.kept);
    std::vector<nlohmann::json> before;
    for (const std::string &value : kept)
        before.push_back(world.kept(value));
    const std::string path = world.filled(row.path);
    ASSERT_EQ(path.find('{'), std::string::npos) << "the demo has no record for " << path;
    const std::string body = world.filled(row.body);
    const Reply reply = world.send(row.user, row.method, path, body);
    EXPECT_EQ(reply.status, row.status) << reply.body.substr(0, 400);
    EXPECT_FALSE(reply.message().empty()) << reply.body.substr(0, 400);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(world.kept(kept[i]), before[i]) << kept[i];
}

INSTANTIATE_TEST_SUITE_P(Table, NamedRoadRequests, ::testing::ValuesIn(namedRequests),
    [](const ::testing::TestParamInfo<NamedRequest> &info) { return std::string(info.param.name); });

// A road that takes a number of a leg from its body: the field it writes
// (its plain write is PUT of the leg with that field), the request with
// "{value}" where the number goes, what it would change, and whether the
// order's locks hold for it as for the plain write.
struct NumberRoad
{
    const char *shape;
    const char *field;
    const char *path;
    const char *body;
    const char *kept;
    const char *unlocked = nullptr; // why the order's state does not lock it
};

// clang-format off
const NumberRoad numberRoads[] = {
    { "PUT orders/:id/movements/:id", "distance", "orders/{order}/movements/{leg}", R"({"distance":{value}})",
        "orders/{order}/movements/{leg}#/distance" },
    { "PATCH orders/:id/movements/:id", "distance", "orders/{order}/movements/{leg}", R"({"distance":{value}})",
        "orders/{order}/movements/{leg}#/distance" },
    { "POST orders/:id/movements", "distance", "orders/{order}/movements", R"({"distance":{value}})",
        "orders/{order}/counters#/movements" },
    { "POST orders/:id/movements/bulk", "distance", "orders/{order}/movements/bulk",
        R"([{"distance":{value}}])", "orders/{order}/counters#/movements" },
    { "POST orders/:id/movements/:id/add-empty-move", "distance", "orders/{order}/movements/{leg}/add-empty-move",
        R"({"locationId":{yard},"endDate":"2099-01-05T08:00:00.000Z","emptyDistance":{value}})",
        "orders/{order}/counters#/movements" },
    { "POST orders/:id/movements/save-miles", "distance", "orders/{order}/movements/save-miles",
        R"({"routes":[{"routeId":{leg},"distance":{value},"coordinates":{route}}]})",
        "orders/{order}/movements/{leg}#/distance" },
    { "POST orders/:id/stops/dispatch", "distance", "orders/{order}/stops/dispatch",
        R"({"stops":[{"id":{stop}}],"routes":[{"routeId":1,"distance":{value},"coordinates":{route}}]})",
        "orders/{order}/movements/{leg}#/distance,orders/{order}#/status" },
    { "POST orders/:id/preplanning-miles", "distance", "orders/{order}/preplanning-miles",
        R"({"routes":[{"routeId":1,"distance":{value},"coordinates":{route}}]})",
        "orders/{order}#/preplanningRoutes,orders/{order}#/loadedMiles",
        "the planned route of an order with legs is no mile of it: its legs' miles are" },
    { "POST orders/:id/movements/:id/update-pay-unit", "payUnit", "orders/{order}/movements/{leg}/update-pay-unit",
        R"({"payUnit":{value}})", "orders/{order}/movements/{leg}#/payUnit" },
    { "POST orders/:id/movements/:id/update-driver-pay-method", "driverPayValue",
        "orders/{order}/movements/{leg}/update-driver-pay-method",
        R"({"driverId":{driver},"payMethod":5,"payValue":{value},"payValue2":0})",
        "orders/{order}/movements/{leg}#/driverPayValue",
        "a driver's pay on a leg is the pay run's, booked whatever its order's state; a settlement's lock holds" },
};
// clang-format on

// The roads under an order's legs that take no number of the leg.
const std::map<std::string, std::string> legRoadsWithoutNumbers = {
    { "DELETE orders/:id/movements/:id", "deletes the leg" },
    { "POST orders/:id/movements/:id/delete-empty-move", "deletes an empty move" },
};

// Every road of the records' table that writes an order's legs.
std::set<std::string> legRoadsOf(const RecordDispatch &table)
{
    std::set<std::string> roads;
    for (const RecordDispatch::Entry &entry : table.entries()) {
        const std::string &method = entry.shape.method;
        const std::string &shape = entry.shape.shape;
        if (method == "GET" || method == "HEAD")
            continue;
        if (shape.rfind("orders/:id/movements", 0) == 0 || shape == "orders/:id/stops/dispatch"
            || shape == "orders/:id/preplanning-miles")
            roads.insert(method + " " + shape);
    }
    return roads;
}

// The order a road is sent to, and the leg, stop, route and driver the
// road's request names.
std::string roadFilled(RoadWorld &world, std::string text, const std::string &order, const std::string &value)
{
    for (const auto &[part, name] : std::map<std::string, std::string> { { "{leg}", " leg" }, { "{stop}", " stop" },
             { "{route}", " route" }, { "{driver}", " driver" }, { "{order}", "" } })
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part))
            text.replace(at, part.size(), "{" + order + name + "}");
    for (std::size_t at = text.find("{value}"); at != std::string::npos; at = text.find("{value}"))
        text.replace(at, 7, value);
    return world.filled(text);
}

TEST(BodyRoads, EveryLegRoadOfTheTableIsListed)
{
    RoadWorld &world = RoadWorld::get();
    std::set<std::string> listed;
    for (const NumberRoad &road : numberRoads)
        listed.insert(road.shape);
    for (const std::string &road : legRoadsOf(world.table()))
        EXPECT_TRUE(listed.count(road) || legRoadsWithoutNumbers.count(road))
            << road << " writes an order's legs: list it with the number it takes, or why it takes none";
    for (const std::string &road : listed)
        EXPECT_TRUE(legRoadsOf(world.table()).count(road)) << road << " is no declared road";
}

// Each road that takes a number of a leg from its body answers as the
// leg's plain write of that field does: refused for a user without the
// field's right, for a value outside the field's domain and on an order its
// state locks, and nothing of it stored.
TEST(BodyRoads, EachAsksTheFieldsRightDomainAndLocksAsItsPlainWrite)
{
    RoadWorld &world = RoadWorld::get();
    struct Attempt
    {
        const char *what;
        const char *user;
        const char *order;
        const char *value;
        int status;
    };
    const Attempt attempts[] = {
        { "without the field's right", roadsDataEntry, "assigned", "5000", 403 },
        { "outside the field's domain", roadsAdmin, "assigned", "-5", 400 },
        { "on an order its state locks", roadsAdmin, "readyToBill", "5000", 409 },
    };
    for (const NumberRoad &road : numberRoads) {
        for (const Attempt &attempt : attempts) {
            SCOPED_TRACE(std::string(road.shape) + " " + attempt.what);
            if (attempt.status == 409 && road.unlocked)
                continue;
            const std::string method = std::string(road.shape).substr(0, std::string(road.shape).find(' '));
            const std::string path = roadFilled(world, road.path, attempt.order, attempt.value);
            const std::string body = roadFilled(world, road.body, attempt.order, attempt.value);
            ASSERT_EQ((path + body).find('{' + std::string(attempt.order)), std::string::npos) << path << body;
            std::vector<std::string> kept;
            for (const std::string &named : DemoWorld::listed(road.kept))
                kept.push_back(roadFilled(world, named, attempt.order, attempt.value));
            std::vector<nlohmann::json> before;
            for (const std::string &named : kept)
                before.push_back(world.kept(named));
            const Reply reply = world.send(attempt.user, method, path, body);
            EXPECT_EQ(reply.status, attempt.status) << reply.body.substr(0, 300);
            EXPECT_FALSE(reply.message().empty()) << reply.body.substr(0, 300);
            for (std::size_t i = 0; i < kept.size(); ++i)
                EXPECT_EQ(world.kept(kept[i]), before[i]) << kept[i];
            // The leg's own form answers the same for the same value.
            if (std::string(road.field) != "driverPayValue") {
                const Reply plain = world.send(attempt.user, "PUT",
                    roadFilled(world, "orders/{order}/movements/{leg}", attempt.order, attempt.value),
                    "{\"" + std::string(road.field) + "\":" + attempt.value + "}");
                EXPECT_EQ(plain.status, reply.status) << plain.body.substr(0, 300);
            }
        }
    }
}

// A user without the distance right dispatches over the route the map
// drew: the leg runs the router's measure of it, whatever close figure he
// sends; the manager, who may edit distances, sets his own.
TEST(BodyRoads, ADispatchStoresTheRoutersMilesUnlessItsUserMaySetHisOwn)
{
    RoadWorld &world = RoadWorld::get();
    struct Case
    {
        const char *number;
        const char *user;
        double sent;   // 0: the route's stored miles as the map gave them
        double stored; // 0: the stored miles again
    };
    // Two assigned orders of the demo with one planned loaded leg each.
    const Case cases[] = { { "NW-1008", roadsCoordinator, 0, 0 }, { "NW-1014", roadsManager, 777.5, 777.5 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const std::string order = "orders/" + std::to_string(world.orderNamed(c.number));
        ASSERT_NE(order, "orders/0");
        const std::int64_t stop = world.firstOf(order + "/stops");
        const std::int64_t legId = world.firstOf(order + "/movements", { { "status", { { "$eq", "Loaded" } } } });
        const nlohmann::json leg = world.read(order + "/movements/" + std::to_string(legId));
        ASSERT_TRUE(leg.value("distance", nlohmann::json()).is_number()) << leg.dump().substr(0, 300);
        const double measured = leg["distance"].get<double>();
        const double sent = c.sent ? c.sent : measured + 0.004;
        const nlohmann::json body = { { "stops", { { { "id", stop } } } },
            { "routes",
                { { { "routeId", 1 }, { "distance", sent }, { "coordinates", leg["waypoints"] } } } } };
        const Reply reply = world.send(c.user, "POST", order + "/stops/dispatch", body.dump());
        ASSERT_EQ(reply.status, 200) << reply.body.substr(0, 300);
        const nlohmann::json after = world.read(order + "/movements/" + std::to_string(legId));
        EXPECT_NEAR(after.value("distance", 0.0), c.stored ? c.stored : measured, 0.0005);
        EXPECT_EQ(after.value("locked", false), true);
    }
}

// Order NW-1001's truck drops its trailer at Fleet Yard D&H on an empty
// move, and the move is deleted again: the trailer stands in no pool.
TEST(BodyRoads, ADeletedEmptyMoveTakesBackItsTrailerDrop)
{
    RoadWorld &world = RoadWorld::get();
    const std::string order = world.filled("orders/{assigned}");
    const std::string pool = world.filled("locations/{yard}/trailer-pool");
    const auto trailersIn = [&] {
        std::set<std::string> trailers;
        for (const nlohmann::json &row : DemoWorld::recordsOf(world.read(pool)))
            if (row.value("trailer", nlohmann::json()).is_string())
                trailers.insert(row["trailer"].get<std::string>());
        return trailers;
    };
    const std::set<std::string> before = trailersIn();
    const Reply added = world.send(roadsAdmin, "POST", world.filled(order + "/movements/{assigned leg}/add-empty-move"),
        world.filled(R"({"locationId":{yard},"endDate":"2099-01-05T08:00:00.000Z","dropAndHookTrailer":true})"));
    ASSERT_EQ(added.status, 200) << added.body.substr(0, 300);
    const std::set<std::string> dropped = trailersIn();
    ASSERT_GT(dropped.size(), before.size()) << "the drop is booked in the yard's pool";
    const Reply removed = world.send(roadsAdmin, "POST",
        order + "/movements/" + std::to_string(added.json.value("id", 0)) + "/delete-empty-move", "");
    ASSERT_EQ(removed.status, 200) << removed.body.substr(0, 300);
    EXPECT_EQ(trailersIn(), before);
}

// The rights of a user as the staff page stores them: right i is bit i of
// the hexadecimal text, the highest bit of its first digit first.
std::string roadsRightsText(const std::set<int> &rights)
{
    std::string text;
    for (const int right : rights) {
        if (right <= 0)
            continue;
        if (text.size() < std::size_t(right / 4 + 1))
            text.resize(std::size_t(right / 4 + 1), '0');
        char &digit = text[std::size_t(right / 4)];
        digit = "0123456789abcdef"[std::stoi(std::string(1, digit), nullptr, 16) | (8 >> (right % 4))];
    }
    return text;
}

// Every link road of a driver's, truck's or trailer's tabs (the records'
// table's POST and DELETE of "<owner>/:id/<tab>/:id") changes the linked
// record: a user who may edit the owner but not the linked kind is refused
// both ways, and the record stays where it was.
TEST(LinkRoads, EveryLinkRoadAsksTheLinkedKindsEditRight)
{
    RoadWorld &world = RoadWorld::get();
    const std::regex linkShape("^(drivers|trucks|trailers)/:id/([a-z-]+)/:id$");
    const std::string userId
        = std::to_string(world.firstOf("users", { { "email", { { "$eq", roadsCoordinator } } } }));
    // Her own rights come back at the end, for the other tables of this world.
    const nlohmann::json own = world.read("users/" + userId).value("rights", nlohmann::json(""));
    const std::map<std::string, std::string> ownerFields
        = { { "drivers", "driverId" }, { "trucks", "truckId" }, { "trailers", "trailerId" } };
    std::set<std::string> tried;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        std::smatch parts;
        const std::string &shape = entry.shape.shape;
        if ((entry.shape.method != "POST" && entry.shape.method != "DELETE") || !std::regex_match(shape, parts, linkShape))
            continue;
        const std::string owner = parts[1], tab = parts[2];
        // The records the owner holds itself (its comments, charges) are no link.
        const auto linkedRights = gate::kindRights(tab);
        if (!entry.ownerKind.empty() || !linkedRights || !tried.insert(owner + "/" + tab).second)
            continue;
        SCOPED_TRACE(owner + "/:id/" + tab);
        const auto ownerRights = gate::kindRights(owner);
        ASSERT_TRUE(ownerRights);
        ASSERT_NE(linkedRights->edit, ownerRights->edit) << "the linked kind's edit right is its own";
        // The coordinator, with the owner's view and edit rights and the
        // linked kind's view right alone.
        const Reply granted = world.send(roadsAdmin, "PUT", "users/" + userId,
            nlohmann::json { { "rights",
                roadsRightsText({ ownerRights->view, ownerRights->edit, linkedRights->view }) } }
                .dump());
        ASSERT_EQ(granted.status, 200) << granted.body.substr(0, 300);
        // A linked record of the kind, on its owner.
        const std::string field = ownerFields.at(owner);
        std::int64_t record = 0, holder = 0;
        for (const nlohmann::json &row : DemoWorld::recordsOf(
                 world.read(tab + "/list?limit=500&sort=id||ASC&fields=id," + field)))
            if (row.value(field, nlohmann::json()).is_number_integer()) {
                record = row["id"].get<std::int64_t>();
                holder = row[field].get<std::int64_t>();
                break;
            }
        if (!record) {
            record = world.firstOf(tab);
            holder = world.firstOf(owner);
            ASSERT_TRUE(record && holder) << "the demo has a record of " << tab << " and of " << owner;
            const std::string link = owner + "/" + std::to_string(holder) + "/" + tab + "/" + std::to_string(record);
            ASSERT_EQ(world.send(roadsAdmin, "POST", link).status, 200) << link;
        }
        const std::string path = owner + "/" + std::to_string(holder) + "/" + tab + "/" + std::to_string(record);
        const std::string kept = tab + "/" + std::to_string(record) + "#/" + field;
        const nlohmann::json before = world.kept(kept);
        for (const char *method : { "DELETE", "POST" }) {
            const Reply reply = world.send(roadsCoordinator, method, path);
            EXPECT_EQ(reply.status, 403) << method << " " << path << ": " << reply.body.substr(0, 300);
            EXPECT_EQ(world.kept(kept), before) << method << " " << path;
        }
    }
    EXPECT_EQ(world.send(roadsAdmin, "PUT", "users/" + userId, nlohmann::json { { "rights", own } }.dump()).status,
        200);
    EXPECT_TRUE(tried.count("drivers/tolls") && tried.count("trucks/tolls") && tried.count("trailers/claims"))
        << "the table lists the tabs' link roads";
}

} // namespace
} // namespace localserver::test
