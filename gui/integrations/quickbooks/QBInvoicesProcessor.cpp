/*
 * Exports orders as QuickBooks invoices, one at a time. Fetched rows become invoices in
 * m_invoices, where a customer without a QuickBooks id is held as a marker until processList
 * resolves it, if need be by exporting that customer first. send then looks up the item and the
 * terms, each answer calling send again until the invoice itself can go out. Once it is accepted,
 * the invoice file is generated if configured and a new invoice's id is stored. The QuickBooks
 * requests share m_requestProcessor, so they must follow one another and never overlap.
 */
#include "QBInvoicesProcessor.h"

#include "QBCustomersProcessor.h"
#include "QBRequestProcessor.h"
#include "QuickBooksConfig.h"
#include "models/customers/CustomerModel.h"
#include "models/drivers/DriverModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/quickbooks/QBInvoice.h"
#include "tools/quickbooks/QBItemQuery.h"
#include "tools/quickbooks/QBReferenceMarker.h"
#include "tools/quickbooks/QBTermsQuery.h"

namespace {

const QString qbInvoicesProcessorCustomerKind = QStringLiteral("Customer");

// Fixed notation with two decimals, never an exponent: 1234.5 becomes "1234.50".
QString qbInvoicesProcessorMoney(double value)
{
    return QString::number(value, 'f', 2);
}

QString qbInvoicesProcessorText(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toString();
}

} // namespace

QBInvoicesProcessor::QBInvoicesProcessor(QObject *parent)
    : IQBProcessor(parent)
{
    m_itemPattern = tr("Order %1. Error %2: %3");
}

// Customer 42 gives "Customer|42". processList tells a marker from a real id by the bar alone.
QString QBInvoicesProcessor::customerMarker(uint customerId)
{
    return qbInvoicesProcessorCustomerKind + QLatin1Char('|') + QString::number(customerId);
}

void QBInvoicesProcessor::unlink(uint companyId, const QString &id)
{
    IQBProcessor::unlink(companyId, id, INVOICE);
}

void QBInvoicesProcessor::init()
{
    m_invoices.clear();
    fetch(QStringLiteral("invoices"));
}

void QBInvoicesProcessor::handleResponse(const HttpResult &result)
{
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            m_invoices.insert(row.value(QStringLiteral("id")).toUInt(), makeInvoice(row));
    }
    Q_EMIT initialized(int(m_invoices.size()));
}

QBInvoice *QBInvoicesProcessor::makeInvoice(const QVariantMap &row)
{
    auto *invoice = new QBInvoice(this);
    invoice->id = qbInvoicesProcessorText(row, "qbListId");
    // A row without a bill-to customer reads as 0 and gets "Customer|0", which processList later
    // replaces with m_emptyListId.
    invoice->customerId = qbInvoicesProcessorText(row, "customerQbListId");
    if (invoice->customerId.isEmpty())
        invoice->customerId = customerMarker(row.value(QStringLiteral("billCustomerId")).toUInt());
    invoice->invoiceItem
        = m_config->invoiceItem(enumFromKey<DriverModel::Type>(qbInvoicesProcessorText(row, "driverType")));
    invoice->refNumber = qbInvoicesProcessorText(row, "qBInvoiceRefNumber");
    const auto terms = enumFromKey<CustomerModel::PaymentTerms>(qbInvoicesProcessorText(row, "paymentTerms"));
    invoice->terms = CustomerModel::getPaymentTermsName(terms);
    const bool byDelivery = ConfigurationManager::getInstance()
                                ->getValue(ConfigurationManager::InvoiceUseDeviveryDate, m_companyId)
                                .toBool();
    // Only the first ten characters, the date part of an ISO timestamp, are parsed. The due date
    // below is counted from this date, so it has to be set first.
    invoice->txnDate = QDate::fromString(
        qbInvoicesProcessorText(row, byDelivery ? "realDeliveryDateTo" : "invoiceDate").left(10),
        Qt::ISODate);
    invoice->dueDate = CustomerModel::getDueDate(invoice->txnDate, terms);

    // The freight line always comes first, so a built invoice has at least one line. send relies
    // on the first line to see whether the item was looked up.
    QBInvoice::Line freight;
    freight.rate = qbInvoicesProcessorMoney(row.value(QStringLiteral("rate")).toDouble());
    const bool billingPickup = row.value(QStringLiteral("billingPickupId")).toLongLong() >= 1;
    const bool billingDelivery = row.value(QStringLiteral("billingDeliveryId")).toLongLong() >= 1;
    // Both addresses are filled in by one arg call, so a "%2" inside the pickup address is not
    // taken for a placeholder.
    freight.description = QStringLiteral("%1 - %2").arg(
        qbInvoicesProcessorText(row, billingPickup ? "pickupAddressBilling" : "pickupAddress"),
        qbInvoicesProcessorText(row, billingDelivery ? "deliveryAddressBilling" : "deliveryAddress"));
    invoice->lines.append(freight);
    for (const QVariant &value : row.value(QStringLiteral("charges")).toList()) {
        const QVariantMap charge = value.toMap();
        QBInvoice::Line line;
        line.quantity = QString::number(charge.value(QStringLiteral("quantity")).toUInt());
        line.rate = qbInvoicesProcessorMoney(charge.value(QStringLiteral("rate")).toDouble());
        line.amount = qbInvoicesProcessorMoney(charge.value(QStringLiteral("total")).toDouble());
        line.description = tr("Accessorial Fees");
        const QString comments = qbInvoicesProcessorText(charge, "comments");
        if (!comments.isEmpty())
            line.description += QStringLiteral(": ") + comments;
        invoice->lines.append(line);
    }
    return invoice;
}

void QBInvoicesProcessor::processList()
{
    if (m_invoices.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    const auto first = m_invoices.begin();
    QBInvoice *invoice = first.value();
    // Three cases: a customer exported earlier has its id in m_customerListIds, customer 0 gets
    // the empty id, and any other is exported now. That last case returns with the invoice still
    // in the map, because the callback of exportCustomer looks for it there as the first entry.
    if (invoice->customerId.contains(QLatin1Char('|'))) {
        const uint customerId = QBReferenceMarker::idOf(invoice->customerId);
        if (m_customerListIds.contains(customerId)) {
            invoice->customerId = m_customerListIds.value(customerId);
        } else if (customerId == 0) {
            // An order without a bill-to customer has none to export.
            invoice->customerId = m_emptyListId;
        } else {
            exportCustomer(customerId);
            return;
        }
    }
    const uint orderId = first.key();
    // The map gives up the invoice here, but it stays a child of the processor and so outlives the
    // lookups in send.
    m_invoices.erase(first);
    send(orderId, invoice);
}

// Collects the new QuickBooks id in m_customerListIds, where later invoices of the same customer
// find it. If the export brought no id, the invoice gets m_emptyListId, which invoiceAnswered
// recognises when it words an error.
void QBInvoicesProcessor::exportCustomer(uint customerId)
{
    exportDependencies(new QBCustomersProcessor(this), { QString::number(customerId) }, m_customerListIds,
        [this, customerId] {
            if (!m_invoices.isEmpty())
                m_invoices.first()->customerId = m_customerListIds.value(customerId, m_emptyListId);
        });
}

// Does the first step still missing and returns; the answer calls it again. A new invoice with
// terms passes three times: item query, terms query, then the invoice itself. The ids filled in on
// the way are the only record of progress.
void QBInvoicesProcessor::send(uint orderId, QBInvoice *invoice)
{
    if (invoice->lines.isEmpty() || invoice->lines.first().itemListId.isEmpty()) {
        // Without an item name a query would take whatever item comes first.
        if (invoice->invoiceItem.isEmpty()) {
            m_errors.append(
                orderError(orderId, QString(), tr("QuickBooks Item is not set or doesn't exist.")));
            Q_EMIT handled(orderId);
            return;
        }
        auto *query = new QBItemQuery(this);
        query->name = invoice->invoiceItem;
        sendRequest(query, [this, orderId, invoice, query](const QBResponseShared &answer) {
            QString itemId = answer ? answer->getId() : QString();
            // The "0" marks the lookup as done without a result. An id left empty would make the
            // next send repeat the same query without end.
            if (itemId.isEmpty())
                itemId = QStringLiteral("0");
            // Charges share the freight's item; only their descriptions tell them apart.
            for (QBInvoice::Line &line : invoice->lines)
                line.itemListId = itemId;
            query->deleteLater();
            send(orderId, invoice);
        });
        return;
    }
    // Without a terms name the invoice goes out without terms.
    if (invoice->termsId.isEmpty() && !invoice->terms.isEmpty()) {
        auto *query = new QBTermsQuery(this);
        query->name = invoice->terms;
        sendRequest(query, [this, orderId, invoice, query](const QBResponseShared &answer) {
            const QString termsId = answer ? answer->getId() : QString();
            // As with the item, "0" keeps a failed lookup from being repeated.
            invoice->termsId = termsId.isEmpty() ? QStringLiteral("0") : termsId;
            query->deleteLater();
            send(orderId, invoice);
        });
        return;
    }
    sendRequest(invoice, [this, orderId, invoice](const QBResponseShared &answer) {
        invoiceAnswered(orderId, invoice, answer);
    });
}

// Makes `next` the only handler of this processor for the coming answer. Without the disconnect,
// the handler of the previous step would run again and take an invoice answer for an item or terms
// answer.
void QBInvoicesProcessor::sendRequest(
    IQBFieldRequest *request, const std::function<void(const QBResponseShared &)> &next)
{
    disconnect(m_requestProcessor, nullptr, this, nullptr);
    connect(m_requestProcessor, &QBRequestProcessor::finished, this, next);
    m_requestProcessor->send(m_config, request);
}

QString QBInvoicesProcessor::orderError(uint orderId, const QString &code, const QString &message) const
{
    // One arg call fills all three places, so percent signs in a QuickBooks message stay as they
    // are.
    return m_itemPattern.arg(QString::number(orderId), code, message);
}

// Reads the outcome from the request processor, so it has to run before another request is sent.
// On an error the order is reported and counted as handled, with no history entry, file or link.
void QBInvoicesProcessor::invoiceAnswered(uint orderId, QBInvoice *invoice, const QBResponseShared &answer)
{
    const QString error = m_requestProcessor->getErrorMessage();
    if (!error.isEmpty()) {
        QString message = error;
        // The missing customer is checked first, as its hint wins when both apply. The item hint
        // is only for an invoice that already has a QuickBooks id but whose first line has no
        // transaction line id.
        if (invoice->customerId.isEmpty() || invoice->customerId == m_emptyListId)
            message.prepend(tr("Please export order Bill-to Customer first. "));
        else if (!invoice->id.isEmpty()
            && (invoice->lines.isEmpty() || invoice->lines.first().txnLineId.isEmpty()))
            message.prepend(tr("QuickBooks Item is not set or doesn't exist. "));
        m_errors.append(orderError(orderId, answer ? answer->getStatusCode() : QString(), message));
        Q_EMIT handled(orderId);
        return;
    }
    const QString number = answer ? answer->getElement(QStringLiteral("DocNumber")) : QString();
    // The history entry is a courtesy: its failure is not reported.
    auto *history = new HttpRequest;
    history->setAutoDelete(true);
    history->post(HttpPath::format(u"quickbooks/update-history/%1", orderId));
    // File generation answers later, when the invoice may already be deleted. The QPointer then
    // turns null, and link checks for that.
    const QPointer<QBInvoice> alive(invoice);
    const auto linkIt = [this, orderId, alive, answer] { link(orderId, alive, answer); };
    if (!m_config->generateInvoice()) {
        linkIt();
        return;
    }
    // The number is passed on only if QuickBooks used another: for reference "1001", an answer of
    // "1001" passes nothing and "1002" passes "1002".
    generateInvoiceFile(orderId, number != invoice->refNumber ? number : QString(), linkIt);
}

void QBInvoicesProcessor::generateInvoiceFile(
    uint orderId, const QString &number, const std::function<void()> &next)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, orderId, next](const HttpResult &result) {
        if (!result.isSuccess())
            m_errors.append(tr("Order %1. Unable to generate Invoice File. Error: %2")
                                .arg(QString::number(orderId), result.errorText));
        // Runs after a failure too, since the invoice already exists in QuickBooks and its id must
        // still be stored.
        next();
    });
    HttpParams params;
    if (!number.isEmpty())
        params.insert(QStringLiteral("invoiceNumber"), number);
    request->post(HttpPath::format(u"orders/%1/invoice-generate", orderId), params, 3);
}

void QBInvoicesProcessor::link(uint orderId, QBInvoice *invoice, const QBResponseShared &answer)
{
    const QString listId = answer ? answer->getId() : QString();
    // Only an invoice that had no QuickBooks id is linked; an updated one already has its link,
    // and without an id in the answer there is nothing to store. These cases go straight to
    // handled.
    if (invoice && invoice->id.isEmpty() && !listId.isEmpty()) {
        storeQuickBooksItem(listId, orderId, INVOICE, m_companyId);
        return;
    }
    Q_EMIT handled(orderId);
}

#include "moc_QBInvoicesProcessor.cpp"
