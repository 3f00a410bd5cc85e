/*
 * Runs reports as background jobs and writes a Markdown summary of a caller's latest one. A
 * request's query, form or JSON body is gathered into one ReportInput; start() checks name and
 * right, builds the work with a scope of tenant, zone and time, and queues it. The job returns the
 * rows and leaves its outcome in m_last under tenant and user, where summary() finds it on a later
 * request. m_mutex guards that map, since jobs and requests can reach it at once. A summary
 * therefore needs a report finished within keepSeconds.
 */
#include "reports/ReportRoutes.h"

#include "shapes/BodyIdList.h"
#include "shapes/BodyReading.h"

#include "reports/DispatchReport.h"
#include "reports/DriverChargesReport.h"
#include "reports/DriversReport.h"
#include "reports/MovementPeriods.h"
#include "reports/ReportColumns.h"
#include "reports/TrucksReport.h"

#include "api/Api.h"
#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"
#include "orders/OrderMiles.h"
#include "records/AnswerMask.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "shapes/QueryReading.h"
#include "trailers/FleetRights.h"
#include "util/Clock.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <algorithm>
// The qpdf headers read this while they are included, so it has to stand before them; 4 selects
// plain std::shared_ptr in place of PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace localserver {
namespace {

// The menu rights of the reports, by the numbers the client knows them by.
constexpr int movementsHistoryRight = 205;
constexpr int dropTrailerRight = 179;
constexpr int trailersRight = 94;
constexpr int iftaRight = 133;
constexpr int tollsRight = 189;
constexpr int mileageRight = 214;
constexpr int dispatchRight = 58;
constexpr int driverChargesRight = 193;
constexpr int driversRight = 57;
constexpr int trucksRight = 60;

constexpr ReportRoutes::Report known[] = {
    { "movements-history", movementsHistoryRight },
    { "trailer/drop", dropTrailerRight },
    { "trailer/released", trailersRight },
    { "trailer/unReleased", trailersRight },
    { "ifta", iftaRight },
    { "mileage", mileageRight },
    { "toll", tollsRight },
    { "dispatch", dispatchRight },
    { "driver/charge", driverChargesRight },
    { "driver", driversRight },
    { "truck", trucksRight },
};

// "[1,2]": the ids of a multipart request, sent as one text field.
void readIdsText(const std::string &text, std::vector<std::string> &ids)
{
    const auto list = JsonBody::parseOrDiscarded(text);
    if (!list.is_array())
        throw HttpError::badRequest("\"ids\" is a list of record ids such as [1,2].");
    for (const auto &id : list) {
        if (!id.is_number_integer() && !id.is_string())
            throw HttpError::badRequest("\"ids\" are record ids.");
        // Ids go on as text whichever way they were sent: 7 and "7" both become "7", while a
        // fraction such as 2.5 was refused above.
        ids.push_back(id.is_string() ? id.get<std::string>() : std::to_string(id.get<std::int64_t>()));
    }
}

// Brings the ways a report is asked for to one shape: a GET with a query, a POST with a JSON body,
// or a multipart form. The query is read in each case, the body on top of it.
ReportInput reportInputOf(const httplib::Request &req)
{
    ReportInput input;
    for (const auto &[name, value] : QueryReading::of(req).items())
        input.items.emplace(name, value);
    if (req.is_multipart_form_data()) {
        for (const auto &[name, part] : req.files) {
            // The part's name decides first, so "eldFile" is taken with or without a file name.
            // Another part that carries a file name is dropped; plain text parts count as query
            // items.
            if (name == "eldFile")
                input.file = part.content;
            else if (name == "ids")
                readIdsText(part.content, input.bodyIds);
            else if (part.filename.empty())
                input.items.emplace(name, part.content);
        }
    } else if (req.method == "POST" && !req.body.empty()) {
        // Reached with a body present, so a POST without one works as the GET does. Missing "ids"
        // is an empty list, while "ids": null is refused as no array.
        const BodyReading body = BodyReading::of(req);
        if (!body.is_object() || (body.contains("ids") && !body["ids"].is_array()))
            throw HttpError::badRequest("The body is an object with an \"ids\" array.");
        for (const auto &id : body.value("ids", nlohmann::json::array())) {
            if (!id.is_string() && !id.is_number_integer())
                throw HttpError::badRequest("\"ids\" are record ids.");
            input.bodyIds.push_back(
                id.is_string() ? id.get<std::string>() : std::to_string(id.get<std::int64_t>()));
        }
    }
    return input;
}

// Page count of a PDF, or -1 when the bytes are no PDF.
int pageCount(const std::string &bytes)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // qpdf reads from these bytes without copying them, so they must outlive the QPDF object;
        // here the caller's string does.
        pdf.processMemoryFile("upload", bytes.data(), bytes.size());
        return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
    } catch (const std::exception &) {
        return -1;
    }
}

// Makes a value fit one table cell: markup characters get a backslash and line breaks become
// spaces, since a break would end the row. "A|B", a line break and "C" give "A\|B C".
std::string markdownCell(std::string text)
{
    std::string out;
    for (const char c : text) {
        if (c == '|' || c == '*' || c == '_' || c == '`' || c == '<' || c == '>' || c == '[' || c == ']')
            out += '\\';
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return out;
}

} // namespace

std::vector<ReportRoutes::Report> ReportRoutes::reports()
{
    return { std::begin(known), std::end(known) };
}

void ReportRoutes::registerOn(Api &api)
{
    MovementPeriods::prepare(m_db);
    // The pattern "reports/(.+)" further down matches "summary" too, so this path is registered
    // first; httplib takes the first handler that matches.
    api.post("reports/summary", BodyShape::bytes("a form: the report's PDF to summarise"),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            summary(session, req, res);
        });
    auto run = [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
        start(session, req.matches[1], reportInputOf(req), res);
    };
    api.get("reports/(.+)", run);
    // A report's rows by their ids, too many for the query; a report of a
    // file takes a form (its file and its query's items), whose parts the
    // handler reads.
    api.post("reports/(.+)",
        BodyShape::of({ body::optional("ids", body::any(1u << 20)) })
            .checking([](const nlohmann::json &object, const std::string &) {
                body::requireIdList(object, "ids");
            }),
        run);
}

// Refuses on the request itself, before a job exists: an unknown name first, then a missing right,
// then a report without columns. The builders run here too, so an error they throw on bad input is
// this request's answer and not a failed job.
void ReportRoutes::start(
    const Session &session, const std::string &name, ReportInput input, httplib::Response &res)
{
    const Report *report = nullptr;
    for (const Report &k : known)
        if (name == k.name)
            report = &k;
    if (!report)
        throw HttpError::notFound("There is no report \"" + name + "\".");
    fleetright::require(m_accounts, session, report->right, "open this report");
    // Its rows leave masked by what each column shows: a report that does
    // not say is not run.
    const ReportColumns *columns = reportColumnsOf(name);
    if (!columns)
        throw HttpError(500, "The report \"" + name + "\" declares no columns.");
    // The clock is read once, so today and nowSeconds agree, and a job that waits in the queue
    // past midnight still reports for the day it was asked.
    ReportScope scope;
    scope.tenantId = session.tenantId;
    scope.timeZone = m_companies.timeZone(session.tenantId);
    scope.nowSeconds = m_clock.nowSeconds();
    scope.today = TimeZone::localDate(scope.timeZone, scope.nowSeconds);
    // May be called from the job, when the session is gone, so the tenant is captured by value. It
    // reaches the store through this, so these routes must outlive their jobs.
    scope.orderLegs = [this, tenant = session.tenantId](std::int64_t orderId) {
        std::vector<reports::OrderLegStates> legs;
        const ListScope orders { &m_store.kinds().get("orders"), tenant, {}, 0 };
        for (OrderMiles::StateLeg &leg :
            OrderMiles::stateLegs(m_store, orders, orderId, m_companies.of(tenant).list()))
            legs.push_back({ leg.truckId, leg.empty, leg.movement, std::move(leg.dateFrom),
                std::move(leg.dateTo), std::move(leg.states) });
        return legs;
    };
    ReportWork work;
    // The last branch takes both trailer release lists and tells them apart by the flag. A name
    // added to known without a branch of its own would end there as well.
    if (name == "movements-history")
        work = reports::movementsHistory(scope, input);
    else if (name == "dispatch")
        work = reports::dispatch(scope, input);
    else if (name == "driver/charge")
        work = reports::driverCharges(scope, input);
    else if (name == "driver")
        work = reports::drivers(scope, input);
    else if (name == "truck")
        work = reports::trucks(scope, input);
    else if (name == "trailer/drop")
        work = reports::trailerDrops(scope, input);
    else if (name == "ifta")
        work = reports::ifta(scope, input);
    else if (name == "mileage")
        work = reports::mileage(scope, input);
    else if (name == "toll")
        work = reports::tolls(scope, input);
    else
        work = reports::trailerReleases(scope, input, name == "trailer/released");

    const auto key = std::make_pair(session.tenantId, session.userId);
    auto job = [this, work = std::move(work), key, columns](JobContext &context) {
        context.progress(10);
        if (!context.proceed())
            return JobResult {};
        std::optional<ReportOutcome> outcome = work(m_db, context);
        // A job stopped meanwhile, or work without an outcome, gives an empty result and leaves
        // the previous report in m_last.
        if (!outcome || !context.proceed())
            return JobResult {};
        JobResult result;
        // The rows are written out before the outcome is moved into m_last below; the other order
        // would dump a moved-from value. It also keeps the dump outside the lock.
        result.body = outcome->rows.dump();
        result.answers = columns->answers();
        std::lock_guard lock(m_mutex);
        m_last[key] = { std::move(*outcome), m_clock.nowSeconds(), columns };
        return result;
    };
    const auto started = m_jobs.start(session.tenantId, session.userId, queueName, std::move(job));
    sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
}

void ReportRoutes::summary(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    if (!req.is_multipart_form_data() || !req.has_file("file"))
        throw HttpError::badRequest("The report is sent as the multipart part \"file\".");
    const auto file = req.get_file_value("file");
    // Tested before qpdf parses the bytes; exactly 20 * 1024 * 1024 = 20971520 bytes still pass.
    if (file.content.size() > summaryMaxBytes)
        throw HttpError(413, "The report is larger than 20 MB.");
    const int pages = pageCount(file.content);
    if (pages < 0)
        throw HttpError(422, "The report is no PDF file.");
    Last last;
    {
        // Copied out under the lock, because a job of the same user can replace the entry while
        // the text is written. An age of exactly 3600 seconds still counts, 3601 does not.
        std::lock_guard lock(m_mutex);
        const auto found = m_last.find({ session.tenantId, session.userId });
        if (found == m_last.end() || m_clock.nowSeconds() - found->second.at > keepSeconds)
            throw HttpError(422, "There is no report of the last hour to summarize.");
        last = found->second;
    }
    const ReportOutcome &o = last.outcome;
    std::string text = "## " + markdownCell(o.title) + "\n\n";
    if (!o.period.empty())
        text += "**Period:** " + markdownCell(o.period) + "\n\n";
    text += "The report holds **" + std::to_string(o.rowCount.value_or(o.rows.size())) + "** rows on "
        + std::to_string(pages) + (pages == 1 ? " page" : " pages") + ".\n\n";
    // A figure is shown as the column it sums is: not to one who may not read it.
    std::vector<std::pair<std::string, std::string>> shown;
    const AnswerMask mask(m_store, m_companies.of(session.tenantId).list());
    // One hidden source is enough to hide a column built from several; a column without sources is
    // not hidden here.
    const auto hides = [&](const ReportColumn &column) {
        return std::any_of(column.from.begin(), column.from.end(), [&](const ReportSource &from) {
            return mask.hides(Caller::current(), { column.member, from.kind, from.field, {}, {}, true });
        });
    };
    for (const auto &named : o.totals) {
        const std::string &figure = named.first;
        const auto total = std::find_if(last.columns->totals.begin(), last.columns->totals.end(),
            [&](const ReportTotal &t) { return t.title == figure; });
        if (total == last.columns->totals.end())
            continue;                 // a figure it does not declare is not shown
        if (!total->member.empty()) { // else a count
            // A total whose column is not declared is left out like a hidden one, so a missing
            // declaration cannot show a figure.
            const ReportColumn *column = last.columns->column(total->table, total->member);
            if (!column || hides(*column))
                continue;
        }
        shown.emplace_back(figure, named.second);
    }
    if (!shown.empty()) {
        text += "| Figure | Value |\n| --- | --- |\n";
        for (const auto &[figure, value] : shown)
            text += "| " + markdownCell(figure) + " | " + markdownCell(value) + " |\n";
    }
    sendJson(res, 200, { { "summary", text } });
}

} // namespace localserver
