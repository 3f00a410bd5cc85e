#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// Compact JSON Web Tokens signed with HMAC-SHA256. verify() accepts only
// tokens whose header names HS256 and whose signature matches; it does not
// look at the claims.
class Jwt
{
public:
    explicit Jwt(std::string secret)
        : m_secret(std::move(secret))
    { }

    std::string sign(const nlohmann::json &claims) const;
    std::optional<nlohmann::json> verify(std::string_view token) const;

private:
    std::string m_secret;
};

} // namespace localserver
