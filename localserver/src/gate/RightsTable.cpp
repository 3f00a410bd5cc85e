#include "gate/RightsTable.h"

#include <algorithm>

namespace localserver::gate {
namespace {

// The catalogue's rights that the service checks itself.
namespace right {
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
} // namespace right

using namespace right;

// Kinds whose rows hold zeros are open to every user of the company: the
// program's own settings (columns, tabs, highlights), what the service keeps
// for itself, and records whose routes check rights of their own (the
// providers' accounts, dispatch, tenders).
// clang-format off
constexpr KindRow kindTable[] = {
    { "drivers", driverAdd, driverEdit, driverDelete },
    { "trucks", truckAdd, truckEdit, truckDelete },
    { "trailers", trailerAdd, trailerEdit, trailerDelete },
    { "users", userAdd, userEdit, userDelete },
    { "customers", customerAdd, customerEdit, customerDelete },
    { "locations", locationAdd, locationEdit, locationDelete },
    { "orders", orderAdd, orderEdit, orderDelete },
    { "companies", companyAdd, companyEdit, companyDelete },
    { "claims", claimAdd, claimEdit, claimDelete },
    { "fuel-card-transactions", fuelCardTransactionsAdd, fuelCardTransactionsEdit, fuelCardTransactionsDelete },
    { "express-codes", expressCodesAdd, expressCodesEdit, expressCodesDelete },
    { "order-groups", orderGroupAdd, orderGroupEdit, orderGroupDelete },
    { "customer-groups", customerGroupAdd, customerGroupEdit, customerGroupDelete },
    { "carriers", carrierAdd, carrierEdit, carrierDelete },
    { "driver-groups", driverGroupAdd, driverGroupEdit, driverGroupDelete },
    { "truck-groups", truckGroupAdd, truckGroupEdit, truckGroupDelete },
    { "accounts", accountAdd, accountEdit, accountDelete },
    { "maintenances", maintenanceAdd, maintenanceEdit, maintenanceDelete },
    // A pay run stores its settlements with the right to prepare them.
    { "settlements", settlements, settlementEdit, settlementDelete },
    { "tolls", tollAdd, tollEdit, tollDelete },
    { "parts", partAdd, partEdit, partDelete },
    { "stock-orders", stockOrderAdd, stockOrderEdit, stockOrderDelete },
    { "work-orders", workOrderAdd, workOrderEdit, workOrderDelete },
    { "services", servicesAdd, servicesEdit, servicesDelete },
    { "warehouses", warehousesAdd, warehousesEdit, warehousesDelete },
    { "transition-orders", transitionOrderAdd, transitionOrderEdit, transitionOrderDelete },
    { "tickets", ticketsAdd, ticketsEdit, ticketsDelete },
    { "accidents", accidentsAdd, accidentsEdit, accidentsDelete },
    { "inspections", inspectionsAdd, inspectionsEdit, inspectionsDelete },
    { "vehicle-inspections", vehicleInspectionAdd, vehicleInspectionEdit, vehicleInspectionDelete },
    { "multipoint-inspections", multiPointInspectionAdd, multiPointInspectionEdit, multiPointInspectionDelete },
    { "fuel-cards", fuelCardsAdd, fuelCardsEdit, fuelCardsDelete },
    { "vendors", vendorAdd, vendorEdit, vendorDelete },
    { "transponders", transpondersAdd, transpondersEdit, transpondersDelete },
    { "quickbooks-providers", quickBooks, quickBooks, quickBooks },
    { "wire-codes", wireCodesAdd, wireCodesEdit, wireCodesDelete },
    { "charges-codes", chargesCodesAdd, chargesCodesEdit, chargesCodesDelete },
    // The files of vendors and invoicing companies have rights of their own.
    { "vendors/files", vendorFilesEdit, vendorFilesEdit, vendorFilesEdit },
    { "companies/files", companyFilesEdit, companyFilesEdit, companyFilesEdit },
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
    { "drivers", "ssn", driverFinancialDataView, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "taxForm", driverFinancialDataView, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "payMethod", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "payToOwnerId", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "payValueOwner", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "payValue", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "payToId", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "payValue2", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "stopFeeRate", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "fuelDiscount", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "fuelDiscountType", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "drivers", "stopFeeTypes", 0, { driverFinancialDataView, driverFinancialDataEdit } },
    { "customers", "creditLimit", 0, { customerEditCreditLimit } },
    { "users", "ssn", userView, {} },
    { "vendors", "accountNumber", vendorView, {} },
    { "vendors", "routing", vendorView, {} },
    { "companies", "accountNumber", companyView, {} },
    { "companies", "routing", companyView, {} },
    { "settlements", "accountNumber", settlementView, {} },
    { "settlements", "routingNumber", settlementView, {} },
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
