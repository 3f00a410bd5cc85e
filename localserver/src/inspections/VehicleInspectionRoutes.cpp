/*
 * Adds rights checks, extra members and the signed PDF to the generic record routes of the two
 * inspection kinds. The handler made by answer() returns true once it has sent the response and
 * false to leave the request to the generic path; refusals are thrown. Creates and edits are
 * therefore only checked for the right here and then passed on, while a few reads and the generate
 * call are answered in full. generate() joins the other parts: it reads the record, has the PDF
 * made, files it and publishes the event.
 */
#include "inspections/VehicleInspectionRoutes.h"

#include "api/Api.h"
#include "events/EventBus.h"
#include "files/FileStore.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "inspections/SignedInspectionPdf.h"
#include "inspections/VehicleInspectionKindRules.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"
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

} // namespace

RecordRoutes::Extension VehicleInspectionRoutes::answer()
{
    // The handler holds a bare pointer to this object, so the object must outlive whatever keeps
    // the handler.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        // A kind owned by another kind goes straight to the generic path, whatever its own path is
        // called.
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
        return false; // the generic path stores it, under the kind's rules (VehicleInspectionKindRules)
    }
    // No id in the path counts as 0, and with 0 nothing below applies: the generic path deals with
    // the request.
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!id)
        return false;
    if (rest.size() == 1 && (method == "PUT" || method == "PATCH")) {
        fleetright::require(m_accounts, session, vehicleEdit, "edit vehicle inspections");
        return false;
    }
    // Only the exact text "true" asks for the addition; other reads of a record stay with the
    // generic path.
    if (rest.size() == 1 && method == "GET" && QueryReading::of(req).value("extraData") == "true") {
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
    // Longer paths under a multipoint inspection have no rule here, unlike "generate" on the
    // vehicle side.
    if (!id || rest.size() != 1)
        return false;
    if (req.method == "PUT" || req.method == "PATCH") {
        fleetright::require(m_accounts, session, multipointEdit, "edit multipoint inspections");
        return false;
    }
    if (req.method != "GET" || !QueryReading::of(req).has("relations"))
        return false;
    // Text that is not JSON comes back as a value that is no object and so falls through to the
    // generic path. The presence of "workOrders" decides, not its value.
    const auto named = JsonBody::parseOrDiscarded(QueryReading::of(req).value("relations"));
    if (!named.is_object() || !named.contains("workOrders"))
        return false;
    // The work order is found by the inspection it names; the other
    // relations the query names are read as usual.
    httplib::Request others = req;
    // The original request is const and stays whole; the copy carries what is left.
    // {"workOrders":true,"truck":true} becomes {"truck":true}, and with "workOrders" alone the
    // parameter is left out.
    nlohmann::json relations = named;
    relations.erase("workOrders");
    // The parameters are a multimap: without this erase, the emplace below would add a second
    // "relations" beside the first.
    others.params.erase("relations");
    if (!relations.empty())
        others.params.emplace("relations", relations.dump());
    nlohmann::json record = m_records.readRecord(target, id, others);
    // Stays null when the work order kind is not registered or no work order names the inspection,
    // so the member is sent in either case.
    nlohmann::json workOrderId;
    if (const RecordKind *workOrders = m_store.kinds().find("work-orders")) {
        ListRequest request;
        request.fields = { "id" };
        request.sort = { { "id", false } };
        // The id is compared as text here, while the link between vehicle inspections is compared
        // as a number.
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

std::optional<nlohmann::json> VehicleInspectionRoutes::inboundLinking(
    const RecordTarget &target, std::int64_t outboundId)
{
    return VehicleInspectionKindRules::inboundLinking(
        m_store, target.scope, m_companies.of(target.scope.tenantId).list(), outboundId);
}

// The right, the record and the signature are all checked before add(), so a request refused by
// one of these checks files nothing and publishes no event.
void VehicleInspectionRoutes::generate(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    fleetright::require(m_accounts, session, vehicleEdit, "sign vehicle inspections");
    // One context serves both the read and the filing below.
    const auto context = m_companies.of(target.scope.tenantId).list();
    const auto inspection = m_store.read(target.scope, id, context);
    if (!inspection)
        throw HttpError::notFound("No vehicle-inspections record " + std::to_string(id) + ".");
    if (!req.has_file("file"))
        throw HttpError::badRequest("The signature is missing: send it in the form part \"file\".");
    const auto png = SignedInspectionPdf::pngOfDataUrl(req.get_file_value("file").content);
    // Text that is no PNG data URL and a PNG that cannot be decoded both leave pdf empty and share
    // the 400 below.
    const auto pdf = png ? SignedInspectionPdf::write(*inspection, *png) : std::nullopt;
    if (!pdf)
        throw HttpError::badRequest("The signature must be the text of a PNG data URL.");
    // The scope of the files under this one inspection: the "files" kind owned by the inspection's
    // kind, with that kind's path and the id naming the parent.
    const ListScope files { m_store.kinds().findOwned(*target.scope.kind, "files"), target.scope.tenantId,
        target.scope.kind->path, id };
    const nlohmann::json record
        = m_files.add(files, { "Signed inspection " + std::to_string(id) + ".pdf", "application/pdf", *pdf },
            nlohmann::json::object(), session.userId, context);
    // Comes after add() because the address needs the id of the new file: inspection 5 and file 9
    // give "vehicle-inspections/5/files/9" after the base.
    m_events.publish(target.scope.tenantId, fileReadyEvent,
        { { "url",
            std::string(Api::base) + target.scope.kind->path + "/" + std::to_string(id) + "/files/"
                + std::to_string(record["id"].get<std::int64_t>()) } });
    sendJson(res, 200, record);
}

std::vector<RecordShape> VehicleInspectionRoutes::shapes()
{
    // Every shape shares one handler, since vehicle() and multipoint() tell the requests apart by
    // method and path themselves. A new case there also needs a shape here to be reached.
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes = {
        { "POST", "vehicle-inspections/:id/generate", ShapeRights::named({ "VehicleInspectionEdit" }), a,
            BodyShape::bytes("the signature's picture, as a form") },
    };
    // The GET shapes are needed for "extraData" and "relations"; plain reads pass through the
    // handler and come back as false.
    for (const std::string kind : { "vehicle-inspections", "multipoint-inspections" }) {
        shapes.push_back({ "POST", kind, ShapeRights::kindAdd(), a });
        shapes.push_back({ "GET", kind + "/:id", ShapeRights::kindView(), a });
        shapes.push_back({ "PUT", kind + "/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ "PATCH", kind + "/:id", ShapeRights::kindEdit(), a });
    }
    return shapes;
}

} // namespace localserver
