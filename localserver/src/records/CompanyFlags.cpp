#include "records/CompanyFlags.h"

#include "database/Database.h"

#include <nlohmann/json.hpp>

namespace localserver {

bool companyFlag(Database &db, const std::string &tenantId, const std::string &name)
{
    auto guard = db.lock();
    auto statement = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
    statement.bind(1, tenantId);
    if (!statement.step())
        return false;
    const auto settings = nlohmann::json::parse(statement.text(0), nullptr, false);
    if (!settings.is_object() || !settings.contains("config") || !settings["config"].is_array())
        return false;
    for (const auto &entry : settings["config"])
        if (entry.is_object() && entry.value("name", "") == name
            && entry.value("companyId", nlohmann::json()).is_null()) {
            const auto value = entry.value("value", nlohmann::json());
            const std::string text = value.is_string() ? value.get<std::string>() : std::string();
            return text == "1" || text == "true";
        }
    return false;
}

} // namespace localserver
