#pragma once

#include "records/KindRules.h"

namespace localserver {

// The shop's service catalogue ("services"), on every road that writes it:
// a service has a name, a price of 0 or more and a description of at most
// 1024 characters (400); its price is set and changed only by who may
// approve work orders, whose page alone shows it (403: a new service of
// another user costs 0); a service on a work order stays (409).
class ServiceRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
