/*
 * Serves one stored settlement: reading and saving it, listing and counting its items, and
 * attaching or removing a single item. handle() matches the path and hands over to a method, which
 * loads the settlement through settlement() and, where items are concerned, asks itemsOf() where
 * they live and which field links them. The link is kept on the item; a driver's leg also has a
 * row in "settlement-movements" with the pay counted for it. An owner's settlement uses the
 * movements of its paired driver's settlement. changeItem() moves link, row, kept fuel and totals
 * in one transaction, then announces the changed settlements.
 */
#include "settlements/StoredSettlementRoutes.h"

#include "auth/AccountStore.h"
#include "carriers/CarrierChargeKindRules.h"
#include "files/FileStore.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/MovementKindRules.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "settlements/DriverPayValues.h"
#include "settlements/FuelAmount.h"
#include "settlements/SettlementBalance.h"
#include "settlements/SettlementCount.h"
#include "settlements/SettlementHold.h"
#include "settlements/SettlementKindRules.h"
#include "settlements/SettlementOffer.h"
#include "settlements/SettlementStatement.h"
#include "shapes/BodyReading.h"
#include "users/StaffAccounts.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <cmath>
#include <map>

namespace localserver {

using namespace driverpay;

namespace {

// The names a settlement's list path accepts, where charges are split by payee. A name added here
// needs a branch in itemsOf() too, or its list is answered as empty.
bool isItemList(const std::string &name)
{
    for (const char *list : { "driver-charges", "fuel-card-transactions", "money-codes", "tolls", "movements",
             "carrier-charges", "user-charges" })
        if (name == list)
            return true;
    return false;
}

// The names the attach and remove paths accept. Here "charges" is one word for three lists;
// changeItem() picks the driver's, the carrier's or the staff user's from the payee.
bool isItemKind(const std::string &name)
{
    for (const char *kind : { "movements", "charges", "fuel-card-transactions", "money-codes", "tolls" })
        if (name == kind)
            return true;
    return false;
}

// The settlement's payee: "Driver" (or "Owner"), "Carrier" or "Staff"; empty when none.
std::string payeeOf(const nlohmann::json &s)
{
    // The tests run in a fixed order, so a driver id wins over a carrier id, and that over a user
    // id. The stored type matters only beside a driver id: "Owner" gives "Owner", while another or
    // missing type gives "Driver".
    if (number(s, "driverId"))
        return text(s, "type") == "Owner" ? "Owner" : "Driver";
    if (number(s, "carrierId"))
        return "Carrier";
    if (number(s, "UserID"))
        return "Staff";
    return {};
}

double storedSettlementSum(const std::vector<nlohmann::json> &rows, const char *key)
{
    double total = 0;
    for (const auto &row : rows)
        total += real(row, key, 0);
    return total;
}

// Rounds to whole cents, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
double storedSettlementCents(double value)
{
    return std::round(value * 100) / 100;
}

// For id 42 the filter accepts the number 42 or the text "42" in the field. Both forms are still
// written: changeItem() stores a fuel card transaction's link as text and the other links as
// numbers.
nlohmann::json matchesId(const char *field, std::int64_t id)
{
    // Some pay runs stored the id as text.
    return { { "$or",
        nlohmann::json::array(
            { { { field, { { "$eq", id } } } }, { { field, { { "$eq", std::to_string(id) } } } } }) } };
}

bool skipped(const nlohmann::json &item, const char *field)
{
    return SettlementHold::locks(text(item, field));
}

} // namespace

// The returned handler captures this object by pointer, so the routes must outlive whatever keeps
// the handler.
RecordRoutes::Extension StoredSettlementRoutes::extension()
{
    return [this](const Session &session, const RecordTarget &t, const httplib::Request &req,
               httplib::Response &res) { return handle(session, t, req, res); };
}

// The scope of a list that stands on its own, with no owner. Lists that belong to another kind
// (charges, files, movements) are looked up with findOwned() where they are needed.
ListScope StoredSettlementRoutes::scope(const std::string &path, const std::string &tenant) const
{
    return { &m_store.kinds().get(path), tenant, {}, 0 };
}

// Passes an administrator, or a member holding the settlement edit right; a user without a
// membership in the session's tenant is refused as well. update() and changeItem() don't check
// this themselves, so a new path leading to a write has to call it first, as handle() does.
void StoredSettlementRoutes::requireEditRight(const Session &session) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, settlementEditRight)))
        return;
    throw HttpError::forbidden("You have no right to change settlements.");
}

// Returns true once a request is answered and false when the path or method is none of these,
// leaving the response untouched. Errors after a path has matched are thrown instead.
bool StoredSettlementRoutes::handle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    if (target.scope.kind->path != "settlements" || !target.ownerPath.empty() || target.rest.empty())
        return false;
    const auto &rest = target.rest;
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    const std::string &method = req.method;
    if (rest.size() == 1 && method == "GET") {
        read(target, id, res);
        return true;
    }
    if (rest.size() == 1 && (method == "PUT" || method == "PATCH")) {
        requireEditRight(session);
        update(target, id, req, res);
        return true;
    }
    if (rest.size() == 2 && rest[1] == "counters" && method == "GET") {
        counters(target, id, res);
        return true;
    }
    if (rest.size() == 2 && rest[1] == "email" && method == "GET") {
        recipient(target, id, res);
        return true;
    }
    if (rest.size() == 3 && rest[2] == "list" && method == "GET" && isItemList(rest[1])) {
        list(target, id, rest[1], req, res);
        return true;
    }
    // "{id}/offer/tolls/list" answers items with a total, and the same path ending in "/search"
    // answers a bare array: the length of five becomes the plain flag. The fifth part is read only
    // after the length is known.
    if ((rest.size() == 4 || (rest.size() == 5 && rest[4] == "search")) && rest[1] == "offer"
        && rest[3] == "list" && method == "GET" && isOfferedList(rest[2])) {
        offered(target, id, rest[2], rest.size() == 5, req, res);
        return true;
    }
    if (rest.size() == 3 && (method == "POST" || method == "DELETE") && isItemKind(rest[1])) {
        const std::int64_t item = RecordRoutes::parseId(rest[2]);
        // A bad settlement id leaves the request unhandled, but here the path has already matched,
        // so a bad item id is answered as an error.
        if (!item)
            throw HttpError::badRequest("The item id must be a record id.");
        requireEditRight(session);
        changeItem(target, id, rest[1], item, method == "POST", res);
        return true;
    }
    return false;
}

// Throws not found rather than returning nothing, so callers use the result unchecked. It is a
// copy from the moment of reading: after a write it has to be called again to see the new values.
nlohmann::json StoredSettlementRoutes::settlement(const RecordTarget &target, std::int64_t id)
{
    const auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No settlements record " + std::to_string(id) + ".");
    return *record;
}

void StoredSettlementRoutes::read(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    nlohmann::json s = settlement(target, id);
    const std::string payee = payeeOf(s);
    // The worked-out payee replaces the stored type in the answer alone; nothing is saved here.
    // Without a payee the stored type stays.
    if (!payee.empty())
        s["type"] = payee;
    // The record's "UserID" is also given as "userId", null when it is missing, and driver groups
    // that are no list are answered as an empty one.
    s["userId"] = s.value("UserID", nlohmann::json());
    if (!s.value("driverGroups", nlohmann::json()).is_array())
        s["driverGroups"] = nlohmann::json::array();
    // The owner's movements are the driver's, at the owner's pay.
    const std::int64_t moves = payee == "Owner" ? number(s, "pairedSettlementId") : id;
    ListRequest request;
    request.fields = { "payUnit" };
    request.search = { { "settlementId", { { "$eq", moves } } } };
    const auto rows = queryRows(m_store, scope("settlement-movements", target.scope.tenantId), request,
        m_companies.of(target.scope.tenantId).list());
    // The pay is summed first and rounded once, which removes binary noise without adding up
    // rounding errors: 0.1 and 0.2 sum to 0.30000000000000004 and are answered as 0.3.
    s["extraData"] = { { "grossPayTotal", storedSettlementCents(storedSettlementSum(rows, "payUnit")) },
        { "qbListId", s.value("qbListId", nlohmann::json("")) } };
    sendJson(res, 200, s);
}

// Builds a change from the few body fields it knows, so others in the body are ignored. The date
// is required for PATCH as well as PUT; the remaining fields are left as stored when the body
// doesn't name them.
void StoredSettlementRoutes::update(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const BodyReading parsed = BodyReading::of(req);
    if (!parsed.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    const BodyReading &body = parsed;
    const nlohmann::json s = settlement(target, id);
    const std::string tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    if (!body.contains("date") || !body["date"].is_string() || body["date"].get<std::string>().empty())
        throw HttpError::badRequest("The settlement date is required.");
    nlohmann::json change = { { "date", body["date"].json() } };
    // The groups and the vendor the body names are the company's: the
    // router looked them up (settlementShapesChange()). A group is kept with
    // its name.
    // (The groups the settlement holds already are no change of them: saved
    // as read, they stay, whatever an older write left there.)
    if (body.contains("driverGroups")
        && body["driverGroups"].json() != s.value("driverGroups", nlohmann::json())) {
        if (!body["driverGroups"].is_array())
            throw HttpError::badRequest("\"driverGroups\" must be a list.");
        nlohmann::json groups = nlohmann::json::array();
        const ListScope driverGroups = scope("driver-groups", tenant);
        // A group may come as a bare id or as an object with one: 7 and {"id":7,"name":"x"} both
        // store id 7 with the name read from the store. The body's name is never used, and a group
        // that isn't found is kept with an empty name.
        for (const auto &group : body["driverGroups"].json()) {
            const std::int64_t groupId
                = recordid::ofValue(group.is_object() ? group.value("id", nlohmann::json()) : group);
            const auto found = m_store.read(driverGroups, groupId, context);
            groups.push_back({ { "id", groupId }, { "name", found ? text(*found, "name") : std::string() } });
        }
        // (The read answers none as an empty list: sent back, it stays none.)
        if (!groups.empty() || s.value("driverGroups", nlohmann::json()).is_array())
            change["driverGroups"] = groups;
    }
    // Whom the settlement pays ("payToId", the vendor's field under the
    // page's name) is changed only by who may read it: the kind's field
    // rights, which the store checks in the write's transaction.
    // (A carrier's settlement pays the carrier: the settlement's rules
    // refuse another on every door.) "No record" pays nobody.
    if (body.contains("payToId")) {
        const nlohmann::json &payTo = body["payToId"].json();
        // A body without the field leaves the payee of the money alone, null or an id of zero
        // clears it, and a real id is stored as text: 15 becomes "15".
        const std::int64_t vendor = payTo.is_null() ? 0 : recordid::ofValue(payTo);
        change["payToId"] = vendor ? nlohmann::json(std::to_string(vendor)) : nlohmann::json();
    }
    // Named by the save of any settlement; only a staff member's takes them,
    // another's is refused as the service's (SettlementKindRules).
    {
        for (const char *key : { "paycheck", "total" })
            if (body.contains(key)) {
                if (!body[key].is_number())
                    throw HttpError::badRequest(std::string("\"") + key + "\" must be a number.");
                change[key] = body[key].json();
            }
    }
    const std::int64_t paired = number(s, "pairedSettlementId");
    // The corrected settlement, its carried balance and the paired settlement are saved together
    // or not at all. carryCorrected() is given the id and not the new total, so it has to follow
    // the update.
    m_store.transaction([&] {
        m_store.update(target.scope, id, change, context, &target.author);
        // A corrected total carries its balance as the post carries it: a
        // negative one once, one lifted to zero or above withdraws it.
        SettlementBalance::carryCorrected(m_store, context, tenant, id, target.author);
        // A driver's and an owner's settlement of one pair keep the same date and groups. The
        // paycheck, the total and whom it pays belong to one side and are not copied. A paired id
        // whose record is gone is passed over.
        if (paired && m_store.exists(target.scope, paired)) {
            nlohmann::json both = { { "date", change["date"] } };
            if (change.contains("driverGroups"))
                both["driverGroups"] = change["driverGroups"];
            m_store.update(target.scope, paired, both, context, &target.author);
        }
    });
    // Read again after the commit, so that the announcement carries the record as stored and not
    // as the body named it.
    const nlohmann::json record = settlement(target, id);
    m_records.changed(target.scope, record);
    read(target, id, res);
}

// Turns a list name and the settlement's payee into the list's scope, the field holding the
// settlement's id, and the field and id that identify the payee. The result is empty when the
// settlement has no payee of that sort, such as "tolls" for a carrier's; callers answer that with
// an empty list, a zero or an error.
std::optional<StoredSettlementRoutes::Items> StoredSettlementRoutes::itemsOf(
    const std::string &tenant, const nlohmann::json &s, const std::string &list) const
{
    // Charges of drivers and users are lists under their owner, so the scope already confines them
    // to the payee. Their payee field is therefore left empty, which makes changeItem() skip its
    // payee check.
    const auto owned = [&](const char *owner, std::int64_t ownerId) {
        return ListScope { m_store.kinds().findOwned(m_store.kinds().get(owner), "charges"), tenant, owner,
            ownerId };
    };
    const std::int64_t driver = number(s, "driverId");
    const std::int64_t carrier = number(s, "carrierId");
    const std::int64_t user = number(s, "UserID");
    if (list == "driver-charges" && driver)
        return Items { owned("drivers", driver), "settlementID", {}, driver };
    // The owned charges spell the link "settlementID" and the other lists "settlementId". These
    // names go straight into filters and writes, so the spelling has to stay as stored.
    if (list == "user-charges" && user)
        return Items { owned("users", user), "settlementID", {}, user };
    if (list == "carrier-charges" && carrier)
        return Items { scope("carrier-charges", tenant), "settlementId", "carrierId", carrier };
    if (list == "fuel-card-transactions" && driver)
        return Items { scope("fuel-card-transactions", tenant), "settlementId", "driverId", driver };
    // The page's name for this list differs from the stored kind: "money-codes" are the records of
    // "express-codes".
    if (list == "money-codes" && driver)
        return Items { scope("express-codes", tenant), "settlementId", "driverId", driver };
    if (list == "tolls" && driver)
        return Items { scope("tolls", tenant), "settlementId", "driverId", driver };
    if (list == "movements" && (carrier || driver)) {
        ListScope movements { m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements"), tenant,
            {}, 0 };
        // The driver is tested before the carrier, the same precedence as in payeeOf(), so both
        // agree on a record that has both ids.
        if (driver)
            return Items { movements, "driverSettlementId", "driverId", driver };
        return Items { movements, "carrierSettlementId", "carrierId", carrier };
    }
    return std::nullopt;
}

void StoredSettlementRoutes::list(const RecordTarget &target, std::int64_t id, const std::string &kind,
    const httplib::Request &req, httplib::Response &res)
{
    const nlohmann::json s = settlement(target, id);
    const auto items = itemsOf(target.scope.tenantId, s, kind);
    ListRequest request = ListRequest::fromQuery(req);
    // The settlement decides which items are its own; the page's filter
    // names the settlement under the name of its table, which this replaces.
    request.search = matchesId(items ? items->field.c_str() : "id", items ? id : 0);
    // The settlement's tabs are read with the right of its page, which the
    // path asked already: it shows their sums and its statement lists them,
    // so the right of the items' own page (tolls, fuel cards) is not asked
    // again. A field guarded by a right of its own stays left out.
    if (items)
        request.reader = request.reader.alsoHolding(items->scope.kind->viewRight);
    const auto context = m_companies.of(target.scope.tenantId).list();
    res.body.clear();
    if (!items) {
        res.body = R"({"items":[],"total":0})";
    } else {
        m_store.lists().writeList(items->scope, request, context, res.body);
        // The list gives the items' own present figures. For fuel and a driver's legs these are
        // then overlaid with what the settlement counted, so the tab agrees with its pay even if
        // the item was edited since.
        if (kind == "fuel-card-transactions")
            res.body = chargedFuel(target.scope.tenantId, s, res.body);
        if (kind == "movements" && number(s, "driverId"))
            res.body = countedLegs(target.scope.tenantId, id, res.body);
    }
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

// Puts the rate, distance and pay of the settlement's own rows over the listed movements, matched
// by movement id. A movement listed with distance 120 whose row holds 118 is shown with 118; one
// without a row keeps its own figures. Text that isn't the expected list is returned unchanged.
std::string StoredSettlementRoutes::countedLegs(
    const std::string &tenant, std::int64_t settlementId, const std::string &listed) const
{
    // With exceptions switched off, a failed parse gives a value that is no object, which the next
    // test catches.
    nlohmann::json answer = nlohmann::json::parse(listed, nullptr, false);
    if (!answer.is_object() || !answer.contains("items") || !answer["items"].is_array()
        || answer["items"].empty())
        return listed;
    ListRequest request;
    request.fields = { "movementId", "rate", "distance", "payUnit" };
    request.search = { { "settlementId", { { "$eq", settlementId } } } };
    request.limit = 0;
    std::map<std::int64_t, nlohmann::json> counted;
    for (auto &row :
        queryRows(m_store, scope("settlement-movements", tenant), request, m_companies.of(tenant).list())) {
        // The id is taken before the row is moved into the map, since the moved-from row no longer
        // holds it. If two rows name one movement, the later one counts.
        const std::int64_t movement = number(row, "movementId");
        counted[movement] = std::move(row);
    }
    for (auto &row : answer["items"]) {
        const auto found = row.is_object() ? counted.find(number(row, "id")) : counted.end();
        if (found == counted.end())
            continue;
        // Only what the list was asked for.
        for (const char *field : { "rate", "distance", "payUnit" })
            if (row.contains(field) && found->second.contains(field))
                row[field] = found->second[field];
    }
    return answer.dump();
}

// Shows each listed transaction at the amount FuelAmount works out for this settlement. The full
// record is read for it because a listed row may hold only the fields the page asked for. A row
// whose record isn't found stays as listed.
std::string StoredSettlementRoutes::chargedFuel(
    const std::string &tenant, const nlohmann::json &s, const std::string &listed) const
{
    nlohmann::json answer = nlohmann::json::parse(listed, nullptr, false);
    if (!answer.is_object() || !answer.contains("items") || !answer["items"].is_array())
        return listed;
    const auto context = m_companies.of(tenant).list();
    const FuelAmount fuel = FuelAmount::ofSettlement(s);
    const ListScope transactions = scope("fuel-card-transactions", tenant);
    for (auto &row : answer["items"])
        if (const auto record
            = row.is_object() ? m_store.read(transactions, number(row, "id"), context) : std::nullopt)
            row = fuel.shown(std::move(row), *record);
    return answer.dump();
}

void StoredSettlementRoutes::counters(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const nlohmann::json s = settlement(target, id);
    const std::string tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    // Uses the same itemsOf() and matchesId() as list(), so a tab's number and its content follow
    // one rule. A list this settlement can't have counts as zero.
    const auto count = [&](const std::string &list) -> std::int64_t {
        const auto items = itemsOf(tenant, s, list);
        if (!items)
            return 0;
        ListRequest request;
        request.search = matchesId(items->field.c_str(), id);
        return m_store.lists().count(items->scope, request, context);
    };
    const bool owner = payeeOf(s) == "Owner";
    ListRequest moves;
    moves.search = { { "settlementId", { { "$eq", owner ? number(s, "pairedSettlementId") : id } } } };
    // A driver's legs are counted by their "settlement-movements" rows, for an owner by those of
    // the paired settlement, and not by the links on the movements.
    const std::int64_t driverMovements = number(s, "driverId")
        ? m_store.lists().count(scope("settlement-movements", tenant), moves, context)
        : 0;
    const ListScope files { m_store.kinds().findOwned(*target.scope.kind, "files"), tenant, "settlements",
        id };
    // The carrier test guards "movements", a name itemsOf() also answers for a driver: without it
    // a driver's legs would appear as carrier movements. Files count as zero when the kind has no
    // files list.
    sendJson(res, 200,
        { { "driverMovements", driverMovements }, { "fuelCardTransactions", count("fuel-card-transactions") },
            { "expressCodes", count("money-codes") }, { "tollTransactions", count("tolls") },
            { "driverCharges", count("driver-charges") },
            { "carrierMovements", number(s, "carrierId") ? count("movements") : 0 },
            { "carrierCharges", count("carrier-charges") }, { "userCharges", count("user-charges") },
            { "files", files.kind ? m_store.lists().count(files, ListRequest(), context) : 0 } });
}

// Works in a fixed order: find the settlement that really holds the item, make the checks, file
// the old document, write in one transaction, announce. The refusals below come before the filing,
// so a refused request leaves no outdated document behind.
void StoredSettlementRoutes::changeItem(const RecordTarget &target, std::int64_t pageId,
    const std::string &kind, std::int64_t item, bool attach, httplib::Response &res)
{
    // Two ids are kept apart from here on. If owner's settlement 31 is paired with driver's 30, a
    // movement is linked to 30 (id), while the filed document and the answer stay with 31
    // (pageId).
    std::int64_t id = pageId;
    nlohmann::json s = settlement(target, id);
    const std::string tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    // An owner is paid his share of the movements of his driver's
    // settlement: a movement added to or removed from the owner's is the
    // driver's settlement's, and both are counted again.
    if (kind == "movements" && payeeOf(s) == "Owner") {
        const std::int64_t paired = number(s, "pairedSettlementId");
        if (!paired || !m_store.exists(target.scope, paired))
            throw HttpError(409,
                "The owner's settlement " + std::to_string(id)
                    + " is paired with no driver's settlement, which would hold the movement.");
        id = paired;
        s = settlement(target, id);
    }
    // Worked out after the possible switch to the paired settlement, so that the list, the skip
    // flag and the messages follow the settlement being changed.
    const std::string payee = payeeOf(s);
    std::string list = kind;
    if (kind == "charges")
        list = payee == "Carrier" ? "carrier-charges" : payee == "Staff" ? "user-charges" : "driver-charges";
    const auto items = itemsOf(tenant, s, list);
    if (!items)
        throw HttpError::badRequest("A " + (payee.empty() ? std::string("payee-less") : payee)
            + " settlement holds no " + kind + ".");
    const auto found = m_store.read(items->scope, item, context);
    if (!found)
        throw HttpError::notFound("No " + kind + " record " + std::to_string(item) + ".");
    std::string field = items->field;
    bool asCoDriver = false;
    // A leg can be settled for two drivers. With driver 5 and co-driver 8, a settlement of 8 fails
    // the first test, matches the co-driver and uses "coDriverSettlementId" as its link. Someone
    // who is neither is refused. Lists without a payee field are already confined by their scope.
    if (!items->payeeField.empty() && number(*found, items->payeeField.c_str()) != items->payee) {
        asCoDriver
            = kind == "movements" && number(s, "driverId") && number(*found, "coDriverId") == items->payee;
        if (!asCoDriver)
            throw HttpError(409, "The " + kind + " record " + std::to_string(item) + " is not this payee's.");
        field = "coDriverSettlementId";
    }
    // Reads the link of the role chosen above, so a leg already settled for its driver can still
    // be attached for the co-driver.
    const std::int64_t holder = number(*found, field.c_str());
    // A movement has a separate skip flag for the carrier, the driver and the co-driver, and the
    // one tested must fit the link being written. Other items have a single flag.
    const char *skipField = kind != "movements" ? "settlementSkipped"
        : payee == "Carrier"                    ? "settlementCarrierSkipped"
        : asCoDriver                            ? "settlementCoDriverSkipped"
                                                : "settlementDriverSkipped";
    if (attach && holder)
        throw HttpError(409, "The " + kind + " record " + std::to_string(item) + " is settled already.");
    if (attach && skipped(*found, skipField))
        throw HttpError(409, "The " + kind + " record " + std::to_string(item) + " is marked to be skipped.");
    // Only what the settlement's pickers offer.
    if (attach) {
        const std::string refused = SettlementOffer(m_store, context, tenant, s).refusal(kind, *found);
        if (!refused.empty())
            throw HttpError(409, SettlementOffer::sentence(kind, item, refused));
    }
    // The link must name this very settlement, so an item held by another one can't be released
    // from here.
    if (!attach && holder != id)
        throw HttpError(
            409, "The " + kind + " record " + std::to_string(item) + " is not in this settlement.");

    const std::string date = context.today.substr(0, 10);
    // The document of before stays among the settlement's files.
    const ListScope files { m_store.kinds().findOwned(*target.scope.kind, "files"), tenant, "settlements",
        pageId };
    // Has to come before the transaction, because the document must show the settlement as it was.
    // When the change goes to the paired settlement, the page's own is read for it, since s no
    // longer holds it.
    m_files.add(files,
        { "Settlement_" + std::to_string(pageId) + "_" + date + "_outdated.pdf", "application/pdf",
            pdfOf(m_store, context, tenant, pageId, pageId == id ? s : settlement(target, pageId)) },
        nlohmann::json::object(), target.author.userId, context);
    // The item's link to its settlement is this road's, a leg's as a pay run marks it.
    // A carrier charge's link is the run's as well (its rules keep it off
    // every other write).
    const WriteOptions linking = kind == "movements" ? MovementKindRules::posting(target.author)
        : list == "carrier-charges"                  ? CarrierChargeKindRules::posting(target.author)
                                    : WriteOptions { &target.author, {}, {}, { field, skipField } };
    // Link, leg row, kept fuel and recounted totals commit together; a failure in one step must
    // not leave an item linked but unpaid, or paid but unlinked.
    m_store.transaction([&] {
        const bool textId = kind == "fuel-card-transactions";
        // Attaching to settlement 30 writes "30" on a fuel card transaction and 30 on other items;
        // removing writes null. matchesId() finds either form.
        m_store.update(items->scope, item,
            SettlementHold::change(field.c_str(),
                attach ? (textId ? nlohmann::json(std::to_string(id)) : nlohmann::json(id))
                       : nlohmann::json()),
            context, linking);
        // Only a driver's settlement keeps rows for its legs. For a carrier's the link on the
        // movement is the whole change.
        if (kind == "movements" && number(s, "driverId")) {
            const ListScope snapshots = scope("settlement-movements", tenant);
            if (attach) {
                // The row as the run would have listed it: the order by its
                // load number, the leg's truck and places, the pay of the
                // driver's role on it.
                // At the pay the settlement was posted by.
                const SettlementCount::Leg leg = SettlementCount::legOf(
                    *found, !asCoDriver, SettlementCount::DriverPay::ofSettlement(s));
                // The order may be missing: the row then gets the type "General", and the rate is
                // worked out from the leg and an empty order.
                const auto order = m_store.read(scope("orders", tenant), number(*found, "orderId"), context);
                // The figures are copied into the row, so later edits of the movement don't alter
                // what was settled. The pay is that of the role found above, the co-driver's when
                // "secondDriver" is true.
                m_store.create(snapshots,
                    { { "settlementId", id }, { "driverId", items->payee },
                        { "orderId", found->value("orderId", nlohmann::json()) },
                        { "loadNumber", text(*found, "loadNumber") },
                        { "invoicingCompany", text(*found, "invoicingCompany") },
                        { "truck", text(*found, "truckUnitNumber") }, { "location", text(*found, "origin") },
                        { "locationEnd", text(*found, "destination") },
                        { "status", leg.loaded ? "Loaded" : "Empty" },
                        { "type", order ? text(*order, "type", "General") : std::string("General") },
                        { "rate",
                            SettlementOffer::legRate(*found, order.value_or(nlohmann::json::object())) },
                        { "distance", leg.distance }, { "payUnit", leg.gross },
                        { "payMethodName", SettlementCount::methodName(leg.method) },
                        { "paycheck", leg.paycheck },
                        { "startDate", TimeZone::dayOf(text(*found, "dateFrom"), context.codec.zone()) },
                        { "endDate", TimeZone::dayOf(text(*found, "dateTo"), context.codec.zone()) },
                        { "secondDriver", asCoDriver }, { "movementId", item } },
                    context, SettlementKindRules::correcting(target.author, *snapshots.kind));
            } else {
                ListRequest request;
                request.fields = { "id" };
                // Both ids are needed: the other driver of the same leg may have a row for this
                // movement in another settlement, which must stay. Should several rows match, they
                // are removed together.
                request.search = { { "$and",
                    nlohmann::json::array({ { { "settlementId", { { "$eq", id } } } },
                        { { "movementId", { { "$eq", item } } } } }) } };
                for (const auto &row : queryRows(m_store, snapshots, request, context))
                    m_store.remove(snapshots, number(row, "id"),
                        SettlementKindRules::correcting(target.author, *snapshots.kind));
            }
        }
        if (kind == "fuel-card-transactions") {
            // The row is kept as charged now, as the switches stand; taken
            // off, what was kept of it goes.
            nlohmann::json kept = s.value("fuelCharged", nlohmann::json::object());
            if (attach) {
                const auto driver = m_store.read(scope("drivers", tenant), items->payee, context);
                // The amounts are kept under the transaction's id, added to those already kept.
                // They are worked out from the driver's record and the company's settings at this
                // moment.
                kept = FuelAmount::of(m_store.database(), tenant, number(s, "invoicingCompanyId"),
                    driver.value_or(nlohmann::json::object()))
                           .keep(std::move(kept), *found);
            } else if (kept.is_object()) {
                // Keys are the ids as text, so transaction 12 is erased as "12"; a key that isn't
                // there is no error. Erasing by key from a value that is no object would throw,
                // hence the test before it.
                kept.erase(std::to_string(item));
            }
            m_store.update(target.scope, id, { { "fuelCharged", kept } }, context,
                SettlementKindRules::correcting(target.author, *target.scope.kind));
        }
        // Comes last because the totals are counted from what the steps above have written. Moved
        // earlier, it would count the settlement without this change.
        SettlementCount::recount(m_store, context, tenant, id, target.author);
    });
    // After the commit both sides of a pair are announced, since counting one can change the
    // other. An id of zero or a missing record is skipped, and each is read again for its new
    // totals.
    for (const std::int64_t changed : { id, number(s, "pairedSettlementId") })
        if (changed && m_store.exists(target.scope, changed))
            m_records.changed(target.scope, settlement(target, changed));
    // Answers with the settlement whose page was open, even when the movement went to its pair.
    read(target, pageId, res);
}

void StoredSettlementRoutes::recipient(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const nlohmann::json s = settlement(target, id);
    const std::string tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    sendJson(res, 200, SettlementStatement::recipientOf(m_store, context, tenant, s));
}

// Prints the settlement as passed in, so the caller decides which state is shown; changeItem()
// hands over one read before its writes. The current caller also shapes the result, so the same
// settlement may print differently for another user.
std::string StoredSettlementRoutes::pdfOf(RecordStore &store, const ListContext &context,
    const std::string &tenant, std::int64_t id, const nlohmann::json &s)
{
    // Kept as the settlement's file: what its author reads of it.
    return SettlementStatement::pdfFor(Caller::current(), store, context, tenant, id, s);
}

} // namespace localserver
