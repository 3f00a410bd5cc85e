#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a toll, on every write of one (its page, bulk writes,
// imports):
// - values: a "transponder" of at most 16 characters (400);
// - locks: a provider's toll keeps the provider's transaction and post
//   dates (409).
class TollKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
