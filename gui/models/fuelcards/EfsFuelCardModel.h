#pragma once

#include "models/fuelcards/FuelCardTransactionModel.h"
#include "models/lists/ComboBoxListModel.h"

#include <QAbstractListModel>
#include <QDate>
#include <QString>

class EfsFuelCardItemsModel;

// One purchase as EFS reported it (through either connection kind): card,
// date (a day), invoice, unit and place, the EFS item code with its use
// type, unit prices, quantity, fees, discount and the amounts. The item
// codes and the use types come as lists for the page; a use type outside
// the list is kept as it came.
class EfsFuelCardModel : public FuelCardTransactionModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *typeModel MEMBER m_typeModel CONSTANT)
    Q_PROPERTY(QDate transactionDate MEMBER m_transactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString invoice MEMBER m_invoice NOTIFY dataChanged)
    Q_PROPERTY(QString unit MEMBER m_unit NOTIFY dataChanged)
    Q_PROPERTY(QString locationName MEMBER m_locationName NOTIFY dataChanged)
    Q_PROPERTY(QString city MEMBER m_city NOTIFY dataChanged)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY dataChanged)
    Q_PROPERTY(QString item MEMBER m_item NOTIFY dataChanged)
    Q_PROPERTY(double fees MEMBER m_fees NOTIFY dataChanged)
    Q_PROPERTY(double retailAmount MEMBER m_retailAmount NOTIFY dataChanged)
    Q_PROPERTY(double unitPrice MEMBER m_unitPrice NOTIFY dataChanged)
    Q_PROPERTY(double retailUnitPrice MEMBER m_retailUnitPrice NOTIFY dataChanged)
    Q_PROPERTY(int useType MEMBER m_useType NOTIFY dataChanged)

public:
    explicit EfsFuelCardModel(QObject *parent = nullptr);

    // The keys of the provider's transaction object, in the order they are
    // read, with the property each fills.
    static std::span<const Key> keys();

    QAbstractListModel *itemsModel() const;
    void parse(const QVariantMap &transaction) override;

private:
    EfsFuelCardItemsModel *m_itemsModel;
    ComboBoxListModel *m_typeModel;
    QDate m_transactionDate;
    QString m_cardNumber;
    QString m_invoice;
    QString m_unit;
    QString m_locationName;
    QString m_city;
    QString m_state;
    QString m_item;
    double m_fees = 0;
    double m_retailAmount = 0;
    double m_unitPrice = 0;
    double m_retailUnitPrice = 0;
    int m_useType = 0;
};
