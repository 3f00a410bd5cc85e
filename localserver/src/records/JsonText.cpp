#include "records/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace localserver::jsontext {

void appendQuoted(std::string &out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendNumber(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += nlohmann::json(value).dump();
}

std::string plainText(const nlohmann::json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (d == double(static_cast<long long>(d)) && d > -1e15 && d < 1e15)
            return std::to_string(static_cast<long long>(d));
    }
    return value.dump();
}

} // namespace localserver::jsontext
