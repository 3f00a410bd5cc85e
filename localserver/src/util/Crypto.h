#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace localserver::crypto {

// Calls sodium_init() once; every other function here relies on it.
void initialise();

std::string randomBytes(std::size_t count);
std::string randomToken(std::size_t bytes); // URL-safe text of that many random bytes
std::string randomDigits(int count);        // uniformly drawn decimal digits
std::string randomUuid();                   // version 4, lower case, with hyphens

std::string sha256(std::string_view data);                           // raw 32 bytes
std::string hmacSha256(std::string_view key, std::string_view data); // raw 32 bytes
bool equalConstantTime(std::string_view a, std::string_view b);

// What logs and the test hooks show instead of a secret: the first 16
// hexadecimal digits of its SHA-256, enough to compare, useless to replay.
std::string fingerprint(std::string_view secret);

} // namespace localserver::crypto
