#pragma once

#include "models/edit/EditModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/db/ForeignKey.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class DriverGroupsLoader;
class HttpRequest;
class HttpResult;

// One express code: a one-time funds code a provider (EFS express codes,
// Relay lumper codes) issues to a driver, tied to his groups and truck, an
// order (and for Relay a stop of it) and a wire code that presets the
// invoicing company and expense account and limits the order statuses a
// code may be made under. Besides the code the model keeps the company's
// providers, its driver groups (both fetched once per window), the Relay
// statuses and the stops of the chosen order. A code a settlement holds, or
// a void one, is read-only. An EFS code can be voided and refreshed from
// the provider through the service.
class ExpressCodeModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *providerModel READ providerModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *relayStatusModel READ relayStatusModel CONSTANT)
    Q_PROPERTY(ComboBoxListModel *stopsModel READ stopsModel CONSTANT)
    Q_PROPERTY(QList<QString> moveStatus READ moveStatus WRITE setMoveStatus NOTIFY moveStatusChanged)
    Q_PROPERTY(QString refNumber READ refNumber WRITE setRefNumber NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY truckIdChanged)
    Q_PROPERTY(QString providerCompanyId READ providerCompanyId WRITE setProviderCompanyId NOTIFY
            providerCompanyIdChanged)
    Q_PROPERTY(QString wireCodeId READ wireCodeId WRITE setWireCodeId NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(QString prevOrderId READ prevOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString invoicingCompany READ invoicingCompany WRITE setInvoicingCompany NOTIFY dataChanged)
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY dataChanged)
    Q_PROPERTY(QString providerId READ providerId WRITE setProviderId NOTIFY providerIdChanged)
    Q_PROPERTY(QString stopId READ stopId WRITE setStopId NOTIFY stopIdChanged)
    Q_PROPERTY(QString accountName READ accountName WRITE setAccountName NOTIFY dataChanged)
    Q_PROPERTY(QString locationName READ locationName WRITE setLocationName NOTIFY dataChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY dataChanged)
    Q_PROPERTY(QDate issuedDate READ issuedDate WRITE setIssuedDate NOTIFY dataChanged)
    Q_PROPERTY(QDateTime updatedDate READ updatedDate WRITE setUpdatedDate NOTIFY dataChanged)
    Q_PROPERTY(QDateTime expiration READ expiration WRITE setExpiration NOTIFY dataChanged)
    Q_PROPERTY(RelayStatus relayStatus READ relayStatus WRITE setRelayStatus NOTIFY dataChanged)
    Q_PROPERTY(double fee READ fee WRITE setFee NOTIFY dataChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY dataChanged)
    Q_PROPERTY(double amountUsed READ amountUsed WRITE setAmountUsed NOTIFY dataChanged)
    Q_PROPERTY(uint orderStatus READ orderStatus WRITE setOrderStatus NOTIFY dataChanged)
    Q_PROPERTY(uint providerType READ providerType WRITE setProviderType NOTIFY providerTypeChanged)
    Q_PROPERTY(bool isVoid READ isVoid NOTIFY dataChanged)
    Q_PROPERTY(bool payToOwner READ payToOwner WRITE setPayToOwner NOTIFY payToOwnerChanged)
    Q_PROPERTY(bool payToOwnerEnabled READ payToOwnerEnabled WRITE setPayToOwnerEnabled NOTIFY
            payToOwnerEnabledChanged)
    Q_PROPERTY(bool voidEnabled READ voidEnabled WRITE setVoidEnabled NOTIFY voidEnabledChanged)
    Q_PROPERTY(bool requireOrderNumber READ requireOrderNumber WRITE setRequireOrderNumber NOTIFY dataChanged)
    Q_PROPERTY(bool orderIdEnabled READ orderIdEnabled WRITE setOrderIdEnabled NOTIFY orderIdEnabledChanged)
    Q_PROPERTY(
        bool driverIdEnabled READ driverIdEnabled WRITE setDriverIdEnabled NOTIFY driverIdEnabledChanged)
    Q_PROPERTY(bool updateEnabled READ updateEnabled WRITE setUpdateEnabled NOTIFY updateEnabledChanged)
    Q_PROPERTY(bool addAccessorial READ addAccessorial WRITE setAddAccessorial NOTIFY dataChanged)
    Q_PROPERTY(bool addAccessorialVisible READ addAccessorialVisible WRITE setAddAccessorialVisible NOTIFY
            dataChanged)
    Q_PROPERTY(
        bool stopsModelLoaded READ stopsModelLoaded WRITE setStopsModelLoaded NOTIFY stopsModelLoadedChanged)
    Q_PROPERTY(bool notesRequired READ notesRequired NOTIFY notesRequiredChanged)

public:
    enum RelayStatus {
        Active = 0,
        Used = 1,
        Inactive = 2,
    };
    Q_ENUM(RelayStatus)

    explicit ExpressCodeModel(QObject *parent = nullptr);

    static QString getRelayStatusName(RelayStatus status);

    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    ComboBoxListModel *providerModel() const { return m_providerModel; }
    ComboBoxListModel *relayStatusModel() const { return m_relayStatusModel; }
    ComboBoxListModel *stopsModel() const { return m_stopsModel; }
    QList<QString> moveStatus() const { return m_moveStatus; }
    QString refNumber() const { return m_refNumber; }
    QString comments() const { return m_comments; }
    QString driverId() const { return m_driverId.toString(); }
    QString truckId() const { return m_truckId.toString(); }
    QString providerCompanyId() const { return m_providerCompanyId.toString(); }
    QString wireCodeId() const { return m_wireCodeId.toString(); }
    QString orderId() const { return m_orderId.toString(); }
    QString prevOrderId() const { return m_prevOrderId.toString(); }
    QString invoicingCompany() const { return m_invoicingCompany.toString(); }
    QString accountId() const { return m_accountId.toString(); }
    QString providerId() const { return m_providerId.toString(); }
    QString stopId() const { return m_stopId.toString(); }
    QString accountName() const { return m_accountName; }
    QString locationName() const { return m_locationName; }
    QString code() const { return m_code; }
    QDate issuedDate() const { return m_issuedDate; }
    QDateTime updatedDate() const { return m_updatedDate; }
    QDateTime expiration() const { return m_expiration; }
    RelayStatus relayStatus() const { return m_relayStatus; }
    double fee() const { return m_fee; }
    double amount() const { return m_amount; }
    double amountUsed() const { return m_amountUsed; }
    uint orderStatus() const { return m_orderStatus; }
    uint providerType() const { return m_providerType; }
    bool isVoid() const { return m_isVoid; }
    bool payToOwner() const { return m_payToOwner; }
    bool payToOwnerEnabled() const { return m_payToOwnerEnabled; }
    bool voidEnabled() const { return m_voidEnabled; }
    bool requireOrderNumber() const { return m_requireOrderNumber; }
    bool orderIdEnabled() const { return m_orderIdEnabled; }
    bool driverIdEnabled() const { return m_driverIdEnabled; }
    bool updateEnabled() const { return m_updateEnabled; }
    bool addAccessorial() const { return m_addAccessorial; }
    bool addAccessorialVisible() const { return m_addAccessorialVisible; }
    bool stopsModelLoaded() const { return m_stopsModelLoaded; }
    bool notesRequired() const { return m_notesRequired; }

    void setMoveStatus(const QList<QString> &statuses);
    void setRefNumber(const QString &value);
    void setComments(const QString &value);
    void setDriverId(const QString &id);
    void setTruckId(const QString &id);
    void setProviderCompanyId(const QString &id);
    void setWireCodeId(const QString &id);
    void setOrderId(const QString &id);
    void setInvoicingCompany(const QString &id);
    void setAccountId(const QString &id);
    void setProviderId(const QString &id);
    void setStopId(const QString &id);
    void setAccountName(const QString &value);
    void setLocationName(const QString &value);
    void setCode(const QString &value);
    void setIssuedDate(const QDate &value);
    void setUpdatedDate(const QDateTime &value);
    void setExpiration(const QDateTime &value);
    void setRelayStatus(RelayStatus value);
    void setFee(double value);
    void setAmount(double value);
    void setAmountUsed(double value);
    void setOrderStatus(uint value);
    void setProviderType(uint type);
    void setPayToOwner(bool value);
    void setPayToOwnerEnabled(bool value);
    void setVoidEnabled(bool value);
    void setRequireOrderNumber(bool value);
    void setOrderIdEnabled(bool value);
    void setDriverIdEnabled(bool value);
    void setUpdateEnabled(bool value);
    void setAddAccessorial(bool value);
    void setAddAccessorialVisible(bool value);
    void setStopsModelLoaded(bool value);

    // Takes the statuses a wire code allows (numbers) as texts.
    void fillMoveStatus(const QList<QVariant> &statuses);

    // Applies a provider entry's extra value: its kind, company and whether
    // it wants notes. The blank entry resets all three.
    Q_INVOKABLE void updateProviderData(const QVariant &providerInfo);
    // Applies what the page knows of a newly chosen driver: his groups, his
    // truck, and no owner charge when he has none. Never enables it.
    Q_INVOKABLE void updateDriverRelatedFields(
        const QString &truckId, bool ownerChargeEnabled, const QString &driverGroupIds);
    // Whether the chosen order's status is one the wire code allows.
    Q_INVOKABLE bool isAcceptableStatuses() const;
    // Voids the stored code at its provider.
    Q_INVOKABLE void voidMoneyCode();
    // Asks the service to refresh the stored code from EFS, then reads it again.
    Q_INVOKABLE void updateFromEFS();

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

Q_SIGNALS:
    void voidEnabledChanged();
    void truckIdChanged();
    void orderIdChanged();
    void orderIdEnabledChanged();
    void driverIdEnabledChanged();
    void moveStatusChanged();
    void payToOwnerChanged();
    void payToOwnerEnabledChanged();
    void updateEnabledChanged();
    void providerTypeChanged();
    void stopsModelLoadedChanged();
    void stopIdChanged();
    void providerIdChanged();
    void providerCompanyIdChanged();
    void notesRequiredChanged();
    void fillAccessorial(double amount, QString accountName);

private:
    template<typename T> void write(T &field, const T &value);
    void writeKey(DB::ForeignKey &key, const QString &text);
    void setNotesRequired(bool value);

    // The load: both lists first (each fetched once per model), then the code.
    void loadLists(std::function<void()> next);
    void requestProviders(const std::function<void()> &countDown);
    void applyProviders(const HttpResult &result);
    void requestCode();
    void applyCode(const QVariantMap &row);
    void finishSave(const HttpResult &result, bool creating);
    // The order's stops for a Relay code; `storedStop` is what a loaded code
    // had chosen (empty: the choice is dropped when the list arrives).
    void refreshStops(const QString &storedStop = QString());
    void checkIssuedCode(const QVariantMap &row);

    MultiComboBoxModel *m_driverGroupsModel;
    ComboBoxListModel *m_providerModel;
    ComboBoxListModel *m_relayStatusModel;
    ComboBoxListModel *m_stopsModel;
    DriverGroupsLoader *m_groups;
    QPointer<HttpRequest> m_providersRequest;
    bool m_providersFetched = false;
    // The loads waiting for the provider list on its way.
    std::vector<std::function<void()>> m_providersWaiting;

    QList<QString> m_moveStatus;
    QString m_refNumber;
    QString m_comments;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_truckId;
    DB::ForeignKey m_providerCompanyId;
    DB::ForeignKey m_wireCodeId;
    DB::ForeignKey m_orderId;
    DB::ForeignKey m_prevOrderId;
    DB::ForeignKey m_invoicingCompany;
    DB::ForeignKey m_accountId;
    DB::ForeignKey m_providerId;
    DB::ForeignKey m_stopId;
    QString m_accountName;
    QString m_locationName;
    QString m_code;
    QDate m_issuedDate;
    QDateTime m_updatedDate;
    QDateTime m_expiration;
    RelayStatus m_relayStatus = Active;
    double m_fee = 0;
    double m_amount = 0;
    double m_amountUsed = 0;
    uint m_orderStatus = 0;
    uint m_providerType = 0;
    bool m_isVoid = false;
    bool m_payToOwner = false;
    bool m_payToOwnerEnabled = false;
    bool m_voidEnabled = true;
    bool m_requireOrderNumber = false;
    bool m_orderIdEnabled = true;
    bool m_driverIdEnabled = true;
    bool m_updateEnabled = true;
    bool m_addAccessorial = false;
    bool m_addAccessorialVisible = false;
    bool m_stopsModelLoaded = false;
    bool m_notesRequired = false;
    // The stop a loaded Relay code had, shown once its order's stops arrive.
    QString m_storedStop;
};
