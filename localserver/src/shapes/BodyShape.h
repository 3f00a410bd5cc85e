#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class KindRegistry;
struct BodyMember;

// The domain of one member of a route's body. A member either meets a
// kind's field ("orders/movements.driverPayValue": the field's type and
// domain, as the kinds' own doors meet them) or has a domain of its own from
// this catalogue. Null stands for no value where `nullable` says so.
struct BodyDomain
{
    enum class Type {
        Field,    // a kind's field: `field`
        Whole,    // a whole number in [min, max]
        Number,   // a finite number in [min, max]
        Date,     // "YYYY-MM-DD", a day of the calendar within the dates' window (1900-01-01 to 2100-12-31)
        DateTime, // a date or a date-time read whole (util/DateTimeText.h) within the window, its instant in
                  // UTC
        Id,       // the id of a record of `kind` of the caller's company (nullable: 0 is none too)
        IdList,   // a list of such ids (numbers, their digits, or objects with an "id"), at most
                  // `most`: 413 past it; each id is read once (repeats are one id)
        Choice,   // one of `choices`
        Text,     // a text of at most `most` bytes (0: the body's cap); `address`: one e-mail address
        Flag,     // true or false
        Object,   // an object of `members` only
        ObjectList, // a list of at most `most` objects of `members` only
        List,       // a list of at most `most` values, each of the domain `item` ("TX", "OK")
        Any,        // any JSON value of at most `most` bytes as text, that the route stores whole
    };
    Type type = Type::Any;
    std::string field;
    double min = 0;
    double max = 0;
    std::string kind;
    // Of an Id or IdList: the kind is the one the sibling member `kindFrom`
    // chooses by its value (a null key: the kind when the sibling is absent).
    std::string kindFrom;
    std::vector<std::pair<nlohmann::json, std::string>> kindsBy;
    std::size_t most = 0;
    std::vector<nlohmann::json> choices;
    std::vector<BodyMember> members;
    // Of a List: its items' domain (one).
    std::vector<BodyDomain> item;
    bool nullable = false;
    // What a null of a nullable member reads as (orNull(value)): the
    // handler finds this value where the client sent null.
    std::optional<nlohmann::json> fallback;
    // Of a Whole, Number or Text: a text the client sends for it ("12.5",
    // "7") is read as the value it spells.
    bool textual = false;
    // Of a Text: one plain e-mail address, as a mail's head takes it
    // (auth/EmailAddress.h).
    bool address = false;
    // Of an Object or ObjectList: a rule across its members (a value whose
    // domain its sibling chooses), given the object and where it sits
    // ("items[2]"); it throws HttpError 400 naming the member.
    std::function<void(const nlohmann::json &, const std::string &)> rule;

    // The same domain, taking null as no value.
    BodyDomain orNull() const;
    // The same domain, taking null and reading it as `fallback`.
    BodyDomain orNull(nlohmann::json fallback) const;
    // The same domain, taking the text of its value as well.
    BodyDomain orText() const;
};

struct BodyMember
{
    std::string name;
    BodyDomain domain;
    bool required = false;
};

// (Defined once BodyMember is whole: a copy of a domain copies its members.)
inline BodyDomain BodyDomain::orNull() const
{
    BodyDomain copy = *this;
    copy.nullable = true;
    return copy;
}
inline BodyDomain BodyDomain::orNull(nlohmann::json value) const
{
    BodyDomain copy = orNull();
    copy.fallback = std::move(value);
    return copy;
}
inline BodyDomain BodyDomain::orText() const
{
    BodyDomain copy = *this;
    copy.textual = true;
    return copy;
}

// A record a member names where a rule across members tells its kind (a
// setting's value, whose kind the setting's name chooses): looked up in the
// caller's company once the body has its form, as an Id member is.
struct BodyNamed
{
    std::string kind;
    std::int64_t id = 0;
    std::string where; // the member ("[2].value")
    std::string of;    // what the sentence names the member of ("ShopPartsIncomeAccount"); may be empty
};
// Given an object (or a list's item) and where it sits, the records it names.
using BodyNaming = std::function<std::vector<BodyNamed>(const nlohmann::json &, const std::string &)>;

// The shape of the body a route takes, declared beside its rights (ShapeRow,
// RecordShape and Api::post/put/patch). The router checks every request's
// body against it before the handler runs, and refuses one that is not its
// shape with 400 and a sentence naming the member (413 for an id list or a
// list past its bound): an unknown member, a wrong type, a value outside its
// domain, a missing required member. Nothing is stored then.
//
//   using namespace body;
//   { "POST", "settlements/approve", R::named({ "SettlementEdit" }),
//       BodyShape::of({ required("ids", ids("settlements")), optional("settlementType", whole(0, 2)) }) },
//   { "POST", "orders/:id/hold", R::named({ "OrderEdit" }),
//       BodyShape::of({ optional("reason", text(4000).orNull()) }) },
//   { "POST", "orders/:id/recalculate", R::named({ "OrderEdit" }),
//       BodyShape::none("the order's own legs are counted again") },
struct BodyShape
{
    enum class Form {
        Undeclared, // not yet declared: not checked, listed by the route table's test
        None,       // takes no body (`reason` says why): empty, null or {} only
        Object,     // an object of `members`
        List,       // a list of at most `most` objects of `members`
        Record,     // the kind's own record (or a bulk of them), checked by the store's rules
        Bytes,      // not JSON (a file's bytes, a form): `reason` says what
    };
    Form form = Form::Undeclared;
    std::vector<BodyMember> members;
    std::size_t most = 0;
    std::string_view reason;
    // Of an Object or a List's items: the rule across members (BodyDomain::rule).
    std::function<void(const nlohmann::json &, const std::string &)> rule;
    // Of an Object or a List's items: the records they name (BodyNaming).
    BodyNaming namer;
    // Of an Object: the shape is the one of the bodies that name this member
    // (a pay run's post of a driver names "driverId", of a carrier
    // "carrierId"); where several declarations answer one path, the router
    // checks a body against those it applies to.
    std::string by;

    static BodyShape none(std::string_view why);
    static BodyShape of(std::vector<BodyMember> members);
    static BodyShape listOf(std::vector<BodyMember> members, std::size_t most);
    static BodyShape record();
    static BodyShape bytes(std::string_view what);

    BodyShape checking(std::function<void(const nlohmann::json &, const std::string &)> across) const
    {
        BodyShape copy = *this;
        copy.rule = std::move(across);
        return copy;
    }
    BodyShape naming(BodyNaming named) const
    {
        BodyShape copy = *this;
        copy.namer = std::move(named);
        return copy;
    }
    BodyShape when(std::string member) const
    {
        BodyShape copy = *this;
        copy.by = std::move(member);
        return copy;
    }
    bool declared() const { return form != Form::Undeclared; }
    // Whether the shape is the one of this body (see `by`).
    bool appliesTo(const std::string &body) const;
};

// What the check reads beside the body: the kinds (a Field member's field)
// and whether the caller's company holds a record of a kind.
struct BodyContext
{
    const KindRegistry *kinds = nullptr;
    std::function<bool(const std::string &kind, std::int64_t id)> exists;
};

// Refuses a body that is not the shape (HttpError 400 naming the member, or
// 413 for a list past its bound). Answers the body as the shape read it, which
// is what the router hands the handler (for an object or a list; nothing for
// the shapes that read no JSON):
// - an id as its number ("12" and {"id":12} as 12; a "no record" as 0), each
//   id of a list once, as its number;
// - a number a text spells as that number, a whole number as an integer, a
//   number where a text goes as its text;
// - a date-time that names its zone as its instant in UTC
//   ("2027-01-04T08:00:00-05:00" as "2027-01-04T13:00:00.000Z"); a date, or
//   a wall-clock time the company's zone reads, as written;
// - a kind's field as the kind's store writes it: a number or a flag where
//   a text goes as its text, a date-time as above (the rest as sent, for the
//   kind's rules to read as every door of the kind hands it to them);
// - null as null, or as the value the member declares for it (orNull(value)).
std::optional<nlohmann::json> checkBody(
    const BodyShape &shape, const std::string &body, const BodyContext &context);

// The most ids one id list takes.
inline constexpr std::size_t maxBodyIds = 10000;

// The catalogue's domains, for declarations.
namespace body {
BodyDomain field(std::string kindDotField); // "orders/movements.driverPayValue"
BodyDomain whole(double min, double max);
BodyDomain number(double min, double max);
BodyDomain money(); // an amount of money either sign, at most 1,000,000,000 in size
BodyDomain date();
BodyDomain dateTime();
BodyDomain id(std::string kind); // "drivers", "orders/movements"; {}: of a kind the route checks
BodyDomain ids(std::string kind, std::size_t most = maxBodyIds);
// Ids of the kind the sibling `sibling` names: idsBy("settlementType", {{0, "drivers"}, {1, "carriers"}}).
BodyDomain idsBy(std::string sibling, std::vector<std::pair<nlohmann::json, std::string>> kinds,
    std::size_t most = maxBodyIds);
BodyDomain oneOf(std::vector<nlohmann::json> choices);
BodyDomain text(std::size_t bytes);
BodyDomain address(); // one e-mail address (name@example.com), as a mail is sent to it
BodyDomain flag();
BodyDomain object(std::vector<BodyMember> members);
BodyDomain objects(std::vector<BodyMember> members, std::size_t most);
BodyDomain list(BodyDomain item, std::size_t most); // list(text(64), 100): at most 100 texts
BodyDomain any(std::size_t bytes);
BodyMember required(std::string name, BodyDomain domain);
// The number a value holds: a number, or (textual) a text that spells one.
std::optional<double> numberOf(const nlohmann::json &value, bool textual);
BodyMember optional(std::string name, BodyDomain domain);
} // namespace body

} // namespace localserver
