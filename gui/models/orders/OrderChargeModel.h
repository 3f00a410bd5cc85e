/*
 * Gives a QML form the fields of one charge along with the list of types to choose from. Most
 * properties share dataChanged, while the invoicing company and charge code keys have signals of
 * their own, so that a listener can react to just that key. The loading slots fill the fields, the
 * form changes them through the setters, and saveModel sends them back. Part of the state is only
 * for display or for the form and is not saved, such as target cost, miles and the driver flags.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

// A forward declaration is enough here, as only a pointer is used; the .cpp includes the full
// class.
class ComboBoxListModel;

// One accessorial charge of an order: a fee with rate and quantity, billed
// to the customer or not, which may also pay the order's driver and
// co-driver an amount or deduct one from them.
class OrderChargeModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(double targetCost READ targetCost WRITE setTargetCost NOTIFY dataChanged)
    Q_PROPERTY(double totalMiles READ totalMiles WRITE setTotalMiles NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString driverChargeAccountId READ driverChargeAccountId WRITE setDriverChargeAccountId NOTIFY
            dataChanged)
    Q_PROPERTY(QString coDriverChargeAccountId READ coDriverChargeAccountId WRITE setCoDriverChargeAccountId
            NOTIFY dataChanged)
    Q_PROPERTY(QString driverChargeInvoicingCompanyId READ driverChargeInvoicingCompanyId WRITE
            setDriverChargeInvoicingCompanyId NOTIFY driverChargeInvoicingCompanyIdChanged)
    Q_PROPERTY(QString driverChargesCodeId READ driverChargesCodeId WRITE setDriverChargesCodeId NOTIFY
            driverChargesCodeIdChanged)
    Q_PROPERTY(QString coDriverChargeInvoicingCompanyId READ coDriverChargeInvoicingCompanyId WRITE
            setCoDriverChargeInvoicingCompanyId NOTIFY coDriverChargeInvoicingCompanyIdChanged)
    Q_PROPERTY(QString coDriverChargesCodeId READ coDriverChargesCodeId WRITE setCoDriverChargesCodeId NOTIFY
            coDriverChargesCodeIdChanged)
    Q_PROPERTY(OrderChargeModel::Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(uint quantity READ quantity WRITE setQuantity NOTIFY dataChanged)
    Q_PROPERTY(uint orderStatus READ orderStatus WRITE setOrderStatus NOTIFY dataChanged)
    Q_PROPERTY(bool customerCharge READ customerCharge WRITE setCustomerCharge NOTIFY dataChanged)
    Q_PROPERTY(
        double driverChargeAmount READ driverChargeAmount WRITE setDriverChargeAmount NOTIFY dataChanged)
    Q_PROPERTY(double coDriverChargeAmount READ coDriverChargeAmount WRITE setCoDriverChargeAmount NOTIFY
            dataChanged)
    Q_PROPERTY(bool driverDeductionSelected READ driverDeductionSelected WRITE setDriverDeductionSelected
            NOTIFY dataChanged)
    Q_PROPERTY(bool coDriverDeductionSelected READ coDriverDeductionSelected WRITE
            setCoDriverDeductionSelected NOTIFY dataChanged)
    Q_PROPERTY(bool hasDriver READ hasDriver WRITE setHasDriver NOTIFY dataChanged)
    Q_PROPERTY(bool hasCoDriver READ hasCoDriver WRITE setHasCoDriver NOTIFY dataChanged)
    Q_PROPERTY(ComboBoxListModel *typesModel READ typesModel CONSTANT)

public:
    // The values must run from 0 without gaps: the constructor loops over them to fill the list,
    // and getTypeName uses them as positions in its table of names. A new type belongs at the end,
    // with its name added to that table and the upper bound moved on from Deadhead.
    enum Type {
        Other = 0,
        Detention = 1,
        Lumper = 2,
        ReDelivery = 3,
        // Not the same as OrderModel::TONU, which is an order status and is tested by
        // applyReadOnlyRule.
        TONU = 4,
        AdditionalStops = 5,
        AdvanceNotice = 6,
        AfterHoursDelivery = 7,
        BlindShipment = 8,
        Reconsignment = 9,
        DriverLoadUnload = 10,
        FuelSurcharge = 11,
        Layover = 12,
        Liftgate = 13,
        PalletJack = 14,
        Tarps = 15,
        Hazmat = 16,
        LimitedAccess = 17,
        BOLCorrection = 18,
        ReclassReweigh = 19,
        Tolls = 20,
        SortSegregate = 21,
        OversizeOverweight = 22,
        Overlength = 23,
        SpecialEquipment = 24,
        Storage = 25,
        InsideDelivery = 26,
        Residential = 27,
        MetroPickupDelivery = 28,
        DiversionMiles = 29,
        Deadhead = 30,
    };
    Q_ENUM(Type)

    explicit OrderChargeModel(QObject *parent = nullptr);

    // Needs no instance; a value outside the enum gives an empty string.
    static QString getTypeName(const OrderChargeModel::Type &type);

    QString description() const { return m_description; }
    void setDescription(const QString &description);
    double rate() const { return m_rate; }
    void setRate(double rate);
    // Filled from the order's payUnit on loading, and not sent on saving.
    double targetCost() const { return m_targetCost; }
    void setTargetCost(double cost);
    // Comes from the server with either load, and is not sent on saving.
    double totalMiles() const { return m_totalMiles; }
    void setTotalMiles(double miles);
    QString orderId() const { return m_orderId.toString(); }
    void setOrderId(const QString &id);
    // Key getters return text, while the members hold DB::ForeignKey; the setters signal only if
    // DB::assignKey returns true.
    QString driverChargeAccountId() const { return m_driverChargeAccountId.toString(); }
    void setDriverChargeAccountId(const QString &id);
    QString coDriverChargeAccountId() const { return m_coDriverChargeAccountId.toString(); }
    void setCoDriverChargeAccountId(const QString &id);
    // Taken from the company of the charge's account, or from the order when the account gives
    // none. It is form state: saveModel sends the account and the code, not the company.
    QString driverChargeInvoicingCompanyId() const { return m_driverChargeInvoicingCompanyId.toString(); }
    void setDriverChargeInvoicingCompanyId(const QString &id);
    QString driverChargesCodeId() const { return m_driverChargesCodeId.toString(); }
    void setDriverChargesCodeId(const QString &id);
    QString coDriverChargeInvoicingCompanyId() const { return m_coDriverChargeInvoicingCompanyId.toString(); }
    void setCoDriverChargeInvoicingCompanyId(const QString &id);
    QString coDriverChargesCodeId() const { return m_coDriverChargesCodeId.toString(); }
    void setCoDriverChargesCodeId(const QString &id);
    Type type() const { return m_type; }
    void setType(OrderChargeModel::Type type);
    uint quantity() const { return m_quantity; }
    void setQuantity(uint quantity);
    uint orderStatus() const { return m_orderStatus; }
    void setOrderStatus(uint status);
    bool customerCharge() const { return m_customerCharge; }
    void setCustomerCharge(bool charge);
    // One amount serves both directions; driverDeductionSelected decides whether it is paid to the
    // driver or taken from him. The co-driver's pair works the same way, independently of this
    // one.
    double driverChargeAmount() const { return m_driverChargeAmount; }
    void setDriverChargeAmount(double amount);
    double coDriverChargeAmount() const { return m_coDriverChargeAmount; }
    void setCoDriverChargeAmount(double amount);
    bool driverDeductionSelected() const { return m_driverDeductionSelected; }
    void setDriverDeductionSelected(bool selected);
    bool coDriverDeductionSelected() const { return m_coDriverDeductionSelected; }
    void setCoDriverDeductionSelected(bool selected);
    // True when the loaded order names a driver, that is, when its driverId is not 0. It does not
    // tell whether the charge pays him anything.
    bool hasDriver() const { return m_hasDriver; }
    void setHasDriver(bool has);
    bool hasCoDriver() const { return m_hasCoDriver; }
    void setHasCoDriver(bool has);
    ComboBoxListModel *typesModel() const { return m_typesModel; }

Q_SIGNALS:
    // These four are not covered by dataChanged: code that changes one of the keys directly must
    // emit its signal too, as applyExisting does for the codes.
    void driverChargeInvoicingCompanyIdChanged();
    void driverChargesCodeIdChanged();
    void coDriverChargeInvoicingCompanyIdChanged();
    void coDriverChargesCodeIdChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // Expects a row that is not empty, which loadExisting checks before the call.
    void applyExisting(const QVariantMap &record);
    // Can only switch read-only on; clear() is what switches it off.
    void applyReadOnlyRule(const QString &orderStatus);

    // Created once in the constructor as a child of this object, which deletes it; the pointer
    // never changes, so the property can be CONSTANT.
    ComboBoxListModel *m_typesModel = nullptr;
    QString m_description;
    double m_rate = 0;
    double m_targetCost = 0;
    double m_totalMiles = 0;
    // Part of each request path and also sent as a parameter. clear() keeps it, so the next charge
    // belongs to the same order.
    DB::ForeignKey m_orderId;
    DB::ForeignKey m_driverChargeAccountId;
    DB::ForeignKey m_coDriverChargeAccountId;
    DB::ForeignKey m_driverChargeInvoicingCompanyId;
    DB::ForeignKey m_driverChargesCodeId;
    DB::ForeignKey m_coDriverChargeInvoicingCompanyId;
    DB::ForeignKey m_coDriverChargesCodeId;
    Type m_type = Other;
    // Starts at 1, like a cleared form.
    uint m_quantity = 1;
    // Changes only through its setter. Loading does not write it, and the read-only rule goes by
    // the status text in the loaded record.
    uint m_orderStatus = 0;
    bool m_customerCharge = true;
    double m_driverChargeAmount = 0;
    double m_coDriverChargeAmount = 0;
    bool m_driverDeductionSelected = false;
    bool m_coDriverDeductionSelected = false;
    bool m_hasDriver = false;
    bool m_hasCoDriver = false;
};
