#pragma once

#include "IQBAddFieldRequest.h"

#include <QList>

// One line of a purchase order; every field is text formatted by the caller.
struct QBPurchaseOrderLine
{
    // The line's QuickBooks identifier; not sent to QuickBooks Online.
    QString txnLineId;
    QString itemListId;
    QString rate;
    QString quantity;
    QString amount;
};

// Creates or changes a purchase order in QuickBooks: items bought from a
// vendor, one per stock order.
class QBPurchaseOrder : public IQBAddFieldRequest
{
public:
    explicit QBPurchaseOrder(QObject *parent);

    QString vendorListId;
    QList<QBPurchaseOrderLine> lines;

    // The lookup by identifier.
    IQBQueryFieldRequest *query() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
