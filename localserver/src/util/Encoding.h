#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver::encoding {

std::string base64(std::string_view bytes);                      // standard alphabet, padded
std::string base64Url(std::string_view bytes);                   // URL alphabet, no padding
std::optional<std::string> fromBase64Url(std::string_view text); // padding optional
std::string hex(std::string_view bytes);                         // lower case
std::optional<std::string> fromHex(std::string_view text);
std::string html(std::string_view text); // text for an HTML page: < > & " ' as entities

} // namespace localserver::encoding
