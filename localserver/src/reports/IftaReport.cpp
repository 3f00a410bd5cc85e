#include "http/HttpError.h"
#include "jobs/JobQueue.h"
#include "reports/FleetMiles.h"
#include "reports/ReportInput.h"

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

namespace localserver::reports {
namespace {

constexpr double fallbackMpg = 5.5;

// The stand-in's fuel tax rates (dollars a gallon) of the states the demo
// fleet drives through; any other state pays the default. The rate moves a
// little from quarter to quarter, as the published tables do.
struct StateRate
{
    const char *state;
    double rate;
    double surcharge;
};
constexpr StateRate rates[] = { { "AL", 0.29, 0 }, { "AR", 0.285, 0 }, { "GA", 0.354, 0 }, { "IA", 0.325, 0 },
    { "IL", 0.617, 0 }, { "IN", 0.57, 0 }, { "KS", 0.26, 0 }, { "KY", 0.246, 0 }, { "LA", 0.20, 0 },
    { "MI", 0.472, 0 }, { "MO", 0.245, 0 }, { "MS", 0.18, 0 }, { "NM", 0.21, 0 }, { "OH", 0.47, 0 },
    { "OK", 0.19, 0 }, { "PA", 0.741, 0 }, { "TN", 0.27, 0 }, { "TX", 0.20, 0 }, { "VA", 0.302, 0.1030 },
    { "WI", 0.329, 0 } };
constexpr double defaultRate = 0.25;

// The member jurisdictions of the agreement among the program's states: the
// 48 contiguous states. Alaska, Hawaii, the District of Columbia, the
// territories and Mexico's states are outside it and pay no IFTA tax.
constexpr const char *iftaMembers[]
    = { "AL", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "ID", "IL", "IN", "IA", "KS", "KY", "LA", "ME",
          "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH",
          "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY" };

bool iftaReportMember(const std::string &state)
{
    for (const char *member : iftaMembers)
        if (state == member)
            return true;
    return false;
}

StateRate iftaReportRateOf(const std::string &state, const std::optional<std::string> &day)
{
    StateRate found { "", defaultRate, 0 };
    for (const StateRate &r : rates)
        if (state == r.state)
            found = r;
    int quarter = 0;
    if (day && day->size() >= 7)
        quarter = std::atoi(day->substr(0, 4).c_str()) * 4 + (std::atoi(day->substr(5, 2).c_str()) - 1) / 3;
    found.rate = round(found.rate + 0.0025 * (quarter % 3), 4);
    return found;
}

struct FileRow
{
    std::string unit;
    std::string state;
    double miles = 0;
    bool unidentified = false;
};

std::string iftaReportTrimmed(const std::string &text)
{
    std::size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1])))
        --b;
    std::string out = text.substr(a, b - a);
    if (out.size() >= 2 && out.front() == '"' && out.back() == '"')
        out = out.substr(1, out.size() - 2);
    return out;
}

// Every provider's mileage export read as CSV text: unit, state, miles and
// an optional unidentified flag; a header line and blank lines are skipped.
// Nothing comes back for a file that is no such text.
std::optional<std::vector<FileRow>> readMileageFile(const std::string &bytes)
{
    if (bytes.find('\0') != std::string::npos)
        return std::nullopt;
    std::vector<FileRow> rows;
    std::istringstream in(bytes);
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        if (iftaReportTrimmed(line).empty())
            continue;
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream parts(line);
        while (std::getline(parts, cell, ','))
            cells.push_back(iftaReportTrimmed(cell));
        if (cells.size() < 3)
            continue;
        char *end = nullptr;
        const double miles = std::strtod(cells[2].c_str(), &end);
        if (cells[2].empty() || *end != '\0')
            continue; // the header
        FileRow row;
        row.unit = cells[0];
        row.state = cells[1];
        for (char &c : row.state)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        row.miles = miles;
        row.unidentified = cells.size() > 3 && (cells[3] == "true" || cells[3] == "1" || cells[3] == "yes");
        rows.push_back(std::move(row));
        any = true;
    }
    if (!any)
        return std::nullopt;
    return rows;
}

} // namespace

// The IFTA return of a period: per listed truck and state the miles (from
// the routes of its movements, or from the uploaded mileage file), the
// taxable gallons at the truck's miles per gallon, the gallons bought there,
// the net, the state's rates of the quarter and the tax due.
ReportWork ifta(const ReportScope &scope, const ReportInput &input)
{
    FleetPeriod period;
    period.from = dayOf(input.date("dateFrom"));
    period.to = dayOf(input.date("dateTo"));
    period.zone = scope.timeZone;
    period.byPickupDate = input.flag("byPickupDate", false);
    const std::vector<std::int64_t> ids = input.ids();
    const std::int64_t company = input.id("companyId");
    const std::string provider = input.text("eldProvider");
    const bool unidentified = input.flag("includeUnidentifiedMiles", false) && provider == "ELD";
    const std::optional<std::string> file = input.file;
    const std::string tenant = scope.tenantId;
    const OrderLegsOf legsOf = scope.orderLegs;

    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        nlohmann::json errors = nlohmann::json::array();
        nlohmann::json warnings = nlohmann::json::array();
        std::optional<std::vector<FileRow>> fileRows;
        if (file) {
            fileRows = readMileageFile(*file);
            if (!fileRows)
                errors.push_back("The mileage file could not be read as CSV text (unit, state, miles): "
                                 "the miles come from the service's routes.");
        }
        std::vector<TruckFigures> trucks
            = ids.empty() ? std::vector<TruckFigures> {} : fleetFigures(db, tenant, ids, period, legsOf);
        job.progress(60);
        if (!job.proceed())
            return std::nullopt;
        nlohmann::json full = nlohmann::json::array();
        double taxTotal = 0, milesTotal = 0;
        for (TruckFigures &truck : trucks) {
            if (company && truck.companyId != company)
                continue;
            bool fromFile = false;
            if (fileRows) {
                std::map<std::string, double> miles;
                for (const FileRow &row : *fileRows)
                    if (row.unit == truck.unitNumber && (!row.unidentified || unidentified)) {
                        miles[row.state] += row.miles;
                        fromFile = true;
                    }
                if (fromFile) {
                    for (auto &[state, f] : truck.states)
                        f.loaded = f.empty = 0;
                    for (const auto &[state, value] : miles)
                        truck.states[state].loaded = value;
                }
            }
            if (!provider.empty() && provider != "None" && !fromFile)
                warnings.push_back(provider + " gave no miles of truck " + truck.unitNumber
                    + " here: its miles come from the service's routes.");
            const double bought = truck.gallons();
            if (bought <= 0)
                warnings.push_back("Truck " + truck.unitNumber + " bought no fuel in the period.");
            const double miles = truck.miles();
            // Rounded as the answer names it, so that its rows follow from it.
            const double mpg = round(bought > 0 && miles > 0 ? miles / bought
                    : truck.mpg >= 1                         ? truck.mpg
                                                             : fallbackMpg,
                3);
            nlohmann::json rows = nlohmann::json::array();
            for (const auto &[state, f] : truck.states) {
                // Miles and fuel outside the agreement count in the truck's
                // miles per gallon only: no gallons there are taxable.
                const bool member = iftaReportMember(state);
                if (!member)
                    warnings.push_back(state + " is not an IFTA jurisdiction: truck " + truck.unitNumber
                        + "'s miles and fuel there are left out of the tax.");
                const double taxable = member ? round(f.miles() / mpg, 3) : 0;
                const double net = member ? round(taxable - f.gallons, 3) : 0;
                const StateRate r = member ? iftaReportRateOf(state, period.from) : StateRate { "", 0, 0 };
                const double tax = round(net * (r.rate + r.surcharge), 2);
                taxTotal += tax;
                rows.push_back({ { "state", state }, { "distanceDriven", round(f.miles(), 3) },
                    { "taxableGallons", taxable }, { "boughtGallons", round(f.gallons, 3) },
                    { "netTaxableGallons", net }, { "taxRate", r.rate }, { "taxSurchargeRate", r.surcharge },
                    { "tax", tax } });
            }
            milesTotal += miles;
            full.push_back({ { "truckId", truck.id }, { "mpg", mpg }, { "truckReport", rows } });
        }
        ReportOutcome outcome;
        outcome.title = "IFTA Report";
        outcome.period = period.from || period.to
            ? period.from.value_or("...") + " - " + period.to.value_or("...")
            : std::string();
        outcome.rows = { { "errors", errors }, { "warnings", warnings }, { "fullReport", full } };
        // The report's table is the fleet's by state: one row a state.
        std::set<std::string> states;
        for (const auto &truck : full)
            for (const auto &row : truck["truckReport"])
                states.insert(row["state"].get<std::string>());
        outcome.rowCount = states.size();
        std::ostringstream tax, miles;
        tax.setf(std::ios::fixed);
        tax.precision(2);
        tax << taxTotal;
        miles.setf(std::ios::fixed);
        miles.precision(0);
        miles << milesTotal;
        outcome.totals = { { "Trucks", std::to_string(full.size()) }, { "Miles", miles.str() },
            { "Tax", "$" + tax.str() } };
        return outcome;
    };
}

} // namespace localserver::reports
