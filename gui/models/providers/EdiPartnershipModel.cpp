/*
 * Edits one EDI partnership, with the update interval held as a plain number of minutes. Loading
 * passes the service's record to parseData, which also keeps the whole record in recordValues.
 * saveModel needs that record to send back an interval the enum does not know. A new partnership
 * is posted and takes its id from the reply; an existing one is put and its reply is not read back
 * into the fields.
 */
#include "EdiPartnershipModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpPath.h"

namespace {

// The choices for the interval, in the order they are added to the chooser. A new interval needs
// an enumerator, an entry here and a case in getUpdateIntervalName, or its entry has no label.
constexpr EdiPartnershipModel::UpdateInterval intervals[]
    = { EdiPartnershipModel::None, EdiPartnershipModel::FifteenMinutes, EdiPartnershipModel::ThirtyMinutes,
          EdiPartnershipModel::OneHour, EdiPartnershipModel::TwoHours, EdiPartnershipModel::ThreeHours,
          EdiPartnershipModel::FourHours, EdiPartnershipModel::OneDay };

} // namespace

EdiPartnershipModel::EdiPartnershipModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/EdiPartnershipPage.qml"), parent)
    , m_intervals(new ComboBoxListModel(this))
{
    for (UpdateInterval interval : intervals)
        m_intervals->addItem(getUpdateIntervalName(interval), int(interval));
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
    // Reached for a number without a case, such as the -1 of an unknown interval.
    return {};
}

// The text is turned into a key before comparing, so the check uses the same form as the stored
// field.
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
    if (id == m_partnershipId)
        return;
    m_partnershipId = id;
    Q_EMIT dataChanged();
}

// Accepts a number outside the enum as well, since the field must be able to hold -1.
void EdiPartnershipModel::setUpdateInterval(int minutes)
{
    if (minutes == m_updateInterval)
        return;
    m_updateInterval = minutes;
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::setSendUpdatesOnDispatch(bool send)
{
    if (send == m_sendUpdatesOnDispatch)
        return;
    m_sendUpdatesOnDispatch = send;
    Q_EMIT dataChanged();
}

bool EdiPartnershipModel::creating() const
{
    return isNew();
}

void EdiPartnershipModel::clear()
{
    // The old record has to go too, or saveModel could draw on the interval of the partnership
    // edited before.
    recordValues.clear();
    m_providerId = DB::ForeignKey();
    m_customerId = DB::ForeignKey();
    m_partnershipId.clear();
    m_updateInterval = FifteenMinutes;
    m_sendUpdatesOnDispatch = false;
    Q_EMIT dataChanged();
}

// Writes the fields directly, so that dataChanged is sent once, when the whole record is in place.
// A field missing from the record becomes empty, or false for the dispatch switch.
void EdiPartnershipModel::parseData(const QVariantMap &record)
{
    // Must come while the model still counts as new; an existing record keeps the id it was opened
    // with.
    if (creating())
        setId(record.value(QStringLiteral("id")).toString());
    // Kept as received, because the number below cannot hold the name of an unknown interval.
    recordValues = record;
    m_providerId = DB::ForeignKey(record.value(QStringLiteral("providerId")).toString());
    m_customerId = DB::ForeignKey(record.value(QStringLiteral("customerId")).toString());
    m_partnershipId = record.value(QStringLiteral("partnershipId")).toString();
    // The service sends the enumerator's name: "OneHour" becomes 60, while a name that is not in
    // the enum becomes -1.
    m_updateInterval
        = int(enumFromKey<UpdateInterval>(record.value(QStringLiteral("updateInterval")).toString()));
    m_sendUpdatesOnDispatch = record.value(QStringLiteral("sendUpdatesOnDispatch")).toBool();
    Q_EMIT dataChanged();
}

void EdiPartnershipModel::loadExisting()
{
    // Remembers which load this request belongs to. If another load starts before the reply
    // arrives, isLatestLoad turns the old reply away and neither the fields nor the page hear of
    // it.
    const int load = loadNumber();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            if (!isLatestLoad(load))
                return;
            if (result.isSuccess())
                parseData(result.parser ? result.parser->first() : QVariantMap());
            else
                m_errorText = result.errorText;
            // Sent after a failure as well, when the fields keep their values and m_errorText
            // holds the reason.
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(HttpPath::of(QStringLiteral("edi-partnerships"), itemId()));
}

void EdiPartnershipModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("providerId"), m_providerId);
    params.insert(QStringLiteral("customerId"), m_customerId);
    params.insert(QStringLiteral("partnershipId"), m_partnershipId);
    // An interval this client does not know goes back as the service sent it.
    insertEnumParam(params, QStringLiteral("updateInterval"), UpdateInterval(m_updateInterval), recordValues,
        QStringLiteral("updateInterval"));
    params.insert(QStringLiteral("sendUpdatesOnDispatch"), m_sendUpdatesOnDispatch);
    // Fixed before sending, so that the reply is handled according to the request that was made,
    // even if the model has an id by then.
    const bool posting = creating();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, posting](const HttpResult &result) {
            if (posting && result.isSuccess())
                parseData(result.parser ? result.parser->first() : QVariantMap());
            // A failed save leaves the fields as typed. The message is stored before saved is
            // emitted, so that listeners can show it.
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    if (posting)
        request->post(QStringLiteral("edi-partnerships"), params, 0);
    else
        request->put(HttpPath::of(QStringLiteral("edi-partnerships"), itemId()), params);
}

#include "moc_EdiPartnershipModel.cpp"
