#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariantMap>

class ComboBoxListModel;

// One EDI partnership of the company ("edi-partnerships/<id>"): a customer
// that tenders its loads through one of the company's EDI providers, under
// the partnership id the partner knows, with how often the service sends
// the partner the load's position.
class EdiPartnershipModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *updateIntervalModel READ updateIntervalModel CONSTANT)
    Q_PROPERTY(QString providerId READ providerId WRITE setProviderId NOTIFY dataChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString partnershipId READ partnershipId WRITE setPartnershipId NOTIFY dataChanged)
    Q_PROPERTY(UpdateInterval updateInterval READ updateInterval WRITE setUpdateInterval NOTIFY dataChanged)
    Q_PROPERTY(bool sendUpdatesOnDispatch READ sendUpdatesOnDispatch WRITE setSendUpdatesOnDispatch NOTIFY
            dataChanged)

public:
    // Minutes between two position updates; they travel as the key names.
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

    // "15 minutes", ..., "24 hours"; empty for a value that is none of them.
    static QString getUpdateIntervalName(UpdateInterval interval);

    QAbstractListModel *updateIntervalModel() const;
    QString providerId() const { return m_providerId.toString(); }
    void setProviderId(const QString &id);
    QString customerId() const { return m_customerId.toString(); }
    void setCustomerId(const QString &id);
    QString partnershipId() const { return m_partnershipId; }
    void setPartnershipId(const QString &id);
    UpdateInterval updateInterval() const { return m_updateInterval; }
    void setUpdateInterval(UpdateInterval interval);
    bool sendUpdatesOnDispatch() const { return m_sendUpdatesOnDispatch; }
    void setSendUpdatesOnDispatch(bool send);

    // Applies one partnership record of the service; a new record takes its id.
    void parseData(const QVariantMap &record);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    ComboBoxListModel *m_updateIntervalModel = nullptr;
    DB::ForeignKey m_providerId;
    DB::ForeignKey m_customerId;
    QString m_partnershipId;
    UpdateInterval m_updateInterval = FifteenMinutes;
    bool m_sendUpdatesOnDispatch = false;
};
