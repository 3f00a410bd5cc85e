#include "comments/CommentRules.h"

#include "records/KindRegistry.h"

namespace localserver {
RecordRoutes::Extension CommentRules::answer()
{
    // The comments' own rules are their kind's (CommentKindRules): the
    // record routes store them.
    return [](const Session &, const RecordTarget &, const httplib::Request &, httplib::Response &) {
        return false;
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
        // A comment is the kind's record, which the store checks.
        shapes.push_back({ "POST", base, rule(ShapeRights::kindAdd()), a, BodyShape::record() });
        shapes.push_back({ "PUT", base + "/:id", rule(ShapeRights::kindEdit()), a, BodyShape::record() });
        shapes.push_back({ "PATCH", base + "/:id", rule(ShapeRights::kindEdit()), a, BodyShape::record() });
        shapes.push_back({ "DELETE", base + "/:id", rule(ShapeRights::kindRemove()), a });
    }
    return shapes;
}

} // namespace localserver
