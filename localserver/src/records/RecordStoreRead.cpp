// A record read as its kind answers it, with the relations asked for.
#include "records/RecordStore.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/ScopeSql.h"

#include <charconv>

namespace localserver {

bool RecordStore::exists(const ListScope &scope, std::int64_t id)
{
    // The lock must allow the same thread to take it again: remove() calls this while it holds its
    // own guard.
    auto guard = m_db.lock();
    return prepared(m_db, scopesql::recordCondition("SELECT 1 FROM ", scope, id)).step();
}

// Takes no lock itself; read() holds one around its calls. Each row arrives as bare values in
// column order and is paired with the column names to make a JSON object.
std::vector<nlohmann::json> RecordStore::rows(
    const ListScope &scope, const nlohmann::json &filter, const ListContext &context)
{
    ListRequest request;
    request.search = filter;
    std::vector<ListColumn> columns;
    std::vector<nlohmann::json> found;
    // The column names are copied before the rows use them; a row handled without them would
    // become an empty object.
    m_lists.forEachRow(
        scope, request, context, [&](const std::vector<ListColumn> &c) { columns = c; },
        [&](std::vector<nlohmann::json> &values) {
            nlohmann::json record = nlohmann::json::object();
            for (std::size_t i = 0; i < columns.size(); ++i)
                record[columns[i].name] = std::move(values[i]);
            found.push_back(std::move(record));
            return true;
        });
    return found;
}

RecordStore::Embedded RecordStore::embedded(
    const ListScope &scope, std::int64_t id, const std::string &name) const
{
    const RelationSpec *relation = scope.kind->relation(name);
    if (!relation)
        throw HttpError::badRequest("Unknown relation \"" + name + "\" for " + scope.kind->path + ".");
    // Files are looked up as the child kind this kind owns, the others by the relation's own kind
    // name.
    const RecordKind *other
        = relation->kind == "files" ? m_kinds.findOwned(*scope.kind, "files") : m_kinds.find(relation->kind);
    Embedded embed { relation, { other, scope.tenantId, {}, 0 }, nlohmann::json() };
    if (relation->many) {
        // For record 7 and a key "k" this gives {"k": {"$eq": 7}}.
        embed.filter = { { relation->key, { { "$eq", id } } } };
        // Owned rows point back by owner kind and owner id, not by the relation's key, so the
        // scope picks them and the key filter gives way to an empty one.
        if (other->owned) {
            embed.scope.ownerKind = scope.kind->path;
            embed.scope.ownerId = id;
            embed.filter = nlohmann::json::object();
        }
    }
    return embed;
}

// The guard spans the record and its relations. Embedding goes one level deep, as the nested
// read() is passed no relations.
std::optional<nlohmann::json> RecordStore::read(const ListScope &scope, std::int64_t id,
    const ListContext &context, const std::vector<std::string> &relations)
{
    auto guard = m_db.lock();
    auto found = rows(scope, { { "id", { { "$eq", id } } } }, context);
    if (found.empty())
        return std::nullopt;
    nlohmann::json record = std::move(found.front());
    for (const std::string &name : relations) {
        const Embedded embed = embedded(scope, id, name);
        if (embed.relation->many) {
            record[name] = rows(embed.scope, embed.filter, context);
        } else {
            // Indexing adds the key as null when the record lacks it, so the answer then shows
            // that field too; readText() copies this.
            const auto &key = record[embed.relation->key];
            // A key that is no integer, or that names a record the tenant does not have, embeds
            // null instead of failing the read.
            const auto related = key.is_number_integer() ? read(embed.scope, key.get<std::int64_t>(), context)
                                                         : std::nullopt;
            record[name] = related ? *related : nlohmann::json(nullptr);
        }
    }
    return record;
}

std::optional<RecordText> RecordStore::readText(const ListScope &scope, std::int64_t id,
    const ListContext &context, const std::vector<std::string> &relations)
{
    // Step for step what read() does, on texts.
    auto guard = m_db.lock();
    ListRequest request;
    request.search = { { "id", { { "$eq", id } } } };
    auto found = m_lists.records(scope, request, context);
    if (found.empty())
        return std::nullopt;
    RecordText record = std::move(found.front());
    for (const std::string &name : relations) {
        const Embedded embed = embedded(scope, id, name);
        if (embed.relation->many) {
            ListRequest children;
            children.search = embed.filter;
            std::string array = "[";
            for (const RecordText &child : m_lists.records(embed.scope, children, context)) {
                // Past the opening bracket means a child is already written, so a comma is due;
                // with no children the result is "[]".
                if (array.size() > 1)
                    array += ',';
                child.appendTo(array);
            }
            record.set(name, array + "]");
        } else {
            // A key the record lacks reads as null, and so it is answered;
            // an embedded record is no id.
            const std::optional<std::string_view> text = record.find(embed.relation->key);
            if (!text && !record.object(embed.relation->key))
                record.set(embed.relation->key, "null");
            // A whole number is written as its digits, with a minus sign when below zero.
            std::int64_t key = 0;
            // The parse must use up the whole text: "42" counts as an id, while "null", "4.5" or a
            // quoted "42" stops early and embeds null.
            const bool numbered = text && !text->empty()
                && std::from_chars(text->data(), text->data() + text->size(), key).ptr
                    == text->data() + text->size();
            auto related = numbered ? readText(embed.scope, key, context) : std::nullopt;
            if (related)
                record.set(name, std::make_shared<const RecordText>(std::move(*related)));
            else
                record.set(name, "null");
        }
    }
    return record;
}

// Looks by tenant alone and takes no lock, unlike exists().
bool RecordStore::singletonHeld(const ListScope &scope)
{
    auto statement
        = m_db.prepare("SELECT 1 FROM " + quotedName(scope.kind->table()) + " WHERE tenant_id = ?1 LIMIT 1");
    statement.bind(1, scope.tenantId);
    return statement.step();
}

std::int64_t RecordStore::singletonId(const ListScope &scope, const ListContext &context)
{
    // Held over both the lookup and the create, so that two threads cannot each find no record and
    // make one.
    auto guard = m_db.lock();
    auto statement = m_db.prepare(
        "SELECT id FROM " + quotedName(scope.kind->table()) + " WHERE tenant_id = ?1 ORDER BY id LIMIT 1");
    statement.bind(1, scope.tenantId);
    if (statement.step())
        return statement.integer(0);
    // An empty body leaves the fields to their defaults, and with no author this is not treated as
    // a user's write.
    return create(scope, nlohmann::json::object(), context);
}

} // namespace localserver
