#pragma once

#include "IQBAddFieldRequest.h"

#include <QDate>
#include <QList>

// Records one settlement in QuickBooks: what the company owes its payee,
// split into expense lines by ledger account. It goes as a bill, or as a
// check from a bank account when the company's settings say so; a bill is
// always an addition.
class QBBill : public IQBAddFieldRequest
{
public:
    // What a line pays.
    enum ItemType {
        NoItemType = 0,
        Charge = 1,
        MoneyCode = 2,
        FuelCard = 3,
        Toll = 4,
        Paycheck = 5,
    };

    struct ExpenseLine
    {
        // Names the paid item in messages, after the name of its kind; not sent.
        QString label;
        QString amount;
        // The expense account's name, shown in messages; not sent.
        QString accountName;
        // The expense account's QuickBooks identifier.
        QString accountId;
        ItemType itemType = NoItemType;
    };

    explicit QBBill(QObject *parent);

    bool useCheck = false;
    QDate txnDate;
    // The payee's QuickBooks identifier.
    QString vendorId;
    // Full name of the bank account that pays a check.
    QString bankAccount;
    QString refNumber;
    QList<ExpenseLine> expenseLines;

    // The display name of a line's kind, for messages about the line.
    static QString getItemTypeName(const ItemType &type);

    // "Check" in check mode, else "Bill".
    QString fieldName() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
