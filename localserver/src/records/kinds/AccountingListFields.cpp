/*
 * Holds constant tables of field names and types for thirteen accounting lists, from settlements
 * to transponders, and hands them out as one read-only view. Each array describes one list. A row
 * gives a field name and its FieldType, and some Text rows add a comma-separated set of names. A
 * second table pairs each array with a record path, and accountingListFields() returns a span over
 * that table. An array reaches callers only through its row there, so a new list needs both.
 * Nothing is computed or changed at run time, so no call order matters.
 */
#include "records/kinds/ListFields.h"

namespace localserver {
namespace {

// clang-format off
constexpr ListField settlementsFields[] {
    { "driverId", FieldType::Text },
    { "name", FieldType::Text },
    { "type", FieldType::Text, "SettlementsPayee1,SettlementsPayee2" },
    { "companyName", FieldType::Text },
    { "date", FieldType::Date },
    { "cutoffDate", FieldType::Date },
    { "total", FieldType::Number },
    { "qbExport", FieldType::Bool },
    { "emailSentDate", FieldType::DateTime },
    { "vendorId", FieldType::Text },
    { "payToName", FieldType::Text },
    { "paycheck", FieldType::Number },
    { "driverChargesDeductions", FieldType::Number },
    { "driverChargesReimbursements", FieldType::Number },
    { "driverChargesEarnings", FieldType::Number },
    { "fuelCards", FieldType::Number },
    { "moneyCodes", FieldType::Number },
    { "tolls", FieldType::Number },
    { "accountNumber", FieldType::Text },
    { "routingNumber", FieldType::Text },
    { "driverType", FieldType::Text, "CompanyDriver,OwnerOperator" },
    { "grossTotal", FieldType::Number },
    { "payMethod", FieldType::Text, "PayMethod1,PayMethod2" },
    { "taxForm", FieldType::Text, "F1099,W2" },
    { "driverGroupNames", FieldType::Text },
};
// The first eleven rows are texts, dates and numbers, with recurringChargeId and orderId typed
// Text although they are ids. The last three ids are Integer, so an id's type has to be read from
// its row and can't be inferred from its name.
constexpr ListField driverChargesFields[] {
    { "date", FieldType::Date },
    { "type", FieldType::Text, "Deduction,Reimbursement,Earnings" },
    { "expenseAccount", FieldType::Text },
    { "mileage", FieldType::Number },
    { "engineHours", FieldType::Text },
    { "rate", FieldType::Number },
    { "recurringChargeId", FieldType::Text },
    { "orderId", FieldType::Text },
    { "description", FieldType::Text },
    { "payTo", FieldType::Text },
    { "driverGroupNames", FieldType::Text },
    // A driver's part of an order's accessorial charge.
    { "driverId", FieldType::Integer },
    { "accountId", FieldType::Integer },
    { "chargesCodeId", FieldType::Integer },
};
// Each name here is also declared by carrierChargesKind() with the same type: expenseAccount is a
// computed field there, read through the "account" relation, and the other five are stored.
// Renaming or retyping one there calls for the same change here.
constexpr ListField carrierChargesFields[] {
    { "active", FieldType::Bool },
    { "date", FieldType::Date },
    { "type", FieldType::Text, "Deduction,Reimbursement,Earnings" },
    { "expenseAccount", FieldType::Text },
    { "rate", FieldType::Number },
    { "description", FieldType::Text },
};
// Matches the carrier-charges rows except that there is no "active" row.
constexpr ListField userChargesFields[] {
    { "date", FieldType::Date },
    { "type", FieldType::Text, "Deduction,Reimbursement,Earnings" },
    { "expenseAccount", FieldType::Text },
    { "rate", FieldType::Number },
    { "description", FieldType::Text },
};
// Four separate dates, all of type Date and so without a time of day. "type" and "subtype" are
// independent rows with their own name sets: "Escrow" and "Advance" belong to subtype and do not
// appear among the names of type.
constexpr ListField driverRecurringChargesFields[] {
    { "active", FieldType::Bool },
    { "driverId", FieldType::Integer },
    { "driverName", FieldType::Text },
    { "date", FieldType::Date },
    { "dateFrom", FieldType::Date },
    { "collectDataFrom", FieldType::Date },
    { "dateTo", FieldType::Date },
    { "type", FieldType::Text, "Deduction,Reimbursement,Earnings" },
    { "subtype", FieldType::Text, "Escrow,Advance" },
    { "truckName", FieldType::Text },
    { "trailerName", FieldType::Text },
    { "invoicingCompany", FieldType::Text },
    { "expenseAccount", FieldType::Text },
    { "rate", FieldType::Number },
    { "recurring", FieldType::Text, "Weekly,Biweekly,Monthly" },
    { "deductionDay", FieldType::Text, "Monday,Wednesday,Friday" },
    { "description", FieldType::Text },
    { "balance", FieldType::Number },
    { "remainingBalance", FieldType::Number },
};
// Shares six rows with wire-codes below. The difference is one row each: "type" stands only here
// and "addToSettlement" only there, so a change to a shared row usually concerns both arrays.
constexpr ListField chargesCodesFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "invoicingCompany", FieldType::Text },
    { "expenseAccount", FieldType::Text },
    { "requireOrderNumber", FieldType::Bool },
    { "type", FieldType::Text, "Deduction,Reimbursement,Earnings" },
    { "descriptionShort", FieldType::Text },
};
constexpr ListField wireCodesFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "invoicingCompany", FieldType::Text },
    { "expenseAccount", FieldType::Text },
    { "requireOrderNumber", FieldType::Bool },
    { "descriptionShort", FieldType::Text },
    { "addToSettlement", FieldType::Bool },
};
// Compared with accountsKind(), which stores companyId and parentId as Integer, this list keeps
// companyId as Integer but gives parentId as Text. accountName, companyName and parentName are not
// among the fields that kind declares, so the list describes more than the stored record.
constexpr ListField accountsFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "accountClass", FieldType::Text, "Asset,Expense" },
    { "accountType", FieldType::Text, "Bank,Expense" },
    { "accountNumber", FieldType::Text },
    { "accountName", FieldType::Text },
    { "companyName", FieldType::Text },
    { "parentId", FieldType::Text },
    { "parentName", FieldType::Text },
    { "companyId", FieldType::Integer },
};
// Wider than the stored record in expressCodesKind(): names such as driverName, wireCodeName and
// providerName stand beside or in place of the ids kept there, and "total" is no stored field.
// orderId, settlementId and providerId are Text here but Integer in the kind, so code that uses
// both must not assume one type. The kind's "status" and "expiration" have no row.
constexpr ListField expressCodesFields[] {
    { "refNumber", FieldType::Text },
    { "invoicingCompany", FieldType::Text },
    { "expenseAccount", FieldType::Text },
    { "wireCodeName", FieldType::Text },
    { "code", FieldType::Text },
    { "driverName", FieldType::Text },
    { "orderId", FieldType::Text },
    { "issuedDate", FieldType::Date },
    { "originalAmount", FieldType::Number },
    { "amountUsed", FieldType::Number },
    { "fee", FieldType::Number },
    { "total", FieldType::Number },
    { "void", FieldType::Bool },
    { "createdByName", FieldType::Text },
    { "settlementId", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "comments", FieldType::Text },
    { "providerId", FieldType::Text },
    { "providerName", FieldType::Text },
    { "providerType", FieldType::Text, "EFS,Relay" },
    { "driverGroupNames", FieldType::Text },
};
// cardNumber is Text, so a number such as 0012 keeps its leading zeros, which a Number would drop.
constexpr ListField fuelCardsFields[] {
    { "active", FieldType::Bool },
    { "cardNumber", FieldType::Text },
    { "rfid", FieldType::Text },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "provider", FieldType::Text, "EFS,Comdata" },
};
// transactionDate is a DateTime, unlike the plain Date of settlements and charges. The names given
// for "provider" also differ from those of fuel-cards above, so the two sets can't be swapped for
// one another.
constexpr ListField fuelCardTransactionsFields[] {
    { "cardNumber", FieldType::Text },
    { "transactionDate", FieldType::DateTime },
    { "invoice", FieldType::Text },
    { "unit", FieldType::Text },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "companyName", FieldType::Text },
    { "locationName", FieldType::Text },
    { "city", FieldType::Text },
    { "state", FieldType::Text },
    { "item", FieldType::Text },
    { "type", FieldType::Text, "Fuel,NonFuel" },
    { "yourUnitPrice", FieldType::Number },
    { "retailUnitPrice", FieldType::Number },
    { "quantity", FieldType::Number },
    { "amount", FieldType::Number },
    { "fees", FieldType::Number },
    { "discount", FieldType::Number },
    { "total", FieldType::Number },
    { "provider", FieldType::Text, "None,Comdata" },
    { "providerName", FieldType::Text },
    { "settlementId", FieldType::Text },
    { "driverGroupNames", FieldType::Text },
};
// tollsKind() stores driverId, truckId and providerId; this list carries driverName,
// truckUnitNumber and providerName instead. settlementId is in both, as Integer there and as Text
// here.
constexpr ListField tollsFields[] {
    { "transactionDate", FieldType::DateTime },
    { "postDate", FieldType::DateTime },
    { "transponder", FieldType::Text },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "location", FieldType::Text },
    { "plaza", FieldType::Text },
    { "amount", FieldType::Number },
    { "facilityAgency", FieldType::Text },
    { "settlementId", FieldType::Text },
    { "providerType", FieldType::Text, "EZPass,PrePass" },
    { "providerName", FieldType::Text },
    { "driverGroupNames", FieldType::Text },
};
// The key is transponderNumber, while a toll calls its own field "transponder"; the two names are
// not interchangeable.
constexpr ListField transpondersFields[] {
    { "active", FieldType::Bool },
    { "transponderNumber", FieldType::Text },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "provider", FieldType::Text, "EZPass,PrePass" },
};
// clang-format on

constexpr ListKind accountingListFieldsKinds[] {
    { "settlements", settlementsFields },
    { "driver-charges", driverChargesFields },
    { "carrier-charges", carrierChargesFields },
    { "user-charges", userChargesFields },
    { "driver-recurring-charges", driverRecurringChargesFields },
    { "charges-codes", chargesCodesFields },
    { "wire-codes", wireCodesFields },
    { "accounts", accountsFields },
    { "express-codes", expressCodesFields },
    { "fuel-cards", fuelCardsFields },
    { "fuel-card-transactions", fuelCardTransactionsFields },
    { "tolls", tollsFields },
    { "transponders", transpondersFields },
};

} // namespace

// The span owns nothing. It points at an array with static storage, so callers may keep it for the
// life of the program but can't change the rows through it.
std::span<const ListKind> accountingListFields()
{
    // The array converts to a span that takes its length from the initialiser, thirteen rows now,
    // so adding a row needs no count changed elsewhere.
    return accountingListFieldsKinds;
}

} // namespace localserver
