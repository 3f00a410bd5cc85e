/*
 * Guards each write of a part line and brings the order's figures up to date after it. check()
 * runs before the write: it tests the values, fills in the money a new line leaves out, then
 * applies locks, rights and the stock of the warehouse. stored() rewrites the part log and
 * recounts the totals. Each group of tests runs only if the write asks for its KindRule, which
 * lets a caller such as the delete of an order skip some of them.
 */
#include "shop/WorkOrderPartRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/RecordStore.h"
#include "shop/PartLineValues.h"
#include "shop/PartUnits.h"
#include "shop/PartUsageLog.h"
#include "shop/WorkOrderTerms.h"
#include "shop/WorkOrderTotals.h"

namespace localserver {
namespace {

using orderjson::idOf;
using workorder::money;
using workorder::numberOf;

} // namespace

void WorkOrderPartRules::check(KindWrite &write)
{
    if (!write.removing()) {
        if (write.runs(KindRule::Values)) {
            if (!write.creating()
                && (write.changes("workOrderId") || write.changes("partId")
                    || (write.body.contains("serialNumber")
                        && partline::serialOf(write.body) != partline::serialOf(write.stored))))
                throw HttpError::badRequest("A part line keeps its work order, part and serial number.");
            // Called only for the error it throws on a bad quantity; the result is not used.
            if (write.creating() || write.body.contains("quantity"))
                partline::quantityOf(nlohmann::json { { "quantity", write.valueOf("quantity") } });
            if (!partline::serialOf(write.creating() ? write.body : write.stored).empty()
                && workorder::writtenNumber(write, "quantity") != 1)
                throw HttpError::badRequest(write.creating()
                        ? "A part with a serial number is used one at a time."
                        : "Can not edit quantity of part with Serial Number!");
            workorder::requireAmounts(write.body, { "price", "salePrice", "amount" });
        }
    }
    const nlohmann::json order = workorder::orderOf(write);
    const std::int64_t orderId = idOf(order.value("id", nlohmann::json()));
    if (write.creating() && write.runs(KindRule::Figures)) {
        // A new line that names no sale price or amount sells as the
        // order's margin and its quantity make it.
        nlohmann::json &body = write.body;
        // Must come before the rights tests below, which compare these figures, and the sale price
        // before the amount, which is built on it. Price 10, margin 20 and quantity 3 give 12 and
        // 36.
        if (!body.contains("salePrice") || body["salePrice"].is_null())
            body["salePrice"]
                = money(workorder::writtenNumber(write, "price") * (numberOf(order, "margin") / 100 + 1));
        if (!body.contains("amount") || body["amount"].is_null())
            body["amount"] = money(
                workorder::writtenNumber(write, "salePrice") * workorder::writtenNumber(write, "quantity"));
    }
    RecordStore &store = write.store;
    const std::string &tenant = write.scope.tenantId;
    // Adding or removing a line counts as a change of money, since it alters what the order adds
    // up to.
    const bool amounts = write.creating() || write.removing() || workorder::changesMoney(write, "quantity")
        || workorder::changesMoney(write, "price") || workorder::changesMoney(write, "salePrice")
        || workorder::changesMoney(write, "amount");
    if (write.runs(KindRule::Locks)) {
        if (amounts && workorder::exported(store, tenant, write.context, orderId))
            throw HttpError(409, workorder::exportedTotals);
        // The line is still stored at this point, so a count of 1 means it is the last one.
        if (write.removing() && workorder::lineCount(store, tenant, write.context, orderId) == 1)
            throw HttpError(409, "Cannot remove last part! At least one part/service required!");
    }
    // An approved order's totals are the approver's, and with them what
    // its lines add up to.
    if (write.runs(KindRule::Rights) && amounts && order.value("approved", nlohmann::json(false)) == true)
        workorder::requireApprover(write);
    if (write.removing())
        return;
    const std::int64_t partId = idOf(write.valueOf("partId"));
    const std::string serial = partline::serialOf(write.creating() ? write.body : write.stored);
    PartUnits units(store, tenant, write.context);
    if (write.runs(KindRule::Rights) && !write.holds(workorder::approveRight)) {
        // Without the right to price, a line costs what the part was bought
        // at and sells as the order's margin and its quantity make it.
        const double price = workorder::writtenNumber(write, "price");
        const bool repriced = write.creating() ? !workorder::sameMoney(price, units.maxPrice(partId, serial))
                                               : workorder::changesMoney(write, "price");
        const double salePrice = workorder::writtenNumber(write, "salePrice");
        const bool resold = write.creating()
            ? !workorder::sameMoney(salePrice, money(price * (numberOf(order, "margin") / 100 + 1)))
            : workorder::changesMoney(write, "salePrice");
        // An update that sends no amount is not tested here, so a quantity changed alone needs no
        // approver.
        const bool reckoned = (write.creating() || write.body.contains("amount"))
            && !workorder::sameMoney(workorder::writtenNumber(write, "amount"),
                money(salePrice * workorder::writtenNumber(write, "quantity")));
        if (repriced || resold || reckoned)
            workorder::requireApprover(write);
    }
    if (write.runs(KindRule::Values)) {
        // Only the extra units must be in stock: from 3 to 5 asks for 2, and a lower quantity asks
        // for none. The small threshold keeps rounding in the subtraction from counting as a
        // demand.
        const double more = workorder::writtenNumber(write, "quantity")
            - (write.creating() ? 0 : numberOf(write.stored, "quantity"));
        if (more > 1e-9)
            units.require(idOf(order.value("warehouseId", nlohmann::json())), partId, serial, more);
    }
}

void WorkOrderPartRules::stored(const KindWrite &write)
{
    if (!write.runs(KindRule::Figures))
        return;
    const std::int64_t orderId = idOf(write.valueOf("workOrderId"));
    // Both calls work from the order's stored lines, so they belong after the write and not in
    // check().
    if (orderId) {
        partusage::writeWorkOrder(write.store, write.scope.tenantId, write.context, orderId);
        WorkOrderTotals::recount(write.store, write.scope.tenantId, write.context, orderId);
    }
}

} // namespace localserver
