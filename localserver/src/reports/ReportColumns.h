#pragma once

#include "records/RecordShape.h"

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// A record field a report's column shows: its value, or a figure the
// report makes of it (a sum, a share, a ratio).
struct ReportSource
{
    std::string kind;  // "movements"; a kind kept under another as "<owner>/<kind>"
    std::string field; // "payUnit"
};

// One member of a report's rows. `table` names the member of the result
// that holds the rows ("fullReport"; "fullReport/truckReport" for the rows
// each row of "fullReport" holds in its "truckReport"); empty: the result's
// own rows, or its own members where it is an object. A column is drawn
// from the record fields of `from`, left out of every row where the reader
// may not read one of them, or it is the report's own (`own` says why: a
// count, a rate of the law, an id the row is about, a note of the run).
struct ReportColumn
{
    std::string table;
    std::string member;
    std::vector<ReportSource> from;
    std::string_view own = {};
};

// One figure of the summary of a user's last report ("Gross"), shown as the
// column it sums is (`table`, `member`); a figure of no column is a count.
struct ReportTotal
{
    std::string_view title;
    std::string table;
    std::string member;
};

// The declaration of one report's rows, column by column.
struct ReportColumns
{
    std::string_view report; // as its path names it ("driver/charge")
    std::vector<ReportColumn> columns;
    std::vector<ReportTotal> totals;

    const ReportColumn *column(std::string_view table, std::string_view member) const;
    // The mask of its rows at the result's edge: each drawn column, by
    // each of its fields.
    AnswerShape answers() const;
};

// Every report the report paths start.
const std::vector<ReportColumns> &reportColumns();
// The declaration of a report by its name; nullptr for none.
const ReportColumns *reportColumnsOf(std::string_view report);

} // namespace localserver
