#pragma once

#include "api/Api.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace localserver {

class Api;

// The public registry of motor carriers and brokers, as far as this server
// knows it: a small built-in list, looked up by MC or DOT number.
//   POST customers/parse {"mcNumber"} or {"dotNumber"}
//     the number in digits (blanks and an "MC" prefix of the MC number are
//     ignored; anything else is 400 {"message"}); the registry's entry
//     {"name", "address", "city", "state", "zip", "country", "mcNumber",
//     "dotNumber", "creditRating"}, or 404 {"message"} for a number it does
//     not list. An MC number is used when both are sent.
//   A multipart body on the same path is a customer import file: it goes to
//   the handler given to setUploads (the import parse).
class CustomerRegistryRoutes
{
public:
    void setUploads(Api::Handler uploads) { m_uploads = std::move(uploads); }
    void registerOn(Api &api);

    // The entry with that MC or DOT number (digits only), if listed.
    static std::optional<nlohmann::json> findByMc(const std::string &digits);
    static std::optional<nlohmann::json> findByDot(const std::string &digits);
    // The digits of a number as sent; nullopt when it holds anything else.
    static std::optional<std::string> digits(const std::string &number, bool mcPrefix);

private:
    Api::Handler m_uploads;
};

} // namespace localserver
