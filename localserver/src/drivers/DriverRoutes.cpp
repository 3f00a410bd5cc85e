/*
 * Answers requests on drivers and on the records tied to them: saving a driver, listing and
 * linking the records of its tabs, and totalling or ending its charges. shapes() lists the methods
 * and paths with their rights, and all of them share the one handler that answer() builds. That
 * handler brings paths of owned kinds into the form of a driver's path, then goes on to handle()
 * and handleTab(). False leaves a request to the caller, while a refusal is thrown as an
 * HttpError. Changes that belong together share one store transaction, and a saved driver or
 * removed settlement is announced through m_records only after it.
 */
#include "drivers/DriverRoutes.h"

#include "auth/AccountStore.h"
#include "drivers/DriverRules.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyIds.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace localserver {
namespace {

constexpr const char *driverRefused = "You do not have permission to perform the action";

// The tabs listing records of other kinds, by the tab's path.
const std::map<std::string, std::string> &driverListedTabs()
{
    // Each key is the path segment under a driver and each value the path of the kind it lists;
    // the two differ only for "money-codes", whose records are of the kind "express-codes".
    static const std::map<std::string, std::string> tabs = { { "money-codes", "express-codes" },
        { "fuel-card-transactions", "fuel-card-transactions" }, { "tolls", "tolls" },
        { "tickets", "tickets" }, { "claims", "claims" }, { "accidents", "accidents" },
        { "inspections", "inspections" }, { "settlements", "settlements" } };
    return tabs;
}

// The tabs whose records are linked to and unlinked from a driver.
const std::set<std::string> &driverLinkedTabs()
{
    // Each entry must also be a key of driverListedTabs(): handleTab() looks the tab up there
    // first, and shapes() walks that map to find the tabs to link. "money-codes" and "settlements"
    // can be listed but not linked.
    static const std::set<std::string> tabs
        = { "tolls", "tickets", "claims", "accidents", "inspections", "fuel-card-transactions" };
    return tabs;
}

// The keys of a body that are no stored field of the driver (his name, his
// truck and his coordinator go on to the store, which takes them back as
// read and refuses them naming other records).
constexpr const char *documentKeys[] = { "id", "driverGroups", "fuelCards", "transponders", "extraData" };

// The client's own condition on its driver goes; the route puts its own.
nlohmann::json withoutDriverCondition(const nlohmann::json &search)
{
    // Null, and any part of a group that is no object, comes back as it is.
    if (!search.is_object())
        return search;
    nlohmann::json out = nlohmann::json::object();
    for (const auto &[key, value] : search.items()) {
        if (key == "DriverID" || key == "driverId")
            continue;
        // Groups are cleaned at every depth. For example {"$and": [{"DriverID": 5}, {"status":
        // "Open"}]} becomes {"$and": [{"status": "Open"}]}: the first part is left as an empty
        // object and dropped.
        if ((key == "$and" || key == "$or") && value.is_array()) {
            nlohmann::json kept = nlohmann::json::array();
            for (const auto &part : value) {
                nlohmann::json cleaned = withoutDriverCondition(part);
                if (!cleaned.is_object() || !cleaned.empty())
                    kept.push_back(std::move(cleaned));
            }
            // A group that lost all its parts goes too, so a search that held nothing but driver
            // conditions ends as an empty object, which the callers test for.
            if (!kept.empty())
                out[key] = std::move(kept);
            continue;
        }
        out[key] = value;
    }
    return out;
}

// A missing key, null or a value of another type reads as empty text instead of throwing.
std::string driverTextOf(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Rounds to whole cents, halves away from zero: 10.126 becomes 1012.6, then 1013, then 10.13.
double driverMoney(double amount)
{
    return std::round(amount * 100) / 100;
}

} // namespace

RecordRoutes::Extension DriverRoutes::answer()
{
    // The handler holds a pointer to this object, so the object must outlive every route that
    // keeps the handler.
    return
        [this](const Session &s, const RecordTarget &t, const httplib::Request &req, httplib::Response &res) {
            if (t.scope.ownerKind == "drivers") {
                // "drivers/<id>/charges/totals" and the like: owned kinds under the driver.
                RecordTarget driver = t;
                // The copy is moved from the owned kind to the drivers kind at the top level,
                // because checkDriver(), scopeOf() and ownedScope() are given this target as that
                // of a driver.
                driver.scope = { &m_store.kinds().get("drivers"), t.scope.tenantId, {}, 0 };
                driver.ownerPath.clear();
                // For driver 7 the path "charges" with the rest {"totals"} becomes {"7",
                // "charges", "totals"}, the same form handle() passes to handleTab().
                driver.rest = { std::to_string(t.scope.ownerId), t.scope.kind->path };
                driver.rest.insert(driver.rest.end(), t.rest.begin(), t.rest.end());
                if (t.rest.size() == 1 && t.rest[0] == "list" && req.method == "GET") {
                    // The tab's own condition on its driver is the owner's path here.
                    ListRequest request = ListRequest::fromQuery(req);
                    request.search = withoutDriverCondition(request.search);
                    if (request.search.is_object() && request.search.empty())
                        request.search = nullptr;
                    res.body.clear();
                    m_store.lists().writeList(
                        t.scope, request, m_companies.of(t.scope.tenantId).list(), res.body);
                    res.status = 200;
                    res.set_header("Content-Type", "application/json");
                    return true;
                }
                // Exactly one part must follow the tab. A record's own path such as
                // drivers/7/charges/12 passes this test too, but matches nothing in handleTab()
                // and comes back false.
                return driver.rest.size() == 3 && handleTab(s, driver, t.scope.ownerId, req, res);
            }
            // From here on only records at the top level are answered; those owned by another kind
            // are left to the caller.
            if (!t.ownerPath.empty())
                return false;
            const std::string &path = t.scope.kind->path;
            if (path == "fuel-card-transactions" && t.rest.size() == 2 && t.rest[1] == "driver"
                && req.method == "DELETE") {
                // Unlinking counts as an edit of the driver, so his edit right is asked before the
                // transaction is known to be on a record.
                require(s, DriverRules::editRight);
                const std::int64_t id = RecordRoutes::parseId(t.rest[0]);
                const auto context = m_companies.of(t.scope.tenantId).list();
                // The existence test and the update share the transaction, so an unknown id ends
                // in 404 with nothing written.
                m_store.transaction([&] {
                    if (!id || !m_store.exists(t.scope, id))
                        throw HttpError::notFound("No fuel-card-transactions record " + t.rest[0] + ".");
                    m_store.update(t.scope, id, { { "driverId", nullptr } }, context, &t.author);
                });
                sendJson(res, 200, { { "id", id } });
                return true;
            }
            if (path == "settlements" && t.rest.size() == 1 && req.method == "DELETE") {
                removeSettlement(s, t, RecordRoutes::parseId(t.rest[0]), res);
                return true;
            }
            return path == "drivers" && handle(s, t, req, res);
        };
}

// The rights are read from the account store on each call, for the session's user in the session's
// company. Without a membership there the answer is false, and an administrator passes whatever
// right is asked.
bool DriverRoutes::hasRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

void DriverRoutes::require(const Session &session, int right) const
{
    if (!hasRight(session, right))
        throw HttpError::forbidden(driverRefused);
}

// The target's scope must be that of the drivers kind, or the id would be looked up among other
// records. Ids of 0 are refused without asking the store.
void DriverRoutes::checkDriver(const RecordTarget &target, std::int64_t id)
{
    if (!id || !m_store.exists(target.scope, id))
        throw HttpError::notFound("No drivers record " + std::to_string(id) + ".");
}

bool DriverRoutes::handle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    if (rest.empty()) {
        if (method != "POST")
            return false;
        // An id of 0 tells save() to create.
        save(session, target, 0, req, res);
        return true;
    }
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    // A first part that gives no id names no driver, so the request is left to the caller.
    if (!id)
        return false;
    if (rest.size() == 1) {
        if (method == "GET") {
            sendJson(res, 200, document(session, target, id, req));
            return true;
        }
        // Both methods run the same save, so a PUT changes no more than a PATCH with the same
        // body.
        if (method == "PUT" || method == "PATCH") {
            save(session, target, id, req, res);
            return true;
        }
        // Only the right is checked here. The false that follows leaves the removal itself to the
        // caller.
        if (method == "DELETE")
            require(session, DriverRules::deleteRight);
        return false;
    }
    return handleTab(session, target, id, req, res);
}

// The rest must hold at least two parts, since rest[1] is read without a test further down.
// handle() has dealt with shorter paths before calling, and answer() calls only with three parts.
bool DriverRoutes::handleTab(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const auto context = m_companies.of(target.scope.tenantId).list();
    if (rest.size() == 3 && rest[1] == "charges" && rest[2] == "totals" && method == "GET") {
        checkDriver(target, id);
        sendTotals(target, id, res);
        return true;
    }
    if (rest.size() == 2 && rest[1] == "active-recurring-charges-count" && method == "GET") {
        checkDriver(target, id);
        sendJson(res, 200, { { "count", activeRecurringCharges(target, id).size() } });
        return true;
    }
    if (rest.size() == 3 && rest[1] == "recurring-charges" && rest[2] == "deactivate" && method == "POST") {
        require(session, DriverRules::editRight);
        std::size_t ended = 0;
        // The driver is checked and all his charges are ended in one transaction, so a failure on
        // one charge leaves none of them ended. The count is sent only once the transaction is
        // done.
        m_store.transaction([&] {
            checkDriver(target, id);
            const ListScope charges = ownedScope(target, "recurring-charges", id);
            for (const auto &charge : activeRecurringCharges(target, id)) {
                m_store.update(charges, charge["id"].get<std::int64_t>(), { { "dateTo", context.today } },
                    context, &target.author);
                ++ended;
            }
        });
        sendJson(res, 200, { { "count", ended } });
        return true;
    }
    // The fixed paths were matched above; what remains must name a tab of the map, which also
    // gives the kind to read.
    const auto listed = driverListedTabs().find(rest[1]);
    if (listed == driverListedTabs().end())
        return false;
    if (rest.size() == 3 && rest[2] == "list" && method == "GET") {
        checkDriver(target, id);
        ListRequest request = ListRequest::fromQuery(req);
        // The driver of the path decides: a driver condition sent by the client is taken out
        // first, so it can neither widen nor contradict this one.
        const nlohmann::json owner = { { "driverId", { { "$eq", id } } } };
        const nlohmann::json search = withoutDriverCondition(request.search);
        // With the search {"status": "Open"} for driver 7 the store gets {"$and": [{"driverId":
        // {"$eq": 7}}, {"status": "Open"}]}. With nothing left of the search, the driver's
        // condition stands alone.
        request.search = search.is_null() || search.empty()
            ? owner
            : nlohmann::json { { "$and", nlohmann::json::array({ owner, search }) } };
        // The list is written straight into the body, so the body is emptied first, and the status
        // and content type are set here instead of by sendJson().
        res.body.clear();
        m_store.lists().writeList(scopeOf(target, listed->second), request, context, res.body);
        res.status = 200;
        res.set_header("Content-Type", "application/json");
        return true;
    }
    if (rest.size() == 3 && driverLinkedTabs().count(rest[1]) && (method == "POST" || method == "DELETE")) {
        require(session, DriverRules::editRight);
        // POST links and DELETE unlinks; a record id of 0 is passed on and ends in 404 inside
        // link().
        link(target, listed->second, id, RecordRoutes::parseId(rest[2]), method == "POST", res);
        return true;
    }
    return false;
}

// Sets or clears the "driverId" of one record. The holder is read in the same transaction as the
// write, so the decision rests on the record being changed.
void DriverRoutes::link(const RecordTarget &target, const std::string &kind, std::int64_t id,
    std::int64_t recordId, bool on, httplib::Response &res)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    const ListScope scope = scopeOf(target, kind);
    m_store.transaction([&] {
        checkDriver(target, id);
        const auto record = recordId ? m_store.read(scope, recordId, context) : std::nullopt;
        // 0 stands for no holder. For driver 7, a free record can be linked but not unlinked, one
        // he holds passes both ways, and one held by driver 9 gives 404 both ways, with the same
        // message as a record that does not exist.
        const std::int64_t holder
            = record ? RecordRoutes::idOfValue(record->value("driverId", nlohmann::json())) : 0;
        // Another driver's record is not this driver's to take or give up.
        if (!record || (holder && holder != id) || (!on && holder != id))
            throw HttpError::notFound(
                "No " + kind + " record " + std::to_string(recordId) + " of this driver.");
        // The record itself changes: with its kind's edit right and rules.
        gate::requireWrite(Caller::current(), *scope.kind, {}, gate::Action::Edit);
        // Null is what frees the record; a number hands it to the driver.
        m_store.update(scope, recordId, { { "driverId", on ? nlohmann::json(id) : nlohmann::json() } },
            context, &target.author);
    });
    sendJson(res, 200, { { "id", recordId } });
}

void DriverRoutes::removeSettlement(
    const Session &session, const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    require(session, DriverRules::settlementDeleteRight);
    // A missing settlement throws inside the transaction, so the announcement and the answer below
    // are reached only after a real removal.
    m_store.transaction([&] {
        if (!id || !m_store.exists(target.scope, id))
            throw HttpError::notFound("No settlements record " + std::to_string(id) + ".");
        // What it paid is open again (the settlement's rules).
        m_store.remove(target.scope, id, &target.author);
    });
    // Only the id is announced, since the record can no longer be read.
    m_records.changed(target.scope, { { "id", id } });
    sendJson(res, 200, { { "id", id } });
}

// Sums what the driver has in escrow and what he has been advanced, from his charges as they are
// now; nothing is stored. The caller must have checked that the driver exists.
void DriverRoutes::sendTotals(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    ListRequest request;
    request.fields = { "type", "subtype", "rate" };
    double escrow = 0;
    double advance = 0;
    for (const auto &charge : queryRows(m_store, ownedScope(target, "charges", id), request,
             m_companies.of(target.scope.tenantId).list())) {
        const std::string type = driverTextOf(charge, "type");
        const std::string subtype = driverTextOf(charge, "subtype");
        // A missing, null or text rate counts as 0; reading it as a number unchecked would throw
        // and fail the whole request.
        const double rate
            = charge.value("rate", nlohmann::json()).is_number() ? charge["rate"].get<double>() : 0;
        // The signs run opposite ways. Escrow grows with deductions and shrinks with
        // reimbursements: 200 deducted and 50 reimbursed give 150. Advances grow with earnings and
        // shrink with deductions: 500 paid and 120 deducted give 380. Other types add nothing.
        if (subtype == "Escrow")
            escrow += type == "Deduction" ? rate : type == "Reimbursement" ? -rate : 0;
        else if (subtype == "Advance")
            advance += type == "Earnings" ? rate : type == "Deduction" ? -rate : 0;
    }
    // Rounding waits until the sums are complete, so that rounding errors of single charges do not
    // add up.
    sendJson(res, 200, { { "totalEscrow", driverMoney(escrow) }, { "totalAdvance", driverMoney(advance) } });
}

// Serves both the count and the deactivation, so the number shown beforehand follows the same test
// as the charges that are then ended.
std::vector<nlohmann::json> DriverRoutes::activeRecurringCharges(const RecordTarget &target, std::int64_t id)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    ListRequest request;
    // The id is fetched for the deactivation, which updates each charge by it.
    request.fields = { "id", "dateTo" };
    std::vector<nlohmann::json> active;
    for (auto &charge : queryRows(m_store, ownedScope(target, "recurring-charges", id), request, context)) {
        // A charge without an end date is active. The dates are compared as text against the first
        // ten characters of today, which gives the right order only for dates written year, month,
        // day with leading zeros.
        const nlohmann::json end = charge.value("dateTo", nlohmann::json());
        // A charge that ends today has run its course.
        if (!end.is_string() || end.get<std::string>() > context.today.substr(0, 10))
            active.push_back(std::move(charge));
    }
    return active;
}

// Creates when the id is 0 and updates otherwise. The parameter is reused: after a create it holds
// the new driver's id, which the steps that follow and the answer rely on.
void DriverRoutes::save(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    require(session, id ? DriverRules::editRight : DriverRules::addRight);
    const BodyReading parsed = BodyReading::of(req);
    if (!parsed.is_object())
        throw HttpError::badRequest("A record must be a JSON object.");
    const nlohmann::json &body = parsed.json();

    // The copy goes to the store without the document keys, while the untouched body is still
    // asked for groups, cards and transponders. Groups come back into the copy as "groupIds".
    nlohmann::json fields = body;
    for (const char *key : documentKeys)
        fields.erase(key);
    if (body.contains("driverGroups")) {
        if (!body["driverGroups"].is_array() && !body["driverGroups"].is_null())
            throw HttpError::badRequest("The field \"driverGroups\" must be a list of groups.");
        // Each group by its id, or refused: none is left out.
        if (body["driverGroups"].is_array())
            fielddomain::checkIdList("drivers", "driverGroups", "driver-groups", body["driverGroups"]);
        // The order of the first mentions is kept: groups 3, 5, 3 become [3, 5]. A null list gives
        // no turn of the loop and so counts as an empty one.
        nlohmann::json ids = nlohmann::json::array();
        // Each group once, however often the list names it.
        for (const auto &group : body.value("driverGroups", nlohmann::json::array()))
            if (const std::int64_t groupId = RecordRoutes::idOfValue(group);
                groupId && std::find(ids.begin(), ids.end(), nlohmann::json(groupId)) == ids.end())
                ids.push_back(groupId);
        // No group, sent back to a record that holds no list, is no change:
        // a null list stays null.
        const auto held = id ? m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list())
                             : std::nullopt;
        // A stored list that is missing and one that is null read the same here.
        const nlohmann::json heldIds = held ? held->value("groupIds", nlohmann::json()) : nlohmann::json();
        // A new driver has no held record, so an empty list is stored for him as an empty list. On
        // an existing one it is written only when he holds a list to clear.
        if (!(ids.empty() && held && heldIds.is_null()))
            fields["groupIds"] = ids;
    }
    // The form of both lists is checked before the transaction begins. Null is allowed and, like
    // an empty list, later frees everything the driver holds.
    for (const char *list : { "fuelCards", "transponders" })
        if (body.contains(list) && !body[list].is_array() && !body[list].is_null())
            throw HttpError::badRequest("The field \"" + std::string(list) + "\" must be a list of records.");

    // A new driver may be given the id the user typed on the page: a free
    // id of the service's range. An existing driver keeps his.
    std::int64_t wantedId = 0;
    if (!id && body.contains("id") && !body["id"].is_null() && !recordid::isNone(body["id"])) {
        // A result of 0 means the value is no usable id, which is refused here, unlike an id left
        // out or null, which just expresses no wish.
        wantedId = recordid::ofValue(body["id"]);
        if (!wantedId)
            throw HttpError::badRequest(
                "The field \"id\" must be a driver id from 1 to " + std::to_string(recordid::highest) + ".");
    }
    const auto context = m_companies.of(target.scope.tenantId).list();
    Database &db = m_store.database();
    // The driver, his cards and transponders and his trucks change together: an unknown card or a
    // missing right found late also undoes the driver's own write.
    m_store.transaction([&] {
        // Stays null on a create, which is how the coordinator step below tells a new driver from
        // an edited one.
        nlohmann::json stored;
        if (id) {
            const auto record = m_store.read(target.scope, id, context);
            if (!record)
                throw HttpError::notFound("No drivers record " + std::to_string(id) + ".");
            stored = *record;
        }
        if (wantedId) {
            // Ids are the service's, shared by its companies: an id one of
            // the company's own drivers holds is refused, one another
            // company holds is not told of, and the driver takes a free id.
            auto used
                = db.prepare("SELECT tenant_id FROM \"" + target.scope.kind->table() + "\" WHERE id = ?");
            used.bindAll(wantedId);
            if (used.step()) {
                if (used.text(0) == target.scope.tenantId)
                    throw HttpError(409, "The driver id " + std::to_string(wantedId) + " is taken.");
                // Zero switches off the renumbering after the create.
                wantedId = 0;
            }
        }
        if (id) {
            m_store.update(target.scope, id, fields, context, &target.author);
        } else {
            id = m_store.create(target.scope, fields, context, &target.author);
            // The store picks an id itself, so the wish is met by renumbering the new row: with
            // 500 wanted and 42 given, row 42 becomes 500. This must come before the steps below,
            // which write the driver's id into other records.
            if (wantedId && wantedId != id) {
                auto move
                    = db.prepare("UPDATE \"" + target.scope.kind->table() + "\" SET id = ? WHERE id = ?");
                move.bindAll(wantedId, id);
                move.step();
                id = wantedId;
                companyids::given(db, *target.scope.kind, target.scope.tenantId, id);
            }
        }
        // A key left out of the body changes nothing, whereas an empty list frees what the driver
        // holds; hence the test on the body before each call.
        if (body.contains("fuelCards"))
            assign(target, "fuel-cards", id, body["fuelCards"]);
        if (body.contains("transponders"))
            assign(target, "transponders", id, body["transponders"]);
        // The trucks take a new coordinator of their driver; a save that
        // repeats the driver's own leaves the trucks' as they are.
        if (fields.contains("dispatcherId")
            && (!stored.is_object()
                || RecordRoutes::idOfValue(fields["dispatcherId"])
                    != RecordRoutes::idOfValue(stored.value("dispatcherId", nlohmann::json())))) {
            // Every truck naming this driver gets the value just as the body gave it, so clearing
            // his coordinator clears theirs. The test above compares ids, not JSON, so another
            // form of the same id is no change.
            ListRequest byDriver;
            byDriver.fields = { "id" };
            byDriver.search = { { "driverId", { { "$eq", id } } } };
            const ListScope trucks = scopeOf(target, "trucks");
            for (const auto &truck : queryRows(m_store, trucks, byDriver, context))
                m_store.update(trucks, truck["id"].get<std::int64_t>(),
                    { { "dispatcherId", fields["dispatcherId"] } }, context, &target.author);
        }
    });
    // Read again after the transaction, so the answer and the announcement show the final id and
    // the links just made.
    nlohmann::json saved = document(session, target, id, req);
    m_records.changed(target.scope, saved);
    // The path tells a create from an edit here, because the id is no longer 0 after a create.
    sendJson(res, target.rest.empty() ? 201 : 200, saved);
}

// Makes the driver's records of one kind match the list. If he holds 1 and 2 and the list names 2
// and 3, then 1 is freed, 2 is not written and 3 is handed to him. Call it inside a transaction,
// as save() does, since a refusal can come after some records have moved.
void DriverRoutes::assign(
    const RecordTarget &target, const std::string &path, std::int64_t driverId, const nlohmann::json &listed)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    const ListScope scope = scopeOf(target, path);
    // A set, so a record listed twice is moved once.
    std::set<std::int64_t> wanted;
    for (const auto &item : listed.is_array() ? listed : nlohmann::json::array())
        if (const std::int64_t itemId = RecordRoutes::idOfValue(item)) {
            // All listed ids are checked before the first move; one unknown id refuses the whole
            // list.
            if (!m_store.exists(scope, itemId))
                throw HttpError::badRequest("No " + path + " record " + std::to_string(itemId) + ".");
            wanted.insert(itemId);
        }
    ListRequest held;
    held.fields = { "id" };
    held.search = { { "driverId", { { "$eq", driverId } } } };
    // Only what moves is written, with its kind's edit right: a list sent
    // as it stands asks none.
    const auto move = [&](std::int64_t itemId, const nlohmann::json &holder) {
        gate::requireWrite(Caller::current(), *scope.kind, {}, gate::Action::Edit);
        m_store.update(scope, itemId, { { "driverId", holder } }, context, &target.author);
    };
    for (const auto &row : queryRows(m_store, scope, held, context)) {
        const std::int64_t itemId = row["id"].get<std::int64_t>();
        // erase() answers two questions at once: 0 means the held record is not listed and must be
        // freed, 1 means it stays and needs no write.
        if (!wanted.erase(itemId))
            move(itemId, nullptr);
    }
    // What is left was not held by this driver; each is written to him without asking who held it
    // before.
    for (const std::int64_t itemId : wanted)
        move(itemId, driverId);
}

// A path handled in answer() also needs its shape here, since the router calls the handler only
// for listed shapes.
std::vector<RecordShape> DriverRoutes::shapes()
{
    // One handler serves all the shapes and finds its way by method and path, so the order of the
    // list does not choose the code that runs.
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "POST", "drivers", ShapeRights::kindAdd(), a },
        { "GET", "drivers/:id", ShapeRights::kindView(), a },
        { "PUT", "drivers/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "drivers/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "drivers/:id", ShapeRights::kindRemove(), a },
        // The charges tabs are shown with their rights of viewing.
        { "GET", "drivers/:id/charges/totals", ShapeRights::named({ "DriverChargesView" }), a },
        { "POST", "drivers/:id/recurring-charges/deactivate", ShapeRights::named({ "DriverEdit" }), a,
            BodyShape::none("every recurring charge of the driver stops") },
        // Asked before a driver is terminated.
        { "GET", "drivers/:id/active-recurring-charges-count", ShapeRights::kindView(), a },
        { "DELETE", "fuel-card-transactions/:id/driver", ShapeRights::named({ "DriverEdit" }), a },
        { "DELETE", "settlements/:id", ShapeRights::kindRemove(), a },
    };
    const RecordKind &drivers = m_store.kinds().get("drivers");
    for (const std::string &child : drivers.children) {
        // A child name without a registered owned kind gets no list path.
        if (!m_store.kinds().findOwned(drivers, child))
            continue;
        // The two money tabs ask for their own viewing rights; the other owned tabs open with the
        // right to view the kind.
        const ShapeRights read = child == "charges" ? ShapeRights::named({ "DriverChargesView" })
            : child == "recurring-charges"          ? ShapeRights::named({ "RecurringChargesView" })
                                                    : ShapeRights::kindView();
        shapes.push_back({ "GET", "drivers/:id/" + child + "/list", read, a });
    }
    // The tabs of the records that name the driver: the money and the
    // safety records are read with their own right of viewing.
    const std::map<std::string, ShapeRights> tabReads = {
        { "money-codes", ShapeRights::named({ "ExpressCodesView" }) },
        { "fuel-card-transactions", ShapeRights::named({ "FuelCardTransactionsView" }) },
        { "tolls", ShapeRights::named({ "TollView" }) },
        { "claims", ShapeRights::named({ "ClaimView" }) },
        { "accidents", ShapeRights::named({ "AccidentsView" }) },
        { "settlements", ShapeRights::named({ "SettlementView" }) },
        { "tickets", ShapeRights::named({ "TicketsView" }) },
        { "inspections", ShapeRights::named({ "InspectionsView" }) },
    };
    for (const auto &[tab, kind] : driverListedTabs()) {
        // All eight tabs have an entry now. A tab added to driverListedTabs() without one here
        // would fall back to the plain right of viewing the kind.
        const auto read = tabReads.find(tab);
        shapes.push_back({ "GET", "drivers/:id/" + tab + "/list",
            read == tabReads.end() ? ShapeRights::kindView() : read->second, a });
        // Tabs that are only listed stop here and get no link or unlink path.
        if (!driverLinkedTabs().count(tab))
            continue;
        // The shape asks only for the driver's edit right; the edit right of the linked record's
        // own kind is asked later, in link(), once the record is known.
        shapes.push_back({ "POST", "drivers/:id/" + tab + "/:id", ShapeRights::named({ "DriverEdit" }), a,
            BodyShape::none("the path's record is linked to the driver") });
        shapes.push_back(
            { "DELETE", "drivers/:id/" + tab + "/:id", ShapeRights::named({ "DriverEdit" }), a });
    }
    return shapes;
}

} // namespace localserver
