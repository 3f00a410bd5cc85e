#pragma once

#include "demo/DemoWriter.h"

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

// Writes the first demo records of one company: besides the records a
// DemoWriter adds, its singletons, the configuration values of its sign-in
// reply and its invoicing companies' pictures.
class DemoTenantSeeder : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    void setSingleton(const std::string &path, const nlohmann::json &record)
    {
        const ListScope singleton = scope(path);
        store().update(singleton, store().singletonId(singleton, context()), record, context());
    }

    // Adds a configuration value to the company's sign-in reply.
    // A company-wide setting, or with `companyId` one of an invoicing company.
    void addSetting(const std::string &name, const std::string &value, std::int64_t companyId = 0)
    {
        Database &db = store().database();
        auto guard = db.lock();
        db.prepare(
              "UPDATE tenants SET settings = json_insert(settings, '$.config[#]', json(?2)) WHERE id = ?1")
            .bindAll(tenant(),
                nlohmann::json { { "name", name }, { "value", value },
                    { "companyId", companyId ? nlohmann::json(companyId) : nlohmann::json(nullptr) } }
                    .dump())
            .run();
    }

    // The picture an invoicing company prints on its papers (PNG bytes in
    // unpadded URL-safe Base64, as the config-files paths keep them).
    void addCompanyLogo(std::int64_t companyId, const std::string &name, const std::string &data)
    {
        Database &db = store().database();
        auto guard = db.lock();
        db.prepare(
              "UPDATE tenants SET settings = json_set(settings, '$.configFiles', json(?2)) WHERE id = ?1")
            .bindAll(tenant(),
                nlohmann::json {
                    { std::to_string(companyId) + "/company-logo", { { "name", name }, { "data", data } } } }
                    .dump())
            .run();
    }
};

} // namespace localserver
