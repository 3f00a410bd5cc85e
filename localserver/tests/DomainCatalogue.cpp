#include "DomainCatalogue.h"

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
    return cases;
}

} // namespace localserver::test
