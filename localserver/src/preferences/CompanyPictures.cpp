#include "preferences/CompanyPictures.h"

#include "database/Database.h"
#include "util/Encoding.h"

#include <nlohmann/json.hpp>

namespace localserver {

std::optional<CompanyPictures::Picture> CompanyPictures::read(
    Database &db, const std::string &tenantId, std::int64_t companyId, const std::string &kind)
{
    if (companyId <= 0)
        return std::nullopt;
    auto guard = db.lock();
    auto statement = db.prepare("SELECT json_extract(settings, '$.configFiles.\"' || ?2 || '\"') FROM tenants "
                                "WHERE id = ?1");
    statement.bind(1, tenantId);
    statement.bind(2, std::to_string(companyId) + "/" + kind);
    if (!statement.step() || statement.isNull(0))
        return std::nullopt;
    const nlohmann::json file = nlohmann::json::parse(statement.text(0), nullptr, false);
    if (!file.is_object())
        return std::nullopt;
    const auto bytes = encoding::fromBase64Url(file.value("data", std::string()));
    if (!bytes)
        return std::nullopt;
    return Picture { file.value("name", std::string()), *bytes };
}

} // namespace localserver
