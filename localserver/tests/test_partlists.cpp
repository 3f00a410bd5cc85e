#include "RecordTest.h"

namespace localserver::test {
namespace {

// The Stock window's list of parts per warehouse and category, over parts of
// its own (make "PL", categories under "8." and "88.") in two warehouses of
// its own, so that no demo part is listed with them.
class PartLists : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        const auto warehouses = seed("warehouses", { { { "name", "PL One" } }, { { "name", "PL Two" } } });
        one = warehouses[0];
        two = warehouses[1];
        // Blue Canyon's warehouse comes from its manager: its dispatcher may not add warehouses.
        blue = client().signIn("owner@example.com", "bluecanyon");
        other = seed("warehouses", { { { "name", "PL Blue" } } }, true)[0];
    }

    struct Listed
    {
        std::vector<std::string> names;
        std::vector<double> quantities;
        std::int64_t total = -1;
    };

    Listed list(std::int64_t warehouse, const std::string &category, int limit = 50, int page = 1)
    {
        // What the Stock window asks.
        const Reply reply = get("parts/list",
            { { "warehouseId", std::to_string(warehouse) }, { "categoryId", category },
                { "limit", std::to_string(limit) }, { "page", std::to_string(page) },
                { "skipCount", "false" }, { "fields", "id,make,name,barcode,partNumber,quantitySum" },
                { "sort", "id||ASC" }, { "showToolTipsAndColors", "true" }, { "idName", "id" },
                { "distinct", "0" } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        Listed listed;
        for (const auto &item : reply.json["items"]) {
            if (item["make"] != "PL")
                continue;
            listed.names.push_back(item["name"].get<std::string>());
            listed.quantities.push_back(item["quantitySum"].get<double>());
        }
        listed.total = reply.json.value("total", std::int64_t(-1));
        return listed;
    }

    std::int64_t one = 0;
    std::int64_t two = 0;
    std::int64_t other = 0; // Blue Canyon's
};

// A part is listed for a warehouse when it is its home warehouse, when the
// warehouse has stock rows of it (even of no units), or when its orders
// leave units there; a category keeps the parts of the categories below it.
TEST_F(PartLists, WarehouseAndCategoryListTheirParts)
{
    const auto part = [](const char *name, const nlohmann::json &home, const char *category) {
        nlohmann::json p = { { "name", name }, { "make", "PL" }, { "category", category } };
        if (!home.is_null())
            p["warehouseId"] = home;
        return p;
    };
    // A part's home warehouse is the shop's to set: stored as it stores it.
    const auto ids = storeAsService("parts",
        { part("Home only", one, "8.1.1."), part("Stock here", two, "8.2.1."),
            part("Empty stock row", two, "8.1.1."), part("Other tree", two, "88.1.1."),
            part("Other company's stock", two, "8.1.1."), part("Bought", two, "8.1.2."),
            part("Bought and used", two, "8.1.2."), part("Moved in", two, "8.1.1."),
            part("No home", nullptr, "8.1.1."), part("Moved out", two, "8.1.1.") });
    enum {
        homeOnly,
        stockHere,
        emptyRow,
        otherTree,
        otherCompany,
        bought,
        boughtUsed,
        movedIn,
        noHome,
        movedOut
    };
    // Stock rows are the service's own: stored as it stores them.
    const auto stock = [&](const char *tenant, const nlohmann::json &rows) {
        const Reply stored = client().send(
            "POST", std::string("/test/records?tenantId=") + tenant + "&path=part-stock", rows.dump());
        ASSERT_EQ(stored.status, 201) << stored.body;
    };
    stock("northwind",
        { { { "partId", ids[stockHere] }, { "warehouseId", one }, { "quantity", 3 } },
            { { "partId", ids[emptyRow] }, { "warehouseId", one }, { "quantity", 0 } },
            { { "partId", ids[otherTree] }, { "warehouseId", one }, { "quantity", 4 } },
            { { "partId", ids[noHome] }, { "warehouseId", two }, { "quantity", 5 } } });
    // Rows of another company never count, whatever ids they hold.
    stock("bluecanyon", { { { "partId", ids[otherCompany] }, { "warehouseId", one }, { "quantity", 7 } } });
    const auto buy = seed("stock-orders",
        { { { "date", "2026-04-02T09:00:00Z" }, { "invoiceNumber", "PL-1" }, { "warehouseId", one } } })[0];
    seed("stock-order-parts",
        { { { "stockOrderId", buy }, { "partId", ids[bought] }, { "quantity", 2 } },
            { { "stockOrderId", buy }, { "partId", ids[boughtUsed] }, { "quantity", 2 } } });
    const auto use = seed("work-orders", { { { "warehouseId", one }, { "comments", "PL" } } })[0];
    seed(
        "work-order-parts", { { { "workOrderId", use }, { "partId", ids[boughtUsed] }, { "quantity", 2 } } });
    const auto moves = seed("transition-orders",
        { { { "date", "2026-04-02T10:00:00Z" }, { "warehouseFromId", two }, { "warehouseToId", one } },
            { { "date", "2026-04-02T11:00:00Z" }, { "warehouseFromId", one }, { "warehouseToId", two } } });
    seed("transition-order-parts",
        { { { "transitionOrderId", moves[0] }, { "partId", ids[movedIn] }, { "quantity", 1 } },
            { { "transitionOrderId", moves[1] }, { "partId", ids[movedOut] }, { "quantity", 1 } } });

    using Names = std::vector<std::string>;
    struct Case
    {
        std::int64_t warehouse;
        std::string category;
        Names names;
        std::vector<double> quantities; // empty: not checked
    };
    const Case cases[] = {
        { one, "8.", { "Home only", "Stock here", "Empty stock row", "Bought", "Moved in", "Moved out" },
            { 0, 3, 0, 2, 1, -1 } },
        { two, "8.",
            { "Stock here", "Empty stock row", "Other company's stock", "Bought", "Bought and used",
                "Moved in", "No home", "Moved out" },
            { 0, 0, 0, 0, 0, -1, 5, 1 } },
        { one, "8.1.", { "Home only", "Empty stock row", "Bought", "Moved in", "Moved out" }, {} },
        { one, "8.1.1.", { "Home only", "Empty stock row", "Moved in", "Moved out" }, {} },
        { one, "88.", { "Other tree" }, { 4 } },
        { one, "",
            { "Home only", "Stock here", "Empty stock row", "Other tree", "Bought", "Moved in", "Moved out" },
            {} },
        { other, "8.", {}, {} },
        { two, "9.", {}, {} },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(std::to_string(test.warehouse) + " " + test.category);
        const Listed listed = list(test.warehouse, test.category);
        EXPECT_EQ(listed.names, test.names);
        EXPECT_EQ(listed.total, std::int64_t(test.names.size()));
        if (!test.quantities.empty()) {
            EXPECT_EQ(listed.quantities, test.quantities);
        }
    }
    // Every warehouse: each part under "8." once, with all of its units.
    const Listed all = list(0, "8.");
    EXPECT_EQ(all.names.size(), 9u);
    EXPECT_EQ(all.total, 9);

    // A later page of the same list keeps the count of the whole list.
    const Listed second = list(one, "8.", 4, 2);
    EXPECT_EQ(second.names, (Names { "Moved in", "Moved out" }));
    EXPECT_EQ(second.total, 6);
}

} // namespace
} // namespace localserver::test
