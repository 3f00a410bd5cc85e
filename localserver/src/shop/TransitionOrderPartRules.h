#pragma once

#include "records/KindRules.h"

namespace localserver {

// The part lines of a transition order ("transition-order-parts"), on every
// road that writes one (the transition order window's paths, a plain or
// bulk write): a line names its order and keeps it, its part and its serial
// number; its quantity is above 0; a unit with a serial number is moved one
// at a time, out of a warehouse that holds it (400); an order keeps at
// least one line (409).
class TransitionOrderPartRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
