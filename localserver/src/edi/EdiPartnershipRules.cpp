#include "edi/EdiPartnershipRules.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "records/KindRegistry.h"

#include <httplib.h>

#include <array>

namespace localserver {
namespace {

constexpr std::array<const char *, 8> intervals { "None", "FifteenMinutes", "ThirtyMinutes", "OneHour",
    "TwoHours", "ThreeHours", "FourHours", "OneDay" };

std::int64_t idOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

} // namespace

void EdiPartnershipRules::check(const RecordTarget &target, const nlohmann::json &body, bool creating)
{
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    if (creating || body.contains("providerId")) {
        const std::int64_t id = idOf(body.value("providerId", nlohmann::json()));
        const auto provider = id
            ? m_store.read({ m_store.kinds().find("edi-providers"), tenant, {}, 0 }, id, context)
            : std::nullopt;
        if (!provider || provider->value("active", nlohmann::json(false)) != true)
            throw HttpError::badRequest("\"providerId\" must name an active EDI provider.");
    }
    if (creating || body.contains("customerId")) {
        const std::int64_t id = idOf(body.value("customerId", nlohmann::json()));
        if (!id || !m_store.exists({ m_store.kinds().find("customers"), tenant, {}, 0 }, id))
            throw HttpError::badRequest("\"customerId\" must name a customer of the company.");
    }
    if (creating || body.contains("partnershipId")) {
        const nlohmann::json value = body.value("partnershipId", nlohmann::json());
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        if (text.empty() || text.size() > 25 || text.find_first_of(" \t\r\n") != std::string::npos)
            throw HttpError::badRequest("\"partnershipId\" must be 1 to 25 characters without blanks.");
    }
    if (body.contains("updateInterval")) {
        const nlohmann::json value = body["updateInterval"];
        bool known = false;
        for (const char *key : intervals)
            known = known || (value.is_string() && value.get<std::string>() == key);
        if (!known)
            throw HttpError::badRequest("\"updateInterval\" is no update interval.");
    }
}

RecordRoutes::Extension EdiPartnershipRules::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        if (!target.ownerPath.empty() || target.scope.kind->path != "edi-partnerships")
            return false;
        const bool creating = req.method == "POST" && target.rest.empty();
        const bool updating = target.rest.size() == 1 && RecordRoutes::parseId(target.rest[0])
            && (req.method == "PUT" || req.method == "PATCH");
        if (!creating && !updating)
            return false;
        const auto body = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
        if (!body || !body->is_object())
            return false; // the record routes refuse it themselves
        check(target, *body, creating);
        return false; // the record routes store it
    };
}

} // namespace localserver
