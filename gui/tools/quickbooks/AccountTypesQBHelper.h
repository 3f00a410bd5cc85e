#pragma once

#include "QBTypes.h"

#include <QString>

// Translates the account enumerations into the names the two QuickBooks
// dialects write and back: qbXML runs the type's words together
// ("CostOfGoodsSold"), QuickBooks Online writes them apart ("Cost of Goods
// Sold") and carries the detail type and the class beside the type.
class AccountTypesQBHelper
{
public:
    // The class a type belongs to; None for None.
    static QBTypes::AccountClass getClassification(QBTypes::AccountType type);
    // The detail type an account of `type` gets unless QuickBooks holds
    // another; None for None.
    static QBTypes::AccountSubType getSubType(QBTypes::AccountType type);

    // The qbXML name of a type: its key.
    static QString toDesktopString(QBTypes::AccountType type);
    // The QuickBooks Online name of a type, with blanks between its words.
    static QString toOnlineString(QBTypes::AccountType type);
    // The QuickBooks Online names of a detail type and of a class: their keys
    // (empty for a value that is none).
    static QString toOnlineString(QBTypes::AccountSubType subType);
    static QString toOnlineString(QBTypes::AccountClass accountClass);

    // The type named by `text` in either dialect, case and blanks aside
    // ("Accounts Receivable", "accountsreceivable"); None for a text that
    // names no type.
    static QBTypes::AccountType typeFromString(const QString &text);
    // The detail type or the class whose key is exactly `text`; -1 for a
    // text that is no key.
    static QBTypes::AccountSubType subTypeFromString(const QString &text);
    static QBTypes::AccountClass classificationFromString(const QString &text);
};
