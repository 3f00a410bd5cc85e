// The location's own fields: how they are written, loaded, saved and cleared.

#include "LocationModel.h"
#include "LocationOpenHoursModel.h"
#include "TrailerPoolTableModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace {

// NaN stands for "no coordinate". Zero could not, since 0 is a real latitude and longitude and
// would put the place on the map.
constexpr double noCoordinate = std::numeric_limits<double>::quiet_NaN();

// A null or missing coordinate is no coordinate.
double locationModelRecordCoordinateOf(const QVariant &value)
{
    // The first test catches a key missing from the row, the second a value that is there but
    // null.
    if (!value.isValid() || value.isNull())
        return noCoordinate;
    bool number = false;
    const double result = value.toDouble(&number);
    return number ? result : noCoordinate;
}

// Stores the value and tells whether it differed. The setters signal only on true, so a field that
// writes back the value it was just told about ends the round here.
template<class T> bool locationModelRecordStore(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// The helper models are children of this object and go with it. The coordinates start as NaN so
// that a new location does not count as lying at 0, 0.
LocationModel::LocationModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/LocationPage.qml"), parent)
    , m_trailerPool(new TrailerPoolTableModel(this))
    , m_openHours(new LocationOpenHoursModel(this))
    , m_addressSuggestions(new LocationSuggestionListModel(this))
    , m_nameSuggestions(new LocationSuggestionListModel(this))
    , m_latitude(noCoordinate)
    , m_longitude(noCoordinate)
{
    // The hours model emits changed() for edits only, not from load() or clear(), so filling the
    // record does not mark it as modified.
    connect(m_openHours, &LocationOpenHoursModel::changed, this, &EditModel::modified);
}

// The fields without a signal of their own, such as name, contact, phone, comments and the flags,
// share dataChanged().
void LocationModel::setName(const QString &value)
{
    if (locationModelRecordStore(m_name, value))
        Q_EMIT dataChanged();
}

// Like the setters of city, state, zip and country, this one neither drops the coordinates nor
// asks the geocoder. geocode() finds the edit later by comparing the whole address with
// m_lastGeocoded.
void LocationModel::setAddress(const QString &value)
{
    if (locationModelRecordStore(m_address, value))
        Q_EMIT addressChanged();
}

void LocationModel::setCity(const QString &value)
{
    if (locationModelRecordStore(m_city, value))
        Q_EMIT cityChanged();
}

void LocationModel::setState(const QString &value)
{
    if (locationModelRecordStore(m_state, value))
        Q_EMIT stateChanged();
}

void LocationModel::setZip(const QString &value)
{
    if (locationModelRecordStore(m_zip, value))
        Q_EMIT zipChanged();
}

void LocationModel::setCountry(const QString &value)
{
    if (locationModelRecordStore(m_country, value))
        Q_EMIT countryChanged();
}

void LocationModel::setContact(const QString &value)
{
    if (locationModelRecordStore(m_contact, value))
        Q_EMIT dataChanged();
}

void LocationModel::setPhone(const QString &value)
{
    if (locationModelRecordStore(m_phone, value))
        Q_EMIT dataChanged();
}

void LocationModel::setComments(const QString &value)
{
    if (locationModelRecordStore(m_comments, value))
        Q_EMIT dataChanged();
}

void LocationModel::setLatitude(double value)
{
    // NaN equals nothing, not even itself, so setting NaN over NaN still stores and signals. Only
    // an equal real number returns early.
    if (m_latitude == value && !std::isnan(value))
        return;
    m_latitude = value;
    Q_EMIT lonLatChanged();
}

void LocationModel::setLongitude(double value)
{
    if (m_longitude == value && !std::isnan(value))
        return;
    m_longitude = value;
    Q_EMIT lonLatChanged();
}

void LocationModel::setTerminal(bool value)
{
    if (locationModelRecordStore(m_terminal, value))
        Q_EMIT dataChanged();
}

void LocationModel::setWarehouse(bool value)
{
    if (locationModelRecordStore(m_warehouse, value))
        Q_EMIT dataChanged();
}

void LocationModel::setDropAndHook(bool value)
{
    if (locationModelRecordStore(m_dropAndHook, value))
        Q_EMIT dataChanged();
}

// Drops both halves before the one signal, so that no listener sees a new latitude beside an old
// longitude. geocode() calls this before it asks, or the point of the former address would still
// pass checkSaveable().
void LocationModel::clearLonLat()
{
    m_latitude = noCoordinate;
    m_longitude = noCoordinate;
    Q_EMIT lonLatChanged();
}

// Holds just the five parts sent to the geocoder, so comparing two of these tells whether the
// place has to be asked for again. An edited name or phone makes no difference.
QGeoAddress LocationModel::getCurrentGeoAddress() const
{
    QGeoAddress address;
    address.setStreet(m_address);
    address.setCity(m_city);
    address.setState(m_state);
    address.setPostalCode(m_zip);
    address.setCountry(m_country);
    return address;
}

// The zip is not among these signals: fill() and fillAddressInfo() emit zipChanged() themselves as
// soon as they have stored it.
void LocationModel::emitAddressSignals()
{
    Q_EMIT addressChanged();
    Q_EMIT cityChanged();
    Q_EMIT stateChanged();
    Q_EMIT countryChanged();
    Q_EMIT lonLatChanged();
}

void LocationModel::clear()
{
    // Comes first so that an answer still on its way cannot write into the emptied record. A save
    // that was waiting gets its check queued, and that check runs after the fields below are
    // cleared.
    releaseGeocode();
    m_geocodeFailed = false;
    m_geocodeError.clear();
    recordValues.clear();
    for (QString *text :
        { &m_name, &m_address, &m_city, &m_state, &m_zip, &m_country, &m_contact, &m_phone, &m_comments })
        text->clear();
    m_terminal = false;
    m_warehouse = false;
    m_dropAndHook = false;
    m_latitude = noCoordinate;
    m_longitude = noCoordinate;
    // If the old address stayed here, entering it again would look already geocoded, and geocode()
    // would return without fetching the coordinates just dropped.
    m_lastGeocoded = QGeoAddress();
    m_addressSuggestions->clear();
    m_nameSuggestions->clear();
    m_trailerPool->clear();
    m_openHours->clear();
    Q_EMIT addressChanged();
    Q_EMIT cityChanged();
    Q_EMIT stateChanged();
    Q_EMIT zipChanged();
    Q_EMIT countryChanged();
    Q_EMIT lonLatChanged();
    Q_EMIT dataChanged();
}

void LocationModel::loadExisting()
{
    QUrlQuery query;
    // fill() takes the opening hours from the record's own row, so the request has to name that
    // relation.
    HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("openHours"), true } }, true);
    QUrl url(HttpPath::format(u"locations/%1", itemId()));
    url.setQuery(query);
    readRecord(url.toString(), [this] { fill(recordValues); });
    // The pool's counter shows on its tab before the tab is opened.
    m_trailerPool->select();
}

// Writes the fields directly instead of through the setters, so that the address signals go out
// once all parts and the coordinates belong to the same record.
void LocationModel::fill(const QVariantMap &row)
{
    const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
    m_zip = text("zip");
    Q_EMIT zipChanged();
    m_name = text("name");
    m_address = text("address");
    m_city = text("city");
    m_state = text("state");
    m_country = text("country");
    m_contact = text("contact");
    m_phone = text("phoneNumber");
    m_comments = text("comments");
    m_terminal = row.value(QStringLiteral("terminal")).toBool();
    m_warehouse = row.value(QStringLiteral("warehouse")).toBool();
    m_dropAndHook = row.value(QStringLiteral("dropAndHook")).toBool();
    m_latitude = locationModelRecordCoordinateOf(row.value(QStringLiteral("latitude")));
    m_longitude = locationModelRecordCoordinateOf(row.value(QStringLiteral("longitude")));
    // A missing "openHours" gives an empty list, which load() turns into seven closed days.
    m_openHours->load(QJsonArray::fromVariantList(row.value(QStringLiteral("openHours")).toList()));
    emitAddressSignals();
    // Coordinates that came with the record belong to its address. Noting that address as geocoded
    // keeps a later geocode() from clearing them and asking again while nothing was edited.
    if (coordinate().isValid())
        m_lastGeocoded = getCurrentGeoAddress();
    else
        geocode();
}

void LocationModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("address"), m_address);
    params.insert(QStringLiteral("city"), m_city);
    params.insert(QStringLiteral("state"), m_state);
    params.insert(QStringLiteral("zip"), m_zip);
    params.insert(QStringLiteral("country"), m_country);
    params.insert(QStringLiteral("phoneNumber"), m_phone);
    params.insert(QStringLiteral("comments"), m_comments);
    params.insert(QStringLiteral("contact"), m_contact);
    params.insert(QStringLiteral("terminal"), m_terminal);
    params.insert(QStringLiteral("warehouse"), m_warehouse);
    // checkSaveable() reports true only with a valid coordinate, so a save that follows its
    // approval sends real numbers here, not NaN.
    params.insert(QStringLiteral("latitude"), m_latitude);
    params.insert(QStringLiteral("longitude"), m_longitude);
    params.insert(QStringLiteral("openHours"), m_openHours->toVariantList());
    // Without the right the key is left out altogether; sending false would be a statement about
    // the field.
    if (RightsChecker::getInstance()->hasRight(RightsChecker::LocationEditDropAndHook))
        params.insert(QStringLiteral("dropAndHook"), m_dropAndHook);
    // A new record goes to the collection and carries an id only if a valid one is already set. An
    // existing one is written to its own path.
    if (isNew()) {
        const DB::ForeignKey id(itemId());
        if (id.isValid())
            params.insert(QStringLiteral("id"), id);
        writeRecord(QStringLiteral("locations"), params);
    } else {
        writeRecord(HttpPath::format(u"locations/%1", itemId()), params);
    }
}

void LocationModel::onIdChanged()
{
    bool number = false;
    const uint id = itemId().toUInt(&number);
    // An id that is not an unsigned number becomes 0, which the pool takes as no location, so its
    // select() sends nothing.
    m_trailerPool->setLocationId(number ? id : 0);
    m_addressSuggestions->clear();
    m_nameSuggestions->clear();
}
