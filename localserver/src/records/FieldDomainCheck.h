#pragma once

#include "records/RecordKind.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {
class ValueCodec;
}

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
// A mandatory field (FieldDomain::mandatory) takes neither null nor an
// empty or blank text; a date-time's window holds its instant, read in the
// company's zone of `codec` (UTC without one) when it names none.
void check(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value,
    const std::string &ownerKind = {}, const ValueCodec *codec = nullptr);

// Refuses, with a 400 naming the field, a value of a type its field does
// not read (a list or an object where one value goes, one value where a
// list goes, a fraction where a listed key or a whole number goes, a text
// that is no number or no date, a member of a list of ids or codes that is
// none), and what intrinsic() refuses, before any rule reads them. A value
// `stored` (the record as it stands; null for a new one) holds already
// passes as it came.
void checkTypes(const RecordKind &kind, const nlohmann::json &body, const ValueCodec *codec = nullptr,
    const nlohmann::json &stored = nullptr);

// What checkTypes() refuses of one value of the field (not null), for a
// member a route takes in its field's stead (a trailer's "length").
void checkType(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value,
    const ValueCodec *codec = nullptr);

// check() of every field the body names, save a value `stored` holds
// already (a list key a newer client wrote goes back as it came; a
// date-time as the same instant in any zone); a field its page marks
// mandatory that a new record may leave out is tried once held.
void checkDomains(const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &stored,
    const std::string &ownerKind = {}, const ValueCodec *codec = nullptr);

// Whether the record `stored` holds `value` in the field already: the same
// JSON, or for a date-time the same instant written in any zone.
bool holds(const FieldSpec &field, const nlohmann::json &stored, const nlohmann::json &value,
    const ValueCodec *codec = nullptr);

// The members of the body whose values `stored` holds already and the
// field's domain refuses now (an older record, an import): they are no
// change, and go back as they came, past the checks of a new value.
std::vector<std::string> heldOutside(const RecordKind &kind, const nlohmann::json &body,
    const nlohmann::json &stored, const std::string &ownerKind = {}, const ValueCodec *codec = nullptr);

// Whether the body names a field whose domain may refuse a value (all but
// flags): what the record holds must then be read to compare with.
bool namesDomain(const RecordKind &kind, const nlohmann::json &body);

// Refuses, naming `member`, a value that is not a list of ids of the kind
// `names` names (whole numbers from 1 to 2^53 - 1 or their digits), or of
// objects each with such an "id": one form or the other, not both.
void checkIdList(const std::string &kindPath, const std::string &member, const std::string &names,
    const nlohmann::json &value);

// What a value of the field's own type is refused for before any rule reads
// it: a number not finite or past its ceiling, a date or date-time (its
// instant) outside the window.
void intrinsic(const std::string &kindPath, const FieldSpec &field, const nlohmann::json &value,
    const ValueCodec *codec = nullptr);

// The forms of the pages' validators: one or more e-mail addresses joined
// by commas; a phone number of 7 to 15 digits with an optional extension.
bool isEmailText(std::string_view text);
bool isPhoneText(std::string_view text);

// Whether the field's numbers must lie in its range under `ownerKind`.
bool ranged(const FieldSpec &field, const std::string &ownerKind);

// The domain's words, as the refusals and the kinds' descriptions say them:
// "0 or more", "between -90 and 90".
std::string rangeText(const FieldDomain &domain);

} // namespace localserver::fielddomain
