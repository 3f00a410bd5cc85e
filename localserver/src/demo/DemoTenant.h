#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

// Writing the demo records of one tenant: scopes, creates, look-ups by a
// field and updates, each in the tenant's own context.
class DemoTenant
{
public:
    DemoTenant(RecordStore &store, CompanyContext &companies, std::string tenantId);

    ListScope scope(
        const std::string &path, const std::string &ownerKind = {}, std::int64_t ownerId = 0) const;
    std::int64_t add(const std::string &path, const nlohmann::json &record);
    // The id of the first record of `path` whose `field` holds `value`; 0 when none.
    std::int64_t find(const std::string &path, const std::string &field, const nlohmann::json &value);
    std::int64_t find(const ListScope &scope, const std::string &field, const nlohmann::json &value);
    void update(const std::string &path, std::int64_t id, const nlohmann::json &fields);
    // Fills in the record of `path` named `name`, or adds it when none is.
    std::int64_t complete(const std::string &path, const std::string &name, nlohmann::json fields);
    ListContext context() const { return m_values.list(); }
    const std::string &tenantId() const { return m_tenantId; }
    RecordStore &store() { return m_store; }

private:
    RecordStore &m_store;
    CompanyContext::Values m_values;
    std::string m_tenantId;
};

} // namespace localserver
