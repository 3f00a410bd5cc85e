// Reading and storing the inspection record.

#include "VehicleInspectionModel.h"

#include "models/lists/MultiComboBoxModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

HttpRequest *vehicleInspectionModelRecordOneShotRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

// A reply without a parser gives an empty map. onLoadReply takes that as a record that was not
// found.
QVariantMap vehicleInspectionModelRecordFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// 0 and what reads as no number give an empty id.
DB::ForeignKey vehicleInspectionModelRecordNumericKey(const QVariant &value)
{
    // For example, "17" gives the key 17, while "abc" or a missing value reads as 0 and gives an
    // empty key.
    const uint id = value.toUInt();
    return id ? DB::ForeignKey(id) : DB::ForeignKey();
}

} // namespace

// A new record needs no request: only the user and the date are preset here, and the other fields
// keep the values they have.
void VehicleInspectionModel::loadNew()
{
    Q_EMIT loaded(false);
    // The inspector picks from the company's users: the signed-in user's record there.
    const uint user = RightsChecker::getInstance()->getUserRecordId();
    m_userId = user ? DB::ForeignKey(user) : DB::ForeignKey();
    m_date = DateHelper::currentServerDateTime();
    Q_EMIT dataChanged();
}

void VehicleInspectionModel::loadExisting()
{
    // Taken before sending and carried with the request, so onLoadReply can tell whether a later
    // load has replaced this one.
    const int load = loadNumber();
    HttpRequest *request = vehicleInspectionModelRecordOneShotRequest();
    // Queued, so the reply is handled from the event loop and not inside get(), even if the
    // request finishes at once.
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) { onLoadReply(load, result); }, Qt::QueuedConnection);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    QUrl url(HttpPath::format(u"vehicle-inspections/%1", itemId()));
    url.setQuery(query);
    request->get(url.toString());
}

void VehicleInspectionModel::onLoadReply(int load, const HttpResult &result)
{
    // A late reply to an earlier load is dropped whole, without even emitting loaded, since it
    // would put another record's values into the fields.
    if (!isLatestLoad(load))
        return;
    // Kept beyond this method: saveModel hands these raw values to insertEnumParam.
    recordValues = vehicleInspectionModelRecordFirstRow(result);
    const QVariantMap &row = recordValues;
    if (result.isSuccess() && !row.isEmpty()) {
        // The order of these setters matters. A changed type clears the outbound link, so the link
        // is set after it. Clearing a link also empties truck and driver, so those follow the
        // link. For an Inbound record linked to 12, setType drops the former link, then 12 is set
        // and its record requested.
        setType(enumFromKey<Type>(row.value(QStringLiteral("type")).toString()));
        m_inboundId = row.value(QStringLiteral("extraData.inboundId")).toString();
        setOutboundInspectionId(row.value(QStringLiteral("outboundInspectionId")).toString());
        m_userId = vehicleInspectionModelRecordNumericKey(row.value(QStringLiteral("userId")));
        setDriverId(row.value(QStringLiteral("driverId")).toString());
        setTruckId(row.value(QStringLiteral("truckId")).toString());
        m_date = row.value(QStringLiteral("date")).toDateTime();
        m_miles = row.value(QStringLiteral("miles")).toInt();
        m_nextOilChange = row.value(QStringLiteral("nextOilChange")).toInt();
        // Each checklist entry carries member pointers, so one loop fills all the flags and
        // comments. The comment's key is the item's name with "Comment" added, and saveModel
        // writes the same pairs.
        for (const ChecklistItem &item : checklist()) {
            const QString name = QLatin1StringView(item.name);
            this->*item.value = row.value(name).toBool();
            this->*item.comment = row.value(name + QStringLiteral("Comment")).toString();
        }
        m_key = row.value(QStringLiteral("carKeys")).toUInt();
        m_fuelGauge = enumFromKey<Gauge>(row.value(QStringLiteral("fuelGauge")).toString());
        m_defGauge = enumFromKey<Gauge>(row.value(QStringLiteral("defGauge")).toString());
        m_stickersModel->setCheckedValues(row.value(QStringLiteral("stickerTypes")).toList());
        Q_EMIT dataChanged();
    } else {
        // The service's own text wins; "Not found!" is used only when there is neither a text nor
        // a row.
        m_errorText = result.errorText;
        if (m_errorText.isEmpty() && row.isEmpty())
            m_errorText = tr("Not found!");
    }
    // Emitted after success and failure alike, so the end of a load is signalled either way.
    Q_EMIT loaded(false);
}

// The tables depend on the type, the link and the record's id, so these must be set before this
// call.
void VehicleInspectionModel::loadTables()
{
    updateFilterModels();
}

// The keys are those onLoadReply reads, so a field added to one method belongs in the other too.
// The values copied from the Outbound inspection are not sent.
void VehicleInspectionModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("userId"), m_userId);
    params.insert(QStringLiteral("outboundInspectionId"), m_outboundInspectionId);
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    // A type or gauge this client has no name for goes back as it came.
    insertEnumParam(params, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("miles"), m_miles);
    params.insert(QStringLiteral("nextOilChange"), m_nextOilChange);
    for (const ChecklistItem &item : checklist()) {
        const QString name = QLatin1StringView(item.name);
        params.insert(name, this->*item.value);
        params.insert(name + QStringLiteral("Comment"), this->*item.comment);
    }
    params.insert(QStringLiteral("carKeys"), m_key);
    insertEnumParam(
        params, QStringLiteral("fuelGauge"), m_fuelGauge, recordValues, QStringLiteral("fuelGauge"));
    insertEnumParam(params, QStringLiteral("defGauge"), m_defGauge, recordValues, QStringLiteral("defGauge"));
    params.insert(QStringLiteral("stickerTypes"), m_stickersModel->checkedValues());

    // Noted before sending, because onSaveReply gives the record its id and isNew() could no
    // longer tell a creation from an update.
    const bool creating = isNew();
    HttpRequest *request = vehicleInspectionModelRecordOneShotRequest();
    connect(request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) { onSaveReply(creating, result); });
    if (creating)
        request->post(QStringLiteral("vehicle-inspections"), params, 0);
    else
        request->put(HttpPath::format(u"vehicle-inspections/%1", itemId()), params);
}

void VehicleInspectionModel::onSaveReply(bool creating, const HttpResult &result)
{
    if (creating) {
        setId(vehicleInspectionModelRecordFirstRow(result).value(QStringLiteral("id")).toString());
        // Until now the tables could not be bound to a stored record; with the id set they are
        // bound to it and their counters requested.
        updateFilterModels();
    }
    m_errorText = result.errorText;
    // Success needs both a zero status and an empty error text.
    if (result.status != 0)
        Q_EMIT saved(false);
    else
        Q_EMIT saved(m_errorText.isEmpty());
}
