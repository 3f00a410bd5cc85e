#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace localserver {

class Clock;
class Database;

// Six-digit codes sent by e-mail: one per sign-in attempt (two-factor) or per
// reset request. Only a keyed hash of a code is stored. A code lives for a
// limited time and allows a limited number of wrong tries; a new code
// replaces the previous one of the same purpose.
class VerificationCodes
{
public:
    enum class Purpose { TwoFactor, Reset };
    enum class Result { Valid, Wrong, Expired, Exhausted, Missing };

    static constexpr std::chrono::seconds lifetime { 10 * 60 };
    static constexpr int attempts = 5;
    static constexpr int digits = 6;

    VerificationCodes(Database &db, const Clock &clock, std::string macKey);

    std::string issue(std::int64_t userId, Purpose purpose); // the code, to be mailed
    // Checks a code. A wrong one costs an attempt; the last wrong attempt
    // voids the code. With consume, a valid code is used up.
    Result check(std::int64_t userId, Purpose purpose, std::string_view code, bool consume);
    void discard(std::int64_t userId, Purpose purpose);

    // The text a client sees for a failed check.
    static std::string message(Result result, Purpose purpose, int attemptsLeft = 0);
    int attemptsLeft(std::int64_t userId, Purpose purpose) const;

    static const char *name(Purpose purpose); // "two-factor", "reset"

private:
    std::string mac(std::int64_t userId, Purpose purpose, std::string_view code) const;

    Database &m_db;
    const Clock &m_clock;
    std::string m_macKey;
};

} // namespace localserver
