#pragma once

#include "records/ListEngine.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

class Api;
class CompanyContext;
class RecordStore;

// The short lists from which the client fills its recipient lists:
//   GET customers/short-list   [{id, name, email}]: the billing e-mail
//   GET carriers/short-list    [{id, name, email}]
//   GET vendors/short-list     [{id, name, email}]
// (active records only, by name). GET drivers/short-list without "ids"
// lives with the driver paths (OrderRoutes) and answers activeDrivers().
class RecipientListRoutes
{
public:
    RecipientListRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api);

    // Every active driver, by name: {id, name, truckUnitNumber, phoneNumber,
    // email, sendPayUnit}; `type` (Company, Owner or Lease, empty for all)
    // keeps drivers of that type; any other type is a 400.
    static nlohmann::json activeDrivers(
        RecordStore &store, const ListScope &drivers, const ListContext &context, const std::string &type);

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
