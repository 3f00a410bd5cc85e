#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"
#include "tokens/TokenPair.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace localserver {

class AccountStore;
class Api;
class JobQueue;
class ProviderAccountRoutes;

// The load boards the company reaches through its "load-board-providers"
// accounts, under "/api/app/" (right 250 to search, 251 to book, 403 otherwise):
//   GET  load-boards/companies   [{id, name}] of the companies with an active account
//   GET  load-boards/company-providers?companyId=   [{id, name, provider}]
//        of its active accounts; 404 for a company of another tenant
//   POST load-boards/search {"companyId", "providerIds", "equipmentType",
//        "origin" {"location" {"city", "state", "lat", "lon"}, "radius",
//        "fromDate", "toDate"}, "destination" (the same)}
//        {"loads", "errors" [{"provider", "message"}]}: the stand-in boards'
//        loads within the radii (miles) of the first pickup and the last
//        delivery, in the pickup and delivery days, for the equipment; each
//        with "providerId" (the account), "customerId" (the account's bill-to,
//        none for DAT) and "_bookDetails". An account whose credentials the
//        board refuses gives its "errors" line. 400 {"message"} for an
//        unknown company or account, no account, a radius outside 0-9999,
//        an origin without numeric lat/lon or a bad date.
//   POST load-boards/validate-order   the checks of POST orders on the
//        would-be order (a missing bill-to passes: it is chosen after booking)
//   POST load-boards/book {"companyId", "provider", "details"}   a job of the
//        queue "load-board-bookings" whose result is [{"status"}]: "Booked",
//        or "Failed" where the board refuses; DAT bookings take several steps
//        and can be cancelled meanwhile ("Cancelled"). A booked load is no
//        longer bookable (409 for a second booking).
//   POST load-boards/cancel {"jobId"}   ends a running DAT booking
//        "Cancelled"; 409 for a finished, unknown or other board's job
class LoadBoardRoutes
{
public:
    static constexpr const char *bookQueue = "load-board-bookings";
    static constexpr int viewRight = 250;
    static constexpr int bookRight = 251;
    static constexpr int datBookSteps = 4;
    static constexpr int datStepMs = 600;

    LoadBoardRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts, JobQueue &jobs,
        const ProviderAccountRoutes &providerAccounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_jobs(jobs)
        , m_providerAccounts(providerAccounts)
    { }

    void registerOn(Api &api);

private:
    struct Booking
    {
        std::string tenantId;
        std::string provider;
        std::atomic<bool> cancelled { false };
    };

    void requireRight(const Session &session, int right, const char *what) const;
    nlohmann::json companies(const std::string &tenantId);
    nlohmann::json accounts(const std::string &tenantId, std::int64_t companyId);
    std::optional<nlohmann::json> account(const std::string &tenantId, std::int64_t id);
    bool companyExists(const std::string &tenantId, std::int64_t id);
    nlohmann::json search(const std::string &tenantId, const BodyReading &body);
    void validateOrder(const std::string &tenantId, nlohmann::json body);
    nlohmann::json book(const Session &session, const BodyReading &body);
    void cancel(const Session &session, const BodyReading &body);
    std::string bookedKey(
        const std::string &tenantId, std::int64_t accountId, const std::string &loadNumber) const;
    bool isBooked(const std::string &key);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    JobQueue &m_jobs;
    const ProviderAccountRoutes &m_providerAccounts;
    std::mutex m_mutex;
    std::set<std::string> m_booked;                           // tenant|account|load number
    std::map<std::string, std::shared_ptr<Booking>> m_bookings; // by job id
};

} // namespace localserver
