/*
 * Keeps the candidates read from location maps and serves them as rows; setLocations is the one
 * way in and swaps the whole list inside a model reset.
 */
#include "LocationsModel.h"

#include "models/suggestions/AddressFormat.h"

LocationsModel::LocationsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int LocationsModel::rowCount(const QModelIndex &) const
{
    return int(m_candidates.size());
}

QVariant LocationsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_candidates.size())
        return {};
    const Candidate &c = m_candidates.at(index.row());
    switch (role) {
    case NameRole:
        return c.name;
    case FullAddressRole:
        // The formatter takes the street first and the name last, unlike the field order of
        // Candidate.
        return QStringLiteral("ID: %1, %2")
            .arg(c.id.toString(), formatFullAddress(c.address, c.city, c.state, c.zip, c.country, c.name));
    case IdRole:
        return c.id.toString();
    default:
        return {};
    }
}

QHash<int, QByteArray> LocationsModel::roleNames() const
{
    return { { NameRole, "name" }, { FullAddressRole, "fullAddress" }, { IdRole, "id" } };
}

void LocationsModel::setLocations(const QVariantList &locations)
{
    beginResetModel();
    m_candidates.clear();
    for (const QVariant &item : locations) {
        const QVariantMap map = item.toMap();
        const auto text = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
        bool isNumber = false;
        // An id that is missing or not a number gives a default key instead of key 0, and its row
        // is still added.
        const uint id = map.value(QStringLiteral("id")).toUInt(&isNumber);
        // The values must follow the order of Candidate's fields; six are QString, so a swap would
        // compile unnoticed.
        m_candidates.append({ isNumber ? DB::ForeignKey(quint32(id)) : DB::ForeignKey(), text("name"),
            text("country"), text("city"), text("state"), text("zip"), text("address") });
    }
    endResetModel();
}

#include "moc_LocationsModel.cpp"
