/*
 * Ties the name of a record window to a row that says how to make its model, which page shows it
 * and which resource paths the model starts from. The rows sit in one constant array; the first
 * lookup by name builds a hash of pointers into it, and nothing changes either of them afterwards.
 * A caller finds the row, then calls the row's own maker with that row and a parent, so that the
 * maker can read the owner paths from it. For "driver_files" this runs makeDocument, which hands
 * "drivers" and "driver-document-types" to a DocumentFileModel. Reading the table makes no model.
 */
#include "EditFactoryTable.h"

#include "models/accounting/AccountModel.h"
#include "models/accounting/ExpressCodeModel.h"
#include "models/accounting/TollModel.h"
#include "models/carriers/CarrierChargeModel.h"
#include "models/carriers/CarrierContactModel.h"
#include "models/carriers/CarrierInsuranceModel.h"
#include "models/carriers/CarrierModel.h"
#include "models/changes/ChangesLogModel.h"
#include "models/charges/DriverChargeModel.h"
#include "models/charges/DriverPtoModel.h"
#include "models/charges/DriverRecurringChargeModel.h"
#include "models/charges/TrailerChargeModel.h"
#include "models/charges/TrailerRecurringChargeModel.h"
#include "models/charges/TruckChargeModel.h"
#include "models/charges/TruckRecurringChargeModel.h"
#include "models/charges/UserChargeModel.h"
#include "models/charges/UserRecurringChargeModel.h"
#include "models/claims/AccidentModel.h"
#include "models/claims/ClaimContactModel.h"
#include "models/claims/ClaimFileModel.h"
#include "models/claims/ClaimModel.h"
#include "models/codes/ChargesCodeModel.h"
#include "models/codes/WireCodeModel.h"
#include "models/comments/CommentModel.h"
#include "models/companies/CompanyModel.h"
#include "models/customers/CustomerContactModel.h"
#include "models/customers/CustomerModel.h"
#include "models/documents/DocumentFileModel.h"
#include "models/drivers/DriverModel.h"
#include "models/eld/EldProvidersModel.h"
#include "models/files/BaseFileModel.h"
#include "models/fleet/DriverInventoryModel.h"
#include "models/fleet/TrailerEngineHourModel.h"
#include "models/fleet/TrailerInspectionModel.h"
#include "models/fleet/TrailerModel.h"
#include "models/fleet/TransponderModel.h"
#include "models/fleet/TruckInspectionModel.h"
#include "models/fleet/TruckInventoryModel.h"
#include "models/fleet/TruckModel.h"
#include "models/fleet/TruckOdometerModel.h"
#include "models/fuelcards/FuelCardModel.h"
#include "models/fuelcards/FuelCardTransactionsModel.h"
#include "models/fuelcards/FuelCardsProvidersModel.h"
#include "models/groups/CustomersGroupModel.h"
#include "models/groups/DriverGroupsEditModel.h"
#include "models/groups/TruckGroupsEditModel.h"
#include "models/inspections/MultipointVehicleInspectionModel.h"
#include "models/inspections/VehicleInspectionModel.h"
#include "models/jobs/ScheduledJobModel.h"
#include "models/loadboards/PostTruckDATModel.h"
#include "models/locations/LocationModel.h"
#include "models/messaging/SmsHistoryModel.h"
#include "models/orders/DispatchEmptyMoveModel.h"
#include "models/orders/OrderBidsModel.h"
#include "models/orders/OrderChargeModel.h"
#include "models/orders/OrderDispatchModel.h"
#include "models/orders/OrderFileModel.h"
#include "models/orders/OrderGroupsEditModel.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderMovementModel.h"
#include "models/orders/OrderStopModel.h"
#include "models/orders/RateConfParsePreviewModel.h"
#include "models/preferences/PreferencesModel.h"
#include "models/providers/ApiKeysModel.h"
#include "models/providers/EdiPartnershipModel.h"
#include "models/providers/EdiProvider.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "models/providers/FactoringProvidersModel.h"
#include "models/providers/LoadBoardProviderModel.h"
#include "models/providers/QbProvidersModel.h"
#include "models/providers/SaintJohnParametersModel.h"
#include "models/providers/ServiceProviderModel.h"
#include "models/providers/SmtpProviderModel.h"
#include "models/providers/TollProvidersModel.h"
#include "models/safety/InspectionModel.h"
#include "models/safety/InspectionViolationModel.h"
#include "models/safety/TicketModel.h"
#include "models/settlements/DriverPayMethodModel.h"
#include "models/settlements/SettlementModel.h"
#include "models/shop/MaintenanceModel.h"
#include "models/shop/PartModel.h"
#include "models/shop/ServicesModel.h"
#include "models/shop/StockOrderModel.h"
#include "models/shop/TransitionOrderModel.h"
#include "models/shop/WarehousesModel.h"
#include "models/shop/WorkOrderModel.h"
#include "models/tenders/TenderModel.h"
#include "models/users/UserModel.h"
#include "models/vendors/VendorModel.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace editfactory {
namespace {

// Covers models that need nothing but a parent. The row is taken so that the signature matches
// Maker, yet it stays unread: an owner or document types path written in such a row has no effect.
// Each Model named in the table gives a function of its own, whose address a row can hold as a
// plain pointer.
template<class Model> EditModel *editFactoryTableMake(const Entry &, QObject *parent)
{
    // Compiles for a class that derives from EditModel and can be built from a QObject pointer.
    // This needs the full class, hence the model headers above: with a forward declaration the
    // compiler could neither construct it nor convert the pointer. With a null parent the caller
    // has to delete the model.
    return new Model(parent);
}

// A record owned by another: made with the owner's resource path.
template<class Model> EditModel *makeOwned(const Entry &entry, QObject *parent)
{
    // One class serves many windows through this path: CommentModel gets "accidents" for
    // "accident_comments" and "trucks" for "truck_comments". The path is passed as the row spells
    // it, with hyphens where the window name has underscores, as in "stock-orders" for
    // "stock_order_files". fromLatin1() turns a null pointer into a null string, so a row that
    // leaves the path out still compiles, but its model is told no owner.
    return new Model(QString::fromLatin1(entry.owner), parent);
}

// A document file: made with the owner's path and its document types' path.
template<class Model> EditModel *makeDocument(const Entry &entry, QObject *parent)
{
    // Both strings come from the last two fields of the row, owner first. They have the same type,
    // so swapping them here or in a row would compile and give the model the wrong paths.
    // "company_files" yields "companies" and "company-document-types".
    return new Model(QString::fromLatin1(entry.owner), QString::fromLatin1(entry.documentTypes), parent);
}

// A new order that starts as a quote.
EditModel *makeQuoteOrder(const Entry &, QObject *parent)
{
    // Kept as an OrderModel pointer so that makeQuote() can be called without a cast; the return
    // converts it to EditModel.
    auto *order = new OrderModel(parent);
    // Runs before the model leaves the maker, so whoever asks for "orders_quote" receives an order
    // that is already a quote. "orders" makes the same class without this call, and both rows name
    // "OrderPage", so the window name alone decides between the two.
    order->makeQuote();
    return order;
}

// Every record window by name, with the model class it needs (named after
// a line whose model has not come yet) and the record page that model
// shows (under qml/pages/edit/). A new record model is one line:
// { "name", make<Model>, "Page" }, { "name", makeOwned<Model>, "Page",
// "owner-path" } or { "name", makeDocument<Model>, "Page", "owner-path",
// "document-types-path" }.
// clang-format off
const Entry entries[] = {
    { "accident_comments", makeOwned<CommentModel>, "CommentPage", "accidents" },
    { "accident_files", makeOwned<BaseFileModel>, "FilePage", "accidents" },
    { "accidents", editFactoryTableMake<AccidentModel>, "AccidentPage" },
    { "accounts", editFactoryTableMake<AccountModel>, "AccountPage" },
    { "api_keys", editFactoryTableMake<ApiKeysModel>, "ApiKeysPage" },
    { "carrier_charges", editFactoryTableMake<CarrierChargeModel>, "CarrierChargePage" },
    { "carrier_comments", makeOwned<CommentModel>, "CommentPage", "carriers" },
    { "carrier_contacts", editFactoryTableMake<CarrierContactModel>, "CarrierContactPage" },
    { "carrier_files", makeOwned<BaseFileModel>, "FilePage", "carriers" },
    { "carrier_insurance", editFactoryTableMake<CarrierInsuranceModel>, "CarrierInsurancePage" },
    { "carriers", editFactoryTableMake<CarrierModel>, "CarrierPage" },
    { "changes_log", editFactoryTableMake<ChangesLogModel>, "ChangesLogPage" },
    { "charges_codes", editFactoryTableMake<ChargesCodeModel>, "ChargesCodePage" },
    { "claim_comments", makeOwned<CommentModel>, "CommentPage", "claims" },
    { "claim_contacts", editFactoryTableMake<ClaimContactModel>, "ClaimContactPage" },
    { "claim_files", editFactoryTableMake<ClaimFileModel>, "ClaimFilePage" },
    { "claims", editFactoryTableMake<ClaimModel>, "ClaimPage" },
    { "companies", editFactoryTableMake<CompanyModel>, "CompanyPage" },
    { "company_files", makeDocument<DocumentFileModel>, "DocumentFilePage", "companies", "company-document-types" },
    { "config", editFactoryTableMake<PreferencesModel>, "PreferencesPage" },
    { "customer_contacts", editFactoryTableMake<CustomerContactModel>, "CustomerContactPage" },
    { "customer_files", makeOwned<BaseFileModel>, "FilePage", "customers" },
    { "customer_groups", editFactoryTableMake<CustomersGroupModel>, "CustomerGroupPage" },
    { "customers", editFactoryTableMake<CustomerModel>, "CustomerPage" },
    { "dispatch_empty_move", editFactoryTableMake<DispatchEmptyMoveModel>, "dispatch/DispatchEmptyMovePage" },
    { "driver_charges", editFactoryTableMake<DriverChargeModel>, "DriverChargePage" },
    { "driver_comments", makeOwned<CommentModel>, "CommentPage", "drivers" },
    { "driver_files", makeDocument<DocumentFileModel>, "DocumentFilePage", "drivers", "driver-document-types" },
    { "driver_groups", editFactoryTableMake<DriverGroupsEditModel>, "DriverGroupsPage" },
    { "driver_inventory", editFactoryTableMake<DriverInventoryModel>, "InventoryPage" },
    { "driver_pay_method", editFactoryTableMake<DriverPayMethodModel>, "DriverPayMethodPage" },
    { "driver_pto", editFactoryTableMake<DriverPtoModel>, "DriverPtoPage" },
    { "driver_recurring_charges", editFactoryTableMake<DriverRecurringChargeModel>, "DriverRecurringChargePage" },
    { "drivers", editFactoryTableMake<DriverModel>, "DriverPage" },
    { "edi_partnerships", editFactoryTableMake<EdiPartnershipModel>, "EdiPartnershipPage" },
    { "edi_providers", editFactoryTableMake<EdiProvider>, "EdiProvidersPage" },
    { "eld_providers", editFactoryTableMake<EldProvidersModel>, "EldProvidersPage" },
    { "email_smtp_providers", editFactoryTableMake<SmtpProviderModel>, "SmtpProviderPage" },
    { "express_code_providers", editFactoryTableMake<ExpressCodeProviderModel>, "ExpressCodeProvidersPage" },
    { "express_codes", editFactoryTableMake<ExpressCodeModel>, "ExpressCodePage" },
    { "factoring_providers", editFactoryTableMake<FactoringProvidersModel>, "FactoringProvidersPage" },
    { "fuel_card_providers", editFactoryTableMake<FuelCardsProvidersModel>, "FuelCardsProvidersPage" },
    { "fuel_card_transactions", editFactoryTableMake<FuelCardTransactionsModel>, "fuelcards/FuelCardTransactionsPage" },
    { "fuel_cards", editFactoryTableMake<FuelCardModel>, "FuelCardPage" },
    { "inspection_comments", makeOwned<CommentModel>, "CommentPage", "inspections" },
    { "inspection_files", makeOwned<BaseFileModel>, "FilePage", "inspections" },
    { "inspections", editFactoryTableMake<InspectionModel>, "InspectionPage" },
    { "inspections_violations", editFactoryTableMake<InspectionViolationModel>, "InspectionViolationPage" },
    { "loadboard_providers", editFactoryTableMake<LoadBoardProviderModel>, "LoadBoardProviderPage" },
    { "locations", editFactoryTableMake<LocationModel>, "LocationPage" },
    { "maintenance_files", makeOwned<BaseFileModel>, "FilePage", "maintenances" },
    { "maintenances", editFactoryTableMake<MaintenanceModel>, "MaintenancePage" },
    { "movements", editFactoryTableMake<OrderMovementModel>, "OrderMovementPage" },
    { "multipoint_inspections", editFactoryTableMake<MultipointVehicleInspectionModel>, "MultipointVehicleInspectionPage" },
    { "order_bids", editFactoryTableMake<OrderBidsModel>, "OrderBidsPage" },
    { "order_charges", editFactoryTableMake<OrderChargeModel>, "OrderChargePage" },
    { "order_dispatch", editFactoryTableMake<OrderDispatchModel>, "dispatch/OrderDispatchPage" },
    { "order_files", editFactoryTableMake<OrderFileModel>, "OrderFilePage" },
    { "order_groups", editFactoryTableMake<OrderGroupsEditModel>, "OrderGroupsPage" },
    { "order_stop", editFactoryTableMake<OrderStopModel>, "OrderStopPage" },
    { "orders", editFactoryTableMake<OrderModel>, "OrderPage" },
    { "orders_quote", makeQuoteOrder, "OrderPage" },
    { "part_comments", makeOwned<CommentModel>, "CommentPage", "parts" },
    { "parts", editFactoryTableMake<PartModel>, "PartPage" },
    { "post_truck_dat", editFactoryTableMake<PostTruckDATModel>, "PostTruckDatPage" },
    { "qb_providers", editFactoryTableMake<QbProvidersModel>, "QbProvidersPage" },
    { "rate_conf_parse_preview", editFactoryTableMake<RateConfParsePreviewModel>, "RateConfParsePreviewPage" },
    { "saint_john", editFactoryTableMake<SaintJohnParametersModel>, "SaintJohnParametersPage" },
    { "scheduled_jobs", editFactoryTableMake<ScheduledJobModel>, "ScheduledJobPage" },
    { "service_providers", editFactoryTableMake<ServiceProviderModel>, "ServiceProviderPage" },
    { "services", editFactoryTableMake<ServicesModel>, "ServicesPage" },
    { "settlement_files", makeOwned<BaseFileModel>, "FilePage", "settlements" },
    { "settlements", editFactoryTableMake<SettlementModel>, "SettlementPage" },
    { "sms_history", editFactoryTableMake<SmsHistoryModel>, "SmsHistoryPage" },
    { "stock_order_files", makeOwned<BaseFileModel>, "FilePage", "stock-orders" },
    { "stock_orders", editFactoryTableMake<StockOrderModel>, "StockOrderPage" },
    { "tenders", editFactoryTableMake<TenderModel>, "TenderPage" },
    { "ticket_comments", makeOwned<CommentModel>, "CommentPage", "tickets" },
    { "ticket_files", makeOwned<BaseFileModel>, "FilePage", "tickets" },
    { "tickets", editFactoryTableMake<TicketModel>, "TicketPage" },
    { "toll_providers", editFactoryTableMake<TollProvidersModel>, "TollProvidersPage" },
    { "tolls", editFactoryTableMake<TollModel>, "TollPage" },
    { "trailer_charges", editFactoryTableMake<TrailerChargeModel>, "TrailerChargePage" },
    { "trailer_comments", makeOwned<CommentModel>, "CommentPage", "trailers" },
    { "trailer_engine_hours", editFactoryTableMake<TrailerEngineHourModel>, "TrailerEngineHoursPage" },
    { "trailer_files", makeOwned<BaseFileModel>, "FilePage", "trailers" },
    { "trailer_inspections", editFactoryTableMake<TrailerInspectionModel>, "TrailerInspectionPage" },
    { "trailer_recurring_charges", editFactoryTableMake<TrailerRecurringChargeModel>, "TrailerRecurringChargePage" },
    { "trailers", editFactoryTableMake<TrailerModel>, "TrailerPage" },
    { "transition_orders", editFactoryTableMake<TransitionOrderModel>, "TransitionOrderPage" },
    { "transponders", editFactoryTableMake<TransponderModel>, "TransponderPage" },
    { "truck_charges", editFactoryTableMake<TruckChargeModel>, "TruckChargePage" },
    { "truck_comments", makeOwned<CommentModel>, "CommentPage", "trucks" },
    { "truck_files", makeOwned<BaseFileModel>, "FilePage", "trucks" },
    { "truck_groups", editFactoryTableMake<TruckGroupsEditModel>, "TruckGroupsPage" },
    { "truck_inspections", editFactoryTableMake<TruckInspectionModel>, "TruckInspectionPage" },
    { "truck_inventory", editFactoryTableMake<TruckInventoryModel>, "InventoryPage" },
    { "truck_odometers", editFactoryTableMake<TruckOdometerModel>, "TruckOdometerPage" },
    { "truck_recurring_charges", editFactoryTableMake<TruckRecurringChargeModel>, "TruckRecurringChargePage" },
    { "trucks", editFactoryTableMake<TruckModel>, "TruckPage" },
    { "user_charges", editFactoryTableMake<UserChargeModel>, "UserChargePage" },
    { "user_recurring_charges", editFactoryTableMake<UserRecurringChargeModel>, "UserRecurringChargePage" },
    { "users", editFactoryTableMake<UserModel>, "UserPage" },
    { "vehicle_inspections", editFactoryTableMake<VehicleInspectionModel>, "VehicleInspectionPage" },
    { "vehicle_inspections_files", makeOwned<BaseFileModel>, "FilePage", "vehicle-inspections" },
    { "vendor_files", makeOwned<BaseFileModel>, "FilePage", "vendors" },
    { "vendors", editFactoryTableMake<VendorModel>, "VendorPage" },
    { "warehouses", editFactoryTableMake<WarehousesModel>, "WarehousesPage" },
    { "wire_codes", editFactoryTableMake<WireCodeModel>, "WireCodePage" },
    { "work_order_files", makeOwned<BaseFileModel>, "FilePage", "work-orders" },
    { "work_orders", editFactoryTableMake<WorkOrderModel>, "WorkOrderPage" },
};
// clang-format on

const QHash<QString, const Entry *> &byName()
{
    // Built on the first call and kept until the program ends; if several threads come first
    // together, one runs the initializer while the others wait. The array needs no code to run at
    // startup, since its rows hold just literals and function addresses, so a lookup made while
    // other static objects are being set up finds it filled.
    static const QHash<QString, const Entry *> all = [] {
        // Maps a QString copy of the name to the address of its row. The rows themselves are not
        // copied, so what find() returns is the row in the table.
        QHash<QString, const Entry *> out;
        // The reference matters: with a copy as loop variable, &entry would be the address of a
        // local that is gone after the loop, and the hash would hold dangling pointers. insert()
        // replaces the value of a key that is already there, so of two rows with one name the
        // later would win in find(), while names() would list both. Window names therefore have to
        // be unique in the table.
        for (const Entry &entry : entries)
            out.insert(QLatin1StringView(entry.name), &entry);
        return out;
    }();
    // Handed out as a const reference, so a lookup neither copies the hash nor can add to it.
    return all;
}

} // namespace

// Goes through the hash, so the cost does not grow with the number of rows. The row belongs to the
// table: it stays valid for the whole run and must not be deleted. Finding a row does not prove
// that there is a model, as the maker may be null by the rules of Entry, so a caller has to test
// the maker too, as EditFactory::hasPage() does.
const Entry *find(const QString &name)
{
    // value() leaves the hash as it is and returns the given null when the key is absent. Case
    // counts and the whole name must match: "orders" finds the order row, while "Orders" and
    // "order" find nothing.
    return byName().value(name, nullptr);
}

// Gathers the names anew at each call, from the rows and not from the hash, so they come in the
// order of the table; a QHash would give them in no fixed order. The list begins with
// "accident_comments" and ends with "work_orders".
QStringList names()
{
    QStringList out;
    // Takes each row as it is, without a look at its maker or page, so a name without a maker
    // would be listed too. To learn whether the window can show anything, a caller has to ask
    // further, for example with EditFactory::hasPage().
    for (const Entry &entry : entries)
        out.append(QLatin1StringView(entry.name));
    // The strings are copies, so the caller may sort or change the list without touching the
    // table.
    return out;
}

} // namespace editfactory
