#include "charges/AssetChargeKindRules.h"

#include "http/HttpError.h"
#include "records/ListEngine.h"

#include <string>

namespace localserver {
namespace {

std::int64_t assetChargeIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        if (!text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos)
            return std::stoll(text);
    }
    return -1;
}

} // namespace

void AssetChargeKindRules::check(KindWrite &write)
{
    const std::string &owner = write.scope.ownerKind;
    const bool truck = owner == "trucks";
    if (write.removing() || (!truck && owner != "trailers"))
        return;
    nlohmann::json &body = write.body;
    const char *key = truck ? "truckId" : "trailerId";
    if (write.runs(KindRule::Values)) {
        const auto it = body.find(key);
        if (it != body.end() && !it->is_null() && assetChargeIdOf(*it) != write.scope.ownerId)
            throw HttpError::badRequest(
                std::string("The body names another ") + (truck ? "truck" : "trailer") + ".");
    }
    body.erase(key);
    if (truck)
        body["truckId"] = write.scope.ownerId;
}

} // namespace localserver
