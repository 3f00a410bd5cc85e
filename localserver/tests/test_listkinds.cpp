#include "RecordTest.h"

#include "records/kinds/ListFields.h"

#include <cctype>
#include <regex>
#include <set>

namespace localserver::test {
namespace {

class ListKinds : public RecordTest
{
};

// "pickupCity" -> "Pickup City": how a made-up value would begin.
std::string words(const std::string &name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i == 0)
            out += char(std::toupper(static_cast<unsigned char>(c)));
        else if (std::isupper(static_cast<unsigned char>(c))
            && !std::isupper(static_cast<unsigned char>(name[i - 1])))
            out += std::string(" ") + c;
        else
            out += c;
    }
    return out;
}

// Every path the client lists answers its list with the fields its lists
// show and has demo rows in both companies; no listed text is a field's
// name with a number ("Pickup Name 24").
// Every list answers its fields in both companies, and no demo row holds a
// made-up value ("Ticket number 2"). Northwind's lists have rows, each one
// a record its own domain wrote; the movements and staff charges lists keep
// none of their own. Blue Canyon, a small company, leaves many lists empty.
TEST_F(ListKinds, EveryListedPathListsItsFieldsWithDemoRows)
{
    const std::set<std::string> withoutRows { "movements" };
    for (const ListKind &kind : listKinds()) {
        SCOPED_TRACE(kind.path);
        std::string fields = "id";
        for (const ListField &field : kind.fields)
            fields += std::string(",") + field.name;
        // Blue Canyon's dispatcher holds no tender rights: its owner reads them.
        const Reply north = get(std::string(kind.path) + "/list", { { "fields", fields }, { "limit", "0" } });
        // Nor its settlements or change log (Settlements History, Changes
        // Log), nor the shop's orders (Work, Stock and Transition Orders: View).
        const std::set<std::string> ownersOnlyPaths { "edi-tenders", "settlements", "changes-logs",
            "work-orders", "stock-orders", "transition-orders" };
        const bool ownersOnly = ownersOnlyPaths.count(kind.path) != 0;
        const Reply blue = ownersOnly
            ? client().get(std::string(kind.path) + "/list?fields=" + fields + "&limit=0",
                TestClient::bearer(client().signIn("owner@example.com", "bluecanyon")))
            : get(std::string(kind.path) + "/list", { { "fields", fields }, { "limit", "0" } }, true);
        for (const Reply *reply : { &north, &blue }) {
            EXPECT_EQ(reply->status, 200) << reply->body;
            if (reply->status != 200)
                continue;
            for (const ListField &field : kind.fields) {
                const std::regex madeUp(words(field.name) + " [0-9]+");
                // A field the user may not read is absent from the row.
                for (const auto &item : reply->json["items"])
                    if (const auto value = item.find(field.name); value != item.end() && value->is_string()) {
                        EXPECT_FALSE(std::regex_match(value->get<std::string>(), madeUp))
                            << field.name << ": " << *value;
                    }
            }
        }
        if (!withoutRows.count(kind.path)) {
            EXPECT_FALSE(north.json["items"].empty());
        }
    }
}

TEST_F(ListKinds, NamesComeThroughRelations)
{
    const auto customer = seed("customers", { { { "name", "Relay Foods" } } })[0];
    const auto driver = seed("drivers", { { { "firstName", "Kim" }, { "lastName", "Ortiz" } } })[0];
    // An order as its dispatch left it.
    const auto order = storeAsService(
        "orders", { { { "orderNumber", "R-1" }, { "customerId", customer }, { "driverId", driver } } })[0];
    const Reply reply = get("orders/list",
        { { "fields", "id,billCustomerName,driverName,orderTrucks" },
            { "search", R"({"billCustomerName": {"$eq": "Relay Foods"}})" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(reply.json["items"].size(), 1u);
    EXPECT_EQ(reply.json["items"][0]["id"], order);
    EXPECT_EQ(reply.json["items"][0]["driverName"], "Kim Ortiz");
    EXPECT_TRUE(reply.json["items"][0]["orderTrucks"].is_null());
}

TEST_F(ListKinds, FieldNamesMatchInAnyCaseWhenNoExactOneExists)
{
    const Reply sorted = get("changes-logs/list",
        { { "fields", "ID,userID" }, { "sort", "ID||DESC" }, { "search", R"({"userID": {"$gt": "0"}})" } });
    ASSERT_EQ(sorted.status, 200) << sorted.body;
    ASSERT_GE(sorted.json["items"].size(), 2u);
    EXPECT_GT(
        sorted.json["items"][0]["ID"].get<std::int64_t>(), sorted.json["items"][1]["ID"].get<std::int64_t>());
    const Reply ids
        = get("zips/list", { { "fields", "zip,city" }, { "idName", "ZIP" }, { "distinct", "true" } });
    EXPECT_EQ(ids.status, 200) << ids.body;
    // The country of a ZIP code is also its "nation", the list's name for it.
    const Reply nation = get("zips/list/search",
        { { "fields", "zip,city,state,nation" }, { "search", R"x({"zip": {"$eq": "M5V 2T6"}})x" } });
    ASSERT_EQ(nation.status, 200) << nation.body;
    ASSERT_EQ(nation.json.size(), 1u) << nation.body;
    EXPECT_EQ(nation.json[0]["nation"], "CA");
    EXPECT_EQ(nation.json[0]["city"], "Toronto");
    EXPECT_EQ(get("changes-logs/list", { { "fields", "nosuchfield" } }).status, 400);
}

TEST_F(ListKinds, ViewsListTheirSourceUnderTheirConditionAndAreReadOnly)
{
    const Reply all = get("orders/list", { { "fields", "id,status" }, { "limit", "0" } });
    // The accounting screen's orders: delivered, invoiced, completed and TONU ones.
    const auto accountable = [](const nlohmann::json &status) {
        return status == "Delivered" || status == "Invoiced" || status == "Completed" || status == "TONU";
    };
    std::size_t accounted = 0;
    for (const auto &item : all.json["items"])
        accounted += accountable(item["status"]);
    const Reply view
        = get("orders-accounting/list", { { "fields", "id,status,orderTotal" }, { "limit", "0" } });
    ASSERT_EQ(view.status, 200) << view.body;
    EXPECT_GT(accounted, 0u);
    EXPECT_EQ(view.json["items"].size(), accounted);
    for (const auto &item : view.json["items"])
        EXPECT_TRUE(accountable(item["status"])) << item.dump();

    const Reply planning = get("trucks-planning/list", { { "fields", "id,unitNumber,calendarItems" } });
    ASSERT_EQ(planning.status, 200) << planning.body;
    ASSERT_FALSE(planning.json["items"].empty());
    EXPECT_EQ(planning.json["items"][0]["calendarItems"], nlohmann::json::array());

    const std::string first = std::to_string(view.json["items"][0]["id"].get<std::int64_t>());
    const Reply put = send("PUT", "orders-accounting/" + first, { { "notes", "changed" } });
    EXPECT_EQ(put.status, 405);
    EXPECT_TRUE(put.json.contains("message"));
    EXPECT_EQ(send("POST", "trucks-planning", { { "unitNumber", "999" } }).status, 405);
    EXPECT_EQ(send("DELETE", "trucks-planning/1").status, 405);
}

TEST_F(ListKinds, QueryItemsFilterPartsAndTenders)
{
    // Two warehouses of the company's own; the parts name them.
    const auto warehouses = seed("warehouses", { { { "name", "LK Front" } }, { { "name", "LK Back" } } });
    ASSERT_EQ(warehouses.size(), 2u);
    const std::string front = std::to_string(warehouses[0]);
    // Their home warehouses are the shop's to set.
    storeAsService("parts",
        { { { "name", "Oil filter" }, { "warehouseId", warehouses[0] }, { "category", "2.2.2." } },
            { { "name", "Air filter" }, { "warehouseId", warehouses[0] }, { "category", "3.2.1." } },
            { { "name", "Wiper" }, { "warehouseId", warehouses[1] }, { "category", "2.5.6." } } });
    const auto names = [&](const httplib::Params &items) {
        httplib::Params query = items;
        query.emplace("fields", "name");
        query.emplace("search", R"({"warehouseId": {"$gte": )" + front + "}}");
        return values(get("parts/list", query).json["items"], "name");
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names({ { "warehouseId", front }, { "categoryId", "" } }), (Names { "Oil filter", "Air filter" }));
    // A category keeps its own parts and those of every category below it.
    EXPECT_EQ(names({ { "warehouseId", "0" }, { "categoryId", "2." } }), (Names { "Oil filter", "Wiper" }));
    EXPECT_EQ(names({ { "warehouseId", "0" }, { "categoryId", "2.5." } }), (Names { "Wiper" }));
    EXPECT_EQ(names({ { "warehouseId", "0" }, { "categoryId", "2.5.6." } }), (Names { "Wiper" }));
    EXPECT_EQ(names({ { "warehouseId", front }, { "categoryId", "3." } }), (Names { "Air filter" }));
    EXPECT_EQ(names({ { "warehouseId", "0" }, { "categoryId", "1." } }), Names {});
    EXPECT_EQ(names({}).size(), 3u);

    // The tenders' "status" item is the state the list shows: Canceled (1)
    // and Updated (4) are stored states; Available, Accepted, Rejected and
    // Expired come with the list's search, so the item keeps every tender.
    storeAsService("edi-tenders",
        { { { "loadNumber", "T-A" }, { "status", 0 } }, { { "loadNumber", "T-B" }, { "status", 4 } } });
    const auto tenders = [&](const std::string &status) {
        return values(get("edi-tenders/list",
                          { { "fields", "loadNumber" }, { "status", status },
                              { "search", R"({"loadNumber": {"$starts": "T-"}})" } })
                          .json["items"],
            "loadNumber");
    };
    EXPECT_EQ(tenders("4"), (Names { "T-B" }));
    EXPECT_EQ(tenders("1"), Names {});
    for (const char *state : { "-1", "0", "2", "3", "5" })
        EXPECT_EQ(tenders(state), (Names { "T-A", "T-B" })) << state;
}

} // namespace
} // namespace localserver::test
