#pragma once

#include "IQBProcessor.h"

#include "tools/quickbooks/QBResponse.h"

#include <QHash>
#include <QMap>

class QBPurchaseOrder;

// Exports the shop's stock orders as QuickBooks purchase orders. The
// vendor, then the parts of the lines that QuickBooks does not know yet
// are exported first (once per vendor or part and processor); a reference
// that stays unknown is "-1", and QuickBooks' refusal tells what is
// missing.
class QBStockOrdersProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBStockOrdersProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBStockOrdersProcessor; }
    using IQBProcessor::unlink;
    void unlink(uint companyId, const QString &id) override;

    // The ids of the records of `kind` the order's lines still wait for
    // (one per line); fills in the lines `listIds` knows.
    QList<QString> dependenciesList(
        QBPurchaseOrder *order, const QString &kind, const QHash<uint, QString> &listIds) const;
    // Replaces the lines' references of `kind` by their list ids, or "-1".
    void replaceDependencies(QBPurchaseOrder *order, const QString &kind, QHash<uint, QString> &listIds);
    void send(uint stockOrderId, QBPurchaseOrder *order);

protected:
    void init() override;
    void processList() override;
    void handleResponse(const HttpResult &result) override;

private:
    void answered(uint stockOrderId, QBPurchaseOrder *order, const QBResponseShared &answer);

    QMap<uint, QBPurchaseOrder *> m_stockOrders;
    QHash<uint, QString> m_vendorListIds;
    QHash<uint, QString> m_partListIds;
};
