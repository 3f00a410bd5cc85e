#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace localserver {

class AccountStore;

// The shop's service catalogue under "/api/app/" (rights ServicesView 149 to
// read, Add 146, Edit 147, Delete 148; administrators hold them all; others
// get 403); its lists are the record paths':
//   GET    services/<id>
//   POST   services {name, price, description}     the stored service
//   PUT    services/<id> {name, price, description}
//   DELETE services/<id>                            409 while a work order lists it
// "name" is required, "price" a number of 0 or more, "description" at most
// 1024 characters; a refused body is 400 {"message"}.
class ServiceRoutes
{
public:
    ServiceRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    void registerOn(Api &api); // before the record paths

private:
    void requireRight(const Session &session, int right, const char *what) const;
    ListScope scope(const Session &session, const char *path) const;
    nlohmann::json checked(const nlohmann::json &body) const;
    nlohmann::json service(const Session &session, std::int64_t id);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
