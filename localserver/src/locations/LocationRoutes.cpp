#include "locations/LocationRoutes.h"

#include "auth/AccountStore.h"
#include "http/Api.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

#include <array>
#include <regex>

namespace localserver {
namespace {

constexpr std::array<const char *, 7> weekDays { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
    "Friday", "Saturday" };
constexpr const char *openHoursKind = "location-open-hours";

nlohmann::json locationBodyOf(const httplib::Request &req)
{
    const auto value = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
    if (!value || !value->is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return *value;
}

std::string locationTextOf(const nlohmann::json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t locationIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

} // namespace

void LocationRoutes::checkOpenHours(const nlohmann::json &days)
{
    if (days.is_null())
        return;
    if (!days.is_array())
        throw HttpError::badRequest("\"openHours\" must be a list of days.");
    static const std::regex time("^(?:[01]\\d|2[0-3]):[0-5]\\d$");
    std::array<bool, 7> seen {};
    for (const auto &day : days) {
        if (!day.is_object())
            throw HttpError::badRequest("Each day of \"openHours\" must be an object.");
        const std::string name = locationTextOf(day, "weekDay");
        std::size_t index = weekDays.size();
        for (std::size_t i = 0; i < weekDays.size(); ++i)
            if (name == weekDays[i])
                index = i;
        if (index == weekDays.size())
            throw HttpError::badRequest("\"" + name + "\" is no day of the week.");
        if (seen[index])
            throw HttpError::badRequest("\"" + name + "\" is given twice.");
        seen[index] = true;
        const std::string opens = locationTextOf(day, "openTime");
        const std::string closes = locationTextOf(day, "closeTime");
        if (!std::regex_match(opens, time) || !std::regex_match(closes, time))
            throw HttpError::badRequest("The times of " + name + " must be given as HH:mm.");
    }
}

bool LocationRoutes::hasRight(const Session &session, int right) const
{
    if (session.userId == 0)
        return true;
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

nlohmann::json LocationRoutes::geocode(const std::string &tenantId, const nlohmann::json &body)
{
    nlohmann::json answer = nlohmann::json::object();
    for (const char *key : { "address", "city", "state", "zip", "country" })
        answer[key] = locationTextOf(body, key);
    const std::string zip = locationTextOf(body, "zip");
    if (zip.empty())
        return answer;
    const RecordKind *zips = m_store.kinds().find("zips");
    if (!zips)
        return answer;
    ListRequest request;
    request.fields = { "zip", "latitude", "longitude" };
    request.search = { { "zip", { { "$eq", zip } } } };
    request.sort = { { "id", false } };
    for (const auto &row :
        queryRows(m_store, { zips, tenantId, {}, 0 }, request, m_companies.of(tenantId).list())) {
        const auto lat = row.find("latitude");
        const auto lng = row.find("longitude");
        if (lat != row.end() && lng != row.end() && lat->is_number() && lng->is_number()) {
            answer["coordinate"] = { { "lat", *lat }, { "lng", *lng } };
            break;
        }
    }
    return answer;
}

void LocationRoutes::registerOn(Api &api)
{
    api.post(
        "maps/geocode", [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            sendJson(res, 200, geocode(session.tenantId, locationBodyOf(req)));
        });
}

void LocationRoutes::saveLocation(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    if (!hasRight(session, id ? editRight : addRight))
        throw HttpError::forbidden(
            id ? "You have no right to edit locations." : "You have no right to add locations.");
    nlohmann::json fields = locationBodyOf(req);
    const bool hoursGiven = fields.contains("openHours");
    const nlohmann::json hours = hoursGiven ? fields["openHours"] : nlohmann::json();
    checkOpenHours(hours);
    fields.erase("openHours");
    fields.erase("fullAddress");
    if (fields.contains("phone") && !fields.contains("phoneNumber"))
        fields["phoneNumber"] = fields["phone"];
    fields.erase("phone");
    if (!id)
        fields.erase("id");
    const auto context = m_companies.of(target.scope.tenantId).list();
    const ListScope days { m_store.kinds().find(openHoursKind), target.scope.tenantId, {}, 0 };
    m_store.transaction([&] {
        bool storedDropAndHook = false;
        if (id) {
            const auto stored = m_store.read(target.scope, id, context);
            if (!stored)
                throw HttpError::notFound("No locations record " + std::to_string(id) + ".");
            storedDropAndHook = stored->value("dropAndHook", nlohmann::json(false)).is_boolean()
                && stored->value("dropAndHook", false);
        }
        const auto dropAndHook = fields.find("dropAndHook");
        if (dropAndHook != fields.end() && !dropAndHook->is_null() && dropAndHook->is_boolean()
            && dropAndHook->get<bool>() != storedDropAndHook && !hasRight(session, dropAndHookRight))
            throw HttpError::forbidden("You have no right to change the drop and hook flag of locations.");
        if (id)
            m_store.update(target.scope, id, fields, context, &target.author);
        else
            id = m_store.create(target.scope, fields, context, &target.author);
        if (!hoursGiven)
            return;
        ListRequest request;
        request.fields = { "id" };
        request.search = { { "locationId", { { "$eq", id } } } };
        for (const auto &row : queryRows(m_store, days, request, context))
            m_store.remove(days, row.value("id", std::int64_t(0)), &target.author);
        for (const auto &day : hours.is_array() ? hours : nlohmann::json::array())
            m_store.create(days,
                { { "locationId", id }, { "weekDay", day["weekDay"] }, { "openTime", day["openTime"] },
                    { "closeTime", day["closeTime"] } },
                context, &target.author);
    });
    const auto record = m_store.read(target.scope, id, context, { "openHours" });
    const nlohmann::json saved = record ? *record : nlohmann::json::object();
    m_records.changed(target.scope, saved);
    sendJson(res, target.rest.empty() ? 201 : 200, saved);
}

void LocationRoutes::checkWarehouse(const RecordTarget &target, const nlohmann::json &body)
{
    if (body.contains("margin") && !body["margin"].is_null()) {
        const nlohmann::json &margin = body["margin"];
        if (!margin.is_number() || margin.get<double>() < 0 || margin.get<double>() > 100)
            throw HttpError::badRequest("\"margin\" must be a number from 0 to 100.");
    }
    if (body.contains("locationId") && !body["locationId"].is_null()) {
        const std::int64_t location = locationIdOf(body["locationId"]);
        const ListScope locations { m_store.kinds().find("locations"), target.scope.tenantId, {}, 0 };
        const auto found = location
            ? m_store.read(locations, location, m_companies.of(target.scope.tenantId).list())
            : std::nullopt;
        if (!found || !found->value("warehouse", nlohmann::json(false)).is_boolean()
            || !found->value("warehouse", false))
            throw HttpError::badRequest("\"locationId\" must name a location flagged as a warehouse.");
    }
}

RecordRoutes::Extension LocationRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty())
            return false;
        const std::string &path = target.scope.kind->path;
        const bool creating = req.method == "POST" && target.rest.empty();
        const std::int64_t id = target.rest.size() == 1 ? RecordRoutes::parseId(target.rest[0]) : 0;
        const bool updating = id && (req.method == "PUT" || req.method == "PATCH");
        if (!creating && !updating)
            return false;
        if (path == "locations") {
            saveLocation(session, target, updating ? id : 0, req, res);
            return true;
        }
        if (path == openHoursKind)
            throw HttpError(405, "The open hours are saved with their location.");
        if (path == "warehouses") {
            checkWarehouse(target, locationBodyOf(req));
            return false; // the record routes store it
        }
        return false;
    };
}

std::vector<RecordShape> LocationRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "locations", ShapeRights::kindAdd(), a },
        { "PUT", "locations/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "locations/:id", ShapeRights::kindEdit(), a },
        { "POST", std::string(openHoursKind), ShapeRights::kindAdd(), a },
        { "PUT", std::string(openHoursKind) + "/:id", ShapeRights::kindEdit(), a },
        { "PATCH", std::string(openHoursKind) + "/:id", ShapeRights::kindEdit(), a },
        { "POST", "warehouses", ShapeRights::kindAdd(), a },
        { "PUT", "warehouses/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "warehouses/:id", ShapeRights::kindEdit(), a },
    };
}

} // namespace localserver
