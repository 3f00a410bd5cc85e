/*
 * Guards the part catalogue by the user's rights and answers the part pages' stock and
 * cross-reference lists. answer() only asks for the right a request needs and leaves the storing
 * to the record routes, while registerOn() adds handlers that answer in full. Those handlers check
 * the right first, then that the part exists in the session's tenant, and then read or write
 * through the record store. stock() sums the order lines at each request, and links() relies on
 * each link being stored from both sides.
 */
#include "shop/PartRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <map>
#include <utility>

namespace localserver {
namespace {

constexpr int partAddRight = 134;
constexpr int partEditRight = 135;
constexpr int partDeleteRight = 136;
constexpr int partViewRight = 137;

} // namespace

// The email stays empty when the account is not found; the write still carries the user's id.
ChangeAuthor PartRoutes::author(const Session &session) const
{
    const auto user = m_accounts.userById(session.userId);
    return { session.userId, user ? user->email : std::string() };
}

// A user without a membership in the session's tenant is refused before any right is looked at; an
// administrator passes without holding the right. The word in what completes the sentence: "add"
// gives "You have no right to add parts."
void PartRoutes::requireRight(const Session &session, int right, const char *what) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator
            && !StaffAccounts::hasRight(member->rights, right)))
        throw HttpError::forbidden(std::string("You have no right to ") + what + " parts.");
}

// Refuses by throwing and otherwise returns false, so that the record routes go on with the
// request. The function returned holds this object's address, so the object must outlive the
// routes that use it.
RecordRoutes::Extension PartRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        // Parts reached under an owner's path, and records of other kinds, are left to their own
        // checks.
        if (!target.ownerPath.empty() || target.scope.kind->path != "parts")
            return false;
        const std::string &method = req.method;
        // rest holds what follows "parts" in the path: nothing for POST parts, one entry for PUT
        // parts/7.
        const bool creating = method == "POST" && target.rest.empty();
        const bool changing = (method == "PUT" || method == "PATCH") && target.rest.size() == 1;
        if (creating)
            requireRight(session, partAddRight, "add");
        else if (changing)
            requireRight(session, partEditRight, "edit");
        else if (method == "DELETE" && target.rest.size() == 1)
            requireRight(session, partDeleteRight, "delete");
        else if (method == "GET" && !target.rest.empty() && target.rest[0] != "list")
            // The lists also serve the part search of the work, stock and
            // transition orders, whose users hold those orders' rights.
            requireRight(session, partViewRight, "view");
        return false; // the record routes store it, with the part's rules
    };
}

// Every read and write of this class takes its scope from here, which binds it to the session's
// tenant.
ListScope PartRoutes::scope(const Session &session, const char *path) const
{
    return { &m_store.kinds().get(path), session.tenantId, {}, 0 };
}

// An id of 0 is refused without asking the store. A part of another tenant gets the same 404 as
// one that does not exist.
void PartRoutes::requirePart(const Session &session, std::int64_t id)
{
    if (!id || !m_store.exists(scope(session, "parts"), id))
        throw HttpError::notFound("No parts record " + std::to_string(id) + ".");
}

// Reading the rows whose "partId" is this part is enough, since the link's rules store the
// mirrored row too. The "id" given out is the other part's, not the link's own, and it is what the
// DELETE path expects back.
nlohmann::json PartRoutes::links(const Session &session, std::int64_t partId)
{
    ListRequest request;
    request.fields = { "id", "otherId", "other.make", "other.name", "other.partNumber", "other.barcode",
        "other.quantitySum" };
    request.sort = { { "otherId", true } };
    request.search = { { "partId", { { "$eq", partId } } } };
    // Made an array at once, so that a part without links answers [] and not null.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &row : queryRows(m_store, scope(session, "part-cross-references"), request,
             m_companies.of(session.tenantId).list()))
        rows.push_back({ { "id", row.value("otherId", nlohmann::json()) },
            { "partId", row.value("otherId", nlohmann::json()) },
            { "partMake", row.value("other.make", nlohmann::json()) },
            { "partName", row.value("other.name", nlohmann::json()) },
            { "partNumber", row.value("other.partNumber", nlohmann::json()) },
            { "partBarcode", row.value("other.barcode", nlohmann::json()) },
            { "quantity", row.value("other.quantitySum", nlohmann::json()) } });
    return rows;
}

// Adds up signed lines: with 10 in stock, 5 from a stock order, 3 moved away and 2 used by a work
// order, the warehouse shows 10 + 5 - 3 - 2 = 10. PartUnits::inWarehouse() takes the same four
// kinds with the same signs for a serial number, so a change here belongs there too.
nlohmann::json PartRoutes::stock(const Session &session, std::int64_t partId)
{
    const auto context = m_companies.of(session.tenantId).list();
    // Units by warehouse and serial number.
    std::map<std::pair<std::int64_t, std::string>, double> units;
    // A line whose warehouse is unknown is left out, one without a serial number counts under "",
    // and one without a numeric quantity adds 0.
    const auto add = [&](const char *path, const char *warehouseField, double sign) {
        ListRequest request;
        request.fields = { warehouseField, "serialNumber", "quantity" };
        request.search = { { "partId", { { "$eq", partId } } } };
        for (const auto &row : queryRows(m_store, scope(session, path), request, context)) {
            const std::int64_t warehouse = orderjson::idOf(row.value(warehouseField, nlohmann::json()));
            const auto serial = row.find("serialNumber");
            const auto quantity = row.find("quantity");
            if (warehouse)
                units[{
                    warehouse, serial != row.end() && serial->is_string() ? serial->get<std::string>() : "" }]
                    += sign * (quantity != row.end() && quantity->is_number() ? quantity->get<double>() : 0);
        }
    };
    add("part-stock", "warehouseId", 1);
    add("stock-order-parts", "order.warehouseId", 1);
    // A transition order is read twice, once for each end: 3 units moved from warehouse 1 to 2 add
    // 3 to warehouse 2 and take 3 from warehouse 1.
    add("transition-order-parts", "order.warehouseToId", 1);
    add("transition-order-parts", "order.warehouseFromId", -1);
    // What work orders used is gone from their warehouse, as the part's
    // quantity counts it.
    add("work-order-parts", "order.warehouseId", -1);
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &[key, quantity] : units) {
        // Warehouses that come out even are not listed; a sum below 0 is.
        if (quantity == 0)
            continue;
        // The name is null when the warehouse's record cannot be read, so that its units still
        // show.
        const auto warehouse = m_store.read(scope(session, "warehouses"), key.first, context);
        // This "id" is a running number from 1 within the answer, not a stored id; the rows follow
        // the map's order, by warehouse and then by serial number.
        rows.push_back({ { "id", rows.size() + 1 }, { "warehouseId", key.first },
            { "warehouseName", warehouse ? warehouse->value("name", nlohmann::json()) : nlohmann::json() },
            { "quantity", quantity }, { "serialNumber", key.second } });
    }
    return rows;
}

// Has to run before the record paths are registered, as these paths lie under the same names.
void PartRoutes::registerOn(Api &api)
{
    // The part's units per warehouse and serial number, as the Items tab lists them.
    const auto items = [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
        // The right is asked before the part is looked up, so a user without it gets 403 whether
        // or not the part exists.
        requireRight(session, partViewRight, "view");
        const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
        requirePart(session, id);
        const nlohmann::json rows = stock(session, id);
        sendJson(res, 200, { { "items", rows }, { "total", rows.size() } });
    };
    // The number in this path is the part's id, although it follows "warehouses".
    api.get("warehouses/(\\d+)/parts", items);
    api.get("warehouses/(\\d+)/parts/list", items);
    const auto list = [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
        requireRight(session, partViewRight, "view");
        const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
        requirePart(session, id);
        const nlohmann::json rows = links(session, id);
        sendJson(res, 200, { { "items", rows }, { "total", rows.size() } });
    };
    api.get("parts/(\\d+)/cross-reference-parts", list);
    api.get("parts/(\\d+)/cross-reference-parts/list", list);
    // The other part the path's part stands in for.
    api.post("parts/(\\d+)/cross-reference-parts",
        BodyShape::of(
            { body::optional("id", body::id("parts")), body::optional("partId", body::id("parts")) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, partEditRight, "edit");
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            requirePart(session, id);
            // The body may also carry "partId", but only "id" is read: the path decides which part
            // is linked.
            const std::int64_t other = orderjson::idOf(orderjson::bodyOf(req).value("id", nlohmann::json()));
            // The link's rules refuse the same cases, but would name "otherId", which this body
            // does not have.
            if (!other || other == id || !m_store.exists(scope(session, "parts"), other))
                throw HttpError::badRequest("\"id\" must name another part.");
            const auto context = m_companies.of(session.tenantId).list();
            // Handing over the author makes this a user's write, for which the link's rules run:
            // they refuse a linked pair with 409 and store the other side.
            const ChangeAuthor writer = author(session);
            // One side: the link's rules keep the other.
            m_store.transaction([&] {
                m_store.create(scope(session, "part-cross-references"),
                    { { "partId", id }, { "otherId", other } }, context, &writer);
            });
            sendJson(res, 200, { { "id", other }, { "partId", id } });
        });
    api.del("parts/(\\d+)/cross-reference-parts/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, partEditRight, "edit");
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            const std::int64_t other = RecordRoutes::parseId(req.matches[2]);
            requirePart(session, id);
            ListRequest request;
            request.fields = { "id" };
            // Matches the link from either side, as part to other or other to part.
            request.search = { { "$or",
                nlohmann::json::array({ { { "$and",
                                            nlohmann::json::array({ { { "partId", { { "$eq", id } } } },
                                                { { "otherId", { { "$eq", other } } } } }) } },
                    { { "$and",
                        nlohmann::json::array({ { { "partId", { { "$eq", other } } } },
                            { { "otherId", { { "$eq", id } } } } }) } } }) } };
            const auto found = queryRows(m_store, scope(session, "part-cross-references"), request,
                m_companies.of(session.tenantId).list());
            if (found.empty())
                throw HttpError::notFound("The parts are not cross-referenced.");
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                // Removing the first row found is enough, since the link's rules remove its
                // mirror.
                m_store.remove(scope(session, "part-cross-references"),
                    found.front()["id"].get<std::int64_t>(), &writer);
            });
            sendJson(res, 200, { { "id", other } });
        });
}

// The router calls answer() for these shapes only, so a new check there also needs its shape here.
// For "parts/:id/counters" the first entry after "parts" is the id and not "list", so it asks for
// the view right as well.
std::vector<RecordShape> PartRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "parts", ShapeRights::kindAdd(), a },
        { "PUT", "parts/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "parts/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "parts/:id", ShapeRights::kindRemove(), a },
        // The lists also serve the part search of the work, stock and
        // transition orders; a part itself is read on the stock pages.
        { "GET", "parts/:id", ShapeRights::named({ "PartView" }), a },
        { "GET", "parts/:id/counters", ShapeRights::named({ "PartView" }), a },
    };
}

} // namespace localserver
