#include "DomainCatalogue.h"

#include <cstdint>

namespace localserver::test {

std::vector<DomainCase> domainCatalogue(const FieldSpec &field)
{
    const FieldDomain &domain = field.domain;
    const bool text = field.type == FieldType::Text || field.type == FieldType::Secret;
    std::vector<DomainCase> cases;
    if (domain.mandatory) {
        cases.push_back({ "mandatory", "" });
        cases.push_back({ "mandatory", nullptr });
        if (text)
            cases.push_back({ "mandatory", " \t " });
    }
    if (field.type != FieldType::Json) {
        cases.push_back({ "a list or an object where one value goes", nlohmann::json::array({ 1 }) });
        cases.push_back({ "a list or an object where one value goes", { { "a", 1 } } });
    }
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::Number:
        for (const nlohmann::json &huge : { nlohmann::json(1e308), nlohmann::json(-1e308) })
            cases.push_back({ "a number past its ceiling", huge });
        for (const char *none : { "NaN", "12abc", "   " })
            cases.push_back({ "a text that is no number", none });
        break;
    case FieldType::Bool:
        cases.push_back({ "a text that is no flag", "12abc" });
        break;
    case FieldType::Date:
        cases.push_back({ "a text that is no date", "12abc" });
        cases.push_back({ "a date outside the window", "1899-12-31" });
        cases.push_back({ "a date outside the window", "2101-01-01" });
        break;
    case FieldType::DateTime:
        cases.push_back({ "a text that is no date", "12abc" });
        // Within the window as written, outside it as the instant stored.
        cases.push_back({ "a date-time outside the window in another zone", "1900-01-01T00:30:00+01:00" });
        cases.push_back({ "a date-time outside the window in another zone", "2100-12-31T23:30:00-01:00" });
        break;
    case FieldType::Text:
        if (!domain.choices.empty())
            cases.push_back({ "a key of no list", "NoSuchKeyZ" });
        if (domain.form == FieldDomain::Form::Email)
            cases.push_back({ "an e-mail address that is none", "not an e-mail" });
        if (domain.form == FieldDomain::Form::Phone)
            cases.push_back({ "a phone number that is none", "call me maybe" });
        [[fallthrough]];
    case FieldType::Secret:
        if (domain.maxBytes && domain.maxBytes < 1500000)
            cases.push_back({ "1.5 MB where less is taken", std::string(1500000, 'x') });
        break;
    case FieldType::Json:
        switch (domain.shape) {
        case FieldDomain::Shape::List:
        case FieldDomain::Shape::IdList:
            cases.push_back({ "one value where a list or an object goes", "garbage" });
            cases.push_back({ "one value where a list or an object goes", 5 });
            break;
        case FieldDomain::Shape::MilesByState:
            cases.push_back({ "a number past its ceiling", { { "IL", 1e308 } } });
            cases.push_back({ "a number past its ceiling",
                nlohmann::json::array({ { { "state", "IL" }, { "distance", -1e308 } } }) });
            [[fallthrough]];
        case FieldDomain::Shape::Object:
            cases.push_back({ "one value where a list or an object goes", "garbage" });
            break;
        case FieldDomain::Shape::Any:
            break;
        }
        break;
    }
    // Read whole: a day no calendar holds, a time past the day's last
    // second or an offset no zone keeps after a valid date, and a form
    // written as a number or a flag.
    if (field.type == FieldType::Date || field.type == FieldType::DateTime)
        for (const DomainCase &whole : wholeDomainCatalogue(field.type == FieldType::DateTime))
            cases.push_back(whole);
    if (field.type == FieldType::Text && domain.form != FieldDomain::Form::Any)
        for (const nlohmann::json &none : { nlohmann::json(5), nlohmann::json(1e308), nlohmann::json(true) })
            cases.push_back({ "a number or a flag where a form goes", none });
    return cases;
}

std::vector<DomainCase> wholeDomainCatalogue(bool dateTime)
{
    std::vector<DomainCase> cases = { { "a day no calendar holds", "2027-02-29" },
        { "a day no calendar holds", "2100-02-29" }, { "a bad time after a valid date", "2027-01-04Tgarbage" },
        { "a bad time after a valid date", "2027-01-04T24:00:00Z" },
        { "a bad time after a valid date", "2027-01-04T23:61:00Z" },
        { "a bad time after a valid date", "2027-01-04T23:59:60Z" },
        { "a bad time after a valid date", "2027-01-04T10:00:00+15:00" } };
    if (dateTime)
        cases.push_back({ "a day no calendar holds", "2027-02-29T10:00:00Z" });
    return cases;
}

// The members of a list that no list of its field holds: for a list of
// ids, what is no id (a fraction, a word, an object whose "id" is none, 0,
// -1, past 2^53 - 1), ids and objects mixed, and an id no record of the
// company holds (`foreign`: one of another company's, when there is one);
// for a list of codes, a list, an object, null, a fraction, a negative
// number, a flag and a text longer than a code.
std::vector<DomainCase> domainListMembers(const FieldSpec &field, const nlohmann::json &foreign)
{
    std::vector<DomainCase> cases;
    const auto listOf = [](nlohmann::json member) { return nlohmann::json::array({ std::move(member) }); };
    if (field.type != FieldType::Json)
        return cases;
    if (field.domain.shape == FieldDomain::Shape::IdList) {
        for (const nlohmann::json &member : { nlohmann::json(1.5), nlohmann::json("abc"),
                 nlohmann::json { { "id", "x" } }, nlohmann::json { { "id", 1.5 } }, nlohmann::json(0),
                 nlohmann::json(-1), nlohmann::json(std::uint64_t(9007199254740993ull)) })
            cases.push_back({ "a list member that is no id", listOf(member) });
        cases.push_back({ "a list member that is no id", nlohmann::json::array({ 1.5, "abc", { { "id", "x" } } }) });
        cases.push_back({ "a list of ids and objects", nlohmann::json::array({ 1, { { "id", 1 } } }) });
        cases.push_back({ "an id of no record of the company", listOf(987654321) });
        if (!foreign.is_null())
            cases.push_back({ "an id of another company's record", listOf(foreign) });
    } else if (field.domain.shape == FieldDomain::Shape::List) {
        for (const nlohmann::json &member : { nlohmann::json::array({ 1 }), nlohmann::json { { "a", 1 } },
                 nlohmann::json(nullptr), nlohmann::json(1.5), nlohmann::json(-1), nlohmann::json(true),
                 nlohmann::json(std::string(65, 'x')) })
            cases.push_back({ "a list member that is no code", listOf(member) });
    }
    return cases;
}

} // namespace localserver::test
