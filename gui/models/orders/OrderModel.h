/*
 * Gives QML one QObject to bind an order page to. State sits in private members and is exposed as
 * properties; user actions come in through property setters and invokable methods, and the outcome
 * goes back as signals, since most operations return nothing. The load, save and tab steps
 * override EditModel, so the base class can call them without knowing about orders. Replies from
 * the service enter through private handlers that take an HttpResult, and small flags, counters
 * and guarded request pointers carry the state between sending a request and its reply. C++ code
 * that writes a member directly must emit the matching signal itself, or the page keeps showing
 * the old value.
 */
#pragma once

#include "models/edit/EditModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// Names are enough here because the class only holds pointers to these types or takes references
// to them. That keeps their headers out of every source that includes this one; a source that
// calls into one of them has to include its header itself.
class BidsHttpTableModel;
class ComboBoxListModel;
class CommentsAllertPopupHelper;
class CommodityListModel;
class EquipmentTypeListModel;
class HttpParams;
class HttpRequest;
class HttpResult;
class HttpTableListModel;
class MovementsHttpTableModel;
class OrderExtraPayHttpTableModel;
class OrderFilesListHttpModel;
class OrderStopHttpTableModel;
class OrderTonuModel;
class PhotosHttpModel;
class RejectTenderListModel;
class TruckStartPointFinder;

// The record of one order (load), the model behind the order page. It holds
// the order's fields, statuses and flags, the tables of its tabs (stops,
// movements, LTL orders, charges, extra pay, express codes, bids, files,
// photos, history, IFTA miles) and the lists of its combo boxes; it loads
// the order with its groups and tracking settings, saves it back, keeps the
// tables pointed at it and their counters current, and shares its tracking
// and message texts with drivers.
//
// The class is spread over files by concern: OrderModel.cpp (construction,
// names, setters and table reactions), OrderModelLoad.cpp (loading),
// OrderModelSave.cpp (saving and the start point on save),
// OrderModelTables.cpp (form settings and table paths), OrderModelLocations.cpp
// (shipper, consignee and duplicate numbers), OrderModelTracking.cpp
// (tracking, messages and groups). Operations on statuses, sub-records,
// documents and QuickBooks live in files of their own.
class OrderModel : public EditModel
{
    Q_OBJECT
    // Several enumerations share key names (None, General, TONU): QML names
    // their values with the enumeration, Order.Tarp.Tarp4; the status stays
    // Order.Quote.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(TableModel *stopsModel READ stopsModel CONSTANT)
    Q_PROPERTY(TableModel *extraPayModel READ extraPayModel CONSTANT)
    Q_PROPERTY(TableModel *bidsModel READ bidsModel CONSTANT)
    Q_PROPERTY(TableModel *iftaModel READ iftaModel CONSTANT)
    Q_PROPERTY(TableModel *movementsModel READ movementsModel CONSTANT)
    Q_PROPERTY(TableModel *ltlModel READ ltlModel CONSTANT)
    Q_PROPERTY(TableModel *chargesModel READ chargesModel CONSTANT)
    Q_PROPERTY(TableModel *photosModel READ photosModel CONSTANT)
    Q_PROPERTY(TableModel *filesModel READ filesModel CONSTANT)
    Q_PROPERTY(TableModel *historyModel READ historyModel CONSTANT)
    Q_PROPERTY(TableModel *expressCodesModel READ expressCodesModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *mainGroupModel READ mainGroupModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *equipmentTypeModel READ equipmentTypeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *billingMethodModel READ billingMethodModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *billingTypeModel READ billingTypeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *driversModel READ driversModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *tarpModel READ tarpModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *temperatureRangeModel READ temperatureRangeModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *commodityModel READ commodityModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *hazMatTypeModel READ hazMatTypeModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *salesModel READ salesModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *groupModel READ groupModel CONSTANT)
    Q_PROPERTY(MultiComboBoxModel *driverGroupsModel READ driverGroupsModel CONSTANT)
    Q_PROPERTY(MacropointOrderModel *macropointModel READ macropointModel CONSTANT)
    Q_PROPERTY(QObject *rejectTenderModel READ rejectTenderModel CONSTANT)
    Q_PROPERTY(QObject *tonuModel READ tonuModel CONSTANT)

    Q_PROPERTY(QDate etaFreeDay READ etaFreeDay WRITE setEtaFreeDay NOTIFY etaFreeDayChanged)
    Q_PROPERTY(QDateTime pickupFrom READ pickupFrom WRITE setPickupFrom NOTIFY pickupFromChanged)
    Q_PROPERTY(QDateTime pickupTo READ pickupTo WRITE setPickupTo NOTIFY pickupToChanged)
    Q_PROPERTY(
        QDateTime realPickupFrom READ realPickupFrom WRITE setRealPickupFrom NOTIFY realPickupFromChanged)
    Q_PROPERTY(QDateTime realPickupTo READ realPickupTo WRITE setRealPickupTo NOTIFY realPickupToChanged)
    Q_PROPERTY(QDateTime deliveryFrom READ deliveryFrom WRITE setDeliveryFrom NOTIFY deliveryFromChanged)
    Q_PROPERTY(QDateTime deliveryTo READ deliveryTo WRITE setDeliveryTo NOTIFY deliveryToChanged)
    Q_PROPERTY(QDateTime realDeliveryFrom READ realDeliveryFrom WRITE setRealDeliveryFrom NOTIFY
            realDeliveryFromChanged)
    Q_PROPERTY(
        QDateTime realDeliveryTo READ realDeliveryTo WRITE setRealDeliveryTo NOTIFY realDeliveryToChanged)
    Q_PROPERTY(QDateTime dateBilled MEMBER m_dateBilled NOTIFY dataChanged)
    Q_PROPERTY(QDateTime startTracking MEMBER m_startTracking NOTIFY trackingChanged)
    Q_PROPERTY(QDateTime endTracking MEMBER m_endTracking NOTIFY trackingChanged)
    Q_PROPERTY(QDateTime startPointDate MEMBER m_startPointDate NOTIFY startPointChanged)

    Q_PROPERTY(QString pickupAddress MEMBER m_pickupAddress NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryAddress MEMBER m_deliveryAddress NOTIFY dataChanged)
    Q_PROPERTY(QString customerRating READ customerRating NOTIFY customerDataChanged)
    Q_PROPERTY(QString customerComments READ customerComments NOTIFY customerDataChanged)
    Q_PROPERTY(QString pickupTimeZone MEMBER m_pickupTimeZone NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryTimeZone MEMBER m_deliveryTimeZone NOTIFY dataChanged)
    Q_PROPERTY(QString pickupPhone READ pickupPhone WRITE setPickupPhone NOTIFY pickupPhoneChanged)
    Q_PROPERTY(QString deliveryPhone READ deliveryPhone WRITE setDeliveryPhone NOTIFY deliveryPhoneChanged)
    Q_PROPERTY(QString pickupComments MEMBER m_pickupComments NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryComments MEMBER m_deliveryComments NOTIFY dataChanged)
    Q_PROPERTY(QString loadNumber MEMBER m_loadNumber NOTIFY dataChanged)
    Q_PROPERTY(QString pickupNumber MEMBER m_pickupNumber NOTIFY dataChanged)
    Q_PROPERTY(QString deliveryNumber MEMBER m_deliveryNumber NOTIFY dataChanged)
    Q_PROPERTY(QString loadedTrailer MEMBER m_loadedTrailer NOTIFY dataChanged)
    Q_PROPERTY(QString emptyTrailer MEMBER m_emptyTrailer NOTIFY dataChanged)
    Q_PROPERTY(QString equipmentType MEMBER m_equipmentType NOTIFY dataChanged)
    Q_PROPERTY(QString temperatureMin MEMBER m_temperatureMin NOTIFY dataChanged)
    Q_PROPERTY(QString temperatureMax MEMBER m_temperatureMax NOTIFY dataChanged)
    Q_PROPERTY(QString bol READ bol WRITE setBol NOTIFY bolChanged)
    Q_PROPERTY(QString pieces MEMBER m_pieces NOTIFY dataChanged)
    Q_PROPERTY(QString seal MEMBER m_seal NOTIFY dataChanged)
    Q_PROPERTY(QString commodity MEMBER m_commodity NOTIFY dataChanged)
    Q_PROPERTY(QString carrierPhone MEMBER m_carrierPhone NOTIFY carrierIdChanged)
    Q_PROPERTY(QString invoiceNumber READ invoiceNumber WRITE setInvoiceNumber NOTIFY invoiceNumberChanged)
    Q_PROPERTY(QString dispatchNotes MEMBER m_dispatchNotes NOTIFY dataChanged)
    Q_PROPERTY(QString driverNotes MEMBER m_driverNotes NOTIFY dataChanged)
    Q_PROPERTY(QString etaFreeDayColor MEMBER m_etaFreeDayColor NOTIFY etaFreeDayChanged)
    Q_PROPERTY(QString carrierDriver MEMBER m_carrierDriver NOTIFY dataChanged)
    Q_PROPERTY(QString carrierDriverPhone MEMBER m_carrierDriverPhone NOTIFY dataChanged)
    Q_PROPERTY(QString carrierTruck MEMBER m_carrierTruck NOTIFY dataChanged)
    Q_PROPERTY(QString carrierTrailer MEMBER m_carrierTrailer NOTIFY dataChanged)
    Q_PROPERTY(QString carrierDispatch MEMBER m_carrierDispatch NOTIFY dataChanged)
    Q_PROPERTY(QString holdReason MEMBER m_holdReason NOTIFY holdReasonChanged)
    Q_PROPERTY(QString trackingId READ trackingId NOTIFY trackingChanged)
    Q_PROPERTY(QString trackingLink READ trackingLink NOTIFY trackingChanged)
    Q_PROPERTY(QString truckEldId MEMBER m_truckEldId NOTIFY trackingChanged)

    Q_PROPERTY(QString pickupId READ pickupId WRITE setPickupId NOTIFY pickupIdChanged)
    Q_PROPERTY(QString deliveryId READ deliveryId WRITE setDeliveryId NOTIFY deliveryIdChanged)
    Q_PROPERTY(
        QString pickupBillingId READ pickupBillingId WRITE setPickupBillingId NOTIFY pickupBillingIdChanged)
    Q_PROPERTY(QString deliveryBillingId READ deliveryBillingId WRITE setDeliveryBillingId NOTIFY
            deliveryBillingIdChanged)
    Q_PROPERTY(QString invoicingCompanyId READ invoicingCompanyId WRITE setInvoicingCompanyId NOTIFY
            invoicingCompanyIdChanged)
    Q_PROPERTY(QString billToCustomerId READ billToCustomerId WRITE setBillToCustomerId NOTIFY
            billToCustomerIdChanged)
    Q_PROPERTY(QString generalOrderId MEMBER m_generalOrderId NOTIFY dataChanged)
    Q_PROPERTY(QString dispatcher MEMBER m_dispatcher NOTIFY dataChanged)
    Q_PROPERTY(QString truckId MEMBER m_truckId NOTIFY dataChanged)
    Q_PROPERTY(QString trailerId MEMBER m_trailerId NOTIFY dataChanged)
    Q_PROPERTY(QString driverId MEMBER m_driverId NOTIFY dataChanged)
    Q_PROPERTY(QString coDriverId MEMBER m_coDriverId NOTIFY dataChanged)
    Q_PROPERTY(QString carrierId READ carrierId WRITE setCarrierId NOTIFY carrierIdChanged)
    Q_PROPERTY(QString tenderId MEMBER m_tenderId NOTIFY dataChanged)
    Q_PROPERTY(QString mainGroup READ mainGroup WRITE setMainGroup NOTIFY mainGroupChanged)
    Q_PROPERTY(QString createdBy MEMBER m_createdBy NOTIFY dataChanged)
    Q_PROPERTY(QString startPointLocationId MEMBER m_startPointLocationId NOTIFY startPointChanged)

    Q_PROPERTY(double emptyMiles MEMBER m_emptyMiles NOTIFY milesChanged)
    Q_PROPERTY(double loadedMiles MEMBER m_loadedMiles NOTIFY milesChanged)
    Q_PROPERTY(double totalMiles MEMBER m_totalMiles NOTIFY milesChanged)
    Q_PROPERTY(double fixedLoadedMiles MEMBER m_fixedLoadedMiles NOTIFY dataChanged)
    Q_PROPERTY(double cargoValue MEMBER m_cargoValue NOTIFY dataChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(double targetCost READ targetCost WRITE setTargetCost NOTIFY targetCostChanged)
    Q_PROPERTY(double accessorial READ accessorial WRITE setAccessorialFees NOTIFY accessorialFeesChanged)

    Q_PROPERTY(OrderModel::Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString statusDisplayText READ statusDisplayText NOTIFY statusChanged)
    Q_PROPERTY(OrderModel::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(OrderModel::BillingMethod billingMethod MEMBER m_billingMethod NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::BillingType billingType MEMBER m_billingType NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::Tarp tarp MEMBER m_tarp NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::TemperatureRangeType temperatureRange MEMBER m_temperatureRange NOTIFY dataChanged)
    Q_PROPERTY(OrderModel::HazMatType hazMatType MEMBER m_hazMatType NOTIFY dataChanged)
    Q_PROPERTY(int weight MEMBER m_weight NOTIFY dataChanged)
    Q_PROPERTY(int pallets MEMBER m_pallets NOTIFY dataChanged)
    Q_PROPERTY(int unapprovedBidsCount READ unapprovedBidsCount NOTIFY unapprovedBidsCountChanged)
    Q_PROPERTY(int tenderStatus READ tenderStatus WRITE setTenderStatus NOTIFY tenderStatusChanged)
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)

    Q_PROPERTY(bool ltl MEMBER m_ltl NOTIFY dataChanged)
    Q_PROPERTY(bool tonu READ tonu WRITE setTonu NOTIFY tonuChanged BINDABLE bindableTonu)
    Q_PROPERTY(bool firstPickupCheckedIn MEMBER m_firstPickupCheckedIn NOTIFY stopsCheckInChanged)
    Q_PROPERTY(bool checkedInAfterFirstPickup MEMBER m_checkedInAfterFirstPickup NOTIFY stopsCheckInChanged)
    Q_PROPERTY(bool powerOnly MEMBER m_powerOnly NOTIFY dataChanged)
    Q_PROPERTY(bool dispatched MEMBER m_dispatched NOTIFY dataChanged)
    Q_PROPERTY(bool approveBidsEnabled MEMBER m_approveBidsEnabled NOTIFY approveBidsEnabledChanged)
    Q_PROPERTY(bool rejectBidsEnabled MEMBER m_rejectBidsEnabled NOTIFY rejectBidsEnabledChanged)
    Q_PROPERTY(bool generateRCEnabled MEMBER m_generateRCEnabled NOTIFY generateRCEnabledChanged)
    Q_PROPERTY(bool generateBOLEnabled MEMBER m_generateBOLEnabled NOTIFY generateBOLEnabledChanged)
    Q_PROPERTY(bool updateFileEnabled MEMBER m_updateFileEnabled NOTIFY updateFileEnabledChanged)
    Q_PROPERTY(bool holdButtonEnabled MEMBER m_holdButtonEnabled NOTIFY holdButtonEnabledChanged)
    Q_PROPERTY(bool completeButtonEnabled MEMBER m_completeButtonEnabled NOTIFY completeButtonEnabledChanged)
    Q_PROPERTY(bool invoiceButtonEnabled MEMBER m_invoiceButtonEnabled NOTIFY invoiceButtonEnabledChanged)
    Q_PROPERTY(bool clearButtonEnabled MEMBER m_clearButtonEnabled NOTIFY clearButtonEnabledChanged)
    Q_PROPERTY(bool rollBackButtonEnabled MEMBER m_rollBackButtonEnabled NOTIFY rollBackButtonEnabledChanged)
    Q_PROPERTY(bool voidButtonEnabled MEMBER m_voidButtonEnabled NOTIFY voidButtonEnabledChanged)
    Q_PROPERTY(bool connectDisconnectButtonEnabled MEMBER m_connectDisconnectButtonEnabled NOTIFY
            connectDisconnectButtonEnabledChanged)
    Q_PROPERTY(bool dispatchStopButtonEnabled MEMBER m_dispatchStopButtonEnabled NOTIFY
            dispatchStopButtonEnabledChanged)
    Q_PROPERTY(bool deleteEmptyMoveEnabled READ deleteEmptyMoveEnabled NOTIFY deleteEmptyMoveEnabledChanged)
    Q_PROPERTY(bool dispatchEnabled MEMBER m_dispatchEnabled NOTIFY dispatchEnabledChanged)
    Q_PROPERTY(bool stopsLoaded MEMBER m_stopsLoaded NOTIFY stopsLoadedChanged)
    Q_PROPERTY(bool loadedTrailerReleased MEMBER m_loadedTrailerReleased NOTIFY dataChanged)
    Q_PROPERTY(bool emptyTrailerReleased MEMBER m_emptyTrailerReleased NOTIFY dataChanged)
    Q_PROPERTY(bool needRefreshRoute MEMBER m_needRefreshRoute NOTIFY needRefreshRouteChanged)
    Q_PROPERTY(bool needUpdateTargetCost MEMBER m_needUpdateTargetCost NOTIFY dataChanged)
    Q_PROPERTY(bool needUpdatePickupDeliveryInfo MEMBER m_needUpdatePickupDeliveryInfo NOTIFY dataChanged)
    Q_PROPERTY(bool hold MEMBER m_hold NOTIFY holdChanged)
    Q_PROPERTY(bool tenderRejected MEMBER m_tenderRejected NOTIFY tenderRejectedChanged)
    Q_PROPERTY(bool loadingInfoTable MEMBER m_loadingInfoTable NOTIFY loadingInfoTableChanged)
    Q_PROPERTY(bool waitForFile READ waitForFile WRITE setWaitForFile NOTIFY waitForFileChanged BINDABLE
            bindableWaitForFile)

public:
    // The order's status; travels to and from the service as its key.
    enum Status {
        // The numbers are fixed because they are exchanged as they stand: add a new status with an
        // unused number and leave the others alone. They do not rank the statuses either. A test
        // such as status >= Completed accepts Completed (5), but also Void (6), Quote (7) and TONU
        // (8), so compare with named values instead of ranges.
        Unassigned = 0,
        Assigned = 1,
        InProgress = 2,
        Delivered = 3,
        Invoiced = 4,
        Completed = 5,
        Void = 6,
        Quote = 7,
        TONU = 8,
        ReadyToBill = 9,
        PartiallyPaid = 10,
        Paid = 11,
    };
    // Status is a plain enum, so its names live directly in the class scope and can be written
    // without a prefix inside it. The scoped enumerations below may reuse a name without a clash:
    // TONU here is 8, while HistoryAction::TONU is 15.
    Q_ENUM(Status)

    enum class Type {
        None = 0,
        General = 1,
        Suborder = 2,
    };
    // Q_ENUM registers the names along with the numbers. QML looks them up by name at run time, so
    // renaming an enumerator compiles without complaint in C++ and still breaks the QML that uses
    // the old name.
    Q_ENUM(Type)

    enum class BillingMethod {
        // These numbers also arrive as plain int through setBillingInfo, whose last two arguments
        // are the billing type and then the method. Both enumerations know 0 to 2, so swapped
        // arguments compile and look valid: 1 means Prepaid here but Factoring in BillingType.
        None = 0,
        Prepaid = 1,
        Collect = 2,
        COD = 3,
    };
    Q_ENUM(BillingMethod)

    enum class BillingType {
        None = 0,
        Factoring = 1,
        Direct = 2,
    };
    Q_ENUM(BillingType)

    enum class Tarp {
        // The values have gaps: 2, 3, 5 and 7 name nothing. A value is therefore not a position in
        // a list of the choices; in a list built in this order, Tarp8 has the value 8 but sits at
        // index 4. Look an entry up by its value, not by its row.
        None = 0,
        NoTarp = 1,
        Tarp4 = 4,
        Tarp6 = 6,
        Tarp8 = 8,
    };
    Q_ENUM(Tarp)

    enum class TemperatureRangeType {
        None = 0,
        CycleT = 1,
        ContinuousT = 2,
    };
    Q_ENUM(TemperatureRangeType)

    enum class HazMatType {
        None = 0,
        General = 1,
        Caustic = 2,
        Explosives = 3,
        Flammable = 4,
        Inhalants = 5,
        Radioactive = 6,
        HarmfulToWater = 7,
        Tunnel = 8,
    };
    Q_ENUM(HazMatType)

    // The kinds of entry of an order's history.
    enum class HistoryAction {
        // Counting starts at 1 and there is no None, so 0, which a value-initialised HistoryAction
        // holds, matches no entry. A check for "no action" has to treat 0 as a case of its own.
        PreAssign = 1,
        InfoSent = 2,
        OrderPickup = 3,
        OrderDelivery = 4,
        DepartStop = 5,
        SplitDrop = 6,
        TrailerDrop = 7,
        OrderRollBack = 8,
        EmptyMove = 9,
        OrderClear = 10,
        OrderVoid = 11,
        OrderHold = 12,
        ExtraPay = 13,
        Accessorial = 14,
        TONU = 15,
        ExpressCode = 16,
        Invoice = 17,
        Billing = 18,
        OrderCompleted = 19,
        SettlementPaid = 20,
        QB = 21,
        OrderInvoiced = 22,
        TrailerPickup = 23,
        MovementEdit = 24,
        SplitPickup = 25,
        PowerOnly = 26,
        OrderGroup = 27,
        Rate = 28,
        GrossPay = 29,
        Unassign = 30,
        DocumentUpload = 31,
        PhotoUpload = 32,
        CheckInCheckOutTimeEdit = 33,
        CheckInCheckOut = 34,
    };
    Q_ENUM(HistoryAction)

    explicit OrderModel(QObject *parent = nullptr);
    // The table and list members are raw pointers, and destroying a raw pointer frees nothing.
    // Their release depends on QObject parentage or on an explicit delete, so a newly added model
    // needs one of the two.
    ~OrderModel() override;

    // Display texts; a value without one gives the empty text.
    static QString getStatusName(const Status &status);
    // Being static, the name functions depend on the value alone and can fill a combo box before
    // an order is loaded. A new enumerator needs its text in the matching function as well,
    // otherwise it shows up blank.
    static QString getTypeName(const Type &type);
    static QString getBillingMethodName(const BillingMethod &method);
    static QString getBillingTypeName(const BillingType &type);
    static QString getTarpName(const Tarp &tarp);
    static QString getTemperatureRangeName(const TemperatureRangeType &range);
    static QString getHazMatTypeName(const HazMatType &type);
    static QString getHistoryActionName(const HistoryAction &action);

    // Whether the distances of an order may change in that status.
    static bool isDistanceEditableInStatus(const Status &status);
    // The driver's gross pay for a customer amount: the amount less the
    // configured target cost percentage, rounded to cents.
    Q_INVOKABLE static double calculateGrossPay(double amount);

    // The properties of these models are CONSTANT, so QML may read the pointer once and never ask
    // again. The object behind each accessor must stay the same for the life of the order model:
    // to show another order, refill or repoint the table, never replace it, or views stay attached
    // to the old object.
    TableModel *stopsModel() const;
    TableModel *extraPayModel() const;
    TableModel *bidsModel() const;
    // This accessor can be inline because the member already has the returned type. The neighbours
    // without a body return a base class of a type that is only forward-declared here; the
    // compiler cannot do that conversion until it sees the full class, so they are defined in a
    // source file.
    TableModel *iftaModel() const { return m_iftaModel; }
    TableModel *movementsModel() const;
    TableModel *ltlModel() const;
    TableModel *chargesModel() const;
    TableModel *photosModel() const;
    TableModel *filesModel() const;
    TableModel *historyModel() const;
    TableModel *expressCodesModel() const;
    QAbstractListModel *mainGroupModel() const;
    QAbstractListModel *equipmentTypeModel() const;
    QAbstractListModel *billingMethodModel() const;
    QAbstractListModel *billingTypeModel() const;
    QAbstractListModel *driversModel() const;
    QAbstractListModel *tarpModel() const;
    QAbstractListModel *temperatureRangeModel() const;
    QAbstractListModel *commodityModel() const;
    QAbstractListModel *hazMatTypeModel() const;
    MultiComboBoxModel *salesModel() const { return m_salesModel; }
    MultiComboBoxModel *groupModel() const { return m_groupModel; }
    MultiComboBoxModel *driverGroupsModel() const { return m_driverGroupsModel; }
    MacropointOrderModel *macropointModel() const { return m_macropointModel; }
    // Plain QObject is enough for QML, which finds properties and methods through the object's own
    // meta-object at run time. C++ callers get only the QObject interface unless they cast.
    QObject *rejectTenderModel() const;
    QObject *tonuModel() const;

    QDate etaFreeDay() const { return m_etaFreeDay; }
    void setEtaFreeDay(const QDate &day);
    // The start and end of a window have separate setters and separate signals, so a listener to
    // the first may run while the other still holds its old value. Moving a pickup from 8:00-10:00
    // to 12:00-14:00 start first can briefly show 12:00-10:00. Do not treat such a state as final.
    QDateTime pickupFrom() const { return m_pickupFrom; }
    void setPickupFrom(const QDateTime &date);
    QDateTime pickupTo() const { return m_pickupTo; }
    void setPickupTo(const QDateTime &date);
    QDateTime realPickupFrom() const { return m_realPickupFrom; }
    void setRealPickupFrom(const QDateTime &date);
    QDateTime realPickupTo() const { return m_realPickupTo; }
    void setRealPickupTo(const QDateTime &date);
    QDateTime deliveryFrom() const { return m_deliveryFrom; }
    void setDeliveryFrom(const QDateTime &date);
    QDateTime deliveryTo() const { return m_deliveryTo; }
    void setDeliveryTo(const QDateTime &date);
    QDateTime realDeliveryFrom() const { return m_realDeliveryFrom; }
    void setRealDeliveryFrom(const QDateTime &date);
    QDateTime realDeliveryTo() const { return m_realDeliveryTo; }
    void setRealDeliveryTo(const QDateTime &date);

    QString customerRating() const { return m_customerRating; }
    QString customerComments() const { return m_customerComments; }
    QString pickupPhone() const { return m_pickupPhone; }
    void setPickupPhone(const QString &phone);
    QString deliveryPhone() const { return m_deliveryPhone; }
    void setDeliveryPhone(const QString &phone);
    QString bol() const { return m_bol; }
    void setBol(const QString &bol);
    QString invoiceNumber() const { return m_invoiceNumber; }
    void setInvoiceNumber(const QString &number);
    QString trackingId() const { return m_trackingId; }
    QString trackingLink() const { return m_trackingLink; }

    // The key is stored as a DB::ForeignKey and converted to text on each read, so QML deals only
    // in strings. The returned string is a copy; changing it does not touch the order, and a new
    // key has to go through the setter.
    QString pickupId() const { return m_pickupId.toString(); }
    void setPickupId(const QString &id);
    QString deliveryId() const { return m_deliveryId.toString(); }
    void setDeliveryId(const QString &id);
    QString pickupBillingId() const { return m_pickupBillingId.toString(); }
    void setPickupBillingId(const QString &id);
    QString deliveryBillingId() const { return m_deliveryBillingId.toString(); }
    void setDeliveryBillingId(const QString &id);
    QString invoicingCompanyId() const { return m_invoicingCompanyId.toString(); }
    void setInvoicingCompanyId(const QString &id);
    QString billToCustomerId() const { return m_billToCustomerId.toString(); }
    void setBillToCustomerId(const QString &id);
    QString carrierId() const { return m_carrierId; }
    void setCarrierId(const QString &id);
    QString mainGroup() const { return m_mainGroup; }
    void setMainGroup(const QString &group);

    double rate() const { return m_rate; }
    void setRate(double rate);
    double targetCost() const { return m_targetCost; }
    void setTargetCost(double cost);
    double accessorial() const { return m_accessorial; }
    void setAccessorialFees(double fees);

    Status status() const { return m_status; }
    void setStatus(Status status);
    // The text is derived from m_status on each read and shares statusChanged with the status
    // itself. There is no stored text that could fall out of step, but a status written without
    // that signal leaves both stale on the page.
    QString statusDisplayText() const { return getStatusName(m_status); }
    Type type() const { return m_type; }
    void setType(Type type);
    int unapprovedBidsCount() const { return m_unapprovedBidsCount; }
    // The tender status is a bare int and not one of the enumerations above, so the compiler
    // accepts any number here. getTenderStatusName turns the current one into text.
    int tenderStatus() const { return m_tenderStatus; }
    void setTenderStatus(int status);
    int progressValue() const { return m_progressValue; }

    bool tonu() const { return m_tonu; }
    // m_tonu is a bindable property, so this assignment does more than store a bool. It removes a
    // binding installed on the property, and it emits tonuChanged only when the value differs:
    // writing false over false is silent. An extra emit here would notify twice.
    void setTonu(bool tonu) { m_tonu = tonu; }
    // Hands out a handle to the property itself, through which other code can observe it or
    // install a binding. The handle refers to this object's member, so it must not be used after
    // the model is destroyed.
    QBindable<bool> bindableTonu() { return &m_tonu; }
    bool waitForFile() const { return m_waitForFile; }
    void setWaitForFile(bool wait) { m_waitForFile = wait; }
    QBindable<bool> bindableWaitForFile() { return &m_waitForFile; }
    bool deleteEmptyMoveEnabled() const { return m_deleteEmptyMoveEnabled; }

    // The page hands over the bill-to customer's data once it has arrived.
    Q_INVOKABLE void setBillingInfo(
        const QString &creditRating, const QString &comments, int billingType, int billingMethod);
    // The ids of the order's movements, as last read from its table.
    Q_INVOKABLE QVariant movements() const;

    // Saving.
    Q_INVOKABLE void makeQuote();
    Q_INVOKABLE void checkStartPointAfterStopSave(
        const QString &stopId, const QDateTime &dateFrom, const QDateTime &dateTo);
    Q_INVOKABLE void saveOrder(bool save);
    // Takes the same location id and date that confirmNewStartPoint sends out, so the page can
    // pass an accepted suggestion straight back. That signal also carries continueOrderSave, which
    // tells the page whether a save is waiting for the answer.
    Q_INVOKABLE void updateStartPointAndSave(
        const QString &startPointLocationId, const QDateTime &startPointDate);

    // Shipper, consignee and duplicate numbers.
    Q_INVOKABLE void checkLoadNumber();
    Q_INVOKABLE void checkInvoiceNumber();
    Q_INVOKABLE void createPickupLocation(const QString &zip);
    Q_INVOKABLE void createDeliveryLocation(const QString &zip);

    // Status operations.
    Q_INVOKABLE void markDispatched();
    // Like the other status operations this returns nothing, so the caller cannot tell from the
    // call whether it worked. React to signals such as statusChanged instead of reading the status
    // on the next line.
    Q_INVOKABLE void orderInvoice(const QDate &date);
    Q_INVOKABLE void orderComplete();
    Q_INVOKABLE void orderAvailable();
    // The reason is optional through an overload, and QML picks the version by the number of
    // arguments. In C++ the bare &OrderModel::orderHold is ambiguous, so a connect call needs
    // qOverload to choose one. The same goes for orderRollBack, updateStopsTable, downloadFiles
    // and sendFile.
    Q_INVOKABLE void orderHold(const QString &holdReason);
    Q_INVOKABLE void orderHold();
    // The three switches are positional bools, so a wrong order compiles silently. Going by the
    // parameters, (true, false, false) asks for the assets alone to be cleared. orderVoid takes
    // the same three in the same order.
    Q_INVOKABLE void orderClear(bool clearAssets, bool clearAccessorials, bool clearExtraPay);
    Q_INVOKABLE void orderVoid(bool clearAssets, bool clearAccessorials, bool clearExtraPay);
    // The type is spelled with its class name because the meta-object system matches types by
    // their text. The same spelling is used for the status property, which lets QML pass a value
    // such as Order.Delivered.
    Q_INVOKABLE void orderRollBack(OrderModel::Status rollBackToStatus);
    Q_INVOKABLE void orderRollBack();
    Q_INVOKABLE void updateAfterDispatch();
    Q_INVOKABLE void markTonu();

    // Connecting, distance and tenders.
    Q_INVOKABLE void connectTruck(const QString &id, const QString &startPointLocationId,
        const QDateTime &startPointDate, bool dispatched);
    Q_INVOKABLE void connectCarrier(const QString &id);
    Q_INVOKABLE void orderDisconnect();
    Q_INVOKABLE void acceptTender();
    Q_INVOKABLE void rejectTender();
    Q_INVOKABLE QString getTenderStatusName() const;

    // Tracking, messages, groups and the start point.
    Q_INVOKABLE void sendSMS();
    Q_INVOKABLE void sendEmail();
    Q_INVOKABLE void sendInChat();
    Q_INVOKABLE void fillMainGroups();
    Q_INVOKABLE void updateTargetCost();
    Q_INVOKABLE void updatePickupDeliveryInfo();
    Q_INVOKABLE void updateStopsTable(bool enableRouteCalculating);
    Q_INVOKABLE void updateStopsTable();
    // No date is returned, because the answer is announced through invoiceDateLoaded. Connect to
    // that signal before calling, or the date is missed.
    Q_INVOKABLE void loadDefaultInvoiceDate();
    Q_INVOKABLE void resetStartPoint();
    Q_INVOKABLE void trackingInfo();
    Q_INVOKABLE void startOrderTracking();
    Q_INVOKABLE void stopTracking();
    Q_INVOKABLE void trackingEmailPreview();
    // The result is a QDateTime and can therefore be invalid; check isValid() before working with
    // it. findSuggestedStartPoint takes a date of this type.
    Q_INVOKABLE QDateTime dateToFindTruckStartPoint() const;

    // Tables.
    Q_INVOKABLE void updateIFTATable();
    Q_INVOKABLE void updateMovementsTable();

    // Sub-records.
    Q_INVOKABLE void deleteStop(const QString &id);
    // Rows count from 0, so the first stop has no row above it and the last has none below. One
    // step up from row 0 would be row -1, and one step down from the last of 4 stops would be row
    // 4; neither exists in the table.
    Q_INVOKABLE void moveStopUp(int selectedRow);
    Q_INVOKABLE void moveStopDown(int selectedRow);
    Q_INVOKABLE void addLTL(const QString &id);
    Q_INVOKABLE void deleteLTL(const QString &id);
    Q_INVOKABLE void deleteCharge(const QString &id);
    Q_INVOKABLE void deleteExpressCodes(const QString &id);
    // The driver of the extra-pay row (the co-driver's pay is his).
    Q_INVOKABLE void deleteExtraPay(const QString &id, const QString &driverId);
    Q_INVOKABLE bool isLastStopAfterDispatchedStop(const QString &id) const;
    Q_INVOKABLE void approveBids(const QString &id);
    Q_INVOKABLE void rejectBids(const QString &id);
    // Movement ids are unsigned numbers here and in movementIds, while the ids of stops, LTL
    // orders, charges and files are passed as text. Keep the two forms apart when adding a call.
    Q_INVOKABLE void deleteEmptyMove(uint id);

    // Documents.
    Q_INVOKABLE void approveFile(const QString &id, int row);
    Q_INVOKABLE void downloadFiles(const QString &fileName, const QString &id);
    Q_INVOKABLE void downloadFiles(const QString &fileName);
    Q_INVOKABLE void cancelFilesDownloading();
    Q_INVOKABLE void sendFile(const QString &id);
    Q_INVOKABLE void sendFile();
    Q_INVOKABLE void generateRC();
    Q_INVOKABLE void generateBOL();
    Q_INVOKABLE void updateInvoice();
    Q_INVOKABLE bool isFileApproved(int row) const;

public Q_SLOTS:
    // The public slots that override EditModel can be called through a base pointer, so code that
    // handles several kinds of edit model needs no knowledge of orders. The override keyword makes
    // the compiler reject them if the base signature changes.
    void clone(const QString &id) override;
    void updateQB(uint qbCompanyId) override;
    void unlinkQB(uint qbCompanyId) override;
    void updateOrderDistance();
    void processSentFiles();

protected Q_SLOTS:
    // New and existing records have separate load steps because only an existing one has stored
    // data to fetch. These overrides are protected, so C++ code outside the class goes through
    // EditModel, which keeps the sequence of steps in one place.
    void loadNew() override;
    void loadExisting() override;
    void loadTables() override;
    void saveModel() override;
    bool canSaveExisting() const override;
    void onIdChanged() override;
    void initFieldsModel() override;
    void initTabsModel() override;
    void loadTabsCounters() override;

private Q_SLOTS:
    void updateUnapprovedBidsCount();
    void updateAccessorialFees();
    // The action arrives as a bare int and the details as a map. QVariantMap::value gives an
    // invalid QVariant for a missing key, and that converts to 0 or an empty string without an
    // error, so test for the key where 0 would be a meaningful value.
    void handleEvents(int action, const QVariantMap &data);

Q_SIGNALS:
    void etaFreeDayChanged();
    void pickupFromChanged();
    void pickupToChanged();
    void realPickupFromChanged();
    void realPickupToChanged();
    void deliveryFromChanged();
    void deliveryToChanged();
    void realDeliveryFromChanged();
    void realDeliveryToChanged();
    // The default argument lets code that merely changed a tracking field emit the signal without
    // a text. It notifies for the tracking id, the link, the ELD id and both tracking dates at
    // once, so set all the fields that change together before emitting it.
    void trackingChanged(const QString &message = QString());
    void startPointChanged();
    void customerDataChanged();
    void pickupPhoneChanged();
    void deliveryPhoneChanged();
    void bolChanged();
    void carrierIdChanged();
    void invoiceNumberChanged();
    void holdReasonChanged();
    void pickupIdChanged();
    void deliveryIdChanged();
    void pickupBillingIdChanged();
    void deliveryBillingIdChanged();
    void invoicingCompanyIdChanged();
    void billToCustomerIdChanged();
    void mainGroupChanged();
    void milesChanged();
    void rateChanged();
    void targetCostChanged();
    void accessorialFeesChanged();
    void statusChanged();
    void typeChanged();
    void unapprovedBidsCountChanged();
    void tenderStatusChanged();
    void progressValueChanged();
    void tonuChanged();
    void stopsCheckInChanged();
    void approveBidsEnabledChanged();
    void rejectBidsEnabledChanged();
    void generateRCEnabledChanged();
    void generateBOLEnabledChanged();
    void updateFileEnabledChanged();
    void holdButtonEnabledChanged();
    void completeButtonEnabledChanged();
    void invoiceButtonEnabledChanged();
    void clearButtonEnabledChanged();
    void rollBackButtonEnabledChanged();
    void voidButtonEnabledChanged();
    void connectDisconnectButtonEnabledChanged();
    void dispatchStopButtonEnabledChanged();
    void deleteEmptyMoveEnabledChanged();
    void dispatchEnabledChanged();
    void stopsLoadedChanged();
    void needRefreshRouteChanged();
    void holdChanged();
    void tenderRejectedChanged();
    void loadingInfoTableChanged();
    void waitForFileChanged();

    // From here on the signals are events and not notifiers of a property in this class. Nothing
    // stores what they carry: an emission with no receiver connected is lost, and a page opened
    // later cannot read the value back.
    void addUrl(const QString &name, const QString &url, uint size);
    void addEmailContact(const QString &email, const QString &name);
    void addPhoneContact(const QString &phone, const QString &name);
    void addTextMessage(const QString &message);
    void addEmailMessage(const QString &message);
    void addChatMessage(uint driverId, const QString &message);
    void invoiceDateLoaded(const QDate &date);
    void selectStopRow(int row);
    void billingInfoLoaded(bool loaded);
    void downloadFileFinished();
    void getFilesFinished();
    void downloadFilesProgressChanged(int progress);
    void mandatoryDatesChanged();
    // No property of this class uses this signal. The property dispatchEnabled is notified by
    // dispatchEnabledChanged, so emitting this one does not refresh a binding on it.
    void dispatchButtonEnabledChanged();
    void openDispatchWindow();
    void saveWithoutRate();
    void commentAlert(const QString &message);
    void startReject();
    void trackingEmailPreviewChanged(const QVariantMap &previewData);
    // The suggestion travels only in the arguments and the model is not changed by the emission
    // itself. When continueOrderSave is true a save is held back for the answer, so the receiver
    // must keep the flag until the user has decided.
    void confirmNewStartPoint(const QString &startPointLocationId, const QDateTime &startPointDate,
        const QString &startPointLocationName, bool continueOrderSave);

private:
    // Both friends reach the private members directly and so go past the setters and their
    // signals. Renaming a member or changing its type affects them too, and after they have
    // written fields someone still has to emit the change signals.
    friend class OrderReplyReader;
    friend class OrderSaveBody;

    void fillEnumerationLists();
    void connectTables();
    void onStopsLoaded();
    void onMovementsReset();
    void refreshInvoiceNumber();
    // Rating and comments are handed over together because they share customerDataChanged.
    // Updating them as a pair means one signal covers both and the page never shows one customer's
    // rating beside another's comments.
    void setCustomerData(const QString &rating, const QString &comments);
    void fillSalesModel();

    // Loading (OrderModelLoad.cpp).
    using Countdown = std::function<void()>;
    // The request pointer is taken by reference so that one function can serve two members,
    // orderGroupsRequest and driverGroupsRequest, with driverGroups telling which list is meant.
    // The pointer and the flag have to match. A handler that outlives this call must copy
    // countDown, since the reference may be dead by the time the reply arrives.
    void requestGroupList(
        QPointer<HttpRequest> &request, const QString &path, bool driverGroups, const Countdown &countDown);
    // Takes part in the same kind of countdown as the group lists. A countdown finishes only if
    // each holder calls it exactly once, on failure as well: with three holders, two calls leave
    // the waiting step stuck, and a fourth call comes too late to mean anything.
    void requestMacropoint(const Countdown &countDown);
    void applyGroupList(QPointer<HttpRequest> &request, bool driverGroups, const HttpResult &result);
    void applyMacropoint(const HttpResult &result);
    // Asks for the stored order; `answered` gets the reply.
    void requestOrder(int loadNumber, const std::function<void(const HttpResult &)> &answered);
    // The int loadNumber here is not the order's own load number, which is the text m_loadNumber.
    // Mixing them up would need a conversion, so one appearing in a change is a warning sign.
    void applyNewOrderDefaults(int loadNumber);
    void applyOrderReply(int loadNumber, const HttpResult &result);

    // Saving (OrderModelSave.cpp).
    void handleSaveReply(bool newOrder, const HttpResult &result);

    // Shipper and consignee (OrderModelLocations.cpp).
    void requestLocationInfo(bool pickup);
    // In this group of methods the flag names the side: true for pickup, false for delivery. It
    // must be the same value the request was made with, otherwise one party's reply lands in the
    // other party's fields.
    void applyLocationInfo(bool pickup, const HttpResult &result);
    void clearLocationInfo(bool pickup);
    void createLocation(bool pickup, const QString &zip);
    void savePhoneInLocation();
    // The hit is reported through a callback and not returned, because the lookup needs an answer
    // from elsewhere. The column, the value and the wanted fields are parameters, so the same
    // search works for different numbers of an order.
    void findDuplicate(const QString &column, const QString &value, const QStringList &fields,
        const std::function<void(const QVariantMap &)> &found);

    // Messages and the start point (OrderModelTracking.cpp).
    void requestMessages(int kind);
    void handleShortList(int kind, const HttpResult &result);
    // The finished text goes to `deliver` and is not returned, which separates writing a message
    // from sending it. The caller decides whether the text leaves as addTextMessage,
    // addEmailMessage or addChatMessage, and the composing code stays the same.
    void composeMessage(bool sendPayUnit, const std::function<void(const QString &)> &deliver);

public:
    // Asks for the truck's start point at `date`; a different one is put to
    // the user, and a save waiting on it (continueOrderSave) goes on.
    void findSuggestedStartPoint(const QDateTime &date, bool continueOrderSave);

private:
    // Form settings and tables (OrderModelTables.cpp).
    void addCarrierFields();
    void removeCarrierFields();
    // The colour has no signal of its own and is notified by etaFreeDayChanged. It has to be
    // brought up to date before that signal goes out, or the page redraws the new day in the old
    // colour.
    void updateEtaFreeDayColor();

    // Status operations (OrderModelStatus.cpp).
    void setOperationFlag(bool &flag, void (OrderModel::*changed)(), bool value);
    // A request whose reply reaches `handler` in a later turn of the event
    // loop, and never once the model is gone.
    HttpRequest *operationRequest(std::function<void(const HttpResult &)> handler);
    bool hasOrderKey() const;
    // One request path for clearing and voiding, told apart by the first flag. The three switches
    // follow shifted by one place: orderVoid(a, b, c) corresponds to sendClear(true, a, b, c), and
    // orderClear(a, b, c) to sendClear(false, a, b, c).
    void sendClear(bool voiding, bool clearAssets, bool clearAccessorials, bool clearExtraPay);
    QString rolledBackStatusText(Status rollBackToStatus) const;

    // Connect, distance and tender operations (OrderModelOperations.cpp).
    void connectRequest(const HttpParams &params);
    void handleConnectReply(const HttpResult &result);
    // The reply alone need not say which question it answers, so the handler is told whether the
    // tender was being accepted or rejected. Pass the value that belongs to the request sent, not
    // the model's current state.
    void handleAcceptOrReject(const HttpResult &result, bool accepted);
    // The number of the latest distance request; older answers are dropped.
    quint64 distanceRequestSerial = 0;

public:
    // Reads the state of the order's tender again (the order reply asks for it).
    void checkUpdateFromEdi();

private:
    // Sub-record operations (OrderModelSubRecords.cpp).
    void setRouteChanged();
    void reloadStops();
    // Taking both rows lets one function move a stop in either direction: from row 2, target 1 is
    // a move up and target 3 a move down. Both numbers refer to the table as it stands before the
    // move.
    void moveStop(int selectedRow, int targetRow);
    void handleStopMoveResult(const HttpResult &result, int row);
    // The flag chooses between adding and removing, so both directions can share one request and
    // one way of handling the reply.
    void changeLTL(const QString &id, bool add);

    // A request without parent that deletes itself once it has reported.
    static HttpRequest *newRequest();
    static QVariantMap firstRecord(const HttpResult &result);

    // Owned tables and lists.
    OrderStopHttpTableModel *m_stopsModel = nullptr;
    // All pointers in this block start as null, so a method that runs before the constructor has
    // created its table finds a null pointer instead of a random address.
    OrderExtraPayHttpTableModel *m_extraPayModel = nullptr;
    BidsHttpTableModel *m_bidsModel = nullptr;
    TableModel *m_iftaModel = nullptr;
    MovementsHttpTableModel *m_movementsModel = nullptr;
    HttpTableListModel *m_ltlModel = nullptr;
    HttpTableListModel *m_chargesModel = nullptr;
    PhotosHttpModel *m_photosModel = nullptr;
    OrderFilesListHttpModel *m_filesModel = nullptr;
    HttpTableListModel *m_historyModel = nullptr;
    HttpTableListModel *m_expressCodesModel = nullptr;
    ComboBoxListModel *m_mainGroupModel = nullptr;
    ComboBoxListModel *m_billingMethodModel = nullptr;
    ComboBoxListModel *m_billingTypeModel = nullptr;
    ComboBoxListModel *m_driversModel = nullptr;
    ComboBoxListModel *m_tarpModel = nullptr;
    ComboBoxListModel *m_temperatureRangeModel = nullptr;
    ComboBoxListModel *m_hazMatTypeModel = nullptr;
    MultiComboBoxModel *m_salesModel = nullptr;
    MultiComboBoxModel *m_groupModel = nullptr;
    MultiComboBoxModel *m_driverGroupsModel = nullptr;
    CommodityListModel *m_commodityModel = nullptr;
    EquipmentTypeListModel *m_equipmentTypeModel = nullptr;
    CommentsAllertPopupHelper *commentsAlertHelper = nullptr;
    RejectTenderListModel *m_rejectTenderModel = nullptr;
    MacropointOrderModel *m_macropointModel = nullptr;
    OrderTonuModel *m_tonuModel = nullptr;
    TruckStartPointFinder *startPointFinder = nullptr;

    // Dates and times without an initialiser start out null. isValid() is false for them, and
    // formatting one gives an empty string, so an unset date is told apart from a real one without
    // a separate flag.
    QDate m_etaFreeDay;
    QDateTime m_pickupFrom;
    QDateTime m_pickupTo;
    QDateTime m_realPickupFrom;
    QDateTime m_realPickupTo;
    QDateTime m_deliveryFrom;
    QDateTime m_deliveryTo;
    QDateTime m_realDeliveryFrom;
    QDateTime m_realDeliveryTo;
    QDateTime m_dateBilled;
    QDateTime m_startTracking;
    QDateTime m_endTracking;
    // Shares startPointChanged with m_startPointLocationId. Place and time belong together: write
    // both first and emit once, or a listener can see the new date at the old location.
    QDateTime m_startPointDate;

    QString m_pickupAddress;
    QString m_deliveryAddress;
    QString m_customerRating;
    QString m_customerComments;
    QString m_pickupTimeZone;
    QString m_deliveryTimeZone;
    QString m_pickupPhone;
    QString m_deliveryPhone;
    QString m_pickupComments;
    QString m_deliveryComments;
    // Unlike the addresses, phones and comments around them, the two names have no property. QML
    // cannot read them, and a change needs no notification.
    QString m_pickupName;
    QString m_deliveryName;
    QString m_loadNumber;
    QString m_pickupNumber;
    QString m_deliveryNumber;
    QString m_loadedTrailer;
    QString m_emptyTrailer;
    QString m_equipmentType;
    QString m_temperatureMin;
    QString m_temperatureMax;
    QString m_bol;
    QString m_pieces;
    QString m_seal;
    QString m_commodity;
    // Notified by carrierIdChanged, together with the carrier id. If the phone becomes known later
    // than the id, the signal has to be emitted again, because the page has no other cue to read
    // it.
    QString m_carrierPhone;
    QString m_invoiceNumber;
    QString m_dispatchNotes;
    QString m_driverNotes;
    QString m_etaFreeDayColor;
    QString m_carrierDriver;
    QString m_carrierDriverPhone;
    QString m_carrierTruck;
    QString m_carrierTrailer;
    QString m_carrierDispatch;
    QString m_holdReason;
    QString m_trackingId;
    QString m_trackingLink;
    QString m_truckEldId;

    DB::ForeignKey m_pickupId;
    DB::ForeignKey m_deliveryId;
    DB::ForeignKey m_pickupBillingId;
    DB::ForeignKey m_deliveryBillingId;
    DB::ForeignKey m_invoicingCompanyId;
    DB::ForeignKey m_billToCustomerId;
    // From here on the ids are plain text, without the foreign-key type used above. An unset id is
    // an empty string, so compare with isEmpty() and not with zero.
    QString m_generalOrderId;
    QString m_dispatcher;
    QString m_truckId;
    QString m_trailerId;
    QString m_driverId;
    QString m_coDriverId;
    QString m_carrierId;
    QString m_tenderId;
    QString m_mainGroup;
    QString m_createdBy;
    QString m_startPointLocationId;

    // The total is a stored value and not computed from the other two by its property. With 40
    // empty and 300 loaded miles, changing the empty miles to 60 leaves a total of 340 until
    // someone writes 360. All three share milesChanged, so update them together and emit once.
    double m_emptyMiles = 0;
    double m_loadedMiles = 0;
    double m_totalMiles = 0;
    double m_fixedLoadedMiles = 0;
    double m_cargoValue = 0;
    // The amounts are binary doubles, which cannot hold most cent values exactly: 0.1 + 0.2 does
    // not compare equal to 0.3. Round to cents before testing two amounts for equality.
    double m_rate = 0;
    double m_targetCost = 0;
    double m_accessorial = 0;

    Status m_status = Unassigned;
    // Type, billing method and billing type do not start at None, unlike tarp, temperature range
    // and hazardous material. Code that wants to know whether the user has chosen one of these
    // three cannot do so by testing for None.
    Type m_type = Type::General;
    BillingMethod m_billingMethod = BillingMethod::Collect;
    BillingType m_billingType = BillingType::Factoring;
    Tarp m_tarp = Tarp::None;
    TemperatureRangeType m_temperatureRange = TemperatureRangeType::None;
    HazMatType m_hazMatType = HazMatType::None;
    int m_weight = 0;
    int m_pallets = 0;
    int m_unapprovedBidsCount = 0;
    int m_tenderStatus = 0;
    int m_progressValue = 0;

    bool m_ltl = false;
    // The arguments give the owner, type, name, start value and signal. The macro finds the owning
    // object from the member's position inside it, so this line works only as a member of this
    // class. Since the member is not a bool, it cannot be passed to setFlag or setOperationFlag,
    // which take a bool reference.
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(OrderModel, bool, m_tonu, false, &OrderModel::tonuChanged)
    bool m_firstPickupCheckedIn = false;
    bool m_checkedInAfterFirstPickup = false;
    bool m_powerOnly = false;
    bool m_dispatched = false;
    // The switches for buttons and actions start enabled, except m_updateFileEnabled. Code that
    // must block an action on a fresh order therefore has to switch it off explicitly. The ones
    // declared with MEMBER can be written from QML too; m_deleteEmptyMoveEnabled has only a reader
    // there.
    bool m_approveBidsEnabled = true;
    bool m_rejectBidsEnabled = true;
    bool m_generateRCEnabled = true;
    bool m_generateBOLEnabled = true;
    bool m_updateFileEnabled = false;
    bool m_holdButtonEnabled = true;
    bool m_completeButtonEnabled = true;
    bool m_invoiceButtonEnabled = true;
    bool m_clearButtonEnabled = true;
    bool m_rollBackButtonEnabled = true;
    bool m_voidButtonEnabled = true;
    bool m_connectDisconnectButtonEnabled = true;
    bool m_dispatchStopButtonEnabled = true;
    bool m_deleteEmptyMoveEnabled = true;
    bool m_dispatchEnabled = true;
    // Starts true, so a test of it passes before a request for stops has been made. A load has to
    // set it to false first if the page is to see it turn true.
    bool m_stopsLoaded = true;
    bool m_loadedTrailerReleased = false;
    bool m_emptyTrailerReleased = false;
    // The route counts as out of date from the start, while the two flags after it start false and
    // wait for a reason.
    bool m_needRefreshRoute = true;
    bool m_needUpdateTargetCost = false;
    bool m_needUpdatePickupDeliveryInfo = false;
    bool m_hold = false;
    bool m_tenderRejected = false;
    bool m_loadingInfoTable = false;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(
        OrderModel, bool, m_waitForFile, false, &OrderModel::waitForFileChanged)

    // Shared between the files of the class.
    int pendingStopRow = -1;
    // Keeping the earlier ids beside the current ones lets a reload be compared with the state
    // before it: from [3, 5] to [3, 5, 8], movement 8 is the new one. The old list has to be saved
    // before the current one is overwritten.
    QList<uint> movementIds;
    QList<uint> previousMovementIds;
    bool timeLocationContinuity = false;
    bool macropointLoaded = false;
    bool needFillMainGroups = false;
    bool groupsLoaded = false;
    bool loadedWithGroups = false;
    // A QPointer turns null by itself when its request is destroyed. That matters because requests
    // here may delete themselves after reporting, which would leave a raw pointer dangling. Check
    // for null before each use, and do not read null as proof that the request succeeded.
    QPointer<HttpRequest> orderGroupsRequest;
    QPointer<HttpRequest> driverGroupsRequest;
    QPointer<HttpRequest> macropointRequest;
    // One counter for each side, matching the pickup flag of the location methods: used as an
    // index, false becomes 0 and true becomes 1. Separate counters keep a new lookup for the
    // shipper from affecting one for the consignee.
    int locationInfoRequests[2] = { 0, 0 };
    int distanceRequests = 0;
    bool orderSaveSent = false;
    bool fieldsRegistered = false;
    bool tabsRegistered = false;
    bool carrierFieldsAdded = false;

    // Documents, QuickBooks and copying (OrderModelDocuments.cpp,
    // OrderModelQuickBooks.cpp).
public:
    // One file to attach to an e-mail: its service path, name and size.
    struct FileAttachment
    {
        QVariant link;
        QString fileName;
        // The initial value matters because a quint32 has none of its own: without it, an
        // attachment created before its size is known would carry a random number. addUrl takes
        // its size as an unsigned number as well.
        quint32 size = 0;
    };

private:
    void mergeFiles(const QString &fileName);
    void downloadFile(const QString &fileName, const QString &id);
    void getHeadFiles(const QStringList &ids);
    // The content arrives as one byte array, so the whole file is in memory at this point. Keep
    // that in mind before using it for very large documents.
    void saveOrderFile(const QString &path, const QByteArray &data);
    // Private because the page may only read progressValue. Changing the number has to go together
    // with progressValueChanged, which is what makes the page read it again.
    void setProgressValue(int value);
    QStringList chosenFileIds(const QString &id) const;
    // Takes the flag by reference and its signal as a member pointer, so that value and
    // notification stay together. The pair is not checked: passing another flag's signal compiles
    // and leaves the right binding stale. The argument order differs from setOperationFlag, where
    // the signal comes before the value.
    void setFlag(bool &flag, bool value, void (OrderModel::*changed)());
    // The company is delivered to `next` once it is known. A failed lookup is reported by its own
    // flag and not by a special id, so look at lookupFailed before using companyId.
    void withQuickBooksCompany(const std::function<void(uint companyId, bool lookupFailed)> &next);
    void applyClone(const HttpResult &result);

    QList<FileAttachment> fileAttachments;
    // Refers to the merge request without owning it and becomes null when that request is
    // destroyed. A cancel can therefore come after the merge has ended, as long as it checks for
    // null first.
    QPointer<HttpRequest> mergeRequest;
    // The one-shot handlers of sendFile calls still waiting for their files.
    QList<QMetaObject::Connection> pendingSends;
};
