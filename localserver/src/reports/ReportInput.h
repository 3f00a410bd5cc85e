#pragma once

#include "database/Database.h"
#include "reports/FleetMiles.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

class JobContext;

// The query of one report request: its items by name (a name may repeat) and
// the "ids" of a POST body. The readers throw HttpError 400 with a message
// that names the item.
class ReportInput
{
public:
    std::multimap<std::string, std::string> items;
    std::vector<std::string> bodyIds;
    // The uploaded file of a multipart request (its form field "eldFile").
    std::optional<std::string> file;

    std::string text(const std::string &name) const;
    std::vector<std::string> all(const std::string &name) const;
    // "true" or "false"; absent gives `fallback`.
    bool flag(const std::string &name, bool fallback) const;
    // A record id; absent, empty or "0" gives 0.
    std::int64_t id(const std::string &name) const;
    // "YYYY-MM-DD" (or the date of an ISO date-time); nullopt when absent or empty.
    std::optional<std::string> date(const std::string &name) const;
    // An ISO date-time (a plain date is its midnight) in milliseconds, one
    // without offset read on the zone's clock; nullopt when absent or empty.
    std::optional<std::int64_t> moment(const std::string &name, const std::string &zone) const;
    // The record ids of the "ids" query items and of the body, in order.
    std::vector<std::int64_t> ids() const;
};

// What a finished report hands back: its rows and, for the summary of the
// user's last report, its title, period and main totals.
struct ReportOutcome
{
    nlohmann::json rows = nlohmann::json::array();
    // The rows the summary counts when `rows` is an object of tables.
    std::optional<std::size_t> rowCount;
    std::string title;
    std::string period;
    std::vector<std::pair<std::string, std::string>> totals;
};

// The company a report runs for and the moment it runs at.
struct ReportScope
{
    std::string tenantId;
    std::string timeZone;
    std::int64_t nowSeconds = 0;
    std::string today; // "YYYY-MM-DD" in the company's zone
    // The legs of one of the company's orders as its IFTA tab reads them.
    reports::OrderLegsOf orderLegs;
};

// One report: checks its query at once (400) and returns the work the job
// runs later; the work steps through JobContext (progress, cancellation).
using ReportWork = std::function<std::optional<ReportOutcome>(Database &, JobContext &)>;

namespace reports {
ReportWork movementsHistory(const ReportScope &scope, const ReportInput &input);
ReportWork trailerDrops(const ReportScope &scope, const ReportInput &input);
ReportWork trailerReleases(const ReportScope &scope, const ReportInput &input, bool released);
ReportWork ifta(const ReportScope &scope, const ReportInput &input);
ReportWork mileage(const ReportScope &scope, const ReportInput &input);
ReportWork tolls(const ReportScope &scope, const ReportInput &input);
// Julian day of milliseconds since the epoch, as SQLite's julianday() reads.
inline double julian(std::int64_t epochMs) { return double(epochMs) / 86400000.0 + 2440587.5; }
} // namespace reports

} // namespace localserver
