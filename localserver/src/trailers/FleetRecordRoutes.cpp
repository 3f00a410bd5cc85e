#include "trailers/FleetRecordRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "trailers/FleetRights.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <cstdint>
#include <string_view>

namespace localserver {
namespace {

nlohmann::json fleetRecordBodyOf(const httplib::Request &req)
{
    const auto value = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
    if (!value || !value->is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return *value;
}

// Characters, not bytes: a name may hold accented letters.
std::size_t fleetRecordLength(const std::string &text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

void checkText(const nlohmann::json &body, const char *member, std::size_t longest, bool required)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null()) {
        if (required)
            throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
        return;
    }
    if (!it->is_string())
        throw HttpError::badRequest(std::string("\"") + member + "\" must be text.");
    const std::string text = it->get<std::string>();
    if (required && text.empty())
        throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
    if (fleetRecordLength(text) > longest)
        throw HttpError::badRequest(
            std::string("\"") + member + "\" may hold at most " + std::to_string(longest) + " characters.");
}

void checkNumber(const nlohmann::json &body, const char *member, std::int64_t low, std::int64_t high)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_number_integer() || it->get<std::int64_t>() < low || it->get<std::int64_t>() > high)
        throw HttpError::badRequest(std::string("\"") + member + "\" must be a whole number from "
            + std::to_string(low) + (high == INT64_MAX ? " up." : " to " + std::to_string(high) + "."));
}

void checkDate(const nlohmann::json &body, const char *member, bool withTime, bool required)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null()) {
        if (required)
            throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
        return;
    }
    const bool ok = it->is_string()
        && (withTime ? datetime::parseDateTime(it->get<std::string>(), 0).has_value()
                     : datetime::parseDate(it->get<std::string>()).has_value());
    if (!ok)
        throw HttpError::badRequest(
            std::string("\"") + member + "\" must be a " + (withTime ? "date and time." : "date."));
}

constexpr std::string_view providers[]
    = { "Empty", "EZPass", "IPass", "Bestpass", "Ktag", "Expresstoll", "PrePass" };

} // namespace

void FleetRecordRoutes::checkInventory(const nlohmann::json &body, bool creating)
{
    checkDate(body, "date", false, creating);
    checkText(body, "name", 40, creating);
    checkNumber(body, "quantity", 0, 9999999);
    checkText(body, "comments", 100, false);
}

void FleetRecordRoutes::checkOdometer(const nlohmann::json &body, bool creating)
{
    checkDate(body, "date", true, creating);
    checkNumber(body, "odometer", 0, INT64_MAX);
    checkText(body, "comments", 255, false);
}

void FleetRecordRoutes::checkTransponder(const nlohmann::json &body, bool creating)
{
    checkText(body, "transponderNumber", 16, creating);
    if (const auto it = body.find("transponderNumber"); it != body.end() && it->is_string())
        for (char c : it->get<std::string>())
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
                throw HttpError::badRequest(
                    "\"transponderNumber\" may hold only capital letters, digits, \".\" and \"-\".");
    if (const auto it = body.find("provider"); it != body.end() && !it->is_null()) {
        bool known = false;
        if (it->is_string())
            for (std::string_view key : providers)
                known = known || it->get<std::string>() == key;
        if (!known)
            throw HttpError::badRequest("\"provider\" must be one of Empty, EZPass, IPass, Bestpass, Ktag, "
                                        "Expresstoll and PrePass.");
    }
}

RecordRoutes::Extension FleetRecordRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (kind.owned && (kind.path == "inventory" || kind.path == "odometers"))
            return ownedReading(session, target, req, res);
        if (!kind.owned && kind.path == "transponders")
            return transponders(session, target, req, res);
        return false;
    };
}

void FleetRecordRoutes::store(
    const RecordTarget &target, std::int64_t id, nlohmann::json body, httplib::Response &res)
{
    body.erase("id");
    const auto context = m_companies.of(target.scope.tenantId).list();
    if (id && !m_store.exists(target.scope, id))
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + std::to_string(id) + ".");
    std::int64_t saved = id;
    m_store.transaction([&] {
        if (saved)
            m_store.update(target.scope, saved, body, context, &target.author);
        else
            saved = m_store.create(target.scope, body, context, &target.author);
    });
    sendJson(res, id ? 200 : 201, *m_store.read(target.scope, saved, context));
}

bool FleetRecordRoutes::ownedReading(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    if (method == "GET" || method == "HEAD")
        return false;
    const std::string &owner = target.scope.ownerKind;
    const bool inventory = target.scope.kind->path == "inventory";
    if (owner == "drivers")
        fleetright::require(m_accounts, session, fleetright::driverEdit, "edit drivers");
    else
        fleetright::require(m_accounts, session, fleetright::truckEdit, "edit trucks");
    const auto &rest = target.rest;
    const bool creating = rest.empty() && method == "POST";
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (!creating && !(id && (method == "PUT" || method == "PATCH")))
        return false; // deletes and the rest go the generic way
    nlohmann::json body = fleetRecordBodyOf(req);
    // The owner is the path's; the body names it too.
    body.erase("driverId");
    body.erase("truckId");
    if (inventory)
        checkInventory(body, creating);
    else
        checkOdometer(body, creating);
    store(target, id, std::move(body), res);
    return true;
}

bool FleetRecordRoutes::transponders(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    if (method == "GET" || method == "HEAD")
        return false;
    const bool creating = rest.empty() && method == "POST";
    const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
    if (id && method == "DELETE") {
        fleetright::require(m_accounts, session, fleetright::transpondersDelete, "delete transponders");
        return false;
    }
    if (!creating && !(id && (method == "PUT" || method == "PATCH")))
        return false;
    fleetright::require(m_accounts, session,
        creating ? fleetright::transpondersAdd : fleetright::transpondersEdit,
        creating ? "add transponders" : "edit transponders");
    nlohmann::json body = fleetRecordBodyOf(req);
    checkTransponder(body, creating);
    if (const auto it = body.find("transponderNumber"); it != body.end() && it->is_string()) {
        ListRequest request;
        request.search = { { "transponderNumber", { { "$eq", it->get<std::string>() } } } };
        if (id)
            request.search = { { "$and", { request.search, { { "id", { { "$ne", id } } } } } } };
        if (m_store.lists().count(target.scope, request, m_companies.of(target.scope.tenantId).list()) > 0)
            throw HttpError(409, "The transponder number " + it->get<std::string>() + " is already used.");
    }
    store(target, id, std::move(body), res);
    return true;
}

std::vector<RecordShape> FleetRecordRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "POST", "transponders", ShapeRights::kindAdd(), a },
        { "PUT", "transponders/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "transponders/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "transponders/:id", ShapeRights::kindRemove(), a },
    };
    // The inventory of drivers and trucks and the trucks' odometer readings
    // change with their record.
    for (const std::string base :
        { "drivers/:id/inventory", "trucks/:id/inventory", "trucks/:id/odometers" }) {
        shapes.push_back({ "POST", base, ShapeRights::kindAdd(), a });
        shapes.push_back({ "POST", base + "/bulk", ShapeRights::kindBulk(), a });
        shapes.push_back({ "PUT", base + "/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ "PATCH", base + "/:id", ShapeRights::kindEdit(), a });
    }
    return shapes;
}

} // namespace localserver
