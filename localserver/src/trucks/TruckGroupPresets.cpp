/*
 * Checks the "highlightSetId" in the body of a truck group's create or update before the generic
 * route handles the request. shapes() binds one handler from answer() to the POST, PUT and PATCH
 * paths. The handler returns false when it has no objection, which leaves the request to the
 * generic route, and throws to refuse it. It writes neither the record nor the response itself.
 */
#include "trucks/TruckGroupPresets.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <httplib.h>

namespace localserver {

RecordRoutes::Extension TruckGroupPresets::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        if (target.scope.kind->path != "truck-groups" || !target.ownerPath.empty())
            return false;
        // rest holds the path parts after the kind: none for a create, the id alone for an update.
        const bool create = req.method == "POST" && target.rest.empty();
        const bool update = (req.method == "PUT" || req.method == "PATCH") && target.rest.size() == 1;
        if (!create && !update)
            return false;
        const JsonBody body = JsonBody::parse(req);
        // A body that is no object is left to the generic route, since the lookup by key below
        // needs an object.
        if (!body.json().is_object())
            return false;
        const auto preset = body.json().find("highlightSetId");
        if (preset == body.json().end() || preset->is_null())
            return false;
        std::int64_t id = 0;
        if (preset->is_number_integer())
            id = preset->get<std::int64_t>();
        else if (preset->is_string() && !preset->get_ref<const std::string &>().empty())
            id = RecordRoutes::parseId(preset->get<std::string>());
        else if (preset->is_string())
            return false;
        else
            throw HttpError::badRequest("The field \"highlightSetId\" must name a highlighting preset.");
        const bool isDefault = preset->is_number_integer() && id == 0;
        if (isDefault)
            return false;
        const RecordKind *sets = m_store.kinds().find("highlight-sets");
        // The kind is tested before read(), so that the scope is not built with a null one.
        if (id <= 0 || !sets
            || !m_store.read(
                { sets, target.scope.tenantId, {}, 0 }, id, m_companies.of(target.scope.tenantId).list()))
            throw HttpError::badRequest("The field \"highlightSetId\" must name a highlighting preset.");
        // The generic create and update store it.
        return false;
    };
}

std::vector<RecordShape> TruckGroupPresets::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "truck-groups", ShapeRights::kindAdd(), a },
        { "PUT", "truck-groups/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "truck-groups/:id", ShapeRights::kindEdit(), a },
    };
}

} // namespace localserver
