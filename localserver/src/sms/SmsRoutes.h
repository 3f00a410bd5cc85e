#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class AccountStore;
class Api;
class CompanyContext;
class JobQueue;
class RecordStore;
struct Session;

// The company's text messages with its drivers, kept as "text-messages"
// records (the SMS history):
//   GET  text-messages/messages       ?oldest&smallestDate&biggestDate (ISO with
//        offset) and driverId or groupId: [{ID, From, To, Body, DateCreated,
//        Name}] newest first, of the driver's number (a group: its members'):
//        the newest 20 without dates, the 20 before smallestDate with
//        oldest=true, else everything from biggestDate's second on. Numbers match by
//        their digits; the driver's side is answered as the driver record
//        writes it. Inbound messages answered are marked read.
//   GET  text-messages/unread-count   ?source=drivers|driver-groups:
//        [{phoneNumber, count}] of unread inbound texts (another source 400)
//   GET  text-messages/driver-groups  one row per member {id, name,
//        driverName, phoneNumber}, by group name, a group's members together
//   POST send/sms       {to: [one number], body}: 200 {id, name, from, to,
//        body, dateCreated}, sent from the company's number and stored
//   POST send/smsBulk   {to: [numbers], body}: a job (1130 per recipient);
//        cancelling it stops the rest
// 400 {"message"} for an invalid number, an empty body or one over 1600
// characters. Sending needs the right SendSMS and the company's SMS switch
// (403); the history needs SmsHistoryView.
// Test hook: POST /test/sms/inbound {driverId, body} stores a text the
// driver sent to the company.
class SmsRoutes
{
public:
    static constexpr int sendRight = 52;
    static constexpr int historyRight = 47;
    static constexpr std::size_t maximumLength = 1600;
    static constexpr int pageSize = 20;
    static constexpr const char *queueName = "sms";

    SmsRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts, JobQueue &jobs)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_jobs(jobs)
    { }

    void registerOn(Api &api);
    void registerHooksOn(httplib::Server &http);
    // The SmsHistoryView check on the history's list and records.
    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // The digits by which two writings of one number are compared: the
    // country code 1 of a North American number left out.
    static std::string digitsOf(const std::string &phone);
    static bool isValidNumber(const std::string &phone);

private:
    struct Driver
    {
        std::int64_t id = 0;
        std::string name;
        std::string phone;
        std::vector<std::int64_t> groups;
    };
    std::vector<Driver> drivers(const std::string &tenantId);
    bool hasRight(const Session &session, int right) const;
    void requireSending(const Session &session) const;
    std::string userName(const std::string &tenantId, std::int64_t userId);
    // Validates a send; the numbers it goes to.
    std::vector<std::string> readSend(const httplib::Request &req, std::string &body, bool bulk);
    nlohmann::json store(const Session &session, const std::string &to, const std::string &body);
    nlohmann::json storeInbound(const std::string &tenantId, const Driver &driver, const std::string &body);

    void messages(const Session &session, const httplib::Request &req, httplib::Response &res);
    void unreadCount(const Session &session, const httplib::Request &req, httplib::Response &res);
    void groups(const Session &session, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    JobQueue &m_jobs;
};

} // namespace localserver
