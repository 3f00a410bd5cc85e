#include "inspections/VehicleInspectionRoutes.h"

#include "files/FileStore.h"
#include "events/EventBus.h"
#include "http/JsonBody.h"
#include "http/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "inspections/SignedInspectionPdf.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;

constexpr int vehicleAdd = 172;
constexpr int vehicleEdit = 173;
constexpr int multipointAdd = 201;
constexpr int multipointEdit = 202;
constexpr int fileReadyEvent = 1140;

constexpr std::array<std::string_view, 3> vehicleInspectionTypes { "None", "Outbound", "Inbound" };
constexpr std::array<std::string_view, 9> gauges { "None", "OneEighth", "Quarter", "ThreeEighths", "Half",
    "FiveEighths", "ThreeQuarters", "SevenEighths", "Full" };

template<std::size_t N>
bool vehicleInspectionIsKey(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    return value.is_string() && std::find(keys.begin(), keys.end(), value.get<std::string>()) != keys.end();
}

// A value the record already holds passes whatever it is: a client that
// does not know a key sends it back as it came.
bool vehicleInspectionUnchanged(const nlohmann::json &stored, const char *name, const nlohmann::json &value)
{
    const auto it = stored.find(name);
    return it != stored.end() && *it == value;
}

std::string typeOf(const nlohmann::json &record)
{
    const auto it = record.find("type");
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

RecordRoutes::Extension VehicleInspectionRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (kind.owned)
            return false;
        if (kind.path == "vehicle-inspections")
            return vehicle(session, target, req, res);
        if (kind.path == "multipoint-inspections")
            return multipoint(session, target, req, res);
        return false;
    };
}

bool VehicleInspectionRoutes::vehicle(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    const std::string &method = req.method;
    if (rest.empty() && method == "POST") {
        fleetright::require(m_accounts, session, vehicleAdd, "add vehicle inspections");
        check(target, 0, bodyOf(req));
        return false; // the generic path stores it
    }
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1 && (method == "PUT" || method == "PATCH")) {
        fleetright::require(m_accounts, session, vehicleEdit, "edit vehicle inspections");
        check(target, id, bodyOf(req));
        return false;
    }
    if (rest.size() == 1 && method == "GET" && req.get_param_value("extraData") == "true") {
        nlohmann::json record = m_records.readRecord(target, id, req);
        const auto inbound = inboundLinking(target, id);
        record["extraData"] = { { "inboundId", inbound ? (*inbound)["id"] : nlohmann::json() } };
        sendJson(res, 200, record);
        return true;
    }
    if (rest.size() == 2 && rest[1] == "generate" && method == "POST") {
        generate(session, target, id, req, res);
        return true;
    }
    return false;
}

bool VehicleInspectionRoutes::multipoint(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    if (rest.empty() && req.method == "POST") {
        fleetright::require(m_accounts, session, multipointAdd, "add multipoint inspections");
        return false;
    }
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!id || rest.size() != 1)
        return false;
    if (req.method == "PUT" || req.method == "PATCH") {
        fleetright::require(m_accounts, session, multipointEdit, "edit multipoint inspections");
        return false;
    }
    if (req.method != "GET" || !req.has_param("relations"))
        return false;
    const auto named = JsonBody::parseOrDiscarded(req.get_param_value("relations"));
    if (!named.is_object() || !named.contains("workOrders"))
        return false;
    // The work order is found by the inspection it names; the other
    // relations the query names are read as usual.
    httplib::Request others = req;
    nlohmann::json relations = named;
    relations.erase("workOrders");
    others.params.erase("relations");
    if (!relations.empty())
        others.params.emplace("relations", relations.dump());
    nlohmann::json record = m_records.readRecord(target, id, others);
    nlohmann::json workOrderId;
    if (const RecordKind *workOrders = m_store.kinds().find("work-orders")) {
        ListRequest request;
        request.fields = { "id" };
        request.sort = { { "id", false } };
        request.search = { { "multipointInspectionId", { { "$eq", std::to_string(id) } } } };
        const auto rows = queryRows(m_store, { workOrders, target.scope.tenantId, {}, 0 }, request,
            m_companies.of(target.scope.tenantId).list());
        if (!rows.empty())
            workOrderId = rows.front()["id"];
    }
    record["workOrderId"] = workOrderId;
    sendJson(res, 200, record);
    return true;
}

void VehicleInspectionRoutes::check(const RecordTarget &target, std::int64_t id, const nlohmann::json &body)
{
    const auto context = m_companies.of(target.scope.tenantId).list();
    nlohmann::json stored = nlohmann::json::object();
    if (id) {
        const auto record = m_store.read(target.scope, id, context);
        if (!record)
            throw HttpError::notFound("No vehicle-inspections record " + std::to_string(id) + ".");
        stored = *record;
    }
    auto present = [&](const char *name) -> const nlohmann::json * {
        const auto it = body.find(name);
        if (it == body.end() || it->is_null() || vehicleInspectionUnchanged(stored, name, *it))
            return nullptr;
        return &*it;
    };
    if (const auto *type = present("type"); type && !vehicleInspectionIsKey(vehicleInspectionTypes, *type))
        throw HttpError::badRequest("\"type\" must be None, Outbound or Inbound.");
    for (const char *gauge : { "fuelGauge", "defGauge" })
        if (const auto *value = present(gauge); value && !vehicleInspectionIsKey(gauges, *value))
            throw HttpError::badRequest(std::string("\"") + gauge
                + "\" must be None, OneEighth, Quarter, ThreeEighths, Half, FiveEighths, ThreeQuarters, "
                  "SevenEighths or Full.");
    if (const auto *keys = present("carKeys");
        keys && (!keys->is_number_integer() || keys->get<std::int64_t>() < 0 || keys->get<std::int64_t>() > 3))
        throw HttpError::badRequest("\"carKeys\" must be a number from 0 to 3.");
    if (const auto *stickers = present("stickerTypes")) {
        bool valid = stickers->is_array();
        for (const auto &sticker : valid ? *stickers : nlohmann::json::array()) {
            const std::int64_t value = sticker.is_number_integer() ? sticker.get<std::int64_t>() : -1;
            valid = valid && (value == 0 || value == 1 || value == 3 || value == 4);
        }
        if (!valid)
            throw HttpError::badRequest("\"stickerTypes\" must be a list of the numbers 0, 1, 3 and 4.");
    }
    nlohmann::json merged = stored;
    for (const auto &[name, value] : body.items())
        merged[name] = value;
    checkLink(target, id, merged);
}

void VehicleInspectionRoutes::checkLink(const RecordTarget &target, std::int64_t id, const nlohmann::json &merged)
{
    if (typeOf(merged) != "Inbound")
        return;
    const std::int64_t outbound = idOf(merged.value("outboundInspectionId", nlohmann::json()));
    if (!outbound)
        return;
    const auto record = m_store.read(target.scope, outbound, m_companies.of(target.scope.tenantId).list());
    if (!record || outbound == id || typeOf(*record) != "Outbound")
        throw HttpError::badRequest("\"outboundInspectionId\" must name an Outbound inspection.");
    const auto inbound = inboundLinking(target, outbound);
    if (inbound && idOf((*inbound)["id"]) != id)
        throw HttpError(409,
            "The Outbound inspection " + std::to_string(outbound) + " is already linked to the Inbound inspection "
                + std::to_string(idOf((*inbound)["id"])) + ".");
}

std::optional<nlohmann::json> VehicleInspectionRoutes::inboundLinking(
    const RecordTarget &target, std::int64_t outboundId)
{
    ListRequest request;
    request.fields = { "id" };
    request.sort = { { "id", false } };
    request.search = { { "$and",
        nlohmann::json::array({ { { "outboundInspectionId", { { "$eq", outboundId } } } },
            { { "type", { { "$eq", "Inbound" } } } } }) } };
    const auto rows = queryRows(m_store, { target.scope.kind, target.scope.tenantId, {}, 0 }, request,
        m_companies.of(target.scope.tenantId).list());
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

void VehicleInspectionRoutes::generate(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    fleetright::require(m_accounts, session, vehicleEdit, "sign vehicle inspections");
    const auto context = m_companies.of(target.scope.tenantId).list();
    const auto inspection = m_store.read(target.scope, id, context);
    if (!inspection)
        throw HttpError::notFound("No vehicle-inspections record " + std::to_string(id) + ".");
    if (!req.has_file("file"))
        throw HttpError::badRequest("The signature is missing: send it in the form part \"file\".");
    const auto png = SignedInspectionPdf::pngOfDataUrl(req.get_file_value("file").content);
    const auto pdf = png ? SignedInspectionPdf::write(*inspection, *png) : std::nullopt;
    if (!pdf)
        throw HttpError::badRequest("The signature must be the text of a PNG data URL.");
    const ListScope files { m_store.kinds().findOwned(*target.scope.kind, "files"), target.scope.tenantId,
        target.scope.kind->path, id };
    const nlohmann::json record = m_files.add(files,
        { "Signed inspection " + std::to_string(id) + ".pdf", "application/pdf", *pdf },
        nlohmann::json::object(), session.userId, context);
    m_events.publish(target.scope.tenantId, fileReadyEvent,
        { { "url", std::string(Api::base) + target.scope.kind->path + "/" + std::to_string(id) + "/files/"
                + std::to_string(record["id"].get<std::int64_t>()) } });
    sendJson(res, 200, record);
}

std::vector<RecordShape> VehicleInspectionRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "POST", "vehicle-inspections/:id/generate", ShapeRights::named({ "VehicleInspectionEdit" }), a },
    };
    for (const std::string kind : { "vehicle-inspections", "multipoint-inspections" }) {
        shapes.push_back({ "POST", kind, ShapeRights::kindAdd(), a });
        shapes.push_back({ "GET", kind + "/:id", ShapeRights::kindView(), a });
        shapes.push_back({ "PUT", kind + "/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ "PATCH", kind + "/:id", ShapeRights::kindEdit(), a });
    }
    return shapes;
}

} // namespace localserver
