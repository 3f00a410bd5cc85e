#pragma once

#include "IQBQueryFieldRequest.h"

// Finds an item of any kind by identifier or name.
class QBItemQuery : public IQBQueryFieldRequest
{
public:
    explicit QBItemQuery(QObject *parent);

    QString name;

    QString xmlData() const override;
    QString queryData() const override;
};
