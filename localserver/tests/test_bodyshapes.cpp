// The bodies the routes declare (shapes/BodyShape.h), swept from the route
// table: every declared member of every route that takes a body, and every
// member within its objects and lists, with the catalogue of values no page
// sends, as a user who holds the route's right; each is refused with a
// sentence naming the member ("origin.location.lat") before the handler runs.
#include "DemoWorld.h"
#include "DomainCatalogue.h"

#include "app/Server.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"
#include "records/kinds/Kinds.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace localserver::test {
namespace {

constexpr const char *shapesAdmin = "admin@northwind.example.com";
// The service's own staff, signed in to Northwind: the only one who may send
// the shapes that are the service's.
constexpr const char *shapesOperator = "operator@example.com";

class BodyWorld : public DemoWorld
{
public:
    static BodyWorld &get()
    {
        static BodyWorld world;
        return world;
    }
    // A server of its own for the requests a route takes (which act), whose
    // records are the newest of their lists: the demo's open ones, which an
    // action takes most.
    static BodyWorld &acting()
    {
        static BodyWorld world("id||DESC");
        return world;
    }
    // Another such, for the bodies of every declared member (the sweep of
    // the values ends its session).
    static BodyWorld &reading()
    {
        static BodyWorld world("id||DESC");
        return world;
    }

    // The first record of a list the administrator reads (in the world's
    // order); 1 when none.
    std::string firstOf(const std::string &list)
    {
        const auto found = m_first.find(list);
        if (found != m_first.end())
            return found->second;
        const Reply reply = send(shapesAdmin, "GET", list + "/list?fields=id&limit=1&sort=" + m_sort);
        const auto items = recordsOf(reply.json);
        const std::string id = reply.status == 200 && !items.empty() && items.front().contains("id")
            ? items.front()["id"].dump()
            : std::string("1");
        return m_first[list] = id;
    }

    // A shape's path with its ids as records of the demo: an owner's id of
    // the first record of its kind, so that the body is what is refused.
    std::string pathOf(const std::string &shape)
    {
        std::string path;
        std::size_t start = 0;
        while (start <= shape.size()) {
            const std::size_t slash = std::min(shape.find('/', start), shape.size());
            const std::string part = shape.substr(start, slash - start);
            path += (path.empty() ? "" : "/") + (part == ":id" ? firstOf(path) : part == "*" ? std::string("x") : part);
            start = slash + 1;
        }
        return path;
    }

private:
    explicit BodyWorld(std::string sort = "id||ASC")
        : DemoWorld(8, true)
        , m_sort(std::move(sort))
    { }
    std::string m_sort;
    std::map<std::string, std::string> m_first;
};

// A declared route that takes a body.
struct BodyRoute
{
    std::string method;
    std::string path; // to send
    const BodyShape *body;
    const char *as = shapesAdmin; // a user who holds the route's right
};

// (`recorded`: the ids of a route's path those of records of the demo;
// `none`: the writes that take no body instead.)
std::vector<BodyRoute> bodyRoutes(BodyWorld &world, bool recorded = false, bool none = false)
{
    const auto taken = [none](const std::string &method, const BodyShape &body) {
        if (none)
            return body.form == BodyShape::Form::None && method != "GET";
        return body.form == BodyShape::Form::Object || body.form == BodyShape::Form::List;
    };
    std::vector<BodyRoute> routes;
    std::set<std::string> seen;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        const BodyShape &body = entry.shape.body;
        if (!taken(entry.shape.method, body))
            continue;
        if (!seen.insert(entry.shape.method + " " + entry.shape.shape + " " + std::string(body.by)).second)
            continue;
        routes.push_back({ entry.shape.method, world.pathOf(entry.shape.shape), &body,
            entry.shape.rights.rule == ShapeRights::Rule::Service ? shapesOperator : shapesAdmin });
    }
    for (const Api::Route &route : world.apiRoutes()) {
        if (!taken(route.method, route.body))
            continue;
        // A pattern's groups as one value each: an id, or the first of a choice.
        std::string path = std::regex_replace(route.path, std::regex(R"(\(\\d\+\))"), recorded ? ":id" : "1");
        path = std::regex_replace(path, std::regex(R"(\(([^|)]+)[^)]*\))"), "$1");
        routes.push_back({ route.method, recorded ? world.pathOf(path) : path, &route.body });
    }
    return routes;
}

const FieldSpec *fieldOf(const KindRegistry &kinds, const std::string &named)
{
    const std::size_t dot = named.rfind('.');
    const std::string kindPath = named.substr(0, dot);
    const std::size_t slash = kindPath.find('/');
    const RecordKind *kind = kinds.find(kindPath.substr(0, slash));
    if (kind && slash != std::string::npos)
        kind = kinds.findOwned(*kind, kindPath.substr(slash + 1));
    return kind ? kind->field(named.substr(dot + 1)) : nullptr;
}

// The id of a record of a kind ("drivers"), for a body that is to reach its handler.
using BodyIdOf = std::function<nlohmann::json(const std::string &kind)>;

// A value of the domain that its form takes (its records need not exist:
// a body's form is refused before any record is looked up; with `idOf`
// they do). An object holds its required members (`every`: all of them).
nlohmann::json goodOf(
    const KindRegistry &kinds, const BodyDomain &d, const BodyIdOf &idOf = {}, bool every = false)
{
    using T = BodyDomain::Type;
    switch (d.type) {
    case T::Field: {
        const FieldSpec *field = fieldOf(kinds, d.field);
        if (!field)
            return nullptr;
        if (!field->domain.choices.empty())
            return field->domain.choices.front();
        switch (field->type) {
        case FieldType::Integer:
        case FieldType::Number:
            return field->domain.min ? *field->domain.min : 0;
        case FieldType::Bool:
            return true;
        case FieldType::Date:
            return "2027-01-02";
        case FieldType::DateTime:
            return "2027-01-02T10:00:00Z";
        default:
            return "x";
        }
    }
    case T::Whole:
        return std::int64_t(std::clamp(0.0, d.min, d.max));
    case T::Number:
        return std::clamp(0.0, d.min, d.max);
    case T::Date:
        return "2027-01-02";
    case T::DateTime:
        return "2027-01-02T10:00:00Z";
    case T::Id:
        return idOf ? idOf(d.kind) : nlohmann::json(1);
    case T::IdList:
        return nlohmann::json::array({ idOf ? idOf(d.kind) : nlohmann::json(1) });
    case T::Choice:
        return d.choices.front();
    case T::Text:
        return d.address ? "dispatch@northwind.example.com" : "x";
    case T::Flag:
        return true;
    case T::Object: {
        nlohmann::json object = nlohmann::json::object();
        for (const BodyMember &m : d.members)
            if (m.required || every)
                object[m.name] = goodOf(kinds, m.domain, idOf, every);
        return object;
    }
    case T::ObjectList: {
        BodyDomain item = d;
        item.type = T::Object;
        return nlohmann::json::array({ goodOf(kinds, item, idOf, every) });
    }
    case T::List:
        return nlohmann::json::array({ goodOf(kinds, d.item.front(), idOf, every) });
    case T::Any:
        // Any value its shape takes: a list where null is no value of it.
        return d.nullable ? nlohmann::json() : nlohmann::json::array();
    }
    return nullptr;
}

// A value outside a member's domain, and where within the member its
// refusal names it: "" the member itself, ".location.lat", "[0].lat".
struct BodyCase
{
    const char *group;
    nlohmann::json value;
    std::string within;
};

std::vector<BodyCase> badOf(const KindRegistry &kinds, const BodyDomain &d);

// The bad values of each member inside an object (or a list of them,
// `list`), each in an object of its required members, and each required
// member left out.
void badWithin(const KindRegistry &kinds, const BodyDomain &d, bool list, std::vector<BodyCase> &cases)
{
    BodyDomain object = d;
    object.type = BodyDomain::Type::Object;
    const nlohmann::json base = goodOf(kinds, object);
    const std::string at = list ? "[0]." : ".";
    const auto wrap = [list](nlohmann::json v) { return list ? nlohmann::json::array({ std::move(v) }) : v; };
    for (const BodyMember &m : d.members) {
        if (m.required) {
            nlohmann::json missing = base;
            missing.erase(m.name);
            cases.push_back({ "a required member left out inside", wrap(std::move(missing)), at + m.name });
        }
        for (BodyCase &inner : badOf(kinds, m.domain)) {
            nlohmann::json value = base;
            value[m.name] = std::move(inner.value);
            cases.push_back({ inner.group, wrap(std::move(value)), at + m.name + inner.within });
        }
    }
}

// The catalogue of bad values by the member's domain: the kinds' own
// catalogue for a field's member, else its domain's edges and wrong types,
// and those of every member within it.
std::vector<BodyCase> badOf(const KindRegistry &kinds, const BodyDomain &d)
{
    using T = BodyDomain::Type;
    std::vector<BodyCase> cases;
    const auto add = [&](const char *group, nlohmann::json value, std::string within = {}) {
        cases.push_back({ group, std::move(value), std::move(within) });
    };
    const auto notOne = [&] {
        add("a list or an object where one value goes", nlohmann::json::array({ 1 }));
        add("a list or an object where one value goes", { { "a", 1 } });
    };
    switch (d.type) {
    case T::Field:
        if (const FieldSpec *field = fieldOf(kinds, d.field)) {
            for (DomainCase &bad : domainCatalogue(*field))
                add(bad.group, std::move(bad.value));
            return cases;
        }
        ADD_FAILURE() << "a body names the field " << d.field << ", which no kind holds";
        return cases;
    case T::Whole:
    case T::Number:
        notOne();
        add("a number past its ceiling", 1e308);
        add("a number past its ceiling", -1e308);
        add("a text that is no number", "12abc");
        if (!d.textual)
            add("a text that is no number", "7");
        if (d.type == T::Whole)
            add("a fraction where a whole number goes", d.min + 0.5);
        if (d.max < 1e15)
            add("a number past its ceiling", d.max + 1);
        break;
    case T::Date:
    case T::DateTime:
        notOne();
        add("a text that is no date", "12abc");
        add("a number where a date goes", 5);
        add("a date outside the window", "1850-01-01");
        add("a date outside the window", "2999-01-01");
        if (d.type == T::DateTime)
            add("a date-time outside the window in another zone", "1900-01-01T00:30:00+01:00");
        break;
    case T::Id:
        notOne();
        if (!d.nullable)
            add("an id no record holds", 0);
        for (const nlohmann::json &id : { nlohmann::json(-1), nlohmann::json(1.5),
                 nlohmann::json(9007199254740992LL), nlohmann::json(9223372036854775808ULL), nlohmann::json(1e20),
                 nlohmann::json("abc") })
            add("an id no record holds", id);
        break;
    case T::IdList:
        add("one value where a list goes", "garbage");
        add("one value where a list goes", 5);
        add("an id no record holds", nlohmann::json::array({ 1.5 }));
        add("an id no record holds", nlohmann::json::array({ -1 }));
        add("an id no record holds", nlohmann::json::array({ { { "id", "x" } } }));
        add("an id no record holds", nlohmann::json::array({ 9007199254740992LL }));
        add("a list past its bound", nlohmann::json(std::vector<int>(d.most + 1, 1)));
        break;
    case T::Choice:
        notOne();
        add("a key of no list", "NoSuchKeyZ");
        add("a key of no list", 99);
        break;
    case T::Text:
        notOne();
        if (!d.textual)
            add("a number where a text goes", 5);
        if (d.most && d.most < 1500000)
            add("1.5 MB where less is taken", std::string(1500000, 'x'));
        if (d.address)
            for (const char *none : { "not an e-mail", "", "a@northwind.example.com, b@northwind.example.com",
                     "Ops <ops@northwind.example.com>", "ops@northwind.example.com\r\nBcc: x@y.example" })
                add("a text that is no one e-mail address", none);
        break;
    case T::Flag:
        notOne();
        add("a text that is no flag", "maybe");
        add("a number where a flag goes", 5);
        break;
    case T::Object:
        add("one value where an object goes", "garbage");
        add("one value where an object goes", nlohmann::json::array({ 1 }));
        add("an undeclared member inside", { { "sweepUndeclared", 1 } }, ".sweepUndeclared");
        badWithin(kinds, d, false, cases);
        break;
    case T::ObjectList:
        add("one value where a list goes", "garbage");
        add("one value where a list goes", 5);
        add("an undeclared member inside", nlohmann::json::array({ { { "sweepUndeclared", 1 } } }),
            "[0].sweepUndeclared");
        badWithin(kinds, d, true, cases);
        break;
    case T::List:
        add("one value where a list goes", "garbage");
        add("one value where a list goes", 5);
        if (d.most)
            add("a list past its bound",
                nlohmann::json(std::vector<nlohmann::json>(d.most + 1, goodOf(kinds, d.item.front()))));
        for (BodyCase &inner : badOf(kinds, d.item.front()))
            add(inner.group, nlohmann::json::array({ std::move(inner.value) }), "[0]" + inner.within);
        break;
    case T::Any:
        if (d.most && d.most < 1500000)
            add("1.5 MB where less is taken", std::string(1500000, 'x'));
        break;
    }
    if (!d.nullable && d.type != T::Field && d.type != T::Any)
        add("null where a value goes", nullptr);
    // Read whole: what holds a valid date and is none after it, a date no
    // calendar holds; a flag where a text or an address goes.
    if (d.type == T::Date || d.type == T::DateTime)
        for (DomainCase &whole : wholeDomainCatalogue(d.type == T::DateTime))
            add(whole.group, std::move(whole.value));
    if (d.type == T::Date)
        add("a date-time where a date goes", "2027-01-04T10:00:00Z");
    if (d.type == T::Text) {
        add("a flag where a text goes", true);
        if (d.address)
            add("a number where an address goes", 1e308);
    }
    return cases;
}

nlohmann::json baseOf(
    const KindRegistry &kinds, const BodyShape &body, const BodyIdOf &idOf = {}, bool every = false)
{
    BodyDomain object;
    object.type = BodyDomain::Type::Object;
    object.members = body.members;
    const nlohmann::json item = goodOf(kinds, object, idOf, every);
    return body.form == BodyShape::Form::List ? nlohmann::json::array({ item }) : item;
}

nlohmann::json &slotOf(nlohmann::json &base, const BodyShape &body)
{
    return body.form == BodyShape::Form::List ? base[0] : base;
}

// Whether a refusal names the member: "ids", or within it "ids[3]", "items[0].value".
bool names(const std::string &sentence, const BodyShape &body, const std::string &member)
{
    const std::string name = "\"" + std::string(body.form == BodyShape::Form::List ? "[0]." : "") + member;
    for (std::size_t at = sentence.find(name); at != std::string::npos; at = sentence.find(name, at + 1)) {
        const char next = at + name.size() < sentence.size() ? sentence[at + name.size()] : 0;
        if (next == '"' || next == '[' || next == '.')
            return true;
    }
    return false;
}

TEST(BodyShapes, EveryDeclaredMemberRefusesTheCatalogueBeforeItsHandler)
{
    BodyWorld &world = BodyWorld::get();
    const KindRegistry kinds(describedKinds());
    const std::vector<BodyRoute> routes = bodyRoutes(world);
    std::size_t members = 0;
    std::size_t sent = 0;
    for (const BodyRoute &route : routes) {
        const BodyShape &body = *route.body;
        const std::string at = route.method + " " + route.path;
        // No route takes a member its shape does not declare.
        {
            nlohmann::json extra = baseOf(kinds, body);
            slotOf(extra, body)["sweepUndeclared"] = 1;
            const Reply reply = world.send(route.as, route.method, route.path, extra.dump());
            ++sent;
            EXPECT_EQ(reply.status, 400) << at << " takes an undeclared member: " << reply.body.substr(0, 300);
            EXPECT_NE(reply.message().find("sweepUndeclared\""), std::string::npos) << at << ": " << reply.message();
        }
        for (const BodyMember &member : body.members) {
            ++members;
            // (A body without the member that tells it apart is another shape's.)
            if (member.required && member.name != body.by) {
                nlohmann::json missing = baseOf(kinds, body);
                slotOf(missing, body).erase(member.name);
                const Reply reply = world.send(route.as, route.method, route.path, missing.dump());
                ++sent;
                EXPECT_EQ(reply.status, 400) << at << " without " << member.name << ": " << reply.body.substr(0, 300);
                EXPECT_TRUE(names(reply.message(), body, member.name))
                    << at << " without " << member.name << ": " << reply.message();
            }
            for (const BodyCase &bad : badOf(kinds, member.domain)) {
                nlohmann::json sending = baseOf(kinds, body);
                slotOf(sending, body)[member.name] = bad.value;
                const std::string shown = bad.value.dump().substr(0, 60);
                const std::string named = member.name + bad.within;
                const Reply reply = world.send(route.as, route.method, route.path, sending.dump());
                ++sent;
                EXPECT_TRUE(reply.status == 400 || reply.status == 413)
                    << at << " " << named << ": " << member.name << " = " << shown << " (" << bad.group
                    << "): " << reply.status << " " << reply.body.substr(0, 300);
                EXPECT_TRUE(names(reply.message(), body, named))
                    << at << " " << member.name << " = " << shown << " (" << bad.group << ") is refused without naming "
                    << named << ": " << reply.message();
            }
        }
    }
    std::cout << "[ bodies   ] " << routes.size() << " routes, " << members << " members, " << sent
              << " requests\n";
    EXPECT_GE(routes.size(), 5u);
}

// A value a member's shape takes beside its plain one, and that plain one,
// which the shape reads it as.
struct BodyReading
{
    const char *group;
    nlohmann::json sent;
    nlohmann::json plain;
};

// The values a member's shape takes beside its plain one `good` and reads as
// another: null where it takes null (as the value it declares for null), an
// id as its digits or as {"id":n}, an id twice in a list, a number as its
// digits or where a text goes where the member takes them so, a date-time in
// another zone; within an object or a list of them, each of its members'
// with the rest as they are.
void readingsOf(const KindRegistry &kinds, const BodyDomain &d, const BodyIdOf &idOf, const nlohmann::json &good,
    std::vector<BodyReading> &out)
{
    using T = BodyDomain::Type;
    if (d.nullable)
        out.push_back({ "null where the member takes it", nullptr, d.fallback ? *d.fallback : nlohmann::json() });
    const auto inner = [&](const nlohmann::json &item, const auto &wrap) {
        for (const BodyMember &m : d.members) {
            const nlohmann::json was
                = item.is_object() && item.contains(m.name) ? item[m.name] : goodOf(kinds, m.domain, idOf);
            std::vector<BodyReading> within;
            readingsOf(kinds, m.domain, idOf, was, within);
            for (BodyReading &c : within) {
                nlohmann::json sent = item;
                nlohmann::json plain = item;
                sent[m.name] = std::move(c.sent);
                plain[m.name] = std::move(c.plain);
                out.push_back({ c.group, wrap(std::move(sent)), wrap(std::move(plain)) });
            }
        }
    };
    switch (d.type) {
    case T::Id:
        out.push_back({ "an id as {\"id\":n}", { { "id", good } }, good });
        out.push_back({ "an id as its digits", good.dump(), good });
        break;
    case T::IdList:
        if (good.is_array() && !good.empty()) {
            out.push_back({ "an id as {\"id\":n}", nlohmann::json::array({ { { "id", good[0] } } }), good });
            out.push_back({ "an id twice", nlohmann::json::array({ good[0], good[0] }), good });
        }
        break;
    case T::Whole:
    case T::Number:
        if (d.textual && good.is_number())
            out.push_back({ "a number as its digits", good.dump(), good });
        break;
    case T::Text:
        if (d.textual)
            out.push_back({ "a number where a text goes", 5, "5" });
        break;
    case T::DateTime:
        out.push_back({ "a date-time in another zone", "2027-01-02T05:00:00-05:00", "2027-01-02T10:00:00.000Z" });
        break;
    case T::Object:
        inner(good, [](nlohmann::json v) { return v; });
        break;
    case T::ObjectList:
        if (good.is_array() && !good.empty())
            inner(good[0], [](nlohmann::json v) { return nlohmann::json::array({ std::move(v) }); });
        break;
    case T::List:
        if (good.is_array() && !good.empty()) {
            std::vector<BodyReading> items;
            readingsOf(kinds, d.item.front(), idOf, good[0], items);
            for (BodyReading &c : items)
                out.push_back({ c.group, nlohmann::json::array({ std::move(c.sent) }),
                    nlohmann::json::array({ std::move(c.plain) }) });
        }
        break;
    default:
        break;
    }
}

// Each member's readings beside its plain value in the route's body (with
// its ids from `idOf`): what to send, and what the shape is to read it as.
std::vector<BodyReading> bodyReadingsOf(const KindRegistry &kinds, const BodyShape &body, const BodyIdOf &idOf = {})
{
    const nlohmann::json base = baseOf(kinds, body, idOf);
    std::vector<BodyReading> out;
    for (const BodyMember &member : body.members) {
        nlohmann::json copy = base;
        const nlohmann::json &item = slotOf(copy, body);
        const nlohmann::json good = item.contains(member.name) ? item[member.name] : goodOf(kinds, member.domain, idOf);
        std::vector<BodyReading> readings;
        readingsOf(kinds, member.domain, idOf, good, readings);
        for (BodyReading &reading : readings) {
            nlohmann::json sent = base;
            nlohmann::json plain = base;
            slotOf(sent, body)[member.name] = std::move(reading.sent);
            slotOf(plain, body)[member.name] = std::move(reading.plain);
            out.push_back({ reading.group, std::move(sent), std::move(plain) });
        }
    }
    return out;
}

// Every value a route's shape takes beside its plain one is read as that
// plain one: the handler, which gets the reading, acts on both alike.
TEST(BodyShapes, EveryValueAShapeTakesIsReadAsItsPlainOne)
{
    BodyWorld &world = BodyWorld::get();
    const KindRegistry kinds(describedKinds());
    const BodyContext context { &kinds, [](const std::string &, std::int64_t) { return true; } };
    // The body its handler gets (the shape's reading, else the body as sent),
    // or the sentence that refuses it.
    const auto readingOf = [&](const BodyShape &body, const nlohmann::json &value) -> nlohmann::json {
        try {
            const std::optional<nlohmann::json> reading = checkBody(body, value.dump(), context);
            return reading ? *reading : value;
        } catch (const HttpError &e) {
            return { { "refused", e.what() } };
        }
    };
    std::size_t read = 0;
    for (const BodyRoute &route : bodyRoutes(world))
        for (const BodyReading &reading : bodyReadingsOf(kinds, *route.body)) {
            const std::string at = route.method + " " + route.path + " " + reading.sent.dump().substr(0, 160) + " ("
                + reading.group + ")";
            const nlohmann::json plain = readingOf(*route.body, reading.plain);
            EXPECT_EQ(readingOf(*route.body, reading.sent), plain) << at;
            if (!plain.contains("refused")) {
                EXPECT_EQ(readingOf(*route.body, plain), plain) << at << ": read again";
                ++read;
            }
        }
    std::cout << "[ bodies   ] " << read << " values read as their plain ones\n";
    EXPECT_GE(read, 100u);
}

// The ids of a body that is to reach its handler: the first record of its kind.
BodyIdOf actingIdsOf(BodyWorld &world)
{
    return [&world](const std::string &kind) -> nlohmann::json {
        if (kind.empty() || kind.find('/') != std::string::npos)
            return 1;
        return nlohmann::json::parse(world.firstOf(kind));
    };
}

// The routes with the ids of records of the demo in their paths, the
// sign-out last (it ends the session the rest are sent in).
std::vector<BodyRoute> actingRoutesOf(BodyWorld &world, bool none = false)
{
    std::vector<BodyRoute> routes = bodyRoutes(world, true, none);
    std::stable_partition(
        routes.begin(), routes.end(), [](const BodyRoute &r) { return r.path.rfind("auth/logout", 0) != 0; });
    return routes;
}

// Every value a route's shape takes reaches its handler as the shape read
// it, and no handler fails on it: no 5xx, whatever the route then answers.
TEST(BodyShapes, EveryValueAShapeTakesReachesItsHandlerWithoutAFault)
{
    BodyWorld &world = BodyWorld::acting();
    const KindRegistry kinds(describedKinds());
    const BodyIdOf idOf = actingIdsOf(world);
    std::size_t sent = 0;
    const std::vector<BodyRoute> routes = actingRoutesOf(world);
    for (const BodyRoute &route : routes)
        for (const BodyReading &reading : bodyReadingsOf(kinds, *route.body, idOf)) {
            const Reply reply = world.send(route.as, route.method, route.path, reading.sent.dump());
            ++sent;
            EXPECT_LT(reply.status, 500) << route.method << " " << route.path << " "
                                         << reading.sent.dump().substr(0, 160) << " (" << reading.group
                                         << "): " << reply.body.substr(0, 300);
        }
    std::cout << "[ bodies   ] " << sent << " requests of values the shapes take\n";
    EXPECT_GE(sent, 100u);
}

// A handler reads only the members its route's shape declares (through the
// body's reading, which answers a read of any other member 500, naming the
// route and the member): every route gets a body of its required members,
// that body with each optional member beside them, and one of every member,
// each of a value its domain takes, and none answers 5xx.
TEST(BodyShapes, EveryHandlerReadsOnlyTheMembersItsShapeDeclares)
{
    BodyWorld &world = BodyWorld::reading();
    const KindRegistry kinds(describedKinds());
    const BodyIdOf idOf = actingIdsOf(world);
    std::size_t sent = 0;
    for (const BodyRoute &route : actingRoutesOf(world)) {
        const BodyShape &body = *route.body;
        std::vector<nlohmann::json> bodies { baseOf(kinds, body, idOf) };
        for (const BodyMember &member : body.members)
            if (!member.required) {
                nlohmann::json beside = bodies.front();
                slotOf(beside, body)[member.name] = goodOf(kinds, member.domain, idOf, true);
                bodies.push_back(std::move(beside));
            }
        bodies.push_back(baseOf(kinds, body, idOf, true));
        for (const nlohmann::json &sending : bodies) {
            const Reply reply = world.send(route.as, route.method, route.path, sending.dump());
            ++sent;
            EXPECT_LT(reply.status, 500)
                << route.method << " " << route.path << " " << sending.dump().substr(0, 200) << ": "
                << reply.body.substr(0, 300);
            // (Each reaches its handler: the session holds until the sign-out.)
            if (route.path.rfind("auth/logout", 0) != 0) {
                EXPECT_NE(reply.status, 401) << route.method << " " << route.path;
            }
        }
    }
    std::cout << "[ bodies   ] " << sent << " requests of the members the shapes declare\n";
    EXPECT_GE(sent, 500u);
}

// A write that takes no body reads no member of one: each answers its
// empty body without a fault (the deletes last, then the sign-out).
TEST(BodyShapes, EveryWriteThatTakesNoBodyReadsNoMember)
{
    BodyWorld &world = BodyWorld::reading();
    std::vector<BodyRoute> routes = actingRoutesOf(world, true);
    std::stable_partition(routes.begin(), routes.end(), [](const BodyRoute &r) { return r.method != "DELETE"; });
    std::stable_partition(
        routes.begin(), routes.end(), [](const BodyRoute &r) { return r.path.rfind("auth/logout", 0) != 0; });
    for (const BodyRoute &route : routes) {
        const Reply reply = world.send(route.as, route.method, route.path);
        EXPECT_LT(reply.status, 500) << route.method << " " << route.path << ": " << reply.body.substr(0, 300);
    }
    std::cout << "[ bodies   ] " << routes.size() << " writes that take no body\n";
    EXPECT_GE(routes.size(), 20u);
}

// The routes that take no body, each with why, and those still to declare
// theirs: a route added without a declaration fails here.
// clang-format off
const std::set<std::string> shapesStillUndeclared = {
};
// clang-format on

TEST(BodyShapes, EveryRouteDeclaresItsBodyOrWhyItTakesNone)
{
    BodyWorld &world = BodyWorld::get();
    std::map<std::string, std::string> none;
    std::set<std::string> undeclared;
    const auto see = [&](const std::string &route, const BodyShape &body) {
        switch (body.form) {
        case BodyShape::Form::Undeclared:
            undeclared.insert(route);
            return;
        case BodyShape::Form::None:
        case BodyShape::Form::Bytes:
        case BodyShape::Form::Record:
            EXPECT_FALSE(body.reason.empty()) << route << " takes no body and says not why";
            if (body.form == BodyShape::Form::None && route.rfind("GET ", 0) != 0 && route.rfind("DELETE ", 0) != 0)
                none.emplace(route, std::string(body.reason));
            return;
        case BodyShape::Form::Object:
        case BodyShape::Form::List:
            return;
        }
    };
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (!entry.generic)
            see(entry.shape.method + " " + entry.shape.shape, entry.shape.body);
    for (const Api::Route &route : world.apiRoutes())
        see(route.method + " " + route.path, route.body);
    for (const std::string &route : undeclared)
        EXPECT_TRUE(shapesStillUndeclared.count(route)) << "    R\"(" << route << ")\",";
    for (const std::string &route : shapesStillUndeclared)
        EXPECT_TRUE(undeclared.count(route)) << route << " is declared now: take it off the list";
    std::cout << "[ bodies   ] " << undeclared.size() << " routes still to declare; the writes that take no body:\n";
    for (const auto &[route, reason] : none)
        std::cout << "    " << route << ": " << reason << "\n";
}

} // namespace
} // namespace localserver::test
