#include "integrations/IntegrationRoutes.h"

#include "http/HttpError.h"
#include "http/Responses.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

namespace localserver {
namespace {

BodyReading integrationBodyObject(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return value;
}

} // namespace

void IntegrationRoutes::save(
    const RecordTarget &target, std::int64_t id, nlohmann::json body, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    if (id && !m_store.read(target.scope, id, company.list()))
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + std::to_string(id) + ".");
    body.erase("id");
    const bool creating = id == 0;
    nlohmann::json saved;
    m_store.transaction([&] {
        if (creating)
            id = m_store.create(target.scope, body, company.list(), &target.author);
        else
            m_store.update(target.scope, id, body, company.list(), &target.author);
        saved = *m_store.read(target.scope, id, company.list());
    });
    sendJson(res, creating ? 201 : 200, saved);
}

RecordRoutes::Extension IntegrationRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        // The EDI records are stored by the record routes; these two answer
        // the record as stored, its key with it.
        const std::string &path = target.scope.kind->path;
        if (!target.ownerPath.empty() || (path != "service-providers" && path != "api-keys"))
            return false;
        const bool creating = req.method == "POST" && target.rest.empty();
        const std::int64_t id = target.rest.size() == 1 ? RecordRoutes::parseId(target.rest[0]) : 0;
        const bool updating = id && (req.method == "PUT" || req.method == "PATCH");
        if (!creating && !updating)
            return false;
        save(target, id, integrationBodyObject(req).json(), res);
        return true;
    };
}

std::vector<RecordShape> IntegrationRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // Kept in Preferences, which only an administrator opens.
    std::vector<RecordShape> shapes;
    for (const std::string kind : { "edi-providers", "edi-partnerships", "service-providers", "api-keys" }) {
        // The account or key is its kind's record, which the store checks.
        shapes.push_back({ "POST", kind, ShapeRights::administrator(), a, BodyShape::record() });
        shapes.push_back({ "PUT", kind + "/:id", ShapeRights::administrator(), a, BodyShape::record() });
        shapes.push_back({ "PATCH", kind + "/:id", ShapeRights::administrator(), a, BodyShape::record() });
    }
    return shapes;
}

} // namespace localserver
