/*
 * Wraps libsodium's password hashing with limits fixed once at construction. Those limits shape
 * new hashes and decide which stored ones count as outdated, while verification follows the stored
 * hash.
 */
#include "auth/PasswordHasher.h"

#include <sodium.h>

#include <stdexcept>

namespace localserver {

PasswordHasher::PasswordHasher(Cost cost)
    : m_opsLimit(cost == Cost::Standard ? 2 : crypto_pwhash_OPSLIMIT_MIN)
    , m_memLimit(cost == Cost::Standard ? 19u * 1024 * 1024 : crypto_pwhash_MEMLIMIT_MIN)
{
    // Runs after the limits are set, so the dummy costs as much to verify as a new hash.
    m_dummyHash = hash("not a password of anybody");
}

std::string PasswordHasher::hash(std::string_view password) const
{
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(
            out, password.data(), password.size(), m_opsLimit, m_memLimit, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool PasswordHasher::verify(std::string_view hash, std::string_view password) const
{
    const std::string stored(hash); // NUL-terminated for libsodium
    // The stored string carries its own salt and cost, so hashes made at another cost still
    // verify.
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

bool PasswordHasher::needsRehash(std::string_view hash) const
{
    const std::string stored(hash);
    return crypto_pwhash_str_needs_rehash(stored.c_str(), m_opsLimit, m_memLimit) != 0;
}

void PasswordHasher::verifyNothing(std::string_view password) const
{
    (void)verify(m_dummyHash, password);
}

} // namespace localserver
