#pragma once

#include "models/fuelcards/FuelCardTransactionModel.h"

#include <QDateTime>
#include <QString>

// One purchase as Love's reported it: card, cardholder, driver code, unit
// and truck stop, the diesel (its gross cost the amount, its gallons the
// quantity), reefer, DEF and oil lines, one product, the fee, cash advance,
// discount and total due.
class LovesFuelCardModel : public FuelCardTransactionModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime transactionDate MEMBER m_transactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString unit MEMBER m_unit NOTIFY dataChanged)
    Q_PROPERTY(QString cardholderName MEMBER m_cardholderName NOTIFY dataChanged)
    Q_PROPERTY(QString driverCode MEMBER m_driverCode NOTIFY dataChanged)
    Q_PROPERTY(QString product1Description MEMBER m_product1Description NOTIFY dataChanged)
    Q_PROPERTY(QString truckStop MEMBER m_truckStop NOTIFY dataChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY dataChanged)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY dataChanged)
    Q_PROPERTY(double totalAmountDue MEMBER m_totalAmountDue NOTIFY dataChanged)
    Q_PROPERTY(double reeferCost MEMBER m_reeferCost NOTIFY dataChanged)
    Q_PROPERTY(double defCost MEMBER m_defCost NOTIFY dataChanged)
    Q_PROPERTY(double oilCost MEMBER m_oilCost NOTIFY dataChanged)
    Q_PROPERTY(double fee MEMBER m_fee NOTIFY dataChanged)
    Q_PROPERTY(double cashAdvanceAmount MEMBER m_cashAdvanceAmount NOTIFY dataChanged)
    Q_PROPERTY(double cashAdvanceCharges MEMBER m_cashAdvanceCharges NOTIFY dataChanged)
    Q_PROPERTY(double product1Amount MEMBER m_product1Amount NOTIFY dataChanged)
    Q_PROPERTY(double reeferGallons MEMBER m_reeferGallons NOTIFY dataChanged)
    Q_PROPERTY(double defGallons MEMBER m_defGallons NOTIFY dataChanged)
    Q_PROPERTY(double quartsOfOil MEMBER m_quartsOfOil NOTIFY dataChanged)

public:
    explicit LovesFuelCardModel(QObject *parent = nullptr);

    // The keys of the provider's transaction object, in the order they are
    // read, with the property each fills.
    static std::span<const Key> keys();

    void parse(const QVariantMap &transaction) override;

private:
    QDateTime m_transactionDate;
    QString m_cardNumber;
    QString m_unit;
    QString m_cardholderName;
    QString m_driverCode;
    QString m_product1Description;
    QString m_truckStop;
    QString m_city;
    QString m_state;
    double m_totalAmountDue = 0;
    double m_reeferCost = 0;
    double m_defCost = 0;
    double m_oilCost = 0;
    double m_fee = 0;
    double m_cashAdvanceAmount = 0;
    double m_cashAdvanceCharges = 0;
    double m_product1Amount = 0;
    double m_reeferGallons = 0;
    double m_defGallons = 0;
    double m_quartsOfOil = 0;
};
