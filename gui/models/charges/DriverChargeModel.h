/*
 * Declares the state of one driver charge, the list models its screen shows and the steps of its
 * load and save. A load fills the group list, then fetchCharge() asks for the record,
 * applyRecord() copies it into the members and applyLocks() decides what stays editable. The page
 * and the links feed back into the read-only state, and the links into the offered types as well.
 * Each load carries a number, so a reply overtaken by a newer load is dropped. Saving and
 * splitting need a valid driver, because the driver is part of the request path.
 */
#pragma once

#include "ChargeEditModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"

#include <QDate>

class DriverGroupsLoader;

// One charge of a driver ("drivers/<id>/charges"): an amount a pay run
// deducts, reimburses or pays, booked under a company and an expense
// account, maybe of an order's extra pay, a claim or a maintenance record,
// with the driver groups it belongs to. The screen that opened it (`page`)
// decides the right its editing needs; a charge already paid or linked to
// a closed order is locked after it loads. A saved charge can be split in two.
class DriverChargeModel : public ChargeEditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *subtypesModel READ subtypesModel CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString invoicingCompany READ invoicingCompany WRITE setInvoicingCompany NOTIFY
            invoicingCompanyChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString claimId READ claimId WRITE setClaimId NOTIFY claimIdChanged)
    Q_PROPERTY(QString maintenanceId READ maintenanceId WRITE setMaintenanceId NOTIFY maintenanceIdChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(QString recurringChargeId READ recurringChargeId NOTIFY dataChanged)
    Q_PROPERTY(QString settlementId READ settlementId NOTIFY dataChanged)
    Q_PROPERTY(QString negativeSettlementId READ negativeSettlementId NOTIFY dataChanged)
    Q_PROPERTY(QString chargesCodeId READ chargesCodeId WRITE setChargesCodeId NOTIFY chargesCodeIdChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(qint64 engineHours READ engineHours WRITE setEngineHours NOTIFY dataChanged)
    Q_PROPERTY(double mileage READ mileage WRITE setMileage NOTIFY dataChanged)
    Q_PROPERTY(uint moveStatus READ moveStatus WRITE setMoveStatus NOTIFY dataChanged)
    Q_PROPERTY(uint type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(uint subtype READ subtype WRITE setSubtype NOTIFY subtypeChanged)
    Q_PROPERTY(uint page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool ownerCharge READ ownerCharge WRITE setOwnerCharge NOTIFY dataChanged)
    Q_PROPERTY(bool ownerChargeEnabled READ ownerChargeEnabled WRITE setOwnerChargeEnabled NOTIFY
            ownerChargeEnabledChanged)
    Q_PROPERTY(bool addAccessorial READ addAccessorial WRITE setAddAccessorial NOTIFY dataChanged)
    Q_PROPERTY(bool addAccessorialVisible READ addAccessorialVisible WRITE setAddAccessorialVisible NOTIFY
            dataChanged)

public:
    // The values must stay contiguous from Driver to Settlement, since hasEditRights() uses them
    // as an index into its table of rights.
    enum Page {
        None = 0,
        Driver = 1,
        Claim = 2,
        Order = 3,
        Maintenance = 4,
        Settlement = 5,
    };
    Q_ENUM(Page)

    explicit DriverChargeModel(QObject *parent = nullptr);

    // Sends the split at once and does not save pending edits of other fields.
    Q_INVOKABLE void splitCharge(double rate);
    // Has to be invoked after a type change, as setType() leaves the subtype list alone.
    Q_INVOKABLE void fillSubtype();
    void fillType();
    bool hasEditRights() const;

    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    ComboBoxListModel *typesModel() const { return m_typesModel; }
    ComboBoxListModel *subtypesModel() const { return m_subtypesModel; }
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString invoicingCompany() const { return m_invoicingCompany.toString(); }
    void setInvoicingCompany(const QString &id);
    QString accountId() const { return m_accountId.toString(); }
    void setAccountId(const QString &id);
    QString claimId() const { return m_claimId.toString(); }
    void setClaimId(const QString &id);
    QString maintenanceId() const { return m_maintenanceId.toString(); }
    void setMaintenanceId(const QString &id);
    // Gives the text of the key, which can differ from the text passed to setDriverId().
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString orderId() const { return m_orderId.toString(); }
    void setOrderId(const QString &id);
    // This id and the two settlement ids below have no setter: a screen can show them, but they
    // are filled from a loaded record.
    QString recurringChargeId() const { return m_recurringChargeId.toString(); }
    QString settlementId() const { return m_settlementId.toString(); }
    QString negativeSettlementId() const { return m_negativeSettlementId.toString(); }
    QString chargesCodeId() const { return m_chargesCodeId.toString(); }
    void setChargesCodeId(const QString &id);
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    double rate() const { return m_rate; }
    void setRate(double rate);
    qint64 engineHours() const { return m_engineHours; }
    void setEngineHours(qint64 hours);
    double mileage() const { return m_mileage; }
    void setMileage(double mileage);
    uint moveStatus() const { return m_moveStatus; }
    void setMoveStatus(uint status);
    uint type() const { return m_type; }
    void setType(uint type);
    uint subtype() const { return m_subtype; }
    void setSubtype(uint subtype);
    uint page() const { return m_page; }
    void setPage(uint page);
    bool ownerCharge() const { return m_ownerCharge; }
    void setOwnerCharge(bool charge);
    // Set by applyRecord() from the loaded row, and separate from ownerCharge, which is the value
    // that gets saved.
    bool ownerChargeEnabled() const { return m_ownerChargeEnabled; }
    void setOwnerChargeEnabled(bool enabled);
    bool addAccessorial() const { return m_addAccessorial; }
    void setAddAccessorial(bool add);
    bool addAccessorialVisible() const { return m_addAccessorialVisible; }
    void setAddAccessorialVisible(bool visible);

Q_SIGNALS:
    void invoicingCompanyChanged();
    void typeChanged();
    void subtypeChanged();
    void chargesCodeIdChanged();
    void orderIdChanged();
    void claimIdChanged();
    void maintenanceIdChanged();
    void pageChanged();
    // These two are finer than the read-only state of the whole form. applyLocks() emits them for
    // a charge in a settlement, first readOnlyCharge(true), then perhaps readOnlyAccount(false) to
    // open the account again, so a receiver must respect that order.
    void readOnlyAccount(bool readOnly);
    void readOnlyCharge(bool readOnly);
    void ownerChargeEnabledChanged();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // Returns whether the key changed, so each caller can emit the signal of its own link.
    bool setLink(DB::ForeignKey &key, const QString &id);
    // The number is the one loadNumber() gave when the load began; the reply is used only while it
    // is still the latest.
    void fetchCharge(int number);
    void applyRecord(const QVariantMap &row);
    // Reads the ids and the order status that applyRecord() fills, so it has to run after it.
    void applyLocks();
    void fetchDriverGroups(const QString &driver);
    QString noDriverText() const { return tr("The charge has no driver."); }

    // Must stay declared before m_groups: members are initialised in declaration order, and the
    // loader's constructor takes this pointer.
    MultiComboBoxModel *m_driverGroupsModel = nullptr;
    ComboBoxListModel *m_typesModel = nullptr;
    ComboBoxListModel *m_subtypesModel = nullptr;
    DriverGroupsLoader *m_groups = nullptr;
    QString m_description;
    // applyRecord() sets it to the loaded driver's key text, so a screen that writes the same id
    // back does not start another group load.
    QString m_driverText; // as written, before the record-key rule
    DB::ForeignKey m_invoicingCompany;
    DB::ForeignKey m_accountId;
    DB::ForeignKey m_claimId;
    DB::ForeignKey m_maintenanceId;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_orderId;
    DB::ForeignKey m_recurringChargeId;
    // A settlement locks most of the charge, while a negative settlement, the next key, locks the
    // whole form.
    DB::ForeignKey m_settlementId;
    DB::ForeignKey m_negativeSettlementId;
    DB::ForeignKey m_chargesCodeId;
    QDate m_date;
    double m_rate = 0;
    qint64 m_engineHours = 0;
    double m_mileage = 0;
    // Status of the linked order, 0 when it is unknown. Setting another order id does not update
    // it.
    uint m_moveStatus = 0;
    // 0 means that nothing is chosen. A type name the client does not know is stored as uint(-1),
    // 4294967295, and saved under its original name.
    uint m_type = 0;
    uint m_subtype = 0;
    // Starts without a page, so hasEditRights() refuses until a screen sets one.
    uint m_page = None;
    bool m_ownerCharge = false;
    bool m_ownerChargeEnabled = false;
    // This flag and its visibility are neither read from a record nor sent by saveModel(); they
    // only carry state between the model and whatever is bound to it.
    bool m_addAccessorial = false;
    bool m_addAccessorialVisible = false;
};
