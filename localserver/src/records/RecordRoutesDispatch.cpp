// A request to the records: its target, the shapes it reaches, their rights
// and bodies checked, then the first handler that answers it.
#include "records/RecordRoutes.h"

#include "gate/ActionRights.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/SentBody.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <algorithm>

namespace localserver {

RecordTarget RecordRoutes::resolve(const Session &session, const std::string &path, bool &ownerMissing)
{
    // One trailing slash names the same resource ("drivers/1/files/").
    const bool slash = path.size() > 1 && path.back() == '/';
    const auto parts = pathParts(slash ? path.substr(0, path.size() - 1) : path);
    if (std::any_of(parts.begin(), parts.end(), [](const std::string &part) { return part.empty(); }))
        throw HttpError::notFound("Not found.");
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

} // namespace localserver
