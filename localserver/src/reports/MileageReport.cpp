#include "http/HttpError.h"
#include "jobs/JobQueue.h"
#include "reports/FleetMiles.h"
#include "reports/ReportInput.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

namespace localserver::reports {
namespace {

std::set<std::string> statesOf(const ReportInput &input)
{
    std::set<std::string> states;
    for (std::string state : input.all("states")) {
        if (state.size() != 2 || !std::isalpha(static_cast<unsigned char>(state[0]))
            || !std::isalpha(static_cast<unsigned char>(state[1])))
            throw HttpError::badRequest("\"states\" are two-letter codes.");
        for (char &c : state)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        states.insert(state);
    }
    return states;
}

std::optional<double> mileageReportRateOf(const ReportInput &input)
{
    const std::string text = input.text("taxRate");
    if (text.empty())
        return std::nullopt;
    char *end = nullptr;
    const double rate = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(rate) || rate < 0)
        throw HttpError::badRequest("\"taxRate\" is a number of at least 0.");
    return rate;
}

} // namespace

// The miles of the listed trucks by state in a period (total, empty and
// loaded), the fuel bought there and the miles per gallon; with one state
// and a tax rate, the tax of the gallons the miles used.
ReportWork mileage(const ReportScope &scope, const ReportInput &input)
{
    FleetPeriod period;
    period.from = dayOf(input.date("dateFrom"));
    period.to = dayOf(input.date("dateTo"));
    period.zone = scope.timeZone;
    period.byPickupDate = input.flag("byPickupDate", false);
    const std::vector<std::int64_t> ids = input.ids();
    const std::set<std::string> states = statesOf(input);
    const std::optional<double> rate = mileageReportRateOf(input);
    const bool taxed = rate && states.size() == 1;
    const std::string tenant = scope.tenantId;
    // The movements' miles, as the trucks and drivers reports count them: a
    // run from the start point that no movement holds is in the IFTA report
    // only.
    const OrderLegsOf legsOf = [all = scope.orderLegs](std::int64_t order) {
        std::vector<OrderLegStates> legs = all ? all(order) : std::vector<OrderLegStates> {};
        legs.erase(
            std::remove_if(legs.begin(), legs.end(), [](const OrderLegStates &l) { return !l.movement; }),
            legs.end());
        return legs;
    };

    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        const std::vector<TruckFigures> trucks
            = ids.empty() ? std::vector<TruckFigures> {} : fleetFigures(db, tenant, ids, period, legsOf);
        job.progress(60);
        if (!job.proceed())
            return std::nullopt;
        nlohmann::json data = nlohmann::json::array();
        // `used`: the gallons the miles took at each truck's miles per
        // gallon (those it bought, else its own figure), as the IFTA report
        // counts a fleet's miles per gallon.
        double total = 0, empty = 0, loaded = 0, gallons = 0, used = 0, tax = 0;
        for (const TruckFigures &truck : trucks) {
            const double bought = truck.gallons();
            const double truckMiles = truck.miles();
            // The gallons the miles used, at the truck's own miles per gallon.
            const double mpg = bought > 0 && truckMiles > 0 ? truckMiles / bought
                : truck.mpg >= 1                            ? truck.mpg
                                                            : 5.5;
            for (const auto &[state, f] : truck.states) {
                if (!states.empty() && !states.count(state))
                    continue;
                const double amount = taxed ? round(f.miles() / mpg * *rate, 2) : 0;
                data.push_back({ { "truckUnitNumber", truck.unitNumber }, { "state", state },
                    { "totalMiles", round(f.miles(), 3) }, { "emptyMiles", round(f.empty, 3) },
                    { "loadedMiles", round(f.loaded, 3) }, { "gallons", round(f.gallons, 3) },
                    { "mpg", f.gallons > 0 ? round(f.miles() / f.gallons, 2) : 0.0 },
                    { "taxAmount", amount } });
                total += f.miles();
                empty += f.empty;
                loaded += f.loaded;
                gallons += f.gallons;
                used += f.miles() / mpg;
                tax += amount;
            }
        }
        ReportOutcome outcome;
        outcome.title = "Mileage Report";
        outcome.period = period.from || period.to
            ? period.from.value_or("...") + " - " + period.to.value_or("...")
            : std::string();
        outcome.rows = { { "data", data }, { "milesDrivenTotal", round(total, 3) },
            { "emptyMilesTotal", round(empty, 3) }, { "loadedMilesTotal", round(loaded, 3) },
            { "gallonsTotal", round(gallons, 3) }, { "mpgAverage", used > 0 ? round(total / used, 2) : 0.0 },
            { "totalTaxAmount", round(tax, 2) } };
        std::ostringstream miles;
        miles.setf(std::ios::fixed);
        miles.precision(0);
        miles << total;
        outcome.totals = { { "Rows", std::to_string(data.size()) }, { "Miles", miles.str() } };
        return outcome;
    };
}

} // namespace localserver::reports
