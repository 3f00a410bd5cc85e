#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a location, on every write of one (its page, bulk writes,
// imports):
// - rights: setting "dropAndHook" to another value needs
//   LocationEditDropAndHook (403).
class LocationKindRules : public KindRules
{
public:
    static constexpr int dropAndHookRight = 199;

    void check(KindWrite &write) override;
};

} // namespace localserver
