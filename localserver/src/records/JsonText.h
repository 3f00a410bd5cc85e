#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace localserver::jsontext {

// Appends `text` as a JSON string. The text is UTF-8 (everything stored came
// through the JSON parser or the file-name cleaner); control characters are escaped.
void appendQuoted(std::string &out, std::string_view text);
void appendNumber(std::string &out, double value);
// Appends `text` (UTF-8) as the service's JSON answers write a string: the
// writer of the JSON library, invalid bytes replaced. Plain ASCII text is
// quoted here; anything else goes through the writer itself.
void appendAsWritten(std::string &out, std::string_view text);
// Whether `text` is well-formed UTF-8, as the JSON parser takes it in a string.
bool isUtf8(std::string_view text);

// A JSON scalar as people read it: "" for null, texts as they are, whole
// numbers without a fraction, others as JSON writes them.
std::string plainText(const nlohmann::json &value);

} // namespace localserver::jsontext
