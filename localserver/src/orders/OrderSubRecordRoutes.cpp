/*
 * Serves the POST and DELETE requests that change an order together with its stops, charges, bids
 * and movements. subRecordOperation matches the path and method, reads the records concerned and
 * throws an HttpError when the order's state forbids the change. The writes then run in one store
 * transaction that ends with the history entry, and the reply is sent after it. Where stops or
 * movements change, computeMiles runs inside the transaction after those writes, and legsChanged
 * follows the reply. stopsOf supplies the sorted stop list on which moving, LTL handling and route
 * laying depend. A return of false means that no operation here matched and no reply was written.
 */
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/BidKindRules.h"
#include "orders/EmptyMoveDrops.h"
#include "orders/JsonMembers.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderMiles.h"
#include "orders/OrderRoutes.h"
#include "orders/OrderRules.h"
#include "orders/OrderTotals.h"
#include "orders/StopKindRules.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <algorithm>

// The order page's operations on the order's own records: deleting and
// moving stops, attaching and detaching LTL orders, deleting charges,
// approving and rejecting bids and deleting empty moves. Each checks the
// order's rules and writes one history entry.

namespace localserver {
namespace {

using members::idOf;
using members::textOf;

// Builds the 409 used when a request is well formed but the present state of the order or record
// refuses it. Malformed input gets badRequest and a missing record notFound instead.
HttpError orderSubRecordConflict(std::string message)
{
    return { 409, std::move(message) };
}

// Stops in either status are fixed in the trip: the delete branch refuses to remove them and the
// move branch refuses to swap them.
bool isDispatchedOrCheckedIn(const nlohmann::json &stop)
{
    const std::string status = textOf(stop, "status");
    return status == "Dispatched" || status == "CheckedIn";
}

} // namespace

// Returns the stops in trip order, as a copy that later writes do not change. Callers take the
// first and last element as the trip's ends and an element's index as its place.
std::vector<nlohmann::json> OrderRoutes::stopsOf(const std::string &tenantId, std::int64_t orderId)
{
    const RecordKind *orders = m_store.kinds().find("orders");
    ListRequest request;
    // The id breaks ties, so stops that share a priority still come back in the same order on each
    // call.
    request.sort = { { "priority", false }, { "id", false } };
    return queryRows(m_store, { m_store.kinds().findOwned(*orders, "stops"), tenantId, "orders", orderId },
        request, m_companies.of(tenantId).list());
}

bool OrderRoutes::subRecordOperation(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const RecordKind &kind = *target.scope.kind;
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const std::string &tenantId = target.scope.tenantId;
    // Orders belong to no other record, so the owner is empty and its id 0. Every branch below
    // uses this scope to reach the order itself.
    const ListScope orders { m_store.kinds().find("orders"), tenantId, {}, 0 };
    const auto company = m_companies.of(tenantId);
    // These two get the request first. When either returns true it has been dealt with, and
    // nothing below may run.
    if (dispatchInfo(target, req, res) || tenderOperation(session, target, req, res))
        return true;

    // orders/<id>/add-ltl, orders/<id>/delete-ltl {"ltlOrderId"}
    if (!kind.owned && kind.path == "orders" && rest.size() == 2 && method == "POST"
        && (rest[1] == "add-ltl" || rest[1] == "delete-ltl")) {
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        if (!id)
            return false;
        const nlohmann::json general = order(orders, id);
        const BodyReading value = BodyReading::of(req);
        // A body that is not a JSON object yields 0, just like an id that is absent, and both end
        // in the bad request below.
        const std::int64_t ltlId = value.is_object() ? idOf(value.picked({ "ltlOrderId" }), "ltlOrderId") : 0;
        if (!ltlId)
            throw HttpError::badRequest("\"ltlOrderId\" must name an order.");
        const nlohmann::json ltl = order(orders, ltlId);
        const bool add = rest[1] == "add-ltl";
        const std::string status = textOf(ltl, "status");
        if (add) {
            if (ltlId == id)
                throw orderSubRecordConflict("An order cannot carry itself.");
            // The key is tested first because reading a missing key from a const JSON object is
            // undefined. The flag must be the boolean true; the number 1 or the text "true" is
            // refused.
            if (!ltl.contains("ltl") || ltl["ltl"] != true)
                throw orderSubRecordConflict("Order " + textOf(ltl, "orderNumber") + " is no LTL order.");
            if (status != "Unassigned" && status != "Assigned")
                throw orderSubRecordConflict("Only an Unassigned or Assigned LTL order can be added.");
            // This also refuses adding the same LTL order twice to one general order, which would
            // copy its stops a second time.
            if (idOf(ltl, "generalOrderId"))
                throw orderSubRecordConflict(
                    "Order " + textOf(ltl, "orderNumber") + " is already on a general order.");
            if (idOf(ltl, "carrierId"))
                throw orderSubRecordConflict("Order " + textOf(ltl, "orderNumber") + " has a carrier.");
        } else if (idOf(ltl, "generalOrderId") != id) {
            // An LTL order on no general order is refused here too: its link reads as 0, and id is
            // known to be nonzero.
            throw orderSubRecordConflict("Order " + textOf(ltl, "orderNumber") + " is not on this order.");
        }
        // The stops written below belong to the general order. The LTL order keeps its own stops,
        // whether it is added or removed.
        const ListScope stops { m_store.kinds().findOwned(*orders.kind, "stops"), tenantId, "orders", id };
        m_store.transaction([&] {
            // Adding stores the general order's id on the LTL order; removing stores null, which
            // lets a later add pass the check above.
            m_store.update(orders, ltlId,
                { { "generalOrderId", add ? nlohmann::json(id) : nlohmann::json() } }, company.list(),
                OrderKindRules::action(target.author));
            if (add) {
                // The LTL order's pickup and delivery become stops of this trip.
                std::int64_t priority = 500000;
                // Starting at 500000 puts the new stops behind those numbered by a move, which
                // count 0, 10, 20. Each copied stop takes the next number, so pickup 500000 stays
                // ahead of delivery 500001. A second LTL order starts at 500000 again, and the ids
                // then decide between equal numbers.
                for (const auto &stop : stopsOf(tenantId, ltlId)) {
                    const std::string type = textOf(stop, "type");
                    if (type != "OrderPickup" && type != "OrderDelivery")
                        continue;
                    // Fields the LTL stop lacks are stored as null. The ltlOrderId marks where the
                    // stop came from, and removal finds its stops by that mark.
                    m_store.create(stops,
                        { { "type", type == "OrderPickup" ? "LTLPickup" : "LTLDelivery" },
                            { "locationId", stop.value("locationId", nlohmann::json()) },
                            { "scheduledDateFrom", stop.value("scheduledDateFrom", nlohmann::json()) },
                            { "scheduledDateTo", stop.value("scheduledDateTo", nlohmann::json()) },
                            { "ltlOrderId", ltlId }, { "priority", priority++ } },
                        company.list(), StopKindRules::linking(target.author));
                }
            } else {
                for (const auto &stop : stopsOf(tenantId, id))
                    if (idOf(stop, "ltlOrderId") == ltlId)
                        m_store.remove(stops, idOf(stop, "id"), &target.author);
            }
            // The planned load runs over the trip's stops as they are now:
            // its route, miles and states are laid again.
            const ListScope movements { m_store.kinds().findOwned(*orders.kind, "movements"), tenantId,
                "orders", id };
            ListRequest byPriority;
            byPriority.sort = { { "priority", false }, { "id", false } };
            std::vector<nlohmann::json> loaded;
            for (const auto &movement : queryRows(m_store, movements, byPriority, company.list()))
                if (textOf(movement, "status") == "Loaded")
                    loaded.push_back(movement);
            // Read again here, after the stops were created or removed, since the route must cover
            // the new list.
            const auto trip = stopsOf(tenantId, id);
            // Only a single Loaded movement can stand for the whole trip; with two or more, none
            // is relaid. A locked movement keeps its route, and a route needs at least two stops.
            if (loaded.size() == 1 && !members::flagOf(loaded.front(), "locked") && trip.size() > 1) {
                std::vector<std::int64_t> places;
                for (const auto &stop : trip)
                    places.push_back(idOf(stop, "locationId"));
                nlohmann::json relaid = OrderMiles::route(m_store, tenantId, places, company.list());
                // update overwrites keys of the same name in the route's result, so the values
                // listed here win. The ends come from the sorted trip: with stops at 0, 10, 500000
                // and 500001, the movement now ends at the LTL delivery with 500001.
                relaid.update({ { "orderStopId", idOf(trip.front(), "id") },
                    { "orderStopEndId", idOf(trip.back(), "id") },
                    { "locationId", trip.front().value("locationId", nlohmann::json()) },
                    { "locationEndId", trip.back().value("locationId", nlohmann::json()) },
                    // What the old route stored is no longer its route.
                    { "legs", nlohmann::json::array() }, { "pointsDistance", nlohmann::json::array() },
                    { "milesPerState", nlohmann::json::array() }, { "polyline", "" },
                    { "pointDistance", nullptr }, { "calculatedBy", nullptr } });
                m_store.update(movements, idOf(loaded.front(), "id"), relaid, company.list(),
                    MovementKindRules::booking(target.author));
            }
            // Must follow the stop and movement writes, so that the miles are worked out from the
            // new trip.
            computeMiles(orders, id);
            writeHistory(orders, id, session.userId, "MovementEdit",
                (add ? "Added LTL order " : "Removed LTL order ") + textOf(ltl, "orderNumber"));
        });
        sendOrder(orders, id, 200, res);
        legsChanged(tenantId, id);
        (void)general;
        return true;
    }

    // From here on the target is a record owned by an order: ownerId names the order and rest[0]
    // the record.
    if (!kind.owned || target.scope.ownerKind != "orders")
        return false;
    const std::int64_t orderId = target.scope.ownerId;
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    // Requests on the collection itself, with nothing after its name, also leave here for the
    // caller to handle.
    if (!id)
        return false;

    if (kind.path == "stops"
        && ((method == "DELETE" && rest.size() == 1)
            || (method == "POST" && rest.size() == 2 && (rest[1] == "move-up" || rest[1] == "move-down")))) {
        const nlohmann::json stored = order(orders, orderId);
        // A delete meets the stop's own rules (StopKindRules), which refuse
        // it for the order's state as the order's delete does; its stops
        // still move once it is invoiced.
        if (method != "DELETE" && !OrderRules::stopsEditable(textOf(stored, "status")))
            throw orderSubRecordConflict(
                "The order is " + textOf(stored, "status") + " and its stops can no longer be changed.");
        const std::vector<nlohmann::json> stops = stopsOf(tenantId, orderId);
        // The stop is looked up in the order's own list, as its neighbours matter for a move. A
        // stop of another order is therefore not found.
        const auto at = std::find_if(
            stops.begin(), stops.end(), [id](const nlohmann::json &stop) { return idOf(stop, "id") == id; });
        if (at == stops.end())
            throw HttpError::notFound("No stops record " + rest[0] + ".");
        const nlohmann::json &stop = *at;
        const std::string type = textOf(stop, "type");
        if (method == "DELETE") {
            if (type == "OrderPickup" || type == "OrderDelivery")
                throw orderSubRecordConflict("The order's own pickup and delivery stay on it.");
            if (isDispatchedOrCheckedIn(stop))
                throw orderSubRecordConflict("A dispatched or checked in stop cannot be deleted.");
            m_store.transaction([&] {
                m_store.remove(target.scope, id, &target.author);
                computeMiles(orders, orderId);
                writeHistory(orders, orderId, session.userId, "MovementEdit", "Stop deleted");
            });
            sendJson(res, 200, { { "id", id } });
            legsChanged(tenantId, orderId);
            return true;
        }
        const bool up = rest[1] == "move-up";
        const std::ptrdiff_t position = at - stops.begin();
        // The index is signed, so moving up from position 0 gives -1, which the range check
        // catches instead of wrapping to a huge number.
        const std::ptrdiff_t other = up ? position - 1 : position + 1;
        if (other < 0 || other >= std::ptrdiff_t(stops.size()))
            throw orderSubRecordConflict(
                up ? "The first stop cannot move up." : "The last stop cannot move down.");
        const nlohmann::json &neighbour = stops[std::size_t(other)];
        // A swap changes the place of both stops, so neither may be fixed.
        if (isDispatchedOrCheckedIn(stop) || isDispatchedOrCheckedIn(neighbour))
            throw orderSubRecordConflict("A dispatched or checked in stop keeps its place.");
        // Priorities are made distinct along the list, then the two swap.
        m_store.transaction([&] {
            // All stops are renumbered, because swapping two equal priorities would change
            // nothing. With four stops, moving index 2 up gives position 2 and other 1, so the
            // list gets 0, 20, 10, 30. Stops outside the pair keep their place, dispatched ones
            // included.
            for (std::size_t i = 0; i < stops.size(); ++i) {
                std::int64_t priority = std::int64_t(i) * 10;
                if (std::ptrdiff_t(i) == position)
                    priority = other * 10;
                else if (std::ptrdiff_t(i) == other)
                    priority = position * 10;
                m_store.update(
                    target.scope, idOf(stops[i], "id"), { { "priority", priority } }, company.list());
            }
            computeMiles(orders, orderId);
            writeHistory(
                orders, orderId, session.userId, "MovementEdit", up ? "Stop moved up" : "Stop moved down");
        });
        sendJson(res, 200, { { "id", id } });
        legsChanged(tenantId, orderId);
        return true;
    }

    if (kind.path == "charges" && method == "DELETE" && rest.size() == 1) {
        // Read before the removal, because the history entry quotes the description of the deleted
        // charge.
        const auto charge = m_store.read(target.scope, id, company.list());
        if (!charge)
            throw HttpError::notFound("No charges record " + rest[0] + ".");
        m_store.transaction([&] {
            m_store.remove(target.scope, id, &target.author);
            writeHistory(orders, orderId, session.userId, "Accessorial",
                "Charge deleted: " + textOf(*charge, "description"));
        });
        sendJson(res, 200, { { "id", id } });
        return true;
    }

    if (kind.path == "bids" && method == "POST" && rest.size() == 2
        && (rest[1] == "approve" || rest[1] == "reject")) {
        const nlohmann::json stored = order(orders, orderId);
        const auto bid = m_store.read(target.scope, id, company.list());
        if (!bid)
            throw HttpError::notFound("No bids record " + rest[0] + ".");
        const bool approve = rest[1] == "approve";
        // An empty object means that the order itself is left alone, as when a bid that was not
        // approved is rejected.
        nlohmann::json changes = nlohmann::json::object();
        if (approve) {
            if (textOf(stored, "status") != "Unassigned")
                throw orderSubRecordConflict("A bid is approved on an Unassigned order only.");
            // Approval hands the order to the bid's carrier, with the bid's price as payUnit. A
            // field the bid lacks is written as null.
            changes = { { "carrierId", bid->value("carrierId", nlohmann::json()) },
                { "payUnit", bid->value("price", nlohmann::json()) }, { "status", "Assigned" } };
        } else if (textOf(*bid, "status") == "Approved") {
            // Rejecting the approved bid takes its carrier off the order and opens it for another
            // approval, which requires Unassigned.
            changes = { { "carrierId", nullptr }, { "status", "Unassigned" } };
        }
        m_store.transaction([&] {
            if (approve) {
                // One approved bid per order.
                for (const auto &row : queryRows(m_store, target.scope, ListRequest {}, company.list()))
                    if (textOf(row, "status") == "Approved")
                        m_store.update(target.scope, idOf(row, "id"), { { "status", "Unapproved" } },
                            company.list(), BidKindRules::deciding(target.author));
            }
            // Must come after the loop above. If this bid was already Approved, the loop sets it
            // to Unapproved and this line restores it; in the reverse order it would end
            // Unapproved.
            m_store.update(target.scope, id, { { "status", approve ? "Approved" : "Rejected" } },
                company.list(), BidKindRules::deciding(target.author));
            if (!changes.empty())
                m_store.update(
                    orders, orderId, changes, company.list(), OrderKindRules::biddingOn(target.author));
            writeHistory(orders, orderId, session.userId, approve ? "PreAssign" : "Unassign",
                approve ? "Bid approved" : "Bid rejected");
        });
        // Read again after the transaction, since the earlier copy still holds the old status.
        sendJson(res, 200, *m_store.read(target.scope, id, company.list()));
        return true;
    }

    if (kind.path == "movements" && method == "POST" && rest.size() == 2 && rest[1] == "delete-empty-move") {
        const auto movement = m_store.read(target.scope, id, company.list());
        if (!movement)
            throw HttpError::notFound("No movements record " + rest[0] + ".");
        if (textOf(*movement, "status") != "Empty")
            throw orderSubRecordConflict("Only an empty move can be deleted.");
        // A move without the key counts as not locked; the contains test must precede the lookup.
        if (movement->contains("locked") && (*movement)["locked"] == true)
            throw orderSubRecordConflict("The empty move has been dispatched.");
        m_store.transaction([&] {
            // Runs before the removal, while the movement it is given by id still exists.
            EmptyMoveDrops::takeBack(m_store, tenantId, id, target.author, company.list());
            m_store.remove(target.scope, id, &target.author);
            computeMiles(orders, orderId);
            writeHistory(orders, orderId, session.userId, "EmptyMove", "Empty move deleted");
        });
        sendJson(res, 200, { { "id", id } });
        legsChanged(tenantId, orderId);
        return true;
    }
    return false;
}

} // namespace localserver
