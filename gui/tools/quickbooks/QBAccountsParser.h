#pragma once

#include "QBResponse.h"

#include <QList>

class QBAccount;

// Reads the accounts of one QuickBooks answer, Online or qbXML, into new
// QBAccount objects without parent, in the answer's order; the caller owns
// them. An answer that holds none, or cannot be read, gives an empty list.
class QBAccountsParser
{
public:
    static QList<QBAccount *> parse(const QBResponseShared &response);
    static QList<QBAccount *> parseJson(const QBResponseShared &response);
    static QList<QBAccount *> parseXml(const QBResponseShared &response);
};
