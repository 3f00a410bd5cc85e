#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a trailer drop ("trailer-drops"), on every write of one:
// - keys: the trailer and the location are the company's (400);
// - the service's: who dropped the trailer ("dropUser", the author's name
//   on a new drop) and who took it away ("releasedBy", on its release); a
//   new drop without a "dropDate" is dropped now. No client writes a drop
//   (the kind declares no field writable): an empty move that drops or
//   picks up a trailer books it.
class TrailerDropKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
