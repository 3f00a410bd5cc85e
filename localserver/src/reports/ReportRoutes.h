#pragma once

#include "reports/ReportInput.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class AccountStore;
class Api;
class Clock;
class CompanyContext;
class JobQueue;
class RecordStore;
struct Session;

// The reports under "/api/app/":
//   GET reports/<name>, or POST with {"ids": [...]} for long item lists: the
//     query is checked at once (unknown report 404, a malformed date, flag or
//     key 400 {"message"}, the menu right missing 403); the rows come from a
//     job of the queue "reports" (202 {"jobId", "queueName"}, events 1130
//     and 1131, "jobs/reports/<id>/result"; DELETE stops it at its next step).
//     Names: "movements-history" (right 205), "trailer/drop" (179),
//     "trailer/released" and "trailer/unReleased" (94), "ifta" (133, also
//     multipart with the mileage file "eldFile" and "ids" as "[1,2]"),
//     "mileage" (214) and "toll" (189).
//     "dispatch" (58): "topReports", "bottomFullReports",
//     "bottomShortReports" and "totalReport" of the listed coordinators.
//     "driver/charge" (193): "fullReport", "shortReport" and "totals" of
//     the listed drivers' charges. "driver" (57): "fullReport",
//     "shortReport" and "totalReport" of the listed drivers' legs. "truck"
//     (60): the listed trucks' (or coordinators') movements and trucks.
//   GET trucks/short-list [{id, name}]: the trucks by unit number.
//   GET users/coordinators/short-list [{id, name}]: the dispatchers by name.
//   POST reports/summary (multipart "file", a PDF of at most 20 MB; else 422
//     or 413): {"summary"}, Markdown of the caller's last report of the hour
//     (title, period, rows, main totals) and the upload's page count.
// A report's rows are declared column by column (reports/ReportColumns.h),
// and leave the result's path masked by its reader's field rights; the
// summary leaves out a total of a column he may not read.
struct ReportColumns;

class ReportRoutes
{
public:
    // A report the paths start, by its name, with the menu right it needs.
    struct Report
    {
        const char *name;
        int right;
    };
    static std::vector<Report> reports();

    static constexpr const char *queueName = "reports";
    static constexpr std::int64_t keepSeconds = 3600;
    static constexpr std::size_t summaryMaxBytes = 20u * 1024u * 1024u;

    ReportRoutes(Database &db, RecordStore &store, CompanyContext &companies, AccountStore &accounts,
        JobQueue &jobs, const Clock &clock)
        : m_db(db)
        , m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_jobs(jobs)
        , m_clock(clock)
    { }

    void registerOn(Api &api);

private:
    struct Last
    {
        ReportOutcome outcome;
        std::int64_t at = 0;
        const ReportColumns *columns = nullptr; // what its rows show
    };
    void start(const Session &session, const std::string &name, ReportInput input, httplib::Response &res);
    void summary(const Session &session, const httplib::Request &req, httplib::Response &res);

    Database &m_db;
    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    JobQueue &m_jobs;
    const Clock &m_clock;
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::int64_t>, Last> m_last; // by tenant and user
};

} // namespace localserver
