#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class Clock;

// A stand-in for QuickBooks Online's accounting API, outside "/api/app/",
// shaped as QuickBooks' public documentation shows it:
//   POST /qbo[-sandbox]/v3/company/<realm>/<entity>[?operation=update]
//        {"Customer": {..., "Id", "SyncToken"}, "time"}
//   GET  /qbo[-sandbox]/v3/company/<realm>/<entity>/<id>
//        {"Customer": {...}, "time"}: the record as last stored (610 for none)
//   GET  /qbo[-sandbox]/v3/company/<realm>/query?query=<statement>
//        {"QueryResponse": {"Customer": [...], "startPosition", "maxResults"}, "time"}
// for the entities Customer, Vendor, Employee, Account, Term, Invoice, Bill,
// Item, PurchaseOrder and TaxCode (the documents' own checks are those of
// QboDocuments.h, an account's type and detail type those of QboAccounts.h;
// statements filter and sort on the properties QboQueryable.h lists, and
// COUNT(*) answers {"totalCount"}). Records carry MetaData.CreateTime and
// LastUpdatedTime. Refusals are
// 400 {"Fault": {"Error": [{"Message", "Detail", "code"}], "type"}, "time"}:
// 6240 a display name another customer, vendor or employee holds (or an
// account's name), 5010 an update without the current SyncToken, 610 an
// update of a record it lacks, 2500 a reference to a record it lacks, 2010 a
// body it cannot read, 4000 a statement it cannot read or a property that
// is not queryable. A bearer that is not
// the realm's current token (expired, voided, or of the other environment)
// gets 401 with the lowercase {"fault"} body.
//
// Values are read as QuickBooks reads them: "Active" as a boolean or the
// text "true", a reference's "value" as text or number. Queries give active
// records only unless they name Active. Realms live in memory.
//
// Test hooks: POST /test/qbo/realms {"realmId", "sandbox", "records":
// {"Customer": [...]}} seeds a realm; GET /test/qbo/realms/<realm> reads it
// ({"realmId", "sandbox", "tokenExpires", "records"}); POST
// /test/qbo/realms/<realm>/expire-token lets its token run out; POST
// /test/qbo/realms/<realm>/invoices/<id>/paid marks an invoice paid
// (Balance 0).
class QboStandIn
{
public:
    // A token lasts an hour of the server's clock.
    static constexpr std::int64_t tokenLifetime = 60 * 60;

    explicit QboStandIn(const Clock &clock)
        : m_clock(clock)
    { }

    static bool isServicePath(std::string_view path);

    void registerOn(httplib::Server &server);
    void registerHooksOn(httplib::Server &server);

    // The realm's current token, even an expired one (a new one when it has
    // none); with `refresh` a new one that voids the old. Makes the realm
    // when it does not exist.
    std::string token(const std::string &realmId, bool sandbox, bool refresh);
    // Adds records to a realm (made when missing), each keeping an "Id" it
    // brings; `records` maps entity names to lists of objects.
    void seed(const std::string &realmId, bool sandbox, const nlohmann::json &records);

private:
    struct Realm
    {
        bool sandbox = false;
        std::string token;
        std::int64_t expires = 0;
        std::int64_t nextId = 1;
        std::map<std::string, std::map<std::int64_t, nlohmann::json>> entities;
    };

    void serve(const httplib::Request &req, httplib::Response &res, bool sandbox);
    bool authorised(const httplib::Request &req, const Realm *realm, bool sandbox) const;
    nlohmann::json store(Realm &realm, const std::string &entity, nlohmann::json body, bool update);
    nlohmann::json query(const Realm &realm, const std::string &statement) const;
    void checkName(const Realm &realm, const std::string &entity, const nlohmann::json &record) const;
    // Numbers, checks and totals a record before it is stored.
    void checkReferences(const Realm &realm, const std::string &entity, nlohmann::json &record,
        const nlohmann::json &previous) const;
    Realm &realmOf(const std::string &realmId, bool sandbox);
    std::string now() const;

    const Clock &m_clock;
    mutable std::mutex m_mutex;
    std::map<std::string, Realm> m_realms;
};

} // namespace localserver
