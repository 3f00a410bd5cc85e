#pragma once

#include "QBTypes.h"

#include <QString>

// Reads the account classes and types the service names by their keys.
class AccountTypesQBHelper
{
public:
    // The class whose key is `text`; -1 for a text that names none.
    static QBTypes::AccountClass classificationFromString(const QString &text);
    // The type whose key is `text` with its blanks taken out ("Accounts
    // Receivable" reads as AccountsReceivable); -1 for a text that names none.
    static QBTypes::AccountType typeFromString(const QString &text);
};
