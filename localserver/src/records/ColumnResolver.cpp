/*
 * Turns field names as a query gives them, dotted through relations or computed, into SQL
 * expressions, and collects the LEFT JOINs those expressions need. resolve() is the entry that
 * checks the reader's rights; resolveFrom() walks the relations and computedFrom() expands
 * expressions, each calling the other for dotted names. Aliases and joins build up in the object
 * with each name resolved, so joins() and joinsFor() are to be called after the last one. The base
 * table must appear in the query under the prefix followed by 0, since column names and join
 * conditions refer to it so.
 */
#include "records/ColumnResolver.h"

#include "gate/ChangeStates.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/Enumerations.h"
#include "records/KindRegistry.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace localserver {
namespace {
// The sizes are compared first because std::equal reads as many characters of b as a has; the
// casts keep std::tolower defined for bytes above 127.
bool equalIgnoringCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Callers pass the whole name asked for and the base kind, so the message speaks of what the
// client sent and not of the part or related kind where the walk stopped.
[[noreturn]] void unknown(const std::string &name, const RecordKind &kind)
{
    throw HttpError::badRequest("Unknown field \"" + name + "\" for " + kind.path + ".");
}
} // namespace

// The name goes between the quotes unchanged, so it has to come from the registry: resolveFrom()
// passes the name of the field it matched, not the text of the request.
std::string ColumnResolver::column(const std::string &alias, const std::string &field)
{
    return alias + ".\"" + field + "\"";
}

// Replaces each {name} by that column of the alias: with alias t, "{a} - {b}" becomes (t."a" -
// t."b"). The outer parentheses keep the expression whole inside a larger one. Dotted names and
// query items are not handled here but in computedFrom(), and each opening brace must have its
// closing one.
std::string ColumnResolver::computedSql(const ComputedSpec &computed, const std::string &alias)
{
    std::string sql = "(";
    const std::string &e = computed.expression;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] == '{') {
            const std::size_t close = e.find('}', i);
            sql += column(alias, e.substr(i + 1, close - i - 1));
            i = close;
        } else {
            sql += e[i];
        }
    }
    return sql + ")";
}

// One join per relation path: "customer.name" and "customer.city" share an alias. With the prefix
// "t" the first path gets t1 and the next t2, as t0 is the base.
std::string ColumnResolver::aliasFor(const std::string &relationPath, const std::string &fromAlias,
    const RelationSpec &relation, const RecordKind &to)
{
    const auto it = m_aliases.find(relationPath);
    if (it != m_aliases.end())
        return it->second;
    const std::string alias = m_prefix + std::to_string(m_aliases.size() + 1);
    m_aliases.emplace(relationPath, alias);
    // A LEFT JOIN keeps base rows whose key points at nothing, with nulls for the related fields.
    // The tenant condition keeps a key from reaching a record of another tenant.
    m_joins.emplace_back(alias,
        " LEFT JOIN \"" + to.table() + "\" AS " + alias + " ON " + alias + ".id = "
            + column(fromAlias, relation.key) + " AND " + alias + ".tenant_id = " + m_prefix + "0.tenant_id");
    return alias;
}

// The joins stand in the order they were made, so one that starts from another comes after it.
std::string ColumnResolver::joins() const
{
    std::string all;
    for (const auto &[alias, clause] : m_joins)
        all += clause;
    return all;
}

// Gives only the joins that the SQL text refers to, directly or through another join.
std::string ColumnResolver::joinsFor(const std::string &sql) const
{
    std::string needed = sql;
    std::vector<bool> keep(m_joins.size(), false);
    // Goes backwards because a join can only refer to earlier ones. If the text names t2 and t2
    // hangs on t1, keeping t2 adds its clause to the searched text, and t1 is then found there.
    // The dot in the search keeps "t1." from matching "t10.".
    for (std::size_t i = m_joins.size(); i-- > 0;) {
        if (needed.find(m_joins[i].first + ".") == std::string::npos)
            continue;
        keep[i] = true;
        needed += m_joins[i].second; // a chained join needs the one it starts from
    }
    std::string out;
    for (std::size_t i = 0; i < m_joins.size(); ++i)
        if (keep[i])
            out += m_joins[i].second;
    return out;
}

// Without a reader no right is checked. Names that computed fields use inside do not pass through
// here; their rights come back in the column's readRight and are checked with it.
ResolvedColumn ColumnResolver::resolve(const std::string &dottedName)
{
    ResolvedColumn column = resolveFrom(m_base, m_prefix + "0", {}, dottedName, dottedName);
    // (A name whose right each record picks is filtered and sorted on by
    // one every record shows it to.)
    if (m_reader
        && ((column.readRight && !m_reader->holds(column.readRight))
            || (column.recordRights && !gate::readsAll(*m_reader, *column.recordRights))))
        gate::refuseField(dottedName);
    return column;
}

ResolvedColumn ColumnResolver::resolveFrom(const RecordKind &from, std::string alias,
    std::string relationPath, const std::string &dottedName, const std::string &asked)
{
    const RecordKind *kind = &from;
    std::size_t start = 0;
    int through = 0; // the read right of a relation's key on the way
    // A right the column already has stands; only a column without one takes over the right of the
    // key that led to it.
    const auto guardedBy = [&](ResolvedColumn column) {
        if (column.readRight == 0)
            column.readRight = through;
        return column;
    };
    // Depth starts with the relations already behind the given path: none for an empty one, two
    // for "a.b". A computed field that leads on to others through relations therefore uses up the
    // same allowance, and the recursion ends at maximumDepth.
    for (int depth
         = int(std::count(relationPath.begin(), relationPath.end(), '.')) + (relationPath.empty() ? 0 : 1);
         ; ++depth) {
        const std::size_t dot = dottedName.find('.', start);
        const std::string part
            = dottedName.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            // Exact names first; the service also takes a name in another
            // case ("userID", "ID") when no exact one exists.
            for (const bool ignoringCase : { false, true }) {
                const auto same = [&](const std::string &name) {
                    return ignoringCase ? equalIgnoringCase(name, part) : name == part;
                };
                if (same("id"))
                    return guardedBy({ alias + ".id", FieldType::Integer });
                for (const FieldSpec &f : kind->fields) {
                    // An internal field is passed over, so asking for it gives the same error as a
                    // name that does not exist.
                    if (f.internal || !same(f.name))
                        continue;
                    // A logged state holds values of another record's fields, so its SQL is built
                    // by the gate from the row's table name and the state reader.
                    const std::string sql = f.loggedState
                        ? gate::stateSql(column(alias, "TableName"), column(alias, f.name), m_stateReader)
                        : column(alias, f.name);
                    return guardedBy({ sql, f.type, f.isCredential(), f.readRight,
                        enumerations::of(*kind, f.name, kind == &m_base ? m_ownerKind : std::string()),
                        kind == &m_base && !f.recordRights.empty() ? &f.recordRights : nullptr });
                }
                for (const ComputedSpec &c : kind->computed)
                    if (same(c.name)) {
                        int reads = 0; // what the fields of other records it shows need
                        ResolvedColumn computed { computedFrom(c, *kind, alias, relationPath, asked, &reads), c.type };
                        // A yes or no tells no value (gate::mask keeps it too).
                        // What it shows of a guarded field keeps that field's right;
                        // else its own (the view right of its kind).
                        computed.readRight = c.type == FieldType::Bool ? c.readRight : reads ? reads : c.readRight;
                        computed.enumeration
                            = enumerations::of(*kind, c.name, kind == &m_base ? m_ownerKind : std::string());
                        if (kind == &m_base && !c.recordRights.empty())
                            computed.recordRights = &c.recordRights;
                        return guardedBy(std::move(computed));
                    }
            }
            unknown(asked, m_base);
        }
        const RelationSpec *relation = kind->relation(part);
        // The joins match a key to one id, so a to-many relation cannot be followed. Relations and
        // field together may make at most maximumDepth parts.
        if (!relation || relation->many || depth + 1 >= maximumDepth)
            unknown(asked, m_base);
        const RecordKind *next = m_kinds.find(relation->kind);
        if (!next)
            unknown(asked, m_base);
        // The first key with a right decides for the rest of the way: keys with rights 0, 12 and
        // 15 leave 12.
        if (const FieldSpec *key = kind->field(relation->key); key && through == 0)
            through = key->readRight;
        // The path is extended before aliasFor() uses it as the key of the join, while the alias
        // passed in is still that of the record being left.
        relationPath += (relationPath.empty() ? "" : ".") + part;
        alias = aliasFor(relationPath, alias, *relation, *next);
        kind = next;
        start = dot + 1;
    }
}

// Reads a query item as a whole number and gives 0 for a missing, empty, partly numeric or
// overflowing one: "-5" gives -5, but "12a" and "+5" give 0.
std::int64_t ColumnResolver::queryNumber(const std::string &item) const
{
    if (!m_items)
        return 0;
    const auto it = m_items->find(item);
    if (it == m_items->end())
        return 0;
    std::int64_t value = 0;
    const char *begin = it->second.data();
    const char *end = begin + it->second.size();
    const auto [stop, failure] = std::from_chars(begin, end, value);
    return failure == std::errc() && stop == end ? value : 0;
}

// Expands an expression for one place in the relation walk and reports through reads the first
// non-zero right among the fields it uses; reads may be null when the caller does not need it.
std::string ColumnResolver::computedFrom(const ComputedSpec &computed, const RecordKind &kind,
    const std::string &alias, const std::string &relationPath, const std::string &asked, int *reads)
{
    // Names in braces are the kind's own fields or, dotted, fields of the
    // records its to-one relations point at.
    std::string sql = "(";
    const std::string &e = computed.expression;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] == '{') {
            const std::size_t close = e.find('}', i);
            const std::string name = e.substr(i + 1, close - i - 1);
            if (!name.empty() && name[0] == '?') {
                // The number read is written into the SQL, not the text of the request: {?year}
                // with year=2024 becomes 2024.
                sql += std::to_string(queryNumber(name.substr(1)));
                i = close;
                continue;
            }
            if (name.find('.') == std::string::npos) {
                // A plain name is taken as a stored column of this kind, so an expression cannot
                // name another computed field of its own kind this way; a dotted name can reach
                // one on a related record.
                sql += column(alias, name);
                // A field it reads shows only to those who read that field.
                if (const FieldSpec *read = kind.field(name); read && reads && *reads == 0)
                    *reads = read->readRight;
            } else {
                // Another record's field shows only to those who read it.
                const ResolvedColumn shown = resolveFrom(kind, alias, relationPath, name, asked);
                // The resolved SQL may itself be an expanded expression in parentheses, and the
                // joins it needs have been added by now.
                sql += shown.sql;
                if (reads && *reads == 0)
                    *reads = shown.readRight;
            }
            i = close;
        } else {
            sql += e[i];
        }
    }
    return sql + ")";
}

} // namespace localserver
