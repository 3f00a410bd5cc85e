/*
 * Tests orders that move parts from one warehouse to another, together with the stock sums and
 * serial number checks they depend on. The set-up looks up two demo warehouses and two parts by
 * name and barcode, and the tests build their orders from those ids. One part is stocked by
 * quantity alone and the other by serial number, because the rules for a line differ between the
 * two. Lines are added, changed and removed through the order's own path, and the order is then
 * read back to see the result.
 */
#include "RecordTest.h"

#include "demo/DemoData.h"

namespace localserver::test {
namespace {

// The demo shop: Northwind's two warehouses, its parts and their stock.
class TransitionOrders : public RecordTest
{
protected:
    void SetUp() override
    {
        // Has to run first: the lookups below already send requests through the base fixture.
        RecordTest::SetUp();
        const Reply warehouses = get("warehouses/list", { { "fields", "id,name,userId,assigneeName" } });
        // A fatal failure in SetUp keeps the test's body from running, so no test goes on with ids
        // that were not found.
        ASSERT_EQ(warehouses.status, 200) << warehouses.body;
        for (const auto &w : warehouses.json["items"]) {
            if (w["name"] == "Main Warehouse")
                main = w["id"].get<std::int64_t>();
            if (w["name"] == "Shop Warehouse")
                shop = w["id"].get<std::int64_t>();
        }
        // Zero still means "not found" at this point, so a renamed demo warehouse stops the test
        // here instead of failing later with an odd status.
        ASSERT_TRUE(main && shop);
        const Reply parts = get("parts/list", { { "fields", "id,barcode" }, { "limit", "100" } });
        for (const auto &p : parts.json["items"]) {
            // Barcodes are compared as text, which keeps their leading zero.
            if (p["barcode"] == "0712345000017")
                airFilter = p["id"].get<std::int64_t>();
            if (p["barcode"] == "0712345000024")
                alternator = p["id"].get<std::int64_t>();
        }
        ASSERT_TRUE(airFilter && alternator);
    }

    std::string order(std::int64_t id) { return "transition-orders/" + std::to_string(id); }

    // A valid order from the main to the shop warehouse. The parts must be an array; callers
    // change single fields of the result to build the refused variants.
    nlohmann::json newOrder(const nlohmann::json &parts)
    {
        return { { "date", "2026-04-01T09:00:00Z" }, { "warehouseFromId", main }, { "warehouseToId", shop },
            { "parts", parts } };
    }

    // The parts listed for the warehouse with the quantity sums.
    std::map<std::string, std::pair<double, double>> stock(std::int64_t warehouse)
    {
        // A warehouse of 0 gives the sums over all warehouses, which QuantitySumsArePerWarehouse
        // uses.
        const Reply list = get("parts/list",
            { { "fields", "id,name,quantitySum,quantitySumBySerialNumber" }, { "limit", "100" },
                { "warehouseId", std::to_string(warehouse) } });
        EXPECT_EQ(list.status, 200) << list.body;
        std::map<std::string, std::pair<double, double>> out;
        // Keyed by the part's name. The pair holds the whole quantity first and then the share of
        // it that has serial numbers.
        for (const auto &p : list.json["items"])
            out[p["name"].get<std::string>()]
                = { p["quantitySum"].get<double>(), p["quantitySumBySerialNumber"].get<double>() };
        return out;
    }

    // The ids differ between runs or seeds at will, so they are looked up in SetUp and never
    // written into a test.
    std::int64_t main = 0;
    std::int64_t shop = 0;
    std::int64_t airFilter = 0;
    std::int64_t alternator = 0;
};

// A warehouse's user is a staff user record of the company, which the sign-in
// names as "userRecordId": Blue Canyon's dispatcher signs in as another id.
TEST_F(TransitionOrders, WarehousesBelongToTheirUsers)
{
    // Logs in instead of using the fixture's credentials, because the answer's user object carries
    // the record id. A missing id gives 0, which then matches none of the expected warehouses.
    const auto recordOf = [&](const char *email) {
        const Reply signedIn = client().login(email, DemoData::password);
        EXPECT_EQ(signedIn.status, 200) << signedIn.body;
        return signedIn.json["user"].value("userRecordId", std::int64_t(0));
    };
    // The id goes into the search as a number, so user 7 gives {"userId": {"$eq": 7}}.
    const auto listed = [&](std::int64_t user, bool otherCompany) {
        return get("warehouses/list",
            { { "fields", "name,assigneeName" },
                { "search", R"({"userId": {"$eq": )" + std::to_string(user) + "}}" } },
            otherCompany);
    };
    const Reply shopUser = listed(recordOf("shop@northwind.example.com"), false);
    ASSERT_EQ(shopUser.status, 200) << shopUser.body;
    EXPECT_EQ(values(shopUser.json["items"], "name"), (std::vector<std::string> { "Shop Warehouse" }));
    EXPECT_EQ(shopUser.json["items"][0]["assigneeName"], "Shane Shop");
    const std::int64_t blake = recordOf("dispatch@bluecanyon.example.com");
    // The two ids must differ here, or the test could not tell a warehouse linked to the user
    // record from one linked to the sign-in's id.
    ASSERT_NE(blake, blue.userId);
    const Reply other = listed(blake, true);
    EXPECT_EQ(values(other.json["items"], "name"),
        (std::vector<std::string> { "Canyon Main Warehouse", "Canyon Yard Stores" }));
    EXPECT_EQ(values(other.json["items"], "assigneeName"), (std::vector<std::string> { "Blake Canyon", "Blake Canyon" }));
}

TEST_F(TransitionOrders, QuantitySumsArePerWarehouse)
{
    const auto inMain = stock(main);
    // No air filter has a serial number, so the second figure is 0, while the three alternators
    // all have one.
    EXPECT_EQ(inMain.at("Air Filter"), std::make_pair(12.0, 0.0));
    EXPECT_EQ(inMain.at("Alternator"), std::make_pair(3.0, 3.0));
    const auto inShop = stock(shop);
    EXPECT_EQ(inShop.at("Air Filter"), std::make_pair(4.0, 0.0));
    EXPECT_EQ(inShop.count("Alternator"), 0u); // neither its home nor stocked there
    const auto everywhere = stock(0);
    // 12 in the main warehouse and 4 in the shop make 16.
    EXPECT_EQ(everywhere.at("Air Filter"), std::make_pair(16.0, 0.0));
    // The page's filter: parts the warehouse has units of.
    const Reply serial = get("parts/list",
        { { "fields", "name" }, { "warehouseId", std::to_string(main) },
            { "search", R"({"quantitySumBySerialNumber": {"$ne": 0}})" } });
    ASSERT_EQ(serial.status, 200) << serial.body;
    // The air filter is left out although 12 are in stock, because the filter looks at the units
    // with serial numbers and its sum there is 0.
    EXPECT_EQ(
        values(serial.json["items"], "name"), (std::vector<std::string> { "Alternator", "Turbocharger" }));
}

TEST_F(TransitionOrders, SerialNumberInUseCountsTheWarehouseUnits)
{
    // The part's id follows "warehouses/" in this path and the warehouse's id follows "parts/".
    // Keep that order: the expected counts depend on it.
    const auto count = [&](std::int64_t part, std::int64_t warehouse, const std::string &serial) {
        const Reply reply = get("warehouses/" + std::to_string(part) + "/parts/" + std::to_string(warehouse)
                + "/serial-number-in-use",
            { { "serialNumber", serial } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        // The default of -1 keeps an answer without a count apart from a true count of 0.
        return reply.json.value("count", -1);
    };
    EXPECT_EQ(count(alternator, main, "ALT-1002"), 1);
    // The same serial number counts in the main warehouse but not in the shop, so the count
    // belongs to one warehouse and not to the part as a whole.
    EXPECT_EQ(count(alternator, shop, "ALT-1002"), 0);
    EXPECT_EQ(count(alternator, main, "ALT-9999"), 0);
    EXPECT_EQ(get("warehouses/99999/parts/" + std::to_string(main) + "/serial-number-in-use",
                  { { "serialNumber", "x" } })
                  .status,
        404);
}

TEST_F(TransitionOrders, CreateReadAndChangeLines)
{
    // A part without serial numbers sends an empty one and may have any quantity above zero; a
    // line with a serial number stands for a single unit.
    const nlohmann::json air = { { "partId", airFilter }, { "quantity", 2 }, { "serialNumber", "" } };
    const nlohmann::json serial
        = { { "partId", alternator }, { "quantity", 1 }, { "serialNumber", "ALT-1002" } };
    const Reply created = send("POST", "transition-orders", newOrder(nlohmann::json::array({ air, serial })));
    ASSERT_EQ(created.status, 200) << created.body;
    ASSERT_TRUE(created.json.is_object()) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    const Reply read = get(order(id));
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["warehouseFromId"], main);
    ASSERT_EQ(read.json["parts"].size(), 2u) << read.body;
    // The lines come back in the order they were sent, with the part's own data merged in. The two
    // line ids below rely on that order.
    EXPECT_EQ(read.json["parts"][1]["part"]["name"], "Alternator");
    EXPECT_EQ(read.json["parts"][1]["part"]["partNumber"], "ALT-8600");
    const std::string airLine = std::to_string(read.json["parts"][0]["id"].get<std::int64_t>());
    const std::string altLine = std::to_string(read.json["parts"][1]["id"].get<std::int64_t>());

    // Fractions are allowed for a part without a serial number.
    EXPECT_EQ(
        send("PUT", order(id) + "/parts/" + airLine + "/quantity", { { "quantity", 5.5 } }).status, 200);
    const Reply serialQuantity
        = send("PUT", order(id) + "/parts/" + altLine + "/quantity", { { "quantity", 2 } });
    EXPECT_EQ(serialQuantity.status, 400);
    EXPECT_EQ(serialQuantity.message(), "Can not edit quantity of part with Serial Number!");

    // A serial number is listed once per part and must be in the source warehouse.
    const Reply again = send("POST", order(id) + "/parts",
        { { "partId", alternator }, { "quantity", 1 }, { "serialNumber", "ALT-1002" } });
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(again.message(), "Serial Number is already in use!");
    const Reply elsewhere = send("POST", order(id) + "/parts",
        { { "partId", alternator }, { "quantity", 1 }, { "serialNumber", "ALT-9999" } });
    EXPECT_EQ(elsewhere.status, 400);
    EXPECT_EQ(elsewhere.message(), "There are no parts with this serial number in the selected warehouse");
    // ALT-1003 is in the source warehouse and not yet on the order, so it passes both checks and
    // becomes the third line.
    EXPECT_EQ(send("POST", order(id) + "/parts",
                  { { "partId", alternator }, { "quantity", 1 }, { "serialNumber", "ALT-1003" } })
                  .status,
        200);

    const Reply lines = get(order(id) + "/parts");
    ASSERT_EQ(lines.json.size(), 3u);
    EXPECT_EQ(lines.json[0]["quantity"], 5.5);

    EXPECT_EQ(send("DELETE", order(id) + "/parts/" + altLine).status, 200);
    // Index 2 is the ALT-1003 line. Once it is gone the air filter's line is the only one left,
    // and an order must keep at least one, hence the 409 below.
    const std::string lastButOne = std::to_string(lines.json[2]["id"].get<std::int64_t>());
    EXPECT_EQ(send("DELETE", order(id) + "/parts/" + lastButOne).status, 200);
    const Reply last = send("DELETE", order(id) + "/parts/" + airLine);
    EXPECT_EQ(last.status, 409);
    EXPECT_EQ(last.message(), "Cannot remove last part! At least one part required!");

    // Swaps the two warehouses without sending any parts; the remaining line stays on the order,
    // as the list shows.
    const Reply moved = send("PUT", order(id),
        { { "date", "2026-04-02T10:00:00Z" }, { "warehouseFromId", shop }, { "warehouseToId", main } });
    EXPECT_EQ(moved.status, 200) << moved.body;
    const Reply list = get("transition-orders/list",
        { { "fields", "id,warehouseFromName,warehouseToName,userFrom,partNumbers" },
            { "search", R"({"id": {"$eq": )" + std::to_string(id) + "}}" } });
    ASSERT_EQ(list.json["items"].size(), 1u);
    EXPECT_EQ(list.json["items"][0]["warehouseFromName"], "Shop Warehouse");
    // The sender's name follows the new source warehouse, whose user is Shane Shop.
    EXPECT_EQ(list.json["items"][0]["userFrom"], "Shane Shop");
    // Both alternator lines were removed, so the air filter's number stands alone.
    EXPECT_EQ(list.json["items"][0]["partNumbers"], "AF-25557");
}

TEST_F(TransitionOrders, RefusedOrders)
{
    // A good line from which each refused case differs in one value, so the 400 can be put down to
    // that value.
    const nlohmann::json line = { { "partId", airFilter }, { "quantity", 1 }, { "serialNumber", "" } };
    nlohmann::json same = newOrder(nlohmann::json::array({ line }));
    // The source is the main warehouse as well, and an order must not move parts to where they
    // already are.
    same["warehouseToId"] = main;
    EXPECT_EQ(send("POST", "transition-orders", same).status, 400);
    EXPECT_EQ(send("POST", "transition-orders", newOrder(nlohmann::json::array())).status, 400);
    nlohmann::json zero = line;
    zero["quantity"] = 0;
    EXPECT_EQ(send("POST", "transition-orders", newOrder(nlohmann::json::array({ zero }))).status, 400);
    nlohmann::json unknown = line;
    unknown["partId"] = 99999999;
    EXPECT_EQ(send("POST", "transition-orders", newOrder(nlohmann::json::array({ unknown }))).status, 400);
    // Another company's order is not there.
    const Reply stored = get("transition-orders/list", { { "fields", "id" } });
    // The first item is read below, so an empty list has to stop the test here.
    ASSERT_FALSE(stored.json["items"].empty());
    const Credentials owner = client().signIn("owner@example.com", "bluecanyon");
    // Answers 404 and not 403, so the other company does not learn that the order exists.
    EXPECT_EQ(client()
                  .get(order(stored.json["items"][0]["id"].get<std::int64_t>()), TestClient::bearer(owner))
                  .status,
        404);
    // A user without the transition order rights.
    const Credentials safety = client().signIn("safety@northwind.example.com");
    // The order itself is a valid one, so the 403 comes from the user's rights.
    EXPECT_EQ(client()
                  .send("POST", "transition-orders", newOrder(nlohmann::json::array({ line })).dump(),
                      TestClient::bearer(safety))
                  .status,
        403);
}

} // namespace
} // namespace localserver::test
