#pragma once

#include "records/RecordRoutes.h"

#include <filesystem>

namespace localserver {

class JobQueue;

// "<path>/list/export/xlsx|csv|pdf" of every described kind: the list query
// of "<path>/list" (its limit and page choose the rows, 0 all of them) and
// "fileName". The query is checked at once (400); the file is made by a job
// of the queue "exports": 202 {"jobId", "queueName"}, progress events, and
// the file from "jobs/exports/<id>/result" as "<fileName>.<format>".
class ExportRoutes
{
public:
    static constexpr const char *queueName = "exports";
    static constexpr std::int64_t batchRows = 1000;

    ExportRoutes(RecordStore &store, CompanyContext &companies, JobQueue &jobs, std::filesystem::path scratch)
        : m_store(store)
        , m_companies(companies)
        , m_jobs(jobs)
        , m_scratch(std::move(scratch))
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    bool handle(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    JobQueue &m_jobs;
    std::filesystem::path m_scratch;
};

} // namespace localserver
