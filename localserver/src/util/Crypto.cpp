/*
 * Wraps libsodium's random source and hashes in functions that take and return standard strings.
 * The random functions draw on the library's generator directly or through randomBytes, and
 * fingerprint is built on sha256. Raw results may hold any byte, zero included, so text forms go
 * through the encoding helpers.
 */
#include "util/Crypto.h"

#include "util/Encoding.h"

#include <sodium.h>

#include <stdexcept>

namespace localserver::crypto {

void initialise()
{
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure and a repeated call passes.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

std::string randomBytes(std::size_t count)
{
    std::string out(count, '\0');
    randombytes_buf(out.data(), out.size());
    return out;
}

std::string randomToken(std::size_t bytes)
{
    return encoding::base64Url(randomBytes(bytes));
}

std::string randomDigits(int count)
{
    std::string out;
    // Digits are appended as text, so leading zeros survive and the length stays at count.
    for (int i = 0; i < count; ++i)
        out += char('0' + randombytes_uniform(10));
    return out;
}

std::string randomUuid()
{
    std::string b = randomBytes(16);
    // The top four bits of byte 6 become the version, 4: 0xab turns into 0x4b.
    b[6] = char((b[6] & 0x0f) | 0x40);
    // The top two bits of byte 8 become binary 10, so the fourth group starts with 8, 9, a or b.
    b[8] = char((b[8] & 0x3f) | 0x80);
    const std::string h = encoding::hex(b);
    return h.substr(0, 8) + '-' + h.substr(8, 4) + '-' + h.substr(12, 4) + '-' + h.substr(16, 4) + '-'
        + h.substr(20);
}

std::string sha256(std::string_view data)
{
    std::string out(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char *>(out.data()),
        reinterpret_cast<const unsigned char *>(data.data()), data.size());
    return out;
}

std::string hmacSha256(std::string_view key, std::string_view data)
{
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char *>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(data.data()), data.size());
    std::string out(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char *>(out.data()));
    return out;
}

bool equalConstantTime(std::string_view a, std::string_view b)
{
    // sodium_memcmp takes one length for both sides, so sizes are compared first; only the
    // contents are compared in constant time.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string fingerprint(std::string_view secret)
{
    return encoding::hex(sha256(secret)).substr(0, 16);
}

} // namespace localserver::crypto
