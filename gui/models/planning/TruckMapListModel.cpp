#include "TruckMapListModel.h"

#include "models/fleet/TrailerModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <cmath>
#include <cstdio>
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

namespace {

// The update time as "MM/dd/yyyy hh:mm:ss", without reading that format
// again for every truck of the map.
QString updateText(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    if (date.year() < 1 || date.year() > 9999)
        return when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    char text[32];
    const int size = std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.month(), date.day(),
        date.year(), time.hour(), time.minute(), time.second());
    return QString::fromLatin1(text, size);
}

} // namespace

namespace {

// One line of the tool tip: its translated text with the value in place of
// "%1", appended without the temporary strings of QString::arg.
void appendLine(QString &text, const QString &pattern, const QString &value)
{
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    if (at < 0 || pattern.indexOf(QLatin1String("%1"), at + 2) >= 0) {
        text += pattern.arg(value);
        return;
    }
    text += QStringView(pattern).first(at);
    text += value;
    text += QStringView(pattern).sliced(at + 2);
}

} // namespace

QString TruckMapListModel::toolTip(const TruckInfo &info, const QString &address)
{
    QString text;
    text.reserve(256);
    if (info.lastDateUpdated.isValid())
        appendLine(text, tr("Date: %1\r\n"), updateText(info.lastDateUpdated));
    if (!info.driverName.isEmpty())
        appendLine(text, tr("Driver: %1\r\n"), info.driverName);
    if (!info.coDriverName.isEmpty())
        appendLine(text, tr("Co-Driver: %1\r\n"), info.coDriverName);
    if (!info.unitNumber.isEmpty())
        appendLine(text, tr("Truck: %1\r\n"), info.unitNumber);
    if (!info.trailerUnitNumber.isEmpty()) {
        appendLine(text, tr("Trailer: %1\r\n"), info.trailerUnitNumber);
        if (!info.trailerType.isEmpty())
            appendLine(text, tr("Trailer Type: %1\r\n"), info.trailerType);
    }
    if (!address.isEmpty())
        appendLine(text, tr("Location: %1\r\n"), address);
    if (!info.provider.isEmpty())
        appendLine(text, tr("Location provider: %1\r\n"), info.provider);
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
