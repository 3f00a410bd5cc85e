/*
 * Maps the name of a record window to the function that makes its model. Each row of the table
 * pairs a name with a maker and, where the maker needs them, the resource paths it passes on. A
 * lookup goes through a hash built once from the table, and the caller then runs the entry's maker
 * with that same entry and a parent object. Rows without a maker are still found and still listed,
 * so a known name does not mean that a model can be made.
 */
#include "EditFactoryTable.h"

#include "models/carriers/CarrierChargeModel.h"
#include "models/carriers/CarrierContactModel.h"
#include "models/carriers/CarrierInsuranceModel.h"
#include "models/carriers/CarrierModel.h"
#include "models/charges/DriverChargeModel.h"
#include "models/charges/DriverPtoModel.h"
#include "models/charges/DriverRecurringChargeModel.h"
#include "models/charges/TrailerChargeModel.h"
#include "models/charges/TrailerRecurringChargeModel.h"
#include "models/charges/TruckChargeModel.h"
#include "models/charges/TruckRecurringChargeModel.h"
#include "models/vendors/VendorModel.h"
#include "models/claims/ClaimFileModel.h"
#include "models/codes/ChargesCodeModel.h"
#include "models/codes/WireCodeModel.h"
#include "models/comments/CommentModel.h"
#include "models/companies/CompanyModel.h"
#include "models/jobs/ScheduledJobModel.h"
#include "models/customers/CustomerContactModel.h"
#include "models/customers/CustomerModel.h"
#include "models/documents/DocumentFileModel.h"
#include "models/drivers/DriverModel.h"
#include "models/files/BaseFileModel.h"
#include "models/fleet/DriverInventoryModel.h"
#include "models/groups/DriverGroupsEditModel.h"
#include "models/groups/TruckGroupsEditModel.h"
#include "models/fleet/TrailerEngineHourModel.h"
#include "models/fleet/TrailerModel.h"
#include "models/fleet/TransponderModel.h"
#include "models/fleet/TruckInventoryModel.h"
#include "models/fleet/TruckOdometerModel.h"
#include "models/fleet/TruckModel.h"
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
#include "models/shop/TransitionOrderModel.h"
#include "models/users/UserModel.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace editfactory {
namespace {

// Serves models that need only a parent. The entry goes unused, but it stays in the signature so
// that each instantiation fits the Maker pointer type and can stand in the same table column as
// the makers that do read it. Returning the new object as an EditModel pointer needs the full
// class, which is why the model headers are included above.
template<class Model> EditModel *make(const Entry &, QObject *parent)
{
    return new Model(parent);
}

// A record owned by another: made with the owner's resource path.
template<class Model> EditModel *makeOwned(const Entry &entry, QObject *parent)
{
    // The owner text is what separates rows that share a model class: "truck_files" and
    // "trailer_files" both make a BaseFileModel, one with "trucks" and the other with "trailers".
    // A row using this maker has to fill in the owner, because a null pointer would turn into an
    // empty QString without any error. The path is spelled as the resource path, which can differ
    // from the window name, as with "stock_order_files" and "stock-orders".
    return new Model(QString::fromLatin1(entry.owner), parent);
}

// A document file: made with the owner's path and its document types' path.
template<class Model> EditModel *makeDocument(const Entry &entry, QObject *parent)
{
    // Both texts come from the row, in this order: "driver_files" makes a DocumentFileModel with
    // "drivers" first and "driver-document-types" second. Both arguments are plain strings, so the
    // compiler would not notice if they were swapped, and a row that leaves out the second one
    // passes an empty string.
    return new Model(QString::fromLatin1(entry.owner), QString::fromLatin1(entry.documentTypes), parent);
}

// A new order that starts as a quote.
EditModel *makeQuoteOrder(const Entry &, QObject *parent)
{
    // Makes the same class as the "orders" row. The quote step runs before the pointer is handed
    // back, so the caller receives an order on which makeQuote() has already been called. A plain
    // template maker cannot do this, since it only constructs the model.
    auto *order = new OrderModel(parent);
    order->makeQuote();
    return order;
}

// Every record window by name, with the model class it needs (named after
// a line whose model has not come yet). A new record model is one line:
// { "name", make<Model> }, { "name", makeOwned<Model>, "owner-path" } or
// { "name", makeDocument<Model>, "owner-path", "document-types-path" }.
// clang-format off
const Entry entries[] = {
    { "accident_comments", makeOwned<CommentModel>, "accidents" },
    { "accident_files", makeOwned<BaseFileModel>, "accidents" },
    { "accidents" }, // AccidentModel
    { "accounts" }, // AccountModel
    { "api_keys" }, // ApiKeysModel
    { "carrier_charges", make<CarrierChargeModel> },
    { "carrier_comments", makeOwned<CommentModel>, "carriers" },
    { "carrier_contacts", make<CarrierContactModel> },
    { "carrier_files", makeOwned<BaseFileModel>, "carriers" },
    { "carrier_insurance", make<CarrierInsuranceModel> },
    { "carriers", make<CarrierModel> },
    { "changes_log" }, // ChangesLogModel
    { "charges_codes", make<ChargesCodeModel> },
    { "claim_comments", makeOwned<CommentModel>, "claims" },
    { "claim_contacts" }, // ClaimContactModel
    { "claim_files", make<ClaimFileModel> },
    { "claims" }, // ClaimModel
    { "companies", make<CompanyModel> },
    { "company_files", makeDocument<DocumentFileModel>, "companies", "company-document-types" },
    { "config" }, // PreferencesModel
    { "customer_contacts", make<CustomerContactModel> },
    { "customer_files", makeOwned<BaseFileModel>, "customers" },
    { "customer_groups" }, // CustomersGroupModel
    { "customers", make<CustomerModel> },
    { "dispatch_empty_move", make<DispatchEmptyMoveModel> },
    { "driver_charges", make<DriverChargeModel> },
    { "driver_comments", makeOwned<CommentModel>, "drivers" },
    { "driver_files", makeDocument<DocumentFileModel>, "drivers", "driver-document-types" },
    { "driver_groups", make<DriverGroupsEditModel> },
    { "driver_inventory", make<DriverInventoryModel> },
    { "driver_pay_method" }, // DriverPayMethodModel
    { "driver_pto", make<DriverPtoModel> },
    { "driver_recurring_charges", make<DriverRecurringChargeModel> },
    { "drivers", make<DriverModel> },
    { "edi_partnerships" }, // EdiPartnershipModel
    { "edi_providers" }, // EdiProvider
    { "eld_providers" }, // EldProvidersModel
    { "email_smtp_providers" }, // SmtpProviderModel
    { "express_code_providers" }, // ExpressCodeProviderModel
    { "express_codes" }, // ExpressCodeModel
    { "factoring_providers" }, // FactoringProvidersModel
    { "fuel_card_providers" }, // FuelCardsProvidersModel
    { "fuel_card_transactions" }, // FuelCardTransactionsModel
    { "fuel_cards" }, // FuelCardModel
    { "inspection_comments", makeOwned<CommentModel>, "inspections" },
    { "inspection_files", makeOwned<BaseFileModel>, "inspections" },
    { "inspections" }, // InspectionModel
    { "inspections_violations" }, // InspectionViolationModel
    { "loadboard_providers" }, // LoadBoardProviderModel
    { "locations" }, // LocationModel
    { "maintenance_files", makeOwned<BaseFileModel>, "maintenances" },
    { "maintenances" }, // MaintenanceModel
    { "movements", make<OrderMovementModel> },
    { "multipoint_inspections" }, // MultipointVehicleInspectionModel
    { "order_bids", make<OrderBidsModel> },
    { "order_charges", make<OrderChargeModel> },
    { "order_dispatch", make<OrderDispatchModel> },
    { "order_files", make<OrderFileModel> },
    { "order_groups", make<OrderGroupsEditModel> },
    { "order_stop", make<OrderStopModel> },
    { "orders", make<OrderModel> },
    { "orders_quote", makeQuoteOrder },
    { "part_comments", makeOwned<CommentModel>, "parts" },
    { "parts" }, // PartModel
    { "post_truck_dat" }, // PostTruckDATModel
    { "qb_providers" }, // QbProvidersModel
    { "rate_conf_parse_preview", make<RateConfParsePreviewModel> },
    { "saint_john" }, // SaintJohnParametersModel
    { "scheduled_jobs", make<ScheduledJobModel> },
    { "service_providers" }, // ServiceProviderModel
    { "services" }, // ServicesModel
    { "settlement_files", makeOwned<BaseFileModel>, "settlements" },
    { "settlements" }, // SettlementModel
    { "sms_history" }, // SmsHistoryModel
    { "stock_order_files", makeOwned<BaseFileModel>, "stock-orders" },
    { "stock_orders" }, // StockOrderModel
    { "tenders" }, // TenderModel
    { "ticket_comments", makeOwned<CommentModel>, "tickets" },
    { "ticket_files", makeOwned<BaseFileModel>, "tickets" },
    { "tickets" }, // TicketModel
    { "toll_providers" }, // TollProvidersModel
    { "tolls" }, // TollModel
    { "trailer_charges", make<TrailerChargeModel> },
    { "trailer_comments", makeOwned<CommentModel>, "trailers" },
    { "trailer_engine_hours", make<TrailerEngineHourModel> },
    { "trailer_files", makeOwned<BaseFileModel>, "trailers" },
    { "trailer_inspections" }, // TrailerInspectionModel
    { "trailer_recurring_charges", make<TrailerRecurringChargeModel> },
    { "trailers", make<TrailerModel> },
    { "transition_orders", make<TransitionOrderModel> },
    { "transponders", make<TransponderModel> },
    { "truck_charges", make<TruckChargeModel> },
    { "truck_comments", makeOwned<CommentModel>, "trucks" },
    { "truck_files", makeOwned<BaseFileModel>, "trucks" },
    { "truck_groups", make<TruckGroupsEditModel> },
    { "truck_inspections" }, // TruckInspectionModel
    { "truck_inventory", make<TruckInventoryModel> },
    { "truck_odometers", make<TruckOdometerModel> },
    { "truck_recurring_charges", make<TruckRecurringChargeModel> },
    { "trucks", make<TruckModel> },
    { "user_charges" }, // UserChargeModel
    { "user_recurring_charges" }, // UserRecurringChargeModel
    { "users", make<UserModel> },
    { "vehicle_inspections" }, // VehicleInspectionModel
    { "vehicle_inspections_files", makeOwned<BaseFileModel>, "vehicle-inspections" },
    { "vendor_files", makeOwned<BaseFileModel>, "vendors" },
    { "vendors", make<VendorModel> },
    { "warehouses" }, // WarehousesModel
    { "wire_codes", make<WireCodeModel> },
    { "work_order_files", makeOwned<BaseFileModel>, "work-orders" },
    { "work_orders" }, // WorkOrderModel
};
// clang-format on

const QHash<QString, const Entry *> &byName()
{
    // Built on the first lookup and kept until the program ends. The language guarantees that a
    // local static is initialised once even when several threads arrive together, and afterwards
    // the hash is only read. Callers get a reference, so no lookup copies the hash.
    static const QHash<QString, const Entry *> all = [] {
        QHash<QString, const Entry *> out;
        // The loop variable has to be a reference: the hash stores the address of the table row
        // itself, which stays valid for the whole run, while the address of a copy would dangle
        // after each pass. Names must be unique, because a second insert under the same name
        // replaces the first and would hide the earlier row.
        for (const Entry &entry : entries)
            out.insert(QLatin1StringView(entry.name), &entry);
        return out;
    }();
    return all;
}

} // namespace

const Entry *find(const QString &name)
{
    // Case counts, so "drivers" is found and "Drivers" gives null. The entry belongs to the table
    // and must not be deleted. A result that is not null can still have a null maker, as for
    // "claims", so check the maker as well before calling it.
    return byName().value(name, nullptr);
}

QStringList names()
{
    // Walks the table and not the hash, because a QHash has no defined order; the names therefore
    // come out in the order of the rows. Names without a maker, such as "accounts", are included.
    // The list is built anew on each call and belongs to the caller.
    QStringList out;
    for (const Entry &entry : entries)
        out.append(QLatin1StringView(entry.name));
    return out;
}

} // namespace editfactory
