/*
 * Makes and checks HS256 tokens of three base64url parts joined by dots. Both directions compute
 * the HMAC over the encoded text before the second dot, and verify decodes header and claims only
 * once the signature has matched.
 */
#include "tokens/Jwt.h"

#include "util/Crypto.h"
#include "util/Encoding.h"

namespace localserver {

std::string Jwt::sign(const nlohmann::json &claims) const
{
    // Encoded once and reused, as the header is the same for all tokens signed here.
    static const std::string header = encoding::base64Url(R"({"alg":"HS256","typ":"JWT"})");
    const std::string input = header + '.' + encoding::base64Url(claims.dump());
    return input + '.' + encoding::base64Url(crypto::hmacSha256(m_secret, input));
}

std::optional<nlohmann::json> Jwt::verify(std::string_view token) const
{
    const auto first = token.find('.');
    const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
    // Exactly two dots are required: "a.b" and "a.b.c.d" both fail here.
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
        return std::nullopt;
    const auto signature = encoding::fromBase64Url(token.substr(second + 1));
    if (!signature
        || !crypto::equalConstantTime(*signature, crypto::hmacSha256(m_secret, token.substr(0, second))))
        return std::nullopt;
    const auto header = encoding::fromBase64Url(token.substr(0, first));
    const auto payload = encoding::fromBase64Url(token.substr(first + 1, second - first - 1));
    if (!header || !payload)
        return std::nullopt;
    // With exceptions off, bad JSON gives a discarded value, for which is_object is false.
    const auto headerJson = nlohmann::json::parse(*header, nullptr, false);
    if (!headerJson.is_object() || headerJson.value("alg", "") != "HS256")
        return std::nullopt;
    auto claims = nlohmann::json::parse(*payload, nullptr, false);
    if (!claims.is_object())
        return std::nullopt;
    return claims;
}

} // namespace localserver
