#include "preferences/CompanySetting.h"

#include "database/Database.h"

namespace localserver {

std::optional<std::string> companySetting(
    Database &db, const std::string &tenantId, const char *name, std::int64_t companyId)
{
    auto guard = db.lock();
    auto statement = db.prepare(
        "SELECT json_extract(c.value, '$.value') FROM tenants, json_each(tenants.settings, '$.config') AS c "
        "WHERE tenants.id = ?1 AND json_extract(c.value, '$.name') = ?2 "
        "AND (COALESCE(json_extract(c.value, '$.companyId'), 0) = ?3 "
        "OR COALESCE(json_extract(c.value, '$.companyId'), 0) = 0) "
        "ORDER BY COALESCE(json_extract(c.value, '$.companyId'), 0) = 0 LIMIT 1");
    statement.bind(1, tenantId);
    statement.bind(2, std::string(name));
    statement.bind(3, companyId);
    if (!statement.step() || statement.isNull(0))
        return std::nullopt;
    return statement.text(0);
}

} // namespace localserver
