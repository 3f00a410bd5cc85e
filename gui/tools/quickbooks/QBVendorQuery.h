#pragma once

#include "IQBQueryFieldRequest.h"

// Finds vendors by identifier or name, or reads the vendor list page by page.
class QBVendorQuery : public IQBQueryFieldRequest
{
public:
    QBVendorQuery(int startPosition, int maxResults, QObject *parent);

    // The vendor's display name.
    QString name;

    QString xmlData() const override;
    QString queryData() const override;
};
