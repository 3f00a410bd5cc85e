#pragma once

#include "shapes/BodyShape.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace httplib {
struct Request;
}

namespace localserver {

// A read of a member that the body's shape does not declare: a fault of the
// handler (the router refuses undeclared members before it runs, so such a
// read would only ever find their absence). The router answers it 500 and
// logs it, naming the route and the member.
class BodyReadingUndeclared : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The body of a request as its shape read it (checkBody), with the shape
// that read it: what a handler reads, never the body as sent. The router
// keeps it beside the request (BodyReading::of(req)); its members are read
// as the shape declares them:
//
//   const BodyReading body = BodyReading::of(req);
//   const std::int64_t truck = body.value("truckId", std::int64_t(0));
//   const BodyReading order = body["macropointOrder"]; // read by its nested shape
//
// A read of a member the shape does not declare throws BodyReadingUndeclared.
// A shape that takes any value (a free object, a kind's record, a kind's
// field) lets any member be read. A member that is absent or null reads as
// absent: value() gives its fallback, has() false, [] and at() a null
// reading.
class BodyReading
{
public:
    // The reading the router kept for this request; a request whose route
    // kept none (a record's body, checked by the kind's rules) reads its body
    // freely: {} when empty, 400 when it is no JSON.
    static BodyReading of(const httplib::Request &req);
    // Forgets the last request's reading (each worker thread keeps the one of
    // the request it serves).
    static void begin();
    // Keeps the reading of the request's body by `shape` (which outlives the
    // request), for the handler of `route` ("PUT orders/(\\d+)/macropoint").
    static void keep(
        const httplib::Request &req, std::string route, const BodyShape &shape, nlohmann::json reading);
    // A reading of `value` by `shape` outside a request (`route` names it in a fault).
    static BodyReading read(std::string route, const BodyShape &shape, nlohmann::json value);
    // A reading of a value whose members any read may take (a value the
    // service itself built).
    static BodyReading free(nlohmann::json value);

    // Whether the shape that read the value declares the member (a free
    // reading: any member): of the shapes of one path, told apart by a
    // member (BodyShape::by), whether this one read it.
    bool declares(const std::string &member) const;
    // Whether the member is present (a null one too).
    bool contains(const std::string &member) const;
    // Whether the member is present and not null.
    bool has(const std::string &member) const;
    // The member's value, or `fallback` where it is absent or null.
    template<class T> auto value(const std::string &member, const T &fallback) const
    {
        const nlohmann::json *found = this->member(member);
        using Value = decltype(nlohmann::json().value(member, fallback));
        return found && !found->is_null() ? found->get<Value>() : Value(fallback);
    }
    // The member, read by its declared shape (a null reading when absent).
    BodyReading operator[](const std::string &member) const;
    BodyReading at(const std::string &member) const { return (*this)[member]; }
    // The items of a list, each read by the list's item shape (none when it is no list).
    std::vector<BodyReading> items() const;

    // The value itself (a member's, or the whole body's): for handing on
    // whole (storing it, answering it, a kind's rules reading a record), not
    // for reading members. (No reading converts to JSON unasked.)
    const nlohmann::json &json() const { return *m_node; }
    template<class T> T get() const { return m_node->get<T>(); }
    bool is_null() const { return m_node->is_null(); }
    bool is_object() const { return m_node->is_object(); }
    bool is_array() const { return m_node->is_array(); }
    bool is_string() const { return m_node->is_string(); }
    bool is_boolean() const { return m_node->is_boolean(); }
    bool is_number() const { return m_node->is_number(); }
    bool is_number_integer() const { return m_node->is_number_integer(); }
    bool is_number_unsigned() const { return m_node->is_number_unsigned(); }
    bool empty() const { return m_node->empty(); }
    std::size_t size() const { return m_node->size(); }
    std::string dump() const { return m_node->dump(); }

    // The typed reads of JsonBody, on the reading: 400 naming the member
    // where it is not of the type (absent or null: none).
    std::string requiredString(const char *member) const; // present, a text, not blank
    std::optional<std::string> optionalString(const char *member) const;
    std::optional<std::int64_t> optionalInteger(const char *member) const;
    std::optional<bool> optionalBool(const char *member) const;
    std::optional<nlohmann::json> optionalObject(const char *member) const;

    // An object of the named members that are present, for a reader of
    // records' members (each checked declared).
    nlohmann::json picked(std::initializer_list<const char *> members) const;

    // The member's json, checked declared; nullptr when absent.
    const nlohmann::json *member(const std::string &member) const;
    // The member's json as nlohmann's find() answers it (end() when absent).
    nlohmann::json::const_iterator find(const std::string &member) const;
    nlohmann::json::const_iterator end() const { return m_node->end(); }

private:
    struct Kept;
    BodyReading(std::shared_ptr<const Kept> kept, const nlohmann::json *node,
        const std::vector<BodyMember> *members, bool list);
    const BodyMember *declared(const std::string &member) const;
    static BodyReading ofDomain(
        std::shared_ptr<const Kept> kept, const nlohmann::json *node, const BodyDomain *domain);

    std::shared_ptr<const Kept> m_kept;
    const nlohmann::json *m_node;
    // The members the value declares (nullptr: any); of a list, its items'.
    const std::vector<BodyMember> *m_members;
    bool m_list;
};

} // namespace localserver
