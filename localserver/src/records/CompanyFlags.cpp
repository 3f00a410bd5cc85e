/*
 * Looks up one named entry in the config array of a tenant's settings and gives its text, or reads
 * that text as a switch.
 */
#include "records/CompanyFlags.h"

#include "database/Database.h"

#include <nlohmann/json.hpp>

namespace localserver {

std::string companyText(Database &db, const std::string &tenantId, const std::string &name)
{
    auto guard = db.lock();
    auto statement = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
    statement.bind(1, tenantId);
    if (!statement.step())
        return {};
    // With exceptions off, broken JSON gives a discarded value, which is no object and so counts
    // as absent.
    const auto settings = nlohmann::json::parse(statement.text(0), nullptr, false);
    if (!settings.is_object() || !settings.contains("config") || !settings["config"].is_array())
        return {};
    for (const auto &entry : settings["config"]) {
        if (!entry.is_object() || entry.value("name", "") != name)
            continue;
        // The whole company's value: no company, or company 0.
        const auto company = entry.value("companyId", nlohmann::json());
        if (!company.is_null() && !(company.is_number() && company.get<std::int64_t>() == 0))
            continue;
        const auto value = entry.value("value", nlohmann::json());
        // The first entry that fits decides, and only text counts: a JSON number or boolean gives
        // an empty string.
        return value.is_string() ? value.get<std::string>() : std::string();
    }
    return {};
}

bool companyFlag(Database &db, const std::string &tenantId, const std::string &name)
{
    const std::string text = companyText(db, tenantId, name);
    return text == "1" || text == "true";
}

} // namespace localserver
