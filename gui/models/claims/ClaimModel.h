#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QString>

#include <functional>

class ComboBoxListModel;
class CommentsListHttpModel;
class FilesListHttpModel;
class HttpTableListModel;
class PhotosHttpModel;
class QAbstractListModel;
class TableModel;

// One insurance claim ("claims/<id>"): the loss (type, date, place,
// claimant, towing), the order, company, driver, truck, trailer and
// coordinator involved, the amounts paid, claimed, declined, salvaged and
// subrogated, and a description, with the tables of its linked accidents,
// files, pictures, comments, contacts and the driver charges made for it.
//
// Status and type travel as their key names; a key this client does not
// know reads as -1 and goes back as it came. Invoice number and broker come
// from the claim's order and are never sent.
class ClaimModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *statusModel READ statusModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(TableModel *accidentsModel READ accidentsModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *photosModel READ photosModel CONSTANT)
    Q_PROPERTY(TableModel *commentsModel READ commentsModel CONSTANT)
    Q_PROPERTY(TableModel *contactsModel READ contactsModel CONSTANT)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(QString caseNumber READ caseNumber WRITE setCaseNumber NOTIFY dataChanged)
    Q_PROPERTY(QString fileNumber READ fileNumber WRITE setFileNumber NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY dataChanged)
    Q_PROPERTY(QString checkNumber READ checkNumber WRITE setCheckNumber NOTIFY dataChanged)
    Q_PROPERTY(QString invoiceNumber READ invoiceNumber WRITE setInvoiceNumber NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(QString locationId READ locationId WRITE setLocationId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString coordinatorId READ coordinatorId WRITE setCoordinatorId NOTIFY dataChanged)
    Q_PROPERTY(QString claimantId READ claimantId WRITE setClaimantId NOTIFY dataChanged)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString towingCompanyId READ towingCompanyId WRITE setTowingCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString towingLocationId READ towingLocationId WRITE setTowingLocationId NOTIFY dataChanged)
    Q_PROPERTY(QString broker READ broker WRITE setBroker NOTIFY dataChanged)
    Q_PROPERTY(uint countCharges READ countCharges WRITE setCountCharges NOTIFY countChargesChanged)
    Q_PROPERTY(QDateTime dateOfLost READ dateOfLost WRITE setDateOfLost NOTIFY dataChanged)
    Q_PROPERTY(ClaimModel::Status status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(ClaimModel::Type typeOfLoss READ typeOfLoss WRITE setTypeOfLoss NOTIFY typeOfLossChanged)
    Q_PROPERTY(bool payToOwner READ payToOwner WRITE setPayToOwner NOTIFY dataChanged)
    Q_PROPERTY(bool preventable READ preventable WRITE setPreventable NOTIFY dataChanged)
    Q_PROPERTY(bool towing READ towing WRITE setTowing NOTIFY towingChanged)
    Q_PROPERTY(double amountPaid READ amountPaid WRITE setAmountPaid NOTIFY dataChanged)
    Q_PROPERTY(double amountClaimed READ amountClaimed WRITE setAmountClaimed NOTIFY dataChanged)
    Q_PROPERTY(double amountPaidByOO READ amountPaidByOO WRITE setAmountPaidByOO NOTIFY dataChanged)
    Q_PROPERTY(double amountPaidByIC READ amountPaidByIC WRITE setAmountPaidByIC NOTIFY dataChanged)
    Q_PROPERTY(double amountPaidByAP READ amountPaidByAP WRITE setAmountPaidByAP NOTIFY dataChanged)
    Q_PROPERTY(double amountDeclined READ amountDeclined WRITE setAmountDeclined NOTIFY dataChanged)
    Q_PROPERTY(double amountSalvaged READ amountSalvaged WRITE setAmountSalvaged NOTIFY dataChanged)
    Q_PROPERTY(double amountSubrogated READ amountSubrogated WRITE setAmountSubrogated NOTIFY dataChanged)

public:
    enum Status { Open = 0, Close = 1, Pending = 2 };
    Q_ENUM(Status)
    enum Type { None = 0, Cargo = 1, Liability = 2, PhysicalDamage = 3, Occupational = 4 };
    Q_ENUM(Type)

    explicit ClaimModel(QObject *parent = nullptr);

    // The empty text for any value not in the list; None is one blank.
    static QString getStatusName(ClaimModel::Status status);
    static QString getTypeName(ClaimModel::Type type);

    QAbstractListModel *statusModel() const;
    QAbstractListModel *typeModel() const;
    TableModel *accidentsModel() const;
    TableModel *filesModel() const;
    TableModel *photosModel() const;
    TableModel *commentsModel() const;
    TableModel *contactsModel() const;
    TableModel *chargesModel() const;

    QString caseNumber() const { return m_caseNumber; }
    void setCaseNumber(const QString &value);
    QString fileNumber() const { return m_fileNumber; }
    void setFileNumber(const QString &value);
    QString description() const { return m_description; }
    void setDescription(const QString &value);
    QString checkNumber() const { return m_checkNumber; }
    void setCheckNumber(const QString &value);
    QString invoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString &value);
    QString orderId() const { return m_orderId.toString(); }
    void setOrderId(const QString &id);
    QString locationId() const { return m_locationId.toString(); }
    void setLocationId(const QString &id);
    QString truckId() const { return m_truckId.toString(); }
    void setTruckId(const QString &id);
    QString trailerId() const { return m_trailerId.toString(); }
    void setTrailerId(const QString &id);
    QString driverId() const { return m_driverId.toString(); }
    void setDriverId(const QString &id);
    QString coordinatorId() const { return m_coordinatorId.toString(); }
    void setCoordinatorId(const QString &id);
    QString claimantId() const { return m_claimantId.toString(); }
    void setClaimantId(const QString &id);
    QString companyId() const { return m_companyId.toString(); }
    void setCompanyId(const QString &id);
    QString towingCompanyId() const { return m_towingCompanyId.toString(); }
    void setTowingCompanyId(const QString &id);
    QString towingLocationId() const { return m_towingLocationId.toString(); }
    void setTowingLocationId(const QString &id);
    QString broker() const { return m_broker.toString(); }
    void setBroker(const QString &id);
    uint countCharges() const { return m_countCharges; }
    void setCountCharges(uint value);
    QDateTime dateOfLost() const { return m_dateOfLost; }
    void setDateOfLost(const QDateTime &value);
    Status status() const { return m_status; }
    void setStatus(ClaimModel::Status value);
    Type typeOfLoss() const { return m_typeOfLoss; }
    void setTypeOfLoss(ClaimModel::Type value);
    bool payToOwner() const { return m_payToOwner; }
    void setPayToOwner(bool value);
    bool preventable() const { return m_preventable; }
    void setPreventable(bool value);
    bool towing() const { return m_towing; }
    void setTowing(bool on);
    double amountPaid() const { return m_amounts[0]; }
    void setAmountPaid(double value) { setAmount(0, value); }
    double amountClaimed() const { return m_amounts[1]; }
    void setAmountClaimed(double value) { setAmount(1, value); }
    double amountPaidByOO() const { return m_amounts[2]; }
    void setAmountPaidByOO(double value) { setAmount(2, value); }
    double amountPaidByIC() const { return m_amounts[3]; }
    void setAmountPaidByIC(double value) { setAmount(3, value); }
    double amountPaidByAP() const { return m_amounts[4]; }
    void setAmountPaidByAP(double value) { setAmount(4, value); }
    double amountDeclined() const { return m_amounts[5]; }
    void setAmountDeclined(double value) { setAmount(5, value); }
    double amountSalvaged() const { return m_amounts[6]; }
    void setAmountSalvaged(double value) { setAmount(6, value); }
    double amountSubrogated() const { return m_amounts[7]; }
    void setAmountSubrogated(double value) { setAmount(7, value); }

    // Links and unlinks an accident; nothing is sent for an unsaved claim or
    // an empty accident id.
    Q_INVOKABLE void addAccident(const QString &accidentId);
    Q_INVOKABLE void deleteAccident(const QString &accidentId);
    Q_INVOKABLE void deleteContact(const QString &id);
    // Deletes a charge of the claim's driver made for this claim.
    Q_INVOKABLE void deleteCharge(const QString &id);
    // Takes what a newly chosen order brings: the truck, trailer, driver (or
    // co-driver) and coordinator only where the claim has none, the invoice
    // number and bill-to customer always.
    Q_INVOKABLE void setOrderInfo(const QString &driverId, const QString &coDriverId, const QString &truckId,
        const QString &trailerId, const QString &coordinatorId, const QString &invoiceNumber,
        const QString &billCustomerId);

Q_SIGNALS:
    void typeOfLossChanged();
    void towingChanged();
    void countChargesChanged();
    void orderIdChanged();

protected Q_SLOTS:
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void loadTabsCounters() override;

private:
    static constexpr int amountCount = 8;
    static const char *const amountKeys[amountCount];

    void setAmount(int index, double value);
    void fill();
    QString claimPath() const;
    void sendLink(bool link, const QString &accidentId);
    void deleteUnder(const QString &path, const std::function<void()> &done);

    ComboBoxListModel *m_statusModel = nullptr;
    ComboBoxListModel *m_typeModel = nullptr;
    HttpTableListModel *m_accidentsModel = nullptr;
    FilesListHttpModel *m_filesModel = nullptr;
    PhotosHttpModel *m_photosModel = nullptr;
    CommentsListHttpModel *m_commentsModel = nullptr;
    HttpTableListModel *m_contactsModel = nullptr;
    HttpTableListModel *m_chargesModel = nullptr;
    bool m_fieldsRegistered = false;

    QString m_caseNumber, m_fileNumber, m_description, m_checkNumber, m_invoiceNumber;
    DB::ForeignKey m_orderId, m_locationId, m_truckId, m_trailerId, m_driverId, m_coordinatorId,
        m_claimantId, m_companyId, m_towingCompanyId, m_towingLocationId, m_broker;
    uint m_countCharges = 0;
    QDateTime m_dateOfLost;
    Status m_status = Open;
    Type m_typeOfLoss = None;
    bool m_payToOwner = false;
    bool m_preventable = false;
    bool m_towing = false;
    double m_amounts[amountCount] = {};
};
