// The lists and members inside bodies that were found answered 2xx while
// they stored what no page sends or dropped it unsaid, each sent as its
// user: refused with a sentence that names the member, the record as it
// was; and what the pages send of them still taken.
#include "DemoWorld.h"

#include <gtest/gtest.h>

namespace localserver::test {
namespace {

// Both tests below run against one demo world, and they name records by their fields so that no
// row relies on a fixed id. The first test sends requests that must be refused, the second sends
// forms of like members that must be taken. What the second stores is not undone, so it stays in
// the world for whatever runs later in the same process.
class BodyListWorld : public DemoWorld
{
public:
    static BodyListWorld &get()
    {
        // Built on the first call and kept until the process ends. The constructor is private, so
        // outside code reaches the world through get() and both tests see the same data.
        static BodyListWorld world;
        return world;
    }

    // "{kind:field=value}" in a path stands for the id of that record (the
    // newest record of the kind when no field is named), innermost first.
    std::string named(const std::string &path) { return keyed(path, "id||DESC"); }

    static constexpr const char *bodyListAdmin = "admin@northwind.example.com";

private:
    BodyListWorld()
        : DemoWorld(4, true)
    { }
};

// The second test has this user's PUTs of a driver, a customer and a trailer answered 200, so a
// 400 to the same user on those records comes from the body and not from the role.
constexpr const char *bodyListCoordinator = "coordinator@northwind.example.com";

using BodyListRequest = RefusedRequest;

TEST(BodyLists, EachIsRefusedAsItsUserNamingTheMemberAndStoresNothing)
{
    BodyListWorld &world = BodyListWorld::get();
    const char *admin = BodyListWorld::bodyListAdmin;
    const std::string maria = "drivers/{drivers:lastName=Lopez}";
    const std::string fuel = "fuel-card-transactions/{fuel-card-transactions}";
    const std::string order = "orders/{orders:orderNumber=NW-1001}";
    // Names nest here: the order inside the braces is resolved first, and only then can its
    // movements be listed. If NW-1001 has id 12, the path becomes
    // orders/12/movements/{orders/12/movements} and then ends in the id of that order's newest
    // movement.
    const std::string leg = order + "/movements/{" + order + "/movements}";
    const std::string heartland = "customers/{customers:name=Heartland Foods}";
    const std::string trailer = "trailers/{trailers:unitNumber=5301}";
    // As JSON this is [1, {"id": 1}], a bare id and an object side by side in one list. The second
    // test sends driverGroups as objects alone and expects 200.
    const nlohmann::json mixed = nlohmann::json::array({ 1, { { "id", 1 } } });
    // Resolved ahead of the rows because the last of them does arithmetic on the id: for customer
    // 12 it sends 12.5, a number that no record can have as its id.
    const std::string customerId = world.named("{customers:name=Heartland Foods}");
    // The last two texts of a row differ where the member sent is not one to compare on the record
    // read. The new link and the new contact have no record yet, so their rows read the "total" of
    // a one-row list, which would grow if the POST stored anything.
    std::vector<BodyListRequest> requests = {
        { "a driver's groups that are no ids", bodyListCoordinator, "PUT", maria,
            { { "driverGroups", nlohmann::json::array({ 1.5, "abc", { { "id", "x" } } }) } }, 400, maria,
            "driverGroups", "driverGroups" },
        { "a driver's groups of ids and objects", bodyListCoordinator, "PUT", maria, { { "driverGroups", mixed } },
            400, maria, "driverGroups", "driverGroups" },
        { "a customer's groups of no record", bodyListCoordinator, "PUT", heartland,
            { { "groupIds", nlohmann::json::array({ 987654321 }) } }, 400, heartland, "groupIds", "groupIds" },
        { "a customer's sales users of no record", bodyListCoordinator, "PUT", heartland,
            { { "salesUserIds", nlohmann::json::array({ 987654321 }) } }, 400, heartland, "salesUserIds",
            "salesUserIds" },
        { "a link whose QuickBooks id is an object", admin, "POST", "quickbooks",
            { { "itemType", "CUSTOMER" }, { "itemId", 1 }, { "companyId", 1 }, { "qbListId", { { "a", 1 } } } },
            400, "quickbooks/list?limit=1&fields=id", "total", "qbListId" },
        { "a trailer's length below 0", bodyListCoordinator, "PUT", trailer, { { "length", -5 } }, 400, trailer,
            "length", "length" },
        { "a trailer's dimension of a member it has not", bodyListCoordinator, "PUT", trailer,
            { { "dimension", { { "length", -5 } } } }, 400, trailer, "length", "dimension.length" },
        { "an order's loaded miles below 0", bodyListCoordinator, "PUT", order, { { "loadedMiles", -5 } }, 400,
            order, "loadedMiles", "loadedMiles" },
        { "an order's loaded miles below 0 through the bulk door", bodyListCoordinator, "POST",
            "orders/bulk?answer=records",
            nlohmann::json::array({ { { "id", "{orders:orderNumber=NW-1001}" }, { "loadedMiles", -5 } } }), 400,
            order, "loadedMiles", "loadedMiles" },
        { "a contact's customer of a fraction", bodyListCoordinator, "POST", heartland + "/contacts",
            { { "name", "Fraction Contact" }, { "customerId", std::stoll(customerId) + 0.5 } }, 400,
            heartland + "/contacts/list?limit=1&fields=id", "total", "customerId" },
    };
    // Both methods are sent for the same record, so a check made on only one of the two roads
    // would show here.
    for (const char *method : { "PUT", "PATCH" }) {
        requests.push_back({ "a fuel-card row's groups of ids and objects", admin, method, fuel,
            { { "driverGroups", mixed } }, 400, fuel, "driverGroups", "driverGroups" });
        requests.push_back({ "a leg's groups of ids and objects", admin, method, leg, { { "driverGroups", mixed } },
            400, leg, "driverGroups", "driverGroups" });
    }
    // The record is named inside the body this time, by the "id" of the bulk row, so names have to
    // be resolved in bodies as well as in paths.
    requests.push_back({ "a fuel-card row's groups of ids and objects through the bulk door", admin, "POST",
        "fuel-card-transactions/bulk?answer=records",
        nlohmann::json::array({ { { "id", "{fuel-card-transactions}" }, { "driverGroups", mixed } } }), 400, fuel,
        "driverGroups", "driverGroups" });
    // The sort is the one named() uses, newest first, so a name without a field means the same
    // record in both tests.
    for (const BodyListRequest &r : requests)
        expectRefused(world, r, "id||DESC");
}

// What the pages send of the same members is taken: groups as objects with
// an "id", a customer's stored groups as ids, a trailer's length written
// to its dimension.
TEST(BodyLists, WhatThePagesSendIsStored)
{
    BodyListWorld &world = BodyListWorld::get();
    const char *admin = BodyListWorld::bodyListAdmin;
    const std::string group = world.named("{driver-groups}");
    const std::string maria = world.named("drivers/{drivers:lastName=Lopez}");
    // named() gives the id as text, and stoll turns it into a number so that the list is sent as
    // [{"id": 7}] and not with "7" in quotes.
    const Reply driver = world.send(bodyListCoordinator, "PUT", maria,
        nlohmann::json { { "driverGroups", { { { "id", std::stoll(group) } } } } }.dump());
    ASSERT_EQ(driver.status, 200) << driver.body.substr(0, 300);
    // The member is written as driverGroups but read back as groupIds, a plain list of numbers.
    // Comparing the whole list also shows that the PUT replaced the driver's groups and did not
    // add to them.
    EXPECT_EQ(world.send(admin, "GET", maria).json["groupIds"], nlohmann::json::array({ std::stoll(group) }));
    const std::string heartland = world.named("customers/{customers:name=Heartland Foods}");
    const std::string customerGroup = world.named("{customer-groups}");
    const Reply customer = world.send(bodyListCoordinator, "PUT", heartland,
        nlohmann::json { { "groupIds", { std::stoll(customerGroup) } } }.dump());
    ASSERT_EQ(customer.status, 200) << customer.body.substr(0, 300);
    // Here the direction is the reverse: plain ids go in as groupIds, and objects come back as
    // customerGroups.
    EXPECT_EQ(world.send(admin, "GET", heartland).json["customerGroups"][0]["id"], std::stoll(customerGroup));
    const std::string trailer = world.named("trailers/{trailers:unitNumber=5301}");
    const Reply measured = world.send(bodyListCoordinator, "PUT", trailer, nlohmann::json { { "length", 48 } }.dump());
    ASSERT_EQ(measured.status, 200) << measured.body.substr(0, 300);
    const Reply read = world.send(admin, "GET", trailer);
    EXPECT_EQ(read.json["length"], 48);
    // One value sent is read in two places, the trailer's own length and its dimension's
    // insideCargoLength. The dimension has no "length" member, which is why the first test expects
    // dimension.length to be refused.
    EXPECT_EQ(read.json["dimension"]["insideCargoLength"], 48);
}

} // namespace
} // namespace localserver::test
