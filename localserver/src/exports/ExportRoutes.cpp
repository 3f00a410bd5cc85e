#include "exports/ExportRoutes.h"

#include "exports/ExportTable.h"
#include "files/FileNames.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"

#include <httplib.h>

namespace localserver {
namespace {

std::string header(const RecordKind &kind, const std::string &name)
{
    if (const FieldSpec *f = kind.field(name); f && !f->label.empty())
        return f->label;
    if (const ComputedSpec *c = kind.computedField(name); c && !c->label.empty())
        return c->label;
    return name;
}

} // namespace

RecordRoutes::Extension ExportRoutes::extension()
{
    return [this](const Session &s, const RecordTarget &t, const httplib::Request &req,
               httplib::Response &res) { return handle(s, t, req, res); };
}

bool ExportRoutes::handle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    if (req.method != "GET" || target.rest.size() != 3 || target.rest[0] != "list"
        || target.rest[1] != "export")
        return false;
    const std::string format = target.rest[2];
    if (format != "xlsx" && format != "csv" && format != "pdf")
        throw HttpError::badRequest("Exports are xlsx, csv or pdf.");
    const ListRequest request = ListRequest::fromQuery(req);
    const ListScope scope = target.scope;
    // Checked now, so that a bad query answers 400 instead of a failed job.
    const std::int64_t total = m_store.lists().count(scope, request, m_companies.of(scope.tenantId).list());
    const std::string base = FileNames::clean(req.get_param_value("fileName"), scope.kind->path);

    auto work = [this, scope, request, total, format, base](JobContext &job) {
        const auto company = m_companies.of(scope.tenantId);
        ExportTable table;
        table.title = base;
        const std::int64_t wanted
            = request.limit > 0 ? std::min(request.limit, total - std::min(total, request.offset())) : total;
        ListRequest batch = request;
        bool more = true;
        for (std::int64_t page = 1; more; ++page) {
            if (!job.proceed())
                return JobResult {};
            if (request.limit <= 0) {
                batch.limit = batchRows;
                batch.page = page;
            } else {
                more = false;
            }
            std::size_t read = 0;
            m_store.lists().forEachRow(
                scope, batch, company.list(),
                [&](const std::vector<ListColumn> &columns) {
                    if (table.headers.empty())
                        for (const ListColumn &c : columns)
                            table.headers.push_back(header(*scope.kind, c.name));
                },
                [&](const std::vector<nlohmann::json> &values) {
                    table.rows.push_back(values);
                    ++read;
                    return true;
                });
            more = more && read == std::size_t(batchRows);
            if (wanted > 0)
                job.progress(int(std::min<std::int64_t>(99, std::int64_t(table.rows.size()) * 100 / wanted)));
        }
        if (!job.proceed())
            return JobResult {};
        JobResult result;
        result.fileName = base + "." + format;
        if (format == "csv") {
            result.body = CsvExport::write(table);
            result.contentType = "text/csv; charset=utf-8";
        } else if (format == "xlsx") {
            result.body = XlsxExport::write(table, m_scratch);
            result.contentType = FileNames::contentTypeFor(result.fileName);
        } else {
            result.body = PdfExport::write(table);
            result.contentType = "application/pdf";
        }
        return result;
    };
    const auto started = m_jobs.start(session.tenantId, session.userId, queueName, std::move(work));
    sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
    return true;
}

} // namespace localserver
