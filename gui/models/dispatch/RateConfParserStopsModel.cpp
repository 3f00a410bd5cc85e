#include "RateConfParserStopsModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"

using Type = OrderStopModel::Type;

namespace {

bool isPickup(Type type)
{
    return type == Type::Pickup || type == Type::OrderPickup;
}

bool isDelivery(Type type)
{
    return type == Type::Delivery || type == Type::OrderDelivery;
}

} // namespace

RateConfParserStopsModel::RateConfParserStopsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_typesModel(new ComboBoxListModel(this))
{
    for (const Type type : { Type::Stop, Type::Pickup, Type::Delivery })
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
        return static_cast<int>(s.type);
    default:
        return {};
    }
}

bool RateConfParserStopsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_stops.size())
        return false;
    Stop &s = m_stops[index.row()];
    const auto assign = [](auto &field, const auto &newValue) {
        if (field == newValue)
            return false;
        field = newValue;
        return true;
    };
    bool changed = false;
    switch (role) {
    case NameRole:
        changed = assign(s.name, value.toString());
        break;
    case AddressRole:
        changed = assign(s.address, value.toString());
        break;
    case CityRole:
        changed = assign(s.city, value.toString());
        break;
    case StateRole:
        changed = assign(s.state, value.toString());
        break;
    case ZipRole:
        changed = assign(s.zip, value.toString());
        break;
    case CountryRole:
        changed = assign(s.country, value.toString());
        break;
    case DateFromRole:
        changed = assign(s.dateFrom, value.toDateTime());
        break;
    case DateToRole:
        changed = assign(s.dateTo, value.toDateTime());
        break;
    case PhoneRole:
        changed = assign(s.phone, value.toString());
        break;
    case TypeRole:
        changed = assign(s.type, static_cast<Type>(value.toInt()));
        break;
    default:
        return false;
    }
    if (changed)
        Q_EMIT dataChanged(index, index, { role });
    return changed;
}

QHash<int, QByteArray> RateConfParserStopsModel::roleNames() const
{
    return { { NameRole, "name" }, { AddressRole, "address" }, { CityRole, "city" }, { StateRole, "state" },
        { ZipRole, "zip" }, { CountryRole, "country" }, { DateFromRole, "dateFrom" },
        { DateToRole, "dateTo" }, { PhoneRole, "phone" }, { TypeRole, "type" } };
}

void RateConfParserStopsModel::fill(const QVariantList &stops)
{
    beginResetModel();
    m_stops.clear();
    m_pickupNumbers.clear();
    m_deliveryNumbers.clear();
    for (const QVariant &value : stops) {
        const QVariantMap map = value.toMap();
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
        s.type = enumFromKey<Type>(map.value(QStringLiteral("type")).toString());
        if (static_cast<int>(s.type) < 0)
            s.type = Type::Stop;
        s.stopNumber = map.value(QStringLiteral("stopNumber")).toString();
        m_stops.append(s);
    }
    const auto firstPickup
        = std::find_if(m_stops.begin(), m_stops.end(), [](const Stop &s) { return s.type == Type::Pickup; });
    qsizetype shipper = -1;
    if (firstPickup != m_stops.end()) {
        firstPickup->type = Type::OrderPickup;
        shipper = firstPickup - m_stops.begin();
    }
    qsizetype consignee = -1;
    for (qsizetype i = m_stops.size() - 1; i > shipper; --i)
        if (m_stops[i].type == Type::Delivery) {
            m_stops[i].type = Type::OrderDelivery;
            consignee = i;
            break;
        }
    if (shipper < 0) {
        Stop empty;
        empty.type = Type::OrderPickup;
        m_stops.prepend(empty);
    }
    if (consignee < 0) {
        Stop empty;
        empty.type = Type::OrderDelivery;
        m_stops.append(empty);
    }
    for (const Stop &s : std::as_const(m_stops)) {
        if (s.stopNumber.isEmpty())
            continue;
        if (isPickup(s.type))
            m_pickupNumbers.append(s.stopNumber);
        else if (isDelivery(s.type))
            m_deliveryNumbers.append(s.stopNumber);
    }
    endResetModel();
}

QVariantList RateConfParserStopsModel::toVariantList() const
{
    QVariantList list;
    for (qsizetype i = 0; i < m_stops.size(); ++i) {
        const Stop &s = m_stops.at(i);
        QVariantMap map { { QStringLiteral("scheduledDateFrom"), s.dateFrom },
            { QStringLiteral("scheduledDateTo"), s.dateTo },
            { QStringLiteral("type"), static_cast<int>(s.type) },
            { QStringLiteral("priority"), int(i + 1) } };
        if (s.locationId.isValid())
            map.insert(QStringLiteral("locationId"), s.locationId.toUInt());
        else
            map.insert(QStringLiteral("location"),
                QVariantMap { { QStringLiteral("name"), s.name }, { QStringLiteral("address"), s.address },
                    { QStringLiteral("city"), s.city }, { QStringLiteral("state"), s.state },
                    { QStringLiteral("country"), s.country }, { QStringLiteral("zip"), s.zip },
                    { QStringLiteral("phoneNumber"), s.phone }, { QStringLiteral("latitude"), QVariant() },
                    { QStringLiteral("longitude"), QVariant() } });
        list.append(map);
    }
    return list;
}

QString RateConfParserStopsModel::getTypeName(uint row) const
{
    if (row >= uint(m_stops.size()))
        return {};
    const Type type = m_stops.at(row).type;
    if (type == Type::OrderPickup)
        return tr("Shipper");
    if (type == Type::OrderDelivery)
        return tr("Consignee");
    return OrderStopModel::getTypeName(type);
}

void RateConfParserStopsModel::setLocationId(uint row, const DB::ForeignKey &id)
{
    if (row >= uint(m_stops.size()) || !id.isValid())
        return;
    m_stops[row].locationId = id;
}
