/*
 * Answers a GET for the place and moment a truck's previous load ended. The lambda from
 * extension() picks out the matching path and checks the truck, then answer() settles a cut-off in
 * epoch milliseconds and has TruckLastLoad search the company's orders up to it. The cut-off comes
 * from the request's date text, else from the current order's pickup, else from the clock.
 * parseTextDate() yields wall clock seconds without a zone, so answer() must apply the company's
 * offset before the value can serve as a cut-off.
 */
#include "dispatch/StartPointRoutes.h"

#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/TruckLastLoad.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <array>
#include <charconv>
#include <sstream>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 7> weekdays = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
constexpr std::array<std::string_view, 12> months
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

// Takes text made up wholly of one non-negative number within the length limits. from_chars
// accepts a minus sign, hence the test on the sign of the value, and it stops quietly at the first
// other character, hence the test on end: "1x" is refused.
bool startPointNumber(std::string_view text, int &value, std::size_t minDigits, std::size_t maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

} // namespace

std::optional<std::int64_t> StartPointRoutes::parseTextDate(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Splits at single blanks. A trailing blank leaves start at the end of the text and so ends
    // the loop unnoticed, which is why the last character is tested afterwards. Empty text gives
    // no parts, so that test never reaches back() on it.
    while (start < text.size()) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        if (blank == start)
            return std::nullopt; // two blanks in a row, or a leading one
        parts.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    if (parts.size() != 5 || text.back() == ' ')
        return std::nullopt;
    const auto month = std::find(months.begin(), months.end(), parts[1]);
    const auto weekday = std::find(weekdays.begin(), weekdays.end(), parts[0]);
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const std::string_view time = parts[3];
    if (month == months.end() || weekday == weekdays.end() || !startPointNumber(parts[2], day, 1, 2)
        || !startPointNumber(parts[4], year, 4, 4) || time.size() != 8 || time[2] != ':' || time[5] != ':'
        || !startPointNumber(time.substr(0, 2), hour, 2, 2)
        || !startPointNumber(time.substr(3, 2), minute, 2, 2)
        || !startPointNumber(time.substr(6, 2), second, 2, 2) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const unsigned monthNumber = unsigned(month - months.begin()) + 1;
    // Ten characters and the closing zero. The digit limits above keep the year within four digits
    // and the day within two, so the text always fits.
    char iso[11];
    std::snprintf(iso, sizeof iso, "%04d-%02u-%02d", year, monthNumber, day);
    if (!datetime::parseDate(iso))
        return std::nullopt; // Feb 30
    const std::int64_t days = datetime::daysFromCivil(year, monthNumber, unsigned(day));
    // The remainder lies between -6 and 6 for dates on either side of 1970, and adding 11 makes it
    // positive while placing day 0 on index 4, "Thu". For 2025-12-02, day 20424, the remainder is
    // 5 and (5 + 11) % 7 is 2, "Tue".
    if (weekdays[std::size_t(((days % 7) + 11) % 7)] != parts[0]) // 1970-01-01 was a Thursday
        return std::nullopt;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

RecordRoutes::Extension StartPointRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const auto &rest = target.rest;
        if (req.method != "GET" || target.scope.kind->path != "trucks" || target.scope.kind->owned
            || rest.size() != 2 || rest[1] != "start-point")
            return false;
        // A path part that is no id parses to 0 and gets the same 404 as an unknown truck.
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        if (!id || !m_store.exists(target.scope, id))
            throw HttpError::notFound("No trucks record " + rest[0] + ".");
        answer(target, id, req, res);
        return true;
    };
}

void StartPointRoutes::answer(
    const RecordTarget &target, std::int64_t truckId, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const std::string current = QueryReading::of(req).value("currentOrderId");
    // Absent, empty and "0" all mean that there is no current order; other text that parses to 0
    // is refused.
    const std::int64_t currentOrderId = RecordRoutes::parseId(current);
    if (!currentOrderId && !current.empty() && current != "0")
        throw HttpError::badRequest("\"currentOrderId\" must be an order id.");

    const auto company = m_companies.of(tenantId);
    const ListScope orders { m_store.kinds().find("orders"), tenantId, {}, 0 };

    // Without a date the truck starts where its last load before this
    // order's pickup ends; without an order either, where it is now.
    std::optional<std::int64_t> untilMs;
    if (QueryReading::of(req).has("date")) {
        const auto wall = parseTextDate(QueryReading::of(req).value("date"));
        if (!wall)
            throw HttpError::badRequest("\"date\" must read like \"Tue Dec 2 10:30:00 2025\".");
        // The company's wall clock: the zone's offset at about that moment.
        const std::string zone = m_companies.timeZone(tenantId);
        // The offset is looked up twice because the first lookup treats wall time as if it were
        // UTC, which can fall on the wrong side of a clock change. With an offset of -300 minutes,
        // 10:30 wall time is first looked up at 10:30 UTC, then at 15:30 UTC, and 15:30 UTC
        // becomes the cut-off.
        const int offset = TimeZone::offsetMinutes(zone, *wall - TimeZone::offsetMinutes(zone, *wall) * 60);
        untilMs = (*wall - std::int64_t(offset) * 60) * 1000;
    } else if (currentOrderId) {
        ListRequest request;
        request.search = { { "id", { { "$eq", currentOrderId } } } };
        // When no order has this id, the loop body does not run, untilMs stays unset and the
        // current time is used below.
        for (const auto &order : queryRows(m_store, orders, request, company.list()))
            untilMs = TruckLastLoad::pickupOf(order);
    }
    if (!untilMs)
        untilMs = m_companies.clock().nowSeconds() * 1000;

    if (const auto last
        = TruckLastLoad::before(m_store, orders, truckId, currentOrderId, *untilMs, company.list())) {
        nlohmann::json answer = { { "date", datetime::formatUtc(last->epochMs) } };
        // A location id of 0 means the order names none, and the key is then left out rather than
        // sent as null.
        if (last->locationId) {
            ListRequest named;
            named.fields = { "id", "name" };
            named.search = { { "id", { { "$eq", last->locationId } } } };
            // Stays empty when the location record is not found, so the id is still answered.
            nlohmann::json name = "";
            for (const auto &row :
                queryRows(m_store, { m_store.kinds().find("locations"), tenantId, {}, 0 }, named, company.list()))
                name = row.value("name", nlohmann::json(""));
            answer["location"] = { { "id", last->locationId }, { "name", name } };
        }
        sendJson(res, 200, answer);
        return;
    }
    throw HttpError::notFound("No start point was found for this truck.");
}

} // namespace localserver
