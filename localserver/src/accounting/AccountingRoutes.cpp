/*
 * Answers the accounting requests that need more than a plain record read or write, and returns
 * false for the rest, which leaves them to the record routes. answer() picks a handler by the path
 * of the record kind, and shapes() lists the methods and paths it is attached to, with their
 * rights. The single-record reads fetch the record and most add computed members before sending
 * it. Express-code writes run in a store transaction; afterwards the record is read again,
 * announced through m_records.changed() and sent.
 */
#include "accounting/AccountingRoutes.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

namespace localserver {
namespace {

// The number that holds() looks for among the member's rights before a code is voided.
constexpr int expressCodesVoidRight = 181;
// The QuickBooks item type of accounts.
constexpr std::int64_t accountItemType = 5;

// The client's order statuses, by their number.
constexpr std::array<std::string_view, 12> orderStatuses { "Unassigned", "Assigned", "InProgress",
    "Delivered", "Invoiced", "Completed", "Void", "Quote", "TONU", "ReadyToBill", "PartiallyPaid", "Paid" };

// Gives 0 for whatever is no id, null included, so callers can test the result as a yes or no.
std::int64_t accountingIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float()) {
        // No id past what a whole number of JSON holds (1e308 names none).
        const double number = value.get<double>();
        // The range is tested before the cast, because converting a double that does not fit the
        // integer type is undefined behaviour in C++. The limit is 2^53 - 1; beyond it a double
        // can no longer tell neighbouring whole numbers apart.
        return std::isfinite(number) && std::abs(number) <= 9007199254740991.0 ? std::int64_t(number) : 0;
    }
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// A missing member reads as 0, the same as a null one.
std::int64_t accountingMember(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    return it == record.end() ? 0 : accountingIdOf(*it);
}

// A missing member and one that is not text both read as an empty string, so callers can compare
// the result directly.
std::string accountingTextOf(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Refuses an array, a number or a bare text with 400 before a member is picked from the body.
BodyReading accountingBodyOf(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// Merges the body over the stored record: what a save leaves the record as.
} // namespace

// The membership is looked up on each call, for the session's user in the session's tenant.
// Without a membership there is no right; an administrator passes without the list of rights being
// consulted.
bool AccountingRoutes::holds(const Session &session, int right) const
{
    const auto membership = m_accounts.membership(session.userId, session.tenantId);
    return membership
        && (membership->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(membership->rights, right));
}

// The clock counts seconds and the formatter is given milliseconds, hence the factor.
std::string AccountingRoutes::now() const
{
    return datetime::formatUtc(m_clock.nowSeconds() * 1000);
}

// Gives nullopt for an unknown kind and for an id of 0 or less, so an unset reference, which
// accountingMember() reads as 0, can be passed in unchecked.
std::optional<nlohmann::json> AccountingRoutes::read(
    const std::string &path, const std::string &tenantId, std::int64_t id)
{
    const RecordKind *kind = m_store.kinds().find(path);
    if (!kind || id <= 0)
        return std::nullopt;
    return m_store.read({ kind, tenantId, {}, 0 }, id, m_companies.of(tenantId).list());
}

nlohmann::json AccountingRoutes::readWith(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    // The request is const, so a changed "relations" goes into a copy:
    // {"driver":{},"driverGroups":{}} is passed on as {"driver":{}}. A value that is no JSON
    // object is handed on as it came.
    httplib::Request plain = req;
    if (QueryReading::of(req).has("relations")) {
        auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
        if (named && named->is_object()) {
            // "driverGroups" is the record's own list, not a relation of the store.
            named->erase("driverGroups");
            // The parameters are a multimap: without this erase the old value would stay beside
            // the new one.
            plain.params.erase("relations");
            plain.params.emplace("relations", named->dump());
        }
    }
    return m_records.readRecord(target, id, plain);
}

// Sets driver.extraData.hasOwner, which is true when the driver has a payToOwnerId. The flag comes
// from the stored driver even if the record already carries a driver, so it does not depend on
// which members that embedded object has. If the driver cannot be read, "driver" becomes null,
// whatever stood there before.
void AccountingRoutes::addOwnerFlag(nlohmann::json &record, const std::string &tenantId)
{
    const std::int64_t driverId = accountingMember(record, "driverId");
    const auto driver = read("drivers", tenantId, driverId);
    if (!driver) {
        record["driver"] = nullptr;
        return;
    }
    if (!record.contains("driver") || !record["driver"].is_object())
        record["driver"] = *driver;
    record["driver"]["extraData"] = { { "hasOwner", accountingMember(*driver, "payToOwnerId") != 0 } };
}

// The returned function captures this, so this object must outlive whoever holds the function.
// True means that the response has been written; false means that it has not been touched and the
// request is still open to be answered elsewhere.
RecordRoutes::Extension AccountingRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const std::string &path = target.scope.kind->path;
        // (A driver's charge of a maintenance is the charges' rule:
        // DriverChargeKindRules.)
        if (target.scope.kind->owned)
            return false;
        if (path == "express-codes")
            return expressCodes(session, target, req, res);
        if (path == "tolls")
            return tolls(target, req, res);
        if (path == "accounts")
            return accounts(target, req, res);
        if (path == "maintenances")
            return maintenances(target, req, res);
        if (path == "text-messages" && target.rest.size() == 1 && req.method == "GET") {
            const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
            // A path whose last part is no id is not a read of one message and is passed on.
            if (!id)
                return false;
            sendJson(res, 200, readWith(target, id, req));
            return true;
        }
        return false;
    };
}

// Handles the two lookup lists, the creation, the read of one code and its void and update
// actions. The actions share their first checks: the code must exist (404) and its provider must
// be of type EFS (409). What follows differs only in the change that is stored.
bool AccountingRoutes::expressCodes(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &tenant = target.scope.tenantId;
    // The fixed words are matched before the first part is read as an id; further down they would
    // be no id and the request would be passed on.
    if (req.method == "GET" && rest.size() == 1 && rest[0] == "providers") {
        providers(target, req, res);
        return true;
    }
    if (req.method == "GET" && rest.size() == 1 && rest[0] == "order-stops") {
        orderStops(target, req, res);
        return true;
    }
    if (req.method == "POST" && rest.empty()) {
        createExpressCode(target, req, res);
        return true;
    }
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1 && req.method == "GET") {
        nlohmann::json record = readWith(target, id, req);
        addOwnerFlag(record, tenant);
        if (record.contains("order") && record["order"].is_object()
            && record["order"]["status"].is_string()) {
            // The reply carries the status as its position in orderStatuses: "Delivered" becomes
            // 3. A name that is not in the list becomes 0, the same as "Unassigned". Reordering
            // that array therefore changes what clients receive.
            const std::string status = record["order"]["status"].get<std::string>();
            const auto it = std::find(orderStatuses.begin(), orderStatuses.end(), status);
            record["order"]["status"] = it == orderStatuses.end() ? 0 : int(it - orderStatuses.begin());
        }
        sendJson(res, 200, record);
        return true;
    }
    if (rest.size() != 2 || req.method != "POST" || (rest[1] != "void" && rest[1] != "update"))
        return false;
    const auto code = read("express-codes", tenant, id);
    if (!code)
        throw HttpError::notFound("No express code " + std::to_string(id) + ".");
    const auto provider = read("express-code-providers", tenant, accountingMember(*code, "providerId"));
    // A code whose provider cannot be read is refused in the same way as one of another type.
    if (!provider || accountingTextOf(*provider, "type") != "EFS")
        throw HttpError(
            409, "Only EFS codes can be " + std::string(rest[1] == "void" ? "voided." : "updated."));
    const auto context = m_companies.of(tenant).list();
    nlohmann::json change;
    if (rest[1] == "void") {
        // The right is tested before the state of the code, so a user without it gets 403 even
        // when the code is void already.
        if (!holds(session, expressCodesVoidRight))
            throw HttpError::forbidden("You have no right to void express codes.");
        if (code->value("void", false))
            throw HttpError(409, "The express code is void already.");
        // A missing, null or zero settlementId means that the code is on no settlement and may be
        // voided.
        if (accountingMember(*code, "settlementId"))
            throw HttpError(409, "The express code belongs to a settlement.");
        change = { { "void", true } };
    } else {
        change = { { "updatedAt", now() } };
        // A code that is already there is kept. An empty one is filled by the same formula as in
        // createExpressCode(), so one id leads to one code on either way: id 42 gives
        // "EFS-900042".
        if (accountingTextOf(*code, "code").empty())
            change["code"] = "EFS-" + std::to_string(900000 + id);
    }
    // The refresh stamps the time EFS answered and, once, the code it issued.
    const WriteOptions options { &target.author, {}, {}, { "updatedAt", "code" } };
    m_store.transaction([&] { m_store.update(target.scope, id, change, context, options); });
    // Read back after the transaction, so that the announcement and the reply carry the whole
    // stored record and not just the changed members.
    const auto updated = *m_store.read(target.scope, id, context);
    m_records.changed(target.scope, updated);
    sendJson(res, 200, updated);
    return true;
}

void AccountingRoutes::providers(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    ListRequest request;
    request.skipCount = true;
    request.search = { { "active", { { "$eq", true } } } };
    if (QueryReading::of(req).has("invoicingCompanyId")) {
        const std::string text = QueryReading::of(req).value("invoicingCompanyId");
        const std::int64_t company = RecordRoutes::parseId(text);
        // An absent or empty parameter sets no company filter. Text that is no id is refused,
        // since dropping it would quietly widen the list to other companies.
        if (!company && !text.empty())
            throw HttpError::badRequest("\"invoicingCompanyId\" must be the id of a company.");
        if (company)
            request.search["companyId"] = { { "$eq", company } };
    }
    // The row callback takes the values by position, so this order and the indexes below must
    // change together: values[4] is "notesRequired".
    request.fields = { "id", "name", "type", "companyId", "notesRequired", "active" };
    const ListScope scope { m_store.kinds().find("express-code-providers"), target.scope.tenantId, {}, 0 };
    nlohmann::json answer = nlohmann::json::array();
    m_store.lists().forEachRow(
        scope, request, m_companies.of(target.scope.tenantId).list(), [](const std::vector<ListColumn> &) {},
        [&](const std::vector<nlohmann::json> &values) {
            answer.push_back({ { "id", values[0] }, { "name", values[1] }, { "type", values[2] },
                { "companyId", values[3] }, { "notesRequired", values[4] }, { "active", values[5] } });
            return true;
        });
    sendJson(res, 200, answer);
}

void AccountingRoutes::orderStops(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const std::int64_t order = RecordRoutes::parseId(QueryReading::of(req).value("orderId"));
    // A missing or malformed order id and an order that cannot be read all end in the same 404.
    if (!order || !read("orders", tenant, order))
        throw HttpError::notFound("No order " + QueryReading::of(req).value("orderId") + ".");
    const RecordKind *orders = m_store.kinds().find("orders");
    // Stops are owned records: the scope used below names the "orders" kind and this order's id,
    // which limits the rows to its stops.
    const RecordKind *stops = m_store.kinds().findOwned(*orders, "stops");
    ListRequest request;
    request.skipCount = true;
    request.fields = { "id", "type", "locationName" };
    nlohmann::json answer = nlohmann::json::array();
    int number = 0;
    m_store.lists().forEachRow(
        { stops, tenant, "orders", order }, request, m_companies.of(tenant).list(),
        [](const std::vector<ListColumn> &) {},
        [&](const std::vector<nlohmann::json> &values) {
            // Each row becomes a label numbered from 1 in the order the rows arrive. Type "Pickup"
            // with place "Dallas" gives "1. Pickup - Dallas"; without a place the dash is left
            // out, and without a type the word "Stop" is used.
            const std::string type = values[1].is_string() ? values[1].get<std::string>() : "Stop";
            const std::string place = values[2].is_string() ? values[2].get<std::string>() : std::string();
            answer.push_back({ { "id", values[0] },
                { "name", std::to_string(++number) + ". " + type + (place.empty() ? "" : " - " + place) } });
            return true;
        });
    sendJson(res, 200, answer);
}

// Creates the code and, for an EFS provider, fills in the issued values in the same step. A
// provider that cannot be read leaves the type empty, so that step is skipped and the create call
// is left to judge the body.
void AccountingRoutes::createExpressCode(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const BodyReading body = accountingBodyOf(req);
    // The provider and a Relay code's stop are the kind's rules.
    const auto provider = read(
        "express-code-providers", tenant, accountingMember(body.picked({ "providerId" }), "providerId"));
    const std::string type = provider ? accountingTextOf(*provider, "type") : std::string();
    const auto context = m_companies.of(tenant).list();
    std::int64_t id = 0;
    // Creation and the follow-up update share one transaction, so a failing update does not leave
    // an EFS code stored without its number. Two steps are needed because the numbers derive from
    // the id that create() returns: id 42 gets the code "EFS-900042" and the refNumber "500042".
    m_store.transaction([&] {
        id = m_store.create(target.scope, body.json(), context, &target.author);
        if (type == "EFS") {
            // What EFS issues for the code.
            m_store.update(target.scope, id,
                { { "code", "EFS-" + std::to_string(900000 + id) },
                    { "refNumber", std::to_string(500000 + id) }, { "fee", 2.5 }, { "updatedAt", now() } },
                context, WriteOptions { &target.author, {}, {}, { "updatedAt" } });
        }
    });
    // Read after the transaction, so the reply shows the issued values, and with the original
    // request, so its query parameters apply.
    nlohmann::json created = m_records.readRecord(target, id, req);
    m_records.changed(target.scope, created);
    sendJson(res, 201, created);
}

// Takes over just the read of a single toll, in order to add the driver's owner flag; other
// requests return false.
bool AccountingRoutes::tolls(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const bool one = rest.size() == 1 && RecordRoutes::parseId(rest[0]);
    // Writes are the record routes', under the toll's rules (TollKindRules).
    if (one && req.method == "GET") {
        nlohmann::json record = readWith(target, RecordRoutes::parseId(rest[0]), req);
        addOwnerFlag(record, target.scope.tenantId);
        sendJson(res, 200, record);
        return true;
    }
    return false;
}

// Takes over one case, the read of a single account with extraData=true, and adds the account's
// QuickBooks list id. The comparison is exact, so "1" or "True" leaves the request to the record
// routes.
bool AccountingRoutes::accounts(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    // Writes are the record routes', under the account's rules (AccountKindRules).
    if (id && req.method == "GET" && QueryReading::of(req).value("extraData") == "true") {
        nlohmann::json record = m_records.readRecord(target, id, req);
        ListRequest request;
        request.skipCount = true;
        request.fields = { "qbListId" };
        // Both conditions are needed: an itemId alone could also match an item of another type
        // that has the same number.
        request.search = { { "itemType", { { "$eq", accountItemType } } }, { "itemId", { { "$eq", id } } } };
        // Stays null when no row matches, so "qbListId" is present in the reply either way.
        nlohmann::json listId = nullptr;
        m_store.lists().forEachRow(
            { m_store.kinds().find("quickbooks"), target.scope.tenantId, {}, 0 }, request,
            m_companies.of(target.scope.tenantId).list(), [](const std::vector<ListColumn> &) {},
            [&](const std::vector<nlohmann::json> &values) {
                listId = values[0];
                // False ends the walk: the first match is enough.
                return false;
            });
        record["extraData"] = { { "qbListId", listId } };
        sendJson(res, 200, record);
        return true;
    }
    return false;
}

// Answers three reads under one maintenance: the record itself, its counters and the list of its
// driver charges. They share one scope and one filter, so the counts and the unfiltered list speak
// of the same charges.
bool AccountingRoutes::maintenances(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &tenant = target.scope.tenantId;
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!id || req.method != "GET")
        return false;
    const auto context = m_companies.of(tenant).list();
    const RecordKind *charges = m_store.kinds().findOwned(m_store.kinds().get("drivers"), "charges");
    // No owning driver is named here, unlike the scope of an order's stops, so it is the
    // maintenanceId filter that ties the charges to this record.
    const ListScope chargeScope { charges, tenant, {}, 0 };
    const nlohmann::json ofThis = { { "maintenanceId", { { "$eq", id } } } };
    // Kept as a function so that the count is run just for the replies that show it; the list does
    // without it.
    const auto countCharges = [&] {
        ListRequest request;
        request.search = ofThis;
        return m_store.lists().count(chargeScope, request, context);
    };
    if (rest.size() == 1) {
        nlohmann::json record = readWith(target, id, req);
        addOwnerFlag(record, tenant);
        record["extraData"] = { { "countCharges", countCharges() } };
        sendJson(res, 200, record);
        return true;
    }
    // Without this test an unknown id would be answered with an empty list or zero counts instead
    // of 404.
    if (!m_store.exists(target.scope, id))
        throw HttpError::notFound("No maintenances record " + std::to_string(id) + ".");
    if (rest.size() == 3 && rest[1] == "driver-charges" && rest[2] == "list") {
        ListRequest request = ListRequest::fromQuery(req);
        // The caller's own search is joined to the filter by "$and", so it can narrow the charges
        // of this maintenance but not replace the filter and reach those of another.
        request.search
            = request.search.is_null() ? ofThis : nlohmann::json { { "$and", { request.search, ofThis } } };
        // The list is written straight into the response body, so the body is emptied first and
        // the status and content type are set here instead of by sendJson().
        res.body.clear();
        m_store.lists().writeList(chargeScope, request, context, res.body);
        res.status = 200;
        res.set_header("Content-Type", "application/json");
        return true;
    }
    if (rest.size() == 2 && rest[1] == "counters") {
        const RecordKind *files = m_store.kinds().findOwned(*target.scope.kind, "files");
        nlohmann::json answer = { { "charges", countCharges() } };
        // A kind that owns no "files" counts as 0, so the member is in the reply either way.
        answer["files"]
            = files ? m_store.lists().count({ files, tenant, "maintenances", id }, {}, context) : 0;
        sendJson(res, 200, answer);
        return true;
    }
    return false;
}

// Each shape carries the same function, so a path added here also needs its branch in answer() or
// one of the handlers. Some shapes, such as the writes of tolls and accounts, end in false there;
// for them the entry contributes the required right while the record routes do the work.
std::vector<RecordShape> AccountingRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // The express code page.
    const auto expressCodes
        = ShapeRights::named({ "ExpressCodesView", "ExpressCodesAdd", "ExpressCodesEdit" });
    std::vector<RecordShape> shapes = {
        { "POST", "drivers/:id/charges", ShapeRights::kindAdd(), a },
        { "PUT", "drivers/:id/charges/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "drivers/:id/charges/:id", ShapeRights::kindEdit(), a },
        { "GET", "express-codes/providers", expressCodes, a },
        { "GET", "express-codes/order-stops", expressCodes, a },
        { "POST", "express-codes", ShapeRights::kindAdd(), a },
        { "GET", "express-codes/:id", ShapeRights::named({ "ExpressCodesView" }), a },
        { "POST", "express-codes/:id/void", ShapeRights::named({ "ExpressCodesVoid" }), a,
            BodyShape::none("the code is voided at its provider") },
        { "POST", "express-codes/:id/update", ShapeRights::kindEdit(), a,
            BodyShape::none("the code is read again from its provider") },
        { "POST", "tolls", ShapeRights::kindAdd(), a },
        { "GET", "tolls/:id", ShapeRights::named({ "TollView" }), a },
        { "POST", "accounts", ShapeRights::kindAdd(), a },
        { "GET", "accounts/:id", ShapeRights::kindView(), a },
        { "GET", "maintenances/:id", ShapeRights::named({ "MaintenanceView" }), a },
        { "GET", "maintenances/:id/counters", ShapeRights::named({ "MaintenanceView" }), a },
        { "GET", "maintenances/:id/driver-charges/list", ShapeRights::named({ "MaintenanceView" }), a },
        { "GET", "text-messages/:id", ShapeRights::named({ "SmsHistoryView" }), a },
    };
    // PUT and PATCH ask for the same right, so both are added for tolls and accounts in one loop.
    for (const char *method : { "PUT", "PATCH" }) {
        shapes.push_back({ method, "tolls/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ method, "accounts/:id", ShapeRights::kindEdit(), a });
    }
    return shapes;
}

} // namespace localserver
