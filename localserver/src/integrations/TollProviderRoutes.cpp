/*
 * Handles creating, reading, replacing and patching a toll-providers record, and leaves every
 * other request alone by returning false to its caller. answer() builds one handler, and shapes()
 * lists it under four method and path pairs. A POST, PUT or PATCH goes through save(), which
 * writes with the store and then reads the record back; a GET only reads. Both end in
 * m_accounts.plain(), so a write is answered in the same form as a read.
 */
#include "integrations/TollProviderRoutes.h"

#include "http/HttpError.h"
#include "http/Responses.h"
#include "integrations/ProviderAccountRoutes.h"
#include "records/CompanyContext.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace localserver {
namespace {

constexpr const char *tollProviderPath = "toll-providers";
} // namespace

// Steps the month back by two, borrowing a year when it falls below 1, then carries a day the new
// month lacks into the month after. 2024-01-15 becomes month -1, so 2023-11-15; 2024-04-30 becomes
// 30 February of a leap year, one day over 29, so 2024-03-01.
std::string TollProviderRoutes::earliestStartDate(const std::string &today)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // Text that does not yield three numbers comes back unchanged, so a caller gets no error for
    // it.
    if (std::sscanf(today.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3)
        return today;
    month -= 2;
    if (month < 1) {
        month += 12;
        --year;
    }
    // A day that month lacks runs on into the next (30 April: 30 February,
    // that is 2 March), as the client's date field counts.
    static constexpr std::array<int, 12> lengths { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = month == 2 && leap ? 29 : lengths[std::size_t(month - 1)];
    if (day > last) {
        day -= last;
        // December has 31 days, so the year rolls over here only for a day above 31, which the
        // two-digit scan lets through.
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    // Room for any int the format could be given, though a date needs 11.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// An id of 0 creates a record, any other updates that one.
void TollProviderRoutes::save(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json stored = nlohmann::json::object();
    // Reading first turns an unknown id into a 404 before the body is looked at. A record found
    // also fills `stored`, whose emptiness later picks 201 for a creation over 200.
    if (id) {
        const auto record = m_store.read(target.scope, id, company.list());
        if (!record)
            throw HttpError::notFound("No toll-providers record " + std::to_string(id) + ".");
        stored = m_accounts.plain(*target.scope.kind, *record);
    }
    const BodyReading parsed = BodyReading::of(req);
    if (!parsed.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    nlohmann::json answer;
    m_store.transaction([&] {
        // The checks of the write are the kind's rules (TollProviderKindRules).
        nlohmann::json body = parsed.json();
        // The path alone names the record; an id in the body is dropped.
        body.erase("id");
        if (id)
            m_store.update(target.scope, id, body, company.list(), &target.author);
        else
            id = m_store.create(target.scope, body, company.list(), &target.author);
        // After a creation `id` holds the new record's id by now, so both branches read back the
        // same way, inside the transaction of the write.
        answer = m_accounts.plain(*target.scope.kind, m_records.readRecord(target, id, req));
    });
    sendJson(res, stored.empty() ? 201 : 200, answer);
}

RecordRoutes::Extension TollProviderRoutes::answer()
{
    // The handler captures this object, which must therefore outlive every copy of it.
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (target.scope.kind->path != tollProviderPath || !target.ownerPath.empty()
            || target.rest.size() > 1)
            return false;
        if (target.rest.empty()) {
            if (req.method != "POST")
                return false;
            save(target, 0, req, res);
            return true;
        }
        const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
        // An id of 0 must not reach save(), where a PUT would then create a record.
        if (!id)
            return false;
        if (req.method == "PUT" || req.method == "PATCH")
            save(target, id, req, res);
        else if (req.method == "GET")
            sendJson(res, 200, m_accounts.plain(*target.scope.kind, m_records.readRecord(target, id, req)));
        else
            return false;
        return true;
    };
}

std::vector<RecordShape> TollProviderRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // Kept in Preferences: its reads carry the account's sign-in.
    return {
        { "POST", "toll-providers", ShapeRights::administrator(), a, BodyShape::record() },
        { "GET", "toll-providers/:id", ShapeRights::administrator(), a },
        { "PUT", "toll-providers/:id", ShapeRights::administrator(), a, BodyShape::record() },
        { "PATCH", "toll-providers/:id", ShapeRights::administrator(), a, BodyShape::record() },
    };
}

} // namespace localserver
