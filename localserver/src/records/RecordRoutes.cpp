/*
 * Fills the table of shapes that requests to records are answered from, and publishes the change
 * events of kinds. Extensions enter theirs through addShapes(); registerOn() then adds the generic
 * shapes of each kind and sends the paths nothing else took to dispatch(). Both ways work out a
 * shape's kind and default body from its path. closeWrites() has to come before registerOn(),
 * which reads the closed kinds once while it declares.
 */
#include "records/RecordRoutes.h"

#include "api/Api.h"
#include "events/EventBus.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"

#include <algorithm>
#include <iterator>

namespace localserver {
namespace {

// The kind a declared shape names: the longest prefix of its parts that is
// a kind, then an owned kind under ":id" ("orders/:id/movements").
struct RecordRoutesShapeKind
{
    // Null when no leading part of the shape names a kind.
    const RecordKind *kind = nullptr;
    const RecordKind *owner = nullptr; // set for an owned kind
    std::size_t used = 0;              // the parts that name the kind
};

// "orders/:id/movements/list" gives the owned kind with `used` 3. When the part after ":id" is no
// owned kind, as in "orders/:id/counters", the answer stays "orders" with `used` 1.
RecordRoutesShapeKind recordRoutesShapeKind(const KindRegistry &kinds, const std::vector<std::string> &parts)
{
    const auto [kind, used] = kinds.longestPrefix(parts);
    if (kind && parts.size() >= used + 2 && parts[used] == ":id")
        if (const RecordKind *owned = kinds.findOwned(*kind, parts[used + 1]))
            return { owned, kind, used + 2 };
    return { kind, nullptr, used };
}

} // namespace

std::int64_t RecordRoutes::parseId(const std::string &text)
{
    return recordid::ofText(text);
}

// Goes down through nested objects: {"id": {"id": 5}} names record 5. An object without an "id"
// falls through to the plain reading of a value.
std::int64_t RecordRoutes::idOfValue(const nlohmann::json &value)
{
    if (value.is_object() && value.contains("id"))
        return idOfValue(value["id"]);
    return recordid::ofValue(value);
}

// A body that is no array passes here, its shape being no matter of this check. 1000 items pass,
// 1001 are refused.
void RecordRoutes::requireBulkSize(const nlohmann::json &items)
{
    if (items.is_array() && items.size() > maxBulkRecords)
        throw HttpError(413, "A bulk write takes at most " + std::to_string(maxBulkRecords) + " records.");
}

void RecordRoutes::addShapes(std::vector<RecordShape> shapes)
{
    for (RecordShape &shape : shapes) {
        // Only a shape that declares no body gets the default one, which depends on whether the
        // path is a record's own.
        if (!shape.body.declared())
            shape.body = defaultBody(shape.method, isRecordPath(shape.shape), shape.rights);
        // The kind is looked up before the next line moves the shape away. It may be null, for a
        // shape that names no kind.
        auto [kind, owner] = kindOfShape(shape.shape);
        m_dispatch.add({ std::move(shape), kind, std::move(owner), false });
    }
}

std::vector<std::string> RecordRoutes::pathParts(const std::string &path)
{
    std::vector<std::string> parts;
    // The `<=` keeps the empty part after a last slash: "orders/" gives "orders" and "", and an
    // empty path gives one empty part. Without a further slash the end of the path is taken, and
    // `start` then passes it and ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::pair<const RecordKind *, std::string> RecordRoutes::kindOfShape(const std::string &shape) const
{
    const RecordRoutesShapeKind found = recordRoutesShapeKind(m_store.kinds(), pathParts(shape));
    return { found.kind, found.owner ? found.owner->path : std::string() };
}

bool RecordRoutes::isRecordPath(const std::string &shape) const
{
    const std::vector<std::string> parts = pathParts(shape);
    const RecordRoutesShapeKind found = recordRoutesShapeKind(m_store.kinds(), parts);
    if (!found.kind)
        return false;
    const std::size_t used = found.used;
    // "orders/:id" and "orders/:id/movements" pass; "orders/list" does not, as its extra part is
    // not ":id".
    return parts.size() == used || (parts.size() == used + 1 && parts[used] == ":id");
}

bool RecordRoutes::holds(const std::string &tenantId, const std::string &kindPath, std::int64_t id) const
{
    const std::size_t slash = kindPath.find('/');
    const RecordKind *kind = m_store.kinds().find(kindPath.substr(0, slash));
    if (kind && slash != std::string::npos)
        kind = m_store.kinds().findOwned(*kind, kindPath.substr(slash + 1));
    // The kind's path comes from a declaration, not from the client, so an unknown one is an error
    // of the program and no HttpError.
    if (!kind)
        throw std::logic_error("a body names ids of " + kindPath + ", which is no kind");
    return m_store.exists({ kind, tenantId, {}, 0 }, id);
}

BodyContext RecordRoutes::bodyContext(const std::string &tenantId) const
{
    // The lambda keeps its own copy of the tenant's id but points to this router, which must
    // outlive the context, as must the store's registry.
    return { &m_store.kinds(),
        [this, tenantId](const std::string &kind, std::int64_t id) { return holds(tenantId, kind, id); } };
}

void RecordRoutes::registerOn(Api &api)
{
    // The generic shapes go in now, behind the extensions' shapes added so far.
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
        // An owned kind has no path of its own. It is declared below under each top-level kind
        // that lists it as a child, so two owners give it two sets of shapes, and a child that is
        // no owned kind is passed over.
        if (kind->owned)
            continue;
        declareGenericOf(*kind, kind->path, {});
        for (const std::string &child : kind->children)
            if (const RecordKind *owned = m_store.kinds().findOwned(*kind, child))
                declareGenericOf(*owned, kind->path + "/:id/" + child, kind->path);
    }
}

bool RecordRoutes::isPreferencesKind(std::string_view path)
{
    static constexpr std::string_view settings[]
        = { "email-smtp-providers", "factoring-providers", "edi-providers", "eld-providers",
              "express-code-providers", "service-providers", "api-keys", "message-templates" };
    // The character after the base must be a slash: "service-providers/maps" matches, a longer
    // name that merely starts with "service-providers" does not.
    return std::any_of(std::begin(settings), std::end(settings), [&](std::string_view base) {
        return path == base
            || (path.size() > base.size() && path.substr(0, base.size()) == base && path[base.size()] == '/');
    });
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
        // For a setting the two rights differ: creating an API key takes an administrator, while
        // the default body is still worked out from kindAdd().
        BodyShape body = defaultBody(method, true, kindRule ? *kindRule : rights);
        m_dispatch.add(
            { { method, shape, std::move(rights), generic, std::move(body) }, &kind, ownerKind, true });
    };
    // The company's accounts with outside services, its API keys and its
    // message templates live in Preferences, which only an administrator opens.
    const bool settings = isPreferencesKind(ownerKind.empty() ? kind.path : ownerKind);
    const auto write = [&](ShapeRights rights) { return settings ? ShapeRights::administrator() : rights; };
    const auto declareWrite = [&](const char *method, const std::string &shape, ShapeRights rights) {
        declare(method, shape, write(rights), rights);
    };
    // Views take no writes. An owned kind goes by its owner's path here, so closing a kind closes
    // the generic writes of the kinds under it too.
    const bool writable = !kind.isView()
        && std::find(m_closedWrites.begin(), m_closedWrites.end(), ownerKind.empty() ? kind.path : ownerKind)
            == m_closedWrites.end();
    declare("GET", base, ShapeRights::kindView());
    // Declared ahead of "/:id", which has as many parts and would also fit "orders/list": earlier
    // shapes stand in front.
    declare("GET", base + "/list", ShapeRights::kindView());
    declare("GET", base + "/list/search", ShapeRights::kindView());
    if (writable)
        declareWrite("POST", base + "/bulk", ShapeRights::kindBulk());
    // The path itself names a singleton's one record, so it gets its changes there and has no
    // shapes with an id, no plain create and no delete.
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

void RecordRoutes::changed(const ListScope &scope, const nlohmann::json &record)
{
    const RecordKind &kind = *scope.kind;
    if (kind.changeEvent == 0)
        return;
    if (!kind.changePayload)
        return void(m_events.publish(scope.tenantId, kind.changeEvent, nlohmann::json::object()));
    // Every user of the company receives it: only what anyone may read.
    nlohmann::json shown = record;
    // Masking works on the copy, leaving the caller's record whole, and comes before
    // changePayload() so that the event's data is built only from what is left.
    gate::mask(Caller::anyone(), m_store.kinds(), kind, shown);
    m_events.publish(scope.tenantId, kind.changeEvent, kind.changePayload(shown));
}

} // namespace localserver
