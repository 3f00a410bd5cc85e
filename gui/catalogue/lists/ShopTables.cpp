/*
 * Describes the shop lists as static Column arrays and publishes them through shopTables(), which
 * returns a view of the Entry table. The parts entry names makeStockParts as its maker, while the
 * other six use makeList. Rows that close with withRight() tie their column to the right
 * WorkOrderApprove; they occur in the work order, stock order and service arrays. Values in a row
 * are positional, so such a row has to spell out 2, nullptr and Asc before it can give the right.
 */
#include "CatalogueEntry.h"
#include "ModelMakers.h"

#include <QtGlobal>

#include <array>

// Work orders, parts, stock and transition orders, warehouses, services and maintenance.
namespace catalogue {
namespace {

using ShopTablesT = SqlTableColumn::Type;

// clang-format off
constexpr Column workOrdersColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, ShopTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 150, 0x89, Centre, ShopTablesT::DateTime, 0, nullptr, Desc },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Customer"), "customerName", 200, 0x9, Left, ShopTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 200, 0x9, Left, ShopTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 200, 0x9, Left, ShopTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Parts"), "partNames", 200, 0x9, Left, ShopTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Warehouse"), "warehouseName", 200, 0x9, Left, ShopTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Technician"), "technician", 200, 0x9, Left, ShopTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Maintenance"), "maintenanceId", 150, 0x1, Left, ShopTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "MPV Inspection"), "multipointInspectionId", 120, 0x9, Left, ShopTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Invoice #"), "invoiceNumber", 150, 0x1, Left, ShopTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Taxable"), "taxable", 60, 0x1, Centre, ShopTablesT::YesNo, 2, nullptr, Asc, withRight(RightsChecker::WorkOrderApprove) },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Subtotal"), "subtotal", 200, 0x1, Right, ShopTablesT::Money, 2, nullptr, Asc, withRight(RightsChecker::WorkOrderApprove) },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Tax Total"), "taxTotal", 200, 0x1, Right, ShopTablesT::Money, 2, nullptr, Asc, withRight(RightsChecker::WorkOrderApprove) },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Total"), "total", 200, 0x1, Right, ShopTablesT::Money, 2, nullptr, Asc, withRight(RightsChecker::WorkOrderApprove) },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Approved"), "approved", 60, 0x1, Centre, ShopTablesT::YesNo, 2, nullptr, Asc, withRight(RightsChecker::WorkOrderApprove) },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "comments", 200, 0x1, Left, ShopTablesT::None },
};

// Three quantity columns share the type Double and a closing 3 but read different keys: Quantity
// is quantitySum, Total Quantity is quantityTotal and Quantity Reference is quantityReference. The
// first two are easily confused. Numbers 0 to 12 are all taken, though not in row order, as
// barcode, 8, precedes warranty, 3.
constexpr Column partsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, ShopTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Make"), "make", 150, 0x9, Left, ShopTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 150, 0x9, Left, ShopTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Barcode"), "barcode", 150, 0x9, Left, ShopTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Warranty"), "warranty", 150, 0x1, Right, ShopTablesT::Integer },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Part Number"), "partNumber", 150, 0x9, Left, ShopTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Quantity"), "quantitySum", 150, 0xd, Right, ShopTablesT::Double, 3 },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Price Total"), "priceTotal", 150, 0x1, Right, ShopTablesT::Money },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "VIN"), "vin", 170, 0x1, Left, ShopTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "descriptionShort", 150, 0x1, Left, ShopTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Cross Reference"), "crossReference", 200, 0x9, Left, ShopTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Quantity Reference"), "quantityReference", 150, 0x9, Right, ShopTablesT::Double, 3 },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Total Quantity"), "quantityTotal", 150, 0x1, Right, ShopTablesT::Double, 3 },
};

// The total column depends on WorkOrderApprove, the same right that workOrdersColumns uses, so a
// change to that right touches this list too. Parts goes with partNumbers here but with partNames
// in workOrdersColumns. Number 5 is skipped, so the seven rows end at 7.
constexpr Column stockOrdersColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, ShopTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 150, 0x89, Centre, ShopTablesT::DateTime, 0, nullptr, Desc },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Invoice Number"), "invoiceNumber", 150, 0x9, Left, ShopTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Vendor"), "vendorName", 200, 0x9, Left, ShopTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Parts"), "partNumbers", 200, 0x9, Left, ShopTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Warehouse"), "warehouseName", 200, 0x9, Left, ShopTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Total"), "total", 200, 0x9, Right, ShopTablesT::Money, 2, nullptr, Asc, withRight(RightsChecker::WorkOrderApprove) },
};

// The from and to columns stand in pairs, so the numbers run 0, 3, 1, 6, 2, 7, 4, 5 and the next
// free one is 8. userFrom, userTo and userName are three separate keys. The date row closes with a
// bare 1, not with Desc as in stockOrdersColumns.
constexpr Column transitionOrdersColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, ShopTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 150, 0x89, Centre, ShopTablesT::DateTime, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Warehouse From"), "warehouseFromName", 200, 0x9, Left, ShopTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "User From"), "userFrom", 200, 0x9, Left, ShopTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Warehouse To"), "warehouseToName", 200, 0x9, Left, ShopTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "User To"), "userTo", 200, 0x9, Left, ShopTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Parts"), "partNumbers", 200, 0x9, Left, ShopTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "User"), "userName", 200, 0x9, Left, ShopTablesT::None },
};

// The margin row is the only Percent column in this file; the row gives just the type and says
// nothing about the scale of the value. Numbers run 0, 3, 1, 4, 2, so 5 is the next free one.
constexpr Column warehousesColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, ShopTablesT::None, 1 },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 200, 0x9, Left, ShopTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Assignee"), "assigneeName", 150, 0x9, Left, ShopTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Margin"), "margin", 150, 0x1, Right, ShopTablesT::Percent },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Location"), "locationName", 200, 0x9, Left, ShopTablesT::None },
};

// The array is constexpr, so withRight() and the right passed to it have to be usable in a
// constant expression. A right that is known only at run time can't be given here.
constexpr Column servicesColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, ShopTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 150, 0x9, Left, ShopTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "descriptionShort", 150, 0x9, Left, ShopTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Price"), "price", 200, 0x9, Right, ShopTablesT::Money, 2, nullptr, Asc, withRight(RightsChecker::WorkOrderApprove) },
};

// The 0x8d and the closing 1 are on the id row, where the order tables in this file have their
// extra values on the date row. The two ends of the period stand far apart: dateFrom is number 1
// and dateTo number 13. All numbers from 0 to 14 are in use.
constexpr Column maintenancesColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, ShopTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Date From"), "dateFrom", 150, 0x9, Centre, ShopTablesT::DateTime },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Invoice Number"), "invoiceNumber", 220, 0x9, Left, ShopTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x9, Left, ShopTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 150, 0x9, Left, ShopTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Amount"), "amount", 150, 0x9, Right, ShopTablesT::Money },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Odometer"), "odometer", 200, 0x9, Left, ShopTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "companyName", 220, 0x1, Left, ShopTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 220, 0x1, Left, ShopTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "descriptionShort", 150, 0x1, Left, ShopTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Shop"), "shopName", 150, 0x1, Left, ShopTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 250, 0x1, Left, ShopTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Shop Address"), "shopAddress", 220, 0x1, Left, ShopTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Date To"), "dateTo", 150, 0x1, Centre, ShopTablesT::DateTime },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Settlement ID"), "settlementId", 100, 0x1, Left, ShopTablesT::None },
};

// clang-format on

const std::array<Entry, 7> shopTablesTables { {
    { .id = "work_orders", .maker = makeList, .path = "work-orders", .columns = workOrdersColumns },
    { .id = "parts", .maker = makeStockParts, .path = "parts", .columns = partsColumns },
    { .id = "stock_orders", .maker = makeList, .path = "stock-orders", .columns = stockOrdersColumns },
    { .id = "transition_orders",
        .maker = makeList,
        .path = "transition-orders",
        .columns = transitionOrdersColumns },
    { .id = "warehouses", .maker = makeList, .path = "warehouses", .columns = warehousesColumns },
    { .id = "services", .maker = makeList, .path = "services", .columns = servicesColumns },
    { .id = "maintenances", .maker = makeList, .path = "maintenances", .columns = maintenancesColumns },
} };

} // namespace

// Gives read-only access to the entries in source order, work_orders first and maintenances last.
// The table lives as long as the program, so callers may hold on to the span and free nothing.
std::span<const Entry> shopTables()
{
    // No entry is copied; the conversion wraps the array with its fixed length of 7, which has to
    // be raised by hand along with each new entry.
    return shopTablesTables;
}

} // namespace catalogue
