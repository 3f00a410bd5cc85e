/*
 * Sets up the settlement of one driver within a pay run and answers questions about its movements.
 * The constructor copies the driver's pay facts from the parent list, gives the tables their
 * columns and default sort, and wires up the checks. Rows come later through fill(), which sends
 * the show-hidden flags and flat-rate inputs held here. The answer for movements refills
 * m_movements, the list that the look-ups by id read, so they give zero or false until it has
 * arrived. The model is itself the table of totals, while the other six tables are its children.
 */
#include "SettlementsDriverModel.h"

#include "SettlementItemsListModel.h"
#include "SettlementOrdersListModel.h"
#include "SettlementsDriverColumns.h"
#include "SettlementsDriversListModel.h"
#include "models/drivers/DriverModel.h"
#include "models/orders/OrderModel.h"

SettlementsDriverModel::SettlementsDriverModel(unsigned driverId, QObject *parent)
    : SettlementsInterface(parent)
    , m_driverId(QString::number(driverId))
    , m_ordersModel(new SettlementOrdersListModel(this))
    , m_chargesModel(new SettlementItemsListModel(this))
    , m_deductionsModel(new TableModel(this))
    , m_fuelCardsModel(new SettlementItemsListModel(this))
    , m_expressCodesModel(new SettlementItemsListModel(this))
    , m_tollsModel(new SettlementItemsListModel(this))
{
    // The pay facts are copied once, so a later change in the list does not reach these members.
    // Without a list they keep their defaults.
    if (SettlementsDriversListModel *list = driversList()) {
        const QString id = m_driverId.toString();
        m_payToOwnerId = DB::ForeignKey(list->payToOwnerId(id));
        m_payToId = QString::number(list->payToId(id));
        m_payToKnown = list->payToKnown(id);
        m_payMethod = list->payMethod(id);
        // A flat salary starts as one unit of the driver's pay value. For other pay methods both
        // inputs stay at -1 and are sent to the service like that.
        if (m_payMethod == int(DriverModel::PayMethod::FlatSalary)) {
            m_inputFlatRate = list->payValue(id);
            m_inputUnits = 1;
        }
    }
    SettlementsDriversListModel *list = driversList();
    const auto attach = [list](TableModel *table, ColumnsModel *(*make)(QObject *), const QString &id,
                            const QString &sort) {
        // With a list, the columns come from it under the table's id. A model without one builds
        // its own set, owned by the table.
        if (list)
            table->shareColumns(list->driverColumns(id, make));
        else
            table->setColumns(make(table), id, true);
        table->setTable(id);
        if (!sort.isEmpty())
            table->setDefaultSort(sort, Qt::DescendingOrder);
    };
    attach(m_ordersModel, &SettlementsDriverColumns::orders, QStringLiteral("settlements_driver_orders"),
        QStringLiteral("endDate"));
    attach(m_chargesModel, &SettlementsDriverColumns::charges, QStringLiteral("settlements_driver_charges"),
        QStringLiteral("date"));
    attach(m_deductionsModel, &SettlementsDriverColumns::recurringCharges,
        QStringLiteral("settlements_driver_recurring_charges"), QStringLiteral("endDate"));
    attach(m_fuelCardsModel, &SettlementsDriverColumns::fuelCards,
        QStringLiteral("settlements_driver_fuel_cards"), QStringLiteral("transactionDate"));
    attach(m_expressCodesModel, &SettlementsDriverColumns::expressCodes,
        QStringLiteral("settlements_driver_money_codes"), QStringLiteral("issuedDate"));
    attach(m_tollsModel, &SettlementsDriverColumns::tolls, QStringLiteral("settlements_driver_tolls"),
        QStringLiteral("postDate"));
    // The totals get no default sort, so the driver's row is not moved from its place before the
    // owner's.
    attach(this, &SettlementsDriverColumns::totals, QStringLiteral("settlements_driver_total"), QString());
    // The payee's rows are the totals: a total and average line above them
    // would only sum them again and leave no room to show them.
    setSummaryLines(false, false);
    // The recurring charges have no Kind, so they are left out here and get no checks.
    for (int kind = Movements; kind < KindCount; ++kind) {
        SettlementItemsListModel *checkable = table(Kind(kind));
        checkable->setCheckable(true);
        checkable->setHasAverageHeader(false);
    }
    for (int kind = Movements; kind < KindCount; ++kind)
        connectChecks(Kind(kind));
    // One step for each table: updateProgress() reports how many of the five wait for nothing.
    setProgressMaximum(KindCount);
}

SettlementsDriverModel::~SettlementsDriverModel() = default;

SettlementsDriversListModel *SettlementsDriverModel::driversList() const
{
    // Null when the parent is not a pay run's list, so callers test the result before they use it.
    return qobject_cast<SettlementsDriversListModel *>(parent());
}

SettlementItemsListModel *SettlementsDriverModel::table(Kind kind) const
{
    switch (kind) {
    case Movements:
        return m_ordersModel;
    case Charges:
        return m_chargesModel;
    case FuelCards:
        return m_fuelCardsModel;
    case ExpressCodes:
        return m_expressCodesModel;
    case Tolls:
        return m_tollsModel;
    default:
        return nullptr;
    }
}

void SettlementsDriverModel::setTotalDistance(double distance)
{
    m_totalDistance = distance;
    Q_EMIT totalDistanceChanged();
}

void SettlementsDriverModel::setTotalGrossPay(double pay)
{
    m_totalGrossPay = pay;
    Q_EMIT totalGrossPayChanged();
}

void SettlementsDriverModel::setShowHidden(Kind kind, bool show)
{
    // Setting the same value again must neither signal nor fetch the table once more.
    if (m_showHidden[kind] == show)
        return;
    m_showHidden[kind] = show;
    switch (kind) {
    case Movements:
        Q_EMIT showHiddenOrdersChanged();
        break;
    case Charges:
        Q_EMIT showHiddenChargesChanged();
        break;
    case FuelCards:
        Q_EMIT showHiddenFuelCardsChanged();
        break;
    case ExpressCodes:
        Q_EMIT showHiddenExpressCodesChanged();
        break;
    case Tolls:
        Q_EMIT showHiddenTollsChanged();
        break;
    default:
        break;
    }
    // Comes after the flag is stored, because fill() reads it for the request.
    fill(kind);
}

// Scans the records for the first one with this id. The pointer leads into m_movements and is good
// only until the next answer for the movements clears that list, so don't keep it.
const PreparedMovement *SettlementsDriverModel::movement(const QString &id) const
{
    bool ok = false;
    const quint32 movementId = id.toUInt(&ok);
    // A text that is no number would otherwise be looked up as id 0.
    if (!ok)
        return nullptr;
    for (const PreparedMovement &m : m_movements)
        if (m.movementId == movementId)
            return &m;
    return nullptr;
}

bool SettlementsDriverModel::isOrderGeneral(const QString &id) const
{
    const PreparedMovement *m = movement(id);
    return m && m->orderType == int(OrderModel::Type::General);
}

unsigned SettlementsDriverModel::orderId(const QString &id) const
{
    const PreparedMovement *m = movement(id);
    // Here 0 means that no such movement is loaded.
    return m ? m->orderId : 0;
}

unsigned SettlementsDriverModel::orderStatus(const QString &id) const
{
    const PreparedMovement *m = movement(id);
    return m ? unsigned(m->orderStatus) : 0;
}

double SettlementsDriverModel::distance(const QString &id) const
{
    const PreparedMovement *m = movement(id);
    return m ? m->distance : 0;
}

double SettlementsDriverModel::payUnit(const QString &id) const
{
    const PreparedMovement *m = movement(id);
    return m ? m->payUnit : 0;
}

// The two inputs have no change signal, so new values take effect only through this call. A rate
// of 1500 with 0.5 units stores a paycheck of 750 in the list. The movements are then fetched
// again, as theirs is the request that carries both inputs.
void SettlementsDriverModel::updateFlatRate()
{
    if (SettlementsDriversListModel *list = driversList())
        list->saveToPaycheck(m_driverId.toString(), m_inputFlatRate * m_inputUnits, m_inputUnits);
    fillOrdersTable();
}

#include "moc_SettlementsDriverModel.cpp"
