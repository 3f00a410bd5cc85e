#pragma once

#include "models/drivers/DriverModel.h"
#include "models/edit/EditModel.h"
#include "models/fuelcards/FuelCardTransactionModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QString>

class ComboBoxListModel;
class DriverGroupsLoader;
class EfsFuelCardItemsModel;

// One fuel-card purchase as the company keeps it ("fuel-card-transactions/<id>"):
// card, date, place, item and type, quantity, unit prices, fees, discount
// and amount, the truck, the driver and the driver groups it is charged to,
// whether it goes to the owner-operator's settlement or the driver paid it.
// A change of a unit price, the quantity, the fees or the discount works out
// the amount and the other unit price; picking a driver applies his groups,
// whether his owner may be charged and, for fuel, the discount the service
// gives him. A purchase a provider reported keeps the provider's date and
// the provider's own record of it (originalTransactionModel, read-only).
// Types and providers travel as their key names; one this client does not
// know goes back as it came. The driver groups are fetched once per window;
// while they are not there a save leaves the record's groups as they are.
class FuelCardTransactionsModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QDateTime transactionDate READ transactionDate WRITE setTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString cardNumber READ cardNumber WRITE setCardNumber NOTIFY dataChanged)
    Q_PROPERTY(QString invoice READ invoice WRITE setInvoice NOTIFY dataChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY dataChanged)
    Q_PROPERTY(QString locationName READ locationName WRITE setLocationName NOTIFY dataChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY dataChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY dataChanged)
    Q_PROPERTY(QString item READ item WRITE setItem NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY driverIdChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString fuelCardTransactionId READ fuelCardTransactionId WRITE setFuelCardTransactionId NOTIFY
            dataChanged)
    Q_PROPERTY(double fees READ fees WRITE setFees NOTIFY amountValuesChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY amountValuesChanged)
    Q_PROPERTY(double discount READ discount WRITE setDiscount NOTIFY amountValuesChanged)
    Q_PROPERTY(double yourUnitPrice READ yourUnitPrice WRITE setYourUnitPrice NOTIFY amountValuesChanged)
    Q_PROPERTY(
        double retailUnitPrice READ retailUnitPrice WRITE setRetailUnitPrice NOTIFY amountValuesChanged)
    Q_PROPERTY(double quantity READ quantity WRITE setQuantity NOTIFY amountValuesChanged)
    Q_PROPERTY(uint provider READ provider NOTIFY dataChanged)
    Q_PROPERTY(bool payToOwner READ payToOwner WRITE setPayToOwner NOTIFY payToOwnerChanged)
    Q_PROPERTY(bool payToOwnerEnabled READ payToOwnerEnabled WRITE setPayToOwnerEnabled NOTIFY
            payToOwnerEnabledChanged)
    Q_PROPERTY(bool paidByDriver READ paidByDriver WRITE setPaidByDriver NOTIFY dataChanged)
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(FuelCardTransactionModel *originalTransactionModel READ originalTransactionModel NOTIFY
            originalTransactionChanged)

public:
    enum Type {
        NonFuel = 0,
        Fuel = 1,
        Reefer = 2,
        CashAdvance = 3,
    };
    Q_ENUM(Type)

    explicit FuelCardTransactionsModel(QObject *parent = nullptr);

    static QString getTypeName(Type type);

    QDateTime transactionDate() const { return m_transactionDate; }
    QString cardNumber() const { return m_cardNumber; }
    QString invoice() const { return m_invoice; }
    QString unit() const { return m_unit; }
    QString locationName() const { return m_locationName; }
    QString city() const { return m_city; }
    QString state() const { return m_state; }
    QString item() const { return m_item; }
    QString driverId() const { return m_driverId.toString(); }
    QString truckId() const { return m_truckId.toString(); }
    QString fuelCardTransactionId() const { return m_fuelCardTransactionId.toString(); }
    double fees() const { return m_fees; }
    double amount() const { return m_amount; }
    double discount() const { return m_discount; }
    double yourUnitPrice() const { return m_yourUnitPrice; }
    double retailUnitPrice() const { return m_retailUnitPrice; }
    double quantity() const { return m_quantity; }
    uint provider() const { return m_provider; }
    bool payToOwner() const { return m_payToOwner; }
    bool payToOwnerEnabled() const { return m_payToOwnerEnabled; }
    bool paidByDriver() const { return m_paidByDriver; }
    Type type() const { return m_type; }
    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    QAbstractListModel *itemsModel() const;
    QAbstractListModel *typeModel() const;
    FuelCardTransactionModel *originalTransactionModel() const { return m_originalTransaction; }

    void setTransactionDate(const QDateTime &value);
    void setCardNumber(const QString &value);
    void setInvoice(const QString &value);
    void setUnit(const QString &value);
    void setLocationName(const QString &value);
    void setCity(const QString &value);
    void setState(const QString &value);
    void setItem(const QString &value);
    // Without a driver nobody's owner can be charged.
    void setDriverId(const QString &id);
    void setTruckId(const QString &id);
    void setFuelCardTransactionId(const QString &id);
    void setFees(double value);
    void setAmount(double value);
    void setDiscount(double value);
    void setYourUnitPrice(double value);
    void setRetailUnitPrice(double value);
    void setQuantity(double value);
    void setPayToOwner(bool value);
    void setPayToOwnerEnabled(bool value);
    void setPaidByDriver(bool value);
    void setType(Type type);

    // The amount from the retail price (times the quantity) and your price
    // from it less the discount.
    void calcByRetailUnitPrice();
    // The amount from your price (or, unless `yourPrice`, the retail price
    // when there is one) and the retail price made equal to it.
    void calcByYourUnitPrice(bool yourPrice);
    // The owner can be charged when the driver has one; by default when the
    // driver's fuel cards are deducted from the owner, and the choice is
    // open unless nobody's are.
    void updatePayToOwner(bool ownerChargeEnabled, DriverModel::Deduct deduct);

    // A driver the user picked: exactly his groups ticked (ids joined by
    // ","), the owner charge by whether he has an owner (a number) and his
    // fuel-card deduction (its number or key text), and for fuel his
    // discount from the service. Only the answer to the latest pick counts.
    Q_INVOKABLE void updateDriverRelatedFields(
        const QVariant &ownerChargeEnabled, const QVariant &fuelCardDeducted, const QString &driverGroupIds);

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

Q_SIGNALS:
    void payToOwnerEnabledChanged();
    void payToOwnerChanged();
    void driverIdChanged();
    void amountValuesChanged();
    void originalTransactionChanged();

private:
    template<typename T> void write(T &field, const T &value);
    void recalculate();
    void applyRecord();
    void applyDiscount(double value);
    void takeOriginalTransaction(FuelCardTransactionModel *model);

    MultiComboBoxModel *m_driverGroupsModel;
    EfsFuelCardItemsModel *m_itemsModel;
    ComboBoxListModel *m_typeModel;
    DriverGroupsLoader *m_groups;
    QPointer<FuelCardTransactionModel> m_originalTransaction;
    QDateTime m_transactionDate;
    QString m_cardNumber;
    QString m_invoice;
    QString m_unit;
    QString m_locationName;
    QString m_city;
    QString m_state;
    QString m_item;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_fuelCardTransactionId;
    double m_fees = 0;
    double m_amount = 0;
    double m_discount = 0;
    double m_yourUnitPrice = 0;
    double m_retailUnitPrice = 0;
    double m_quantity = 0;
    double m_originalDiscount = 0;
    uint m_provider = 0;
    bool m_payToOwner = false;
    bool m_payToOwnerEnabled = false;
    bool m_paidByDriver = false;
    Type m_type = NonFuel;
    int m_discountRequest = 0;
};
