#pragma once

#include "IQBAddFieldRequest.h"

#include <QDate>
#include <QList>

// Creates or replaces an invoice in QuickBooks: an order's freight and
// accessorial charges, or a billed work order, as lines. Money and
// quantities are the decimal texts the caller gives.
class QBInvoice : public IQBAddFieldRequest
{
public:
    struct Line
    {
        // QuickBooks identifier of an existing line.
        QString txnLineId;
        QString itemListId;
        // The item's full name, used when no identifier is known.
        QString itemName;
        QString rate;
        QString quantity;
        QString amount;
        QString description;
        bool taxable = false;
    };

    explicit QBInvoice(QObject *parent);

    // The customer's QuickBooks identifier.
    QString customerId;
    // The invoice number (RefNumber, Online DocNumber).
    QString refNumber;
    // The item the caller chose for the lines; not sent.
    QString invoiceItem;
    // The sales tax item by name (qbXML) and the tax code by Id (Online).
    QString salesTaxItem;
    QString taxCodeId;
    QString poNumber;
    // The payment terms by name (qbXML) and by Id (Online).
    QString terms;
    QString termsId;
    QString memo;
    bool taxable = false;
    QList<Line> lines;
    QDate txnDate;
    QDate dueDate;

    IQBQueryFieldRequest *query() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;

private:
    QString lineXml(const Line &line) const;
};
