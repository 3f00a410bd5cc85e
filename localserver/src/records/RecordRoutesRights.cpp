// The rights a request to the records passes before any handler runs: those
// its shapes declare, the general rules of the generic paths, and the fields
// a write names.
#include "records/RecordRoutes.h"

#include "gate/ActionRights.h"
#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "http/HttpError.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <algorithm>

namespace localserver {
namespace {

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

} // namespace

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
    case ShapeRights::Rule::KindEdit: {
        const gate::Action action
            = rights.rule == ShapeRights::Rule::KindAdd ? gate::Action::Add : gate::Action::Edit;
        gate::requireWrite(caller, kind, owner, action);
        requireNames();
        if (recordRoutesBodyIsRecord(target, rights))
            requireFieldWrites(target, req, action);
        return;
    }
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
        && isPreferencesKind(target.scope.ownerKind.empty() ? kind.path : target.scope.ownerKind))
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

} // namespace localserver
