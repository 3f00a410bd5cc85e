/*
 * Keeps the header of one work order and moves it between the edit page and the HTTP service. A
 * new order starts from configured defaults and is posted with its lines, while a stored one is
 * read by id and only its header is put back. Replies arrive in finished handlers, and counters
 * discard the answer to a read that a later read has replaced. Setters signal only a real change,
 * and several update methods fill in what follows from the chosen truck, trailer or warehouse.
 * Which totals a save sends depends on how far the line lists have been read.
 */
#include "WorkOrderModel.h"

#include "ServiceMechanicsComboboxModel.h"
#include "WorkOrderLineTables.h"
#include "models/edit/QBRecordProcessor.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "models/files/RecordFileColumns.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/rights/RightsChecker.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using C = SqlTableColumn;

QString workOrderModelText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// A QuickBooks list id read as a flag: a number other than 0, or a text
// other than "", "0" and "false" in any case.
bool exportedFlag(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong)
        return value.toDouble() != 0;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Any other type is judged by its text: "80-12" and even "0.0" count as exported, while "",
    // "0" and "FALSE" do not.
    const QString flag = value.toString();
    return !flag.isEmpty() && flag != QLatin1String("0")
        && flag.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

} // namespace

WorkOrderModel::WorkOrderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/WorkOrderPage.qml"), parent)
    , m_mechanicsModel(new ServiceMechanicsComboboxModel(this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("work_order_files"), this))
    , m_partsModel(new WorkOrderLineTable(this))
    , m_servicesModel(new WorkOrderLineTable(this))
{
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    // Read before the column setup below, which uses it to decide on the price columns. The
    // columns are built once here, so a right granted later does not show in this model.
    m_canApprove = RightsChecker::getInstance()->hasRight(RightsChecker::WorkOrderApprove);
    m_multipointInspectionRequired = ConfigurationManager::getInstance()
                                         ->getValue(ConfigurationManager::ShopMultipointInspectionRequired, 0)
                                         .toBool();
    // After a QuickBooks export or unlink, a successful run reads the order's
    // state from the service again.
    connect(this, &EditModel::qbUpdated, this, [this](bool success) { afterQuickBooks(success); });
    connect(m_mechanicsModel, &ServiceMechanicsComboboxModel::loadFailed, this,
        [this](const QString &text) { Q_EMIT error(text); });
    m_filesModel->initColumns(recordFileColumns("WorkOrderModel",
        { { QT_TRANSLATE_NOOP("WorkOrderModel", "ID"), "id", 50, 13, Qt::AlignLeft, C::None },
            { QT_TRANSLATE_NOOP("WorkOrderModel", "Date"), "date", 130, 9, Qt::AlignCenter, C::DateTime },
            { QT_TRANSLATE_NOOP("WorkOrderModel", "Name"), "name", 250, 13, Qt::AlignLeft, C::None },
            { QT_TRANSLATE_NOOP("WorkOrderModel", "Comments"), "comments", 350, 9, Qt::AlignLeft,
                C::None } }));
    workorderlines::setPartColumns(m_partsModel, m_canApprove);
    workorderlines::setServiceColumns(m_servicesModel, m_canApprove);
}

MultiComboBoxModel *WorkOrderModel::serviceMechanicsModel() const
{
    return m_mechanicsModel;
}

TableModel *WorkOrderModel::filesModel() const
{
    return m_filesModel;
}

// Returns on an equal value, as the other setters do, so a QML binding that writes back what it
// has just read does not set off another round of dataChanged.
void WorkOrderModel::setDate(const QDateTime &date)
{
    if (m_date == date)
        return;
    m_date = date;
    Q_EMIT dataChanged();
}

void WorkOrderModel::setCustomerId(const QString &id)
{
    if (m_customerId == DB::ForeignKey(id))
        return;
    m_customerId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

// With a truck and a trailer the service has no one vehicle to make a
// maintenance record for.
void WorkOrderModel::setTruckId(const QString &id)
{
    if (m_truckId == DB::ForeignKey(id))
        return;
    m_truckId = DB::ForeignKey(id);
    // Only switches the flag off. Taking the truck or trailer away again does not switch it back
    // on, and an order that already has a maintenance record keeps its flag.
    if (!m_maintenanceId.isValid() && m_truckId.isValid() && m_trailerId.isValid())
        m_createMaintenance = false;
    Q_EMIT dataChanged();
}

void WorkOrderModel::setTrailerId(const QString &id)
{
    if (m_trailerId == DB::ForeignKey(id))
        return;
    m_trailerId = DB::ForeignKey(id);
    if (!m_maintenanceId.isValid() && m_truckId.isValid() && m_trailerId.isValid())
        m_createMaintenance = false;
    Q_EMIT dataChanged();
}

// Acts on a new order only; a stored one goes through updateWarehouseId, which asks the service.
// The part lines are dropped because parts come from one warehouse, and this happens before
// dataChanged so that listeners find the new warehouse with an empty part list.
void WorkOrderModel::setWarehouseId(const QString &id)
{
    if (m_warehouseId == DB::ForeignKey(id) || !isNew())
        return;
    m_parts.clear();
    updatePartsTable(false);
    m_warehouseId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

void WorkOrderModel::setMaintenanceId(const QString &id)
{
    if (m_maintenanceId == DB::ForeignKey(id))
        return;
    m_maintenanceId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

void WorkOrderModel::setMultipointInspectionId(const QString &id)
{
    if (m_multipointInspectionId == DB::ForeignKey(id))
        return;
    m_multipointInspectionId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

void WorkOrderModel::setInitialMultipointInspectionId(const QString &id)
{
    if (m_initialMultipointInspectionId == DB::ForeignKey(id))
        return;
    m_initialMultipointInspectionId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

void WorkOrderModel::setDescription(const QString &text)
{
    if (m_description == text)
        return;
    m_description = text;
    Q_EMIT dataChanged();
}

// Signals invoiceNumberChanged and not dataChanged, so a number that arrives after a QuickBooks
// step is not announced as a change of the other header fields. setExportedQB keeps to the same
// split.
void WorkOrderModel::setInvoiceNumber(const QString &text)
{
    if (m_invoiceNumber == text)
        return;
    m_invoiceNumber = text;
    Q_EMIT invoiceNumberChanged();
}

void WorkOrderModel::setApproved(bool approved)
{
    if (m_approved == approved)
        return;
    m_approved = approved;
    Q_EMIT dataChanged();
}

void WorkOrderModel::setTaxable(bool taxable)
{
    if (m_taxable == taxable)
        return;
    m_taxable = taxable;
    updatePartsTable(false);
    Q_EMIT dataChanged();
}

void WorkOrderModel::setCreateMaintenance(bool create)
{
    if (m_createMaintenance == create)
        return;
    m_createMaintenance = create;
    Q_EMIT dataChanged();
}

void WorkOrderModel::setExportedQB(bool exported)
{
    if (m_exportedQb == exported)
        return;
    m_exportedQb = exported;
    Q_EMIT exportedQbChanged();
}

void WorkOrderModel::setExportedFrom(const QVariant &value)
{
    setExportedQB(exportedFlag(value));
}

// Takes over the margin of the chosen warehouse. Zero or a negative value keeps the present
// margin: with 20 set, a warehouse margin of 0 leaves 20 and one of 35 replaces it.
void WorkOrderModel::updateMargin(double warehouseMargin)
{
    if (!m_warehouseId.isValid())
        return;
    if (warehouseMargin > 0)
        m_margin = warehouseMargin;
    Q_EMIT dataChanged();
}

// Fills in the customer for a chosen trailer, but never replaces one that is already set.
void WorkOrderModel::updateCustomerId(const QString &id)
{
    if (!m_trailerId.isValid() || m_customerId.isValid())
        return;
    m_customerId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

// The truck's customer when none is chosen, and its last odometer reading
// as a line of the description while that stays within 1000 characters.
void WorkOrderModel::updateTruckInfo(const QString &customerId, const QString &lastOdometer)
{
    if (!m_truckId.isValid())
        return;
    const QString line = QStringLiteral("%2Odometer: %1")
                             .arg(lastOdometer, m_description.isEmpty() ? QString() : QStringLiteral("\n"));
    // The line is added whole or not at all. With 980 characters present and a reading of
    // "123456", the line takes 17 characters including its line break, giving 997, so it fits;
    // with 984 present it would reach 1001 and is left out. The customer below is filled in either
    // way.
    if (m_description.size() + line.size() <= 1000)
        m_description += line;
    if (!m_customerId.isValid())
        m_customerId = DB::ForeignKey(customerId);
    Q_EMIT dataChanged();
}

// Moves a stored order to another warehouse; its part lines go. A second
// change waits until the service answered the first.
void WorkOrderModel::updateWarehouseId(const QString &warehouseId)
{
    if (m_warehouseId == DB::ForeignKey(warehouseId) || m_warehouseMoving || isNew())
        return;
    bool ok = false;
    const uint id = warehouseId.toUInt(&ok);
    // toUInt fails on an empty or non-numeric id, and 0 names no warehouse, so both end here
    // before the flag is set and before a request is made.
    if (!ok || id == 0) {
        Q_EMIT error(tr("Select a warehouse."));
        return;
    }
    // Set before the request goes out, so a second call returns at the check above. The handler
    // clears it first, before looking at the result, so a failed move can be tried again.
    m_warehouseMoving = true;
    Q_EMIT warehouseChangingChanged();
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, id](const HttpResult &result) {
            m_warehouseMoving = false;
            Q_EMIT warehouseChangingChanged();
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText);
                return;
            }
            // Nothing of the order changes here until the service has accepted the move, so after
            // an error the old warehouse, margin and part lines still stand. On success the margin
            // comes from the reply, and the part list is emptied and then updated without sending
            // totals.
            const QVariantMap row = firstRowOf(result);
            m_warehouseId = DB::ForeignKey(id);
            setExportedFrom(row.value(QStringLiteral("qbListId")));
            m_margin = row.value(QStringLiteral("margin")).toDouble();
            m_parts.clear();
            updatePartsTable(false);
            Q_EMIT dataChanged();
            Q_EMIT listDataChanged();
            Q_EMIT modified();
        },
        Qt::QueuedConnection);
    HttpParams params;
    params.insert(QStringLiteral("warehouseId"), id);
    request->put(HttpPath::format(u"work-orders/%1/warehouse", itemId()), params);
}

// Uses modified and not dataChanged, because the lines changed but no header property did.
void WorkOrderModel::editLinesKeptHere()
{
    Q_EMIT modified();
}

// Sends the subtotal and the tax separately and leaves out the grand total, which is just their
// sum: parts 120 and services 80 with tax 16 go out as 200 and 16. Lists elsewhere are told to
// refresh only once the service has accepted the figures.
void WorkOrderModel::updateTotal()
{
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess())
                Q_EMIT listDataChanged();
            else
                Q_EMIT error(result.errorText);
        },
        Qt::QueuedConnection);
    HttpParams params;
    params.insert(QStringLiteral("subtotal"), subtotal());
    params.insert(QStringLiteral("taxTotal"), m_taxTotal);
    request->put(HttpPath::format(u"work-orders/%1/total", itemId()), params);
}

void WorkOrderModel::loadNew()
{
    Q_EMIT loaded(false);
    m_date = DateHelper::currentServerDateTime();
    ConfigurationManager *config = ConfigurationManager::getInstance();
    m_tax = config->getValue(ConfigurationManager::ShopTaxRate, 0).toDouble();
    m_margin = config->getValue(ConfigurationManager::ShopMargin, 0).toDouble();
    // A new order starts as taxable only with a real tax rate; the small threshold treats a rate
    // such as 0.0005 as none.
    m_taxable = m_tax > 0.001;
    m_maintenanceId = DB::ForeignKey();
    m_multipointInspectionId = DB::ForeignKey();
    m_initialMultipointInspectionId = m_multipointInspectionId;
    Q_EMIT exportedQbChanged();
    Q_EMIT dataChanged();
}

void WorkOrderModel::loadExisting()
{
    // The handler keeps the number of its own load, and readRecord compares it with the latest
    // one.
    const int load = ++m_recordLoad;
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) { readRecord(result, load); }, Qt::QueuedConnection);
    request->setUrlQueryItems({ { QStringLiteral("extraData"), QStringLiteral("true") } });
    request->get(HttpPath::of(QStringLiteral("work-orders"), itemId()));
}

// Takes the stored order over from the reply. A failed request or an empty row sets only the error
// text and the raw record values and leaves the order's fields alone; loaded is still emitted, so
// the page learns that the load has ended.
void WorkOrderModel::readRecord(const HttpResult &result, int load)
{
    // If a second load starts before the first is answered, the counter stands at 2 and the reply
    // numbered 1 is dropped without any signal. The reply numbered 2 then ends the loading.
    if (load != m_recordLoad)
        return;
    const QVariantMap row = firstRowOf(result);
    recordValues = row;
    if (!result.isSuccess()) {
        m_errorText = result.errorText;
    } else if (row.isEmpty()) {
        m_errorText = tr("Not found!");
    } else {
        const auto key = [&row](const char *name) {
            return DB::ForeignKey(workOrderModelText(row.value(QLatin1String(name))));
        };
        m_date = row.value(QStringLiteral("date")).toDateTime();
        m_customerId = key("customerId");
        m_truckId = key("truckId");
        m_trailerId = key("trailerId");
        m_warehouseId = key("warehouseId");
        m_description = workOrderModelText(row.value(QStringLiteral("comments")));
        m_approved = row.value(QStringLiteral("approved")).toBool();
        m_taxable = row.value(QStringLiteral("taxable")).toBool();
        m_tax = row.value(QStringLiteral("tax")).toDouble();
        m_margin = row.value(QStringLiteral("margin")).toDouble();
        m_storedSubtotal = row.value(QStringLiteral("subtotal")).toDouble();
        m_storedTaxTotal = row.value(QStringLiteral("taxTotal")).toDouble();
        // The totals just read belong to this record, while line lists read earlier may not.
        // Clearing both masks makes a save use the stored totals until parts and services have
        // each been read again.
        m_linesRead = 0;
        m_linesFailed = 0;
        m_maintenanceId = key("maintenanceId");
        m_multipointInspectionId = key("multipointInspectionId");
        m_initialMultipointInspectionId = m_multipointInspectionId;
        // A linked maintenance record turns the flag on. An empty key or one that is not a number
        // converts to 0 and turns it off.
        m_createMaintenance = m_maintenanceId.toString().toInt() != 0;
        setExportedFrom(HttpRecordPath::value(row, QStringLiteral("extraData.qbListId")));
        setInvoiceNumber(workOrderModelText(row.value(QStringLiteral("invoiceNumber"))));
        setQbEnabled(m_approved);
        Q_EMIT dataChanged();
    }
    Q_EMIT loaded(false);
}

void WorkOrderModel::loadTables()
{
    updatePartsTable(false);
    updateServicesTable(false);
    loadTabsCounters();
}

void WorkOrderModel::loadTabsCounters()
{
    askFilesCount(this, QStringLiteral("work-orders"), itemId(), m_filesModel);
}

void WorkOrderModel::onIdChanged()
{
    m_filesModel->setForeignKeys(QStringLiteral("work-orders"), itemId());
}

QJsonObject WorkOrderModel::partToJson(const WorkOrderPart &part) const
{
    return { { QStringLiteral("partId"), part.partId.toString() },
        { QStringLiteral("serialNumber"), part.serialNumber }, { QStringLiteral("quantity"), part.quantity },
        { QStringLiteral("price"), part.price }, { QStringLiteral("salePrice"), part.salePrice },
        { QStringLiteral("amount"), part.amount }, { QStringLiteral("workOrderId"), idText() } };
}

// The order's id as its lines name it: "0" until the order is stored.
QString WorkOrderModel::idText() const
{
    return itemId().isEmpty() ? QStringLiteral("0") : itemId();
}

// The id of each mechanic goes out as a number, and a text that is no number becomes 0, so the
// array keeps one entry per mechanic. Services carry no margin: price and salePrice are the same
// value, unlike in partToJson.
QJsonObject WorkOrderModel::serviceToJson(const WorkOrderService &service) const
{
    QJsonArray mechanics;
    for (const QString &id : service.mechanics) {
        bool ok = false;
        const int number = id.toInt(&ok, 10);
        mechanics.append(QJsonObject { { QStringLiteral("mechanicId"), ok ? number : 0 } });
    }
    return { { QStringLiteral("serviceId"), service.serviceId.toString() },
        { QStringLiteral("description"), service.description },
        { QStringLiteral("quantity"), service.quantity }, { QStringLiteral("price"), service.price },
        { QStringLiteral("salePrice"), service.price }, { QStringLiteral("amount"), service.amount },
        { QStringLiteral("mechanics"), mechanics }, { QStringLiteral("workOrderId"), idText() } };
}

// Sends the header of a stored order with PUT, or a whole new order with POST. The request is
// built from the fields as they stand now, and the rest happens in afterSave when the reply comes.
void WorkOrderModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("date"), m_date);
    params.insert(QStringLiteral("customerId"), m_customerId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("trailerId"), m_trailerId);
    params.insert(QStringLiteral("approved"), m_approved);
    params.insert(QStringLiteral("taxable"), m_taxable);
    params.insert(QStringLiteral("tax"), m_tax);
    params.insert(QStringLiteral("margin"), m_margin);
    // Before its lines have been read a stored order keeps the totals the
    // service holds.
    const bool linesKnown = isNew() || m_linesRead == 3;
    // For a taxable stored order there are three cases. With only the parts read (mask 1) the
    // stored totals go out; with both lists read (mask 3) the computed ones do; and once a reload
    // has failed, neither total is sent. An order that is not taxable sends a tax of 0 whenever
    // totals are sent, whatever the service held before.
    if (isNew() || m_linesFailed == 0) {
        params.insert(QStringLiteral("subtotal"), linesKnown ? subtotal() : m_storedSubtotal);
        params.insert(QStringLiteral("taxTotal"),
            !m_taxable       ? 0.0
                : linesKnown ? m_taxTotal
                             : m_storedTaxTotal);
    }
    params.insert(QStringLiteral("comments"), m_description);
    params.insert(QStringLiteral("maintenanceId"), m_maintenanceId);
    params.insert(QStringLiteral("multipointInspectionId"), m_multipointInspectionId);
    params.insert(QStringLiteral("invoiceNumber"), m_invoiceNumber);
    params.insert(QStringLiteral("createMaintenance"), m_createMaintenance);
    // Remembered now because the order may have an id by the time the reply is handled, and
    // afterSave must know which kind of save it was.
    const bool wasNew = isNew();
    HttpRequest *request = newRecordRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, wasNew](const HttpResult &result) { afterSave(result, wasNew); }, Qt::QueuedConnection);
    // The lines and the warehouse of a stored order are not part of this request: line changes and
    // updateWarehouseId have requests of their own.
    if (!wasNew) {
        request->put(HttpPath::of(QStringLiteral("work-orders"), itemId()), params);
        return;
    }
    params.insert(QStringLiteral("warehouseId"), m_warehouseId);
    QVariantList parts;
    for (const WorkOrderPart &part : m_parts)
        parts.append(partToJson(part).toVariantMap());
    QVariantList services;
    for (const WorkOrderService &service : m_services)
        services.append(serviceToJson(service).toVariantMap());
    params.insert(QStringLiteral("parts"), parts);
    params.insert(QStringLiteral("services"), services);
    request->post(QStringLiteral("work-orders"), params, 0);
}

void WorkOrderModel::afterSave(const HttpResult &result, bool wasNew)
{
    const bool success = result.isSuccess();
    if (success) {
        const QVariantMap row = firstRowOf(result);
        // The id from the reply is taken before the isNew() check and the two table updates below,
        // so they already see a stored order. After a failed first save the order stays new and
        // keeps its lines here.
        if (wasNew)
            setId(workOrderModelText(row.value(QStringLiteral("id"))));
        // Taken from the reply for both kinds of save, since with createMaintenance set the record
        // may exist only from this save on.
        m_maintenanceId = DB::ForeignKey(workOrderModelText(row.value(QStringLiteral("maintenanceId"))));
    }
    // The QuickBooks actions follow the approval of a stored order only.
    if (!isNew())
        setQbEnabled(m_approved);
    m_initialMultipointInspectionId = m_multipointInspectionId;
    updatePartsTable(false);
    updateServicesTable(false);
    // Set before saved is emitted, so a listener that gets false can read the reason at once.
    m_errorText = result.errorText;
    Q_EMIT dataChanged();
    Q_EMIT saved(success);
}

// Whatever the step did, the service knows the order's QuickBooks state and
// its invoice number now.
void WorkOrderModel::afterQuickBooks(bool success)
{
    if (!success || isNew())
        return;
    // Counted apart from m_recordLoad, so this small read and a full load do not cancel each
    // other. If two QuickBooks steps follow closely, only the reply to the later read counts.
    const int load = ++m_quickBooksRead;
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (load != m_quickBooksRead || !result.isSuccess())
            return;
        const QVariantMap row = firstRowOf(result);
        if (row.isEmpty())
            return;
        // Only the export flag and the invoice number are taken from the row. Running it through
        // readRecord would overwrite header edits that have not been saved yet.
        setExportedFrom(HttpRecordPath::value(row, QStringLiteral("extraData.qbListId")));
        setInvoiceNumber(workOrderModelText(row.value(QStringLiteral("invoiceNumber"))));
    });
    request->setUrlQueryItems({ { QStringLiteral("extraData"), QStringLiteral("true") } });
    request->get(HttpPath::of(QStringLiteral("work-orders"), itemId()));
}

#include "moc_WorkOrderModel.cpp"
