/*
 * Builds the WHERE text and bound values that hold a statement to one company and, if the scope
 * has an owner kind, to one owner. With an empty owner kind, rows of every owner match.
 */
#include "records/ScopeSql.h"

#include "records/KindRegistry.h"

namespace localserver::scopesql {

SqlFragment scopeCondition(const ListScope &scope)
{
    SqlFragment where;
    where.append(" WHERE tenant_id = ").value(scope.tenantId);
    if (!scope.ownerKind.empty()) {
        where.append(" AND " + quotedName(KindRegistry::ownerKindField) + " = ").value(scope.ownerKind);
        where.append(" AND " + quotedName(KindRegistry::ownerIdField) + " = ").value(scope.ownerId);
    }
    return where;
}

SqlFragment recordCondition(const std::string &verb, const ListScope &scope, std::int64_t id)
{
    SqlFragment sql;
    sql.append(verb + quotedName(scope.kind->table()))
        .append(scopeCondition(scope))
        .append(" AND id = ")
        .value(id);
    return sql;
}

} // namespace localserver::scopesql
