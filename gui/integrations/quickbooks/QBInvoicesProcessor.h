#pragma once

#include "IQBProcessor.h"

#include "tools/quickbooks/QBResponse.h"

#include <QHash>
#include <QMap>
#include <QVariantMap>

#include <functional>

class IQBFieldRequest;
class QBInvoice;

// Exports orders as QuickBooks invoices: the freight line and one line per
// accessorial charge, all on the company's invoice item for the order's
// driver type, with the customer's terms and due date. The bill-to
// customer is exported on the way when QuickBooks does not know it yet
// (once per customer and run). An accepted invoice writes the order's
// history, has the service write the invoice file when the company asks for
// it (with the number QuickBooks gave when that differs) and links the
// order.
class QBInvoicesProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBInvoicesProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBInvoicesProcessor; }
    using IQBProcessor::unlink;
    void unlink(uint companyId, const QString &id) override;

    // Looks up the invoice's item and terms when they are missing, then
    // sends it.
    void send(uint orderId, QBInvoice *invoice);

    // "Customer|12": the bill-to customer 12, not in QuickBooks yet.
    static QString customerMarker(uint customerId);

protected:
    void init() override;
    void processList() override;
    void handleResponse(const HttpResult &result) override;
    // The invoice of one export row, a child of the processor.
    QBInvoice *makeInvoice(const QVariantMap &row);

private:
    void sendRequest(IQBFieldRequest *request, const std::function<void(const QBResponseShared &)> &next);
    void exportCustomer(uint customerId);
    void invoiceAnswered(uint orderId, QBInvoice *invoice, const QBResponseShared &answer);
    void generateInvoiceFile(uint orderId, const QString &number, const std::function<void()> &next);
    void link(uint orderId, QBInvoice *invoice, const QBResponseShared &answer);
    QString orderError(uint orderId, const QString &code, const QString &message) const;

    QMap<uint, QBInvoice *> m_invoices;
    QHash<uint, QString> m_customerListIds;
};
