#include "UserTypeRights.h"

#include "UserModel.h"

#include <QMetaEnum>

#include <span>

namespace {
using R = RightsChecker;

// clang-format off
constexpr R::Right dispatcher[] = {
    R::DriverView, R::DriverAdd, R::DriverEdit, R::DriverDelete, R::TruckView, R::TruckAdd, R::TruckEdit,
    R::TruckDelete, R::TrailerView, R::TrailerAdd, R::TrailerEdit, R::TrailerDelete, R::CustomerView,
    R::CustomerAdd, R::CustomerEdit, R::CustomerDelete, R::LocationView, R::LocationAdd, R::LocationEdit,
    R::LocationDelete, R::OrderView, R::OrderAdd, R::OrderEdit, R::OrderDelete, R::OrderSendSMS,
    R::OrderClear, R::OrderVoid, R::CompanyView, R::CompanyAdd, R::CompanyEdit, R::ClaimView, R::ClaimAdd,
    R::ClaimEdit, R::SmsHistoryView, R::DistanceCalculator, R::SendSMS, R::OrderPlanningView,
    R::OrderConnect, R::OrderDispatch, R::SendEmail, R::OrderSendEmail, R::FuelCardTransactionsView,
    R::FuelCardTransactionsAdd, R::FuelCardTransactionsEdit, R::ExpressCodesView, R::ExpressCodesAdd,
    R::ExpressCodesEdit, R::OrderGroupAdd, R::OrderGroupEdit, R::OrderGroupDelete, R::OrderGroupView,
    R::ReleasedTrailersReport, R::CustomerGroupAdd, R::CustomerGroupEdit, R::CustomerGroupDelete,
    R::CustomerGroupView, R::DriverGroupView, R::DriverGroupAdd, R::DriverGroupEdit, R::DriverGroupDelete,
    R::ELD, R::MaintenanceAdd, R::MaintenanceEdit, R::MaintenanceDelete, R::MaintenanceView, R::TollAdd,
    R::TollView, R::TicketsAdd, R::TicketsEdit, R::TicketsView, R::AccidentsAdd, R::AccidentsEdit,
    R::AccidentsView, R::InspectionsView, R::OrderRollBack, R::DropTrailerReport, R::ExpressCodesVoid,
    R::ScanDocuments, R::WireCodesView, R::OrderExtraPay, R::OrderClearInvCompl, R::DriverChargesView,
    R::OrderEditGrossPay, R::OrderPlanningEditNotes, R::FuelCardsView, R::FuelCardsAdd, R::FuelCardsEdit,
    R::VendorView, R::VendorAdd, R::VendorEdit, R::DriverChargesEdit, R::DriverChargesDelete,
};

constexpr R::Right safety[] = {
    R::DriverView, R::DriverAdd, R::DriverEdit, R::DriverDelete, R::TruckView, R::TruckAdd, R::TruckEdit,
    R::TruckDelete, R::TrailerView, R::TrailerAdd, R::TrailerEdit, R::TrailerDelete, R::CompanyView,
    R::CompanyAdd, R::CompanyEdit, R::ClaimView, R::ClaimAdd, R::ClaimEdit, R::ClaimDelete,
    R::SmsHistoryView, R::DistanceCalculator, R::SendSMS, R::SendEmail, R::FuelCardTransactionsView,
    R::FuelCardTransactionsAdd, R::FuelCardTransactionsEdit, R::ExpressCodesView, R::ExpressCodesAdd,
    R::ExpressCodesEdit, R::DriverGroupView, R::DriverGroupAdd, R::DriverGroupEdit, R::DriverGroupDelete,
    R::ELD, R::TollAdd, R::TollView, R::IFTAReport, R::TicketsAdd, R::TicketsEdit, R::TicketsView,
    R::AccidentsAdd, R::AccidentsEdit, R::AccidentsView, R::InspectionsAdd, R::InspectionsEdit,
    R::InspectionsView, R::ExpressCodesVoid, R::ScanDocuments, R::WireCodesView, R::FuelCardsView,
    R::FuelCardsAdd, R::FuelCardsEdit, R::VendorView, R::VendorAdd, R::VendorEdit,
};

constexpr R::Right accounting[] = {
    R::DriverView, R::DriverAdd, R::DriverEdit, R::DriverDelete, R::TruckView, R::TruckAdd, R::TruckEdit,
    R::TruckDelete, R::TrailerView, R::TrailerAdd, R::TrailerEdit, R::TrailerDelete, R::CustomerView,
    R::CustomerAdd, R::CustomerEdit, R::CustomerDelete, R::OrderView, R::OrderEdit, R::OrderDelete,
    R::OrderInvoice, R::OrderSendSMS, R::OrderClear, R::OrderVoid, R::CompanyView, R::CompanyAdd,
    R::CompanyEdit, R::ClaimView, R::ClaimAdd, R::ClaimEdit, R::SmsHistoryView, R::DistanceCalculator,
    R::SendSMS, R::OrderPlanningView, R::Invoicing, R::DriversBasicReport, R::DispatchReport,
    R::TrucksBasicReport, R::SendEmail, R::OrderSendEmail, R::FuelCardTransactionsView,
    R::FuelCardTransactionsAdd, R::FuelCardTransactionsEdit, R::ExpressCodesView, R::ExpressCodesAdd,
    R::ExpressCodesEdit, R::OrderGroupAdd, R::OrderGroupEdit, R::OrderGroupDelete, R::OrderGroupView,
    R::ReleasedTrailersReport, R::CustomerGroupAdd, R::CustomerGroupEdit, R::CustomerGroupDelete,
    R::CustomerGroupView, R::ELD, R::Settlements, R::OrderFileApprove, R::MaintenanceAdd,
    R::MaintenanceEdit, R::MaintenanceDelete, R::MaintenanceView, R::TollAdd, R::TollView, R::IFTAReport,
    R::TicketsAdd, R::TicketsEdit, R::TicketsView, R::AccidentsAdd, R::AccidentsEdit, R::AccidentsView,
    R::InspectionsAdd, R::InspectionsEdit, R::InspectionsView, R::DropTrailerReport, R::ExpressCodesVoid,
    R::ScanDocuments, R::WireCodesView, R::TollsReport, R::ChargesReport, R::RecurringChargesAdd,
    R::RecurringChargesEdit, R::RecurringChargesDelete, R::RecurringChargesView, R::OrderRollBackInvoiced,
    R::OrderExtraPay, R::DriverChargesView, R::TruckChargesEdit, R::TruckChargesDelete, R::TruckChargesView,
    R::TrailerChargesEdit, R::TrailerChargesDelete, R::TrailerChargesView, R::FuelCardsView,
    R::FuelCardsAdd, R::FuelCardsEdit, R::VendorView, R::VendorAdd, R::VendorEdit, R::DriverChargesEdit,
    R::DriverChargesDelete, R::RecurringChargesList, R::UserChargesView, R::UserChargesAdd,
    R::UserChargesEdit, R::UserChargesDelete,
};

constexpr R::Right trial[] = {
    R::DriverView, R::DriverAdd, R::TruckView, R::TruckAdd, R::TrailerView, R::TrailerAdd, R::UserView,
    R::UserAdd, R::CustomerView, R::CustomerAdd, R::LocationView, R::LocationAdd, R::OrderView, R::OrderAdd,
    R::OrderInvoice, R::OrderComplete, R::OrderSendSMS, R::OrderClear, R::OrderVoid, R::CompanyView,
    R::CompanyAdd, R::ClaimView, R::ClaimAdd, R::SmsHistoryView, R::DistanceCalculator, R::SendSMS,
    R::OrderPlanningView, R::OrderConnect, R::OrderDispatch, R::DriversBasicReport, R::DispatchReport,
    R::TrucksBasicReport, R::ChangesLogView, R::QuickBooks, R::SendEmail, R::OrderSendEmail,
    R::FuelCardTransactionsView, R::FuelCardTransactionsAdd, R::FuelCardTransactionsImport,
    R::ExpressCodesView, R::ExpressCodesAdd, R::ExpressCodesImport, R::OrderGroupAdd, R::OrderGroupView,
    R::ReleasedTrailersReport, R::CustomerGroupAdd, R::CustomerGroupView, R::CarrierView, R::CarrierAdd,
    R::DriverGroupView, R::DriverGroupAdd, R::Settlements, R::MaintenanceAdd, R::MaintenanceView,
    R::SettlementView, R::SettlementEdit, R::SettlementDelete, R::IFTAReport, R::DropTrailerReport,
    R::FuelCardsView, R::FuelCardsAdd, R::VendorView, R::VendorAdd,
};

constexpr R::Right shopUser[] = {
    R::PartAdd, R::PartEdit, R::PartDelete, R::PartView, R::StockOrderAdd, R::StockOrderEdit,
    R::StockOrderDelete, R::StockOrderView, R::WorkOrderAdd, R::WorkOrderEdit, R::WorkOrderDelete,
    R::WorkOrderView, R::ServicesAdd, R::ServicesEdit, R::ServicesDelete, R::ServicesView, R::WarehousesAdd,
    R::WarehousesEdit, R::WarehousesDelete, R::WarehousesView, R::TransitionOrderAdd,
    R::TransitionOrderEdit, R::TransitionOrderDelete, R::TransitionOrderView, R::VehicleInspectionAdd,
    R::VehicleInspectionEdit, R::VehicleInspectionDelete, R::VehicleInspectionView,
    R::MultiPointInspectionAdd, R::MultiPointInspectionEdit, R::MultiPointInspectionDelete,
    R::MultiPointInspectionView,
};
// clang-format on

QList<RightsChecker::Right> listOf(std::span<const R::Right> rights)
{
    return QList<RightsChecker::Right>(rights.begin(), rights.end());
}

// Data entry works like a coordinator without pay and planning notes, and
// with the movements history report.
QList<RightsChecker::Right> dataEntryRights()
{
    QList<RightsChecker::Right> rights = listOf(dispatcher);
    rights.removeAll(R::OrderEditGrossPay);
    rights.removeAll(R::OrderPlanningEditNotes);
    rights.append(R::MovemenstHistoryReport);
    return rights;
}

// A manager holds every right, including rights added later, except the
// management of invoicing companies and vendors.
QList<RightsChecker::Right> managerRights()
{
    static constexpr R::Right excluded[] = { R::CompanyDelete, R::CompanyFilesView, R::CompanyFilesEdit,
        R::VendorDelete, R::VendorFilesView, R::VendorFilesEdit };
    QList<RightsChecker::Right> rights;
    const QMetaObject &meta = RightsChecker::staticMetaObject;
    const int enumerator = meta.indexOfEnumerator("Right");
    if (enumerator < 0)
        return rights;
    const QMetaEnum all = meta.enumerator(enumerator);
    for (int i = 0; i < all.keyCount(); ++i) {
        const auto right = R::Right(all.value(i));
        if (std::find(std::begin(excluded), std::end(excluded), right) == std::end(excluded))
            rights.append(right);
    }
    return rights;
}
} // namespace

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
