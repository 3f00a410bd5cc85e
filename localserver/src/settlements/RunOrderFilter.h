#pragma once

#include "database/Database.h"
#include "settlements/DriverPayValues.h"
#include "settlements/StatementPreferences.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace localserver::driverpay {

// Which orders the pay runs of an invoicing company pay: those of the
// statuses its stored settlements' movement picker offers, Invoiced and
// Completed; Delivered and TONU too with "Include Delivered/TONU orders";
// orders on hold only with "Include Hold Orders"
// (Preferences -> Accounting, kept per company, else the whole account's).
// A load not yet delivered (Assigned, In Progress) is never paid, nor one of
// any other status. Driver and carrier runs, their posts and the movements
// added to a stored settlement read the same. A run reads each company's
// settings once.
class RunOrderFilter
{
public:
    RunOrderFilter(Database &db, std::string tenantId)
        : m_db(db)
        , m_tenantId(std::move(tenantId))
    { }

    bool pays(const nlohmann::json &order, std::int64_t companyId)
    {
        const std::string status = text(order, "status");
        const Settings &settings = of(companyId);
        const bool delivered = status == "Delivered" || status == "TONU";
        if (status != "Invoiced" && status != "Completed" && !(delivered && settings.delivered))
            return false;
        const bool hold = flag(order, "hold", false) || !text(order, "holdReason").empty();
        return !hold || settings.hold;
    }

private:
    struct Settings
    {
        bool delivered = false;
        bool hold = false;
    };

    const Settings &of(std::int64_t companyId)
    {
        const auto known = m_settings.find(companyId);
        if (known != m_settings.end())
            return known->second;
        Settings settings { on("SettlementsIncludeDelivered", companyId),
            on("SettlementsIncludeHold", companyId) };
        return m_settings.emplace(companyId, settings).first->second;
    }

    // A flag of the company's own, else of the whole account.
    bool on(const char *name, std::int64_t companyId)
    {
        return accountingSwitch(m_db, m_tenantId, name, companyId);
    }

    Database &m_db;
    std::string m_tenantId;
    std::map<std::int64_t, Settings> m_settings;
};

} // namespace localserver::driverpay
