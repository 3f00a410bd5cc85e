/*
 * Answers the suggestion searches for customers and locations, and checks a new location before
 * the generic create stores it. answer() picks the work by method and path and returns true only
 * when it has written the response. A location search merges up to three sources, which
 * locationRow() and PlaceTable bring to the same keys, so the client can treat the rows alike. The
 * stored sources are read through queryRows() within the caller's company.
 */
#include "suggestions/SuggestionRoutes.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyFlags.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"
#include "suggestions/PlaceTable.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>
#include <set>

namespace localserver {
namespace {

// The names a JSON array parameter holds; 400 unless it is an array of known names.
std::set<std::string> namesOf(
    const httplib::Request &req, const char *param, std::initializer_list<const char *> known)
{
    const std::string text = QueryReading::of(req).value(param);
    const auto parsed = JsonBody::parseOrDiscarded(text);
    const std::string what = std::string("\"") + param + "\" must be a JSON array of known names.";
    if (!QueryReading::of(req).has(param) || !parsed.is_array())
        throw HttpError::badRequest(what);
    std::set<std::string> names;
    for (const auto &item : parsed) {
        // One unknown name refuses the whole list instead of being skipped, so a misspelt source
        // does not look like a source without results.
        if (!item.is_string()
            || std::none_of(known.begin(), known.end(), [&](const char *k) { return item == k; }))
            throw HttpError::badRequest(what);
        // The set drops duplicates and the client's order; callers only ask whether a name is
        // present.
        names.insert(item.get<std::string>());
    }
    return names;
}

int sourceLimitOf(const httplib::Request &req)
{
    const std::string text = QueryReading::of(req).value("sourceLimit");
    int value = 0;
    // from_chars() stops at the first character that is no digit, so the end is compared too:
    // "20x" reads 20 but stops at the x and is refused. A number too large for int is reported
    // through error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1
        || value > SuggestionRoutes::maxSourceLimit)
        throw HttpError::badRequest("\"sourceLimit\" must be a number from 1 to 50.");
    return value;
}

// Null and other non-text values become empty, so the answered text fields are always strings.
std::string suggestionTextOf(const nlohmann::json &value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A key of a stored row, null when the row lacks it (rows hold only the
// fields asked for: zips have no name or address).
nlohmann::json suggestionMember(const nlohmann::json &row, const char *key)
{
    const auto it = row.find(key);
    return it == row.end() ? nlohmann::json() : *it;
}

// Gives every row the same keys whatever its source: a ZIP row has no name or address and gets ""
// for both. A coordinate that is no number becomes null, not 0, which would be a real position.
nlohmann::json locationRow(const nlohmann::json &row, const char *source)
{
    nlohmann::json out = { { "id", suggestionMember(row, "id") }, { "source", source } };
    for (const char *key : { "name", "address", "city", "state", "zip", "country" })
        out[key] = suggestionTextOf(suggestionMember(row, key));
    for (const char *key : { "latitude", "longitude" }) {
        const nlohmann::json value = suggestionMember(row, key);
        out[key] = value.is_number() ? value : nlohmann::json();
    }
    return out;
}

// Builds one condition, for example {"name": {"$cont": "yard"}}, which can stand alone or inside
// an "$or".
nlohmann::json suggestionContains(const char *field, const std::string &text)
{
    return { { field, { { "$cont", text } } } };
}

std::string suggestionUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Cuts blanks, tabs and commas from both ends: " Phoenix, " gives "Phoenix". Text made only of
// these returns early, so the second search below always finds a character.
std::string suggestionTrimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t,");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t,") - first + 1);
}

} // namespace

// The returned function holds this object's pointer, so the object must outlive it.
RecordRoutes::Extension SuggestionRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        // Kinds owned by another record, and paths below an owner, are left to the generic routes.
        if (target.scope.kind->owned || !target.ownerPath.empty())
            return false;
        const std::string &path = target.scope.kind->path;
        const auto &rest = target.rest;
        // rest holds what follows the kind in the path: "customers/search" arrives as kind
        // "customers" with the single part "search".
        if (req.method == "GET" && rest.size() == 1 && rest[0] == "search") {
            if (path == "customers") {
                customers(target, req, res);
                return true;
            }
            if (path == "locations") {
                locations(target, req, res);
                return true;
            }
        }
        if (req.method == "POST" && rest.empty() && path == "locations")
            checkNewLocation(target, req); // throws when refused; the generic create goes on
        return false;
    };
}

bool SuggestionRoutes::companyFlag(const std::string &tenantId, const std::string &name)
{
    // The namespace is spelled out because the bare name would find this member function first.
    return localserver::companyFlag(m_store.database(), tenantId, name);
}

// Takes the provider of the first row. A store without this kind, or a company without a row,
// gives empty text, which matches no provider.
std::string SuggestionRoutes::mapProvider(const std::string &tenantId)
{
    const RecordKind *maps = m_store.kinds().find("service-providers/maps");
    if (!maps)
        return {};
    ListRequest request;
    request.fields = { "provider" };
    request.limit = 1;
    const auto rows = queryRows(m_store, { maps, tenantId, {}, 0 }, request, m_companies.of(tenantId).list());
    return rows.empty() ? std::string() : suggestionTextOf(suggestionMember(rows.front(), "provider"));
}

// The parameter must be present but may be empty. The id is fetched and used as the last sort key,
// yet is not part of the answered rows.
void SuggestionRoutes::customers(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    if (!QueryReading::of(req).has("search"))
        throw HttpError::badRequest("\"search\" is required.");
    ListRequest request;
    request.fields = { "id", "name", "mcNumber", "dotNumber", "address", "city", "state", "zip", "country" };
    request.search = suggestionContains("name", QueryReading::of(req).value("search"));
    request.sort = { { "name", false }, { "id", false } };
    request.limit = customerLimit;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &row :
        queryRows(m_store, target.scope, request, m_companies.of(target.scope.tenantId).list())) {
        nlohmann::json out = nlohmann::json::object();
        for (const char *key :
            { "name", "mcNumber", "dotNumber", "address", "city", "state", "zip", "country" })
            out[key] = suggestionTextOf(suggestionMember(row, key));
        rows.push_back(std::move(out));
    }
    sendJson(res, 200, rows);
}

void SuggestionRoutes::locations(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    // The ZIP fields send no "byField": none means no field.
    const auto fields = QueryReading::of(req).has("byField") ? namesOf(req, "byField", { "name", "address" })
                                                             : std::set<std::string>();
    // Unlike "byField", this parameter is required: namesOf() throws when it is absent.
    const auto sources = namesOf(req, "source", { "locations", "places", "zips" });
    // The limit holds for each source and not for the sum: with 10 and all three sources, up to 30
    // rows come back.
    const int limit = sourceLimitOf(req);
    const std::string text = QueryReading::of(req).value("search");
    const std::string &tenantId = target.scope.tenantId;
    const bool byName = fields.count("name") > 0;
    const bool byAddress = fields.count("address") > 0;

    nlohmann::json rows = nlohmann::json::array();
    const auto append = [&rows](const nlohmann::json &found) {
        for (const auto &row : found)
            rows.push_back(row);
    };
    // The order of the answer is fixed as saved locations, places, ZIPs, whatever order the client
    // named them in.
    if (sources.count("locations"))
        append(savedLocations(tenantId, text, byName, byAddress, limit));
    // The provider is looked up only when places are asked for, which spares the query otherwise.
    if (sources.count("places") && mapProvider(tenantId) == "trimble")
        append(PlaceTable::search(text, byName, byAddress, limit));
    // The ZIP search takes no field flags, so it works for requests that send no "byField".
    if (sources.count("zips"))
        append(zips(tenantId, text, limit));
    sendJson(res, 200, rows);
}

// Joins one condition per searched field with "$or", so a row needs to match in only one of them.
nlohmann::json SuggestionRoutes::savedLocations(
    const std::string &tenantId, const std::string &text, bool byName, bool byAddress, int limit)
{
    nlohmann::json rows = nlohmann::json::array();
    nlohmann::json alternatives = nlohmann::json::array();
    if (byName)
        alternatives.push_back(suggestionContains("name", text));
    if (byAddress)
        for (const char *field : { "address", "city", "state", "zip" })
            alternatives.push_back(suggestionContains(field, text));
    // Returning here keeps an empty "$or" out of the query.
    if (alternatives.empty())
        return rows; // no field to search
    ListRequest request;
    request.fields = { "id", "name", "address", "city", "state", "zip", "country", "latitude", "longitude" };
    request.search = { { "$or", alternatives } };
    request.sort = { { "name", false }, { "id", false } };
    request.limit = limit;
    for (const auto &row : queryRows(m_store, { m_store.kinds().find("locations"), tenantId, {}, 0 }, request,
             m_companies.of(tenantId).list()))
        rows.push_back(locationRow(row, "locations"));
    return rows;
}

// Searches in one of two ways: by exact code when the text contains one, otherwise by the start of
// a city name with an optional state.
nlohmann::json SuggestionRoutes::zips(const std::string &tenantId, const std::string &text, int limit)
{
    // Matches five digits, or letter-digit-letter, a blank and digit-letter-digit as in "K1A 0B6".
    // It is static so that the expression is built once.
    static const std::regex code(R"(([0-9]{5})|([A-VXYa-vxy][0-9][A-Za-z] [0-9][A-Za-z][0-9]))");
    ListRequest request;
    request.fields = { "id", "zip", "city", "state", "country", "latitude", "longitude" };
    request.sort = { { "city", false }, { "zip", false } };
    request.limit = limit;
    std::smatch found;
    // The code may stand anywhere and outweighs the rest: "Phoenix, AZ 85034" searches for 85034
    // alone. Upper case turns "k1a 0b6" into "K1A 0B6" for the exact comparison.
    if (std::regex_search(text, found, code)) {
        request.search = { { "zip", { { "$eq", suggestionUpper(found.str(0)) } } } };
    } else {
        std::string city = suggestionTrimmed(text);
        std::string state;
        // A last word of two characters is taken as the state. In "Phoenix, AZ" the last separator
        // is at 8 and 11 - 8 - 1 = 2, so the state is "AZ" and "Phoenix," is trimmed to "Phoenix".
        const auto blank = city.find_last_of(" ,");
        if (blank != std::string::npos && city.size() - blank - 1 == 2) {
            state = suggestionUpper(city.substr(blank + 1));
            city = suggestionTrimmed(city.substr(0, blank));
        }
        // Text of nothing but separators leaves no city and is answered with no rows, without a
        // query.
        if (city.empty())
            return nlohmann::json::array();
        nlohmann::json condition = { { "city", { { "$starts", city } } } };
        // The state must match exactly, in upper case, while the city need only begin with the
        // text.
        if (!state.empty())
            condition = { { "$and", { condition, { { "state", { { "$eq", state } } } } } } };
        request.search = condition;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &row : queryRows(m_store, { m_store.kinds().find("zips"), tenantId, {}, 0 }, request,
             m_companies.of(tenantId).list()))
        rows.push_back(locationRow(row, "zips"));
    return rows;
}

// Stores nothing: it either throws 400 or returns and lets the create go on.
void SuggestionRoutes::checkNewLocation(const RecordTarget &target, const httplib::Request &req)
{
    const auto body = JsonBody::parseOrDiscarded(req.body);
    if (!body.is_object())
        return; // the generic create answers a malformed body
    // A name that is missing, not text, or made only of blanks and commas is refused, whatever the
    // company's flag says.
    if (suggestionTrimmed(suggestionTextOf(body.value("name", nlohmann::json()))).empty())
        throw HttpError::badRequest("A location needs a name.");
    if (!companyFlag(target.scope.tenantId, "OrderLocationAddressRequired"))
        return;
    // One filled field is enough: a location with only the city "Phoenix" passes. The refusal
    // below is reached when all five are blank.
    for (const char *key : { "address", "city", "state", "zip", "country" })
        if (!suggestionTrimmed(suggestionTextOf(body.value(key, nlohmann::json()))).empty())
            return;
    throw HttpError::badRequest("Address required");
}

// The paths listed here must agree with those answer() tests. Both searches are open, while the
// create asks for the kind's add right.
std::vector<RecordShape> SuggestionRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    return {
        { "GET", "customers/search", ShapeRights::open(), a },
        { "GET", "locations/search", ShapeRights::open(), a },
        { "POST", "locations", ShapeRights::kindAdd(), a },
    };
}

} // namespace localserver
