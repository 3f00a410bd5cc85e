#pragma once

#include <string>

namespace localserver {

class Api;
class CompanyContext;
class RecordStore;

// The short lists behind the client's multi-select boxes, each a plain JSON
// array of the signed-in company's records:
//   GET drivers/groups, trucks/groups, order-groups/extra-list
//                               [{"id", "name"}] of the driver, truck and order groups, by name
//   GET changes-logs/tables     [{"TableName"}], each table of the change log once, by name
//   GET changes-logs/users      [{"UserID", "Email"}], each user of the change log once, by e-mail
// Registered before the generic record paths, so that "drivers/groups" is
// never read as the driver "groups".
class PickListRoutes
{
public:
    PickListRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api);

private:
    std::string groups(const std::string &kind, const std::string &tenantId);
    std::string changeLogTables(const std::string &tenantId);
    std::string changeLogUsers(const std::string &tenantId);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
