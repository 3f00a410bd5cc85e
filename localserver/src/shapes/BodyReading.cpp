/*
 * Gives handlers a view of a parsed JSON body that knows which members its shape declared. A
 * reading shares ownership of the parsed value and points at one node of it, so readings made by
 * [] and items() stay valid after the reading they came from is gone. keep() puts the reading of
 * the current request in a per-thread slot, and of() fetches it there or else parses the raw body
 * into an unrestricted reading. Reads by member name go through declared(), which throws for a
 * name the shape lacks.
 */
#include "shapes/BodyReading.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace localserver {

// Shared by the readings of one body. Their node pointers lead into value, so it must not change
// or move once a reading exists.
struct BodyReading::Kept
{
    std::string route;
    nlohmann::json value;
};

namespace {

struct BodyReadingOfRequest
{
    const httplib::Request *request = nullptr;
    std::optional<BodyReading> reading;
};

BodyReadingOfRequest &bodyReadingOfRequest()
{
    // One slot per thread: of() finds a reading only on the thread that called keep().
    thread_local BodyReadingOfRequest kept;
    return kept;
}

const std::vector<BodyMember> &bodyReadingNoMembers()
{
    static const std::vector<BodyMember> none;
    return none;
}

const nlohmann::json &bodyReadingNull()
{
    // Lives as long as the program, so a reading of an absent member has something to point at
    // without a null being added to the body.
    static const nlohmann::json null;
    return null;
}

} // namespace

BodyReading::BodyReading(std::shared_ptr<const Kept> kept, const nlohmann::json *node,
    const std::vector<BodyMember> *members, bool list)
    : m_kept(std::move(kept))
    , m_node(node)
    , m_members(members)
    , m_list(list)
{ }

void BodyReading::begin()
{
    // The slot is matched by the request's address alone, and a later request can occupy the same
    // address. Without this reset it could be given the earlier body.
    bodyReadingOfRequest() = {};
}

void BodyReading::keep(
    const httplib::Request &req, std::string route, const BodyShape &shape, nlohmann::json reading)
{
    BodyReadingOfRequest &kept = bodyReadingOfRequest();
    kept.request = &req;
    kept.reading = read(std::move(route), shape, std::move(reading));
}

BodyReading BodyReading::read(std::string route, const BodyShape &shape, nlohmann::json value)
{
    auto kept = std::make_shared<const Kept>(Kept { std::move(route), std::move(value) });
    // Taken after the value has reached its final place on the heap; moving the shared_ptr
    // afterwards leaves the address valid.
    const nlohmann::json *node = &kept->value;
    using F = BodyShape::Form;
    switch (shape.form) {
    case F::Object:
        return BodyReading(std::move(kept), node, &shape.members, false);
    case F::List:
        return BodyReading(std::move(kept), node, &shape.members, true);
    case F::None:
        // An empty member list refuses each read by name, whereas the nullptr used further down
        // allows them all.
        return BodyReading(std::move(kept), node, &bodyReadingNoMembers(), false);
    case F::Undeclared:
    case F::Record:
    case F::Bytes:
        break;
    }
    return BodyReading(std::move(kept), node, nullptr, false);
}

BodyReading BodyReading::free(nlohmann::json value)
{
    auto kept = std::make_shared<const Kept>(Kept { {}, std::move(value) });
    const nlohmann::json *node = &kept->value;
    return BodyReading(std::move(kept), node, nullptr, false);
}

BodyReading BodyReading::of(const httplib::Request &req)
{
    const BodyReadingOfRequest &kept = bodyReadingOfRequest();
    if (kept.request == &req && kept.reading)
        return *kept.reading;
    // A body no shape read: a record's, which the kind's rules read, or
    // one of a route outside the router's (the sign-in's).
    const bool blank
        = std::all_of(req.body.begin(), req.body.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank)
        return free(nlohmann::json::object());
    nlohmann::json value = JsonBody::parseOrDiscarded(req.body);
    if (value.is_discarded())
        throw HttpError::badRequest("The request body is not valid JSON.");
    return free(std::move(value));
}

// Chooses the members a nested value is read by. The node's own JSON type is not consulted, so a
// null where an object was declared still refuses undeclared names.
BodyReading BodyReading::ofDomain(
    std::shared_ptr<const Kept> kept, const nlohmann::json *node, const BodyDomain *domain)
{
    using T = BodyDomain::Type;
    if (domain && domain->type == T::Object)
        return BodyReading(std::move(kept), node, &domain->members, false);
    if (domain && domain->type == T::ObjectList)
        return BodyReading(std::move(kept), node, &domain->members, true);
    return BodyReading(std::move(kept), node, nullptr, false);
}

const BodyMember *BodyReading::declared(const std::string &member) const
{
    if (!m_members)
        return nullptr;
    // For a list, m_members describes the items, so a read by name on the list itself falls
    // through to the throw; the caller has to go through items() first.
    if (!m_list) {
        const auto found = std::find_if(
            m_members->begin(), m_members->end(), [&](const BodyMember &m) { return m.name == member; });
        if (found != m_members->end())
            return &*found;
    }
    const std::string route = m_kept->route.empty() ? std::string("a body") : m_kept->route;
    throw BodyReadingUndeclared(route + " reads the member \"" + member
        + "\", which its body's shape does not declare" + (m_list ? " (of a list, not of its items)" : "")
        + ".");
}

bool BodyReading::declares(const std::string &member) const
{
    return !m_members
        || (!m_list && std::any_of(m_members->begin(), m_members->end(),
                [&](const BodyMember &m) { return m.name == member; }));
}

const nlohmann::json *BodyReading::member(const std::string &member) const
{
    const auto found = find(member);
    return found == m_node->end() ? nullptr : &*found;
}

nlohmann::json::const_iterator BodyReading::find(const std::string &member) const
{
    // Comes before the lookup so that an undeclared name throws even when the node is null or
    // lacks the member.
    declared(member);
    return m_node->is_object() ? m_node->find(member) : m_node->end();
}

bool BodyReading::contains(const std::string &member) const
{
    return this->member(member) != nullptr;
}

bool BodyReading::has(const std::string &member) const
{
    const nlohmann::json *found = this->member(member);
    return found && !found->is_null();
}

BodyReading BodyReading::operator[](const std::string &member) const
{
    const BodyMember *declaration = declared(member);
    const nlohmann::json *found = this->member(member);
    return ofDomain(m_kept, found ? found : &bodyReadingNull(), declaration ? &declaration->domain : nullptr);
}

nlohmann::json BodyReading::picked(std::initializer_list<const char *> members) const
{
    nlohmann::json out = nlohmann::json::object();
    for (const char *name : members)
        if (const nlohmann::json *found = member(name))
            out[name] = *found;
    return out;
}

std::vector<BodyReading> BodyReading::items() const
{
    std::vector<BodyReading> out;
    if (!m_node->is_array())
        return out;
    out.reserve(m_node->size());
    // Items of an object list take its members and can be read by name, m_list being false for
    // them. Items of any other array are read freely.
    for (const nlohmann::json &item : *m_node)
        out.push_back(BodyReading(m_kept, &item, m_list ? m_members : nullptr, false));
    return out;
}

std::string BodyReading::requiredString(const char *member) const
{
    return jsonfield::requiredString(this->member(member), member);
}

std::optional<std::string> BodyReading::optionalString(const char *member) const
{
    return jsonfield::optionalString(this->member(member), member);
}

std::optional<std::int64_t> BodyReading::optionalInteger(const char *member) const
{
    return jsonfield::optionalInteger(this->member(member), member);
}

std::optional<bool> BodyReading::optionalBool(const char *member) const
{
    return jsonfield::optionalBool(this->member(member), member);
}

std::optional<nlohmann::json> BodyReading::optionalObject(const char *member) const
{
    return jsonfield::optionalObject(this->member(member), member);
}

} // namespace localserver
