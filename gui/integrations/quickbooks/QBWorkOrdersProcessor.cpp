/*
 * Builds an invoice from each fetched work order, completes its references and sends it, lowest
 * work order id first. processList() handles the front entry of m_workOrders pass by pass:
 * customer, then parts, then services, each exported when no list id is known, and only then is
 * the entry removed and sent. send() may first ask for the tax code and then call itself again for
 * the invoice. answered() turns a failure into an error line with hints, or passes on the invoice
 * number and stores the link. The three list id hashes are shared by all orders of the processor.
 */
#include "QBWorkOrdersProcessor.h"

#include "QBCustomersProcessor.h"
#include "QBPartsProcessor.h"
#include "QBRequestProcessor.h"
#include "QBServicesProcessor.h"
#include "QuickBooksConfig.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/quickbooks/QBInvoice.h"
#include "tools/quickbooks/QBReferenceMarker.h"
#include "tools/quickbooks/QBTaxCodeQuery.h"

#include <QCoreApplication>

namespace {

const QString qbWorkOrdersProcessorCustomerKind = QStringLiteral("Customer");
const QString qbWorkOrdersProcessorPartKind = QStringLiteral("Part");
const QString serviceKind = QStringLiteral("Service");

bool unresolved(const QString &reference, const QString &empty)
{
    return reference.isEmpty() || reference == empty;
}

} // namespace

using namespace QBReferenceMarker;

QBWorkOrdersProcessor::QBWorkOrdersProcessor(QObject *parent)
    : IQBProcessor(parent)
{
    m_itemPattern = tr("Work Order %1. Error %2: %3");
}

void QBWorkOrdersProcessor::unlink(uint companyId, const QString &id)
{
    IQBProcessor::unlink(companyId, id, WORK_ORDER_INVOICE);
}

void QBWorkOrdersProcessor::init()
{
    m_workOrders.clear();
    fetch(QStringLiteral("work-orders"));
}

// Builds the note from back to front by prepending, so a separator is added only if something
// follows it. With truck 12, trailer 7, technician T1 and comment Oil, "Oil" first gets a line
// break and "Truck: 12" in front, then "Trailer: 7, " before the truck, and last "Technician: T1"
// on a line of its own on top.
QString QBWorkOrdersProcessor::noteText(
    const QString &truck, const QString &trailer, const QString &technician, const QString &comments)
{
    QString note = comments;
    if (!comments.isEmpty() && (!truck.isEmpty() || !trailer.isEmpty()))
        note.prepend(QLatin1Char('\n'));
    if (!truck.isEmpty())
        note.prepend(QStringLiteral("Truck: %1").arg(truck));
    if (!trailer.isEmpty())
        note.prepend(QStringLiteral("Trailer: %1").arg(trailer)
            + (truck.isEmpty() ? QString() : QStringLiteral(", ")));
    if (!technician.isEmpty())
        note.prepend(QStringLiteral("Technician: %1").arg(technician)
            + (note.isEmpty() ? QString() : QStringLiteral("\n")));
    return note;
}

void QBWorkOrdersProcessor::handleResponse(const HttpResult &result)
{
    if (result.parser) {
        // Read once, as the tax code depends on the company and not on the work order.
        const QString taxCode = ConfigurationManager::getInstance()->getStringValue(
            ConfigurationManager::ShopTaxCode, m_companyId);
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
            auto *invoice = new QBInvoice(this);
            invoice->salesTaxItem = taxCode;
            invoice->id = text("qbListId");
            invoice->taxable = row.value(QStringLiteral("taxable")).toBool();
            invoice->refNumber = text("invoiceNumber");
            invoice->customerId = text("customerQbListId");
            if (invoice->customerId.isEmpty())
                invoice->customerId = make(
                    qbWorkOrdersProcessorCustomerKind, row.value(QStringLiteral("customerId")).toUInt());
            const QString note = noteText(
                text("truckUnitNumber"), text("trailerUnitNumber"), text("technician"), text("comments"));
            // A line with a description only; answered() tells it from a sold item by its missing
            // rate and quantity.
            if (!note.isEmpty()) {
                QBInvoice::Line line;
                line.description = note;
                invoice->lines.append(line);
            }
            for (const QVariant &value : row.value(QStringLiteral("items")).toList()) {
                const QVariantMap item = value.toMap();
                QBInvoice::Line line;
                // An item is taxed only if the whole invoice is: a taxable part on a non-taxable
                // order goes out untaxed.
                line.taxable = invoice->taxable && item.value(QStringLiteral("taxable")).toBool();
                line.itemListId = item.value(QStringLiteral("qbListId")).toString();
                // The marker's kind is taken from the row's itemType, so it must be spelled like
                // the Part and Service constants for processList() to find it.
                if (line.itemListId.isEmpty())
                    line.itemListId = make(item.value(QStringLiteral("itemType")).toString(),
                        item.value(QStringLiteral("itemId")).toUInt());
                line.rate = QString::number(item.value(QStringLiteral("salePrice")).toDouble(), 'f', 2);
                line.quantity = QString::number(item.value(QStringLiteral("quantity")).toDouble(), 'f', 3);
                line.amount = QString::number(item.value(QStringLiteral("amount")).toDouble(), 'f', 2);
                line.description = item.value(QStringLiteral("description")).toString();
                invoice->lines.append(line);
            }
            m_workOrders.insert(row.value(QStringLiteral("id")).toUInt(), invoice);
        }
    }
    Q_EMIT initialized(int(m_workOrders.size()));
}

QList<QString> QBWorkOrdersProcessor::dependenciesList(
    QBInvoice *invoice, const QString &kind, const QHash<uint, QString> &listIds) const
{
    return waitingIds(invoice->lines, kind, listIds, m_emptyListId);
}

void QBWorkOrdersProcessor::replaceDependencies(
    QBInvoice *invoice, const QString &kind, QHash<uint, QString> &listIds)
{
    replaceMarkers(invoice->lines, kind, listIds, m_emptyListId);
}

void QBWorkOrdersProcessor::processList()
{
    if (m_workOrders.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    const auto first = m_workOrders.begin();
    QBInvoice *invoice = first.value();
    if (isMarker(invoice->customerId)) {
        const uint customerId = idOf(invoice->customerId);
        if (m_customerListIds.contains(customerId)) {
            invoice->customerId = m_customerListIds.value(customerId);
        } else {
            // Returns with the invoice still in the map. When the export gives no list id,
            // m_emptyListId takes the marker's place, so this invoice can go on to its items.
            exportDependencies(new QBCustomersProcessor(this), { QString::number(customerId) },
                m_customerListIds, [this, invoice, customerId] {
                    invoice->customerId = m_customerListIds.value(customerId, m_emptyListId);
                });
            return;
        }
    }
    // One kind per pass: services are looked at once no part is waiting. A loop that runs through
    // means that every item has been settled.
    for (const QString &kind : { qbWorkOrdersProcessorPartKind, serviceKind }) {
        const QList<QString> ids = dependenciesList(
            invoice, kind, kind == qbWorkOrdersProcessorPartKind ? m_partListIds : m_serviceListIds);
        if (!ids.isEmpty()) {
            exportItems(invoice, kind, ids);
            return;
        }
    }
    const uint workOrderId = first.key();
    m_workOrders.erase(first);
    send(workOrderId, invoice);
}

void QBWorkOrdersProcessor::exportItems(QBInvoice *invoice, const QString &kind, const QList<QString> &ids)
{
    IQBProcessor *exporter = kind == qbWorkOrdersProcessorPartKind
        ? static_cast<IQBProcessor *>(new QBPartsProcessor(this))
        : new QBServicesProcessor(this);
    // A reference to a member, not to a local: the callback may run after this method has returned
    // and must still reach the hash.
    QHash<uint, QString> &listIds = kind == qbWorkOrdersProcessorPartKind ? m_partListIds : m_serviceListIds;
    exportDependencies(exporter, ids, listIds,
        [this, invoice, kind, &listIds] { replaceDependencies(invoice, kind, listIds); });
}

void QBWorkOrdersProcessor::send(uint workOrderId, QBInvoice *invoice)
{
    // send() can run twice for an order. The second run has to drop the tax code handler, or the
    // invoice's answer would enter it and send the invoice again.
    disconnect(m_requestProcessor, nullptr, this, nullptr);
    // An invoice without lines skips the lookup, since it has nothing to tax; a taxCodeId already
    // set marks the second run.
    if (!invoice->lines.isEmpty() && invoice->taxCodeId.isEmpty()) {
        // Without a tax code name a query would take QuickBooks' first code.
        if (invoice->salesTaxItem.isEmpty()) {
            invoice->taxCodeId = m_emptyListId;
        } else {
            auto *query = new QBTaxCodeQuery(this);
            query->name = invoice->salesTaxItem;
            connect(m_requestProcessor, &QBRequestProcessor::finished, this,
                [this, workOrderId, invoice](const QBResponseShared &answer) {
                    const QString id = answer ? answer->getId() : QString();
                    // Never left empty: a failed lookup sets m_emptyListId, otherwise the next
                    // send() would start the same query over and over.
                    invoice->taxCodeId = id.isEmpty() ? m_emptyListId : id;
                    send(workOrderId, invoice);
                });
            m_requestProcessor->send(m_config, query);
            return;
        }
    }
    // Noted before sending: whether the invoice had a link decides in answered() if one must be
    // stored.
    const bool linked = !invoice->id.isEmpty();
    connect(m_requestProcessor, &QBRequestProcessor::finished, this,
        [this, workOrderId, invoice, linked](
            const QBResponseShared &answer) { answered(workOrderId, invoice, linked, answer); });
    m_requestProcessor->send(m_config, invoice);
}

void QBWorkOrdersProcessor::answered(
    uint workOrderId, QBInvoice *invoice, bool linked, const QBResponseShared &answer)
{
    const QString error = m_requestProcessor->getErrorMessage();
    if (!error.isEmpty()) {
        QString message = error;
        // At most one of these hints is added, in the order customer, items, tax code. The item
        // hint below can come on top of it.
        if (unresolved(invoice->customerId, m_emptyListId))
            message.prepend(QCoreApplication::translate(
                "QObject", "Please set work order customer and make sure it was exported. "));
        else if (invoice->lines.isEmpty())
            message.prepend(
                QCoreApplication::translate("QObject", "Please, add Part or Service to the Work Order! "));
        else if (invoice->taxable && unresolved(invoice->taxCodeId, m_emptyListId))
            message.prepend(
                QCoreApplication::translate("QObject", "QuickBooks Tax Item is not set or doesn't exist. "));
        for (const QBInvoice::Line &line : std::as_const(invoice->lines)) {
            if (unresolved(line.itemListId, m_emptyListId) && !line.rate.isEmpty()
                && !line.quantity.isEmpty()) {
                message.prepend(QCoreApplication::translate(
                    "QObject", "Some Parts/Services of the order were not exported into QuickBooks. "));
                break;
            }
        }
        m_errors.append(m_itemPattern.arg(
            QString::number(workOrderId), answer ? answer->getStatusCode() : QString(), message));
        Q_EMIT handled(workOrderId);
        return;
    }
    const QString number = answer ? answer->getElement(QStringLiteral("DocNumber")) : QString();
    // Runs for linked invoices too. If the order came without a number and QuickBooks answers
    // DocNumber 1042, then 1042 is posted back; equal numbers cost no request.
    if (number != invoice->refNumber) {
        // Its failure is not reported: the link matters more.
        auto *request = new HttpRequest;
        request->setAutoDelete(true);
        request->post(HttpPath::format(u"quickbooks/work-order-update-invoice-number/%1", workOrderId),
            HttpParams { { QStringLiteral("invoiceNumber"), number } }, 0);
    }
    const QString listId = answer ? answer->getId() : QString();
    // A linked invoice keeps the link it has; without a list id there is none to store. Either way
    // the order counts as handled.
    if (linked || listId.isEmpty()) {
        Q_EMIT handled(workOrderId);
        return;
    }
    storeQuickBooksItem(listId, workOrderId, WORK_ORDER_INVOICE, m_companyId);
}

#include "moc_QBWorkOrdersProcessor.cpp"
