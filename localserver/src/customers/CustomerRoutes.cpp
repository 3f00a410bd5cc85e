/*
 * Serves the customer page: the customer with its sales users and groups resolved to names, the
 * boxes to choose them from, and the saves of customers and their contacts. The handler from
 * answer() sends a request to customers() or contacts(), and false from either leaves it to the
 * generic record routes. save() translates the page's lists into stored id lists inside one
 * transaction, then answers with the record read back through withChoices(), which document() uses
 * as well. check() holds the value rules and is called from CustomerKindRules.
 */
#include "customers/CustomerRoutes.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace localserver {
namespace {

constexpr const char *customerRefused = CustomerRoutes::refusedMessage;

constexpr std::array<std::string_view, 4> billingMethods { "None", "Prepaid", "Collect", "COD" };
constexpr std::array<std::string_view, 3> billingTypes { "None", "Factoring", "Direct" };
constexpr std::array<std::string_view, 5> customerPaymentTerms { "None", "Net15", "Net30", "Net60",
    "DueOnReceipt" };
constexpr std::array<std::string_view, 8> creditRatings { "", "A", "B", "C", "D", "N", "F", "I" };

// The members of the document that are no stored field of the customer
// (the balances go on to the store, which takes them back as read).
constexpr const char *customerDocumentKeys[]
    = { "id", "users", "customerGroups", "extraData", "groups", "salesUserIds", "groupIds" };

// Refuses a body that is no JSON object with a 400, so the callers can look up and erase members
// freely.
BodyReading customerBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

// Accepts a missing or null member, a value equal to the stored one, or one of the keys. A
// customer that already holds "Net45" can be saved with it unchanged, but setting "Net45" anew is
// a 400.
template<std::size_t N>
void customerCheckKey(const nlohmann::json &body, const nlohmann::json &stored, const char *member,
    const std::array<std::string_view, N> &keys, const char *what)
{
    if (!body.contains(member) || body[member].is_null())
        return;
    const nlohmann::json &value = body[member];
    // What the client sends back as it read it is not checked again.
    if (stored.is_object() && stored.contains(member) && stored[member] == value)
        return;
    if (value.is_string() && std::find(keys.begin(), keys.end(), value.get<std::string>()) != keys.end())
        return;
    throw HttpError::badRequest(std::string("\"") + member + "\" must be " + what + ".");
}

} // namespace

RecordRoutes::Extension CustomerRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        // Contacts are matched by owner as well as path, since contacts under another kind are not
        // this handler's.
        if (kind.owned && target.scope.ownerKind == "customers" && kind.path == "contacts")
            return contacts(session, target, req, res);
        if (!kind.owned && target.ownerPath.empty() && kind.path == "customers")
            return customers(session, target, req, res);
        return false;
    };
}

// An administrator of the tenant holds every right, other members those in their rights, and a
// user without a membership in the session's tenant none.
bool CustomerRoutes::hasRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

void CustomerRoutes::require(const Session &session, int right) const
{
    if (!hasRight(session, right))
        throw HttpError::forbidden(customerRefused);
}

// The scope of a top-level kind of the tenant, with no owner.
ListScope CustomerRoutes::scopeOf(const std::string &tenantId, const std::string &path) const
{
    return { m_store.kinds().find(path), tenantId, {}, 0 };
}

void CustomerRoutes::check(const nlohmann::json &body, const nlohmann::json &stored)
{
    // No stored record, or an empty one, means a create.
    const bool creating = !stored.is_object() || stored.empty();
    if (body.contains("name") || creating) {
        // A name that is not a string is treated as blank, so a number or null is refused as well.
        // An update that leaves the name out keeps the stored one.
        const nlohmann::json name = body.value("name", nlohmann::json());
        const std::string text = name.is_string() ? name.get<std::string>() : std::string();
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            throw HttpError::badRequest("The customer's name is required.");
    }
    customerCheckKey(body, stored, "billingMethod", billingMethods, "None, Prepaid, Collect or COD");
    customerCheckKey(body, stored, "billingType", billingTypes, "None, Factoring or Direct");
    customerCheckKey(
        body, stored, "paymentTerms", customerPaymentTerms, "None, Net15, Net30, Net60 or DueOnReceipt");
    customerCheckKey(body, stored, "creditRating", creditRatings, "one of A, B, C, D, N, F, I or empty");
}

// Answers the create, the two choice lists, the read and the update of one customer. The rest,
// such as the list of customers or a delete, returns false.
bool CustomerRoutes::customers(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const std::string &tenantId = target.scope.tenantId;
    if (rest.empty()) {
        if (method != "POST")
            return false;
        require(session, addRight);
        save(session, target, 0, req, res);
        return true;
    }
    // Must come before the id is parsed, as "users" and "groups" stand where an id would.
    if (rest.size() == 1 && method == "GET" && (rest[0] == "users" || rest[0] == "groups")) {
        sendJson(res, 200,
            rest[0] == "users" ? choices(scopeOf(tenantId, "users"), true)
                               : choices(scopeOf(tenantId, "customer-groups"), false));
        return true;
    }
    if (rest.size() != 1)
        return false;
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (method == "GET") {
        sendJson(res, 200, document(target, id, req));
        return true;
    }
    if (method == "PUT" || method == "PATCH") {
        require(session, editRight);
        save(session, target, id, req, res);
        return true;
    }
    return false;
}

// Makes the id and name pairs for a box on the page. Inactive users are left out, while groups are
// listed whole, and the id settles the order of equal names.
nlohmann::json CustomerRoutes::choices(const ListScope &scope, bool activeOnly)
{
    ListRequest request;
    request.fields = { "id", "name" };
    if (activeOnly)
        request.search = { { "active", { { "$eq", true } } } };
    request.sort = { { "name", false }, { "id", false } };
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &row : queryRows(m_store, scope, request, m_companies.of(scope.tenantId).list()))
        rows.push_back({ { "id", row["id"] }, { "name", row["name"] } });
    return rows;
}

// Reads the record through the generic routes with a changed copy of the request, then adds the
// lists. The request itself stays as it was.
nlohmann::json CustomerRoutes::document(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    // The reps and groups are always answered; other relations the query
    // names are read as for any record.
    httplib::Request read = req;
    if (QueryReading::of(read).has("relations")) {
        nlohmann::json relations = JsonBody::parseOrDiscarded(QueryReading::of(read).value("relations"));
        if (relations.is_object()) {
            // These two names are filled in by withChoices(), so the generic read must not be
            // asked for them: {"users":true,"contacts":true} goes on as {"contacts":true}. If
            // nothing remains, "mergeRelations" is dropped too, having nothing to merge.
            relations.erase("users");
            relations.erase("customerGroups");
            read.params.erase("relations");
            if (!relations.empty())
                read.params.emplace("relations", relations.dump());
            else
                read.params.erase("mergeRelations");
        }
    }
    nlohmann::json document = m_records.readRecord(target, id, read);
    return withChoices(target.scope, std::move(document), QueryReading::of(req).value("extraData") == "true");
}

// Adds "users" and "customerGroups" to a customer, made from its stored "salesUserIds" and
// "groupIds", and on request the balances under "extraData". The stored id lists stay in the
// document beside them.
nlohmann::json CustomerRoutes::withChoices(const ListScope &scope, nlohmann::json document, bool extraData)
{
    const auto context = m_companies.of(scope.tenantId).list();
    const nlohmann::json *record = &document;
    const auto named = [&](const std::string &path, const char *member) {
        nlohmann::json out = nlohmann::json::array();
        const nlohmann::json ids = record->value(member, nlohmann::json::array());
        const ListScope other = scopeOf(scope.tenantId, path);
        // A list that is null or no array gives an empty result, and an id whose record can no
        // longer be read is skipped, so a deleted group does not break the customer's page.
        for (const auto &value : ids.is_array() ? ids : nlohmann::json::array())
            if (const auto found = m_store.read(other, RecordRoutes::idOfValue(value), context))
                out.push_back({ { "id", RecordRoutes::idOfValue(value) },
                    { "name", found->value("name", nlohmann::json()) } });
        return out;
    };
    document["users"] = named("users", "salesUserIds");
    document["customerGroups"] = named("customer-groups", "groupIds");
    if (extraData)
        document["extraData"] = { { "cBalance", record->value("balance", nlohmann::json(0)) },
            { "totalBalance", record->value("totalBalance", nlohmann::json(0)) } };
    return document;
}

// Turns a sent list into plain ids, each checked to exist in the given scope. Null counts as an
// empty list, and one unknown record refuses the whole list with a 400.
nlohmann::json CustomerRoutes::idsOf(
    const ListScope &scope, const nlohmann::json &listed, const std::string &member)
{
    if (!listed.is_array() && !listed.is_null())
        throw HttpError::badRequest("\"" + member + "\" must be a list of records.");
    if (listed.is_array())
        fielddomain::checkIdList("customers", member, scope.kind->path, listed);
    nlohmann::json ids = nlohmann::json::array();
    for (const auto &item : listed.is_array() ? listed : nlohmann::json::array()) {
        const std::int64_t id = RecordRoutes::idOfValue(item);
        if (!id || !m_store.exists(scope, id))
            throw HttpError::badRequest(
                "\"" + member + "\" names " + item.dump() + ", none of this company's.");
        // Repeated ids are dropped and the first place is kept: 4, 9, 4 becomes 4, 9.
        if (std::find(ids.begin(), ids.end(), nlohmann::json(id)) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

// Creates the customer when id is 0 and updates it otherwise. The caller has already checked the
// right to add or edit.
void CustomerRoutes::save(const Session &, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    const BodyReading body = customerBodyOf(req);
    const std::string &tenantId = target.scope.tenantId;
    const auto context = m_companies.of(tenantId).list();
    // The lists are taken out of this copy and put back below only when they really change. The
    // untouched body is still needed to read what was sent.
    nlohmann::json fields = body.json();
    for (const char *key : customerDocumentKeys)
        fields.erase(key);
    m_store.transaction([&] {
        // Read inside the transaction, so the comparisons below and the write see the same
        // customer. A throw from here on stores nothing.
        const auto stored = id ? m_store.read(target.scope, id, context) : std::nullopt;
        if (id && !stored)
            throw HttpError::notFound("No customers record " + std::to_string(id) + ".");
        // The stored fields the document names apart (its groups, its sales
        // users) are of their fields' types too, save what the customer holds.
        fielddomain::checkTypes(
            *target.scope.kind, body.json(), &context.codec, stored.value_or(nlohmann::json()));
        // The page's lists ("users", "customerGroups") or the stored ones
        // ("salesUserIds", "groupIds"), each naming records of the company;
        // the stored list sent back as the customer holds it is no change.
        const auto chosen = [&](const char *page, const char *own, const std::string &path) {
            const ListScope scope = scopeOf(tenantId, path);
            std::optional<nlohmann::json> ids;
            // The stored form of the list is looked at first and the page's form replaces it, so
            // the page's list wins when both are sent.
            if (body.contains(own) && !(stored && stored->value(own, nlohmann::json()) == body[own].json()))
                ids = idsOf(scope, body[own].json(), own);
            if (body.contains(page))
                ids = idsOf(scope, body[page].json(), page);
            // The list as the customer's read answers it (none for no list)
            // is no change: a null list stays null.
            const nlohmann::json held = stored ? stored->value(own, nlohmann::json()) : nlohmann::json();
            // Without this, saving a customer that has no list would turn null into an empty array
            // and count as a change. A create has no stored record and keeps the empty list.
            if (ids && stored && ids->empty() && (held.is_null() || held == nlohmann::json::array()))
                return std::optional<nlohmann::json>();
            // The order counts: with 4, 9 stored, sending 4, 9 is no change but 9, 4 is written.
            if (ids && stored && held.is_array() && *ids == held)
                return std::optional<nlohmann::json>();
            return ids;
        };
        if (const auto users = chosen("users", "salesUserIds", "users"))
            fields["salesUserIds"] = *users;
        // The text in "groups" is rebuilt together with the ids, so the two stay in step. Groups
        // named North and Retail give "North, Retail", and an emptied list gives an empty text.
        // When the groups are unchanged, neither field is written.
        if (const auto chosenGroups = chosen("customerGroups", "groupIds", "customer-groups")) {
            const ListScope groups = scopeOf(tenantId, "customer-groups");
            fields["groupIds"] = *chosenGroups;
            std::string names;
            for (const auto &group : fields["groupIds"]) {
                const auto found = m_store.read(groups, group.get<std::int64_t>(), context);
                const nlohmann::json name = found ? found->value("name", nlohmann::json()) : nlohmann::json();
                if (name.is_string())
                    names += (names.empty() ? "" : ", ") + name.get<std::string>();
            }
            fields["groups"] = names;
        }
        // The groups' names are the route's, made from the groups chosen.
        const WriteOptions options { &target.author, {}, {}, { "groups" } };
        // A create puts the new id into the variable, which the read after the transaction relies
        // on.
        if (id)
            m_store.update(target.scope, id, fields, context, options);
        else
            id = m_store.create(target.scope, fields, context, options);
    });
    // Read again so that the answer shows what was stored, including what the kind's rules
    // altered, and not what was sent.
    const auto record = m_store.read(target.scope, id, context);
    nlohmann::json saved = withChoices(target.scope, record ? *record : nlohmann::json::object(), true);
    // Reported after the transaction, so a refused save announces nothing.
    m_records.changed(target.scope, saved);
    // A create comes in on the bare path with nothing after it, which is what tells 201 from 200
    // here, as id is no longer 0 in either case.
    sendJson(res, target.rest.empty() ? 201 : 200, saved);
}

// Requires the customer edit right for adding, changing and deleting a contact, as a contact is
// treated as part of its customer. Reads are left to the generic routes without a check here.
bool CustomerRoutes::contacts(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    if (method == "GET")
        return false;
    if (method == "DELETE") {
        require(session, editRight);
        return false; // the plain delete
    }
    const bool creating = rest.empty() && method == "POST";
    const bool updating = rest.size() == 1 && (method == "PUT" || method == "PATCH");
    if (!creating && !updating)
        return false;
    require(session, editRight);
    // The contact's name and customer are its kind's rules (CustomerContactKindRules).
    nlohmann::json body = customerBodyOf(req).json();
    // The id in the path decides which contact is written, so one in the body is discarded.
    body.erase("id");
    const auto context = m_companies.of(target.scope.tenantId).list();
    std::int64_t id = creating ? 0 : RecordRoutes::parseId(rest[0]);
    nlohmann::json saved;
    m_store.transaction([&] {
        // The scope includes the customer, so a contact of another customer is a 404 even if its
        // id exists.
        if (!creating && (!id || !m_store.exists(target.scope, id)))
            throw HttpError::notFound("No contacts record " + rest[0] + " of this customer.");
        if (creating)
            id = m_store.create(target.scope, body, context, &target.author);
        else
            m_store.update(target.scope, id, body, context, &target.author);
        // Taken within the same transaction, so the answer is the contact as this write left it.
        saved = *m_store.read(target.scope, id, context);
    });
    sendJson(res, creating ? 201 : 200, saved);
    return true;
}

// Lists the requests this class wants to see. The contact delete is among them although the
// generic routes carry it out, because contacts() must check the right first. The shared handler
// keeps this, so the object must outlive the shapes.
std::vector<RecordShape> CustomerRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "customers", ShapeRights::kindAdd(), a },
        // The customer page's boxes of staff users and customer groups.
        { "GET", "customers/users", ShapeRights::kindView(), a },
        { "GET", "customers/groups", ShapeRights::kindView(), a },
        { "GET", "customers/:id", ShapeRights::kindView(), a },
        { "PUT", "customers/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "customers/:id", ShapeRights::kindEdit(), a },
        { "POST", "customers/:id/contacts", ShapeRights::kindAdd(), a },
        { "PUT", "customers/:id/contacts/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "customers/:id/contacts/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "customers/:id/contacts/:id", ShapeRights::kindRemove(), a },
    };
}

} // namespace localserver
