/*
 * Checks and completes a trailer drop before it is stored, changing the write's body in place. The
 * key checks run only when the Values rules do, while the author and date stamps apply to a new
 * drop or a release regardless; a removal passes untouched. Both stamps take the name from the
 * same lookup in the users' table.
 */
#include "locations/TrailerDropKindRules.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <string>

namespace localserver {
namespace {


// The author as the drops name who handled a trailer: the user's name in
// the company, else the e-mail address signed in with.
std::string trailerDropAuthorName(const KindWrite &write)
{
    const RecordKind *users = write.store.kinds().find("users");
    if (users && users->field("accountId") && write.author.userId) {
        Database &db = write.store.database();
        auto guard = db.lock();
        // A user whose name is empty matches no row, so the e-mail address below is used for them
        // too.
        auto found = db.prepare("SELECT \"name\" FROM \"" + users->table()
            + "\" WHERE tenant_id = ?1 AND \"accountId\" = ?2 AND \"name\" <> '' LIMIT 1");
        found.bindAll(write.scope.tenantId, write.author.userId);
        if (found.step() && !found.isNull(0))
            return found.text(0);
    }
    return write.author.email;
}

} // namespace

void TrailerDropKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    nlohmann::json &body = write.body;
    if (write.runs(KindRule::Values)) {
        for (const auto &[field, path] :
            { std::pair { "trailerId", "trailers" }, std::pair { "locationId", "locations" } }) {
            // A key the body does not carry is not checked, so a partial update need not repeat
            // it.
            const auto it = body.find(field);
            if (it == body.end())
                continue;
            const std::int64_t id = KindWrite::idOf(*it);
            if (!write.companyHas(path, id))
                throw HttpError::badRequest(
                    std::string("The field \"") + field + "\" names no " + path + " record of this company.");
        }
    }
    if (write.creating()) {
        // Replaces whatever the body held, whereas a "dropDate" that was sent is kept unless it is
        // null.
        body["dropUser"] = trailerDropAuthorName(write);
        if (!body.contains("dropDate") || body["dropDate"].is_null())
            body["dropDate"] = write.now();
    } else if (write.changes("releasedAt") && !write.valueOf("releasedAt").is_null()) {
        // Whoever takes the trailer away releases it.
        body["releasedBy"] = trailerDropAuthorName(write);
    }
}

} // namespace localserver
