/*
 * Keeps a Motive purchase as flat fields, each published as a property of the same name without
 * the m_ prefix. Those property names are what the key table behind keys() and parse() refers to,
 * so renaming one means changing the table as well. All the properties share the inherited
 * dataChanged signal, so a view is told that something changed, not which value.
 */
#pragma once

#include "models/fuelcards/FuelCardTransactionModel.h"

#include <QDateTime>
#include <QString>

// One purchase as Motive reported it: card, driver, vehicle, merchant and
// invoice, the totals paid, rebated and net, and up to three items, each
// with category, description, cost, rebate, net amount, quantity and two
// prices per unit. A purchase of fewer items leaves the other groups
// empty. Motive fills none of the base's values.
class MotiveFuelCardModel : public FuelCardTransactionModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime transactionDate MEMBER m_transactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString driverName MEMBER m_driverName NOTIFY dataChanged)
    Q_PROPERTY(QString vehicleId MEMBER m_vehicleId NOTIFY dataChanged)
    Q_PROPERTY(QString merchantName MEMBER m_merchantName NOTIFY dataChanged)
    Q_PROPERTY(QString merchantCity MEMBER m_merchantCity NOTIFY dataChanged)
    Q_PROPERTY(QString merchantState MEMBER m_merchantState NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceNumber MEMBER m_invoiceNumber NOTIFY dataChanged)
    Q_PROPERTY(QString category1 MEMBER m_category1 NOTIFY dataChanged)
    Q_PROPERTY(QString category2 MEMBER m_category2 NOTIFY dataChanged)
    Q_PROPERTY(QString category3 MEMBER m_category3 NOTIFY dataChanged)
    Q_PROPERTY(QString description1 MEMBER m_description1 NOTIFY dataChanged)
    Q_PROPERTY(QString description2 MEMBER m_description2 NOTIFY dataChanged)
    Q_PROPERTY(QString description3 MEMBER m_description3 NOTIFY dataChanged)
    Q_PROPERTY(double amountPaid MEMBER m_amountPaid NOTIFY dataChanged)
    Q_PROPERTY(double rebates MEMBER m_rebates NOTIFY dataChanged)
    Q_PROPERTY(double netAmount MEMBER m_netAmount NOTIFY dataChanged)
    Q_PROPERTY(double cost1 MEMBER m_cost1 NOTIFY dataChanged)
    Q_PROPERTY(double cost2 MEMBER m_cost2 NOTIFY dataChanged)
    Q_PROPERTY(double cost3 MEMBER m_cost3 NOTIFY dataChanged)
    Q_PROPERTY(double rebate1 MEMBER m_rebate1 NOTIFY dataChanged)
    Q_PROPERTY(double rebate2 MEMBER m_rebate2 NOTIFY dataChanged)
    Q_PROPERTY(double rebate3 MEMBER m_rebate3 NOTIFY dataChanged)
    Q_PROPERTY(double netAmount1 MEMBER m_netAmount1 NOTIFY dataChanged)
    Q_PROPERTY(double netAmount2 MEMBER m_netAmount2 NOTIFY dataChanged)
    Q_PROPERTY(double netAmount3 MEMBER m_netAmount3 NOTIFY dataChanged)
    Q_PROPERTY(double quantity1 MEMBER m_quantity1 NOTIFY dataChanged)
    Q_PROPERTY(double quantity2 MEMBER m_quantity2 NOTIFY dataChanged)
    Q_PROPERTY(double quantity3 MEMBER m_quantity3 NOTIFY dataChanged)
    Q_PROPERTY(double pricePerUnit1 MEMBER m_pricePerUnit1 NOTIFY dataChanged)
    Q_PROPERTY(double pricePerUnit2 MEMBER m_pricePerUnit2 NOTIFY dataChanged)
    Q_PROPERTY(double pricePerUnit3 MEMBER m_pricePerUnit3 NOTIFY dataChanged)
    Q_PROPERTY(double yourPrice1 MEMBER m_yourPrice1 NOTIFY dataChanged)
    Q_PROPERTY(double yourPrice2 MEMBER m_yourPrice2 NOTIFY dataChanged)
    Q_PROPERTY(double yourPrice3 MEMBER m_yourPrice3 NOTIFY dataChanged)

public:
    // A new record has an invalid date, empty texts and zero numbers until parse() is called.
    explicit MotiveFuelCardModel(QObject *parent = nullptr);

    // The keys of the provider's transaction object, in the order they are
    // read, with the property each fills.
    static std::span<const Key> keys();

    void parse(const QVariantMap &transaction) override;

private:
    // MEMBER properties have no setter here: a write through the property system stores the value
    // and emits dataChanged if it differs, while a plain assignment to the field emits nothing.
    QDateTime m_transactionDate;
    // Text, not a number, so that leading zeros last: 0042 would turn into 42.
    QString m_cardNumber;
    QString m_driverName;
    QString m_vehicleId;
    QString m_merchantName;
    QString m_merchantCity;
    QString m_merchantState;
    QString m_invoiceNumber;
    // The digit at the end of a name ties an item together: item 2 is category2, description2,
    // cost2, rebate2, netAmount2, quantity2, pricePerUnit2 and yourPrice2. A fourth item would
    // need its own field, property and table pair for each of these.
    QString m_category1;
    QString m_category2;
    QString m_category3;
    QString m_description1;
    QString m_description2;
    QString m_description3;
    // The numbers start at zero because a double without an initializer would hold an undefined
    // value.
    double m_amountPaid = 0;
    double m_rebates = 0;
    // Has its own key in the table; this class does not work it out from amountPaid and rebates.
    double m_netAmount = 0;
    double m_cost1 = 0;
    double m_cost2 = 0;
    double m_cost3 = 0;
    double m_rebate1 = 0;
    double m_rebate2 = 0;
    double m_rebate3 = 0;
    double m_netAmount1 = 0;
    double m_netAmount2 = 0;
    double m_netAmount3 = 0;
    // A double, so part quantities such as 52.37 are kept.
    double m_quantity1 = 0;
    double m_quantity2 = 0;
    double m_quantity3 = 0;
    double m_pricePerUnit1 = 0;
    double m_pricePerUnit2 = 0;
    double m_pricePerUnit3 = 0;
    double m_yourPrice1 = 0;
    double m_yourPrice2 = 0;
    double m_yourPrice3 = 0;
};
