/*
 * Finds a tenant's time zone and pairs a codec for it with today's date there. The zone comes from
 * the tenant's stored settings at first and from memory after that.
 */
#include "records/CompanyContext.h"

#include "database/Database.h"
#include "util/Clock.h"
#include "util/TimeZone.h"

#include <nlohmann/json.hpp>

namespace localserver {

std::string CompanyContext::timeZone(const std::string &tenantId)
{
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_zones.find(tenantId); it != m_zones.end())
            return it->second;
    }
    // UTC stands when the tenant has no row, or its settings are no JSON object with a text
    // timezone.
    std::string zone = "UTC";
    {
        auto guard = m_db.lock();
        auto statement = m_db.prepare("SELECT settings FROM tenants WHERE id = ?1");
        statement.bind(1, tenantId);
        if (statement.step()) {
            const auto settings = nlohmann::json::parse(statement.text(0), nullptr, false);
            if (settings.is_object() && settings.contains("timezone") && settings["timezone"].is_string())
                zone = settings["timezone"].get<std::string>();
        }
    }
    std::lock_guard lock(m_mutex);
    // If another thread stored the zone meanwhile, emplace keeps that entry and returns it.
    return m_zones.emplace(tenantId, zone).first->second;
}

CompanyContext::Values CompanyContext::of(const std::string &tenantId)
{
    const std::string zone = timeZone(tenantId);
    const std::int64_t now = m_clock.nowSeconds();
    return { ValueCodec(m_cipher, zone), TimeZone::localDate(zone, now) };
}

} // namespace localserver
