#include "comments/CommentRules.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "tokens/TokenPair.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

namespace localserver {
namespace {

void checkScore(const nlohmann::json &body)
{
    if (!body.is_object())
        return; // the record routes refuse it themselves
    const auto it = body.find("score");
    if (it == body.end() || it->is_null())
        return;
    const bool whole = it->is_number_integer()
        || (it->is_number_float() && it->get<double>() == double(int(it->get<double>())));
    if (!whole || it->get<double>() < 0 || it->get<double>() > 10)
        throw HttpError::badRequest("\"score\" must be a whole number from 0 to 10.");
}

} // namespace

void CommentRules::checkAuthor(const Session &session, const RecordTarget &target, std::int64_t id)
{
    if (session.userId == 0)
        return;
    const auto comment = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
    if (!comment || !comment->value("alert", false))
        return; // the record routes answer an unknown comment
    const nlohmann::json author = comment->value("createdById", nlohmann::json());
    if (author.is_number_integer() && author.get<std::int64_t>() == session.userId)
        return;
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member && member->userType == StaffAccounts::administrator)
        return;
    throw HttpError::forbidden("Only its author or an administrator may change this alert comment.");
}

RecordRoutes::Extension CommentRules::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        if (target.ownerPath.empty() || target.scope.kind->path != "comments")
            return false;
        const bool creating = req.method == "POST" && target.rest.empty();
        const std::int64_t id = target.rest.size() == 1 ? RecordRoutes::parseId(target.rest[0]) : 0;
        const bool changing = id && (req.method == "PUT" || req.method == "PATCH");
        if (creating || changing) {
            if (const auto body = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body))
                checkScore(*body);
        }
        if (changing || (id && req.method == "DELETE"))
            checkAuthor(session, target, id);
        return false; // the record routes store it
    };
}

std::vector<RecordShape> CommentRules::shapes()
{
    const RecordRoutes::Extension a = answer();
    // The comments tab of every record that keeps them; the tabs of trucks
    // and trailers change with their record.
    std::vector<RecordShape> shapes;
    for (const auto &owner : m_store.kinds().kinds()) {
        if (owner->owned || !m_store.kinds().findOwned(*owner, "comments"))
            continue;
        const std::string base = owner->path + "/:id/comments";
        const bool fleet = owner->path == "trucks" || owner->path == "trailers";
        const auto rule = [&](ShapeRights rights) {
            if (!fleet)
                return rights;
            return owner->path == "trucks" ? ShapeRights::named({ "TruckEdit" })
                                           : ShapeRights::named({ "TrailerEdit" });
        };
        shapes.push_back({ "POST", base, rule(ShapeRights::kindAdd()), a });
        shapes.push_back({ "PUT", base + "/:id", rule(ShapeRights::kindEdit()), a });
        shapes.push_back({ "PATCH", base + "/:id", rule(ShapeRights::kindEdit()), a });
        shapes.push_back({ "DELETE", base + "/:id", rule(ShapeRights::kindRemove()), a });
    }
    return shapes;
}

} // namespace localserver
