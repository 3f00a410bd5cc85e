/*
 * Answers an export request for a list by starting a job and returning its id. handle() checks the
 * query while the client still waits, then hands copies of what it read to the job. The job reads
 * the rows in batches, has CellText turn the values into what the client's tables show, collects
 * them in an ExportTable and passes that to the CSV, XLSX or PDF writer. shapes() lists the routes
 * that lead to the same handler.
 */
#include "exports/ExportRoutes.h"

#include "exports/ExportTable.h"
#include "files/FileNames.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"
#include "records/KindRegistry.h"
#include "records/RecordShape.h"
#include "shapes/QueryReading.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace localserver {
namespace {

// The words of a name or key: "pickupName" gives "Pickup Name",
// "InProgress" "In Progress", "LTLPickup" "LTL Pickup".
std::string words(const std::string &name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c) != 0;
        if (i > 0 && upper) {
            const auto before = static_cast<unsigned char>(name[i - 1]);
            const bool nextLower
                = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
            // A capital starts a word after a small letter or a digit, or when it ends a run of
            // capitals: in "LTLPickup" only the P has a capital before it and a small letter after
            // it. Digits start no word, so "Line2Name" gives "Line2 Name".
            if (std::islower(before) || std::isdigit(before) || (std::isupper(before) && nextLower))
                out += ' ';
        }
        out += char(i == 0 ? std::toupper(c) : c);
    }
    return out;
}

// The column's title: the field's own, else its name in words (never the
// bare field name).
std::string header(const RecordKind &kind, const std::string &name)
{
    if (const FieldSpec *f = kind.field(name); f && !f->label.empty())
        return f->label;
    if (const ComputedSpec *c = kind.computedField(name); c && !c->label.empty())
        return c->label;
    // Only the part after the last dot counts: "customer.companyName" becomes "Company Name".
    return words(name.substr(name.rfind('.') == std::string::npos ? 0 : name.rfind('.') + 1));
}

// What a cell shows in the client's tables: "Yes" or "No", a key in words,
// a date as M/D/YYYY and a date-time as the company's wall-clock time
// M/D/YYYY H:MM; anything else as it is.
class CellText
{
public:
    CellText(const RecordKind &kind, const std::vector<ListColumn> &columns, std::string zone)
        : m_zone(std::move(zone))
    {
        // The two lists are filled side by side in the order of the columns, and operator() looks
        // values up by that position, so a row's values have to come in the same order.
        for (const ListColumn &c : columns) {
            const FieldSpec *f = kind.field(c.name);
            m_columns.push_back({ c.type, f && f->coded });
            std::string lower = c.name;
            for (char &ch : lower)
                ch = char(std::tolower(static_cast<unsigned char>(ch)));
            // A phone column is known by its name alone: one that contains "phone" in any case,
            // such as "pickupPhone".
            m_phones.push_back(lower.find("phone") != std::string::npos);
        }
    }

    nlohmann::json operator()(std::size_t column, const nlohmann::json &value) const
    {
        // A value beyond the known columns has no type to go by and stays as it is.
        if (column >= m_columns.size())
            return value;
        const auto [type, coded] = m_columns[column];
        // As the table: a flag not set reads "No".
        if (type == FieldType::Bool && (value.is_boolean() || value.is_null()))
            return value.is_boolean() && value.get<bool>() ? "Yes" : "No";
        if (value.is_null())
            return value;
        if (!value.is_string())
            return value;
        const std::string &text = value.get_ref<const std::string &>();
        // The order of the checks matters: a coded field is put into words even if its name
        // contains "phone", and a phone column is not read as a date.
        if (coded)
            return words(text);
        if (m_phones[column])
            return phone(text);
        // Only the first ten characters are used, so a date that carries a time after it still
        // shows its day.
        if (type == FieldType::Date && text.size() >= 10)
            return day(text.substr(0, 10));
        if (type == FieldType::DateTime) {
            const auto ms = datetime::parseDateTime(text, 0);
            // A text that does not read as a date-time is shown unchanged instead of being lost.
            if (!ms)
                return value;
            // The offset is asked for at that very moment, not for today, so a zone with summer
            // time gives each row the offset that held then.
            const std::int64_t wall
                = *ms / 1000 + std::int64_t(TimeZone::offsetMinutes(m_zone, *ms / 1000)) * 60;
            // Division rounds toward zero, so a negative remainder needs one day less. One hour
            // after the epoch with an offset of -360 minutes, wall is -18000: the quotient 0
            // becomes day -1, the seconds are 68400 and the time reads 19:00.
            const std::int64_t days = wall / 86400 - (wall % 86400 < 0 ? 1 : 0);
            const std::int64_t seconds = wall - days * 86400;
            char time[16];
            std::snprintf(time, sizeof time, " %d:%02d", int(seconds / 3600), int(seconds / 60 % 60));
            return day(datetime::civilFromDays(days)) + time;
        }
        return value;
    }

private:
    // A North American number as the tables show it, "+1 773 555 0142";
    // any other text as it is.
    static std::string phone(const std::string &text)
    {
        std::string digits;
        for (const char c : text) {
            if (std::isdigit(static_cast<unsigned char>(c)))
                digits += c;
            else if (c != ' ' && c != '-' && c != '(' && c != ')' && c != '.' && c != '+')
                return text;
        }
        // A leading 1 among eleven digits is the country code, which is written again below:
        // "1-773-555-0142" and "(773) 555-0142" come out the same.
        if (digits.size() == 11 && digits[0] == '1')
            digits.erase(0, 1);
        // A '+' with another country code can also have ten digits, as "+47 22 12 34 56" does; it
        // must not be given a +1.
        if (digits.size() != 10 || (text.find('+') != std::string::npos && text.find("+1") == std::string::npos))
            return text;
        return "+1 " + digits.substr(0, 3) + " " + digits.substr(3, 3) + " " + digits.substr(6);
    }

    // "2026-12-22" as 12/22/2026.
    static std::string day(const std::string &iso)
    {
        // The check comes before stoi, which throws on text that is not a number. stoi also drops
        // the leading zeros: "2026-03-05" gives 3/5/2026.
        if (!datetime::parseDate(iso))
            return iso;
        return std::to_string(std::stoi(iso.substr(5, 2))) + "/" + std::to_string(std::stoi(iso.substr(8, 2)))
            + "/" + iso.substr(0, 4);
    }

    std::string m_zone;
    std::vector<std::pair<FieldType, bool>> m_columns;
    std::vector<bool> m_phones;
};

} // namespace

RecordRoutes::Extension ExportRoutes::extension()
{
    // The handler keeps this pointer, so the ExportRoutes object has to outlive the routes that
    // use it.
    return [this](const Session &s, const RecordTarget &t, const httplib::Request &req,
               httplib::Response &res) { return handle(s, t, req, res); };
}

bool ExportRoutes::handle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    // False leaves the request to others; from here on it is an export, and a mistake in it is
    // answered with an error.
    if (req.method != "GET" || target.rest.size() != 3 || target.rest[0] != "list"
        || target.rest[1] != "export")
        return false;
    const std::string format = target.rest[2];
    if (format != "xlsx" && format != "csv" && format != "pdf")
        throw HttpError::badRequest("Exports are xlsx, csv or pdf.");
    const ListRequest request = RecordRoutes::listRequestOf(target.scope.kind, req, ListRequest::Rows::Export);
    const ListScope scope = target.scope;
    // Checked now, so that a bad query answers 400 instead of a failed job.
    const std::int64_t total = m_store.lists().count(scope, request, m_companies.of(scope.tenantId).list());
    const std::string base = FileNames::clean(QueryReading::of(req).value("fileName"), scope.kind->path);

    // The headers as the client's table shows them, one per field asked for.
    std::vector<std::string> titles;
    if (QueryReading::of(req).has("titles")) {
        const auto parsed = JsonBody::parseValue(QueryReading::of(req).value("titles"));
        if (!parsed || !parsed->is_array())
            throw HttpError::badRequest("\"titles\" must be a JSON array of texts.");
        for (const auto &title : *parsed) {
            if (!title.is_string())
                throw HttpError::badRequest("\"titles\" must be a JSON array of texts.");
            titles.push_back(title.get<std::string>());
        }
    }
    // How the client's table shows each field's numbers, and the fields
    // whose header shows a total: a document writes them so.
    const auto texts = [&req](const char *name) {
        std::vector<std::string> out;
        if (!QueryReading::of(req).has(name))
            return out;
        const auto parsed = JsonBody::parseValue(QueryReading::of(req).value(name));
        if (!parsed || !parsed->is_array())
            throw HttpError::badRequest(std::string("\"") + name + "\" must be a JSON array of texts.");
        for (const auto &item : *parsed) {
            if (!item.is_string())
                throw HttpError::badRequest(std::string("\"") + name + "\" must be a JSON array of texts.");
            out.push_back(item.get<std::string>());
        }
        return out;
    };
    const std::vector<std::string> formats = texts("formats");
    const std::vector<std::string> totaled = texts("totals");
    // The document's title: the list's, else the file's name.
    const std::string title
        = QueryReading::of(req).has("title") && !QueryReading::of(req).value("title").empty()
        ? QueryReading::of(req).value("title").substr(0, 200)
        : base;
    const std::string zone = m_companies.timeZone(scope.tenantId);
    // All but this pointer is captured by copy, because the job can run after the request and this
    // function are gone. The stores behind the pointer have to live as long as the job.
    auto work = [this, scope, request, total, format, base, zone, titles, formats, totaled, title](
                    JobContext &job) {
        const auto company = m_companies.of(scope.tenantId);
        ExportTable table;
        std::optional<CellText> shown;
        table.title = title;
        // The number of rows to expect, used for the progress. A total of 120 with an offset of
        // 100 and a limit of 50 gives 20; the inner minimum makes an offset past the end give 0
        // instead of a negative number.
        const std::int64_t wanted
            = request.limit > 0 ? std::min(request.limit, total - std::min(total, request.offset())) : total;
        ListRequest batch = request;
        // The text the rows hold, counted as they are read: a file holds at
        // least that much (a CSV exactly that, with its separators), so the
        // export stops as soon as it passes the cap instead of building a
        // file that would be refused.
        const std::size_t cap = m_jobs.caps().resultBytes;
        std::size_t text = 0;
        bool more = true;
        for (std::int64_t page = 1; more; ++page) {
            if (!job.proceed())
                return JobResult {};
            // Without a limit the whole list is read, page after page of batchRows; with one, the
            // single page asked for is read as it stands and the loop ends.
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
                    // This runs for each batch, but the columns are set up only once; otherwise
                    // the second batch would add them all again.
                    if (table.headers.empty())
                        for (const ListColumn &c : columns) {
                            // Titles and formats follow the order of the fields in the request, so
                            // the column is found there by name and not by its own position.
                            const auto field = std::find(request.fields.begin(), request.fields.end(), c.name);
                            const auto at = std::size_t(field - request.fields.begin());
                            // The titles count only when there is exactly one per field; otherwise
                            // they could land on the wrong columns. An empty title falls back to
                            // the column's own.
                            const bool titled = field != request.fields.end() && at < titles.size()
                                && titles.size() == request.fields.size() && !titles[at].empty();
                            table.headers.push_back(titled ? titles[at] : header(*scope.kind, c.name));
                            table.columns.push_back(c.type == FieldType::Date ? ExportTable::Column::Date
                                    : c.type == FieldType::DateTime           ? ExportTable::Column::DateTime
                                                                              : ExportTable::Column::Text);
                            const bool formatted = field != request.fields.end() && at < formats.size()
                                && formats.size() == request.fields.size();
                            table.formats.push_back(formatted ? formats[at] : std::string());
                            table.totals.push_back(
                                std::find(totaled.begin(), totaled.end(), c.name) != totaled.end());
                        }
                    // CellText needs the columns, which are first known here; it is then kept for
                    // the later batches.
                    if (!shown)
                        shown.emplace(*scope.kind, columns, zone);
                },
                [&](const std::vector<nlohmann::json> &values) {
                    std::vector<nlohmann::json> cells;
                    cells.reserve(values.size());
                    for (std::size_t i = 0; i < values.size(); ++i) {
                        cells.push_back(shown ? (*shown)(i, values[i]) : values[i]);
                        text += ExportTable::cellText(cells.back()).size() + 1;
                    }
                    table.rows.push_back(std::move(cells));
                    ++read;
                    // False once the text passes the cap; the check after the reading then ends
                    // the job with a 413.
                    return text <= cap;
                });
            if (text > cap)
                throw HttpError(413, JobQueue::tooLarge(cap));
            // A batch that is not full is the last one. If the rows fill the last batch exactly,
            // one more round reads none and ends the loop.
            more = more && read == std::size_t(batchRows);
            // Stops at 99, as the file is still to be written and the list may have grown since it
            // was counted. The check for 0 avoids a division by zero.
            if (wanted > 0)
                job.progress(int(std::min<std::int64_t>(99, std::int64_t(table.rows.size()) * 100 / wanted)));
        }
        // Asked once more before the writing, so that a job that should not go on does not build
        // its file.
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
    // 202, because the file does not exist yet; the client follows the job by its id.
    sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
    return true;
}

std::vector<RecordShape> ExportRoutes::shapes()
{
    // A list's export reads what the list reads.
    const ShapeHandler handler = extension();
    std::vector<RecordShape> shapes;
    const KindRegistry &kinds = m_store.kinds();
    for (const auto &kind : kinds.kinds()) {
        // An owned kind gets no route of its own here; it is reached below through the kinds that
        // name it as a child.
        if (kind->owned)
            continue;
        shapes.push_back({ "GET", kind->path + "/list/export/*", ShapeRights::kindView(), handler });
        for (const std::string &child : kind->children)
            if (kinds.findOwned(*kind, child))
                shapes.push_back({ "GET", kind->path + "/:id/" + child + "/list/export/*",
                    ShapeRights::kindView(), handler });
    }
    return shapes;
}

} // namespace localserver
