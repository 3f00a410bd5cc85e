#include "gate/RightsTable.h"

#include <algorithm>

namespace localserver::gate {
namespace {

// The catalogue's rights that the service checks itself.
namespace rightsTable {
constexpr int driverAdd = 2, driverEdit = 3, driverDelete = 4;
constexpr int truckAdd = 6, truckEdit = 7, truckDelete = 8;
constexpr int trailerAdd = 10, trailerEdit = 11, trailerDelete = 12;
constexpr int userView = 17, userAdd = 18, userEdit = 19, userDelete = 20;
constexpr int customerAdd = 22, customerEdit = 23, customerDelete = 24;
constexpr int locationAdd = 26, locationEdit = 27, locationDelete = 28;
constexpr int orderAdd = 30, orderEdit = 31, orderDelete = 32;
constexpr int companyView = 39, companyAdd = 40, companyEdit = 41, companyDelete = 42;
constexpr int claimAdd = 44, claimEdit = 45, claimDelete = 46;
constexpr int quickBooks = 63;
constexpr int fuelCardTransactionsAdd = 81, fuelCardTransactionsEdit = 82, fuelCardTransactionsDelete = 83;
constexpr int expressCodesAdd = 86, expressCodesEdit = 87, expressCodesDelete = 88;
constexpr int orderGroupAdd = 90, orderGroupEdit = 91, orderGroupDelete = 92;
constexpr int customerGroupAdd = 97, customerGroupEdit = 98, customerGroupDelete = 99;
constexpr int carrierAdd = 102, carrierEdit = 103, carrierDelete = 104;
constexpr int driverGroupAdd = 107, driverGroupEdit = 108, driverGroupDelete = 109;
constexpr int settlements = 111;
constexpr int accountAdd = 112, accountEdit = 113, accountDelete = 114;
constexpr int maintenanceAdd = 122, maintenanceEdit = 123, maintenanceDelete = 124;
constexpr int settlementView = 126, settlementEdit = 127, settlementDelete = 128;
constexpr int tollAdd = 129, tollEdit = 130, tollDelete = 131;
constexpr int partAdd = 134, partEdit = 135, partDelete = 136;
constexpr int stockOrderAdd = 138, stockOrderEdit = 139, stockOrderDelete = 140;
constexpr int workOrderAdd = 142, workOrderEdit = 143, workOrderDelete = 144;
constexpr int servicesAdd = 146, servicesEdit = 147, servicesDelete = 148;
constexpr int warehousesAdd = 151, warehousesEdit = 152, warehousesDelete = 153;
constexpr int transitionOrderAdd = 155, transitionOrderEdit = 156, transitionOrderDelete = 157;
constexpr int ticketsAdd = 159, ticketsEdit = 160, ticketsDelete = 161;
constexpr int accidentsAdd = 163, accidentsEdit = 164, accidentsDelete = 165;
constexpr int inspectionsAdd = 167, inspectionsEdit = 168, inspectionsDelete = 169;
constexpr int vehicleInspectionAdd = 172, vehicleInspectionEdit = 173, vehicleInspectionDelete = 174;
constexpr int wireCodesAdd = 185, wireCodesEdit = 186, wireCodesDelete = 187;
constexpr int customerEditCreditLimit = 190;
constexpr int chargesCodesAdd = 195, chargesCodesEdit = 196, chargesCodesDelete = 197;
constexpr int driverFinancialDataView = 191, driverFinancialDataEdit = 192;
constexpr int multiPointInspectionAdd = 201, multiPointInspectionEdit = 202, multiPointInspectionDelete = 203;
constexpr int companyFilesEdit = 218;
constexpr int fuelCardsAdd = 229, fuelCardsEdit = 230, fuelCardsDelete = 231;
constexpr int vendorView = 234, vendorAdd = 235, vendorEdit = 236, vendorDelete = 237;
constexpr int vendorFilesEdit = 239;
constexpr int transpondersAdd = 259, transpondersEdit = 260, transpondersDelete = 261;
constexpr int truckGroupAdd = 265, truckGroupEdit = 266, truckGroupDelete = 267;
} // namespace rightsTable


// Kinds whose rows hold zeros are open to every user of the company: the
// program's own settings (columns, tabs, highlights), what the service keeps
// for itself, and records whose routes check rights of their own (the
// providers' accounts, dispatch, tenders).
// clang-format off
constexpr KindRow kindTable[] = {
    { "drivers", rightsTable::driverAdd, rightsTable::driverEdit, rightsTable::driverDelete },
    { "trucks", rightsTable::truckAdd, rightsTable::truckEdit, rightsTable::truckDelete },
    { "trailers", rightsTable::trailerAdd, rightsTable::trailerEdit, rightsTable::trailerDelete },
    { "users", rightsTable::userAdd, rightsTable::userEdit, rightsTable::userDelete },
    { "customers", rightsTable::customerAdd, rightsTable::customerEdit, rightsTable::customerDelete },
    { "locations", rightsTable::locationAdd, rightsTable::locationEdit, rightsTable::locationDelete },
    { "orders", rightsTable::orderAdd, rightsTable::orderEdit, rightsTable::orderDelete },
    { "companies", rightsTable::companyAdd, rightsTable::companyEdit, rightsTable::companyDelete },
    { "claims", rightsTable::claimAdd, rightsTable::claimEdit, rightsTable::claimDelete },
    { "fuel-card-transactions", rightsTable::fuelCardTransactionsAdd, rightsTable::fuelCardTransactionsEdit, rightsTable::fuelCardTransactionsDelete },
    { "express-codes", rightsTable::expressCodesAdd, rightsTable::expressCodesEdit, rightsTable::expressCodesDelete },
    { "order-groups", rightsTable::orderGroupAdd, rightsTable::orderGroupEdit, rightsTable::orderGroupDelete },
    { "customer-groups", rightsTable::customerGroupAdd, rightsTable::customerGroupEdit, rightsTable::customerGroupDelete },
    { "carriers", rightsTable::carrierAdd, rightsTable::carrierEdit, rightsTable::carrierDelete },
    { "driver-groups", rightsTable::driverGroupAdd, rightsTable::driverGroupEdit, rightsTable::driverGroupDelete },
    { "truck-groups", rightsTable::truckGroupAdd, rightsTable::truckGroupEdit, rightsTable::truckGroupDelete },
    { "accounts", rightsTable::accountAdd, rightsTable::accountEdit, rightsTable::accountDelete },
    { "maintenances", rightsTable::maintenanceAdd, rightsTable::maintenanceEdit, rightsTable::maintenanceDelete },
    // A pay run stores its rightsTable::settlements with the right to prepare them.
    { "settlements", rightsTable::settlements, rightsTable::settlementEdit, rightsTable::settlementDelete },
    { "tolls", rightsTable::tollAdd, rightsTable::tollEdit, rightsTable::tollDelete },
    { "parts", rightsTable::partAdd, rightsTable::partEdit, rightsTable::partDelete },
    { "stock-orders", rightsTable::stockOrderAdd, rightsTable::stockOrderEdit, rightsTable::stockOrderDelete },
    { "work-orders", rightsTable::workOrderAdd, rightsTable::workOrderEdit, rightsTable::workOrderDelete },
    { "services", rightsTable::servicesAdd, rightsTable::servicesEdit, rightsTable::servicesDelete },
    { "warehouses", rightsTable::warehousesAdd, rightsTable::warehousesEdit, rightsTable::warehousesDelete },
    { "transition-orders", rightsTable::transitionOrderAdd, rightsTable::transitionOrderEdit, rightsTable::transitionOrderDelete },
    { "tickets", rightsTable::ticketsAdd, rightsTable::ticketsEdit, rightsTable::ticketsDelete },
    { "accidents", rightsTable::accidentsAdd, rightsTable::accidentsEdit, rightsTable::accidentsDelete },
    { "inspections", rightsTable::inspectionsAdd, rightsTable::inspectionsEdit, rightsTable::inspectionsDelete },
    { "vehicle-inspections", rightsTable::vehicleInspectionAdd, rightsTable::vehicleInspectionEdit, rightsTable::vehicleInspectionDelete },
    { "multipoint-inspections", rightsTable::multiPointInspectionAdd, rightsTable::multiPointInspectionEdit, rightsTable::multiPointInspectionDelete },
    { "fuel-cards", rightsTable::fuelCardsAdd, rightsTable::fuelCardsEdit, rightsTable::fuelCardsDelete },
    { "vendors", rightsTable::vendorAdd, rightsTable::vendorEdit, rightsTable::vendorDelete },
    { "transponders", rightsTable::transpondersAdd, rightsTable::transpondersEdit, rightsTable::transpondersDelete },
    { "quickbooks-providers", rightsTable::quickBooks, rightsTable::quickBooks, rightsTable::quickBooks },
    { "wire-codes", rightsTable::wireCodesAdd, rightsTable::wireCodesEdit, rightsTable::wireCodesDelete },
    { "charges-codes", rightsTable::chargesCodesAdd, rightsTable::chargesCodesEdit, rightsTable::chargesCodesDelete },
    // The files of vendors and invoicing companies have rights of their own.
    { "vendors/files", rightsTable::vendorFilesEdit, rightsTable::vendorFilesEdit, rightsTable::vendorFilesEdit },
    { "companies/files", rightsTable::companyFilesEdit, rightsTable::companyFilesEdit, rightsTable::companyFilesEdit },
    // Open to every user of the company.
    { "table-fields" },
    { "table-tabs" },
    { "highlights" },
    { "widgets" },
    { "message-templates" },
    { "service-providers/maps" },
    { "main/analytics" },
    { "fuel-card-provider-transactions" },
    { "fuel-card-providers" },
    { "changes-logs" },
    { "settlement-movements" },
    { "part-log" },
    { "part-stock" },
    { "transition-order-parts" },
    { "stock-order-parts" },
    { "part-cross-references" },
    { "work-order-parts" },
    { "work-order-services" },
    { "work-order-service-mechanics" },
    { "edi-tenders" },
    { "edi-waiting-tenders" },
    { "scheduled-jobs" },
    { "trailer-dimensions" },
    { "carrier-contacts" },
    { "carrier-insurance" },
    { "carrier-charges" },
    { "load-board-providers" },
    { "inspection-tickets" },
    { "edi-providers" },
    { "edi-partnerships" },
    { "service-providers" },
    { "api-keys" },
    { "email-smtp-providers" },
    { "express-code-providers" },
    { "text-messages" },
    { "eld-providers" },
    { "toll-providers" },
    { "location-open-hours" },
    { "trailer-drops" },
    { "zips" },
    { "driver-document-types" },
    { "company-document-types" },
    { "quickbooks" },
    { "factoring-providers" },
    { "notifications" },
    { "test-grid" },
    { "driver-charges" },
    { "user-charges" },
    { "orders-accounting" },
    { "trucks-planning" },
    { "driver-recurring-charges" },
    { "movements" },
    { "highlight-sets" },
    { "eld-hos-clocks" },
    { "claim-accident-links" },
};
// clang-format on

// A field's read right and the rights that write it.
struct FieldRow
{
    std::string_view kind;
    std::string_view field;
    int read = 0;
    std::initializer_list<int> write;
};

// The driver's pay and tax data is changed only by those who see and edit
// it; the SSN and tax form are read only by those who see it. A staff
// member's SSN is read with the staff view right, bank data with the view
// right of its vendor, invoicing company or settlement.
const FieldRow fieldTable[] = {
    { "drivers", "ssn", rightsTable::driverFinancialDataView, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "taxForm", rightsTable::driverFinancialDataView, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "payMethod", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "payToOwnerId", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "payValueOwner", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "payValue", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "payToId", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "payValue2", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "stopFeeRate", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "fuelDiscount", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "fuelDiscountType", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "drivers", "stopFeeTypes", 0, { rightsTable::driverFinancialDataView, rightsTable::driverFinancialDataEdit } },
    { "customers", "creditLimit", 0, { rightsTable::customerEditCreditLimit } },
    { "users", "ssn", rightsTable::userView, {} },
    { "vendors", "accountNumber", rightsTable::vendorView, {} },
    { "vendors", "routing", rightsTable::vendorView, {} },
    { "companies", "accountNumber", rightsTable::companyView, {} },
    { "companies", "routing", rightsTable::companyView, {} },
    { "settlements", "accountNumber", rightsTable::settlementView, {} },
    { "settlements", "routingNumber", rightsTable::settlementView, {} },
};

} // namespace

std::span<const KindRow> kindRows()
{
    return kindTable;
}

void addFieldRights(std::vector<RecordKind> &kinds)
{
    for (const FieldRow &row : fieldTable) {
        for (RecordKind &kind : kinds) {
            if (kind.path != row.kind || kind.owned)
                continue;
            for (FieldSpec &field : kind.fields) {
                if (field.name != row.field)
                    continue;
                field.readRight = row.read;
                field.writeRights.assign(row.write.begin(), row.write.end());
            }
        }
    }
}

} // namespace localserver::gate
