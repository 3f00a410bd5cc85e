#pragma once

#include <string>
#include <string_view>

namespace localserver {

// Argon2id password hashes (libsodium). Standard cost follows the usual
// recommendation for interactive sign-ins (19 MiB, 2 passes); Minimum is for
// databases that never leave the process (--memory, tests), where a slow
// hash protects nothing and only slows every test's start.
class PasswordHasher
{
public:
    enum class Cost { Standard, Minimum };

    explicit PasswordHasher(Cost cost);

    std::string hash(std::string_view password) const;
    bool verify(std::string_view hash, std::string_view password) const;
    bool needsRehash(std::string_view hash) const; // stored at another cost
    // Spends the time of one verification, so that an unknown e-mail answers
    // as slowly as a wrong password.
    void verifyNothing(std::string_view password) const;

private:
    unsigned long long m_opsLimit;
    std::size_t m_memLimit;
    std::string m_dummyHash;
};

} // namespace localserver
