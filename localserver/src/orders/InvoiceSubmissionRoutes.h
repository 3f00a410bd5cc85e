#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace localserver {

class AccountStore;
class JobQueue;
class OrderRoutes;

// The invoicing screen's paths, under "/api/app/":
//   POST orders/invoice {"ids", "date" | "deliveryDateAsInvoiceDate"},
//        orders/complete {"ids"}, orders/rollback {"ids", "rollBackToStatus"}
//        a job of the queue "order-status" that applies the order's own
//        status operation to each order (its rules and rights); its result
//        is {"errorList": ["NW-1016: The order is on hold."]}; empty "ids" 400
//   GET  orders-accounting/factoring-provider?companyId=
//        {"provider": key} of the company's first "factoring-providers"
//        record; 404 {"message"} for none, 400 for a bad id
//   POST orders-accounting/factoring {"companyId", "orderIds", "billingType"
//        (Factoring or Direct), "scheduledDate", "useDefaultDebtor",
//        "paymentType", "deliveryType", "paymentDate"}: the company's
//        invoicing company and orders, a scheduled job's date-time, the
//        Saint John types of their lists and a date; another member, or
//        one outside its domain, 400 before anything is sent or held
//        a job of the queue "invoice-submission", one step per order; an
//        order of another company, status or billing type, on hold, without
//        an approved file when the provider sends only approved files, or
//        (TAFS) a bill-to without an MC number is refused, and any refusal
//        ends the job with 422 {"message": the lines}. Sent orders get
//        "emailSentDate" and "userName". With "scheduledDate" the answer is
//        202 at once and a "scheduled-jobs" record (Invoicing,
//        InvoicingFactoring) holds the submission until the clock passes its
//        time; its orders get "scheduledJobID" and "scheduledDate".
//        DELETE jobs/scheduled-jobs/<jobId> withdraws it (Canceled, its
//        orders no longer scheduled) while it has not run. An order sent
//        meanwhile (at once, or by another submission) leaves it: its
//        "scheduledJobID" is cleared and the job's "ids" lose it; a job left
//        without orders is Canceled ("Its orders were sent at once.").
// With test hooks, GET /test/invoice-submissions lists what was sent (each
// batch with its orders' files and its parameters); DELETE clears it.
class InvoiceSubmissionRoutes
{
public:
    static constexpr const char *statusQueue = "order-status";
    static constexpr const char *submissionQueue = "invoice-submission";
    static constexpr const char *scheduledQueue = "scheduled-jobs";

    InvoiceSubmissionRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts,
        JobQueue &jobs, OrderRoutes &orders)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_jobs(jobs)
        , m_orders(orders)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();
    // Runs the scheduled jobs that fell due, told of each request to the records.
    RecordRoutes::Watcher watcher();
    void registerHooksOn(httplib::Server &server);
    // Withdraws a submission held for later (the job "scheduled-jobs/<id>"
    // its answer named): the job is Canceled and its orders are no longer
    // scheduled. False when the company holds no such job still to run.
    bool cancelScheduled(const std::string &tenantId, const std::string &id);

    // What one batch asks for, checked.
    struct Submission
    {
        std::int64_t companyId = 0;
        std::vector<std::int64_t> orderIds;
        std::string billingType;
        nlohmann::json params = nlohmann::json::object(); // what travels beside the orders
        bool useDefaultDebtor = false;                    // the provider's default debtor bills every order
        std::string provider;                             // the company's provider key, empty for none
        bool approvedFilesOnly = false;
        std::int64_t jobId = 0; // the scheduled job that sends it; 0 for one sent at once
    };

private:
    void changeStatus(const Session &session, const RecordTarget &target, const std::string &what,
        const httplib::Request &req, httplib::Response &res);
    void factoringProvider(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void submit(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void schedule(const Session &session, const RecordTarget &target, const Submission &submission,
        std::int64_t when, httplib::Response &res);
    // Sends the orders; the refusals, one line each.
    std::vector<std::string> send(const std::string &tenantId, std::int64_t userId,
        const Submission &submission, const std::function<bool(int percent)> &progress);
    std::string refusal(
        const std::string &tenantId, const Submission &submission, const nlohmann::json &order);
    void runDueJobs(const std::string &tenantId);
    // Takes a sent order out of the submission `jobId` held it for (its
    // list of orders and the order's "scheduledJobID"); a submission left
    // without orders is Canceled.
    void leaveScheduled(const std::string &tenantId, std::int64_t jobId, std::int64_t orderId);
    std::optional<nlohmann::json> providerOf(const std::string &tenantId, std::int64_t companyId);
    ListScope scope(const char *path, const std::string &tenantId) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    JobQueue &m_jobs;
    OrderRoutes &m_orders;
    std::mutex m_mutex;
    nlohmann::json m_submissions = nlohmann::json::array();
    std::mutex m_dueJobs;
};

} // namespace localserver
