/*
 * Checks that the rules on shop records hold whichever road a write takes: an action path, a plain
 * write to the record, or a bulk write. A table of refused writes drives one parameterised test,
 * which reads the values at stake, sends the write, checks status and sentence, and reads the
 * values again. All rows share one demo server, built on first use; its constructor looks up
 * record ids and files them under names such as {open}, which the rows use because ids are known
 * only at run time. A second fixture covers writes that succeed too: the events they announce,
 * links kept from both sides, and fields a write leaves out. Its event tests take the last event
 * id before a write, so that only later events count.
 */
#include "DemoWorld.h"
#include "RecordTest.h"

namespace localserver::test {
namespace {

// This user does hold the right to price and approve, so the rows on the exported order get past
// the 403 and meet the 409 of the export rule. The same account looks up the ids and reads back
// the kept values of Northwind's rows.
constexpr const char *shopRulesAdmin = "admin@northwind.example.com";
// Edits work orders, parts and services, but may not approve or price them.
constexpr const char *shopRulesShop = "shop@northwind.example.com";
// Administers another company than the two users above, so rows under this name must also be read
// back under it.
constexpr const char *shopRulesCanyon = "admin@bluecanyon.example.com";

// Expected word for word inside the service's answer: a change of wording there has to be made
// here too.
constexpr const char *shopRulesPriceRight = "You have no right to approve or price work orders.";
// Paired with status 409 in the table, where the missing right above is paired with 403: the user
// may price, but the order's state forbids it.
constexpr const char *shopRulesExported = "A work order exported to QuickBooks keeps its totals.";

// One demo server for the table, on Northwind's shop: WO-1001 (open,
// truck 101: the Oil Filter and Turbocharger lines, the "Oil change" and
// "Brake inspection" lines), WO-1002 (approved and exported to QuickBooks:
// one "Tire rotation" line at 45), WO-1003 (an "Oil change" line, approved
// here), the Alternator units ALT-1001 to ALT-1003 bought by stock orders
// MTP-4410 and MTP-4452 (its only line), the move of Turbocharger TC-5003
// from the Main to the Shop Warehouse; and an ELD account Blue Canyon's
// administrator adds. A refused row stores nothing, which each row checks;
// the rows that pass change what no other row reads.
class ShopRulesWorld : public DemoWorld
{
public:
    // The local static is built once, by the first row that runs, and lives until the process
    // ends. GoogleTest makes a new fixture object for each row, so a server held in the fixture
    // would be set up again for every one. A single row run by filter still gets the full setup.
    static ShopRulesWorld &get()
    {
        static ShopRulesWorld world;
        return world;
    }

    // Hands back the parsed answer alone and drops the status; a caller that has to check the
    // status uses send itself, as the table's test does.
    nlohmann::json read(const std::string &email, const std::string &path)
    {
        return send(email, "GET", path).json;
    }

private:
    // Private, so that get() is the one way to a world. The order of the steps matters: later
    // lookups filter by ids found earlier, and every name has to be filed before a row is filled
    // in.
    ShopRulesWorld()
        : DemoWorld(8, true)
    {
        // Builds the condition for one field: eq("WO-1001") gives {"$eq":"WO-1001"}. The inner
        // pair starts with a string, which is why the JSON library makes an object of it and not
        // an array.
        const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
        // Keys keep their braces, so they are written here just as they appear in the rows' paths
        // and bodies.
        const auto name = [&](const char *key, const std::string &id) { m_names[key] = id; };
        const auto lineOf
            = [&](const char *kind, const std::string &order, const char *field, const std::string &id) {
                  // Both conditions are needed: the order alone may have several lines, and the
                  // same part or service may stand on other orders. Ids travel as text but are
                  // compared as numbers, hence stoll, which throws on text that does not start
                  // with a number; a failed conversion therefore stops the setup here.
                  return idOf(shopRulesAdmin, kind,
                      { { "$and",
                          nlohmann::json::array({ { { "workOrderId", eq(std::stoll(order)) } },
                              { { field, eq(std::stoll(id)) } } }) } });
              };
        // Kept in a variable as well as under a name, because the line lookups below filter by it.
        const std::string open = idOf(shopRulesAdmin, "work-orders", { { "invoiceNumber", eq("WO-1001") } });
        const std::string exported
            = idOf(shopRulesAdmin, "work-orders", { { "invoiceNumber", eq("WO-1002") } });
        name("{open}", open);
        name("{exported}", exported);
        // The rows that PUT the exported order send its own stored date back, so the date is not
        // what changes; approval or the subtotal is.
        name("{exportedDate}", read(shopRulesAdmin, "work-orders/" + exported).value("date", ""));
        const std::string turbo = idOf(shopRulesAdmin, "parts", { { "name", eq("Turbocharger") } });
        const std::string oil = idOf(shopRulesAdmin, "parts", { { "name", eq("Oil Filter") } });
        // The open order already has a line for this part, which the price rows try to edit, while
        // the Oil Filter's id goes into the rows that try to add a line.
        name("{turbo}", turbo);
        name("{oil}", oil);
        name("{shopWarehouse}", idOf(shopRulesAdmin, "warehouses", { { "name", eq("Shop Warehouse") } }));
        name("{turboLine}", lineOf("work-order-parts", open, "partId", turbo));
        const std::string brakes = idOf(shopRulesAdmin, "services", { { "name", eq("Brake inspection") } });
        const std::string tires = idOf(shopRulesAdmin, "services", { { "name", eq("Tire rotation") } });
        name("{brakes}", brakes);
        name("{tires}", tires);
        name("{oilChange}", idOf(shopRulesAdmin, "services", { { "name", eq("Oil change") } }));
        // Sought on the open order, where the missing right is what refuses a price. The tire line
        // below is sought on the exported order, where the export refuses it even for the
        // administrator.
        name("{brakeLine}", lineOf("work-order-services", open, "serviceId", brakes));
        name("{tireLine}", lineOf("work-order-services", exported, "serviceId", tires));
        // WO-1003 (truck 102's oil change), approved for the table.
        const std::string approved
            = idOf(shopRulesAdmin, "work-orders", { { "invoiceNumber", eq("WO-1003") } });
        name("{approved}", approved);
        // Sent by the administrator, since the shop user may not approve. It has to happen before
        // any row runs: the rows on {approved} expect the shop user to be refused a quantity or a
        // new line because the order is approved.
        send(shopRulesAdmin, "POST", "work-orders/bulk", R"([{"id":)" + approved + R"(,"approved":true}])");
        // Reads the name filed for the "Oil change" service further up, so that line has to stay
        // ahead of this one.
        name("{approvedLine}", lineOf("work-order-services", approved, "serviceId", m_names["{oilChange}"]));
        const std::string secondBuy
            = idOf(shopRulesAdmin, "stock-orders", { { "invoiceNumber", eq("MTP-4452") } });
        name("{secondBuy}", secondBuy);
        name("{alternator}", idOf(shopRulesAdmin, "parts", { { "name", eq("Alternator") } }));
        const std::string main = idOf(shopRulesAdmin, "warehouses", { { "name", eq("Main Warehouse") } });
        // The transfer below leaves from this warehouse; a row tries to make it the destination
        // too, which would move the parts to where they already are.
        name("{mainWarehouse}", main);
        name("{transfer}",
            idOf(shopRulesAdmin, "transition-orders", { { "warehouseFromId", eq(std::stoll(main)) } }));
        // Found by its serial number, which is also what makes the row's quantity of 3 wrong: a
        // serial number stands for one unit.
        name("{turboTransfer}",
            idOf(shopRulesAdmin, "transition-order-parts", { { "serialNumber", eq("TC-5003") } }));
        // The order alone identifies the line, as it has no other. That is also what the two rows
        // that delete it rely on: a second line on this order would let the delete through.
        name("{alternatorLine}",
            idOf(shopRulesAdmin, "stock-order-parts", { { "stockOrderId", eq(std::stoll(secondBuy)) } }));
        const std::string company = idOf(shopRulesCanyon, "companies", nullptr);
        // Starts with valid keys on purpose: the rows try to replace "PhoneNumber" with "Nonsense"
        // and then expect to find the stored value unchanged.
        const Reply eld = send(shopRulesCanyon, "POST", "eld-providers",
            nlohmann::json { { "provider", "ELD" }, { "name", "Canyon Portal" },
                { "companyId", std::stoll(company) }, { "apiKey", "canyon-key" },
                { "matchDriverBy", "PhoneNumber" }, { "matchTruckBy", "UnitNumber" } }
                .dump());
        // An answer object without an id gives 0 instead of an exception, so a refused account
        // does not stop the setup for the rows that never touch it.
        name("{canyonEld}", std::to_string(eld.json.value("id", std::int64_t(0))));
    }
};

// One write of one user by one road: the status and sentence it answers,
// and the stored values ("<path>#<pointer>,<pointer>", read by the
// company's administrator; an empty pointer is the whole answer) that stay
// as they were.
struct ShopRuleCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    // Who sends the write. It also decides who reads the kept values, as the test compares it with
    // Blue Canyon's administrator.
    const char *user;
    const char *method;
    // May hold names in braces, which are filled in before sending: "work-orders/{open}/total"
    // gets the id of WO-1001. A name the world has not filed stops the row.
    const char *path;
    // JSON text with names in braces, put in as plain text: if the Oil Filter's id were 17,
    // {"partId":{oil}} would become {"partId":17}. A value that must be a JSON string, such as the
    // date, needs its quotes in the row. Amounts agree with their quantities where both are sent,
    // so the sum is not what is wrong: 2 at 89 is sent as 178.
    const char *body;
    int status;
    // Any part of the expected sentence will do, since the test looks for it inside the message.
    const char *message;
    // The # is required, as the test splits there. Rows that change a record name its fields; rows
    // that try to add or remove a line keep the whole list of lines, where one more or one less
    // shows; rows for a new service or account keep the list's /total.
    const char *kept;
};

// clang-format off
const ShopRuleCase shopRuleCases[] = {
    // A price of a work order line is the approver's, by every road.
    { "PartLinePriceByAction", shopRulesShop, "PUT", "work-orders/{open}/parts/{turboLine}/price",
        R"({"price":0.01})", 403, shopRulesPriceRight, "work-order-parts/{turboLine}#/price,/salePrice,/amount" },
    { "PartLinePriceByPut", shopRulesShop, "PUT", "work-order-parts/{turboLine}", R"({"price":0.01})", 403,
        shopRulesPriceRight, "work-order-parts/{turboLine}#/price" },
    { "PartLinePriceByBulk", shopRulesShop, "POST", "work-order-parts/bulk", R"([{"id":{turboLine},"price":0.01}])",
        403, shopRulesPriceRight, "work-order-parts/{turboLine}#/price" },
    { "PartLineSalePriceByBulk", shopRulesShop, "POST", "work-order-parts/bulk",
        R"([{"id":{turboLine},"salePrice":0.01,"amount":0.01}])", 403, shopRulesPriceRight,
        "work-order-parts/{turboLine}#/salePrice,/amount" },
    { "NewPartLinePriceByBulk", shopRulesShop, "POST", "work-order-parts/bulk",
        R"([{"workOrderId":{open},"partId":{oil},"quantity":1,"price":0.01,"salePrice":0.01,"amount":0.01}])", 403,
        shopRulesPriceRight, "work-orders/{open}/parts#" },
    { "NewPartLinePriceByAction", shopRulesShop, "POST", "work-orders/{open}/parts",
        R"({"partId":{oil},"quantity":1,"price":0.01,"salePrice":0.01,"amount":0.01})", 403, shopRulesPriceRight,
        "work-orders/{open}/parts#" },
    { "ServiceLinePriceByAction", shopRulesShop, "PUT", "work-orders/{open}/services/{brakeLine}/price",
        R"({"price":0.01})", 403, shopRulesPriceRight, "work-order-services/{brakeLine}#/price,/amount" },
    { "ServiceLinePriceByPut", shopRulesShop, "PUT", "work-order-services/{brakeLine}", R"({"price":0.01})", 403,
        shopRulesPriceRight, "work-order-services/{brakeLine}#/price" },
    { "ServiceLinePriceByBulk", shopRulesShop, "POST", "work-order-services/bulk",
        R"([{"id":{brakeLine},"price":0.01}])", 403, shopRulesPriceRight, "work-order-services/{brakeLine}#/price" },
    { "NewServiceLinePriceByBulk", shopRulesShop, "POST", "work-order-services/bulk",
        R"([{"workOrderId":{open},"serviceId":{brakes},"quantity":1,"price":0.01,"salePrice":0.01,"amount":0.01}])",
        403, shopRulesPriceRight, "work-orders/{open}/services#" },
    // Approval is the approver's.
    { "UnapproveByPut", shopRulesShop, "PUT", "work-orders/{exported}",
        R"({"date":"{exportedDate}","approved":false,"taxable":true})", 403, shopRulesPriceRight,
        "work-orders/{exported}#/approved" },
    { "UnapproveByBulk", shopRulesShop, "POST", "work-orders/bulk", R"([{"id":{exported},"approved":false}])", 403,
        shopRulesPriceRight, "work-orders/{exported}#/approved" },
    // What an approved order's lines add up to is the approver's.
    { "ApprovedQuantityByAction", shopRulesShop, "PUT", "work-orders/{approved}/services/{approvedLine}/quantity",
        R"({"quantity":2})", 403, shopRulesPriceRight, "work-order-services/{approvedLine}#/quantity,/amount" },
    { "ApprovedQuantityByBulk", shopRulesShop, "POST", "work-order-services/bulk",
        R"([{"id":{approvedLine},"quantity":2,"amount":178}])", 403, shopRulesPriceRight,
        "work-order-services/{approvedLine}#/quantity,/amount" },
    { "ApprovedNewLineByAction", shopRulesShop, "POST", "work-orders/{approved}/services",
        R"({"serviceId":{oilChange},"quantity":1,"price":89,"salePrice":89,"amount":89})", 403, shopRulesPriceRight,
        "work-orders/{approved}/services#" },
    // The shop's service catalogue: its prices are the approvers' too.
    { "ServicePriceByPut", shopRulesShop, "PUT", "services/{tires}", R"({"name":"Tire rotation","price":0.01})",
        403, shopRulesPriceRight, "services/{tires}#/price" },
    { "ServicePriceByBulk", shopRulesShop, "POST", "services/bulk", R"([{"id":{tires},"price":0.01}])", 403,
        shopRulesPriceRight, "services/{tires}#/price" },
    { "NewServicePriceByPost", shopRulesShop, "POST", "services", R"({"name":"Wheel alignment","price":99})",
        403, shopRulesPriceRight, "services/list?fields=id,name#/total" },
    { "NewServicePriceByBulk", shopRulesShop, "POST", "services/bulk", R"([{"name":"Wheel alignment","price":99}])",
        403, shopRulesPriceRight, "services/list?fields=id,name#/total" },
    // A work order exported to QuickBooks keeps its totals, and with them
    // its lines' prices and quantities, by every road.
    { "ExportedServicePriceByAction", shopRulesAdmin, "PUT", "work-orders/{exported}/services/{tireLine}/price",
        R"({"price":60})", 409, shopRulesExported, "work-order-services/{tireLine}#/price,/amount" },
    { "ExportedServiceQuantityByAction", shopRulesAdmin, "PUT",
        "work-orders/{exported}/services/{tireLine}/quantity", R"({"quantity":2})", 409, shopRulesExported,
        "work-order-services/{tireLine}#/quantity,/amount" },
    { "ExportedServicePriceByPut", shopRulesAdmin, "PUT", "work-order-services/{tireLine}", R"({"price":60})",
        409, shopRulesExported, "work-order-services/{tireLine}#/price" },
    { "ExportedServiceAmountByBulk", shopRulesAdmin, "POST", "work-order-services/bulk",
        R"([{"id":{tireLine},"amount":90}])", 409, shopRulesExported, "work-order-services/{tireLine}#/amount" },
    { "ExportedNewServiceByAction", shopRulesAdmin, "POST", "work-orders/{exported}/services",
        R"({"serviceId":{brakes},"quantity":1,"price":120,"salePrice":120,"amount":120})", 409, shopRulesExported,
        "work-orders/{exported}/services#" },
    { "ExportedNewServiceByBulk", shopRulesAdmin, "POST", "work-order-services/bulk",
        R"([{"workOrderId":{exported},"serviceId":{brakes},"quantity":1,"price":120,"salePrice":120,"amount":120}])",
        409, shopRulesExported, "work-orders/{exported}/services#" },
    { "ExportedServiceRemoved", shopRulesAdmin, "DELETE", "work-order-services/{tireLine}", "", 409,
        shopRulesExported, "work-orders/{exported}/services#" },
    { "ExportedTotalByAction", shopRulesAdmin, "PUT", "work-orders/{exported}/total",
        R"({"subtotal":1,"taxTotal":0})", 409, shopRulesExported, "work-orders/{exported}#/subtotal,/taxTotal" },
    { "ExportedTotalByPut", shopRulesAdmin, "PUT", "work-orders/{exported}",
        R"({"date":"{exportedDate}","approved":true,"taxable":true,"subtotal":1})", 409, shopRulesExported,
        "work-orders/{exported}#/subtotal" },
    { "ExportedTotalByBulk", shopRulesAdmin, "POST", "work-orders/bulk", R"([{"id":{exported},"subtotal":1}])",
        409, shopRulesExported, "work-orders/{exported}#/subtotal" },
    { "ExportedWarehouseByBulk", shopRulesAdmin, "POST", "work-orders/bulk",
        R"([{"id":{exported},"warehouseId":{shopWarehouse}}])", 409,
        "Changing Warehouse is not allowed for the Work Order exported to QB", "work-orders/{exported}#/warehouseId" },
    // What moved a part, and what a warehouse holds, the service counts
    // from the orders: no user writes them.
    { "PartLogByBulk", shopRulesShop, "POST", "part-log/bulk",
        R"([{"partId":{oil},"orderName":"FAKE","quantity":5,"activity":"Used","type":"WorkOrder"}])", 403, "",
        "parts/{oil}/log#" },
    { "PartLogByAdministrator", shopRulesAdmin, "POST", "part-log",
        R"({"partId":{oil},"orderName":"FAKE","quantity":5,"activity":"Used","type":"WorkOrder"})", 403, "",
        "parts/{oil}/log#" },
    { "PartStockByBulk", shopRulesShop, "POST", "part-stock/bulk",
        R"([{"partId":{oil},"warehouseId":{shopWarehouse},"quantity":500}])", 403, "", "parts/{oil}#/quantity" },
    // Cross-referenced parts list each other, once; mechanics are active staff.
    { "CrossReferenceItselfByBulk", shopRulesAdmin, "POST", "part-cross-references/bulk",
        R"([{"partId":{oil},"otherId":{oil}}])", 400, "\"otherId\" must name another part.",
        "parts/{oil}/cross-reference-parts#" },
    { "MechanicUnknownByBulk", shopRulesAdmin, "POST", "work-order-service-mechanics/bulk",
        R"([{"workOrderServiceId":{brakeLine},"mechanicId":999999}])", 400,
        "Each mechanic must be an active staff user.", "work-orders/{open}/services#" },
    // A part's own checks hold in a bulk write too.
    { "PartCategoryByBulk", shopRulesShop, "POST", "parts/bulk", R"([{"id":{oil},"category":"x"}])", 400,
        "\"category\" must be a category id such as 2.5.6.", "parts/{oil}#/category" },
    // A unit with a serial number is bought once; a stock order keeps a line.
    { "StockSerialByAction", shopRulesAdmin, "POST", "stock-orders/{secondBuy}/parts",
        R"({"partId":{alternator},"quantity":1,"price":1,"serialNumber":"ALT-1001"})", 400,
        "Serial Number is already in use by Stock Order", "stock-orders/{secondBuy}/parts#" },
    { "StockSerialByBulk", shopRulesAdmin, "POST", "stock-order-parts/bulk",
        R"([{"stockOrderId":{secondBuy},"partId":{alternator},"quantity":1,"price":1,"serialNumber":"ALT-1001"}])",
        400, "Serial Number is already in use by Stock Order", "stock-orders/{secondBuy}/parts#" },
    { "StockSerialQuantityByBulk", shopRulesAdmin, "POST", "stock-order-parts/bulk",
        R"([{"id":{alternatorLine},"quantity":5}])", 400, "Can not edit quantity of part with Serial Number!",
        "stock-orders/{secondBuy}/parts#" },
    { "StockNegativeQuantityByPut", shopRulesAdmin, "PUT", "stock-order-parts/{alternatorLine}",
        R"({"quantity":-3})", 400, "\"quantity\" must be a number above 0", "stock-orders/{secondBuy}/parts#" },
    { "StockLastLineByDelete", shopRulesAdmin, "DELETE", "stock-order-parts/{alternatorLine}", "", 409,
        "Cannot remove last part! At least one part required!", "stock-orders/{secondBuy}/parts#" },
    { "StockLastLineByAction", shopRulesAdmin, "DELETE", "stock-orders/{secondBuy}/parts/{alternatorLine}", "",
        409, "Cannot remove last part! At least one part required!", "stock-orders/{secondBuy}/parts#" },
    // A transition order moves parts to another warehouse, units it holds.
    { "TransferToItselfByBulk", shopRulesAdmin, "POST", "transition-orders/bulk",
        R"([{"id":{transfer},"warehouseToId":{mainWarehouse}}])", 400, "The parts must go to another warehouse.",
        "transition-orders/{transfer}#/warehouseToId" },
    { "TransferMissingUnitByBulk", shopRulesAdmin, "POST", "transition-order-parts/bulk",
        R"([{"transitionOrderId":{transfer},"partId":{alternator},"quantity":1,"serialNumber":"NO-SUCH"}])", 400,
        "There are no parts with this serial number in the selected warehouse", "transition-orders/{transfer}/parts#" },
    { "TransferMissingUnitByAction", shopRulesAdmin, "POST", "transition-orders/{transfer}/parts",
        R"({"partId":{alternator},"quantity":1,"serialNumber":"NO-SUCH"})", 400,
        "There are no parts with this serial number in the selected warehouse", "transition-orders/{transfer}/parts#" },
    { "TransferSerialQuantityByPut", shopRulesAdmin, "PUT", "transition-order-parts/{turboTransfer}",
        R"({"quantity":3})", 400, "Can not edit quantity of part with Serial Number!",
        "transition-orders/{transfer}/parts#" },
    // An ELD account's checks hold on every road; its connection is the
    // service's to make.
    { "EldMatchByPut", shopRulesCanyon, "PUT", "eld-providers/{canyonEld}", R"({"matchDriverBy":"Nonsense"})", 400,
        "\"matchDriverBy\" must be one of its key names.", "eld-providers/{canyonEld}#/matchDriverBy" },
    { "EldMatchByBulk", shopRulesCanyon, "POST", "eld-providers/bulk",
        R"([{"id":{canyonEld},"matchDriverBy":"Nonsense"}])", 400, "\"matchDriverBy\" must be one of its key names.",
        "eld-providers/{canyonEld}#/matchDriverBy" },
    { "EldConnectedByBulk", shopRulesCanyon, "POST", "eld-providers/bulk", R"([{"id":{canyonEld},"loggedIn":true}])",
        403, "Item 1: The field \"loggedIn\" of eld-providers is written by the service alone.", "eld-providers/{canyonEld}#/loggedIn" },
    { "EldProviderByBulk", shopRulesCanyon, "POST", "eld-providers/bulk",
        R"([{"name":"Nowhere","provider":"Nowhere","companyId":1}])", 400, "\"provider\" must be one of its key names.",
        "eld-providers/list?fields=id#/total" },
};
// clang-format on

class ShopRules : public ::testing::TestWithParam<ShopRuleCase>
{
};

// The values are read on both sides of the write because the status alone proves too little: a
// service could answer 403 and still have stored the change.
TEST_P(ShopRules, HoldOnEveryRoad)
{
    ShopRulesWorld &world = ShopRulesWorld::get();
    const ShopRuleCase &row = GetParam();
    // The values are read by an administrator of the company that owns the record, whoever sent
    // the write. The std::string is needed: comparing two const char pointers would compare
    // addresses, not text.
    const std::string reader = row.user == std::string(shopRulesCanyon) ? shopRulesCanyon : shopRulesAdmin;
    const std::string kept = world.filled(row.kept);
    // For "work-orders/{exported}#/subtotal,/taxTotal" the path is what stands before the #, with
    // the id filled in, and the pointers are /subtotal and /taxTotal.
    const std::string keptPath = kept.substr(0, kept.find('#'));
    const std::vector<std::string> pointers = DemoWorld::listed(kept.substr(kept.find('#') + 1));
    const auto keptValues = [&] {
        const Reply read = world.send(reader, "GET", keptPath);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot stand in
        // a lambda that returns one. The start of the body is printed to show why the read failed.
        EXPECT_EQ(read.status, 200) << keptPath << ": " << read.body.substr(0, 200);
        const nlohmann::json &record = read.json;
        nlohmann::json values = nlohmann::json::array();
        // Nothing after the # means that the whole answer is compared, down to each line and
        // field.
        if (pointers.empty())
            values.push_back(record);
        // A field the record does not have is read as null instead of throwing, and the values
        // keep the order of the pointers, so both readings line up.
        for (const std::string &pointer : pointers)
            values.push_back(record.value(nlohmann::json::json_pointer(pointer), nlohmann::json()));
        return values;
    };
    // Has to be read before the write is sent; afterwards there would be nothing to compare with.
    const nlohmann::json before = keptValues();
    const std::string path = world.filled(row.path);
    // A brace left in the path means that a name was not filled in, and the row ends before
    // anything is sent. The body cannot be tested this way, since JSON has braces of its own.
    ASSERT_EQ(path.find('{'), std::string::npos) << "the demo has no record for " << path;
    const Reply reply = world.send(row.user, row.method, path, world.filled(row.body));
    EXPECT_EQ(reply.status, row.status) << reply.body.substr(0, 400);
    // A refusal must always carry a sentence for the user, also in rows that do not say which one.
    if (row.status >= 400) {
        EXPECT_FALSE(reply.message().empty()) << reply.body.substr(0, 400);
        EXPECT_NE(reply.message().find(row.message), std::string::npos) << reply.message();
    }
    // The same lambda reads the same path and pointers again, so any difference comes from what
    // happened in between. The filled-in text is printed to show which record changed.
    EXPECT_EQ(keptValues(), before) << kept;
}

// Names each test after its row instead of its index, as in
// Table/ShopRules.HoldOnEveryRoad/PartLinePriceByPut, so a row can be run alone by filter and new
// rows do not rename the others.
INSTANTIATE_TEST_SUITE_P(Table, ShopRules, ::testing::ValuesIn(shopRuleCases),
    [](const ::testing::TestParamInfo<ShopRuleCase> &info) { return std::string(info.param.name); });

// The ELD menu follows event 1006 whatever road changed an account: a bulk
// write's accounts are announced one by one, as a plain write's are; an
// account moved to another provider is announced as an ELD account switched
// off, so that the menu drops it, then with its new provider.
class ShopRulesEvents : public RecordTest
{
protected:
    // The base goes first, since the sign-in needs its client. A failed ASSERT in SetUp keeps the
    // test body from running without a token.
    void SetUp() override
    {
        RecordTest::SetUp();
        canyon = client().signIn(shopRulesCanyon);
        ASSERT_FALSE(canyon.accessToken.empty());
    }
    // A call as Blue Canyon's administrator, whose settings these are.
    Reply canyonSends(const std::string &method, const std::string &path, const nlohmann::json &body)
    {
        return client().send(method, path, body.dump(), TestClient::bearer(canyon));
    }
    // Collects the data of the 1006 events that came after the given event id, waiting until there
    // are at least count of them. More can come back than were asked for, which is why callers
    // that expect an exact number check the size themselves.
    std::vector<nlohmann::json> eldEvents(std::int64_t after, std::size_t count)
    {
        std::vector<nlohmann::json> found;
        eventsUntil("bluecanyon", after, [&](const nlohmann::json &events) {
            // The condition may be tried more than once; without the clear, events seen on an
            // earlier try would be counted twice.
            found.clear();
            for (const auto &event : events)
                if (event["action"] == 1006)
                    found.push_back(event["data"]);
            return found.size() >= count;
        });
        return found;
    }
    std::int64_t company()
    {
        // Accounts must name a company by id, and the tests need just one, so a single row with a
        // single field is asked for.
        return get("companies/list", { { "fields", "id" }, { "limit", "1" } }, true).json["items"][0]["id"];
    }

    Credentials canyon;
};

TEST_F(ShopRulesEvents, EveryRoadAnnouncesTheAccount)
{
    // Taken before the write: an id read afterwards could already include the events the test
    // waits for.
    const std::int64_t before = lastEventId("bluecanyon");
    const Reply bulk = canyonSends("POST", "eld-providers/bulk",
        nlohmann::json::array({ { { "provider", "ELD" }, { "name", "Mesa Portal" },
                                    { "companyId", company() }, { "apiKey", "mesa" } },
            { { "provider", "Samsara" }, { "name", "Mesa Samsara" }, { "companyId", company() },
                { "apiKey", "samsara" } } }));
    ASSERT_EQ(bulk.status, 200) << bulk.body;
    // The bulk answer lists records in the order they were sent, so the first is "Mesa Portal".
    // Its id must show up again in the event and, after the move, in both updates.
    const std::int64_t portal = bulk.json[0]["id"];
    const std::vector<nlohmann::json> created = eldEvents(before, 2);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]["action"], "create");
    EXPECT_EQ(created[0]["provider"], "ELD");
    EXPECT_EQ(created[0]["id"], portal);
    EXPECT_EQ(created[0]["name"], "Mesa Portal");
    EXPECT_EQ(created[0]["active"], true);
    EXPECT_EQ(created[1]["provider"], "Samsara");

    // A new mark, so that the two "create" events above are not taken for the answer to the move.
    const std::int64_t moved = lastEventId("bluecanyon");
    ASSERT_EQ(
        canyonSends("PUT", "eld-providers/" + std::to_string(portal), { { "provider", "Motive" } }).status,
        200);
    // One PUT has to give two events for the same id: first the old provider, with active false,
    // then the new one. The order counts, so the checks go by index.
    const std::vector<nlohmann::json> update = eldEvents(moved, 2);
    ASSERT_EQ(update.size(), 2u);
    EXPECT_EQ(update[0]["action"], "update");
    EXPECT_EQ(update[0]["provider"], "ELD");
    EXPECT_EQ(update[0]["active"], false);
    EXPECT_EQ(update[0]["id"], portal);
    EXPECT_EQ(update[1]["action"], "update");
    EXPECT_EQ(update[1]["provider"], "Motive");
    EXPECT_EQ(update[1]["id"], portal);
    // Samsara gained an account above and Motive gains one here, and both must announce the same
    // count. Comparing the two avoids fixing a number that depends on the demo data.
    EXPECT_EQ(update[1]["activeCount"], created[1]["activeCount"]);
}

// A link written by a bulk write is kept from both sides, as the part
// window's tab keeps it, and goes from both sides with either.
TEST_F(ShopRulesEvents, ACrossReferenceListsBothParts)
{
    const Reply parts = get("parts/list", { { "fields", "id,name" }, { "limit", "1000" } });
    // Searches the list fetched above and gives 0 when no part has the name; the assertion below
    // stops the test in that case, before a link to part 0 is written.
    const auto idOf = [&](const char *name) {
        for (const auto &row : parts.json["items"])
            if (row["name"] == name)
                return row["id"].get<std::int64_t>();
        return std::int64_t(0);
    };
    const std::int64_t oil = idOf("Oil Filter");
    const std::int64_t alternator = idOf("Alternator");
    ASSERT_TRUE(oil && alternator);
    // Looks from one side only, at the list of the first part, so each check is made twice with
    // the parts swapped.
    const auto linked = [&](std::int64_t part, std::int64_t other) {
        const Reply links = get("parts/" + std::to_string(part) + "/cross-reference-parts");
        for (const auto &row : links.json["items"])
            if (row["partId"] == other)
                return true;
        return false;
    };
    // The link is written once, from the Oil Filter's side; the id in this answer is what the
    // DELETE below names.
    const Reply bulk = send("POST", "part-cross-references/bulk?answer=records",
        nlohmann::json::array({ { { "partId", oil }, { "otherId", alternator } } }));
    ASSERT_EQ(bulk.status, 200) << bulk.body;
    EXPECT_TRUE(linked(oil, alternator));
    EXPECT_TRUE(linked(alternator, oil));
    // Asking for the same link from the Alternator's side is a duplicate, not a second link, hence
    // 409.
    EXPECT_EQ(
        send("POST", "parts/" + std::to_string(alternator) + "/cross-reference-parts", { { "id", oil } })
            .status,
        409);
    // Deleting the one record must clear both lists; a link left on one side would fail one of the
    // two checks below.
    ASSERT_EQ(
        send("DELETE", "part-cross-references/" + std::to_string(bulk.json[0]["id"].get<std::int64_t>()))
            .status,
        200);
    EXPECT_FALSE(linked(oil, alternator));
    EXPECT_FALSE(linked(alternator, oil));
}

// A refused bulk write announces nothing: its accounts were never stored.
TEST_F(ShopRulesEvents, ARefusedWriteAnnouncesNothing)
{
    // Marks the stream ahead of the refused write, so that an event from it would be found before
    // the marker's.
    const std::int64_t before = lastEventId("bluecanyon");
    const Reply bulk = canyonSends("POST", "eld-providers/bulk",
        nlohmann::json::array(
            { { { "provider", "ELD" }, { "name", "Kept Back" }, { "companyId", company() } },
                { { "provider", "ELD" }, { "name", "Refused" }, { "matchTruckBy", "Colour" } } }));
    // Two accounts are sent and one answer refuses both; the first must not be announced on its
    // own.
    ASSERT_EQ(bulk.status, 400) << bulk.body;
    // A later change is the first event the stream sees.
    const Reply marker = canyonSends("POST", "eld-providers",
        { { "provider", "Samsara" }, { "name", "Marker" }, { "companyId", company() }, { "apiKey", "m" } });
    ASSERT_EQ(marker.status, 201) << marker.body;
    // That no event comes cannot be waited for, so the test waits for one that must come. Events
    // arrive in order: had the refused write announced "Kept Back", that name would stand first
    // instead of "Marker".
    const std::vector<nlohmann::json> events = eldEvents(before, 1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["name"], "Marker");
}

// A service saved without a price or a description keeps the stored ones:
// a write changes what it names.
TEST_F(ShopRulesEvents, AServiceKeepsWhatAWriteLeavesOut)
{
    // Price and description are both set, so that the rename below, which names neither, has
    // something it could wrongly clear.
    const Reply created = send("POST", "services",
        { { "name", "Axle alignment" }, { "price", 140 }, { "description", "Both axles" } });
    // A plain POST of a service answers 200, while one of an ELD account answers 201, as the
    // marker above shows.
    ASSERT_EQ(created.status, 200) << created.body;
    const std::string path = "services/" + std::to_string(created.json["id"].get<std::int64_t>());
    const Reply renamed = send("PUT", path, { { "name", "Axle alignment, 2 axles" } });
    ASSERT_EQ(renamed.status, 200) << renamed.body;
    // Read afresh, so the checks see what was stored and not merely what the PUT answered.
    const Reply stored = get(path);
    EXPECT_EQ(stored.json["name"], "Axle alignment, 2 axles");
    EXPECT_EQ(stored.json["price"], 140);
    EXPECT_EQ(stored.json["description"], "Both axles");
    // An empty name is still refused, and a price below 0.
    EXPECT_EQ(send("PUT", path, { { "name", "" } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "price", -1 } }).status, 400);
    // Still the 140 from the creation: it has outlasted the rename, the empty name and the price
    // of -1.
    EXPECT_EQ(get(path).json["price"], 140);
}

} // namespace
} // namespace localserver::test
