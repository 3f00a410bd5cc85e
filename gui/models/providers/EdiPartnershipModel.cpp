#include "EdiPartnershipModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"

EdiPartnershipModel::EdiPartnershipModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/EdiPartnershipPage.qml"), parent)
    , m_updateIntervalModel(new ComboBoxListModel(this))
{
    for (const auto interval :
        { None, FifteenMinutes, ThirtyMinutes, OneHour, TwoHours, ThreeHours, FourHours, OneDay })
        m_updateIntervalModel->addItem(getUpdateIntervalName(interval), int(interval));
}

QString EdiPartnershipModel::getUpdateIntervalName(UpdateInterval interval)
{
    switch (interval) {
    case None:
        return tr("None");
    case FifteenMinutes:
        return tr("15 minutes");
    case ThirtyMinutes:
        return tr("30 minutes");
    case OneHour:
        return tr("1 hour");
    case TwoHours:
        return tr("2 hours");
    case ThreeHours:
        return tr("3 hours");
    case FourHours:
        return tr("4 hours");
    case OneDay:
        return tr("24 hours");
    }
    return QString();
}

QAbstractListModel *EdiPartnershipModel::updateIntervalModel() const
{
    return m_updateIntervalModel;
}

void EdiPartnershipModel::setProviderId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_providerId)
        return;
    m_providerId = key;
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::setCustomerId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_customerId)
        return;
    m_customerId = key;
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::setPartnershipId(const QString &id)
{
    if (m_partnershipId == id)
        return;
    m_partnershipId = id;
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::setUpdateInterval(UpdateInterval interval)
{
    if (m_updateInterval == interval)
        return;
    m_updateInterval = interval;
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::setSendUpdatesOnDispatch(bool send)
{
    if (m_sendUpdatesOnDispatch == send)
        return;
    m_sendUpdatesOnDispatch = send;
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::clear()
{
    m_providerId = DB::ForeignKey();
    m_customerId = DB::ForeignKey();
    m_partnershipId.clear();
    m_updateInterval = FifteenMinutes;
    m_sendUpdatesOnDispatch = false;
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::parseData(const QVariantMap &record)
{
    if (isNew())
        setId(record.value(QStringLiteral("id")).toString());
    m_providerId = DB::ForeignKey(record.value(QStringLiteral("providerId")).toString());
    m_customerId = DB::ForeignKey(record.value(QStringLiteral("customerId")).toString());
    m_partnershipId = record.value(QStringLiteral("partnershipId")).toString();
    m_updateInterval = enumFromKey<UpdateInterval>(record.value(QStringLiteral("updateInterval")).toString());
    m_sendUpdatesOnDispatch = record.value(QStringLiteral("sendUpdatesOnDispatch")).toBool();
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::loadExisting()
{
    readRecord(QStringLiteral("edi-partnerships/%1").arg(itemId()), [this] { parseData(recordValues); });
}

void EdiPartnershipModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("providerId"), m_providerId);
    params.insert(QStringLiteral("customerId"), m_customerId);
    params.insert(QStringLiteral("partnershipId"), m_partnershipId);
    // An interval that is no key (one the service sent and this client does
    // not know) goes as the empty text.
    insertEnumParam(params, QStringLiteral("updateInterval"), m_updateInterval);
    if (params.value(QStringLiteral("updateInterval")).isNull())
        params.insert(QStringLiteral("updateInterval"), QString());
    params.insert(QStringLiteral("sendUpdatesOnDispatch"), m_sendUpdatesOnDispatch);
    const bool creating = isNew();
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) {
            // Only a created record is read back: it brings the id.
            if (creating && result.isSuccess())
                parseData(firstRowOf(result));
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    if (creating)
        request->post(QStringLiteral("edi-partnerships"), params, 0);
    else
        request->put(QStringLiteral("edi-partnerships/%1").arg(itemId()), params);
}
