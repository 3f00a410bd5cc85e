#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace localserver {

class Clock;

// Slows down guessing before sign-in. Failed sign-ins, two-factor codes and
// reset codes are counted per login and per address; past a few of them
// within a quarter of an hour each further attempt waits, twice as long
// after each failure, and is refused meanwhile (HttpError 429 with
// Retry-After and a sentence that says when to try again). Only failures
// count: successful sign-ins, however many, are never slowed, and a
// login's success forgets its failures. Reset codes are mailed a few times
// an hour per login and per address at most. Time is the service's clock.
class SignInBrake
{
public:
    enum class Attempt { SignIn, Code };

    static constexpr int freeLoginFailures = 5;
    static constexpr int freeAddressFailures = 20;
    static constexpr std::int64_t window = 15 * 60; // seconds a failure is counted
    static constexpr std::int64_t firstWait = 15;   // seconds, doubled per failure
    static constexpr std::int64_t longestWait = 15 * 60;
    static constexpr int codesPerLoginHour = 5;
    static constexpr int codesPerAddressHour = 20;

    explicit SignInBrake(const Clock &clock)
        : m_clock(clock)
    { }

    // Throws HttpError 429 while the login or the address must wait.
    void check(Attempt attempt, const std::string &login, const std::string &address);
    void failed(const std::string &login, const std::string &address);
    void succeeded(const std::string &login);
    // Counts a reset code asked for the login (an account or not); throws
    // HttpError 429 once the hour's codes are used up.
    void codeRequested(const std::string &login, const std::string &address);

private:
    // Seconds the key's failures make an attempt wait now (0: none).
    std::int64_t waitOf(const std::string &key, int free, std::int64_t now);
    static void forget(std::deque<std::int64_t> &times, std::int64_t before);
    // Past `sweepAbove` keys (many logins guessed), drops those with nothing counted.
    static void sweep(std::map<std::string, std::deque<std::int64_t>> &counted, std::int64_t before);
    static constexpr std::size_t sweepAbove = 10000;

    const Clock &m_clock;
    std::mutex m_mutex;
    std::map<std::string, std::deque<std::int64_t>> m_failures; // "login:" and "address:" keys
    std::map<std::string, std::deque<std::int64_t>> m_codes;
};

} // namespace localserver
