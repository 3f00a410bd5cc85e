#pragma once

#include "records/KindRules.h"

namespace localserver {

// Transition orders ("transition-orders"), on every road that writes one
// (the transition order window's save, a plain or bulk write): an order
// moves parts from one warehouse to another (400).
class TransitionOrderRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
