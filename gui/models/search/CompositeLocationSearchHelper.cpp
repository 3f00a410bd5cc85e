/*
 * Lets a search field pick a saved location or turn a suggested place into a new one. Typed text
 * fills the suggestions, which the field sees through a filter; choosing a row either picks the
 * saved id or keeps the place as pending. A pending place with a name is created at once, while
 * one without a name goes out for editing and comes back through completeLocationCreation().
 * m_pending, m_hasPending and m_creating carry this state between the calls.
 */
#include "CompositeLocationSearchHelper.h"

#include "models/locations/LocationModel.h"
#include "models/suggestions/LocationAddressFilter.h"
#include "models/suggestions/LocationSuggestionListModelExtension.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

namespace {

// Equal in every part the location map can change.
bool sameAddress(const QGeoAddress &a, const QGeoAddress &b)
{
    // Compares the street text and the parts separately, since the map can change either without
    // the other.
    return LocationModel::streetText(a) == LocationModel::streetText(b) && a.street() == b.street()
        && a.city() == b.city() && a.state() == b.state() && a.country() == b.country()
        && a.postalCode() == b.postalCode();
}

} // namespace

CompositeLocationSearchHelper::CompositeLocationSearchHelper(QObject *parent)
    : SearchTextFieldHelper(suggestionLimit, parent)
    , m_suggestions(new LocationSuggestionListModelExtension(this))
    , m_filter(new LocationAddressFilter(this))
{
    m_filter->setSourceModel(m_suggestions);
    // Passes the source's update on as the base class's signal, so users of this helper need not
    // know the inner model.
    connect(m_suggestions, &SuggestionsListModel::suggestionsUpdated, this,
        &SearchTextFieldHelper::suggestionsModelChanged);
}

QAbstractItemModel *CompositeLocationSearchHelper::suggestionsModel() const
{
    // The filter and not the source, so the row numbers a view hands back are rows of the filter.
    return m_filter;
}

void CompositeLocationSearchHelper::initSuggestions()
{
    m_suggestions->clear();
    // Matches the text against names and addresses, among both saved locations and places.
    m_suggestions->fillSuggestion(text(),
        LocationSuggestionListModel::Name | LocationSuggestionListModel::Address,
        { LocationSuggestionListModel::Locations, LocationSuggestionListModel::Places });
}

void CompositeLocationSearchHelper::outdateSuggestions()
{
    SearchTextFieldHelper::outdateSuggestions();
    m_suggestions->outdateSearches();
}

void CompositeLocationSearchHelper::setIdByIndex(int row)
{
    const QModelIndex index = m_filter->index(row, 0);
    if (!index.isValid())
        return;
    // The filter may leave rows out, so its row 2 can be row 5 of the source. Without the mapping
    // a different location would be picked.
    const LocationSuggestionListModel::Location location
        = m_suggestions->getLocationByIndex(m_filter->mapToSource(index).row());
    if (!location.isValid)
        return;
    // A saved location already has an id to pick. Any other source has no record yet, so one must
    // be created first.
    if (location.source == QLatin1String("locations")) {
        pick(location.id);
        return;
    }
    handleLocationCreation(location);
}

void CompositeLocationSearchHelper::handleLocationCreation(
    const LocationSuggestionListModel::Location &location)
{
    m_pending = location;
    m_hasPending = true;
    // A record needs no more input once it has a name; otherwise the user is asked to complete the
    // data, and creation waits for the answer.
    if (!location.name.isEmpty())
        create();
    else
        Q_EMIT requestLocationEdit(locationToMap(m_pending));
}

void CompositeLocationSearchHelper::completeLocationCreation(QVariantMap updatedData)
{
    if (!m_hasPending || m_creating)
        return; // nothing waits, or its creation is under way
    // Merges the edits into the pending place, so details missing from the map, such as the
    // coordinate of an unchanged address, are kept.
    updateLocationFromMap(m_pending, updatedData);
    create();
}

void CompositeLocationSearchHelper::create()
{
    if (m_creating)
        return; // one creation at a time: a second OK or double click makes no second record
    m_creating = true;
    LocationModel::createBySuggestion(m_pending, this, [this](DB::ForeignKey id, QString errorText) {
        m_creating = false;
        if (!errorText.isEmpty()) {
            // The pending place stays after a failure, so completeLocationCreation() can be called
            // again with corrected data.
            Q_EMIT error(errorText);
            return;
        }
        m_pending = LocationSuggestionListModel::Location();
        m_hasPending = false;
        // Comes last: whoever reacts to the new id finds nothing pending any more.
        setId(id.toString());
    });
}

// The keys must match those updateLocationFromMap() reads, or an edit would be lost on the way
// back.
QVariantMap CompositeLocationSearchHelper::locationToMap(
    const LocationSuggestionListModel::Location &location) const
{
    const QGeoAddress address = location.location.address();
    // "address" is the street text as given, never the text composed for
    // display (that holds markup).
    return { { QStringLiteral("name"), location.name },
        { QStringLiteral("address"), LocationModel::streetText(address) },
        { QStringLiteral("street"), address.street() }, { QStringLiteral("city"), address.city() },
        { QStringLiteral("state"), address.state() }, { QStringLiteral("country"), address.country() },
        { QStringLiteral("zip"), address.postalCode() } };
}

void CompositeLocationSearchHelper::updateLocationFromMap(
    LocationSuggestionListModel::Location &location, const QVariantMap &map)
{
    if (map.isEmpty())
        return;
    // Applies a value only if its key is in the map. A key with empty text does count and clears
    // the part, whereas a missing key leaves it alone.
    const auto take = [&map](const char *key, const auto &apply) {
        const QString name = QLatin1String(key);
        if (map.contains(name))
            apply(map.value(name).toString());
    };
    take("name", [&](const QString &value) { location.name = value; });
    // address() returns a copy, so the edits below touch the location only through setAddress() at
    // the end; this copy stays unchanged for the comparison.
    const QGeoAddress before = location.location.address();
    QGeoAddress address = before;
    take("address", [&](const QString &value) { address.setText(value); });
    take("street", [&](const QString &value) { address.setStreet(value); });
    take("city", [&](const QString &value) { address.setCity(value); });
    take("state", [&](const QString &value) { address.setState(value); });
    take("country", [&](const QString &value) { address.setCountry(value); });
    take("zip", [&](const QString &value) { address.setPostalCode(value); });
    // Changing the zip from 60601 to 60602 drops the coordinate, while changing only the name
    // keeps it.
    if (!sameAddress(address, before))
        location.location.setCoordinate(QGeoCoordinate()); // the coordinate was the old address's
    location.location.setAddress(address);
}

#include "moc_CompositeLocationSearchHelper.cpp"
