#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a ticket, on every write of one:
// - values: its status and court result among their keys, a state code, an
//   amount of 0 or more (400).
class TicketKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
