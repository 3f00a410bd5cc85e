#pragma once

#include <string>
#include <string_view>

namespace localserver::jsontext {

// Appends `text` as a JSON string. The text is UTF-8 (everything stored came
// through the JSON parser or the file-name cleaner); control characters are escaped.
void appendQuoted(std::string &out, std::string_view text);
void appendNumber(std::string &out, double value);

} // namespace localserver::jsontext
