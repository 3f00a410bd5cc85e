#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of the comments on records ("comments" under every kind that
// keeps them), on every write of one (its tab, bulk writes):
// - values: a "score" that is a whole number from 0 to 10 (400);
// - rights: an alert comment is changed or deleted by its author or an
//   administrator alone (403).
class CommentKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
