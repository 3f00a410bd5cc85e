#include "claims/SafetyRecordRules.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace localserver {
namespace {

constexpr int accidentAdd = 163;
constexpr int accidentEdit = 164;
constexpr int claimAdd = 44;
constexpr int claimEdit = 45;

void requireKey(const nlohmann::json &body, const char *member, std::initializer_list<std::string_view> keys,
    const char *message)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_string() || std::find(keys.begin(), keys.end(), it->get<std::string>()) == keys.end())
        throw HttpError::badRequest(message);
}

void requireNotNegative(const nlohmann::json &body, const char *member)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_number() || it->get<double>() < 0)
        throw HttpError::badRequest(std::string("\"") + member + "\" must be a number of 0 or more.");
}

} // namespace

RecordRoutes::Extension SafetyRecordRules::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        const RecordKind &kind = *target.scope.kind;
        if (kind.owned || (kind.path != "accidents" && kind.path != "claims"))
            return false;
        const bool create = target.rest.empty() && req.method == "POST";
        const bool update = target.rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH");
        if (!create && !update)
            return false;
        const bool accident = kind.path == "accidents";
        if (accident)
            fleetright::require(m_accounts, session, create ? accidentAdd : accidentEdit,
                create ? "add accidents" : "edit accidents");
        else
            fleetright::require(
                m_accounts, session, create ? claimAdd : claimEdit, create ? "add claims" : "edit claims");
        const auto parsed = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
        if (!parsed || !parsed->is_object())
            return false; // the record routes answer a body that is no object
        const nlohmann::json &body = *parsed;
        if (accident) {
            requireKey(body, "status", { "Open", "Pending", "Close" },
                "\"status\" must be Open, Pending or Close.");
            requireNotNegative(body, "damagesCost");
            return false;
        }
        requireKey(body, "status", { "Open", "Close", "Pending" }, "\"status\" must be Open, Close or Pending.");
        requireKey(body, "type", { "None", "Cargo", "Liability", "PhysicalDamage", "Occupational" },
            "\"type\" must be None, Cargo, Liability, PhysicalDamage or Occupational.");
        for (const char *amount : { "amount", "amountClaimed", "amountPaidByOo", "amountPaidByIc", "amountPaidByAp",
                 "amountDeclined", "amountSalvaged", "amountSubrogated" })
            requireNotNegative(body, amount);
        return false; // the record routes store it
    };
}

} // namespace localserver
