#pragma once

#include "records/KindRules.h"

#include <string>

namespace localserver {

// The rules of a trailer, on every write of one (its page, bulk writes,
// imports):
// - values: a "type" that is empty or one of the 73 trailer type codes; a
//   "year" and a "weight" as a whole number or its text (stored as the
//   number; empty text is none) (400);
// - the dimension record it keeps is the service's to link: "dimensionId"
//   (and what a read adds, "truck" and "extraData") is left as it is.
class TrailerKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    // A deleted trailer's dimension record goes with it.
    void stored(const KindWrite &write) override;

    // The 73 trailer type codes.
    static bool isTrailerType(const std::string &code);
};

} // namespace localserver
