#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an order group, on every write of one (its page, bulk
// writes): groups are told apart by name, so a "name" that is blank is
// refused (400) like one a create leaves out.
class OrderGroupKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
