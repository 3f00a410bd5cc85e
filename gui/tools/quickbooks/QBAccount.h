#pragma once

#include "IQBAddFieldRequest.h"
#include "QBTypes.h"

// Creates or changes a ledger account in QuickBooks; the account parser
// fills accounts the other way. QuickBooks Online also holds the account's
// detail type, which an update keeps while the type stays the same.
class QBAccount : public IQBAddFieldRequest
{
public:
    explicit QBAccount(QObject *parent);

    QString name;
    QBTypes::AccountType type = QBTypes::AccountType::None;
    // Online only.
    QBTypes::AccountClass classification = QBTypes::AccountClass::None;
    // Online only; -1 after a lookup whose detail type this client does not know.
    QBTypes::AccountSubType subType = QBTypes::AccountSubType::None;
    QString accountNumber;
    // QuickBooks identifier of the parent; empty for a top-level account.
    QString parentId;
    // Never sent: the request derives it from `parentId`.
    bool subAccount = false;
    bool active = true;

    IQBQueryFieldRequest *query() const override;
    // Takes the identity from the lookup, and the detail type QuickBooks
    // holds when the type stays the same; else the new type's default.
    void applyQueryResponse(QSharedPointer<QBOnlineResponse> response) override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
