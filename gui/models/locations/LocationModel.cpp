/*
 * Creates a location record from a picked place suggestion and names time zones by number, without
 * needing a model instance. A creation checks the company's address setting, posts the place in
 * upper case and reports through the callback. That happens at once for a refusal, otherwise from
 * the event loop after the service has answered. Without a valid id the callback gets a non-empty
 * error text.
 */
#include "LocationModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

QString LocationModel::streetText(const QGeoAddress &address)
{
    // QGeoAddress composes a text from city, state and the like when none was set. That text would
    // repeat what the other fields of the record already hold.
    return address.isTextGenerated() ? QString() : address.text();
}

void LocationModel::createBySuggestion(
    const LocationSuggestionListModel::Location &location, QObject *context, CreationCallback callback)
{
    const bool addressRequired = ConfigurationManager::getInstance()
                                     ->getValue(ConfigurationManager::OrderLocationAddressRequired, 0)
                                     .toBool();
    const QGeoAddress address = location.location.address();
    if (addressRequired && address.text().isEmpty()) {
        // Runs before this function returns, unlike the answer below, so the caller must be ready
        // for the callback during the call.
        callback(DB::ForeignKey(), QStringLiteral("Address required"));
        return;
    }
    HttpParams body;
    body.insert(QStringLiteral("name"), location.name.toUpper());
    // The composed text is for display (it holds markup): the record gets
    // the street text only.
    body.insert(QStringLiteral("address"), streetText(address).toUpper());
    body.insert(QStringLiteral("city"), address.city().toUpper());
    body.insert(QStringLiteral("state"), address.state().toUpper());
    body.insert(QStringLiteral("zip"), address.postalCode());
    body.insert(QStringLiteral("country"), address.country().toUpper());
    const QGeoCoordinate coordinate = location.location.coordinate();
    // Without a valid coordinate both keys are left out, so no NaN or out-of-range number reaches
    // the service.
    if (coordinate.isValid()) {
        body.insert(QStringLiteral("latitude"), coordinate.latitude());
        body.insert(QStringLiteral("longitude"), coordinate.longitude());
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    QObject::connect(
        request, &HttpRequest::finished, context,
        [callback](const HttpResult &result) {
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            // The row's id counts only if the call succeeded; a missing id gives an invalid key
            // and so leads to the fallback text below.
            const DB::ForeignKey id = result.isSuccess()
                ? DB::ForeignKey(row.value(QStringLiteral("id")).toString())
                : DB::ForeignKey();
            QString errorText = result.errorText;
            if (!id.isValid() && errorText.isEmpty()) // a failure is never read as a new record
                errorText = QObject::tr("The location could not be saved.");
            callback(id, errorText);
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("locations"), body, 0);
}

QString LocationModel::getTimeZoneName(uint timeZone)
{
    switch (timeZone) {
    case 4:
        return QStringLiteral("AT");
    case 5:
        return QStringLiteral("ET");
    case 6:
        return QStringLiteral("CT");
    case 7:
        return QStringLiteral("MT");
    case 8:
        return QStringLiteral("PT");
    case 9:
        return QStringLiteral("AK");
    case 10:
        return QStringLiteral("HST");
    case 11:
        return QStringLiteral("SST");
    case 13:
        return QStringLiteral("MHT");
    case 14:
        return QStringLiteral("ChST");
    case 15:
        return QStringLiteral("PWT");
    // Numbers without a case, such as 0 or the gap at 12, give a null string, so callers can test
    // for isEmpty.
    default:
        return {};
    }
}

#include "moc_LocationModel.cpp"
