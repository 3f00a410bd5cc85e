#pragma once

#include "records/RecordKind.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace localserver::test {

// The catalogue of values no page sends, by what the field is: blank and
// null where its page marks it mandatory, numbers past every ceiling and
// texts that are none, a list or an object where one value goes and one
// value where a list goes, a key of no list, an address and a phone number
// that are none, date-times just outside the window written in another
// zone than UTC, 1.5 MB where less is taken; and the members of a list
// of ids or codes that are none (domainListMembers()).
struct DomainCase
{
    const char *group;
    nlohmann::json value;
};

std::vector<DomainCase> domainCatalogue(const FieldSpec &field);
// The dates and date-times that hold a valid beginning and are none whole:
// February 29 of a common year, a time or an offset out of range after a
// valid date (`dateTime`: a date-time's own too).
std::vector<DomainCase> wholeDomainCatalogue(bool dateTime);
// The members no list of the field holds; `foreign` is an id of another
// company's record of the field's kind, or null when there is none.
std::vector<DomainCase> domainListMembers(const FieldSpec &field, const nlohmann::json &foreign);

} // namespace localserver::test
