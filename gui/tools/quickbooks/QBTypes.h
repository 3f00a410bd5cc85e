#pragma once

#include <QObject>

// The QuickBooks enumerations the service exchanges by their key names. Both
// are scoped: a class and a type may carry the same key ("Expense", "Equity").
class QBTypes
{
    Q_GADGET

public:
    // The classes of the chart of accounts.
    enum class AccountClass {
        None = 0,
        Asset = 1,
        Equity = 2,
        Expense = 3,
        Liability = 4,
        Revenue = 5,
    };
    Q_ENUM(AccountClass)

    // The account types QuickBooks knows; each belongs to one class.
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
    Q_ENUM(AccountType)
};
