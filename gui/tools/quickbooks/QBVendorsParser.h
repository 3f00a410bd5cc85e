#pragma once

#include "QBResponse.h"

#include <QList>

class QBVendor;

// Reads the vendors of one QuickBooks answer, Online or qbXML, into new
// QBVendor objects without parent, in the answer's order; the caller owns
// them. An answer that holds none, or cannot be read, gives an empty list.
class QBVendorsParser
{
public:
    static QList<QBVendor *> parse(const QBResponseShared &response);
    static QList<QBVendor *> parseJson(const QBResponseShared &response);
    static QList<QBVendor *> parseXml(const QBResponseShared &response);
};
