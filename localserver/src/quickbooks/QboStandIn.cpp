/*
 * Answers create, update, read and query requests over JSON records held in memory by realm. The
 * service routes all lead to `serve`, which takes the lock, checks the bearer and hands over to
 * `query` or `store`; these refuse by throwing a QboFault, which `serve` turns into a 400. `store`
 * works on a copy and writes it back after its checks, so a refused write leaves the records as
 * they were. `token`, `seed` and the hooks lock `m_mutex` themselves, and as it is not recursive,
 * none may be called with it held. A seeded realm answers 401 until `token` gives it a token.
 */
#include "quickbooks/QboStandIn.h"

#include "http/JsonBody.h"
#include "http/Responses.h"
#include "quickbooks/QboAccounts.h"
#include "quickbooks/QboDocuments.h"
#include "quickbooks/QboFault.h"
#include "quickbooks/QboQueryable.h"
#include "quickbooks/QboStatement.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace localserver {
namespace {

// Spelled as the keys of Realm::entities and of the answers. Each entity here also needs its row
// in the table of QboQueryable.cpp, or queries on it can name only Id and the MetaData times.
constexpr std::array<std::string_view, 10> entityNames { "Customer", "Vendor", "Employee", "Account", "Term",
    "Invoice", "Bill", "Item", "PurchaseOrder", "TaxCode" };
// These three share one space of names: a vendor cannot take the name of a customer.
constexpr std::array<std::string_view, 3> nameLists { "Customer", "Vendor", "Employee" };

std::string qboStandInLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "customer" to "Customer"; empty for an entity the stand-in lacks.
std::string entityOf(const std::string &path)
{
    // `path` must already be lower case: the routes admit only a-z, and `query` lowers the entity
    // of its statement before asking.
    for (const std::string_view name : entityNames)
        if (qboStandInLower(std::string(name)) == path)
            return std::string(name);
    return {};
}

bool isNameList(const std::string &entity)
{
    return std::find(nameLists.begin(), nameLists.end(), entity) != nameLists.end();
}

// The common text form that lets an Id or SyncToken sent as 3 equal a stored "3". A fraction gets
// six decimals, 12.5 giving "12.500000"; null, objects and arrays give empty text.
std::string qboStandInTextOf(const nlohmann::json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    if (value.is_number())
        return std::to_string(value.get<double>());
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return {};
}

std::string qboStandInMember(const nlohmann::json &object, const char *key)
{
    // On a value that is no object, find gives end(), so the result is empty text just as for a
    // missing key.
    const auto it = object.find(key);
    return it == object.end() ? std::string() : qboStandInTextOf(*it);
}

// "Active" as QuickBooks reads it: a boolean or the text "true"; true when absent.
bool activeOf(const nlohmann::json &record)
{
    const auto it = record.find("Active");
    if (it == record.end() || it->is_null())
        return true;
    if (it->is_boolean())
        return it->get<bool>();
    return it->is_string() && qboStandInLower(it->get<std::string>()) == "true";
}

// 0 means "no Id" and is never given to a record, as numbering starts at 1. The limit of 18 digits
// keeps std::stoll within 64 bits, so it cannot throw here.
std::int64_t qboStandInIdOf(const std::string &text)
{
    if (text.empty() || text.size() > 18
        || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoll(text);
}

// The name a record is listed under: DisplayName, an employee's given and
// family names, or an account's or term's Name.
std::string displayName(const std::string &entity, const nlohmann::json &record)
{
    // Documents such as an invoice normally have no "Name" and so get empty text, which
    // `checkName` lets pass.
    if (!isNameList(entity))
        return qboStandInMember(record, "Name");
    std::string name = qboStandInMember(record, "DisplayName");
    if (name.empty() && entity == "Employee") {
        const std::string given = qboStandInMember(record, "GivenName");
        const std::string family = qboStandInMember(record, "FamilyName");
        // The space is put in only between two names that are both there: "Ann" without a family
        // name stays "Ann".
        name = given.empty() ? family : family.empty() ? given : given + " " + family;
    }
    return name;
}

// Takes a text only when all of it is a number: for "12abc" std::stod stops after 2 of 5
// characters, so the result is empty. A text with no number, or one out of range, makes std::stod
// throw and ends the same way.
std::optional<double> qboStandInNumberOf(const std::string &text)
{
    if (text.empty() || text.size() > 30)
        return std::nullopt;
    std::size_t used = 0;
    try {
        const double value = std::stod(text, &used);
        if (used == text.size())
            return value;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

// Expects the spelling that `qboqueryable::property` returns; another case would send a date to
// the number and text comparisons.
bool isTimeProperty(const std::string &property)
{
    return property.rfind("MetaData.", 0) == 0 || property == "TxnDate" || property == "DueDate"
        || property == "HiredDate" || property == "ReleasedDate";
}

// -1, 0 or 1 as a record's value stands to a statement's value: numbers as
// numbers, dates and times as instants, texts without regard to case.
int compare(const std::string &property, const nlohmann::json &value, const std::string &wanted)
{
    const std::string text = qboStandInTextOf(value);
    // When either side is no readable date, the comparison falls through to numbers and then to
    // text instead of failing.
    if (isTimeProperty(property)) {
        const auto a = datetime::parseDateTime(text, 0);
        const auto b = datetime::parseDateTime(wanted, 0);
        if (a && b)
            return *a < *b ? -1 : *a > *b ? 1 : 0;
    }
    // Number texts compare by value in any property, so "9" comes before "10" and "007" equals
    // "7". When just one side is a number, both compare as lowercase text.
    if (!value.is_boolean()) {
        const auto a = qboStandInNumberOf(text);
        const auto b = qboStandInNumberOf(wanted);
        if (a && b)
            return *a < *b ? -1 : *a > *b ? 1 : 0;
    }
    const std::string a = qboStandInLower(text);
    const std::string b = qboStandInLower(wanted);
    return a < b ? -1 : a > b ? 1 : 0;
}

// LIKE: '%' stands for any text, the rest matches without regard to case.
bool like(const std::string &text, const std::string &pattern)
{
    const std::string value = qboStandInLower(text);
    const std::string wanted = qboStandInLower(pattern);
    std::size_t v = 0;
    std::size_t p = 0;
    std::size_t star = std::string::npos;
    std::size_t mark = 0;
    // On a mismatch the last '%' swallows one more character and matching resumes behind it. For
    // "anna" and "%na", the first "n" matches but the second does not fit "a"; `mark` moves on to
    // 2, and "na" then matches to the end. Going back to the last '%' alone is enough, because
    // what earlier ones matched need not change.
    while (v < value.size()) {
        if (p < wanted.size() && wanted[p] == '%') {
            star = p++;
            mark = v;
        } else if (p < wanted.size() && wanted[p] == value[v]) {
            ++p;
            ++v;
        } else if (star != std::string::npos) {
            p = star + 1;
            v = ++mark;
        } else {
            return false;
        }
    }
    // Trailing '%' may stand for nothing, so "ann%" matches "ann"; any other pattern text left
    // over means no match.
    while (p < wanted.size() && wanted[p] == '%')
        ++p;
    return p == wanted.size();
}

bool matches(const nlohmann::json &record, const QboStatement::Condition &condition)
{
    using Op = QboStatement::Op;
    const nlohmann::json value = qboqueryable::valueOf(record, condition.field);
    // A blank property meets no condition, not even Less, although `before` sorts blanks lowest.
    if (value.is_null() || condition.values.empty())
        return false;
    const std::string &wanted = condition.values.front();
    switch (condition.op) {
    case Op::Equal:
        return compare(condition.field, value, wanted) == 0;
    case Op::Less:
        return compare(condition.field, value, wanted) < 0;
    case Op::Greater:
        return compare(condition.field, value, wanted) > 0;
    case Op::LessOrEqual:
        return compare(condition.field, value, wanted) <= 0;
    case Op::GreaterOrEqual:
        return compare(condition.field, value, wanted) >= 0;
    case Op::Like:
        return like(qboStandInTextOf(value), wanted);
    case Op::In:
        // Uses the same comparison as Equal, so IN also matches numbers by value and texts in any
        // case.
        return std::any_of(condition.values.begin(), condition.values.end(),
            [&](const std::string &one) { return compare(condition.field, value, one) == 0; });
    }
    return false;
}

// Records without the property sort first, as QuickBooks sorts blanks.
bool before(const nlohmann::json &a, const nlohmann::json &b, const std::vector<QboStatement::Order> &orders)
{
    for (const QboStatement::Order &order : orders) {
        const nlohmann::json x = qboqueryable::valueOf(a, order.field);
        const nlohmann::json y = qboqueryable::valueOf(b, order.field);
        int sign = 0;
        // Two blanks tie and leave the decision to the next order. The sign is turned round for a
        // descending order, so blanks come last there.
        if (x.is_null() || y.is_null())
            sign = x.is_null() == y.is_null() ? 0 : x.is_null() ? -1 : 1;
        else
            sign = compare(order.field, x, qboStandInTextOf(y));
        if (sign != 0)
            return order.descending ? sign > 0 : sign < 0;
    }
    // A full tie must give false both ways: std::stable_sort needs a strict ordering, and equal
    // records then keep their place.
    return false;
}

void sendFault(httplib::Response &res, const QboFault &fault, const std::string &time)
{
    // The explicit array keeps "Error" a list of one object; bare braces of pairs would be read as
    // an object.
    sendJson(res, 400,
        { { "Fault",
              { { "Error",
                    nlohmann::json::array({ { { "Message", fault.message }, { "Detail", fault.detail },
                        { "code", fault.code } } }) },
                  { "type", fault.type } } },
            { "time", time } });
}

} // namespace

bool QboStandIn::isServicePath(std::string_view path)
{
    // The closing slash is part of each prefix, so "/qbox/..." is no service path, and neither are
    // the "/test/qbo/" hooks.
    return path.rfind("/qbo/", 0) == 0 || path.rfind("/qbo-sandbox/", 0) == 0;
}

std::string QboStandIn::now() const
{
    // The clock counts seconds and formatUtc is given milliseconds.
    return datetime::formatUtc(m_clock.nowSeconds() * 1000);
}

QboStandIn::Realm &QboStandIn::realmOf(const std::string &realmId, bool sandbox)
{
    // The caller must hold `m_mutex`. `sandbox` counts only for a realm made here; one that exists
    // keeps its environment, so seeding it again cannot move it. The reference stays valid as
    // other realms are added, since a std::map does not move its elements.
    const auto [it, made] = m_realms.try_emplace(realmId);
    if (made)
        it->second.sandbox = sandbox;
    return it->second;
}

std::string QboStandIn::token(const std::string &realmId, bool sandbox, bool refresh)
{
    std::lock_guard lock(m_mutex);
    Realm &realm = realmOf(realmId, sandbox);
    // Unlike seeding, asking for a token moves an existing realm to the environment asked for, and
    // requests through the other path then get 401.
    realm.sandbox = sandbox;
    // Expiry is not looked at: without `refresh` a caller gets the expired token back and meets
    // the 401 that tells it to refresh.
    if (refresh || realm.token.empty()) {
        realm.token = "qbo-" + crypto::randomToken(24);
        realm.expires = m_clock.nowSeconds() + tokenLifetime;
    }
    return realm.token;
}

void QboStandIn::seed(const std::string &realmId, bool sandbox, const nlohmann::json &records)
{
    std::lock_guard lock(m_mutex);
    Realm &realm = realmOf(realmId, sandbox);
    if (!records.is_object())
        return;
    // Names must be spelled exactly as in `entityNames`; other keys, and values that are no
    // arrays, are passed over without an error. Seeded records do not go through the name and
    // reference checks of `store`.
    for (const auto &[entity, list] : records.items()) {
        if (std::find(entityNames.begin(), entityNames.end(), entity) == entityNames.end()
            || !list.is_array())
            continue;
        for (nlohmann::json record : list) {
            std::int64_t id = qboStandInIdOf(qboStandInMember(record, "Id"));
            if (!id)
                id = realm.nextId;
            // Keeps the counter above each Id seen. In a new realm a record with Id "7" moves it
            // from 1 to 8; a following record without an Id gets 8 and leaves 9.
            realm.nextId = std::max(realm.nextId, id + 1);
            record["Id"] = std::to_string(id);
            if (!record.contains("SyncToken"))
                record["SyncToken"] = "0";
            // Turned into a real boolean, so a seeded "true" reads back as true.
            record["Active"] = activeOf(record);
            if (entity == "Employee" && !record.contains("DisplayName"))
                record["DisplayName"] = displayName(entity, record);
            if (entity == "Account")
                qboaccounts::complete(record);
            if (!record.contains("MetaData"))
                record["MetaData"] = { { "CreateTime", now() }, { "LastUpdatedTime", now() } };
            // A record already held under this entity and Id is replaced.
            realm.entities[entity][id] = record;
        }
    }
}

bool QboStandIn::authorised(const httplib::Request &req, const Realm *realm, bool sandbox) const
{
    const std::string header = req.get_header_value("Authorization");
    const std::string bearer = header.rfind("Bearer ", 0) == 0 ? header.substr(7) : std::string();
    // The order matters: the null test guards the rest, and the test for an empty token keeps a
    // realm without one from accepting a request that has no bearer. The last second counts: a
    // token made at 1000 expires at 4600 and still works at 4600, but not at 4601.
    return realm && realm->sandbox == sandbox && !realm->token.empty()
        && crypto::equalConstantTime(bearer, realm->token) && realm->expires >= m_clock.nowSeconds();
}

void QboStandIn::checkName(const Realm &realm, const std::string &entity, const nlohmann::json &record) const
{
    // Compared in lower case, so "ACME" collides with "Acme". Inactive records hold on to their
    // names too.
    const std::string name = qboStandInLower(displayName(entity, record));
    if (name.empty())
        return;
    const std::string id = qboStandInMember(record, "Id");
    const auto holds = [&](const std::string &list) {
        const auto found = realm.entities.find(list);
        if (found == realm.entities.end())
            return false;
        return std::any_of(found->second.begin(), found->second.end(), [&](const auto &entry) {
            // Leaving out the record's own Id lets an update keep its name. A new record comes
            // with an empty Id, which no stored record has, so it is compared with all of them.
            return qboStandInMember(entry.second, "Id") != id
                && qboStandInLower(displayName(list, entry.second)) == name;
        });
    };
    const bool taken = isNameList(entity) ? std::any_of(nameLists.begin(), nameLists.end(),
                           [&](std::string_view list) { return holds(std::string(list)); })
                                          : holds(entity);
    if (taken)
        throw QboFault { "6240", "Duplicate Name Exists Error",
            "The name supplied already exists. : Another customer, vendor or employee is already using this "
            "name. "
            "Please use a different name." };
}

void QboStandIn::checkReferences(const Realm &realm, const std::string &entity, nlohmann::json &record,
    const nlohmann::json &previous) const
{
    // Numbering and totals write into `record`, so the caller must pass the copy it will store.
    // The realm is const here: a fault thrown from any of the three leaves it unchanged.
    qbodocuments::number(realm.entities, entity, record);
    qbodocuments::checkReferences(realm.entities, entity, record);
    qbodocuments::total(entity, record, previous);
}

nlohmann::json QboStandIn::store(Realm &realm, const std::string &entity, nlohmann::json body, bool update)
{
    if (!body.is_object())
        throw QboFault { "2010", "Request has invalid or unsupported property",
            "The body must be a JSON object of the entity." };
    const std::string idText = qboStandInMember(body, "Id");
    // An Id in the body makes this an update even without "operation=update"; with that parameter
    // and no Id the request ends in 610 below.
    if (update || !idText.empty()) {
        const std::int64_t id = qboStandInIdOf(idText);
        auto &list = realm.entities[entity];
        const auto found = list.find(id);
        if (!id || found == list.end())
            throw QboFault { "610", "Object Not Found",
                "Object Not Found : Something you're trying to use has been "
                "made inactive. Check the fields with accounts, "
                "customers, items, vendors or employees." };
        // Compared as text, so 3 and "3" agree. A body without a SyncToken gives empty text and is
        // refused as stale.
        if (qboStandInMember(body, "SyncToken") != qboStandInMember(found->second, "SyncToken"))
            throw QboFault { "5010", "Stale Object Error",
                "Stale Object Error : You and another user were working on the same thing. Refresh the page "
                "to "
                "see the latest changes." };
        nlohmann::json record = found->second;
        // Members the body leaves out keep their stored values. The merge goes one level deep: a
        // nested object or a list of lines replaces the stored one whole.
        for (const auto &[key, value] : body.items())
            record[key] = value;
        record["Id"] = std::to_string(id);
        // Counts up from the stored token, "0" to "1", so a second writer still holding "0" is
        // refused with 5010.
        record["SyncToken"]
            = std::to_string(qboStandInIdOf(qboStandInMember(found->second, "SyncToken")) + 1);
        record["Active"] = activeOf(record);
        // Rebuilt after the merge, so a body cannot change the creation time.
        record["MetaData"] = {
            { "CreateTime",
                qboStandInMember(found->second.value("MetaData", nlohmann::json::object()), "CreateTime") },
            { "LastUpdatedTime", now() }
        };
        // Makes the name follow its parts. With "Ann Lee" stored, an update of FamilyName to "Ray"
        // gives "Ann Ray"; without the erase, `displayName` would find the old text and return it.
        if (entity == "Employee" && !body.contains("DisplayName")) {
            record.erase("DisplayName");
            record["DisplayName"] = displayName(entity, record);
        }
        if (entity == "Account")
            qboaccounts::check(record, found->second);
        // Runs on the merged record, so a name kept from the stored one is checked as well.
        checkName(realm, entity, record);
        checkReferences(realm, entity, record, found->second);
        // The first change to the stored record, made once nothing above has thrown. An update
        // left out of this order would keep half its changes after a refusal.
        found->second = record;
        return record;
    }
    nlohmann::json record = body;
    record["Active"] = activeOf(record);
    if (entity == "Employee" && !record.contains("DisplayName"))
        record["DisplayName"] = displayName(entity, record);
    // Marks the record as new for the checks below; the real Id is set after them.
    record["Id"] = std::string();
    if (entity == "Account")
        qboaccounts::check(record, nullptr);
    checkName(realm, entity, record);
    checkReferences(realm, entity, record, nullptr);
    // Taken after the checks, so a refused record uses up no Id. One counter serves all entities
    // of the realm: a first customer gets 1 and an invoice after it 2.
    const std::int64_t id = realm.nextId++;
    record["Id"] = std::to_string(id);
    record["SyncToken"] = "0";
    record["MetaData"] = { { "CreateTime", now() }, { "LastUpdatedTime", now() } };
    realm.entities[entity][id] = record;
    return record;
}

nlohmann::json QboStandIn::query(const Realm &realm, const std::string &text) const
{
    auto statement = QboStatement::parse(text);
    // Read only when the statement parsed; the test below refuses a failed parse and an unknown
    // entity alike.
    const std::string entity = statement ? entityOf(qboStandInLower(statement->entity)) : std::string();
    if (!statement || entity.empty())
        throw QboFault { "4000", "Error parsing query",
            "QueryParserError: Encountered an unknown statement in \"" + text + "\"", "ValidationFault" };
    bool namesActive = false;
    const auto known = [&](std::string &field) {
        const std::string name = qboqueryable::property(entity, field);
        if (name.empty())
            throw QboFault { "4000", "Error parsing query",
                "QueryValidationError: property '" + field + "' is not queryable" };
        // Written back into the statement, because `valueOf`, `compare` and the test for "Active"
        // below all expect the exact spelling.
        field = name;
    };
    for (auto &condition : statement->conditions) {
        known(condition.field);
        // Any condition on Active switches off the default filter, so "Active IN (true, false)"
        // can reach inactive records. Sorting by Active does not.
        namesActive = namesActive || condition.field == "Active";
    }
    for (auto &order : statement->orders)
        known(order.field);
    // Pointers into the realm's map, which hold as long as the caller keeps the lock and nothing
    // is erased; records are copied only into the answer.
    std::vector<const nlohmann::json *> kept;
    if (const auto list = realm.entities.find(entity); list != realm.entities.end())
        for (const auto &[id, record] : list->second)
            if ((namesActive || activeOf(record))
                && std::all_of(statement->conditions.begin(), statement->conditions.end(),
                    [&, &record = record](const auto &condition) { return matches(record, condition); }))
                kept.push_back(&record);
    nlohmann::json answer = nlohmann::json::object();
    // Counts all records that match, before start position and page size apply.
    if (statement->count) {
        answer["totalCount"] = kept.size();
        return answer;
    }
    // The records arrive in ascending Id order from the map, and the stable sort keeps that order
    // among ties and when the statement orders by nothing.
    std::stable_sort(kept.begin(), kept.end(),
        [&](const nlohmann::json *a, const nlohmann::json *b) { return before(*a, *b, statement->orders); });
    nlohmann::json found = nlohmann::json::array();
    // Positions in a statement start at 1. With 6 records kept, startPosition 3 and maxResults 2,
    // the indexes 2 and 3 are returned.
    for (std::size_t i = std::size_t(statement->startPosition - 1);
         i < kept.size() && long(found.size()) < statement->maxResults; ++i)
        found.push_back(*kept[i]);
    // An empty page leaves all three members out, so "QueryResponse" is then an empty object.
    // Otherwise "maxResults" is the number of records returned, not the limit asked for.
    if (!found.empty()) {
        answer["startPosition"] = statement->startPosition;
        answer["maxResults"] = found.size();
        answer[entity] = std::move(found);
    }
    return answer;
}

void QboStandIn::serve(const httplib::Request &req, httplib::Response &res, bool sandbox)
{
    const std::string realmId = req.matches[1];
    const std::string resource = req.matches[2];
    // Held for the whole request, because httplib runs handlers on several threads and the
    // pointers and references used below reach into `m_realms`.
    std::lock_guard lock(m_mutex);
    const auto found = m_realms.find(realmId);
    Realm *realm = found == m_realms.end() ? nullptr : &found->second;
    // Comes before the resource is looked at, so an unknown path without a valid bearer gets 401
    // and not 404. It also refuses a null `realm`, which lets the code below dereference it.
    if (!authorised(req, realm, sandbox)) {
        sendJson(res, 401,
            { { "fault",
                  { { "error",
                        nlohmann::json::array({ { { "message",
                                                      "message=AuthenticationFailed; errorCode=003200; "
                                                      "statusCode=401" },
                            { "detail", "Token expired or not valid" }, { "code", "3200" } } }) },
                      { "type", "AUTHENTICATION" } } },
                { "time", now() } });
        return;
    }
    try {
        if (resource == "query" && req.method == "GET") {
            sendJson(res, 200,
                { { "QueryResponse", query(*realm, req.get_param_value("query")) }, { "time", now() } });
            return;
        }
        const std::string entity = entityOf(resource);
        // A record read back by its id, as it was last stored.
        if (!entity.empty() && req.method == "GET" && req.matches.size() > 3) {
            // No filter on Active here: an inactive record that a query leaves out can still be
            // read by its Id.
            const nlohmann::json *stored = nullptr;
            if (const auto list = realm->entities.find(entity); list != realm->entities.end())
                if (const auto at = list->second.find(qboStandInIdOf(req.matches[3])); at != list->second.end())
                    stored = &at->second;
            if (!stored)
                throw QboFault { "610", "Object Not Found",
                    "Object Not Found : Something you're trying to use has been made inactive. Check the "
                    "fields with accounts, customers, items, vendors or employees." };
            sendJson(res, 200, { { entity, *stored }, { "time", now() } });
            return;
        }
        // Also catches a GET of an entity without an Id, as records are listed through "query"
        // alone.
        if (entity.empty() || req.method != "POST") {
            sendJson(res, 404, { { "message", "Unknown resource " + resource } });
            return;
        }
        auto parsed = JsonBody::parseValue(req.body);
        if (!parsed)
            throw QboFault { "2010", "Request has invalid or unsupported property", "The body is no JSON." };
        const nlohmann::json record
            = store(*realm, entity, std::move(*parsed), req.get_param_value("operation") == "update");
        sendJson(res, 200, { { entity, record }, { "time", now() } });
    } catch (const QboFault &fault) {
        sendFault(res, fault, now());
    }
}

void QboStandIn::registerOn(httplib::Server &server)
{
    for (const bool sandbox : { false, true }) {
        const std::string base = sandbox ? "/qbo-sandbox" : "/qbo";
        const auto handler = [this, sandbox](const httplib::Request &req, httplib::Response &res) {
            serve(req, res, sandbox);
        };
        server.Get(base + "/v3/company/([^/]+)/([a-z]+)", handler);
        // The third group is how `serve` tells a read by Id: `matches` then has 4 entries with the
        // whole path, against 3 on the other routes.
        server.Get(base + "/v3/company/([^/]+)/([a-z]+)/([0-9]+)", handler);
        server.Post(base + "/v3/company/([^/]+)/([a-z]+)", handler);
    }
}

void QboStandIn::registerHooksOn(httplib::Server &server)
{
    server.Post("/test/qbo/realms", [this](const httplib::Request &req, httplib::Response &res) {
        // Unreadable JSON becomes null, which leaves `realmId` empty and ends in the same 400 as a
        // missing one.
        const nlohmann::json body = JsonBody::parseValue(req.body).value_or(nlohmann::json());
        const std::string realmId = body.is_object() ? qboStandInMember(body, "realmId") : std::string();
        if (realmId.empty())
            return sendMessage(res, 400, "\"realmId\" names the realm.");
        // Called without the lock, which `seed` takes itself; locking here as well would deadlock.
        seed(realmId, body.value("sandbox", false), body.value("records", nlohmann::json::object()));
        sendJson(res, 201, { { "realmId", realmId } });
    });
    server.Get("/test/qbo/realms/([^/]+)", [this](const httplib::Request &req, httplib::Response &res) {
        std::lock_guard lock(m_mutex);
        const auto found = m_realms.find(req.matches[1]);
        if (found == m_realms.end())
            return sendMessage(res, 404, "No such realm.");
        nlohmann::json records = nlohmann::json::object();
        for (const auto &[entity, list] : found->second.entities) {
            records[entity] = nlohmann::json::array();
            // Gives every record, inactive ones too, in ascending Id order.
            for (const auto &[id, record] : list)
                records[entity].push_back(record);
        }
        sendJson(res, 200,
            { { "realmId", found->first }, { "sandbox", found->second.sandbox },
                { "tokenExpires", found->second.expires }, { "records", records } });
    });
    server.Post("/test/qbo/realms/([^/]+)/invoices/([0-9]+)/paid",
        [this](const httplib::Request &req, httplib::Response &res) {
            std::lock_guard lock(m_mutex);
            const auto found = m_realms.find(req.matches[1]);
            if (found == m_realms.end())
                return sendMessage(res, 404, "No such realm.");
            auto &invoices = found->second.entities["Invoice"];
            const auto invoice = invoices.find(qboStandInIdOf(req.matches[2]));
            if (invoice == invoices.end())
                return sendMessage(res, 404, "No such invoice.");
            // TotalAmt and SyncToken stay as they are, so a client can still update with the token
            // it holds. A later update passes this record to `checkReferences` as `previous`, from
            // which the paid amount is worked out.
            invoice->second["Balance"] = 0;
            sendJson(res, 200, invoice->second);
        });
    server.Post(
        "/test/qbo/realms/([^/]+)/expire-token", [this](const httplib::Request &req, httplib::Response &res) {
            std::lock_guard lock(m_mutex);
            const auto found = m_realms.find(req.matches[1]);
            if (found == m_realms.end())
                return sendMessage(res, 404, "No such realm.");
            // One second back is needed, since `authorised` still accepts a token in the second it
            // expires. The token itself stays, so `token` without `refresh` keeps returning the
            // expired one.
            found->second.expires = m_clock.nowSeconds() - 1;
            sendJson(res, 200, { { "realmId", found->first } });
        });
}

} // namespace localserver
