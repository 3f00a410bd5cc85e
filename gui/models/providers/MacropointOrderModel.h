/*
 * Holds the editable state of a tracking request as bindable properties, so views and other models
 * can either write a field or bind it. Plain setters store whatever they get; the rules live in a
 * few methods around them. The start is corrected by a notifier, the limits are recomputed on
 * request by updateConstraints() and announced together by constraintsChanged, and params() turns
 * the whole state into request parameters. Sending them is left to the owner, with processing and
 * macropointOrderCreationFinished as the places to report progress and outcome.
 */
#pragma once

#include "tools/http/HttpParams.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>

#include <utility>

// The pointers here need only this declaration. The moc code needs the full type for the
// customersModel property, which is why MacropointOrderModel.cpp includes that header before the
// moc file at its end.
class SearchMultiComboBoxModel;

// The tracking request of one order through the tracking provider: when it
// starts, how long it runs and how often it reports, the driver and unit
// numbers it tracks and the customers who receive its e-mails (searched
// among the customers that have an e-mail address). Its params() go with
// the order's save and with a truck or carrier connect. The start is always
// kept on a quarter hour, and whether the company tracks at all follows
// the company's setting as the service changes it.
class MacropointOrderModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool macropointAvailable READ macropointAvailable WRITE setMacropointAvailable NOTIFY
            macropointAvailableChanged BINDABLE bindableMacropointAvailable)
    Q_PROPERTY(QDateTime startTracking READ startTracking WRITE setStartTracking NOTIFY startTrackingChanged
            BINDABLE bindableStartTracking)
    Q_PROPERTY(uint trackingDuration READ trackingDuration WRITE setTrackingDuration NOTIFY
            trackingDurationChanged BINDABLE bindableTrackingDuration)
    Q_PROPERTY(uint trackingInterval READ trackingInterval WRITE setTrackingInterval NOTIFY
            trackingIntervalChanged BINDABLE bindableTrackingInterval)
    Q_PROPERTY(bool createOrder READ createOrder WRITE setCreateOrder NOTIFY createOrderChanged BINDABLE
            bindableCreateOrder)
    Q_PROPERTY(QString driverName READ driverName WRITE setDriverName NOTIFY driverNameChanged BINDABLE
            bindableDriverName)
    Q_PROPERTY(QString driverPhoneNumber READ driverPhoneNumber WRITE setDriverPhoneNumber NOTIFY
            driverPhoneNumberChanged BINDABLE bindableDriverPhoneNumber)
    Q_PROPERTY(QString coDriverName READ coDriverName WRITE setCoDriverName NOTIFY coDriverNameChanged
            BINDABLE bindableCoDriverName)
    Q_PROPERTY(QString coDriverPhoneNumber READ coDriverPhoneNumber WRITE setCoDriverPhoneNumber NOTIFY
            coDriverPhoneNumberChanged BINDABLE bindableCoDriverPhoneNumber)
    Q_PROPERTY(QString truckUnitNumber READ truckUnitNumber WRITE setTruckUnitNumber NOTIFY
            truckUnitNumberChanged BINDABLE bindableTruckUnitNumber)
    Q_PROPERTY(QString trailerUnitNumber READ trailerUnitNumber WRITE setTrailerUnitNumber NOTIFY
            trailerUnitNumberChanged BINDABLE bindableTrailerUnitNumber)
    Q_PROPERTY(bool processing READ processing WRITE setProcessing NOTIFY processingChanged BINDABLE
            bindableProcessing)
    Q_PROPERTY(uint minTrackingDuration READ minTrackingDuration NOTIFY constraintsChanged)
    Q_PROPERTY(bool startTrackingEnabled READ startTrackingEnabled NOTIFY constraintsChanged)
    Q_PROPERTY(SearchMultiComboBoxModel *customersModel READ customersModel CONSTANT)

public:
    // Needs the configuration manager ready, as it reads the tracking setting and subscribes to
    // its changes at once.
    explicit MacropointOrderModel(QObject *parent = nullptr);

    // Reading a bindable property through its getter inside a binding registers a dependency, so
    // that binding is evaluated again when the value changes.
    bool macropointAvailable() const { return m_macropointAvailable; }
    // Also called when the company setting changes, so a value written by hand lasts only until
    // the next such change.
    void setMacropointAvailable(bool on) { m_macropointAvailable = on; }
    QBindable<bool> bindableMacropointAvailable() { return &m_macropointAvailable; }
    QDateTime startTracking() const { return m_startTracking; }
    // The value may differ from the one passed in: writing 08:20 leaves 08:15. An invalid date is
    // kept and means no start.
    void setStartTracking(const QDateTime &date) { m_startTracking = date; }
    // A binding survives only while it yields quarter hours; for any other result the queued
    // alignment writes a plain value and so removes it.
    QBindable<QDateTime> bindableStartTracking() { return &m_startTracking; }
    uint trackingDuration() const { return m_trackingDuration; }
    // Not checked against minTrackingDuration(), which the caller has to respect. A new value does
    // not move that minimum before the next updateConstraints().
    void setTrackingDuration(uint value) { m_trackingDuration = value; }
    QBindable<uint> bindableTrackingDuration() { return &m_trackingDuration; }
    uint trackingInterval() const { return m_trackingInterval; }
    void setTrackingInterval(uint value) { m_trackingInterval = value; }
    QBindable<uint> bindableTrackingInterval() { return &m_trackingInterval; }
    bool createOrder() const { return m_createOrder; }
    // Turning this off makes params() empty, and from the next updateConstraints() on it also
    // keeps the start editable.
    void setCreateOrder(bool on) { m_createOrder = on; }
    QBindable<bool> bindableCreateOrder() { return &m_createOrder; }
    QString driverName() const { return m_driverName; }
    void setDriverName(const QString &name) { m_driverName = name; }
    QBindable<QString> bindableDriverName() { return &m_driverName; }
    QString driverPhoneNumber() const { return m_driverPhoneNumber; }
    void setDriverPhoneNumber(const QString &phone) { m_driverPhoneNumber = phone; }
    QBindable<QString> bindableDriverPhoneNumber() { return &m_driverPhoneNumber; }
    QString coDriverName() const { return m_coDriverName; }
    void setCoDriverName(const QString &name) { m_coDriverName = name; }
    QBindable<QString> bindableCoDriverName() { return &m_coDriverName; }
    QString coDriverPhoneNumber() const { return m_coDriverPhoneNumber; }
    void setCoDriverPhoneNumber(const QString &phone) { m_coDriverPhoneNumber = phone; }
    QBindable<QString> bindableCoDriverPhoneNumber() { return &m_coDriverPhoneNumber; }
    QString truckUnitNumber() const { return m_truckUnitNumber; }
    void setTruckUnitNumber(const QString &number) { m_truckUnitNumber = number; }
    QBindable<QString> bindableTruckUnitNumber() { return &m_truckUnitNumber; }
    QString trailerUnitNumber() const { return m_trailerUnitNumber; }
    void setTrailerUnitNumber(const QString &number) { m_trailerUnitNumber = number; }
    QBindable<QString> bindableTrailerUnitNumber() { return &m_trailerUnitNumber; }
    bool processing() const { return m_processing; }
    // The model itself only ever clears this flag, in resetModel(); raising it around a request is
    // up to the caller.
    void setProcessing(bool on) { m_processing = on; }
    QBindable<bool> bindableProcessing() { return &m_processing; }
    // This and startTrackingEnabled() return plain members, not bindable ones. A C++ binding that
    // reads them is not evaluated again when they change; listen to constraintsChanged instead.
    uint minTrackingDuration() const { return m_minTrackingDuration; }
    bool startTrackingEnabled() const { return m_startTrackingEnabled; }
    // Owned by this model and the same object for its whole life; its content is replaced, not the
    // pointer, hence the CONSTANT property.
    SearchMultiComboBoxModel *customersModel() const { return m_customersModel; }

    // The tracking request: "macropointOrder" when tracking is available
    // and asked for, otherwise nothing.
    HttpParams params() const;
    // Replaces the customers with these (company name, id) pairs, all checked.
    void setCustomers(const QList<std::pair<QString, QString>> &customers);
    // Recomputes the smallest duration and whether the start may be edited, from the current
    // values and the server's time. Call it after loading an existing request: with tracking asked
    // for, a start of 09:00 at server time 09:30 becomes locked. It signals even if neither limit
    // changed.
    Q_INVOKABLE void updateConstraints();
    // Moves the start down to its quarter hour (seconds and milliseconds 0);
    // a start on a quarter hour, whatever its milliseconds, stays.
    void alignStartTracking();
    // A new, empty request: nothing processing, no start, no texts, no
    // customers, duration and interval 0, the start editable.
    Q_INVOKABLE void resetModel();

Q_SIGNALS:
    void macropointAvailableChanged();
    void startTrackingChanged();
    void trackingDurationChanged();
    void trackingIntervalChanged();
    void createOrderChanged();
    void driverNameChanged();
    void driverPhoneNumberChanged();
    void coDriverNameChanged();
    void coDriverPhoneNumberChanged();
    void truckUnitNumberChanged();
    void trailerUnitNumberChanged();
    void processingChanged();
    // Shared by both limits, so a listener should read the two again.
    void constraintsChanged();
    // Emitting this with true makes the model refresh its own limits; false leaves them as they
    // were.
    void macropointOrderCreationFinished(bool isSuccessful);

private:
    // The macros with arguments give a starting value; the other properties start as an empty text
    // or an invalid date. Writing a value equal to the current one emits no change signal.
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(MacropointOrderModel, bool, m_macropointAvailable, false,
        &MacropointOrderModel::macropointAvailableChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        MacropointOrderModel, QDateTime, m_startTracking, &MacropointOrderModel::startTrackingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        MacropointOrderModel, uint, m_trackingDuration, 0, &MacropointOrderModel::trackingDurationChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        MacropointOrderModel, uint, m_trackingInterval, 0, &MacropointOrderModel::trackingIntervalChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        MacropointOrderModel, bool, m_createOrder, true, &MacropointOrderModel::createOrderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        MacropointOrderModel, QString, m_driverName, &MacropointOrderModel::driverNameChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        MacropointOrderModel, QString, m_driverPhoneNumber, &MacropointOrderModel::driverPhoneNumberChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        MacropointOrderModel, QString, m_coDriverName, &MacropointOrderModel::coDriverNameChanged)
    Q_OBJECT_BINDABLE_PROPERTY(MacropointOrderModel, QString, m_coDriverPhoneNumber,
        &MacropointOrderModel::coDriverPhoneNumberChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        MacropointOrderModel, QString, m_truckUnitNumber, &MacropointOrderModel::truckUnitNumberChanged)
    Q_OBJECT_BINDABLE_PROPERTY(
        MacropointOrderModel, QString, m_trailerUnitNumber, &MacropointOrderModel::trailerUnitNumberChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        MacropointOrderModel, bool, m_processing, false, &MacropointOrderModel::processingChanged)

    uint m_minTrackingDuration = 1;
    // Starts as true, matching a request without a start, which can never be locked.
    bool m_startTrackingEnabled = true;
    // Created in the constructor as a child of this object, so it is deleted with it and methods
    // use it without a null check.
    SearchMultiComboBoxModel *m_customersModel = nullptr;
    // Keeps the alignment notifier registered; destroying or overwriting it would silently stop
    // the alignment. Declared after m_startTracking, it is destroyed first and so never outlives
    // the property it watches.
    QPropertyNotifier m_alignStart;
};
