/*
 * Refuses a write of a company file whose document type the tenant does not have. Deletes pass,
 * and so does a missing or null type, since the type is optional.
 */
#include "companies/CompanyFileKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

namespace localserver {

void CompanyFileKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const auto type = write.body.find("documentTypeId");
    if (type == write.body.end() || type->is_null())
        return;
    // An upload's form sends the id as a text.
    const std::int64_t id = recordid::ofValue(*type);
    // The empty owner makes this a lookup among the tenant's top-level records.
    const RecordKind *types = write.store.kinds().find("company-document-types");
    if (id <= 0 || !types || !write.store.exists({ types, write.scope.tenantId, {}, 0 }, id))
        throw HttpError::badRequest("\"documentTypeId\" names no company document type.");
}

} // namespace localserver
