/*
 * Checks a write to a service in groups, running a group when the write asks for it, and refuses
 * by throwing. A removal is decided by the lock alone and returns before the other groups; a save
 * has its values checked first and then the right to set its price.
 */
#include "shop/ServiceRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shop/WorkOrderTerms.h"

namespace localserver {

void ServiceRules::check(KindWrite &write)
{
    const nlohmann::json &body = write.body;
    if (write.removing()) {
        ListRequest request;
        request.fields = { "id" };
        // One line is enough to prove the service is in use.
        request.limit = 1;
        request.search = { { "serviceId", { { "$eq", write.id } } } };
        const ListScope lines { &write.store.kinds().get("work-order-services"), write.scope.tenantId, {},
            0 };
        if (write.runs(KindRule::Locks) && !queryRows(write.store, lines, request, write.context).empty())
            throw HttpError(409, "The service is on a work order.");
        return;
    }
    if (write.runs(KindRule::Values)) {
        // An update may leave the name out, but one that is sent must be a text that is not empty.
        const auto name = body.find("name");
        if ((write.creating() || name != body.end())
            && (name == body.end() || !name->is_string() || name->get<std::string>().empty()))
            throw HttpError::badRequest("\"name\" is required.");
        workorder::requireAmounts(body, { "price" });
        const auto description = body.find("description");
        if (description != body.end() && !description->is_null()
            && (!description->is_string() || description->get<std::string>().size() > 1024))
            throw HttpError::badRequest("\"description\" must be a text of at most 1024 characters.");
    }
    if (!write.runs(KindRule::Rights))
        return;
    const nlohmann::json price = write.valueOf("price");
    const double given = price.is_number() ? price.get<double>() : 0.0;
    // A save that sends the stored price back unchanged needs no approver: with 50 stored, 50
    // passes and 60 asks for one. A new service is measured against 0 instead.
    const bool priced = write.creating()
        ? given != 0
        : body.contains("price") && !workorder::sameMoney(given, workorder::numberOf(write.stored, "price"));
    if (priced)
        workorder::requireApprover(write);
}

} // namespace localserver
