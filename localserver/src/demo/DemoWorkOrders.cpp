/*
 * Builds Northwind's shop story, with three work orders, their part and service lines, a
 * maintenance and a multipoint inspection, and a smaller one for Blue Canyon. For Northwind the
 * order is added first, its lines are then added through Orders while a Totals sums them, and
 * close writes the sums back and updates the part log. Everything runs in one transaction and ends
 * with a marker row in meta. If records it depends on are missing, it stops before writing
 * anything and leaves the marker unset, so a later call can try again.
 */
#include "demo/DemoWorkOrders.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"
#include "shop/PartUsageLog.h"
#include "shop/WorkOrderTerms.h"

#include <cmath>

namespace localserver {
namespace {

// Rounds to whole cents, with halves going away from zero: 11.64375 becomes 11.64.
double demoWorkOrdersMoney(double value)
{
    return std::round(value * 100) / 100;
}

// The running sums of one order's lines. Parts and services are kept apart because close takes tax
// on the parts alone. Each order needs a fresh one.
struct Totals
{
    double parts = 0;
    double services = 0;
};

// Adds lines to work orders and closes them. It keeps only a reference to the writer, which must
// outlive it; the sums stay with the caller.
class Orders
{
public:
    explicit Orders(DemoWriter &north)
        : m_north(north)
    { }

    // Adds a part line and counts it in totals. The margin is a percentage on top of the purchase
    // price, and the caller passes the same one that the order carries.
    void part(std::int64_t order, double margin, std::int64_t part, double quantity, double price,
        const char *serial, Totals &totals)
    {
        // The unit price is rounded before it is multiplied, so the amount agrees with the sale
        // price on the line. Two oil filters at 10.125 with margin 15 sell at 11.64 each and come
        // to 23.28; rounding only at the end would give 23.29.
        const double salePrice = demoWorkOrdersMoney(price * (margin / 100 + 1));
        const double amount = demoWorkOrdersMoney(salePrice * quantity);
        m_north.add("work-order-parts",
            { { "workOrderId", order }, { "partId", part }, { "quantity", quantity }, { "price", price },
                { "salePrice", salePrice }, { "amount", amount }, { "serialNumber", serial } });
        totals.parts += amount;
    }

    // Adds a service line of quantity 1 without margin, so price, sale price and amount are the
    // same.
    void service(std::int64_t order, std::int64_t service, double price, const char *description,
        std::initializer_list<std::int64_t> mechanics, Totals &totals)
    {
        // The line's key is kept because the mechanics are rows of their own that point to the
        // line, not to the order.
        const std::int64_t line = m_north.add("work-order-services",
            { { "workOrderId", order }, { "serviceId", service }, { "quantity", 1 }, { "price", price },
                { "salePrice", price }, { "amount", price }, { "description", description } });
        for (const std::int64_t mechanic : mechanics)
            m_north.add("work-order-service-mechanics",
                { { "workOrderServiceId", line }, { "mechanicId", mechanic } });
        // Counted once per line, however many mechanics worked on it.
        totals.services += price;
    }

    // Call it after the last line of an order: it writes the sums as they stand then, and the part
    // log is written for the order at that point.
    void close(std::int64_t order, const Totals &totals, double tax)
    {
        // The tax is a percentage of the parts only, so an order with nothing but services gets a
        // taxTotal of 0.
        m_north.update("work-orders", order,
            { { "subtotal", demoWorkOrdersMoney(totals.parts + totals.services) },
                { "taxTotal", demoWorkOrdersMoney(totals.parts * tax / 100) } });
        // The part log holds what the order's lines used, as the service writes it.
        partusage::writeWorkOrder(m_north.store(), m_north.tenant(), m_north.context(), order);
    }

private:
    DemoWriter &m_north;
};

} // namespace

bool DemoWorkOrders::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-work-orders'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        // Keys of records that other seeders made, found by name, unit number or, for the
        // inspection, by truck. A key of 0 means not found.
        const std::int64_t shop = north.find("warehouses", "name", "Shop Warehouse");
        const std::int64_t main = north.find("warehouses", "name", "Main Warehouse");
        const std::int64_t truck101 = north.find("trucks", "unitNumber", "101");
        const std::int64_t truck102 = north.find("trucks", "unitNumber", "102");
        const std::int64_t trailer5302 = north.find("trailers", "unitNumber", "5302");
        const std::int64_t obrien = north.find("customers", "name", "O'Brien Hauling");
        const std::int64_t shane = north.find("users", "name", "Shane Shop");
        const std::int64_t owen = north.find("users", "name", "Owen Brooks");
        const std::int64_t oil = north.find("parts", "name", "Oil Filter");
        const std::int64_t turbo = north.find("parts", "name", "Turbocharger");
        const std::int64_t inspection = north.find("multipoint-inspections", "truckId", truck101);
        const std::int64_t freightLines = north.find("companies", "name", "Northwind Freight Lines");
        // Stops here while nothing is written yet. The marker is not set either, so seed returns
        // false and can succeed later, once these records exist.
        if (!shop || !main || !truck101 || !truck102 || !trailer5302 || !shane || !owen || !oil || !turbo
            || !inspection)
            return;
        // The same 15 is used for the first order and its two part lines; change them together.
        north.update("warehouses", shop, { { "margin", 15 } });
        const std::int64_t oilChange = north.add("services",
            { { "name", "Oil change" }, { "price", 89 },
                { "description", "Engine oil and filter, up to 44 quarts" } });
        const std::int64_t brakes = north.add("services",
            { { "name", "Brake inspection" }, { "price", 120 },
                { "description", "Drums, shoes, chambers and slack adjusters" } });
        const std::int64_t tires
            = north.add("services", { { "name", "Tire rotation" }, { "price", 45 }, { "description", "" } });
        Orders orders(north);
        // A percentage, stored on each Northwind order and passed to close, so that the tax shown
        // and the tax computed agree.
        const double tax = 8.25;

        // Truck 101 in the shop now: not approved yet.
        const std::int64_t open = north.add("work-orders",
            { { "date", north.at(-1, "08:30:00.000Z") }, { "customerId", obrien }, { "truckId", truck101 },
                { "warehouseId", shop }, { "multipointInspectionId", inspection },
                { "comments", "PM service" }, { "invoiceNumber", "WO-1001" }, { "approved", false },
                { "taxable", true }, { "tax", tax }, { "margin", 15 } });
        Totals openTotals;
        orders.part(open, 15, oil, 2, 10.125, "", openTotals);
        orders.part(open, 15, turbo, 1, 1450, "TC-5003", openTotals);
        orders.service(open, oilChange, 89, "", { shane }, openTotals);
        orders.service(open, brakes, 120, "Front axle", { owen, shane }, openTotals);
        // Parts are 23.28 and 1667.50, together 1690.78, and services are 209. That makes a
        // subtotal of 1899.78 and, at 8.25 percent of the parts, a taxTotal of 139.49.
        orders.close(open, openTotals, tax);

        // Trailer 5302's, done for Lone Star Steel, approved and exported
        // to QuickBooks: its invoice is in Freight Lines' company there
        // (DemoQuickBooksDocuments::seedRealms).
        const std::int64_t exported = north.add("work-orders",
            { { "date", north.at(-9, "13:00:00.000Z") }, { "trailerId", trailer5302 },
                { "customerId", DemoWriter::keyOrNull(north.find("customers", "name", "Lone Star Steel")) },
                { "warehouseId", main }, { "comments", "Tires" }, { "invoiceNumber", "WO-1002" },
                { "approved", true }, { "taxable", true }, { "tax", tax }, { "margin", 12.5 } });
        Totals exportedTotals;
        orders.service(exported, tires, 45, "", { owen }, exportedTotals);
        // With the single service line the subtotal is 45 and the tax 0, although the order is
        // marked taxable.
        orders.close(exported, exportedTotals, tax);
        // Links the order to its invoice. The invoice id is a constant of the class, so other code
        // can name the same invoice without repeating the text.
        north.add("quickbooks",
            { { "itemType", 12 }, { "itemId", exported }, { "companyId", freightLines },
                { "qbListId", DemoWorkOrders::exportedInvoiceId } });

        // Truck 102's, with the maintenance record the service made for it:
        // the order's total at the truck's odometer of that day.
        const std::string date = north.at(-5, "10:15:00.000Z");
        const std::int64_t withMaintenance = north.add("work-orders",
            { { "date", date }, { "truckId", truck102 }, { "warehouseId", main }, { "comments", "Oil change" },
                { "invoiceNumber", "WO-1003" }, { "approved", false }, { "taxable", true }, { "tax", tax },
                { "margin", 12.5 } });
        Totals maintenanceTotals;
        orders.service(withMaintenance, oilChange, 89, "", { shane }, maintenanceTotals);
        orders.close(withMaintenance, maintenanceTotals, tax);
        // Has to follow close: the order is read again here so that the maintenance is made from a
        // record that already holds its subtotal of 89.
        const std::int64_t maintenance = north.add("maintenances",
            workorder::maintenanceOf(
                store, north.tenant(), north.context(), north.read("work-orders", withMaintenance)));
        // The link back to the maintenance needs a second write, because the maintenance is made
        // from the order and has no key before that.
        north.update("work-orders", withMaintenance, { { "maintenanceId", maintenance } });

        // A multipoint inspection of truck 102 that no work order names.
        north.add("multipoint-inspections",
            { { "date", north.at(-2, "15:00:00.000Z") }, { "truckId", truck102 }, { "miles", 288430 },
                { "nextPm", 300000 }, { "userId", shane ? nlohmann::json(shane) : nlohmann::json() } });
        // Blue Canyon's catalogue of one service and one open work order.
        DemoWriter blue(store, companies, "bluecanyon");
        // Not required, unlike Northwind's warehouses: if it is not found, the order gets a null
        // warehouse and is still written.
        const std::int64_t yard = blue.find("warehouses", "name", "Canyon Yard Stores");
        const std::int64_t wash = blue.add("services", { { "name", "Trailer wash" }, { "price", 60 } });
        // This order does not go through Orders, so its subtotal is given directly. It has to
        // equal the one service line below, 1 at 60.
        const std::int64_t canyonOrder = blue.add("work-orders",
            { { "date", blue.at(-3, "16:00:00.000Z") },
                { "warehouseId", yard ? nlohmann::json(yard) : nlohmann::json() }, { "comments", "Wash" },
                { "invoiceNumber", "BC-WO-1" }, { "subtotal", 60 } });
        blue.add("work-order-services",
            { { "workOrderId", canyonOrder }, { "serviceId", wash }, { "quantity", 1 }, { "price", 60 },
                { "salePrice", 60 }, { "amount", 60 }, { "description", "" } });
        // Set only after both tenants are written; the early return for missing records never gets
        // here.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-work-orders', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
