/*
 * Checks one day of a location's open hours before it is written: first the day's name, then that
 * the location has it only once, then both times. The first failure throws a 400, and removals are
 * not checked.
 */
#include "locations/LocationOpenHoursKindRules.h"

#include "http/HttpError.h"
#include "records/ListRequest.h"
#include "records/RecordStore.h"

#include <array>
#include <regex>
#include <string>

namespace localserver {
namespace {

constexpr std::array<const char *, 7> openHoursWeekDays { "Sunday", "Monday", "Tuesday", "Wednesday",
    "Thursday", "Friday", "Saturday" };

std::string openHoursTextOf(const nlohmann::json &value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace

void LocationOpenHoursKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    static const std::regex time("^(?:[01]\\d|2[0-3]):[0-5]\\d$");
    // A value that is no text becomes "" and is refused as an unknown day. Names must match
    // exactly, so "monday" fails.
    const std::string name = openHoursTextOf(write.valueOf("weekDay"));
    bool known = false;
    for (const char *day : openHoursWeekDays)
        known = known || name == day;
    if (!known)
        throw HttpError::badRequest("\"weekDay\": \"" + name + "\" is no day of the week.");
    // Only a new day or location can create a duplicate, so other writes skip the query.
    if (write.changes("weekDay") || write.changes("locationId")) {
        ListRequest same;
        same.search = { { "$and",
            { { { "locationId", { { "$eq", write.valueOf("locationId") } } } },
                { { "weekDay", { { "$eq", name } } } } } } };
        // An existing record would otherwise find itself and be refused.
        if (write.id)
            same.search["$and"].push_back({ { "id", { { "$ne", write.id } } } });
        if (write.store.lists().count(write.scope, same, write.context) > 0)
            throw HttpError::badRequest("\"" + name + "\" is given twice.");
    }
    // Hours need two digits: "09:30" and "23:59" pass, "9:30" and "24:00" do not.
    if (!std::regex_match(openHoursTextOf(write.valueOf("openTime")), time)
        || !std::regex_match(openHoursTextOf(write.valueOf("closeTime")), time))
        throw HttpError::badRequest("The times of " + name + " must be given as HH:mm.");
}

} // namespace localserver
