#include "integrations/TollProviderRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "integrations/ProviderAccountRoutes.h"
#include "records/CompanyContext.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace localserver {
namespace {

constexpr const char *tollProviderPath = "toll-providers";
constexpr std::array<std::string_view, 6> tollProviderProviders { "EZPass", "IPass", "Bestpass", "Ktag",
    "Expresstoll", "PrePass" };

std::string tollProviderTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool isDate(const std::string &text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    return text.size() == 10 && std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) == 3 && month >= 1
        && month <= 12 && day >= 1 && day <= 31;
}

// The value the save leaves: the body's when it sends one, else the stored one.
nlohmann::json tollProviderMerged(
    const nlohmann::json &body, const nlohmann::json &stored, const char *member)
{
    if (const auto it = body.find(member); it != body.end())
        return *it;
    return stored.value(member, nlohmann::json());
}

} // namespace

std::string TollProviderRoutes::earliestStartDate(const std::string &today)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (std::sscanf(today.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3)
        return today;
    month -= 2;
    if (month < 1) {
        month += 12;
        --year;
    }
    static constexpr std::array<int, 12> lengths { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = month == 2 && leap ? 29 : lengths[std::size_t(month - 1)];
    // Room for any int the format could be given, though a date needs 11.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, std::min(day, last));
    return text;
}

nlohmann::json TollProviderRoutes::checked(const std::string &today, nlohmann::json body, const nlohmann::json &stored)
{
    body.erase("id");
    const bool saved = !stored.empty();
    if (saved) {
        for (const char *member : { "provider", "startDate", "login" }) {
            const auto it = body.find(member);
            if (it == body.end())
                continue;
            const nlohmann::json before = stored.value(member, nlohmann::json());
            const bool same = *it == before
                || (std::string_view(member) == "login" && it->is_string() && it->get<std::string>().empty()
                    && before.is_null());
            if (!same)
                throw HttpError(409, std::string("The ") + member + " of a saved toll account cannot change.");
        }
    }
    const nlohmann::json provider = tollProviderMerged(body, stored, "provider");
    if (!provider.is_string()
        || std::find(tollProviderProviders.begin(), tollProviderProviders.end(), provider.get<std::string>())
            == tollProviderProviders.end())
        throw HttpError::badRequest("\"provider\" must be the key of a toll provider.");
    if (tollProviderTextOf(body, "name").empty() && (!saved || body.contains("name")))
        throw HttpError::badRequest("\"name\" is required.");
    const std::string key = provider.get<std::string>();
    const std::string account = body.contains("accountNumber") ? tollProviderTextOf(body, "accountNumber")
                                                               : tollProviderTextOf(stored, "accountNumber");
    if ((key == "PrePass" || key == "Bestpass") && account.empty())
        throw HttpError::badRequest("\"accountNumber\" is required for " + key + ".");
    if (!saved) {
        const std::string start = tollProviderTextOf(body, "startDate");
        if (!isDate(start.substr(0, 10)))
            throw HttpError::badRequest("\"startDate\" is required.");
        const std::string earliest = earliestStartDate(today);
        if (start.substr(0, 10) < earliest)
            throw HttpError::badRequest("\"startDate\" cannot be before " + earliest + ".");
    }
    return body;
}

void TollProviderRoutes::save(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json stored = nlohmann::json::object();
    if (id) {
        const auto record = m_store.read(target.scope, id, company.list());
        if (!record)
            throw HttpError::notFound("No toll-providers record " + std::to_string(id) + ".");
        stored = m_accounts.plain(*target.scope.kind, *record);
    }
    const auto parsed = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
    if (!parsed || !parsed->is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    nlohmann::json answer;
    m_store.transaction([&] {
        const nlohmann::json body = checked(company.today, *parsed, stored);
        if (id)
            m_store.update(target.scope, id, body, company.list(), &target.author);
        else
            id = m_store.create(target.scope, body, company.list(), &target.author);
        answer = m_accounts.plain(*target.scope.kind, m_records.readRecord(target, id, req));
    });
    sendJson(res, stored.empty() ? 201 : 200, answer);
}

RecordRoutes::Extension TollProviderRoutes::answer()
{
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
        { "POST", "toll-providers", ShapeRights::administrator(), a },
        { "GET", "toll-providers/:id", ShapeRights::administrator(), a },
        { "PUT", "toll-providers/:id", ShapeRights::administrator(), a },
        { "PATCH", "toll-providers/:id", ShapeRights::administrator(), a },
    };
}

} // namespace localserver
