#include "safety/SafetyRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace localserver {
namespace {

constexpr int ticketsAdd = 159;
constexpr int ticketsEdit = 160;
constexpr int inspectionsAdd = 167;
constexpr int inspectionsEdit = 168;

struct Enumeration
{
    const char *field;
    std::initializer_list<std::string_view> keys;
};

const std::array<Enumeration, 5> inspectionEnums { {
    { "status", { "Open", "Pending", "Close" } },
    { "courtResult",
        { "Empty", "NotGuiltyOrDismissed", "ConvincedOfDifferentCharge", "ConvincedOfOriginalCharge" } },
    { "level", { "None", "Full", "Walkaround", "DriverOnly", "Special", "VehicleOnly", "Enhanced" } },
    { "source", { "None", "FmcaDownload", "Manual", "Other" } },
    { "dataQStatus",
        { "None", "Open", "OpenInReview", "Pending", "Forwarded", "ClosedWithNoAction",
            "ClosedWithAction" } },
} };

const std::array<Enumeration, 2> ticketEnums { {
    { "status", { "Open", "Pending", "Close" } },
    { "courtResult",
        { "Empty", "NotGuiltyOrDismissed", "ConvincedOfDifferentCharge", "ConvincedOfOriginalCharge" } },
} };

nlohmann::json safetyBodyOf(const httplib::Request &req)
{
    const auto value = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
    if (!value || !value->is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return *value;
}

std::string safetyJoined(std::initializer_list<std::string_view> keys)
{
    std::string out;
    for (const std::string_view key : keys)
        out += (out.empty() ? "" : ", ") + std::string(key);
    return out;
}

template<std::size_t N> void checkEnums(const nlohmann::json &body, const std::array<Enumeration, N> &enums)
{
    for (const Enumeration &e : enums) {
        const auto it = body.find(e.field);
        if (it == body.end() || it->is_null())
            continue;
        if (!it->is_string()
            || std::find(e.keys.begin(), e.keys.end(), it->get<std::string>()) == e.keys.end())
            throw HttpError::badRequest(
                "\"" + std::string(e.field) + "\" must be one of " + safetyJoined(e.keys) + ".");
    }
}

// A state code: two letters, or none.
void checkState(const nlohmann::json &body)
{
    const auto it = body.find("state");
    if (it == body.end() || it->is_null())
        return;
    const std::string code = it->is_string() ? it->get<std::string>() : std::string("?");
    const bool valid = code.empty() || (code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    }));
    if (!valid)
        throw HttpError::badRequest("\"state\" must be a state code of two letters.");
}

void checkAmount(const nlohmann::json &body)
{
    const auto it = body.find("amount");
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_number() || it->get<double>() < 0)
        throw HttpError::badRequest("\"amount\" must be a number of 0 or more.");
}

std::int64_t safetyIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// The text of a form part; none when the part is absent.
std::optional<std::string> formText(const httplib::Request &req, const char *name)
{
    const auto it = req.files.find(name);
    if (it == req.files.end() || !it->second.filename.empty())
        return std::nullopt;
    return it->second.content;
}

} // namespace

RecordRoutes::Extension SafetyRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (!kind.owned && kind.path == "inspections")
            return inspections(session, target, req, res);
        if (kind.owned && kind.path == "violations" && target.scope.ownerKind == "inspections")
            return violations(session, req);
        if (!kind.owned && kind.path == "tickets")
            return tickets(session, target, req);
        if (kind.owned && kind.path == "inspections"
            && (target.scope.ownerKind == "trucks" || target.scope.ownerKind == "trailers"))
            return fleetInspection(session, target, req, res);
        return false;
    };
}

ListScope SafetyRoutes::scopeOf(const std::string &tenantId, const std::string &path) const
{
    return { m_store.kinds().find(path), tenantId, {}, 0 };
}

void SafetyRoutes::checkReference(
    const std::string &tenantId, const nlohmann::json &body, const char *name, const char *path) const
{
    const auto it = body.find(name);
    if (it == body.end() || it->is_null())
        return;
    const std::int64_t id = safetyIdOf(*it);
    const auto record
        = id ? m_store.read(scopeOf(tenantId, path), id, m_companies.of(tenantId).list()) : std::nullopt;
    const bool users = std::string_view(path) == "users";
    if (!record || (users && !record->value("systemUser", false)))
        throw HttpError::badRequest("\"" + std::string(name) + "\" must be the id of "
            + (users ? std::string("a system user") : "one of the company's " + std::string(path)) + ".");
}

bool SafetyRoutes::inspections(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    const std::string &tenant = target.scope.tenantId;
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (rest.size() == 3 && rest[1] == "tickets" && (method == "POST" || method == "DELETE")) {
        fleetright::require(m_accounts, session, inspectionsEdit, "edit inspections");
        linkTicket(target, id, rest[2], method == "POST", res);
        return true;
    }
    if (rest.size() == 3 && rest[1] == "tickets" && rest[2] == "list" && method == "GET") {
        listTickets(target, id, req, res);
        return true;
    }
    const bool create = rest.empty() && method == "POST";
    const bool update = rest.size() == 1 && (method == "PUT" || method == "PATCH");
    if (!create && !update)
        return false;
    fleetright::require(m_accounts, session, create ? inspectionsAdd : inspectionsEdit,
        create ? "add inspections" : "edit inspections");
    const nlohmann::json body = safetyBodyOf(req);
    checkEnums(body, inspectionEnums);
    checkState(body);
    checkAmount(body);
    for (const auto &[name, path] : { std::pair { "driverId", "drivers" }, { "truckId", "trucks" },
             { "trailerId", "trailers" }, { "companyId", "companies" }, { "defenderId", "vendors" },
             { "accidentId", "accidents" }, { "receivedBy", "users" }, { "verifiedBy", "users" } })
        checkReference(tenant, body, name, path);
    return false; // the generic routes store it
}

bool SafetyRoutes::violations(const Session &session, const httplib::Request &req)
{
    const std::string &method = req.method;
    const bool write = method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
    if (!write)
        return false;
    fleetright::require(m_accounts, session, inspectionsEdit, "edit inspections");
    if (method == "DELETE")
        return false;
    const nlohmann::json body = safetyBodyOf(req);
    if (const auto it = body.find("unit");
        it != body.end() && (!it->is_string() || (*it != "1" && *it != "2" && *it != "D")))
        throw HttpError::badRequest("\"unit\" must be 1 (truck), 2 (trailer) or D (driver).");
    const auto discovered = body.find("violationDiscovered");
    const bool needed = method == "POST" || discovered != body.end();
    if (needed) {
        const bool blank = discovered == body.end() || !discovered->is_string()
            || discovered->get<std::string>().find_first_not_of(" \t") == std::string::npos;
        if (blank)
            throw HttpError::badRequest("\"violationDiscovered\" is required.");
    }
    return false;
}

bool SafetyRoutes::tickets(const Session &session, const RecordTarget &target, const httplib::Request &req)
{
    const auto &rest = target.rest;
    const bool create = rest.empty() && req.method == "POST";
    const bool update = rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH");
    if (!create && !update)
        return false;
    fleetright::require(
        m_accounts, session, create ? ticketsAdd : ticketsEdit, create ? "add tickets" : "edit tickets");
    const nlohmann::json body = safetyBodyOf(req);
    checkEnums(body, ticketEnums);
    checkState(body);
    checkAmount(body);
    return false;
}

void SafetyRoutes::linkTicket(const RecordTarget &target, std::int64_t inspection, const std::string &ticket,
    bool on, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    if (!inspection || !m_store.read(target.scope, inspection, context))
        throw HttpError::notFound("No inspections record " + target.rest[0] + ".");
    const std::int64_t ticketId = RecordRoutes::parseId(ticket);
    const auto record = ticketId ? m_store.read(scopeOf(tenant, "tickets"), ticketId, context) : std::nullopt;
    if (!record)
        throw HttpError::notFound("No tickets record " + ticket + ".");
    const ListScope links = scopeOf(tenant, "inspection-tickets");
    ListRequest request;
    request.fields = { "id" };
    request.search = { { "$and",
        { { { "inspectionId", { { "$eq", inspection } } } },
            { { "ticketId", { { "$eq", ticketId } } } } } } };
    request.limit = 1000;
    const auto rows = queryRows(m_store, links, request, context);
    m_store.transaction([&] {
        if (on && rows.empty())
            m_store.create(links, { { "inspectionId", inspection }, { "ticketId", ticketId } }, context);
        if (!on)
            for (const auto &row : rows)
                m_store.remove(links, row["id"].get<std::int64_t>());
    });
    sendJson(res, 200, *record);
}

void SafetyRoutes::listTickets(
    const RecordTarget &target, std::int64_t inspection, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    ListRequest links;
    links.fields = { "ticketId" };
    links.search = { { "inspectionId", { { "$eq", inspection } } } };
    links.limit = 100000;
    nlohmann::json ids = nlohmann::json::array();
    for (const auto &row : queryRows(m_store, scopeOf(tenant, "inspection-tickets"), links, context))
        ids.push_back(row["ticketId"]);
    if (ids.empty())
        ids.push_back(0);
    ListRequest request = ListRequest::fromQuery(req);
    const nlohmann::json linked = { { "id", { { "$in", ids } } } };
    request.search
        = request.search.is_null() ? linked : nlohmann::json { { "$and", { request.search, linked } } };
    res.body.clear();
    m_store.lists().writeList(scopeOf(tenant, "tickets"), request, context, res.body);
    res.status = 200;
    res.set_header("Content-Type", "application/json");
}

bool SafetyRoutes::fleetInspection(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const bool create = rest.empty() && req.method == "POST";
    const bool update = rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH");
    if ((!create && !update) || !req.is_multipart_form_data())
        return false; // JSON writes keep their routes
    const bool trucks = target.scope.ownerKind == "trucks";
    if (trucks)
        fleetright::require(m_accounts, session, fleetright::truckEdit, "edit trucks");
    else
        fleetright::require(m_accounts, session, fleetright::trailerEdit, "edit trailers");
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    const auto owner = m_store.read(scopeOf(tenant, target.scope.ownerKind), target.scope.ownerId, context);
    if (!owner)
        throw HttpError::notFound(
            "No " + target.scope.ownerKind + " record " + std::to_string(target.scope.ownerId) + ".");
    const std::int64_t id = update ? RecordRoutes::parseId(rest[0]) : 0;
    if (update && (!id || !m_store.read(target.scope, id, context)))
        throw HttpError::notFound("No inspections record " + rest[0] + ".");

    nlohmann::json body = nlohmann::json::object();
    if (const auto comments = formText(req, "comments"))
        body["comments"] = *comments;
    if (const auto date = formText(req, "date"))
        body["date"] = *date;
    const char *reading = trucks ? "odometer" : "serviceHours";
    if (const auto value = formText(req, reading))
        body[reading] = *value;
    if (const auto type = formText(req, "type")) {
        const std::string equipment = owner->value("type", nlohmann::json()).is_string()
            ? owner->value("type", std::string())
            : std::string();
        static const std::array<std::string_view, 6> truckTypes { "None", "AI", "PMI", "QI", "TreadWear",
            "OnTheRoad" };
        static const std::array<std::string_view, 6> trailerTypes { "None", "AI", "PMI", "QI", "RUPMS",
            "OnTheRoad" };
        const auto &types = trucks ? truckTypes : trailerTypes;
        const bool known = std::find(types.begin(), types.end(), *type) != types.end();
        if (!known || (!trucks && *type == "RUPMS" && equipment != "R"))
            throw HttpError::badRequest(trucks
                    ? "\"type\" must be one of None, AI, PMI, QI, TreadWear and OnTheRoad."
                    : "\"type\" must be one of None, AI, PMI, QI, OnTheRoad and, for a reefer trailer, "
                      "RUPMS.");
        body["type"] = *type;
    }
    const auto file = req.files.find("file");
    const bool hasFile = file != req.files.end() && !file->second.filename.empty();
    if (hasFile) {
        if (file->second.content.size() > maximumReportBytes)
            throw HttpError(413, "The report is larger than 25 MB.");
        body["fileName"] = file->second.filename;
    }
    std::int64_t saved = id;
    m_store.transaction([&] {
        if (update)
            m_store.update(target.scope, id, body, context, &target.author);
        else
            saved = m_store.create(target.scope, body, context, &target.author);
        if (hasFile) {
            // The report's bytes stay with the record, never listed.
            auto statement = m_store.database().prepare("UPDATE \"" + target.scope.kind->table()
                + "\" SET \"fileContent\" = ?1, \"fileType\" = ?2 WHERE tenant_id = ?3 AND id = ?4");
            statement.bindBlob(1, file->second.content);
            statement.bind(2, file->second.content_type);
            statement.bind(3, tenant);
            statement.bind(4, saved);
            statement.step();
        }
    });
    sendJson(res, update ? 200 : 201, *m_store.read(target.scope, saved, context));
    return true;
}

std::vector<RecordShape> SafetyRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "GET", "inspections/:id/tickets/list", ShapeRights::kindView(), a },
        { "POST", "inspections/:id/tickets/:id", ShapeRights::named({ "InspectionsEdit" }), a },
        { "DELETE", "inspections/:id/tickets/:id", ShapeRights::named({ "InspectionsEdit" }), a },
        { "POST", "inspections/:id/violations", ShapeRights::kindAdd(), a },
        { "POST", "inspections/:id/violations/bulk", ShapeRights::kindBulk(), a },
        { "DELETE", "inspections/:id/violations/:id", ShapeRights::kindRemove(), a },
    };
    for (const std::string kind :
        { "inspections", "tickets", "trucks/:id/inspections", "trailers/:id/inspections" }) {
        shapes.push_back({ "POST", kind, ShapeRights::kindAdd(), a });
        shapes.push_back({ "PUT", kind + "/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ "PATCH", kind + "/:id", ShapeRights::kindEdit(), a });
    }
    shapes.push_back({ "PUT", "inspections/:id/violations/:id", ShapeRights::kindEdit(), a });
    shapes.push_back({ "PATCH", "inspections/:id/violations/:id", ShapeRights::kindEdit(), a });
    return shapes;
}

} // namespace localserver
