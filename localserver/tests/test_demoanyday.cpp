#include "app/Server.h"
#include "util/DateTimeText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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
using SeededRows = std::map<std::string, std::map<std::string, std::string>>;

std::string demoAnyDayMasked(const std::string &value)
{
    static const std::regex dates(R"(\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?)?)");
    static const std::regex weekDay("Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday");
    static const std::regex random(R"([A-Za-z0-9+/=]{32,}|\$argon2.*)");
    if (std::regex_match(value, weekDay))
        return "<week day>";
    if (std::regex_match(value, random))
        return "<random>";
    return std::regex_replace(value, dates, "<date>");
}

SeededRows demoAnyDayRows(const std::filesystem::path &file)
{
    sqlite3 *db = nullptr;
    SeededRows rows;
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
        [&](sqlite3_stmt *s) { tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))); });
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
SeededRows demoAnyDaySeeded(const std::optional<std::string> &at)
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
    SeededRows rows = demoAnyDayRows(folder / "localserver.sqlite3");
    std::filesystem::remove_all(folder);
    return rows;
}

} // namespace

// The demo tells one story on any day: seeded on a month's or a year's last
// day, a leap day, a Sunday or the companies' late evening (already tomorrow
// in UTC), every record has the same id, and the same fields but for its
// dates and week days, as on the day of the first seeding.
TEST(DemoAnyDay, EveryRecordHasTheSameIdOnEveryDay)
{
    const SeededRows first = demoAnyDaySeeded("2027-01-02T10:00:00Z");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(first.at("rec_charges").empty());
    for (const std::optional<std::string> &at : std::initializer_list<std::optional<std::string>> {
             "2027-01-31T10:00:00Z", "2027-02-28T10:00:00Z", "2027-12-31T23:30:00-06:00",
             "2027-12-31T23:30:00-07:00", "2028-02-29T12:00:00Z", "2027-07-04T18:00:00Z", std::nullopt }) {
        const std::string day = at.value_or("today");
        const SeededRows other = demoAnyDaySeeded(at);
        for (const auto &[table, rows] : first) {
            const auto found = other.find(table);
            ASSERT_NE(found, other.end()) << table << " on " << day;
            EXPECT_EQ(rows.size(), found->second.size()) << table << " on " << day;
            int shown = 0;
            for (const auto &[id, row] : rows) {
                const auto same = found->second.find(id);
                const std::string there = same == found->second.end() ? "(none)" : same->second;
                if (there != row && shown++ < 3)
                    ADD_FAILURE() << table << " " << id << " on " << day << ":\n  " << there << "\nand on 2027-01-02:\n  "
                                  << row;
            }
        }
    }
}

} // namespace localserver::test
