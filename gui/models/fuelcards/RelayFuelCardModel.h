#pragma once

#include "models/fuelcards/FuelCardTransactionModel.h"

#include <QDateTime>
#include <QString>

// One purchase as Relay reported it: when, where, the driver and the
// product, and six figures: quantity (the base's), fees, retail and
// discounted unit prices and totals. The card number is Relay's
// integration id; Relay gives no amount or discount of the base.
class RelayFuelCardModel : public FuelCardTransactionModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime createdAt MEMBER m_createdAt NOTIFY dataChanged)
    Q_PROPERTY(QString integrationId MEMBER m_integrationId NOTIFY dataChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY dataChanged)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY dataChanged)
    Q_PROPERTY(QString driverName MEMBER m_driverName NOTIFY dataChanged)
    Q_PROPERTY(QString productType MEMBER m_productType NOTIFY dataChanged)
    Q_PROPERTY(QString locationName MEMBER m_locationName NOTIFY dataChanged)
    Q_PROPERTY(double fees MEMBER m_fees NOTIFY dataChanged)
    Q_PROPERTY(double retailUnitPrice MEMBER m_retailUnitPrice NOTIFY dataChanged)
    Q_PROPERTY(double totalDiscountedPrice MEMBER m_totalDiscountedPrice NOTIFY dataChanged)
    Q_PROPERTY(double totalRetailPrice MEMBER m_totalRetailPrice NOTIFY dataChanged)
    Q_PROPERTY(double discountedUnitPrice MEMBER m_discountedUnitPrice NOTIFY dataChanged)

public:
    explicit RelayFuelCardModel(QObject *parent = nullptr);

    // The keys of the provider's transaction object, in the order they are
    // read, with the property each fills.
    static std::span<const Key> keys();

    void parse(const QVariantMap &transaction) override;

private:
    QDateTime m_createdAt;
    QString m_integrationId;
    QString m_city;
    QString m_state;
    QString m_driverName;
    QString m_productType;
    QString m_locationName;
    double m_fees = 0;
    double m_retailUnitPrice = 0;
    double m_totalDiscountedPrice = 0;
    double m_totalRetailPrice = 0;
    double m_discountedUnitPrice = 0;
};
