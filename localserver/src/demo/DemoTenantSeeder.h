#pragma once

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

// Writes the first demo records of one company: records of a kind in a row,
// its singletons, the configuration values of its sign-in reply and its
// invoicing companies' pictures.
class DemoTenantSeeder
{
public:
    DemoTenantSeeder(RecordStore &store, CompanyContext &companies, std::string tenantId)
        : m_store(store)
        , m_values(companies.of(tenantId))
        , m_tenantId(std::move(tenantId))
    { }

    std::vector<std::int64_t> add(const std::string &path, const nlohmann::json &records)
    {
        const ListScope scope { &m_store.kinds().get(path), m_tenantId, {}, 0 };
        std::vector<std::int64_t> ids;
        for (const auto &record : records)
            ids.push_back(m_store.create(scope, record, m_values.list()));
        return ids;
    }

    void setSingleton(const std::string &path, const nlohmann::json &record)
    {
        const ListScope scope { &m_store.kinds().get(path), m_tenantId, {}, 0 };
        m_store.update(scope, m_store.singletonId(scope, m_values.list()), record, m_values.list());
    }

    // The id of a user account, 0 when there is none.
    std::int64_t userId(const std::string &email)
    {
        auto statement = m_store.database().prepare("SELECT id FROM users WHERE email = ?1");
        statement.bind(1, email);
        return statement.step() ? statement.integer(0) : 0;
    }

    // A date `days` from the company's today.
    std::string day(int days) const
    {
        const auto today = datetime::parseDateTime(m_values.today, 0);
        return datetime::civilFromDays(*today / 86400000 + days);
    }

    // Adds a configuration value to the company's sign-in reply.
    // A company-wide setting, or with `companyId` one of an invoicing company.
    void addSetting(const std::string &name, const std::string &value, std::int64_t companyId = 0)
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        db.prepare(
              "UPDATE tenants SET settings = json_insert(settings, '$.config[#]', json(?2)) WHERE id = ?1")
            .bindAll(m_tenantId,
                nlohmann::json { { "name", name }, { "value", value },
                    { "companyId", companyId ? nlohmann::json(companyId) : nlohmann::json(nullptr) } }
                    .dump())
            .run();
    }

    // The picture an invoicing company prints on its papers (PNG bytes in
    // unpadded URL-safe Base64, as the config-files paths keep them).
    void addCompanyLogo(std::int64_t companyId, const std::string &name, const std::string &data)
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        db.prepare(
              "UPDATE tenants SET settings = json_set(settings, '$.configFiles', json(?2)) WHERE id = ?1")
            .bindAll(m_tenantId,
                nlohmann::json { { std::to_string(companyId) + "/company-logo",
                                     { { "name", name }, { "data", data } } } }
                    .dump())
            .run();
    }

private:
    RecordStore &m_store;
    CompanyContext::Values m_values;
    std::string m_tenantId;
};

} // namespace localserver
