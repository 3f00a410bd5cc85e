// A report's rows show what their columns are drawn from, and no more than
// their reader may read of it. Each report the report paths start declares
// its columns: the record fields each member shows, or why it is the
// report's own; its rows leave the job's result masked by that declaration.
// The sweep runs every report of the catalogue as the administrator and as
// each demo user type who holds its right, over the demo's records.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"
#include "reports/ReportColumns.h"
#include "reports/ReportRoutes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>
#include <set>
#include <thread>

namespace localserver::test {
namespace {

// The demo server of these tables, with a form's post as a demo user.
class ReportRowsWorld : public DemoWorld
{
public:
    static ReportRowsWorld &get()
    {
        static ReportRowsWorld world;
        return world;
    }

private:
    ReportRowsWorld()
        : DemoWorld(4, true)
    { }
};

// The records a report lists by their ids ("ids"), and the items its page
// sends with them; a report of no row here takes the period alone.
struct ReportRowsChosen
{
    const char *report;
    const char *list; // the list whose records it is given
    const char *more;
};
constexpr ReportRowsChosen reportRowsChosen[] = {
    { "driver", "drivers/list?limit=1000&fields=id", "" },
    { "driver/charge", "drivers/list?limit=1000&fields=id", "" },
    { "toll", "drivers/list?limit=1000&fields=id", "&filterType=Drivers" },
    { "truck", "trucks/list?limit=1000&fields=id", "" },
    { "ifta", "trucks/list?limit=1000&fields=id", "" },
    { "mileage", "trucks/list?limit=1000&fields=id", "" },
    { "dispatch", "users/coordinators/short-list", "" },
};

// Where a member sits: its table ("fullReport/truckReport") and its name.
using ReportRowsPlace = std::pair<std::string, std::string>;

// Every member of a result, with the table it is a member of: the result's
// own ("") and those of the rows of each member that holds rows.
void reportRowsMembers(
    const nlohmann::json &value, const std::string &table, std::set<ReportRowsPlace> &places)
{
    if (value.is_array()) {
        for (const nlohmann::json &row : value)
            reportRowsMembers(row, table, places);
        return;
    }
    if (!value.is_object())
        return;
    for (const auto &[member, item] : value.items()) {
        places.insert({ table, member });
        if (item.is_object() || (item.is_array() && !item.empty() && item.front().is_object()))
            reportRowsMembers(item, table.empty() ? member : table + "/" + member, places);
    }
}

class ReportRowsSweep
{
public:
    explicit ReportRowsSweep(ReportRowsWorld &world)
        : m_world(world)
    {
        for (const RecordDispatch::Entry &entry : world.table().entries())
            if (entry.kind)
                m_kinds[entry.kind->owned
                        ? entry.shape.shape.substr(0, entry.shape.shape.find('/')) + "/" + entry.kind->path
                        : entry.kind->path]
                    = entry.kind;
    }

    const FieldSpec *fieldOf(const ReportSource &source) const
    {
        const auto kind = m_kinds.find(source.kind);
        return kind == m_kinds.end() ? nullptr : kind->second->field(source.field);
    }

    // Whether the caller may not read a field the column is drawn from by
    // a right the field has of its own (a driver's pay, whom a settlement
    // pays): the report's right stands for the views of the records it
    // sums up, its kinds' and its tabs'.
    bool hides(const Caller &caller, const ReportColumn &column) const
    {
        for (const ReportSource &source : column.from) {
            const auto kind = m_kinds.find(source.kind);
            const FieldSpec *field = fieldOf(source);
            if (!field)
                continue;
            const bool ownRight = !field->recordRights.rights.empty()
                || (field->readRight && field->readRight != kind->second->viewRight);
            if (ownRight && gate::hides(caller, *field))
                return true;
        }
        return false;
    }

    // The query of a report: a period of years around the company's today
    // and the records it lists.
    std::string queryOf(const std::string &report)
    {
        std::string query = "?dateFrom=" + dayOf(-3 * 365) + "&dateTo=" + dayOf(365);
        for (const ReportRowsChosen &chosen : reportRowsChosen) {
            if (report != chosen.report)
                continue;
            for (const nlohmann::json &record : DemoWorld::recordsOf(m_world.read(chosen.list)))
                query += "&ids=" + std::to_string(record.value("id", std::int64_t(0)));
            query += chosen.more;
        }
        return query;
    }

    // The report's rows as the user reads them; the refusal's status
    // (403: he holds no right to it) in `status`.
    nlohmann::json run(const std::string &user, const std::string &report, int &status)
    {
        const Reply started = m_world.send(user, "GET", "reports/" + report + queryOf(report));
        status = started.status;
        if (started.status != 202)
            return nullptr;
        const std::string result = "jobs/reports/" + started.json.value("jobId", "") + "/result";
        for (int attempt = 0; attempt < 3000; ++attempt) {
            const Reply reply = m_world.send(user, "GET", result);
            status = reply.status;
            if (reply.status != 409)
                return reply.status == 200 ? reply.json : nlohmann::json();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return nullptr;
    }

private:
    std::string dayOf(int days)
    {
        const std::time_t now
            = std::time_t(m_world.hook("GET", "/test/clock").json.value("now", std::int64_t(0)))
            + std::time_t(days) * 86400;
        char day[16];
        std::strftime(day, sizeof day, "%Y-%m-%d", std::gmtime(&now));
        return day;
    }

    ReportRowsWorld &m_world;
    std::map<std::string, const RecordKind *> m_kinds;
};

// Every report the paths start declares each member of its rows, drawn
// from fields the service has or its own for a reason; a new column no
// declaration names fails here.
TEST(ReportRows, EveryMemberOfEveryReportIsDeclared)
{
    ReportRowsWorld &world = ReportRowsWorld::get();
    ReportRowsSweep sweep(world);
    const std::vector<ReportRoutes::Report> catalogue = ReportRoutes::reports();
    ASSERT_FALSE(catalogue.empty());
    for (const ReportRoutes::Report &report : catalogue) {
        SCOPED_TRACE(report.name);
        const ReportColumns *columns = reportColumnsOf(report.name);
        ASSERT_TRUE(columns) << report.name << " declares no columns";
        for (const ReportColumn &column : columns->columns) {
            const std::string place = column.table + ":" + column.member;
            EXPECT_NE(column.from.empty(), column.own.empty())
                << place << " is both drawn and the report's own, or neither";
            for (const ReportSource &source : column.from)
                EXPECT_TRUE(sweep.fieldOf(source)) << place << " is drawn from " << source.kind << "."
                                                   << source.field << ", which is no field";
        }
        for (const ReportTotal &total : columns->totals)
            EXPECT_TRUE(total.member.empty() || columns->column(total.table, total.member))
                << "the summary's \"" << total.title << "\" names no column";
        int status = 0;
        const nlohmann::json rows = sweep.run(DemoWorld::northwindAdmin, report.name, status);
        ASSERT_EQ(status, 200) << rows.dump().substr(0, 300);
        std::set<ReportRowsPlace> places;
        reportRowsMembers(rows, "", places);
        // The demo gives every report rows to read.
        EXPECT_GT(places.size(), 2u) << rows.dump().substr(0, 300);
        for (const auto &[table, member] : places)
            EXPECT_TRUE(columns->column(table, member))
                << "\"" << member << "\" of " << (table.empty() ? "the rows" : table) << " is not declared";
    }
}

// As each demo user type who may open a report, its rows leave out every
// column drawn from a field he may not read (the value the administrator's
// rows show is in none of his), and keep every other.
TEST(ReportRows, NoRowShowsAFieldMaskedFromItsReader)
{
    ReportRowsWorld &world = ReportRowsWorld::get();
    ReportRowsSweep sweep(world);
    int opened = 0, masked = 0;
    for (const ReportRoutes::Report &report : ReportRoutes::reports()) {
        const ReportColumns *columns = reportColumnsOf(report.name);
        ASSERT_TRUE(columns) << report.name;
        int status = 0;
        const nlohmann::json all = sweep.run(DemoWorld::northwindAdmin, report.name, status);
        ASSERT_EQ(status, 200) << report.name;
        std::set<ReportRowsPlace> shown;
        reportRowsMembers(all, "", shown);
        for (const char *user : doorUsers) {
            const nlohmann::json rows = sweep.run(user, report.name, status);
            if (status == 403)
                continue; // no right to the report
            ASSERT_EQ(status, 200) << user << " " << report.name;
            ++opened;
            std::set<ReportRowsPlace> his;
            reportRowsMembers(rows, "", his);
            for (const ReportRowsPlace &place : shown) {
                const ReportColumn *column = columns->column(place.first, place.second);
                if (!column)
                    continue; // the test above names it
                const bool hidden = sweep.hides(world.callerOf(user), *column);
                masked += hidden ? 1 : 0;
                const std::string where = std::string(user) + " reads " + report.name + " "
                    + (place.first.empty() ? "" : place.first + ".") + place.second;
                if (hidden) {
                    EXPECT_FALSE(his.count(place)) << where << ", drawn from a field masked from him";
                } else {
                    EXPECT_TRUE(his.count(place)) << where << " not, though he reads what it is drawn from";
                }
            }
        }
    }
    EXPECT_GT(opened, 0);
    // Some report shows some user a column drawn from what he may not read.
    EXPECT_GT(masked, 0);
}

// A report's right shows what the report sums up of records its reader
// opens nowhere else (the states' miles of the legs, a truck's tolls): an
// administrator who gives the IFTA report to the safety desk gives it the
// states' miles and taxes. A field guarded by a right of its own stays his
// in every window: the truck report tells no one without the drivers' pay
// data what the drivers were paid.
TEST(ReportRows, AReportsRightShowsWhatItSumsUpAndNoFieldOfARightOfItsOwn)
{
    ReportRowsWorld &world = ReportRowsWorld::get();
    ReportRowsSweep sweep(world);
    const auto holds = [](const nlohmann::json &rows, const std::string &table, const std::string &member) {
        std::set<ReportRowsPlace> places;
        reportRowsMembers(rows, "", places);
        return places.count({ table, member }) > 0;
    };
    struct Case
    {
        const char *user;
        const char *report;
        const char *table;
        const char *member;
        bool shown;
    };
    const Case cases[] = {
        { "safety@northwind.example.com", "ifta", "fullReport/truckReport", "state", true },
        { "safety@northwind.example.com", "ifta", "fullReport/truckReport", "distanceDriven", true },
        { "safety@northwind.example.com", "ifta", "fullReport/truckReport", "tax", true },
        { "trial@northwind.example.com", "truck", "shortReport", "tollsAll", true },
        { "accounting@northwind.example.com", "truck", "fullReport", "paycheck", false },
        { "accounting@northwind.example.com", "truck", "shortReport", "profit", false },
    };
    for (const Case &c : cases) {
        int status = 0;
        const nlohmann::json all = sweep.run(DemoWorld::northwindAdmin, c.report, status);
        ASSERT_EQ(status, 200) << c.report;
        ASSERT_TRUE(holds(all, c.table, c.member)) << c.report << " " << c.table << "." << c.member;
        const nlohmann::json rows = sweep.run(c.user, c.report, status);
        ASSERT_EQ(status, 200) << c.user << " " << c.report;
        EXPECT_EQ(holds(rows, c.table, c.member), c.shown)
            << c.user << " " << c.report << " " << c.table << "." << c.member;
    }
    // (The safety desk opens no leg of an order.)
    const Reply legs = world.send("safety@northwind.example.com", "GET",
        "orders/" + world.keyed("{orders:orderNumber=NW-1020}") + "/movements");
    EXPECT_EQ(legs.status, 403) << legs.body.substr(0, 200);
}

// The summary of a user's last report names a total as its column is
// shown: not one drawn from what he may not read (a truck's profit, which
// the drivers' pay makes, to whom may not read the drivers' pay), and every
// other, for each report and each demo user type who opens it.
TEST(ReportRows, TheSummaryNamesTheTotalsOfTheColumnsItsReaderReads)
{
    ReportRowsWorld &world = ReportRowsWorld::get();
    ReportRowsSweep sweep(world);
    const std::string pdf = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                            "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                            "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]>>endobj\n"
                            "trailer<</Root 1 0 R>>\n%%EOF\n";
    std::vector<std::string> users = { DemoWorld::northwindAdmin };
    users.insert(users.end(), std::begin(doorUsers), std::end(doorUsers));
    int named = 0, left = 0;
    for (const ReportRoutes::Report &report : ReportRoutes::reports()) {
        const ReportColumns *columns = reportColumnsOf(report.name);
        ASSERT_TRUE(columns) << report.name;
        for (const std::string &user : users) {
            int status = 0;
            sweep.run(user, report.name, status);
            if (status == 403)
                continue;
            ASSERT_EQ(status, 200) << user << " " << report.name;
            const Reply summary
                = world.form(user, "reports/summary", { { "file", pdf, "report.pdf", "application/pdf" } });
            ASSERT_EQ(summary.status, 200) << summary.body;
            const std::string text = summary.json.value("summary", "");
            for (const ReportTotal &total : columns->totals) {
                const ReportColumn *column = columns->column(total.table, total.member);
                const bool hidden = column && sweep.hides(world.callerOf(user), *column);
                const bool shown = text.find("| " + std::string(total.title) + " |") != std::string::npos;
                (hidden ? left : named) += 1;
                EXPECT_EQ(shown, !hidden)
                    << user << "'s summary of " << report.name << " and its \"" << total.title << "\":\n"
                    << text;
            }
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_GT(left, 0);
}

} // namespace
} // namespace localserver::test
