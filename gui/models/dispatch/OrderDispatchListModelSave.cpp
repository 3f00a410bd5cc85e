/*
 * Runs the save of a dispatch from map preparation to the server's confirmation. saveModel() waits
 * for the map, then either posts the planned miles or checks the distances and hands over to
 * dispatch(). That posts the selected stops together with the routes, and afterDispatch() marks
 * the confirmed rows. The paths that end a save do so by emitting saved() with a message, which is
 * empty when there is nothing to report; a new early exit must do the same or the page keeps
 * waiting.
 */
#include "OrderDispatchListModel.h"

#include "DispatchLocations.h"
#include "models/maps/WebMapModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/timing/Timing.h"

#include <QTimer>

#include <limits>

namespace {

// Pause between marking the confirmed rows and emitting saved().
constexpr int savedDelayMs = 100;

// An invalid date skips the time zone conversion and is passed on as an empty QDateTime.
QVariant serverDate(const QDateTime &date)
{
    return date.isValid() ? QVariant(DateHelper::toServerTimeZone(date)) : QVariant(QDateTime());
}

// Gives 0 for an id that is not a number or does not fit 32 signed bits: "-5" stays -5, while
// "3000000000" becomes 0.
qint32 signedId(const DB::ForeignKey &key)
{
    bool ok = false;
    const qlonglong value = key.toString().toLongLong(&ok);
    return ok && value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()
        ? qint32(value)
        : 0;
}

// The end point differs when the last stop goes on to a location of its own.
bool endPointDiffers(const DispatchStop &last)
{
    return last.locationPoint.isValid() && last.locationPoint.toString() != last.locationId.toString();
}

} // namespace

// May run twice for one save: the first call can stop to let the map prepare, and the second
// starts again from the top. Nothing before that point may therefore have a lasting effect.
void OrderDispatchListModel::saveModel()
{
    if (webMap && webMap->prepareForSave())
        return; // resumed by savePreparationFinished(true)

    // Planning sends only the movement miles; no stop is dispatched and no row changes.
    if (planningMode()) {
        if (!webMap) {
            Q_EMIT saved(tr("Map is not available."));
            return;
        }
        const QVariantList routes = getDispatchRoutes();
        if (routes.isEmpty()) {
            Q_EMIT saved(tr("Can't receive route distance, please check your location address"));
            return;
        }
        auto *request = new HttpRequest;
        request->setAutoDelete(true);
        connect(
            request, &HttpRequest::finished, this,
            [this](const HttpResult &result) { Q_EMIT saved(result.errorText); }, Qt::QueuedConnection);
        request->post(HttpPath::format(u"orders/%1/preplanning-miles", orderId.toString()),
            HttpParams { { QStringLiteral("routes"), routes } });
        return;
    }

    // With no rows there is nothing to dispatch.
    if (stops.isEmpty()) {
        Q_EMIT saved(QString());
        return;
    }
    const QString distanceError = tr("Can't receive movement distance, please check your location address");
    // Loaded miles are required only if some stop of the loaded range lies elsewhere than its
    // first one. For places X, X, Y a distance of 0 is an error; for X, X it is accepted.
    const auto [a, b] = loadedMovementStopIndexes();
    for (int k = a + 1; k <= std::max(a, b) && k < stops.size(); ++k) {
        if (!isSameLocation(stops.at(k).location, stops.at(a).location)) {
            if (loadedDistance < 0.001) {
                Q_EMIT saved(distanceError);
                return;
            }
            break;
        }
    }
    const DispatchStop &first = stops.first();
    // Empty miles are expected only if the start point is another location by id and also lies at
    // another place. Two ids for the same place may have a distance of 0.
    if (first.locationPoint.isValid() && first.locationPoint.toString() != first.locationId.toString()
        && !isSameLocation(first.location, startLocationPoint) && emptyFirstDistance < 0.001) {
        Q_EMIT saved(distanceError);
        return;
    }
    const DispatchStop &last = stops.last();
    // The same test for the way from the last stop to the end point.
    if (endPointDiffers(last) && !isSameLocation(last.location, endLocationPoint)
        && emptyLastDistance < 0.001) {
        Q_EMIT saved(distanceError);
        return;
    }
    QTimer::singleShot(0, this, &OrderDispatchListModel::dispatch);
}

void OrderDispatchListModel::dispatch()
{
    // An empty list means that no row is both checked and still undispatched, so the save ends
    // without a request.
    const QVariantList stopList = getStopsDtoList();
    if (stopList.isEmpty()) {
        Q_EMIT saved(QString());
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this, &OrderDispatchListModel::afterDispatch, Qt::QueuedConnection);
    request->post(HttpPath::format(u"orders/%1/stops/dispatch", orderId.toString()),
        HttpParams {
            { QStringLiteral("stops"), stopList }, { QStringLiteral("routes"), getDispatchRoutes() } });
}

// Builds the request entries for rows that are checked and not yet dispatched.
QVariantList OrderDispatchListModel::getStopsDtoList() const
{
    QVariantList list;
    const int n = int(stops.size());
    const bool endDiffers = n > 0 && endPointDiffers(stops.last());
    for (int i = 0; i < n; ++i) {
        const DispatchStop &s = stops.at(i);
        if (!s.checked || s.dispatched)
            continue;
        // Position counts over all rows, not just the sent ones. If row 0 is already dispatched,
        // row 1 is sent without a start location. A single row can be both first and last.
        const bool isFirst = i == 0;
        const bool isLastWithEnd = i == n - 1 && endDiffers;
        // The three distances describe the whole trip and are repeated in each entry. dropTrailer
        // is set only when no usable trailer id is given, that is when signedId() yields 0.
        QVariantMap stop { { QStringLiteral("id"), s.stopId.toString() },
            { QStringLiteral("dateFrom"), serverDate(s.actualDateFrom) },
            { QStringLiteral("dateTo"), serverDate(s.actualDateTo) },
            { QStringLiteral("locationStartId"),
                isFirst && s.locationPoint.isValid() ? QVariant(s.locationPoint.toUInt()) : QVariant() },
            { QStringLiteral("locationEndId"),
                isLastWithEnd ? QVariant(s.locationPoint.toUInt()) : QVariant() },
            { QStringLiteral("startPointDate"), isFirst ? serverDate(s.locationPointDate) : QVariant() },
            { QStringLiteral("emptyMoveToDate"),
                isLastWithEnd ? serverDate(s.locationPointDate) : QVariant() },
            { QStringLiteral("loadedDistance"), loadedDistance }, { QStringLiteral("grossPay"), s.grossPay },
            { QStringLiteral("emptyFirstDistance"), emptyFirstDistance },
            { QStringLiteral("emptyLastDistance"), emptyLastDistance },
            { QStringLiteral("dropTrailer"), s.dropAndHookTrailer && signedId(s.dropTrailerId) == 0 },
            { QStringLiteral("newTrailerId"), signedId(s.newTrailer) },
            { QStringLiteral("ltlStopSplitDropData"), getLTLStopSplitDropList(uint(i)) },
            { QStringLiteral("sendLocationUpdate"), s.sendLocationUpdate && s.enableLocationUpdate } };
        if (s.inProgress) {
            stop.insert(QStringLiteral("additionalDetails"), s.additionalDetails);
            stop.insert(QStringLiteral("lateReason"), s.lateReason);
        }
        list.append(stop);
    }
    return list;
}

// Gives an empty list for a row out of range or without a pay unit model.
QVariantList OrderDispatchListModel::getLTLStopSplitDropList(uint index) const
{
    QVariantList list;
    if (index >= uint(stops.size()) || !stops.at(int(index)).ltlPayUnitModel)
        return list;
    const DispatchStop &s = stops.at(int(index));
    // The model is read through its base class by role number: the first role after Qt::UserRole
    // is the LTL order id and the second the pay. Reordering the roles in the model would silently
    // mix up these fields.
    QAbstractListModel *model = s.ltlPayUnitModel.data();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex row = model->index(r, 0);
        list.append(QVariantMap { { QStringLiteral("generalStopId"), signedId(s.stopId) },
            { QStringLiteral("dropPayUnit"), model->data(row, Qt::UserRole + 2).toDouble() },
            { QStringLiteral("dropRate"), 0 }, { QStringLiteral("orderId"), signedId(orderId) },
            { QStringLiteral("ltlOrderId"), model->data(row, Qt::UserRole + 1).toUInt() } });
    }
    return list;
}

// Returns the first row with this id, or -1.
int OrderDispatchListModel::getIndexById(uint id) const
{
    for (int i = 0; i < stops.size(); ++i)
        if (stops.at(i).stopId.toUInt() == id)
            return i;
    return -1;
}

// Handles partial success: only rows named in the reply change, and a message from the server is
// still passed on with them.
void OrderDispatchListModel::afterDispatch(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT saved(result.errorText);
        return;
    }
    const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
    const QVariantList confirmed = reply.value(QStringLiteral("stops")).toList();
    // The dot is part of the key; this is not a lookup in a nested map.
    const QString message = reply.value(QStringLiteral("error.message")).toString();
    if (confirmed.isEmpty()) {
        Q_EMIT saved(message);
        return;
    }
    wasStopDispatched = true;
    for (const QVariant &item : confirmed) {
        const int row = getIndexById(item.toMap().value(QStringLiteral("id")).toUInt());
        if (row < 0)
            continue;
        // Keeps getStopsDtoList() from sending the row again on the next save.
        stops[row].dispatched = true;
        stops[row].checked = false;
        Q_EMIT dataChanged(index(row), index(row), { CheckedRole });
        setData(index(row), false, CheckableRole);
    }
    // With this model as the context object, the timer does not fire once the model is gone.
    QTimer::singleShot(Timing::ms(savedDelayMs), this, [this, message] { Q_EMIT saved(message); });
}
