#pragma once

#include "records/KindRules.h"

namespace localserver {

// The part catalogue ("parts"), on every road that writes a part: a
// "category" is a category id ("2.5.6.": one to three groups of digits,
// each ending in a full stop; empty for none), a "warranty" a whole number
// of months from 0 to 65535, and "quantity", the sum of the part's stock,
// is the service's own (400).
class PartRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
