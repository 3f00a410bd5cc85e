// The link of an Inbound inspection to its Outbound one, the copy of the
// Outbound values, the attachment tables of both sides and the truck and
// driver suggestions.

#include "VehicleInspectionModel.h"

#include "models/files/FilesListHttpModel.h"
#include "models/files/VehicleInspectionPhotosModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

namespace {

// Used for the request paths and also as the resource name the attachment tables are bound to.
const QString vehicleInspectionModelSidesResource = QStringLiteral("vehicle-inspections");

HttpRequest *vehicleInspectionModelSidesOneShotRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

QVariantMap vehicleInspectionModelSidesFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// A template because the photo and file tables are of different classes that share these two
// calls.
template<class Table> void unbind(Table *table)
{
    table->clearForeignKeys();
    table->clear();
}

} // namespace

void VehicleInspectionModel::setType(Type type)
{
    // Without this return, setting the same type again would drop the link and, with it, the
    // truck, the driver and the copied values.
    if (type == m_type)
        return;
    m_type = type;
    // Marks replies still under way as outdated, since they were requested for the former type.
    nextLinkState();
    // The link does not survive a change of type. The call is needed even when there was no link,
    // because it ends in updateFilterModels, which binds the tables for the new type.
    setOutboundInspectionId(QString());
    Q_EMIT typeChanged();
}

void VehicleInspectionModel::setOutboundInspectionId(const QString &id)
{
    if (id != m_outboundInspectionId.toString()) {
        m_outboundInspectionId = DB::ForeignKey(id);
        nextLinkState();
        if (m_outboundInspectionId.isValid()) {
            // Read after nextLinkState, so the reply is accepted only as long as nothing has moved
            // the state on since this link was set.
            const int state = m_linkState;
            HttpRequest *request = vehicleInspectionModelSidesOneShotRequest();
            connect(request, &HttpRequest::finished, this,
                [this, state](const HttpResult &result) { onOutboundInspectionReply(state, result); });
            request->get(HttpPath::of(vehicleInspectionModelSidesResource, m_outboundInspectionId));
        } else {
            // With no link there is nothing to ask for: truck and driver are emptied at once, and
            // the empty map resets the copied values.
            setTruckId(QString());
            setDriverId(QString());
            fillOutboundInspection(QVariantMap());
        }
        // For a new link this comes before the Outbound record has arrived; its truck, driver and
        // values follow with the reply.
        Q_EMIT outboundInspectionIdChanged();
    }
    // Outside the condition on purpose of the callers: setType and onLoadReply get their tables
    // bound even when the id has not changed.
    updateFilterModels();
}

void VehicleInspectionModel::onOutboundInspectionReply(int state, const HttpResult &result)
{
    // Asked for a link, type or record that has changed since: it would
    // bring another inspection's truck, driver and values.
    if (state != m_linkState)
        return;
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText, TextNormal);
        return;
    }
    const QVariantMap record = vehicleInspectionModelSidesFirstRow(result);
    setTruckId(record.value(QStringLiteral("truckId")).toString());
    setDriverId(record.value(QStringLiteral("driverId")).toString());
    fillOutboundInspection(record);
}

// An empty map is valid input and works as a reset: each missing key reads as 0, false, an empty
// text or an invalid date.
void VehicleInspectionModel::fillOutboundInspection(const QVariantMap &record)
{
    const uint user = record.value(QStringLiteral("userId")).toUInt();
    m_userId2 = user ? DB::ForeignKey(user) : DB::ForeignKey();
    m_date2 = record.value(QStringLiteral("date")).toDateTime();
    m_miles2 = record.value(QStringLiteral("miles")).toInt();
    m_nextOilChange2 = record.value(QStringLiteral("nextOilChange")).toInt();
    // The same checklist entries as for the record itself, but written through the copy members,
    // so the inspection's own answers stay untouched.
    for (const ChecklistItem &item : checklist()) {
        const QString name = QLatin1StringView(item.name);
        this->*item.copy = record.value(name).toBool();
        this->*item.commentCopy = record.value(name + QStringLiteral("Comment")).toString();
    }
    m_key2 = record.value(QStringLiteral("carKeys")).toUInt();
    m_fuelGauge2 = enumFromKey<Gauge>(record.value(QStringLiteral("fuelGauge")).toString());
    m_defGauge2 = enumFromKey<Gauge>(record.value(QStringLiteral("defGauge")).toString());
    m_stickersModel2->setCheckedValues(record.value(QStringLiteral("stickerTypes")).toList());
    Q_EMIT dataChanged();
}

// The outbound tables show the Outbound inspection, be it this record or the linked one, and the
// inbound tables only ever show this record. Inbound 31 linked to 12 binds the outbound tables to
// 12 and the inbound ones to 31, and asks for two sets of counters. Outbound 12 binds its own side
// to 12 and empties the inbound side.
void VehicleInspectionModel::updateFilterModels()
{
    if (m_type == Type::Outbound) {
        m_photosOutboundModel->setForeignKeys(vehicleInspectionModelSidesResource, itemId());
        m_filesOutboundModel->setForeignKeys(vehicleInspectionModelSidesResource, itemId());
        loadCounters(Type::Outbound, itemId());
        unbind(m_photosInboundModel);
        unbind(m_filesInboundModel);
        return;
    }
    // With any other type the four tables stay as they are.
    if (m_type != Type::Inbound)
        return;
    if (m_outboundInspectionId.isValid()) {
        m_photosOutboundModel->setForeignKeys(
            vehicleInspectionModelSidesResource, m_outboundInspectionId.toString());
        m_filesOutboundModel->setForeignKeys(
            vehicleInspectionModelSidesResource, m_outboundInspectionId.toString());
        loadCounters(Type::Outbound, m_outboundInspectionId.toString());
    } else {
        // An Inbound inspection without a link has no Outbound attachments to show, but its own
        // side is still bound below.
        m_photosOutboundModel->clear();
        m_photosOutboundModel->clearForeignKeys();
        m_filesOutboundModel->clear();
        m_filesOutboundModel->clearForeignKeys();
    }
    m_photosInboundModel->setForeignKeys(vehicleInspectionModelSidesResource, itemId());
    m_filesInboundModel->setForeignKeys(vehicleInspectionModelSidesResource, itemId());
    loadCounters(Type::Inbound, itemId());
}

void VehicleInspectionModel::loadCounters(Type side, const QString &id)
{
    // An inspection not stored yet has nothing attached to count.
    if (!DB::ForeignKey(id).isValid())
        return;
    // Carried with the request together with the side, because the reply itself is not asked which
    // tables it belongs to.
    const int state = m_linkState;
    HttpRequest *request = vehicleInspectionModelSidesOneShotRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, state, side](const HttpResult &result) { onCountersReply(state, side, result); },
        Qt::QueuedConnection);
    request->get(HttpPath::of(vehicleInspectionModelSidesResource, id) + QStringLiteral("/counters"));
}

void VehicleInspectionModel::onCountersReply(int state, Type side, const HttpResult &result)
{
    // Outdated counts would land on tables that now show another inspection. A failed request is
    // passed over without a message, and the totals stay as they were.
    if (state != m_linkState || !result.isSuccess())
        return;
    const QVariantMap counts = vehicleInspectionModelSidesFirstRow(result);
    const int files = int(counts.value(QStringLiteral("files")).toUInt());
    const int photos = int(counts.value(QStringLiteral("photos")).toUInt());
    if (side == Type::Outbound) {
        m_filesOutboundModel->setTotalCount(files);
        m_photosOutboundModel->setTotalCount(photos);
    } else if (side == Type::Inbound) {
        m_filesInboundModel->setTotalCount(files);
        m_photosInboundModel->setTotalCount(photos);
    }
}

void VehicleInspectionModel::updateDriverInfo(const QString &email, const QString &driverFullName)
{
    m_driverEmail = email;
    m_driverName = driverFullName;
    Q_EMIT driverInfoChanged();
}

// A suggestion only fills a gap: a truck must be chosen, the driver still empty and no Outbound
// inspection linked, since a link brings its own driver. With truck 7 and no driver, a suggested
// 15 is taken; a later 16 is ignored because the driver is now set.
void VehicleInspectionModel::updateDriverId(const QString &id)
{
    if (!m_truckId.isValid() || m_driverId.isValid() || m_outboundInspectionId.isValid()
        || id == m_driverId.toString())
        return;
    m_driverId = DB::ForeignKey(id);
    Q_EMIT driverChanged();
}

// The mirror of updateDriverId, with the driver known and the truck empty. The two cannot set each
// other off in a loop, as each needs its own field to be empty.
void VehicleInspectionModel::updateTruckId(const QString &id)
{
    if (!m_driverId.isValid() || m_truckId.isValid() || m_outboundInspectionId.isValid()
        || id == m_truckId.toString())
        return;
    m_truckId = DB::ForeignKey(id);
    Q_EMIT truckChanged();
}
