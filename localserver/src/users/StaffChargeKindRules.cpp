#include "users/StaffChargeKindRules.h"

#include "http/HttpError.h"
#include "records/ListEngine.h"
#include "settlements/SettlementHold.h"
#include "settlements/SettlementKindRules.h"

#include <string>

namespace localserver {
namespace {

bool staffChargeLink(const std::string &key)
{
    // The skip mark goes with the link: the runs write both, no user's door writes it.
    return key == "settlementID" || key == "settlementId" || key == "negativeSettlementId"
        || key == "settlementSkipped";
}

} // namespace

void StaffChargeKindRules::check(KindWrite &write)
{
    if (write.scope.ownerKind != "users") {
        SettlementHold::check(write);
        return;
    }
    // The read names the charge's user ("userId", its owner, which the row
    // does not store) and its company under the page's name: sent back as
    // read they are no change, so they go before the settlement's hold
    // reads what the write changes.
    nlohmann::json &body = write.body;
    if (!write.removing()) {
        if (const auto it = body.find("userId"); it != body.end()) {
            if (write.runs(KindRule::Values) && !it->is_null() && KindWrite::idOf(*it) != write.scope.ownerId)
                throw HttpError::badRequest("The body names another user.");
            body.erase("userId");
        }
        if (const auto it = body.find("invoicingCompanyId"); it != body.end()) {
            body["companyId"] = *it;
            body.erase("invoicingCompanyId");
        }
    }
    SettlementHold::check(write);
    if (!write.runs(KindRule::Locks))
        return;
    if (write.creating()) {
        // What a settlement pays, or carries to the next one, is linked by its post alone.
        if (!SettlementKindRules::figuresRoad(write))
            for (const char *key : { "settlementID", "settlementId", "negativeSettlementId" })
                body.erase(key);
        return;
    }
    // What a settlement pays stays as it counted it (SettlementHold, above);
    // a charge that carries a negative settlement's rest does not change at all.
    if (!write.stored.is_object()
        || KindWrite::idOf(write.stored.value("negativeSettlementId", nlohmann::json())) <= 0)
        return;
    bool changesOwn = write.removing();
    for (const auto &[key, value] : body.items())
        if (key != "id" && !staffChargeLink(key) && write.changes(key))
            changesOwn = true;
    if (changesOwn)
        throw HttpError(409, "The charge belongs to a settlement and can not be changed.");
}

} // namespace localserver
