#pragma once

#include "models/edit/EditModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/db/ForeignKey.h"

#include <QDateTime>

class DriverGroupsLoader;

// One toll: a transponder passed a plaza and the agency charged an amount.
// The company puts it on a driver, his groups and a truck, and may charge it
// to the driver's owner. A toll a toll provider posted keeps the provider's
// dates: they are shown read-only and never sent back. The driver groups
// are fetched once per window.
class TollModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(QString transponder READ transponder WRITE setTransponder NOTIFY dataChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY dataChanged)
    Q_PROPERTY(QString plaza READ plaza WRITE setPlaza NOTIFY dataChanged)
    Q_PROPERTY(QString agency READ agency WRITE setAgency NOTIFY dataChanged)
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY driverIdChanged)
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)
    Q_PROPERTY(QDateTime transactionDate READ transactionDate WRITE setTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QDateTime postDate READ postDate WRITE setPostDate NOTIFY dataChanged)
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY dataChanged)
    Q_PROPERTY(bool payToOwner READ payToOwner WRITE setPayToOwner NOTIFY payToOwnerChanged)
    Q_PROPERTY(bool payToOwnerEnabled READ payToOwnerEnabled WRITE setPayToOwnerEnabled NOTIFY
            payToOwnerEnabledChanged)
    Q_PROPERTY(bool providerIdEnabled READ providerIdEnabled NOTIFY providerIdChanged)

public:
    explicit TollModel(QObject *parent = nullptr);

    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    QString transponder() const { return m_transponder; }
    QString location() const { return m_location; }
    QString plaza() const { return m_plaza; }
    QString agency() const { return m_agency; }
    QString driverId() const { return m_driverId.toString(); }
    QString truckId() const { return m_truckId.toString(); }
    QDateTime transactionDate() const { return m_transactionDate; }
    QDateTime postDate() const { return m_postDate; }
    double amount() const { return m_amount; }
    bool payToOwner() const { return m_payToOwner; }
    bool payToOwnerEnabled() const { return m_payToOwnerEnabled; }
    bool providerIdEnabled() const { return m_providerIdEnabled; }

    void setTransponder(const QString &value);
    void setLocation(const QString &value);
    void setPlaza(const QString &value);
    void setAgency(const QString &value);
    void setDriverId(const QString &id);
    void setTruckId(const QString &id);
    void setTransactionDate(const QDateTime &value);
    void setPostDate(const QDateTime &value);
    void setAmount(double value);
    void setPayToOwner(bool value);
    void setPayToOwnerEnabled(bool value);
    void setProviderIdEnabled(bool value);

    // Applies a newly chosen driver: exactly his groups ticked, and the
    // owner charge by his toll deduction (0 none, 1 driver, 2 owner) when
    // he has an owner.
    Q_INVOKABLE void updateDriverRelatedFields(
        uint deductTolls, bool ownerChargeEnabled, const QString &driverGroupIds);

protected Q_SLOTS:
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

Q_SIGNALS:
    void payToOwnerEnabledChanged();
    void payToOwnerChanged();
    void providerIdChanged();
    void driverIdChanged();

private:
    template<typename T> void write(T &field, const T &value);
    void applyToll();

    MultiComboBoxModel *m_driverGroupsModel;
    DriverGroupsLoader *m_groups;
    QString m_transponder;
    QString m_location;
    QString m_plaza;
    QString m_agency;
    DB::ForeignKey m_driverId;
    DB::ForeignKey m_truckId;
    QDateTime m_transactionDate;
    QDateTime m_postDate;
    double m_amount = 0;
    bool m_payToOwner = false;
    bool m_payToOwnerEnabled = false;
    bool m_providerIdEnabled = false;
};
