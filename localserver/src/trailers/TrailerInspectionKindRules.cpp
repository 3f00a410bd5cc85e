/*
 * Refuses with 400 a write that would newly give a trailer's inspection the type "RUPMS" when the
 * company's trailer is not of type "R".
 */
#include "trailers/TrailerInspectionKindRules.h"

#include "http/HttpError.h"
#include "records/ListEngine.h"

namespace localserver {

void TrailerInspectionKindRules::check(KindWrite &write)
{
    // Trucks own inspections too, and theirs pass here unchecked.
    if (write.removing() || !write.runs(KindRule::Values) || write.scope.ownerKind != "trailers")
        return;
    const auto type = write.body.find("type");
    if (type == write.body.end() || *type != "RUPMS" || !write.changes("type"))
        return;
    if (!write.companyHas("trailers", write.scope.ownerId, " AND \"type\" = 'R'"))
        throw HttpError::badRequest(
            "\"type\" must be one of None, AI, PMI, QI, OnTheRoad and, for a reefer trailer, RUPMS.");
}

} // namespace localserver
