#pragma once

#include "records/KindRules.h"

namespace localserver {

// The program's usage counters ("main/analytics"), on every road that
// writes them: a row is its writer's, counted now. The user and the time are
// the service's (the gate refuses a client's value); a user's write gets his
// own account and the service's clock.
class UsageKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
