/*
 * Declares the editable record of a single stop together with the type and status enumerations
 * that the stop table uses as well. QML works on it through properties over private members, with
 * ids kept as DB::ForeignKey and passed in and out as text. Several properties share a change
 * signal, so the signal named in a declaration decides which bindings are read again. Clearing,
 * loading, saving and cloning override slots of EditModel, which lets this record follow the
 * common editing cycle.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/orders/OrderModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QProperty>
#include <QString>

// Forward declarations are enough here because these classes appear only as pointers or
// references; code that uses their members needs the full headers.
class ComboBoxListModel;
class HttpResult;

// The record of one stop of an order. Its two enumerations are the one
// source of stop type and status texts for every table, list and report
// that shows stops; both travel to and from the service as their keys.
//
// As a record it loads one stop of the order `orderId` (set by the host
// before every load, with `orderStatus`), saves it, copies a stop into a new
// one, makes a location from a zip code and sends a new appointment of a
// stop linked to an EDI tender.
class OrderStopModel : public EditModel
{
    Q_OBJECT
    // Its properties of the order's enumerations do not make them its own:
    // QML names those through Order.
    Q_CLASSINFO("RegisterEnumsFromRelatedTypes", "false")
    Q_PROPERTY(QAbstractListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *statusModel READ statusModel CONSTANT)
    Q_PROPERTY(QDateTime dateFrom READ dateFrom WRITE setDateFrom NOTIFY dataChanged)
    Q_PROPERTY(QDateTime dateTo READ dateTo WRITE setDateTo NOTIFY datesChanged)
    Q_PROPERTY(QDateTime realDateFrom READ realDateFrom WRITE setRealDateFrom NOTIFY datesChanged)
    Q_PROPERTY(QDateTime realDateTo READ realDateTo WRITE setRealDateTo NOTIFY dataChanged)
    Q_PROPERTY(QString ltlOrderId READ ltlOrderId WRITE setLtlOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(QString trailer READ trailer WRITE setTrailer NOTIFY dataChanged)
    Q_PROPERTY(QString stopNumber READ stopNumber WRITE setStopNumber NOTIFY dataChanged)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId)
    Q_PROPERTY(QString locationId READ locationId WRITE setLocationId NOTIFY dataChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY dataChanged)
    Q_PROPERTY(QString pairedStopId READ pairedStopId NOTIFY dataChanged)
    Q_PROPERTY(QString tenderStopId READ tenderStopId WRITE setTenderStopId NOTIFY dataChanged)
    Q_PROPERTY(QString lateReason READ lateReason WRITE setLateReason NOTIFY dataChanged)
    Q_PROPERTY(QString additionalDetails READ additionalDetails WRITE setAdditionalDetails NOTIFY dataChanged)
    Q_PROPERTY(double payUnit READ payUnit WRITE setPayUnit NOTIFY dataChanged)
    Q_PROPERTY(double maxPayUnit READ maxPayUnit WRITE setMaxPayUnit NOTIFY dataChanged)
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::Status orderStatus READ orderStatus WRITE setOrderStatus NOTIFY dataChanged)
    Q_PROPERTY(bool isShipperConsigneeStop READ isShipperConsigneeStop NOTIFY typeChanged)
    Q_PROPERTY(bool isLateReasonMandatory READ isLateReasonMandatory NOTIFY datesChanged)
    Q_PROPERTY(bool trailerDropLimitation READ trailerDropLimitation CONSTANT)
    Q_PROPERTY(bool areStopDatesMandatory READ areStopDatesMandatory NOTIFY areStopDatesMandatoryChanged
            BINDABLE bindableAreStopDatesMandatory)
    Q_PROPERTY(bool startPointCheckRequired READ startPointCheckRequired WRITE setStartPointCheckRequired
            NOTIFY dataChanged)

public:
    // The numbers are written out and skip 5 and 8, so adding a type does not shift the others.
    // The service exchanges the key names instead, so renaming an enumerator changes what is read
    // and sent.
    enum class Type {
        None = 0,
        Pickup = 1,
        Delivery = 2,
        SplitPickup = 3,
        SplitDrop = 4,
        LTLPickup = 6,
        LTLDelivery = 7,
        Stop = 9,
        OrderPickup = 10,
        OrderDelivery = 11,
        EmptyMove = 12,
    };
    // Registers the key names with the meta-object system, which a lookup by name at run time
    // depends on. It has to stand after the enumeration, in a class with Q_OBJECT.
    Q_ENUM(Type)

    enum class Status {
        // The stop table shows an InProgress or Available stop as whichever of the two suits the
        // order's status, while Dispatched and CheckedIn are shown as stored.
        InProgress = 0,
        Dispatched = 1,
        Available = 2,
        CheckedIn = 3,
    };
    // OrderStopHttpTableModel asks QMetaEnum for the key of a status, which does not compile
    // without this registration.
    Q_ENUM(Status)

    explicit OrderStopModel(QObject *parent = nullptr);

    // Display texts; a value without one gives the empty text.
    static QString getTypeName(const Type &type);
    // A status read from an unknown key is -1 and gives the empty text.
    static QString getStatusName(const Status &status);
    // Whether a stop of that type may be copied into a new one.
    static bool isCloneableType(const Type &type);

    // These two cannot be defined inline: ComboBoxListModel is only forward declared here, and
    // converting its pointer to the base type needs the full class.
    QAbstractListModel *typesModel() const;
    QAbstractListModel *statusModel() const;
    QDateTime dateFrom() const { return m_dateFrom; }
    QDateTime dateTo() const { return m_dateTo; }
    QDateTime realDateFrom() const { return m_realDateFrom; }
    QDateTime realDateTo() const { return m_realDateTo; }
    // Ids are handed out as text, and the matching setter takes text too, so QML never meets
    // DB::ForeignKey.
    QString ltlOrderId() const { return m_ltlOrderId.toString(); }
    QString address() const { return m_address; }
    QString trailer() const { return m_trailer; }
    QString stopNumber() const { return m_stopNumber; }
    QString orderId() const { return m_orderId.toString(); }
    QString locationId() const { return m_locationId.toString(); }
    QString comments() const { return m_comments; }
    QString pairedStopId() const { return m_pairedStopId.toString(); }
    QString tenderStopId() const { return m_tenderStopId.toString(); }
    QString lateReason() const { return m_lateReason; }
    QString additionalDetails() const { return m_additionalDetails; }
    double payUnit() const { return m_payUnit; }
    double maxPayUnit() const { return m_maxPayUnit; }
    Type type() const { return m_type; }
    Status status() const { return m_status; }
    OrderModel::Status orderStatus() const { return m_orderStatus; }
    // QML reads this again only on typeChanged, so its result should depend on nothing but the
    // type.
    bool isShipperConsigneeStop() const;
    // Refreshed by datesChanged, the signal that dateTo and realDateFrom also name. The properties
    // dateFrom and realDateTo name dataChanged instead, so a change of those alone does not
    // refresh it.
    bool isLateReasonMandatory() const;
    // Its property is declared CONSTANT, so QML does not follow a later change; the value has to
    // be settled before QML first reads it.
    bool trailerDropLimitation() const { return m_trailerDropLimitation; }
    bool areStopDatesMandatory() const { return m_areStopDatesMandatory; }
    // Exposes the bindable storage itself, so a binding can depend on the value directly without
    // connecting to the signal.
    QBindable<bool> bindableAreStopDatesMandatory() { return &m_areStopDatesMandatory; }
    bool startPointCheckRequired() const { return m_startPointCheckRequired; }

    // QML follows a date only if its setter emits the signal named in the property: datesChanged
    // for dateTo and realDateFrom, dataChanged for dateFrom and realDateTo.
    void setDateFrom(const QDateTime &value);
    void setDateTo(const QDateTime &value);
    void setRealDateFrom(const QDateTime &value);
    void setRealDateTo(const QDateTime &value);
    void setLtlOrderId(const QString &id);
    void setTrailer(const QString &value);
    void setStopNumber(const QString &value);
    // The orderId property has no NOTIFY signal, so a QML binding to it does not update when the
    // id changes.
    void setOrderId(const QString &id);
    void setLocationId(const QString &id);
    void setComments(const QString &value);
    void setTenderStopId(const QString &id);
    void setLateReason(const QString &value);
    void setAdditionalDetails(const QString &value);
    void setPayUnit(double value);
    void setMaxPayUnit(double value);
    // A new type has to be announced with typeChanged, because isShipperConsigneeStop is refreshed
    // by that signal as well.
    void setType(Type value);
    void setStatus(Status value);
    void setOrderStatus(OrderModel::Status value);
    void setStartPointCheckRequired(bool value);

    // The types a user may choose: Stop, Pickup, Delivery, Split Drop.
    void fillTypes();

    // The address property has no WRITE accessor; QML passes the address in parts through this
    // call instead.
    Q_INVOKABLE void updateAddress(const QString &address, const QString &city, const QString &state,
        const QString &zip, const QString &country);
    Q_INVOKABLE void createLocation(const QString &zip);
    // The late reason may be left out, in which case it is an empty text.
    Q_INVOKABLE void updateAppointment(
        const QDateTime &dateFrom, const QDateTime &dateTo, const QString &lateReason = QString());

Q_SIGNALS:
    void addressChanged();
    void typeChanged();
    // Serves three properties: dateTo, realDateFrom and isLateReasonMandatory.
    void datesChanged();
    void areStopDatesMandatoryChanged();

public Q_SLOTS:
    // Public, unlike the slots below, so a page or another object can start a copy directly with
    // the id of the stop to copy.
    void clone(const QString &id) override;

protected Q_SLOTS:
    // Protected, so that clearing, loading and saving are reached through EditModel and not called
    // on the record from outside.
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    // Called from the constructor's body, when the base class and the member defaults below are
    // already in place.
    void initialise();
    void applyStop(const QVariantMap &row);
    void applyStatusRule();
    void extendTypes();
    void applyReadOnlyRule(const QVariantMap &row);
    HttpParams saveBody() const;
    void onSaved(const HttpResult &result, bool creating);

    // Both lists are handed to QML as CONSTANT properties, so the pointers must be set before QML
    // first reads them and must not be replaced afterwards.
    ComboBoxListModel *m_typesModel = nullptr;
    ComboBoxListModel *m_statusModel = nullptr;
    QDateTime m_dateFrom;
    QDateTime m_dateTo;
    QDateTime m_realDateFrom;
    QDateTime m_realDateTo;
    DB::ForeignKey m_ltlOrderId;
    QString m_address;
    QString m_trailer;
    QString m_stopNumber;
    DB::ForeignKey m_orderId;
    DB::ForeignKey m_locationId;
    QString m_comments;
    DB::ForeignKey m_pairedStopId;
    DB::ForeignKey m_tenderStopId;
    QString m_lateReason;
    QString m_additionalDetails;
    double m_payUnit = 0;
    double m_maxPayUnit = 0;
    // The default is deliberately spelled out as Stop, since a zero value would mean None. The
    // status below is likewise Available, where zero would mean InProgress.
    Type m_type = Type::Stop;
    Status m_status = Status::Available;
    OrderModel::Status m_orderStatus = OrderModel::Unassigned;
    bool m_trailerDropLimitation = false;
    // Holds a bool that starts as false and emits areStopDatesMandatoryChanged by itself when the
    // value changes, so code that assigns it has no need to emit the signal.
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        OrderStopModel, bool, m_areStopDatesMandatory, false, &OrderStopModel::areStopDatesMandatoryChanged)
    bool m_startPointCheckRequired = false;
};
