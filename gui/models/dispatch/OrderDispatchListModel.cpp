/*
 * Serves the stops of an order as list rows and takes edits back from the view. Reads pick a field
 * by role and hand keys out as text; writes are refused when nothing changes, otherwise stored and
 * announced row by row. Two roles do more than store: a new location point goes on to the route
 * work, and a check mark spreads to other stops. The date and index helpers read the same stop
 * list, which a load clears and refills, so a row number holds only until the next load.
 */
#include "OrderDispatchListModel.h"

#include "models/eld/EldLogModel.h"
#include "models/maps/GeoAddressFormat.h"
#include "models/maps/WebMapModel.h"
#include "models/orders/OrderStopModel.h"
#include "tools/configuration/ConfigurationManager.h"

namespace {

using StopType = OrderStopModel::Type;

// A split pickup counts as a pickup only while it has no LTL order key. With a valid ltlOrderId
// the same type gives false, so the stop cannot start the loaded movement.
bool orderDispatchListModelIsPickup(const DispatchStop &stop)
{
    const auto type = StopType(stop.type);
    return type == StopType::Pickup || type == StopType::LTLPickup || type == StopType::OrderPickup
        || (type == StopType::SplitPickup && !stop.ltlOrderId.isValid());
}

// Mirrors the pickup test: a split drop counts as a delivery only without an LTL order key.
bool orderDispatchListModelIsDelivery(const DispatchStop &stop)
{
    const auto type = StopType(stop.type);
    return type == StopType::Delivery || type == StopType::LTLDelivery || type == StopType::OrderDelivery
        || (type == StopType::SplitDrop && !stop.ltlOrderId.isValid());
}

// The format is read from the configuration on every call, so a changed setting shows at the next
// read. An invalid date gives an empty string.
QString dateText(const QDateTime &date)
{
    return date.toString(
        ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateTimeFormat));
}

} // namespace

OrderDispatchListModel::OrderDispatchListModel(QObject *parent)
    : QAbstractListModel(parent)
    , eldLogModel(new EldLogModel(this))
{ }

OrderDispatchListModel::~OrderDispatchListModel() = default;

QObject *OrderDispatchListModel::getEldLogModel() const
{
    return eldLogModel;
}

// An id equal to the current one does nothing, so this cannot serve as a reload; loadModel does
// that. wasStopDispatched is cleared here and not in the load, so it survives a reload of the same
// order.
void OrderDispatchListModel::setOrderId(const QString &id)
{
    if (id == orderId.toString())
        return;
    orderId = DB::ForeignKey(id);
    Q_EMIT orderIdChanged();
    wasStopDispatched = false;
    processLoad(Start);
}

void OrderDispatchListModel::loadModel()
{
    processLoad(Start);
}

// For a power only order the text passed in is dropped and a fixed label is stored. The equality
// test is skipped then, because the label would be compared with a text that is never stored.
// powerOnly must therefore be set before this call.
void OrderDispatchListModel::setTrailer(const QString &text)
{
    if (text == trailer && !powerOnly)
        return;
    trailer = powerOnly ? tr("Power Only") : text;
    Q_EMIT trailerChanged();
}

// Searches in route order and gives -1 when no stop is a pickup, which callers have to handle.
int OrderDispatchListModel::firstPickupStopIndex() const
{
    for (int i = 0; i < stops.size(); ++i)
        if (orderDispatchListModelIsPickup(stops.at(i)))
            return i;
    return -1;
}

// Searches from the end, so with deliveries at rows 1 and 3 the result is 3; -1 means there is
// none.
int OrderDispatchListModel::lastDeliveryStopIndex() const
{
    for (int i = int(stops.size()) - 1; i >= 0; --i)
        if (orderDispatchListModelIsDelivery(stops.at(i)))
            return i;
    return -1;
}

QString OrderDispatchListModel::pickupFromDate() const
{
    return stops.isEmpty() ? QString() : dateText(stops.first().actualDateFrom);
}

// Takes the best date the last stop has: the actual end, else the actual start, else the planned
// end. A stop with an actual start of 10:00, no actual end and a planned end of 12:00 gives 10:00.
QString OrderDispatchListModel::deliveryToDate() const
{
    if (stops.isEmpty())
        return QString();
    const DispatchStop &last = stops.last();
    return dateText(last.actualDateTo.isValid() ? last.actualDateTo
            : last.actualDateFrom.isValid()     ? last.actualDateFrom
                                                : last.plannedDateTo);
}

// Both indexes are inclusive, and -1, -1 stands for an empty list. An order with a general order
// counts as loaded from its first stop to its last. Otherwise a missing pickup or delivery falls
// back to that end of the list: four stops with the first pickup at row 1 and no delivery give 1,
// 3.
std::pair<int, int> OrderDispatchListModel::loadedMovementStopIndexes() const
{
    if (stops.isEmpty())
        return { -1, -1 };
    if (hasGeneralOrder)
        return { 0, int(stops.size()) - 1 };
    const int first = firstPickupStopIndex();
    const int last = lastDeliveryStopIndex();
    return { first < 0 ? 0 : first, last < 0 ? int(stops.size()) - 1 : last };
}

int OrderDispatchListModel::rowCount(const QModelIndex &) const
{
    return int(stops.size());
}

QVariant OrderDispatchListModel::data(const QModelIndex &index, int role) const
{
    // Has to come before the access below, since at() needs a row inside the list. setData also
    // relies on this when it asks for the old value before its own range test.
    if (!index.isValid() || index.row() < 0 || index.row() >= stops.size())
        return {};
    const DispatchStop &s = stops.at(index.row());
    switch (role) {
    case NameRole:
        return s.name;
    case AddressRole:
        return geoAddressText(s.location.address());
    case AdditionalDetailsRole:
        return s.additionalDetails;
    case PlannedDateFromRole:
        return s.plannedDateFrom;
    case PlannedDateToRole:
        return s.plannedDateTo;
    case ActualDateFromRole:
        return s.actualDateFrom;
    case ActualDateToRole:
        return s.actualDateTo;
    case LocationPointRole:
        return s.locationPoint.toString();
    case PointTypeRole:
        return s.pointType;
    case StopTypeRole:
        return s.type;
    case CheckedRole:
        return s.checked;
    case AutoCheckedRole:
        return s.autoChecked;
    case CheckableRole:
        return s.checkable;
    case OrderLTLPayUnitModelRole:
        // Handed out as a plain QObject pointer, the form in which QML can take a model from a
        // variant.
        return QVariant::fromValue<QObject *>(static_cast<QObject *>(s.ltlPayUnitModel.data()));
    case LTLOrderIDRole:
        return s.ltlOrderId.toString();
    case DropAndHookTrailerRole:
        return s.dropAndHookTrailer;
    case NewTrailerRole:
        return s.newTrailer.toString();
    case LocationIDRole:
        return s.locationId.toString();
    case LocationPointDate:
        return s.locationPointDate;
    case DropAndHookTrailerEnabledRole:
        return s.dropAndHookTrailerEnabled;
    case GrossPayRole:
        return s.grossPay;
    case MaxGrossPayRole:
        return s.maxGrossPay;
    case DateToMandatoryRole:
        return uint(s.dateToMandatory ? 1 : 0);
    case LateReasonRole:
        return s.lateReason;
    case TenderStopIDRole:
        return s.tenderStopId.toString();
    case SendLocationUpdateRole:
        return s.sendLocationUpdate;
    case EnableLocationUpdateRole:
        return s.enableLocationUpdate;
    case EdiUpdatedRole:
        return s.ediUpdated;
    case InProgressRole:
        return s.inProgress;
    case PickupTrailerRole:
        return s.pickupTrailerId.toString();
    case DropTrailerRole:
        return s.dropTrailerId.toString();
    case MilesToNextStopRole:
        return s.milesToNextStop;
    default:
        return {};
    }
}

bool OrderDispatchListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The new value is compared with what data() gives for the role, so writing the same value
    // again returns false and sends no signal.
    if (!index.isValid() || data(index, role) == value || index.row() < 0 || index.row() >= stops.size())
        return false;
    const int row = index.row();
    DispatchStop &s = stops[row];
    switch (role) {
    case AdditionalDetailsRole:
        s.additionalDetails = value.toString();
        break;
    case LateReasonRole:
        s.lateReason = value.toString();
        break;
    case ActualDateFromRole:
        s.actualDateFrom = value.toDateTime();
        break;
    case ActualDateToRole:
        s.actualDateTo = value.toDateTime();
        break;
    case LocationPointDate:
        s.locationPointDate = value.toDateTime();
        break;
    case NewTrailerRole:
        s.newTrailer = DB::ForeignKey(value.toUInt());
        break;
    case GrossPayRole:
        s.grossPay = value.toDouble();
        break;
    case MilesToNextStopRole:
        s.milesToNextStop = value.toDouble();
        break;
    case CheckableRole:
        s.checkable = value.toBool();
        break;
    case DropAndHookTrailerRole:
        s.dropAndHookTrailer = value.toBool();
        break;
    case DropAndHookTrailerEnabledRole:
        s.dropAndHookTrailerEnabled = value.toBool();
        break;
    case DateToMandatoryRole:
        s.dateToMandatory = value.toBool();
        break;
    case SendLocationUpdateRole:
        s.sendLocationUpdate = value.toBool();
        break;
    case LocationPointRole:
        // A locked stop refuses a new location point before anything is changed or announced.
        if (s.locked)
            return false;
        s.locationPoint = DB::ForeignKey(value.toUInt());
        // The key is stored and announced first, then the update runs for the row, so that step
        // already finds the new key in the stop.
        Q_EMIT dataChanged(index, index, { role });
        updateLocationPoint(row);
        return true;
    case CheckedRole:
        // The cascade sends its own signals for the rows it touches, so this case returns without
        // the common one below.
        runCheckCascade(row, value.toBool());
        return true;
    // Roles without a case above are read-only through this method: nothing is stored or
    // announced.
    default:
        return false;
    }
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

// Checking a stop checks every earlier dispatchable stop and makes their
// departure mandatory; unchecking one unchecks every later stop.
void OrderDispatchListModel::runCheckCascade(int row, bool value)
{
    // Remembers the first checkable row, where the range announced at the end begins.
    int first = -1;
    for (int i = 0; i < stops.size(); ++i) {
        // Stops that cannot be checked, such as dispatched ones, keep their mark whichever row was
        // clicked.
        if (!stops.at(i).checkable)
            continue;
        if (first < 0)
            first = i;
        if (i < row) {
            if (value) {
                // The mark is written directly, because setData with CheckedRole would start the
                // cascade again. Only the date flag goes through setData, which announces it.
                stops[i].checked = true;
                setData(this->index(i), true, DateToMandatoryRole);
            }
        } else if (i == row) {
            // The clicked stop becomes the last checked one, so its own end date is not mandatory,
            // while that of the stop before it follows the new value. Checking row 2 of four makes
            // rows 0 and 1 mandatory and leaves 2 optional. Unchecking row 1 clears rows 1 to 3
            // and makes row 0 optional, still checked.
            stops[i].checked = value;
            setData(this->index(i), false, DateToMandatoryRole);
            if (row > 0)
                setData(this->index(row - 1), value, DateToMandatoryRole);
        } else if (!value) {
            stops[i].checked = false;
            setData(this->index(i), false, DateToMandatoryRole);
        }
    }
    // With no checkable row there is nothing to announce.
    if (first >= 0)
        Q_EMIT dataChanged(this->index(first), this->index(int(stops.size()) - 1), { CheckedRole });
}

// Delegates reach the roles by these names, so a renamed entry breaks its bindings without a
// compile error. Note that "type" is the order stop's type, while "pointType" holds a
// DispatchPointType.
QHash<int, QByteArray> OrderDispatchListModel::roleNames() const
{
    return { { NameRole, "name" }, { AddressRole, "address" }, { AdditionalDetailsRole, "additionalDetails" },
        { PlannedDateFromRole, "plannedDateFrom" }, { PlannedDateToRole, "plannedDateTo" },
        { ActualDateFromRole, "actualDateFrom" }, { ActualDateToRole, "actualDateTo" },
        { LocationPointRole, "locationPoint" }, { PointTypeRole, "pointType" }, { StopTypeRole, "type" },
        { CheckedRole, "checked" }, { AutoCheckedRole, "autoChecked" }, { CheckableRole, "checkable" },
        { OrderLTLPayUnitModelRole, "ltlPayUnitModel" }, { LTLOrderIDRole, "ltlOrderId" },
        { DropAndHookTrailerRole, "dropAndHookTrailer" }, { NewTrailerRole, "newTrailer" },
        { LocationIDRole, "locationId" }, { LocationPointDate, "locationPointDate" },
        { DropAndHookTrailerEnabledRole, "dropAndHookTrailerEnabled" }, { GrossPayRole, "grossPay" },
        { MaxGrossPayRole, "maxGrossPay" }, { DateToMandatoryRole, "dateToMandatory" },
        { LateReasonRole, "lateReason" }, { TenderStopIDRole, "tenderStopId" },
        { SendLocationUpdateRole, "sendLocationUpdate" },
        { EnableLocationUpdateRole, "enableLocationUpdate" }, { EdiUpdatedRole, "ediUpdated" },
        { InProgressRole, "inProgress" }, { PickupTrailerRole, "pickupTrailerId" },
        { DropTrailerRole, "dropTrailerId" }, { MilesToNextStopRole, "milesToNextStop" } };
}

#include "moc_OrderDispatchListModel.cpp"
