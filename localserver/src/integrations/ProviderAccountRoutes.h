#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace localserver {

class Clock;
class CompanyContext;
class PacketCipher;

// The provider accounts whose connection the service holds, under "/api/app/"
// (the checks of a write are the kinds' rules, ProviderAccountKindRules, but
// for the express-code accounts):
//   POST|PUT factoring-providers[/<id>]   one account per invoicing company
//        (409 for a second); "provider" the key of a provider (400
//        otherwise), "companyId" a company of the tenant
//   GET  factoring-providers/<id>/public-key   the Triumph key file
//        "triumph-<id>.pub"; 404 for other providers
//   POST|PUT email-smtp-providers[/<id>]   "type" 0-3 or its key (answered as
//        the key), "authType" a key, "userId" an active system user,
//        "companyId" a company (400)
//   POST|PUT load-board-providers[/<id>]   "provider" a key, "carrierCode" and
//        "integrationId" kept and answered under "additionalData",
//        "customerId" a customer, "companyId" a company (400)
//   POST|PUT fuel-card-providers[/<id>]   "provider" and "type" (Default,
//        Custom) keys (400 unless sent back unchanged), "companyId" a
//        company; a Default mailbox (TcsIMAP, QuikqIMAP, PilotFlyJ) gets the
//        login "<tenant>-<id>@fuelcards.example.com" and keeps no password
//   POST|PUT express-code-providers[/<id>]   (its company is its kind's rule,
//        ExpressCodeProviderKindRules)
//   POST|PUT quickbooks-providers[/<id>]   one per invoicing company (409),
//        "companyId" a company and "type" Desktop or Online (400); each of
//        the fourteen "...AccountId" an account of that company or null
//        (400); "realmId" is the service's own; "paycheckStaffAccountId" is
//        also kept as "paycheckAccountIdStaff"
//   GET  <kind>/<id>      the record, secrets in plain text
// "loggedIn" is never taken from a client; moving an account to a provider
// without web sign-in clears it.
//
// The web sign-in of these kinds and of "eld-providers":
//   GET  <kind>/<id>/login    302 to this server's stand-in provider page,
//        outside "/api/app/", with a state that is random, used once, good
//        for 10 minutes and bound to the tenant, record and user; 409 for a
//        provider without web sign-in
//   POST <kind>/<id>/logout   clears "loggedIn"
//   GET  /provider-sign-in/<word>?state=   the provider page with the plain
//        links "Allow" (to "/<word>/callback?state=") and "Deny"
//   GET  /<word>/callback?state=   sets "loggedIn" and redirects to
//        "/integrations?connected=1" ("connected=0" for a bad state)
//   GET  /integrations             the page that ends the sign-in
class ProviderAccountRoutes
{
public:
    ProviderAccountRoutes(RecordStore &store, CompanyContext &companies, RecordRoutes &records,
        const PacketCipher &cipher, const Clock &clock)
        : m_store(store)
        , m_companies(companies)
        , m_records(records)
        , m_cipher(cipher)
        , m_clock(clock)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();
    void registerOn(httplib::Server &server);

    // The callback word of an account's provider; empty when it has no web sign-in.
    static std::string signInWord(const std::string &path, const nlohmann::json &record);
    // The record with its secret fields decrypted.
    nlohmann::json plain(const RecordKind &kind, nlohmann::json record) const;

private:
    struct State
    {
        std::string tenantId;
        std::string path;
        std::int64_t recordId = 0;
        std::int64_t userId = 0;
        std::string word;
        std::int64_t expires = 0;
    };

    void login(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    void save(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void setLoggedIn(const std::string &tenantId, const std::string &path, std::int64_t id, bool on);

    RecordStore &m_store;
    CompanyContext &m_companies;
    RecordRoutes &m_records;
    const PacketCipher &m_cipher;
    const Clock &m_clock;
    std::mutex m_mutex;
    std::map<std::string, State> m_states;
};

} // namespace localserver
