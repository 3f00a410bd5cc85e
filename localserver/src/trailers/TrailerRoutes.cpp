/*
 * Answers the trailer requests that involve more than one record: it reads a trailer together with
 * its truck and driver, writes a trailer together with its dimension, links claims and accidents,
 * and sends inspection files. shapes() lists the paths and gives them one handler from answer(),
 * which passes a request to trailers() or tabs() by the kind of its target. Both return true once
 * they have answered and false to leave the request to their caller, in some cases only after a
 * right was checked. A trailer write ends in document(), so its answer has the same form as a GET.
 */
#include "trailers/TrailerRoutes.h"

#include "files/FileNames.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "shapes/BodyReading.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

// Gives 400 for an array, a number or a null body, so the callers can look up and erase members
// without a JSON type error.
BodyReading trailerBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

// Takes an id as a number or as its text. Anything else, null included, gives 0, which the callers
// read as "no id".
std::int64_t trailerIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// The members of the dimension object the trailer's record keeps.
constexpr const char *dimensionMembers[] = { "insideCargoLength", "insideCargoWidth", "insideCargoHeight",
    "rearDoorWidth", "rearDoorHeight", "weightCapacity", "rearDoorType", "platedTrailer", "airRide",
    "dockHigh", "liftGate", "loadBars", "palletJacks", "straps" };

// The trailer's length, width and height, answered beside its dimension:
// the dimension's inside cargo measures.
constexpr std::pair<const char *, const char *> trailerMeasures[] = { { "length", "insideCargoLength" },
    { "width", "insideCargoWidth" }, { "height", "insideCargoHeight" } };

} // namespace

// The returned handler keeps a pointer to this object, so the object must outlive each shape that
// holds the handler. Where the handler returns false, the response has not been touched.
RecordRoutes::Extension TrailerRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (!kind.owned && kind.path == "trailers")
            return trailers(session, target, req, res);
        if (kind.owned && target.scope.ownerKind == "trailers")
            return tabs(session, target, req, res);
        // The inspections kind is the trucks' too: their reports come the same way.
        if (kind.owned && kind.path == "inspections" && target.scope.ownerKind == "trucks"
            && target.rest.size() == 2 && target.rest[1] == "file" && (req.method == "GET" || req.method == "HEAD"))
            return tabs(session, target, req, res);
        return false;
    };
}

// Reads the trailer with its "dimension" expanded. Some callers ignore the result and call it just
// for the 404, before they work on something below the trailer.
nlohmann::json TrailerRoutes::trailer(const ListScope &scope, std::int64_t id)
{
    const auto record = m_store.read(scope, id, m_companies.of(scope.tenantId).list(), { "dimension" });
    if (!record)
        throw HttpError::notFound("No trailers record " + std::to_string(id) + ".");
    return *record;
}

nlohmann::json TrailerRoutes::document(const ListScope &scope, std::int64_t id)
{
    nlohmann::json record = trailer(scope, id);
    // A trailer without a dimension answers an empty object, so a client can read its members
    // without testing for null first.
    if (!record["dimension"].is_object())
        record["dimension"] = nlohmann::json::object();
    // The truck pulling the trailer, and that truck's driver.
    const RecordKind *trucks = m_store.kinds().find("trucks");
    ListRequest request;
    // The link is held by the truck, not by the trailer, so the truck is found by a search on its
    // "trailerId". The limit of 1 means that one truck is shown even if several name this trailer.
    request.search = { { "trailerId", { { "$eq", id } } } };
    request.limit = 1;
    const ListScope truckScope { trucks, scope.tenantId, {}, 0 };
    const auto context = m_companies.of(scope.tenantId).list();
    std::string items;
    m_store.lists().writeItems(truckScope, request, context, items);
    // With false as its last argument the parser does not throw: unreadable text gives a value
    // that is no array, and truck and driver then stay null.
    const nlohmann::json found = nlohmann::json::parse(items, nullptr, false);
    nlohmann::json truck = nullptr;
    nlohmann::json driver = nullptr;
    if (found.is_array() && !found.empty()) {
        truck = found[0];
        const std::int64_t driverId = trailerIdOf(truck.value("driverId", nlohmann::json()));
        if (driverId) {
            // The driver is looked up through the truck found above. He stays null when there is
            // no truck, when the truck names no driver, or when the record it names cannot be
            // read.
            const auto person
                = m_store.read({ m_store.kinds().find("drivers"), scope.tenantId, {}, 0 }, driverId, context);
            if (person)
                driver = person->value("fullName", nlohmann::json());
        }
    }
    record["truck"] = truck;
    record["extraData"] = { { "driver", driver } };
    return record;
}

// Splits the requests by the number of path parts after "trailers": none for a create, one for the
// record itself, more for the tabs of records that name the trailer. The right is asked before the
// body is read, so a caller without it gets no answer about the body's contents.
bool TrailerRoutes::trailers(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    if (rest.empty()) {
        if (method != "POST")
            return false;
        fleetright::require(m_accounts, session, fleetright::trailerAdd, "add trailers");
        write(session, target, 0, req, res);
        return true;
    }
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1) {
        if (method == "GET") {
            sendJson(res, 200, document(target.scope, id));
            return true;
        }
        // PUT and PATCH take the same way through write().
        if (method == "PUT" || method == "PATCH") {
            fleetright::require(m_accounts, session, fleetright::trailerEdit, "edit trailers");
            write(session, target, id, req, res);
            return true;
        }
        // Only the right is checked here; the false below hands the deletion itself on. The
        // dimension record is then removed by TrailerKindRules::stored().
        if (method == "DELETE")
            fleetright::require(m_accounts, session, fleetright::trailerDelete, "delete trailers");
        return false;
    }
    const std::string &tab = rest[1];
    if (tab != "maintenance" && tab != "claims" && tab != "accidents")
        return false;
    // Called for its 404: without it, a list asked for an unknown trailer would be answered with
    // 200.
    trailer(target.scope, id);
    // The path says "maintenance" where the kind is registered as "maintenances"; the other two
    // tabs carry the name of their kind.
    const std::string kind = tab == "maintenance" ? "maintenances" : tab;
    if (rest.size() == 3 && rest[2] == "list" && method == "GET") {
        listNaming(target.scope, id, kind, req, res);
        return true;
    }
    // Maintenance records can be listed from a trailer but not linked or unlinked here, so such a
    // request falls through to false.
    if (rest.size() == 3 && tab != "maintenance" && (method == "POST" || method == "DELETE")) {
        fleetright::require(m_accounts, session, fleetright::trailerEdit, "edit trailers");
        link(target, id, kind, rest[2], method == "POST", res);
        return true;
    }
    return false;
}

// Lists the records of another kind whose "trailerId" is this trailer, with the search and the
// other list options of the client's query still in force.
void TrailerRoutes::listNaming(const ListScope &trailers, std::int64_t trailerId, const std::string &kind,
    const httplib::Request &req, httplib::Response &res)
{
    ListRequest request = ListRequest::fromQuery(req);
    const nlohmann::json mine = { { "trailerId", { { "$eq", trailerId } } } };
    // The client's search is joined with "$and", so it can narrow the trailer's list but not reach
    // beyond it. For trailer 7 a search S becomes {"$and": [S, {"trailerId": {"$eq": 7}}]}; with
    // no search the trailer condition stands alone.
    request.search
        = request.search.is_null() ? mine : nlohmann::json { { "$and", { request.search, mine } } };
    // The list is written straight into the response body, so the body is emptied first, and
    // status and content type are set by hand because sendJson is not used.
    res.body.clear();
    m_store.lists().writeList({ m_store.kinds().find(kind), trailers.tenantId, {}, 0 }, request,
        m_companies.of(trailers.tenantId).list(), res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

// Links (on) or unlinks a claim or an accident by writing the "trailerId" of that record; the
// trailer's own record does not change.
void TrailerRoutes::link(const RecordTarget &target, std::int64_t trailerId, const std::string &kind,
    const std::string &id, bool on, httplib::Response &res)
{
    const ListScope &trailers = target.scope;
    const ListScope scope { m_store.kinds().find(kind), trailers.tenantId, {}, 0 };
    const std::int64_t recordId = RecordRoutes::parseId(id);
    const auto context = m_companies.of(trailers.tenantId).list();
    // An id that parses to 0 skips the read and ends in the same 404 as a record that is not
    // found.
    const auto record = recordId ? m_store.read(scope, recordId, context) : std::nullopt;
    if (!record)
        throw HttpError::notFound("No " + kind + " record " + id + ".");
    // A record another trailer holds is that trailer's, as a truck's tabs
    // keep theirs: it is unlinked there first.
    const std::int64_t holder = trailerIdOf(record->value("trailerId", nlohmann::json()));
    // For trailer 7, linking passes when the holder is 0 (none) or 7 and fails when it is 9.
    // Unlinking passes only when the holder is 7, so a record that is on no trailer gives 404 as
    // well. Linking a record that is already on this trailer writes the same value again.
    if (on ? holder && holder != trailerId : holder != trailerId)
        throw HttpError::notFound("The " + kind + " record " + id + " is not on this trailer.");
    // This right belongs to the kind of the linked record and comes on top of the trailer edit
    // right that trailers() has already asked for.
    gate::requireWrite(Caller::current(), *scope.kind, {}, gate::Action::Edit);
    m_store.transaction([&] {
        m_store.update(scope, recordId,
            { { "trailerId", on ? nlohmann::json(trailerId) : nlohmann::json() } }, context, &target.author);
    });
    // Read again after the transaction, so the answer shows the record as stored, including what
    // the kind's rules may have changed.
    sendJson(res, 200, *m_store.read(scope, recordId, context));
}

// Creates a trailer when id is 0 and updates it otherwise. The body is first taken apart into the
// trailer's own members, the "dimension" object and the three measures; all of these are checked
// before the transaction starts, and then both records are written.
void TrailerRoutes::write(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    nlohmann::json body = trailerBodyOf(req).json();
    // Read before anything is checked, so an unknown trailer gives 404 whatever the body holds. It
    // also supplies the linked dimension's id and the measures that are compared below.
    const nlohmann::json stored = id ? trailer(target.scope, id) : nlohmann::json();
    nlohmann::json dimension = body.value("dimension", nlohmann::json());
    body.erase("dimension");
    nlohmann::json measures = nlohmann::json::object();
    // The measures must be copied before the loop below erases them from the trailer's body.
    for (const auto &[member, field] : trailerMeasures)
        if (body.contains(member))
            measures[member] = body[member];
    // Read-only parts of the document a client may send back.
    for (const char *member : { "id", "truck", "extraData", "dimensionId", "length", "width", "height" })
        body.erase(member);
    if (!dimension.is_null() && !dimension.is_object())
        throw HttpError::badRequest("\"dimension\" must be an object.");
    // The link is taken from the stored trailer and not from the client. It is 0 on a create and
    // for a trailer that has no dimension yet.
    std::int64_t dimensionId
        = stored.is_object() ? trailerIdOf(stored.value("dimensionId", nlohmann::json())) : 0;
    nlohmann::json dimensionBody = nlohmann::json::object();
    if (dimension.is_object()) {
        if (dimension.contains("id") && !dimension["id"].is_null()) {
            const std::int64_t sent = trailerIdOf(dimension["id"]);
            // On a create dimensionId is 0, so a dimension sent with any id is refused there. For
            // a trailer linked to dimension 12, both 12 and "12" pass and 13 gives 400.
            if (!sent || sent != dimensionId)
                throw HttpError::badRequest(
                    "The dimension " + dimension["id"].dump() + " is not this trailer's.");
        }
        for (const auto &item : dimension.items()) {
            const std::string &member = item.key();
            // (Its id and trailer are the link, checked above and kept by the service.)
            if (member == "id" || member == "trailerId")
                continue;
            // An unknown member is refused and not dropped, so a misspelt name does not look
            // saved. The name is cut to 80 characters to keep the message short. A new dimension
            // field must be added to dimensionMembers before it can be written here.
            if (std::find_if(std::begin(dimensionMembers), std::end(dimensionMembers),
                    [&](const char *known) { return member == known; })
                == std::end(dimensionMembers))
                throw HttpError::badRequest("The field \"dimension." + member.substr(0, 80)
                    + "\" of trailers is nothing a trailer's dimension holds.");
            dimensionBody[member] = item.value();
        }
    }
    // A measure sent beside the dimension is the dimension's: a value the
    // trailer answers already is sent back, any other is written there
    // within its field's domain, never left out.
    const RecordKind *dimensionKind = m_store.kinds().find("trailer-dimensions");
    // Say the trailer answers length 53. A sent 53 is skipped, while 48 is written as
    // "insideCargoLength" 48. The comparison is between JSON values, so the text "53" differs from
    // the number 53 and goes on to the checks. A null for a measure the trailer does not answer
    // counts as unchanged.
    for (const auto &[member, field] : trailerMeasures) {
        if (!measures.contains(member)
            || (stored.is_object() && stored.value(member, nlohmann::json()) == measures[member]))
            continue;
        const nlohmann::json &value = measures[member];
        // The same measure may come in both places if the values agree: length 48 beside
        // "insideCargoLength" 50 gives 400, as neither could be preferred.
        if (dimensionBody.contains(field) && dimensionBody[field] != value)
            throw HttpError::badRequest(std::string("The field \"") + member + "\" of trailers is its dimension's \""
                + field + "\": the two may not differ.");
        if (const FieldSpec *spec = dimensionKind ? dimensionKind->field(field) : nullptr) {
            // The field's spec is copied and renamed, so the check runs with the dimension field's
            // limits but under the name the client sent. The registered spec itself stays as it
            // is.
            FieldSpec named = *spec;
            named.name = member;
            fielddomain::checkType(target.scope.kind->path, named, value);
            fielddomain::check(target.scope.kind->path, named, value);
        }
        dimensionBody[field] = value;
    }
    const auto context = m_companies.of(target.scope.tenantId).list();
    const ListScope dimensions { dimensionKind, target.scope.tenantId, {}, 0 };
    std::int64_t saved = id;
    // Trailer and dimension name each other, so they are written in one transaction. The function
    // changes saved and dimensionId by reference; saved is needed again for the answer.
    m_store.transaction([&] {
        if (saved)
            m_store.update(target.scope, saved, body, context, &target.author);
        else
            saved = m_store.create(target.scope, body, context, &target.author);
        // A trailer without a dimension gets one only when a measure of it
        // comes: saved unchanged, its unknown sizes do not become zeros.
        if (!dimensionId && dimensionBody.empty())
            return;
        // Set only here because a new trailer has no id until its create above. It also replaces
        // nothing the client sent, since a "trailerId" in the dimension was skipped earlier.
        dimensionBody["trailerId"] = saved;
        // The dimension is written under its kind's rules too; its link to
        // the trailer is the service's own.
        const WriteOptions linked { &target.author, {}, {}, { "trailerId" } };
        if (dimensionId) {
            m_store.update(dimensions, dimensionId, dimensionBody, context, linked);
        } else {
            dimensionId = m_store.create(dimensions, dimensionBody, context, linked);
            // The id of a new dimension is known only after its create, so the trailer is written
            // a second time to point back at it.
            m_store.update(target.scope, saved, { { "dimensionId", dimensionId } }, context);
        }
    });
    (void)session;
    // The document is read afresh after the transaction, with the new dimension, the truck and the
    // driver; 201 marks a create.
    sendJson(res, id ? 200 : 201, document(target.scope, saved));
}

// Handles the records a trailer owns, and the inspection files of trucks. It answers two requests
// itself, the inspection file and a new engine-hours record; for the others it checks the right
// where one is needed here and returns false. A truck's request gets here only as a read of a
// file, so it does not reach the trailer right below.
bool TrailerRoutes::tabs(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const RecordKind &kind = *target.scope.kind;
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const bool read = method == "GET" || method == "HEAD";
    if (kind.path == "inspections" && rest.size() == 2 && rest[1] == "file" && read) {
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        const auto context = m_companies.of(target.scope.tenantId).list();
        // This read uses the scope of the path, with its owner, while the SELECT below asks only
        // for company and id. It must therefore come first, so that the file is looked up only for
        // a record found under that owner.
        const auto record = id ? m_store.read(target.scope, id, context) : std::nullopt;
        if (!record)
            throw HttpError::notFound("No inspections record " + rest[0] + ".");
        // The report is kept with the record and never listed.
        auto guard = m_store.database().lock();
        // SQL cannot bind a table name, so it is joined into the text; it comes from the
        // registered kind and not from the request. The company and the id, which do depend on the
        // request, are bound. The guard above keeps the database locked while the statement is in
        // use.
        auto statement = m_store.database().prepare("SELECT \"fileContent\", \"fileType\" FROM \""
            + kind.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
        statement.bind(1, target.scope.tenantId);
        statement.bind(2, id);
        std::string content, type;
        if (statement.step()) {
            content = statement.text(0);
            type = statement.text(1);
        }
        // A missing row and an empty file end alike in 404, since content stays empty in both
        // cases.
        if (content.empty())
            throw HttpError::notFound("The inspection " + rest[0] + " has no file.");
        const auto stored = record->value("fileName", nlohmann::json());
        const std::string name = FileNames::clean(stored.is_string() ? stored.get<std::string>() : std::string(),
            "inspection.pdf");
        res.status = 200;
        // The name is the client's: cleaned of quotes and line breaks, as every file route sends it.
        res.set_header("Content-Disposition", FileNames::contentDispositionUtf8(name));
        res.set_content(content, type.empty() ? "application/pdf" : type.c_str());
        return true;
    }
    // Reads of the tabs ask no right here and are left to the caller.
    if (read)
        return false;
    // Charges and recurring charges, their booking included, answer to the
    // trailer charge rights of the charge routes.
    if (kind.path == "charges" || kind.path == "recurring-charges")
        return false;
    // From here on a write needs the trailer edit right, whether it is answered below or handed on
    // by the last false.
    fleetright::require(m_accounts, session, fleetright::trailerEdit, "edit trailers");
    if (kind.path == "engine-hours" && method == "POST" && rest.empty()) {
        // A reefer's only, with hours of 0 or more: the kind's rules (EngineHoursKindRules).
        trailer({ m_store.kinds().find("trailers"), target.scope.tenantId, {}, 0 }, target.scope.ownerId);
        nlohmann::json body = trailerBodyOf(req).json();
        const auto context = m_companies.of(target.scope.tenantId).list();
        std::int64_t id = 0;
        // The id is carried out of the transaction by reference, so the new record can be read
        // back for the answer.
        m_store.transaction([&] { id = m_store.create(target.scope, body, context, &target.author); });
        sendJson(res, 201, *m_store.read(target.scope, id, context));
        return true;
    }
    return false;
}

// Lists the paths to be routed here. A path handled in trailers() or tabs() needs its shape in
// this list too, as the router calls the handler only for listed shapes.
std::vector<RecordShape> TrailerRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "POST", "trailers", ShapeRights::kindAdd(), a },
        { "GET", "trailers/:id", ShapeRights::kindView(), a },
        { "PUT", "trailers/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "trailers/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "trailers/:id", ShapeRights::kindRemove(), a },
        // An inspection's report, of a trailer's or a truck's.
        { "GET", "trailers/:id/inspections/:id/file", ShapeRights::kindView(), a },
        { "GET", "trucks/:id/inspections/:id/file", ShapeRights::kindView(), a },
    };
    // The tabs of the records that name the trailer.
    const std::map<std::string, ShapeRights> tabs = {
        { "maintenance", ShapeRights::named({ "MaintenanceView" }) },
        { "claims", ShapeRights::named({ "ClaimView" }) },
        { "accidents", ShapeRights::named({ "AccidentsView" }) },
    };
    // Each of these tabs is read with the view right of its own kind, while linking asks for the
    // trailer edit right. Maintenance stops after its list, in step with trailers(), which does
    // not link it.
    for (const auto &[tab, read] : tabs) {
        shapes.push_back({ "GET", "trailers/:id/" + tab + "/list", read, a });
        if (tab == "maintenance")
            continue;
        shapes.push_back({ "POST", "trailers/:id/" + tab + "/:id", ShapeRights::named({ "TrailerEdit" }), a,
            BodyShape::none("the path's record is linked to the trailer") });
        shapes.push_back(
            { "DELETE", "trailers/:id/" + tab + "/:id", ShapeRights::named({ "TrailerEdit" }), a });
    }
    // The trailer's own tabs change with it; its charges answer to the
    // rights of the charge routes, and its comments are CommentRules'.
    const RecordKind &trailers = m_store.kinds().get("trailers");
    // The write paths are built from the children registered for trailers, so a new child kind
    // gets them with the trailer edit right by itself. A child that answers to other rights has to
    // be excluded here, and in tabs() before its right check. A child name without an owned kind
    // is skipped.
    for (const std::string &child : trailers.children) {
        if (child == "charges" || child == "recurring-charges" || child == "comments"
            || !m_store.kinds().findOwned(trailers, child))
            continue;
        const std::string base = "trailers/:id/" + child;
        const auto edit = ShapeRights::named({ "TrailerEdit" });
        // A record of the tab, which the store checks.
        shapes.push_back({ "POST", base, edit, a, BodyShape::record() });
        shapes.push_back({ "POST", base + "/bulk", edit, a, BodyShape::record() });
        for (const char *method : { "PUT", "PATCH", "DELETE" })
            shapes.push_back({ method, base + "/:id", edit, a,
                std::string_view(method) == "DELETE" ? BodyShape {} : BodyShape::record() });
    }
    return shapes;
}

} // namespace localserver
