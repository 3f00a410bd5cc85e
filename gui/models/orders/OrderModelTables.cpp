/*
 * Sets up what the order form shows around the order record. connectTables() gives tables their
 * columns, sorting and signals, and onIdChanged() then ties them to one order, so it has to run
 * again when the id changes. The counter keys set there match the names loadTabsCounters() looks
 * up in its reply. Fields and tabs are registered once from constant lists, while carrier fields
 * come and go with setCarrierId(). IFTA rows are filled by hand from a reply; movements are
 * reloaded through updateMovementsTable(). The setters return early on an unchanged value and emit
 * their change signal after storing the new one.
 */
#include "OrderModel.h"

#include "BidsHttpTableModel.h"
#include "MovementsHttpTableModel.h"
#include "OrderExtraPayHttpTableModel.h"
#include "OrderStopHttpTableModel.h"
#include "models/files/OrderFilesListHttpModel.h"
#include "models/files/PhotosHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

// The order form's field and tab settings, the columns of the tables the
// order lays out itself, pointing every table at the order, its tab
// counters, the IFTA miles and the movements reload, and the setters that
// go with them.

namespace {
using C = SqlTableColumn;
constexpr auto sortableRequired = C::Sortable | C::Required | C::VisibleByDefault; // 13
constexpr auto sortable = C::Sortable | C::VisibleByDefault;                       // 9
// Lacks VisibleByDefault, so columns that use it start hidden. The explicit QFlags is needed
// because auto would otherwise deduce the plain enumerator type instead of a flag set.
constexpr auto hiddenSortable = QFlags<C::Attribute>(C::Sortable);                 // 1

// One column as written in the brace lists of connectTables(). Values are matched by position, so
// reordering the members would change the meaning of the rows; a new member fits best at the end
// with a default.
struct ColumnRow
{
    const char *title;
    const char *key;
    int width;
    QFlags<C::Attribute> attributes;
    Qt::AlignmentFlag align;
    C::Type type;
    // Rows that leave it out get 2; the IFTA miles ask for 3.
    int precision = 2;
};

// Builds a column set from literal rows and hands it the table as parent. Titles pass through
// OrderModel::tr() at run time, so they are looked up in that class's translation context and
// follow the language in use when the tables are set up.
ColumnsModel *makeColumns(QObject *parent, std::initializer_list<ColumnRow> rows)
{
    auto *columns = new ColumnsModel(parent);
    for (const ColumnRow &row : rows) {
        columns->addColumn(new C(C::AUTO_ID, OrderModel::tr(row.title), QString::fromLatin1(row.key),
            row.width, row.attributes, row.align, row.type, row.precision));
    }
    return columns;
}

// Shared by fields and tabs. The label is source text marked for translation and is translated by
// tr() only on registration. The options value is cast to EditFieldsModel::EditableOptions for
// fields; tabs do not read it.
struct FieldRow
{
    const char *key;
    const char *label;
    int options;
};

// Fields are added in the order of this list. The options given here are final except for
// SealNumber, whose value initFieldsModel() may replace according to the configuration.
constexpr FieldRow orderFields[] = {
    { "PickupNumber", QT_TRANSLATE_NOOP("OrderModel", "Pickup Number"), 3 },
    { "DeliveryNumber", QT_TRANSLATE_NOOP("OrderModel", "Delivery Number"), 3 },
    { "BOL", QT_TRANSLATE_NOOP("OrderModel", "BOL Number"), 3 },
    { "SealNumber", QT_TRANSLATE_NOOP("OrderModel", "Seal Number"), 3 },
    { "Commodity", QT_TRANSLATE_NOOP("OrderModel", "Commodity"), 3 },
    { "Weight", QT_TRANSLATE_NOOP("OrderModel", "Weight"), 3 },
    { "Pieces", QT_TRANSLATE_NOOP("OrderModel", "Pieces"), 3 },
    { "Pallets", QT_TRANSLATE_NOOP("OrderModel", "Pallets"), 3 },
    { "EquipmentType", QT_TRANSLATE_NOOP("OrderModel", "Equipment Type"), 3 },
    { "Temperature", QT_TRANSLATE_NOOP("OrderModel", "Temperature Range"), 3 },
    { "ETAFreeDay", QT_TRANSLATE_NOOP("OrderModel", "ETA/Free Day"), 3 },
    { "LoadedTrailer", QT_TRANSLATE_NOOP("OrderModel", "Loaded Trailer"), 3 },
    { "EmptyTrailer", QT_TRANSLATE_NOOP("OrderModel", "Empty Trailer"), 3 },
    { "Tarp", QT_TRANSLATE_NOOP("OrderModel", "Tarp"), 3 },
    { "QBInvoiceRefNumber", QT_TRANSLATE_NOOP("OrderModel", "Invoice #"), 1 },
    { "GrossPay", QT_TRANSLATE_NOOP("OrderModel", "Gross Pay"), 3 },
    { "Margin", QT_TRANSLATE_NOOP("OrderModel", "Margin"), 1 },
    { "Accessorial", QT_TRANSLATE_NOOP("OrderModel", "Accessorial"), 1 },
    { "Total", QT_TRANSLATE_NOOP("OrderModel", "Total"), 1 },
    { "CargoValue", QT_TRANSLATE_NOOP("OrderModel", "Cargo Value"), 3 },
    { "DistanceEmpty", QT_TRANSLATE_NOOP("OrderModel", "Empty Miles"), 1 },
    { "DistanceLoaded", QT_TRANSLATE_NOOP("OrderModel", "Loaded Miles"), 1 },
    { "Distance", QT_TRANSLATE_NOOP("OrderModel", "Total Miles"), 1 },
    { "RatePerMile", QT_TRANSLATE_NOOP("OrderModel", "RpM/RpLM"), 1 },
    { "PlanningUser", QT_TRANSLATE_NOOP("OrderModel", "Coordinator"), 3 },
    { "Group", QT_TRANSLATE_NOOP("OrderModel", "Group"), 3 },
    { "CreatedBy", QT_TRANSLATE_NOOP("OrderModel", "Entered By"), 3 },
    { "DispatchNotes", QT_TRANSLATE_NOOP("OrderModel", "Dispatch Notes"), 3 },
    { "ExternalNotes", QT_TRANSLATE_NOOP("OrderModel", "External Notes"), 3 },
    { "HazMatType", QT_TRANSLATE_NOOP("OrderModel", "HazMat Type"), 3 },
    { "PickupFromTo", QT_TRANSLATE_NOOP("OrderModel", "Shipper From/To"), 2 },
    { "DeliveryFromTo", QT_TRANSLATE_NOOP("OrderModel", "Consignee From/To"), 2 },
    { "StopsFromTo", QT_TRANSLATE_NOOP("OrderModel", "Stops From/To"), 2 },
};

// Kept apart from orderFields because these fields belong to the form only while the order has a
// carrier. The same list drives adding and removing, so a row added here is covered by both.
constexpr FieldRow carrierFields[] = {
    { "CarrierPhone", QT_TRANSLATE_NOOP("OrderModel", "Carrier Phone"), 1 },
    { "CarrierDriver", QT_TRANSLATE_NOOP("OrderModel", "Carrier Driver"), 3 },
    { "CarrierDriverPhone", QT_TRANSLATE_NOOP("OrderModel", "Driver Cell Phone"), 3 },
    { "CarrierTruck", QT_TRANSLATE_NOOP("OrderModel", "Carrier Truck"), 3 },
    { "CarrierTrailer", QT_TRANSLATE_NOOP("OrderModel", "Carrier Trailer"), 3 },
    { "CarrierDispatch", QT_TRANSLATE_NOOP("OrderModel", "Dispatch"), 3 },
};

constexpr FieldRow orderTabs[] = {
    { "ExtraPay", QT_TRANSLATE_NOOP("OrderModel", "Extra Pay"), 0 },
    { "ExpressCodes", QT_TRANSLATE_NOOP("OrderModel", "Express Codes"), 0 },
    { "BlindShipments", QT_TRANSLATE_NOOP("OrderModel", "Blind Shipments"), 0 },
    { "Bids", QT_TRANSLATE_NOOP("OrderModel", "Bids"), 0 },
    { "Pictures", QT_TRANSLATE_NOOP("OrderModel", "Pictures"), 0 },
    { "IFTA", QT_TRANSLATE_NOOP("OrderModel", "IFTA"), 0 },
};
} // namespace

// Meant to run once per model. The connections are made without a uniqueness check, so a second
// call would run updateAccessorialFees() and the history read twice for each load. Nothing is read
// here, and the order's id plays no part yet.
void OrderModel::connectTables()
{
    const auto left = Qt::AlignLeft;
    const auto right = Qt::AlignRight;
    const auto centre = Qt::AlignCenter;

    m_expressCodesModel->setColumns(
        makeColumns(m_expressCodesModel,
            { { "ID", "id", 100, sortableRequired, left, C::None },
                { "Issued Date", "issuedDate", 110, sortable, centre, C::Date },
                { "Ref #", "refNumber", 100, sortable, left, C::None },
                { "Code", "code", 100, sortable, left, C::None },
                { "Driver", "driverName", 150, sortable, left, C::None },
                { "Fee", "fee", 110, sortable, right, C::Money },
                { "Amount", "originalAmount", 110, sortable, right, C::Money },
                { "Amount Used", "amountUsed", 110, sortable, right, C::Money },
                { "Total", "total", 110, sortable, right, C::Money },
                { "Notes", "comments", 200, sortable, left, C::None },
                { "Issued By", "userName", 150, hiddenSortable, left, C::None } }),
        QStringLiteral("order_money_codes"), true);
    m_expressCodesModel->setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    m_expressCodesModel->setTable(QStringLiteral("express_codes"));
    m_expressCodesModel->setLimitCount(25);

    m_ltlModel->setColumns(
        makeColumns(m_ltlModel,
            { { "ID", "id", 80, sortableRequired, left, C::None },
                { "Status", "status", 100, sortable, centre, C::OrderStatus },
                { "Rate", "rate", 130, sortable, right, C::Money },
                { "Gross Pay", "payUnit", 130, sortable, right, C::Money },
                { "Cargo Value", "cargoValue", 130, sortable, right, C::Money },
                { "Margin", "orderMargin", 130, sortable, centre, C::Money },
                { "Weight", "weight", 100, sortable, centre, C::Integer },
                { "Pallets", "pallets", 100, sortable, centre, C::Integer },
                { "Pickup Address", "pickupShortAddr", 200, sortable, left, C::None },
                { "Delivery Address", "deliveryShortAddr", 200, sortable, left, C::None } }),
        QStringLiteral("order_ltls"), true);
    m_ltlModel->setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    // LTL orders are orders themselves, so this table reads the general orders path and keeps it
    // for good. The filter set in onIdChanged() narrows it to the current order.
    m_ltlModel->setPath(QStringLiteral("orders"));
    m_ltlModel->setLimitCount(25);

    m_chargesModel->setColumns(
        makeColumns(m_chargesModel,
            { { "ID", "id", 50, sortableRequired, left, C::None },
                { "Type", "type", 100, sortable, centre, C::OrderAccessorialType },
                { "Quantity", "quantity", 90, sortableRequired, right, C::Integer },
                { "Amount", "rate", 100, sortableRequired, right, C::Money },
                { "Total", "total", 100, sortable, right, C::Money },
                { "Charge to Customer", "customerCharge", 140, sortableRequired, centre, C::YesNo },
                { "Pay to Driver", "driverEarnings", 120, hiddenSortable, right, C::Money },
                { "Deduct from Driver", "driverDeduction", 140, hiddenSortable, right, C::Money },
                { "Pay to Co-Driver", "coDriverEarnings", 140, hiddenSortable, right, C::Money },
                { "Deduct from Co-Driver", "coDriverDeduction", 160, hiddenSortable, right, C::Money },
                { "Notes", "comments", 300, sortable, left, C::None } }),
        QStringLiteral("order_charges"), true);
    m_chargesModel->setDefaultSort(QStringLiteral("id"), Qt::DescendingOrder);
    m_chargesModel->setTable(QStringLiteral("order_charges"));
    // The accessorial fees depend on the charges, so they are updated after each load of this
    // table. The queued call runs only after the model has finished handling its own signal.
    connect(m_chargesModel, &HttpTableModel::rowsLoaded, this, &OrderModel::updateAccessorialFees,
        Qt::QueuedConnection);

    m_filesModel->initColumns(makeColumns(m_filesModel,
        { { "ID", "id", 100, sortableRequired, left, C::None },
            { "Approved", "approved", 90, sortableRequired, centre, C::YesNo },
            { "Date", "date", 100, sortable, centre, C::DateTime },
            { "Type", "fileType", 100, sortableRequired, centre, C::OrderFileType },
            { "Name", "name", 200, sortableRequired, left, C::None },
            { "Comments", "comments", 300, sortable, left, C::None },
            { "Created By", "creatorName", 100, sortable, left, C::None } }));
    m_filesModel->setCheckable(true);
    // Each load of the files reads the history again. The link runs one way: loading the history
    // triggers no read of the files here, so the two cannot chase each other.
    connect(
        m_filesModel, &HttpTableModel::rowsLoaded, this, [this] { m_historyModel->select(); },
        Qt::QueuedConnection);

    // The column order matters, because updateIFTATable() appends its rows by position as truck,
    // state and miles. A column moved or inserted here needs the same change there.
    m_iftaModel->setColumns(makeColumns(m_iftaModel,
                                { { "Truck", "", 150, sortableRequired, left, C::None },
                                    { "State", "state", 100, sortable, left, C::None },
                                    { "Miles", "", 100, sortable, right, C::Double, 3 } }),
        QStringLiteral("order_ifta"), true);
    m_iftaModel->setDefaultSort(QStringLiteral("state"), Qt::AscendingOrder);
    // This table is given no path or table name, here or in onIdChanged(); its rows come from
    // updateIFTATable().
    m_iftaModel->setLimitCount(25);

    m_historyModel->setColumns(makeColumns(m_historyModel,
                                   { { "Movement ID", "movementId", 130, sortable, left, C::None },
                                       { "Date", "date", 100, sortable, centre, C::DateTime },
                                       { "User/Driver", "userName", 100, sortable, left, C::None },
                                       { "Action", "action", 100, sortable, centre, C::OrderHistoryAction },
                                       { "Comment", "comment", 600, sortable, left, C::None } }),
        QStringLiteral("order_history"), true);
    m_historyModel->setDefaultSort(QStringLiteral("date"), Qt::DescendingOrder);
    m_historyModel->setTable(QStringLiteral("order_history"));
    m_historyModel->setLimitCount(25);
}

void OrderModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    // Without a fields model the method returns before fieldsRegistered is set, so a later call
    // can still do the work. Once the flag is set, further calls end here and no field is added
    // twice.
    if (!fields || fieldsRegistered)
        return;
    fieldsRegistered = true;
    // A quote is an order too: both keep their settings under "orders".
    fields->setTableName(QStringLiteral("orders"));
    // Read once, at registration: a later change of the setting does not reach a model whose
    // fields are already in place.
    const bool sealRequired = ConfigurationManager::getInstance()
                                  ->getValue(ConfigurationManager::OrderSealNumberRequired)
                                  .toBool();
    for (const FieldRow &row : orderFields) {
        int options = row.options;
        // qstrcmp() compares the characters, where == on two char pointers would compare
        // addresses. With the setting on, SealNumber is registered with 2 in place of the 3 in its
        // row; other rows keep their value.
        if (qstrcmp(row.key, "SealNumber") == 0 && sealRequired)
            options = 2;
        fields->addField(QString::fromLatin1(row.key), tr(row.label),
            EditFieldsModel::EditableOptions(options), true, false);
    }
    // Emitted once after the loop, so listeners see the full list and not each field as it is
    // added.
    Q_EMIT fieldsModelChanged();
}

void OrderModel::initTabsModel()
{
    EditTabsModel *tabs = tabsModel();
    // The same once-only rule as for the fields, but with a flag of its own, so either of the two
    // can be registered first.
    if (!tabs || tabsRegistered)
        return;
    tabsRegistered = true;
    tabs->setTableName(QStringLiteral("orders"));
    for (const FieldRow &row : orderTabs)
        tabs->addField(QString::fromLatin1(row.key), tr(row.label));
    Q_EMIT tabsModelChanged();
}

void OrderModel::addCarrierFields()
{
    // One entry per key, also when one carrier follows another.
    if (carrierFieldsAdded || !fieldsModel())
        return;
    // Set only when a fields model exists. A carrier chosen before that does not block a later
    // call from adding the fields.
    carrierFieldsAdded = true;
    for (const FieldRow &row : carrierFields) {
        fieldsModel()->addField(QString::fromLatin1(row.key), tr(row.label),
            EditFieldsModel::EditableOptions(row.options), true, false);
    }
    Q_EMIT fieldsModelChanged();
}

void OrderModel::removeCarrierFields()
{
    if (!fieldsModel())
        return;
    // Lowered so that the next valid carrier adds the fields again; left up, addCarrierFields()
    // would return at once and the fields would stay away.
    carrierFieldsAdded = false;
    for (const FieldRow &row : carrierFields)
        fieldsModel()->removeField(QString::fromLatin1(row.key));
    Q_EMIT fieldsModelChanged();
}

void OrderModel::setCarrierId(const QString &id)
{
    if (id == m_carrierId)
        return;
    // The argument goes through ForeignKey, and m_carrierId keeps what toString() returns instead
    // of the raw text. The same key then decides whether the order has a carrier.
    const DB::ForeignKey key(id);
    m_carrierId = key.toString();
    if (key.isValid()) {
        addCarrierFields();
    } else {
        // Without a carrier its details are emptied together with the fields that show them, so no
        // values of the old carrier stay behind in the model.
        m_carrierPhone.clear();
        m_carrierDriver.clear();
        m_carrierDriverPhone.clear();
        m_carrierTruck.clear();
        m_carrierTrailer.clear();
        m_carrierDispatch.clear();
        removeCarrierFields();
    }
    Q_EMIT carrierIdChanged();
}

void OrderModel::setBillToCustomerId(const QString &id)
{
    const DB::ForeignKey key(id);
    // Keys are compared, not texts, so an unchanged customer returns before anything is cleared or
    // announced.
    if (key == m_billToCustomerId)
        return;
    // Announced before the change, so listeners stop relying on the old customer's billing data.
    // Without a customer there is nothing to wait for, and true follows at once; for a valid key
    // this method leaves the state at false.
    Q_EMIT billingInfoLoaded(false);
    m_salesModel->clear();
    m_billToCustomerId = key;
    if (!key.isValid()) {
        setCustomerData(QString(), QString());
        Q_EMIT billingInfoLoaded(true);
    }
    Q_EMIT billToCustomerIdChanged();
}

void OrderModel::setMainGroup(const QString &group)
{
    // Converted before the comparison, because m_mainGroup holds a converted text too; comparing
    // the raw argument could emit a change where there is none.
    const QString text = DB::ForeignKey(group).toString();
    if (text == m_mainGroup)
        return;
    m_mainGroup = text;
    Q_EMIT mainGroupChanged();
}

void OrderModel::setEtaFreeDay(const QDate &day)
{
    if (day == m_etaFreeDay)
        return;
    m_etaFreeDay = day;
    // Worked out before the signal, so a handler of etaFreeDayChanged() reads a colour that fits
    // the new day.
    updateEtaFreeDayColor();
    Q_EMIT etaFreeDayChanged();
}

void OrderModel::updateEtaFreeDayColor()
{
    // Starting from no colour means that the early return and a day more than 3 days ahead both
    // leave it empty. The result depends on m_status as well as on the day, so it has to be worked
    // out again when either changes.
    m_etaFreeDayColor.clear();
    if ((m_status != Unassigned && m_status != Assigned) || !m_etaFreeDay.isValid())
        return;
    // Counted from currentServerDate(). If that is the 10th, the 13th gives 3 and yellow, the 12th
    // gives 2 and orange, the 11th gives 1 and red. The 10th gives 0 and past days give negative
    // numbers, which are red too.
    const qint64 days = DateHelper::currentServerDate().daysTo(m_etaFreeDay);
    if (days == 3)
        m_etaFreeDayColor = QStringLiteral("#ffff00");
    else if (days == 2)
        m_etaFreeDayColor = QStringLiteral("#ff9933");
    else if (days <= 1)
        m_etaFreeDayColor = QStringLiteral("#eb5858");
}

void OrderModel::onIdChanged()
{
    // Runs without a valid id as well: the tables must then lose the path of the order shown
    // before, or they would go on listing its rows.
    const DB::ForeignKey id(itemId());
    const QString order = id.toString();
    // A new order has nothing to list: its tables get no path (an empty id
    // segment would ask the service for "orders//stops").
    const auto point = [&](HttpTableListModel *table, const char *segment, const char *counter) {
        // For order 57 the segment "stops" gives the path orders/57/stops. Segment and counter key
        // are separate arguments because they can differ: extra pay is read from driver-charges
        // but counted under extraPays.
        table->setForeignKey(order);
        table->setPath(
            id.isValid() ? HttpPath::format(u"orders/%1/%2", order, QLatin1String(segment)) : QString());
        table->setCounterKey(QString::fromLatin1(counter));
    };
    point(m_bidsModel, "bids", "bids");
    // Does not go through point(), which would replace the fixed orders path from connectTables().
    // The order is selected by the generalOrderId filter instead, whose value is an empty QVariant
    // while there is no valid id.
    m_ltlModel->setForeignKey(order);
    m_ltlModel->setCounterKey(QStringLiteral("ltls"));
    m_ltlModel->setFilterModel(new TableFilterModel(
        { { QStringLiteral("generalOrderId"), id.isValid() ? QVariant(order) : QVariant() } }, m_ltlModel));
    point(m_extraPayModel, "driver-charges", "extraPays");
    point(m_chargesModel, "charges", "charges");
    // Photos and files are addressed by a table name and a key instead of a path. They get no
    // counter key here, yet loadTabsCounters() still sets their totals.
    m_photosModel->setForeignKeys(QStringLiteral("orders"), order);
    m_filesModel->setForeignKeys(QStringLiteral("orders"), order);
    point(m_expressCodesModel, "money-codes", "expressCodes");
    point(m_historyModel, "history", "history");
    point(m_stopsModel, "stops", "stops");
    point(m_movementsModel, "movements", "movements");
}

void OrderModel::loadTabsCounters()
{
    // A new order has no counters to ask for, so the request is skipped and the totals are not
    // touched.
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // A failure is not reported to the page, and the totals keep their earlier values.
            if (!result.isSuccess())
                return;
            // One record carries the totals of all tabs listed below, which saves a request per
            // table. A name the reply lacks sets that total to 0, because toInt() on an invalid
            // QVariant returns 0.
            const QVariantMap counts = firstRecord(result);
            // The names repeat the counter keys set in onIdChanged(), so renaming one means
            // changing both places. The tables are of different classes and are held here by their
            // common base.
            const std::pair<TableModel *, const char *> tables[]
                = { { m_stopsModel, "stops" }, { m_ltlModel, "ltls" }, { m_chargesModel, "charges" },
                      { m_extraPayModel, "extraPays" }, { m_expressCodesModel, "expressCodes" },
                      { m_bidsModel, "bids" }, { m_filesModel, "files" }, { m_photosModel, "photos" },
                      { m_movementsModel, "movements" }, { m_historyModel, "history" } };
            for (const auto &[table, key] : tables)
                table->setTotalCount(counts.value(QString::fromLatin1(key)).toInt());
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"orders/%1/counters", itemId()));
}

void OrderModel::updateIFTATable()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    HttpRequest *request = newRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        if (!result.isSuccess()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // Cleared only after a successful reply, so an error keeps the rows already shown.
        // Clearing first also keeps a repeated update from appending the same miles twice.
        m_iftaModel->clear();
        int rows = 0;
        // Without a parser the table simply ends up empty with a total of 0. Otherwise the loop
        // ends at the first empty record, which is how first() and next() signal that no row is
        // left.
        if (result.parser) {
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                m_iftaModel->appendRow({ row.value(QStringLiteral("unitNumber")),
                    row.value(QStringLiteral("state")), row.value(QStringLiteral("distance")) });
                ++rows;
            }
        }
        m_iftaModel->select();
        // The total comes from the rows counted in the loop, since this table is not among those
        // loadTabsCounters() fills. Three records give a total of 3.
        m_iftaModel->setTotalCount(rows);
    });
    request->get(HttpPath::format(u"order-ifta/%1/list", itemId()));
}

void OrderModel::updateMovementsTable()
{
    // Compares enum values, so InProgress and every status placed after it in Status empties the
    // drivers list. A new status has to be added on the right side of InProgress.
    if (int(m_status) >= int(InProgress))
        m_driversModel->clear();
    // Raised before the read starts and signalled only on a change, so a reload during a running
    // one emits nothing more.
    if (!m_loadingInfoTable) {
        m_loadingInfoTable = true;
        Q_EMIT loadingInfoTableChanged();
    }
    // The ids of the last read are set aside before the list is emptied; the other way round they
    // would be lost. The old set thus stays at hand while the new one is gathered.
    previousMovementIds = movementIds;
    movementIds.clear();
    if (DB::ForeignKey(itemId()).isValid()) {
        // A stored order leaves here while the read is still to finish, so onMovementsReset() is
        // not called directly as it is for a new order below.
        m_movementsModel->select();
        return;
    }
    // A new order has no movements on the service: its table is read as
    // the empty table it is, at once.
    m_movementsModel->clear();
    onMovementsReset();
}
