#include "app/Server.h"
#include "demo/DemoWriter.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace localserver::test {
namespace {

// Every table's rows by id, each row's values with what the day decides
// masked: dates and times, week days, and what is random on every seeding
// (sealed secrets, stored files' keys, password hashes).
using DemoAnyDayTables = std::map<std::string, std::map<std::string, std::string>>;

std::string demoAnyDayMasked(const std::string &value)
{
    static const std::regex dates(
        R"(\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?)?)");
    static const std::regex weekDay("Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday");
    static const std::regex random(R"([A-Za-z0-9+/=]{32,}|\$argon2.*)");
    if (std::regex_match(value, weekDay))
        return "<week day>";
    if (std::regex_match(value, random))
        return "<random>";
    return std::regex_replace(value, dates, "<date>");
}

DemoAnyDayTables demoAnyDayRows(const std::filesystem::path &file)
{
    sqlite3 *db = nullptr;
    DemoAnyDayTables rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    const auto each = [db](const std::string &sql, const auto &row) {
        sqlite3_stmt *statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
        sqlite3_finalize(statement);
    };
    std::vector<std::string> tables;
    each("SELECT name FROM sqlite_master WHERE type = 'table' AND sql NOT LIKE 'CREATE VIRTUAL%'"
         " AND name NOT LIKE '%\\_span\\_%' ESCAPE '\\'",
        [&](sqlite3_stmt *s) {
            tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        });
    for (const std::string &table : tables) {
        bool hasId = false;
        each("SELECT name FROM pragma_table_info('" + table + "')", [&](sqlite3_stmt *s) {
            hasId = hasId || std::string(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) == "id";
        });
        if (!hasId)
            continue;
        auto &byId = rows[table];
        each("SELECT * FROM \"" + table + "\" ORDER BY id", [&](sqlite3_stmt *s) {
            std::string shown;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                shown += sqlite3_column_name(s, c);
                shown += '=';
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_NULL:
                    shown += "null";
                    break;
                case SQLITE_BLOB:
                    shown += "<" + std::to_string(sqlite3_column_bytes(s, c)) + " bytes>";
                    break;
                case SQLITE_INTEGER:
                    // A moment in milliseconds is a time of the day seeded.
                    shown += sqlite3_column_int64(s, c) > 100000000000LL
                        ? std::string("<time>")
                        : std::to_string(sqlite3_column_int64(s, c));
                    break;
                default:
                    shown += demoAnyDayMasked(reinterpret_cast<const char *>(sqlite3_column_text(s, c)));
                }
                shown += "; ";
            }
            byId[reinterpret_cast<const char *>(sqlite3_column_text(s, 0))] = shown;
        });
    }
    sqlite3_close(db);
    return rows;
}

// The demo as the service seeds it when it starts at `at` (none: now), in a
// data folder of its own.
// The rows of one query, each row its values as text.
using DemoAnyDayQueryRows = std::vector<std::vector<std::string>>;

DemoAnyDayQueryRows demoAnyDayQuery(const std::filesystem::path &file, const std::string &sql)
{
    DemoAnyDayQueryRows rows;
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, c));
                row.emplace_back(text ? text : "");
            }
            rows.push_back(std::move(row));
        }
    else
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// What the story's dates decide, as seeded: Tom Becker's lease weeks, the
// end of his leg of NW-1016, Samuel Reed's time off and the week day his
// insurance falls on.
struct DemoAnyDayStory
{
    DemoAnyDayQueryRows leaseWeeks, nw1016, timeOff, insuranceDay;
};

struct DemoAnyDaySeeding
{
    DemoAnyDayTables rows;
    DemoAnyDayStory story;
    std::string today; // Northwind's
};

DemoAnyDaySeeding demoAnyDaySeeded(const std::optional<std::string> &at)
{
    static int made = 0;
    const auto folder = std::filesystem::temp_directory_path()
        / ("ferrow-demoanyday-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    ServerOptions o;
    o.port = 0;
    o.dataDir = folder;
    o.demo = true;
    o.testHooks = true;
    o.hashCost = PasswordHasher::Cost::Minimum;
    if (at)
        o.startAt = *datetime::parseDateTime(*at, 0) / 1000;
    {
        Server seeded(o);
    }
    const auto file = folder / "localserver.sqlite3";
    DemoAnyDaySeeding seeding;
    seeding.rows = demoAnyDayRows(file);
    seeding.today
        = TimeZone::localDate("America/Chicago", o.startAt.value_or(std::int64_t(std::time(nullptr))));
    seeding.story.leaseWeeks = demoAnyDayQuery(file,
        "SELECT substr(date, 1, 10) FROM rec_charges WHERE description LIKE 'Truck 103 lease%' ORDER BY "
        "date");
    seeding.story.nw1016 = demoAnyDayQuery(file,
        "SELECT substr(m.\"dateTo\", 1, 10) FROM rec_movements m JOIN rec_orders o ON m.\"ownerKind\" = "
        "'orders'"
        " AND o.id = m.\"ownerId\" JOIN rec_drivers d ON d.id = m.\"driverId\""
        " WHERE o.\"orderNumber\" = 'NW-1016' AND d.\"lastName\" = 'Becker' AND m.status = 'Loaded'");
    seeding.story.timeOff = demoAnyDayQuery(file,
        "SELECT p.\"dateFrom\", p.\"dateTo\" FROM rec_pto p JOIN rec_drivers d ON p.\"ownerKind\" = 'drivers'"
        " AND d.id = p.\"ownerId\" WHERE d.\"lastName\" = 'Reed' AND p.comments = 'Vacation'");
    seeding.story.insuranceDay = demoAnyDayQuery(file,
        "SELECT \"deductionDay\" FROM rec_recurring_charges WHERE description = 'Occupational insurance'");
    std::filesystem::remove_all(folder);
    return seeding;
}

// Tom's five lease weeks end today, the last holding his leg of NW-1016; a
// day of Samuel's insurance falls in his time off.
void demoAnyDayTellsTheStory(const DemoAnyDaySeeding &seeded, const std::string &day)
{
    const DemoAnyDayStory &story = seeded.story;
    ASSERT_EQ(story.leaseWeeks.size(), 5u) << day;
    EXPECT_EQ(story.leaseWeeks.back()[0], seeded.today) << day;
    ASSERT_EQ(story.nw1016.size(), 1u) << day;
    EXPECT_GT(story.nw1016[0][0], story.leaseWeeks[3][0]) << day;
    EXPECT_LE(story.nw1016[0][0], story.leaseWeeks[4][0]) << day;
    ASSERT_EQ(story.timeOff.size(), 1u) << day;
    ASSERT_EQ(story.insuranceDay.size(), 1u) << day;
    const auto from = datetime::parseDateTime(story.timeOff[0][0], 0);
    const auto to = datetime::parseDateTime(story.timeOff[0][1], 0);
    ASSERT_TRUE(from && to) << day;
    bool dueOff = false;
    for (std::int64_t ms = *from; ms <= *to; ms += 86400000)
        dueOff = dueOff
            || DemoWriter::weekDayOf(datetime::civilFromDays(ms / 86400000)) == story.insuranceDay[0][0];
    EXPECT_TRUE(dueOff) << day << ": " << story.insuranceDay[0][0];
}

} // namespace

// The demo tells one story on any day: seeded on a month's or a year's last
// day, a leap day, a Sunday or the companies' late evening (already tomorrow
// in UTC), every record has the same id, and the same fields but for its
// dates and week days, as on the day of the first seeding; and what its
// dates decide holds.
TEST(DemoAnyDay, EveryRecordHasTheSameIdOnEveryDay)
{
    const DemoAnyDaySeeding seeding = demoAnyDaySeeded("2027-01-02T10:00:00Z");
    const DemoAnyDayTables &first = seeding.rows;
    demoAnyDayTellsTheStory(seeding, "2027-01-02");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(first.at("rec_charges").empty());
    for (const std::optional<std::string> &at : std::initializer_list<std::optional<std::string>> {
             "2027-01-31T10:00:00Z", "2027-02-28T10:00:00Z", "2027-12-31T23:30:00-06:00",
             "2027-12-31T23:30:00-07:00", "2028-02-29T12:00:00Z", "2027-07-04T18:00:00Z", std::nullopt }) {
        const std::string day = at.value_or("today");
        const DemoAnyDaySeeding seeded = demoAnyDaySeeded(at);
        const DemoAnyDayTables &other = seeded.rows;

        demoAnyDayTellsTheStory(seeded, day);

        for (const auto &[table, rows] : first) {
            const auto found = other.find(table);
            ASSERT_NE(found, other.end()) << table << " on " << day;
            EXPECT_EQ(rows.size(), found->second.size()) << table << " on " << day;
            int shown = 0;
            for (const auto &[id, row] : rows) {
                const auto same = found->second.find(id);
                const std::string there = same == found->second.end() ? "(none)" : same->second;
                if (there != row && shown++ < 3)
                    ADD_FAILURE() << table << " " << id << " on " << day << ":\n  " << there
                                  << "\nand on 2027-01-02:\n  " << row;
            }
        }
    }
}

} // namespace localserver::test
