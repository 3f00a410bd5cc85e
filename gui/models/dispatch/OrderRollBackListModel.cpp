/*
 * Fetches an order's stops, lets a view tick a run of them and posts the ticked ones back one
 * request at a time. load() has to come first: it sets the orderId that save() posts to, and its
 * reply fills rows. save() looks for the first ticked row, then processSave() and its reply
 * handler take turns through the event loop, sharing saveIndex and savedCount. Results arrive by
 * loaded() and saved(), where an empty error text means success.
 */
#include "OrderRollBackListModel.h"

#include "models/maps/GeoAddressFormat.h"
#include "models/orders/OrderStopModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QGeoAddress>
#include <QTimer>

OrderRollBackListModel::OrderRollBackListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void OrderRollBackListModel::setProcesing(bool value)
{
    if (processing == value)
        return;
    processing = value;
    Q_EMIT processingChanged();
}

void OrderRollBackListModel::load(uint id)
{
    orderId = id;
    setProcesing(true);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &OrderRollBackListModel::handleLoad);
    request->get(HttpPath::format(u"orders/%1/stops/prepare-rollback", orderId));
}

void OrderRollBackListModel::handleLoad(const HttpResult &result)
{
    // The old rows go before the result is checked, so a failed load leaves an empty list, not the
    // stops of the order loaded before. Each way out has to close the reset.
    beginResetModel();
    rows.clear();
    if (!result.isSuccess()) {
        endResetModel();
        setProcesing(false);
        Q_EMIT loaded(result.errorText);
        return;
    }
    const QString format
        = ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::DateTimeFormat);
    // An empty map ends the loop. Without a parser the first map is already empty, so next() is
    // not reached on a null parser.
    for (QVariantMap row = result.parser ? result.parser->first() : QVariantMap(); !row.isEmpty();
         row = result.parser->next()) {
        QGeoAddress address;
        address.setStreet(row.value(QStringLiteral("location.address")).toString());
        address.setCity(row.value(QStringLiteral("location.city")).toString());
        address.setState(row.value(QStringLiteral("location.state")).toString());
        address.setPostalCode(row.value(QStringLiteral("location.zip")).toString());
        address.setCountry(row.value(QStringLiteral("location.country")).toString());
        RollBackStop stop;
        stop.info = formatGeoAddress(address);
        const QDateTime from = row.value(QStringLiteral("realDateFrom")).toDateTime();
        const QDateTime to = row.value(QStringLiteral("realDateTo")).toDateTime();
        // The date line needs both ends; with one of them missing it is left out as a whole.
        if (from.isValid() && to.isValid()) {
            // The break goes only between parts, so a stop without an address does not start with
            // an empty line.
            if (!stop.info.isEmpty())
                stop.info += QStringLiteral("\r\n");
            stop.info += tr("From: %1  To: %2").arg(from.toString(format), to.toString(format));
        }
        const uint ltlOrderId = row.value(QStringLiteral("ltlOrderId")).toUInt();
        if (ltlOrderId != 0) {
            if (!stop.info.isEmpty())
                stop.info += QStringLiteral("\r\n");
            stop.info += tr("LTL Order ID: %1").arg(ltlOrderId);
        }
        stop.name = OrderStopModel::getTypeName(
                        enumFromKey<OrderStopModel::Type>(row.value(QStringLiteral("type")).toString()))
            + QStringLiteral(": ") + row.value(QStringLiteral("location.name")).toString();
        stop.dispatched
            = int(enumFromKey<OrderStopModel::Status>(row.value(QStringLiteral("status")).toString()))
            != int(OrderStopModel::Status::InProgress);
        stop.realDateFrom = from;
        // A stop still InProgress can be ticked only if it has a real start date; with any other
        // status it can be ticked without one.
        stop.checkable = stop.dispatched || from.isValid();
        stop.stopId = row.value(QStringLiteral("id")).toUInt();
        rows.append(stop);
    }
    // Only the first row that can be ticked starts ticked: with checkable no, yes, yes it is row
    // 1, and row 2 stays clear.
    for (RollBackStop &stop : rows) {
        if (stop.checkable) {
            stop.checked = true;
            break;
        }
    }
    // The list is complete before it is announced.
    endResetModel();
    setProcesing(false);
    Q_EMIT loaded(QString());
}

int OrderRollBackListModel::rowCount(const QModelIndex &) const
{
    return int(rows.size());
}

QVariant OrderRollBackListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return {};
    const RollBackStop &stop = rows.at(index.row());
    switch (role) {
    case NameRole:
        return stop.name;
    case InfoRole:
        return stop.info;
    case DispatchedRole:
        return stop.dispatched;
    case CheckedRole:
        return stop.checked;
    case CheckableRole:
        return stop.checkable;
    default:
        return {};
    }
}

bool OrderRollBackListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // data() checks the range itself and returns an empty value outside it, so calling it before
    // the row checks here is harmless.
    if (!index.isValid() || data(index, role) == value || index.row() < 0 || index.row() >= rows.size())
        return false;
    if (role != CheckedRole)
        return false;
    const int r = index.row();
    const bool v = value.toBool();
    int first = -1;
    // Keeps the ticks one unbroken run over the checkable rows. With five checkable rows and 0 and
    // 1 ticked, ticking row 3 gives 0 to 3; clearing row 1 then clears 1 to 4 and leaves row 0.
    for (int i = 0; i < rows.size(); ++i) {
        RollBackStop &stop = rows[i];
        if (!stop.checkable)
            continue;
        if (first < 0)
            first = i;
        if (i < r && v)
            stop.checked = true;
        else if (i == r)
            stop.checked = v;
        else if (i > r && !v)
            stop.checked = false;
    }
    // Rows before the first checkable one were skipped by the loop, so the announced range starts
    // there.
    if (first >= 0)
        Q_EMIT dataChanged(this->index(first), this->index(int(rows.size()) - 1), { CheckedRole });
    return true;
}

QHash<int, QByteArray> OrderRollBackListModel::roleNames() const
{
    return { { NameRole, "name" }, { InfoRole, "info" }, { DispatchedRole, "dispatched" },
        { CheckedRole, "checked" }, { CheckableRole, "checkable" } };
}

void OrderRollBackListModel::save()
{
    setProcesing(true);
    // Stays -1 when nothing is ticked; processSave() then reports saved(0) with no error and sends
    // nothing.
    saveIndex = -1;
    savedCount = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).checkable && rows.at(i).checked) {
            saveIndex = i;
            break;
        }
    }
    QTimer::singleShot(0, this, &OrderRollBackListModel::processSave);
}

void OrderRollBackListModel::processSave()
{
    // The run ends at the first unticked row or at the end of the list, and this is where success
    // is reported.
    if (saveIndex < 0 || saveIndex >= rows.size() || !rows.at(saveIndex).checked) {
        setProcesing(false);
        Q_EMIT saved(savedCount, QString());
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // A failure ends the run, and savedCount tells how many stops went through before it:
            // if the second of three fails, saved() carries 1 and the error text.
            if (!result.isSuccess()) {
                setProcesing(false);
                Q_EMIT saved(savedCount, result.errorText);
                return;
            }
            // The index moves on only after a success, so two rollbacks are never out together.
            // The rows themselves are not changed; load() has to run again to show the new state.
            ++saveIndex;
            ++savedCount;
            QTimer::singleShot(0, this, &OrderRollBackListModel::processSave);
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"orders/%1/rollback", orderId),
        HttpParams { { QStringLiteral("stopId"), rows.at(saveIndex).stopId } });
}

#include "moc_OrderRollBackListModel.cpp"
