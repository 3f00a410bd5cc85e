/*
 * Ties an order's fields to the tables and lists shown with it. The constructor creates the child
 * models, reads a setting and connects the signals; from then on a reload of the stops, movements
 * or bids runs a handler here that derives fields from the rows, such as the check-in flags, the
 * movement ids and the target cost. The setters store a value before they announce it, and some go
 * on to fill a related field that is still unset. Server events and finished requests also come
 * back through signals.
 */
#include "OrderModel.h"

#include "BidsHttpTableModel.h"
#include "MovementsHttpTableModel.h"
#include "OrderExtraPayHttpTableModel.h"
#include "OrderStopHttpTableModel.h"
#include "OrderTonuModel.h"
#include "models/comments/CommentsAllertPopupHelper.h"
#include "models/dispatch/TruckStartPointFinder.h"
#include "models/edit/QBRecordProcessor.h"
#include "models/files/OrderFilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/CommodityListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/suggestions/EquipmentTypeListModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableModel.h"
#include "models/tenders/RejectTenderListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/ServerEventType.h"

#include <QMetaEnum>

namespace {
const auto orderPage = QStringLiteral("qrc:///qml/pages/edit/OrderPage.qml");
} // namespace

OrderModel::OrderModel(QObject *parent)
    : EditModel(orderPage, parent)
    , m_stopsModel(new OrderStopHttpTableModel(this))
    , m_extraPayModel(new OrderExtraPayHttpTableModel(this))
    , m_bidsModel(new BidsHttpTableModel(this))
    , m_iftaModel(new TableModel(this))
    , m_movementsModel(new MovementsHttpTableModel(this))
    , m_ltlModel(new HttpTableListModel(QStringLiteral("orders"), this))
    , m_chargesModel(new HttpTableListModel(QStringLiteral("order_charges"), this))
    , m_photosModel(new PhotosHttpModel(QStringLiteral("order_photos"), this))
    , m_filesModel(new OrderFilesListHttpModel(QStringLiteral("order_files"), this))
    , m_historyModel(new HttpTableListModel(QStringLiteral("order_history"), this))
    , m_expressCodesModel(new HttpTableListModel(QStringLiteral("express_codes"), this))
    , m_mainGroupModel(new ComboBoxListModel(this))
    , m_billingMethodModel(new ComboBoxListModel(this))
    , m_billingTypeModel(new ComboBoxListModel(this))
    , m_driversModel(new ComboBoxListModel(this))
    , m_tarpModel(new ComboBoxListModel(this))
    , m_temperatureRangeModel(new ComboBoxListModel(this))
    , m_hazMatTypeModel(new ComboBoxListModel(this))
    , m_salesModel(new MultiComboBoxModel(this))
    , m_groupModel(new MultiComboBoxModel(this))
    , m_driverGroupsModel(new MultiComboBoxModel(this))
    , m_commodityModel(new CommodityListModel(this))
    , m_equipmentTypeModel(new EquipmentTypeListModel(this))
    , commentsAlertHelper(new CommentsAllertPopupHelper(this))
    , m_rejectTenderModel(new RejectTenderListModel(this))
    , m_macropointModel(new MacropointOrderModel(this))
    , m_tonuModel(new OrderTonuModel(this))
    , startPointFinder(new TruckStartPointFinder(this))
{
    // setPickupFrom() and setDeliveryFrom() test this copy and not the setting itself, so a change
    // of the setting does not reach an open order by itself.
    timeLocationContinuity = ConfigurationManager::getInstance()
                                 ->getValue(ConfigurationManager::OrderTimeLocationContinuity)
                                 .toBool();
    m_qbInvoicingCompanyRequired = false;
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);

    connect(this, &EditModel::qbUpdated, this, [this](bool success, EditModel::QBEnabled) {
        if (success)
            refreshInvoiceNumber();
    });
    connect(m_stopsModel, &HttpTableModel::rowsLoaded, this, &OrderModel::onStopsLoaded);
    connect(m_stopsModel, &OrderStopHttpTableModel::updateDistanceRequired, this, [this](bool required) {
        if (required)
            updateOrderDistance();
    });
    connect(m_movementsModel, &QAbstractItemModel::modelReset, this, &OrderModel::onMovementsReset);
    connect(m_movementsModel, &MovementsHttpTableModel::updateDistanceRequired, this, [this](bool required) {
        if (required)
            updateOrderDistance();
    });
    // Queued, so the count runs from the event loop after the direct handlers of modelReset have
    // returned, not in the middle of the reset.
    connect(m_bidsModel, &QAbstractItemModel::modelReset, this, &OrderModel::updateUnapprovedBidsCount,
        Qt::QueuedConnection);

    fillEnumerationLists();
    connectTables();

    connect(commentsAlertHelper, &CommentsAllertPopupHelper::allert, this, &OrderModel::commentAlert);
    connect(HttpManager::instance(), &HttpManager::newEvent, this, &OrderModel::handleEvents);
}

OrderModel::~OrderModel() = default;

QString OrderModel::getStatusName(const Status &status)
{
    // There is no default label, so a compiler can warn when a new status lacks a case. A number
    // outside the enumeration leaves the switch and gives an empty name.
    switch (status) {
    case Unassigned:
        return tr("Unassigned");
    case Assigned:
        return tr("Assigned");
    case InProgress:
        return tr("In Progress");
    case Delivered:
        return tr("Delivered");
    case Invoiced:
        return tr("Invoiced");
    case Completed:
        return tr("Completed");
    case Void:
        return tr("Void");
    case Quote:
        return tr("Quote");
    case TONU:
        return tr("TONU");
    case ReadyToBill:
        return tr("Ready To Bill");
    case PartiallyPaid:
        return tr("Partially Paid");
    case Paid:
        return tr("Paid");
    }
    return {};
}

QString OrderModel::getTypeName(const Type &type)
{
    // None has its own case that leads to the empty name, which keeps the switch complete without
    // a default. The billing, tarp, temperature and hazard names below do the same.
    switch (type) {
    case Type::General:
        return tr("General");
    case Type::Suborder:
        return tr("Suborder");
    case Type::None:
        break;
    }
    return {};
}

QString OrderModel::getBillingMethodName(const BillingMethod &method)
{
    switch (method) {
    case BillingMethod::Prepaid:
        return tr("Prepaid");
    case BillingMethod::Collect:
        return tr("Collect");
    case BillingMethod::COD:
        return tr("COD");
    case BillingMethod::None:
        break;
    }
    return {};
}

QString OrderModel::getBillingTypeName(const BillingType &type)
{
    switch (type) {
    case BillingType::Factoring:
        return tr("Factoring");
    case BillingType::Direct:
        return tr("Direct");
    case BillingType::None:
        break;
    }
    return {};
}

QString OrderModel::getTarpName(const Tarp &tarp)
{
    switch (tarp) {
    case Tarp::NoTarp:
        return tr("No Tarp");
    case Tarp::Tarp4:
        return tr("4 ft Tarp");
    case Tarp::Tarp6:
        return tr("6 ft Tarp");
    case Tarp::Tarp8:
        return tr("8 ft Tarp");
    case Tarp::None:
        break;
    }
    return {};
}

QString OrderModel::getTemperatureRangeName(const TemperatureRangeType &range)
{
    switch (range) {
    case TemperatureRangeType::CycleT:
        return tr("Cycle T");
    case TemperatureRangeType::ContinuousT:
        return tr("Continuous T");
    case TemperatureRangeType::None:
        break;
    }
    return {};
}

QString OrderModel::getHazMatTypeName(const HazMatType &type)
{
    switch (type) {
    case HazMatType::General:
        return tr("General");
    case HazMatType::Caustic:
        return tr("Caustic");
    case HazMatType::Explosives:
        return tr("Explosives");
    case HazMatType::Flammable:
        return tr("Flammable");
    case HazMatType::Inhalants:
        return tr("Inhalants");
    case HazMatType::Radioactive:
        return tr("Radioactive");
    case HazMatType::HarmfulToWater:
        return tr("Harmful To Water");
    case HazMatType::Tunnel:
        return tr("Tunnel");
    case HazMatType::None:
        break;
    }
    return {};
}

QString OrderModel::getHistoryActionName(const HistoryAction &action)
{
    using A = HistoryAction;
    switch (action) {
    case A::PreAssign:
        return tr("Preassign");
    case A::InfoSent:
        return tr("Info Sent");
    case A::OrderPickup:
        return tr("Order Pickup");
    case A::OrderDelivery:
        return tr("Order Delivery");
    case A::DepartStop:
        return tr("Depart Stop");
    case A::SplitDrop:
        return tr("Split Drop");
    case A::TrailerDrop:
        return tr("Trailer Drop");
    case A::OrderRollBack:
        return tr("Order Roll Back");
    case A::EmptyMove:
        return tr("Empty Move");
    case A::OrderClear:
        return tr("Order Clear");
    case A::OrderVoid:
        return tr("Order Void");
    case A::OrderHold:
        return tr("Order Hold");
    case A::ExtraPay:
        return tr("Extra Pay");
    case A::Accessorial:
        return tr("Accessorial");
    case A::TONU:
        return tr("TONU");
    case A::ExpressCode:
        return tr("Express Code");
    case A::Invoice:
        return tr("Invoice");
    case A::Billing:
        return tr("Billing");
    case A::OrderCompleted:
        return tr("Order Completed");
    case A::SettlementPaid:
        return tr("Settlement Paid");
    case A::QB:
        return tr("QuickBooks");
    case A::OrderInvoiced:
        return tr("Order Invoiced");
    case A::TrailerPickup:
        return tr("Trailer Pickup");
    case A::MovementEdit:
        return tr("Movement Edit");
    case A::SplitPickup:
        return tr("Split Pickup");
    case A::PowerOnly:
        return tr("Power Only");
    case A::OrderGroup:
        return tr("Order Group");
    case A::Rate:
        return tr("Order Rate");
    case A::GrossPay:
        return tr("Gross Pay");
    case A::Unassign:
        return tr("Unassign");
    case A::DocumentUpload:
        return tr("Document Upload");
    case A::PhotoUpload:
        return tr("Photo Upload");
    case A::CheckInCheckOutTimeEdit:
        return tr("Check-In/Check-Out Time Edit");
    case A::CheckInCheckOut:
        return tr("Check-In/Check-Out");
    }
    return {};
}

bool OrderModel::isDistanceEditableInStatus(const Status &status)
{
    // An order that is still open or only quoted may have its distance changed: InProgress gives
    // true, while Delivered, Invoiced, Void and TONU, for example, give false.
    return status == Unassigned || status == Assigned || status == InProgress || status == Quote;
}

double OrderModel::calculateGrossPay(double amount)
{
    // The setting is the percentage taken off the amount: with 15, an amount of 1000 gives 1000 *
    // (1 - 0.15) = 850. A value that does not convert to a number reads as 0 and leaves the amount
    // whole, apart from the rounding.
    const double percent = ConfigurationManager::getInstance()
                               ->getValue(ConfigurationManager::OrderTargetCostPercent)
                               .toDouble();
    return MoneyConverter::roundMoney(amount * (1 - percent / 100), 2);
}

// The getters down to tonuModel() return models the constructor created with this object as their
// parent. Callers get them as base types, must not delete them and must not use them after the
// order is gone.
TableModel *OrderModel::stopsModel() const
{
    return m_stopsModel;
}
TableModel *OrderModel::extraPayModel() const
{
    return m_extraPayModel;
}
TableModel *OrderModel::bidsModel() const
{
    return m_bidsModel;
}
TableModel *OrderModel::movementsModel() const
{
    return m_movementsModel;
}
TableModel *OrderModel::ltlModel() const
{
    return m_ltlModel;
}
TableModel *OrderModel::chargesModel() const
{
    return m_chargesModel;
}
TableModel *OrderModel::photosModel() const
{
    return m_photosModel;
}
TableModel *OrderModel::filesModel() const
{
    return m_filesModel;
}
TableModel *OrderModel::historyModel() const
{
    return m_historyModel;
}
TableModel *OrderModel::expressCodesModel() const
{
    return m_expressCodesModel;
}
QAbstractListModel *OrderModel::mainGroupModel() const
{
    return m_mainGroupModel;
}
QAbstractListModel *OrderModel::equipmentTypeModel() const
{
    return m_equipmentTypeModel;
}
QAbstractListModel *OrderModel::billingMethodModel() const
{
    return m_billingMethodModel;
}
QAbstractListModel *OrderModel::billingTypeModel() const
{
    return m_billingTypeModel;
}
QAbstractListModel *OrderModel::driversModel() const
{
    return m_driversModel;
}
QAbstractListModel *OrderModel::tarpModel() const
{
    return m_tarpModel;
}
QAbstractListModel *OrderModel::temperatureRangeModel() const
{
    return m_temperatureRangeModel;
}
QAbstractListModel *OrderModel::commodityModel() const
{
    return m_commodityModel;
}
QAbstractListModel *OrderModel::hazMatTypeModel() const
{
    return m_hazMatTypeModel;
}
QObject *OrderModel::rejectTenderModel() const
{
    return m_rejectTenderModel;
}
QObject *OrderModel::tonuModel() const
{
    return m_tonuModel;
}

namespace {
// A blank entry for None (the list skips empty texts), then every value
// with a name, in the enumeration's order.
template<typename E> void fillEnumList(ComboBoxListModel *list, QString (*name)(const E &))
{
    list->addItem(QStringLiteral(" "), 0);
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        const int value = meta.value(i);
        // None already has the blank entry, so 0 is passed over. An enumerator without a case in
        // its name function yields an empty text, which the list skips, so it cannot be chosen
        // until it has a name.
        if (value != 0)
            list->addItem(name(E(value)), value);
    }
}
} // namespace

void OrderModel::fillEnumerationLists()
{
    fillEnumList<BillingMethod>(m_billingMethodModel, &OrderModel::getBillingMethodName);
    fillEnumList<BillingType>(m_billingTypeModel, &OrderModel::getBillingTypeName);
    fillEnumList<Tarp>(m_tarpModel, &OrderModel::getTarpName);
    fillEnumList<TemperatureRangeType>(m_temperatureRangeModel, &OrderModel::getTemperatureRangeName);
    fillEnumList<HazMatType>(m_hazMatTypeModel, &OrderModel::getHazMatTypeName);
}

QVariantMap OrderModel::firstRecord(const HttpResult &result)
{
    // A result without a parser gives an empty map, so a caller can look up a key without a check
    // and gets an empty value.
    return result.parser ? result.parser->first() : QVariantMap();
}

HttpRequest *OrderModel::newRequest()
{
    // The request has no parent and is set to delete itself, so a caller connects to it and starts
    // it but does not delete it.
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    return request;
}

void OrderModel::refreshInvoiceNumber()
{
    // The reply arrives later, so the handler is connected before get() is called. With this
    // object as the context, the handler is dropped if the order is destroyed first. A failed
    // reply leaves the number as it is.
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess())
            return;
        const QVariantMap record = firstRecord(result);
        setInvoiceNumber(record.value(QStringLiteral("invoiceNumber")).toString());
    });
    request->get(HttpPath::format(u"orders/%1", itemId()));
    // Both tables reload at once; they wait neither for the record requested above nor for its
    // success.
    m_filesModel->select();
    m_historyModel->select();
}

void OrderModel::onStopsLoaded()
{
    // A row to select can be noted before the rows exist, so it is applied here. With 2 rows
    // loaded, a pending row 3 selects nothing; in either case the mark returns to -1, so the next
    // load does not move the selection again.
    if (pendingStopRow >= 0 && pendingStopRow < m_stopsModel->rowCount())
        Q_EMIT selectStopRow(pendingStopRow);
    pendingStopRow = -1;
    m_firstPickupCheckedIn = m_stopsModel->isFirstPickupCheckedIn();
    m_checkedInAfterFirstPickup = m_stopsModel->isCheckedInAfterFirstPickup();
    Q_EMIT stopsCheckInChanged();
    // stopsLoadedChanged marks the first load; while the flag stays set, later loads report only
    // the check-in state.
    if (!m_stopsLoaded) {
        m_stopsLoaded = true;
        Q_EMIT stopsLoadedChanged();
    }
    if (m_needUpdatePickupDeliveryInfo)
        updatePickupDeliveryInfo();
}

void OrderModel::onMovementsReset()
{
    using M = MovementsHttpTableModel;
    if (m_loadingInfoTable) {
        m_loadingInfoTable = false;
        Q_EMIT loadingInfoTableChanged();
    }
    // Both drivers of each movement are offered in the driver list. An id of 0 means there is no
    // such driver and is passed over; an empty or non-numeric text converts to 0 as well. The
    // pay-to-owner id goes along as the entry's last argument.
    for (int row = 0; row < m_movementsModel->rowCount(); ++row) {
        const uint driver = m_movementsModel->extraData(row, M::DriverId).toString().toUInt();
        const uint coDriver = m_movementsModel->extraData(row, M::CoDriverId).toString().toUInt();
        if (driver != 0) {
            m_driversModel->addItem(m_movementsModel->extraData(row, M::DriverName).toString(), driver,
                QString(), m_movementsModel->extraData(row, M::DriverPayToOwnerId).toString().toUInt());
        }
        if (coDriver != 0) {
            m_driversModel->addItem(m_movementsModel->extraData(row, M::CoDriverName).toString(), coDriver,
                QString(), m_movementsModel->extraData(row, M::CoDriverPayToOwnerId).toString().toUInt());
        }
    }
    // Rebuilt with one entry for each id in the list, in the same order. An id that is no number
    // is kept as 0, so "12", "x", "15" becomes 12, 0, 15 and the positions still match.
    movementIds.clear();
    for (const QString &id : m_movementsModel->idList()) {
        bool ok = false;
        const uint value = id.toUInt(&ok, 10);
        movementIds.append(ok ? value : 0);
    }
    // This handler raises the flag but does not lower it, and a flag that is already up is not
    // announced twice. The comparison includes the order of the ids, so 15, 12 after 12, 15 also
    // asks for a new route.
    if (movementIds != previousMovementIds && !m_needRefreshRoute) {
        m_needRefreshRoute = true;
        Q_EMIT needRefreshRouteChanged();
    }
    // The target cost comes from the movements only when an update is wanted and the status is one
    // of these four. In another status the wish stays pending and is tested again at the next
    // reset; once served, it is cleared.
    if (m_needUpdateTargetCost
        && (m_status == Delivered || m_status == Invoiced || m_status == Completed || m_status == TONU)) {
        setTargetCost(m_movementsModel->targetCost());
        m_needUpdateTargetCost = false;
    }
}

void OrderModel::updateUnapprovedBidsCount()
{
    // The count starts over from the rows now in the model. The text compared with is not
    // translated, so the result does not depend on the language. The signal goes out even when the
    // count is the same.
    m_unapprovedBidsCount = 0;
    for (int row = 0; row < m_bidsModel->rowCount(); ++row) {
        if (m_bidsModel->extraData(row, 0).toString() == QLatin1String("Unapproved"))
            ++m_unapprovedBidsCount;
    }
    Q_EMIT unapprovedBidsCountChanged();
}

void OrderModel::updateAccessorialFees()
{
    // Sums rate times quantity over the charges marked as customer charges. With 50 x 2 marked and
    // 30 x 1 unmarked the total is 100; without a marked row it is 0, which clears an earlier
    // total.
    double total = 0;
    for (int row = 0; row < m_chargesModel->rowCount(); ++row) {
        if (!m_chargesModel->cellData(row, QStringLiteral("customerCharge")).toBool())
            continue;
        total += m_chargesModel->cellData(row, QStringLiteral("rate")).toDouble()
            * m_chargesModel->cellData(row, QStringLiteral("quantity")).toInt();
    }
    setAccessorialFees(total);
}

void OrderModel::handleEvents(int action, const QVariantMap &data)
{
    // Events of other kinds and of other orders arrive here too, so the kind is tested first and
    // then the order. The ids are compared as text, so an id sent as a number matches as well.
    if (action != int(ServerEventType::OrderIftaUpdated))
        return;
    if (data.value(QStringLiteral("orderId")).toString() == itemId())
        updateIFTATable();
}

QVariant OrderModel::movements() const
{
    // Holds the ids as of the last movements reset; a 0 stands for an id that could not be read as
    // a number.
    return QVariant::fromValue(movementIds);
}

void OrderModel::setPickupFrom(const QDateTime &date)
{
    if (m_pickupFrom == date)
        return;
    // Stored ahead of the call below, so a handler of pickupToChanged already reads the new start;
    // pickupFromChanged follows last.
    m_pickupFrom = date;
    // A start without an end gets the last minute of the same day: 3 May 08:00 gives an end of 3
    // May 23:59, with the start's time spec. An end that is already set is kept, and clearing the
    // start fills nothing.
    if (!timeLocationContinuity && date.isValid() && !m_pickupTo.isValid())
        setPickupTo(QDateTime(date.date(), QTime(23, 59), date.timeSpec()));
    Q_EMIT pickupFromChanged();
}

void OrderModel::setDeliveryFrom(const QDateTime &date)
{
    if (m_deliveryFrom == date)
        return;
    m_deliveryFrom = date;
    // The same rule as for the pickup. It works one way: setDeliveryTo() leaves the start alone.
    if (!timeLocationContinuity && date.isValid() && !m_deliveryTo.isValid())
        setDeliveryTo(QDateTime(date.date(), QTime(23, 59), date.timeSpec()));
    Q_EMIT deliveryFromChanged();
}

// Defines a setter that acts on a real change only. The early return keeps a binding that writes
// the same value back from looping, and the member is set before the signal so that handlers read
// the new value. Doubles are compared exactly, so even a tiny difference counts as a change.
#define ORDER_PLAIN_SETTER(Setter, Type, member, signal)                                                     \
    void OrderModel::Setter(Type value)                                                                      \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT signal();                                                                                     \
    }

ORDER_PLAIN_SETTER(setPickupTo, const QDateTime &, m_pickupTo, pickupToChanged)
ORDER_PLAIN_SETTER(setRealPickupFrom, const QDateTime &, m_realPickupFrom, realPickupFromChanged)
ORDER_PLAIN_SETTER(setRealPickupTo, const QDateTime &, m_realPickupTo, realPickupToChanged)
ORDER_PLAIN_SETTER(setDeliveryTo, const QDateTime &, m_deliveryTo, deliveryToChanged)
ORDER_PLAIN_SETTER(setRealDeliveryFrom, const QDateTime &, m_realDeliveryFrom, realDeliveryFromChanged)
ORDER_PLAIN_SETTER(setRealDeliveryTo, const QDateTime &, m_realDeliveryTo, realDeliveryToChanged)
ORDER_PLAIN_SETTER(setInvoiceNumber, const QString &, m_invoiceNumber, invoiceNumberChanged)
ORDER_PLAIN_SETTER(setBol, const QString &, m_bol, bolChanged)
ORDER_PLAIN_SETTER(setPickupPhone, const QString &, m_pickupPhone, pickupPhoneChanged)
ORDER_PLAIN_SETTER(setDeliveryPhone, const QString &, m_deliveryPhone, deliveryPhoneChanged)
ORDER_PLAIN_SETTER(setTargetCost, double, m_targetCost, targetCostChanged)
ORDER_PLAIN_SETTER(setAccessorialFees, double, m_accessorial, accessorialFeesChanged)
ORDER_PLAIN_SETTER(setType, Type, m_type, typeChanged)
ORDER_PLAIN_SETTER(setTenderStatus, int, m_tenderStatus, tenderStatusChanged)

#undef ORDER_PLAIN_SETTER

void OrderModel::setPickupBillingId(const QString &id)
{
    // The signal depends on what assignKey() returns: true is taken as a changed key. The three id
    // setters work alike.
    if (DB::assignKey(m_pickupBillingId, id))
        Q_EMIT pickupBillingIdChanged();
}

void OrderModel::setDeliveryBillingId(const QString &id)
{
    if (DB::assignKey(m_deliveryBillingId, id))
        Q_EMIT deliveryBillingIdChanged();
}

void OrderModel::setInvoicingCompanyId(const QString &id)
{
    if (DB::assignKey(m_invoicingCompanyId, id))
        Q_EMIT invoicingCompanyIdChanged();
}

void OrderModel::setRate(double rate)
{
    if (m_rate == rate)
        return;
    m_rate = rate;
    // Only a new order whose target cost is still 0 gets one from the rate. With a percentage of
    // 15, a rate of 1000 sets 850; raising the rate to 1200 afterwards leaves 850, since the
    // target is no longer 0.
    if (isNew() && m_targetCost == 0)
        setTargetCost(calculateGrossPay(rate));
    Q_EMIT rateChanged();
}

void OrderModel::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    // QuickBooks is enabled for Invoiced alone, and it is switched before statusChanged so that
    // handlers of that signal find both in step.
    setQbEnabled(status == Invoiced);
    if (!isNew())
        m_historyModel->select();
    Q_EMIT statusChanged();
}

void OrderModel::setCustomerData(const QString &rating, const QString &comments)
{
    // Both texts are stored before the one signal that covers them. Nothing is compared, so the
    // signal goes out even for equal values.
    m_customerRating = rating;
    m_customerComments = comments;
    Q_EMIT customerDataChanged();
}

void OrderModel::setBillingInfo(
    const QString &creditRating, const QString &comments, int billingType, int billingMethod)
{
    // Without a valid bill-to customer the call changes nothing, so the customer has to be set
    // first.
    if (!m_billToCustomerId.isValid())
        return;
    setCustomerData(creditRating, comments);
    // The billing terms passed in are defaults for a new order; a saved one keeps its own. A 0
    // means none is given: a method of 2 with a type of 0 changes the method and leaves the type.
    // dataChanged goes out in either case.
    if (isNew()) {
        if (billingMethod != 0)
            m_billingMethod = BillingMethod(billingMethod);
        if (billingType != 0)
            m_billingType = BillingType(billingType);
        Q_EMIT dataChanged();
    }
    // Runs for saved orders too, after the customer data and the terms are in place.
    fillSalesModel();
}

#include "moc_OrderModel.cpp"
