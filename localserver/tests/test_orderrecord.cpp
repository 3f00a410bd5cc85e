#include "RecordTest.h"

namespace localserver::test {
namespace {

using OrderRecord = RecordTest;

// The order page's read (the record with its relations and "extraData") is
// written straight from the rows: it answers, byte for byte, what the plain
// read of the same record answers with "extraData" added, for orders whose
// fields hold texts to escape, numbers with and without fractions, JSON and
// relations that are there or not, and for the demo orders.
TEST_F(OrderRecord, ThePageReadIsThePlainReadWithItsExtraData)
{
    const std::string billed = "Quote \" back \\ tab \t Zürich ✓ 𝄞";
    const std::int64_t customer = seed("customers", { { { "name", billed }, { "city", "Line\nbreak" } } })[0];
    const std::int64_t driver
        = seed("drivers", { { { "firstName", "Åsa" }, { "lastName", "O'Brien \u0001" } } })[0];
    const auto made = storeAsService("orders",
        { { { "orderNumber", "T-1" }, { "customerId", customer }, { "driverId", driver }, { "rate", 1234.5 },
              { "miles", 12 }, { "late", true }, { "notes", "a \"note\"\r\n\u001f end" }, { "weight", -40 },
              { "fixedLoadedMiles", 1e21 }, { "pallets", 0 },
              { "preplanningRoutes", { { "b", { 1, 2.5, nullptr } }, { "a", "x" } } } },
            { { "orderNumber", "T-2" }, { "customerId", customer }, { "rate", 700 } },
            { { "orderNumber", "T-3" } } });
    ASSERT_EQ(made.size(), 3u);
    const std::string charges = "orders/" + std::to_string(made[0]) + "/charges";
    seed(charges,
        { { { "type", "Other" }, { "date", "2031-01-02" }, { "rate", 12.5 }, { "quantity", 2 },
              { "customerCharge", true } },
            { { "type", "Other" }, { "date", "2031-01-03" }, { "rate", 100 }, { "quantity", 1 },
                { "customerCharge", false } },
            { { "type", "Other" }, { "date", "2031-01-04" }, { "rate", 0.1 }, { "quantity", 3 },
                { "customerCharge", true } } });

    std::vector<std::int64_t> orders = made;
    const Reply demo = get("orders/list", { { "fields", "id" }, { "limit", "25" } });
    ASSERT_EQ(demo.status, 200) << demo.body;
    for (const auto &item : demo.json["items"])
        orders.push_back(item["id"].get<std::int64_t>());

    struct Relations
    {
        const char *page;  // what the order page asks for
        const char *plain; // the same without the groups, which are the record's own fields
        const char *merge;
    };
    const Relations asked[] = {
        { R"({"coDriver":true,"driver":true,"driverGroups":true,"orderGroups":true,"tender":true})",
            R"({"coDriver":true,"driver":true,"tender":true})", "true" },
        { R"({"customer":false,"truck":true})", R"({"customer":false,"truck":true})", "true" },
        { R"({"pickupLocation":true,"orderGroups":true})", R"({"pickupLocation":true})", "false" },
        { nullptr, nullptr, nullptr },
    };
    for (const std::int64_t id : orders) {
        for (const Relations &relations : asked) {
            httplib::Params page { { "extraData", "true" } }, plain;
            if (relations.page) {
                page.emplace("relations", relations.page);
                page.emplace("mergeRelations", relations.merge);
                plain.emplace("relations", relations.plain);
                plain.emplace("mergeRelations", relations.merge);
            }
            const std::string path = "orders/" + std::to_string(id);
            const Reply read = get(path, page);
            const Reply record = get(path, plain);
            ASSERT_EQ(read.status, 200) << path << " " << read.body;
            ASSERT_EQ(record.status, 200) << path << " " << record.body;
            ASSERT_TRUE(read.json.contains("extraData")) << read.body;
            nlohmann::json expected = record.json;
            expected["extraData"] = read.json["extraData"];
            EXPECT_EQ(read.body, expected.dump()) << path << " " << (relations.page ? relations.page : "");
        }
    }

    const Reply first = get("orders/" + std::to_string(made[0]), { { "extraData", "true" } });
    EXPECT_EQ(first.json["extraData"]["customersFees"], 12.5 * 2 + 0.1 * 3);
    EXPECT_EQ(first.json["extraData"]["billToCustomerName"], billed);
    EXPECT_TRUE(first.json["extraData"]["scheduledDate"].is_null());
    const Reply unbilled = get("orders/" + std::to_string(made[2]),
        { { "extraData", "true" }, { "relations", R"({"customer":false})" }, { "mergeRelations", "true" } });
    EXPECT_EQ(unbilled.json["extraData"]["billToCustomerName"], "");
    EXPECT_EQ(unbilled.json["extraData"]["customersFees"], 0.0);
    EXPECT_EQ(get("orders/999999999", { { "extraData", "true" } }).status, 404);
}

// The counter of each tab of the order page is the count of what that tab
// lists, for orders with and without records in each tab, read one after
// another (so that one order's counting serves the next), all tabs or some,
// in any order and named twice; an order the company lacks is 404 before
// anything the request names is looked at.
TEST_F(OrderRecord, EachTabCounterIsTheCountOfItsList)
{
    const std::int64_t driver = seed("drivers", { { { "firstName", "Tab" }, { "lastName", "Count" } } })[0];
    const auto orders = storeAsService("orders",
        { { { "orderNumber", "C-1" }, { "driverId", driver } }, { { "orderNumber", "C-2" } },
            { { "orderNumber", "C-3" } } });
    ASSERT_EQ(orders.size(), 3u);
    const std::string first = "orders/" + std::to_string(orders[0]);
    seed(first + "/stops", { { { "type", "Stop" } }, { { "type", "Stop" } }, { { "type", "Stop" } } });
    seed(first + "/charges",
        { { { "type", "Other" }, { "date", "2031-01-02" }, { "rate", 5 } },
            { { "type", "Other" }, { "date", "2031-01-03" } } });
    // The order's extra pay: charges its drivers keep that name it.
    seed("drivers/" + std::to_string(driver) + "/charges",
        { { { "date", "2031-01-02" }, { "type", "Earnings" }, { "rate", 10 }, { "orderId", orders[0] } },
            { { "date", "2031-01-02" }, { "type", "Earnings" }, { "rate", 20 }, { "orderId", orders[0] } },
            { { "date", "2031-01-02" }, { "type", "Earnings" }, { "rate", 30 }, { "orderId", orders[1] } } });
    seed("express-codes", { { { "driverId", driver }, { "orderId", orders[0] } } });
    storeAsService("orders", { { { "orderNumber", "C-1 LTL" }, { "generalOrderId", orders[0] } } });

    // What each tab lists.
    const auto listed = [&](const std::string &order, const std::string &tab) -> nlohmann::json {
        const std::int64_t id = std::stoll(order.substr(order.find('/') + 1));
        const Reply list = tab == "ltls" ? get("orders/list",
                               { { "search", nlohmann::json { { "generalOrderId", { { "$eq", id } } } }.dump() } })
            : tab == "extraPays"         ? get(order + "/driver-charges/list")
            : tab == "expressCodes"      ? get(order + "/money-codes/list")
                                         : get(order + "/" + tab + "/list");
        EXPECT_EQ(list.status, 200) << order << " " << tab << " " << list.body;
        return list.json["total"];
    };
    const Reply firstCounts = get(first + "/counters");
    ASSERT_EQ(firstCounts.status, 200) << firstCounts.body;
    EXPECT_EQ(firstCounts.json["stops"], 3);
    EXPECT_EQ(firstCounts.json["charges"], 2);
    EXPECT_EQ(firstCounts.json["extraPays"], 2);
    EXPECT_EQ(firstCounts.json["expressCodes"], 1);
    EXPECT_EQ(firstCounts.json["ltls"], 1);
    for (int round = 0; round < 2; ++round) {
        for (const std::int64_t id : orders) {
            const std::string order = "orders/" + std::to_string(id);
            const Reply counts = get(order + "/counters");
            ASSERT_EQ(counts.status, 200) << counts.body;
            ASSERT_GE(counts.json.size(), 10u) << counts.body;
            for (const auto &[tab, count] : counts.json.items())
                EXPECT_EQ(count, listed(order, tab)) << order << " " << tab;
            const Reply some = get(order + "/counters", { { "tabs", "stops,extraPays,stops,ltls" } });
            EXPECT_EQ(some.body,
                (nlohmann::json { { "extraPays", counts.json["extraPays"] }, { "ltls", counts.json["ltls"] },
                     { "stops", counts.json["stops"] } })
                    .dump());
        }
    }

    const struct
    {
        std::string path;
        const char *tabs; // nullptr: no "tabs"
        int status;
    } refused[] = {
        { "orders/999999999", nullptr, 404 },
        { "orders/999999999", "stops", 404 },
        { "orders/999999999", "nope", 404 },
        { "orders/999999999", ",", 404 },
        { first, "stops,nope", 400 },
        { first, ",", 400 },
        { first, "", 400 },
    };
    for (const auto &r : refused) {
        httplib::Params query;
        if (r.tabs)
            query.emplace("tabs", r.tabs);
        EXPECT_EQ(get(r.path + "/counters", query).status, r.status) << r.path << " " << (r.tabs ? r.tabs : "");
    }
    EXPECT_EQ(get(first + "/counters", {}, true).status, 404); // another company's order
}

} // namespace
} // namespace localserver::test
