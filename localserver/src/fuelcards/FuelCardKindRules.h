#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a fuel card, on every write of one (its page, bulk writes,
// the drivers' and trucks' pages that hand it over):
// - values: a card number or an RFID tag that is not blank, once written
//   (400 "A fuel card needs a card number or an RFID."); a "provider" of
//   None, Comdata, Compass, EFS, FleetOne, TCS, QuikQ, LOVEs, PilotFlyJ,
//   Motive and Relay (400 unless the card holds it already: a client that
//   does not know a key sends it back as it came).
class FuelCardKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
