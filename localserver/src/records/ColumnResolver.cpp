#include "records/ColumnResolver.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"

namespace localserver {
namespace {
[[noreturn]] void unknown(const std::string &name, const RecordKind &kind)
{
    throw HttpError::badRequest("Unknown field \"" + name + "\" for " + kind.path + ".");
}
} // namespace

std::string ColumnResolver::column(const std::string &alias, const std::string &field)
{
    return alias + ".\"" + field + "\"";
}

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

std::string ColumnResolver::aliasFor(const std::string &relationPath, const std::string &fromAlias,
    const RelationSpec &relation, const RecordKind &to)
{
    const auto it = m_aliases.find(relationPath);
    if (it != m_aliases.end())
        return it->second;
    const std::string alias = m_prefix + std::to_string(m_aliases.size() + 1);
    m_aliases.emplace(relationPath, alias);
    m_joins.emplace_back(alias,
        " LEFT JOIN \"" + to.table() + "\" AS " + alias + " ON " + alias + ".id = "
            + column(fromAlias, relation.key) + " AND " + alias + ".tenant_id = " + m_prefix + "0.tenant_id");
    return alias;
}

std::string ColumnResolver::joins() const
{
    std::string all;
    for (const auto &[alias, clause] : m_joins)
        all += clause;
    return all;
}

std::string ColumnResolver::joinsFor(const std::string &sql) const
{
    std::string needed = sql;
    std::vector<bool> keep(m_joins.size(), false);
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

ResolvedColumn ColumnResolver::resolve(const std::string &dottedName)
{
    const RecordKind *kind = &m_base;
    std::string alias = m_prefix + "0";
    std::string relationPath;
    std::size_t start = 0;
    for (int depth = 0;; ++depth) {
        const std::size_t dot = dottedName.find('.', start);
        const std::string part
            = dottedName.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            if (part == "id")
                return { alias + ".id", FieldType::Integer };
            if (const FieldSpec *f = kind->field(part); f && !f->internal)
                return { column(alias, part), f->type };
            if (const ComputedSpec *c = kind->computedField(part))
                return { computedSql(*c, alias), c->type };
            unknown(dottedName, m_base);
        }
        const RelationSpec *relation = kind->relation(part);
        if (!relation || relation->many || depth + 1 >= maximumDepth)
            unknown(dottedName, m_base);
        const RecordKind *next = m_kinds.find(relation->kind);
        if (!next)
            unknown(dottedName, m_base);
        relationPath += (relationPath.empty() ? "" : ".") + part;
        alias = aliasFor(relationPath, alias, *relation, *next);
        kind = next;
        start = dot + 1;
    }
}

} // namespace localserver
