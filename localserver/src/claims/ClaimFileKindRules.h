#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a claim's files, on every write of one (the upload, the
// file's form, bulk writes):
// - values: a "type" other than None, RC, BOL, ClaimReport, ReleaseLetter,
//   Invoice and Other is refused (400).
class ClaimFileKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
