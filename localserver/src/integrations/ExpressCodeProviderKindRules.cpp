/*
 * Keeps the sign-in flag of an express-code account in the server's hands and refuses an account
 * whose company does not exist. check() corrects the body on every create and edit, but looks at
 * "companyId" only when the value rules run.
 */
#include "integrations/ExpressCodeProviderKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// Takes an id sent as a number or as text; other JSON types give 0, which the checks below treat
// as no company.
std::int64_t expressProviderIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

} // namespace

void ExpressCodeProviderKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    // The connection is the service's, and its provider has no web sign-in.
    write.body.erase("loggedIn");
    if (write.creating() && write.scope.kind->field("loggedIn"))
        write.body["loggedIn"] = false;
    if (!write.runs(KindRule::Values))
        return;
    const RecordKind *companies = write.store.kinds().find("companies");
    const auto company = [&](const nlohmann::json &value) {
        const std::int64_t id = expressProviderIdOf(value);
        return id > 0 && companies && write.store.exists({ companies, write.scope.tenantId, {}, 0 }, id);
    };
    if (const auto it = write.body.find("companyId");
        it != write.body.end() && !it->is_null() && !company(*it))
        throw HttpError::badRequest("\"companyId\" must name a company.");
    // A null "companyId" passes the check above, so a Relay account is asked here for an id above
    // 0.
    if (write.valueOf("type") == "Relay" && expressProviderIdOf(write.valueOf("companyId")) <= 0)
        throw HttpError::badRequest("A Relay account needs \"companyId\".");
}

} // namespace localserver
