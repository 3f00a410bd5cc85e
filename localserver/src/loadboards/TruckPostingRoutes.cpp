#include "loadboards/TruckPostingRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace localserver {
namespace {

using members::idOf;
using members::textOf;

// Compared with lower-cased text throughout, so it must itself stay in lower case.
constexpr const char *provider = "dat";

// Later code looks members up by name, so a list, text or number as the body ends here with a 400.
BodyReading truckPostingObjectBody(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// An id of the body, as every id is read (records/RecordId.h); 0 for none.
std::int64_t truckPostingPositiveId(const nlohmann::json &body, const char *key)
{
    const auto it = body.find(key);
    return it == body.end() ? 0 : recordid::ofValue(*it);
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// the bytes of non-ASCII text would be where char is signed.
std::string truckPostingLower(std::string text)
{
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Characters, not bytes, of a UTF-8 text.
std::size_t truckPostingCharacters(const std::string &text)
{
    // A UTF-8 continuation byte has the bits 10xxxxxx, so masking with 0xC0 gives 0x80 and the
    // byte is not counted. "é" is C3 A9: C3 gives C0 and counts, A9 gives 80 and does not, so 70
    // such letters are 140 bytes but still 70 characters.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A missing member, null or text gives the fallback instead of an error. Fractions are rounded to
// the nearest whole number, halves away from zero: 52.5 becomes 53 and 52.4 becomes 52.
std::int64_t truckPostingNumberOf(const nlohmann::json &values, const char *key, std::int64_t fallback)
{
    const auto it = values.find(key);
    if (it == values.end() || !it->is_number())
        return fallback;
    return it->is_number_float() ? std::int64_t(std::llround(it->get<double>())) : it->get<std::int64_t>();
}

// Goes through the JSON overload, so that body values and stored values are rounded and defaulted
// alike.
std::int64_t truckPostingNumberOf(const BodyReading &values, const char *key, std::int64_t fallback)
{
    return truckPostingNumberOf(values.picked({ key }), key, fallback);
}

// A text member of a posting's values ("" when absent or no text).
std::string truckPostingTextOf(const BodyReading &values, const char *key)
{
    return textOf(values.picked({ key }), key);
}

// The board's code of a trailer type of the fleet.
std::string boardCode(const std::string &trailerType)
{
    if (trailerType == "DV" || trailerType == "V")
        return "V";
    if (trailerType == "R" || trailerType == "F")
        return trailerType;
    return trailerType;
}

// An empty list means success; callers add their own members, such as "ids" or "postedTrucks",
// beside it.
nlohmann::json replyWith(const nlohmann::json &errors)
{
    return { { "errors", errors } };
}

// Answered like any other refusal, in the reply's body and not as a 404 status.
nlohmann::json notFound()
{
    return replyWith(
        nlohmann::json::array({ { { "provider", provider }, { "message", "Posting not found" } } }));
}

// The posting as the board answers it.
nlohmann::json postedTruck(const nlohmann::json &posting)
{
    // Works on a copy, because the caller may still hold the stored posting and the two members
    // removed below must stay in it.
    nlohmann::json data = posting;
    data.erase("provider");
    data.erase("companyId");
    // The body may omit the destination or give it as null, and both are stored as given. Readers
    // get an explicit "Open" for either.
    if (!data.contains("destination") || !data["destination"].is_object())
        data["destination"] = { { "type", "Open" } };
    nlohmann::json reply = replyWith(nlohmann::json::array());
    reply["postedTrucks"] = nlohmann::json::array({ { { "postedTruckData", data } } });
    return reply;
}

} // namespace

// Declares the body shapes first, then the handlers. The shapes are deliberately wider than the
// board's limits: a length of 250 passes its shape and reaches refusals(), which answers it in the
// board's own form.
void TruckPostingRoutes::registerOn(Api &api)
{
    api.get("trucks/(\\d+)/posting-info",
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            sendJson(res, 200, postingInfo(s.tenantId, RecordRoutes::parseId(req.matches[1])));
        });
    using namespace body;
    // What a posting tells the board of the truck; the board answers its
    // own refusals (a length past its 199 feet, 70 characters of comments).
    std::vector<BodyMember> values { optional("ltl", flag()), optional("length", whole(0, 99999)),
        optional("weight", whole(0, 9999999)), optional("comments", text(4096)),
        optional("minRatePerMile", number(0, 100000)),
        optional("contactType", oneOf({ "Phone", "Cell", "Email" })),
        optional("exposure",
            object({ optional("earliestAvailability", dateTime()),
                optional("latestAvailability", dateTime()) })) };
    const BodyDomain place
        = object({ optional("city", text(256)), optional("state", text(64)), optional("zip", text(16)) });
    // A new posting takes the shared values plus the truck, its company and the lane.
    std::vector<BodyMember> posted = values;
    for (BodyMember member : { required("companyId", id("companies")), required("truckId", id("trucks")),
             optional("equipmentType", text(16)), optional("referenceId", text(256)),
             optional("origin", place),
             optional("destination",
                 object({ required("type", oneOf({ "Place", "Area", "Open" })), optional("placeInfo", place),
                            optional("areaInfo", object({ optional("states", list(text(64), 100)) })) })
                     .orNull()) })
        posted.push_back(member);
    // An update takes the shared values plus "isExposed" but neither origin nor destination, which
    // is why onPosting() checks without the lane.
    std::vector<BodyMember> updating = values;
    updating.push_back(optional("isExposed", flag()));
    const BodyDomain postingIds
        = object({ optional("postingId", text(256)), optional("provider", text(64)) });
    const BodyShape namedPosting = BodyShape::of({ optional("companyId", id("companies").orNull()),
        optional("truckId", id("trucks").orNull()), required("ids", postingIds) });
    const BodyShape update = BodyShape::of({ optional("companyId", id("companies").orNull()),
        required("updatingTruck",
            object({ optional("postingId", text(256)), optional("provider", text(64)),
                optional("updatingTruckData", object(updating)) })) });
    api.post("load-boards/truck/post", BodyShape::of(posted),
        [this](const Session &s, const httplib::Request &req, httplib::Response &res) {
            sendJson(res, 200, post(s.tenantId, truckPostingObjectBody(req)));
        });
    // The handler captures the operation as a pointer to a string literal, which outlives the
    // loop. The string_view is needed for the comparison, since two plain char pointers would be
    // compared by address.
    for (const char *operation : { "get", "refresh", "update", "delete" })
        api.post(std::string("load-boards/truck/") + operation,
            std::string_view(operation) == "update" ? update : namedPosting,
            [this, operation](const Session &s, const httplib::Request &req, httplib::Response &res) {
                sendJson(res, 200, onPosting(s.tenantId, operation, truckPostingObjectBody(req)));
            });
}

ListScope TruckPostingRoutes::scope(const std::string &tenantId, const char *path) const
{
    return { m_store.kinds().find(path), tenantId, {}, 0 };
}

// The clock counts seconds and the formatter takes milliseconds, hence the factor of 1000.
std::string TruckPostingRoutes::now() const
{
    return datetime::formatUtc(m_companies.clock().nowSeconds() * 1000);
}

// Follows the links from truck to trailer to trailer dimensions and stops at the first one
// missing. A truck without a trailer still gets an answer, with its unit number, an empty
// equipment type and zeros.
nlohmann::json TruckPostingRoutes::postingInfo(const std::string &tenantId, std::int64_t truckId)
{
    const auto context = m_companies.of(tenantId).list();
    // An id of 0 stands for none, so the store is not asked and the request ends in the 404 below.
    // The two reads further down treat 0 the same way.
    const auto truck = truckId ? m_store.read(scope(tenantId, "trucks"), truckId, context) : std::nullopt;
    if (!truck)
        throw HttpError::notFound("No such truck.");
    nlohmann::json info = { { "equipmentType", "" }, { "length", 0 }, { "weight", 0 },
        { "referenceId", textOf(*truck, "unitNumber") } };
    const std::int64_t trailerId = idOf(*truck, "trailerId");
    const auto trailer
        = trailerId ? m_store.read(scope(tenantId, "trailers"), trailerId, context) : std::nullopt;
    if (!trailer)
        return info;
    info["equipmentType"] = boardCode(textOf(*trailer, "type"));
    const std::int64_t dimensionId = idOf(*trailer, "dimensionId");
    const auto size = dimensionId ? m_store.read(scope(tenantId, "trailer-dimensions"), dimensionId, context)
                                  : std::nullopt;
    if (size) {
        // The trailer's inside length, kept in whole feet as its page shows it.
        info["length"]
            = std::int64_t(std::llround(double(truckPostingNumberOf(*size, "insideCargoLength", 0))));
        info["weight"] = truckPostingNumberOf(*size, "weightCapacity", 0);
    }
    return info;
}

// The account must belong to the posting company, not just to the tenant. The provider's name is
// matched without regard to case, and an account that has no "active" member counts as active.
bool TruckPostingRoutes::hasDatAccount(const std::string &tenantId, std::int64_t companyId)
{
    ListRequest request;
    request.fields = { "id", "provider", "companyId", "active" };
    for (const auto &row :
        queryRows(m_store, scope(tenantId, "load-board-providers"), request, m_companies.of(tenantId).list()))
        if (truckPostingLower(textOf(row, "provider")) == provider && row.value("active", true)
            && idOf(row, "companyId") == companyId)
            return true;
    return false;
}

// Only the existence of a row matters, so one id is enough. An empty ZIP code is unknown without a
// query, which makes a posting without an origin fail with a message naming "".
bool TruckPostingRoutes::knowsZip(const std::string &tenantId, const std::string &zip)
{
    if (zip.empty())
        return false;
    ListRequest request;
    request.fields = { "id" };
    request.limit = 1;
    request.search = { { "zip", { { "$eq", zip } } } };
    return !queryRows(m_store, scope(tenantId, "zips"), request, m_companies.of(tenantId).list()).empty();
}

// Collects every refusal instead of stopping at the first, so a posting with neither length nor
// weight gets two messages at once. It writes nothing and leaves it to the caller to store only
// when the list is empty.
nlohmann::json TruckPostingRoutes::refusals(
    const std::string &tenantId, const BodyReading &values, bool withLane)
{
    nlohmann::json errors = nlohmann::json::array();
    const auto refuse = [&errors](const std::string &message) {
        errors.push_back({ { "provider", provider }, { "message", message } });
    };
    // A missing length reads as 0 and is thereby refused; the same holds for the weight below.
    const std::int64_t length = truckPostingNumberOf(values, "length", 0);
    if (length < 1 || length > maximumLength)
        refuse("The length must be from 1 to " + std::to_string(maximumLength) + " feet.");
    if (truckPostingNumberOf(values, "weight", 0) < 1)
        refuse("The weight must be at least 1 pound.");
    if (truckPostingCharacters(truckPostingTextOf(values, "comments")) > std::size_t(maximumComments))
        refuse("The comments must not be longer than " + std::to_string(maximumComments) + " characters.");
    // An exposure without an end is not checked. Days are compared, not times, so an availability
    // that ended earlier today is still accepted and one that ended yesterday is not.
    if (const BodyReading exposure = values["exposure"]; exposure.is_object()) {
        const std::string until = truckPostingTextOf(exposure, "latestAvailability");
        const auto company = m_companies.of(tenantId);
        // On the company's calendar: a Chicago evening yesterday is past.
        if (!until.empty() && TimeZone::dayOf(until, company.codec.zone()) < company.today)
            refuse("The availability ends in the past.");
    }
    // Updates stop here, as they cannot change the lane.
    if (!withLane)
        return errors;
    const BodyReading origin = values["origin"];
    const std::string zip = origin.is_object() ? truckPostingTextOf(origin, "zip") : std::string();
    if (!knowsZip(tenantId, zip))
        refuse("The origin ZIP code \"" + zip + "\" is unknown.");
    // A missing or null destination is accepted, and postedTruck() later shows it as "Open".
    const BodyReading destination = values["destination"];
    if (!destination.is_object())
        return errors;
    // (Its type is one of Place, Area and Open: the body's declared shape.)
    const std::string type = truckPostingTextOf(destination, "type");
    if (type == "Place") {
        // The state is not required here, and unlike the origin's, this ZIP code is not looked up
        // in the ZIP list.
        const BodyReading place = destination["placeInfo"];
        if (!place.is_object() || truckPostingTextOf(place, "city").empty()
            || truckPostingTextOf(place, "zip").empty())
            refuse("A destination place needs its city and ZIP code.");
    } else if (type == "Area") {
        const BodyReading area = destination["areaInfo"];
        // Without an area object the value itself is passed on; it is no list either, so a missing
        // "areaInfo" gets the same refusal as an empty list of states.
        const BodyReading states = area.is_object() ? area["states"] : area;
        if (!states.is_array() || states.empty())
            refuse("A destination area needs at least one state.");
    }
    return errors;
}

// Unknown references throw out of the transaction, while refused values only set the reply and
// leave the lambda before anything is written. The order matters: company, truck and account are
// settled before the values are judged.
nlohmann::json TruckPostingRoutes::post(const std::string &tenantId, const BodyReading &body)
{
    nlohmann::json reply;
    m_store.transaction([&] {
        const auto context = m_companies.of(tenantId).list();
        const std::int64_t companyId = truckPostingPositiveId(body.picked({ "companyId" }), "companyId");
        if (!companyId || !m_store.exists(scope(tenantId, "companies"), companyId))
            throw HttpError::badRequest("Unknown company.");
        const std::int64_t truckId = truckPostingPositiveId(body.picked({ "truckId" }), "truckId");
        const auto truck = truckId ? m_store.read(scope(tenantId, "trucks"), truckId, context) : std::nullopt;
        if (!truck)
            throw HttpError::badRequest("Unknown truck.");
        if (!hasDatAccount(tenantId, companyId))
            throw HttpError::badRequest("The company has no active DAT account.");
        const nlohmann::json errors = refusals(tenantId, body, true);
        if (!errors.empty()) {
            reply = replyWith(errors);
            return;
        }
        // A truck never posted has no list yet, and a stored value that is no list is replaced by
        // an empty one. Entries of other providers are kept.
        nlohmann::json postings = truck->value("postingData", nlohmann::json::array());
        if (!postings.is_array())
            postings = nlohmann::json::array();
        // One posting per board: a new one replaces the truck's earlier one.
        postings.erase(std::remove_if(postings.begin(), postings.end(),
                           [](const nlohmann::json &p) {
                               return p.is_object() && truckPostingLower(textOf(p, "provider")) == provider;
                           }),
            postings.end());
        // The counter is shared by all tenants and is atomic, as requests may run at the same
        // time. Unit number 12 with the counter at 3 gives "DAT-12-3". A posting refused above
        // uses up no number.
        const std::string id = "DAT-" + textOf(*truck, "unitNumber") + "-" + std::to_string(m_next++);
        nlohmann::json posting = body.json();
        const std::string stamp = now();
        // Laid over the body last, so these members win over any of the same name in it. Both
        // dates share one stamp, so a posting not yet changed shows equal dates.
        posting.update({ { "provider", provider }, { "postingId", id }, { "createdDate", stamp },
            { "updatedDate", stamp }, { "isExposed", true } });
        postings.push_back(posting);
        writePostings(tenantId, truckId, postings);
        reply = replyWith(nlohmann::json::array());
        reply["ids"] = nlohmann::json::array({ { { "postingId", id } } });
    });
    return reply;
}

// Searches the tenant's trucks for the entry where both provider and posting id match. The result
// holds a copy of the truck's whole list and the position in it, so a change takes effect only
// once the list is passed to writePostings().
std::optional<TruckPostingRoutes::Found> TruckPostingRoutes::find(
    const std::string &tenantId, const BodyReading &ids)
{
    // Another or a missing provider is treated as an unknown posting, not as a bad request.
    if (!ids.is_object() || truckPostingLower(truckPostingTextOf(ids, "provider")) != provider)
        return std::nullopt;
    const std::string postingId = truckPostingTextOf(ids, "postingId");
    if (postingId.empty())
        return std::nullopt;
    ListRequest request;
    request.fields = { "id", "postingData" };
    for (const auto &row :
        queryRows(m_store, scope(tenantId, "trucks"), request, m_companies.of(tenantId).list())) {
        const nlohmann::json postings = row.value("postingData", nlohmann::json::array());
        if (!postings.is_array())
            continue;
        for (std::size_t i = 0; i < postings.size(); ++i)
            if (postings[i].is_object() && truckPostingLower(textOf(postings[i], "provider")) == provider
                && textOf(postings[i], "postingId") == postingId)
                return Found { idOf(row, "id"), postings, i };
    }
    return std::nullopt;
}

// Serves four operations on an existing posting. "get" and "delete" return early, and "update"
// merges and checks the new values before it joins "refresh" in the last steps, so a refresh
// changes nothing but "updatedDate".
nlohmann::json TruckPostingRoutes::onPosting(
    const std::string &tenantId, const std::string &operation, const BodyReading &body)
{
    nlohmann::json reply;
    // Finding and writing share one transaction, because the whole list is written back and a
    // change made in between would be lost.
    m_store.transaction([&] {
        const bool update = operation == "update";
        // The update names its posting in its own member, the others by its ids.
        const BodyReading named = body[update ? "updatingTruck" : "ids"];
        auto found = find(tenantId, named);
        if (!found) {
            reply = notFound();
            return;
        }
        // A reference into the found list, so assigning to it changes what is written back. The
        // erase under "delete" invalidates it, so it must not be used after that.
        nlohmann::json &posting = found->postings[found->index];
        if (operation == "get") {
            reply = postedTruck(posting);
            return;
        }
        if (operation == "delete") {
            found->postings.erase(found->postings.begin() + std::ptrdiff_t(found->index));
            writePostings(tenantId, found->truckId, found->postings);
            reply = replyWith(nlohmann::json::array());
            return;
        }
        if (update) {
            // Its values are the body's declared shape (`updating`).
            const BodyReading data = named["updatingTruckData"];
            // Merges into a copy and checks the result, because the body may hold only some
            // values. Sending just a length of 48 for a posting of 40000 pounds is checked as 48
            // feet and 40000 pounds.
            nlohmann::json changed = posting;
            for (const char *key : { "ltl", "length", "weight", "comments", "minRatePerMile", "contactType",
                     "exposure", "isExposed" })
                if (data.contains(key))
                    changed[key] = data[key].json();
            // An update without an exposure drops the stored one, so an old availability that has
            // since passed cannot get the update refused.
            if (!data.contains("exposure"))
                changed.erase("exposure");
            // (The stored posting with the body's values: the service's own.)
            const nlohmann::json errors = refusals(tenantId, BodyReading::free(changed), false);
            if (!errors.empty()) {
                reply = replyWith(errors);
                return;
            }
            posting = changed;
        }
        posting["updatedDate"] = now();
        writePostings(tenantId, found->truckId, found->postings);
        reply = postedTruck(posting);
    });
    return reply;
}

// Passes on the complete list, so callers must include every entry to keep, those of other
// providers too. It opens no transaction itself; both callers are already in one.
void TruckPostingRoutes::writePostings(
    const std::string &tenantId, std::int64_t truckId, const nlohmann::json &postings)
{
    m_store.update(
        scope(tenantId, "trucks"), truckId, { { "postingData", postings } }, m_companies.of(tenantId).list());
}

} // namespace localserver
