/*
 * Checks the write of one service line against its work order, fills in missing figures, and
 * recounts the order's totals once the line is stored. The checks go from the line's own values to
 * the order's locks, then to the rights, where a writer without the approver's right is held to
 * the catalogue price. The figures are filled in before the rights are judged, so defaults are
 * compared like sent values.
 */
#include "shop/WorkOrderServiceRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "shop/PartLineValues.h"
#include "shop/WorkOrderTerms.h"
#include "shop/WorkOrderTotals.h"

namespace localserver {
namespace {

using orderjson::idOf;
using workorder::money;
using workorder::numberOf;

} // namespace

void WorkOrderServiceRules::check(KindWrite &write)
{
    if (!write.removing() && write.runs(KindRule::Values)) {
        // stored() recounts one order only, so a line that moved would leave the order it came
        // from with stale totals.
        if (!write.creating() && (write.changes("workOrderId") || write.changes("serviceId")))
            throw HttpError::badRequest("A service line keeps its work order and service.");
        // A new line must have a valid quantity even if the body leaves it out; an update is
        // checked only when it sends one.
        if (write.creating() || write.body.contains("quantity"))
            partline::quantityOf(nlohmann::json { { "quantity", write.valueOf("quantity") } });
        workorder::requireAmounts(write.body, { "price", "salePrice", "amount" });
        const auto description = write.body.find("description");
        if (description != write.body.end() && !description->is_null()
            && (!description->is_string() || description->get<std::string>().size() > 1024))
            throw HttpError::badRequest("\"description\" must be a text of at most 1024 characters.");
    }
    const nlohmann::json order = workorder::orderOf(write);
    const std::int64_t orderId = idOf(order.value("id", nlohmann::json()));
    if (write.creating() && write.runs(KindRule::Figures)) {
        // A service line has no margin: without figures of its own it sells
        // at its price, times its quantity.
        nlohmann::json &body = write.body;
        // A null counts as missing. With price 50 and quantity 3 and nothing else sent, the sale
        // price becomes 50 and the amount 150.
        if (!body.contains("salePrice") || body["salePrice"].is_null())
            body["salePrice"] = workorder::writtenNumber(write, "price");
        if (!body.contains("amount") || body["amount"].is_null())
            body["amount"] = money(
                workorder::writtenNumber(write, "price") * workorder::writtenNumber(write, "quantity"));
    }
    RecordStore &store = write.store;
    const std::string &tenant = write.scope.tenantId;
    // Adding or removing a line always shifts the totals. An update that touches only the
    // description does not, so it stays possible on an exported or approved order.
    const bool amounts = write.creating() || write.removing() || workorder::changesMoney(write, "quantity")
        || workorder::changesMoney(write, "price") || workorder::changesMoney(write, "salePrice")
        || workorder::changesMoney(write, "amount");
    if (write.runs(KindRule::Locks)) {
        if (amounts && workorder::exported(store, tenant, write.context, orderId))
            throw HttpError(409, workorder::exportedTotals);
        // The line being removed is still in the count, so 1 means that nothing would be left.
        if (write.removing() && workorder::lineCount(store, tenant, write.context, orderId) == 1)
            throw HttpError(409, "Cannot remove last service! At least one part/service required!");
    }
    // An approved order's totals are the approver's, and with them what
    // its lines add up to.
    if (write.runs(KindRule::Rights) && amounts && order.value("approved", nlohmann::json(false)) == true)
        workorder::requireApprover(write);
    if (write.removing() || !write.runs(KindRule::Rights) || write.holds(workorder::approveRight))
        return;
    // Without the right to price, a line costs what the catalogue says.
    const double price = workorder::writtenNumber(write, "price");
    // On an update any changed price counts as repricing; the catalogue is read only for a new
    // line.
    bool repriced = workorder::changesMoney(write, "price") || workorder::changesMoney(write, "salePrice");
    if (write.creating()) {
        const ListScope services { &store.kinds().get("services"), tenant, {}, 0 };
        const std::int64_t serviceId = idOf(write.valueOf("serviceId"));
        // An id of 0 is not looked up and ends in the same 400 as an id without a record.
        const auto service = serviceId ? store.read(services, serviceId, write.context) : std::nullopt;
        if (!service)
            throw HttpError::badRequest("\"serviceId\" must name a service.");
        // With a catalogue price of 80, a new line at price 80 and sale price 80 passes; a sale
        // price of 90 needs the approver.
        repriced = !workorder::sameMoney(price, numberOf(*service, "price"))
            || !workorder::sameMoney(workorder::writtenNumber(write, "salePrice"), price);
    }
    // The amount must be price times quantity: at price 80 and quantity 2 that is 160, and sending
    // 150 needs the approver.
    const bool reckoned = (write.creating() || write.body.contains("amount"))
        && !workorder::sameMoney(workorder::writtenNumber(write, "amount"),
            money(price * workorder::writtenNumber(write, "quantity")));
    if (repriced || reckoned)
        workorder::requireApprover(write);
}

void WorkOrderServiceRules::stored(const KindWrite &write)
{
    if (!write.runs(KindRule::Figures))
        return;
    // Runs after the write, so the recount sees the lines as they now stand; without an order id
    // there is nothing to recount.
    if (const std::int64_t orderId = idOf(write.valueOf("workOrderId")))
        WorkOrderTotals::recount(write.store, write.scope.tenantId, write.context, orderId);
}

} // namespace localserver
