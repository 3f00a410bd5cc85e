/*
 * Holds the display values of one load and announces their changes to property bindings. Two paths
 * write them: fillData() replaces everything and signals once at the end, and the setters change
 * one value and signal only when it differs. All properties except the status share dataChanged,
 * so one change makes every binding to them read again; the status has its own signal. Editing a
 * value here changes only this object, not the record it came from.
 */
#pragma once

#include "tools/db/ForeignKey.h"

#include <QDateTime>
#include <QGeoLocation>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One load a load board offers, as the load dialog shows it before booking:
// its number, rate, equipment name, temperatures, customer, and the first
// pickup and last delivery with their times at the place, address, commodity,
// weight and notes; its route as the places of every stop; and how far its
// booking has come. The search controller refills it from a found load; the
// load's codes and raw stops stay with the controller.
class LoadBoardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString loadNumber READ loadNumber WRITE setLoadNumber NOTIFY dataChanged)
    Q_PROPERTY(QString equipmentType READ equipmentType WRITE setEquipmentType NOTIFY dataChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY dataChanged)
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY dataChanged)
    Q_PROPERTY(QString customerName READ customerName WRITE setCustomerName NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY dataChanged)
    Q_PROPERTY(double loadedMiles READ loadedMiles WRITE setLoadedMiles NOTIFY dataChanged)
    Q_PROPERTY(double weight READ weight WRITE setWeight NOTIFY dataChanged)
    Q_PROPERTY(QString minTemperature READ minTemperature WRITE setMinTemperature NOTIFY dataChanged)
    Q_PROPERTY(QString maxTemperature READ maxTemperature WRITE setMaxTemperature NOTIFY dataChanged)
    Q_PROPERTY(QDateTime originFrom READ originFrom WRITE setOriginFrom NOTIFY dataChanged)
    Q_PROPERTY(QDateTime originTo READ originTo WRITE setOriginTo NOTIFY dataChanged)
    Q_PROPERTY(QDateTime destinationFrom READ destinationFrom WRITE setDestinationFrom NOTIFY dataChanged)
    Q_PROPERTY(QDateTime destinationTo READ destinationTo WRITE setDestinationTo NOTIFY dataChanged)
    Q_PROPERTY(QString originName READ originName WRITE setOriginName NOTIFY dataChanged)
    Q_PROPERTY(QString originAddress READ originAddress WRITE setOriginAddress NOTIFY dataChanged)
    Q_PROPERTY(QString originCommodity READ originCommodity WRITE setOriginCommodity NOTIFY dataChanged)
    Q_PROPERTY(QString originNotes READ originNotes WRITE setOriginNotes NOTIFY dataChanged)
    Q_PROPERTY(double originWeight READ originWeight WRITE setOriginWeight NOTIFY dataChanged)
    Q_PROPERTY(QString destinationName READ destinationName WRITE setDestinationName NOTIFY dataChanged)
    Q_PROPERTY(QString destinationAddress READ destinationAddress WRITE setDestinationAddress NOTIFY dataChanged)
    Q_PROPERTY(
        QString destinationCommodity READ destinationCommodity WRITE setDestinationCommodity NOTIFY dataChanged)
    Q_PROPERTY(QString destinationNotes READ destinationNotes WRITE setDestinationNotes NOTIFY dataChanged)
    Q_PROPERTY(double destinationWeight READ destinationWeight WRITE setDestinationWeight NOTIFY dataChanged)
    Q_PROPERTY(BookStatus status READ status WRITE setStatus NOTIFY statusChanged)

public:
    // fillData() casts the record's number straight to this type, so the numbers are part of the
    // data format and must not be renumbered.
    enum BookStatus {
        // Also stands for a status that is missing or not understood.
        None = 0,
        Bookable = 1,
        Booked = 2,
        InProgress = 3,
        Failed = 4,
        ValidationFailed = 5,
        Cancelable = 6,
        // The upper bound of the range check in fillData(): a status added after it would be read
        // as None until that check is moved too.
        Cancelled = 7,
    };
    // Makes the names known to Qt's meta-object system, for use from QML and in debug output.
    Q_ENUM(BookStatus)

    explicit LoadBoardModel(QObject *parent = nullptr);

    // Shows another load; an empty record changes nothing.
    void fillData(const QVariantMap &load);
    // A booking job's status text ("Booked", ...) as a status; None for any other text.
    static BookStatus parseStatus(const QString &text);
    // The place of one stop: its address, and its pin when "lat" and "lon" are given.
    static QGeoLocation parseGeoLocation(const QVariantMap &stop);

    QString loadNumber() const { return m_loadNumber; }
    void setLoadNumber(const QString &value) { assign(m_loadNumber, value); }
    QString equipmentType() const { return m_equipmentType; }
    // Stores the text as given. Unlike fillData(), it does not translate a code, so pass the name:
    // "Tautliner", not "SS".
    void setEquipmentType(const QString &value) { assign(m_equipmentType, value); }
    QString notes() const { return m_notes; }
    void setNotes(const QString &value) { assign(m_notes, value); }
    QString customerId() const { return m_customerId; }
    // Defined apart from the other text setters because it normalizes the id before comparing.
    void setCustomerId(const QString &value);
    QString customerName() const { return m_customerName; }
    void setCustomerName(const QString &value) { assign(m_customerName, value); }
    double rate() const { return m_rate; }
    void setRate(double value) { assign(m_rate, value); }
    double loadedMiles() const { return m_loadedMiles; }
    void setLoadedMiles(double value) { assign(m_loadedMiles, value); }
    // The weight of the load as the record states it; it is not added up from the stops' weights.
    double weight() const { return m_weight; }
    void setWeight(double value) { assign(m_weight, value); }
    QString minTemperature() const { return m_minTemperature; }
    void setMinTemperature(const QString &value) { assign(m_minTemperature, value); }
    QString maxTemperature() const { return m_maxTemperature; }
    void setMaxTemperature(const QString &value) { assign(m_maxTemperature, value); }
    QDateTime originFrom() const { return m_origin.from; }
    // Date-times compare as moments, so the same moment given in another time zone counts as
    // unchanged and the stored value stays.
    void setOriginFrom(const QDateTime &value) { assign(m_origin.from, value); }
    QDateTime originTo() const { return m_origin.to; }
    void setOriginTo(const QDateTime &value) { assign(m_origin.to, value); }
    QDateTime destinationFrom() const { return m_destination.from; }
    void setDestinationFrom(const QDateTime &value) { assign(m_destination.from, value); }
    QDateTime destinationTo() const { return m_destination.to; }
    void setDestinationTo(const QDateTime &value) { assign(m_destination.to, value); }
    QString originName() const { return m_origin.name; }
    // The origin and destination setters change only the view; the route sent with addRoute() does
    // not follow.
    void setOriginName(const QString &value) { assign(m_origin.name, value); }
    QString originAddress() const { return m_origin.address; }
    void setOriginAddress(const QString &value) { assign(m_origin.address, value); }
    QString originCommodity() const { return m_origin.commodity; }
    void setOriginCommodity(const QString &value) { assign(m_origin.commodity, value); }
    QString originNotes() const { return m_origin.notes; }
    void setOriginNotes(const QString &value) { assign(m_origin.notes, value); }
    double originWeight() const { return m_origin.weight; }
    void setOriginWeight(double value) { assign(m_origin.weight, value); }
    QString destinationName() const { return m_destination.name; }
    void setDestinationName(const QString &value) { assign(m_destination.name, value); }
    QString destinationAddress() const { return m_destination.address; }
    void setDestinationAddress(const QString &value) { assign(m_destination.address, value); }
    QString destinationCommodity() const { return m_destination.commodity; }
    void setDestinationCommodity(const QString &value) { assign(m_destination.commodity, value); }
    QString destinationNotes() const { return m_destination.notes; }
    void setDestinationNotes(const QString &value) { assign(m_destination.notes, value); }
    double destinationWeight() const { return m_destination.weight; }
    void setDestinationWeight(double value) { assign(m_destination.weight, value); }
    BookStatus status() const { return m_status; }
    // Takes any status from any other: no order of booking steps is enforced here.
    void setStatus(LoadBoardModel::BookStatus status);

Q_SIGNALS:
    // Does not say which value changed; a listener has to read again whatever it shows.
    void dataChanged();
    // Each element is a QGeoLocation wrapped in a QVariant, in the order of the record's stops.
    // The model keeps no copy, so a listener connected after the fill gets no route until the next
    // one.
    void addRoute(const QList<QVariant> &routes);
    // Opens the sequence startRoutesChanging, addRoute, routesChanged, which each fill sends once
    // in this order; a listener can drop its old route here.
    void startRoutesChanging();
    // Closes the route sequence, and comes before dataChanged.
    void routesChanged();
    void statusChanged();

private:
    // The first pickup or the last delivery as the dialog shows it.
    struct StopView
    {
        // The start and end of the scheduled window, converted to the time zone of the stop's
        // location.
        QDateTime from;
        QDateTime to;
        QString name;
        // The whole address in one line of text, built from its parts by formatFullAddress().
        QString address;
        QString commodity;
        QString notes;
        // 0 when the stop gives no weight or one that is not a number, so the two cases cannot be
        // told from a true 0.
        double weight = 0;
    };
    // Depends on the stop alone and touches no member, so an empty map gives a blank view.
    static StopView viewOf(const QVariantMap &stop);

    // Both arguments must have the same type, since T is deduced from each of them.
    template<typename T> void assign(T &member, const T &value)
    {
        // Stops a binding that writes back the value it just read from setting off another round
        // of signals. The member is set before the signal, so listeners read the new value.
        if (member == value)
            return;
        member = value;
        Q_EMIT dataChanged();
    }

    QString m_loadNumber;
    // The display name, empty when the record's code is unknown; the code itself is not kept.
    QString m_equipmentType;
    QString m_notes;
    // Text as DB::ForeignKey writes it, whichever way it was set.
    QString m_customerId;
    QString m_customerName;
    // 0 until the first fill, and again when the record has no numeric rate.
    double m_rate = 0;
    double m_loadedMiles = 0;
    double m_weight = 0;
    // Text rather than a number, so that no limit (empty) differs from a limit of 0.
    QString m_minTemperature;
    QString m_maxTemperature;
    // Replaced as a whole by each fill, so values set by hand on either stop are lost when another
    // load is shown.
    StopView m_origin;
    StopView m_destination;
    // Changes only in setStatus() and fillData(), and both announce it with statusChanged.
    BookStatus m_status = None;
};
