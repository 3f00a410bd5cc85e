/*
 * Keeps two maps of timestamps, failures and mailed codes, under one mutex, with a login key and
 * an address key for each event. Callers ask check before an attempt and report the outcome with
 * failed or succeeded; codeRequested both tests and counts. Old times are dropped when a key is
 * next looked at, or by a sweep once a map has grown large.
 */
#include "auth/SignInBrake.h"

#include "auth/EmailAddress.h"
#include "http/HttpError.h"
#include "util/Clock.h"

#include <algorithm>
#include <iterator>

namespace localserver {
namespace {

std::string signInBrakeLogin(const std::string &login)
{
    // The prefix keeps logins apart from addresses, since both share one map.
    return "login:" + emailaddress::loginKey(login);
}

std::string signInBrakeWhen(std::int64_t seconds)
{
    // Minutes are rounded up so that the text never promises too early a time: 125 seconds reads
    // "3 minutes", 119 stays "119 seconds".
    if (seconds >= 120)
        return std::to_string((seconds + 59) / 60) + " minutes";
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

HttpError signInBrakeRefusal(const std::string &what, std::int64_t seconds)
{
    HttpError refusal(429, what + "; try again in " + signInBrakeWhen(seconds) + ".");
    refusal.setRetryAfter(seconds);
    return refusal;
}

} // namespace

void SignInBrake::forget(std::deque<std::int64_t> &times, std::int64_t before)
{
    // Times are appended as they happen, so the oldest are at the front and the loop can stop at
    // the first one still counted.
    while (!times.empty() && times.front() < before)
        times.pop_front();
}

std::int64_t SignInBrake::waitOf(const std::string &key, int free, std::int64_t now)
{
    const auto found = m_failures.find(key);
    if (found == m_failures.end())
        return 0;
    forget(found->second, now - window);
    const int count = int(found->second.size());
    if (count < free) {
        if (found->second.empty())
            m_failures.erase(found);
        return 0;
    }
    // With 5 free failures, the 5th makes the login wait 15 seconds, the 6th 30, the 7th 60; the
    // 11th would give 960 and is cut to 900.
    std::int64_t wait = firstWait;
    for (int i = free; i < count && wait < longestWait; ++i)
        wait *= 2;
    wait = std::min(wait, longestWait);
    // The wait runs from the latest failure, and a wait already over gives 0, not a negative
    // number.
    return std::max<std::int64_t>(0, found->second.back() + wait - now);
}

void SignInBrake::check(Attempt attempt, const std::string &login, const std::string &address)
{
    std::lock_guard lock(m_mutex);
    const std::int64_t now = m_clock.nowSeconds();
    // Either key alone can hold the attempt back; the longer wait is the one reported.
    const std::int64_t wait = std::max(waitOf(signInBrakeLogin(login), freeLoginFailures, now),
        waitOf("address:" + address, freeAddressFailures, now));
    if (wait > 0)
        throw signInBrakeRefusal(
            attempt == Attempt::SignIn ? "Too many failed sign-ins" : "Too many wrong verification codes",
            wait);
}

void SignInBrake::sweep(std::map<std::string, std::deque<std::int64_t>> &counted, std::int64_t before)
{
    if (counted.size() < sweepAbove)
        return;
    for (auto it = counted.begin(); it != counted.end();) {
        forget(it->second, before);
        it = it->second.empty() ? counted.erase(it) : std::next(it);
    }
}

void SignInBrake::failed(const std::string &login, const std::string &address)
{
    std::lock_guard lock(m_mutex);
    const std::int64_t now = m_clock.nowSeconds();
    // Sweeps before adding, so the walk sees only older entries.
    sweep(m_failures, now - window);
    m_failures[signInBrakeLogin(login)].push_back(now);
    m_failures["address:" + address].push_back(now);
}

void SignInBrake::succeeded(const std::string &login)
{
    std::lock_guard lock(m_mutex);
    // The address keeps its failures, so signing in to one account does not clear guesses made at
    // others from there.
    m_failures.erase(signInBrakeLogin(login));
}

void SignInBrake::codeRequested(const std::string &login, const std::string &address)
{
    std::lock_guard lock(m_mutex);
    const std::int64_t now = m_clock.nowSeconds();
    std::int64_t wait = 0;
    for (const auto &[key, most] : { std::pair { signInBrakeLogin(login), codesPerLoginHour },
             std::pair { "address:" + address, codesPerAddressHour } }) {
        auto &times = m_codes[key];
        forget(times, now - 3600);
        // The oldest code decides when a place frees up: with 5 codes, the first mailed at 1000, a
        // request at 1600 waits 1000 + 3600 - 1600 = 3000 seconds.
        if (int(times.size()) >= most)
            wait = std::max(wait, times.front() + 3600 - now);
    }
    if (wait > 0)
        throw signInBrakeRefusal("Too many verification codes asked for", std::max<std::int64_t>(wait, 1));
    // Reached only when both limits allow it: a refused request is not counted and does not
    // lengthen the wait.
    sweep(m_codes, now - 3600);
    m_codes[signInBrakeLogin(login)].push_back(now);
    m_codes["address:" + address].push_back(now);
}

} // namespace localserver
