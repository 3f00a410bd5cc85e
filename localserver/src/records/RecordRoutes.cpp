#include "records/RecordRoutes.h"

#include "api/Api.h"
#include "database/Database.h"
#include "events/EventBus.h"
#include "gate/ActionRights.h"
#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "http/SentBody.h"
#include "records/AnswerMask.h"
#include "records/JsonText.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

#include <algorithm>

#include <charconv>
#include <memory>

namespace localserver {
namespace {

std::vector<std::string> segments(const std::string &path)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
        if (part.empty())
            throw HttpError::notFound("Not found.");
        out.push_back(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return out;
}

// The kinds of Preferences (accounts with outside services, API keys,
// message templates), which only an administrator changes.
bool recordRoutesIsSetting(std::string_view path)
{
    static constexpr std::string_view settings[]
        = { "email-smtp-providers", "factoring-providers", "edi-providers", "eld-providers",
              "express-code-providers", "service-providers", "api-keys", "message-templates" };
    return std::any_of(std::begin(settings), std::end(settings), [&](std::string_view base) {
        return path == base
            || (path.size() > base.size() && path.substr(0, base.size()) == base && path[base.size()] == '/');
    });
}

// Whether a write may name one of the kind's fields that the service alone
// writes or that need rights of their own.
bool recordRoutesGuardsWrites(const RecordKind &kind)
{
    return std::any_of(kind.fields.begin(), kind.fields.end(), [](const FieldSpec &field) {
        return !field.internal && (!field.writable || !field.writeRights.empty());
    });
}

// Whether a request's body is a record of the kind (a plain create or
// change, an extension's too), not an action's own words.
bool recordRoutesBodyIsRecord(const RecordTarget &target, const ShapeRights &rights)
{
    if (!rights.recordBody)
        return false;
    const auto &rest = target.rest;
    return rest.empty() || (rest.size() == 1 && RecordRoutes::parseId(rest[0]));
}

// What the generic shape of a write asks of the kind's rights; nullopt for
// reads, bulk writes (checked item by item) and the kind's other paths.
std::optional<gate::Action> recordRoutesWriteOf(
    const RecordKind &kind, const std::vector<std::string> &rest, const std::string &method)
{
    if (kind.isView())
        return std::nullopt;
    const bool put = method == "PUT" || method == "PATCH";
    if (rest.empty()) {
        if (kind.singleton)
            return put ? std::optional(gate::Action::Edit) : std::nullopt;
        return method == "POST" ? std::optional(gate::Action::Add) : std::nullopt;
    }
    if (rest.size() != 1 || kind.singleton || !RecordRoutes::parseId(rest[0]))
        return std::nullopt;
    if (put)
        return gate::Action::Edit;
    if (method == "DELETE")
        return gate::Action::Remove;
    return std::nullopt;
}

// Stored credentials of the kind as the marker, in one record, an array or
// a page of records.
void recordRoutesMarkCredentials(const RecordKind &kind, nlohmann::json &answer)
{
    if (answer.is_array()) {
        for (nlohmann::json &item : answer)
            recordRoutesMarkCredentials(kind, item);
        return;
    }
    if (!answer.is_object())
        return;
    if (const auto items = answer.find("items");
        items != answer.end() && items->is_array() && !kind.field("items"))
        recordRoutesMarkCredentials(kind, *items);
    for (const FieldSpec &field : kind.fields) {
        if (!field.isCredential())
            continue;
        const auto it = answer.find(field.name);
        if (it != answer.end() && it->is_string() && !it->get_ref<const std::string &>().empty())
            *it = credentialMarker;
    }
}

// A record tree as the text readText() gives, embedded records as records.
RecordText recordRoutesTextOf(const nlohmann::json &tree)
{
    RecordText text;
    for (const auto &[name, value] : tree.items()) {
        if (value.is_object())
            text.set(name, std::make_shared<const RecordText>(recordRoutesTextOf(value)));
        else
            text.set(name, value.dump());
    }
    return text;
}

std::vector<RecordRoutes::FilterKeys> &recordRoutesFilterKeys()
{
    static std::vector<RecordRoutes::FilterKeys> keys;
    return keys;
}

nlohmann::json bodyJson(const httplib::Request &req)
{
    nlohmann::json value = JsonBody::parseOrDiscarded(req.body);
    if (value.is_discarded())
        throw HttpError::badRequest("The request body is not valid JSON.");
    return value;
}

} // namespace

std::int64_t RecordRoutes::parseId(const std::string &text)
{
    return recordid::ofText(text);
}

std::int64_t RecordRoutes::idOfValue(const nlohmann::json &value)
{
    if (value.is_object() && value.contains("id"))
        return idOfValue(value["id"]);
    return recordid::ofValue(value);
}

void RecordRoutes::requireBulkSize(const nlohmann::json &items)
{
    if (items.is_array() && items.size() > maxBulkRecords)
        throw HttpError(413, "A bulk write takes at most " + std::to_string(maxBulkRecords) + " records.");
}

void RecordRoutes::addShapes(std::vector<RecordShape> shapes)
{
    for (RecordShape &shape : shapes) {
        if (!shape.body.declared())
            shape.body = defaultBody(shape.method, isRecordPath(shape.shape), shape.rights);
        auto [kind, owner] = kindOfShape(shape.shape);
        m_dispatch.add({ std::move(shape), kind, std::move(owner), false });
    }
}

std::pair<const RecordKind *, std::string> RecordRoutes::kindOfShape(const std::string &shape) const
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= shape.size();) {
        const std::size_t slash = std::min(shape.find('/', start), shape.size());
        parts.push_back(shape.substr(start, slash - start));
        start = slash + 1;
    }
    const auto [kind, used] = m_store.kinds().longestPrefix(parts);
    if (kind && parts.size() >= used + 2 && parts[used] == ":id")
        if (const RecordKind *owned = m_store.kinds().findOwned(*kind, parts[used + 1]))
            return { owned, kind->path };
    return { kind, {} };
}

bool RecordRoutes::isRecordPath(const std::string &shape) const
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= shape.size();) {
        const std::size_t slash = std::min(shape.find('/', start), shape.size());
        parts.push_back(shape.substr(start, slash - start));
        start = slash + 1;
    }
    auto [kind, used] = m_store.kinds().longestPrefix(parts);
    if (!kind)
        return false;
    if (parts.size() >= used + 2 && parts[used] == ":id" && m_store.kinds().findOwned(*kind, parts[used + 1]))
        used += 2;
    return parts.size() == used || (parts.size() == used + 1 && parts[used] == ":id");
}

bool RecordRoutes::holds(const std::string &tenantId, const std::string &kindPath, std::int64_t id) const
{
    const std::size_t slash = kindPath.find('/');
    const RecordKind *kind = m_store.kinds().find(kindPath.substr(0, slash));
    if (kind && slash != std::string::npos)
        kind = m_store.kinds().findOwned(*kind, kindPath.substr(slash + 1));
    if (!kind)
        throw std::logic_error("a body names ids of " + kindPath + ", which is no kind");
    return m_store.exists({ kind, tenantId, {}, 0 }, id);
}

BodyContext RecordRoutes::bodyContext(const std::string &tenantId) const
{
    return { &m_store.kinds(),
        [this, tenantId](const std::string &kind, std::int64_t id) { return holds(tenantId, kind, id); } };
}

void RecordRoutes::requireBodies(const std::vector<const RecordDispatch::Entry *> &candidates,
    const Session &session, const RecordTarget &target, const httplib::Request &req) const
{
    const BodyContext context = bodyContext(session.tenantId);
    const bool declared = std::any_of(candidates.begin(), candidates.end(),
        [](const RecordDispatch::Entry *entry) { return !entry->generic; });
    for (const RecordDispatch::Entry *entry : candidates) {
        // A shape an extension answers takes the body it declares; the
        // kinds' generic shape behind it only what it hands on. Of the
        // declarations that tell their bodies apart by a member, those of
        // this body.
        if ((declared && entry->generic) || !entry->shape.body.appliesTo(req.body))
            continue;
        const std::string sent = withoutUnchangedAsRead(entry->shape.body, session, target, req, req.body);
        if (std::optional<nlohmann::json> reading = checkBody(entry->shape.body, sent, context)) {
            SentBody::replace(req, reading->dump());
            BodyReading::keep(
                req, entry->shape.method + " " + entry->shape.shape, entry->shape.body, std::move(*reading));
        } else if (entry->shape.body.form == BodyShape::Form::None) {
            BodyReading::keep(req, entry->shape.method + " " + entry->shape.shape, entry->shape.body,
                nlohmann::json::object());
        }
    }
}

void RecordRoutes::registerOn(Api &api)
{
    declareGeneric();
    auto handler = [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
        dispatch(s, req, res);
    };
    // Each shape of the records declares its own body, which dispatch() checks.
    BodyShape routed = BodyShape::record();
    routed.reason = "the records' router checks the body each shape declares";
    api.get("(.+)", handler);
    api.post("(.+)", routed, handler);
    api.put("(.+)", routed, handler);
    api.patch("(.+)", routed, handler);
    api.del("(.+)", routed, handler);
}

void RecordRoutes::declareGeneric()
{
    for (const auto &kind : m_store.kinds().kinds()) {
        if (kind->owned)
            continue;
        declareGenericOf(*kind, kind->path, {});
        for (const std::string &child : kind->children)
            if (const RecordKind *owned = m_store.kinds().findOwned(*kind, child))
                declareGenericOf(*owned, kind->path + "/:id/" + child, kind->path);
    }
}

void RecordRoutes::declareGenericOf(
    const RecordKind &kind, const std::string &base, const std::string &ownerKind)
{
    const auto generic = [this](const Session &, const RecordTarget &target, const httplib::Request &req,
                             httplib::Response &res) { return answerGeneric(target, req, res); };
    // A setting's write is the administrator's and takes the kind's records
    // all the same (`kindRule`: the kind's own rule, whose body it takes).
    const auto declare = [&](const char *method, const std::string &shape, ShapeRights rights,
                             std::optional<ShapeRights> kindRule = std::nullopt) {
        BodyShape body = defaultBody(method, true, kindRule ? *kindRule : rights);
        m_dispatch.add(
            { { method, shape, std::move(rights), generic, std::move(body) }, &kind, ownerKind, true });
    };
    // The company's accounts with outside services, its API keys and its
    // message templates live in Preferences, which only an administrator opens.
    const bool settings = recordRoutesIsSetting(ownerKind.empty() ? kind.path : ownerKind);
    const auto write = [&](ShapeRights rights) { return settings ? ShapeRights::administrator() : rights; };
    const auto declareWrite = [&](const char *method, const std::string &shape, ShapeRights rights) {
        declare(method, shape, write(rights), rights);
    };
    const bool writable = !kind.isView()
        && std::find(m_closedWrites.begin(), m_closedWrites.end(), ownerKind.empty() ? kind.path : ownerKind)
            == m_closedWrites.end();
    declare("GET", base, ShapeRights::kindView());
    declare("GET", base + "/list", ShapeRights::kindView());
    declare("GET", base + "/list/search", ShapeRights::kindView());
    if (writable)
        declareWrite("POST", base + "/bulk", ShapeRights::kindBulk());
    if (kind.singleton) {
        if (writable) {
            declareWrite("PUT", base, ShapeRights::kindEdit());
            declareWrite("PATCH", base, ShapeRights::kindEdit());
        }
        return;
    }
    if (writable)
        declareWrite("POST", base, ShapeRights::kindAdd());
    declare("GET", base + "/:id", ShapeRights::kindView());
    declare("GET", base + "/:id/counters", ShapeRights::kindView());
    if (writable) {
        declareWrite("PUT", base + "/:id", ShapeRights::kindEdit());
        declareWrite("PATCH", base + "/:id", ShapeRights::kindEdit());
        declareWrite("DELETE", base + "/:id", ShapeRights::kindRemove());
    }
}

RecordTarget RecordRoutes::resolve(const Session &session, const std::string &path, bool &ownerMissing)
{
    // One trailing slash names the same resource ("drivers/1/files/").
    const bool slash = path.size() > 1 && path.back() == '/';
    const auto parts = segments(slash ? path.substr(0, path.size() - 1) : path);
    const auto [kind, used] = m_store.kinds().longestPrefix(parts);
    if (!kind)
        throw HttpError::notFound("Not found.");
    RecordTarget target { { kind, session.tenantId, {}, 0 },
        { parts.begin() + std::ptrdiff_t(used), parts.end() }, {},
        { session.userId, m_emailOf ? m_emailOf(session.userId) : std::string(),
            m_serviceStaff && m_serviceStaff(session) } };
    ownerMissing = false;
    if (target.rest.size() >= 2) {
        if (const RecordKind *owned = m_store.kinds().findOwned(*kind, target.rest[1])) {
            const std::int64_t ownerId = parseId(target.rest[0]);
            ownerMissing = !ownerId || !m_store.exists(target.scope, ownerId);
            target.ownerPath = kind->path + "/" + target.rest[0];
            target.scope = { owned, session.tenantId, kind->path, ownerId };
            target.rest.erase(target.rest.begin(), target.rest.begin() + 2);
        }
    }
    return target;
}

void RecordRoutes::dispatch(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    bool ownerMissing = false;
    const RecordTarget target = resolve(session, req.matches[1], ownerMissing);
    for (const Watcher &watcher : m_watchers)
        watcher(target);
    const auto requireOwner = [&] {
        if (ownerMissing)
            throw HttpError::notFound("No " + target.scope.ownerKind + " record "
                + target.ownerPath.substr(target.ownerPath.rfind('/') + 1) + ".");
    };
    const std::string method = req.method == "HEAD" ? std::string("GET") : req.method;
    const auto candidates = m_dispatch.candidates(method, gate::shapeOf(target));
    // A shape an extension declares passes the rights of every declaration
    // of it before any handler runs. One only the kinds' generic shapes
    // answer (or none: 404) passes the general rules of its method.
    const bool declared = std::any_of(candidates.begin(), candidates.end(),
        [](const RecordDispatch::Entry *entry) { return !entry->generic; });
    if (declared) {
        // A route that answers a kind's create with words of its own (a pay
        // run's post on "settlements") takes the create: the kind's generic
        // record check does not read them as a record, the store checks what
        // the route makes of them. A change keeps the record check.
        const bool creating = req.method == "POST" && target.rest.empty();
        const bool routeWords = creating
            && std::any_of(candidates.begin(), candidates.end(), [](const RecordDispatch::Entry *entry) {
                   return !entry->generic && !entry->shape.rights.recordBody;
               });
        for (const RecordDispatch::Entry *entry : candidates)
            requireShape(session, *entry, target, req, routeWords && entry->generic);
    } else {
        checkRights(target, req);
    }
    requireOwner();
    requireBodies(candidates, session, target, req);
    for (const RecordDispatch::Entry *entry : candidates) {
        if (entry->shape.handler(session, target, req, res)) {
            if (!entry->generic)
                maskAnswer(target, entry->shape.answers, res);
            return;
        }
    }
    if (target.scope.kind->isView() && method != "GET")
        throw HttpError { 405, "The records of " + target.scope.kind->path + " can only be read." };
    throw HttpError::notFound("Not found.");
}

bool RecordRoutes::answerGeneric(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const RecordKind &kind = *target.scope.kind;
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const bool read = method == "GET" || method == "HEAD";
    if (rest.empty()) {
        if (kind.singleton) {
            const std::int64_t id
                = m_store.singletonId(target.scope, m_companies.of(target.scope.tenantId).list());
            if (read)
                return this->read(target, id, req, res), true;
            return update(target, id, req, res), true;
        }
        if (read)
            return list(target, req, res, true), true;
        return create(target, req, res), true;
    }
    if (rest[0] == "list")
        return list(target, req, res, rest.size() == 2), true;
    if (rest[0] == "bulk")
        return bulk(target, req, res), true;
    const std::int64_t id = parseId(rest[0]);
    if (rest.size() == 2)
        return counters(target, id, req, res), true;
    if (read)
        return this->read(target, id, req, res), true;
    if (method == "DELETE")
        return remove(target, id, res), true;
    return update(target, id, req, res), true;
}

void RecordRoutes::requireShape(const Session &session, const RecordDispatch::Entry &entry,
    const RecordTarget &target, const httplib::Request &req, bool routeWords) const
{
    const Caller &caller = Caller::current();
    ShapeRights rights = entry.shape.rights;
    if (routeWords)
        rights.recordBody = false;
    const RecordKind &kind = *target.scope.kind;
    const std::string &owner = target.scope.ownerKind;
    const auto requireNames = [&] {
        if (rights.names.empty())
            return;
        std::vector<int> numbers;
        for (const std::string_view name : rights.names)
            numbers.push_back(gate::rightNumber(name));
        if (rights.refusal.empty())
            return gate::requireAny(caller, numbers);
        try {
            gate::requireAny(caller, numbers);
        } catch (const HttpError &) {
            throw HttpError::forbidden(std::string(rights.refusal));
        }
    };
    switch (rights.rule) {
    case ShapeRights::Rule::Named:
        if (rights.names.empty())
            throw HttpError::forbidden("This path declares no right.");
        return requireNames();
    case ShapeRights::Rule::KindView:
        gate::requireView(caller, m_store.kinds(), target);
        return requireNames();
    case ShapeRights::Rule::KindAdd:
        gate::requireWrite(caller, kind, owner, gate::Action::Add);
        requireNames();
        if (recordRoutesBodyIsRecord(target, rights))
            requireFieldWrites(target, req, gate::Action::Add);
        return;
    case ShapeRights::Rule::KindEdit:
        gate::requireWrite(caller, kind, owner, gate::Action::Edit);
        requireNames();
        if (recordRoutesBodyIsRecord(target, rights))
            requireFieldWrites(target, req, gate::Action::Edit);
        return;
    case ShapeRights::Rule::KindRemove:
        gate::requireWrite(caller, kind, owner, gate::Action::Remove);
        return requireNames();
    case ShapeRights::Rule::KindBulk:
        gate::requireBulk(caller, kind, owner);
        return requireNames();
    case ShapeRights::Rule::Administrator:
        return gate::requireAny(caller, { gate::administratorOnly });
    case ShapeRights::Rule::Service:
        if (m_serviceStaff && m_serviceStaff(session))
            return;
        throw HttpError::forbidden("Only the service operator may do this.");
    case ShapeRights::Rule::Open:
        if (openReason(entry.shape.method, entry.shape.shape).empty())
            throw HttpError::forbidden("This path declares no right.");
        return;
    }
    throw HttpError::forbidden("This path declares no right.");
}

void RecordRoutes::checkRights(const RecordTarget &target, const httplib::Request &req) const
{
    const RecordKind &kind = *target.scope.kind;
    const Caller &caller = Caller::current();
    if (req.method == "GET" || req.method == "HEAD")
        gate::requireView(caller, m_store.kinds(), target);
    // A kind of Preferences, whose every write is the administrator's.
    if (req.method != "GET" && req.method != "HEAD"
        && recordRoutesIsSetting(target.scope.ownerKind.empty() ? kind.path : target.scope.ownerKind))
        gate::requireAny(caller, { gate::administratorOnly });
    if (req.method == "POST" && target.rest.size() == 1 && target.rest[0] == "bulk" && !kind.isView())
        gate::requireBulk(caller, kind, target.scope.ownerKind);
    const auto action = recordRoutesWriteOf(kind, target.rest, req.method);
    if (!action)
        return;
    gate::requireWrite(caller, kind, target.scope.ownerKind, *action);
    if (*action != gate::Action::Remove)
        requireFieldWrites(target, req, *action);
}

void RecordRoutes::requireFieldWrites(
    const RecordTarget &target, const httplib::Request &req, gate::Action action) const
{
    // The check RecordStore runs on the write, run first so that the plain
    // write answers as its bulk item does, whatever its handler checks: what
    // the service alone writes is refused to an administrator too.
    const RecordKind &kind = *target.scope.kind;
    const Caller &caller = Caller::current();
    gate::requireDeclared(kind, target.scope.ownerKind);
    if (!recordRoutesGuardsWrites(kind))
        return;
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        return; // the route refuses it with its own words
    if (!gate::namesGuardedField(kind, body.json()))
        return;
    const auto company = m_companies.of(target.scope.tenantId);
    const auto context = company.list();
    nlohmann::json stored;
    nlohmann::json checked = body.json();
    if (action == gate::Action::Edit) {
        const std::int64_t id = kind.singleton ? m_store.singletonId(target.scope, context)
                                               : (target.rest.empty() ? 0 : parseId(target.rest[0]));
        if (auto record = id ? m_store.read(target.scope, id, context) : std::nullopt) {
            stored = std::move(*record);
            checked = m_store.withoutReadFills(target.scope, id, checked, context);
        } else {
            stored = nlohmann::json::object();
        }
    }
    gate::requireFieldWrites(caller, kind, checked, stored, &context.codec, target.scope.ownerKind);
}

void RecordRoutes::maskAnswer(
    const RecordTarget &target, const AnswerShape &answers, httplib::Response &res) const
{
    const Caller &caller = Caller::current();
    const auto company = m_companies.of(target.scope.tenantId);
    const AnswerMask edge(m_store, company.list());
    // A paper's figures are masked whoever reads them, then printed.
    const bool paper = bool(answers.paper);
    if (res.status >= 300 || (!paper && !masksCredentials(target) && !edge.masks(caller, target, answers)))
        return;
    const auto type = res.get_header_value("Content-Type");
    if (type.rfind("application/json", 0) != 0)
        return;
    auto answer = nlohmann::json::parse(res.body, nullptr, false);
    if (answer.is_discarded())
        return;
    if (masksCredentials(target))
        recordRoutesMarkCredentials(*target.scope.kind, answer);
    edge.apply(caller, target, answers, answer);
    if (paper)
        return answers.paper(answer, res);
    res.body = answer.dump();
}

nlohmann::json RecordRoutes::answerOf(const RecordTarget &target, nlohmann::json answer) const
{
    const RecordKind &kind = *target.scope.kind;
    if (masksCredentials(target))
        recordRoutesMarkCredentials(kind, answer);
    gate::mask(Caller::current(), m_store.kinds(), kind, answer);
    return answer;
}

ListRequest RecordRoutes::listRequestOf(
    const RecordKind *kind, const httplib::Request &req, ListRequest::Rows rows)
{
    ListRequest request = ListRequest::fromQuery(req, rows);
    if (kind)
        for (const FilterKeys &keys : recordRoutesFilterKeys())
            keys(*kind, request.search);
    return request;
}

void RecordRoutes::setFilterKeys(std::vector<FilterKeys> keys)
{
    recordRoutesFilterKeys() = std::move(keys);
}

void RecordRoutes::list(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res, bool plain)
{
    const ListRequest request = listRequestOf(target.scope.kind, req);
    const auto company = m_companies.of(target.scope.tenantId);
    // Written straight into the reply's body: the page exists once, as text.
    res.body.clear();
    if (plain)
        m_store.lists().writeItems(target.scope, request, company.list(), res.body);
    else
        m_store.lists().writeList(target.scope, request, company.list(), res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

void RecordRoutes::changed(const ListScope &scope, const nlohmann::json &record)
{
    const RecordKind &kind = *scope.kind;
    if (kind.changeEvent == 0)
        return;
    if (!kind.changePayload)
        return void(m_events.publish(scope.tenantId, kind.changeEvent, nlohmann::json::object()));
    // Every user of the company receives it: only what anyone may read.
    nlohmann::json shown = record;
    gate::mask(Caller::anyone(), m_store.kinds(), kind, shown);
    m_events.publish(scope.tenantId, kind.changeEvent, kind.changePayload(shown));
}

void RecordRoutes::create(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    const nlohmann::json body = bodyJson(req);
    nlohmann::json created;
    m_store.transaction([&] {
        const std::int64_t id = m_store.create(target.scope, body, company.list(), &target.author);
        created = *m_store.read(target.scope, id, company.list());
    });
    changed(target.scope, created);
    sendJson(res, 201, answerOf(target, std::move(created)));
}

void RecordRoutes::bulk(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    if (req.body.empty())
        return sendJson(res, 200, nlohmann::json::array());
    const nlohmann::json items = bodyJson(req);
    if (!items.is_array())
        throw HttpError::badRequest("A bulk request is a JSON array of records.");
    requireBulkSize(items);
    nlohmann::json saved = nlohmann::json::array();
    const Caller &caller = Caller::current();
    const std::string &owner = target.scope.ownerKind;
    m_store.transaction([&] {
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                const auto &item = items[i];
                std::int64_t id = 0;
                if (item.is_object() && item.contains("id") && !item["id"].is_null()) {
                    id = recordid::ofValue(item["id"]);
                    if (!id)
                        throw HttpError::badRequest("The field \"id\" must be a record id.");
                    // Each item passes the rights a plain write of it passes; the
                    // store checks its fields as the plain write's.
                    gate::requireWrite(caller, *target.scope.kind, owner, gate::Action::Edit);
                    m_store.update(target.scope, id, item, company.list(), &target.author);
                } else {
                    gate::requireWrite(caller, *target.scope.kind, owner, gate::Action::Add);
                    id = m_store.create(target.scope, item, company.list(), &target.author);
                }
                saved.push_back(*m_store.read(target.scope, id, company.list()));
            } catch (const HttpError &e) {
                throw HttpError(e.status(), "Item " + std::to_string(i + 1) + ": " + e.what());
            }
        }
    });
    if (!saved.empty())
        changed(target.scope, saved.back());
    // Records kept under another record are read with its view right: a
    // writer without it is answered their ids, as a read of them is refused.
    bool readable = true;
    if (!target.ownerPath.empty()) {
        try {
            gate::requireView(caller, m_store.kinds(), target);
        } catch (const HttpError &) {
            readable = false;
        }
    }
    for (nlohmann::json &record : saved)
        record = readable ? answerOf(target, std::move(record)) : nlohmann::json { { "id", record["id"] } };
    sendJson(res, 200, saved);
}

void RecordRoutes::read(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    sendJson(res, 200, readRecord(target, id, req));
}

std::vector<std::string> RecordRoutes::relationsOf(
    const RecordKind &kind, const httplib::Request &req, std::initializer_list<std::string_view> unnamed)
{
    std::vector<std::string> relations = kind.defaultRelations;
    if (QueryReading::of(req).has("relations")) {
        const auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
        if (!named || !named->is_object())
            throw HttpError::badRequest(
                "The query item \"relations\" must be a JSON object of relation names.");
        if (QueryReading::of(req).value("mergeRelations") != "true")
            relations.clear();
        for (const auto &[name, wanted] : named->items()) {
            if (std::find(unnamed.begin(), unnamed.end(), name) != unnamed.end())
                continue;
            const auto it = std::find(relations.begin(), relations.end(), name);
            const bool on = !(wanted.is_boolean() && !wanted.get<bool>());
            if (on && it == relations.end())
                relations.push_back(name);
            else if (!on && it != relations.end())
                relations.erase(it);
            if (!kind.relation(name))
                throw HttpError::badRequest("Unknown relation \"" + name + "\" for " + kind.path + ".");
        }
    }
    return relations;
}

bool RecordRoutes::masksCredentials(const RecordTarget &target) const
{
    const RecordKind &kind = *target.scope.kind;
    // A view is a sign-in's own read (the ELD portal's login): it keeps its fields.
    const bool credentials = std::any_of(
        kind.fields.begin(), kind.fields.end(), [](const FieldSpec &field) { return field.isCredential(); });
    return !(!credentials || kind.isView() || kind.sharedCredentials
        || (m_mayReadCredentials && m_mayReadCredentials(target.author.userId, target.scope.tenantId)));
}

nlohmann::json RecordRoutes::readTree(
    const RecordTarget &target, std::int64_t id, const std::vector<std::string> &relations)
{
    auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list(), relations);
    if (!record)
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + std::to_string(id) + ".");
    return std::move(*record);
}

nlohmann::json RecordRoutes::readRecord(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    return answerOf(target, readTree(target, id, relationsOf(*target.scope.kind, req)));
}

RecordText RecordRoutes::readRecordText(const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, std::initializer_list<std::string_view> unnamed)
{
    const RecordKind &kind = *target.scope.kind;
    if (gate::masks(Caller::current(), m_store.kinds(), kind)) {
        // A reader who misses fields gets the record through its masked tree.
        return recordRoutesTextOf(answerOf(target, readTree(target, id, relationsOf(kind, req, unnamed))));
    }
    const std::vector<std::string> relations = relationsOf(kind, req, unnamed);
    auto record = m_store.readText(target.scope, id, m_companies.of(target.scope.tenantId).list(), relations);
    if (!record)
        throw HttpError::notFound("No " + kind.path + " record " + std::to_string(id) + ".");
    if (!masksCredentials(target))
        return std::move(*record);
    for (const FieldSpec &field : kind.fields) {
        if (!field.isCredential())
            continue;
        // A text other than "" (a string's text starts with its quote).
        const std::optional<std::string_view> text = record->find(field.name);
        if (text && text->size() > 2 && text->front() == '"') {
            std::string marker;
            jsontext::appendAsWritten(marker, credentialMarker);
            record->set(field.name, std::move(marker));
        }
    }
    return std::move(*record);
}

void RecordRoutes::update(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    const nlohmann::json body = bodyJson(req);
    m_store.transaction([&] { m_store.update(target.scope, id, body, company.list(), &target.author); });
    auto record = *m_store.read(target.scope, id, company.list());
    changed(target.scope, record);
    sendJson(res, 200, answerOf(target, std::move(record)));
}

void RecordRoutes::remove(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    m_store.transaction([&] { m_store.remove(target.scope, id, &target.author); });
    changed(target.scope, { { "id", id } });
    sendJson(res, 200, { { "id", id } });
}

void RecordRoutes::counters(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    sendJson(res, 200, countersOf(target, id, req));
}

nlohmann::json RecordRoutes::countersOf(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    const RecordKind &kind = *target.scope.kind;
    if (!m_store.exists(target.scope, id))
        throw HttpError::notFound("No " + kind.path + " record " + std::to_string(id) + ".");
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json answer = nlohmann::json::object();
    std::string tabs = QueryReading::of(req).value("tabs");
    if (!QueryReading::of(req).has("tabs")) {
        // Without "tabs": every counter of the kind.
        for (const CounterSpec &counter : kind.counters)
            tabs += (tabs.empty() ? "" : ",") + counter.tab;
    }
    std::size_t start = 0;
    while (start <= tabs.size()) {
        const std::size_t comma = tabs.find(',', start);
        const std::string tab = tabs.substr(start, comma == std::string::npos ? comma : comma - start);
        start = comma == std::string::npos ? tabs.size() + 1 : comma + 1;
        if (tab.empty())
            continue;
        const CounterSpec *counter = kind.counter(tab);
        if (!counter)
            throw HttpError::badRequest("Unknown tab \"" + tab + "\" for " + kind.path + ".");
        const RecordKind *other = m_store.kinds().findOwned(kind, counter->kind);
        ListRequest request;
        ListScope scope { other, target.scope.tenantId, kind.path, id };
        if (!other) {
            scope = { m_store.kinds().find(counter->kind), target.scope.tenantId, {}, 0 };
            request.search = { { counter->key, { { "$eq", id } } } };
        }
        answer[tab] = m_store.lists().count(scope, request, company.list());
    }
    if (answer.empty() && QueryReading::of(req).has("tabs"))
        throw HttpError::badRequest("The query item \"tabs\" names no tab.");
    return answer;
}

} // namespace localserver
