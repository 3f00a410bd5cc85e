#include "records/FieldDomainCheck.h"

#include "auth/EmailAddress.h"
#include "http/HttpError.h"
#include "records/ValueCodec.h"
#include "util/DateTimeText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace localserver::fielddomain {
namespace {

std::string fieldDomainNumberText(double value)
{
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    return text;
}

[[noreturn]] void fieldDomainRefuseNamed(const std::string &kindPath, const std::string &name, const std::string &what)
{
    throw HttpError::badRequest("The field \"" + name + "\" of " + kindPath + " " + what + ".");
}

[[noreturn]] void fieldDomainRefuse(const std::string &kindPath, const FieldSpec &field, const std::string &what)
{
    fieldDomainRefuseNamed(kindPath, field.name, what);
}

// The largest whole number a JSON double holds: the last id a record takes.
constexpr std::int64_t fieldDomainLastId = 9007199254740991;

// The number a value of a whole-number or number field holds (ValueCodec
// took it: a number or a number's text).
std::optional<double> fieldDomainNumber(const nlohmann::json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    const std::string &text = value.get_ref<const std::string &>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// A record id: a whole number above 0, or its digits (`orNone`: 0 too, a
// text field's "no record").
bool fieldDomainIsId(const nlohmann::json &item, bool orNone = false)
{
    if (item.is_number_unsigned())
        return item.get<std::uint64_t>() <= std::uint64_t(fieldDomainLastId) && (orNone || item.get<std::uint64_t>() > 0);
    if (item.is_number_integer())
        return item.get<std::int64_t>() > (orNone ? -1 : 0) && item.get<std::int64_t>() <= fieldDomainLastId;
    if (!item.is_string())
        return false;
    const std::string &text = item.get_ref<const std::string &>();
    return !text.empty() && text.size() < 17 && text.find_first_not_of("0123456789") == std::string::npos
        && (orNone || text.find_first_not_of('0') != std::string::npos);
}

// A code of a fixed list as a page keeps it: a short text (a licence
// class) or a whole number of 0 or more (a stop type, a status).
bool fieldDomainIsCode(const nlohmann::json &item)
{
    if (item.is_string())
        return !item.get_ref<const std::string &>().empty() && item.get_ref<const std::string &>().size() <= 64;
    return fieldDomainIsId(item, true) && !item.is_string();
}

// A list of codes: each member a code, none twice over.
void fieldDomainCheckCodes(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value)
{
    const std::string sentence = "must be a list of codes (short texts or whole numbers of 0 or more)";
    if (!value.is_array())
        fieldDomainRefuse(kindPath, field, sentence);
    for (const nlohmann::json &item : value)
        if (!fieldDomainIsCode(item))
            fieldDomainRefuse(kindPath, field, sentence + "; it holds " + item.dump().substr(0, 80));
}

std::string fieldDomainJoined(const std::vector<std::string> &names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return out;
}

void fieldDomainCheckJson(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value)
{
    const FieldDomain &domain = field.domain;
    switch (domain.shape) {
    case FieldDomain::Shape::Any:
        return;
    case FieldDomain::Shape::List:
        return fieldDomainCheckCodes(kindPath, field, value);
    case FieldDomain::Shape::IdList:
        return checkIdList(kindPath, field.name, field.names, value);
    case FieldDomain::Shape::MilesByState: {
        const std::string sentence = "must hold miles by state: an object of miles by state code, or a list "
                                     "of objects each with a \"state\" and its \"distance\"";
        const auto isMiles = [&](const nlohmann::json &miles) {
            return miles.is_number() && std::isfinite(miles.get<double>()) && miles.get<double>() >= 0
                && (domain.ceiling <= 0 || miles.get<double>() <= domain.ceiling);
        };
        if (value.is_object()) {
            for (const auto &[key, item] : value.items())
                if (key.size() > 8 || !isMiles(item))
                    fieldDomainRefuse(kindPath, field, sentence + "; it holds \"" + key.substr(0, 40) + "\"");
            return;
        }
        if (!value.is_array())
            fieldDomainRefuse(kindPath, field, sentence);
        for (const nlohmann::json &item : value)
            if (!item.is_object() || !item.contains("state") || !item["state"].is_string()
                || item["state"].get_ref<const std::string &>().size() > 8 || !isMiles(item.value("distance", nlohmann::json())))
                fieldDomainRefuse(kindPath, field, sentence + "; it holds " + item.dump().substr(0, 60));
        return;
    }
    case FieldDomain::Shape::Object:
        if (!value.is_object())
            fieldDomainRefuse(kindPath, field, "must be a JSON object");
        if (domain.keys.empty())
            return;
        for (const auto &[key, item] : value.items())
            if (std::find(domain.keys.begin(), domain.keys.end(), key) == domain.keys.end())
                fieldDomainRefuse(kindPath, field,
                    "holds \"" + key.substr(0, 80) + "\", which is none of " + fieldDomainJoined(domain.keys));
        return;
    }
}

// The keys the field takes under the owner.
const std::vector<std::string> &fieldDomainChoices(const FieldDomain &domain, const std::string &ownerKind)
{
    for (const auto &[owner, keys] : domain.choicesUnder)
        if (owner == ownerKind)
            return keys;
    return domain.choices;
}

bool fieldDomainBlank(const std::string &text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// One address as the pages' validator takes it: a local part of letters,
// digits and "._%+-" not ending in a dot, an "@", a host of letters, digits,
// dots and dashes, and a top-level name of 2 to 11 letters.
bool fieldDomainIsAddress(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view host = text.substr(at + 1);
    const auto in = [](std::string_view part, std::string_view extra) {
        return std::all_of(part.begin(), part.end(), [&](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string_view::npos;
        });
    };
    const std::size_t dot = host.rfind('.');
    if (!in(local, "._%+-") || local.back() == '.' || dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view top = host.substr(dot + 1);
    return in(host.substr(0, dot), ".-") && top.size() >= 2 && top.size() <= 11
        && std::all_of(top.begin(), top.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Whether an address in the pages' pattern stands anywhere in the text, as
// their validator finds it (it searches the text, it does not match it
// whole): an "@" after a letter, digit or one of "_%+-", then a run of
// letters, digits, dots and dashes that holds a dot after its first
// character followed by two letters.
bool fieldDomainHoldsAddress(std::string_view text)
{
    const auto hostChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    };
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        if (at == 0)
            continue;
        const char before = text[at - 1];
        if (!std::isalnum(static_cast<unsigned char>(before)) && std::string_view("_%+-").find(before) == std::string_view::npos)
            continue;
        std::size_t end = at + 1;
        while (end < text.size() && hostChar(text[end]))
            ++end;
        for (std::size_t dot = at + 2; dot + 2 < end; ++dot)
            if (text[dot] == '.' && std::isalpha(static_cast<unsigned char>(text[dot + 1]))
                && std::isalpha(static_cast<unsigned char>(text[dot + 2])))
                return true;
    }
    return false;
}

std::string_view fieldDomainTrimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The field a body's member writes, under its own name or an alias; null for
// a relation, a computed field, an internal field or a name of none, which
// no domain reads.
const FieldSpec *fieldDomainWritten(const RecordKind &kind, const std::string &written)
{
    const AliasSpec *alias = kind.alias(written);
    if (!alias && (kind.relation(written) || kind.computedField(written)))
        return nullptr;
    const FieldSpec *field = kind.field(alias ? alias->field : written);
    return field && !field->internal ? field : nullptr;
}

} // namespace

void checkIdList(const std::string &kindPath, const std::string &member, const std::string &names,
    const nlohmann::json &value)
{
    const std::string of = names.substr(0, names.find('|'));
    const std::string sentence = "must be a list of " + of + " ids, or of objects each with an \"id\"";
    if (!value.is_array())
        fieldDomainRefuseNamed(kindPath, member, sentence);
    // One form through the list: the page writes ids or objects, not both.
    const bool objects = !value.empty() && value.front().is_object();
    for (const nlohmann::json &item : value) {
        if (item.is_object() != objects)
            fieldDomainRefuseNamed(kindPath, member, sentence + " (one or the other, not both)");
        const bool fits = objects ? fieldDomainIsId(item.value("id", nlohmann::json())) : fieldDomainIsId(item);
        if (!fits)
            fieldDomainRefuseNamed(kindPath, member, sentence + "; it holds " + item.dump().substr(0, 80));
    }
}

bool holds(const FieldSpec &field, const nlohmann::json &stored, const nlohmann::json &value, const ValueCodec *codec)
{
    if (!stored.is_object())
        return false;
    const auto held = stored.find(field.name);
    if (held == stored.end())
        return false;
    if (*held == value)
        return true;
    // A date-time is held as its instant, however its zone is written.
    if (field.type != FieldType::DateTime || !held->is_string() || !value.is_string())
        return false;
    const auto instant = [&](const std::string &text) {
        return codec ? codec->instant(text) : datetime::parseDateTime(text, 0);
    };
    const auto was = instant(held->get_ref<const std::string &>());
    return was && was == instant(value.get_ref<const std::string &>());
}

std::vector<std::string> heldOutside(const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &stored,
    const std::string &ownerKind, const ValueCodec *codec)
{
    std::vector<std::string> held;
    if (!body.is_object() || !stored.is_object())
        return held;
    for (const auto &[written, value] : body.items()) {
        const FieldSpec *field = fieldDomainWritten(kind, written);
        if (!field || field->isCredential() || !holds(*field, stored, value, codec))
            continue;
        try {
            if (!value.is_null())
                checkType(kind.path, *field, value, codec);
            check(kind.path, *field, value, ownerKind, codec);
        } catch (const HttpError &) {
            held.push_back(written);
        }
    }
    return held;
}

bool namesDomain(const RecordKind &kind, const nlohmann::json &body)
{
    if (!body.is_object())
        return false;
    for (const auto &[written, value] : body.items()) {
        const AliasSpec *alias = kind.alias(written);
        const FieldSpec *field = kind.field(alias ? alias->field : written);
        if (field && !field->internal && field->type != FieldType::Bool)
            return true;
    }
    return false;
}

void checkDomains(const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &stored,
    const std::string &ownerKind, const ValueCodec *codec)
{
    if (!body.is_object())
        return;
    for (const auto &[written, value] : body.items()) {
        const FieldSpec *field = fieldDomainWritten(kind, written);
        if (!field)
            continue;
        if (field->isCredential() && value.is_string() && value.get_ref<const std::string &>() == credentialMarker)
            continue;
        // A field its page marks mandatory that the kind's records may be
        // made without (an order from a tender) is mandatory once it is held.
        if (!stored.is_object() && field->domain.mandatory && !field->required && (value.is_null() || value == ""))
            continue;
        if (holds(*field, stored, value, codec))
            continue;
        check(kind.path, *field, value, ownerKind, codec);
    }
}

bool isEmailText(std::string_view text)
{
    // Several addresses are joined by commas (a billing address list).
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        if (!fieldDomainIsAddress(fieldDomainTrimmed(text.substr(start, comma - start))))
            return false;
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
}

bool isPhoneText(std::string_view text)
{
    // Digits with the marks a number is written with, then an extension
    // ("x12", "ext. 12"); 7 to 15 digits before it, as a number of any country has.
    text = fieldDomainTrimmed(text);
    std::size_t digits = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == 'x' || c == 'X' || c == 'e' || c == 'E' || c == '#')
            break;
        else if (std::string_view(" +-().").find(c) == std::string_view::npos)
            return false;
    }
    if (i < text.size()) {
        std::string_view extension = text.substr(i);
        for (std::string_view mark : { "ext.", "ext", "EXT.", "EXT", "Ext.", "Ext", "x", "X", "#" })
            if (extension.substr(0, mark.size()) == mark) {
                extension.remove_prefix(mark.size());
                break;
            }
        extension = fieldDomainTrimmed(extension);
        if (extension.empty() || extension.size() > 8
            || !std::all_of(extension.begin(), extension.end(),
                [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return false;
    }
    return digits >= 7 && digits <= 15;
}

std::size_t textCap(const FieldSpec &field)
{
    std::string name;
    for (char c : field.name)
        name += char(std::tolower(static_cast<unsigned char>(c)));
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("content"))
        return 0;
    // A drawn route's points: the longest leg's, many times over.
    if (has("polyline"))
        return 1u << 20;
    if (field.type == FieldType::Json)
        return 4u << 20;
    for (std::string_view part : { "comment", "note", "description", "body", "message", "template", "detail",
             "instruction", "text", "memo", "reason", "extradata", "signature" })
        if (has(part))
            return 1u << 20;
    if (name == "name" || (name.size() > 4 && name.compare(name.size() - 4, 4, "name") == 0))
        return 4u << 10;
    return 16u << 10;
}

std::string rangeText(const FieldDomain &domain)
{
    if (domain.min && domain.max)
        return "between " + fieldDomainNumberText(*domain.min) + " and " + fieldDomainNumberText(*domain.max);
    if (domain.min)
        return fieldDomainNumberText(*domain.min) + " or more";
    if (domain.max)
        return fieldDomainNumberText(*domain.max) + " or less";
    return "any number";
}

bool ranged(const FieldSpec &field, const std::string &ownerKind)
{
    const std::vector<std::string> &any = field.domain.anySignUnder;
    return ownerKind.empty() || std::find(any.begin(), any.end(), ownerKind) == any.end();
}

void check(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value,
    const std::string &ownerKind, const ValueCodec *codec)
{
    const FieldDomain &domain = field.domain;
    const bool text = field.type == FieldType::Text || field.type == FieldType::Secret;
    const bool blank = value.is_null()
        || (value.is_string() && fieldDomainBlank(value.get_ref<const std::string &>())
            && (text || value.get_ref<const std::string &>().empty()));
    if (domain.mandatory && blank)
        fieldDomainRefuse(kindPath, field, "is required: it may not be left empty");
    if (value.is_null())
        return;
    if (value.is_string() && value.get_ref<const std::string &>().empty() && field.type != FieldType::Json)
        return;
    if (text || field.type == FieldType::Json)
        intrinsic(kindPath, field, value, codec);
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::Number: {
        intrinsic(kindPath, field, value, codec);
        const std::optional<double> number = fieldDomainNumber(value);
        if (number && ranged(field, ownerKind)
            && ((domain.min && *number < *domain.min) || (domain.max && *number > *domain.max)))
            fieldDomainRefuse(kindPath, field, "must be " + rangeText(domain));
        return;
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        intrinsic(kindPath, field, value, codec);
        return;
    }
    case FieldType::Text:
        if (domain.idText && !fieldDomainIsId(value, true))
            fieldDomainRefuse(kindPath, field,
                "must hold the id of a " + field.names.substr(0, field.names.find('|')) + " record");
        if (const std::vector<std::string> &choices = fieldDomainChoices(domain, ownerKind); !choices.empty()
            && std::find(choices.begin(), choices.end(), value.is_string() ? value.get<std::string>() : value.dump())
                == choices.end())
            fieldDomainRefuse(kindPath, field, "must be one of " + fieldDomainJoined(choices));
        // A form is a text: a number or a flag is no address and no phone
        // number, whatever its digits spell.
        if (!value.is_string() && domain.form == FieldDomain::Form::Email)
            fieldDomainRefuse(kindPath, field, "must be an e-mail address (name@example.com), as a text");
        if (!value.is_string() && domain.form == FieldDomain::Form::Phone)
            fieldDomainRefuse(kindPath, field, "must be a phone number of 7 to 15 digits (+1 312 555 0100), as a text");
        // (An address with a control character meets the store's own sentence.)
        if (value.is_string() && domain.form == FieldDomain::Form::Email
            && !emailaddress::hasControlCharacter(value.get_ref<const std::string &>())
            && !fieldDomainHoldsAddress(value.get_ref<const std::string &>()))
            fieldDomainRefuse(kindPath, field, "must be an e-mail address (name@example.com)");
        if (value.is_string() && domain.form == FieldDomain::Form::Phone
            && !fieldDomainBlank(value.get_ref<const std::string &>())
            && !isPhoneText(value.get_ref<const std::string &>()))
            fieldDomainRefuse(kindPath, field, "must be a phone number of 7 to 15 digits (+1 312 555 0100)");
        return;
    case FieldType::Json:
        return fieldDomainCheckJson(kindPath, field, value);
    case FieldType::Bool:
    case FieldType::Secret:
        return;
    }
}

void intrinsic(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value, const ValueCodec *codec)
{
    const bool text = field.type == FieldType::Text || field.type == FieldType::Secret;
    if (field.domain.maxBytes && (text || field.type == FieldType::Json)) {
        const std::size_t size = value.is_string() ? value.get_ref<const std::string &>().size()
            : field.type == FieldType::Json        ? value.dump().size()
                                                   : 0;
        if (size > field.domain.maxBytes)
            throw HttpError(413,
                "The field \"" + field.name + "\" of " + kindPath + " takes at most "
                    + std::to_string(field.domain.maxBytes) + " bytes; this one holds " + std::to_string(size)
                    + ".");
        return;
    }
    if (field.type == FieldType::Integer || field.type == FieldType::Number) {
        const std::optional<double> number = fieldDomainNumber(value);
        if (number && !std::isfinite(*number))
            fieldDomainRefuse(kindPath, field, "must be a finite number");
        if (number && field.domain.ceiling > 0 && std::fabs(*number) > field.domain.ceiling)
            fieldDomainRefuse(kindPath, field,
                "must be between " + fieldDomainNumberText(-field.domain.ceiling) + " and "
                    + fieldDomainNumberText(field.domain.ceiling));
        return;
    }
    if ((field.type != FieldType::Date && field.type != FieldType::DateTime) || !value.is_string())
        return;
    // The day of the stored instant (UTC) for a date-time, the written day
    // for a date; their digits ("YYYY-MM-DD") order as the days do.
    const std::string &written = value.get_ref<const std::string &>();
    std::string day = written.substr(0, 10);
    if (field.type == FieldType::DateTime) {
        const std::optional<std::int64_t> ms = codec ? codec->instant(written) : datetime::parseDateTime(written, 0);
        if (ms)
            day = datetime::formatUtc(*ms).substr(0, 10);
    }
    if (day.size() == 10 && (day < FieldDomain::firstDate || day > FieldDomain::lastDate))
        fieldDomainRefuse(kindPath, field,
            std::string("must be ") + (field.type == FieldType::Date ? "a date" : "a date-time") + " from "
                + FieldDomain::firstDate + " to " + FieldDomain::lastDate
                + (field.type == FieldType::DateTime ? " (UTC)" : ""));
}

void checkType(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value, const ValueCodec *codec)
{
    if (value.is_null())
        return;
    // The store's own sentence of a value of another type.
    const auto refuse = [&](const char *what) {
        throw HttpError::badRequest("The field \"" + field.name + "\" must be " + what + ".");
    };
    const bool container = value.is_array() || value.is_object();
    const bool listed = field.coded || !field.domain.choices.empty();
    switch (field.type) {
    case FieldType::Text:
        // A number or a flag written where a text goes is stored as its
        // text (an id's digits, a ZIP); a listed key is a text, save the
        // whole numbers a kind's rules read as its keys.
        if (container || (listed && (value.is_boolean() || value.is_number_float())))
            refuse("a text");
        intrinsic(kindPath, field, value, codec);
        break;
    case FieldType::Secret:
        if (!value.is_string())
            refuse("a text");
        intrinsic(kindPath, field, value, codec);
        break;
    case FieldType::Integer:
    case FieldType::Number:
        // A number, or a text the kind's rules or the store read as one
        // (an empty one: no value); a whole number where one goes, not a
        // fraction a rule would cut to another record's id.
        if (value.is_string() && !value.get_ref<const std::string &>().empty()) {
            const std::optional<double> number = fieldDomainNumber(value);
            if (!number || !std::isfinite(*number)
                || (field.type == FieldType::Integer && std::floor(*number) != *number))
                refuse(field.type == FieldType::Integer ? "an integer" : "a number");
        } else if (!value.is_number() && !value.is_string())
            refuse(field.type == FieldType::Integer ? "an integer" : "a number");
        else if (field.type == FieldType::Integer && value.is_number_float()
            && std::floor(value.get<double>()) != value.get<double>())
            refuse("an integer");
        intrinsic(kindPath, field, value, codec);
        break;
    case FieldType::Bool:
        if (container || value.is_number_float())
            refuse("true or false");
        break;
    case FieldType::Date:
    case FieldType::DateTime:
    {
        const char *what = field.type == FieldType::Date ? "a date (YYYY-MM-DD)" : "an ISO 8601 date-time";
        if (!value.is_string())
            refuse(what);
        const std::string &written = value.get_ref<const std::string &>();
        // "NOW()" is the moment of the write, as the kinds' rules read it.
        const bool reads = written.empty() || written == "NOW()"
            || (field.type == FieldType::Date
                    ? datetime::parseDate(written.substr(0, 10)) && datetime::parseDateTime(written, 0)
                    : (codec ? codec->instant(written) : datetime::parseDateTime(written, 0)).has_value());
        if (!reads)
            refuse(what);
        intrinsic(kindPath, field, value, codec);
        break;
    }
    case FieldType::Json:
        // A list where a list goes, an object where an object goes; the
        // members of a list of ids or codes are of their form before a
        // rule reads them (a rule that keeps the ids it reads would
        // drop the rest); what else they hold meets the field's domain
        // after the kind's rules.
        switch (field.domain.shape) {
        case FieldDomain::Shape::List:
        case FieldDomain::Shape::IdList:
            if (!value.is_array())
                refuse("a list");
            if (field.domain.shape == FieldDomain::Shape::IdList)
                checkIdList(kindPath, field.name, field.names, value);
            else
                fieldDomainCheckCodes(kindPath, field, value);
            break;
        case FieldDomain::Shape::Object:
            if (!value.is_object())
                refuse("a JSON object");
            break;
        case FieldDomain::Shape::MilesByState:
            if (!container)
                refuse("miles by state (an object or a list)");
            break;
        case FieldDomain::Shape::Any:
            break;
        }
        intrinsic(kindPath, field, value, codec);
        break;
    }
}

void checkTypes(const RecordKind &kind, const nlohmann::json &body, const ValueCodec *codec, const nlohmann::json &stored)
{
    if (!body.is_object())
        return;
    for (const auto &[written, value] : body.items()) {
        const FieldSpec *field = fieldDomainWritten(kind, written);
        // (What a client may not write at all is refused by the gate.)
        if (!field || !field->writable)
            continue;
        if (!value.is_null() && !holds(*field, stored, value, codec))
            checkType(kind.path, *field, value, codec);
    }
}

} // namespace localserver::fielddomain
