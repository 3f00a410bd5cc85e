#include "companies/CompanyRoutes.h"

#include "database/Database.h"
#include "files/SentFileField.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "records/KindRegistry.h"
#include "vendors/VendorRoutes.h"

#include <httplib.h>

#include <optional>

namespace localserver {
namespace {

const char *const mainCompanyMessage
    = "Cannot deactivate main Company! Please change it on the Preferences and then deactivate!";

bool companyChanges(const httplib::Request &req)
{
    return req.method == "PUT" || req.method == "PATCH";
}

std::optional<nlohmann::json> companyJsonBody(const httplib::Request &req)
{
    return JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
}

} // namespace

std::int64_t CompanyRoutes::mainCompany(const std::string &tenantId)
{
    Database &db = m_store.database();
    auto guard = db.lock();
    auto statement = db.prepare(
        "SELECT json_extract(c.value, '$.value') FROM tenants, json_each(tenants.settings, '$.config') AS c "
        "WHERE tenants.id = ?1 AND json_extract(c.value, '$.name') = 'CompanyID' LIMIT 1");
    statement.bind(1, tenantId);
    if (!statement.step())
        return 0;
    return RecordRoutes::parseId(statement.text(0));
}

void CompanyRoutes::checkCompany(const RecordTarget &target, const httplib::Request &req)
{
    const bool creating = req.method == "POST" && target.rest.empty();
    const bool one = target.rest.size() == 1;
    const std::int64_t id = one ? RecordRoutes::parseId(target.rest[0]) : 0;
    if (creating || (companyChanges(req) && one)) {
        const auto body = companyJsonBody(req);
        if (!body)
            return; // the record routes refuse it themselves
        VendorRoutes::checkBusiness(*body);
        if (id && body->is_object() && body->value("active", nlohmann::json(true)) == false
            && id == mainCompany(target.scope.tenantId))
            throw HttpError(409, mainCompanyMessage);
    }
    if (req.method == "DELETE" && id && id == mainCompany(target.scope.tenantId))
        throw HttpError(409, mainCompanyMessage);
}

void CompanyRoutes::checkFile(const RecordTarget &target, const httplib::Request &req)
{
    const auto type = sentFileField(target, req, "documentTypeId");
    if (!type || type->is_null())
        return;
    const std::int64_t id = type->is_number_integer() ? type->get<std::int64_t>()
        : type->is_string()                           ? RecordRoutes::parseId(type->get<std::string>())
                                                      : 0;
    const RecordKind *types = m_store.kinds().find("company-document-types");
    if (!id || !types || !m_store.exists({ types, target.scope.tenantId, {}, 0 }, id))
        throw HttpError::badRequest("\"documentTypeId\" names no company document type.");
}

RecordRoutes::Extension CompanyRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        if (target.ownerPath.empty() && target.scope.kind->path == "companies")
            checkCompany(target, req);
        else if (target.scope.kind->path == "files" && target.ownerPath.rfind("companies/", 0) == 0)
            checkFile(target, req);
        return false; // the record routes store it
    };
}

std::vector<RecordShape> CompanyRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "companies", ShapeRights::kindAdd(), a },
        { "PUT", "companies/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "companies/:id", ShapeRights::kindEdit(), a },
        { "DELETE", "companies/:id", ShapeRights::kindRemove(), a },
        // The type a company file is filed under.
        { "POST", "companies/:id/files", ShapeRights::kindAdd(), a },
        { "PUT", "companies/:id/files/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "companies/:id/files/:id", ShapeRights::kindEdit(), a },
    };
}

} // namespace localserver
