#pragma once

#include "IQBQueryFieldRequest.h"

// Finds ledger accounts by identifier or name, or reads the chart of accounts
// page by page; inactive accounts are always included.
class QBAccountQuery : public IQBQueryFieldRequest
{
public:
    QBAccountQuery(int startPosition, int maxResults, QObject *parent);

    QString name;

    // The filter, then the active status and the six elements the account
    // import reads.
    QString xmlData() const override;
    QString queryData() const override;
};
