/*
 * Answers which rights a request's user holds and remembers, per thread, whose request is being
 * served. of() turns a session into a caller, an administrator into the same one the service uses;
 * a Scope makes a caller current until it ends, and current() falls back to the service's caller
 * outside one.
 */
#include "gate/Caller.h"

#include "auth/AccountStore.h"
#include "gate/RightsTable.h"
#include "tokens/TokenPair.h"
#include "users/StaffAccounts.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {
thread_local const Caller *callerOfThisThread = nullptr;
} // namespace

Caller Caller::service()
{
    Caller caller;
    caller.m_everything = true;
    return caller;
}

Caller Caller::anyone()
{
    return {};
}

Caller Caller::withRights(std::string rightsHex)
{
    Caller caller;
    caller.m_rights = std::move(rightsHex);
    return caller;
}

Caller Caller::of(const AccountStore &accounts, const Session &session)
{
    const auto member = accounts.membership(session.userId, session.tenantId);
    if (!member)
        return anyone();
    if (member->userType == StaffAccounts::administrator)
        return service();
    return withRights(member->rights);
}

bool Caller::holds(int right) const
{
    if (right == 0 || m_everything)
        return true;
    if (right >= gate::eitherRightBase) {
        // A number from this base up stands for a set of rights, and holding one of them is
        // enough.
        const auto anyOf = gate::eitherRights(right);
        return std::any_of(anyOf.begin(), anyOf.end(), [this](int one) { return holds(one); });
    }
    return StaffAccounts::hasRight(m_rights, right);
}

Caller Caller::alsoHolding(int right) const
{
    Caller caller = *this;
    if (right <= 0 || m_everything || right >= gate::eitherRightBase || holds(right))
        return caller;
    // Four rights share a digit, the lowest number in its highest bit. Adding right 5 to "8":
    // digit 1 is missing, so the text is padded to "80", then 0 | (8 >> 1) gives "84".
    const std::size_t digit = std::size_t(right / 4);
    if (caller.m_rights.size() <= digit)
        caller.m_rights.resize(digit + 1, '0');
    char &c = caller.m_rights[digit];
    const char lower = char(std::tolower(static_cast<unsigned char>(c)));
    const int value = (lower >= 'a' ? lower - 'a' + 10 : lower - '0') | (8 >> (right % 4));
    c = "0123456789abcdef"[value];
    return caller;
}

const Caller &Caller::current()
{
    static const Caller serviceCaller = service();
    return callerOfThisThread ? *callerOfThisThread : serviceCaller;
}

Caller::Scope::Scope(const Caller &caller)
    : m_previous(callerOfThisThread)
{
    // Only the address is kept: the caller must outlive the Scope, and nested Scopes must end in
    // reverse order on the same thread.
    callerOfThisThread = &caller;
}

Caller::Scope::~Scope()
{
    callerOfThisThread = m_previous;
}

} // namespace localserver
