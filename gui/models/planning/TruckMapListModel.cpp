#include "TruckMapListModel.h"

#include "models/fleet/TrailerModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

double truckMapListModelDegrees(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

// The fields of a reply row the list and its markers read.
enum Field {
    TruckMapListModelTruckId,
    UnitNumber,
    Address,
    LastDateUpdated,
    TruckMapListModelDriverName,
    CoDriverName,
    TrailerUnitNumber,
    TrailerType,
    TruckMapListModelProvider,
    Latitude,
    Longitude,
    FieldCount
};

const QString &fieldName(Field field)
{
    static const QString names[FieldCount] = { QStringLiteral("truckId"), QStringLiteral("unitNumber"),
        QStringLiteral("address"), QStringLiteral("lastDateUpdated"), QStringLiteral("driverName"),
        QStringLiteral("coDriverName"), QStringLiteral("trailerUnitNumber"), QStringLiteral("trailerType"),
        QStringLiteral("provider"), QStringLiteral("latitude"), QStringLiteral("longitude") };
    return names[field];
}

// A row as a map of field names.
struct MapRow
{
    const QVariantMap &map;
    QVariant operator()(Field field) const { return map.value(fieldName(field)); }
};

// A row of the parser as its list of values, each field at its column (the
// last of that name, as in the parser's row maps); -1 for a field the reply
// does not have.
struct ListRow
{
    const QVariantList &values;
    const int *columns;
    QVariant operator()(Field field) const
    {
        return columns[field] < 0 ? QVariant() : values.value(columns[field]);
    }
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int number(const QChar *c, int digits)
{
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        if (!isDigit(c[i]))
            return -1;
        value = value * 10 + (c[i].unicode() - u'0');
    }
    return value;
}

// The update time as "MM/dd/yyyy hh:mm:ss", without reading that format
// again for every truck of the map.
QString updateText(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    if (date.year() < 1 || date.year() > 9999)
        return when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    char text[32];
    const int size = std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.month(),
        date.day(), date.year(), time.hour(), time.minute(), time.second());
    return QString::fromLatin1(text, size);
}

// The update time of the plain form the parser gives ("2026-03-04T05:06:07.000Z",
// "...-06:00") straight from its digits: the time at that offset is the
// text's own fields. False for any other text, which QDateTime reads.
bool plainUpdateText(const QString &text, QString &shown)
{
    const qsizetype n = text.size();
    if (n != 24 && n != 29)
        return false;
    const QChar *c = text.constData();
    if (c[4] != u'-' || c[7] != u'-' || c[10] != u'T' || c[13] != u':' || c[16] != u':' || c[19] != u'.')
        return false;
    const int year = number(c, 4), month = number(c + 5, 2), day = number(c + 8, 2);
    const int hour = number(c + 11, 2), minute = number(c + 14, 2), second = number(c + 17, 2);
    if (year < 1000 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || number(c + 20, 3) < 0 || !QDate::isValid(year, month, day))
        return false;
    if (n == 24) {
        if (c[23] != u'Z')
            return false;
    } else {
        const int hours = number(c + 24, 2), minutes = number(c + 27, 2);
        if ((c[23] != u'+' && c[23] != u'-') || c[26] != u':' || hours < 0 || minutes < 0 || minutes > 59
            || hours * 60 + minutes > 14 * 60)
            return false;
    }
    shown.resize(19);
    QChar *out = shown.data();
    const auto copy = [&out, c](int from, int size) {
        for (int i = 0; i < size; ++i)
            *out++ = c[from + i];
    };
    copy(5, 2);
    *out++ = u'/';
    copy(8, 2);
    *out++ = u'/';
    copy(0, 4);
    *out++ = u' ';
    copy(11, 8);
    return true;
}

// The update time shown in the tool tip; empty when the row has none.
QString updateTextOf(const QVariant &value)
{
    QString shown;
    if (value.typeId() == QMetaType::QString && plainUpdateText(value.toString(), shown))
        return shown;
    const QDateTime when = value.typeId() == QMetaType::QDateTime
        ? value.toDateTime()
        : QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return when.isValid() ? updateText(when) : QString();
}

// The full name of a trailer type; with a cache, each type's name is made once.
QString trailerTypeName(const QString &code, QHash<QString, QString> *names)
{
    if (!names)
        return TrailerModel::getTypeNameFull(code);
    auto known = names->constFind(code);
    if (known == names->constEnd())
        known = names->insert(code, TrailerModel::getTypeNameFull(code));
    return *known;
}

template<class Row>
TruckMapListModel::TruckInfo truckInfoOf(const Row &row, QHash<QString, QString> *trailerTypes = nullptr)
{
    TruckMapListModel::TruckInfo info;
    info.updated = updateTextOf(row(LastDateUpdated));
    info.unitNumber = row(UnitNumber).toString();
    info.driverName = row(TruckMapListModelDriverName).toString();
    info.coDriverName = row(CoDriverName).toString();
    info.trailerUnitNumber = row(TrailerUnitNumber).toString();
    info.trailerType = trailerTypeName(row(TrailerType).toString(), trailerTypes);
    const QString provider = row(TruckMapListModelProvider).toString();
    info.provider = provider.isEmpty() ? QStringLiteral("Ferrow") : provider;
    return info;
}

template<class Row> QGeoCoordinate truckMapListModelCoordinateOf(const Row &row)
{
    const double latitude = truckMapListModelDegrees(row(Latitude));
    const double longitude = truckMapListModelDegrees(row(Longitude));
    if (std::isnan(latitude) || std::isnan(longitude))
        return QGeoCoordinate();
    return QGeoCoordinate(latitude, longitude);
}

} // namespace

// The tool tips' lines, translated once for all the trucks of a reply.
struct TruckMapListModel::ToolTipLines
{
    // One line of the tool tip: its translated text, with the value put in
    // place of a sole "%1" without the temporary strings of QString::arg.
    class Line
    {
    public:
        explicit Line(const QString &pattern)
            : m_pattern(pattern)
            , m_at(pattern.indexOf(QLatin1String("%1")))
        {
            if (m_at >= 0 && pattern.indexOf(QLatin1String("%1"), m_at + 2) >= 0)
                m_at = -1;
        }

        void append(QString &text, const QString &value) const
        {
            if (m_at < 0) {
                text += m_pattern.arg(value);
                return;
            }
            text += QStringView(m_pattern).first(m_at);
            text += value;
            text += QStringView(m_pattern).sliced(m_at + 2);
        }

    private:
        QString m_pattern;
        qsizetype m_at;
    };

    Line date { TruckMapListModel::tr("Date: %1\r\n") };
    Line driver { TruckMapListModel::tr("Driver: %1\r\n") };
    Line coDriver { TruckMapListModel::tr("Co-Driver: %1\r\n") };
    Line truck { TruckMapListModel::tr("Truck: %1\r\n") };
    Line trailer { TruckMapListModel::tr("Trailer: %1\r\n") };
    Line trailerType { TruckMapListModel::tr("Trailer Type: %1\r\n") };
    Line location { TruckMapListModel::tr("Location: %1\r\n") };
    Line provider { TruckMapListModel::tr("Location provider: %1\r\n") };
};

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
        const HttpResultParser &parser = *result.parser;
        int columns[FieldCount];
        for (int f = 0; f < FieldCount; ++f)
            columns[f] = int(parser.fields.lastIndexOf(fieldName(Field(f))));
        const ToolTipLines lines;
        // The trailer types of a fleet are few: each one's full name once.
        QHash<QString, QString> trailerTypes;
        const auto add = [&](const auto &row) {
            Item item;
            item.id = row(TruckMapListModelTruckId).toString();
            item.text = row(UnitNumber).toString();
            item.extraText = row(Address).toString();
            item.checked = true;
            items.append(item);
            Q_EMIT addTruck(item.text, toolTip(truckInfoOf(row, &trailerTypes), item.extraText, lines),
                truckMapListModelCoordinateOf(row));
        };
        items.reserve(items.size() + parser.rows.size());
        // The rows' values are read at their columns, without a map per row.
        for (qsizetype r = 0; r < parser.rows.size(); ++r) {
            const QVariantList values = parser.rows.at(r);
            if (values.isEmpty())
                break; // where the parser's row maps end too
            if (values.size() < parser.fields.size()) {
                // A short row's map may have a name at an earlier column than the last.
                add(MapRow { parser.resultMap(int(r)) });
            } else {
                add(ListRow { values, columns });
            }
        }
    }
    endResetModel();
    finish();
}

TruckMapListModel::TruckInfo TruckMapListModel::truckInfo(const QVariantMap &row)
{
    return truckInfoOf(MapRow { row });
}

QGeoCoordinate TruckMapListModel::coordinate(const QVariantMap &row)
{
    return truckMapListModelCoordinateOf(MapRow { row });
}

QString TruckMapListModel::toolTip(const TruckInfo &info, const QString &address)
{
    return toolTip(info, address, ToolTipLines());
}

QString TruckMapListModel::toolTip(const TruckInfo &info, const QString &address, const ToolTipLines &lines)
{
    QString text;
    text.reserve(256);
    if (!info.updated.isEmpty())
        lines.date.append(text, info.updated);
    if (!info.driverName.isEmpty())
        lines.driver.append(text, info.driverName);
    if (!info.coDriverName.isEmpty())
        lines.coDriver.append(text, info.coDriverName);
    if (!info.unitNumber.isEmpty())
        lines.truck.append(text, info.unitNumber);
    if (!info.trailerUnitNumber.isEmpty()) {
        lines.trailer.append(text, info.trailerUnitNumber);
        if (!info.trailerType.isEmpty())
            lines.trailerType.append(text, info.trailerType);
    }
    if (!address.isEmpty())
        lines.location.append(text, address);
    if (!info.provider.isEmpty())
        lines.provider.append(text, info.provider);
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

#include "moc_TruckMapListModel.cpp"
