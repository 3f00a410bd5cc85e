// A record's delete, with the records it owns.
#include "records/RecordStore.h"

#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/ScopeSql.h"

#include <stdexcept>

namespace localserver {

void RecordStore::remove(const ListScope &scope, std::int64_t id, const ChangeAuthor *author)
{
    remove(scope, id, WriteOptions { author, {} });
}

void RecordStore::remove(const ListScope &scope, std::int64_t id, const WriteOptions &options)
{
    auto guard = m_db.lock();
    if (!exists(scope, id))
        throw HttpError::notFound("No " + scope.kind->path + " record " + std::to_string(id) + ".");
    const ChangeAuthor *author = options.author;
    // A kind no client writes loses its records by the service's operations
    // alone, each named, save one whose records a client deletes.
    if (author && options.operation.empty() && options.sets.empty() && !scope.kind->clientRemoves)
        gate::requireDeclared(*scope.kind, scope.ownerKind);
    KindRules *rules = rulesOf(scope, options);
    nlohmann::json stored;
    nlohmann::json body = nlohmann::json::object();
    std::optional<ListContext> context;
    std::optional<KindWrite> write;
    if (rules) {
        if (!m_contextOf)
            throw std::logic_error("The kinds' rules need the companies' contexts (setContexts).");
        context.emplace(m_contextOf(scope.tenantId));
        stored = read(scope, id, *context).value_or(nlohmann::json::object());
        write.emplace(KindWrite { KindWrite::Action::Remove, scope, id, stored, body, *context,
            Caller::current(), *author, *this, options.skip, options.operation });
        rules->check(*write);
    }
    for (const auto &[kind, relation] : m_kinds.referencesTo(scope.kind->path)) {
        auto used = m_db.prepare("SELECT 1 FROM " + quotedName(kind->table()) + " WHERE tenant_id = ?1 AND "
            + quotedName(relation->key) + " = ?2 LIMIT 1");
        used.bindAll(scope.tenantId, id);
        if (used.step())
            throw HttpError(409, "This " + scope.kind->path + " record is still used by " + kind->path + ".");
    }
    // Nothing another record names by its id goes: asked once the write is
    // whole, so that a road that deletes a record and then lets go of its
    // link in the same transaction (a settlement's carried balance, a stop
    // its movement no longer runs to) leaves nothing behind; at once
    // outside a transaction.
    requireUnnamedAtEnd(RemovedRecord { scope.kind, scope.tenantId, id });
    if (author)
        checkOwnedRemovals(scope, id, options, context);
    for (const auto &hook : m_removeHooks)
        hook(scope, id);
    for (const std::string &child : scope.kind->children) {
        const RecordKind *owned = m_kinds.findOwned(*scope.kind, child);
        m_db.prepare("DELETE FROM " + quotedName(owned->table()) + " WHERE tenant_id = ?1 AND "
                + quotedName(KindRegistry::ownerKindField) + " = ?2 AND "
                + quotedName(KindRegistry::ownerIdField) + " = ?3")
            .bindAll(scope.tenantId, scope.kind->path, id)
            .run();
    }
    const std::string before = m_changes.logs(scope, author) ? m_changes.stateOf(scope, id) : std::string();
    prepared(m_db, scopesql::recordCondition("DELETE FROM ", scope, id)).run();
    if (m_changes.logs(scope, author))
        m_changes.write(scope, id, "D", author, before, {});
    if (write)
        rules->stored(*write);
}

void RecordStore::checkOwnedRemovals(
    const ListScope &scope, std::int64_t id, const WriteOptions &options, std::optional<ListContext> &context)
{
    // Each record that goes with this one meets its own delete's rules, on
    // the same behalf and road, before anything is deleted: one a
    // settlement holds, or one its owner's state locks, keeps the whole
    // delete back with its own sentence. What a child's delete recounts is
    // its owner's, which goes with it.
    for (const std::string &child : scope.kind->children) {
        const ListScope owned { m_kinds.findOwned(*scope.kind, child), scope.tenantId, scope.kind->path, id };
        KindRules *rules = rulesOf(owned, options);
        if (!rules)
            continue;
        if (!context) {
            if (!m_contextOf)
                throw std::logic_error("The kinds' rules need the companies' contexts (setContexts).");
            context.emplace(m_contextOf(scope.tenantId));
        }
        ListRequest request;
        request.search = nlohmann::json::object();
        request.sort = { SortTerm { "id", false } };
        for (const nlohmann::json &stored : queryRows(*this, owned, request, *context)) {
            nlohmann::json body = nlohmann::json::object();
            KindWrite write { KindWrite::Action::Remove, owned, stored.value("id", std::int64_t(0)), stored,
                body, *context, Caller::current(), *options.author, *this, options.skip, options.operation };
            rules->check(write);
        }
    }
}

} // namespace localserver
