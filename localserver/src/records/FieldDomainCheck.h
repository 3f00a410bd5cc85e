#pragma once

#include "records/RecordKind.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace localserver::fielddomain {

// The most bytes a user's write stores in one text, secret or JSON value of
// the field, by what it holds: a name or another short text a few KB, a
// note, comment, message or template 1 MB, a JSON value 4 MB; a file's
// content only what the body's cap lets through (0).
std::size_t textCap(const FieldSpec &field);

// Refuses a value of the field of the kind at `kindPath` (kept under a
// record of `ownerKind`, for an owned kind) that lies outside the field's
// domain, with one sentence that names the field: 400, or 413 for a text
// over its cap. `value` is the value as written; one of another type passes
// here and meets ValueCodec's sentence as it is stored. Null and a
// non-text's empty text stand for no value and pass.
void check(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value,
    const std::string &ownerKind = {});

// Whether the field's numbers must lie in its range under `ownerKind`.
bool ranged(const FieldSpec &field, const std::string &ownerKind);

// The domain's words, as the refusals and the kinds' descriptions say them:
// "0 or more", "between -90 and 90".
std::string rangeText(const FieldDomain &domain);

} // namespace localserver::fielddomain
