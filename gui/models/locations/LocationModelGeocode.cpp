// Where the location lies: the geocoder's answers, the save's wait for
// them, and the place suggestions of the name and address fields.

#include "LocationModel.h"
#include "LocationOpenHoursModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QGeoLocation>

#include <limits>

void LocationModel::geocode()
{
    const QGeoAddress current = getCurrentGeoAddress();
    if (m_city.isEmpty() || m_state.isEmpty() || m_zip.isEmpty() || current == m_lastGeocoded)
        return;
    clearLonLat();
    m_lastGeocoded = current;
    // A save waiting for the previous request now waits for this one.
    releaseGeocode(true);
    auto *request = new HttpRequest(this);
    m_geocodeRequest = request;
    Q_EMIT geocodingChanged();
    connect(request, &HttpRequest::finished, this,
        [this, request](const HttpResult &result) { handleGeocoded(request, result); });
    HttpParams body;
    body.insert(QStringLiteral("address"), m_address);
    body.insert(QStringLiteral("city"), m_city);
    body.insert(QStringLiteral("state"), m_state);
    body.insert(QStringLiteral("zip"), m_zip);
    body.insert(QStringLiteral("country"), m_country);
    request->post(QStringLiteral("maps/geocode"), body, 0);
}

void LocationModel::handleGeocoded(HttpRequest *request, const HttpResult &result)
{
    if (request != m_geocodeRequest)
        return;
    if (!result.isSuccess()) {
        // Not an answer: the address counts as not asked, so that the save
        // asks again instead of refusing an address that may well have
        // coordinates.
        m_geocodeFailed = true;
        m_geocodeError = result.errorText;
        m_lastGeocoded = QGeoAddress();
    } else {
        m_geocodeFailed = false;
        m_geocodeError.clear();
        const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
        const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
        // An answer for an address edited since is dropped.
        if (text("address") == m_address && text("city") == m_city && text("state") == m_state
            && text("zip") == m_zip && text("country") == m_country) {
            const QVariant lat = row.value(QStringLiteral("coordinate.lat"));
            const QVariant lng = row.value(QStringLiteral("coordinate.lng"));
            const bool found = lat.isValid() && !lat.isNull() && lng.isValid() && !lng.isNull();
            m_latitude = found ? lat.toDouble() : std::numeric_limits<double>::quiet_NaN();
            m_longitude = found ? lng.toDouble() : std::numeric_limits<double>::quiet_NaN();
            Q_EMIT lonLatChanged();
        }
    }
    releaseGeocode();
}

void LocationModel::releaseGeocode(bool keepWaiting)
{
    if (m_geocodeRequest) {
        HttpRequest *request = m_geocodeRequest;
        m_geocodeRequest.clear();
        disconnect(request, nullptr, this, nullptr);
        // One still on its way is let finish (its answer no longer counts):
        // cutting it off can take the connection the next request rides on.
        if (request->isInProgress())
            connect(request, &HttpRequest::finished, request, &QObject::deleteLater);
        else
            request->deleteLater();
        if (!keepWaiting)
            Q_EMIT geocodingChanged();
    }
    if (m_saveWaitsForGeocode && !keepWaiting) {
        m_saveWaitsForGeocode = false;
        // Queued: the check sees the coordinates the answer has just stored.
        QMetaObject::invokeMethod(
            this, [this] { checkSaveable(false); }, Qt::QueuedConnection);
    }
}

void LocationModel::validate()
{
    checkSaveable(true);
}

void LocationModel::checkSaveable(bool mayAsk)
{
    if (!m_openHours->isValid()) {
        m_errorText = m_openHours->errorText();
        Q_EMIT validated(false);
        return;
    }
    if (coordinate().isValid()) {
        Q_EMIT validated(true);
        return;
    }
    if (!m_geocodeRequest && mayAsk && m_geocodeFailed)
        geocode();
    if (m_geocodeRequest) {
        m_saveWaitsForGeocode = true;
        return;
    }
    m_errorText
        = m_geocodeFailed && !m_geocodeError.isEmpty() ? m_geocodeError : tr("Can't geocode address.");
    Q_EMIT validated(false);
}

void LocationModel::updateSuggestion(const QString &search, bool isAddress)
{
    const QSet<LocationSuggestionListModel::SearchSource> places { LocationSuggestionListModel::Places };
    if (isAddress)
        m_addressSuggestions->fillSuggestion(search, LocationSuggestionListModel::Address, places);
    else
        m_nameSuggestions->fillSuggestion(search, LocationSuggestionListModel::Name, places);
}

void LocationModel::fillAddressInfo(const QString &id, bool isAddress)
{
    LocationSuggestionListModel *list = isAddress ? m_addressSuggestions : m_nameSuggestions;
    if (!list->isValidId(id))
        return;
    setLoading(true);
    const LocationSuggestionListModel::Location picked = list->getLocationById(id);
    const QGeoAddress place = picked.location.address();
    m_zip = place.postalCode();
    Q_EMIT zipChanged();
    m_name = picked.name.toUpper();
    m_city = place.city().toUpper();
    m_state = place.state().toUpper();
    // The street alone: the composed text of the place is for display.
    m_address = streetText(place).toUpper();
    m_country = place.country().toUpper();
    const QGeoCoordinate at = picked.location.coordinate();
    m_latitude = at.isValid() ? at.latitude() : std::numeric_limits<double>::quiet_NaN();
    m_longitude = at.isValid() ? at.longitude() : std::numeric_limits<double>::quiet_NaN();
    m_lastGeocoded = getCurrentGeoAddress();
    emitAddressSignals();
    Q_EMIT dataChanged();
    setLoading(false);
}
