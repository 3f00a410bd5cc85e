#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a trailer drop ("trailer-drops"), on every write of one:
// - keys: the trailer and the location are the company's (400);
// - the service's: who dropped the trailer ("dropUser", the author's name
//   on a new drop); a write that names another is refused (403); a new
//   drop without a "dropDate" is dropped now.
class TrailerDropKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
