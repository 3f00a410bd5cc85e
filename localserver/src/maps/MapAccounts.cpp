/*
 * Finds the tenants whose stored map password decrypts to a given key, and turns address text into
 * coordinates from the records of the tenants it is handed. Records are read through one query
 * helper and compared as folded text, so case and spacing do not matter for names, cities and
 * states. Tenants are tried in the order given, and the first position found ends the search. An
 * address in parts is first joined into one text and then takes the same path.
 */
#include "maps/MapAccounts.h"

#include "packet/PacketCipher.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "util/Encoding.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace localserver {
namespace {

// Lowercases and shrinks each run of white space to one space, with none at either end: "
// Chicago,\t IL " becomes "chicago, il". Both sides of a comparison must go through it.
std::string mapAccountsFolded(std::string text)
{
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)) || (!out.empty() && out.back() != ' '))
            out.push_back(std::isspace(static_cast<unsigned char>(c))
                    ? ' '
                    : char(std::tolower(static_cast<unsigned char>(c))));
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// A missing, null or non-text field reads as empty, so callers must test for empty before they
// treat two fields as equal.
std::string mapAccountsField(const nlohmann::json &row, const char *name)
{
    const auto it = row.find(name);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Half a position counts as none, so the searches pass over such a row and try the next candidate.
std::optional<geo::LatLon> position(const nlohmann::json &row)
{
    const auto lat = row.find("latitude");
    const auto lon = row.find("longitude");
    if (lat == row.end() || lon == row.end() || !lat->is_number() || !lon->is_number())
        return std::nullopt;
    return geo::LatLon { lat->get<double>(), lon->get<double>() };
}

} // namespace

// An unknown kind gives no rows, the same as a tenant without records.
std::vector<nlohmann::json> MapAccounts::rows(const std::string &tenant, const char *kind)
{
    const RecordKind *described = m_store.kinds().find(kind);
    if (!described)
        return {};
    ListRequest request;
    request.fields = { "name", "city", "state", "zip", "latitude", "longitude" };
    if (std::string(kind) == "zips")
        request.fields = { "zip", "city", "state", "latitude", "longitude" };
    // The fixed order decides which row wins when several match.
    request.sort = { { "id", false } };
    return queryRows(m_store, { described, tenant, {}, 0 }, request, m_companies.of(tenant).list());
}

std::vector<std::string> MapAccounts::tenantsWithKey(const std::string &key)
{
    std::vector<std::string> tenants;
    // Without this, a stored password that decrypts to an empty text would match a request without
    // a key.
    if (key.empty())
        return tenants;
    // All ids are read first, so the lock guard and the statement are gone before the queries
    // below start.
    std::vector<std::string> all;
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        auto statement = db.prepare("SELECT id FROM tenants ORDER BY id");
        while (statement.step())
            all.push_back(statement.text(0));
    }
    const RecordKind *maps = m_store.kinds().find("service-providers/maps");
    if (!maps)
        return tenants;
    for (const std::string &tenant : all) {
        ListRequest request;
        request.fields = { "password" };
        const auto found
            = queryRows(m_store, { maps, tenant, {}, 0 }, request, m_companies.of(tenant).list());
        if (found.empty())
            continue;
        // The first maps row of a tenant is the one that counts; later ones are not looked at.
        std::string packet = mapAccountsField(found.front(), "password");
        // The stored text may use the standard base64 alphabet, while the decoder takes the URL
        // form. Text that cannot be decoded or decrypted makes its tenant no match and does not
        // stop the loop.
        std::replace(packet.begin(), packet.end(), '+', '-');
        std::replace(packet.begin(), packet.end(), '/', '_');
        const auto bytes = encoding::fromBase64Url(packet);
        const auto plain = bytes ? m_cipher.decrypt(*bytes) : std::nullopt;
        if (plain && *plain == key)
            tenants.push_back(tenant);
    }
    return tenants;
}

// For each tenant the order is: a saved place of that name, the ZIP, a saved place in the city,
// then the gazetteer's city. One tenant goes through all of these before the next is tried.
std::optional<geo::LatLon> MapAccounts::geocode(
    const std::vector<std::string> &tenants, const std::string &text)
{
    const std::string wanted = mapAccountsFolded(text);
    if (wanted.empty())
        return std::nullopt;
    // "..., City, ST 12345" or "City, ST": the trailing ZIP, then the city and state.
    static const std::regex zipAtEnd(R"((?:^|[ ,])([0-9]{5})$)");
    // Both patterns rely on the folded text, with its lowercase letters and single spaces. "2200 s
    // halsted st, chicago, il 60608" gives ZIP 60608, city "chicago" and state "il"; "60606" alone
    // gives just a ZIP.
    static const std::regex cityState(R"((?:^|, )([^,]+), ([a-z]{2})(?: [0-9]{5})?$)");
    std::smatch match;
    const bool hasZip = std::regex_search(wanted, match, zipAtEnd);
    const std::string zip = hasZip ? match[1].str() : std::string();
    std::string city, state;
    if (std::regex_search(wanted, match, cityState)) {
        city = match[1].str();
        state = match[2].str();
    }
    for (const std::string &tenant : tenants) {
        const auto zips = rows(tenant, "zips");
        // A saved place by name: its own position, else that of its ZIP or city.
        for (const auto &row : rows(tenant, "locations")) {
            if (mapAccountsFolded(mapAccountsField(row, "name")) != wanted)
                continue;
            // A named place without any position does not end the search: after its ZIP and its
            // city fail too, the next row of that name is tried.
            if (const auto at = position(row))
                return at;
            for (const auto &z : zips)
                if (!mapAccountsField(row, "zip").empty()
                    && mapAccountsField(z, "zip") == mapAccountsField(row, "zip"))
                    if (const auto at = position(z))
                        return at;
            for (const auto &z : zips)
                if (!mapAccountsField(row, "city").empty()
                    && mapAccountsFolded(mapAccountsField(z, "city"))
                        == mapAccountsFolded(mapAccountsField(row, "city"))
                    && mapAccountsFolded(mapAccountsField(z, "state"))
                        == mapAccountsFolded(mapAccountsField(row, "state")))
                    if (const auto at = position(z))
                        return at;
        }
        // The ZIP goes before the city because it is the narrower place; without a position for
        // it, the city still gets its turn.
        if (!zip.empty())
            for (const auto &row : zips)
                if (mapAccountsField(row, "zip") == zip)
                    if (const auto at = position(row))
                        return at;
        // The test for an empty city keeps rows without a city from matching a text in which none
        // was found.
        const auto sameCity = [&](const nlohmann::json &row) {
            return !city.empty() && mapAccountsFolded(mapAccountsField(row, "city")) == city
                && mapAccountsFolded(mapAccountsField(row, "state")) == state;
        };
        for (const auto &row : rows(tenant, "locations"))
            if (const auto at = position(row); at && sameCity(row))
                return at;
        for (const auto &row : zips)
            if (const auto at = position(row); at && sameCity(row))
                return at;
    }
    return std::nullopt;
}

std::optional<geo::LatLon> MapAccounts::geocode(
    const std::vector<std::string> &tenants, const nlohmann::json &address)
{
    if (!address.is_object())
        return std::nullopt;
    // A search text replaces the separate parts, even when they are present.
    if (address.contains("searchString") && address["searchString"].is_string())
        return geocode(tenants, address["searchString"].get<std::string>());
    std::string text;
    for (const char *part : { "addr", "city" })
        if (const std::string value = mapAccountsField(address, part); !value.empty())
            text += (text.empty() ? "" : ", ") + value;
    // State and ZIP are joined by a space and the rest by ", ", which is the form the patterns
    // above read: Chicago, IL and 60606 become "Chicago, IL 60606". With no parts at all the text
    // stays empty and finds nothing.
    std::string stateZip = mapAccountsField(address, "state");
    if (const std::string zip = mapAccountsField(address, "zip"); !zip.empty())
        stateZip += (stateZip.empty() ? "" : " ") + zip;
    if (!stateZip.empty())
        text += (text.empty() ? "" : ", ") + stateZip;
    return geocode(tenants, text);
}

} // namespace localserver
