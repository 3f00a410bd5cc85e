#pragma once

#include "QBResponse.h"

#include <QList>

class QBCustomer;

// Reads the customers of one QuickBooks answer, Online or qbXML, into new
// QBCustomer objects without parent, in the answer's order; the caller owns
// them. An answer that holds none, or cannot be read, gives an empty list.
class QBCustomersParser
{
public:
    static QList<QBCustomer *> parse(const QBResponseShared &response);
    static QList<QBCustomer *> parseJson(const QBResponseShared &response);
    static QList<QBCustomer *> parseXml(const QBResponseShared &response);
};
