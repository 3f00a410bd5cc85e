#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

// The "token" object of the sign-in and refresh replies.
struct TokenPair
{
    std::string accessToken;
    std::string refreshToken;
    std::int64_t expiresIn = 0; // seconds

    nlohmann::json toJson() const
    {
        return { { "accessToken", accessToken }, { "refreshToken", refreshToken },
            { "expiresIn", expiresIn } };
    }
};

// Who a valid access token speaks for.
struct Session
{
    std::string id;
    std::int64_t userId = 0;
    std::string tenantId;
};

} // namespace localserver
