/*
 * Maps an account type to the list of rights it starts with. Five types are plain tables copied by
 * listOf; data entry is derived from the dispatcher table, so a change to that table reaches two
 * types. A manager's list is computed from the meta-object of RightsChecker minus a fixed set of
 * exclusions. defaultRights is the single entry point and builds a new list on each call, so a
 * caller may change its result without touching the tables. There is no shared mutable state and
 * no required order of calls.
 */
#include "UserTypeRights.h"

#include "UserModel.h"

#include <QMetaEnum>

#include <span>

namespace {
using UserTypeRightsR = RightsChecker;

// clang-format off
constexpr UserTypeRightsR::Right dispatcher[] = {
    UserTypeRightsR::DriverView, UserTypeRightsR::DriverAdd, UserTypeRightsR::DriverEdit, UserTypeRightsR::DriverDelete, UserTypeRightsR::TruckView, UserTypeRightsR::TruckAdd, UserTypeRightsR::TruckEdit,
    UserTypeRightsR::TruckDelete, UserTypeRightsR::TrailerView, UserTypeRightsR::TrailerAdd, UserTypeRightsR::TrailerEdit, UserTypeRightsR::TrailerDelete, UserTypeRightsR::CustomerView,
    UserTypeRightsR::CustomerAdd, UserTypeRightsR::CustomerEdit, UserTypeRightsR::CustomerDelete, UserTypeRightsR::LocationView, UserTypeRightsR::LocationAdd, UserTypeRightsR::LocationEdit,
    UserTypeRightsR::LocationDelete, UserTypeRightsR::OrderView, UserTypeRightsR::OrderAdd, UserTypeRightsR::OrderEdit, UserTypeRightsR::OrderDelete, UserTypeRightsR::OrderSendSMS,
    UserTypeRightsR::OrderClear, UserTypeRightsR::OrderVoid, UserTypeRightsR::CompanyView, UserTypeRightsR::CompanyAdd, UserTypeRightsR::CompanyEdit, UserTypeRightsR::ClaimView, UserTypeRightsR::ClaimAdd,
    UserTypeRightsR::ClaimEdit, UserTypeRightsR::SmsHistoryView, UserTypeRightsR::DistanceCalculator, UserTypeRightsR::SendSMS, UserTypeRightsR::OrderPlanningView,
    UserTypeRightsR::OrderConnect, UserTypeRightsR::OrderDispatch, UserTypeRightsR::SendEmail, UserTypeRightsR::OrderSendEmail, UserTypeRightsR::FuelCardTransactionsView,
    UserTypeRightsR::FuelCardTransactionsAdd, UserTypeRightsR::FuelCardTransactionsEdit, UserTypeRightsR::ExpressCodesView, UserTypeRightsR::ExpressCodesAdd,
    UserTypeRightsR::ExpressCodesEdit, UserTypeRightsR::OrderGroupAdd, UserTypeRightsR::OrderGroupEdit, UserTypeRightsR::OrderGroupDelete, UserTypeRightsR::OrderGroupView,
    UserTypeRightsR::ReleasedTrailersReport, UserTypeRightsR::CustomerGroupAdd, UserTypeRightsR::CustomerGroupEdit, UserTypeRightsR::CustomerGroupDelete,
    UserTypeRightsR::CustomerGroupView, UserTypeRightsR::DriverGroupView, UserTypeRightsR::DriverGroupAdd, UserTypeRightsR::DriverGroupEdit, UserTypeRightsR::DriverGroupDelete,
    UserTypeRightsR::ELD, UserTypeRightsR::MaintenanceAdd, UserTypeRightsR::MaintenanceEdit, UserTypeRightsR::MaintenanceDelete, UserTypeRightsR::MaintenanceView, UserTypeRightsR::TollAdd,
    UserTypeRightsR::TollView, UserTypeRightsR::TicketsAdd, UserTypeRightsR::TicketsEdit, UserTypeRightsR::TicketsView, UserTypeRightsR::AccidentsAdd, UserTypeRightsR::AccidentsEdit,
    UserTypeRightsR::AccidentsView, UserTypeRightsR::InspectionsView, UserTypeRightsR::OrderRollBack, UserTypeRightsR::DropTrailerReport, UserTypeRightsR::ExpressCodesVoid,
    UserTypeRightsR::ScanDocuments, UserTypeRightsR::WireCodesView, UserTypeRightsR::OrderExtraPay, UserTypeRightsR::OrderClearInvCompl, UserTypeRightsR::DriverChargesView,
    UserTypeRightsR::OrderEditGrossPay, UserTypeRightsR::OrderPlanningEditNotes, UserTypeRightsR::FuelCardsView, UserTypeRightsR::FuelCardsAdd, UserTypeRightsR::FuelCardsEdit,
    UserTypeRightsR::VendorView, UserTypeRightsR::VendorAdd, UserTypeRightsR::VendorEdit, UserTypeRightsR::DriverChargesEdit, UserTypeRightsR::DriverChargesDelete,
};

// Next to the dispatcher table this one drops customers, locations, orders, maintenance and driver
// charges, and adds ClaimDelete, IFTAReport, InspectionsAdd and InspectionsEdit. It is the only
// table with ClaimDelete; the others stop at viewing, adding or editing claims or, like shopUser,
// have no claim rights. The tables do not build on each other, so a right meant for several types
// has to be entered in each of them.
constexpr UserTypeRightsR::Right safety[] = {
    UserTypeRightsR::DriverView, UserTypeRightsR::DriverAdd, UserTypeRightsR::DriverEdit, UserTypeRightsR::DriverDelete, UserTypeRightsR::TruckView, UserTypeRightsR::TruckAdd, UserTypeRightsR::TruckEdit,
    UserTypeRightsR::TruckDelete, UserTypeRightsR::TrailerView, UserTypeRightsR::TrailerAdd, UserTypeRightsR::TrailerEdit, UserTypeRightsR::TrailerDelete, UserTypeRightsR::CompanyView,
    UserTypeRightsR::CompanyAdd, UserTypeRightsR::CompanyEdit, UserTypeRightsR::ClaimView, UserTypeRightsR::ClaimAdd, UserTypeRightsR::ClaimEdit, UserTypeRightsR::ClaimDelete,
    UserTypeRightsR::SmsHistoryView, UserTypeRightsR::DistanceCalculator, UserTypeRightsR::SendSMS, UserTypeRightsR::SendEmail, UserTypeRightsR::FuelCardTransactionsView,
    UserTypeRightsR::FuelCardTransactionsAdd, UserTypeRightsR::FuelCardTransactionsEdit, UserTypeRightsR::ExpressCodesView, UserTypeRightsR::ExpressCodesAdd,
    UserTypeRightsR::ExpressCodesEdit, UserTypeRightsR::DriverGroupView, UserTypeRightsR::DriverGroupAdd, UserTypeRightsR::DriverGroupEdit, UserTypeRightsR::DriverGroupDelete,
    UserTypeRightsR::ELD, UserTypeRightsR::TollAdd, UserTypeRightsR::TollView, UserTypeRightsR::IFTAReport, UserTypeRightsR::TicketsAdd, UserTypeRightsR::TicketsEdit, UserTypeRightsR::TicketsView,
    UserTypeRightsR::AccidentsAdd, UserTypeRightsR::AccidentsEdit, UserTypeRightsR::AccidentsView, UserTypeRightsR::InspectionsAdd, UserTypeRightsR::InspectionsEdit,
    UserTypeRightsR::InspectionsView, UserTypeRightsR::ExpressCodesVoid, UserTypeRightsR::ScanDocuments, UserTypeRightsR::WireCodesView, UserTypeRightsR::FuelCardsView,
    UserTypeRightsR::FuelCardsAdd, UserTypeRightsR::FuelCardsEdit, UserTypeRightsR::VendorView, UserTypeRightsR::VendorAdd, UserTypeRightsR::VendorEdit,
};

// Orders can be viewed, edited, deleted and invoiced here, but OrderAdd, OrderConnect and
// OrderDispatch are absent, as are the location and driver group rights. Among the tables, only
// this one lists rights for recurring, truck, trailer and user charges. Driver, truck and trailer
// charges have View, Edit and Delete entries but no Add, while recurring and user charges have all
// four. It names OrderRollBackInvoiced where dispatcher names OrderRollBack; these are separate
// rights and neither table holds both.
constexpr UserTypeRightsR::Right accounting[] = {
    UserTypeRightsR::DriverView, UserTypeRightsR::DriverAdd, UserTypeRightsR::DriverEdit, UserTypeRightsR::DriverDelete, UserTypeRightsR::TruckView, UserTypeRightsR::TruckAdd, UserTypeRightsR::TruckEdit,
    UserTypeRightsR::TruckDelete, UserTypeRightsR::TrailerView, UserTypeRightsR::TrailerAdd, UserTypeRightsR::TrailerEdit, UserTypeRightsR::TrailerDelete, UserTypeRightsR::CustomerView,
    UserTypeRightsR::CustomerAdd, UserTypeRightsR::CustomerEdit, UserTypeRightsR::CustomerDelete, UserTypeRightsR::OrderView, UserTypeRightsR::OrderEdit, UserTypeRightsR::OrderDelete,
    UserTypeRightsR::OrderInvoice, UserTypeRightsR::OrderSendSMS, UserTypeRightsR::OrderClear, UserTypeRightsR::OrderVoid, UserTypeRightsR::CompanyView, UserTypeRightsR::CompanyAdd,
    UserTypeRightsR::CompanyEdit, UserTypeRightsR::ClaimView, UserTypeRightsR::ClaimAdd, UserTypeRightsR::ClaimEdit, UserTypeRightsR::SmsHistoryView, UserTypeRightsR::DistanceCalculator,
    UserTypeRightsR::SendSMS, UserTypeRightsR::OrderPlanningView, UserTypeRightsR::Invoicing, UserTypeRightsR::DriversBasicReport, UserTypeRightsR::DispatchReport,
    UserTypeRightsR::TrucksBasicReport, UserTypeRightsR::SendEmail, UserTypeRightsR::OrderSendEmail, UserTypeRightsR::FuelCardTransactionsView,
    UserTypeRightsR::FuelCardTransactionsAdd, UserTypeRightsR::FuelCardTransactionsEdit, UserTypeRightsR::ExpressCodesView, UserTypeRightsR::ExpressCodesAdd,
    UserTypeRightsR::ExpressCodesEdit, UserTypeRightsR::OrderGroupAdd, UserTypeRightsR::OrderGroupEdit, UserTypeRightsR::OrderGroupDelete, UserTypeRightsR::OrderGroupView,
    UserTypeRightsR::ReleasedTrailersReport, UserTypeRightsR::CustomerGroupAdd, UserTypeRightsR::CustomerGroupEdit, UserTypeRightsR::CustomerGroupDelete,
    UserTypeRightsR::CustomerGroupView, UserTypeRightsR::ELD, UserTypeRightsR::Settlements, UserTypeRightsR::OrderFileApprove, UserTypeRightsR::MaintenanceAdd,
    UserTypeRightsR::MaintenanceEdit, UserTypeRightsR::MaintenanceDelete, UserTypeRightsR::MaintenanceView, UserTypeRightsR::TollAdd, UserTypeRightsR::TollView, UserTypeRightsR::IFTAReport,
    UserTypeRightsR::TicketsAdd, UserTypeRightsR::TicketsEdit, UserTypeRightsR::TicketsView, UserTypeRightsR::AccidentsAdd, UserTypeRightsR::AccidentsEdit, UserTypeRightsR::AccidentsView,
    UserTypeRightsR::InspectionsAdd, UserTypeRightsR::InspectionsEdit, UserTypeRightsR::InspectionsView, UserTypeRightsR::DropTrailerReport, UserTypeRightsR::ExpressCodesVoid,
    UserTypeRightsR::ScanDocuments, UserTypeRightsR::WireCodesView, UserTypeRightsR::TollsReport, UserTypeRightsR::ChargesReport, UserTypeRightsR::RecurringChargesAdd,
    UserTypeRightsR::RecurringChargesEdit, UserTypeRightsR::RecurringChargesDelete, UserTypeRightsR::RecurringChargesView, UserTypeRightsR::OrderRollBackInvoiced,
    UserTypeRightsR::OrderExtraPay, UserTypeRightsR::DriverChargesView, UserTypeRightsR::TruckChargesEdit, UserTypeRightsR::TruckChargesDelete, UserTypeRightsR::TruckChargesView,
    UserTypeRightsR::TrailerChargesEdit, UserTypeRightsR::TrailerChargesDelete, UserTypeRightsR::TrailerChargesView, UserTypeRightsR::FuelCardsView,
    UserTypeRightsR::FuelCardsAdd, UserTypeRightsR::FuelCardsEdit, UserTypeRightsR::VendorView, UserTypeRightsR::VendorAdd, UserTypeRightsR::VendorEdit, UserTypeRightsR::DriverChargesEdit,
    UserTypeRightsR::DriverChargesDelete, UserTypeRightsR::RecurringChargesList, UserTypeRightsR::UserChargesView, UserTypeRightsR::UserChargesAdd,
    UserTypeRightsR::UserChargesEdit, UserTypeRightsR::UserChargesDelete,
};

// Follows a view-and-add pattern: drivers, trucks, customers and orders, for example, have View
// and Add entries but no Edit or Delete. SettlementEdit and SettlementDelete are the only Edit and
// Delete rights here, and settlements in turn have no Add entry. It is also the only table with
// UserView and UserAdd.
constexpr UserTypeRightsR::Right trial[] = {
    UserTypeRightsR::DriverView, UserTypeRightsR::DriverAdd, UserTypeRightsR::TruckView, UserTypeRightsR::TruckAdd, UserTypeRightsR::TrailerView, UserTypeRightsR::TrailerAdd, UserTypeRightsR::UserView,
    UserTypeRightsR::UserAdd, UserTypeRightsR::CustomerView, UserTypeRightsR::CustomerAdd, UserTypeRightsR::LocationView, UserTypeRightsR::LocationAdd, UserTypeRightsR::OrderView, UserTypeRightsR::OrderAdd,
    UserTypeRightsR::OrderInvoice, UserTypeRightsR::OrderComplete, UserTypeRightsR::OrderSendSMS, UserTypeRightsR::OrderClear, UserTypeRightsR::OrderVoid, UserTypeRightsR::CompanyView,
    UserTypeRightsR::CompanyAdd, UserTypeRightsR::ClaimView, UserTypeRightsR::ClaimAdd, UserTypeRightsR::SmsHistoryView, UserTypeRightsR::DistanceCalculator, UserTypeRightsR::SendSMS,
    UserTypeRightsR::OrderPlanningView, UserTypeRightsR::OrderConnect, UserTypeRightsR::OrderDispatch, UserTypeRightsR::DriversBasicReport, UserTypeRightsR::DispatchReport,
    UserTypeRightsR::TrucksBasicReport, UserTypeRightsR::ChangesLogView, UserTypeRightsR::QuickBooks, UserTypeRightsR::SendEmail, UserTypeRightsR::OrderSendEmail,
    UserTypeRightsR::FuelCardTransactionsView, UserTypeRightsR::FuelCardTransactionsAdd, UserTypeRightsR::FuelCardTransactionsImport,
    UserTypeRightsR::ExpressCodesView, UserTypeRightsR::ExpressCodesAdd, UserTypeRightsR::ExpressCodesImport, UserTypeRightsR::OrderGroupAdd, UserTypeRightsR::OrderGroupView,
    UserTypeRightsR::ReleasedTrailersReport, UserTypeRightsR::CustomerGroupAdd, UserTypeRightsR::CustomerGroupView, UserTypeRightsR::CarrierView, UserTypeRightsR::CarrierAdd,
    UserTypeRightsR::DriverGroupView, UserTypeRightsR::DriverGroupAdd, UserTypeRightsR::Settlements, UserTypeRightsR::MaintenanceAdd, UserTypeRightsR::MaintenanceView,
    UserTypeRightsR::SettlementView, UserTypeRightsR::SettlementEdit, UserTypeRightsR::SettlementDelete, UserTypeRightsR::IFTAReport, UserTypeRightsR::DropTrailerReport,
    UserTypeRightsR::FuelCardsView, UserTypeRightsR::FuelCardsAdd, UserTypeRightsR::VendorView, UserTypeRightsR::VendorAdd,
};

// Eight kinds of shop record with Add, Edit, Delete and View each, 32 entries in all. None of them
// occurs in the other tables, and this type gets no driver, truck or trailer right. The
// VehicleInspection and MultiPointInspection rights are distinct from the Inspections rights that
// other tables use.
constexpr UserTypeRightsR::Right shopUser[] = {
    UserTypeRightsR::PartAdd, UserTypeRightsR::PartEdit, UserTypeRightsR::PartDelete, UserTypeRightsR::PartView, UserTypeRightsR::StockOrderAdd, UserTypeRightsR::StockOrderEdit,
    UserTypeRightsR::StockOrderDelete, UserTypeRightsR::StockOrderView, UserTypeRightsR::WorkOrderAdd, UserTypeRightsR::WorkOrderEdit, UserTypeRightsR::WorkOrderDelete,
    UserTypeRightsR::WorkOrderView, UserTypeRightsR::ServicesAdd, UserTypeRightsR::ServicesEdit, UserTypeRightsR::ServicesDelete, UserTypeRightsR::ServicesView, UserTypeRightsR::WarehousesAdd,
    UserTypeRightsR::WarehousesEdit, UserTypeRightsR::WarehousesDelete, UserTypeRightsR::WarehousesView, UserTypeRightsR::TransitionOrderAdd,
    UserTypeRightsR::TransitionOrderEdit, UserTypeRightsR::TransitionOrderDelete, UserTypeRightsR::TransitionOrderView, UserTypeRightsR::VehicleInspectionAdd,
    UserTypeRightsR::VehicleInspectionEdit, UserTypeRightsR::VehicleInspectionDelete, UserTypeRightsR::VehicleInspectionView,
    UserTypeRightsR::MultiPointInspectionAdd, UserTypeRightsR::MultiPointInspectionEdit, UserTypeRightsR::MultiPointInspectionDelete,
    UserTypeRightsR::MultiPointInspectionView,
};
// clang-format on

QList<RightsChecker::Right> listOf(std::span<const UserTypeRightsR::Right> rights)
{
    // The span parameter accepts a table of any length without a size argument. The elements are
    // copied into a new list, which lets dataEntryRights() remove entries while the constexpr
    // table stays as it is.
    return QList<RightsChecker::Right>(rights.begin(), rights.end());
}

// Data entry works like a coordinator without pay and planning notes, and
// with the movements history report.
QList<RightsChecker::Right> dataEntryRights()
{
    QList<RightsChecker::Right> rights = listOf(dispatcher);
    // removeAll() does nothing for a right that is not in the list, so dropping either entry from
    // the dispatcher table would not break this. With both present once, a table of n rights ends
    // as n - 2 + 1 = n - 1 entries after the append.
    rights.removeAll(UserTypeRightsR::OrderEditGrossPay);
    rights.removeAll(UserTypeRightsR::OrderPlanningEditNotes);
    // append() does not look for duplicates; the report is absent from the dispatcher table, so it
    // occurs once. Adding it there too would put it in this list twice.
    rights.append(UserTypeRightsR::MovemenstHistoryReport);
    return rights;
}

// A manager holds every right, including rights added later, except the
// management of invoicing companies and vendors.
QList<RightsChecker::Right> managerRights()
{
    // A new right that managers must not hold has to be named here, or they receive it.
    // CompanyView, CompanyAdd and CompanyEdit and the same three rights for vendors are not
    // excluded; only deletion and the file rights are.
    static constexpr UserTypeRightsR::Right excluded[] = { UserTypeRightsR::CompanyDelete,
        UserTypeRightsR::CompanyFilesView, UserTypeRightsR::CompanyFilesEdit, UserTypeRightsR::VendorDelete,
        UserTypeRightsR::VendorFilesView, UserTypeRightsR::VendorFilesEdit };
    QList<RightsChecker::Right> rights;
    const QMetaObject &meta = RightsChecker::staticMetaObject;
    // The lookup is by name at run time and works only while the enumeration is registered with
    // Qt's meta-object system. Renaming it without changing this string still compiles, but
    // indexOfEnumerator() then returns -1 and the manager's list stays empty.
    const int enumerator = meta.indexOfEnumerator("Right");
    if (enumerator < 0)
        return rights;
    const QMetaEnum all = meta.enumerator(enumerator);
    // The loop runs over positions, not values, so gaps in the numbering do not matter: keys with
    // the values 1, 2 and 7 are read at i = 0, 1 and 2. Two keys sharing one value would each add
    // an entry.
    for (int i = 0; i < all.keyCount(); ++i) {
        const auto right = UserTypeRightsR::Right(all.value(i));
        // Only rights not found among the six exclusions are added, and the result keeps the order
        // in which the meta-object lists the keys.
        if (std::find(std::begin(excluded), std::end(excluded), right) == std::end(excluded))
            rights.append(right);
    }
    return rights;
}
} // namespace

// The parameter is a plain int, so a number outside UserModel's types can arrive and is handled by
// the default branch. That branch also catches a type newly added to UserModel: until it gets a
// case here it brings no rights, and the compiler gives no hint.
QList<RightsChecker::Right> UserTypeRights::defaultRights(int type)
{
    switch (type) {
    case UserModel::Dispatcher:
        return listOf(dispatcher);
    case UserModel::Safety:
        return listOf(safety);
    case UserModel::Accounting:
        return listOf(accounting);
    case UserModel::Trial:
        return listOf(trial);
    case UserModel::ShopUser:
        return listOf(shopUser);
    // This list is not a table, so its length follows the enumeration: with n keys of distinct
    // value, all six exclusions among them, it has n - 6 entries.
    case UserModel::Manager:
        return managerRights();
    case UserModel::DataEntry:
        return dataEntryRights();
    default:
        // None brings no rights; an Administrator needs none, it passes
        // every check.
        return {};
    }
}
