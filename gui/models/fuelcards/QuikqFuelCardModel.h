#pragma once

#include "models/fuelcards/FuelCardTransactionModel.h"

#include <QDateTime>
#include <QString>

// One purchase as QuikQ reported it: card, unit, driver, trailer, the
// transaction, sequence and ticket numbers, truck stop and product, the
// amount, discount and quantity, tax, fee, prices per gallon and total.
// Texts stay as they came: case and blanks included.
class QuikqFuelCardModel : public FuelCardTransactionModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime transactionDate MEMBER m_transactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString unitNumber MEMBER m_unitNumber NOTIFY dataChanged)
    Q_PROPERTY(QString driverName MEMBER m_driverName NOTIFY dataChanged)
    Q_PROPERTY(QString trailerNumber MEMBER m_trailerNumber NOTIFY dataChanged)
    Q_PROPERTY(QString transactionNumber MEMBER m_transactionNumber NOTIFY dataChanged)
    Q_PROPERTY(QString sequenceNumber MEMBER m_sequenceNumber NOTIFY dataChanged)
    Q_PROPERTY(QString posTicketNumber MEMBER m_posTicketNumber NOTIFY dataChanged)
    Q_PROPERTY(QString truckStop MEMBER m_truckStop NOTIFY dataChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY dataChanged)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY dataChanged)
    Q_PROPERTY(QString productDescription MEMBER m_productDescription NOTIFY dataChanged)
    Q_PROPERTY(double tax MEMBER m_tax NOTIFY dataChanged)
    Q_PROPERTY(double fee MEMBER m_fee NOTIFY dataChanged)
    Q_PROPERTY(double ppg MEMBER m_ppg NOTIFY dataChanged)
    Q_PROPERTY(double adjustedPpg MEMBER m_adjustedPpg NOTIFY dataChanged)
    Q_PROPERTY(double total MEMBER m_total NOTIFY dataChanged)

public:
    explicit QuikqFuelCardModel(QObject *parent = nullptr);

    // The keys of the provider's transaction object, in the order they are
    // read, with the property each fills.
    static std::span<const Key> keys();

    void parse(const QVariantMap &transaction) override;

private:
    QDateTime m_transactionDate;
    QString m_cardNumber;
    QString m_unitNumber;
    QString m_driverName;
    QString m_trailerNumber;
    QString m_transactionNumber;
    QString m_sequenceNumber;
    QString m_posTicketNumber;
    QString m_truckStop;
    QString m_city;
    QString m_state;
    QString m_productDescription;
    double m_tax = 0;
    double m_fee = 0;
    double m_ppg = 0;
    double m_adjustedPpg = 0;
    double m_total = 0;
};
