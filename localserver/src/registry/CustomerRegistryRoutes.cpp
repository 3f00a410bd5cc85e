/*
 * Answers a lookup of a carrier or broker by MC or DOT number from a small list built into the
 * code. The route takes one number from the body, cleans it with digits() and passes the result to
 * the matching finder, and both finders share one text comparison. A multipart body is handed to
 * the upload handler instead, when one is set. The finders compare exact text, so they need the
 * number in the form digits() returns.
 */
#include "registry/CustomerRegistryRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <cctype>

namespace localserver {
namespace {

// The registry: the demo company's broker that its sample rate
// confirmation names but the company has not stored yet.
const nlohmann::json &registry()
{
    // Parsed once, on the first call; the returned reference stays valid for the rest of the run.
    static const nlohmann::json entries = nlohmann::json::parse(R"([
        {"name": "Lakeshore Freight Brokers", "address": "77 Harbor Dr", "city": "Milwaukee",
         "state": "WI", "zip": "53202", "country": "USA", "mcNumber": "987650",
         "dotNumber": "3100200", "creditRating": "B"}
    ])");
    return entries;
}

std::optional<nlohmann::json> customerRegistryFind(const char *key, const std::string &digits)
{
    // An entry without the key reads as an empty string, which digits() never returns, so it
    // cannot match a cleaned number. The entry is returned as a copy.
    for (const auto &entry : registry())
        if (entry.value(key, std::string()) == digits)
            return entry;
    return std::nullopt;
}

} // namespace

std::optional<std::string> CustomerRegistryRoutes::digits(const std::string &number, bool mcPrefix)
{
    std::string compact;
    for (const char c : number)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact.push_back(c);
    // Blanks are already gone here, so " mc 987 650" has become "mc987650" and leaves as "987650".
    // Without mcPrefix the letters stay and the digit check below refuses them.
    if (mcPrefix && compact.size() >= 2 && std::toupper(static_cast<unsigned char>(compact[0])) == 'M'
        && std::toupper(static_cast<unsigned char>(compact[1])) == 'C')
        compact.erase(0, 2);
    // Covers blank input as well as a bare "MC".
    if (compact.empty())
        return std::nullopt;
    for (const char c : compact)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return compact;
}

std::optional<nlohmann::json> CustomerRegistryRoutes::findByMc(const std::string &digits)
{
    return customerRegistryFind("mcNumber", digits);
}

std::optional<nlohmann::json> CustomerRegistryRoutes::findByDot(const std::string &digits)
{
    return customerRegistryFind("dotNumber", digits);
}

void CustomerRegistryRoutes::registerOn(Api &api)
{
    // A number to look up, or a customer file to import as a form.
    const BodyDomain number = body::text(64).orText().orNull();
    api.post("customers/parse",
        BodyShape::of({ body::optional("mcNumber", number), body::optional("dotNumber", number) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // m_uploads is read on each request through the captured this, so it may be set after
            // registerOn, but this object must outlive the route.
            if (req.is_multipart_form_data() && m_uploads)
                return m_uploads(session, req, res);
            const BodyReading json = BodyReading::of(req);
            if (!json.is_object())
                throw HttpError::badRequest("Send {\"mcNumber\"} or {\"dotNumber\"}.");
            // A null mcNumber counts as not sent and leaves the choice to dotNumber; an empty
            // string does count as sent and ends in the 400 below.
            const bool byMc = json.contains("mcNumber") && !json["mcNumber"].is_null();
            const char *key = byMc ? "mcNumber" : "dotNumber";
            const auto it = json.find(key);
            // Negative numbers and fractions are refused here, so the conversion below yields
            // digits alone.
            if (it == json.end() || !(it->is_string() || it->is_number_unsigned()))
                throw HttpError::badRequest("Send {\"mcNumber\"} or {\"dotNumber\"}.");
            const std::string sent
                = it->is_string() ? it->get<std::string>() : std::to_string(it->get<std::uint64_t>());
            const auto number = digits(sent, byMc);
            if (!number)
                throw HttpError::badRequest(
                    byMc ? "An MC number is made of digits." : "A DOT number is made of digits.");
            const auto entry = byMc ? findByMc(*number) : findByDot(*number);
            if (!entry)
                throw HttpError::notFound(std::string(byMc ? "No carrier or broker with MC number "
                                                           : "No carrier or broker with DOT number ")
                    + *number + " is registered.");
            sendJson(res, 200, *entry);
        });
}

} // namespace localserver
