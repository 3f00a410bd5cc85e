/*
 * Holds the form state of one empty move, fills it from the service and posts it back. loadNew
 * gets the driver groups first and the new move's data second, and applyNewMoveInfo spreads that
 * reply over the fields. A destination is set through setDestinationId, after which
 * addDestinationInfo asks for the leg's distance. Load and distance replies arrive later through
 * the event loop and carry a number, so that an outdated one is dropped. The order and movement
 * ids must be set before loading or saving, since both build their paths from them.
 */
#include "DispatchEmptyMoveModel.h"

#include "DriverGroupsLoader.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

DispatchEmptyMoveModel::DispatchEmptyMoveModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , m_trucksModel(new ComboBoxListModel(this))
    , groupsLoader(new DriverGroupsLoader(m_driverGroupsModel, this))
{
    // A failed group load is reported here but does not stop the form: the loader still runs the
    // waiting step, so the move info is requested without group choices.
    connect(groupsLoader, &DriverGroupsLoader::failed, this,
        [this](const QString &text) { Q_EMIT error(text, TextNormal); });
}

QAbstractListModel *DispatchEmptyMoveModel::trucksModel() const
{
    return m_trucksModel;
}

void DispatchEmptyMoveModel::setEndDate(const QDateTime &value)
{
    // The equality test, here and in the other setters, keeps a two-way binding from echoing a
    // value back and forth.
    if (m_endDate == value)
        return;
    m_endDate = value;
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::setStartDate(const QDateTime &value)
{
    if (m_startDate == value)
        return;
    m_startDate = value;
    Q_EMIT dataChanged();
}

// Stores the key and signals, no more. The distance is asked for in addDestinationInfo, which
// therefore has to come after this call.
void DispatchEmptyMoveModel::setDestinationId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_destinationId == key)
        return;
    m_destinationId = key;
    Q_EMIT destinationChanged();
}

void DispatchEmptyMoveModel::setNewTrailerId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_newTrailerId == key)
        return;
    m_newTrailerId = key;
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::setTruckId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_truckId == key)
        return;
    m_truckId = key;
    // Comes before the signal, so that listeners already find the calculating flag, or the zero
    // distance, that belongs to the new truck.
    calculateDistance();
    Q_EMIT truckIdChanged();
}

void DispatchEmptyMoveModel::setTrailerId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_trailerId == key)
        return;
    m_trailerId = key;
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::setOriginId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_originId == key)
        return;
    m_originId = key;
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::setDestinationFullLocationName(const QString &name)
{
    if (m_destinationFullLocationName == name)
        return;
    m_destinationFullLocationName = name;
    Q_EMIT fullLocationNameChanged();
}

void DispatchEmptyMoveModel::setOrderId(uint id)
{
    if (m_orderId == id)
        return;
    m_orderId = id;
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::setMovementId(uint id)
{
    if (m_movementId == id)
        return;
    m_movementId = id;
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::setDistance(double value)
{
    if (m_distance == value)
        return;
    m_distance = value;
    Q_EMIT distanceChanged();
}

void DispatchEmptyMoveModel::setDropAndHookTrailer(bool value)
{
    if (m_dropAndHookTrailer == value)
        return;
    m_dropAndHookTrailer = value;
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::setDropTrailerEnabled(bool value)
{
    if (m_dropTrailerEnabled == value)
        return;
    m_dropTrailerEnabled = value;
    Q_EMIT dropTrailerEnabledChanged();
}

void DispatchEmptyMoveModel::setDistanceCalculating(bool value)
{
    if (m_distanceCalculating == value)
        return;
    m_distanceCalculating = value;
    Q_EMIT distanceCalculatingChanged();
}

// Resets every field of m_route but the distance: a route with distance 120 and toll cost 8
// becomes 120 and 0. With the polyline gone, insertInto adds no route fields to a save.
void DispatchEmptyMoveModel::clearRouteDetails()
{
    const double distance = m_route.distance;
    m_route = LegRoute();
    m_route.distance = distance; // the distance has a property of its own
}

void DispatchEmptyMoveModel::addDestinationInfo(const QString &fullAddress, bool dropAndHook)
{
    calculateDistance();
    const bool limited
        = ConfigurationManager::getInstance()->getValue(ConfigurationManager::TrailerDropLimitation).toBool();
    // With the limitation on, dropping needs both a drop-and-hook location and a valid destination
    // key; with it off, dropping is enabled whatever the arguments are.
    setDropTrailerEnabled(limited ? dropAndHook && m_destinationId.isValid() : true);
    m_destinationFullLocationName = fullAddress;
    Q_EMIT fullLocationNameChanged();
}

void DispatchEmptyMoveModel::calculateDistance()
{
    // Counted up even when no request follows, so that a reply still under way cannot overwrite
    // the zero set below. If request 4 is running when the truck is cleared, the count becomes 5
    // and reply 4 returns without touching anything.
    const quint64 serial = ++distanceRequestCount;
    if (!m_destinationId.isValid() || !m_truckId.isValid() || m_originId == m_destinationId) {
        clearRouteDetails();
        setDistance(0);
        setDistanceCalculating(false);
        return;
    }
    setDistanceCalculating(true);
    // The keys as they are sent; the members may have changed by the time the answer comes.
    const DB::ForeignKey origin = m_originId, destination = m_destinationId, truck = m_truckId;
    LegRoute::request(origin, destination, this,
        [this, serial, origin, destination, truck](const LegRoute &route, const QString &text) {
            if (serial != distanceRequestCount)
                return; // a newer request owns the state
            // The serial covers only calls of calculateDistance. setDestinationId and setOriginId
            // change a key without calling it, so the keys are compared too and a route between
            // former locations is not taken over.
            if (text.isEmpty() && origin == m_originId && destination == m_destinationId
                && truck == m_truckId) {
                setDistance(route.distance);
                m_route = route;
                m_route.milesPerState = QVariant(); // an empty move keeps no per-state miles
            } else {
                clearRouteDetails();
                setDistance(0);
                if (!text.isEmpty())
                    Q_EMIT error(text, TextNormal);
            }
            // Reached on success and failure alike, but not by an outdated reply: the flag then
            // belongs to the newer call.
            setDistanceCalculating(false);
        });
}

void DispatchEmptyMoveModel::clear()
{
    // Plain assignments instead of setters, so that dataChanged goes out once at the end and not
    // for each field.
    m_dropAndHookTrailer = false;
    m_newTrailerId = DB::ForeignKey();
    m_originId = DB::ForeignKey();
    m_trailerId = DB::ForeignKey();
    setDropTrailerEnabled(false);
    m_startDate = QDateTime();
    m_endDate = QDateTime();
    clearRouteDetails();
    setDestinationId(QString());
    // The truck is reset first, which sends calculateDistance into its branch without a request:
    // distance 0, flag off, running reply outdated. With no truck set there is no running request
    // to outdate.
    if (m_truckId.isValid()) {
        m_truckId = DB::ForeignKey();
        calculateDistance();
        Q_EMIT truckIdChanged();
    }
    Q_EMIT dataChanged();
}

void DispatchEmptyMoveModel::loadNew()
{
    const int load = loadNumber();
    // The groups come first because checkGroups does nothing on an empty choice list. The load
    // number is checked again as another load may have started during the wait.
    groupsLoader->load([this, load] {
        if (isLatestLoad(load))
            requestNewMoveInfo();
    });
}

void DispatchEmptyMoveModel::requestNewMoveInfo()
{
    // Emptied so that the truck of the coming reply is the only entry.
    m_trucksModel->clear();
    const int load = loadNumber();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            if (!isLatestLoad(load))
                return;
            if (result.isSuccess())
                applyNewMoveInfo(result.parser ? result.parser->first() : QVariantMap());
            else
                m_errorText = result.errorText.isEmpty() ? tr("Not found!") : result.errorText;
            // Sent after success and failure; m_errorText is set by then, so a listener can read
            // it.
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"orders/%1/movements/%2/new-empty-move-info", m_orderId, m_movementId));
}

void DispatchEmptyMoveModel::applyNewMoveInfo(const QVariantMap &row)
{
    const DB::ForeignKey truck(row.value(QStringLiteral("truckId")).toString());
    // Must be in place before calculateDistance below, which takes the origin from this member.
    m_originId = DB::ForeignKey(row.value(QStringLiteral("locationEndId")).toString());
    m_trailerId = DB::ForeignKey(row.value(QStringLiteral("trailerId")).toString());
    m_startDate = row.value(QStringLiteral("dateTo")).toDateTime();
    // Added before truckIdChanged, so that a list bound to the id already has the entry to select.
    m_trucksModel->addItem(row.value(QStringLiteral("unitNumber")).toString(), truck.toString());
    groupsLoader->checkGroups(row.value(QStringLiteral("driverGroups")));
    if (truck != m_truckId) {
        m_truckId = truck;
        calculateDistance();
        Q_EMIT truckIdChanged();
    }
    Q_EMIT dataChanged();
    Q_EMIT fullLocationNameChanged();
}

void DispatchEmptyMoveModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("endDate"), m_endDate);
    params.insert(QStringLiteral("emptyDistance"), m_distance);
    // The distance above is sent in any case, the route fields only when the route has a polyline;
    // false leaves out the per-state miles.
    m_route.insertInto(params, false);
    params.insert(QStringLiteral("locationId"), m_destinationId);
    params.insert(QStringLiteral("dropAndHookTrailer"), m_dropAndHookTrailer);
    params.insert(QStringLiteral("newTrailerId"), m_newTrailerId);
    params.insert(
        QStringLiteral("driverGroups"), m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            m_errorText = result.errorText;
            // An error status counts as a failure even without a message.
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    // The path names the movement that the new move follows; truck, trailer, origin and start date
    // are not among the parameters. The final 0 means no retries, as for the distance request.
    request->post(
        HttpPath::format(u"orders/%1/movements/%2/add-empty-move", m_orderId, m_movementId), params, 0);
}

#include "moc_DispatchEmptyMoveModel.cpp"
