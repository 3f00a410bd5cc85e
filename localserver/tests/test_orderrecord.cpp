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
    const auto made = seed("orders",
        { { { "orderNumber", "T-1" }, { "customerId", customer }, { "driverId", driver }, { "rate", 1234.5 },
              { "miles", 12 }, { "late", true }, { "notes", "a \"note\"\r\n\u001f end" },
              { "weight", -40 }, { "fixedLoadedMiles", 1e21 }, { "pallets", 0 },
              { "preplanningRoutes", { { "b", { 1, 2.5, nullptr } }, { "a", "x" } } } },
            { { "orderNumber", "T-2" }, { "customerId", customer }, { "rate", 700 } },
            { { "orderNumber", "T-3" } } });
    ASSERT_EQ(made.size(), 3u);
    const std::string charges = "orders/" + std::to_string(made[0]) + "/charges";
    seed(charges,
        { { { "date", "2031-01-02" }, { "rate", 12.5 }, { "quantity", 2 }, { "customerCharge", true } },
            { { "date", "2031-01-03" }, { "rate", 100 }, { "quantity", 1 }, { "customerCharge", false } },
            { { "date", "2031-01-04" }, { "rate", 0.1 }, { "quantity", 3 }, { "customerCharge", true } } });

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

} // namespace
} // namespace localserver::test
