#pragma once

#include "http/HttpError.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver::partline {

// The serial number of a stock or transition order line ("" for none).
inline std::string serialOf(const nlohmann::json &line)
{
    const auto it = line.find("serialNumber");
    return it != line.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The quantity of a line: 400 unless a number above 0 and at most 9999999.999.
inline double quantityOf(const nlohmann::json &line)
{
    const auto it = line.find("quantity");
    if (it == line.end() || !it->is_number() || it->get<double>() <= 0 || it->get<double>() > 9999999.999)
        throw HttpError::badRequest("\"quantity\" must be a number above 0 and at most 9999999.999.");
    return it->get<double>();
}

} // namespace localserver::partline
