#pragma once

#include "records/KindRules.h"

namespace localserver {

// Two parts that stand for each other ("part-cross-references"), on every
// road that writes a link (the part window's Cross Reference tab, a plain or
// bulk write): a link joins a part with another stored part, once (400,
// 409), and keeps its parts; it is kept from both sides, so that each part
// lists the other: storing or removing one side does the other too.
class PartCrossReferenceRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;
};

} // namespace localserver
