#pragma once

#include "records/KindRules.h"

#include <cstdint>
#include <optional>

namespace localserver {

// The rules of a vehicle inspection, on every write of one (its page, bulk
// writes):
// - values: a "type" of None, Outbound and Inbound, the fuel and DEF gauges
//   among their eighths, car keys from 0 to 3, sticker types among 0, 1, 3
//   and 4 (a value the record holds passes: a client that does not know a
//   key sends it back as it came), and an Inbound inspection's
//   "outboundInspectionId" naming another, Outbound, inspection (400);
// - locks: an Outbound inspection is linked to one Inbound inspection (409).
class VehicleInspectionKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;

    // The Inbound inspection that names the Outbound one; none when none does.
    static std::optional<nlohmann::json> inboundLinking(
        RecordStore &store, const ListScope &scope, const ListContext &context, std::int64_t outboundId);
};

} // namespace localserver
