/*
 * Adds up a work order's stored lines into its subtotal and tax, then either tests the figures a
 * client sent against them or writes them to the order. The counting is done in one place, of(),
 * which ofWrite feeds from a pending write and recount from the stored order. The lines are read
 * from the store, so a changed line must be stored before recount runs, or its new amount is
 * missing from the sum.
 */
#include "shop/WorkOrderTotals.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shop/WorkOrderTerms.h"

#include <cmath>
#include <sstream>

namespace localserver {
namespace {

// Adds the amounts of one kind of line; a line without a numeric amount adds 0. The sum is left
// unrounded, as the rounding belongs to of().
double workOrderTotalsAmounts(RecordStore &store, const std::string &tenantId, const ListContext &context,
    const char *lines, std::int64_t orderId)
{
    ListRequest request;
    request.fields = { "amount" };
    request.search = { { "workOrderId", { { "$eq", orderId } } } };
    double sum = 0;
    for (const auto &row : queryRows(store, { &store.kinds().get(lines), tenantId, {}, 0 }, request, context))
        sum += workorder::numberOf(row, "amount");
    return sum;
}

std::string workOrderTotalsText(double amount)
{
    // Two fixed digits, so that 12.5 reads as 12.50 in the refusal.
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << amount;
    return out.str();
}

} // namespace

WorkOrderTotals WorkOrderTotals::of(RecordStore &store, const std::string &tenantId,
    const ListContext &context, std::int64_t orderId, bool taxable, double taxPercent)
{
    WorkOrderTotals totals;
    // An id of 0 stands for an order not stored yet: it has no lines, and both figures stay 0
    // without a query.
    if (!orderId)
        return totals;
    const double parts = workOrderTotalsAmounts(store, tenantId, context, "work-order-parts", orderId);
    const double services = workOrderTotalsAmounts(store, tenantId, context, "work-order-services", orderId);
    totals.subtotal = workorder::money(parts + services);
    // The tax comes from the parts' sum, not from the subtotal, which holds the services too.
    // Parts of 200 and services of 100 at 8.25 percent make a subtotal of 300 and a tax of 16.50.
    totals.taxTotal = taxable ? workorder::money(parts * taxPercent / 100) : 0;
    return totals;
}

WorkOrderTotals WorkOrderTotals::ofWrite(const KindWrite &write)
{
    // Only a boolean true makes the order taxable, and a rate that is no number counts as 0, so
    // the type tests must stay ahead of the get calls.
    const nlohmann::json taxable = write.valueOf("taxable");
    const nlohmann::json tax = write.valueOf("tax");
    return of(write.store, write.scope.tenantId, write.context, write.creating() ? 0 : write.id,
        taxable.is_boolean() && taxable.get<bool>(), tax.is_number() ? tax.get<double>() : 0);
}

void WorkOrderTotals::requireSent(const nlohmann::json &body, const nlohmann::json &stored) const
{
    for (const auto &[name, counted] :
        { std::pair { "subtotal", subtotal }, std::pair { "taxTotal", taxTotal } }) {
        // A body that is no object, an absent member and a null all pass: there is no figure to
        // compare.
        const auto it = body.is_object() ? body.find(name) : body.end();
        if (it == body.end() || it->is_null())
            continue;
        const bool asCounted = it->is_number() && workorder::sameMoney(it->get<double>(), counted);
        // The stored figure is accepted as well because the same write may change the rate. With
        // 16.50 stored and 18.00 counted at the new rate, a client may send either, while 17.00 is
        // refused.
        const bool asRead = it->is_number() && stored.is_object()
            && workorder::sameMoney(it->get<double>(), workorder::numberOf(stored, name));
        if (!asCounted && !asRead)
            throw HttpError::badRequest(std::string("The member \"") + name
                + "\" is the work order's own figure: its lines make " + workOrderTotalsText(counted) + ".");
    }
}

nlohmann::json WorkOrderTotals::fields() const
{
    return { { "subtotal", subtotal }, { "taxTotal", taxTotal } };
}

void WorkOrderTotals::recount(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId)
{
    const ListScope orders { &store.kinds().get("work-orders"), tenantId, {}, 0 };
    const auto order = store.read(orders, orderId, context);
    // An order exported to QuickBooks keeps the figures it was exported with.
    if (!order || workorder::exported(store, tenantId, context, orderId))
        return;
    const WorkOrderTotals totals = of(store, tenantId, context, orderId, order->value("taxable", false),
        workorder::numberOf(*order, "tax"));
    // When both figures are right to the cent, the order is not written. If one differs, both are
    // stored.
    if (workorder::sameMoney(totals.subtotal, workorder::numberOf(*order, "subtotal"))
        && workorder::sameMoney(totals.taxTotal, workorder::numberOf(*order, "taxTotal")))
        return;
    store.update(orders, orderId, totals.fields(), context);
}

} // namespace localserver
