/*
 * Validates writes of EDI providers, EDI partnerships and API keys, with the rule set picked by
 * m_path; other paths pass unchecked. The helpers for required members share one pattern: a create
 * must send the member, while an edit is judged only on what it sends, so partial edits work. The
 * first broken rule throws a 400. The API key rules are the only ones that also change the body.
 */
#include "integrations/IntegrationKindRules.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "util/Crypto.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 8> integrationRulesIntervals { "None", "FifteenMinutes",
    "ThirtyMinutes", "OneHour", "TwoHours", "ThreeHours", "FourHours", "OneDay" };

// Other JSON types give 0, which is then looked up like any other id.
std::int64_t integrationRulesIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// A text member that must not be empty: on a create always, else when sent.
void integrationRulesRequireText(const KindWrite &write, const char *member)
{
    const auto it = write.body.find(member);
    if (it == write.body.end() && !write.creating())
        return;
    // An edit may leave the member out but not empty it: "" and null are refused on both kinds of
    // write.
    if (it == write.body.end() || !it->is_string() || it->get<std::string>().empty())
        throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
}

void integrationRulesCheckFlag(const nlohmann::json &body, const char *member)
{
    // A null is refused too, since it is no boolean; only leaving the member out skips the check.
    if (const auto it = body.find(member); it != body.end() && !it->is_boolean())
        throw HttpError::badRequest(std::string("\"") + member + "\" must be true or false.");
}

// A reference that must name a row: on a create always, else when sent.
void integrationRulesRequireRow(const KindWrite &write, const char *member, const std::string &path,
    const std::string &where, const std::string &message)
{
    // The condition in where is SQL text that brings its own leading AND, so callers pass a fixed
    // string, or an empty one for no condition.
    const auto it = write.body.find(member);
    if (it == write.body.end() && !write.creating())
        return;
    if (it == write.body.end() || !write.companyHas(path, integrationRulesIdOf(*it), where))
        throw HttpError::badRequest(message);
}

void integrationRulesEdiProvider(KindWrite &write)
{
    for (const char *member : { "name", "url", "apiKey" })
        integrationRulesRequireText(write, member);
    integrationRulesRequireRow(write, "companyId", "companies", "", "\"companyId\" must name a company.");
    integrationRulesCheckFlag(write.body, "active");
}

void integrationRulesEdiPartnership(KindWrite &write)
{
    const nlohmann::json &body = write.body;
    // The provider has to be active only when "providerId" is sent: an edit of other members still
    // passes after the provider was switched off.
    integrationRulesRequireRow(write, "providerId", "edi-providers", " AND \"active\" = 1",
        "\"providerId\" must name an active EDI provider.");
    integrationRulesRequireRow(write, "customerId", "customers", "", "\"customerId\" must name a customer.");
    if (const auto it = body.find("partnershipId"); it != body.end() || write.creating()) {
        // A missing, null or numeric id turns into empty text here and fails the length test
        // below.
        const std::string id = it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
        // The unsigned char parameter matters: std::isspace() is undefined for the negative values
        // a plain char can hold.
        const bool blank = std::any_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); });
        // The length is counted in bytes: "ACME01" passes, "ACME 01" fails for its blank.
        if (id.empty() || id.size() > 25 || blank)
            throw HttpError::badRequest("\"partnershipId\" must be 1 to 25 characters without blanks.");
    }
    // Optional even on a create, but a value that is sent must match a key exactly, so null is
    // refused.
    if (const auto it = body.find("updateInterval"); it != body.end()
        && (!it->is_string()
            || std::find(
                   integrationRulesIntervals.begin(), integrationRulesIntervals.end(), it->get<std::string>())
                == integrationRulesIntervals.end()))
        throw HttpError::badRequest("\"updateInterval\" must be the key of an update interval.");
    integrationRulesCheckFlag(body, "sendUpdatesOnDispatch");
}

void integrationRulesApiKey(KindWrite &write)
{
    nlohmann::json &body = write.body;
    integrationRulesRequireText(write, "name");
    // Comparing the JSON value itself needs no type test: a number or null equals neither name and
    // is refused.
    if (const auto it = body.find("type"); it != body.end() && *it != "Read" && *it != "Write")
        throw HttpError::badRequest("\"type\" must be Read or Write.");
    if (const auto it = body.find("service"); it != body.end() && *it != "ApiV1" && *it != "IFTTT")
        throw HttpError::badRequest("\"service\" must be ApiV1 or IFTTT.");
    integrationRulesCheckFlag(body, "active");
    // The key and its use are the service's own.
    body.erase("apiKey");
    body.erase("lastUsed");
    // Whatever key the client sent is gone by now, on edits as well, so an edit cannot replace the
    // stored one and a create gets a fresh key.
    if (write.creating()) {
        static constexpr char hex[] = "0123456789abcdef";
        std::string key;
        // Each byte gives two digits, high half first: 0x3f becomes "3f", and 32 bytes make a key
        // of 64 characters.
        for (const unsigned char byte : crypto::randomBytes(32)) {
            key += hex[byte >> 4];
            key += hex[byte & 15];
        }
        body["apiKey"] = key;
    }
}

} // namespace

void IntegrationKindRules::check(KindWrite &write)
{
    // The making of an API key hangs on this condition too, as it is part of the value rules.
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    if (m_path == "edi-providers")
        integrationRulesEdiProvider(write);
    else if (m_path == "edi-partnerships")
        integrationRulesEdiPartnership(write);
    else if (m_path == "api-keys")
        integrationRulesApiKey(write);
}

} // namespace localserver
