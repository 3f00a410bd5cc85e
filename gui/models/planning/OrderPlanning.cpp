/*
 * Wires the two tables into reload cycles and derives the state of the planning buttons from what
 * is selected in them. An answered load starts a table's single-shot timer, the timeout selects
 * the table again, and the same rowsLoaded signal recomputes the flags, because the selection is
 * kept as row numbers whose contents a load can change. enableButtons() combines the selected
 * orders, their status and the truck row, and passes the results to setters that signal only on a
 * change. The truck row also drives the DAT posting state and the hours of service log.
 */
#include "OrderPlanning.h"

#include "OrdersPlanningListModel.h"
#include "PlanningCalendarHoursModel.h"
#include "TruckStatusModel.h"
#include "TrucksPlanningListModel.h"
#include "WeekModel.h"
#include "models/eld/EldLogModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/OrderModel.h"
#include "models/providers/LoadBoardProviderModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/tables/NamedTables.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/timing/Timing.h"

namespace {

// The order type that enableButtons() demands: of a single selected order, or of at least one
// among several.
constexpr int generalType = int(OrderModel::Type::General);

// Checked values 3 and 7 give "3,7", without a space; with nothing checked the result is empty.
QString joinedValues(const MultiComboBoxModel *model)
{
    QStringList texts;
    for (const QVariant &value : model->checkedValues())
        texts.append(value.toString());
    return texts.join(QLatin1Char(','));
}

} // namespace

OrderPlanning::OrderPlanning(QObject *parent)
    : QObject(parent)
{
    ConfigurationManager *config = ConfigurationManager::getInstance();
    m_truckMapVisible = config->getValue(ConfigurationManager::EldEnabled).toBool();
    m_macropointModel = new MacropointOrderModel(this);
    m_eldLogModel = new EldLogModel(this);
    // The setting says "hide", hence the negation. It is read only here, so a later change does
    // not show or hide the table of an open page.
    m_truckTableVisible = !config->getValue(ConfigurationManager::OrderPlanningTruckLocateHide).toBool();
    m_ordersModel = qobject_cast<OrdersPlanningListModel *>(
        NamedTables::model(QStringLiteral("orders_planning"), this));
    m_trucksModel = qobject_cast<TrucksPlanningListModel *>(
        NamedTables::model(QStringLiteral("trucks_planning"), this));
    // The code below uses both pointers without a null check, so each table name must yield
    // exactly the model class it is cast to.
    Q_ASSERT(m_ordersModel && m_trucksModel);
    m_driverGroupsModel = new MultiComboBoxModel(this);
    m_truckStatusesModel = new TruckStatusModel(this);
    m_weekModel = new WeekModel(this);
    m_ordersModel->setLimitCount(maxOrders);

    // Single-shot timers make the wait count from the last answer: a slow load delays the next one
    // instead of letting requests pile up, and a reload caused by an action restarts the minute.
    for (QTimer *timer : { &m_ordersRefreshTimer, &m_trucksRefreshTimer }) {
        timer->setSingleShot(true);
        timer->setInterval(Timing::ms(refreshMs));
    }

    // With the truck table hidden, the trucks model still exists for its accessors, but none of
    // its refresh wiring is made and neither driver groups nor providers are requested.
    if (m_truckTableVisible) {
        loadDriverGroups();
        connect(m_trucksModel, &HttpTableModel::rowsLoaded, this, &OrderPlanning::enableButtons);
        connect(m_trucksModel, &HttpTableModel::rowsLoaded, this, &OrderPlanning::checkDriverChange);
        // A posting made or deleted from the form shows once the trucks reload.
        connect(m_trucksModel, &HttpTableModel::rowsLoaded, this, &OrderPlanning::enablePostToDAT);
        connect(
            m_trucksModel, &HttpTableModel::rowsLoaded, &m_trucksRefreshTimer, qOverload<>(&QTimer::start));
        connect(&m_trucksRefreshTimer, &QTimer::timeout, m_trucksModel, &TableModel::select);
        // Passing this as context ends the connection together with the page, so the lambda cannot
        // run on a destroyed object.
        connect(config, &ConfigurationManager::configChanged, this,
            [this](ConfigurationManager::ConfigurationName name, const QVariant &value) {
                if (name != ConfigurationManager::EldEnabled)
                    return;
                m_truckMapVisible = value.toBool();
                Q_EMIT truckMapVisibleChanged();
            });
        initLoadBoardProviders();
    }
    connect(m_ordersModel, &HttpTableModel::rowsLoaded, this, &OrderPlanning::enableButtons);
    connect(m_ordersModel, &HttpTableModel::rowsLoaded, &m_ordersRefreshTimer, qOverload<>(&QTimer::start));
    // The constructor selects neither table itself; the cycle begins with the first answered load.
    connect(&m_ordersRefreshTimer, &QTimer::timeout, m_ordersModel, &TableModel::select);
}

OrderPlanning::~OrderPlanning() = default;

QObject *OrderPlanning::ordersModel() const
{
    return m_ordersModel;
}

QObject *OrderPlanning::trucksModel() const
{
    return m_trucksModel;
}

QObject *OrderPlanning::driverGroupsModel() const
{
    return m_driverGroupsModel;
}

QObject *OrderPlanning::truckStatusesModel() const
{
    return m_truckStatusesModel;
}

QObject *OrderPlanning::timeIntervalModel() const
{
    // This model belongs to the hours model of the trucks table, not to the page.
    return m_trucksModel->hours()->timeIntervalModel();
}

QObject *OrderPlanning::weekModel() const
{
    return m_weekModel;
}

QObject *OrderPlanning::eldLogModel() const
{
    return m_eldLogModel;
}

void OrderPlanning::loadDriverGroups()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        // The filter simply stays empty when the groups cannot be had.
        if (!result.isSuccess() || !result.parser)
            return;
        // An empty row marks the end of the answer, so the loop needs no count.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            m_driverGroupsModel->add(
                row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")).toInt(), false);
    });
    request->get(QStringLiteral("trucks-planning/driver-groups"));
}

void OrderPlanning::initLoadBoardProviders()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The queued connection runs the handler from the event loop, after the emission of finished()
    // has returned.
    connect(request, &HttpRequest::finished, this, &OrderPlanning::handleLoadBoardProviders,
        Qt::QueuedConnection);
    request->get(QStringLiteral("trucks-planning/load-board-posting-providers"));
}

void OrderPlanning::handleLoadBoardProviders(const HttpResult &result)
{
    // Unlike a failed request for driver groups, a failure here is reported to the user.
    if (!result.isSuccess()) {
        Q_EMIT error(result.errorText);
        return;
    }
    if (!result.parser)
        return;
    // Inserting into a multi hash adds without replacing, so a company with two providers keeps
    // both under its id, and enablePostToDAT() can find DAT among them.
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
        m_loadBoardProviders.insert(row.value(QStringLiteral("companyId")).toString(),
            LoadBoardProviderModel::providerFromKey(row.value(QStringLiteral("provider")).toString()));
    // A truck chosen before the answer came gets its button now.
    enablePostToDAT();
}

// Returns 0 for a row without a numeric id; callers treat 0 as "no order" and skip the row.
uint OrderPlanning::orderId(int row) const
{
    bool ok = false;
    const uint id = m_ordersModel->rowId(row, true).toUInt(&ok, 10);
    return ok ? id : 0;
}

void OrderPlanning::setOrderSelectedRows(const QList<int> &rows)
{
    m_orderSelectedRows = rows;
    enableButtons();
}

// Only stores the status. The buttons follow at the next enableButtons(), which a new selection or
// an answered load triggers.
void OrderPlanning::setOrdersStatus(int status)
{
    m_ordersStatus = status;
}

// Every flag starts as false, so a status or selection that no branch covers turns its button off.
// For one general, Assigned order with truck 12 and no carrier, dispatch and disconnecting the
// truck come out true and the rest false.
void OrderPlanning::enableButtons()
{
    bool dispatch = false;
    bool connectCarrier = false;
    bool connectTruck = false;
    bool disconnectCarrier = false;
    bool disconnectTruck = false;
    const qsizetype n = m_orderSelectedRows.size();
    if (n == 1) {
        const int row = m_orderSelectedRows.first();
        const uint truck = m_ordersModel->truckId(row);
        const uint carrier = m_ordersModel->carrierId(row);
        const bool usable = orderId(row) != 0 && m_ordersModel->orderType(row) == generalType
            && !m_ordersModel->onHold(row);
        if (usable) {
            switch (m_ordersStatus) {
            case OrderModel::Unassigned:
                connectCarrier = true;
                // A truck is taken from the selected row, so one must be selected; a carrier comes
                // as an argument of connectCarrier() and needs no row.
                connectTruck = m_truckSelectedRow >= 0;
                break;
            case OrderModel::Assigned:
                dispatch = true;
                // When a single order has both, the truck takes precedence and only its disconnect
                // is offered.
                disconnectCarrier = carrier != 0 && truck == 0;
                disconnectTruck = truck != 0;
                break;
            case OrderModel::InProgress:
                dispatch = truck != 0 || carrier != 0;
                break;
            default:
                break;
            }
        }
    } else if (n > 1) {
        // Among several orders one of general type is enough, and dispatch stays off in every
        // status.
        const bool anyGeneral = std::any_of(m_orderSelectedRows.cbegin(), m_orderSelectedRows.cend(),
            [this](int row) { return m_ordersModel->orderType(row) == generalType; });
        if (anyGeneral) {
            if (m_ordersStatus == OrderModel::Unassigned) {
                connectCarrier = true;
                connectTruck = m_truckSelectedRow >= 0;
            } else if (m_ordersStatus == OrderModel::Assigned) {
                // One matching row is enough for each flag, so a mixed selection can offer both
                // disconnects; orderDisconnect() then picks the rows that fit the one used.
                for (const int row : std::as_const(m_orderSelectedRows)) {
                    disconnectCarrier = disconnectCarrier || m_ordersModel->carrierId(row) != 0;
                    disconnectTruck = disconnectTruck || m_ordersModel->truckId(row) != 0;
                }
            }
        }
    }
    // The flags are applied only once all are known, so a pass emits at most one change signal per
    // flag and no passing states.
    setDispatchEnabled(dispatch);
    setConnectCarrierEnabled(connectCarrier);
    setConnectTruckEnabled(connectTruck);
    setDisconnectCarrierEnabled(disconnectCarrier);
    setDisconnectTruckEnabled(disconnectTruck);
    setDispatchButtonToolTip(n == 1 ? m_orderSelectedRows.first() : -1);
}

// The first reason that applies wins: an order on hold that also lacks a truck shows the hold
// text. Row -1, used for no or several selected orders, clears the tip.
void OrderPlanning::setDispatchButtonToolTip(int row)
{
    QString tip;
    if (row >= 0
        && (m_ordersStatus == OrderModel::Unassigned || m_ordersStatus == OrderModel::Assigned
            || m_ordersStatus == OrderModel::InProgress)) {
        if (m_ordersModel->onHold(row))
            tip = tr("Order is on the Hold");
        else if (m_ordersModel->carrierId(row) == 0 && m_ordersModel->truckId(row) == 0)
            tip = tr("Please connect Truck or Carrier before dispatching");
        else if (m_ordersModel->orderType(row) == generalType)
            tip = tr("Dispatch Order via dispatch window");
    }
    if (tip == m_dispatchButtonToolTip)
        return;
    m_dispatchButtonToolTip = tip;
    Q_EMIT dispatchButtonToolTipChanged();
}

// Selecting the same row again does nothing. Row -1 means no truck, and it is passed on to the
// trucks model as it is.
void OrderPlanning::setTruckSelectedRow(int row)
{
    if (row == m_truckSelectedRow)
        return;
    m_truckSelectedRow = row;
    m_selectedDriverId = m_trucksModel->driverId(row);
    enableButtons();
    enablePostToDAT();
    initEldLog();
}

// Runs after each trucks load, when the selected row may show another driver. Without the
// comparison the log would be requested again at every refresh.
void OrderPlanning::checkDriverChange()
{
    const QString driver = m_trucksModel->driverId(m_truckSelectedRow);
    if (driver == m_selectedDriverId)
        return;
    m_selectedDriverId = driver;
    initEldLog();
}

void OrderPlanning::initEldLog()
{
    m_eldLogModel->initEldLog(m_trucksModel->truckId(m_truckSelectedRow));
}

// An unknown company, or providers not yet answered, gives an empty list and thus a disabled
// button. The posting id is set regardless of that result.
void OrderPlanning::enablePostToDAT()
{
    const QList<int> providers = m_loadBoardProviders.values(m_trucksModel->companyId(m_truckSelectedRow));
    setPostToDATEnabled(providers.contains(int(LoadBoardProviderModel::Provider::DAT)));
    setPostingIdDAT(m_trucksModel->postingIdDAT(m_truckSelectedRow));
}

QString OrderPlanning::driverGroupsFilter() const
{
    return joinedValues(m_driverGroupsModel);
}

QString OrderPlanning::truckStatusesFilter() const
{
    return joinedValues(m_truckStatusesModel);
}

// This setter and those below compare first because they are called after every load; otherwise
// each refresh would make the page evaluate its bindings again.
void OrderPlanning::setDispatchEnabled(bool enabled)
{
    if (m_dispatchEnabled == enabled)
        return;
    m_dispatchEnabled = enabled;
    Q_EMIT dispatchEnabledChanged();
}

void OrderPlanning::setConnectTruckEnabled(bool enabled)
{
    if (m_connectTruckEnabled == enabled)
        return;
    m_connectTruckEnabled = enabled;
    Q_EMIT connectTruckEnabledChanged();
}

void OrderPlanning::setDisconnectTruckEnabled(bool enabled)
{
    if (m_disconnectTruckEnabled == enabled)
        return;
    m_disconnectTruckEnabled = enabled;
    Q_EMIT disconnectTruckEnabledChanged();
}

void OrderPlanning::setConnectCarrierEnabled(bool enabled)
{
    if (m_connectCarrierEnabled == enabled)
        return;
    m_connectCarrierEnabled = enabled;
    Q_EMIT connectCarrierEnabledChanged();
}

void OrderPlanning::setDisconnectCarrierEnabled(bool enabled)
{
    if (m_disconnectCarrierEnabled == enabled)
        return;
    m_disconnectCarrierEnabled = enabled;
    Q_EMIT disconnectCarrierEnabledChanged();
}

void OrderPlanning::setPostToDATEnabled(bool enabled)
{
    if (m_postToDATEnabled == enabled)
        return;
    m_postToDATEnabled = enabled;
    Q_EMIT postToDATEnabledChanged();
}

void OrderPlanning::setPostingIdDAT(const QString &id)
{
    if (m_postingIdDAT == id)
        return;
    m_postingIdDAT = id;
    Q_EMIT postingIdDATChanged();
}

#include "moc_OrderPlanning.cpp"
