/*
 * Issues numeric codes and checks what a user types against them. issue() writes a row holding the
 * code's HMAC, expiry and tries; check() reads that row and then keeps, decrements or deletes it;
 * message() words the outcome. The methods that touch the table hold the database lock, and
 * check() calls discard() while holding it, so the same thread must be able to take that lock
 * twice.
 */
#include "auth/VerificationCodes.h"

#include "database/Database.h"
#include "util/Clock.h"
#include "util/Crypto.h"

#include <algorithm>

namespace localserver {

VerificationCodes::VerificationCodes(Database &db, const Clock &clock, std::string macKey)
    : m_db(db)
    , m_clock(clock)
    , m_macKey(std::move(macKey))
{ }

const char *VerificationCodes::name(Purpose purpose)
{
    return purpose == Purpose::TwoFactor ? "two-factor" : "reset";
}

// Binds the code to its user and purpose: code 123456 of user 7 is hashed as
// "two-factor:7:123456", so the row of another user or purpose does not match it. Changing the
// strings of name() would make outstanding codes fail.
std::string VerificationCodes::mac(std::int64_t userId, Purpose purpose, std::string_view code) const
{
    return crypto::hmacSha256(
        m_macKey, std::string(name(purpose)) + ':' + std::to_string(userId) + ':' + std::string(code));
}

std::string VerificationCodes::issue(std::int64_t userId, Purpose purpose)
{
    const std::string code = crypto::randomDigits(digits);
    auto guard = m_db.lock();
    // REPLACE drops the earlier code as long as the table has a unique key over user_id and
    // purpose.
    m_db.prepare("INSERT OR REPLACE INTO verification_codes (user_id, purpose, code_mac, expires_at, "
                 "attempts_left) VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, userId)
        .bind(2, name(purpose))
        .bindBlob(3, mac(userId, purpose, code))
        .bind(4, m_clock.nowSeconds() + lifetime.count())
        .bind(5, attempts)
        .run();
    return code;
}

VerificationCodes::Result VerificationCodes::check(
    std::int64_t userId, Purpose purpose, std::string_view code, bool consume)
{
    auto guard = m_db.lock();
    auto s = m_db.prepare("SELECT code_mac, expires_at, attempts_left FROM verification_codes "
                          "WHERE user_id = ?1 AND purpose = ?2");
    s.bindAll(userId, name(purpose));
    if (!s.step())
        return Result::Missing;
    const std::string stored = s.blob(0);
    const std::int64_t expiresAt = s.integer(1);
    const std::int64_t left = s.integer(2);
    // The end is exclusive: a code issued at second 1000 still works at 1599 and is expired at
    // 1600. This comes before the comparison, so a late but correct code is Expired, and the next
    // check finds Missing.
    if (m_clock.nowSeconds() >= expiresAt) {
        discard(userId, purpose);
        return Result::Expired;
    }
    // Malformed input skips the hash but still falls through to the countdown below, so it costs a
    // try as well.
    const bool wellFormed = code.size() == std::size_t(digits)
        && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (wellFormed && crypto::equalConstantTime(stored, mac(userId, purpose, code))) {
        if (consume)
            discard(userId, purpose);
        return Result::Valid;
    }
    // The stored count goes 5, 4, 3, 2, 1 over four wrong tries; the fifth finds 1 and deletes the
    // row instead of storing 0.
    if (left <= 1) {
        discard(userId, purpose);
        return Result::Exhausted;
    }
    m_db.prepare("UPDATE verification_codes SET attempts_left = attempts_left - 1 "
                 "WHERE user_id = ?1 AND purpose = ?2")
        .bindAll(userId, name(purpose))
        .run();
    return Result::Wrong;
}

// Gives 0 when there is no row. It does not look at the expiry, so a late code still shows its
// count until something deletes it.
int VerificationCodes::attemptsLeft(std::int64_t userId, Purpose purpose) const
{
    auto guard = m_db.lock();
    auto s = m_db.prepare("SELECT attempts_left FROM verification_codes WHERE user_id = ?1 AND purpose = ?2");
    s.bindAll(userId, name(purpose));
    return s.step() ? int(s.integer(0)) : 0;
}

void VerificationCodes::discard(std::int64_t userId, Purpose purpose)
{
    auto guard = m_db.lock();
    m_db.prepare("DELETE FROM verification_codes WHERE user_id = ?1 AND purpose = ?2")
        .bindAll(userId, name(purpose))
        .run();
}

// The count is used for Wrong alone and must be read after check(), which has already taken the
// failed try off.
std::string VerificationCodes::message(Result result, Purpose purpose, int attemptsLeft)
{
    const std::string again
        = purpose == Purpose::TwoFactor ? "Sign in again to get a new code." : "Request a new code.";
    switch (result) {
    case Result::Valid:
        return {};
    case Result::Wrong:
        return "The verification code is not correct. " + std::to_string(attemptsLeft)
            + (attemptsLeft == 1 ? " attempt left." : " attempts left.");
    case Result::Expired:
        return "The verification code has expired. " + again;
    case Result::Exhausted:
        return "Too many wrong verification codes. " + again;
    case Result::Missing:
        break;
    }
    return "There is no valid verification code. " + again;
}

} // namespace localserver
