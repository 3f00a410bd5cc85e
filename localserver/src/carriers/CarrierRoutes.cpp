/*
 * Adds the right checks of carriers and the paths below a carrier to the generic record routes.
 * shapes() binds each path to the handler from answer(), which passes carrier paths to carrier();
 * that one hands deeper paths to subRecord(), which serves lists through listOf(). A handler
 * returns true once it has written the response and false to leave the request to the generic way;
 * refusals are thrown as HttpError. The handlers capture this object, so it must outlive them.
 */
#include "carriers/CarrierRoutes.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "users/StaffAccounts.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <array>
#include <map>
#include <string_view>

namespace localserver {
namespace {

constexpr const char *carrierRefused = "You do not have permission to perform the action";

// The records under a carrier, by their segment: the kind that keeps them.
const std::map<std::string, std::string, std::less<>> &subKinds()
{
    // shapes() builds its paths from this map, so a new entry gets routes as well; "settlements"
    // is singled out by name there and in subRecord().
    static const std::map<std::string, std::string, std::less<>> kinds
        = { { "contacts", "carrier-contacts" }, { "insurance", "carrier-insurance" },
              { "charges", "carrier-charges" }, { "settlements", "settlements" } };
    return kinds;
}

BodyReading carrierBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

// Gives 0 for a missing or non-integer value, which can not equal the id of the carrier in the
// path.
std::int64_t carrierIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned())
        return std::int64_t(value.get<std::uint64_t>());
    return 0;
}

// The client's search is joined with $and rather than merged, so it can narrow the list but not
// leave the carrier: with id 7, a search for "carrierId" 9 asks for both and matches nothing.
nlohmann::json withCondition(nlohmann::json search, const std::string &key, std::int64_t id)
{
    nlohmann::json own = { { key, { { "$eq", id } } } };
    if (search.is_null() || (search.is_object() && search.empty()))
        return own;
    return { { "$and", nlohmann::json::array({ std::move(own), std::move(search) }) } };
}

} // namespace

// An administrator passes whatever the rights say; a user without a membership in the session's
// tenant has none.
bool CarrierRoutes::hasRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

RecordRoutes::Extension CarrierRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty())
            return false;
        const std::string &path = target.scope.kind->path;
        // A settlement goes the drivers' way, which checks the right; the
        // settlement's rules release what it paid.
        return path == "carriers" && carrier(session, target, req, res);
    };
}

// Writes to the carrier itself are only checked for the right here and then returned as false for
// the generic way to store. Paths below it go on to subRecord().
bool CarrierRoutes::carrier(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const bool writing = method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
    if (rest.empty()) {
        if (method != "POST")
            return false;
        if (!hasRight(session, carrierEditRight))
            throw HttpError::forbidden(carrierRefused);
        return false; // stored the generic way, under the carrier's rules
    }
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1) {
        if (!writing)
            return false;
        if (!hasRight(session, carrierEditRight))
            throw HttpError::forbidden(carrierRefused);
        return false;
    }
    if (subKinds().find(rest[1]) == subKinds().end())
        return false;
    // Without this an unknown carrier would answer with an empty list instead of 404.
    if (!m_store.exists(target.scope, id))
        throw HttpError::notFound("No carriers record " + rest[0] + ".");
    return subRecord(session, target, id, req, res);
}

void CarrierRoutes::listOf(const RecordTarget &target, const std::string &kind, const std::string &key,
    std::int64_t carrierId, const httplib::Request &req, httplib::Response &res)
{
    const ListScope scope { &m_store.kinds().get(kind), target.scope.tenantId, {}, 0 };
    ListRequest request = ListRequest::fromQuery(req);
    // The condition is added after the query is read, so paging and filters from the client apply
    // within this carrier's records.
    request.search = withCondition(std::move(request.search), key, carrierId);
    res.body.clear();
    // The list is written straight into the response body as text, so the status and content type
    // are set by hand below.
    m_store.lists().writeList(scope, request, m_companies.of(target.scope.tenantId).list(), res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

// Serves what follows "carriers/<id>/": for carriers/7/contacts/12 the segment is "contacts" and
// the rest is "12". An empty rest means the collection, a single id one record of it.
bool CarrierRoutes::subRecord(const Session &session, const RecordTarget &target, std::int64_t carrierId,
    const httplib::Request &req, httplib::Response &res)
{
    const std::string &segment = target.rest[1];
    const std::string &kindPath = subKinds().find(segment)->second;
    const std::vector<std::string> rest(target.rest.begin() + 2, target.rest.end());
    const std::string &method = req.method;
    const bool read = method == "GET" || method == "HEAD";
    // "contacts", "contacts/list" and "contacts/list/search" all give the list. This must come
    // before the id is parsed, as "list" is no id.
    if (read && (rest.empty() || (rest[0] == "list" && rest.size() <= 2))) {
        listOf(target, kindPath, "carrierId", carrierId, req, res);
        return true;
    }
    if (segment == "settlements")
        return false;

    RecordTarget sub = target;
    sub.scope = { &m_store.kinds().get(kindPath), target.scope.tenantId, {}, 0 };
    sub.rest = rest;
    const auto context = m_companies.of(target.scope.tenantId).list();
    // Id 0 stands for the collection when the rest is empty; with anything left in the path it
    // means no record id, and the request is passed on.
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (!rest.empty() && !id)
        return false;
    std::optional<nlohmann::json> stored;
    if (id) {
        stored = m_store.read(sub.scope, id, context);
        // A contact of carrier 9 asked for under carrier 7 gets the same 404 as one that does not
        // exist. Reads, updates and deletes all pass this check.
        if (!stored || carrierIdOf(stored->value("carrierId", nlohmann::json())) != carrierId)
            throw HttpError::notFound(
                "No " + segment + " record " + rest[0] + " of carrier " + std::to_string(carrierId) + ".");
    }
    if (read) {
        if (!id)
            return false;
        sendJson(res, 200, m_records.readRecord(sub, id, req));
        return true;
    }
    const bool charges = segment == "charges";
    // Charges are open to either right, so someone who runs settlements can book them without
    // being able to edit carriers.
    if (!(hasRight(session, carrierEditRight) || (charges && hasRight(session, settlementsRight))))
        throw HttpError::forbidden(carrierRefused);
    const bool creating = rest.empty() && method == "POST";
    const bool updating = id && (method == "PUT" || method == "PATCH");
    const bool removing = id && method == "DELETE";
    if (!creating && !updating && !removing)
        return false;
    if (removing) {
        // The change is passed on after the transaction has returned, not from inside it.
        m_store.transaction([&] { m_store.remove(sub.scope, id, &sub.author); });
        m_records.changed(sub.scope, { { "id", id } });
        sendJson(res, 200, { { "id", id } });
        return true;
    }

    // The kinds' rules check each record (and keep one primary contact).
    nlohmann::json body = carrierBodyOf(req).json();
    // The record and its carrier are the path's.
    if (id)
        recordid::requireSameAsPath(body, "id", id);
    // The check needs the body as the client sent it, so it stands before the lines that overwrite
    // "carrierId" and drop "id".
    recordid::requireSameAsPath(body, "carrierId", carrierId);
    body.erase("id");
    // Set on updates too, so a record can not be moved to another carrier by this path.
    body["carrierId"] = carrierId;
    // Non-zero selects the update; 0 selects the create, which puts the new id here for the read
    // below.
    std::int64_t saved = id;
    m_store.transaction([&] {
        if (saved)
            m_store.update(sub.scope, saved, body, context, &sub.author);
        else
            saved = m_store.create(sub.scope, body, context, &sub.author);
    });
    // Read back rather than echoed, because the rules may alter the body: a charge sent with type
    // 2 is answered with "Reimbursement".
    const nlohmann::json record = *m_store.read(sub.scope, saved, context);
    m_records.changed(sub.scope, record);
    sendJson(res, creating ? 201 : 200, record);
    return true;
}

// The first five shapes end in a false from the handler, after a right check in the case of
// carriers. The loop then adds the paths that subRecord() answers.
std::vector<RecordShape> CarrierRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "DELETE", "settlements/:id", ShapeRights::kindRemove(), a },
        { "POST", "carriers", ShapeRights::kindAdd(), a },
        { "PUT", "carriers/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "carriers/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "carriers/:id", ShapeRights::kindRemove(), a },
    };
    // The carrier page's tabs; its settlements tab is shown with the right
    // to view settlements, and its charges are booked by the pay runs too.
    for (const auto &[segment, kind] : subKinds()) {
        const std::string base = "carriers/:id/" + segment;
        const bool settlements = segment == "settlements";
        const ShapeRights read
            = settlements ? ShapeRights::named({ "SettlementView" }) : ShapeRights::kindView();
        for (const std::string &shape : { base, base + "/list", base + "/list/search" })
            shapes.push_back({ "GET", shape, read, a });
        // Settlements get the three list paths and nothing more, in step with subRecord(), which
        // returns false for the rest.
        if (settlements)
            continue;
        // subRecord() tests these rights again by number, so a change here needs the same change
        // there.
        const ShapeRights write = segment == "charges" ? ShapeRights::named({ "CarrierEdit", "Settlements" })
                                                       : ShapeRights::named({ "CarrierEdit" });
        // A contact, a policy or a charge is the record of its own kind,
        // stored through the store under that kind's rules (the path names
        // its carrier).
        shapes.push_back({ "GET", base + "/:id", read, a });
        shapes.push_back({ "POST", base, write, a, BodyShape::record() });
        for (const char *method : { "PUT", "PATCH" })
            shapes.push_back({ method, base + "/:id", write, a, BodyShape::record() });
        shapes.push_back({ "DELETE", base + "/:id", write, a });
    }
    return shapes;
}

} // namespace localserver
