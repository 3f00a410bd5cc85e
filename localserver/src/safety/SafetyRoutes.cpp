/*
 * Answers requests on inspections, their violations and linked tickets, on tickets, and on the
 * inspections of trucks and trailers. The extension from answer() picks a handler by the target's
 * kind and owner; a handler returns true once it has written the response and false to leave the
 * request to the generic routes. Plain writes are thus only checked for rights here, while ticket
 * links, the linked ticket list and multipart vehicle inspections are carried out in full.
 * Refusals leave as exceptions, so the rights check has to come before any reading or storing.
 */
#include "safety/SafetyRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace localserver {
namespace {

constexpr int ticketsAdd = 159;
constexpr int ticketsEdit = 160;
constexpr int inspectionsAdd = 167;
constexpr int inspectionsEdit = 168;

// The text of a form part; none when the part is absent.
std::optional<std::string> formText(const httplib::Request &req, const char *name)
{
    // A part with a file name is an upload, not a field, and counts as absent. A part that is
    // present but empty still gives an empty string.
    const auto it = req.files.find(name);
    if (it == req.files.end() || !it->second.filename.empty())
        return std::nullopt;
    return it->second.content;
}

} // namespace

RecordRoutes::Extension SafetyRoutes::answer()
{
    // The lambda captures this, so the SafetyRoutes object must outlive every extension and shape
    // made from it.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        // Two kinds share the path "inspections": the roadside one has no owner, the other belongs
        // to a truck or trailer. Testing owned keeps them apart.
        if (!kind.owned && kind.path == "inspections")
            return inspections(session, target, req, res);
        if (kind.owned && kind.path == "violations" && target.scope.ownerKind == "inspections")
            return violations(session, req);
        if (!kind.owned && kind.path == "tickets")
            return tickets(session, target, req);
        if (kind.owned && kind.path == "inspections"
            && (target.scope.ownerKind == "trucks" || target.scope.ownerKind == "trailers"))
            return fleetInspection(session, target, req, res);
        return false;
    };
}

ListScope SafetyRoutes::scopeOf(const std::string &tenantId, const std::string &path) const
{
    // The empty owner and the 0 make this a scope of records that stand on their own, not under
    // another record.
    return { m_store.kinds().find(path), tenantId, {}, 0 };
}

bool SafetyRoutes::inspections(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    // 0 stands for no usable id; linkTicket answers it with 404.
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (rest.size() == 3 && rest[1] == "tickets" && (method == "POST" || method == "DELETE")) {
        fleetright::require(m_accounts, session, inspectionsEdit, "edit inspections");
        linkTicket(target, id, rest[2], method == "POST", res);
        return true;
    }
    if (rest.size() == 3 && rest[1] == "tickets" && rest[2] == "list" && method == "GET") {
        listTickets(target, id, req, res);
        return true;
    }
    // For example, PUT on inspections/12 leaves one path part, "12", and is an update; POST on the
    // bare path leaves none and is a create. Other requests pass through without a rights check
    // here.
    const bool create = rest.empty() && method == "POST";
    const bool update = rest.size() == 1 && (method == "PUT" || method == "PATCH");
    if (!create && !update)
        return false;
    fleetright::require(m_accounts, session, create ? inspectionsAdd : inspectionsEdit,
        create ? "add inspections" : "edit inspections");
    return false; // the generic routes store it, under the kind's rules (InspectionKindRules)
}

bool SafetyRoutes::violations(const Session &session, const httplib::Request &req)
{
    // Adding, changing and removing a violation all need the right to edit inspections, as they
    // change the inspection it belongs to. Reads pass straight on.
    const std::string &method = req.method;
    const bool write = method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
    if (!write)
        return false;
    fleetright::require(m_accounts, session, inspectionsEdit, "edit inspections");
    return false; // stored the generic way, under the kind's rules (ViolationKindRules)
}

bool SafetyRoutes::tickets(const Session &session, const RecordTarget &target, const httplib::Request &req)
{
    const auto &rest = target.rest;
    const bool create = rest.empty() && req.method == "POST";
    const bool update = rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH");
    if (!create && !update)
        return false;
    fleetright::require(
        m_accounts, session, create ? ticketsAdd : ticketsEdit, create ? "add tickets" : "edit tickets");
    return false; // stored the generic way, under the kind's rules (TicketKindRules)
}

void SafetyRoutes::linkTicket(const RecordTarget &target, std::int64_t inspection, const std::string &ticket,
    bool on, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    // Both ends of the link are looked up in the tenant before anything is written, so a link is
    // not made to a record that cannot be read there.
    if (!inspection || !m_store.read(target.scope, inspection, context))
        throw HttpError::notFound("No inspections record " + target.rest[0] + ".");
    const std::int64_t ticketId = RecordRoutes::parseId(ticket);
    const auto record = ticketId ? m_store.read(scopeOf(tenant, "tickets"), ticketId, context) : std::nullopt;
    if (!record)
        throw HttpError::notFound("No tickets record " + ticket + ".");
    const ListScope links = scopeOf(tenant, "inspection-tickets");
    ListRequest request;
    request.fields = { "id" };
    // For inspection 12 and ticket 7 this becomes {"$and": [{"inspectionId": {"$eq": 12}},
    // {"ticketId": {"$eq": 7}}]}.
    request.search = { { "$and",
        { { { "inspectionId", { { "$eq", inspection } } } },
            { { "ticketId", { { "$eq", ticketId } } } } } } };
    request.limit = 1000;
    const auto rows = queryRows(m_store, links, request, context);
    // Linking a pair that is already linked, or unlinking one that is not, changes nothing and
    // still answers 200 with the ticket. Unlinking removes every row found, in case the pair is
    // stored more than once.
    m_store.transaction([&] {
        if (on && rows.empty())
            m_store.create(links, { { "inspectionId", inspection }, { "ticketId", ticketId } }, context);
        if (!on)
            for (const auto &row : rows)
                m_store.remove(links, row["id"].get<std::int64_t>());
    });
    sendJson(res, 200, *record);
}

void SafetyRoutes::listTickets(
    const RecordTarget &target, std::int64_t inspection, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    ListRequest links;
    links.fields = { "ticketId" };
    links.search = { { "inspectionId", { { "$eq", inspection } } } };
    links.limit = 100000;
    nlohmann::json ids = nlohmann::json::array();
    for (const auto &row : queryRows(m_store, scopeOf(tenant, "inspection-tickets"), links, context))
        ids.push_back(row["ticketId"]);
    // With no links the filter becomes id in [0], which matches no ticket because 0 is used as "no
    // id", so the answer is an empty list and not all tickets.
    if (ids.empty())
        ids.push_back(0);
    ListRequest request = ListRequest::fromQuery(req);
    const nlohmann::json linked = { { "id", { { "$in", ids } } } };
    // The caller's own search is joined with the link filter, so it can narrow the linked tickets
    // but not reach beyond them.
    request.search
        = request.search.is_null() ? linked : nlohmann::json { { "$and", { request.search, linked } } };
    res.body.clear();
    // The list is written directly into the response body, which is why status and content type
    // are set by hand below.
    m_store.lists().writeList(scopeOf(tenant, "tickets"), request, context, res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

bool SafetyRoutes::fleetInspection(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const bool create = rest.empty() && req.method == "POST";
    const bool update = rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH");
    if ((!create && !update) || !req.is_multipart_form_data())
        return false; // JSON writes keep their routes
    // answer() sends only trucks and trailers here, so anything but trucks is a trailer.
    const bool trucks = target.scope.ownerKind == "trucks";
    if (trucks)
        fleetright::require(m_accounts, session, fleetright::truckEdit, "edit trucks");
    else
        fleetright::require(m_accounts, session, fleetright::trailerEdit, "edit trailers");
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    // The vehicle is read on updates too, so an inspection is not written under an owner the
    // tenant lacks.
    const auto owner = m_store.read(scopeOf(tenant, target.scope.ownerKind), target.scope.ownerId, context);
    if (!owner)
        throw HttpError::notFound(
            "No " + target.scope.ownerKind + " record " + std::to_string(target.scope.ownerId) + ".");
    const std::int64_t id = update ? RecordRoutes::parseId(rest[0]) : 0;
    if (update && (!id || !m_store.read(target.scope, id, context)))
        throw HttpError::notFound("No inspections record " + rest[0] + ".");

    // Only parts that were sent get a key in the body; the values stay text as they came.
    nlohmann::json body = nlohmann::json::object();
    if (const auto comments = formText(req, "comments"))
        body["comments"] = *comments;
    if (const auto date = formText(req, "date"))
        body["date"] = *date;
    // The reading depends on the vehicle: "serviceHours" sent for a truck is ignored, as is
    // "odometer" for a trailer.
    const char *reading = trucks ? "odometer" : "serviceHours";
    if (const auto value = formText(req, reading))
        body[reading] = *value;
    // Its type is the kinds' own: a truck's inspection's rules
    // (TruckInspectionKindRules), a trailer's list and its reefer's type
    // (TrailerInspectionKindRules).
    if (const auto type = formText(req, "type"))
        body["type"] = *type;
    const auto file = req.files.find("file");
    const bool hasFile = file != req.files.end() && !file->second.filename.empty();
    if (hasFile) {
        // The size is checked before the transaction, so an oversized report stores nothing.
        // Exactly 26214400 bytes (25 x 1024 x 1024) still passes.
        if (file->second.content.size() > maximumReportBytes)
            throw HttpError(413, "The report is larger than 25 MB.");
        body["fileName"] = file->second.filename;
    }
    std::int64_t saved = id;
    // The report's name is the uploaded file's.
    const WriteOptions upload { &target.author, {}, {}, { "fileName" } };
    // The record and its report's bytes are written in one transaction, so that a failure in the
    // second step does not leave a file name without its content.
    m_store.transaction([&] {
        if (update)
            m_store.update(target.scope, id, body, context, upload);
        else
            saved = m_store.create(target.scope, body, context, upload);
        // Without a new file this step is skipped and the stored bytes stay as they are. The table
        // name comes from the kind, since SQL cannot bind a name; the values are bound. On a
        // create, saved already holds the new id here.
        if (hasFile) {
            // The report's bytes stay with the record, never listed.
            auto statement = m_store.database().prepare("UPDATE \"" + target.scope.kind->table()
                + "\" SET \"fileContent\" = ?1, \"fileType\" = ?2 WHERE tenant_id = ?3 AND id = ?4");
            statement.bindBlob(1, file->second.content);
            statement.bind(2, file->second.content_type);
            statement.bind(3, tenant);
            statement.bind(4, saved);
            statement.step();
        }
    });
    // The record is read again so that the answer shows it as stored, after the kind's rules have
    // run.
    sendJson(res, update ? 200 : 201, *m_store.read(target.scope, saved, context));
    return true;
}

std::vector<RecordShape> SafetyRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "GET", "inspections/:id/tickets/list", ShapeRights::kindView(), a },
        { "POST", "inspections/:id/tickets/:id", ShapeRights::named({ "InspectionsEdit" }), a,
            BodyShape::none("the path's ticket is linked to the inspection") },
        { "DELETE", "inspections/:id/tickets/:id", ShapeRights::named({ "InspectionsEdit" }), a },
        { "POST", "inspections/:id/violations", ShapeRights::kindAdd(), a },
        { "POST", "inspections/:id/violations/bulk", ShapeRights::kindBulk(), a },
        { "DELETE", "inspections/:id/violations/:id", ShapeRights::kindRemove(), a },
    };
    // The loop variable is a std::string so that "/:id" can be appended. Each of the four paths
    // gets three shapes, which makes 12 beside the six above and the two below.
    for (const std::string kind :
        { "inspections", "tickets", "trucks/:id/inspections", "trailers/:id/inspections" }) {
        // An inspection or a ticket, under its vehicle too: the kind's record.
        shapes.push_back({ "POST", kind, ShapeRights::kindAdd(), a, BodyShape::record() });
        shapes.push_back({ "PUT", kind + "/:id", ShapeRights::kindEdit(), a, BodyShape::record() });
        shapes.push_back({ "PATCH", kind + "/:id", ShapeRights::kindEdit(), a, BodyShape::record() });
    }
    // These two stay out of the loop because they declare no record body.
    shapes.push_back({ "PUT", "inspections/:id/violations/:id", ShapeRights::kindEdit(), a });
    shapes.push_back({ "PATCH", "inspections/:id/violations/:id", ShapeRights::kindEdit(), a });
    return shapes;
}

} // namespace localserver
