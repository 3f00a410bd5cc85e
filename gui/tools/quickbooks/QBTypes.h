#pragma once

#include <QObject>

// The QuickBooks enumerations of ledger accounts. The service exchanges them
// by their key names; AccountTypesQBHelper turns them into the names each
// QuickBooks dialect writes. All three are scoped: a class and a type may
// carry the same key ("Expense", "Equity"), and QML names each value with
// its enumeration (QBTypes.AccountClass.Expense). A namespace, not a class:
// nothing is made of it, and QML takes a class without QObject for a value
// type, whose names begin in lower case.
namespace QBTypes {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// The classes of the chart of accounts.
enum class AccountClass {
    None = 0,
    Asset = 1,
    Equity = 2,
    Expense = 3,
    Liability = 4,
    Revenue = 5,
};
Q_ENUM_NS(AccountClass)

// The account types QuickBooks knows; each belongs to one class. The keys
// are the qbXML names.
enum class AccountType {
    None = 0,
    Expense = 1,
    OtherExpense = 2,
    Income = 3,
    OtherIncome = 4,
    CostOfGoodsSold = 5,
    FixedAsset = 6,
    OtherAsset = 7,
    OtherCurrentAsset = 8,
    LongTermLiability = 9,
    OtherCurrentLiability = 10,
    Bank = 11,
    AccountsReceivable = 12,
    Equity = 13,
    AccountsPayable = 14,
    CreditCard = 15,
};
Q_ENUM_NS(AccountType)

// The detail types of QuickBooks Online; the keys are its own names,
// spelled as it spells them ("CostOfLaborCos").
enum class AccountSubType {
    None = 0,
    CashOnHand = 1,
    EmployeeCashAdvances = 2,
    FurnitureAndFixtures = 3,
    Licenses = 4,
    AccountsReceivable = 5,
    OpeningBalanceEquity = 6,
    Travel = 7,
    Depreciation = 8,
    CostOfLaborCos = 9,
    AccountsPayable = 10,
    CreditCard = 11,
    NotesPayable = 12,
    OtherCurrentLiabilities = 13,
    OtherPrimaryIncome = 14,
    OtherInvestmentIncome = 15,
};
Q_ENUM_NS(AccountSubType)
} // namespace QBTypes
