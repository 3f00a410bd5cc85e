/*
 * Turns parsed stop maps into an editable list and that list into the data for creating an order.
 * fill() decides by position which pickup and which delivery get the order-level types, and the
 * view then edits the rows through setData(), addStop(), removeStop() and move(). setLocationId()
 * ties a row to a stored location, which toVariantList() sends in place of the typed one. The
 * order of m_stops is what counts at the end, since toVariantList() numbers the stops by it.
 */
#include "RateConfParserStopsModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/EnumFromKey.h"

#include <algorithm>

using RateConfParserStopsModelType = OrderStopModel::Type;

namespace {

// True for the plain and for the order-level pickup, so fill() treats a map that already has the
// OrderPickup key like any other pickup.
bool rateConfParserStopsModelIsPickup(int type)
{
    return type == int(RateConfParserStopsModelType::Pickup)
        || type == int(RateConfParserStopsModelType::OrderPickup);
}

bool rateConfParserStopsModelIsDelivery(int type)
{
    return type == int(RateConfParserStopsModelType::Delivery)
        || type == int(RateConfParserStopsModelType::OrderDelivery);
}

} // namespace

RateConfParserStopsModel::RateConfParserStopsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_typesModel(new ComboBoxListModel(this))
{
    // Only the three plain types can be picked from this list; the order-level ones are given out
    // by fill().
    for (const RateConfParserStopsModelType type : { RateConfParserStopsModelType::Stop,
             RateConfParserStopsModelType::Pickup, RateConfParserStopsModelType::Delivery })
        m_typesModel->addItem(OrderStopModel::getTypeName(type), static_cast<int>(type));
}

QAbstractListModel *RateConfParserStopsModel::typesModel() const
{
    return m_typesModel;
}

int RateConfParserStopsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_stops.size());
}

QVariant RateConfParserStopsModel::data(const QModelIndex &index, int role) const
{
    // A valid index has no negative row, so only the upper end needs a check.
    if (!index.isValid() || index.row() >= m_stops.size())
        return {};
    const Stop &s = m_stops.at(index.row());
    switch (role) {
    case NameRole:
        return s.name;
    case AddressRole:
        return s.address;
    case CityRole:
        return s.city;
    case StateRole:
        return s.state;
    case ZipRole:
        return s.zip;
    case CountryRole:
        return s.country;
    case DateFromRole:
        return s.dateFrom;
    case DateToRole:
        return s.dateTo;
    case PhoneRole:
        return s.phone;
    case TypeRole:
        return s.type;
    case LatitudeRole:
        return s.latitude;
    case LongitudeRole:
        return s.longitude;
    default:
        return {};
    }
}

bool RateConfParserStopsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_stops.size())
        return false;
    // Writing the value a row already has returns false and sends no dataChanged().
    if (value == data(index, role))
        return false;
    Stop &s = m_stops[index.row()];
    switch (role) {
    case NameRole:
        s.name = value.toString();
        break;
    case AddressRole:
        s.address = value.toString();
        break;
    case CityRole:
        s.city = value.toString();
        break;
    case StateRole:
        s.state = value.toString();
        break;
    case ZipRole:
        s.zip = value.toString();
        break;
    case CountryRole:
        s.country = value.toString();
        break;
    case DateFromRole:
        s.dateFrom = value.toDateTime();
        break;
    case DateToRole:
        s.dateTo = value.toDateTime();
        break;
    case PhoneRole:
        s.phone = value.toString();
        break;
    case TypeRole:
        s.type = value.toInt();
        break;
    default:
        break;
    }
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> RateConfParserStopsModel::roleNames() const
{
    return { { NameRole, "name" }, { AddressRole, "address" }, { CityRole, "city" }, { StateRole, "state" },
        { ZipRole, "zip" }, { CountryRole, "country" }, { DateFromRole, "dateFrom" },
        { DateToRole, "dateTo" }, { PhoneRole, "phone" }, { TypeRole, "type" } };
}

void RateConfParserStopsModel::removeStop(int index)
{
    if (index < 0 || index >= m_stops.size())
        return;
    beginRemoveRows({}, index, index);
    m_stops.removeAt(index);
    endRemoveRows();
}

void RateConfParserStopsModel::addStop(int index)
{
    // An index equal to the size is allowed and adds the stop at the end.
    if (index < 0 || index > m_stops.size())
        return;
    beginInsertRows({}, index, index);
    m_stops.insert(index, Stop {});
    endInsertRows();
}

void RateConfParserStopsModel::move(int from, int to, int n)
{
    const int count = int(m_stops.size());
    // The block has to fit both where it is and where it goes: with 5 rows and n 2, from and to
    // can be 3 at most.
    if (n == 0 || from == to || from + n > count || from < 0 || to < 0 || n < 0 || to + n > count)
        return;
    // Qt wants the row the block is put before, counted while the block is still in its old place.
    // Moving down, that is n further on than `to`: for move(1, 3, 2) on A B C D E it is 5.
    beginMoveRows({}, from, from + n - 1, {}, from < to ? to + n : to);
    // Both branches rotate just the span between the old and the new place. move(1, 3, 2) turns A
    // B C D E into A D E B C, so B starts at row 3; move(3, 1, 2) gives the same result by
    // bringing D and E up to row 1.
    if (from < to)
        std::rotate(m_stops.begin() + from, m_stops.begin() + from + n, m_stops.begin() + to + n);
    else
        std::rotate(m_stops.begin() + to, m_stops.begin() + from, m_stops.begin() + from + n);
    endMoveRows();
}

void RateConfParserStopsModel::fill(const QVariantList &stops)
{
    beginResetModel();
    m_stops.clear();
    bool shipperSeen = false;
    // Index of the last delivery that has a pickup before it, or -1. It is at least 1 when set,
    // because that pickup takes an earlier row.
    qsizetype consignee = -1;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const QVariantMap map = stops.at(i).toMap();
        Stop s;
        s.name = map.value(QStringLiteral("name")).toString();
        s.address = map.value(QStringLiteral("address1")).toString();
        s.city = map.value(QStringLiteral("city")).toString();
        s.state = map.value(QStringLiteral("state")).toString();
        s.zip = map.value(QStringLiteral("zip")).toString();
        s.country = map.value(QStringLiteral("country")).toString();
        s.dateFrom = map.value(QStringLiteral("dateFrom")).toDateTime();
        s.dateTo = map.value(QStringLiteral("dateTo")).toDateTime();
        s.phone = map.value(QStringLiteral("phone")).toString();
        s.type = int(enumFromKey<RateConfParserStopsModelType>(map.value(QStringLiteral("type")).toString()));
        const QString stopNumber = map.value(QStringLiteral("stopNumber")).toString();
        if (rateConfParserStopsModelIsPickup(s.type)) {
            // Only the first pickup is raised to OrderPickup; later ones keep their parsed type.
            if (!shipperSeen) {
                s.type = int(RateConfParserStopsModelType::OrderPickup);
                shipperSeen = true;
            }
            if (!stopNumber.isEmpty())
                m_pickupNumbers.append(stopNumber);
        } else if (rateConfParserStopsModelIsDelivery(s.type)) {
            // Later deliveries overwrite the index, so the last one wins. For Delivery, Pickup,
            // Delivery, Stop, Delivery it ends at 4, and rows 0 and 2 stay as parsed.
            if (shipperSeen)
                consignee = i;
            if (!stopNumber.isEmpty())
                m_deliveryNumbers.append(stopNumber);
        }
        m_stops.append(s);
    }
    // Without a pickup no delivery was accepted either, so an empty stop is added at both ends: a
    // single Delivery becomes three rows, and an empty input gives two.
    if (!shipperSeen) {
        Stop shipper;
        shipper.type = int(RateConfParserStopsModelType::OrderPickup);
        m_stops.prepend(shipper);
    }
    if (consignee <= 0) {
        Stop last;
        last.type = int(RateConfParserStopsModelType::OrderDelivery);
        m_stops.append(last);
    } else {
        // The index still fits m_stops: it is set only after a pickup was seen, and then nothing
        // was put in front.
        m_stops[consignee].type = int(RateConfParserStopsModelType::OrderDelivery);
    }
    endResetModel();
}

QVariantList RateConfParserStopsModel::toVariantList() const
{
    QVariantList list;
    for (qsizetype i = 0; i < m_stops.size(); ++i) {
        const Stop &s = m_stops.at(i);
        // The priority is the row counted from 1, so reordering the rows changes what is sent.
        QVariantMap map { { QStringLiteral("scheduledDateFrom"), DateHelper::toServerTimeZone(s.dateFrom) },
            { QStringLiteral("scheduledDateTo"), DateHelper::toServerTimeZone(s.dateTo) },
            { QStringLiteral("type"), s.type }, { QStringLiteral("priority"), uint(i + 1) } };
        // A stop goes either by the id of its stored location or with the full location data,
        // never with both. Once an id is set, edits to the name or address of that row no longer
        // reach the result.
        if (s.locationId.isValid())
            map.insert(QStringLiteral("locationId"), s.locationId.toUInt());
        else
            map.insert(QStringLiteral("location"),
                QVariantMap { { QStringLiteral("name"), s.name }, { QStringLiteral("address"), s.address },
                    { QStringLiteral("city"), s.city }, { QStringLiteral("state"), s.state },
                    { QStringLiteral("country"), s.country }, { QStringLiteral("zip"), s.zip },
                    { QStringLiteral("phoneNumber"), s.phone }, { QStringLiteral("latitude"), s.latitude },
                    { QStringLiteral("longitude"), s.longitude } });
        list.append(map);
    }
    return list;
}

QString RateConfParserStopsModel::getTypeName(uint row) const
{
    // The row is unsigned, so a -1 turned into it becomes a huge number and gives the empty text
    // as well.
    if (row >= uint(m_stops.size()))
        return {};
    const int type = m_stops.at(row).type;
    // The order-level types have their own words here; the others take the text of OrderStopModel.
    if (type == int(RateConfParserStopsModelType::OrderDelivery))
        return tr("Consignee");
    if (type == int(RateConfParserStopsModelType::OrderPickup))
        return tr("Shipper");
    return OrderStopModel::getTypeName(static_cast<RateConfParserStopsModelType>(type));
}

void RateConfParserStopsModel::setLocationId(uint row, const DB::ForeignKey &id)
{
    // An invalid id is ignored, so a location once set cannot be cleared this way. No
    // dataChanged() follows, as no role shows the id.
    if (row >= uint(m_stops.size()) || !id.isValid())
        return;
    m_stops[row].locationId = id;
}

#include "moc_RateConfParserStopsModel.cpp"
