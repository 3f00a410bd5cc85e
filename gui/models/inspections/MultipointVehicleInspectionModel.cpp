/*
 * Loads, edits and saves one multipoint inspection over HTTP. loadExisting sends a request whose
 * reply fills the fields in onLoadReply, loadNew fills in the defaults without a request, and
 * saveModel posts or puts the fields and ends in onSaveReply. Clearing, loading and saving all
 * walk the same checklist table, so the points are handled alike in the three places. The photos
 * live in a model of their own, which is tied to the record by onIdChanged and gets its total from
 * the counters reply.
 */
#include "MultipointVehicleInspectionModel.h"

#include "models/files/PhotosHttpModel.h"
#include "models/tables/TableModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Serves both as the path of the requests and as the owner name under which the photos are keyed,
// so a change here affects both.
const QString multipointVehicleInspectionModelResource = QStringLiteral("multipoint-inspections");

// The callers keep no pointer once the request is started and never delete it, so auto-delete has
// to be set; without it each load, save or counter request would leak.
HttpRequest *multipointVehicleInspectionModelOneShotRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

// A reply without a parser gives an empty map, so lookups on it yield invalid values that convert
// to 0, false or empty text.
QVariantMap multipointVehicleInspectionModelFirstRow(const HttpResult &result)
{
    return result.parser ? result.parser->first() : QVariantMap();
}

// A null, missing or non-numeric value converts to 0, and 0 becomes an empty key: 17 gives the key
// 17, while null gives no key.
DB::ForeignKey multipointVehicleInspectionModelNumericKey(const QVariant &value)
{
    const uint id = value.toUInt();
    return id ? DB::ForeignKey(id) : DB::ForeignKey();
}

} // namespace

// The photos model gets this model as its parent, so the destructor has nothing to delete.
MultipointVehicleInspectionModel::MultipointVehicleInspectionModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/MultipointVehicleInspectionPage.qml"), parent)
    , m_photosModel(new PhotosHttpModel(QStringLiteral("multipoint_inspection_photos"), this))
{ }

MultipointVehicleInspectionModel::~MultipointVehicleInspectionModel() = default;

const std::array<MultipointVehicleInspectionModel::ChecklistItem, 22> &
MultipointVehicleInspectionModel::checklist()
{
    using M = MultipointVehicleInspectionModel;
    // Built once, on the first call, and shared by all instances, since it holds pointers to
    // members and not to any object. The name is the field name in requests and replies, and with
    // "Comment" added it names the comment field: "glass" goes with "glassComment". Keep the size
    // equal to the number of rows: with too few rows the rest would hold null pointers, which the
    // loops would then follow.
    static const std::array<ChecklistItem, 22> items { {
        { "oilLevel", &M::m_oilLevel, &M::m_oilLevelComment },
        { "powerSteeringFluid", &M::m_powerSteeringFluid, &M::m_powerSteeringFluidComment },
        { "coolantOilLeaks", &M::m_coolantOilLeaks, &M::m_coolantOilLeaksComment },
        { "beltsHoses", &M::m_beltsHoses, &M::m_beltsHosesComment },
        { "headlamps", &M::m_headlamps, &M::m_headlampsComment },
        { "turnSignals", &M::m_turnSignals, &M::m_turnSignalsComment },
        { "clearanceLight", &M::m_clearanceLight, &M::m_clearanceLightComment },
        { "brakeLights", &M::m_brakeLights, &M::m_brakeLightsComment },
        { "backUpLights", &M::m_backUpLights, &M::m_backUpLightsComment },
        { "utilityLights", &M::m_utilityLights, &M::m_utilityLightsComment },
        { "apuUnit", &M::m_apuUnit, &M::m_apuUnitComment },
        { "glass", &M::m_glass, &M::m_glassComment },
        { "washerWipes", &M::m_washerWipes, &M::m_washerWipesComment },
        { "acHeaterDefroster", &M::m_acHeaterDefroster, &M::m_acHeaterDefrosterComment },
        { "hornCityAir", &M::m_hornCityAir, &M::m_hornCityAirComment },
        { "tireInflation", &M::m_tireInflation, &M::m_tireInflationComment },
        { "batteriesVisualInspection", &M::m_batteriesVisualInspection,
            &M::m_batteriesVisualInspectionComment },
        { "pitmanArm", &M::m_pitmanArm, &M::m_pitmanArmComment },
        { "transmissionOilHose", &M::m_transmissionOilHose, &M::m_transmissionOilHoseComment },
        { "clutchAdjustmentsGreaseHose", &M::m_clutchAdjustmentsGreaseHose,
            &M::m_clutchAdjustmentsGreaseHoseComment },
        { "reverseOilCoolant", &M::m_reverseOilCoolant, &M::m_reverseOilCoolantComment },
        { "annualInspection", &M::m_annualInspection, &M::m_annualInspectionComment },
    } };
    return items;
}

TableModel *MultipointVehicleInspectionModel::photosModel() const
{
    return m_photosModel;
}

void MultipointVehicleInspectionModel::setKey(DB::ForeignKey &key, const QString &id)
{
    // The text is turned into a key before comparing, so setting the same id again emits nothing
    // and bound pages do not update in circles.
    const DB::ForeignKey value(id);
    if (value == key)
        return;
    key = value;
    Q_EMIT dataChanged();
}

void MultipointVehicleInspectionModel::clear()
{
    // Emits no signal itself; dataChanged comes from loadNew or onLoadReply once the fields are
    // filled.
    m_userId = m_customerId = m_truckId = m_trailerId = m_workOrderId = DB::ForeignKey();
    m_date = QDateTime();
    m_miles = m_nextPm = 0;
    m_steerTiresThreadRh.clear();
    m_steerTiresThreadLh.clear();
    for (const ChecklistItem &item : checklist()) {
        this->*item.value = false;
        (this->*item.comment).clear();
    }
}

void MultipointVehicleInspectionModel::loadNew()
{
    Q_EMIT loaded(false);
    // The inspector picks from the company's users: the signed-in user's record there.
    const uint user = RightsChecker::getInstance()->getUserRecordId();
    // Without a user record the id is 0 and the inspector is left empty instead of becoming the
    // key 0.
    m_userId = user ? DB::ForeignKey(user) : DB::ForeignKey();
    m_date = DateHelper::currentServerDateTime();
    Q_EMIT dataChanged();
}

void MultipointVehicleInspectionModel::loadExisting()
{
    // The number travels with the request so that the reply can be matched to its load: if load 4
    // is the latest when the reply to load 3 arrives, that reply is dropped.
    const int load = loadNumber();
    HttpRequest *request = multipointVehicleInspectionModelOneShotRequest();
    // The queued connection runs the handler later from the event loop, and with this model as the
    // context it does not run once the model is destroyed.
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) { onLoadReply(load, result); }, Qt::QueuedConnection);
    QUrlQuery query;
    HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("workOrders"), true } }, true);
    QUrl url(HttpPath::of(multipointVehicleInspectionModelResource, itemId()));
    url.setQuery(query);
    request->get(url.toString());
}

void MultipointVehicleInspectionModel::onLoadReply(int load, const HttpResult &result)
{
    // Has to come first, or a late reply for an earlier record would overwrite recordValues and
    // the fields of the current one.
    if (!isLatestLoad(load))
        return;
    recordValues = multipointVehicleInspectionModelFirstRow(result);
    const QVariantMap &row = recordValues;
    // A successful reply without a row counts as a failure too and ends in "Not found!" unless the
    // service sent a text.
    if (result.isSuccess() && !row.isEmpty()) {
        m_userId = multipointVehicleInspectionModelNumericKey(row.value(QStringLiteral("userId")));
        m_customerId = multipointVehicleInspectionModelNumericKey(row.value(QStringLiteral("customerId")));
        m_truckId = multipointVehicleInspectionModelNumericKey(row.value(QStringLiteral("truckId")));
        m_trailerId = multipointVehicleInspectionModelNumericKey(row.value(QStringLiteral("trailerId")));
        m_date = row.value(QStringLiteral("date")).toDateTime();
        m_miles = row.value(QStringLiteral("miles")).toInt();
        m_nextPm = row.value(QStringLiteral("nextPm")).toInt();
        m_steerTiresThreadRh = row.value(QStringLiteral("steerTiresThreadRh")).toString();
        m_steerTiresThreadLh = row.value(QStringLiteral("steerTiresThreadLh")).toString();
        for (const ChecklistItem &item : checklist()) {
            const QString name = QLatin1StringView(item.name);
            this->*item.value = row.value(name).toBool();
            this->*item.comment = row.value(name + QStringLiteral("Comment")).toString();
        }
        // Built from the text and not through the numeric helper, so this id does not have to be a
        // number.
        m_workOrderId = DB::ForeignKey(row.value(QStringLiteral("workOrderId")).toString());
        Q_EMIT dataChanged();
    } else {
        m_errorText = result.errorText;
        if (m_errorText.isEmpty() && row.isEmpty())
            m_errorText = tr("Not found!");
    }
    // Sent on success and failure alike, after the fields or the error text are set, so listeners
    // can read either.
    Q_EMIT loaded(false);
}

void MultipointVehicleInspectionModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("userId"), m_userId);
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("customerId"), m_customerId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("trailerId"), m_trailerId);
    params.insert(QStringLiteral("miles"), m_miles);
    params.insert(QStringLiteral("nextPm"), m_nextPm);
    params.insert(QStringLiteral("steerTiresThreadRh"), m_steerTiresThreadRh);
    params.insert(QStringLiteral("steerTiresThreadLh"), m_steerTiresThreadLh);
    for (const ChecklistItem &item : checklist()) {
        const QString name = QLatin1StringView(item.name);
        params.insert(name, this->*item.value);
        params.insert(name + QStringLiteral("Comment"), this->*item.comment);
    }
    // Read before sending and carried to the reply, because onSaveReply sets the id and has to
    // know which kind of save it answers.
    const bool creating = isNew();
    HttpRequest *request = multipointVehicleInspectionModelOneShotRequest();
    connect(request, &HttpRequest::finished, this,
        [this, creating](const HttpResult &result) { onSaveReply(creating, result); });
    if (creating)
        request->post(multipointVehicleInspectionModelResource, params, 0);
    else
        request->put(HttpPath::of(multipointVehicleInspectionModelResource, itemId()), params);
}

void MultipointVehicleInspectionModel::onSaveReply(bool creating, const HttpResult &result)
{
    // Only a create takes its id from the reply, and it does so before saved is emitted, so
    // listeners already find the new id. An update keeps the id it has.
    if (creating)
        setId(multipointVehicleInspectionModelFirstRow(result).value(QStringLiteral("id")).toString());
    m_errorText = result.errorText;
    Q_EMIT saved(result.isSuccess());
}

void MultipointVehicleInspectionModel::onIdChanged()
{
    m_photosModel->setForeignKeys(multipointVehicleInspectionModelResource, itemId());
}

void MultipointVehicleInspectionModel::loadTabsCounters()
{
    HttpRequest *request = multipointVehicleInspectionModelOneShotRequest();
    connect(request, &HttpRequest::finished, this, &MultipointVehicleInspectionModel::onCountersReply,
        Qt::QueuedConnection);
    request->get(HttpPath::of(multipointVehicleInspectionModelResource, itemId(), "counters"));
}

void MultipointVehicleInspectionModel::onCountersReply(const HttpResult &result)
{
    // A failed request leaves the earlier photo count in place; a successful one without a
    // "photos" value sets it to 0.
    if (!result.isSuccess())
        return;
    m_photosModel->setTotalCount(
        multipointVehicleInspectionModelFirstRow(result).value(QStringLiteral("photos")).toInt());
}

#include "moc_MultipointVehicleInspectionModel.cpp"
