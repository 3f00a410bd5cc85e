#pragma once

#include "models/lists/ListMenuItemsModel.h"

#include <QList>

// The orders of a TAFS submission whose bill-to customer TAFS could not match
// to a debtor: one row per order number with a check box. The orders the
// user checks are submitted again with TAFS's default debtor.
class OrdersToSuspendModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(bool isItemsChecked READ isItemsChecked NOTIFY checkedListChanged)

public:
    explicit OrdersToSuspendModel(QObject *parent = nullptr);

    bool isItemsChecked() const { return !checkedIdList().isEmpty(); }
    QList<uint> allOrders() const;
    QList<uint> checkedOrders() const;

public Q_SLOTS:
    // Adds an order number once; anything but a positive whole number is left out.
    void addItem(const QString &text) override;
    // Checks every row, or unchecks them all when all are checked already.
    Q_INVOKABLE void checkAll() override;

Q_SIGNALS:
    void checkedListChanged();
};
