/*
 * Ties record fields to fixed lists of words, and turns those words into the program's numbers and
 * back. Each list is a constant of key and number pairs, and one table links a record path and
 * field name, at times with an owner kind, to a list by pointer. A lookup through of() scans that
 * table; the list it returns then answers byKey and byNumber, or is written out as a CASE
 * expression by numberSql. All of it is constant data with static storage, so lookups take no lock
 * and the pointers they return stay good while the program runs.
 */
#include "records/Enumerations.h"

#include "records/RecordKind.h"

#include <algorithm>

namespace localserver {
namespace {

// The program's enumerations, each with its keys and numbers as the program
// declares them (gaps included: a tarp of 4 feet is 4).
const Enumeration orderStatus { "OrderModel::Status", { { "Unassigned", 0 }, { "Assigned", 1 }, { "InProgress", 2 }, { "Delivered", 3 }, { "Invoiced", 4 }, { "Completed", 5 }, { "Void", 6 }, { "Quote", 7 }, { "TONU", 8 }, { "ReadyToBill", 9 }, { "PartiallyPaid", 10 }, { "Paid", 11 } } };
const Enumeration orderType { "OrderModel::Type", { { "None", 0 }, { "General", 1 }, { "Suborder", 2 } } };
const Enumeration billingMethod { "OrderModel::BillingMethod", { { "None", 0 }, { "Prepaid", 1 }, { "Collect", 2 }, { "COD", 3 } } };
const Enumeration billingType { "OrderModel::BillingType", { { "None", 0 }, { "Factoring", 1 }, { "Direct", 2 } } };
// Place and number part here: Tarp4 stands at index 2 but has number 4, so a lookup must compare
// numbers and not index the list. byNumber(5) finds nothing.
const Enumeration tarp { "OrderModel::Tarp", { { "None", 0 }, { "NoTarp", 1 }, { "Tarp4", 4 }, { "Tarp6", 6 }, { "Tarp8", 8 } } };
const Enumeration temperatureRange { "OrderModel::TemperatureRangeType", { { "None", 0 }, { "CycleT", 1 }, { "ContinuousT", 2 } } };
const Enumeration hazMatType { "OrderModel::HazMatType", { { "None", 0 }, { "General", 1 }, { "Caustic", 2 }, { "Explosives", 3 }, { "Flammable", 4 }, { "Inhalants", 5 }, { "Radioactive", 6 }, { "HarmfulToWater", 7 }, { "Tunnel", 8 } } };
// Numbers start at 1, so byNumber(0) gives null. A number means something only with its list: TONU
// is 15 here, 8 as an order status and 4 as an order charge.
const Enumeration historyAction { "OrderModel::HistoryAction", { { "PreAssign", 1 }, { "InfoSent", 2 }, { "OrderPickup", 3 }, { "OrderDelivery", 4 }, { "DepartStop", 5 }, { "SplitDrop", 6 }, { "TrailerDrop", 7 }, { "OrderRollBack", 8 }, { "EmptyMove", 9 }, { "OrderClear", 10 }, { "OrderVoid", 11 }, { "OrderHold", 12 }, { "ExtraPay", 13 }, { "Accessorial", 14 }, { "TONU", 15 }, { "ExpressCode", 16 }, { "Invoice", 17 }, { "Billing", 18 }, { "OrderCompleted", 19 }, { "SettlementPaid", 20 }, { "QB", 21 }, { "OrderInvoiced", 22 }, { "TrailerPickup", 23 }, { "MovementEdit", 24 }, { "SplitPickup", 25 }, { "PowerOnly", 26 }, { "OrderGroup", 27 }, { "Rate", 28 }, { "GrossPay", 29 }, { "Unassign", 30 }, { "DocumentUpload", 31 }, { "PhotoUpload", 32 }, { "CheckInCheckOutTimeEdit", 33 }, { "CheckInCheckOut", 34 } } };
const Enumeration orderChargeType { "OrderChargeModel::Type", { { "Other", 0 }, { "Detention", 1 }, { "Lumper", 2 }, { "ReDelivery", 3 }, { "TONU", 4 }, { "AdditionalStops", 5 }, { "AdvanceNotice", 6 }, { "AfterHoursDelivery", 7 }, { "BlindShipment", 8 }, { "Reconsignment", 9 }, { "DriverLoadUnload", 10 }, { "FuelSurcharge", 11 }, { "Layover", 12 }, { "Liftgate", 13 }, { "PalletJack", 14 }, { "Tarps", 15 }, { "Hazmat", 16 }, { "LimitedAccess", 17 }, { "BOLCorrection", 18 }, { "ReclassReweigh", 19 }, { "Tolls", 20 }, { "SortSegregate", 21 }, { "OversizeOverweight", 22 }, { "Overlength", 23 }, { "SpecialEquipment", 24 }, { "Storage", 25 }, { "InsideDelivery", 26 }, { "Residential", 27 }, { "MetroPickupDelivery", 28 }, { "DiversionMiles", 29 }, { "Deadhead", 30 } } };
// Shares words with claimFileType but not their numbers: BOL is 3 here and 2 there, Invoice 4 here
// and 5 there. The owner kind of the file decides which list applies.
const Enumeration orderFileType { "OrderFileModel::Type", { { "None", 0 }, { "POD", 1 }, { "RC", 2 }, { "BOL", 3 }, { "Invoice", 4 }, { "Receipt", 5 }, { "ScaleTicket", 6 }, { "LumperTicket", 7 } } };
const Enumeration bidStatus { "OrderBidsModel::Status", { { "Unapproved", 0 }, { "Approved", 1 }, { "Rejected", 2 } } };
// 5 and 8 name no type, so byNumber gives null for them. From LTLPickup on, the number is no
// longer the place in the list: it stands at index 5 with number 6.
const Enumeration stopType { "OrderStopModel::Type", { { "None", 0 }, { "Pickup", 1 }, { "Delivery", 2 }, { "SplitPickup", 3 }, { "SplitDrop", 4 }, { "LTLPickup", 6 }, { "LTLDelivery", 7 }, { "Stop", 9 }, { "OrderPickup", 10 }, { "OrderDelivery", 11 }, { "EmptyMove", 12 } } };
// InProgress is 0 here but 2 in orderStatus, so a stop's number must not be read with the order's
// list.
const Enumeration stopStatus { "OrderStopModel::Status", { { "InProgress", 0 }, { "Dispatched", 1 }, { "Available", 2 }, { "CheckedIn", 3 } } };
const Enumeration driverType { "DriverModel::Type", { { "None", 0 }, { "Company", 1 }, { "Owner", 2 }, { "Lease", 3 } } };
const Enumeration payMethod { "DriverModel::PayMethod", { { "None", 0 }, { "Miles", 1 }, { "Percent", 2 }, { "FlatSalary", 3 }, { "LoadedMiles", 4 }, { "MovementFlat", 5 }, { "GuaranteedMiles", 6 } } };
// Names who bears a cost; the driver's fuel card and toll fields both use it.
const Enumeration deduct { "DriverModel::Deduct", { { "None", 0 }, { "Driver", 1 }, { "Owner", 2 } } };
// Empty (0) and None (1) are two different keys, so a stored 0 does not read as None.
const Enumeration fuelDiscountType { "DriverModel::FuelDiscountTypes", { { "Empty", 0 }, { "None", 1 }, { "TransactionAmount", 2 }, { "FuelProviderDiscount", 3 }, { "PerGallon", 4 } } };
const Enumeration gender { "GenderComboBoxListModel::Gender", { { "None", 0 }, { "Male", 1 }, { "Female", 2 } } };
const Enumeration taxForm { "TaxFormComboBoxListModel::TaxForm", { { "None", 0 }, { "F1099", 1 }, { "W2", 2 } } };
const Enumeration userType { "UserModel::Type", { { "None", 0 }, { "Dispatcher", 1 }, { "Safety", 2 }, { "Accounting", 3 }, { "Administrator", 4 }, { "Trial", 5 }, { "ShopUser", 6 }, { "Manager", 7 }, { "DataEntry", 8 } } };
const Enumeration userPaymentMethod { "UserModel::PaymentMethod", { { "None", 0 }, { "Margin", 1 }, { "Rate", 2 }, { "GrossPay", 3 }, { "Total", 4 }, { "Flat", 5 } } };
// The general list for charges, also used by recurring charges, carrier charges and charge codes.
// Charges owned by orders take orderChargeType instead.
const Enumeration chargeType { "ChargesTypeComboBoxListModel::Type", { { "None", 0 }, { "Deduction", 1 }, { "Reimbursement", 2 }, { "Earnings", 3 } } };
const Enumeration chargeSubtype { "DriverRecurringChargeModel::Subtype", { { "None", 0 }, { "EquipmentLeasingMiles", 1 }, { "Escrow", 2 }, { "EquipmentLeasingOdometer", 3 }, { "Reefer", 4 }, { "Advance", 5 }, { "PercentGrossPay", 6 } } };
const Enumeration recurring { "RecurringComboBoxListModel::Recurring", { { "None", 0 }, { "Weekly", 1 }, { "Biweekly", 2 }, { "Monthly", 3 }, { "OneTime", 4 } } };
// Number 4 is Quarterly here but OneTime in the general recurring list, so a lookup for a truck's
// charge has to pass its owner kind or it gets the wrong word.
const Enumeration truckRecurring { "TruckRecurringChargeModel::Recurring", { { "Weekly", 1 }, { "Biweekly", 2 }, { "Monthly", 3 }, { "Quarterly", 4 } } };
// Holds the same pairs as the truck list but is a list of its own, with its own name, so a change
// to one does not reach the other.
const Enumeration trailerRecurring { "TrailerRecurringChargeModel::Recurring", { { "Weekly", 1 }, { "Biweekly", 2 }, { "Monthly", 3 }, { "Quarterly", 4 } } };
// The week runs from Monday (1) to Sunday (7) with 0 for no day. The C library's tm_wday counts
// Sunday as 0, so its value needs converting before it is used here.
const Enumeration weekDay { "WeekDayComboBoxListModel::WeekDay", { { "None", 0 }, { "Monday", 1 }, { "Tuesday", 2 }, { "Wednesday", 3 }, { "Thursday", 4 }, { "Friday", 5 }, { "Saturday", 6 }, { "Sunday", 7 } } };
// One list for the skip marks of charges, carrier charges, fuel transactions, express codes, tolls
// and movements; a change to a number here reaches each of them.
const Enumeration skipMark { "SettlementItemsListModel::SettlementSkipMark", { { "NoSkip", 0 }, { "Paid", 1 }, { "Hidden", 2 } } };
// 0 is a real payee, Driver, so a zero cannot stand for "no payee".
const Enumeration payee { "SettlementModel::SettlementsPayee", { { "Driver", 0 }, { "Owner", 1 }, { "Carrier", 2 }, { "Staff", 3 } } };
// The numbers are plain places and not days: Net30 is 2, not 30.
const Enumeration paymentTerms { "CustomerModel::PaymentTerms", { { "None", 0 }, { "Net15", 1 }, { "Net30", 2 }, { "Net60", 3 }, { "DueOnReceipt", 4 } } };
const Enumeration businessType { "VendorModel::BusinessType", { { "None", 0 }, { "LLC", 1 }, { "CCorp", 2 }, { "SCorp", 3 }, { "SoleProprietorship", 4 }, { "Partnership", 5 } } };
const Enumeration vendorType { "VendorModel::Type", { { "NA", 0 }, { "Driver", 1 }, { "Staff", 2 } } };
const Enumeration safetyRating { "CarrierModel::SafetyRating", { { "None", 0 }, { "Satisfactory", 1 }, { "Conditional", 2 }, { "Unsatisfactory", 3 } } };
// Starts at 1 and has no None: byNumber(0) gives null.
const Enumeration insuranceType { "CarrierInsuranceModel::Type", { { "Cargo", 1 }, { "Liability", 2 }, { "CompanyWorkers", 3 } } };
const Enumeration eldProvider { "EldProvidersModel::Provider", { { "None", 0 }, { "ELD", 1 }, { "Motive", 2 }, { "Samsara", 3 }, { "TrackEnsure", 4 }, { "AlfaELD", 5 }, { "SwiftELD", 6 } } };
const Enumeration matchDocumentBy { "EldProvidersModel::MatchDocumentBy", { { "LoadNumber", 0 }, { "OrderID", 1 } } };
const Enumeration matchDriverBy { "EldProvidersModel::MatchDriverBy", { { "PhoneNumber", 0 }, { "DriverLicense", 1 } } };
const Enumeration matchTruckBy { "EldProvidersModel::MatchTruckBy", { { "UnitNumber", 0 }, { "PlateAndState", 1 } } };
// Skips 4, which fuelProvider gives to EfsIMAP. The numbers both lists hold stand for like
// providers, but the words can differ: 3 is EFS here and EfsSOAP there, 6 is TCS here and TcsIMAP
// there. A key of one list may therefore be unknown to the other.
const Enumeration fuelCardProvider { "FuelCardModel::PageProvider", { { "None", 0 }, { "Comdata", 1 }, { "Compass", 2 }, { "EFS", 3 }, { "FleetOne", 5 }, { "TCS", 6 }, { "QuikQ", 7 }, { "LOVEs", 8 }, { "PilotFlyJ", 9 }, { "Motive", 10 }, { "Relay", 11 } } };
const Enumeration fuelProvider { "FuelCardsProvidersModel::Provider", { { "None", 0 }, { "Comdata", 1 }, { "Compass", 2 }, { "EfsSOAP", 3 }, { "EfsIMAP", 4 }, { "FleetOne", 5 }, { "TcsIMAP", 6 }, { "QuikqIMAP", 7 }, { "LOVEs", 8 }, { "PilotFlyJ", 9 }, { "Motive", 10 }, { "Relay", 11 } } };
const Enumeration fuelProviderType { "FuelCardsProvidersModel::Type", { { "Default", 0 }, { "Custom", 1 } } };
const Enumeration fuelTransactionType { "FuelCardTransactionsModel::Type", { { "NonFuel", 0 }, { "Fuel", 1 }, { "Reefer", 2 }, { "CashAdvance", 3 } } };
const Enumeration tollProvider { "TollProvidersModel::Provider", { { "Empty", 0 }, { "EZPass", 1 }, { "IPass", 2 }, { "Bestpass", 3 }, { "Ktag", 4 }, { "Expresstoll", 5 }, { "PrePass", 6 } } };
// 9 is not in use: WinFactor is 8 and TAFS is 10, so the numbers after the gap are one more than a
// count of the keys would give.
const Enumeration factoringProvider { "FactoringProvidersModel::BillingProvider", { { "Empty", 0 }, { "CustomerEmail", 1 }, { "FactoringEmail", 2 }, { "Compass", 3 }, { "RTSFinancial", 4 }, { "EngageFinancial", 5 }, { "OTRCapital", 6 }, { "TBSFactoring", 7 }, { "WinFactor", 8 }, { "TAFS", 10 }, { "Triumph", 11 }, { "SaintJohn", 12 }, { "Apex", 13 }, { "WexCapital", 14 }, { "LovesFinancial", 15 }, { "PorterFreight", 16 } } };
const Enumeration loadBoardProvider { "LoadBoardProviderModel::Provider", { { "None", 0 }, { "Coyote", 1 }, { "CHRobinson", 2 }, { "UberFreight", 3 }, { "DAT", 4 }, { "TruckStop", 5 } } };
const Enumeration serviceType { "ServiceProviderModel::ServiceType", { { "None", 0 }, { "MoneyCode", 1 }, { "Maps", 2 }, { "Twilio", 3 }, { "Carrier411", 4 }, { "RtsPro", 5 }, { "Transflo", 6 }, { "Fourkites", 7 }, { "Driveroo", 8 }, { "Macropoint", 9 } } };
const Enumeration routingType { "ServiceProviderModel::RoutingType", { { "Practical", 0 }, { "Shortest", 1 }, { "Fastest", 2 } } };
const Enumeration smtpType { "SmtpProviderModel::SMTPType", { { "General", 0 }, { "User", 1 }, { "Settlements", 2 }, { "Invoicing", 3 } } };
// The field that holds these keys is called authType, not provider; see its row in the table
// below.
const Enumeration emailProvider { "SmtpProviderModel::EmailProvider", { { "Default", 0 }, { "Custom", 1 }, { "Gmail", 2 }, { "Outlook", 3 }, { "MicrosoftExchange", 4 }, { "Yahoo", 5 } } };
const Enumeration expressCodeType { "ExpressCodeProviderModel::Type", { { "None", 0 }, { "EFS", 1 }, { "Relay", 2 } } };
const Enumeration relayStatus { "ExpressCodeModel::RelayStatus", { { "Active", 0 }, { "Used", 1 }, { "Inactive", 2 } } };
// The numbers are minutes: TwoHours is 120 and OneDay is 24 * 60 = 1440. A value between two
// steps, such as 90, has no key.
const Enumeration updateInterval { "EdiPartnershipModel::UpdateInterval", { { "None", 0 }, { "FifteenMinutes", 15 }, { "ThirtyMinutes", 30 }, { "OneHour", 60 }, { "TwoHours", 120 }, { "ThreeHours", 180 }, { "FourHours", 240 }, { "OneDay", 1440 } } };
const Enumeration apiKeyType { "ApiKeysModel::KeyType", { { "Read", 0 }, { "Write", 1 } } };
const Enumeration apiService { "ApiKeysModel::ServiceType", { { "ApiV1", 1 }, { "IFTTT", 2 } } };
const Enumeration qbType { "QbProvidersModel::Type", { { "Desktop", 0 }, { "Online", 1 } } };
const Enumeration jobType { "ScheduledJobManager::Type", { { "None", 0 }, { "Settlements", 1 }, { "Invoicing", 2 } } };
const Enumeration jobAction { "ScheduledJobManager::Action", { { "None", 0 }, { "SettlementsExport", 1 }, { "InvoicingExport", 2 }, { "SettlementsSending", 3 }, { "InvoicingFactoring", 4 } } };
const Enumeration jobStatus { "ScheduledJobManager::Status", { { "None", 0 }, { "Scheduled", 1 }, { "Successful", 2 }, { "Error", 3 }, { "Canceled", 4 } } };
// Close is 1 and Pending 2 here, the other way round from accidents, tickets and inspections.
const Enumeration claimStatus { "ClaimModel::Status", { { "Open", 0 }, { "Close", 1 }, { "Pending", 2 } } };
const Enumeration claimType { "ClaimModel::Type", { { "None", 0 }, { "Cargo", 1 }, { "Liability", 2 }, { "PhysicalDamage", 3 }, { "Occupational", 4 } } };
const Enumeration claimFileType { "ClaimFileModel::Type", { { "None", 0 }, { "RC", 1 }, { "BOL", 2 }, { "ClaimReport", 3 }, { "ReleaseLetter", 4 }, { "Invoice", 5 }, { "Other", 6 } } };
// Pending is 1 and Close 2, as for tickets and inspections. Reading such a number with claimStatus
// would swap the two.
const Enumeration accidentStatus { "AccidentModel::Status", { { "Open", 0 }, { "Pending", 1 }, { "Close", 2 } } };
const Enumeration ticketStatus { "TicketModel::Status", { { "Open", 0 }, { "Pending", 1 }, { "Close", 2 } } };
const Enumeration ticketCourtResult { "TicketModel::CourtResult", { { "Empty", 0 }, { "NotGuiltyOrDismissed", 1 }, { "ConvincedOfDifferentCharge", 2 }, { "ConvincedOfOriginalCharge", 3 } } };
const Enumeration inspectionStatus { "InspectionModel::Status", { { "Open", 0 }, { "Pending", 1 }, { "Close", 2 } } };
const Enumeration inspectionLevel { "InspectionModel::InspectionLevel", { { "None", 0 }, { "Full", 1 }, { "Walkaround", 2 }, { "DriverOnly", 3 }, { "Special", 4 }, { "VehicleOnly", 5 }, { "Enhanced", 6 } } };
// The same pairs as ticketCourtResult, kept apart under the inspection's own name. Both tickets
// and inspections call the field courtResult, and the record path picks the list.
const Enumeration inspectionCourtResult { "InspectionModel::CourtResult", { { "Empty", 0 }, { "NotGuiltyOrDismissed", 1 }, { "ConvincedOfDifferentCharge", 2 }, { "ConvincedOfOriginalCharge", 3 } } };
const Enumeration inspectionSource { "InspectionModel::Source", { { "None", 0 }, { "FmcaDownload", 1 }, { "Manual", 2 }, { "Other", 3 } } };
const Enumeration dataQStatus { "InspectionModel::DataQStatus", { { "None", 0 }, { "Open", 1 }, { "OpenInReview", 2 }, { "Pending", 3 }, { "Forwarded", 4 }, { "ClosedWithNoAction", 5 }, { "ClosedWithAction", 6 } } };
const Enumeration truckInspectionType { "TruckInspectionModel::Type", { { "None", 0 }, { "AI", 1 }, { "PMI", 2 }, { "QI", 3 }, { "TreadWear", 4 }, { "OnTheRoad", 5 } } };
// Differs from the truck list only at 4: RUPMS here, TreadWear there. The owner kind picks between
// them.
const Enumeration trailerInspectionType { "TrailerInspectionModel::Type", { { "None", 0 }, { "AI", 1 }, { "PMI", 2 }, { "QI", 3 }, { "RUPMS", 4 }, { "OnTheRoad", 5 } } };
const Enumeration vehicleInspectionType { "VehicleInspectionModel::Type", { { "None", 0 }, { "Outbound", 1 }, { "Inbound", 2 } } };
// The number counts eighths of a full gauge: Half is 4 and Full is 8. 0 is None, which is no
// reading of the scale.
const Enumeration gauge { "VehicleInspectionModel::Gauge", { { "None", 0 }, { "OneEighth", 1 }, { "Quarter", 2 }, { "ThreeEighths", 3 }, { "Half", 4 }, { "FiveEighths", 5 }, { "ThreeQuarters", 6 }, { "SevenEighths", 7 }, { "Full", 8 } } };
const Enumeration partLogType { "LogTableModel::LogOrderType", { { "None", 0 }, { "WorkOrder", 1 }, { "StockOrder", 2 } } };
const Enumeration accountClass { "QBTypes::AccountClass",
    { { "None", 0 }, { "Asset", 1 }, { "Equity", 2 }, { "Expense", 3 }, { "Liability", 4 }, { "Revenue", 5 } } };
// Expense and Equity are words of accountClass too, with other numbers: 3 and 2 as a class, 1 and
// 13 as a type.
const Enumeration accountType { "QBTypes::AccountType",
    { { "None", 0 }, { "Expense", 1 }, { "OtherExpense", 2 }, { "Income", 3 }, { "OtherIncome", 4 },
        { "CostOfGoodsSold", 5 }, { "FixedAsset", 6 }, { "OtherAsset", 7 }, { "OtherCurrentAsset", 8 },
        { "LongTermLiability", 9 }, { "OtherCurrentLiability", 10 }, { "Bank", 11 }, { "AccountsReceivable", 12 },
        { "Equity", 13 }, { "AccountsPayable", 14 }, { "CreditCard", 15 } } };

// Lists of codes the pages pick from, with no numbers.
const Enumeration equipmentType { "EquipmentTypeListModel", { { "AC", -1 }, { "BT", -1 }, { "CN", -1 }, { "C", -1 }, { "CI", -1 }, { "CR", -1 }, { "CV", -1 }, { "DD", -1 }, { "LA", -1 }, { "DV", -1 }, { "DT", -1 }, { "F", -1 }, { "FA", -1 }, { "FN", -1 }, { "F2", -1 }, { "FZ", -1 }, { "FH", -1 }, { "MX", -1 }, { "FO", -1 }, { "FD", -1 }, { "FC", -1 }, { "FS", -1 }, { "FT", -1 }, { "FM", -1 }, { "FR", -1 }, { "HB", -1 }, { "IR", -1 }, { "LB", -1 }, { "LO", -1 }, { "LR", -1 }, { "MV", -1 }, { "NU", -1 }, { "PO", -1 }, { "R", -1 }, { "RA", -1 }, { "R2", -1 }, { "RZ", -1 }, { "RN", -1 }, { "RL", -1 }, { "RV", -1 }, { "RP", -1 }, { "RM", -1 }, { "RG", -1 }, { "SC", -1 }, { "SD", -1 }, { "SDB", -1 }, { "SR", -1 }, { "SN", -1 }, { "SB", -1 }, { "ST", -1 }, { "TA", -1 }, { "TN", -1 }, { "TS", -1 }, { "TT", -1 }, { "V", -1 }, { "VA", -1 }, { "VS", -1 }, { "V2", -1 }, { "VZ", -1 }, { "VH", -1 }, { "VI", -1 }, { "VN", -1 }, { "VG", -1 }, { "VL", -1 }, { "OT", -1 }, { "VB", -1 }, { "V3", -1 }, { "VV", -1 }, { "VF", -1 }, { "VT", -1 }, { "VR", -1 }, { "VW", -1 }, { "VC", -1 }, { "VP", -1 }, { "VM", -1 }, { "BK", -1 }, { "TF", -1 }, { "TV", -1 }, { "RT", -1 }, { "TL", -1 }, { "CZ", -1 }, { "OV", -1 }, { "PM", -1 }, { "TP", -1 } }, false };
// The -1 is only a filler. The closing false marks the list as unnumbered and makes byNumber
// answer null at once; without it byNumber(-1) would return the first key, AF.
const Enumeration lateReason { "LateReasonListModel", { { "AF", -1 }, { "AI", -1 }, { "AM", -1 }, { "AN", -1 }, { "AO", -1 }, { "AX", -1 }, { "AY", -1 }, { "B1", -1 }, { "B2", -1 }, { "BE", -1 }, { "BG", -1 } }, false };
// Keys are matched exactly, so "Diesel" with a capital is not found.
const Enumeration fuelType { "TruckModel::fuelTypes", { { "diesel", -1 }, { "gasoline", -1 }, { "propane", -1 }, { "lng", -1 }, { "cng", -1 }, { "ethanol", -1 }, { "methanol", -1 }, { "e85", -1 }, { "m85", -1 }, { "a55", -1 }, { "biodiesel", -1 }, { "gasohol", -1 }, { "other", -1 } }, false };
// "1" and "2" are words here, not numbers: byKey("1") finds an entry while byNumber(1) gives null.
const Enumeration violationUnit { "InspectionViolationModel::units", { { "1", -1 }, { "2", -1 }, { "D", -1 } }, false };
// The maps the company draws with, by the provider's key.
const Enumeration mapProvider { "ConfigurationManager::MapProvider", { { "google", -1 }, { "trimble", -1 } }, false };
// A trailer's rear door as its page offers it: none (""), "Swing" or "RollUp".
const Enumeration rearDoorType { "TrailerModel::cargoTypesModel", { { "", -1 }, { "Swing", -1 }, { "RollUp", -1 } }, false };
// A customer's rating is one letter or none: the page's blank item is "".
const Enumeration creditRating { "CustomerModel::ratings",
    { { "A", -1 }, { "B", -1 }, { "C", -1 }, { "D", -1 }, { "N", -1 }, { "F", -1 }, { "I", -1 }, { "", -1 } }, false };

// Each row gives a record path, a field, its list and, if the list holds under one owner only,
// that owner's kind. A field without a row has no list, and of() answers null for it. Rows with an
// owner may stand before or after the general one, since the search looks through both. If two
// general rows named the same field the later would win; of two rows with the same owner, the
// earlier. The lists are held by address, so they must be declared above this table.
const EnumeratedField enumeratedFields[] = {
    // Orders and what they hold.
    { "orders", "status", &orderStatus },
    { "orders", "type", &orderType },
    { "orders", "billingMethod", &billingMethod },
    { "orders", "billingType", &billingType },
    { "orders", "tarp", &tarp },
    { "orders", "temperatureRange", &temperatureRange },
    { "orders", "hazMatType", &hazMatType },
    { "orders", "equipmentType", &equipmentType },
    // A movement's filters name its order's status as "filterStatus".
    { "movements", "filterStatus", &orderStatus },
    { "stops", "type", &stopType },
    { "stops", "status", &stopStatus },
    { "stops", "lateReason", &lateReason },
    { "bids", "status", &bidStatus },
    { "history", "action", &historyAction },
    { "files", "type", &orderFileType, "orders" },
    { "files", "type", &claimFileType, "claims" },
    // What drivers, staff and their pay hold.
    { "drivers", "type", &driverType },
    { "drivers", "gender", &gender },
    { "drivers", "taxForm", &taxForm },
    { "drivers", "payMethod", &payMethod },
    { "drivers", "fuelCardDeducted", &deduct },
    { "drivers", "deductTolls", &deduct },
    { "drivers", "fuelDiscountType", &fuelDiscountType },
    { "users", "type", &userType },
    { "users", "gender", &gender },
    { "users", "taxForm", &taxForm },
    { "users", "paymentMethod", &userPaymentMethod },
    { "pto", "userType", &userType },
    { "charges", "type", &chargeType },
    { "charges", "type", &orderChargeType, "orders" },
    { "charges", "subtype", &chargeSubtype },
    { "charges", "settlementSkipped", &skipMark },
    { "recurring-charges", "type", &chargeType },
    { "recurring-charges", "subtype", &chargeSubtype },
    { "recurring-charges", "recurring", &recurring },
    { "recurring-charges", "recurring", &truckRecurring, "trucks" },
    { "recurring-charges", "recurring", &trailerRecurring, "trailers" },
    { "recurring-charges", "deductionDay", &weekDay },
    { "recurring-charges", "recurringChargeDay", &weekDay },
    { "carrier-charges", "type", &chargeType },
    { "carrier-charges", "settlementSkipped", &skipMark },
    { "charges-codes", "type", &chargeType },
    { "fuel-card-transactions", "type", &fuelTransactionType },
    { "fuel-card-transactions", "provider", &fuelProvider },
    { "fuel-card-transactions", "settlementSkipped", &skipMark },
    { "express-codes", "status", &relayStatus },
    { "express-codes", "settlementSkipped", &skipMark },
    { "tolls", "settlementSkipped", &skipMark },
    { "movements", "settlementDriverSkipped", &skipMark },
    { "movements", "settlementCoDriverSkipped", &skipMark },
    { "movements", "settlementCarrierSkipped", &skipMark },
    { "settlements", "payeeType", &payee },
    { "accounts", "accountClass", &accountClass },
    { "accounts", "accountType", &accountType },
    // Partners.
    { "customers", "billingMethod", &billingMethod },
    { "customers", "billingType", &billingType },
    { "customers", "paymentTerms", &paymentTerms },
    { "customers", "creditRating", &creditRating },
    { "vendors", "type", &vendorType },
    { "vendors", "businessType", &businessType },
    { "companies", "businessType", &businessType },
    { "carriers", "safetyRating", &safetyRating },
    { "carriers", "eldProvider", &eldProvider },
    { "carrier-insurance", "type", &insuranceType },
    // Fleet and safety.
    { "trucks", "fuelType", &fuelType },
    { "trailers", "type", &equipmentType },
    { "trailer-dimensions", "rearDoorType", &rearDoorType },
    { "fuel-cards", "provider", &fuelCardProvider },
    { "transponders", "provider", &tollProvider },
    { "inspections", "type", &truckInspectionType, "trucks" },
    { "inspections", "type", &trailerInspectionType, "trailers" },
    { "inspections", "status", &inspectionStatus },
    { "inspections", "level", &inspectionLevel },
    { "inspections", "courtResult", &inspectionCourtResult },
    { "inspections", "source", &inspectionSource },
    { "inspections", "dataQStatus", &dataQStatus },
    { "violations", "unit", &violationUnit },
    { "vehicle-inspections", "type", &vehicleInspectionType },
    { "vehicle-inspections", "fuelGauge", &gauge },
    { "vehicle-inspections", "defGauge", &gauge },
    { "claims", "status", &claimStatus },
    { "claims", "type", &claimType },
    { "accidents", "status", &accidentStatus },
    { "tickets", "status", &ticketStatus },
    { "tickets", "courtResult", &ticketCourtResult },
    { "part-log", "type", &partLogType },
    { "location-open-hours", "weekDay", &weekDay },
    // Providers and the company's accounts with them.
    { "eld-providers", "provider", &eldProvider },
    { "eld-providers", "matchDocumentBy", &matchDocumentBy },
    { "eld-providers", "matchDriverBy", &matchDriverBy },
    { "eld-providers", "matchTruckBy", &matchTruckBy },
    { "fuel-card-providers", "provider", &fuelProvider },
    { "fuel-card-providers", "type", &fuelProviderType },
    { "toll-providers", "provider", &tollProvider },
    { "factoring-providers", "provider", &factoringProvider },
    { "load-board-providers", "provider", &loadBoardProvider },
    { "service-providers", "type", &serviceType },
    { "service-providers/maps", "provider", &mapProvider },
    { "service-providers/maps", "routingType", &routingType },
    { "email-smtp-providers", "type", &smtpType },
    { "email-smtp-providers", "authType", &emailProvider },
    { "express-code-providers", "type", &expressCodeType },
    { "edi-partnerships", "updateInterval", &updateInterval },
    { "api-keys", "type", &apiKeyType },
    { "api-keys", "service", &apiService },
    { "quickbooks-providers", "type", &qbType },
    { "scheduled-jobs", "type", &jobType },
    { "scheduled-jobs", "action", &jobAction },
    { "scheduled-jobs", "status", &jobStatus },
};

// Picks the list by the closest row: one for this owner first, else the one for any owner. For
// "charges", "type" and owner "orders", the general row is met first and only remembered as
// chargeType, then the next row matches the owner and orderChargeType is returned. With owner
// "drivers", or with none, the scan runs to the end and gives chargeType.
const Enumeration *enumerationsFind(std::string_view path, std::string_view field, std::string_view owner)
{
    // Held back until the scan ends, because a row for the owner may still follow.
    const Enumeration *everyOwner = nullptr;
    for (const EnumeratedField &at : enumeratedFields) {
        // Both names must match whole and in the same case. "service-providers/maps" is a path of
        // its own and takes no rows from "service-providers".
        if (at.kind != path || at.field != field)
            continue;
        // An empty owner would equal the empty owner of a general row, so it is kept out of this
        // test and leaves the choice to the one below.
        if (!owner.empty() && at.owner == owner)
            return at.list;
        // A row for some other owner is passed over and not remembered, so a truck's list cannot
        // reach another owner's record.
        if (at.owner.empty())
            everyOwner = at.list;
    }
    // Null when no general row was met. "inspections" with "type" has rows for trucks and trailers
    // only, so without an owner it has no list; the same goes for the "type" of "files" outside
    // orders and claims.
    return everyOwner;
}

} // namespace

// Finds the key that has a number by searching the list in order. Null means that the number is
// not in use, such as 9 in factoringProvider, or that the list has no numbers, so a caller must
// test the result before using it. The pointer leads into this object's keys and is good only as
// long as they are.
const EnumerationKey *Enumeration::byNumber(long long number) const
{
    // Every key of an unnumbered list carries the same -1, so a number could not tell them apart.
    if (!numbered)
        return nullptr;
    // Gaps in the numbers rule out using the number as an index.
    const auto it = std::find_if(keys.begin(), keys.end(), [&](const EnumerationKey &k) { return k.number == number; });
    return it == keys.end() ? nullptr : &*it;
}

// Works for numbered and unnumbered lists alike, so a match may carry the number -1; check
// numbered before using it. The comparison is exact, and an unknown word gives null. As in
// byNumber, the pointer leads into keys.
const EnumerationKey *Enumeration::byKey(std::string_view key) const
{
    const auto it = std::find_if(keys.begin(), keys.end(), [&](const EnumerationKey &k) { return k.key == key; });
    return it == keys.end() ? nullptr : &*it;
}

namespace enumerations {

// Gives the whole table, owner rows included, so a walk over it can meet the same path and field
// more than once: "charges" with "type" comes twice, once for any owner and once for orders.
std::span<const EnumeratedField> fields()
{
    // The span only refers to the static array; nothing is copied, and it stays valid after the
    // call.
    return enumeratedFields;
}

// Looks under the path exactly as given. With only a path at hand it cannot tell a view from its
// source; the overload that takes a RecordKind can.
const Enumeration *of(std::string_view kindPath, std::string_view field, std::string_view ownerKind)
{
    return enumerationsFind(kindPath, field, ownerKind);
}

// Tries the kind's own path first and, for a view, then the path of its source. A row under the
// view's path thus replaces the source's list for that field, even when the view's row is general
// and the source has one for this very owner.
const Enumeration *of(const RecordKind &kind, std::string_view field, std::string_view ownerKind)
{
    if (const Enumeration *own = enumerationsFind(kind.path, field, ownerKind))
        return own;
    // The owner is passed on again, so the source's owner rows still count. A kind that is no view
    // ends here with null.
    return kind.isView() ? enumerationsFind(kind.source, field, ownerKind) : nullptr;
}

// Writes SQL that turns a stored key into its number. For apiKeyType over t0."type" it gives (CASE
// t0."type" WHEN 'Read' THEN 0 WHEN 'Write' THEN 1 END). The text in sql goes in unchanged, so it
// must be an expression the server wrote and no request text. An unnumbered list would give -1 for
// each of its keys, so the result is of use only for numbered ones.
std::string numberSql(const Enumeration &list, const std::string &sql)
{
    // The keys are the program's identifiers: no quote to escape.
    std::string out = "(CASE " + sql;
    // The key is wrapped in a std::string because it cannot be joined to the literal as it is. A
    // key added to a list later must hold no single quote, or it would end the SQL literal early.
    for (const EnumerationKey &k : list.keys)
        out += " WHEN '" + std::string(k.key) + "' THEN " + std::to_string(k.number);
    // There is no ELSE, so a stored text outside the list, or a NULL, gives NULL and not 0, which
    // may be a real key's number. The outer parentheses let the result stand inside a larger
    // expression.
    return out + " END)";
}

} // namespace enumerations
} // namespace localserver
