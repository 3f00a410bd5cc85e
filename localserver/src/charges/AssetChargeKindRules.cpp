/*
 * Ties a charge to the truck or trailer it is written under. The settlement hold runs first, for
 * removals and other owners too; then the asset named in the body is compared with the write's
 * scope.
 */
#include "charges/AssetChargeKindRules.h"

#include "http/HttpError.h"
#include "records/ListEngine.h"
#include "settlements/SettlementHold.h"

#include <string>

namespace localserver {
void AssetChargeKindRules::check(KindWrite &write)
{
    SettlementHold::check(write);
    const std::string &owner = write.scope.ownerKind;
    const bool truck = owner == "trucks";
    if (write.removing() || (!truck && owner != "trailers"))
        return;
    nlohmann::json &body = write.body;
    const char *key = truck ? "truckId" : "trailerId";
    if (write.runs(KindRule::Values)) {
        const auto it = body.find(key);
        // An absent or null id passes, as the scope already says which asset is meant.
        if (it != body.end() && !it->is_null() && KindWrite::idOf(*it) != write.scope.ownerId)
            throw HttpError::badRequest(
                std::string("The body names another ") + (truck ? "truck" : "trailer") + ".");
    }
    // A truck's id is put back from the scope, while "trailerId" stays out of the body. This also
    // runs when the value rules are skipped, so a differing id is then dropped without an error.
    body.erase(key);
    if (truck)
        body["truckId"] = write.scope.ownerId;
}

} // namespace localserver
