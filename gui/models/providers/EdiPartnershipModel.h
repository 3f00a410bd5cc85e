#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>
#include <QVariantMap>

class ComboBoxListModel;

// The edit model of one EDI partnership ("edi-partnerships[/<id>]"): the
// EDI provider a customer exchanges its load tenders through, the
// customer's partnership ID at that provider and how often the provider is
// asked for updates. The interval travels as its key name
// ("FifteenMinutes").
class EdiPartnershipModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *updateIntervalModel READ updateIntervalModel CONSTANT)
    Q_PROPERTY(QString providerId READ providerId WRITE setProviderId NOTIFY dataChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString partnershipId READ partnershipId WRITE setPartnershipId NOTIFY dataChanged)
    Q_PROPERTY(int updateInterval READ updateInterval WRITE setUpdateInterval NOTIFY dataChanged)
    Q_PROPERTY(bool sendUpdatesOnDispatch READ sendUpdatesOnDispatch WRITE setSendUpdatesOnDispatch NOTIFY
            dataChanged)

public:
    // Minutes between two updates.
    enum UpdateInterval {
        None = 0,
        FifteenMinutes = 15,
        ThirtyMinutes = 30,
        OneHour = 60,
        TwoHours = 120,
        ThreeHours = 180,
        FourHours = 240,
        OneDay = 1440,
    };
    Q_ENUM(UpdateInterval)

    explicit EdiPartnershipModel(QObject *parent = nullptr);

    ComboBoxListModel *updateIntervalModel() const { return m_intervals; }
    QString providerId() const { return m_providerId.toString(); }
    void setProviderId(const QString &id);
    QString customerId() const { return m_customerId.toString(); }
    void setCustomerId(const QString &id);
    QString partnershipId() const { return m_partnershipId; }
    void setPartnershipId(const QString &id);
    // An interval the service sent and this client does not know is -1.
    int updateInterval() const { return m_updateInterval; }
    void setUpdateInterval(int minutes);
    bool sendUpdatesOnDispatch() const { return m_sendUpdatesOnDispatch; }
    void setSendUpdatesOnDispatch(bool send);

    // Applies one record of the service; a new record takes its id.
    void parseData(const QVariantMap &record);

    // "15 minutes" for FifteenMinutes; empty for a value that is no interval.
    static QString getUpdateIntervalName(UpdateInterval interval);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    bool creating() const;

    ComboBoxListModel *m_intervals = nullptr;
    DB::ForeignKey m_providerId;
    DB::ForeignKey m_customerId;
    QString m_partnershipId;
    int m_updateInterval = FifteenMinutes;
    bool m_sendUpdatesOnDispatch = false;
};
