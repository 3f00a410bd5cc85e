#pragma once

#include "http/HttpError.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver::partline {

// The serial number of a stock or transition order line ("" for none);
// of a stored line or of a body's reading alike.
template<class Line> std::string serialOf(const Line &line)
{
    const auto it = line.find("serialNumber");
    return it != line.end() && it->is_string() ? it->template get<std::string>() : std::string();
}

// The quantity of a line: 400 unless a number above 0 and at most 9999999.999.
template<class Line> double quantityOf(const Line &line)
{
    const auto it = line.find("quantity");
    if (it == line.end() || !it->is_number() || it->template get<double>() <= 0
        || it->template get<double>() > 9999999.999)
        throw HttpError::badRequest("\"quantity\" must be a number above 0 and at most 9999999.999.");
    return it->template get<double>();
}

} // namespace localserver::partline
