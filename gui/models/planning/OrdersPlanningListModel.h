#pragma once

#include "models/orders/OrdersListModel.h"

// The orders table of the planning screen: the orders list with each row's
// truck, carrier, order type and hold flag for the planning actions, and the
// "Files" column shown as document type names.
class OrdersPlanningListModel : public OrdersListModel
{
    Q_OBJECT
    Q_PROPERTY(
        bool dispatchEnabled READ dispatchEnabled WRITE setDispatchEnabled NOTIFY dispatchEnabledChanged)

public:
    explicit OrdersPlanningListModel(QObject *parent = nullptr);

    bool isPlanning() const { return true; }

    bool dispatchEnabled() const { return m_dispatchEnabled; }
    void setDispatchEnabled(bool enabled);

    // For a row of the loaded page; 0 (false) outside it.
    uint truckId(int row) const;
    uint carrierId(int row) const;
    // An OrderModel::Type value; -1 for an empty or unknown type.
    int orderType(int row) const;
    bool onHold(int row) const;

    QStringList extraFields() const override;
    QVariant formatData(int column, const QVariant &value) const override;

Q_SIGNALS:
    void dispatchEnabledChanged();

private:
    bool isLoadedRow(int row) const { return row >= 0 && row < dataSet.size(); }

    bool m_dispatchEnabled = true;
};
