#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace localserver {

class AccountStore;
class Api;
class Clock;
class CompanyContext;
class Database;
struct Session;

// The service's report assistant, under "/api/app/" (right 258):
//   POST reports/smart {"request", "conversationId"}: {"conversationId",
//     "message": {"role": "assistant", "content"}}. It answers a few
//     questions from the company's records in Markdown tables (last week's
//     deliveries by customer, this month's top lanes, a driver's gross this
//     month), else a help text naming them. An empty request or one over
//     3,000 characters 400; an unknown conversation, or another user's, 404.
//   GET reports/smart/prompt-suggestions: {"suggestions"}, those questions.
// Register before the report paths, which would take "reports/smart" too.
class SmartRoutes
{
public:
    static constexpr std::size_t maxRequestCharacters = 3000;

    SmartRoutes(Database &db, CompanyContext &companies, AccountStore &accounts, const Clock &clock)
        : m_db(db)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_clock(clock)
    { }

    void registerOn(Api &api);

private:
    std::string answer(const Session &session, const std::string &request);

    Database &m_db;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    const Clock &m_clock;
    std::mutex m_mutex;
    std::map<std::string, std::pair<std::string, std::int64_t>> m_conversations; // id -> tenant, user
};

} // namespace localserver
