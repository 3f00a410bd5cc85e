#include "gate/Caller.h"

#include "auth/AccountStore.h"
#include "gate/RightsTable.h"
#include "tokens/TokenPair.h"
#include "users/StaffAccounts.h"

#include <algorithm>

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
        const auto anyOf = gate::eitherRights(right);
        return std::any_of(anyOf.begin(), anyOf.end(), [this](int one) { return holds(one); });
    }
    return StaffAccounts::hasRight(m_rights, right);
}

const Caller &Caller::current()
{
    static const Caller serviceCaller = service();
    return callerOfThisThread ? *callerOfThisThread : serviceCaller;
}

Caller::Scope::Scope(const Caller &caller)
    : m_previous(callerOfThisThread)
{
    callerOfThisThread = &caller;
}

Caller::Scope::~Scope()
{
    callerOfThisThread = m_previous;
}

} // namespace localserver
