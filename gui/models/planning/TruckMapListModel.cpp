#include "TruckMapListModel.h"

#include "models/fleet/TrailerModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <cmath>
#include <limits>

namespace {

double degrees(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

QDateTime dateTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

} // namespace

TruckMapListModel::TruckMapListModel(QObject *parent)
    : ListMenuItemsModel(parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &first, const QModelIndex &, const QList<int> &roles) {
            handleCheck(first, roles);
        });
    loadTrucks();
}

void TruckMapListModel::refresh()
{
    // Views must not read rows that are gone, so the list empties in a reset
    // of its own rather than with the next answer.
    beginResetModel();
    items.clear();
    endResetModel();
    loadTrucks();
}

void TruckMapListModel::loadTrucks()
{
    setProcessing(true);
    const quint64 load = ++m_load;
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            if (load == m_load)
                handleReply(result);
        },
        Qt::QueuedConnection);
    request->get(QStringLiteral("trucks-planning/truck-map"));
}

void TruckMapListModel::handleReply(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        finish();
        return;
    }
    beginResetModel();
    if (result.parser) {
        for (auto row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            Item item;
            item.id = row.value(QStringLiteral("truckId")).toString();
            item.text = row.value(QStringLiteral("unitNumber")).toString();
            item.extraText = row.value(QStringLiteral("address")).toString();
            item.checked = true;
            items.append(item);
            Q_EMIT addTruck(item.text, toolTip(truckInfo(row), item.extraText), coordinate(row));
        }
    }
    endResetModel();
    finish();
}

TruckMapListModel::TruckInfo TruckMapListModel::truckInfo(const QVariantMap &row)
{
    TruckInfo info;
    info.lastDateUpdated = dateTime(row.value(QStringLiteral("lastDateUpdated")));
    info.unitNumber = row.value(QStringLiteral("unitNumber")).toString();
    info.driverName = row.value(QStringLiteral("driverName")).toString();
    info.coDriverName = row.value(QStringLiteral("coDriverName")).toString();
    info.trailerUnitNumber = row.value(QStringLiteral("trailerUnitNumber")).toString();
    info.trailerType = TrailerModel::getTypeNameFull(row.value(QStringLiteral("trailerType")).toString());
    const QString provider = row.value(QStringLiteral("provider")).toString();
    info.provider = provider.isEmpty() ? QStringLiteral("Ferrow") : provider;
    return info;
}

QGeoCoordinate TruckMapListModel::coordinate(const QVariantMap &row)
{
    const double latitude = degrees(row.value(QStringLiteral("latitude")));
    const double longitude = degrees(row.value(QStringLiteral("longitude")));
    if (std::isnan(latitude) || std::isnan(longitude))
        return QGeoCoordinate();
    return QGeoCoordinate(latitude, longitude);
}

QString TruckMapListModel::toolTip(const TruckInfo &info, const QString &address)
{
    QString text;
    if (info.lastDateUpdated.isValid())
        text += tr("Date: %1\r\n").arg(info.lastDateUpdated.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")));
    if (!info.driverName.isEmpty())
        text += tr("Driver: %1\r\n").arg(info.driverName);
    if (!info.coDriverName.isEmpty())
        text += tr("Co-Driver: %1\r\n").arg(info.coDriverName);
    if (!info.unitNumber.isEmpty())
        text += tr("Truck: %1\r\n").arg(info.unitNumber);
    if (!info.trailerUnitNumber.isEmpty()) {
        text += tr("Trailer: %1\r\n").arg(info.trailerUnitNumber);
        if (!info.trailerType.isEmpty())
            text += tr("Trailer Type: %1\r\n").arg(info.trailerType);
    }
    if (!address.isEmpty())
        text += tr("Location: %1\r\n").arg(address);
    if (!info.provider.isEmpty())
        text += tr("Location provider: %1\r\n").arg(info.provider);
    text.chop(2);
    return text;
}

void TruckMapListModel::handleCheck(const QModelIndex &first, const QList<int> &roles)
{
    if (!roles.contains(CheckedRole))
        return;
    const int row = first.row();
    const Item item = row >= 0 && row < items.size() ? items.at(row) : Item();
    if (item.checked)
        Q_EMIT showTruck(item.text);
    else
        Q_EMIT hideTruck(item.text);
}

void TruckMapListModel::setProcessing(bool processing)
{
    if (m_processing == processing)
        return;
    m_processing = processing;
    Q_EMIT processingChanged();
}

void TruckMapListModel::finish()
{
    setProcessing(false);
    Q_EMIT displayMap();
}
