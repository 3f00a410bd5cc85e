/*
 * Describes thirteen list tables as constant data and hands them out as one span. A Column array
 * gives each table its rows of title, key, width, flags, alignment and value type, and an Entry
 * ties that array to an id, a service path and the maker function that builds the model. The maker
 * is only named here, and the accessor at the end runs none of them. Column rows are filled by
 * position, so a value's place decides which field it sets, while entries name their fields.
 * Arrays and entries live for the whole run, which lets the accessor return a view instead of a
 * copy.
 */
#include "CatalogueEntry.h"
#include "ModelMakers.h"

#include <QtGlobal>

#include <array>

// Settlements, charges, codes, accounts, fuel cards, fuel transactions, tolls and transponders.
namespace catalogue {
namespace {

using AccountingTablesT = SqlTableColumn::Type;

// clang-format off
constexpr Column settlementsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AccountingTablesT::None, 0, nullptr, Desc },
    { 24, QT_TRANSLATE_NOOP("TablesFactory", "Driver ID"), "driverId", 100, 0x1, Left, AccountingTablesT::None },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 200, 0x9, Left, AccountingTablesT::None },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 150, 0x9, Left, AccountingTablesT::SettlementsPayee },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing Company"), "companyName", 200, 0xd, Left, AccountingTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 150, 0x9, Centre, AccountingTablesT::Date },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Cutoff Date"), "cutoffDate", 150, 0x9, Centre, AccountingTablesT::Date },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Total"), "total", 150, 0x9, Right, AccountingTablesT::Money },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "QuickBooks Export"), "qbExport", 150, 0x9, Centre, AccountingTablesT::YesNo },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Date Submitted"), "emailSentDate", 130, 0x1, Centre, AccountingTablesT::DateTime },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "Pay To ID"), "vendorId", 100, 0x1, Left, AccountingTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Pay To"), "payToName", 150, 0x1, Left, AccountingTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Paycheck"), "paycheck", 150, 0x1, Right, AccountingTablesT::Money },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Deductions"), "driverChargesDeductions", 150, 0x1, Right, AccountingTablesT::Money },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Reimbursements"), "driverChargesReimbursements", 150, 0x1, Right, AccountingTablesT::Money },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Earnings"), "driverChargesEarnings", 150, 0x1, Right, AccountingTablesT::Money },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Fuel Card Transactions"), "fuelCards", 200, 0x1, Right, AccountingTablesT::Money },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Express Codes"), "moneyCodes", 150, 0x1, Right, AccountingTablesT::Money },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Tolls Transactions"), "tolls", 180, 0x1, Right, AccountingTablesT::Money },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Account Number"), "accountNumber", 130, 0x1, Left, AccountingTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Routing Number"), "routingNumber", 130, 0x1, Left, AccountingTablesT::None },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Driver Type"), "driverType", 130, 0x1, Left, AccountingTablesT::DriverType },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Gross Pay Total"), "grossTotal", 150, 0x1, Right, AccountingTablesT::Money },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Pay Method"), "payMethod", 140, 0x1, Left, AccountingTablesT::PayMethod },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Tax Form"), "taxForm", 100, 0x1, Left, AccountingTablesT::TaxForm },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "Driver Groups"), "driverGroupNames", 150, 0x1, Left, AccountingTablesT::None },
};

// The leading number of a row counts only within its own array: 4 is Mileage here but Rate in the
// carrier array below. QT_TRANSLATE_NOOP leaves the English literal as it is and only marks it for
// lupdate. Qt looks a translation up by context and source text together, so rewording a title, or
// changing the context "TablesFactory", cuts it off from the translations it already has until the
// translation files are brought up to date.
constexpr Column driverChargesColumns[] {
    { 0, QT_TRANSLATE_NOOP("TablesFactory", "ID"), "id", 100, 0xd, Left, AccountingTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 100, 0xd, Centre, AccountingTablesT::Date },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 150, 0x9, Left, AccountingTablesT::DriverRecurringChargeType },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 100, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Mileage"), "mileage", 100, 0x9, Right, AccountingTablesT::Double, 3 },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Engine Hours"), "engineHours", 100, 0x9, Left, AccountingTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Rate"), "rate", 100, 0x9, Right, AccountingTablesT::Money },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Recurring Charge ID"), "recurringChargeId", 100, 0x9, Left, AccountingTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Order ID"), "orderId", 100, 0x9, Left, AccountingTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "description", 100, 0x9, Left, AccountingTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Pay to"), "payTo", 100, 0x9, Left, AccountingTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Driver Groups"), "driverGroupNames", 150, 0x1, Left, AccountingTablesT::None },
};

// The first four rows equal those of the driver charges, and then the numbering parts. Rate is 4
// here and 6 there, Description is 5 here and 9 there, because mileage, engine hours and the two
// id references have no row in this array. A row copied from one array to the other therefore
// needs its leading number checked, or it may repeat one that is already taken: the driver row for
// Rate would fit, but the one for Mileage would clash with 4.
constexpr Column carrierChargesColumns[] {
    { 0, QT_TRANSLATE_NOOP("TablesFactory", "ID"), "id", 100, 0xd, Left, AccountingTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 100, 0xd, Centre, AccountingTablesT::Date },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 150, 0x9, Left, AccountingTablesT::DriverRecurringChargeType },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 100, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Rate"), "rate", 100, 0x9, Right, AccountingTablesT::Money },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "description", 100, 0x9, Left, AccountingTablesT::None },
};

// Holds the same six rows as the carrier charges, value for value, yet as an array of its own. An
// edit here does not reach the carrier table, so a change meant for both has to be made twice. The
// value type of the "type" row, DriverRecurringChargeType, is also used by the driver, carrier and
// recurring charges and by the charge codes, so a change to how that type is shown touches five
// tables at once.
constexpr Column userChargesColumns[] {
    { 0, QT_TRANSLATE_NOOP("TablesFactory", "ID"), "id", 100, 0xd, Left, AccountingTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 100, 0xd, Centre, AccountingTablesT::Date },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 150, 0x9, Left, AccountingTablesT::DriverRecurringChargeType },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 100, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Rate"), "rate", 100, 0x9, Right, AccountingTablesT::Money },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "description", 100, 0x9, Left, AccountingTablesT::None },
};

// The array order differs from the leading numbers: Driver stands second but carries 16, and
// Created, which follows it, carries 1. The numbers 0 to 17 are each used once, so the next free
// one is 18. Several keys do not echo their titles: Created reads "date", Start "dateFrom", End
// "dateTo" and Charge Day "deductionDay". Truck and Trailer use "truckName" and "trailerName"
// here, while other tables in this file use "truckUnitNumber" for the truck. The entry names its
// own maker instead of makeList, so a change to makeList alone need not reach this table.
constexpr Column driverRecurringChargesColumns[] {
    { 0, QT_TRANSLATE_NOOP("TablesFactory", "ID"), "id", 100, 0x8d, Left, AccountingTablesT::None, 0, nullptr, Desc },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 200, 0x9, Left, AccountingTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Created"), "date", 110, 0x9, Centre, AccountingTablesT::Date },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Start"), "dateFrom", 110, 0x9, Centre, AccountingTablesT::Date },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Collect Data From"), "collectDataFrom", 140, 0x1, Centre, AccountingTablesT::Date },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "End"), "dateTo", 110, 0x9, Centre, AccountingTablesT::Date },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 100, 0x9, Centre, AccountingTablesT::DriverRecurringChargeType },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Subtype"), "subtype", 150, 0x9, Left, AccountingTablesT::DriverRecurringChargeSubtype },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckName", 100, 0x9, Left, AccountingTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerName", 100, 0x9, Left, AccountingTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing Company"), "invoicingCompany", 150, 0x9, Left, AccountingTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 150, 0x9, Left, AccountingTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Rate"), "rate", 110, 0x9, Right, AccountingTablesT::Money },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Recurring"), "recurring", 100, 0x9, Left, AccountingTablesT::DriverRecurringChargeRecurring },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Charge Day"), "deductionDay", 120, 0x9, Left, AccountingTablesT::DriverRecurringChargeDay },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "description", 200, 0x9, Left, AccountingTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Balance"), "balance", 110, 0x9, Right, AccountingTablesT::Money },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Remaining Balance"), "remainingBalance", 150, 0x1, Right, AccountingTablesT::Money },
};

// Type carries 7 but stands before Description, which carries 6, so the last two rows are out of
// numeric order. The ID title goes through raw() instead of QT_TRANSLATE_NOOP, so lupdate does not
// collect it from this row. The "active" key has the same name as the filter that TablesFactory
// looks for: a caller whose filter model already filters on "active" gets the model without the
// active-only switch, although the entry sets activeOnly.
constexpr Column chargesCodesColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AccountingTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 200, 0x9, Left, AccountingTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing Company"), "invoicingCompany", 220, 0x9, Left, AccountingTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 220, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x1, Centre, AccountingTablesT::YesNo },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Require Order Number"), "requireOrderNumber", 150, 0x1, Centre, AccountingTablesT::YesNo },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 150, 0x1, Centre, AccountingTablesT::DriverRecurringChargeType },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "descriptionShort", 150, 0x1, Left, AccountingTablesT::None },
};

// The first six rows repeat those of the charge codes, and number 6 is Description in both arrays.
// Number 7, which is Type there, is left out here, and Add to Settlement takes 8. The numbers thus
// have a gap, and the count of rows (eight) cannot serve as the next free number: 8 is already in
// use, so 9 is the first one past the end. As with the charge codes, the two arrays share no
// storage and are edited separately.
constexpr Column wireCodesColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AccountingTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 200, 0x9, Left, AccountingTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing Company"), "invoicingCompany", 220, 0x9, Left, AccountingTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 220, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x1, Centre, AccountingTablesT::YesNo },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Require Order Number"), "requireOrderNumber", 150, 0x1, Centre, AccountingTablesT::YesNo },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "descriptionShort", 150, 0x1, Left, AccountingTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Add to Settlement"), "addToSettlement", 150, 0x1, Centre, AccountingTablesT::YesNo },
};

// "name" and "accountName" are two different keys, titled Name and Account Name, and "companyName"
// is a third, so the keys must not be swapped when rows are moved. Account Class and Account Type
// likewise have a value type each. The rows stand in the order 0, 1, 8, 2, 4, 5, 3, 6, 9, 10:
// class 8 was placed beside type 2 without renumbering either, and 7 is not used. The parent
// account appears as two plain rows, its id and its name.
constexpr Column accountsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AccountingTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 215, 0x9, Left, AccountingTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Account Class"), "accountClass", 150, 0x1, Left, AccountingTablesT::AccountClass },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Account Type"), "accountType", 150, 0x9, Left, AccountingTablesT::AccountType },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Account Number"), "accountNumber", 100, 0x1, Left, AccountingTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Account Name"), "accountName", 100, 0x1, Left, AccountingTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "companyName", 300, 0x9, Left, AccountingTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x1, Centre, AccountingTablesT::YesNo },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Parent ID"), "parentId", 100, 0x1, Left, AccountingTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Parent Name"), "parentName", 215, 0x1, Left, AccountingTablesT::None },
};

// Uses the numbers 0 to 21 once each over 22 rows, but places them by subject: the sums run Amount
// 5, Amount Used 13, Fees 4, Total 6. Some keys differ from their titles, such as "originalAmount"
// for Amount, "fee" for Fees, "void" for Voided and "comments" for Notes. The descending mark sits
// on Issued Date and not on ID, as it does for settlements. To reach that last field, the row must
// spell out the 0 and the nullptr before it, since positional values cannot be skipped.
constexpr Column expressCodesColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, AccountingTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Ref #"), "refNumber", 100, 0x9, Left, AccountingTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing Company"), "invoicingCompany", 220, 0x9, Left, AccountingTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Expense Account"), "expenseAccount", 220, 0x9, Left, AccountingTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Wire Code"), "wireCodeName", 220, 0x9, Left, AccountingTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Code"), "code", 100, 0x1, Left, AccountingTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 215, 0x9, Left, AccountingTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Order ID"), "orderId", 100, 0x1, Left, AccountingTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Issued Date"), "issuedDate", 100, 0x89, Centre, AccountingTablesT::Date, 0, nullptr, Desc },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Amount"), "originalAmount", 100, 0x9, Right, AccountingTablesT::Money },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Amount Used"), "amountUsed", 100, 0x9, Right, AccountingTablesT::Money },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Fees"), "fee", 100, 0x9, Right, AccountingTablesT::Money },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Total"), "total", 100, 0x9, Right, AccountingTablesT::Money },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Voided"), "void", 60, 0x1, Centre, AccountingTablesT::YesNo },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Created By"), "createdByName", 200, 0x1, Left, AccountingTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Settlement ID"), "settlementId", 100, 0x1, Left, AccountingTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x1, Left, AccountingTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Notes"), "comments", 200, 0x1, Left, AccountingTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Provider ID"), "providerId", 100, 0x1, Left, AccountingTablesT::None },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Provider Name"), "providerName", 200, 0x1, Left, AccountingTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Provider Type"), "providerType", 180, 0x1, Left, AccountingTablesT::ExpressCodeType },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Driver Groups"), "driverGroupNames", 150, 0x1, Left, AccountingTablesT::None },
};

// The "provider" row has the type FuelCardsPageProvider, while the fuel card transactions below
// use FuelCardsProvider for the same key. The two are separate enumerators, so a provider row
// copied between the arrays would change how its value is treated. The entry sets activeOnly
// although none of the six keys is "active": the switch comes from the entry and cannot be read
// off the columns.
constexpr Column fuelCardsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AccountingTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Card #"), "cardNumber", 200, 0x9, Left, AccountingTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "RFID"), "rfid", 220, 0x1, Left, AccountingTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 200, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 200, 0x9, Left, AccountingTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Provider"), "provider", 100, 0x9, Centre, AccountingTablesT::FuelCardsPageProvider },
};

// Yours and retail unit price, and the quantity between them, carry a 3 after the value type.
// Amount, Fees, Discount and Total stop at Money and take the default for that field, so the money
// columns of this table are not all set up alike. Numbers 0 to 23 are each used once, though not
// in order, as with 12, 17 and 22 between 5 and 6. Transaction Date is the row marked Desc.
// "provider" holds the provider's type and "providerName" its name, as separate rows.
constexpr Column fuelCardTransactionsColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, AccountingTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Card #"), "cardNumber", 100, 0x9, Left, AccountingTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "transactionDate", 100, 0x89, Centre, AccountingTablesT::DateTime, 0, nullptr, Desc },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Invoice"), "invoice", 100, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Unit"), "unit", 50, 0x9, Left, AccountingTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 215, 0x9, Left, AccountingTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x1, Left, AccountingTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "companyName", 220, 0x1, Left, AccountingTablesT::None },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Location"), "locationName", 150, 0x1, Left, AccountingTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 100, 0x9, Left, AccountingTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 100, 0x9, Left, AccountingTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Item"), "item", 50, 0x9, Left, AccountingTablesT::None },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 90, 0x1, Left, AccountingTablesT::FuelCardTransactionType },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Your Unit Price"), "yourUnitPrice", 100, 0x9, Right, AccountingTablesT::Money, 3 },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Retail Unit Price"), "retailUnitPrice", 100, 0x9, Right, AccountingTablesT::Money, 3 },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Quantity"), "quantity", 100, 0x9, Right, AccountingTablesT::Double, 3 },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Amount"), "amount", 100, 0x9, Right, AccountingTablesT::Money },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Fees"), "fees", 100, 0x9, Right, AccountingTablesT::Money },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Discount"), "discount", 100, 0x9, Right, AccountingTablesT::Money },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Total"), "total", 100, 0x9, Right, AccountingTablesT::Money },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Fuel Provider Type"), "provider", 100, 0x1, Centre, AccountingTablesT::FuelCardsProvider },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Fuel Provider Name"), "providerName", 150, 0x1, Left, AccountingTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Settlement ID"), "settlementId", 100, 0x1, Left, AccountingTablesT::None },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Driver Groups"), "driverGroupNames", 150, 0x1, Left, AccountingTablesT::None },
};

// Has two dates, and they are set up differently: Post Date carries the flags 0x89 and a 1 after
// its type, while Transaction Date has plain 0x9 and no further values. In flag bits that is 0x80
// added to 0x9. No row here is marked Desc, unlike the date of the fuel card transactions. The
// provider's type is read from "providerType" here but from "provider" in the transponders, with
// the same value type, TollProvider, in both.
constexpr Column tollsColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, AccountingTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Transaction Date"), "transactionDate", 150, 0x9, Centre, AccountingTablesT::DateTime },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Post Date"), "postDate", 150, 0x89, Centre, AccountingTablesT::DateTime, 1 },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Transponder"), "transponder", 150, 0x9, Left, AccountingTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 215, 0x9, Left, AccountingTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 215, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Location"), "location", 200, 0x9, Left, AccountingTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Plaza"), "plaza", 250, 0x1, Left, AccountingTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Amount"), "amount", 100, 0x9, Right, AccountingTablesT::Money },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Agency"), "facilityAgency", 150, 0x9, Left, AccountingTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Settlement ID"), "settlementId", 100, 0x1, Left, AccountingTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Tolls Provider Type"), "providerType", 150, 0x1, Left, AccountingTablesT::TollProvider },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Tolls Provider Name"), "providerName", 150, 0x1, Left, AccountingTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Driver Groups"), "driverGroupNames", 150, 0x1, Left, AccountingTablesT::None },
};

// Built like the fuel cards: an id, a number, the driver, the truck and a provider. There is no
// RFID row, so Driver is 2 here and 3 there, and Truck is 3 here and 4 there. The ID row, with
// 0x8d and a trailing 1, is the same one used by charge codes, wire codes, accounts and fuel
// cards. This entry also sets activeOnly without an "active" column.
constexpr Column transpondersColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AccountingTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Transponder #"), "transponderNumber", 200, 0x9, Left, AccountingTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 200, 0x9, Left, AccountingTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 200, 0x9, Left, AccountingTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Provider"), "provider", 100, 0x9, Centre, AccountingTablesT::TollProvider },
};

// clang-format on

const std::array<Entry, 13> accountingTablesTables { {
    { .id = "settlements", .maker = makeSettlements, .path = "settlements", .columns = settlementsColumns },
    { .id = "driver_charges", .maker = makeList, .path = "driver-charges", .columns = driverChargesColumns },
    { .id = "carrier_charges",
        .maker = makeList,
        .path = "carrier-charges",
        .columns = carrierChargesColumns,
        .activeOnly = true },
    { .id = "user_charges", .maker = makeList, .path = "user-charges", .columns = userChargesColumns },
    { .id = "driver_recurring_charges",
        .maker = makeDriverRecurringCharges,
        .path = "driver-recurring-charges",
        .columns = driverRecurringChargesColumns,
        .activeOnly = true },
    { .id = "charges_codes",
        .maker = makeList,
        .path = "charges-codes",
        .columns = chargesCodesColumns,
        .activeOnly = true },
    { .id = "wire_codes",
        .maker = makeList,
        .path = "wire-codes",
        .columns = wireCodesColumns,
        .activeOnly = true },
    { .id = "accounts",
        .maker = makeList,
        .path = "accounts",
        .columns = accountsColumns,
        .activeOnly = true },
    { .id = "express_codes", .maker = makeList, .path = "express-codes", .columns = expressCodesColumns },
    { .id = "fuel_cards",
        .maker = makeList,
        .path = "fuel-cards",
        .columns = fuelCardsColumns,
        .activeOnly = true },
    { .id = "fuel_card_transactions",
        .maker = makeList,
        .path = "fuel-card-transactions",
        .columns = fuelCardTransactionsColumns },
    { .id = "tolls", .maker = makeList, .path = "tolls", .columns = tollsColumns },
    { .id = "transponders",
        .maker = makeList,
        .path = "transponders",
        .columns = transpondersColumns,
        .activeOnly = true },
} };

} // namespace

// Gives the rest of the catalogue its only way to these entries, since the arrays sit in an
// unnamed namespace and cannot be named from another source file. The entries come in the order
// written, from settlements to transponders. Ids use underscores and paths use hyphens, as in
// "driver_charges" and "driver-charges", and an id is compared exactly, so a path passed as an id
// finds nothing unless both are spelled the same, as with "tolls".
std::span<const Entry> accountingTables()
{
    // The array converts to a span over all 13 elements without copying an entry. Its size is
    // written by hand: a fourteenth entry without a larger size does not compile, but a size
    // larger than the list compiles and leaves default-filled entries at the end, which the span
    // would hand out too. So the number has to go down when an entry is removed.
    return accountingTablesTables;
}

} // namespace catalogue
