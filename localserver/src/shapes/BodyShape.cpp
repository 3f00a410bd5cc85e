/*
 * Turns the text of a request body into JSON that fits a declared shape, or throws an HttpError
 * that says what is wrong. checkBody() parses the text and hands it to a BodyShapeChecker, which
 * tests each declared member against its BodyDomain and then rewrites it in place into the form
 * handlers read. Record ids met on the way are collected, and lookups() resolves them once the
 * walk is over. The functions in namespace body build the domains and members that shapes are made
 * of.
 */
#include "shapes/BodyShape.h"

#include "auth/EmailAddress.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "records/Enumerations.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/ValueCodec.h"
#include "util/DateTimeText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>

namespace localserver {
namespace {

constexpr double bodyShapeMoneyCeiling = 1e9;
// The largest whole number a JSON number holds exactly.
constexpr double bodyShapeWholeCeiling = 9007199254740991.0;

[[noreturn]] void bodyShapeRefuse(const std::string &where, const std::string &what)
{
    throw HttpError::badRequest("The member \"" + where + "\" " + what + ".");
}

std::string bodyShapeNumberText(double value)
{
    // Whole values below 1e15 print without decimals. The rest take the six decimals of to_string
    // and lose trailing zeros, so 0.25 goes from "0.250000" to "0.25". The stripping stops at the
    // point, which keeps the zeros of the whole part.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// A number the member holds: the number, or the text that spells one where
// the domain takes texts.
std::optional<double> bodyShapeNumberOf(const nlohmann::json &value, bool textual)
{
    if (value.is_number())
        return value.get<double>();
    if (textual && value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        if (text.empty() || text.size() > 40)
            return std::nullopt;
        // A number as JSON writes one: no sign but a minus, no spaces, no
        // hex, no "inf" ("0x10" and " 5" are no numbers).
        const unsigned char first = static_cast<unsigned char>(text.front());
        if (first != '-' && !std::isdigit(first))
            return std::nullopt;
        if (!std::all_of(text.begin(), text.end(), [](unsigned char c) {
                return std::isdigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
            }))
            return std::nullopt;
        // The parser settles what the character test lets through: "1-2" and "01" consist of
        // allowed characters but are no JSON numbers, and come back discarded instead of throwing.
        const nlohmann::json number = nlohmann::json::parse(text, nullptr, false);
        if (number.is_number() && std::isfinite(number.get<double>()))
            return number.get<double>();
    }
    return std::nullopt;
}

// The id a member holds, read as every id is (records/RecordId.h): a
// number or its digits, or an object of its "id"; 0 when it names no record.
std::int64_t bodyShapeIdOf(const nlohmann::json &value)
{
    if (value.is_object()) {
        const auto it = value.find("id");
        // An "id" that is itself an object gives 0; nesting is not followed further down.
        return it == value.end() || it->is_object() ? 0 : recordid::ofValue(*it);
    }
    return recordid::ofValue(value);
}

// The UTC instant of a date-time that names its zone ("...Z", "...-05:00"):
// one the zone a reader assumes does not move. A date, or a wall-clock time
// read in the company's zone later, has none here.
std::optional<std::string> bodyShapeZonedInstant(const std::string &text)
{
    // Parsed under two different assumed offsets. A text ending in "Z" gives the same instant both
    // times and is rewritten to UTC; a wall-clock time shifts with the assumption, so the two
    // differ and it is left as sent.
    const std::optional<std::int64_t> utc = datetime::parseDateTime(text, 0);
    if (!utc || datetime::parseDateTime(text, 60) != utc)
        return std::nullopt;
    return datetime::formatUtc(*utc);
}

// The text a number or a flag spells where a text goes, as the store writes it.
std::string bodyShapeTextOf(const nlohmann::json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A checked value as the handler is to read it (checkBody's list).
void bodyShapeRead(nlohmann::json &v, const BodyDomain &d)
{
    using T = BodyDomain::Type;
    // A null that passed the check takes the domain's fallback, if there is one. A member left out
    // does not get this far, since members() skips it, so the fallback does not fill it in.
    if (v.is_null()) {
        if (d.fallback)
            v = *d.fallback;
        return;
    }
    switch (d.type) {
    case T::Whole:
        // A whole number sent as one stays as sent; one sent as a decimal or a
        // text is read as the whole number within the int64 range it names
        // (a double of 2^63 is past that range).
        if (v.is_number_integer())
            return;
        if (const std::optional<double> n = bodyShapeNumberOf(v, d.textual)) {
            constexpr double past = 9223372036854775808.0; // 2^63
            // Clamped before the cast, because casting a double outside the int64 range is
            // undefined behaviour. In the ordinary case 12.0, or "12" where the domain takes
            // texts, becomes the integer 12.
            v = *n >= past   ? std::numeric_limits<std::int64_t>::max()
                : *n < -past ? std::numeric_limits<std::int64_t>::min()
                             : static_cast<std::int64_t>(*n);
        }
        return;
    case T::Number:
        if (!v.is_number())
            if (const std::optional<double> n = bodyShapeNumberOf(v, d.textual))
                v = *n;
        return;
    case T::DateTime:
        if (v.is_string())
            if (const std::optional<std::string> instant
                = bodyShapeZonedInstant(v.get_ref<const std::string &>()))
                v = *instant;
        return;
    case T::Id:
        // Gives handlers a single integer form: {"id": 7} and "7" both become 7, and a value
        // meaning "no record" becomes 0. A JSON null has already returned above and stays null
        // unless the domain has a fallback.
        v = recordid::isNone(v) ? std::int64_t(0) : bodyShapeIdOf(v);
        return;
    case T::Text:
        if (!v.is_string())
            v = bodyShapeTextOf(v);
        return;
    // Nothing to do for the other types: the contents of lists and objects, and the fields of
    // kinds, were already rewritten while value() walked them.
    default:
        return;
    }
}

// A checked value of a kind's field as the kind's store reads it where the
// kind's rules would not tell the two apart: a number or a flag where a text
// goes as its text, a date-time that names its zone as its instant. (A text
// that spells a number stays a text: the kind's rules refuse it as every
// door of the kind does.)
void bodyShapeReadField(nlohmann::json &v, const FieldSpec &spec)
{
    if (spec.type == FieldType::Text && spec.domain.choices.empty() && (v.is_number() || v.is_boolean()))
        v = bodyShapeTextOf(v);
    else if (spec.type == FieldType::DateTime && v.is_string())
        if (const std::optional<std::string> instant
            = bodyShapeZonedInstant(v.get_ref<const std::string &>()))
            v = *instant;
}

// Walks one parsed body, checking and rewriting it in place while m_lookups fills up. Use one
// instance per body, as that list is not cleared, and call lookups() after the walk, or the
// collected ids go unverified. The context is held by reference and has to outlive the checker.
class BodyShapeChecker
{
public:
    BodyShapeChecker(const BodyContext &context)
        : m_context(context)
    { }

    // Works through an object in a fixed order: unknown names, then the declared members one by
    // one, then the rule, then the namer. Coming last, the rule and the namer see members already
    // rewritten, ids as plain integers for example. An empty prefix stands for the body itself and
    // changes the wording of the refusals.
    void members(nlohmann::json &object, const std::vector<BodyMember> &declared, const std::string &prefix,
        const std::function<void(const nlohmann::json &, const std::string &)> &rule,
        const BodyNaming *namer = nullptr)
    {
        const std::string where = prefix.empty() ? std::string("body") : prefix;
        if (!object.is_object())
            throw HttpError::badRequest(prefix.empty() ? std::string("The body must be an object.")
                                                       : "The member \"" + prefix + "\" must be an object.");
        // Unknown names are refused before presence is tested, so a misspelt required member is
        // reported under the name that was sent and not as missing.
        for (const auto &item : object.items()) {
            // (A structured binding is not captured by a lambda in the C++17
            // the sanitizer build compiles some sources with.)
            const std::string &name = item.key();
            const bool known = std::any_of(
                declared.begin(), declared.end(), [&](const BodyMember &m) { return m.name == name; });
            if (!known)
                throw HttpError::badRequest("The member \"" + join(prefix, name) + "\" is not one this "
                    + (prefix.empty() ? std::string("request") : "object") + " takes.");
        }
        // Follows the order of declaration, not the order in the body. It decides which fault is
        // reported first and whether a sibling has been rewritten by the time another member looks
        // at it.
        for (const BodyMember &member : declared) {
            const auto it = object.find(member.name);
            if (it == object.end()) {
                if (member.required)
                    throw HttpError::badRequest(
                        "The member \"" + join(prefix, member.name) + "\" is required.");
                continue;
            }
            if (!member.domain.kindFrom.empty()) {
                // The kind depends on this body, so it goes into a copy; the declared domain
                // serves other requests too.
                BodyDomain chosen = member.domain;
                const auto sibling = object.find(chosen.kindFrom);
                // An absent sibling compares as null, so a null entry in kindsBy also covers
                // leaving it out. The comparison is between JSON values in their current form: a
                // sibling declared earlier has been rewritten already, one declared later is still
                // as sent.
                const nlohmann::json key = sibling == object.end() ? nlohmann::json() : *sibling;
                // There is no break, so the last matching entry wins. If none matches, a kind set
                // on the domain itself remains in force.
                for (const auto &[chooser, kind] : chosen.kindsBy)
                    if (chooser == key)
                        chosen.kind = kind;
                if (chosen.kind.empty())
                    throw HttpError::badRequest("The member \"" + join(prefix, chosen.kindFrom)
                        + "\" names no kind whose ids \"" + member.name + "\" holds.");
                value(*it, chosen, join(prefix, member.name));
                bodyShapeRead(*it, chosen);
                continue;
            }
            // The check has to come before the rewriting, which converts values without refusing
            // any and relies on their form having been tested.
            value(*it, member.domain, join(prefix, member.name));
            bodyShapeRead(*it, member.domain);
        }
        if (rule)
            rule(object, where);
        // Ids reported by the namer join those gathered from the members, so they too are looked
        // up only after the whole body has its form.
        if (namer && *namer)
            for (BodyNamed &named : (*namer)(object, where))
                m_lookups.push_back(
                    { std::move(named.kind), named.id, std::move(named.where), std::move(named.of) });
    }

    void list(nlohmann::json &items, const std::vector<BodyMember> &declared, std::size_t most,
        const std::string &where,
        const std::function<void(const nlohmann::json &, const std::string &)> &rule,
        const BodyNaming *namer = nullptr)
    {
        if (!items.is_array())
            throw HttpError::badRequest(where == "body" ? std::string("The body must be a list.")
                                                        : "The member \"" + where + "\" must be a list.");
        // A limit of 0 means no limit. The count is tested before any item is walked, so an
        // oversized list is refused with 413 cheaply.
        if (most && items.size() > most)
            throw HttpError(413,
                (where == "body" ? std::string("The request") : "The member \"" + where + "\"")
                    + " takes at most " + std::to_string(most) + " items.");
        // At the top level the word "body" is dropped from the paths, giving "[2].name"; a nested
        // list keeps its own path, as in "stops[2].name".
        const std::string prefix = where == "body" ? std::string() : where;
        for (std::size_t i = 0; i < items.size(); ++i)
            members(items[i], declared, prefix + "[" + std::to_string(i) + "]", rule, namer);
    }

private:
    static std::string join(const std::string &prefix, const std::string &name)
    {
        return prefix.empty() ? name : prefix + "." + name;
    }

    void value(nlohmann::json &v, const BodyDomain &d, const std::string &where)
    {
        using T = BodyDomain::Type;
        // A kind's field is exempt: field() puts the null before the rules of the kind instead of
        // the domain's nullable flag.
        if (v.is_null() && d.type != T::Field) {
            if (d.nullable)
                return;
            bodyShapeRefuse(where, "takes no null");
        }
        switch (d.type) {
        case T::Field:
            return field(v, d, where);
        case T::Whole:
        case T::Number: {
            const std::optional<double> n = bodyShapeNumberOf(v, d.textual);
            if (!n)
                bodyShapeRefuse(where, d.type == T::Whole ? "must be a whole number" : "must be a number");
            // Both bounds are allowed values. The range is tested before wholeness, so 0.5 against
            // a range of 1 to 10 is refused for its range, while 2.5 gets past this and is refused
            // for not being whole.
            if (!std::isfinite(*n) || *n < d.min || *n > d.max)
                bodyShapeRefuse(where,
                    "must lie between " + bodyShapeNumberText(d.min) + " and " + bodyShapeNumberText(d.max));
            if (d.type == T::Whole && *n != std::floor(*n))
                bodyShapeRefuse(where, "must be a whole number");
            return;
        }
        case T::Date:
        case T::DateTime: {
            if (!v.is_string())
                bodyShapeRefuse(where, d.type == T::Date ? "must be a date" : "must be a date and time");
            const std::string &text = v.get_ref<const std::string &>();
            // For dates, textual means that an empty text is accepted as it is.
            if (d.textual && text.empty())
                return;
            // Read whole, as the kinds' fields read theirs: a day of the
            // calendar, a time of the day and an offset a zone keeps.
            if (d.type == T::Date ? !datetime::parseDate(text) : !datetime::parseDateTime(text, 0))
                bodyShapeRefuse(
                    where, d.type == T::Date ? "must be a date (YYYY-MM-DD)" : "must be a date and time");
            // Dresses the value up as a kind's field so that it meets the same limits as stored
            // dates. The HttpError raised there is replaced by one that gives the member's path
            // and the first and last date allowed.
            FieldSpec spec;
            spec.name = where;
            spec.type = d.type == T::Date ? FieldType::Date : FieldType::DateTime;
            try {
                fielddomain::intrinsic("body", spec, v);
            } catch (const HttpError &) {
                bodyShapeRefuse(where,
                    std::string("must lie between ") + FieldDomain::firstDate + " and "
                        + FieldDomain::lastDate);
            }
            return;
        }
        case T::Id: {
            const std::int64_t id = bodyShapeIdOf(v);
            // Where the domain is nullable, a "no record" value such as 0 passes without queuing a
            // lookup; bodyShapeRead() later makes it 0.
            if (d.nullable && recordid::isNone(v))
                return;
            // An id object may hold nothing besides its id: {"id": 7} passes, {"id": 7, "name":
            // "x"} is refused.
            if (!id || (v.is_object() && v.size() != 1))
                bodyShapeRefuse(where, "must be the id of a " + d.kind + " record");
            requireExists(d.kind, id, where);
            return;
        }
        case T::IdList:
            return idList(v, d, where);
        case T::Choice:
            // Compared as JSON values: 1 matches 1.0, but the text "1" does not match the number
            // 1.
            if (std::find(d.choices.begin(), d.choices.end(), v) == d.choices.end()) {
                std::string words;
                for (const nlohmann::json &c : d.choices)
                    words += (words.empty() ? "" : ", ") + c.dump();
                bodyShapeRefuse(where, "must be one of " + words);
            }
            return;
        case T::Text:
            if (!v.is_string()) {
                // A number accepted here becomes its text in bodyShapeRead() after the check; it
                // skips the length and address tests below.
                if (d.textual && v.is_number())
                    return;
                bodyShapeRefuse(where, "must be a text");
            }
            // The limit counts bytes, so a character outside ASCII uses up two or more of them.
            if (d.most && v.get_ref<const std::string &>().size() > d.most)
                throw HttpError(
                    413, "The member \"" + where + "\" takes at most " + std::to_string(d.most) + " bytes.");
            if (d.address && !emailaddress::isPlain(v.get_ref<const std::string &>()))
                bodyShapeRefuse(where, "must be one e-mail address (name@example.com)");
            return;
        case T::Flag:
            if (!v.is_boolean())
                bodyShapeRefuse(where, "must be true or false");
            return;
        case T::Object:
            return members(v, d.members, where, d.rule);
        case T::ObjectList:
            return list(v, d.members, d.most, where, d.rule);
        case T::List:
            return values(v, d, where);
        case T::Any:
            // Measured on the value written out again without spacing, so whitespace in the body
            // as sent does not count.
            if (d.most && v.dump().size() > d.most)
                throw HttpError(
                    413, "The member \"" + where + "\" takes at most " + std::to_string(d.most) + " bytes.");
            return;
        }
    }

    // The records the ids name are looked up once the whole body has its
    // form (lookups()), so a body is refused for its form before any record
    // is read.
    void requireExists(const std::string &kind, std::int64_t id, const std::string &where)
    {
        // An empty kind queues nothing: such an id is checked for its form alone.
        if (!kind.empty())
            m_lookups.push_back({ kind, id, where });
    }

public:
    void lookups() const
    {
        // Stops at the first id that names no record. A context without an exists callback leaves
        // all ids unverified.
        for (const Lookup &lookup : m_lookups)
            if (m_context.exists && !m_context.exists(lookup.kind, lookup.id))
                throw HttpError::badRequest("The member \"" + lookup.where + "\""
                    + (lookup.of.empty() ? std::string() : " of \"" + lookup.of + "\"") + " names no "
                    + lookup.kind + " record of this company: " + std::to_string(lookup.id) + ".");
    }

private:
    struct Lookup
    {
        std::string kind;
        std::int64_t id;
        std::string where;
        // Stays empty for ids gathered from members; a namer can fill it, and the refusal then
        // says what the id belongs to.
        std::string of = {};
    };
    std::vector<Lookup> m_lookups;

    void values(nlohmann::json &v, const BodyDomain &d, const std::string &where)
    {
        if (!v.is_array())
            bodyShapeRefuse(where, "must be a list");
        if (d.most && v.size() > d.most)
            throw HttpError(
                413, "The member \"" + where + "\" takes at most " + std::to_string(d.most) + " items.");
        for (std::size_t i = 0; i < v.size(); ++i) {
            // item holds the single domain that body::list() put there. The rewriting is done here
            // for each element, because bodyShapeRead() leaves a list as a whole alone.
            value(v[i], d.item.front(), where + "[" + std::to_string(i) + "]");
            bodyShapeRead(v[i], d.item.front());
        }
    }

    // Replaces the list by plain integers, each once and in order of first appearance: [7, "7",
    // {"id": 3}] becomes [7, 3]. The size limit counts the entries as sent, duplicates included.
    void idList(nlohmann::json &v, const BodyDomain &d, const std::string &where)
    {
        if (!v.is_array())
            bodyShapeRefuse(where, "must be a list of ids of " + d.kind);
        if (d.most && v.size() > d.most)
            throw HttpError(413,
                "The member \"" + where + "\" takes at most " + std::to_string(d.most) + " ids at once.");
        std::set<std::int64_t> seen;
        nlohmann::json once = nlohmann::json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::int64_t id = bodyShapeIdOf(v[i]);
            // The offending value is quoted in the refusal but cut to 40 bytes, so a large one
            // does not swell the message.
            if (!id || (v[i].is_object() && v[i].size() != 1))
                bodyShapeRefuse(where,
                    "holds " + v[i].dump().substr(0, 40) + " at " + std::to_string(i)
                        + ", which is no id of a " + d.kind + " record");
            if (!seen.insert(id).second)
                continue;
            requireExists(d.kind, id, where);
            once.push_back(id);
        }
        v = std::move(once);
    }

    // Checks a value by the rules of the kind's field that the domain names, then queues the id it
    // may hold and rewrites it as the store would read it.
    void field(nlohmann::json &v, const BodyDomain &d, const std::string &where)
    {
        // The last dot splits off the field and the first slash the owning kind:
        // "orders/stops.city" would mean the field "city" of the kind "stops" owned by "orders".
        const std::size_t dot = d.field.rfind('.');
        const std::string kindPath = d.field.substr(0, dot);
        const std::string name = d.field.substr(dot + 1);
        const RecordKind *kind = nullptr;
        std::string owner;
        if (m_context.kinds) {
            const std::size_t slash = kindPath.find('/');
            if (slash == std::string::npos) {
                kind = m_context.kinds->find(kindPath);
            } else if (const RecordKind *top = m_context.kinds->find(kindPath.substr(0, slash))) {
                kind = m_context.kinds->findOwned(*top, kindPath.substr(slash + 1));
                owner = top->path;
            }
        }
        const FieldSpec *spec = kind ? kind->field(name) : nullptr;
        // The fault lies in the declared shape and not in the request, hence a logic_error instead
        // of an HttpError. A context without kinds ends up here as well.
        if (!spec)
            throw std::logic_error("a body declares the field " + d.field + ", which no kind holds");
        try {
            // The field's type as a client's write of it meets it, whoever
            // writes the field (a route writes it as a service set).
            RecordKind alone;
            alone.path = kind->path;
            FieldSpec typed = *spec;
            typed.writable = true;
            typed.internal = false;
            alone.fields = { typed };
            // A key of a numbered list may come as its number, as the
            // program's enumerations send it: it meets the domain as its key.
            nlohmann::json value = v;
            if (const Enumeration *list = enumerations::of(*kind, name, owner);
                list && list->numbered && value.is_number_integer())
                if (const EnumerationKey *key = list->byNumber(value.get<long long>()))
                    value = std::string(key->key);
            fielddomain::checkTypes(alone, nlohmann::json { { name, value } });
            fielddomain::check(kind->path, *spec, value, owner);
            // A whole number, a number or a flag as the store keeps the
            // field's type (a route may hand it on whole, not to the store).
            if ((spec->type == FieldType::Integer || spec->type == FieldType::Number
                    || spec->type == FieldType::Bool)
                && !ValueCodec::scalarOf(spec->type, value))
                throw HttpError::badRequest(
                    "The field \"" + name + "\" must be " + ValueCodec::scalarExpected(spec->type) + ".");
        } catch (const HttpError &e) {
            // Keeps the status of the original refusal and puts the member's path in front of its
            // message, which speaks of the field alone.
            throw HttpError(e.status(), "The member \"" + where + "\" is refused: " + e.what());
        }
        // An id (a whole number, or its digits as a text) names a record of
        // the caller's company; a nullable member's "no record" (0, "0", "")
        // names none.
        const bool digits = v.is_string() && !v.get_ref<const std::string &>().empty()
            && v.get_ref<const std::string &>().find_first_not_of("0123456789") == std::string::npos;
        // Names holding a '|' give no single kind to look the id up in, so those ids are not
        // queued, and neither are ids marked as outsideIds.
        if (!spec->names.empty() && spec->names != outsideIds && spec->names.find('|') == std::string::npos
            && (v.is_number_integer() || v.is_number_unsigned() || digits)
            && !(d.nullable && recordid::isNone(v))) {
            const std::int64_t id = bodyShapeIdOf(v);
            if (!id)
                bodyShapeRefuse(where, "must be the id of a " + spec->names + " record");
            requireExists(spec->names, id, where);
        }
        bodyShapeReadField(v, *spec);
    }

    const BodyContext &m_context;
};

} // namespace

BodyShape BodyShape::none(std::string_view why)
{
    BodyShape shape;
    shape.form = Form::None;
    shape.reason = why;
    return shape;
}

BodyShape BodyShape::of(std::vector<BodyMember> members)
{
    BodyShape shape;
    shape.form = Form::Object;
    shape.members = std::move(members);
    return shape;
}

BodyShape BodyShape::listOf(std::vector<BodyMember> members, std::size_t most)
{
    BodyShape shape;
    shape.form = Form::List;
    shape.members = std::move(members);
    shape.most = most;
    return shape;
}

BodyShape BodyShape::record()
{
    BodyShape shape;
    shape.form = Form::Record;
    shape.reason = "the kind's own record, checked by the kind's rules";
    return shape;
}

BodyShape BodyShape::bytes(std::string_view what)
{
    BodyShape shape;
    shape.form = Form::Bytes;
    shape.reason = what;
    return shape;
}

// Tells apart shapes that share a path by the presence of one member, a null one included. Text
// that is not valid JSON fits no shape that names such a member.
bool BodyShape::appliesTo(const std::string &text) const
{
    if (by.empty())
        return true;
    const nlohmann::json value = JsonBody::parseOrDiscarded(text);
    return value.is_object() && value.contains(by);
}

// Returns the body as rewritten by the checker. nullopt means there is no reading to hand on:
// either the form is one this function does not check, or a request that takes no body sent
// nothing of substance.
std::optional<nlohmann::json> checkBody(
    const BodyShape &shape, const std::string &text, const BodyContext &context)
{
    using F = BodyShape::Form;
    if (shape.form == F::Undeclared || shape.form == F::Record || shape.form == F::Bytes)
        return std::nullopt;
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    if (shape.form == F::None) {
        if (blank)
            return std::nullopt;
        const nlohmann::json value = JsonBody::parseOrDiscarded(text);
        // A client may send null or {} where no body is expected; both count as nothing.
        if (value.is_null() || (value.is_object() && value.empty()))
            return std::nullopt;
        if (value.is_object())
            throw HttpError::badRequest("The member \"" + value.begin().key()
                + "\" is not one this request takes: it takes no body.");
        // Reached by lists, bare values and text that is not JSON alike.
        throw HttpError::badRequest("This request takes no body.");
    }
    // No body is an empty one: no members, or no items.
    nlohmann::json value = !blank ? JsonBody::parseOrDiscarded(text)
        : shape.form == F::List   ? nlohmann::json::array()
                                  : nlohmann::json::object();
    if (value.is_discarded())
        throw HttpError::badRequest("The request body is not valid JSON.");
    // A blank body takes the same walk as {}, so its missing required members are still refused.
    BodyShapeChecker checker(context);
    if (shape.form == F::Object)
        checker.members(value, shape.members, {}, shape.rule, &shape.namer);
    else
        checker.list(value, shape.members, shape.most, "body", shape.rule, &shape.namer);
    checker.lookups();
    return value;
}

namespace body {

// The name is not verified here. A wrong one comes to light when a body holding the member is
// checked, as the logic_error thrown by the checker's field().
BodyDomain field(std::string kindDotField)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Field;
    d.field = std::move(kindDotField);
    return d;
}
std::optional<double> numberOf(const nlohmann::json &value, bool textual)
{
    return bodyShapeNumberOf(value, textual);
}
BodyDomain whole(double min, double max)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Whole;
    // The bounds are narrowed to what a double holds exactly, because the checker compares whole
    // numbers as doubles: whole(0, 1e18) accepts at most 9007199254740991.
    d.min = std::max(min, -bodyShapeWholeCeiling);
    d.max = std::min(max, bodyShapeWholeCeiling);
    return d;
}
BodyDomain number(double min, double max)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Number;
    d.min = min;
    d.max = max;
    return d;
}
BodyDomain money()
{
    return number(-bodyShapeMoneyCeiling, bodyShapeMoneyCeiling);
}
BodyDomain date()
{
    BodyDomain d;
    d.type = BodyDomain::Type::Date;
    return d;
}
BodyDomain dateTime()
{
    BodyDomain d;
    d.type = BodyDomain::Type::DateTime;
    return d;
}
BodyDomain id(std::string kind)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Id;
    d.kind = std::move(kind);
    return d;
}
BodyDomain ids(std::string kind, std::size_t most)
{
    BodyDomain d;
    d.type = BodyDomain::Type::IdList;
    d.kind = std::move(kind);
    d.most = most;
    return d;
}
// Leaves the kind empty; members() picks it for each body from the sibling's value, and a list
// whose sibling matches no entry is refused.
BodyDomain idsBy(
    std::string sibling, std::vector<std::pair<nlohmann::json, std::string>> kinds, std::size_t most)
{
    BodyDomain d = ids({}, most);
    d.kindFrom = std::move(sibling);
    d.kindsBy = std::move(kinds);
    return d;
}
BodyDomain oneOf(std::vector<nlohmann::json> choices)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Choice;
    d.choices = std::move(choices);
    return d;
}
BodyDomain text(std::size_t bytes)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Text;
    d.most = bytes;
    return d;
}
BodyDomain address()
{
    // The length limit of the text applies first, so an overlong address is refused with 413
    // before its form is looked at.
    BodyDomain d = text(320);
    d.address = true;
    return d;
}
BodyDomain flag()
{
    BodyDomain d;
    d.type = BodyDomain::Type::Flag;
    return d;
}
BodyDomain object(std::vector<BodyMember> members)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Object;
    d.members = std::move(members);
    return d;
}
// For lists of objects with named members, which a BodyReading can read item by item by its
// declared names. list() takes any one domain for its items instead, and those are read freely.
BodyDomain objects(std::vector<BodyMember> members, std::size_t most)
{
    BodyDomain d;
    d.type = BodyDomain::Type::ObjectList;
    d.members = std::move(members);
    d.most = most;
    return d;
}
BodyDomain list(BodyDomain item, std::size_t most)
{
    BodyDomain d;
    d.type = BodyDomain::Type::List;
    d.item.push_back(std::move(item));
    d.most = most;
    return d;
}
BodyDomain any(std::size_t bytes)
{
    BodyDomain d;
    d.type = BodyDomain::Type::Any;
    d.most = bytes;
    return d;
}
// Concerns presence alone: a required member may still be sent as null if its domain takes null,
// and an optional one sent as null is refused if its domain does not.
BodyMember required(std::string name, BodyDomain domain)
{
    return { std::move(name), std::move(domain), true };
}
BodyMember optional(std::string name, BodyDomain domain)
{
    return { std::move(name), std::move(domain), false };
}

} // namespace body
} // namespace localserver
