/*
 * Holds the field names and types of seven shop lists as constant tables, then pairs each table
 * with its kind's path. The one function gives out a view of those pairs. Several names are
 * computed fields of shopKinds(), so renaming one there means renaming it here.
 */
#include "records/kinds/ListFields.h"

namespace localserver {
namespace {

// clang-format off
constexpr ListField workOrdersFields[] {
    { "date", FieldType::DateTime },
    { "customerName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "trailerUnitNumber", FieldType::Text },
    { "partNames", FieldType::Text },
    { "warehouseName", FieldType::Text },
    { "technician", FieldType::Text },
    { "maintenanceId", FieldType::Text },
    { "multipointInspectionId", FieldType::Text },
    { "invoiceNumber", FieldType::Text },
    { "taxable", FieldType::Bool },
    { "subtotal", FieldType::Number },
    { "taxTotal", FieldType::Number },
    { "total", FieldType::Number },
    { "approved", FieldType::Bool },
    { "comments", FieldType::Text },
};
// The quantities come from the part kind's computed sums: quantityTotal is the part's own stock
// plus that of its cross-referenced parts, so 4 and 6 give 10. The warranty is in months.
constexpr ListField partsFields[] {
    { "make", FieldType::Text },
    { "name", FieldType::Text },
    { "barcode", FieldType::Text },
    { "warranty", FieldType::Integer },
    { "partNumber", FieldType::Text },
    { "quantitySum", FieldType::Number },
    { "priceTotal", FieldType::Number },
    { "vin", FieldType::Text },
    { "descriptionShort", FieldType::Text },
    { "crossReference", FieldType::Text },
    { "quantityReference", FieldType::Number },
    { "quantityTotal", FieldType::Number },
};
// The total is summed from the order's lines with each price first rounded to cents: 3 units at
// 2.346 count as 3 times 2.35, or 7.05.
constexpr ListField stockOrdersFields[] {
    { "date", FieldType::DateTime },
    { "invoiceNumber", FieldType::Text },
    { "vendorName", FieldType::Text },
    { "partNumbers", FieldType::Text },
    { "warehouseName", FieldType::Text },
    { "total", FieldType::Number },
};
// userFrom and userTo are the users who run the two warehouses, read through each warehouse's
// userId. They are not stored on the order, so a warehouse given to another user changes what
// older orders show.
constexpr ListField transitionOrdersFields[] {
    { "date", FieldType::DateTime },
    { "warehouseFromName", FieldType::Text },
    { "userFrom", FieldType::Text },
    { "warehouseToName", FieldType::Text },
    { "userTo", FieldType::Text },
    { "partNumbers", FieldType::Text },
    { "userName", FieldType::Text },
};
// The margin is a percentage above cost, so 20 means 20 percent.
constexpr ListField warehousesFields[] {
    { "name", FieldType::Text },
    { "assigneeName", FieldType::Text },
    { "margin", FieldType::Number },
    { "locationName", FieldType::Text },
};
constexpr ListField servicesFields[] {
    { "name", FieldType::Text },
    { "descriptionShort", FieldType::Text },
    { "price", FieldType::Number },
};
// The odometer and settlementId are text here, so only amount is typed as a number.
constexpr ListField maintenancesFields[] {
    { "dateFrom", FieldType::DateTime },
    { "invoiceNumber", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "trailerUnitNumber", FieldType::Text },
    { "amount", FieldType::Number },
    { "odometer", FieldType::Text },
    { "companyName", FieldType::Text },
    { "expenseAccount", FieldType::Text },
    { "descriptionShort", FieldType::Text },
    { "shopName", FieldType::Text },
    { "driverName", FieldType::Text },
    { "shopAddress", FieldType::Text },
    { "dateTo", FieldType::DateTime },
    { "settlementId", FieldType::Text },
};
// clang-format on

constexpr ListKind shopListFieldsKinds[] {
    { "work-orders", workOrdersFields },
    { "parts", partsFields },
    { "stock-orders", stockOrdersFields },
    { "transition-orders", transitionOrdersFields },
    { "warehouses", warehousesFields },
    { "services", servicesFields },
    { "maintenances", maintenancesFields },
};

} // namespace

// Returns a view of static data; nothing is copied or allocated.
std::span<const ListKind> shopListFields()
{
    return shopListFieldsKinds;
}

} // namespace localserver
