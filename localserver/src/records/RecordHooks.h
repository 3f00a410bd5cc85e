#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace localserver {

class CompanyContext;
class RecordStore;

// Test-only paths (with --test-hooks) to read and write stored records of a
// company without signing in:
//   GET  /test/records?tenantId=...&path=orders&id=5    the record (404 when absent)
//   POST /test/records?tenantId=...&path=orders          body: a record or an array; the stored records
//        (path "orders/5/movements": the records one of them holds)
// `created` hears of each stored record after its transaction (the service's
// own follow-ups, such as pushing a new notification to its user).
class RecordHooks
{
public:
    using Created = std::function<void(const std::string &tenantId, const std::string &path,
        const nlohmann::json &record)>;

    static void registerOn(
        httplib::Server &server, RecordStore &store, CompanyContext &companies, Created created = {});
};

} // namespace localserver
