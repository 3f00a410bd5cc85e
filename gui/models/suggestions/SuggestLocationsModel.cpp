/*
 * Keeps one row for each outside address, with the saved locations suggested for it and the choice
 * made. append fills a row and preselects the first suggestion; setData records another pick or
 * the wish to create the address as entered. Afterwards locationsSelected tells whether every row
 * is settled, and getCurrentLocationByKey reads a pick by the key given to append. A row with
 * suggestions has its own LocationsModel, a child of this model until clear discards it.
 */
#include "SuggestLocationsModel.h"

#include "models/suggestions/AddressFormat.h"
#include "models/suggestions/LocationsModel.h"

SuggestLocationsModel::SuggestLocationsModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int SuggestLocationsModel::rowCount(const QModelIndex &) const
{
    return int(m_entries.size());
}

QVariant SuggestLocationsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    const Entry &e = m_entries.at(index.row());
    switch (role) {
    case NameRole:
        return e.name;
    case OriginalAddressRole:
        return formatFullAddress(e.address, e.city, e.state, e.zip, e.country, e.addressName);
    case SuggestedLocationsModelRole:
        // Without suggestions the result is an invalid QVariant, not a null pointer wrapped in
        // one.
        return e.suggestedLocationsModel ? QVariant::fromValue(e.suggestedLocationsModel) : QVariant();
    case CurrentLocationIdRole:
        return e.currentLocationId.toString();
    case OriginalLocationVisibleRole:
        return e.originalLocationVisible;
    case SuggestedIdsRole: {
        QStringList ids;
        if (e.suggestedLocationsModel)
            for (const auto &candidate : e.suggestedLocationsModel->candidates())
                ids.append(candidate.id.toString());
        return ids;
    }
    case CreateAsEnteredRole:
        return e.createAsEntered;
    default:
        return {};
    }
}

bool SuggestLocationsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    // Writing the value a row already has returns false and emits nothing, so a view that writes
    // back what it has just read starts no round of updates.
    if (data(index, role) == value)
        return false;
    if (index.row() >= 0 && index.row() < m_entries.size()) {
        Entry &e = m_entries[index.row()];
        if (role == CreateAsEnteredRole)
            e.createAsEntered = value.toBool();
        else if (role == CurrentLocationIdRole)
            e.currentLocationId = DB::ForeignKey(value.toString());
    }
    Q_EMIT dataChanged(index, index, { role });
    // Emitted after the entry has changed, so a listener that calls locationsSelected at once gets
    // the new answer.
    Q_EMIT locationsSelectedChanged();
    return true;
}

QHash<int, QByteArray> SuggestLocationsModel::roleNames() const
{
    return { { NameRole, "name" }, { OriginalAddressRole, "originalAddress" },
        { SuggestedLocationsModelRole, "suggestedLocationsModel" },
        { CurrentLocationIdRole, "currentLocationId" },
        { OriginalLocationVisibleRole, "originalLocationVisible" }, { SuggestedIdsRole, "suggestedIds" },
        { CreateAsEnteredRole, "createAsEntered" } };
}

void SuggestLocationsModel::append(
    uint key, const QString &name, const QVariantMap &address, const QVariantList &suggestions)
{
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    const auto text = [&address](const char *k) { return address.value(QLatin1String(k)).toString(); };
    Entry e;
    e.key = key;
    e.name = name;
    e.addressName = text("name");
    e.country = text("country");
    e.city = text("city");
    e.state = text("state");
    e.zip = text("zip");
    e.address = text("address");
    if (!suggestions.isEmpty()) {
        e.suggestedLocationsModel = new LocationsModel(this);
        // The first suggestion becomes the current pick, so the order of the list matters, and a
        // valid id here settles the row before anyone chooses.
        e.currentLocationId
            = DB::ForeignKey(suggestions.first().toMap().value(QStringLiteral("id")).toString());
        // The original address is offered beside the suggestions only when none of them equals it.
        e.originalLocationVisible = matchedLocation(address, suggestions).isEmpty();
        e.suggestedLocationsModel->setLocations(suggestions);
    }
    m_entries.append(e);
    endInsertRows();
}

// Compares five fields, trimmed and in lower case, and returns the first candidate equal in all: "
// Main St" matches "main st", but "Main Street" doesn't. A missing field equals an empty one, and
// the name plays no part.
QVariantMap SuggestLocationsModel::matchedLocation(
    const QVariantMap &address, const QVariantList &suggestions)
{
    static const char *const fields[] = { "address", "city", "state", "zip", "country" };
    const auto normal = [](const QVariantMap &map, const char *key) {
        return map.value(QLatin1String(key)).toString().trimmed().toLower();
    };
    for (const QVariant &item : suggestions) {
        const QVariantMap candidate = item.toMap();
        bool same = true;
        for (const char *field : fields)
            if (normal(address, field) != normal(candidate, field)) {
                same = false;
                break;
            }
        if (same)
            return candidate;
    }
    return {};
}

void SuggestLocationsModel::clear()
{
    beginResetModel();
    for (const Entry &e : std::as_const(m_entries))
        if (e.suggestedLocationsModel)
            e.suggestedLocationsModel->deleteLater(); // a view may still hold it until the reset is handled
    m_entries.clear();
    endResetModel();
}

// The first row with the key wins, so keys should be unique; an unknown key gives a default
// ForeignKey.
DB::ForeignKey SuggestLocationsModel::getCurrentLocationByKey(uint key) const
{
    for (const Entry &e : m_entries)
        if (e.key == key)
            return e.currentLocationId;
    return {};
}

// A row is settled by a valid location or by the create-as-entered mark; one row with neither
// makes the result false. An empty list counts as settled.
bool SuggestLocationsModel::locationsSelected() const
{
    for (const Entry &e : m_entries)
        if (!e.currentLocationId.isValid() && !e.createAsEntered)
            return false;
    return true;
}

// Uses the same formatter as OriginalAddressRole, so both give the same text for the same parts.
QString SuggestLocationsModel::fullAddress(const QString &addr, const QString &city, const QString &state,
    const QString &zip, const QString &country, const QString &name) const
{
    return formatFullAddress(addr, city, state, zip, country, name);
}

#include "moc_SuggestLocationsModel.cpp"
