/*
 * Checks the write of a work order and, once it is stored, keeps the part log in step. A removal
 * meets only the export lock and the approval rule; a new order starts with the figures of an
 * order without lines; an update is held against the stored order and the count of its lines, and
 * that count then replaces the figures in the body. Each group of checks runs only when the write
 * runs its KindRule, so a caller can leave some out. A refusal throws before the body is touched.
 */
#include "shop/WorkOrderRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shop/PartUsageLog.h"
#include "shop/WorkOrderTerms.h"
#include "shop/WorkOrderTotals.h"

namespace localserver {
namespace {

// A missing key or a value that is not a string passes here; the limit itself still fits, so 25
// passes and 26 is refused.
void workOrderTextCap(const nlohmann::json &body, const char *key, std::size_t limit)
{
    const auto it = body.find(key);
    if (it != body.end() && it->is_string() && it->get<std::string>().size() > limit)
        throw HttpError::badRequest(
            std::string("\"") + key + "\" takes at most " + std::to_string(limit) + " characters.");
}

// A key that is missing or not a number counts as no change, and so does an amount equal to the
// stored one by sameMoney. A window that sends the totals back as it read them therefore trips
// neither the lock nor the approver's rule.
bool workOrderChangesMoney(const KindWrite &write, const char *key)
{
    const auto it = write.body.find(key);
    return it != write.body.end() && it->is_number()
        && !workorder::sameMoney(it->get<double>(), workorder::numberOf(write.stored, key));
}

bool workOrderHasParts(const KindWrite &write)
{
    // One row is enough to know that lines exist, hence the limit of 1.
    ListRequest request;
    request.fields = { "id" };
    request.limit = 1;
    request.search = { { "workOrderId", { { "$eq", write.id } } } };
    return !queryRows(write.store,
        { &write.store.kinds().get("work-order-parts"), write.scope.tenantId, {}, 0 }, request, write.context)
                .empty();
}

} // namespace

void WorkOrderRules::check(KindWrite &write)
{
    if (write.removing()) {
        // An exported order keeps its lines and totals, so it stays whole;
        // an approved one goes only with the approver's right.
        if (write.runs(KindRule::Locks)
            && workorder::exported(write.store, write.scope.tenantId, write.context, write.id))
            throw HttpError(409, workorder::exportedTotals);
        // The object test comes first because value() throws on JSON that is not an object.
        if (write.runs(KindRule::Rights) && write.stored.is_object()
            && write.stored.value("approved", nlohmann::json(false)) == true)
            workorder::requireApprover(write);
        return;
    }
    if (write.runs(KindRule::Values)) {
        workOrderTextCap(write.body, "comments", 1000);
        workOrderTextCap(write.body, "invoiceNumber", 25);
    }
    if (write.runs(KindRule::Rights)) {
        // A new order needs the approver only when it arrives approved. On a stored one a change
        // in either direction counts, so withdrawing an approval needs the right too.
        const bool approval = write.creating() ? write.valueOf("approved") == true
                                               : write.changes("approved") || write.changes("taxable");
        if (approval)
            workorder::requireApprover(write);
    }
    if (write.creating()) {
        // A new order has no lines yet: its figures are counted as its
        // lines are added.
        if (write.runs(KindRule::Figures))
            write.body.update(WorkOrderTotals().fields());
        return;
    }
    // Both flags are taken while the body still holds what the caller sent; the update at the end
    // overwrites the figures.
    const bool totals = workOrderChangesMoney(write, "subtotal") || workOrderChangesMoney(write, "taxTotal");
    const bool warehouse = write.changes("warehouseId");
    if (write.runs(KindRule::Locks) && (totals || warehouse)
        && workorder::exported(write.store, write.scope.tenantId, write.context, write.id))
        throw HttpError(409,
            totals ? workorder::exportedTotals
                   : "Changing Warehouse is not allowed for the Work Order exported to QB");
    if (write.runs(KindRule::Rights) && totals
        && write.stored.value("approved", nlohmann::json(false)) == true)
        workorder::requireApprover(write);
    // The figures are the order's own: sent back as read or as its lines
    // make them, never another value.
    const WorkOrderTotals counted = WorkOrderTotals::ofWrite(write);
    if (write.runs(KindRule::Values))
        counted.requireSent(write.body, write.stored);
    if (write.runs(KindRule::Values) && warehouse && workOrderHasParts(write))
        throw HttpError(
            409, "The part lines took their units from the order's warehouse: remove them first.");
    // What is stored is the count (an exported order keeps the figures it
    // was exported with).
    if (write.runs(KindRule::Figures)
        && !workorder::exported(write.store, write.scope.tenantId, write.context, write.id))
        write.body.update(counted.fields());
}

void WorkOrderRules::stored(const KindWrite &write)
{
    // Other header changes leave the log as it is.
    if (write.runs(KindRule::Figures) && (write.removing() || write.changes("date")))
        partusage::writeWorkOrder(write.store, write.scope.tenantId, write.context, write.id);
}

} // namespace localserver
