#pragma once

#include "IQBProcessor.h"

#include "tools/quickbooks/QBBill.h"
#include "tools/quickbooks/QBResponse.h"

#include <QHash>
#include <QMap>
#include <QVariantMap>

// Exports settlements as QuickBooks bills to their payee: the carrier of a
// carrier's settlement, the company a driver or staff user is paid to. A
// bill has the pay check, the fuel cards, each express code, the tolls and
// each charge as expense lines on the accounts the company chose for them.
// A payee QuickBooks does not know yet is exported on the way (once per
// payee and run). A settlement whose account has no QuickBooks link, or
// with nothing to pay, is reported and not sent.
class QBSettlementsProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBSettlementsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBSettlementsProcessor; }
    using IQBProcessor::unlink;
    void unlink(uint companyId, const QString &id) override;

    // The payees exported so far by kind word: "Carrier", else vendors.
    QHash<uint, QString> &getDict(const QString &kind);
    // Reports a bill that cannot go, or sends it.
    void send(uint settlementId, QBBill *bill);

protected:
    void init() override;
    void processList() override;
    void handleResponse(const HttpResult &result) override;
    // Builds the bill of one export row into the pending bills.
    void buildBill(const QVariantMap &row);

    QMap<uint, QBBill *> m_bills;
    QHash<uint, QString> m_buildErrors;

private:
    void exportPayee(const QString &kind, uint payeeId);
    void billAnswered(uint settlementId, QBBill *bill, const QBResponseShared &answer);
    // The pay-check, fuel-card or toll account of the configuration.
    QString accountOf(const char *common, const char *owner, const char *lease, int type) const;

    QHash<uint, QString> m_carrierListIds;
    QHash<uint, QString> m_vendorListIds;
};
