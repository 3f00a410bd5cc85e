/*
 * Answers what the rules for work orders and their lines ask about a write: may the caller price,
 * is the order linked to QuickBooks, which order does a line name, how many lines are stored, is
 * an amount valid or changed. The lookups read the record store within one tenant, through scopes
 * that mostly come from workOrderScope. Nothing here keeps state or writes records. Refusals leave
 * as HttpError, 403 for a missing right and 400 for bad input, so a rule that relies on them has
 * to call them before the write takes effect.
 */
#include "shop/WorkOrderTerms.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

#include <cmath>

namespace localserver::workorder {
namespace {

constexpr int workOrderItemType = 12; // WORK_ORDER_INVOICE of the QuickBooks links

// The empty third member and the 0 name no owning record. maintenanceOf fills both in its own
// scope to reach the odometers of one truck.
ListScope workOrderScope(RecordStore &store, const std::string &tenantId, const char *path)
{
    return { &store.kinds().get(path), tenantId, {}, 0 };
}

} // namespace

void requireApprover(const KindWrite &write)
{
    if (!write.holds(approveRight))
        throw HttpError::forbidden("You have no right to approve or price work orders.");
}

nlohmann::json qbListId(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId)
{
    ListRequest request;
    request.fields = { "qbListId" };
    // Both conditions are needed: itemId alone would also match a link of another item type that
    // carries the same number.
    request.search = { { "$and",
        nlohmann::json::array({ { { "itemType", { { "$eq", workOrderItemType } } } },
            { { "itemId", { { "$eq", orderId } } } } }) } };
    // A link whose list id is null or no text is passed over, so exported() takes an order with
    // only such links as not exported. The first text found is the answer.
    for (const auto &row : queryRows(store, workOrderScope(store, tenantId, "quickbooks"), request, context))
        if (row.value("qbListId", nlohmann::json()).is_string())
            return row["qbListId"];
    return nullptr;
}

bool exported(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId)
{
    return !qbListId(store, tenantId, context, orderId).is_null();
}

nlohmann::json orderOf(const KindWrite &write)
{
    // An id of 0 skips the read, so a line without a usable order id and one whose order is not
    // found for this tenant end in the same 400.
    const std::int64_t id = orderjson::idOf(write.valueOf("workOrderId"));
    const auto order = id ? write.store.read(workOrderScope(write.store, write.scope.tenantId, "work-orders"),
                           id, write.context)
                          : std::nullopt;
    if (!order)
        throw HttpError::badRequest("\"workOrderId\" must name a work order.");
    return *order;
}

std::size_t lineCount(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId)
{
    // Parts and services are separate kinds, so two queries are added up: 2 parts and 1 service
    // give 3. Only the rows' number matters, hence the single field.
    ListRequest request;
    request.fields = { "id" };
    request.search = { { "workOrderId", { { "$eq", orderId } } } };
    return queryRows(store, workOrderScope(store, tenantId, "work-order-parts"), request, context).size()
        + queryRows(store, workOrderScope(store, tenantId, "work-order-services"), request, context).size();
}

nlohmann::json maintenanceOf(
    RecordStore &store, const std::string &tenantId, const ListContext &context, const nlohmann::json &order)
{
    const nlohmann::json truck = order.value("truckId", nlohmann::json());
    const nlohmann::json trailer = order.value("trailerId", nlohmann::json());
    if (!orderjson::idOf(truck) && !orderjson::idOf(trailer))
        return nullptr;
    const nlohmann::json date = order.value("date", nlohmann::json());
    // The amount rests on the order's stored figures, not on its lines, so these must be up to
    // date before the call: 100.10 and 8.26 give 108.36.
    nlohmann::json record = { { "dateFrom", date }, { "invoiceNumber", order.value("invoiceNumber", nlohmann::json()) },
        { "description", order.value("comments", nlohmann::json()) },
        { "amount", money(numberOf(order, "subtotal") + numberOf(order, "taxTotal")) } };
    // A truck goes before a trailer when the order names both. The trailer's record ends here,
    // without an odometer.
    if (!orderjson::idOf(truck)) {
        record["trailerId"] = trailer;
        return record;
    }
    record["truckId"] = truck;
    // The truck's last reading on or before the day of the work.
    const RecordKind &trucks = store.kinds().get("trucks");
    if (const RecordKind *odometers = store.kinds().findOwned(trucks, "odometers")) {
        ListRequest request;
        request.fields = { "odometer" };
        // Without a text date there is no upper bound, and the truck's newest reading is taken.
        if (date.is_string())
            request.search = { { "date", { { "$lte", date } } } };
        // Newest date first, then the highest id, which settles two readings of one day. With the
        // limit of 1 the front row is the answer: of readings on 1, 5 and 9 May, work done on 6
        // May takes that of 5 May.
        request.sort = { { "date", true }, { "id", true } };
        request.limit = 1;
        const auto rows
            = queryRows(store, { odometers, tenantId, "trucks", orderjson::idOf(truck) }, request, context);
        if (!rows.empty())
            record["odometer"] = rows.front().value("odometer", nlohmann::json());
    }
    return record;
}

double money(double value)
{
    // 12.346 becomes 1234.6, rounds to 1235 and gives 12.35. The result is still a binary double,
    // so amounts are compared with sameMoney and not with ==.
    return std::round(value * 100) / 100;
}

double numberOf(const nlohmann::json &row, const char *key)
{
    // find() on a value that is no object gives end(), so a null row reads as 0 too.
    const auto it = row.find(key);
    return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
}

bool sameMoney(double a, double b)
{
    // Half a cent is the limit: 10.00 and 10.004 are the same, 10.00 and 10.01 are not.
    return std::abs(a - b) < 0.005;
}

double writtenNumber(const KindWrite &write, const char *key)
{
    const nlohmann::json value = write.valueOf(key);
    return value.is_number() ? value.get<double>() : 0.0;
}

bool changesMoney(const KindWrite &write, const char *key)
{
    // Sending the stored amount back is no change, so a client may return a whole line as it read
    // it. A stored amount that is missing counts as 0.
    return write.body.contains(key) && !sameMoney(writtenNumber(write, key), numberOf(write.stored, key));
}

void requireAmounts(const nlohmann::json &body, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const auto it = body.find(key);
        if (it == body.end() || it->is_null())
            continue;
        // The type is tested first because get<double>() throws its own error on a text. A "5" in
        // quotes is refused, 0 passes, and so do an absent key and a null.
        if (!it->is_number() || it->get<double>() < 0)
            throw HttpError::badRequest(std::string("\"") + key + "\" must be a number of 0 or more.");
    }
}

} // namespace localserver::workorder
