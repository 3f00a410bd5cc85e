#include "PdfText.h"
#include "RecordTest.h"
#include "exports/ExportTable.h"
#include "imports/XlsxReader.h"

namespace localserver::test {
namespace {

class Exports : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // Their credit limits: a number of the record's own.
        storeAsService("customers",
            { { { "name", "Export, Inc." }, { "state", "IL" }, { "creditLimit", 10 } },
                { { "name", "Second \"Quoted\"" }, { "state", "TX" }, { "creditLimit", 2.5 } } });
    }

    // Starts an export of the seeded customers; the 202 reply.
    Reply start(const std::string &format, bool otherCompany = false)
    {
        return get("customers/list/export/" + format,
            { { "fields", "name,state,creditLimit" }, { "sort", "name||ASC" },
                { "fileName", "Customers May" },
                { "search",
                    R"({"$or": [{"name": {"$starts": "Export"}}, {"name": {"$starts": "Second"}}]})" } },
            otherCompany);
    }

    static bool hasEvent(
        const nlohmann::json &events, int action, const std::string &jobId, int progress = -1)
    {
        for (const auto &e : events)
            if (e["action"] == action && e["data"].value("id", "") == jobId
                && (progress < 0 || e["data"].value("progress", -1) == progress))
                return true;
        return false;
    }

    void hold(bool on) { client().post("/test/jobs", { { "hold", on } }); }
};

struct FormatCase
{
    const char *format;
    const char *contentType;
    const char *start; // the file's first bytes
};

class ExportFormats : public Exports, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(ExportFormats, RunAsJobsThatReportProgressAndHandOverTheFile)
{
    const std::int64_t after = lastEventId("northwind");
    const Reply started = start(GetParam().format);
    ASSERT_EQ(started.status, 202) << started.body;
    const std::string jobId = started.json.value("jobId", "");
    EXPECT_EQ(started.json["queueName"], "exports");
    ASSERT_FALSE(jobId.empty());

    const auto events
        = eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
    ASSERT_TRUE(hasEvent(events, 1131, jobId)) << events.dump();
    // Progress events come first, the last of them 100, then the end.
    std::vector<int> progress;
    for (const auto &e : events) {
        if (e["data"].value("id", "") != jobId)
            continue;
        if (e["action"] == 1130)
            progress.push_back(e["data"]["progress"]);
        else
            EXPECT_EQ(e["action"], 1131);
    }
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(events.back()["action"], 1131);

    const Reply file = get("jobs/exports/" + jobId + "/result");
    ASSERT_EQ(file.status, 200);
    EXPECT_EQ(file.headers.find("Content-Type")->second, GetParam().contentType);
    EXPECT_EQ(file.headers.find("Content-Disposition")->second,
        std::string("attachment; filename=\"Customers May.") + GetParam().format + "\"");
    EXPECT_EQ(file.body.rfind(GetParam().start, 0), 0u) << file.body.substr(0, 40);
}

const FormatCase formats[] = {
    { "csv", "text/csv; charset=utf-8",
        "Name,State,Credit limit\r\n\"Export, Inc.\",IL,10\r\n\"Second \"\"Quoted\"\"\",TX,2.5\r\n" },
    { "xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "PK" },
    { "pdf", "application/pdf", "%PDF-1.4" },
};

INSTANTIATE_TEST_SUITE_P(Formats, ExportFormats, ::testing::ValuesIn(formats),
    [](const auto &info) { return std::string(info.param.format); });

// An export holds what the client's table shows: the columns' titles, and
// keys, flags and date-times as words, "Yes"/"No" and the company's
// wall-clock time (Northwind keeps Chicago time).
TEST_F(Exports, CellsAndTitlesAreWhatTheTableShows)
{
    storeAsService("orders",
        { { { "orderNumber", "EXP-1" }, { "pickupName", "Joliet Yard" }, { "status", "InProgress" },
            { "ltl", true }, { "shipperDateFrom", "2026-12-22T05:30:00Z" } } });
    const std::int64_t after = lastEventId("northwind");
    const Reply started = get("orders/list/export/csv",
        { { "fields", "orderNumber,pickupName,status,ltl,tonu,shipperDateFrom" }, { "fileName", "Orders" },
            { "search", R"({"orderNumber": {"$eq": "EXP-1"}})" } });
    ASSERT_EQ(started.status, 202) << started.body;
    const std::string jobId = started.json.value("jobId", "");
    eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
    const Reply file = get("jobs/exports/" + jobId + "/result");
    ASSERT_EQ(file.status, 200);
    EXPECT_EQ(file.body,
        "Order,Shipper,Status,LTL,TONU,Scheduled Pickup From\r\n"
        "EXP-1,Joliet Yard,In Progress,Yes,No,12/21/2026 23:30\r\n")
        << file.body;
}

// The client's status choice names the status by number, alone or in an Or
// with a text: the export holds the rows the list shows for that filter.
TEST_F(Exports, AStatusFilterExportsTheRowsTheListShows)
{
    storeAsService("orders",
        { { { "orderNumber", "EXS-1" }, { "status", "Delivered" } },
            { { "orderNumber", "EXS-2" }, { "status", "InProgress" } },
            { { "orderNumber", "EXS-3" }, { "status", "Assigned" } } });
    const std::string mine = R"({"orderNumber": {"$starts": "EXS-"}})";
    for (const std::string &filter : { std::string(R"({"status": {"$eq": "3"}})"),
             std::string(R"({"$or": [{"status": {"$eq": "3"}}, {"status": {"$eq": 2}}]})"),
             std::string(R"({"$or": [{"status": {"$eq": "1"}}, {"orderNumber": {"$cont": "S-1"}}]})") }) {
        const std::string search = R"({"$and": [)" + mine + "," + filter + "]}";
        const Reply list = get("orders/list", { { "fields", "orderNumber" }, { "sort", "orderNumber||ASC" }, { "search", search } });
        ASSERT_EQ(list.status, 200) << list.body;
        std::string expected = "Order\r\n";
        for (const std::string &number : values(list.json["items"], "orderNumber"))
            expected += number + "\r\n";
        EXPECT_GT(list.json["items"].size(), 0u) << filter;
        const std::int64_t after = lastEventId("northwind");
        const Reply started = get("orders/list/export/csv",
            { { "fields", "orderNumber" }, { "sort", "orderNumber||ASC" }, { "fileName", "Orders" }, { "search", search } });
        ASSERT_EQ(started.status, 202) << started.body;
        const std::string jobId = started.json.value("jobId", "");
        eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
        EXPECT_EQ(get("jobs/exports/" + jobId + "/result").body, expected) << filter;
    }
}

// A workbook keeps dates as dates (a reader sees a date, not text) and
// phones as the table shows them; a PDF list cuts neither a cell nor its
// title.
TEST_F(Exports, FilesHoldWhatTheTableShows)
{
    storeAsService("orders",
        { { { "orderNumber", "EXP-2" }, { "pickupName", "Gulf Coast Chemicals Incorporated of Baton Rouge" },
            { "coordinatorPhone", "773-555-0142" }, { "shipperDateFrom", "2026-12-22T05:30:00Z" },
            { "pickupDate", "2026-12-22" } } });
    const auto exported = [&](const std::string &format) {
        const std::int64_t after = lastEventId("northwind");
        const Reply started = get("orders/list/export/" + format,
            { { "fields", "orderNumber,pickupName,coordinatorPhone,shipperDateFrom,pickupDate" },
                { "fileName", "Orders List of the Week" },
                { "search", R"({"orderNumber": {"$eq": "EXP-2"}})" } });
        const std::string jobId = started.json.value("jobId", "");
        eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
        return get("jobs/exports/" + jobId + "/result").body;
    };
    const auto rows = XlsxReader::read(exported("xlsx"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (XlsxReader::Row { "EXP-2", "Gulf Coast Chemicals Incorporated of Baton Rouge",
                           "+1 773 555 0142", "2026-12-21 23:30:00", "2026-12-22" }));

    const std::string text = flatText(pdfText(exported("pdf")));
    for (const char *whole : { "Orders List of the Week", "Gulf Coast Chemicals Incorporated of Baton Rouge",
             "+1 773 555 0142", "12/21/2026 23:30", "Scheduled Pickup From" })
        EXPECT_NE(text.find(whole), std::string::npos) << whole << " in: " << text;
}

// A PDF list writes its numbers as the table shows them, money as "$12.40",
// prints under a header the column's total over the file's rows when the
// table's header shows one, and takes the list's title; the CSV keeps the
// numbers. The tolls are seeded here.
TEST_F(Exports, APdfListShowsMoneyTotalsAndItsTitle)
{
    seed("tolls",
        { { { "transponder", "EXP-TAG-1" }, { "plaza", "Export Plaza" }, { "amount", 12.4 } },
            { { "transponder", "EXP-TAG-1" }, { "plaza", "Export Plaza" }, { "amount", 1450 } },
            { { "transponder", "EXP-TAG-1" }, { "plaza", "Export Plaza" }, { "amount", -2.5 } } });
    const auto exported = [&](const std::string &format, const httplib::Params &extra) {
        httplib::Params query { { "fields", "transponder,amount" }, { "titles", R"(["Transponder", "Amount"])" },
            { "fileName", "tolls-export" }, { "sort", "amount||ASC" },
            { "search", R"({"transponder": {"$eq": "EXP-TAG-1"}})" } };
        query.insert(extra.begin(), extra.end());
        const std::int64_t after = lastEventId("northwind");
        const Reply started = get("tolls/list/export/" + format, query);
        EXPECT_EQ(started.status, 202) << started.body;
        const std::string jobId = started.json.value("jobId", "");
        eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
        return get("jobs/exports/" + jobId + "/result").body;
    };
    const httplib::Params shown { { "formats", R"(["", "money:2"])" }, { "totals", R"(["amount"])" },
        { "title", "Tolls Transactions" } };
    const std::string text = flatText(pdfText(exported("pdf", shown)));
    for (const char *whole : { "Tolls Transactions", "Amount Total: $1,459.90", "$-2.50", "$12.40", "$1,450.00" })
        EXPECT_NE(text.find(whole), std::string::npos) << whole << " in: " << text;
    EXPECT_EQ(text.find("tolls-export"), std::string::npos) << text;
    EXPECT_EQ(text.find(" 12.4 "), std::string::npos) << text;
    // Without them, as before: the file's name and the numbers as written.
    const std::string plain = flatText(pdfText(exported("pdf", {})));
    EXPECT_NE(plain.find("tolls-export"), std::string::npos) << plain;
    EXPECT_NE(plain.find("1450"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Total:"), std::string::npos) << plain;
    const std::string csv = exported("csv", shown);
    EXPECT_NE(csv.find("EXP-TAG-1,12.4"), std::string::npos) << csv;
    EXPECT_EQ(get("tolls/list/export/pdf", { { "formats", "[1]" } }).status, 400);
}

// The headers read as the client's table says them when it sends its titles.
TEST_F(Exports, HeadersAreTheTablesTitles)
{
    const std::int64_t after = lastEventId("northwind");
    const Reply started = get("customers/list/export/csv",
        { { "fields", "id,name,city" }, { "titles", R"(["ID", "Customer", "City"])" },
            { "search", R"({"name": {"$eq": "Export, Inc."}})" } });
    ASSERT_EQ(started.status, 202) << started.body;
    const std::string jobId = started.json.value("jobId", "");
    eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
    const std::string csv = get("jobs/exports/" + jobId + "/result").body;
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "ID,Customer,City") << csv;
    EXPECT_EQ(get("customers/list/export/csv", { { "titles", "[1]" } }).status, 400);
}

// A list wider than the page wraps its cells; every word stays.
TEST(PdfListExport, WideListsWrapInsteadOfCutting)
{
    ExportTable table;
    table.title = "Customers of the whole region with their complete addresses";
    for (int c = 0; c < 14; ++c)
        table.headers.push_back("Column number " + std::to_string(c));
    table.rows.push_back({});
    for (int c = 0; c < 14; ++c)
        table.rows.back().push_back("Cell" + std::to_string(c) + " holds rather long words");
    const std::string text = flatText(pdfText(PdfExport::write(table)));
    EXPECT_NE(text.find(table.title), std::string::npos) << text;
    for (int c = 0; c < 14; ++c)
        EXPECT_NE(text.find("Cell" + std::to_string(c) + " holds"), std::string::npos) << c << ": " << text;
    EXPECT_EQ(text.find("Cell1 holds rather long words Cell"), std::string::npos) << "cells ran together";
}

TEST_F(Exports, CancelStopsARunningJobAndFreesItsFile)
{
    hold(true);
    const std::int64_t after = lastEventId("northwind");
    const Reply started = start("csv");
    const std::string jobId = started.json.value("jobId", "");
    // The job has begun (progress 0) and waits at its next step.
    eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1130, jobId, 0); });
    EXPECT_EQ(send("DELETE", "jobs/exports/" + jobId).status, 204);
    hold(false);
    EXPECT_EQ(get("jobs/exports/" + jobId + "/result").status, 404);
    EXPECT_EQ(send("DELETE", "jobs/exports/" + jobId).status, 404);

    // A job started later ends; the cancelled one never reported an end.
    const std::string later = start("csv").json.value("jobId", "");
    const auto events
        = eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, later); });
    EXPECT_TRUE(hasEvent(events, 1131, later));
    EXPECT_FALSE(hasEvent(events, 1131, jobId)) << events.dump();
}

TEST_F(Exports, CancelAfterTheEndFreesTheFile)
{
    const std::int64_t after = lastEventId("northwind");
    const std::string jobId = start("pdf").json.value("jobId", "");
    eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
    const auto held = client().post("/test/jobs", { { "hold", false } }).json["heldResults"].get<int>();
    EXPECT_EQ(get("jobs/exports/" + jobId + "/result").status, 200);
    EXPECT_EQ(send("DELETE", "jobs/exports/" + jobId).status, 204);
    EXPECT_EQ(get("jobs/exports/" + jobId + "/result").status, 404);
    EXPECT_EQ(client().post("/test/jobs", { { "hold", false } }).json["heldResults"], held - 1);
}

TEST_F(Exports, JobsBelongToTheirCompany)
{
    const std::int64_t blueAfter = lastEventId("bluecanyon");
    const std::int64_t after = lastEventId("northwind");
    const std::string jobId = start("csv").json.value("jobId", "");
    eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
    EXPECT_EQ(get("jobs/exports/" + jobId + "/result", {}, true).status, 404);
    EXPECT_EQ(send("DELETE", "jobs/exports/" + jobId, nullptr, true).status, 404);
    EXPECT_EQ(get("jobs/exports/" + jobId + "/result").status, 200);
    EXPECT_EQ(lastEventId("bluecanyon"), blueAfter);
}

TEST_F(Exports, AUserAndACompanyHoldAtMostTheirCapOfUnfinishedJobs)
{
    // The workers wait at their first step, so nothing ends meanwhile.
    hold(true);
    std::vector<std::string> jobs;
    for (int i = 0; i < 8; ++i) {
        const Reply started = start("csv");
        ASSERT_EQ(started.status, 202) << i << started.body;
        jobs.push_back(started.json.value("jobId", ""));
    }
    const Reply refused = start("pdf");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.json.value("message", ""),
        "You have 8 jobs waiting or running already; wait for one to end or cancel it.");
    // Another company's export is taken at once, and waits for no flood of this one's.
    const Reply other = start("csv", true);
    EXPECT_EQ(other.status, 202) << other.body;
    // A cancelled job frees its place.
    EXPECT_EQ(send("DELETE", "jobs/exports/" + jobs.back()).status, 204);
    EXPECT_EQ(start("csv").status, 202);
    hold(false);
}

TEST_F(Exports, BadQueriesAreRefusedBeforeAnyJob)
{
    const std::int64_t after = lastEventId("northwind");
    EXPECT_EQ(get("customers/list/export/docx").status, 400);
    EXPECT_EQ(get("customers/list/export/csv", { { "fields", "name,secretColumn" } }).status, 400);
    EXPECT_EQ(
        get("customers/list/export/csv", { { "search", R"({"name": {"$insql": "SELECT 1"}})" } }).status,
        400);
    EXPECT_EQ(lastEventId("northwind"), after);
}

// A service whose export files are capped at 1,000 bytes each and together.
class CappedExports : public Exports
{
protected:
    static constexpr std::size_t cap = 1000;

    ServerOptions options() const override
    {
        ServerOptions o = Exports::options();
        o.maxExportBytes = cap;
        o.maxKeptExportBytes = cap;
        return o;
    }

    // Starts an export and waits for its end; its job id.
    std::string finished(const std::string &format)
    {
        const std::int64_t after = lastEventId("northwind");
        const std::string jobId = start(format).json.value("jobId", "");
        EXPECT_FALSE(jobId.empty()) << format;
        eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
        return jobId;
    }
};

TEST_F(CappedExports, AFileOverItsCapIsRefusedAndTheOldestGoFirst)
{
    // A file over the cap of one export: 413 with its sentence, nothing kept.
    const Reply large = get("jobs/exports/" + finished("pdf") + "/result");
    EXPECT_EQ(large.status, 413) << large.body.substr(0, 200);
    EXPECT_EQ(large.message(), "The file is larger than 1000 bytes; narrow the list or choose fewer columns.");

    // Small files until they no longer fit together: the oldest is gone
    // (410, with its sentence), the newest is there.
    const std::string first = finished("csv");
    const Reply kept = get("jobs/exports/" + first + "/result");
    ASSERT_EQ(kept.status, 200);
    ASSERT_GT(kept.body.size(), 0u);
    ASSERT_LE(kept.body.size(), cap);
    std::string newest;
    for (std::size_t total = kept.body.size(); total <= cap; total += kept.body.size())
        newest = finished("csv");
    const Reply gone = get("jobs/exports/" + first + "/result");
    EXPECT_EQ(gone.status, 410) << gone.body;
    EXPECT_EQ(gone.message(), "Its file was removed to make room for newer ones; export again.");
    EXPECT_EQ(get("jobs/exports/" + newest + "/result").body, kept.body);
}

// A service whose exports may hold 16 KB, with two customers of 20 KB notes
// each: an export stops as soon as the text it reads passes the cap, before
// it builds a file, whatever the format (a workbook of those notes would
// compress to a few kilobytes, and is refused all the same).
class TextCappedExports : public Exports
{
protected:
    static constexpr std::size_t cap = 16 * 1024;

    ServerOptions options() const override
    {
        ServerOptions o = Exports::options();
        o.maxExportBytes = cap;
        return o;
    }

    void SetUp() override
    {
        Exports::SetUp();
        seed("customers",
            { { { "name", "Long notes A" }, { "comments", std::string(20000, 'n') } },
                { { "name", "Long notes B" }, { "comments", std::string(20000, 'n') } } });
    }

    // The answer to the result of an export of the two, once it ended.
    Reply exported(const std::string &format, const std::string &fields)
    {
        const std::int64_t after = lastEventId("northwind");
        const Reply started = get("customers/list/export/" + format,
            { { "fields", fields }, { "search", R"({"name": {"$starts": "Long notes"}})" } });
        const std::string jobId = started.json.value("jobId", "");
        EXPECT_FALSE(jobId.empty()) << started.body;
        eventsUntil("northwind", after, [&](const nlohmann::json &e) { return hasEvent(e, 1131, jobId); });
        return get("jobs/exports/" + jobId + "/result");
    }
};

struct TextCapCase
{
    const char *format;
    const char *fields;
    int status;
};

const TextCapCase textCapCases[] = {
    { "csv", "name,comments", 413 },
    { "xlsx", "name,comments", 413 },
    { "pdf", "name,comments", 413 },
    { "csv", "name", 200 },
    { "xlsx", "name", 200 },
};

TEST_F(TextCappedExports, AnExportStopsOnceItsTextPassesTheCap)
{
    for (const TextCapCase &c : textCapCases) {
        SCOPED_TRACE(std::string(c.format) + " of " + c.fields);
        const Reply result = exported(c.format, c.fields);
        EXPECT_EQ(result.status, c.status) << result.body.substr(0, 200);
        if (c.status == 413) {
            EXPECT_EQ(result.message(),
                "The file is larger than 16384 bytes; narrow the list or choose fewer columns.");
        } else {
            EXPECT_LE(result.body.size(), cap);
        }
    }
}

} // namespace
} // namespace localserver::test
