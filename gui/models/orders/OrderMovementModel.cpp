/*
 * Loads one movement, takes edits to it and writes it back. Loading has two steps, driver groups
 * first and the movement second, because applyMovement checks groups in the list that the first
 * step fills. Answers can arrive late, so each load compares its load number and each distance
 * request its serial before touching the state. Choosing an origin requests the distance, and the
 * resulting m_route and m_distance are what saveModel later sends.
 */
#include "OrderMovementModel.h"

#include "DriverGroupsLoader.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/settlements/SettlementItemsListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonObject>
#include <QUrlQuery>

namespace {

// A missing or non-numeric value reads as 0, so an absent column gives the key built from 0.
DB::ForeignKey orderMovementModelKeyOf(const QVariantMap &row, const QString &name)
{
    return DB::ForeignKey(row.value(name).toUInt());
}

} // namespace

// The groups model has to exist before the loader that receives it, which relies on the order of
// the two members in the class. The two configuration flags are read once here, so a later change
// of the settings shows only in a new model.
OrderMovementModel::OrderMovementModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , groupsLoader(new DriverGroupsLoader(m_driverGroupsModel, this))
{
    const ConfigurationManager *config = ConfigurationManager::getInstance();
    m_trailerNotRequired = config->getValue(ConfigurationManager::TrailerNotRequired).toBool();
    m_driverNotRequired = config->getValue(ConfigurationManager::DriverNotRequired).toBool();
    connect(groupsLoader, &DriverGroupsLoader::failed, this, [this](const QString &text) {
        m_errorText = text;
        Q_EMIT error(text, TextNormal);
    });
}

// Serves the ids that report through dataChanged. The text is converted first and the keys are
// compared, so setting the same id again emits nothing.
void OrderMovementModel::setKey(DB::ForeignKey &key, const QString &text)
{
    const DB::ForeignKey value(text);
    if (key == value)
        return;
    key = value;
    Q_EMIT dataChanged();
}

void OrderMovementModel::setOrderId(const QString &id)
{
    setKey(m_orderId, id);
}

void OrderMovementModel::setDriverId(const QString &id)
{
    setKey(m_driverId, id);
}

void OrderMovementModel::setCoDriverId(const QString &id)
{
    setKey(m_coDriverId, id);
}

void OrderMovementModel::setCarrierId(const QString &id)
{
    setKey(m_carrierId, id);
}

void OrderMovementModel::setCoordinatorId(const QString &id)
{
    setKey(m_coordinatorId, id);
}

// Does not use setKey because the trailer has its own signal.
void OrderMovementModel::setTrailerId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_trailerId == key)
        return;
    m_trailerId = key;
    Q_EMIT trailerIdChanged();
}

void OrderMovementModel::setDistance(double value)
{
    if (m_distance == value)
        return;
    m_distance = value;
    Q_EMIT distanceChanged();
}

void OrderMovementModel::setTargetCost(double value)
{
    if (m_targetCost == value)
        return;
    m_targetCost = value;
    Q_EMIT dataChanged();
}

void OrderMovementModel::setDistanceCalculating(bool value)
{
    if (m_distanceCalculating == value)
        return;
    m_distanceCalculating = value;
    Q_EMIT distanceCalculatingChanged();
}

void OrderMovementModel::setIsOldOrder(bool value)
{
    if (m_isOldOrder == value)
        return;
    m_isOldOrder = value;
    Q_EMIT dataChanged();
}

void OrderMovementModel::setPowerOnly(bool value)
{
    if (m_powerOnly == value)
        return;
    m_powerOnly = value;
    Q_EMIT dataChanged();
}

void OrderMovementModel::setIsLtlOrder(bool value)
{
    if (m_isLtlOrder == value)
        return;
    m_isLtlOrder = value;
    Q_EMIT dataChanged();
}

// Leaves m_distance as it is and emits nothing; a caller that also wants the distance gone has to
// call setDistance(0), as setOriginId does.
void OrderMovementModel::clearRouteDetails()
{
    m_route = LegRoute();
}

bool OrderMovementModel::settlementGenerated(int settlementId, const QString &skipMark)
{
    if (settlementId == 0)
        return false;
    return SettlementItemsListModel::skipMarkFromKey(skipMark)
        != int(SettlementItemsListModel::SettlementSkipMark::NoSkip);
}

// For edits only: it emits modified and asks for a new distance. applyMovement writes m_originId
// directly, so loading does neither. The old route and distance are dropped before the request, so
// a save made while it runs does not send values of the former origin.
void OrderMovementModel::setOriginId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (m_originId == key)
        return;
    m_originId = key;
    Q_EMIT modified();
    clearRouteDetails();
    setDistance(0);
    // Raised on every change, even if no request follows, so that an answer still on its way
    // becomes outdated. If the first origin asks with serial 1 and the second with 2, the first
    // answer finds 1 != 2 and is ignored.
    const quint64 serial = ++distanceRequestCount;
    if (m_originId.isValid() && m_destinationId.isValid() && m_originId != m_destinationId) {
        setDistanceCalculating(true);
        const DB::ForeignKey origin = m_originId, destination = m_destinationId;
        LegRoute::request(origin, destination, this,
            [this, serial, origin, destination](const LegRoute &route, const QString &text) {
                if (serial != distanceRequestCount)
                    return; // a newer origin owns the state
                // applyMovement can replace both ends without raising the serial, so the keys are
                // compared as well: the distance is taken only if it belongs to the leg now shown.
                if (text.isEmpty() && origin == m_originId && destination == m_destinationId) {
                    m_route = route;
                    setDistance(route.distance);
                } else {
                    clearRouteDetails();
                    setDistance(0);
                    // The user sees why the leg has no distance instead of saving a silent 0.
                    if (!text.isEmpty())
                        Q_EMIT error(text, TextNormal);
                }
                setDistanceCalculating(false);
            });
    } else {
        // With an end missing or both ends equal there is nothing to ask for. The indicator is
        // switched off here because an earlier request's answer will be ignored and so cannot do
        // it.
        setDistanceCalculating(false);
    }
    Q_EMIT originIdChanged();
}

void OrderMovementModel::loadNew()
{
    groupsLoader->load([this] { Q_EMIT loaded(false); });
}

// The load number is taken before the groups are requested. If another load starts meanwhile, the
// callback finds its number outdated and does not request the movement.
void OrderMovementModel::loadExisting()
{
    const int load = loadNumber();
    groupsLoader->load([this, load] {
        if (isLatestLoad(load))
            requestMovement();
    });
}

void OrderMovementModel::requestMovement()
{
    const int load = loadNumber();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("extraData"), QStringLiteral("true"));
    HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("driverGroups"), true } }, true);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    QList<std::pair<QString, QString>> items;
    // The relations are written into a QUrlQuery, while the request takes pairs, so the items are
    // copied over in decoded form.
    const auto queryItems = query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : queryItems)
        items.append({ item.first, item.second });
    request->setUrlQueryItems(items);
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            if (!isLatestLoad(load))
                return;
            recordValues = result.parser ? result.parser->first() : QVariantMap();
            // A successful answer without a record counts as a failure too and gets the "Not
            // found!" text, as there is no error text from the service. loaded is emitted in
            // either case.
            if (result.isSuccess() && !recordValues.isEmpty())
                applyMovement(recordValues);
            else
                m_errorText = result.errorText.isEmpty() && recordValues.isEmpty() ? tr("Not found!")
                                                                                   : result.errorText;
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"orders/%1/movements/%2", m_orderId.toString(), itemId()));
}

// Most members are assigned directly, so that listeners get one dataChanged when the whole row is
// in place and not one for each field. Trailer and distance use their setters because they have
// signals of their own.
void OrderMovementModel::applyMovement(const QVariantMap &row)
{
    m_driverId = orderMovementModelKeyOf(row, QStringLiteral("driverId"));
    m_coDriverId = orderMovementModelKeyOf(row, QStringLiteral("coDriverId"));
    m_carrierId = orderMovementModelKeyOf(row, QStringLiteral("carrierId"));
    setTrailerId(row.value(QStringLiteral("trailerId")).toString());
    m_coordinatorId = orderMovementModelKeyOf(row, QStringLiteral("coordinatorId"));
    m_originId = orderMovementModelKeyOf(row, QStringLiteral("locationId"));
    m_initOriginId = m_originId;
    // Route details belong to a requested leg, not to the stored row; left in place, they would go
    // out with the next save.
    clearRouteDetails();
    m_destinationId = orderMovementModelKeyOf(row, QStringLiteral("locationEndId"));
    setDistance(row.value(QStringLiteral("distance")).toDouble());
    m_targetCost = row.value(QStringLiteral("payUnit")).toDouble();
    m_driverSettlementGenerated = settlementGenerated(row.value(QStringLiteral("driverSettlementId")).toInt(),
        row.value(QStringLiteral("settlementDriverSkipped")).toString());
    m_coDriverSettlementGenerated
        = settlementGenerated(row.value(QStringLiteral("coDriverSettlementId")).toInt(),
            row.value(QStringLiteral("settlementCoDriverSkipped")).toString());
    m_carrierSettlementGenerated
        = settlementGenerated(row.value(QStringLiteral("carrierSettlementId")).toInt(),
            row.value(QStringLiteral("settlementCarrierSkipped")).toString());
    // The origin can be changed only while the movement is not loaded and no first movement id is
    // given.
    m_editOriginEnabled = !row.value(QStringLiteral("loaded")).toBool()
        && row.value(QStringLiteral("extraData.firstMovementId")).toUInt() == 0;
    // Example with item 42: if lastLoadedId is 42 and orderStopEndId is 0, both drivers and
    // trailer may be changed; if orderStopEndId is 7, only the trailer; if lastLoadedId is 41,
    // neither.
    const bool lastLoaded = row.value(QStringLiteral("extraData.lastLoadedId")).toString() == itemId();
    m_changeDrivers = lastLoaded && row.value(QStringLiteral("orderStopEndId")).toUInt() == 0;
    m_changeTrailer = lastLoaded;
    m_isOldOrder = row.value(QStringLiteral("extraData.newOrder")).toBool();
    m_powerOnly = row.value(QStringLiteral("extraData.powerOnly")).toBool();
    m_isLtlOrder = row.value(QStringLiteral("generalOrderId")).toUInt() != 0;
    groupsLoader->checkGroups(row.value(QStringLiteral("driverGroups")));
    Q_EMIT dataChanged();
    // originId is not covered by dataChanged, so bindings to it need this second signal.
    Q_EMIT originIdChanged();
}

// Sends the current members without checking them first. The destination is not among the values,
// since it cannot be edited here.
void OrderMovementModel::saveModel()
{
    if (isNew()) {
        // Movements are created by dispatching; ending the save keeps the window usable.
        Q_EMIT saved(false);
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("orderId"), m_orderId);
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(QStringLiteral("coDriverId"), m_coDriverId);
    params.insert(QStringLiteral("carrierId"), m_carrierId);
    params.insert(QStringLiteral("trailerId"), m_trailerId);
    params.insert(QStringLiteral("coordinatorId"), m_coordinatorId);
    params.insert(QStringLiteral("locationId"), m_originId);
    m_route.insertInto(params, true);
    params.insert(QStringLiteral("payUnit"), m_targetCost);
    params.insert(
        QStringLiteral("driverGroups"), m_driverGroupsModel->checkedVariantList(QStringLiteral("id")));
    // Without this right the distance is left out of the request altogether, even if an origin
    // change has just altered it.
    if (RightsChecker::getInstance()->hasRight(RightsChecker::OrderEditDistance))
        params.insert(QStringLiteral("distance"), m_distance);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // Stored before saved is emitted, so that a receiver can already read the text.
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    request->put(HttpPath::format(u"orders/%1/movements/%2", m_orderId.toString(), itemId()), params);
}

#include "moc_OrderMovementModel.cpp"
