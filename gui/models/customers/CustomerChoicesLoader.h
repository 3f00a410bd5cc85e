#pragma once

#include "models/orders/DriverGroupsLoader.h"

// Fills one checkable choice list of a customer ("customers/users",
// "customers/groups") once per model, as the driver groups are filled; a
// failure names the service's own message, else the list's text rather
// than the transport's bare status.
class CustomerChoicesLoader : public DriverGroupsLoader
{
    Q_OBJECT

public:
    CustomerChoicesLoader(
        const QString &path, const QString &failureText, MultiComboBoxModel *choices, QObject *parent);

protected:
    QString failureOf(const HttpResult &result) const override;
};
