// The stored settlement's item tables, built once from the payee the first
// load names, and attaching and detaching single items.

#include "SettlementModel.h"

#include "OrdersTableModel.h"
#include "SettlementColumnBuilder.h"
#include "SettlementItemsListModel.h"
#include "models/orders/OrderModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

namespace {

using SettlementModelTablesB = SettlementColumnBuilder;
using C = SqlTableColumn;
// QT_TRANSLATE_NOOP only marks a title for the translation tools and leaves it untranslated. The
// builder gets this context to look the titles up later, so it has to stay equal to the literal
// "SettlementModel" in each macro, or the lookup finds no translation.
constexpr const char *settlementModelTablesContext = "SettlementModel";

// The "date" key must stay in this list, because initTables() makes it the default sort of the
// driver's charges.
ColumnsModel *driverChargesColumns()
{
    return SettlementModelTablesB(settlementModelTablesContext, nullptr)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "ID"), "id", 100, SettlementModelTablesB::required)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Date"), "date", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::centre, C::Date)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Type"), "type", 100, SettlementModelTablesB::shown,
            SettlementModelTablesB::left, C::DriverRecurringChargeType)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Expense Account"), "expenseAccount", 150)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Mileage"), "mileage", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Double, 3)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Engine Hours"), "engineHours", 110,
            SettlementModelTablesB::shown, SettlementModelTablesB::right)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Rate"), "rate", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Recurring Charge ID"), "recurringChargeId", 170)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Order ID"), "orderId", 100)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Description"), "description", 150)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Pay to"), "payTo", 100)
        .columns();
}

// The keys name the members of a fuel card transaction, while the titles are only shown.
// initTables() sorts this table by "transactionDate", so renaming that key means changing the sort
// there too.
ColumnsModel *fuelCardTransactionsColumns()
{
    return SettlementModelTablesB(settlementModelTablesContext, nullptr)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "ID"), "id", 100, SettlementModelTablesB::required)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Transaction Date"), "transactionDate", 110,
            SettlementModelTablesB::shown, SettlementModelTablesB::centre, C::DateTime)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Card #"), "cardNumber", 80)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Invoice"), "invoice", 100)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Unit"), "unit", 100)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "City"), "city", 150)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "State"), "state", 50)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Item"), "item", 50)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Discount"), "discount", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Fees"), "fees", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Amount"), "amount", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Total"), "total", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .columns();
}

// The title "Amount" stands over the key "originalAmount", next to "amountUsed", so look a cell up
// by its key and not by its title. The default sort set in initTables() is "issuedDate".
ColumnsModel *expressCodesColumns()
{
    return SettlementModelTablesB(settlementModelTablesContext, nullptr)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "ID"), "id", 100, SettlementModelTablesB::required)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Issued Date"), "issuedDate", 110,
            SettlementModelTablesB::shown, SettlementModelTablesB::centre, C::Date)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Ref #"), "refNumber", 100)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Expense Account"), "expenseAccount", 150)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Fee"), "fee", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Amount"), "originalAmount", 110,
            SettlementModelTablesB::shown, SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Amount Used"), "amountUsed", 110,
            SettlementModelTablesB::shown, SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Total"), "total", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Comments"), "comments", 200)
        .columns();
}

// Of the two date columns it is "postDate" that initTables() sorts by, not "transactionDate".
ColumnsModel *tollsColumns()
{
    return SettlementModelTablesB(settlementModelTablesContext, nullptr)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "ID"), "id", 100, SettlementModelTablesB::required)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Transaction Date"), "transactionDate", 110,
            SettlementModelTablesB::shown, SettlementModelTablesB::centre, C::DateTime)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Post Date"), "postDate", 110,
            SettlementModelTablesB::shown, SettlementModelTablesB::centre, C::DateTime)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Plaza"), "plaza", 110)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Location"), "location", 100)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Amount"), "amount", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .columns();
}

// Here "id" is the movement and "orderId" the order it belongs to. Both are required because both
// are read back: movementId() takes the "id" cell, and initTables() names "orderId" as the row id
// of the carrier's table.
ColumnsModel *carrierMovementsColumns()
{
    const QFlags<C::Attribute> required = SettlementModelTablesB::required;
    return SettlementModelTablesB(settlementModelTablesContext, nullptr)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Movement ID"), "id", 100, required)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Order ID"), "orderId", 100, required)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Load Number"), "loadNumber", 150)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Status"), "status", 60)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Invoicing Company"), "invoicingCompany", 150)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Type"), "type", 95)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Origin"), "origin", 180)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Destination"), "destination", 180)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Start Date"), "startDate", 90,
            SettlementModelTablesB::shown, SettlementModelTablesB::centre, C::Date)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "End Date"), "endDate", 90, SettlementModelTablesB::shown,
            SettlementModelTablesB::centre, C::Date)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Distance"), "distance", 110, required,
            SettlementModelTablesB::right, C::Double, 3)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Rate"), "rate", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Gross Pay"), "payUnit", 110, required,
            SettlementModelTablesB::right, C::Money)
        .columns();
}

// Carrier and staff charges: the same titles, so one saved layout serves both.
ColumnsModel *payeeChargesColumns()
{
    // Used for the tables "carrier_charges" and "user_charges", which differ only in their source.
    // A column added here appears in both, so both answers need to carry its key.
    return SettlementModelTablesB(settlementModelTablesContext, nullptr)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "ID"), "id", 100, SettlementModelTablesB::required)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Date"), "date", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::centre, C::Date)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Type"), "type", 100, SettlementModelTablesB::shown,
            SettlementModelTablesB::left, C::DriverRecurringChargeType)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Expense Account"), "expenseAccount", 150)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Rate"), "rate", 110, SettlementModelTablesB::shown,
            SettlementModelTablesB::right, C::Money)
        .add(QT_TRANSLATE_NOOP("SettlementModel", "Description"), "description", 250)
        .columns();
}

// The request is set to delete itself, so callers keep no pointer to it after sending and must not
// delete it.
HttpRequest *settlementModelTablesNewRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

// Builds one condition of a filter. The condition argument, "AND" or "OR", says how it joins the
// ones added before it, which makes the order of the add() calls part of the filter's meaning.
TableFilterColumn *column(
    const char *name, const QVariant &value, const char *operation, const char *condition)
{
    return new TableFilterColumn(QString::fromLatin1(name), value, QString::fromLatin1(operation),
        QString::fromLatin1(condition), false);
}

} // namespace

// Makes one paged table of this settlement's items. The settlement's id is written into the
// filter, the foreign key and the path at this point, so it must be known before the call and a
// later change of id does not reach the table. The model is a child of this object and is
// destroyed with it.
HttpTableListModel *SettlementModel::makeListTable(const char *name, ColumnsModel *columns,
    const char *sortKey, const char *table, const char *filterColumn, const char *path,
    const char *counterKey)
{
    const QString id = itemId();
    auto *model = new HttpTableListModel(QString::fromLatin1(name), this);
    // The same name serves as the model's name and as the key of its column layout, so changing it
    // also changes the key the layout goes by.
    model->setColumns(columns, QString::fromLatin1(name), true);
    model->setDefaultSort(QString::fromLatin1(sortKey), Qt::DescendingOrder);
    model->setTable(QString::fromLatin1(table));
    auto *filter = new TableFilterModel({ { QString::fromLatin1(filterColumn), QVariant(id) } });
    model->setFilterModel(filter);
    model->setForeignKey(id);
    // For settlement 42, "settlements/%1/tolls" becomes "settlements/42/tolls".
    model->setPath(HttpPath::format(QString::fromLatin1(path), id));
    model->setLimitCount(25);
    model->setCounterKey(QString::fromLatin1(counterKey));
    return model;
}

// Creates just the tables that the payee's kind uses and leaves the other members untouched. Call
// it once the kind and the ids are loaded, as they are read here. A second call would add a new
// set of children beside the first, which would live on until this object is destroyed.
void SettlementModel::initTables()
{
    switch (kind()) {
    case Kind::Driver: {
        // A driver's orders need more than the settlement's id: the paired settlement, the driver
        // and the two owner settings go in as well. That is why this table has its own class and
        // does not come from makeListTable().
        auto *orders = new OrdersTableModel(
            itemId(), pairedSettlementId(), driverId(), m_ownerSettlement, m_payValueOwner, this);
        orders->setColumns(OrdersTableModel::columnSet(nullptr), QStringLiteral("settlement_orders"), true);
        orders->setDefaultSort(QStringLiteral("endDate"), Qt::DescendingOrder);
        orders->setLimitCount(25);
        // Rows are identified by their order, while movementId() reads the "id" cell. The two ids
        // must not be mixed up when a row is attached or detached.
        orders->setRowIdName(QStringLiteral("orderId"));
        m_ordersModel = orders;
        m_chargesModel = makeListTable("settlement_charges", driverChargesColumns(), "date", "driver_charges",
            "settlementId", "settlements/%1/driver-charges", "driverCharges");
        m_fuelCardTransactionsModel = makeListTable("settlement_fuel_cards", fuelCardTransactionsColumns(),
            "transactionDate", "fuel_card_transactions", "settlementId",
            "settlements/%1/fuel-card-transactions", "fuelCardTransactions");
        m_expressCodesModel = makeListTable("settlement_money_codes", expressCodesColumns(), "issuedDate",
            "express_codes", "settlementId", "settlements/%1/money-codes", "expressCodes");
        m_tollsModel = makeListTable("settlement_tolls", tollsColumns(), "postDate", "tolls", "settlementId",
            "settlements/%1/tolls", "tollTransactions");
        break;
    }
    case Kind::Carrier: {
        // Movements point to the carrier's settlement through "carrierSettlementId", the same
        // column movementsFilterModel() tests for null. The carrier's charges below use plain
        // "settlementId".
        HttpTableListModel *orders = makeListTable("settlement_orders", carrierMovementsColumns(), "endDate",
            "movements", "carrierSettlementId", "settlements/%1/movements", "carrierMovements");
        orders->setRowIdName(QStringLiteral("orderId"));
        m_ordersModel = orders;
        m_chargesModel = makeListTable("settlement_charges", payeeChargesColumns(), "date", "carrier_charges",
            "settlementId", "settlements/%1/carrier-charges", "carrierCharges");
        break;
    }
    // Staff get charges only, so no orders, fuel card, money code or toll table is made for them.
    case Kind::Staff:
        m_chargesModel = makeListTable("settlement_charges", payeeChargesColumns(), "date", "user_charges",
            "settlementId", "settlements/%1/user-charges", "userCharges");
        break;
    case Kind::None:
        break;
    }
}

// Maps the names used by addItem() and deleteItem() to their tables. The match is exact and
// case-sensitive, and an unknown name gives null. A known name can also give null if the table was
// not made for this kind of payee, so callers have to check.
TableModel *SettlementModel::nameToTable(const QString &name) const
{
    if (name == QLatin1String("movements"))
        return m_ordersModel;
    if (name == QLatin1String("charges"))
        return m_chargesModel;
    if (name == QLatin1String("fuel-card-transactions"))
        return m_fuelCardTransactionsModel;
    if (name == QLatin1String("money-codes"))
        return m_expressCodesModel;
    if (name == QLatin1String("tolls"))
        return m_tollsModel;
    return nullptr;
}

// Reads a row's id and answers "0" for a missing table or a row out of range. With 3 rows the
// valid ones are 0 to 2, so both -1, as given when nothing is selected, and 3 yield "0".
static QString idCell(const TableModel *table, int row)
{
    if (!table || row < 0 || row >= table->rowCount())
        return QStringLiteral("0");
    return table->cellData(row, QStringLiteral("id")).toString();
}

QString SettlementModel::movementId(int row) const
{
    return idCell(m_ordersModel, row);
}

QString SettlementModel::expressCodeId(int row) const
{
    return idCell(m_expressCodesModel, row);
}

// The name does double duty in changeItem(): it becomes a part of the request's path and then
// selects the table to reload, so it should be one that nameToTable() knows.
void SettlementModel::addItem(const QString &id, const QString &name)
{
    changeItem(QStringLiteral("POST"), id, name);
}

void SettlementModel::deleteItem(const QString &id, const QString &name)
{
    changeItem(QStringLiteral("DELETE"), id, name);
}

// Sends the change and returns at once. The tables are not touched until the server has confirmed
// it, so after a failure they still show the state before the call and only error() is emitted.
void SettlementModel::changeItem(const QString &method, const QString &id, const QString &name)
{
    // No row gives "0": nothing to attach or detach.
    if (!DB::ForeignKey(id).isValid() || !DB::ForeignKey(itemId()).isValid())
        return;
    // Detaching toll 7 from settlement 42 addresses "settlements/42/tolls/7".
    const QString path = HttpPath::format(u"settlements/%1/%2/%3", itemId(), name, id);
    HttpRequest *request = settlementModelTablesNewRequest();
    // With this object as the context, the handler is dropped if the settlement is destroyed
    // before the answer arrives, so the captured pointer cannot dangle. The name is captured by
    // value because the caller's string may be gone by then.
    connect(
        request, &HttpRequest::finished, this,
        [this, name](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // An unknown name skips only the reload of a table; the settlement itself is loaded
            // again in either case. The empty callback means nothing more has to follow that load.
            if (TableModel *table = nameToTable(name))
                table->select();
            loadData([] {});
        },
        Qt::QueuedConnection);
    // Whatever is not "POST" goes out as a delete, so a further method would need its own branch
    // here.
    if (method == QLatin1String("POST"))
        request->post(path, HttpParams(), 0);
    else
        request->deleteResource(path);
}

// Builds the filter for movements that can still be added to this settlement. It is made anew on
// each call, since the cutoff date, the company's settings and the payee are read at that moment.
TableFilterModel *SettlementModel::movementsFilterModel() const
{
    bool ok = false;
    uint company = invoicingCompanyId().toUInt(&ok);
    // An empty or non-numeric company id reads the settings under company 0.
    if (!ok)
        company = 0;
    const ConfigurationManager *settings = ConfigurationManager::getInstance();
    const bool includeDelivered
        = settings->getValue(ConfigurationManager::SettlementsIncludeDelivered, company).toBool();
    const bool includeHold
        = settings->getValue(ConfigurationManager::SettlementsIncludeHold, company).toBool();
    // Invoiced and completed orders are offered in any case; the setting only adds to them. The
    // enum values are turned into strings of their numbers for the "IN" condition.
    QStringList statuses { QString::number(int(OrderModel::Invoiced)),
        QString::number(int(OrderModel::Completed)) };
    if (includeDelivered)
        statuses << QString::number(int(OrderModel::Delivered)) << QString::number(int(OrderModel::TONU));
    // Cast to a plain number so that it fits the QVariant of a filter column.
    const uint noSkip = uint(SettlementItemsListModel::SettlementSkipMark::NoSkip);

    // Each OR group of a filter is a whole alternative: the load's own
    // conditions (delivered up to the cutoff, of the listed statuses, not
    // on hold unless asked for) hold for the driver's legs and for the
    // co-driver's alike. The co-driver's group opens with the co-driver,
    // never an empty condition, which would leave the group unopened.
    auto *filter = new TableFilterModel;
    const auto addLoad = [&] {
        // DATE() drops the time of day, so a delivery late on the cutoff day itself is still
        // included.
        filter->add(column("DATE(realDeliveryDateTo)", m_cutoffDate.toString(Qt::ISODate), "<=", "AND"));
        filter->add(column("filterStatus", statuses, "IN", "AND"));
        // Orders on hold are offered only with "Include Hold Orders", as the
        // pay runs offer them.
        if (!includeHold)
            filter->add(column("hold", 0, "=", "AND"));
    };
    // This first set opens the filter and serves whichever branch follows, the driver's or the
    // carrier's.
    addLoad();
    if (!driverId().isEmpty()) {
        filter->add(column("driverId", driverId(), "=", "AND"));
        // IS NULL takes no operand, so the 1 is not a value the column is compared with. The
        // condition keeps out movements that already belong to a driver settlement.
        filter->add(column("driverSettlementId", 1, "IS NULL", "AND"));
        filter->add(column("settlementDriverSkipped", noSkip, "=", "AND"));
        // The "OR" starts the second alternative. For driver 7 the filter reads: load conditions
        // and driver 7, unsettled, not skipped; or co-driver 7 and load conditions, unsettled, not
        // skipped. Without the repeated addLoad() the co-driver's legs would be offered whatever
        // their date, status or hold.
        filter->add(column("coDriverId", driverId(), "=", "OR"));
        addLoad();
        filter->add(column("coDriverSettlementId", 1, "IS NULL", "AND"));
        filter->add(column("settlementCoDriverSkipped", noSkip, "=", "AND"));
    } else {
        // Without a driver id the payee is taken to be the carrier, and one group is enough, as a
        // movement is tested against a single carrier column.
        filter->add(column("carrierId", carrierId(), "=", "AND"));
        filter->add(column("carrierSettlementId", 1, "IS NULL", "AND"));
        filter->add(column("settlementCarrierSkipped", noSkip, "=", "AND"));
    }
    return filter;
}
