#pragma once

#include "records/KindRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

class Caller;

// The rules of an order's movement, on every write of one (its form, bulk
// writes, the actions that plan an order's legs):
// - rights: its gross pay needs "Orders: Edit Gross Pay", its distance (new
//   or changed) the right to edit distances, save the router's measure, a
//   driver's pay on it the right that reads it ("Drivers: View Financial
//   Data") with "Generate Settlements" or "Drivers: Edit Financial Data",
//   whatever road sets it (403);
// - locks: the legs of a Void or paid order no longer change, save what a
//   pay run books on them (409, the order's sentence); what a generated
//   settlement covers stays: the leg itself, the
//   drivers and carrier it pays, the gross pay, that driver's pay (409); only the first
//   leg's origin changes, and not once it is loaded (409);
// - values: the settlements it belongs to and their skip marks are the
//   service's, booked by posting a pay run (403); its record ids are ids
//   (0 is none), its gross pay, distance and tolls numbers of at least 0,
//   its "driverGroups" a list, kept as [{"id"}] (400).
class MovementKindRules : public KindRules
{
public:
    static constexpr int editDistanceRight = 194;
    static constexpr int settlementsRight = 111;
    static constexpr int orderEditRight = 31;
    static constexpr int driverPayViewRight = 191;
    static constexpr int driverPayEditRight = 192;

    // A pay run books its settlements on the legs it pays and sets their
    // pay, with the pay run's own right, whatever the state of their orders.
    static constexpr std::string_view postingOperation = "posting";
    static WriteOptions posting(const ChangeAuthor &author);
    // A road whose leg's distance is what MeasuredMiles::distance gave: the
    // router's measure, or the caller's own with the right to edit
    // distances. Every other rule of the leg runs.
    static constexpr std::string_view measuredOperation = "measured";
    // The dispatch's routes set the legs' miles, route and assets.
    static WriteOptions dispatching(const ChangeAuthor &author);
    // Another road that stores a measured distance, with the service's
    // fields it sets.
    static WriteOptions measured(const ChangeAuthor &author, std::vector<std::string_view> sets);
    // The service's own legs (an order's planned legs with its map's road
    // miles, a TONU's empty move, what a roll back gives back): no value of
    // a client's body, so neither the fields' rights nor the order's locks.
    static WriteOptions booking(const ChangeAuthor &author);

    // Whether the caller may set a driver's pay on a movement: he reads the
    // driver's pay (what he may not read he does not write, on no road), and
    // holds the pay run's right or the one that writes the driver's own pay.
    static bool mayChangeDriverPay(const Caller &caller);
    static constexpr const char *driverPayRefusal = "You have no right to change a driver's pay.";

    // Whether a settlement covers the role's pay on the movement.
    static bool settled(const nlohmann::json &movement, const char *settlement, const char *mark);

    // Each role's pay on the leg as its read answers it: the leg's own
    // method and values, else its driver's (0 for no driver), by the
    // leg's names ("driverPayMethod" ... "driver2PayValue2").
    static nlohmann::json driverPayAsRead(RecordStore &store, const std::string &tenantId,
        const nlohmann::json &movement, const ListContext &context);

    void check(KindWrite &write) override;
    // The roles' pay the read fills from the drivers, sent back as read.
    nlohmann::json readFills(RecordStore &store, const ListScope &scope, std::int64_t id,
        const nlohmann::json &body, const ListContext &context) const override;
};

} // namespace localserver
