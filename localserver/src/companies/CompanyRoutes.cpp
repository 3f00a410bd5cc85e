/*
 * Checks the document type sent with a company's file before the generic record routes store that
 * file. The handler from answer() runs checkFile() and then returns false, so a valid request goes
 * on to those routes while a bad type stops it with an exception. mainCompany() is separate and
 * passes on to CompanyKindRules.
 */
#include "companies/CompanyRoutes.h"

#include "companies/CompanyKindRules.h"
#include "database/Database.h"
#include "files/SentFileField.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "records/KindRegistry.h"

#include <httplib.h>

#include <optional>

namespace localserver {
std::int64_t CompanyRoutes::mainCompany(const std::string &tenantId)
{
    return CompanyKindRules::mainCompany(m_store.database(), tenantId);
}

void CompanyRoutes::checkFile(const RecordTarget &target, const httplib::Request &req)
{
    const auto type = sentFileField(target, req, "documentTypeId");
    if (!type || type->is_null())
        return;
    // A form sends the id as text and JSON may send a number. A value of another type becomes 0,
    // which is refused below.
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
        // The rfind from position 0 is a prefix test, so files under other owners skip the check.
        if (target.scope.kind->path == "files" && target.ownerPath.rfind("companies/", 0) == 0)
            checkFile(target, req);
        return false; // the record routes store it
    };
}

std::vector<RecordShape> CompanyRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        // The type a company file is filed under.
        { "POST", "companies/:id/files", ShapeRights::kindAdd(), a },
        { "PUT", "companies/:id/files/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "companies/:id/files/:id", ShapeRights::kindEdit(), a },
    };
}

} // namespace localserver
