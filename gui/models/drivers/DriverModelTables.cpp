// The tab tables of DriverModel: their columns, their paths once the driver
// has an id, their counters, the charge totals, and the form's field and tab
// settings.

#include "DriverModel.h"

#include "models/comments/DriverCommentsListModel.h"
#include "models/documents/DocumentsListModel.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/SearchMultiComboBoxModel.h"
#include "models/settlements/DriverSettlementsListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableFilterColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

namespace {

using C = SqlTableColumn;

// Attributes: 13 sortable, required, shown; 9 sortable, shown; 1 sortable,
// hidden until shown.
struct DriverModelTablesColumnSpec
{
    // Source text, not yet translated: driverModelTablesColumnsOf() looks up the translation when
    // it builds the column.
    const char *title;
    // Identifies the column and, unlike the title, is not translated. The default sort of a table
    // names its column by this key.
    const char *key;
    int width;
    C::Type type;
    // A sum of bits that fromInt() turns into flags. Read against the list above, 1 is sortable, 4
    // required and 8 shown, so 13 = 8 + 4 + 1 and 9 = 8 + 1.
    int attributes;
    Qt::Alignment alignment;
};

using TabTables::centre;
using TabTables::left;
using TabTables::right;

// Builds a fresh model without a parent; the callers hand it straight to a table and keep no
// pointer of their own. Columns are added in the order of the list. Titles are translated at this
// moment, so they follow the language installed when createTables() runs.
ColumnsModel *driverModelTablesColumnsOf(std::initializer_list<DriverModelTablesColumnSpec> specs)
{
    auto *columns = new ColumnsModel;
    for (const DriverModelTablesColumnSpec &s : specs)
        columns->addColumn(
            new C(C::AUTO_ID, QCoreApplication::translate("DriverModel", s.title), QString::fromLatin1(s.key),
                s.width, QFlags<C::Attribute>::fromInt(s.attributes), s.alignment, s.type, 2));
    return columns;
}

// QT_TRANSLATE_NOOP expands to the bare literal, so the text can stand in constant tables, where a
// tr() call could not. The context has to be the same "DriverModel" that the translate() calls
// pass, or the lookup would find nothing and give back the source text.
#define T(text) QT_TRANSLATE_NOOP("DriverModel", text)

// A list tab: the table name it is built with, the one it then reports,
// its default sort (descending) and its columns.
void driverModelTablesConfigure(HttpTableListModel *table, const char *key, const char *tableName,
    const char *sort, std::initializer_list<DriverModelTablesColumnSpec> specs)
{
    // The key repeats the name given to the table's constructor in createTables(), so the two have
    // to be changed together.
    table->setColumns(driverModelTablesColumnsOf(specs), QString::fromLatin1(key), true);
    // The sort is one of the keys in specs. Descending puts the highest value first: ids 7, 12 and
    // 9 are listed as 12, 9, 7.
    table->setDefaultSort(QString::fromLatin1(sort), Qt::DescendingOrder);
    // This name may differ from the key: the fuel card tab is built as "driver_fuel_cards" and
    // then set to "fuel_card_transactions".
    table->setTable(QString::fromLatin1(tableName));
    table->setLimitCount(25);
}

} // namespace

// Makes the tab models with this object as parent, then sets up their columns. It has to run
// before onIdChanged() and loadTabsCounters(), which use the pointers without a check. The
// comments and settlements models get no columns here, and m_documentsModel, which onIdChanged()
// also uses, is not created here.
void DriverModel::createTables()
{
    m_commentsModel = new DriverCommentsListModel(this);
    m_settlementsModel = new DriverSettlementsListModel(this);
    m_chargesModel = new HttpTableListModel(QStringLiteral("driver_charges"), this);
    m_deductionsModel = new HttpTableListModel(QStringLiteral("driver_recurring_charges"), this);
    m_filesModel = new FilesListHttpModel(QStringLiteral("driver_files"), this);
    m_ptoModel = new HttpTableListModel(QStringLiteral("driver_pto"), this);
    m_expressCodesModel = new HttpTableListModel(QStringLiteral("driver_money_codes"), this);
    m_fuelCardTransactionsModel = new HttpTableListModel(QStringLiteral("driver_fuel_cards"), this);
    m_tollsModel = new HttpTableListModel(QStringLiteral("driver_tolls"), this);
    m_claimsModel = new HttpTableListModel(QStringLiteral("driver_claims"), this);
    m_accidentsModel = new HttpTableListModel(QStringLiteral("driver_accidents"), this);
    m_inspectionsModel = new HttpTableListModel(QStringLiteral("driver_inspections"), this);
    m_inventoryModel = new HttpTableListModel(QStringLiteral("driver_inventory"), this);
    m_ticketsModel = new HttpTableListModel(QStringLiteral("driver_tickets"), this);

    // The files table takes its columns through initColumns() and gets no sort, table name or
    // limit here, so a change to driverModelTablesConfigure() does not reach it.
    m_filesModel->initColumns(driverModelTablesColumnsOf({
        { T("ID"), "id", 50, C::None, 13, left },
        { T("Date"), "date", 130, C::DateTime, 9, centre },
        { T("Name"), "name", 250, C::None, 13, left },
        { T("Issued"), "issued", 100, C::Date, 9, centre },
        { T("Expiration"), "expiration", 90, C::Date, 13, centre },
        { T("Created By"), "creatorName", 100, C::None, 9, left },
        { T("Document Type"), "documentTypeName", 250, C::None, 9, left },
        { T("Comments"), "comments", 500, C::None, 9, left },
    }));
    // Key and table name are the same here, as for charges, recurring charges and inventory; the
    // other tabs configured below pass two different names.
    driverModelTablesConfigure(m_ptoModel, "driver_pto", "driver_pto", "id",
        {
            { T("ID"), "id", 50, C::None, 13, left },
            { T("From"), "dateFrom", 130, C::Date, 9, centre },
            { T("To"), "dateTo", 130, C::Date, 9, centre },
            { T("User"), "userName", 100, C::None, 9, left },
            { T("User Type"), "userType", 110, C::UserType, 9, centre },
            { T("Comment"), "comments", 500, C::None, 13, left },
        });
    // Sorted by date and not by id, so a charge entered late with an earlier date is listed by
    // that date. Type and subtype use the same column types as the recurring charges below.
    driverModelTablesConfigure(m_chargesModel, "driver_charges", "driver_charges", "date",
        {
            { T("ID"), "id", 100, C::None, 13, left },
            { T("Recurring Charge ID"), "recurringChargeId", 170, C::None, 9, left },
            { T("Settlement ID"), "settlementID", 120, C::None, 9, left },
            { T("Date"), "date", 110, C::Date, 9, centre },
            { T("Type"), "type", 100, C::DriverRecurringChargeType, 9, centre },
            { T("Subtype"), "subtype", 150, C::DriverRecurringChargeSubtype, 9, left },
            { T("Invoicing Company"), "invoicingCompany", 150, C::None, 9, left },
            { T("Expense Account"), "expenseAccount", 150, C::None, 9, left },
            { T("Rate"), "rate", 110, C::Money, 9, right },
            { T("Description"), "description", 200, C::None, 9, left },
            { T("Created By"), "userName", 100, C::None, 9, left },
        });
    // "Created" shows the record's "date", while the period of the charge is dateFrom to dateTo.
    // "Collect Data From" has attribute 1 and so stays out of sight until it is switched on.
    driverModelTablesConfigure(m_deductionsModel, "driver_recurring_charges", "driver_recurring_charges",
        "id",
        {
            { T("ID"), "id", 100, C::None, 13, left },
            { T("Created"), "date", 110, C::Date, 9, centre },
            { T("Start"), "dateFrom", 110, C::Date, 9, centre },
            { T("Collect Data From"), "collectDataFrom", 140, C::Date, 1, centre },
            { T("End"), "dateTo", 110, C::Date, 9, centre },
            { T("Type"), "type", 100, C::DriverRecurringChargeType, 9, centre },
            { T("Subtype"), "subtype", 150, C::DriverRecurringChargeSubtype, 9, left },
            { T("Truck"), "truckName", 100, C::None, 9, left },
            { T("Trailer"), "trailerName", 100, C::None, 9, left },
            { T("Invoicing Company"), "invoicingCompany", 150, C::None, 9, left },
            { T("Expense Account"), "expenseAccount", 150, C::None, 9, left },
            { T("Rate"), "rate", 110, C::Money, 9, right },
            { T("Recurring"), "recurring", 100, C::DriverRecurringChargeRecurring, 9, left },
            { T("Charge Day"), "deductionDay", 120, C::DriverRecurringChargeDay, 9, left },
            { T("Description"), "description", 200, C::None, 9, left },
        });
    // This tab goes by several names: "driver_money_codes" as key, "express_codes" as table, and
    // in onIdChanged() "money-codes" in the path and "expressCodes" as counter. The "Amount"
    // column is fed by originalAmount, not by a key called amount.
    driverModelTablesConfigure(m_expressCodesModel, "driver_money_codes", "express_codes", "id",
        {
            { T("ID"), "id", 100, C::None, 13, left },
            { T("Issued Date"), "issuedDate", 110, C::Date, 9, centre },
            { T("Ref #"), "refNumber", 100, C::None, 9, left },
            { T("Invoicing Company"), "invoicingCompany", 150, C::None, 9, left },
            { T("Expense Account"), "expenseAccount", 130, C::None, 9, left },
            { T("Code"), "code", 100, C::None, 9, left },
            { T("Order ID"), "orderID", 100, C::None, 9, left },
            { T("Fee"), "fee", 110, C::Money, 9, right },
            { T("Amount"), "originalAmount", 110, C::Money, 9, right },
            { T("Amount Used"), "amountUsed", 110, C::Money, 9, right },
            { T("Total"), "total", 110, C::Money, 9, right },
            { T("Notes"), "comments", 200, C::None, 9, left },
        });
    // The sort column is a date with time, so transactions of one day are ordered among themselves
    // too. Location starts hidden, while city and state are shown.
    driverModelTablesConfigure(m_fuelCardTransactionsModel, "driver_fuel_cards", "fuel_card_transactions",
        "transactionDate",
        {
            { T("ID"), "id", 100, C::None, 13, left },
            { T("Transaction Date"), "transactionDate", 110, C::DateTime, 9, centre },
            { T("Card #"), "cardNumber", 80, C::None, 9, left },
            { T("Invoice"), "invoice", 100, C::None, 9, left },
            { T("Unit"), "unit", 100, C::None, 9, left },
            { T("Location"), "locationName", 150, C::None, 1, left },
            { T("City"), "city", 150, C::None, 9, left },
            { T("State"), "state", 50, C::None, 9, left },
            { T("Item"), "item", 50, C::None, 9, left },
            { T("Discount"), "discount", 110, C::Money, 9, right },
            { T("Fees"), "fees", 110, C::Money, 9, right },
            { T("Amount"), "amount", 110, C::Money, 9, right },
            { T("Total"), "total", 110, C::Money, 9, right },
        });
    // The default order follows the posting and not the passage: a toll of day 1 posted on day 9
    // stands above one of day 5 posted on day 6.
    driverModelTablesConfigure(m_tollsModel, "driver_tolls", "tolls", "postDate",
        {
            { T("ID"), "id", 100, C::None, 13, left },
            { T("Truck"), "truckUnitNumber", 100, C::None, 9, left },
            { T("Transaction Date"), "transactionDate", 110, C::DateTime, 9, centre },
            { T("Post Date"), "postDate", 110, C::DateTime, 9, centre },
            { T("Plaza"), "plaza", 110, C::None, 9, left },
            { T("Location"), "location", 100, C::None, 9, left },
            { T("Amount"), "amount", 110, C::Money, 9, right },
        });
    // Tickets, claims and accidents each have a status type of their own, so a column list copied
    // from one of these tabs to another needs that type changed.
    driverModelTablesConfigure(m_ticketsModel, "driver_tickets", "tickets", "id",
        {
            { T("ID"), "id", 50, C::None, 13, left },
            { T("Ticket #"), "ticketNumber", 130, C::None, 9, left },
            { T("Status"), "status", 150, C::TicketStatus, 9, left },
            { T("DOT Recordable"), "dot", 60, C::YesNo, 9, centre },
            { T("State"), "state", 70, C::None, 9, left },
            { T("Amount"), "amount", 200, C::Money, 9, right },
            { T("Violation #"), "violationCode", 120, C::None, 9, left },
        });
    // The keys are easy to mix up: "File #" is fed by caseNumber, while fileNumber feeds "3rd
    // party claim number".
    driverModelTablesConfigure(m_claimsModel, "driver_claims", "claims", "id",
        {
            { T("ID"), "id", 50, C::None, 13, left },
            { T("File #"), "caseNumber", 130, C::None, 9, left },
            { T("Status"), "status", 150, C::ClaimStatus, 9, left },
            { T("Date of Loss"), "dateOfLost", 100, C::DateTime, 9, centre },
            { T("Location of Loss"), "locationName", 150, C::None, 9, left },
            { T("Truck"), "truckName", 70, C::None, 9, left },
            { T("Trailer"), "trailerName", 200, C::None, 9, left },
            { T("3rd party claim number"), "fileNumber", 120, C::None, 9, left },
        });
    // Follows the claims tab column by column; only the status type, the title of the location and
    // the last column differ.
    driverModelTablesConfigure(m_accidentsModel, "driver_accidents", "accidents", "id",
        {
            { T("ID"), "id", 50, C::None, 13, left },
            { T("File #"), "caseNumber", 130, C::None, 9, left },
            { T("Status"), "status", 150, C::AccidentStatus, 9, left },
            { T("Date of Loss"), "dateOfLost", 100, C::DateTime, 9, centre },
            { T("Location"), "locationName", 150, C::None, 9, left },
            { T("Truck"), "truckName", 70, C::None, 9, left },
            { T("Trailer"), "trailerName", 200, C::None, 9, left },
            { T("Claimant Name"), "claimantName", 120, C::None, 9, left },
        });
    // Sorted by id like most of the tabs, so the row with the highest id comes first whatever its
    // date.
    driverModelTablesConfigure(m_inspectionsModel, "driver_inspections", "inspections", "id",
        {
            { T("ID"), "id", 50, C::None, 13, left },
            { T("Date"), "date", 130, C::Date, 9, centre },
            { T("Report #"), "reportNumber", 150, C::None, 9, left },
        });
    driverModelTablesConfigure(m_inventoryModel, "driver_inventory", "driver_inventory", "id",
        {
            { T("ID"), "id", 50, C::None, 13, left },
            { T("Date"), "date", 130, C::Date, 9, centre },
            { T("Quantity"), "quantity", 100, C::None, 9, left },
            { T("Name"), "name", 150, C::None, 9, left },
            { T("Comments"), "comments", 150, C::None, 9, left },
        });
}

// This getter and those down to inventoryModel() hand out the models made by createTables() as
// their common base type. The objects stay children of this model, so a caller must not delete
// them.
TableModel *DriverModel::filesModel() const
{
    return m_filesModel;
}

TableModel *DriverModel::commentsModel() const
{
    return m_commentsModel;
}

TableModel *DriverModel::ptoModel() const
{
    return m_ptoModel;
}

TableModel *DriverModel::chargesModel() const
{
    return m_chargesModel;
}

TableModel *DriverModel::deductionsModel() const
{
    return m_deductionsModel;
}

TableModel *DriverModel::expressCodesModel() const
{
    return m_expressCodesModel;
}

TableModel *DriverModel::fuelCardTransactionsModel() const
{
    return m_fuelCardTransactionsModel;
}

TableModel *DriverModel::tollsModel() const
{
    return m_tollsModel;
}

// Unlike the other tables in listTables(), this one has a class of its own, derived from
// HttpTableListModel. That class has to take care of its columns, as createTables() sets none for
// it.
TableModel *DriverModel::settlementsModel() const
{
    return m_settlementsModel;
}

TableModel *DriverModel::ticketsModel() const
{
    return m_ticketsModel;
}

TableModel *DriverModel::claimsModel() const
{
    return m_claimsModel;
}

TableModel *DriverModel::accidentsModel() const
{
    return m_accidentsModel;
}

TableModel *DriverModel::inspectionsModel() const
{
    return m_inspectionsModel;
}

TableModel *DriverModel::inventoryModel() const
{
    return m_inventoryModel;
}

// The order is a contract with the paths array in onIdChanged(), which is matched by position: a
// table added, removed or moved here needs the same change there. Files and comments are left out
// because they are tied to the driver through setForeignKeys() and have no row in that array.
QList<HttpTableListModel *> DriverModel::listTables() const
{
    return { m_ptoModel, m_chargesModel, m_deductionsModel, m_expressCodesModel, m_fuelCardTransactionsModel,
        m_tollsModel, m_settlementsModel, m_ticketsModel, m_claimsModel, m_accidentsModel, m_inspectionsModel,
        m_inventoryModel };
}

// Points everything that hangs on the driver at the present id. It sets keys, filters, paths and
// counter names but asks for no counters itself; that is left to loadTabsCounters().
void DriverModel::onIdChanged()
{
    const QString id = itemId();
    // The pickers receive the id even when it is not valid yet, as do the files, comments and
    // documents models; only the paths further down depend on a saved driver.
    for (SearchMultiComboBoxModel *picker : { m_fuelCardsModel, m_transpondersModel })
        picker->setForeignKeyValue(id);
    m_filesModel->setForeignKeys(QStringLiteral("drivers"), id);
    m_commentsModel->setForeignKeys(QStringLiteral("drivers"), id);

    // A driver not saved yet has no tabs to list: its tables get no path.
    const bool saved = DB::ForeignKey(id).isValid();
    // Each row holds the last part of the path and the name of the counter, in the order of
    // listTables(). Row 2 belongs to m_deductionsModel: for driver 57 it gives
    // drivers/57/recurring-charges and the counter recurringCharges.
    static constexpr const char *paths[][2] = { { "pto", "pto" }, { "charges", "charges" },
        { "recurring-charges", "recurringCharges" }, { "money-codes", "expressCodes" },
        { "fuel-card-transactions", "fuelCardTransactions" }, { "tolls", "tollTransactions" },
        { "settlements", "settlements" }, { "tickets", "tickets" }, { "claims", "claims" },
        { "accidents", "accidents" }, { "inspections", "inspections" }, { "inventory", "inventory" } };
    const QList<HttpTableListModel *> tables = listTables();
    // The bound is the number of tables, so paths needs at least as many rows; a table without a
    // row would read past the end of the array.
    for (qsizetype i = 0; i < tables.size(); ++i) {
        HttpTableListModel *table = tables[i];
        // A new filter is made for each table at each change of the id, with the table as its
        // parent, so no two tables share one.
        table->setFilterModel(new TableFilterModel({ { QStringLiteral("DriverID"), QVariant(id) } }, table));
        table->setForeignKey(id);
        // The path is set on each change, also back to an empty one, so a table does not keep the
        // path of the driver shown before.
        table->setPath(
            saved ? HttpPath::format(u"drivers/%1/%2", itemId(), QLatin1String(paths[i][0])) : QString());
        // The counter names have to agree with the keys that loadTabsCounters() looks up in the
        // answer, for example "tollTransactions" for the tolls table.
        table->setCounterKey(QString::fromLatin1(paths[i][1]));
    }
    m_documentsModel->setForeignKeys(QStringLiteral("drivers"), id);
}

// Fills the totals of all tabs from a single request, so the counts can be shown before any table
// is loaded. Without a valid id nothing is sent and the counts stay as they are.
void DriverModel::loadTabsCounters()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess())
                return; // the counters keep their former values
            // A successful answer without a parser gives an empty map, which sets each of the
            // counts below to 0; only a failed request leaves them alone.
            const QVariantMap counters = result.parser ? result.parser->first() : QVariantMap();
            // Here each key stands beside its table, so unlike in onIdChanged() the order does not
            // matter. Files and comments are included, which listTables() leaves out; the base
            // type TableModel lets them share one array with the others.
            const std::pair<const char *, TableModel *> tabs[] = { { "files", m_filesModel },
                { "comments", m_commentsModel }, { "pto", m_ptoModel }, { "charges", m_chargesModel },
                { "recurringCharges", m_deductionsModel }, { "expressCodes", m_expressCodesModel },
                { "fuelCardTransactions", m_fuelCardTransactionsModel }, { "tollTransactions", m_tollsModel },
                { "settlements", m_settlementsModel }, { "tickets", m_ticketsModel },
                { "claims", m_claimsModel }, { "accidents", m_accidentsModel },
                { "inspections", m_inspectionsModel }, { "inventory", m_inventoryModel } };
            // A key absent from the answer counts as 0: with files 3 and pto 1 as the only
            // entries, those two tabs get 3 and 1 and the rest get 0.
            for (const auto &[key, table] : tabs)
                table->setTotalCount(counters.value(QLatin1String(key)).toInt());
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"drivers/%1/counters", itemId()));
}

// Brings the totals up to date after the charges have changed. The right is the one
// checkTermination() asks for before it requests the same totals; without it no request is sent
// and no error is shown.
void DriverModel::afterChargesTableUpdate()
{
    if (!RightsChecker::getInstance()->hasRight(RightsChecker::DriverChargesView))
        return;
    loadChargeTotals();
}

// Checks only the id and not the right, so a caller other than afterChargesTableUpdate() has to
// check DriverChargesView itself. The same path serves checkTermination(), which needs the escrow
// as a number, while here both sums are kept as formatted text.
void DriverModel::loadChargeTotals()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // On failure the two texts keep their former values and totalChargesChanged() is not
            // emitted.
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // A sum missing from the answer reads as 0 and is formatted like any other amount.
            const QVariantMap totals = result.parser ? result.parser->first() : QVariantMap();
            m_totalEscrow
                = MoneyConverter::money2String(totals.value(QStringLiteral("totalEscrow")).toDouble());
            m_totalAdvance
                = MoneyConverter::money2String(totals.value(QStringLiteral("totalAdvance")).toDouble());
            // Emitted once, after both texts are set, so that a reader never sees a new escrow
            // beside an old advance.
            Q_EMIT totalChargesChanged();
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"drivers/%1/charges/totals", itemId()));
}

// Selects the orders in which this driver is either the driver or the co-driver. Each call makes a
// new filter without a parent, so the caller takes it over. It holds the id of the moment of the
// call and has to be asked for again once the id has changed.
TableFilterModel *DriverModel::ordersFilterModel() const
{
    auto *filter = new TableFilterModel;
    auto *driver = new TableFilterColumn;
    driver->setName(QStringLiteral("DriverID"));
    driver->setValue(itemId());
    driver->setOperation(QStringLiteral("="));
    driver->setCondition(QStringLiteral("AND"));
    auto *coDriver = new TableFilterColumn;
    coDriver->setName(QStringLiteral("CoDriverID"));
    coDriver->setValue(itemId());
    coDriver->setOperation(QStringLiteral("="));
    // OR belongs to this second column: for driver 57 the filter is meant as DriverID = 57 OR
    // CoDriverID = 57. With AND it would ask for orders that name the same driver in both places.
    coDriver->setCondition(QStringLiteral("OR"));
    filter->add(driver)->add(coDriver);
    return filter;
}

// Registers the form fields whose settings can be changed. The texts sit in a constant table and
// are translated only when they are added, so the titles follow the language installed at the time
// of the call.
void DriverModel::initFieldsModel()
{
    struct Field
    {
        // The fixed name under which the field is registered. It is not translated, so it stays
        // the same in each language.
        const char *name;
        const char *title;
        // Bits for EditableOptions, converted by fromInt() below: 3 is 1 and 2 together, while SSN
        // and Email have 2 alone and StopFee, Group and Advance have 1 alone.
        int options;
        // Passed on as the last argument of addField(); set for PayMethod and Email only.
        bool required;
    };
    static constexpr Field fields[] = {
        { "Company", T("Company"), 3, false },
        { "Coordinator", T("Coordinator"), 3, false },
        { "Address", T("Address"), 3, false },
        { "SSN", T("SSN"), 2, false },
        { "TaxForm", T("Tax Form"), 3, false },
        { "FuelCard", T("Fuel Card #"), 3, false },
        { "Transponders", T("Transponder(s) #"), 3, false },
        { "StopFee", T("Stop Fee"), 1, false },
        { "Gender", T("Gender"), 3, false },
        { "BirthDate", T("Birth Date"), 3, false },
        { "Emergency", T("Emergency Contact/Relation"), 3, false },
        { "EmergencyPhone", T("Emergency Phone"), 3, false },
        { "LastMvrDate", T("Last MVR Date"), 3, false },
        { "LastCQDate", T("Last Clearinghouse Query Date"), 3, false },
        { "CdlClassifications", T("CDL Classifications"), 3, false },
        { "CdlEndorsements", T("CDL Endorsements"), 3, false },
        { "Restrictions", T("Restrictions"), 3, false },
        { "LicenseExpiration", T("License Expiration"), 3, false },
        { "Group", T("Group"), 1, false },
        { "HireDate", T("Hire Date"), 3, false },
        { "MedicalCardExpiration", T("Medical Card Expiration Date"), 3, false },
        { "PreemploymentVerification", T("Pre-employment Verification"), 3, false },
        { "ReviewDate", T("Review Date"), 3, false },
        { "LastDrugTestDate", T("Last Drug Test Date"), 3, false },
        { "TerminationDate", T("Termination Date"), 3, false },
        { "Advance", T("Allow Checks"), 1, false },
        { "FirstCDLIssuanceDate", T("First CDL Issuance Date"), 3, false },
        { "PayTo", T("Pay To"), 3, false },
        { "PayMethod", T("Pay Method"), 3, true },
        { "PayToOwner", T("Pay To Owner"), 3, false },
        { "FuelDiscount", T("Fuel Discount"), 3, false },
        { "Email", T("Email"), 2, true },
    };
    // Fields are added in the order of the array. The fourth argument is the same true for each of
    // them, so a field that needs another value there would need a new member in Field.
    for (const Field &f : fields)
        fieldsModel()->addField(QLatin1String(f.name), QCoreApplication::translate("DriverModel", f.title),
            EditFieldsModel::EditableOptions::fromInt(f.options), true, f.required);
}

// Registers the tabs that can be configured, by the same pattern as the fields: a fixed name and a
// title translated on adding. Charges, recurring charges, fuel card transactions, tolls and
// settlements have tables but no entry here.
void DriverModel::initTabsModel()
{
    static constexpr const char *tabs[][2] = { { "Documents", T("Documents") }, { "Files", T("Files") },
        { "Comments", T("Comments") }, { "PTO", T("PTO") }, { "ExpressCodes", T("Express Codes") },
        { "Tickets", T("Tickets") }, { "Claims", T("Claims") }, { "Accidents", T("Accidents") },
        { "Inspections", T("Inspections") }, { "Inventory", T("Inventory") } };
    for (const auto &tab : tabs)
        tabsModel()->addField(QLatin1String(tab[0]), QCoreApplication::translate("DriverModel", tab[1]));
    // Sent once after the loop, so that listeners read the complete list and not one that is still
    // growing.
    Q_EMIT tabsModelChanged();
}

#undef T
