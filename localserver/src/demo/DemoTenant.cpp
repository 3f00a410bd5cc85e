#include "demo/DemoTenant.h"

#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

namespace localserver {

DemoTenant::DemoTenant(RecordStore &store, CompanyContext &companies, std::string tenantId)
    : m_store(store)
    , m_values(companies.of(tenantId))
    , m_tenantId(std::move(tenantId))
{ }

ListScope DemoTenant::scope(const std::string &path, const std::string &ownerKind, std::int64_t ownerId) const
{
    const RecordKind &top = m_store.kinds().get(ownerKind.empty() ? path : ownerKind);
    const RecordKind *kind = ownerKind.empty() ? &top : m_store.kinds().findOwned(top, path);
    return { kind, m_tenantId, ownerKind, ownerId };
}

std::int64_t DemoTenant::add(const std::string &path, const nlohmann::json &record)
{
    return m_store.create(scope(path), record, m_values.list());
}

std::int64_t DemoTenant::find(const std::string &path, const std::string &field, const nlohmann::json &value)
{
    return find(scope(path), field, value);
}

std::int64_t DemoTenant::find(const ListScope &scope, const std::string &field, const nlohmann::json &value)
{
    ListRequest request;
    request.fields = { "id" };
    request.search = { { field, { { "$eq", value } } } };
    request.limit = 1;
    const auto rows = queryRows(m_store, scope, request, m_values.list());
    return rows.empty() ? 0 : rows.front()["id"].get<std::int64_t>();
}

void DemoTenant::update(const std::string &path, std::int64_t id, const nlohmann::json &fields)
{
    m_store.update(scope(path), id, fields, m_values.list());
}

std::int64_t DemoTenant::complete(const std::string &path, const std::string &name, nlohmann::json fields)
{
    fields["name"] = name;
    if (const std::int64_t id = find(path, "name", name)) {
        update(path, id, fields);
        return id;
    }
    return add(path, fields);
}

} // namespace localserver
