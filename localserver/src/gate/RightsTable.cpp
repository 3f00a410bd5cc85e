#include "gate/RightsTable.h"

#include "gate/FieldCopies.h"

#include <algorithm>

namespace localserver::gate {
namespace {

// The catalogue's rights that the service checks itself, by the program's
// names and numbers.
namespace rightsTable {
constexpr int DriverView = 1;
constexpr int DriverAdd = 2;
constexpr int DriverEdit = 3;
constexpr int DriverDelete = 4;
constexpr int TruckAdd = 6;
constexpr int TruckEdit = 7;
constexpr int TruckDelete = 8;
constexpr int TrailerAdd = 10;
constexpr int TrailerEdit = 11;
constexpr int TrailerDelete = 12;
constexpr int UserView = 17;
constexpr int UserAdd = 18;
constexpr int UserEdit = 19;
constexpr int UserDelete = 20;
constexpr int CustomerView = 21;
constexpr int CustomerAdd = 22;
constexpr int CustomerEdit = 23;
constexpr int CustomerDelete = 24;
constexpr int LocationAdd = 26;
constexpr int LocationEdit = 27;
constexpr int LocationDelete = 28;
constexpr int OrderView = 29;
constexpr int OrderAdd = 30;
constexpr int OrderEdit = 31;
constexpr int OrderDelete = 32;
constexpr int CompanyView = 39;
constexpr int CompanyAdd = 40;
constexpr int CompanyEdit = 41;
constexpr int CompanyDelete = 42;
constexpr int ClaimAdd = 44;
constexpr int ClaimEdit = 45;
constexpr int ClaimDelete = 46;
constexpr int SmsHistoryView = 47;
// The view rights of the pages that show money and personal data.
constexpr int TruckView = 5;
constexpr int TrailerView = 9;
constexpr int ClaimView = 43;
constexpr int ChangesLogView = 61;
constexpr int FuelCardTransactionsView = 80;
constexpr int ExpressCodesView = 85;
constexpr int CarrierView = 101;
constexpr int MaintenanceView = 125;
constexpr int TollView = 132;
constexpr int AccidentsView = 166;
constexpr int RecurringChargesView = 209;
constexpr int OrderExtraPay = 211;
constexpr int DriverChargesView = 213;
constexpr int TruckChargesView = 222;
constexpr int TrailerChargesView = 226;
constexpr int UserChargesView = 254;
constexpr int SendSMS = 52;
constexpr int OrderDispatch = 55;
constexpr int Invoicing = 56;
constexpr int QuickBooks = 63;
constexpr int SendEmail = 65;
constexpr int OrderSendEmail = 66;
constexpr int FuelCardTransactionsAdd = 81;
constexpr int FuelCardTransactionsEdit = 82;
constexpr int FuelCardTransactionsDelete = 83;
constexpr int ExpressCodesAdd = 86;
constexpr int ExpressCodesEdit = 87;
constexpr int ExpressCodesDelete = 88;
constexpr int OrderGroupAdd = 90;
constexpr int OrderGroupEdit = 91;
constexpr int OrderGroupDelete = 92;
constexpr int CustomerGroupAdd = 97;
constexpr int CustomerGroupEdit = 98;
constexpr int CustomerGroupDelete = 99;
constexpr int CarrierAdd = 102;
constexpr int CarrierEdit = 103;
constexpr int CarrierDelete = 104;
constexpr int DriverGroupAdd = 107;
constexpr int DriverGroupEdit = 108;
constexpr int DriverGroupDelete = 109;
constexpr int Settlements = 111;
constexpr int OrderFileApprove = 120;
constexpr int AccountAdd = 112;
constexpr int AccountEdit = 113;
constexpr int AccountDelete = 114;
constexpr int MaintenanceAdd = 122;
constexpr int MaintenanceEdit = 123;
constexpr int MaintenanceDelete = 124;
constexpr int SettlementView = 126;
constexpr int SettlementEdit = 127;
constexpr int SettlementDelete = 128;
constexpr int TollAdd = 129;
constexpr int TollEdit = 130;
constexpr int TollDelete = 131;
constexpr int PartAdd = 134;
constexpr int PartEdit = 135;
constexpr int PartDelete = 136;
constexpr int StockOrderAdd = 138;
constexpr int StockOrderEdit = 139;
constexpr int StockOrderDelete = 140;
constexpr int WorkOrderAdd = 142;
constexpr int WorkOrderEdit = 143;
constexpr int WorkOrderDelete = 144;
constexpr int ServicesAdd = 146;
constexpr int ServicesEdit = 147;
constexpr int ServicesDelete = 148;
constexpr int WarehousesAdd = 151;
constexpr int WarehousesEdit = 152;
constexpr int WarehousesDelete = 153;
constexpr int TransitionOrderAdd = 155;
constexpr int TransitionOrderEdit = 156;
constexpr int TransitionOrderDelete = 157;
constexpr int TicketsAdd = 159;
constexpr int TicketsEdit = 160;
constexpr int TicketsDelete = 161;
constexpr int AccidentsAdd = 163;
constexpr int AccidentsEdit = 164;
constexpr int AccidentsDelete = 165;
constexpr int InspectionsAdd = 167;
constexpr int InspectionsEdit = 168;
constexpr int InspectionsDelete = 169;
constexpr int SendEmailToAll = 176;
constexpr int VehicleInspectionAdd = 172;
constexpr int VehicleInspectionEdit = 173;
constexpr int VehicleInspectionDelete = 174;
constexpr int OrderEditMovements = 178;
constexpr int WireCodesAdd = 185;
constexpr int WireCodesEdit = 186;
constexpr int WireCodesDelete = 187;
constexpr int CustomerEditCreditLimit = 190;
constexpr int ChargesCodesAdd = 195;
constexpr int ChargesCodesEdit = 196;
constexpr int ChargesCodesDelete = 197;
constexpr int DriverFinancialDataView = 191;
constexpr int DriverChargesEdit = 247;
constexpr int DriverChargesDelete = 248;
constexpr int DriverFinancialDataEdit = 192;
constexpr int OrderEditFinalData = 200;
constexpr int MultiPointInspectionAdd = 201;
constexpr int MultiPointInspectionEdit = 202;
constexpr int MultiPointInspectionDelete = 203;
constexpr int OrderEditGrossPay = 215;
constexpr int OrderPlanningEditNotes = 227;
constexpr int CompanyFilesEdit = 218;
constexpr int FuelCardsAdd = 229;
constexpr int FuelCardsEdit = 230;
constexpr int FuelCardsDelete = 231;
constexpr int VendorView = 234;
constexpr int VendorAdd = 235;
constexpr int VendorEdit = 236;
constexpr int VendorDelete = 237;
constexpr int VendorFilesEdit = 239;
constexpr int TranspondersAdd = 259;
constexpr int TranspondersEdit = 260;
constexpr int TranspondersDelete = 261;
constexpr int TruckGroupAdd = 265;
constexpr int TruckGroupEdit = 266;
constexpr int TruckGroupDelete = 267;
// The reads and imports that the records' extensions declare.
constexpr int PartView = 137;
constexpr int FuelCardTransactionsImport = 84;
constexpr int ExpressCodesImport = 89;
constexpr int CarrierImport = 105;
constexpr int TicketsView = 162;
constexpr int InspectionsView = 170;
constexpr int ExpressCodesVoid = 181;
constexpr int VendorImport = 240;
constexpr int StockOrderView = 141;
constexpr int WorkOrderView = 145;
constexpr int ServicesView = 149;
constexpr int TransitionOrderView = 158;
constexpr int TendersAcceptReject = 233;
constexpr int DriverImport = 241;
constexpr int CustomerImport = 242;
constexpr int LocationImport = 243;
constexpr int TollImport = 244;
constexpr int TrailerImport = 245;
constexpr int TruckImport = 246;
} // namespace rightsTable

// The rights above by the names the program gives them.
constexpr NamedRight namedTable[] = {
    { "DriverView", rightsTable::DriverView },
    { "DriverAdd", rightsTable::DriverAdd },
    { "DriverEdit", rightsTable::DriverEdit },
    { "DriverDelete", rightsTable::DriverDelete },
    { "TruckAdd", rightsTable::TruckAdd },
    { "TruckEdit", rightsTable::TruckEdit },
    { "TruckDelete", rightsTable::TruckDelete },
    { "TrailerAdd", rightsTable::TrailerAdd },
    { "TrailerEdit", rightsTable::TrailerEdit },
    { "TrailerDelete", rightsTable::TrailerDelete },
    { "UserView", rightsTable::UserView },
    { "UserAdd", rightsTable::UserAdd },
    { "UserEdit", rightsTable::UserEdit },
    { "UserDelete", rightsTable::UserDelete },
    { "CustomerView", rightsTable::CustomerView },
    { "CustomerAdd", rightsTable::CustomerAdd },
    { "CustomerEdit", rightsTable::CustomerEdit },
    { "CustomerDelete", rightsTable::CustomerDelete },
    { "LocationAdd", rightsTable::LocationAdd },
    { "LocationEdit", rightsTable::LocationEdit },
    { "LocationDelete", rightsTable::LocationDelete },
    { "OrderView", rightsTable::OrderView },
    { "OrderAdd", rightsTable::OrderAdd },
    { "OrderEdit", rightsTable::OrderEdit },
    { "OrderDelete", rightsTable::OrderDelete },
    { "CompanyView", rightsTable::CompanyView },
    { "CompanyAdd", rightsTable::CompanyAdd },
    { "CompanyEdit", rightsTable::CompanyEdit },
    { "CompanyDelete", rightsTable::CompanyDelete },
    { "ClaimAdd", rightsTable::ClaimAdd },
    { "ClaimEdit", rightsTable::ClaimEdit },
    { "ClaimDelete", rightsTable::ClaimDelete },
    { "SmsHistoryView", rightsTable::SmsHistoryView },
    { "TruckView", rightsTable::TruckView },
    { "TrailerView", rightsTable::TrailerView },
    { "ClaimView", rightsTable::ClaimView },
    { "ChangesLogView", rightsTable::ChangesLogView },
    { "FuelCardTransactionsView", rightsTable::FuelCardTransactionsView },
    { "ExpressCodesView", rightsTable::ExpressCodesView },
    { "CarrierView", rightsTable::CarrierView },
    { "MaintenanceView", rightsTable::MaintenanceView },
    { "TollView", rightsTable::TollView },
    { "AccidentsView", rightsTable::AccidentsView },
    { "RecurringChargesView", rightsTable::RecurringChargesView },
    { "OrderExtraPay", rightsTable::OrderExtraPay },
    { "DriverChargesView", rightsTable::DriverChargesView },
    { "TruckChargesView", rightsTable::TruckChargesView },
    { "TrailerChargesView", rightsTable::TrailerChargesView },
    { "UserChargesView", rightsTable::UserChargesView },
    { "SendSMS", rightsTable::SendSMS },
    { "OrderDispatch", rightsTable::OrderDispatch },
    { "Invoicing", rightsTable::Invoicing },
    { "QuickBooks", rightsTable::QuickBooks },
    { "SendEmail", rightsTable::SendEmail },
    { "OrderSendEmail", rightsTable::OrderSendEmail },
    { "FuelCardTransactionsAdd", rightsTable::FuelCardTransactionsAdd },
    { "FuelCardTransactionsEdit", rightsTable::FuelCardTransactionsEdit },
    { "FuelCardTransactionsDelete", rightsTable::FuelCardTransactionsDelete },
    { "ExpressCodesAdd", rightsTable::ExpressCodesAdd },
    { "ExpressCodesEdit", rightsTable::ExpressCodesEdit },
    { "ExpressCodesDelete", rightsTable::ExpressCodesDelete },
    { "OrderGroupAdd", rightsTable::OrderGroupAdd },
    { "OrderGroupEdit", rightsTable::OrderGroupEdit },
    { "OrderGroupDelete", rightsTable::OrderGroupDelete },
    { "CustomerGroupAdd", rightsTable::CustomerGroupAdd },
    { "CustomerGroupEdit", rightsTable::CustomerGroupEdit },
    { "CustomerGroupDelete", rightsTable::CustomerGroupDelete },
    { "CarrierAdd", rightsTable::CarrierAdd },
    { "CarrierEdit", rightsTable::CarrierEdit },
    { "CarrierDelete", rightsTable::CarrierDelete },
    { "DriverGroupAdd", rightsTable::DriverGroupAdd },
    { "DriverGroupEdit", rightsTable::DriverGroupEdit },
    { "DriverGroupDelete", rightsTable::DriverGroupDelete },
    { "Settlements", rightsTable::Settlements },
    { "OrderFileApprove", rightsTable::OrderFileApprove },
    { "AccountAdd", rightsTable::AccountAdd },
    { "AccountEdit", rightsTable::AccountEdit },
    { "AccountDelete", rightsTable::AccountDelete },
    { "MaintenanceAdd", rightsTable::MaintenanceAdd },
    { "MaintenanceEdit", rightsTable::MaintenanceEdit },
    { "MaintenanceDelete", rightsTable::MaintenanceDelete },
    { "SettlementView", rightsTable::SettlementView },
    { "SettlementEdit", rightsTable::SettlementEdit },
    { "SettlementDelete", rightsTable::SettlementDelete },
    { "TollAdd", rightsTable::TollAdd },
    { "TollEdit", rightsTable::TollEdit },
    { "TollDelete", rightsTable::TollDelete },
    { "PartAdd", rightsTable::PartAdd },
    { "PartEdit", rightsTable::PartEdit },
    { "PartDelete", rightsTable::PartDelete },
    { "StockOrderAdd", rightsTable::StockOrderAdd },
    { "StockOrderEdit", rightsTable::StockOrderEdit },
    { "StockOrderDelete", rightsTable::StockOrderDelete },
    { "WorkOrderAdd", rightsTable::WorkOrderAdd },
    { "WorkOrderEdit", rightsTable::WorkOrderEdit },
    { "WorkOrderDelete", rightsTable::WorkOrderDelete },
    { "ServicesAdd", rightsTable::ServicesAdd },
    { "ServicesEdit", rightsTable::ServicesEdit },
    { "ServicesDelete", rightsTable::ServicesDelete },
    { "WarehousesAdd", rightsTable::WarehousesAdd },
    { "WarehousesEdit", rightsTable::WarehousesEdit },
    { "WarehousesDelete", rightsTable::WarehousesDelete },
    { "TransitionOrderAdd", rightsTable::TransitionOrderAdd },
    { "TransitionOrderEdit", rightsTable::TransitionOrderEdit },
    { "TransitionOrderDelete", rightsTable::TransitionOrderDelete },
    { "TicketsAdd", rightsTable::TicketsAdd },
    { "TicketsEdit", rightsTable::TicketsEdit },
    { "TicketsDelete", rightsTable::TicketsDelete },
    { "AccidentsAdd", rightsTable::AccidentsAdd },
    { "AccidentsEdit", rightsTable::AccidentsEdit },
    { "AccidentsDelete", rightsTable::AccidentsDelete },
    { "InspectionsAdd", rightsTable::InspectionsAdd },
    { "InspectionsEdit", rightsTable::InspectionsEdit },
    { "InspectionsDelete", rightsTable::InspectionsDelete },
    { "SendEmailToAll", rightsTable::SendEmailToAll },
    { "VehicleInspectionAdd", rightsTable::VehicleInspectionAdd },
    { "VehicleInspectionEdit", rightsTable::VehicleInspectionEdit },
    { "VehicleInspectionDelete", rightsTable::VehicleInspectionDelete },
    { "OrderEditMovements", rightsTable::OrderEditMovements },
    { "WireCodesAdd", rightsTable::WireCodesAdd },
    { "WireCodesEdit", rightsTable::WireCodesEdit },
    { "WireCodesDelete", rightsTable::WireCodesDelete },
    { "CustomerEditCreditLimit", rightsTable::CustomerEditCreditLimit },
    { "ChargesCodesAdd", rightsTable::ChargesCodesAdd },
    { "ChargesCodesEdit", rightsTable::ChargesCodesEdit },
    { "ChargesCodesDelete", rightsTable::ChargesCodesDelete },
    { "DriverFinancialDataView", rightsTable::DriverFinancialDataView },
    { "DriverFinancialDataEdit", rightsTable::DriverFinancialDataEdit },
    { "OrderEditFinalData", rightsTable::OrderEditFinalData },
    { "MultiPointInspectionAdd", rightsTable::MultiPointInspectionAdd },
    { "MultiPointInspectionEdit", rightsTable::MultiPointInspectionEdit },
    { "MultiPointInspectionDelete", rightsTable::MultiPointInspectionDelete },
    { "OrderEditGrossPay", rightsTable::OrderEditGrossPay },
    { "CompanyFilesEdit", rightsTable::CompanyFilesEdit },
    { "FuelCardsAdd", rightsTable::FuelCardsAdd },
    { "FuelCardsEdit", rightsTable::FuelCardsEdit },
    { "FuelCardsDelete", rightsTable::FuelCardsDelete },
    { "VendorView", rightsTable::VendorView },
    { "VendorAdd", rightsTable::VendorAdd },
    { "VendorEdit", rightsTable::VendorEdit },
    { "VendorDelete", rightsTable::VendorDelete },
    { "VendorFilesEdit", rightsTable::VendorFilesEdit },
    { "TranspondersAdd", rightsTable::TranspondersAdd },
    { "TranspondersEdit", rightsTable::TranspondersEdit },
    { "TranspondersDelete", rightsTable::TranspondersDelete },
    { "TruckGroupAdd", rightsTable::TruckGroupAdd },
    { "TruckGroupEdit", rightsTable::TruckGroupEdit },
    { "TruckGroupDelete", rightsTable::TruckGroupDelete },
    { "PartView", rightsTable::PartView },
    { "FuelCardTransactionsImport", rightsTable::FuelCardTransactionsImport },
    { "ExpressCodesImport", rightsTable::ExpressCodesImport },
    { "CarrierImport", rightsTable::CarrierImport },
    { "TicketsView", rightsTable::TicketsView },
    { "InspectionsView", rightsTable::InspectionsView },
    { "ExpressCodesVoid", rightsTable::ExpressCodesVoid },
    { "VendorImport", rightsTable::VendorImport },
    { "StockOrderView", rightsTable::StockOrderView },
    { "WorkOrderView", rightsTable::WorkOrderView },
    { "ServicesView", rightsTable::ServicesView },
    { "TransitionOrderView", rightsTable::TransitionOrderView },
    { "DriverImport", rightsTable::DriverImport },
    { "CustomerImport", rightsTable::CustomerImport },
    { "LocationImport", rightsTable::LocationImport },
    { "TollImport", rightsTable::TollImport },
    { "TrailerImport", rightsTable::TrailerImport },
    { "TruckImport", rightsTable::TruckImport },
};

// Rights held with any one of several: a kind that pages of different rights
// show (the settlements history and the pay runs, a driver's charges on the
// charge pages, an order's extra pay and a claim's charges tab).
namespace rightsTable {
constexpr int SettlementsRead = eitherRightBase;
constexpr int DriverChargesRead = eitherRightBase + 1;
constexpr int CarrierChargesRead = eitherRightBase + 2;
constexpr int StaffPayRead = eitherRightBase + 3;
constexpr int MovementEdit = eitherRightBase + 4;
constexpr int MessagesRead = eitherRightBase + 5;
} // namespace rightsTable

struct RightsTableEitherRow
{
    int number = 0;
    std::initializer_list<int> anyOf;
};

const RightsTableEitherRow rightsTableEither[] = {
    { rightsTable::SettlementsRead, { rightsTable::SettlementView, rightsTable::Settlements } },
    { rightsTable::DriverChargesRead,
        { rightsTable::DriverChargesView, rightsTable::OrderExtraPay, rightsTable::ClaimView,
            rightsTable::Settlements } },
    { rightsTable::CarrierChargesRead, { rightsTable::CarrierView, rightsTable::Settlements } },
    // A staff member's pay: his page (Staff: View) and the staff pay run.
    { rightsTable::StaffPayRead, { rightsTable::UserView, rightsTable::Settlements } },
    // A movement: the movement page (Edit Movements), the order's movements
    // tab and the settlements screen's distance and gross pay dialogs.
    { rightsTable::MovementEdit,
        { rightsTable::OrderEditMovements, rightsTable::OrderEdit, rightsTable::Settlements } },
    // The texts sent and received: the Messages page and the message history.
    { rightsTable::MessagesRead, { rightsTable::SendSMS, rightsTable::SmsHistoryView } },
};

// Why what every user of the company may do is his (the rows' `open`).
namespace rightsTableWhy {
constexpr std::string_view pickers
    = "the pickers, tabs and lists of other pages read them; what they keep of "
      "money or personal data carries rights of its own";
constexpr std::string_view settings = "every page reads the company's form, list, highlight and dashboard "
                                      "settings, which Preferences changes";
constexpr std::string_view accounts
    = "the program's menus and pages read the company's accounts with outside "
      "services; their logins and keys are masked";
constexpr std::string_view ownNotes
    = "a user's own notifications: the notification routes answer every path of "
      "them, and only their user reads, marks and deletes them";
constexpr std::string_view usage = "each user's program sends its own usage counters";
constexpr std::string_view tenders = "the order page shows the tender an order came from; the tenders page "
                                     "asks \"Tenders: View\" besides";
constexpr std::string_view jobs = "the settlement and invoicing pages list the jobs they scheduled";
constexpr std::string_view tests = "a kind of the tests alone";
} // namespace rightsTableWhy

// Each kind's add, edit, delete and view rights. A right of the catalogue;
// `administratorOnly` for what Preferences keeps (which only an
// administrator opens); `serviceOnly` for what the service alone writes;
// `checkedByItsRoute` for records whose routes check the rights of their
// pages (charges, scheduled jobs); `everyone` with the row's reason. A kind
// read only with its view right and no picker row (viewTable) is read whole
// or not at all. The views of a kind ("orders-accounting") read with their
// source's view right unless they declare one.
// clang-format off
constexpr int V = everyone; // a view right every user of the company holds, for the row's reason
constexpr KindRow kindTable[] = {
    { "drivers", rightsTable::DriverAdd, rightsTable::DriverEdit, rightsTable::DriverDelete, rightsTable::DriverView },
    { "trucks", rightsTable::TruckAdd, rightsTable::TruckEdit, rightsTable::TruckDelete, V, rightsTableWhy::pickers },
    { "trailers", rightsTable::TrailerAdd, rightsTable::TrailerEdit, rightsTable::TrailerDelete, V, rightsTableWhy::pickers },
    // Staff: the staff pickers of every page read names; a staff member's
    // rights, address and pay carry rights of their own.
    { "users", rightsTable::UserAdd, rightsTable::UserEdit, rightsTable::UserDelete, V, rightsTableWhy::pickers },
    { "customers", rightsTable::CustomerAdd, rightsTable::CustomerEdit, rightsTable::CustomerDelete, rightsTable::CustomerView },
    { "locations", rightsTable::LocationAdd, rightsTable::LocationEdit, rightsTable::LocationDelete, V, rightsTableWhy::pickers },
    { "orders", rightsTable::OrderAdd, rightsTable::OrderEdit, rightsTable::OrderDelete, rightsTable::OrderView },
    { "companies", rightsTable::CompanyAdd, rightsTable::CompanyEdit, rightsTable::CompanyDelete, V, rightsTableWhy::pickers },
    { "claims", rightsTable::ClaimAdd, rightsTable::ClaimEdit, rightsTable::ClaimDelete, rightsTable::ClaimView },
    { "fuel-card-transactions", rightsTable::FuelCardTransactionsAdd, rightsTable::FuelCardTransactionsEdit, rightsTable::FuelCardTransactionsDelete, rightsTable::FuelCardTransactionsView },
    // The providers' own lines, which their imports bring.
    { "fuel-card-provider-transactions", serviceOnly, serviceOnly, serviceOnly, rightsTable::FuelCardTransactionsView },
    { "express-codes", rightsTable::ExpressCodesAdd, rightsTable::ExpressCodesEdit, rightsTable::ExpressCodesDelete, rightsTable::ExpressCodesView },
    { "order-groups", rightsTable::OrderGroupAdd, rightsTable::OrderGroupEdit, rightsTable::OrderGroupDelete, V, rightsTableWhy::pickers },
    { "customer-groups", rightsTable::CustomerGroupAdd, rightsTable::CustomerGroupEdit, rightsTable::CustomerGroupDelete, V, rightsTableWhy::pickers },
    { "carriers", rightsTable::CarrierAdd, rightsTable::CarrierEdit, rightsTable::CarrierDelete, V, rightsTableWhy::pickers },
    { "driver-groups", rightsTable::DriverGroupAdd, rightsTable::DriverGroupEdit, rightsTable::DriverGroupDelete, V, rightsTableWhy::pickers },
    { "truck-groups", rightsTable::TruckGroupAdd, rightsTable::TruckGroupEdit, rightsTable::TruckGroupDelete, V, rightsTableWhy::pickers },
    { "accounts", rightsTable::AccountAdd, rightsTable::AccountEdit, rightsTable::AccountDelete, V, rightsTableWhy::pickers },
    { "maintenances", rightsTable::MaintenanceAdd, rightsTable::MaintenanceEdit, rightsTable::MaintenanceDelete, rightsTable::MaintenanceView },
    // A pay run stores its settlements with the right to prepare them.
    { "settlements", rightsTable::Settlements, rightsTable::SettlementEdit, rightsTable::SettlementDelete, rightsTable::SettlementsRead },
    { "tolls", rightsTable::TollAdd, rightsTable::TollEdit, rightsTable::TollDelete, rightsTable::TollView },
    { "parts", rightsTable::PartAdd, rightsTable::PartEdit, rightsTable::PartDelete, V, rightsTableWhy::pickers },
    { "stock-orders", rightsTable::StockOrderAdd, rightsTable::StockOrderEdit, rightsTable::StockOrderDelete, rightsTable::StockOrderView },
    { "work-orders", rightsTable::WorkOrderAdd, rightsTable::WorkOrderEdit, rightsTable::WorkOrderDelete, rightsTable::WorkOrderView },
    { "services", rightsTable::ServicesAdd, rightsTable::ServicesEdit, rightsTable::ServicesDelete, rightsTable::ServicesView },
    { "warehouses", rightsTable::WarehousesAdd, rightsTable::WarehousesEdit, rightsTable::WarehousesDelete, V, rightsTableWhy::pickers },
    { "transition-orders", rightsTable::TransitionOrderAdd, rightsTable::TransitionOrderEdit, rightsTable::TransitionOrderDelete, rightsTable::TransitionOrderView },
    { "tickets", rightsTable::TicketsAdd, rightsTable::TicketsEdit, rightsTable::TicketsDelete, rightsTable::TicketsView },
    { "accidents", rightsTable::AccidentsAdd, rightsTable::AccidentsEdit, rightsTable::AccidentsDelete, rightsTable::AccidentsView },
    { "inspections", rightsTable::InspectionsAdd, rightsTable::InspectionsEdit, rightsTable::InspectionsDelete, rightsTable::InspectionsView },
    { "vehicle-inspections", rightsTable::VehicleInspectionAdd, rightsTable::VehicleInspectionEdit, rightsTable::VehicleInspectionDelete, V, rightsTableWhy::pickers },
    { "multipoint-inspections", rightsTable::MultiPointInspectionAdd, rightsTable::MultiPointInspectionEdit, rightsTable::MultiPointInspectionDelete, V, rightsTableWhy::pickers },
    { "fuel-cards", rightsTable::FuelCardsAdd, rightsTable::FuelCardsEdit, rightsTable::FuelCardsDelete, V, rightsTableWhy::pickers },
    { "vendors", rightsTable::VendorAdd, rightsTable::VendorEdit, rightsTable::VendorDelete, V, rightsTableWhy::pickers },
    { "transponders", rightsTable::TranspondersAdd, rightsTable::TranspondersEdit, rightsTable::TranspondersDelete, V, rightsTableWhy::pickers },
    { "quickbooks-providers", rightsTable::QuickBooks, rightsTable::QuickBooks, rightsTable::QuickBooks, V, rightsTableWhy::accounts },
    { "wire-codes", rightsTable::WireCodesAdd, rightsTable::WireCodesEdit, rightsTable::WireCodesDelete, V, rightsTableWhy::pickers },
    { "charges-codes", rightsTable::ChargesCodesAdd, rightsTable::ChargesCodesEdit, rightsTable::ChargesCodesDelete, V, rightsTableWhy::pickers },
    // The order's own records change with the order (the order page is
    // read-only without its edit right); its movements with the rights of
    // the pages that change them: the movement page, the order's movements
    // tab and the settlements screen; its history is the service's record
    // of what happened to it.
    { "orders/stops", rightsTable::OrderEdit, rightsTable::OrderEdit, rightsTable::OrderEdit },
    { "orders/bids", rightsTable::OrderEdit, rightsTable::OrderEdit, rightsTable::OrderEdit },
    { "orders/charges", rightsTable::OrderEdit, rightsTable::OrderEdit, rightsTable::OrderEdit },
    { "orders/movements", rightsTable::OrderEdit, rightsTable::MovementEdit, rightsTable::OrderEdit },
    { "orders/history", serviceOnly, serviceOnly, serviceOnly },
    // The tabs of a record that keep records of their own change with the
    // record (read-only without its edit right).
    { "customers/contacts", rightsTable::CustomerEdit, rightsTable::CustomerEdit, rightsTable::CustomerEdit },
    { "claims/contacts", rightsTable::ClaimEdit, rightsTable::ClaimEdit, rightsTable::ClaimEdit },
    { "inspections/violations", rightsTable::InspectionsEdit, rightsTable::InspectionsEdit, rightsTable::InspectionsEdit },
    { "drivers/inventory", rightsTable::DriverEdit, rightsTable::DriverEdit, rightsTable::DriverEdit },
    { "drivers/pto", rightsTable::DriverEdit, rightsTable::DriverEdit, rightsTable::DriverEdit },
    { "trucks/inventory", rightsTable::TruckEdit, rightsTable::TruckEdit, rightsTable::TruckEdit },
    { "trucks/odometers", rightsTable::TruckEdit, rightsTable::TruckEdit, rightsTable::TruckEdit },
    { "trucks/inspections", rightsTable::TruckEdit, rightsTable::TruckEdit, rightsTable::TruckEdit },
    { "trailers/engine-hours", rightsTable::TrailerEdit, rightsTable::TrailerEdit, rightsTable::TrailerEdit },
    { "trailers/inspections", rightsTable::TrailerEdit, rightsTable::TrailerEdit, rightsTable::TrailerEdit },
    // Charges take the rights of the charge pages, which depend on what the
    // charge is linked to (an order, a claim, a settlement): their routes
    // check them (charges/ChargeRoutes, users/StaffChargeRoutes), and a
    // test holds every write of them to a refusal for a user without them.
    { "drivers/charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    { "drivers/recurring-charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    { "trucks/charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    { "trucks/recurring-charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    { "trailers/charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    { "trailers/recurring-charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    { "users/charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    { "users/recurring-charges", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute },
    // Kept in Preferences, which only an administrator opens: the company's
    // accounts with outside services, its API keys and message texts, and
    // the settings of its forms, lists, highlights and dashboard.
    { "email-smtp-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "factoring-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "edi-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "eld-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "express-code-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "service-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "service-providers/maps", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "api-keys", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "message-templates", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::settings },
    { "fuel-card-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "toll-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "load-board-providers", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "edi-partnerships", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::accounts },
    { "table-fields", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::settings },
    { "table-tabs", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::settings },
    { "highlights", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::settings },
    { "highlight-sets", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::settings },
    { "widgets", administratorOnly, administratorOnly, administratorOnly, V, rightsTableWhy::settings },
    // The files of vendors and invoicing companies have rights of their own.
    { "vendors/files", rightsTable::VendorFilesEdit, rightsTable::VendorFilesEdit, rightsTable::VendorFilesEdit },
    { "companies/files", rightsTable::CompanyFilesEdit, rightsTable::CompanyFilesEdit, rightsTable::CompanyFilesEdit },
    // Written through the routes of the pages that change them (the shop's
    // parts of orders, a settlement's movements, a dispatch's trailer drops,
    // an order's extra pay): those pages' rights, and read with them. What
    // no page writes (the change log, the text messages sent, the EDI hub's
    // waiting tenders, the ELD's clocks, the zip codes) the service alone
    // writes.
    { "settlement-movements", rightsTable::SettlementEdit, rightsTable::SettlementEdit, rightsTable::SettlementEdit, rightsTable::SettlementsRead },
    // What moved a part and what a warehouse holds: counted from the
    // shop's orders.
    { "part-log", serviceOnly, serviceOnly, serviceOnly, rightsTable::PartView },
    { "part-stock", serviceOnly, serviceOnly, serviceOnly, rightsTable::PartView },
    { "part-cross-references", rightsTable::PartEdit, rightsTable::PartEdit, rightsTable::PartEdit, rightsTable::PartView },
    { "transition-order-parts", rightsTable::TransitionOrderEdit, rightsTable::TransitionOrderEdit, rightsTable::TransitionOrderEdit, rightsTable::TransitionOrderView },
    { "stock-order-parts", rightsTable::StockOrderEdit, rightsTable::StockOrderEdit, rightsTable::StockOrderEdit, rightsTable::StockOrderView },
    { "work-order-parts", rightsTable::WorkOrderEdit, rightsTable::WorkOrderEdit, rightsTable::WorkOrderEdit, rightsTable::WorkOrderView },
    { "work-order-services", rightsTable::WorkOrderEdit, rightsTable::WorkOrderEdit, rightsTable::WorkOrderEdit, rightsTable::WorkOrderView },
    { "work-order-service-mechanics", rightsTable::WorkOrderEdit, rightsTable::WorkOrderEdit, rightsTable::WorkOrderEdit, rightsTable::WorkOrderView },
    { "trailer-drops", rightsTable::OrderDispatch, rightsTable::OrderDispatch, rightsTable::OrderDispatch, V, rightsTableWhy::pickers },
    { "driver-charges", rightsTable::DriverChargesEdit, rightsTable::DriverChargesEdit, rightsTable::DriverChargesDelete, rightsTable::DriverChargesRead },
    { "changes-logs", serviceOnly, serviceOnly, serviceOnly, rightsTable::ChangesLogView },
    { "edi-waiting-tenders", serviceOnly, serviceOnly, serviceOnly, administratorOnly },
    { "eld-hos-clocks", serviceOnly, serviceOnly, serviceOnly, V, rightsTableWhy::pickers },
    { "text-messages", serviceOnly, serviceOnly, serviceOnly, rightsTable::MessagesRead },
    { "zips", serviceOnly, serviceOnly, serviceOnly, V, rightsTableWhy::pickers },
    // Kept by a record and written with its edit right.
    { "carrier-contacts", rightsTable::CarrierEdit, rightsTable::CarrierEdit, rightsTable::CarrierEdit, V, rightsTableWhy::pickers },
    { "carrier-insurance", rightsTable::CarrierEdit, rightsTable::CarrierEdit, rightsTable::CarrierEdit, V, rightsTableWhy::pickers },
    { "carrier-charges", rightsTable::CarrierEdit, rightsTable::CarrierEdit, rightsTable::CarrierEdit, rightsTable::CarrierChargesRead },
    { "trailer-dimensions", rightsTable::TrailerEdit, rightsTable::TrailerEdit, rightsTable::TrailerEdit, V, rightsTableWhy::pickers },
    { "location-open-hours", rightsTable::LocationEdit, rightsTable::LocationEdit, rightsTable::LocationEdit, V, rightsTableWhy::pickers },
    { "claim-accident-links", rightsTable::ClaimEdit, rightsTable::ClaimEdit, rightsTable::ClaimEdit, V, rightsTableWhy::pickers },
    { "inspection-tickets", rightsTable::InspectionsEdit, rightsTable::InspectionsEdit, rightsTable::InspectionsEdit, rightsTable::InspectionsView },
    // The document types of the files tabs.
    { "driver-document-types", rightsTable::DriverEdit, rightsTable::DriverEdit, rightsTable::DriverEdit, V, rightsTableWhy::pickers },
    { "company-document-types", rightsTable::CompanyFilesEdit, rightsTable::CompanyFilesEdit, rightsTable::CompanyFilesEdit, V, rightsTableWhy::pickers },
    { "quickbooks", rightsTable::QuickBooks, rightsTable::QuickBooks, rightsTable::QuickBooks, V, rightsTableWhy::accounts },
    // Scheduled by the settlement and invoicing pages, whose rights its
    // routes and actions check by the job's type.
    { "scheduled-jobs", checkedByItsRoute, checkedByItsRoute, checkedByItsRoute, V, rightsTableWhy::jobs },
    // The tenders the EDI hub sent: changed by the tenders page's accept and
    // reject, deleted by the service operator (an administrator).
    { "edi-tenders", rightsTable::TendersAcceptReject, rightsTable::TendersAcceptReject, administratorOnly, V, rightsTableWhy::tenders },
    { "notifications", everyone, everyone, everyone, V, rightsTableWhy::ownNotes },
    { "main/analytics", everyone, serviceOnly, serviceOnly, administratorOnly, rightsTableWhy::usage },
    { "test-grid", everyone, everyone, everyone, V, rightsTableWhy::tests },
    // Views of other kinds, read with their source's view right.
    { "orders-accounting", 0, 0, 0, rightsTable::OrderView },
    { "trucks-planning", 0, 0, 0, V, rightsTableWhy::pickers },
    { "driver-recurring-charges", 0, 0, 0, rightsTable::RecurringChargesView },
    { "user-charges", 0, 0, 0, rightsTable::UserChargesView },
    { "movements", 0, 0, 0, rightsTable::OrderView },
};
// clang-format on

// A field's read right and the rights that write it.
struct FieldRow
{
    std::string_view kind;
    std::string_view field;
    int read = 0;
    std::initializer_list<int> write;
    // The refusal of a write without them (FieldSpec::writeRefusal).
    std::string_view refusal = {};
};

// The driver's pay and tax data (the SSN, the tax form, the pay method, its
// values and whom the pay goes to, and the list's pay columns) is read only
// by those who see it, and changed only by those who see and edit it; the
// stop fee and the fuel discount are read by every user of the company. A
// staff member's SSN is read with the staff view right, bank data with the
// view right of its vendor, invoicing company or settlement.
constexpr int fieldTableDriverPayView = rightsTable::DriverFinancialDataView;
const std::initializer_list<int> fieldTableDriverPayWrite
    = { rightsTable::DriverFinancialDataView, rightsTable::DriverFinancialDataEdit };
const FieldRow fieldTable[] = {
    { "drivers", "ssn", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "taxForm", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payMethod", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payToOwnerId", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payValueOwner", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payValue", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payToId", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payValue2", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payRate", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payToName", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "payToOwnerName", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "totalMiles", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "emptyMiles", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "loadedMiles", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "percent", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "flat", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "guaranteedMiles", fieldTableDriverPayView, fieldTableDriverPayWrite },
    { "drivers", "stopFeeRate", 0, fieldTableDriverPayWrite },
    { "drivers", "fuelDiscount", 0, fieldTableDriverPayWrite },
    { "drivers", "fuelDiscountType", 0, fieldTableDriverPayWrite },
    { "drivers", "stopFeeTypes", 0, fieldTableDriverPayWrite },
    { "customers", "creditLimit", 0, { rightsTable::CustomerEditCreditLimit } },
    // An order's gross pay, on the order form and the bid's approval that
    // copies its price; a truck's planning notes; a money code's void mark.
    { "orders", "payUnit", 0, { rightsTable::OrderEditGrossPay },
        "You may not change the gross pay of this order." },
    { "trucks", "planningNotes", 0, { rightsTable::OrderPlanningEditNotes } },
    { "express-codes", "void", 0, { rightsTable::ExpressCodesVoid } },
    { "users", "ssn", rightsTable::UserView, {} },
    // What the staff page alone shows of a staff member: his rights, the
    // address he last signed in from and his personal e-mail.
    { "users", "rights", rightsTable::UserView, {} },
    { "users", "ipAddress", rightsTable::UserView, {} },
    { "users", "personalEmail", rightsTable::UserView, {} },
    // ... and his personal and employment data: birth, home, cell phone,
    // gender, his dates with the company and his express codes limit.
    { "users", "birthDate", rightsTable::UserView, {} },
    { "users", "gender", rightsTable::UserView, {} },
    { "users", "cellPhoneNumber", rightsTable::UserView, {} },
    { "users", "address", rightsTable::UserView, {} },
    { "users", "city", rightsTable::UserView, {} },
    { "users", "state", rightsTable::UserView, {} },
    { "users", "zip", rightsTable::UserView, {} },
    { "users", "country", rightsTable::UserView, {} },
    { "users", "hireDate", rightsTable::UserView, {} },
    { "users", "terminationDate", rightsTable::UserView, {} },
    { "users", "reviewDate", rightsTable::UserView, {} },
    { "users", "expressCodesLimit", rightsTable::UserView, {} },
    { "vendors", "accountNumber", rightsTable::VendorView, {} },
    { "vendors", "routing", rightsTable::VendorView, {} },
    { "vendors", "bankNumber", rightsTable::VendorView, {} },
    { "companies", "accountNumber", rightsTable::CompanyView, {} },
    { "companies", "routing", rightsTable::CompanyView, {} },
    { "companies", "bankNumber", rightsTable::CompanyView, {} },
    { "settlements", "accountNumber", rightsTable::SettlementView, {} },
    { "settlements", "routingNumber", rightsTable::SettlementView, {} },
    // Whom a settlement pays (the vendor and the name the service reads of
    // it), as the driver's page shows whom his pay goes to.
    { "settlements", "vendorId", fieldTableDriverPayView, {} },
    { "settlements", "payToName", fieldTableDriverPayView, {} },
    // Whom an owner operator's pay goes to, as the driver's page shows it.
    { "settlements", "payValueOwner", rightsTable::DriverFinancialDataView, {} },
    // A staff member's pay: method, values and tax form.
    { "users", "paymentMethod", rightsTable::StaffPayRead, {} },
    { "users", "paymentValue", rightsTable::StaffPayRead, {} },
    { "users", "flatPayment", rightsTable::StaffPayRead, {} },
    { "users", "taxForm", rightsTable::StaffPayRead, {} },
    { "users", "payToId", rightsTable::StaffPayRead, {} },
    { "users", "payToName", rightsTable::StaffPayRead, {} },
    // Tax ids go to those who edit them.
    { "vendors", "taxId", rightsTable::VendorEdit, {} },
    { "companies", "taxId", rightsTable::CompanyEdit, {} },
    { "carriers", "taxId", rightsTable::CarrierEdit, {} },
    // The logins and account numbers of the company's accounts with outside
    // services, kept in Preferences, are the administrator's.
    { "fuel-card-providers", "login", administratorOnly, {} },
    { "toll-providers", "login", administratorOnly, {} },
    { "toll-providers", "clientId", administratorOnly, {} },
    { "toll-providers", "accountNumber", administratorOnly, {} },
    { "load-board-providers", "clientId", administratorOnly, {} },
    { "eld-providers", "login", administratorOnly, {} },
    { "factoring-providers", "user", administratorOnly, {} },
    { "factoring-providers", "client", administratorOnly, {} },
    { "express-code-providers", "login", administratorOnly, {} },
    { "service-providers", "login", administratorOnly, {} },
    { "email-smtp-providers", "emailSmtpUsername", administratorOnly, {} },
};

// Whom a settlement pays is read with the right of its payee's own pay-to,
// as the rights table gives it (FieldSpec::recordRights): a driver's or an
// owner's with the driver's pay data, a staff member's with the staff pay
// right, a carrier's with the carriers' view right (a carrier names no
// payee of its own). A settlement of no known payee keeps the driver's.
struct RightsTablePayee
{
    std::string_view type;
    std::string_view kind;  // whose pay-to it is
    std::string_view field; // its pay-to field, read with its own right
};

constexpr RightsTablePayee rightsTablePayees[] = {
    { "Driver", "drivers", "payToId" },
    { "Owner", "drivers", "payToId" },
    { "Staff", "users", "payToId" },
    { "Carrier", "carriers", "" },
};

// The names of a settlement that show whom it pays.
constexpr std::string_view rightsTablePayeeNames[] = { "vendorId", "payToId", "payToName" };

// Approvals change with the right of the page that approves: a file with the
// files tab's Approve, a driver, staff member or carrier of a pay run with
// the right to prepare settlements.
struct RightsTableApproval
{
    std::string_view kind;
    std::string_view field;
    int write = 0;
    bool owned = false;
};

constexpr RightsTableApproval rightsTableApprovals[] = {
    { "files", "approved", rightsTable::OrderFileApprove, true },
    { "drivers", "settlementApproved", rightsTable::Settlements },
    { "users", "settlementApproved", rightsTable::Settlements },
    { "carriers", "settlementApproved", rightsTable::Settlements },
};

// What a user without a kind's view right reads of it: the field a picker
// of the other pages shows and the fields it hands on to its page, for the
// pages he may open (a work order's customer, an inspection's driver, a
// claim's order). The rest of the record, and the records under it, are
// refused. A kind with a view right and no row here is read whole or not at
// all. Views of a kind ("orders-accounting") follow their source.
struct ViewRow
{
    std::string_view kind;
    std::initializer_list<std::string_view> pickerFields;
};

// clang-format off
const ViewRow viewTable[] = {
    // The order pickers of claims, accidents, tickets, express codes and the
    // movement history.
    { "orders",
        { "status", "customerId", "driverId", "coDriverId", "truckId", "trailerId", "planningUserId",
            "invoiceNumber", "billCustomerId", "invoicingCompanyId", "driverAdvance", "driverPayToOwnerId" } },
    // The customer pickers: the bill-to box of a rate confirmation, the order
    // groups and the fleet and shop pages.
    { "customers",
        { "name", "active", "creditRating", "billingMethod", "billingType", "comments", "mcNumber", "dotNumber",
            "email", "phoneNumber", "address", "city", "state", "country", "zip" } },
    // The driver pickers of the fleet, safety, charge, message, settlement
    // and shop pages.
    { "drivers",
        { "firstName", "lastName", "driverFullName", "active", "email", "phone", "phoneNumber", "truckId", "deductTolls",
            "fuelCardDeducted", "ownerChargeEnabled", "currentDriverGroupIds", "settlementApproved" } },
    // Every order's movements with their pay.
    { "movements", {} },
    // The service picker of a work order: its name and description; the
    // price is the services page's.
    { "services", { "name", "description" } },
    // Money and personal data: the driver, truck and order tabs that list
    // them filter by the ids they name, and read nothing else without the
    // right of their page.
    { "fuel-card-transactions", { "driverId", "truckId", "settlementId" } },
    { "tolls", { "driverId", "truckId", "settlementId" } },
    { "express-codes", { "driverId", "truckId", "orderId", "settlementId" } },
    { "claims", { "status", "caseNumber", "orderId", "driverId", "truckId", "trailerId" } },
    { "accidents", { "status", "caseNumber", "orderId", "driverId", "truckId", "trailerId" } },
    { "maintenances", { "truckId", "trailerId", "driverId" } },
    { "driver-charges", { "driverId", "orderId" } },
    { "user-charges", { "userId" } },
    { "carrier-charges", { "carrierId" } },
    { "driver-recurring-charges", { "driverId" } },
    // A settlement's window opens read-only without the right: whom it pays
    // and when, not how much.
    { "settlements", { "date", "cutoffDate", "driverId", "UserID", "carrierId", "vendorId", "invoicingCompanyId" } },
};

// The records a record's tab lists under it, read with that tab's right
// besides the record's own.
struct RightsTableOwnedView
{
    std::string_view owner;
    std::string_view owned;
    int view = 0;
};

const RightsTableOwnedView rightsTableOwnedViews[] = {
    { "drivers", "charges", rightsTable::DriverChargesView },
    { "drivers", "recurring-charges", rightsTable::RecurringChargesView },
    { "trucks", "charges", rightsTable::TruckChargesView },
    { "trucks", "recurring-charges", rightsTable::TruckChargesView },
    { "trailers", "charges", rightsTable::TrailerChargesView },
    { "trailers", "recurring-charges", rightsTable::TrailerChargesView },
    { "users", "charges", rightsTable::UserChargesView },
    { "users", "recurring-charges", rightsTable::UserChargesView },
};
// clang-format on

// The files of a record that hold a field guarded by a read right of its
// own: the files of a carrier, a vendor and an invoicing company are their
// W-9 and the like, which carry the tax id. They are read with that field's
// read right, as the field is.
struct RightsTableFilesCarry
{
    std::string_view owner;
    std::string_view field;
};

constexpr RightsTableFilesCarry rightsTableFilesCarry[] = {
    { "carriers", "taxId" },
    { "vendors", "taxId" },
    { "companies", "taxId" },
};

const KindRow *rightsTableRowOf(std::string_view name)
{
    const auto it = std::find_if(
        std::begin(kindTable), std::end(kindTable), [&](const KindRow &row) { return row.kind == name; });
    return it == std::end(kindTable) ? nullptr : &*it;
}

// The view right a top-level kind declares (a view's own, else its
// source's); 0 for none.
int rightsTableViewOf(const RecordKind &kind)
{
    if (kind.owned)
        return 0;
    if (const KindRow *row = rightsTableRowOf(kind.path); row && row->view)
        return row->view;
    if (kind.isView())
        if (const KindRow *source = rightsTableRowOf(kind.source))
            return source->view;
    return 0;
}

const ViewRow *viewRowOf(const RecordKind &kind)
{
    if (kind.owned)
        return nullptr;
    for (const ViewRow &row : viewTable)
        if (kind.path == row.kind || (kind.isView() && kind.source == row.kind))
            return &row;
    return nullptr;
}

bool viewRowShows(const ViewRow &row, std::string_view name)
{
    return name == "id"
        || std::find(row.pickerFields.begin(), row.pickerFields.end(), name) != row.pickerFields.end();
}

// The read right of a payee's pay-to: its field's row, else its kind's view
// right (every user's: none).
int rightsTablePayeeRight(const RightsTablePayee &payee)
{
    for (const FieldRow &row : fieldTable)
        if (row.kind == payee.kind && row.field == payee.field)
            return row.read;
    const KindRow *row = rightsTableRowOf(payee.kind);
    return row && row->view != everyone ? row->view : 0;
}

} // namespace

std::span<const KindRow> kindRows()
{
    return kindTable;
}

const KindRow *kindRow(std::string_view kind)
{
    return rightsTableRowOf(kind);
}

std::span<const NamedRight> namedRights()
{
    return namedTable;
}

void addFieldRights(std::vector<RecordKind> &kinds)
{
    // The change log's states show only what their reader may read of the
    // records they describe.
    for (RecordKind &kind : kinds)
        if (kind.path == "changes-logs" && !kind.owned)
            for (FieldSpec &field : kind.fields)
                field.loggedState = field.name == "stateBefore" || field.name == "stateAfter";
    for (const FieldRow &row : fieldTable) {
        for (RecordKind &kind : kinds) {
            if (kind.path != row.kind || kind.owned)
                continue;
            for (FieldSpec &field : kind.fields) {
                // A name the kind computes keeps its stored text as "<name>Given".
                if (field.name != row.field && field.name != std::string(row.field) + "Given")
                    continue;
                field.readRight = row.read;
                field.writeRights.assign(row.write.begin(), row.write.end());
                field.writeRefusal = std::string(row.refusal);
            }
            for (ComputedSpec &computed : kind.computed)
                if (computed.name == row.field)
                    computed.readRight = row.read;
        }
    }
    RecordReadRights payees { "type", {} };
    for (const RightsTablePayee &payee : rightsTablePayees)
        payees.rights.emplace_back(std::string(payee.type), rightsTablePayeeRight(payee));
    for (RecordKind &kind : kinds) {
        if (kind.path != "settlements" || kind.owned)
            continue;
        for (const std::string_view name : rightsTablePayeeNames) {
            for (FieldSpec &field : kind.fields)
                if (field.name == name || field.name == std::string(name) + "Given")
                    field.recordRights = payees;
            for (ComputedSpec &computed : kind.computed)
                if (computed.name == name)
                    computed.recordRights = payees;
        }
    }
    for (RecordKind &kind : kinds) {
        for (FieldSpec &field : kind.fields) {
            for (const RightsTableApproval &row : rightsTableApprovals)
                if (row.kind == kind.path && row.owned == kind.owned && row.field == field.name)
                    field.writeRights = { row.write };
        }
    }
    // A field that copies a guarded one is read with the same right.
    addCopiedFieldRights(kinds);
    // What the pickers do not show is read with the kind's view right (a
    // field guarded by a right of its own keeps it); a kind no picker reads
    // is read whole or not at all.
    for (RecordKind &kind : kinds) {
        const int view = rightsTableViewOf(kind);
        if (view == 0 || view == everyone)
            continue;
        const ViewRow *row = viewRowOf(kind);
        kind.viewRight = view;
        kind.viewWhole = !row;
        for (FieldSpec &field : kind.fields)
            if (!field.internal && field.readRight == 0 && (!row || !viewRowShows(*row, field.name)))
                field.readRight = view;
        for (ComputedSpec &computed : kind.computed)
            if (computed.readRight == 0 && (!row || !viewRowShows(*row, computed.name)))
                computed.readRight = view;
    }
}

std::vector<std::string_view> pickerFields(std::string_view kind)
{
    for (const ViewRow &row : viewTable)
        if (row.kind == kind)
            return { row.pickerFields.begin(), row.pickerFields.end() };
    return {};
}

int ownedViewRight(std::string_view ownerKind, std::string_view ownedKind)
{
    for (const RightsTableOwnedView &row : rightsTableOwnedViews)
        if (row.owner == ownerKind && row.owned == ownedKind)
            return row.view;
    if (ownedKind == "files")
        for (const RightsTableFilesCarry &carried : rightsTableFilesCarry)
            if (carried.owner == ownerKind)
                for (const FieldRow &row : fieldTable)
                    if (row.kind == ownerKind && row.field == carried.field)
                        return row.read;
    return 0;
}

std::span<const int> eitherRights(int right)
{
    for (const RightsTableEitherRow &row : rightsTableEither)
        if (row.number == right)
            return { row.anyOf.begin(), row.anyOf.size() };
    return {};
}

} // namespace localserver::gate
