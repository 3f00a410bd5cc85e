/*
 * Seeds the parts shop of two demo companies: warehouses, parts with their stock, purchases and
 * transfers between warehouses. seed() does it all in one transaction, guarded by a marker row in
 * meta. Each record needs the ids of those before it, so warehouses come first, then parts, then
 * the orders, and last the order lines and log entries. Shop::parts() turns a table of DemoPart
 * entries into records and returns their ids, which the orders pick by position.
 */
#include "demo/DemoShop.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/RecordStore.h"

#include <string>
#include <tuple>
#include <vector>

namespace localserver {
namespace {

// One row of the tables given to Shop::parts(). The rows are filled by position, so moving a
// member here shifts the values of each row, and two neighbouring texts could change places
// without a compile error.
struct DemoPart
{
    const char *name;
    const char *make;
    const char *partNumber;
    const char *barcode;
    double mainQuantity;                     // units without serial number in the first warehouse
    std::vector<const char *> serialNumbers; // one unit each in the first warehouse
    double secondQuantity;                   // units without serial number in the second
    const char *category;                    // a leaf of the client's category catalogue
    // The members with defaults stand last so that a row can leave them out, as the brake chamber
    // does: it gets an empty vin and a warranty of 0.
    const char *vin = "";
    int warranty = 0; // months
};

class Shop : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // Adds each part and its stock, and returns the ids in the order of the input; callers index
    // the result by that order. Stock is one record per warehouse for units without a serial
    // number and one per serial number. The air filter gives two stock records, 8 in the first
    // warehouse and 2 in the second; the turbocharger gives three of one unit each.
    std::vector<std::int64_t> parts(
        const std::vector<DemoPart> &parts, std::int64_t first, std::int64_t second)
    {
        std::vector<std::int64_t> ids;
        for (const DemoPart &p : parts) {
            // The part names the first warehouse as its own, even when some of its stock lies in
            // the second.
            const std::int64_t id = add("parts",
                { { "name", p.name }, { "make", p.make }, { "partNumber", p.partNumber },
                    { "barcode", p.barcode }, { "warehouseId", first }, { "category", p.category },
                    { "vin", p.vin }, { "warranty", p.warranty }, { "description", "" } });
            ids.push_back(id);
            // A quantity of 0 writes no record, so the alternator, with no serial numbers either,
            // leaves this loop without stock.
            if (p.mainQuantity > 0)
                add("part-stock",
                    { { "partId", id }, { "warehouseId", first }, { "quantity", p.mainQuantity },
                        { "serialNumber", "" } });
            // A serial number stands for a single unit, hence the fixed quantity of 1.
            for (const char *serial : p.serialNumbers)
                add("part-stock",
                    { { "partId", id }, { "warehouseId", first }, { "quantity", 1 },
                        { "serialNumber", serial } });
            if (p.secondQuantity > 0)
                add("part-stock",
                    { { "partId", id }, { "warehouseId", second }, { "quantity", p.secondQuantity },
                        { "serialNumber", "" } });
        }
        return ids;
    }
};

} // namespace

// Returns true only on the run that wrote the set. The staff set has to come first, since the
// warehouses take their users from staffUserId().
bool DemoShop::seed(RecordStore &store, CompanyContext &companies, const AccountStore &)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Ends only the lambda; seeded stays false and nothing is added a second time.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-shop'").step())
            return;
        Shop north(store, companies, "northwind");
        const std::int64_t main = north.add("warehouses",
            { { "name", "Main Warehouse" },
                { "userId", north.staffUserId("admin@northwind.example.com") } });
        const std::int64_t shop = north.add("warehouses",
            { { "name", "Shop Warehouse" },
                { "userId", north.staffUserId("shop@northwind.example.com") } });
        // The positions in this table are used as indexes below: 0 air filter, 1 alternator, 3 oil
        // filter, 4 turbocharger. Add new parts at the end, or the orders will name the wrong
        // ones.
        const std::vector<std::int64_t> parts = north.parts(
            {
                // Two of the first warehouse's air filters went to the second
                // on the transition order below; the alternators, two of the
                // oil filters and six of the air filters came on Midwest Truck
                // Parts' stock orders.
                { "Air Filter", "Fleetguard", "AF-25557", "0712345000017", 8, {}, 2, "2.5.6." },
                { "Alternator", "Delco Remy", "ALT-8600", "0712345000024", 0, {}, 0, "3.2.1.",
                    "1FUJGLDR9CLBP8834", 24 },
                { "Brake Chamber", "Haldex", "BC-3030", "0712345000031", 6, {}, 0, "5.6.4." },
                { "Oil Filter", "Fleetguard", "LF-9009", "0712345000048", 28, {}, 10, "2.2.2." },
                { "Turbocharger", "Holset", "TC-4048", "0712345000055", 0,
                    { "TC-5001", "TC-5002", "TC-5003" }, 0, "2.5.5.", "3AKJHHDR7KSKF2817", 12 },
            },
            main, shop);
        // The air filter and the oil filter stand for each other.
        north.add("part-cross-references", { { "partId", parts[0] }, { "otherId", parts[3] } });
        // A cross reference runs one way, from partId to otherId, so a pair that works both ways
        // takes two records.
        north.add("part-cross-references", { { "partId", parts[3] }, { "otherId", parts[0] } });
        // Bought from Midwest Truck Parts into the main warehouse: the
        // alternators ALT-1001 to ALT-1003 and oil filters at 10.125 a piece.
        const std::int64_t midwest = north.add("vendors",
            { { "name", "Midwest Truck Parts" }, { "type", "NA" }, { "businessType", "LLC" },
                { "taxId", "36-7720418" }, { "address", "2100 W Jefferson St" }, { "city", "Joliet" },
                { "state", "IL" }, { "zip", "60435" }, { "country", "USA" } });
        // The dates in this set are fixed texts in UTC and do not move with the day of seeding.
        // The id is kept because the order's lines and log entries refer to it.
        const std::int64_t firstBuy = north.add("stock-orders",
            { { "date", "2026-03-02T10:00:00Z" }, { "invoiceNumber", "MTP-4410" }, { "vendorId", midwest },
                { "warehouseId", main } });
        // Each serial number takes an order line of its own with quantity 1, while the oil filters
        // below share one line of 2. The order comes to 2 x 189.50 + 2 x 10.125 = 399.25.
        for (const char *serial : { "ALT-1001", "ALT-1002" })
            north.add("stock-order-parts",
                { { "stockOrderId", firstBuy }, { "partId", parts[1] }, { "quantity", 1 }, { "price", 189.5 },
                    { "serialNumber", serial } });
        north.add("stock-order-parts",
            { { "stockOrderId", firstBuy }, { "partId", parts[3] }, { "quantity", 2 }, { "price", 10.125 },
                { "serialNumber", "" } });
        // The log repeats the order line's part, quantity and price, and the order's date. It
        // names the order twice, as text and by orderId, so a change to the line has to be made
        // here too.
        north.add("part-log",
            { { "partId", parts[3] }, { "date", "2026-03-02T10:00:00Z" },
                { "orderName", "Stock Order " + std::to_string(firstBuy) }, { "quantity", 2 }, { "price", 10.125 },
                { "activity", "Bought" }, { "orderId", firstBuy }, { "type", "StockOrder" } });
        const std::int64_t secondBuy = north.add("stock-orders",
            { { "date", "2026-03-09T10:00:00Z" }, { "invoiceNumber", "MTP-4452" }, { "vendorId", midwest },
                { "warehouseId", main } });
        north.add("stock-order-parts",
            { { "stockOrderId", secondBuy }, { "partId", parts[1] }, { "quantity", 1 }, { "price", 189.5 },
                { "serialNumber", "ALT-1003" } });
        // The log has one entry per order, not per serial number: the two alternator lines of the
        // first order become one entry of 2, the second order's line an entry of 1. Both tuples
        // must have the same types, as the braced list takes a single element type.
        for (const auto &[order, date, quantity] :
            { std::tuple { firstBuy, "2026-03-02T10:00:00Z", 2 }, std::tuple { secondBuy, "2026-03-09T10:00:00Z", 1 } })
            north.add("part-log",
                { { "partId", parts[1] }, { "date", date }, { "orderName", "Stock Order " + std::to_string(order) },
                    { "quantity", quantity }, { "price", 189.5 }, { "activity", "Bought" }, { "orderId", order },
                    { "type", "StockOrder" } });

        // Six air filters at 28.40 a piece: the price a work order line of
        // the part takes.
        const std::int64_t filters = north.add("stock-orders",
            { { "date", "2026-03-12T10:00:00Z" }, { "invoiceNumber", "MTP-4467" }, { "vendorId", midwest },
                { "warehouseId", main } });
        // These filters have no serial numbers, so one line holds all six: 6 x 28.40 = 170.40.
        north.add("stock-order-parts",
            { { "stockOrderId", filters }, { "partId", parts[0] }, { "quantity", 6 }, { "price", 28.4 },
                { "serialNumber", "" } });
        north.add("part-log",
            { { "partId", parts[0] }, { "date", "2026-03-12T10:00:00Z" },
                { "orderName", "Stock Order " + std::to_string(filters) }, { "quantity", 6 },
                { "price", 28.4 }, { "activity", "Bought" }, { "orderId", filters },
                { "type", "StockOrder" } });

        // A transfer names both warehouses on the order; its lines hold only the part, the
        // quantity and the serial number.
        const std::int64_t order = north.add("transition-orders",
            { { "date", "2026-03-16T14:30:00Z" }, { "warehouseFromId", main }, { "warehouseToId", shop } });
        north.add("transition-order-parts",
            { { "transitionOrderId", order }, { "partId", parts[0] }, { "quantity", 2 },
                { "serialNumber", "" } });
        // A unit with a serial number moves by that number. It has to be one of those listed for
        // the turbocharger in the table above.
        north.add("transition-order-parts",
            { { "transitionOrderId", order }, { "partId", parts[4] }, { "quantity", 1 },
                { "serialNumber", "TC-5003" } });

        // A second writer, because each one works for a single company; ids from the first company
        // have no place in these records.
        Shop blue(store, companies, "bluecanyon");
        // A warehouse's assignee is a staff user record of the company.
        const std::int64_t canyon = blue.staffUserId("dispatch@bluecanyon.example.com");
        const std::int64_t canyonMain
            = blue.add("warehouses", { { "name", "Canyon Main Warehouse" }, { "userId", canyon } });
        const std::int64_t canyonYard
            = blue.add("warehouses", { { "name", "Canyon Yard Stores" }, { "userId", canyon } });
        // The table has a single row, so canyonParts[0] is the only valid index below. The row
        // leaves out vin and warranty and takes their defaults.
        const std::vector<std::int64_t> canyonParts = blue.parts(
            { { "Fuel Filter", "Baldwin", "BF-7633", "0712345000062", 8, {}, 2, "2.3.3." } }, canyonMain, canyonYard);
        const std::int64_t canyonOrder = blue.add("transition-orders",
            { { "date", "2026-03-20T08:00:00Z" }, { "warehouseFromId", canyonMain },
                { "warehouseToId", canyonYard } });
        blue.add("transition-order-parts",
            { { "transitionOrderId", canyonOrder }, { "partId", canyonParts[0] }, { "quantity", 3 },
                { "serialNumber", "" } });
        // Comes last and in the same transaction, so the marker is committed only together with
        // the records of both companies.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-shop', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
