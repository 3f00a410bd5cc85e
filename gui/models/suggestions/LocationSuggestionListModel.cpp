/*
 * Turns a typed text into a request to the location search and the answer into rows.
 * fillSuggestion numbers the search, checks the length and sends it; handleAnswer runs only if
 * that number is still the latest, then rebuilds the rows and emits suggestionsUpdated. Each
 * record passes through two virtual format methods, so a subclass can change the name and text
 * that are stored. Lookups by id use the row number, so an id is good only until the list is
 * cleared or refilled.
 */
#include "LocationSuggestionListModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

QString compactArray(const QStringList &items)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(items)).toJson(QJsonDocument::Compact));
}

double locationSuggestionListModelCoordinatePart(const QVariant &value)
{
    // A missing or null part becomes NaN, which makes the QGeoCoordinate invalid. Zero would not
    // do, since 0, 0 is a real point on the map.
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    return value.toDouble();
}

QString locationSuggestionListModelTextOf(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toString();
}

} // namespace

// The map provider is read once, here; a later change of the setting doesn't reach a model that
// already exists.
LocationSuggestionListModel::LocationSuggestionListModel(QObject *parent)
    : SuggestionsListModel(parent)
    , m_placesSearchAllowed(
          ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::MapProvider, 0)
          == QLatin1String("trimble"))
{ }

const QList<std::pair<LocationSuggestionListModel::LocationDetailLevel, QString>> &
LocationSuggestionListModel::fieldNames()
{
    static const QList<std::pair<LocationDetailLevel, QString>> names
        = { { Name, QStringLiteral("name") }, { Address, QStringLiteral("address") } };
    return names;
}

QString LocationSuggestionListModel::getSearchSource(SearchSource source)
{
    switch (source) {
    case Places:
        return QStringLiteral("places");
    case Locations:
        return QStringLiteral("locations");
    case Zips:
        return QStringLiteral("zips");
    }
    return {};
}

void LocationSuggestionListModel::fillSuggestion(
    const QString &text, LocationDetailLevels flags, QSet<SearchSource> sources)
{
    // Counted before the length check, so that a text cut too short also outdates a running
    // search: search 3 is sent, the shortened text makes the number 4, and the answer carrying 3
    // is dropped.
    const quint64 search = ++m_search; // also outdates every search still under way
    if (!m_placesSearchAllowed)
        sources.remove(Places);
    // The later check overrides the earlier one, so the most lenient source decides: Places alone
    // needs 5 characters, Places with Zips 3, and anything with Locations 1. Swapping the checks
    // would raise the last case to 3 when Zips is also wanted.
    int minimum = generalMinimumLength;
    if (sources.contains(Zips))
        minimum = zipMinimumLength;
    if (sources.contains(Locations))
        minimum = locationMinimumLength;
    if (text.size() < minimum || sources.isEmpty()) {
        clear();
        return;
    }

    QStringList fields;
    for (const auto &[level, name] : fieldNames())
        if (flags.testFlag(level))
            fields.append(name);
    QStringList sourceNames;
    // A QSet has no fixed order, so the names may be sent in any order.
    for (SearchSource source : sources)
        sourceNames.append(getSearchSource(source));

    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({ { QStringLiteral("byField"), compactArray(fields) },
        { QStringLiteral("source"), compactArray(sourceNames) },
        { QStringLiteral("sourceLimit"), QStringLiteral("10") }, { QStringLiteral("search"), text } });
    // Connected before the request starts. With this model as the context object, Qt drops the
    // connection when the model is destroyed, so the lambda can't run on a dead one.
    connect(request, &HttpRequest::finished, this, [this, search, flags](const HttpResult &result) {
        if (search == m_search)
            handleAnswer(result, flags);
    });
    request->get(QStringLiteral("locations/search"));
}

void LocationSuggestionListModel::clear()
{
    beginResetModel();
    m_locations.clear();
    endResetModel();
}

void LocationSuggestionListModel::handleAnswer(const HttpResult &result, LocationDetailLevels flags)
{
    // The old rows go before the result is checked, so a failure can't leave matches of an earlier
    // text on show. The failure path returns without suggestionsUpdated.
    clear();
    if (!result.isSuccess()) {
        qCWarning(lcLists) << "Location suggestions failed:" << result.status << result.errorText;
        return;
    }
    if (result.parser) {
        // An empty map marks the end of the records.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            QGeoAddress address;
            address.setCity(locationSuggestionListModelTextOf(row, "city"));
            address.setCountry(locationSuggestionListModelTextOf(row, "country"));
            address.setState(locationSuggestionListModelTextOf(row, "state"));
            address.setPostalCode(locationSuggestionListModelTextOf(row, "zip"));
            address.setText(locationSuggestionListModelTextOf(row, "address"));
            const QGeoCoordinate coordinate(
                locationSuggestionListModelCoordinatePart(row.value(QStringLiteral("latitude"))),
                locationSuggestionListModelCoordinatePart(row.value(QStringLiteral("longitude"))));
            Location location;
            location.source = locationSuggestionListModelTextOf(row, "source");
            location.id = locationSuggestionListModelTextOf(row, "id");
            location.location.setAddress(address);
            location.location.setCoordinate(coordinate);
            location.name = formatNameByType(row, flags);
            location.text = formatTextByType(row, flags);
            location.isValid = true;
            addLocation(location);
        }
    }
    Q_EMIT suggestionsUpdated();
}

QString LocationSuggestionListModel::addressLine(const QVariantMap &row)
{
    // A part counts if it has at least one non-blank character, and is then added untrimmed. An
    // empty street, "Reno", "NV" and a blank zip give "Reno, NV".
    static const QRegularExpression nonBlank(QStringLiteral("\\S"));
    QStringList parts;
    for (const char *key : { "address", "city", "state", "zip" }) {
        const QString part = locationSuggestionListModelTextOf(row, key);
        if (part.contains(nonBlank))
            parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

QString LocationSuggestionListModel::formatTextByType(
    const QVariantMap &row, LocationDetailLevels flags) const
{
    const QString name = locationSuggestionListModelTextOf(row, "name");
    const QString line = addressLine(row);
    // Compares the whole flag set: Name together with Address must fall through to the plain text
    // below. Both values go into one arg call, so a "%2" inside a name isn't taken for a
    // placeholder.
    if (flags == LocationDetailLevels(Name)) {
        // The field draws this row as styled text: the name in bold, the
        // values escaped so that a name or an address is never markup.
        return QStringLiteral("<b>%1</b> - %2").arg(name.toHtmlEscaped(), line.toHtmlEscaped());
    }
    // The name check avoids a line that starts with a bare " - ". This text is not escaped, unlike
    // the styled one above.
    if (flags.testFlag(Name) && flags.testFlag(Address) && !name.isEmpty())
        return name + QStringLiteral(" - ") + line;
    return line;
}

QString LocationSuggestionListModel::formatNameByType(const QVariantMap &row, LocationDetailLevels) const
{
    return locationSuggestionListModelTextOf(row, "name");
}

LocationSuggestionListModel::Location LocationSuggestionListModel::getLocationById(const QString &id) const
{
    // The check must come first, as QList::at requires a row in range. The default Location
    // returned for a miss has isValid true, so test the id with isValidId rather than that field.
    return isValidId(id) ? m_locations.at(id.toInt()) : Location();
}

bool LocationSuggestionListModel::isValidId(const QString &id) const
{
    // A text that is no whole number reads as row 0.
    const int row = id.toInt();
    return row >= 0 && row < m_locations.size() && m_locations.at(row).isValid;
}

LocationSuggestionListModel::Location LocationSuggestionListModel::getLocationByIndex(int row) const
{
    return row >= 0 && row < m_locations.size() ? m_locations.at(row) : Location();
}

QString LocationSuggestionListModel::getNameById(const QString &itemId) const
{
    // QGeoAddress makes its text from the other parts when the street is empty, so a record with
    // only a city still yields a text.
    return isValidId(itemId) ? getLocationById(itemId).location.address().text() : QString();
}

void LocationSuggestionListModel::addLocation(const Location &location)
{
    // The new row's number is the size before the append: with 3 rows it is 3. The append must
    // stay between the begin and end calls for views to keep in step.
    const int row = int(m_locations.size());
    beginInsertRows(QModelIndex(), row, row);
    m_locations.append(location);
    endInsertRows();
}

int LocationSuggestionListModel::rowCount(const QModelIndex &) const
{
    return int(m_locations.size());
}

QVariant LocationSuggestionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_locations.size())
        return {};
    const Location &location = m_locations.at(index.row());
    switch (role) {
    case TextRole:
        return location.text;
    // The row number doubles as the id that getLocationById and getNameById take back as text.
    case ItemIdRole:
        return index.row();
    case IsValidRole:
        return location.isValid;
    default:
        return {};
    }
}

QHash<int, QByteArray> LocationSuggestionListModel::roleNames() const
{
    return { { TextRole, "text" }, { ItemIdRole, "itemId" }, { IsValidRole, "isValid" } };
}

#include "moc_LocationSuggestionListModel.cpp"
