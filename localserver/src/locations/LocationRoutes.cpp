/*
 * Saves locations together with their open hours, which are stored as separate records, and looks
 * up coordinates for an address by its ZIP code. The extension from answer() is called for writes
 * of both kinds: it saves a location itself, refuses a direct write of open hours and hands
 * everything else back. A save checks the right and the body first, then writes the location and
 * its days in one transaction, and finally reads the result back for the reply.
 */
#include "locations/LocationRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

namespace localserver {
namespace {

constexpr const char *openHoursKind = "location-open-hours";

BodyReading locationBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

std::string locationTextOf(const nlohmann::json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// Checks only the form of the list, before the transaction begins. Names and times of the days are
// left to the rules run when each is created. Null passes and means no days.
void LocationRoutes::checkOpenHours(const nlohmann::json &days)
{
    if (days.is_null())
        return;
    if (!days.is_array())
        throw HttpError::badRequest("\"openHours\" must be a list of days.");
    for (const auto &day : days)
        if (!day.is_object())
            throw HttpError::badRequest("Each day of \"openHours\" must be an object.");
}

// Administrators of the tenant pass whatever rights they are listed with. An account without a
// membership in this tenant has none.
bool LocationRoutes::hasRight(const Session &session, int right) const
{
    if (session.userId == 0)
        return true;
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

// Echoes the five address members, with "" for those missing or not text, and adds "coordinate"
// only when a ZIP row supplies one. An unknown ZIP code is therefore no error, and callers must
// expect an answer without coordinates.
nlohmann::json LocationRoutes::geocode(const std::string &tenantId, const BodyReading &body)
{
    nlohmann::json answer = nlohmann::json::object();
    for (const char *key : { "address", "city", "state", "zip", "country" })
        answer[key] = locationTextOf(body.picked({ key }), key);
    const std::string zip = locationTextOf(body.picked({ "zip" }), "zip");
    if (zip.empty())
        return answer;
    const RecordKind *zips = m_store.kinds().find("zips");
    if (!zips)
        return answer;
    ListRequest request;
    request.fields = { "zip", "latitude", "longitude" };
    request.search = { { "zip", { { "$eq", zip } } } };
    // Several rows may share a ZIP code; a fixed order lets the same one win each time. Rows
    // without two numeric coordinates are passed over.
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
    // A place as the location's form holds it, read as a location's fields.
    BodyShape place = BodyShape::record();
    place.reason = "a location's fields, as its form holds them";
    api.post("maps/geocode", place,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            sendJson(res, 200, geocode(session.tenantId, locationBodyOf(req)));
        });
}

// An id of 0 creates a location, any other updates that one. The id also decides which right is
// needed.
void LocationRoutes::saveLocation(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    if (!hasRight(session, id ? editRight : addRight))
        throw HttpError::forbidden(
            id ? "You have no right to edit locations." : "You have no right to add locations.");
    nlohmann::json fields = locationBodyOf(req).json();
    // Kept apart from the hours because an absent member and a null one look alike afterwards:
    // absent leaves the stored days alone, while null or an empty list removes them all.
    const bool hoursGiven = fields.contains("openHours");
    const nlohmann::json hours = hoursGiven ? fields["openHours"] : nlohmann::json();
    checkOpenHours(hours);
    fields.erase("openHours");
    // "phone" is accepted as another name for "phoneNumber", which wins when both are given.
    if (fields.contains("phone") && !fields.contains("phoneNumber"))
        fields["phoneNumber"] = fields["phone"];
    fields.erase("phone");
    if (!id)
        fields.erase("id");
    const auto context = m_companies.of(target.scope.tenantId).list();
    const ListScope days { m_store.kinds().find(openHoursKind), target.scope.tenantId, {}, 0 };
    // The location's rules and its days' are the kinds' (LocationKindRules,
    // LocationOpenHoursKindRules): a refused day leaves the location as it was.
    // The place's time zone is the route's, from where the place is.
    const WriteOptions options { &target.author, {}, {}, { "timeZone" } };
    // The id is captured by reference, so a created location's new id is there for its days and
    // for the read after the transaction.
    m_store.transaction([&] {
        if (id)
            m_store.update(target.scope, id, fields, context, options);
        else
            id = m_store.create(target.scope, fields, context, options);
        if (!hoursGiven)
            return;
        ListRequest request;
        request.fields = { "id" };
        request.search = { { "locationId", { { "$eq", id } } } };
        // The old days must go before the new ones are created, or the rule against giving a
        // weekday twice would refuse a Monday that is merely being saved again.
        for (const auto &row : queryRows(m_store, days, request, context))
            m_store.remove(days, row.value("id", std::int64_t(0)), &target.author);
        for (const auto &day : hours.is_array() ? hours : nlohmann::json::array())
            m_store.create(days,
                { { "locationId", id }, { "weekDay", day.value("weekDay", nlohmann::json()) },
                    { "openTime", day.value("openTime", nlohmann::json()) },
                    { "closeTime", day.value("closeTime", nlohmann::json()) } },
                context, &target.author);
    });
    // Reads the record back with its days, so that the reply and the change notice carry what was
    // stored and not what was sent.
    const auto record = m_store.read(target.scope, id, context, { "openHours" });
    const nlohmann::json saved = record ? *record : nlohmann::json::object();
    m_records.changed(target.scope, saved);
    // The status depends on the path, since by now the id is set for a created location too.
    sendJson(res, target.rest.empty() ? 201 : 200, saved);
}

// Returning true means the request has been answered, false leaves it to the record routes. Paths
// under an owner, and methods that neither create nor update, are left to them.
RecordRoutes::Extension LocationRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty())
            return false;
        const std::string &path = target.scope.kind->path;
        const bool creating = req.method == "POST" && target.rest.empty();
        // For "PUT locations/7" the rest is just "7", giving id 7. A longer rest gives 0 and so
        // counts as no update.
        const std::int64_t id = target.rest.size() == 1 ? RecordRoutes::parseId(target.rest[0]) : 0;
        const bool updating = id && (req.method == "PUT" || req.method == "PATCH");
        if (!creating && !updating)
            return false;
        if (path == "locations") {
            saveLocation(session, target, updating ? id : 0, req, res);
            return true;
        }
        // Single days cannot be written directly, since saving a location replaces its whole set.
        if (path == openHoursKind)
            throw HttpError(405, "The open hours are saved with their location.");
        return false; // the record routes store it, under the kind's rules
    };
}

// All six entries share one extension, which tells them apart by kind, method and id.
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
    };
}

} // namespace localserver
