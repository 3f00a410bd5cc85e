#pragma once

#include "models/edit/EditModel.h"
#include "models/locations/LocationOpenHoursModel.h"
#include "models/locations/TrailerPoolTableModel.h"
#include "models/suggestions/LocationSuggestionListModel.h"
#include "tools/db/ForeignKey.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class HttpRequest;
class HttpResult;

// The record model behind the location page: one saved place of the company
// ("locations/<id>") that order stops point to, with its postal address,
// contact, comments, the terminal, warehouse and drop-and-hook flags, the
// weekly open hours and the coordinates of the address, plus the trailers
// dropped there (the trailer pool).
//
// Coordinates come from the service's geocoder whenever a complete address
// (city, state and zip) changes, from a picked place suggestion, or with the
// stored record. A location is never saved without them: a save made while
// the geocoder is still answering waits for that answer, and one made after
// the geocoder failed asks it once more.
//
// Besides the statics other records use (a location made from a picked
// suggestion, the short names of the service's time zones), which need no
// model.
class LocationModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(TrailerPoolTableModel *trailerPoolModel READ trailerPoolModel CONSTANT)
    Q_PROPERTY(LocationOpenHoursModel *openHoursModel READ openHoursModel CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY cityChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString zip READ zip WRITE setZip NOTIFY zipChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY countryChanged)
    Q_PROPERTY(QString contact READ contact WRITE setContact NOTIFY dataChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY lonLatChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY lonLatChanged)
    Q_PROPERTY(bool terminal READ terminal WRITE setTerminal NOTIFY dataChanged)
    Q_PROPERTY(bool warehouse READ warehouse WRITE setWarehouse NOTIFY dataChanged)
    Q_PROPERTY(bool dropAndHook READ dropAndHook WRITE setDropAndHook NOTIFY dataChanged)
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate NOTIFY lonLatChanged)
    Q_PROPERTY(bool geocoding READ geocoding NOTIFY geocodingChanged)
    Q_PROPERTY(LocationSuggestionListModel *addressSuggestionModel READ addressSuggestionModel CONSTANT)
    Q_PROPERTY(LocationSuggestionListModel *nameSuggestionModel READ nameSuggestionModel CONSTANT)

public:
    using CreationCallback = std::function<void(DB::ForeignKey id, QString errorText)>;

    explicit LocationModel(QObject *parent = nullptr);

    TrailerPoolTableModel *trailerPoolModel() const { return m_trailerPool; }
    LocationOpenHoursModel *openHoursModel() const { return m_openHours; }
    LocationSuggestionListModel *addressSuggestionModel() const { return m_addressSuggestions; }
    LocationSuggestionListModel *nameSuggestionModel() const { return m_nameSuggestions; }

    QString name() const { return m_name; }
    void setName(const QString &value);
    QString address() const { return m_address; }
    void setAddress(const QString &value);
    QString city() const { return m_city; }
    void setCity(const QString &value);
    QString state() const { return m_state; }
    void setState(const QString &value);
    QString zip() const { return m_zip; }
    void setZip(const QString &value);
    QString country() const { return m_country; }
    void setCountry(const QString &value);
    QString contact() const { return m_contact; }
    void setContact(const QString &value);
    QString phone() const { return m_phone; }
    void setPhone(const QString &value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    double latitude() const { return m_latitude; }
    void setLatitude(double value);
    double longitude() const { return m_longitude; }
    void setLongitude(double value);
    bool terminal() const { return m_terminal; }
    void setTerminal(bool value);
    bool warehouse() const { return m_warehouse; }
    void setWarehouse(bool value);
    bool dropAndHook() const { return m_dropAndHook; }
    void setDropAndHook(bool value);
    // Invalid while either coordinate is missing (NaN).
    QGeoCoordinate coordinate() const { return QGeoCoordinate(m_latitude, m_longitude); }

    // Asks the geocoder for the coordinates of a complete address (city,
    // state and zip) not asked for yet; the coordinates are cleared until
    // it answers.
    Q_INVOKABLE void geocode();
    // Refreshes the place suggestions of the address field (isAddress) or
    // of the name field for the typed text.
    Q_INVOKABLE void updateSuggestion(const QString &search, bool isAddress);
    // Takes the picked place (its row as text) of the address or the name
    // suggestions into the record, coordinates included.
    Q_INVOKABLE void fillAddressInfo(const QString &id, bool isAddress);

    QGeoAddress getCurrentGeoAddress() const;
    void clearLonLat();
    // Whether a geocoder request is out.
    bool geocoding() const { return !m_geocodeRequest.isNull(); }

    // Posts a new location made from the suggestion and calls back with its
    // id, or with an empty id and the reason. Refused at once with "Address
    // required" when the company requires an address and the suggestion has
    // no address part. The callback runs queued on `context`, never once the
    // context is gone.
    static void createBySuggestion(
        const LocationSuggestionListModel::Location &location, QObject *context, CreationCallback callback);

    // The street text of an address as it was given: empty when the
    // address only composes its text from the other parts.
    static QString streetText(const QGeoAddress &address);

    // The short name of a location's time-zone number ("ET" for 5); empty
    // for a number that names no zone.
    static QString getTimeZoneName(uint timeZone);

public Q_SLOTS:
    void validate() override;

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;
    void onIdChanged() override;

Q_SIGNALS:
    void addressChanged();
    void cityChanged();
    void stateChanged();
    void zipChanged();
    void countryChanged();
    void lonLatChanged();
    void geocodingChanged();

private:
    void fill(const QVariantMap &row);
    void emitAddressSignals();
    void handleGeocoded(HttpRequest *request, const HttpResult &result);
    // Drops the request out (its answer no longer counts); a save waiting
    // for it checks again, or, with keepWaiting, waits for the next request.
    void releaseGeocode(bool keepWaiting = false);
    // The save's check. mayAsk: a failed geocoding is asked once more.
    void checkSaveable(bool mayAsk);

    TrailerPoolTableModel *m_trailerPool = nullptr;
    LocationOpenHoursModel *m_openHours = nullptr;
    LocationSuggestionListModel *m_addressSuggestions = nullptr;
    LocationSuggestionListModel *m_nameSuggestions = nullptr;

    QString m_name;
    QString m_address;
    QString m_city;
    QString m_state;
    QString m_zip;
    QString m_country;
    QString m_contact;
    QString m_phone;
    QString m_comments;
    double m_latitude;
    double m_longitude;
    bool m_terminal = false;
    bool m_warehouse = false;
    bool m_dropAndHook = false;

    QPointer<HttpRequest> m_geocodeRequest;
    QGeoAddress m_lastGeocoded;
    // The latest geocoding failed (not: answered without coordinates); its text.
    bool m_geocodeFailed = false;
    QString m_geocodeError;
    // A save waits for the geocoder's answer.
    bool m_saveWaitsForGeocode = false;
};
