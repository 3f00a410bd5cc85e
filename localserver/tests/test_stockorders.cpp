/*
 * Sends stock orders and transition orders to the server and checks how they change the stock of
 * the demo shop. The fixture looks up the ids of warehouses, parts and one vendor order by name.
 * Most tests then take `units` before a request and compare it with `units` after, so they follow
 * the demo's own quantities. Refused requests are checked by status, in places by message too, and
 * two tests sign in as other demo users to check rights.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The demo shop's stock orders and what they and the transition orders do
// to the stock: Northwind's Main and Shop Warehouse, the parts Oil Filter,
// Brake Chamber and Alternator, the vendor Midwest Truck Parts and its order
// MTP-4410 (ALT-1001 and ALT-1002).
class StockOrders : public RecordTest
{
protected:
    void SetUp() override
    {
        // The base's set-up goes first, because the lookups below already send requests.
        RecordTest::SetUp();
        const Reply warehouses = get("warehouses/list", { { "fields", "id,name" } });
        for (const auto &w : warehouses.json["items"]) {
            if (w["name"] == "Main Warehouse")
                main = w["id"].get<std::int64_t>();
            if (w["name"] == "Shop Warehouse")
                shop = w["id"].get<std::int64_t>();
        }
        // Parts beyond the first 100 of the list would be missing from the map.
        const Reply catalogue = get("parts/list", { { "fields", "id,name" }, { "limit", "100" } });
        for (const auto &p : catalogue.json["items"])
            parts[p["name"].get<std::string>()] = p["id"].get<std::int64_t>();
        const Reply orders = get("stock-orders/list", { { "fields", "id,invoiceNumber" } });
        for (const auto &o : orders.json["items"])
            if (o["invoiceNumber"] == "MTP-4410")
                firstBuy = o["id"].get<std::int64_t>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an id
        // of 0 for these records.
        ASSERT_TRUE(main && shop && firstBuy && parts.count("Oil Filter") && parts.count("Brake Chamber"));
    }

    // The part's units in the warehouse (0: all of them), as the lists sum them.
    double units(const std::string &part, std::int64_t warehouse)
    {
        const Reply list = get("parts/list",
            { { "fields", "id,name,quantitySum" }, { "limit", "100" }, { "warehouseId", std::to_string(warehouse) } });
        for (const auto &p : list.json["items"])
            if (p["name"] == part)
                return p["quantitySum"].get<double>();
        // A part that the list leaves out counts as 0, the same as one listed with no units.
        return 0;
    }

    // `lines` has to be a JSON array even for a single line, which is why the callers spell out
    // json::array.
    nlohmann::json newOrder(std::int64_t warehouse, const nlohmann::json &lines)
    {
        return { { "date", "2026-04-02T09:00:00Z" }, { "invoiceNumber", "T-1" }, { "warehouseId", warehouse },
            { "parts", lines } };
    }

    std::int64_t main = 0;
    std::int64_t shop = 0;
    std::int64_t firstBuy = 0;
    // Part ids by name. operator[] of std::map adds a missing name with the value 0, so a misspelt
    // part sends id 0 to the server instead of failing at the lookup.
    std::map<std::string, std::int64_t> parts;
};

TEST_F(StockOrders, BoughtUnitsJoinTheWarehouse)
{
    const double before = units("Brake Chamber", shop);
    const Reply created = send("POST", "stock-orders",
        newOrder(shop,
            nlohmann::json::array(
                { { { "partId", parts["Brake Chamber"] }, { "quantity", 3 }, { "price", 10.125 } } })));
    ASSERT_EQ(created.status, 200) << created.body;
    // 10.125 becomes 10.13 and three of them make 30.39; rounding only the sum, 30.375, would give
    // 30.38.
    EXPECT_EQ(created.json["total"], 30.39); // each price to cents
    EXPECT_EQ(units("Brake Chamber", shop), before + 3);
    const std::string id = std::to_string(created.json["id"].get<std::int64_t>());
    const Reply lines = get("stock-orders/" + id + "/parts");
    ASSERT_EQ(lines.json.size(), 1u);
    EXPECT_EQ(lines.json[0]["part"]["name"], "Brake Chamber");
    const std::string line = std::to_string(lines.json[0]["id"].get<std::int64_t>());
    // The new quantity replaces the old one, so the stock ends 5 above the start and not 8. The
    // server has to book the difference of 2.
    EXPECT_EQ(send("PUT", "stock-orders/" + id + "/parts/" + line + "/quantity", { { "quantity", 5 } }).status, 200);
    EXPECT_EQ(units("Brake Chamber", shop), before + 5);
    // This is the order's single line, and deleting it by itself is refused. The delete-parts
    // route, tested below, is the way to empty an order.
    const Reply last = send("DELETE", "stock-orders/" + id + "/parts/" + line);
    EXPECT_EQ(last.status, 409);
    EXPECT_EQ(last.message(), "Cannot remove last part! At least one part required!");
    // A stored order keeps its warehouse.
    EXPECT_EQ(send("PUT", "stock-orders/" + id, { { "date", "2026-04-03T09:00:00Z" }, { "warehouseId", main } })
                  .status,
        200);
    // The PUT above answers 200 although it names another warehouse, so the status alone does not
    // show that the warehouse was left as it was.
    EXPECT_EQ(get("stock-orders/" + id).json["warehouseId"], shop);
}

TEST_F(StockOrders, SerialNumbersInUse)
{
    // The id in this path is the part's, although the route sits under stock-orders. The default
    // of -1 tells a reply without the field from 0, which means that no order holds the serial
    // number.
    const auto holder = [&](const std::string &serial) {
        const Reply reply = get("stock-orders/" + std::to_string(parts["Alternator"]) + "/serial-number-in-use",
            { { "serialNumber", serial } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.value("stockOrderId", std::int64_t(-1));
    };
    EXPECT_EQ(holder("ALT-1001"), firstBuy);
    // Serial numbers are compared with case: the same text in small letters is free.
    EXPECT_EQ(holder("alt-1001"), 0);
    EXPECT_EQ(holder("ALT-7777"), 0);
    // The refusal must name the order that holds the number, here the vendor's order found in
    // SetUp.
    const Reply taken = send("POST", "stock-orders",
        newOrder(main,
            nlohmann::json::array({ { { "partId", parts["Alternator"] }, { "quantity", 1 },
                { "serialNumber", "ALT-1002" } } })));
    EXPECT_EQ(taken.status, 400);
    EXPECT_EQ(taken.message(), "Serial Number is already in use by Stock Order " + std::to_string(firstBuy) + "!");
}

TEST_F(StockOrders, StoredTransfersMoveUnits)
{
    const double inMain = units("Oil Filter", main);
    const double inShop = units("Oil Filter", shop);
    const double everywhere = units("Oil Filter", 0);
    // This needs the demo stock as it was first loaded: the 5 Brake Chambers that
    // BoughtUnitsJoinTheWarehouse leaves in the shop must not be seen here.
    EXPECT_EQ(units("Brake Chamber", shop), 0);
    // One part id goes as a number and the other as a string; the server has to take both forms.
    const Reply moved = send("POST", "transition-orders",
        { { "date", "2026-04-02T10:00:00Z" }, { "warehouseFromId", main }, { "warehouseToId", shop },
            { "parts", nlohmann::json::array({ { { "partId", parts["Oil Filter"] }, { "quantity", 5 } },
                           { { "partId", std::to_string(parts["Brake Chamber"]) }, { "quantity", 2 } } }) } });
    ASSERT_EQ(moved.status, 200) << moved.body;
    // A part the warehouse had none of is listed there once some came.
    EXPECT_EQ(units("Brake Chamber", shop), 2);
    EXPECT_EQ(units("Oil Filter", main), inMain - 5);
    EXPECT_EQ(units("Oil Filter", shop), inShop + 5);
    // A transfer adds and removes the same 5 units, so the sum over the warehouses stays as it
    // was.
    EXPECT_EQ(units("Oil Filter", 0), everywhere);
    // A serial number moved away is no longer in the source warehouse.
    const Reply serial = send("POST", "transition-orders",
        { { "date", "2026-04-02T11:00:00Z" }, { "warehouseFromId", main }, { "warehouseToId", shop },
            { "parts", nlohmann::json::array({ { { "partId", parts["Alternator"] }, { "quantity", 1 },
                             { "serialNumber", "ALT-1002" } } }) } });
    ASSERT_EQ(serial.status, 200) << serial.body;
    // The part's id comes first in this path and the warehouse's second, although the path begins
    // with "warehouses". The default of -1 keeps a reply without a count from passing as 0.
    const auto count = [&](std::int64_t warehouse) {
        return get("warehouses/" + std::to_string(parts["Alternator"]) + "/parts/" + std::to_string(warehouse)
                   + "/serial-number-in-use",
            { { "serialNumber", "ALT-1002" } })
            .json.value("count", -1);
    };
    EXPECT_EQ(count(main), 0);
    EXPECT_EQ(count(shop), 1);
}

TEST_F(StockOrders, RightsAndParts)
{
    // These requests go through the client with a bearer of their own, since the fixture's `get`
    // and `send` are not given a user here.
    const Credentials safety = client().signIn("safety@northwind.example.com");
    EXPECT_EQ(client().get("stock-orders/" + std::to_string(firstBuy), TestClient::bearer(safety)).status, 403);
    EXPECT_EQ(client().get("parts/" + std::to_string(parts["Oil Filter"]), TestClient::bearer(safety)).status, 403);
    const Credentials shopUser = client().signIn("shop@northwind.example.com");
    EXPECT_EQ(client().get("stock-orders/" + std::to_string(firstBuy), TestClient::bearer(shopUser)).status, 200);

    const std::string oil = "parts/" + std::to_string(parts["Oil Filter"]);
    // Refused are a category without its closing dot, one that is not made of numbers, a warranty
    // of 65536, a warranty sent as text, and a quantity, which changes through orders and not
    // through the part.
    for (const nlohmann::json &refused : { nlohmann::json { { "category", "2.2" } },
             nlohmann::json { { "category", "two." } }, nlohmann::json { { "warranty", 65536 } },
             nlohmann::json { { "warranty", "12" } }, nlohmann::json { { "quantity", 4 } } })
        EXPECT_EQ(send("PUT", oil, refused).status, 400) << refused.dump();
    EXPECT_EQ(send("PUT", oil, { { "category", "2.2.2." }, { "warranty", 12 } }).status, 200);
    EXPECT_EQ(get(oil).json["warranty"], 12);
}

// "delete-parts" empties a stored order before its warehouse changes: every
// line and the units it bought go, the order stays. Refused: another body,
// an unknown order, a user who may not edit stock orders; none removes a line.
TEST_F(StockOrders, DeletePartsEmptiesAStoredOrder)
{
    const double before = units("Brake Chamber", shop);
    // Two lines with 3 units in total, so that the count of deleted lines differs from the count
    // of units.
    const Reply created = send("POST", "stock-orders",
        newOrder(shop,
            nlohmann::json::array(
                { { { "partId", parts["Brake Chamber"] }, { "quantity", 2 }, { "price", 5 } },
                    { { "partId", parts["Oil Filter"] }, { "quantity", 1 }, { "price", 4 } } })));
    ASSERT_EQ(created.status, 200) << created.body;
    const std::string path = "stock-orders/" + std::to_string(created.json["id"].get<std::int64_t>());
    ASSERT_EQ(units("Brake Chamber", shop), before + 2);

    const Credentials safety = client().signIn("safety@northwind.example.com");
    EXPECT_EQ(
        client().post(path + "/delete-parts", nlohmann::json::object(), TestClient::bearer(safety)).status,
        403);
    // A body that names a part is refused and not taken as a filter for what to delete.
    EXPECT_EQ(send("POST", path + "/delete-parts", { { "partId", parts["Oil Filter"] } }).status, 400);
    EXPECT_EQ(send("POST", "stock-orders/999999/delete-parts", nlohmann::json::object()).status, 404);
    // Checked before the accepted request, so a refusal that had removed a line would show.
    EXPECT_EQ(get(path + "/parts").json.size(), 2u);

    const Reply emptied = send("POST", path + "/delete-parts", nlohmann::json::object());
    ASSERT_EQ(emptied.status, 200) << emptied.body;
    // Counts lines and not units: 2, although 3 units leave the stock.
    EXPECT_EQ(emptied.json["deleted"], 2);
    EXPECT_EQ(get(path + "/parts").json.size(), 0u);
    // The order must still be found without any line, a state that deleting line by line does not
    // reach.
    EXPECT_EQ(get(path).status, 200);
    EXPECT_EQ(units("Brake Chamber", shop), before);
}

} // namespace
} // namespace localserver::test
