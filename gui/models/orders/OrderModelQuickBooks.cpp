/*
 * Both invoice actions first look up the company the invoice is linked to and act only in the
 * reply, through a callback that gets the company and whether the lookup failed. Copying an order
 * likewise starts with a list request, for a fixed set of fields. Its reply is applied only when
 * the model is not loading, and it goes through the model's setters where they are used, so the
 * copied locations fetch their own details.
 */
#include "OrderModel.h"

#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/filters/HttpFilterFormatter.h"
#include "tools/http/lists/HttpListRequest.h"

#include <QUrlQuery>

// The order's invoice in QuickBooks (sent again or unlinked, in the company
// it was exported to before, else the order's invoicing company) and
// copying the commercial terms of another order into a new one.

namespace {
// The QuickBooks item type of an order's invoice.
constexpr int invoiceItemType = 4;

// Text that is no decimal number, including an empty one, gives 0, which the code below treats as
// no company.
uint companyNumber(const QString &text)
{
    bool ok = false;
    const uint number = text.toUInt(&ok, 10);
    return ok ? number : 0;
}

HttpListRequest *newListRequest()
{
    auto *request = new HttpListRequest;
    request->setAutoDelete(true);
    return request;
}

// What both lookups have in common: no row count, no tooltips or colours. The callers bind their
// own fields and filters.
void bindWholeList(QUrlQuery &query)
{
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
}
} // namespace

// The callback runs once for each reply, after this method has returned, so it is captured by
// value. On a failed lookup the error text is set before the callback, so it is in place when the
// result is reported.
void OrderModel::withQuickBooksCompany(const std::function<void(uint, bool)> &next)
{
    HttpListRequest *request = newListRequest();
    connect(request, &HttpRequest::finished, this, [this, next](const HttpResult &result) {
        if (!result.isSuccess()) {
            // Without the link the invoice's company is unknown: guessing the
            // invoicing company could put it into another QuickBooks company.
            m_errorText = result.errorText;
            next(0, true);
            return;
        }
        // The link wins over the order. With the invoice linked to company 7 and the order
        // invoiced by company 3, the result is 7; without a link the id reads as 0 and the result
        // is 3. It stays 0 if the order names no company either.
        uint company = firstRecord(result).value(QStringLiteral("companyId")).toUInt();
        if (company == 0)
            company = companyNumber(invoicingCompanyId());
        next(company, false);
    });
    HttpFilterFormatter *filters = HttpFilterFormatter::instance();
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("companyId") });
    HttpListRequest::bindSearch(query,
        { filters->formatColumnFilter(QStringLiteral("itemId"), HttpFilterFormatter::Equal, itemId()),
            filters->formatColumnFilter(
                QStringLiteral("itemType"), HttpFilterFormatter::Equal, invoiceItemType) });
    bindWholeList(query);
    request->getList(QStringLiteral("quickbooks"), query);
}

// The argument is ignored, since the company comes from the lookup. Without a company nothing is
// sent and the update is reported as failed.
void OrderModel::updateQB(uint)
{
    withQuickBooksCompany([this](uint company, bool lookupFailed) {
        if (lookupFailed || company == 0)
            Q_EMIT qbUpdated(false, QBUpdate);
        else
            EditModel::updateQB(company);
    });
}

// Only a failed lookup stops this one. A company of 0 is passed on to the base class, unlike in
// updateQB.
void OrderModel::unlinkQB(uint)
{
    withQuickBooksCompany([this](uint company, bool lookupFailed) {
        if (lookupFailed)
            Q_EMIT qbUpdated(false, QBUnlink);
        else
            EditModel::unlinkQB(company);
    });
}

// An id that is no number, or is 0, is ignored without a message.
void OrderModel::clone(const QString &id)
{
    bool ok = false;
    const uint number = id.toUInt(&ok, 10);
    if (!ok || number == 0)
        return;
    HttpListRequest *request = newListRequest();
    connect(request, &HttpRequest::finished, this, [this](const HttpResult &result) {
        // The window's own new-order load may still be running: its defaults
        // must not overwrite the copy, so the copy waits for it.
        if (!loading()) {
            applyClone(result);
            return;
        }
        // The handle is known only after connect returns, yet the lambda needs it to disconnect
        // itself. Sharing it through a pointer lets the lambda's copy see the value assigned
        // later.
        auto waiting = std::make_shared<QMetaObject::Connection>();
        *waiting = connect(this, &EditModel::loadingChanged, this, [this, result, waiting] {
            if (loading())
                return;
            // Disconnected before the copy is applied, so later changes of the loading state
            // cannot apply it a second time.
            disconnect(*waiting);
            applyClone(result);
        });
    });
    QUrlQuery query;
    // Only these fields are asked for, so dates, truck, driver and load number do not come along.
    HttpListRequest::bindFields(query,
        { QStringLiteral("ltl"), QStringLiteral("pickupId"), QStringLiteral("deliveryId"),
            QStringLiteral("billCustomerId"), QStringLiteral("invoicingCompanyId"),
            QStringLiteral("billingMethod"), QStringLiteral("billingType"), QStringLiteral("rate"),
            QStringLiteral("payUnit"), QStringLiteral("tarp"), QStringLiteral("status") });
    HttpListRequest::bindSearch(query,
        { HttpFilterFormatter::instance()->formatColumnFilter(
            QStringLiteral("id"), HttpFilterFormatter::Equal, number) });
    bindWholeList(query);
    request->getList(QStringLiteral("orders"), query);
}

void OrderModel::applyClone(const HttpResult &result)
{
    const QVariantMap source = firstRecord(result);
    recordValues = source;
    if (!result.isSuccess() || source.isEmpty()) {
        // An order the service does not have gives nothing to copy.
        m_errorText = result.errorText;
        if (m_errorText.isEmpty())
            m_errorText = tr("Not found!");
        Q_EMIT loaded(false);
        return;
    }
    auto text = [&source](const char *key) { return source.value(QLatin1String(key)).toString(); };
    // A quote is copied as a quote. Any other status becomes Unassigned, so a copy of an order in
    // progress starts without a truck.
    setStatus(enumFromKey<Status>(text("status")) == Quote ? Quote : Unassigned);
    setInvoicingCompanyId(text("invoicingCompanyId"));
    setBillToCustomerId(text("billCustomerId"));
    setDeliveryId(text("deliveryId"));
    setPickupId(text("pickupId"));
    setTargetCost(source.value(QStringLiteral("payUnit")).toDouble());
    setRate(source.value(QStringLiteral("rate")).toDouble());
    // A method or type that does not convert to a value above 0 is skipped, and the new order
    // keeps the one it has.
    const auto method = enumFromKey<BillingMethod>(text("billingMethod"));
    if (int(method) > 0)
        m_billingMethod = method;
    const auto type = enumFromKey<BillingType>(text("billingType"));
    if (int(type) > 0)
        m_billingType = type;
    m_tarp = enumFromKey<Tarp>(text("tarp"));
    m_ltl = source.value(QStringLiteral("ltl")).toBool();
    // Covers the members assigned directly above, which have no signal of their own here.
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}
