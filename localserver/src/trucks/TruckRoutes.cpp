/*
 * Handles the truck requests that need more than the generic record routes. shapes() lists the
 * paths and binds them to the handler from answer(), which passes a request to trucks() for the
 * truck and the records naming it, to tabs() for the records a truck owns, or only checks a right
 * to delete. True means that the response is written, false that the generic route carries on, and
 * a throw refuses the request. save() stores through m_assignments, moves cards and transponders
 * in its callback, and answers with the same document() that a GET returns.
 */
#include "trucks/TruckRoutes.h"

#include "dispatch/TruckAssignmentRoutes.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyFlags.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "trailers/FleetRights.h"
#include "trucks/TruckKindRules.h"

#include <httplib.h>

#include <algorithm>

#include <map>
#include <set>

namespace localserver {
namespace {

// The tabs listing records of other kinds, by the tab's path.
const std::map<std::string, std::string> &truckListedTabs()
{
    // The tab's path and the kind differ twice: "maintenance" lists "maintenances" and
    // "vehicle-inspection" lists "vehicle-inspections". Both trucks() and shapes() go by this map,
    // so a tab added here gets its list path and its handling together.
    static const std::map<std::string, std::string> tabs
        = { { "fuel-card-transactions", "fuel-card-transactions" }, { "tolls", "tolls" },
              { "tickets", "tickets" }, { "claims", "claims" }, { "accidents", "accidents" },
              { "maintenance", "maintenances" }, { "vehicle-inspection", "vehicle-inspections" } };
    return tabs;
}

// The tabs whose records are linked to and unlinked from a truck.
const std::set<std::string> &truckLinkedTabs()
{
    // Each name must also be a key of truckListedTabs(): trucks() looks the tab up there first and
    // shapes() walks that map, so a name found only here would have no route.
    static const std::set<std::string> tabs
        = { "fuel-card-transactions", "tolls", "tickets", "claims", "accidents" };
    return tabs;
}

// The keys of the document that are no stored field of the truck.
constexpr const char *truckDocumentKeys[] = { "id", "truckGroups", "fuelCards", "transponders", "extraData" };

BodyReading truckBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

// Inside this code 0 stands for no record; the document shows that as null, not as an id.
nlohmann::json truckIdOrNull(std::int64_t id)
{
    return id ? nlohmann::json(id) : nlohmann::json();
}

} // namespace

RecordRoutes::Extension TruckRoutes::answer()
{
    // The handler keeps a pointer to this object, which must therefore outlive the shapes that
    // carry it.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (!kind.owned && kind.path == "trucks")
            return trucks(session, target, req, res);
        if (kind.owned && target.scope.ownerKind == "trucks")
            return tabs(session, target, req, res);
        // These two deletes only gain a check of the right; the false below leaves the removal to
        // the generic route.
        if (!kind.owned && req.method == "DELETE" && target.rest.size() == 1) {
            if (kind.path == "maintenances")
                fleetright::require(m_accounts, session, fleetright::maintenanceDelete, "delete maintenance");
            else if (kind.path == "vehicle-inspections")
                fleetright::require(
                    m_accounts, session, fleetright::vehicleInspectionDelete, "delete vehicle inspections");
        }
        return false;
    };
}

ListScope TruckRoutes::scopeOf(const ListScope &trucks, const std::string &path) const
{
    // The truck's tenant is carried over, which keeps lookups of the other kind inside the same
    // company; the owner is left empty.
    return { m_store.kinds().find(path), trucks.tenantId, {}, 0 };
}

// trucks() calls this for the throw alone: a missing truck becomes a 404 before a body is read or
// a record linked, and the returned record is dropped.
nlohmann::json TruckRoutes::truck(const ListScope &scope, std::int64_t id)
{
    const auto record = m_store.read(scope, id, m_companies.of(scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No trucks record " + std::to_string(id) + ".");
    return *record;
}

nlohmann::json TruckRoutes::document(const ListScope &scope, std::int64_t id, bool extraData)
{
    const auto context = m_companies.of(scope.tenantId).list();
    // Unlike truck(), this read also names the two lists that the document shows.
    const auto record = m_store.read(scope, id, context, { "fuelCards", "transponders" });
    if (!record)
        throw HttpError::notFound("No trucks record " + std::to_string(id) + ".");
    nlohmann::json doc = *record;
    nlohmann::json groups = nlohmann::json::array();
    const nlohmann::json ids = doc.value("groupIds", nlohmann::json::array());
    // A "groupIds" that is not a list counts as empty, and a group that cannot be read is left
    // out, so "truckGroups" may be shorter than "groupIds".
    for (const auto &value : ids.is_array() ? ids : nlohmann::json::array()) {
        const std::int64_t group = RecordRoutes::idOfValue(value);
        if (const auto stored
            = group ? m_store.read(scopeOf(scope, "truck-groups"), group, context) : std::nullopt)
            groups.push_back({ { "id", group }, { "name", stored->value("name", "") } });
    }
    doc["truckGroups"] = groups;
    // What follows takes several more lookups, so it is done only for a caller that asks.
    if (!extraData)
        return doc;
    std::int64_t driverDispatcher = 0;
    // The id stays 0, and shows as null, when the truck has no driver, when the driver cannot be
    // read or when he has no dispatcher.
    if (const std::int64_t driver = RecordRoutes::idOfValue(doc.value("driverId", nlohmann::json())))
        if (const auto person = m_store.read(scopeOf(scope, "drivers"), driver, context))
            driverDispatcher = RecordRoutes::idOfValue(person->value("dispatcherId", nlohmann::json()));
    ListRequest boards;
    boards.fields = { "id" };
    boards.search
        = { { "$and", { { { "provider", { { "$eq", "DAT" } } } }, { { "active", { { "$eq", true } } } } } } };
    // One provider is enough for the document; sorting by id settles which one when several are
    // active.
    boards.sort = { { "id", false } };
    boards.limit = 1;
    const auto dat = queryRows(m_store, scopeOf(scope, "load-board-providers"), boards, context);
    // The three keys are present in each answer that has "extraData", with null where nothing was
    // found.
    doc["extraData"]
        = { { "inProgressOrderId",
                truckIdOrNull(TruckKindRules::inProgressOrderHolding(m_store, scope.tenantId, context,
                    RecordRoutes::idOfValue(doc.value("trailerId", nlohmann::json())))) },
              { "driverDispatcherId", truckIdOrNull(driverDispatcher) },
              { "loadBoardDatProviderId", dat.empty() ? nlohmann::json() : dat.front()["id"] } };
    return doc;
}

bool TruckRoutes::trucks(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    if (rest.empty()) {
        if (method != "POST")
            return false;
        fleetright::require(m_accounts, session, fleetright::truckAdd, "add trucks");
        // 0 stands for a truck that has no id yet, which save() takes as a create.
        save(session, target, 0, req, res);
        return true;
    }
    // A first part that gives no id is not answered here and goes back to the generic route.
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1) {
        if (method == "GET") {
            sendJson(
                res, 200, document(target.scope, id, QueryReading::of(req).value("extraData") == "true"));
            return true;
        }
        if (method == "PUT" || method == "PATCH") {
            // The right is asked before the lookup, so a user without it gets the same refusal
            // whether or not the truck exists.
            fleetright::require(m_accounts, session, fleetright::truckEdit, "edit trucks");
            truck(target.scope, id);
            save(session, target, id, req, res);
            return true;
        }
        if (method == "DELETE")
            fleetright::require(m_accounts, session, fleetright::truckDelete, "delete trucks");
        return false;
    }
    // Paths under a truck that are not in the map, such as those of its owned records, are left to
    // the generic route.
    const auto tab = truckListedTabs().find(rest[1]);
    if (tab == truckListedTabs().end())
        return false;
    truck(target.scope, id);
    if (rest.size() == 3 && rest[2] == "list" && method == "GET") {
        listNaming(target.scope, id, tab->second, req, res);
        return true;
    }
    // For POST trucks/7/tolls/31 rest is "7", "tolls", "31": link() gets truck 7, the kind "tolls"
    // and the id "31", with on set to true. A DELETE of the same path sets it to false.
    if (rest.size() == 3 && truckLinkedTabs().count(rest[1]) && (method == "POST" || method == "DELETE")) {
        fleetright::require(m_accounts, session, fleetright::truckEdit, "edit trucks");
        link(target, id, tab->second, rest[2], method == "POST", res);
        return true;
    }
    return false;
}

// Creates a truck when id is 0 and updates it otherwise. The shape of the three lists is checked
// first, so a malformed one is refused before anything is stored. The cards, the transponders and
// the drivers' dispatcher wait for the callback, because a new truck has its id only there.
void TruckRoutes::save(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    (void)session;
    const BodyReading body = truckBodyOf(req);
    nlohmann::json fields = body.json();
    // A page may send the whole document back. These keys are either built on reading or handled
    // apart below, and the id comes from the path, so none of them may reach the stored fields.
    for (const char *key : truckDocumentKeys)
        fields.erase(key);
    if (body.contains("truckGroups")) {
        if (!body["truckGroups"].is_array() && !body["truckGroups"].is_null())
            throw HttpError::badRequest("The field \"truckGroups\" must be a list of groups.");
        // The groups' ids are the truck's "groupIds": the store refuses one
        // that names no group of the company, in the write's transaction.
        nlohmann::json ids = nlohmann::json::array();
        // Each group once, however often the list names it.
        for (const auto &group : body.value("truckGroups", nlohmann::json::array()))
            if (const std::int64_t groupId = RecordRoutes::idOfValue(group);
                groupId && std::find(ids.begin(), ids.end(), nlohmann::json(groupId)) == ids.end())
                ids.push_back(groupId);
        // No group, sent back to a record that holds no list, is no change:
        // a null list stays null.
        const auto held = id ? m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list())
                             : std::nullopt;
        // An empty list therefore has three outcomes: a create stores [], a truck with groups 4
        // and 9 gets [] and loses both, and a truck whose "groupIds" is null keeps its null.
        const nlohmann::json heldIds = held ? held->value("groupIds", nlohmann::json()) : nlohmann::json();
        if (!(ids.empty() && held && heldIds.is_null()))
            fields["groupIds"] = ids;
    }
    for (const char *list : { "fuelCards", "transponders" })
        if (body.contains(list) && !body[list].is_array() && !body[list].is_null())
            throw HttpError::badRequest("The field \"" + std::string(list) + "\" must be a list of records.");

    const auto context = m_companies.of(target.scope.tenantId).list();
    // The callback captures this call's locals by reference, so it must run before store() returns
    // and must not be kept.
    const std::int64_t saved = m_assignments.store(target, id, fields, req, [&](std::int64_t truckId) {
        if (body.contains("fuelCards"))
            handOver(target, "fuel-cards", truckId, body["fuelCards"].json());
        if (body.contains("transponders"))
            handOver(target, "transponders", truckId, body["transponders"].json());
        if (fields.contains("dispatcherId")) {
            // The seats are read from the stored truck and not from the body, so a save that sends
            // only "dispatcherId" still reaches both drivers. A null dispatcher is passed on too
            // and clears theirs; a seat whose driver no longer exists is skipped.
            const nlohmann::json stored = *m_store.read(target.scope, truckId, context);
            const ListScope drivers = scopeOf(target.scope, "drivers");
            for (const char *seat : { "driverId", "coDriverId" })
                if (const std::int64_t driver = RecordRoutes::idOfValue(stored.value(seat, nlohmann::json())))
                    if (m_store.exists(drivers, driver))
                        m_store.update(drivers, driver, { { "dispatcherId", fields["dispatcherId"] } },
                            context, &target.author);
        }
    });
    // The truck is read again after the store and the moves, so the answer shows its cards,
    // transponders and groups as they now stand.
    nlohmann::json doc = document(target.scope, saved, QueryReading::of(req).value("extraData") == "true");
    m_records.changed(target.scope, doc);
    sendJson(res, id ? 200 : 201, doc);
}

// Makes the listed records the ones this truck holds. If it holds 3 and 5 and the list names 5 and
// 8, then 3 is freed, 5 is not written and 8 is moved here, also when another truck held it. A
// null or empty list frees them all; save() does not call this when the body leaves the list out.
void TruckRoutes::handOver(
    const RecordTarget &target, const std::string &path, std::int64_t truckId, const nlohmann::json &listed)
{
    const ListScope &trucks = target.scope;
    const auto context = m_companies.of(trucks.tenantId).list();
    const ListScope scope = scopeOf(trucks, path);
    // A set, so a record listed twice is moved once.
    std::set<std::int64_t> wanted;
    for (const auto &item : listed.is_array() ? listed : nlohmann::json::array())
        if (const std::int64_t itemId = RecordRoutes::idOfValue(item)) {
            // The whole list is checked before the first move, so an unknown id is refused before
            // any record of this kind changes.
            if (!m_store.exists(scope, itemId))
                throw HttpError::badRequest("No " + path + " record " + std::to_string(itemId) + ".");
            wanted.insert(itemId);
        }
    ListRequest held;
    held.fields = { "id" };
    held.search = { { "truckId", { { "$eq", truckId } } } };
    // Only what moves is written: a list sent as it stands asks no right.
    const auto move = [&](std::int64_t itemId, const nlohmann::json &holder) {
        gate::requireWrite(Caller::current(), *scope.kind, {}, gate::Action::Edit);
        m_store.update(scope, itemId, { { "truckId", holder } }, context, &target.author);
    };
    for (const auto &row : queryRows(m_store, scope, held, context)) {
        const std::int64_t itemId = row["id"].get<std::int64_t>();
        // erase() returns 0 for a held record that the list does not name, and that one is freed.
        // For a record that stays it takes the id out, which leaves only the newcomers for the
        // loop below.
        if (!wanted.erase(itemId))
            move(itemId, nullptr);
    }
    for (const std::int64_t itemId : wanted)
        move(itemId, truckId);
}

void TruckRoutes::listNaming(const ListScope &trucks, std::int64_t truckId, const std::string &kind,
    const httplib::Request &req, httplib::Response &res)
{
    ListRequest request = ListRequest::fromQuery(req);
    const nlohmann::json mine = { { "truckId", { { "$eq", truckId } } } };
    // The caller's own search is joined to the truck's condition with "$and", so a filter can
    // narrow the list but not widen it to other trucks.
    request.search
        = request.search.is_null() ? mine : nlohmann::json { { "$and", { request.search, mine } } };
    // writeList() puts its output straight into the body, so the body starts empty, and the status
    // and content type are set here instead of by sendJson().
    res.body.clear();
    m_store.lists().writeList(
        scopeOf(trucks, kind), request, m_companies.of(trucks.tenantId).list(), res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

void TruckRoutes::link(const RecordTarget &target, std::int64_t truckId, const std::string &kind,
    const std::string &id, bool on, httplib::Response &res)
{
    const ListScope &trucks = target.scope;
    const ListScope scope = scopeOf(trucks, kind);
    const std::int64_t recordId = RecordRoutes::parseId(id);
    const auto context = m_companies.of(trucks.tenantId).list();
    // An id that does not parse and a record that cannot be read end in the same 404.
    const auto record = recordId ? m_store.read(scope, recordId, context) : std::nullopt;
    if (!record)
        throw HttpError::notFound("No " + kind + " record " + id + ".");
    const std::int64_t holder = RecordRoutes::idOfValue(record->value("truckId", nlohmann::json()));
    // A link needs a record that is free or already on this truck; an unlink needs one that is on
    // it. For truck 7, holder 0 lets a link pass and refuses an unlink, holder 7 lets both pass,
    // and holder 9 refuses both.
    if (on ? holder && holder != truckId : holder != truckId)
        throw HttpError::notFound("The " + kind + " record " + id + " is not on this truck.");
    // The record itself changes: with its kind's edit right and rules.
    gate::requireWrite(Caller::current(), *scope.kind, {}, gate::Action::Edit);
    m_store.transaction([&] {
        m_store.update(scope, recordId, { { "truckId", on ? nlohmann::json(truckId) : nlohmann::json() } },
            context, &target.author);
    });
    // Read again after the transaction, so the answer shows the record as it was stored.
    sendJson(res, 200, *m_store.read(scope, recordId, context));
}

// Returns false on every path: it only adds the truck's edit right to writes under a truck, and
// never answers a request itself.
bool TruckRoutes::tabs(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &)
{
    const RecordKind &kind = *target.scope.kind;
    const std::string &method = req.method;
    if (method == "GET" || method == "HEAD")
        return false; // the generic lists; an inspection's file is served for every owner
    // Charges and recurring charges, their booking included, answer to the
    // truck charge rights of the charge routes.
    if (kind.path == "charges" || kind.path == "recurring-charges")
        return false;

    fleetright::require(m_accounts, session, fleetright::truckEdit, "edit trucks");
    return false; // stored the generic way, under the kind's rules
}

std::vector<RecordShape> TruckRoutes::shapes()
{
    // One handler serves all the shapes and tells the requests apart by kind, method and path. A
    // path added here needs its branch in answer(), trucks() or tabs(), or it falls through to the
    // generic route.
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "POST", "trucks", ShapeRights::kindAdd(), a },
        { "GET", "trucks/:id", ShapeRights::kindView(), a },
        { "PUT", "trucks/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "trucks/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "trucks/:id", ShapeRights::kindRemove(), a },
        { "DELETE", "maintenances/:id", ShapeRights::kindRemove(), a },
        { "DELETE", "vehicle-inspections/:id", ShapeRights::kindRemove(), a },
    };
    // The tabs of the records that name the truck: the money and the safety
    // records are read with their own right of viewing.
    const std::map<std::string, ShapeRights> tabReads = {
        { "maintenance", ShapeRights::named({ "MaintenanceView" }) },
        { "claims", ShapeRights::named({ "ClaimView" }) },
        { "accidents", ShapeRights::named({ "AccidentsView" }) },
        { "fuel-card-transactions", ShapeRights::named({ "FuelCardTransactionsView" }) },
        { "tolls", ShapeRights::named({ "TollView" }) },
        { "tickets", ShapeRights::named({ "TicketsView" }) },
    };
    for (const auto &[tab, kind] : truckListedTabs()) {
        const auto read = tabReads.find(tab);
        // "vehicle-inspection" has no entry in tabReads and falls back on the kind's viewing
        // right.
        shapes.push_back({ "GET", "trucks/:id/" + tab + "/list",
            read == tabReads.end() ? ShapeRights::kindView() : read->second, a });
        // Maintenance and vehicle inspections stop here: they are listed under the truck but not
        // linked or unlinked through it.
        if (!truckLinkedTabs().count(tab))
            continue;
        shapes.push_back({ "POST", "trucks/:id/" + tab + "/:id", ShapeRights::named({ "TruckEdit" }), a,
            BodyShape::none("the path's record is linked to the truck") });
        shapes.push_back({ "DELETE", "trucks/:id/" + tab + "/:id", ShapeRights::named({ "TruckEdit" }), a });
    }
    // The truck's own tabs change with it; its charges answer to the rights
    // of the charge routes, and its comments are CommentRules'.
    const RecordKind &trucks = m_store.kinds().get("trucks");
    // The paths follow the registry, so a child kind added to trucks gets its shapes here with no
    // further code. A child name without an owned kind behind it is passed over.
    for (const std::string &child : trucks.children) {
        if (child == "charges" || child == "recurring-charges" || child == "comments"
            || !m_store.kinds().findOwned(trucks, child))
            continue;
        const std::string base = "trucks/:id/" + child;
        const auto edit = ShapeRights::named({ "TruckEdit" });
        // A record of the tab, which the store checks.
        shapes.push_back({ "POST", base, edit, a, BodyShape::record() });
        shapes.push_back({ "POST", base + "/bulk", edit, a, BodyShape::record() });
        // A DELETE has no record in its body and gets the plain BodyShape. The string_view makes
        // the test compare the text; with two char pointers it would compare addresses.
        for (const char *method : { "PUT", "PATCH", "DELETE" })
            shapes.push_back({ method, base + "/:id", edit, a,
                std::string_view(method) == "DELETE" ? BodyShape {} : BodyShape::record() });
    }
    return shapes;
}

} // namespace localserver
