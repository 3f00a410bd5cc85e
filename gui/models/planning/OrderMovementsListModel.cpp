/*
 * Keeps one row per movement of an order, each with its own locations model and a stop filter on
 * top, and adds their distances and tolls up for the whole order. load() opens a model reset,
 * creates the models and starts their requests; each then reports success or failure, and the last
 * expected report closes the reset and signals loaded. The load number shared by load() and
 * report() separates the current load from replaced ones.
 */
#include "OrderMovementsListModel.h"

#include "MovementLocationsListModel.h"
#include "MovementWaypointsListModel.h"

OrderMovementsListModel::OrderMovementsListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void OrderMovementsListModel::setOrderId(uint orderId)
{
    if (m_orderId == orderId)
        return;
    m_orderId = orderId;
    Q_EMIT dataChanged();
}

// The row holds only the filter model; the locations model is reached as its source. Gives null
// when the row has no filter model.
MovementLocationsListModel *OrderMovementsListModel::locationsOf(const Item &item)
{
    return item.waypointsModel
        ? qobject_cast<MovementLocationsListModel *>(item.waypointsModel->sourceModel())
        : nullptr;
}

void OrderMovementsListModel::load(const QList<uint> &list, bool refresh)
{
    // A load that replaces one still waiting for its movements keeps the
    // reset that one opened: resets never nest.
    if (!m_resetOpen) {
        beginResetModel();
        m_resetOpen = true;
    }
    for (const Item &item : std::as_const(rows)) {
        if (MovementLocationsListModel *locations = locationsOf(item))
            locations->deleteLater();
        if (item.waypointsModel)
            item.waypointsModel->deleteLater();
    }
    rows.clear();
    m_reports = 0;
    // The connections below capture this number, so reports still queued from replaced models are
    // recognised and dropped in report().
    const quint64 load = ++m_load;
    // Without movements no report will come, so the reset has to be closed here; loaded is not
    // emitted in this case.
    if (list.isEmpty()) {
        m_resetOpen = false;
        endResetModel();
        return;
    }
    const qsizetype expected = list.size();
    for (uint id : list) {
        auto *locations = new MovementLocationsListModel(this);
        auto *waypoints = new MovementWaypointsListModel(this);
        waypoints->setSourceModel(locations);
        Item item;
        item.movementId = id;
        item.waypointsModel = waypoints;
        rows.append(item);
        // Queued, so that reports are handled from the event loop, after this loop has filled all
        // rows.
        connect(
            locations, &MovementLocationsListModel::locationsChanged, this,
            [this, locations, load, expected] { report(locations, false, load, expected); },
            Qt::QueuedConnection);
        connect(
            locations, &MovementLocationsListModel::loadFailed, this,
            [this, locations, load, expected] { report(locations, true, load, expected); },
            Qt::QueuedConnection);
        locations->load(QString::number(m_orderId), QString::number(id), refresh);
    }
}

void OrderMovementsListModel::report(
    MovementLocationsListModel *model, bool failed, quint64 load, qsizetype expected)
{
    if (load != m_load)
        return;
    for (Item &item : rows) {
        if (locationsOf(item) != model)
            continue;
        // A failed movement counts as 0 in the totals but still counts as a report; otherwise the
        // reset would stay open. With three movements of which one fails, the third report closes
        // it.
        item.distance = failed ? 0 : model->storedDistance();
        item.tollDistance = failed ? 0 : model->storedTollDistance();
        item.tollCost = failed ? 0 : model->storedTollCost();
        item.locked = !failed && model->locked();
        break;
    }
    ++m_reports;
    if (m_reports == expected && m_resetOpen) {
        m_resetOpen = false;
        endResetModel();
        Q_EMIT dataChanged();
        Q_EMIT loaded();
    }
}

double OrderMovementsListModel::totalDistance() const
{
    double total = 0;
    for (const Item &item : rows)
        total += item.distance;
    return total;
}

double OrderMovementsListModel::totalTollDistance() const
{
    double total = 0;
    for (const Item &item : rows)
        total += item.tollDistance;
    return total;
}

double OrderMovementsListModel::totalTollCost() const
{
    double total = 0;
    for (const Item &item : rows)
        total += item.tollCost;
    return total;
}

// Averages over the movements without a carrier: 6, 7 and one carrier movement give 6.5, and no
// such movement gives 0. A movement that failed to load counts with the defaults of its new model,
// no carrier and 5.5.
double OrderMovementsListModel::averageMpG() const
{
    double sum = 0;
    int counted = 0;
    for (const Item &item : rows) {
        const MovementLocationsListModel *locations = locationsOf(item);
        if (!locations || locations->carrierConnected())
            continue;
        sum += locations->mpG();
        ++counted;
    }
    return counted ? sum / counted : 0.0;
}

// One movement without a carrier is enough for false. An order without rows gives true.
bool OrderMovementsListModel::carrierMode() const
{
    for (const Item &item : rows) {
        const MovementLocationsListModel *locations = locationsOf(item);
        if (locations && !locations->carrierConnected())
            return false;
    }
    return true;
}

bool OrderMovementsListModel::saveEnabled() const
{
    for (const Item &item : rows) {
        const MovementLocationsListModel *locations = locationsOf(item);
        if (locations && locations->saveEnabled())
            return true;
    }
    return false;
}

int OrderMovementsListModel::rowCount(const QModelIndex &) const
{
    return int(rows.size());
}

QVariant OrderMovementsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return {};
    const Item &item = rows.at(index.row());
    switch (role) {
    case MovementIdRole:
        return item.movementId;
    case DistanceRole:
        return item.distance;
    case TollDistanceRole:
        return item.tollDistance;
    case TollCostRole:
        return item.tollCost;
    case PointsDistanceRole:
        return QVariant::fromValue(item.pointsDistance);
    case LocationsModelRole:
        return QVariant::fromValue(locationsOf(item));
    case WaypointsModelRole:
        return QVariant::fromValue(item.waypointsModel.data());
    case MpGRole: {
        const MovementLocationsListModel *locations = locationsOf(item);
        return locations ? locations->mpG() : 0.0;
    }
    case LockedRole:
        return item.locked;
    default:
        return {};
    }
}

bool OrderMovementsListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An unchanged value is refused without a signal, so writing back what was just read does not
    // set off another round of updates.
    if (!index.isValid() || value == data(index, role) || index.row() >= rowCount())
        return false;
    Item &item = rows[index.row()];
    if (role == DistanceRole)
        item.distance = value.toDouble();
    else if (role == TollDistanceRole)
        item.tollDistance = value.toDouble();
    else if (role == TollCostRole)
        item.tollCost = value.toDouble();
    // The base class has to be named here, because this class has a dataChanged() of its own,
    // without arguments, for the order as a whole.
    Q_EMIT QAbstractListModel::dataChanged(index, index, { role });
    Q_EMIT dataChanged();
    return true;
}

void OrderMovementsListModel::setPointsDistance(const QModelIndex &index, const QList<double> &list)
{
    if (!index.isValid() || index.row() >= rowCount())
        return;
    Item &item = rows[index.row()];
    item.pointsDistance = list;
    // The row keeps the list as given, while the locations model takes it over only if it fits its
    // stops.
    if (MovementLocationsListModel *locations = locationsOf(item))
        locations->setEditablePointsDistance(list);
    Q_EMIT QAbstractListModel::dataChanged(index, index, { PointsDistanceRole });
}

QHash<int, QByteArray> OrderMovementsListModel::roleNames() const
{
    return { { MovementIdRole, "movementId" }, { DistanceRole, "distance" },
        { TollDistanceRole, "tollDistance" }, { TollCostRole, "tollCost" },
        { PointsDistanceRole, "pointsDistance" }, { LocationsModelRole, "locationsModel" },
        { WaypointsModelRole, "waypointsModel" }, { MpGRole, "mpg" }, { LockedRole, "locked" } };
}

#include "moc_OrderMovementsListModel.cpp"
