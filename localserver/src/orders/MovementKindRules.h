#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an order's movement, on every write of one (its form, bulk
// writes, the actions that plan an order's legs):
// - rights: its gross pay needs "Orders: Edit Gross Pay", its distance the
//   right to edit distances, a driver's pay on it "Generate Settlements" or
//   "Orders: Edit" (403);
// - locks: what a generated settlement covers stays: the drivers and
//   carrier it pays, the gross pay, that driver's pay (409); only the first
//   leg's origin changes, and not once it is loaded (409);
// - values: the settlements it belongs to and their skip marks are the
//   service's, booked by posting a pay run (403); its record ids are ids
//   (0 is none), its gross pay and distance numbers, its "driverGroups" a
//   list, kept as [{"id"}] (400).
class MovementKindRules : public KindRules
{
public:
    static constexpr int editDistanceRight = 194;
    static constexpr int settlementsRight = 111;
    static constexpr int orderEditRight = 31;

    // A pay run books its settlements on the legs it pays and sets their
    // pay, with the pay run's own right.
    static WriteOptions posting(const ChangeAuthor &author);
    // The dispatch's routes set the legs' miles and assets.
    static WriteOptions dispatching(const ChangeAuthor &author);

    // Whether a settlement covers the role's pay on the movement.
    static bool settled(const nlohmann::json &movement, const char *settlement, const char *mark);

    void check(KindWrite &write) override;
};

} // namespace localserver
