#pragma once

#include "IQBQueryFieldRequest.h"

// Finds payment terms by identifier or name.
class QBTermsQuery : public IQBQueryFieldRequest
{
public:
    explicit QBTermsQuery(QObject *parent);

    QString name;

    QString xmlData() const override;
    QString queryData() const override;
};
