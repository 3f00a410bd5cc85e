#pragma once

#include "IQBProcessor.h"

#include "tools/quickbooks/QBResponse.h"

#include <QHash>
#include <QMap>

class QBInvoice;

// Exports the shop's work orders as QuickBooks invoices to their customer:
// a first line tells the unit, mechanic and comments, then one line per part
// and service sold, taxed on the company's shop tax code. The customer, the
// parts and the services QuickBooks does not know yet are exported first
// (once per record and processor); the number QuickBooks gives the invoice
// comes back to the work order.
class QBWorkOrdersProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBWorkOrdersProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBWorkOrdersProcessor; }
    using IQBProcessor::unlink;
    void unlink(uint companyId, const QString &id) override;

    // The ids of the records of `kind` ("Part", "Service") the invoice's
    // lines still wait for (one per line); fills in what `listIds` knows.
    QList<QString> dependenciesList(
        QBInvoice *invoice, const QString &kind, const QHash<uint, QString> &listIds) const;
    void replaceDependencies(QBInvoice *invoice, const QString &kind, QHash<uint, QString> &listIds);
    // Looks the tax code up when needed, then sends the invoice.
    void send(uint workOrderId, QBInvoice *invoice);

    // The first line of a work order's invoice; empty when there is nothing to tell.
    static QString noteText(
        const QString &truck, const QString &trailer, const QString &technician, const QString &comments);

protected:
    void init() override;
    void processList() override;
    void handleResponse(const HttpResult &result) override;

private:
    // Runs the export of the records of `kind` the invoice waits for.
    void exportItems(QBInvoice *invoice, const QString &kind, const QList<QString> &ids);
    void answered(uint workOrderId, QBInvoice *invoice, bool linked, const QBResponseShared &answer);

    QMap<uint, QBInvoice *> m_workOrders;
    QHash<uint, QString> m_customerListIds;
    QHash<uint, QString> m_partListIds;
    QHash<uint, QString> m_serviceListIds;
};
