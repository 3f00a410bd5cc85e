#include "records/FieldDomainCheck.h"

#include "http/HttpError.h"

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

[[noreturn]] void fieldDomainRefuse(const std::string &kindPath, const FieldSpec &field, const std::string &what)
{
    throw HttpError::badRequest("The field \"" + field.name + "\" of " + kindPath + " " + what + ".");
}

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
    if (item.is_number_integer())
        return item.get<std::int64_t>() > (orNone ? -1 : 0);
    if (!item.is_string())
        return false;
    const std::string &text = item.get_ref<const std::string &>();
    return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos
        && (orNone || text.find_first_not_of('0') != std::string::npos);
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
        if (!value.is_array())
            fieldDomainRefuse(kindPath, field, "must be a list");
        return;
    case FieldDomain::Shape::IdList: {
        const std::string of = field.names.substr(0, field.names.find('|'));
        const std::string sentence = "must be a list of " + of + " ids, or of objects each with an \"id\"";
        if (!value.is_array())
            fieldDomainRefuse(kindPath, field, sentence);
        // One form through the list: the page writes ids or objects, not both.
        const bool objects = !value.empty() && value.front().is_object();
        for (const nlohmann::json &item : value) {
            const bool fits = objects ? item.is_object() && fieldDomainIsId(item.value("id", nlohmann::json()))
                                      : fieldDomainIsId(item);
            if (!fits)
                fieldDomainRefuse(kindPath, field, sentence + "; it holds " + item.dump().substr(0, 80));
        }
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

} // namespace

std::size_t textCap(const FieldSpec &field)
{
    std::string name;
    for (char c : field.name)
        name += char(std::tolower(static_cast<unsigned char>(c)));
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("content") || has("polyline"))
        return 0;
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
    const std::string &ownerKind)
{
    if (value.is_null())
        return;
    const FieldDomain &domain = field.domain;
    const bool text = field.type == FieldType::Text || field.type == FieldType::Secret;
    if (value.is_string() && value.get_ref<const std::string &>().empty() && field.type != FieldType::Json)
        return;
    if (domain.maxBytes && (text || field.type == FieldType::Json)) {
        const std::size_t size = value.is_string() ? value.get_ref<const std::string &>().size()
            : field.type == FieldType::Json        ? value.dump().size()
                                                   : 0;
        if (size > domain.maxBytes)
            throw HttpError(413,
                "The field \"" + field.name + "\" of " + kindPath + " takes at most "
                    + std::to_string(domain.maxBytes) + " bytes; this one holds " + std::to_string(size) + ".");
    }
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::Number: {
        const std::optional<double> number = fieldDomainNumber(value);
        if (number && ranged(field, ownerKind)
            && ((domain.min && *number < *domain.min) || (domain.max && *number > *domain.max)))
            fieldDomainRefuse(kindPath, field, "must be " + rangeText(domain));
        return;
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        // The date's digits ("YYYY-MM-DD") order as the days do.
        const std::string day = value.is_string() ? value.get_ref<const std::string &>().substr(0, 10) : "";
        if (day.size() == 10 && (day < FieldDomain::firstDate || day > FieldDomain::lastDate))
            fieldDomainRefuse(kindPath, field,
                std::string("must be ") + (field.type == FieldType::Date ? "a date" : "a date-time") + " from "
                    + FieldDomain::firstDate + " to " + FieldDomain::lastDate);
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
        return;
    case FieldType::Json:
        return fieldDomainCheckJson(kindPath, field, value);
    case FieldType::Bool:
    case FieldType::Secret:
        return;
    }
}

} // namespace localserver::fielddomain
