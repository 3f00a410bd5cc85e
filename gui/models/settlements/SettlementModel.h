#pragma once

#include <QObject>

// One stored settlement. For now the kinds of payee and of settlement that
// pay runs write into the settlements they post; the record itself comes
// with the stored settlements.
class SettlementModel : public QObject
{
    Q_OBJECT

public:
    // Who a settlement pays; its key is a settlement's "type", its number the
    // "type" of a preview.
    enum SettlementsPayee {
        Driver = 0,
        Owner = 1,
        Carrier = 2,
        Staff = 3,
    };
    Q_ENUM(SettlementsPayee)

    // The kind of pay run; sent as its number.
    enum class SettlementType {
        DriverSettlement = 0,
        CarrierSettlement = 1,
        StaffSettlement = 2,
    };
    Q_ENUM(SettlementType)

    explicit SettlementModel(QObject *parent = nullptr)
        : QObject(parent)
    { }
};
