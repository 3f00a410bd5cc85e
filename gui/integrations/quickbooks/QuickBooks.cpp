/*
 * Drives the QuickBooks exchange of one company: init() loads the lists to pick from, and the
 * process methods then export or import the picked records. m_busy marks a running operation, and
 * finished() tells its end, on which a caller can start the next. Loading ends when the answers
 * counted by incProgressValueWithFinish() reach the maximum; a step ends when its processor says
 * so. Processors report through signals that beginStep() connects, and their errors gather in
 * m_errors, which init() empties. init() must come first, as the steps use its m_companyId and
 * lists.
 */
#include "QuickBooks.h"

#include "QBAccountsProcessor.h"
#include "QBCarriersProcessor.h"
#include "QBCustomersProcessor.h"
#include "QBDriversProcessor.h"
#include "QBImportAccountsProcessor.h"
#include "QBImportCustomersProcessor.h"
#include "QBImportPaidInvoicesProcessor.h"
#include "QBImportVendorsProcessor.h"
#include "QBInvoicesProcessor.h"
#include "QBPartsProcessor.h"
#include "QBServicesProcessor.h"
#include "QBSettlementsProcessor.h"
#include "QBStaffProcessor.h"
#include "QBStockOrdersProcessor.h"
#include "QBVendorsProcessor.h"
#include "QBWorkOrdersProcessor.h"
#include "QuickBooksConfig.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/logging/Logging.h"

#include <QUrlQuery>

QuickBooks::QuickBooks(QObject *parent)
    : QObject(parent)
    , m_vendors(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_carriers(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_customers(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_drivers(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_invoices(new QuickBooksItemsModel(QuickBooksItemsModel::NewLabel, this))
    , m_settlements(new QuickBooksItemsModel(QuickBooksItemsModel::NewLabel, this))
    , m_staff(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_parts(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_services(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_stockOrders(new QuickBooksItemsModel(QuickBooksItemsModel::NewLabel, this))
    , m_workOrders(new QuickBooksItemsModel(QuickBooksItemsModel::NewLabel, this))
    , m_accounts(new QuickBooksItemsModel(QuickBooksItemsModel::NewAndExistingLabel, this))
    , m_importVendors(new QuickBooksItemsModel(QuickBooksItemsModel::ExistingLabel, this))
    , m_importCustomers(new QuickBooksItemsModel(QuickBooksItemsModel::ExistingLabel, this))
    , m_importInvoices(new QuickBooksItemsModel(QuickBooksItemsModel::NotPaidLabel, this))
    , m_importAccounts(new QuickBooksItemsModel(QuickBooksItemsModel::ExistingLabel, this))
{
    // Made first, so that every later receiver of finished() reads 0.
    connect(this, &QuickBooks::finished, this, [this] {
        m_progressValue = 0;
        Q_EMIT progressValueChanged();
    });
}

// init() counts answers up to loadRequests, which must match these twelve rows plus the provider
// request, 13 in all; with a larger value finished() would not come. EveryAndLinked and Split add
// to the import list, so their rows must name one. QT_TR_NOOP only marks the text, and
// handleList() translates it.
QList<QuickBooks::ListLoad> QuickBooks::loads() const
{
    return {
        { "vendors", QT_TR_NOOP("Vendors Error %1: %2"), m_vendors, m_importVendors, Fill::EveryAndLinked },
        { "carriers", QT_TR_NOOP("Carriers Error %1: %2"), m_carriers, nullptr, Fill::Every },
        { "customers", QT_TR_NOOP("Customers Error %1: %2"), m_customers, m_importCustomers,
            Fill::EveryAndLinked },
        { "drivers", QT_TR_NOOP("Drivers Error %1: %2"), m_drivers, nullptr, Fill::Every },
        { "invoices", QT_TR_NOOP("Invoices Error %1: %2"), m_invoices, m_importInvoices, Fill::Split },
        { "settlements", QT_TR_NOOP("Settlements Error %1: %2"), m_settlements, nullptr, Fill::Every },
        { "staff", QT_TR_NOOP("Staff Error %1: %2"), m_staff, nullptr, Fill::Every },
        { "parts", QT_TR_NOOP("Parts Error %1: %2"), m_parts, nullptr, Fill::Every },
        { "services", QT_TR_NOOP("Services Error %1: %2"), m_services, nullptr, Fill::Every },
        { "stock-orders", QT_TR_NOOP("Stock Orders Error %1: %2"), m_stockOrders, nullptr, Fill::Unlinked },
        { "work-orders", QT_TR_NOOP("Work Orders Error %1: %2"), m_workOrders, nullptr, Fill::Unlinked },
        { "accounts", QT_TR_NOOP("Accounts Error %1: %2"), m_accounts, m_importAccounts,
            Fill::EveryAndLinked },
    };
}

QString QuickBooks::error() const
{
    return m_errors.join(QLatin1Char('\n'));
}

bool QuickBooks::startable(const char *operation) const
{
    if (!m_busy)
        return true;
    qCWarning(lcQuickBooks) << "QuickBooks:" << operation << "refused while another operation runs";
    return false;
}

void QuickBooks::init(uint companyId)
{
    if (!startable("init"))
        return;
    m_busy = true;
    m_errors.clear();
    m_companyId = companyId;
    m_progressValue = 0;
    Q_EMIT progressValueChanged();
    // Set before the requests go out, because each answer is compared with this maximum.
    setProgressMaximum(loadRequests);
    initQbType();
    for (const ListLoad &load : loads())
        loadList(load);
}

// Asks for a single field, the provider type, of the records whose companyId is m_companyId;
// handleQbType() reads just the first.
void QuickBooks::initQbType()
{
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, &QuickBooks::handleQbType, Qt::QueuedConnection);
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("type") });
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("companyId"), HttpFilterFormatter::Equal, m_companyId) });
    HttpListRequest::bindSort(query, {});
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    request->getList(QStringLiteral("quickbooks-providers"), query);
}

void QuickBooks::handleQbType(const HttpResult &result)
{
    const QVariantMap row = result.isSuccess() && result.parser ? result.parser->first() : QVariantMap();
    // A company without a provider keeps what the one before it gave.
    if (!row.isEmpty()) {
        const auto type = enumFromKey<QbProvidersModel::Type>(row.value(QStringLiteral("type")).toString());
        setIsOnline(QuickBooksConfig().isOnline(type));
    }
    // Counted after a failure too, otherwise loading would never reach its maximum.
    incProgressValueWithFinish();
}

void QuickBooks::loadList(const ListLoad &load)
{
    // The ticks are saved before clear() and put back by handleList() when the new rows are in.
    load.exportList->saveChecked();
    load.exportList->clear();
    if (load.importList) {
        load.importList->saveChecked();
        load.importList->clear();
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({});
    // load is captured by copy: the table from loads() is gone when the answer arrives.
    connect(request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) { handleList(load, result); });
    request->get(HttpPath::format(u"quickbooks/%1/%2", QLatin1String(load.kind), m_companyId));
}

// Sorts the rows into the export and import list by the table's fill rule. Under Split an invoice
// with a qbListId goes to the import list and one without to the export list; under EveryAndLinked
// a linked row lands in both; under Unlinked it is left out.
void QuickBooks::handleList(const ListLoad &load, const HttpResult &result)
{
    // A failed list adds an error line but does not stop the others; the method still goes on to
    // restore the ticks and count.
    if (!result.isSuccess())
        m_errors.append(tr(load.error).arg(result.status).arg(result.errorText));
    if (result.parser) {
        const QString idKey = QStringLiteral("id");
        const QString nameKey = QStringLiteral("name");
        const QString listIdKey = QStringLiteral("qbListId");
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            const QString id = row.value(idKey).toString();
            const QString name = row.value(nameKey).toString();
            const QString listId = row.value(listIdKey).toString();
            const bool linked = !listId.isEmpty();
            switch (load.fill) {
            case Fill::Every:
                load.exportList->addItem(id, name, listId);
                break;
            case Fill::EveryAndLinked:
                load.exportList->addItem(id, name, listId);
                if (linked)
                    load.importList->addItem(id, name, listId);
                break;
            case Fill::Split:
                (linked ? load.importList : load.exportList)->addItem(id, name, listId);
                break;
            case Fill::Unlinked:
                if (!linked)
                    load.exportList->addItem(id, name, listId);
                break;
            }
        }
    }
    load.exportList->restoreChecked();
    if (load.importList)
        load.importList->restoreChecked();
    incProgressValueWithFinish();
}

void QuickBooks::setIsOnline(const bool &online)
{
    if (online == m_isOnline)
        return;
    m_isOnline = online;
    Q_EMIT isOnlineChanged();
}

void QuickBooks::setProgressValue(const int &value)
{
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

void QuickBooks::setProgressMaximum(const int &maximum)
{
    // The value goes back to 0 before the maximum changes, so a listener never sees an old count
    // of 40 against a new maximum of 5.
    m_progressValue = 0;
    Q_EMIT progressValueChanged();
    m_progressMaximum = maximum;
    Q_EMIT progressMaximumChanged();
}

// Does not test for the end: during a step the processor's own finished() ends it.
void QuickBooks::incProgressValue()
{
    ++m_progressValue;
    Q_EMIT progressValueChanged();
}

void QuickBooks::incProgressValueWithFinish()
{
    ++m_progressValue;
    Q_EMIT progressValueChanged();
    // With a maximum of 13, the thirteenth answer ends the loading. m_busy is cleared before the
    // signal, so a receiver of finished() can start the next operation directly.
    if (m_progressValue >= m_progressMaximum) {
        m_busy = false;
        Q_EMIT finished();
    }
}

void QuickBooks::beginStep(IQBProcessor *processor)
{
    // The former processor may still be in the call stack, when its finished() led here, so it is
    // deleted later. Disconnecting first keeps its late signals from moving this step's progress.
    if (m_processor) {
        m_processor->disconnect(this);
        m_processor->deleteLater();
    }
    m_processor = processor;
    m_busy = true;
    connect(processor, &IQBProcessor::initialized, this, [this](int count) { setProgressMaximum(count); });
    connect(processor, &IQBProcessor::handled, this, [this] { incProgressValue(); });
    connect(processor, &IQBProcessor::finished, this, &QuickBooks::stepFinished);
}

void QuickBooks::processExport(IQBProcessor *processor, const QList<QString> &ids)
{
    // With nothing picked no step begins: the unused processor is dropped and finished() is sent
    // straight away, so a chain of steps goes on.
    if (ids.isEmpty()) {
        processor->deleteLater();
        Q_EMIT finished();
        return;
    }
    beginStep(processor);
    processor->process(m_companyId, ids);
}

// Unlike an export, an empty map is handed to the processor too, and the end comes from its
// finished().
void QuickBooks::processImport(IQBProcessor *processor, const QMap<QString, QString> &map, int type)
{
    beginStep(processor);
    processor->process(m_companyId, map, IQBProcessor::Type(type));
}

void QuickBooks::stepFinished()
{
    // Errors are collected before finished(), so its receivers read them through error(). They add
    // up over the steps until init() clears them.
    if (m_processor)
        m_errors.append(m_processor->errors());
    m_busy = false;
    Q_EMIT finished();
}

// This and the methods below pair a processor class with the list it draws from; the index is
// passed through, and the text names the operation.
void QuickBooks::processVendors(int index)
{
    exportStep<QBVendorsProcessor>("processVendors", m_vendors, index);
}

void QuickBooks::processCarriers(int index)
{
    exportStep<QBCarriersProcessor>("processCarriers", m_carriers, index);
}

void QuickBooks::processCustomers(int index)
{
    exportStep<QBCustomersProcessor>("processCustomers", m_customers, index);
}

void QuickBooks::processDrivers(int index)
{
    exportStep<QBDriversProcessor>("processDrivers", m_drivers, index);
}

void QuickBooks::processInvoices(int index)
{
    exportStep<QBInvoicesProcessor>("processInvoices", m_invoices, index);
}

// m_settlements is filled under Fill::Every, so settlements that already have a list id are on
// offer here too, unlike linked stock and work orders.
void QuickBooks::processSettlements(int index)
{
    exportStep<QBSettlementsProcessor>("processSettlements", m_settlements, index);
}

void QuickBooks::processStaff(int index)
{
    exportStep<QBStaffProcessor>("processStaff", m_staff, index);
}

void QuickBooks::processParts(int index)
{
    exportStep<QBPartsProcessor>("processParts", m_parts, index);
}

void QuickBooks::processServices(int index)
{
    exportStep<QBServicesProcessor>("processServices", m_services, index);
}

void QuickBooks::processStockOrders(int index)
{
    exportStep<QBStockOrdersProcessor>("processStockOrders", m_stockOrders, index);
}

void QuickBooks::processWorkOrders(int index)
{
    exportStep<QBWorkOrdersProcessor>("processWorkOrders", m_workOrders, index);
}

void QuickBooks::processAccounts(int index)
{
    exportStep<QBAccountsProcessor>("processAccounts", m_accounts, index);
}

void QuickBooks::processImportCustomers(int index)
{
    importStep<QBImportCustomersProcessor>("processImportCustomers", m_importCustomers, index);
}

// Draws from the invoices that have a list id, since Split puts only those into m_importInvoices;
// an invoice not exported yet does not turn up here.
void QuickBooks::processImportPaidInvoices(int index)
{
    importStep<QBImportPaidInvoicesProcessor>("processImportPaidInvoices", m_importInvoices, index);
}

void QuickBooks::processImportAccounts(int index)
{
    importStep<QBImportAccountsProcessor>("processImportAccounts", m_importAccounts, index);
}

// Like customers and accounts, a linked vendor stands in both the export and the import list.
void QuickBooks::processImportVendors(int index)
{
    importStep<QBImportVendorsProcessor>("processImportVendors", m_importVendors, index);
}

#include "moc_QuickBooks.cpp"
