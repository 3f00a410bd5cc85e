#pragma once

#include "models/fuelcards/FuelCardTransactionModel.h"
#include "models/lists/ComboBoxListModel.h"

#include <QDateTime>
#include <QString>

// One purchase as Fleet One reported it: card, unit and truck stop, the
// diesel (the amount and quantity) and reefer lines, three non-fuel
// products by code with their amounts, the discount, fees, cash advance,
// net price per unit and invoice total. A product code outside the code
// list is listed as it came, for this record.
class FleetOneFuelCardModel : public FuelCardTransactionModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *product1Model MEMBER m_product1Model CONSTANT)
    Q_PROPERTY(ComboBoxListModel *product2Model MEMBER m_product2Model CONSTANT)
    Q_PROPERTY(ComboBoxListModel *product3Model MEMBER m_product3Model CONSTANT)
    Q_PROPERTY(QDateTime date MEMBER m_date NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString unitNumber MEMBER m_unitNumber NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopNumber MEMBER m_truckStopNumber NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopName MEMBER m_truckStopName NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopCity MEMBER m_truckStopCity NOTIFY dataChanged)
    Q_PROPERTY(QString truckStopState MEMBER m_truckStopState NOTIFY dataChanged)
    Q_PROPERTY(QString productCode1 MEMBER m_productCode1 NOTIFY dataChanged)
    Q_PROPERTY(QString productCode2 MEMBER m_productCode2 NOTIFY dataChanged)
    Q_PROPERTY(QString productCode3 MEMBER m_productCode3 NOTIFY dataChanged)
    Q_PROPERTY(double reeferAmount MEMBER m_reeferAmount NOTIFY dataChanged)
    Q_PROPERTY(double productAmount1 MEMBER m_productAmount1 NOTIFY dataChanged)
    Q_PROPERTY(double productAmount2 MEMBER m_productAmount2 NOTIFY dataChanged)
    Q_PROPERTY(double productAmount3 MEMBER m_productAmount3 NOTIFY dataChanged)
    Q_PROPERTY(double fuelRelatedFees MEMBER m_fuelRelatedFees NOTIFY dataChanged)
    Q_PROPERTY(double cashAdvance MEMBER m_cashAdvance NOTIFY dataChanged)
    Q_PROPERTY(double cashAdvanceFees MEMBER m_cashAdvanceFees NOTIFY dataChanged)
    Q_PROPERTY(double totalAmount MEMBER m_totalAmount NOTIFY dataChanged)
    Q_PROPERTY(double reeferGallons MEMBER m_reeferGallons NOTIFY dataChanged)
    Q_PROPERTY(double netPPU MEMBER m_netPPU NOTIFY dataChanged)

public:
    explicit FleetOneFuelCardModel(QObject *parent = nullptr);

    // The keys of the provider's transaction object, in the order they are
    // read, with the property each fills.
    static std::span<const Key> keys();

    void parse(const QVariantMap &transaction) override;

private:
    ComboBoxListModel *m_product1Model;
    ComboBoxListModel *m_product2Model;
    ComboBoxListModel *m_product3Model;
    QDateTime m_date;
    QString m_cardNumber;
    QString m_unitNumber;
    QString m_truckStopNumber;
    QString m_truckStopName;
    QString m_truckStopCity;
    QString m_truckStopState;
    QString m_productCode1;
    QString m_productCode2;
    QString m_productCode3;
    double m_reeferAmount = 0;
    double m_productAmount1 = 0;
    double m_productAmount2 = 0;
    double m_productAmount3 = 0;
    double m_fuelRelatedFees = 0;
    double m_cashAdvance = 0;
    double m_cashAdvanceFees = 0;
    double m_totalAmount = 0;
    double m_reeferGallons = 0;
    double m_netPPU = 0;
};
