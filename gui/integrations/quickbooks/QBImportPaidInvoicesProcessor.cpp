/*
 * Works through m_importMap one order per processList call. Each order's invoice is read from
 * QuickBooks, and a zero balance leads to a second request that completes the order in the
 * service. Every path for an order ends in handled, whether it was completed, left open or failed,
 * so that the run can move on; an empty map or another run type ends in finished.
 */
#include "QBImportPaidInvoicesProcessor.h"

#include "QBRequestProcessor.h"
#include "QuickBooksConfig.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/quickbooks/QBInvoiceQuery.h"

QBImportPaidInvoicesProcessor::QBImportPaidInvoicesProcessor(QObject *parent)
    : IQBProcessor(parent)
{ }

void QBImportPaidInvoicesProcessor::init()
{
    Q_EMIT initialized(int(m_importMap.size()));
}

void QBImportPaidInvoicesProcessor::processList()
{
    if (m_importMap.isEmpty() || m_type != CompleteOrder) {
        Q_EMIT finished();
        return;
    }
    // Taken out before anything is asked, so a failed order is not tried again in this run. As
    // text, order "10" comes before order "9".
    const auto first = m_importMap.begin();
    const QString orderId = first.key();
    const QString invoiceId = first.value();
    m_importMap.erase(first);
    // Without an Id the query would read the first invoice of all.
    if (invoiceId.isEmpty()) {
        Q_EMIT handled(orderNumber(orderId));
        return;
    }
    auto *query = new QBInvoiceQuery(this);
    query->id = invoiceId;
    // The handler captures its own order id, so the previous order's handler has to go first, or
    // it would take this answer as its own.
    disconnect(m_requestProcessor, nullptr, this, nullptr);
    connect(m_requestProcessor, &QBRequestProcessor::finished, this,
        [this, orderId](const QBResponseShared &answer) { invoiceAnswered(orderId, answer); });
    m_requestProcessor->send(m_config, query);
}

void QBImportPaidInvoicesProcessor::invoiceAnswered(const QString &orderId, const QBResponseShared &answer)
{
    // The error text decides whether the query failed; the answer itself may be null, hence the
    // checks before each use.
    const QString error = m_requestProcessor->getErrorMessage();
    if (!error.isEmpty()) {
        addError(
            tr("Order %1. Error %2: %3").arg(orderId, answer ? answer->getStatusCode() : QString(), error));
        Q_EMIT handled(orderNumber(orderId));
        return;
    }
    // QuickBooks writes a whole balance as a number: 0 and 0.0 both read "0".
    if (answer && answer->getElement(QStringLiteral("Balance")) == QLatin1String("0")) {
        complete(orderId);
        return;
    }
    // A balance other than 0, or no answer at all, leaves the order open without an error.
    Q_EMIT handled(orderNumber(orderId));
}

void QBImportPaidInvoicesProcessor::complete(const QString &orderId)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, orderId](const HttpResult &result) {
        // A refusal without a text still tells which order stays open, by its status.
        if (!result.isSuccess())
            addError(tr("Order %1. Error: %2")
                         .arg(orderId,
                             result.errorText.isEmpty() ? QString::number(result.status) : result.errorText));
        Q_EMIT handled(orderNumber(orderId));
    });
    request->post(HttpPath::format(u"orders/%1/complete", orderId), {}, 0);
}

uint QBImportPaidInvoicesProcessor::orderNumber(const QString &orderId)
{
    // Text that is not a whole number within uint range gives 0: "125" becomes 125, "12a" becomes
    // 0. Error lines use the original text instead.
    bool ok = false;
    const uint number = orderId.toUInt(&ok, 10);
    return ok ? number : 0;
}

#include "moc_QBImportPaidInvoicesProcessor.cpp"
