/*
 * Finds stored rows that refer to a given record, and clears the references that are mere
 * memberships. Both passes walk the fields of the kinds that are not views and ask the same
 * question first: can this field mean this record at all? The search then builds one SELECT per
 * field and stops at the first hit, while the clearing runs one UPDATE per field. Table and column
 * names are spliced in quoted, since SQL cannot bind them; company and ids are bound as ?1, ?2 and
 * ?3.
 */
#include "records/RecordHolders.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/SqlFragment.h"

#include <algorithm>

namespace localserver {
namespace {

// A JSON value (or a number's text) that holds the id ?2 (as text: ?3):
// itself, an object with that "id", or a list of either.
std::string recordHoldersJsonNames(const std::string &column)
{
    // SQLite does not hold the number 7 equal to the text '7' here, so both forms of the id are
    // compared.
    const auto equals = [](const std::string &value) { return "(" + value + " = ?2 OR " + value + " = ?3)"; };
    // The json_valid test has to come first, because json_type and json_each raise an error on
    // malformed text; such text, like NULL, yields 0. For id 7 the values 7, "7", {"id":7} and
    // [3,{"id":"7"}] all match.
    return "CASE WHEN json_valid(" + column + ") THEN CASE json_type(" + column
        + ") WHEN 'array' THEN EXISTS " + "(SELECT 1 FROM json_each(" + column + ") e WHERE "
        + equals("e.value") + " OR (e.type = 'object' AND " + equals("json_extract(e.value, '$.id')")
        + ")) WHEN 'object' THEN " + equals("json_extract(" + column + ", '$.id')") + " ELSE "
        + equals("json_extract(" + column + ", '$')") + " END ELSE 0 END";
}

} // namespace

bool RecordHolders::names(const std::string &kinds, const ListScope &scope, std::int64_t id) const
{
    if (kinds.empty() || kinds == outsideIds)
        return false;
    bool named = false;
    for (std::size_t at = 0; at <= kinds.size();) {
        // The last name has no bar after it, so the end of the text closes it: "a|b" gives "a",
        // then "b", and the next start, 4, ends the loop.
        const std::size_t bar = std::min(kinds.find('|', at), kinds.size());
        const RecordKind *kind = m_kinds.findNamed(kinds.substr(at, bar - at));
        at = bar + 1;
        // A match does not return at once: a kind listed later may have a record of this id, which
        // makes the answer false.
        if (kind == scope.kind) {
            named = true;
            continue;
        }
        // The id may be the other kind's record: the field may not name this one.
        if (kind
            && m_db.prepare(
                       "SELECT 1 FROM " + quotedName(kind->table()) + " WHERE tenant_id = ?1 AND id = ?2")
                   .bindAll(scope.tenantId, id)
                   .step())
            return false;
    }
    return named;
}

std::optional<RecordHolders::Holder> RecordHolders::holderIn(const RecordKind &holder,
    const std::string &field, bool list, const ListScope &scope, std::int64_t id) const
{
    const std::string column = quotedName(field);
    // The owner's kind is selected for owned kinds alone, so column 1 may be read only when
    // holder.owned is set.
    std::string sql = "SELECT id" + std::string(holder.owned ? ", \"ownerKind\"" : "") + " FROM "
        + quotedName(holder.table()) + " WHERE tenant_id = ?1 AND "
        + (list ? recordHoldersJsonNames(column) : column + " = ?2");
    // The record itself, and what goes with it, hold nothing.
    if (holder.table() == scope.kind->table())
        sql += " AND id <> ?2";
    const bool child = holder.owned
        && std::find(scope.kind->children.begin(), scope.kind->children.end(), holder.path)
            != scope.kind->children.end();
    // Rows owned by the record itself are left out. Without COALESCE a NULL ownerKind could turn
    // the whole condition NULL and drop a row that does hold the record.
    if (child)
        sql += " AND NOT (COALESCE(\"ownerKind\", '') = ?4 AND \"ownerId\" = ?2)";
    // The lowest id wins, so repeated calls on the same data name the same holder.
    sql += " ORDER BY id LIMIT 1";
    auto found = m_db.prepare(sql);
    found.bindAll(scope.tenantId, id);
    // SQLite counts the parameters up to the highest one the text names.
    if (list || child)
        found.bind(3, std::to_string(id));
    if (child)
        found.bind(4, scope.kind->path);
    if (!found.step())
        return std::nullopt;
    Holder named { holder.path, field, found.integer(0) };
    if (holder.owned && !found.isNull(1))
        named.path = found.text(1) + "/" + holder.path;
    return named;
}

// Returns at the first hit, so a record with several holders reports one of them, and a declared
// relation goes before other fields.
std::optional<RecordHolders::Holder> RecordHolders::first(const ListScope &scope, std::int64_t id) const
{
    // The declared relations first, then every other field that names the kind.
    for (const auto &[kind, relation] : m_kinds.referencesTo(scope.kind->path))
        if (auto holder = holderIn(*kind, relation->key, false, scope, id))
            return holder;
    for (const auto &kind : m_kinds.kinds()) {
        if (kind->isView())
            continue;
        for (const FieldSpec &field : kind->fields) {
            if (field.membership || !names(field.names, scope, id))
                continue;
            // An integer column is compared directly with the id; a field of another type goes
            // through the JSON test, which also covers a number stored as text.
            const bool plainId = field.type == FieldType::Integer;
            if (auto holder = holderIn(*kind, field.name, !plainId, scope, id))
                return holder;
        }
    }
    return std::nullopt;
}

// Leaves every field not marked as a membership alone; those are what first() reports. A field
// shared by several kinds is skipped when another of its kinds has a record of this id, since the
// value may mean that one.
void RecordHolders::letGo(const ListScope &scope, std::int64_t id) const
{
    const auto equals = [](const std::string &value) { return "(" + value + " = ?2 OR " + value + " = ?3)"; };
    for (const auto &kind : m_kinds.kinds()) {
        if (kind->isView())
            continue;
        for (const FieldSpec &field : kind->fields) {
            if (!field.membership || !names(field.names, scope, id))
                continue;
            const std::string column = quotedName(field.name);
            const std::string table = quotedName(kind->table());
            std::string sql;
            if (field.type == FieldType::Integer) {
                sql = "UPDATE " + table + " SET " + column + " = NULL WHERE tenant_id = ?1 AND "
                    + equals(column);
            } else {
                // A list keeps its other members in their order; a single id
                // (or an object with it) is emptied.
                const std::string kept
                    = "(SELECT json_group_array(CASE WHEN e.type IN ('object', 'array') THEN "
                      "json(e.value) ELSE e.value END) FROM (SELECT * FROM json_each("
                    + column + ") ORDER BY key) e WHERE NOT (" + equals("e.value")
                    + " OR (e.type = 'object' AND " + equals("json_extract(e.value, '$.id')") + ")))";
                // The WHERE part accepts only rows with valid JSON that names the record, so
                // json_type in the SET part does not meet malformed text.
                sql = "UPDATE " + table + " SET " + column + " = CASE WHEN json_type(" + column
                    + ") = 'array' THEN " + kept + " ELSE NULL END WHERE tenant_id = ?1 AND "
                    + recordHoldersJsonNames(column);
            }
            auto update = m_db.prepare(sql);
            update.bindAll(scope.tenantId, id);
            update.bind(3, std::to_string(id));
            update.step();
        }
    }
}

// Reads, for example: This orders record is still used by drivers/charges record 12, whose "order"
// names it.
std::string RecordHolders::refusal(const ListScope &scope, const Holder &holder)
{
    return "This " + scope.kind->path + " record is still used by " + holder.path + " record "
        + std::to_string(holder.id) + ", whose \"" + holder.field + "\" names it.";
}

} // namespace localserver
