#pragma once

#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace localserver {

class AccountStore;

// The shop's service catalogue under "/api/app/" (rights ServicesView 149 to
// read, Add 146, Edit 147, Delete 148; administrators hold them all; others
// get 403); its lists are the record paths':
//   GET    services/<id>
//   POST   services {name, price, description}     the stored service
//   PUT    services/<id> {name, price, description}   what it leaves out stays
//   DELETE services/<id>
// What a service keeps on every write (its name, its price and who sets it,
// that a service on a work order stays) is the kind's own (ServiceRules).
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
    static nlohmann::json valuesOf(const BodyReading &body, bool creating);
    ChangeAuthor author(const Session &session) const;
    nlohmann::json service(const Session &session, std::int64_t id);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
