#pragma once

#include "records/KindRules.h"

#include <array>
#include <string>
#include <string_view>

namespace localserver {

// The rules of an order's stop, on every write of one (the stop form, bulk
// writes, the stops a new order comes with, the dispatch and its roll back,
// a tender stop's appointment, clearing an order):
// - values: "type" and "status" are their key names, the priority is not
//   negative, a window or a visit does not end before it starts (400); the
//   links to an LTL order, a paired stop and a tender stop are the
//   service's (403);
// - locks: the stops of an Invoiced, Completed or closed order no longer
//   change; a Dispatched stop keeps its type and location; an LTL stop
//   changes on its own order, save for its dispatch and roll back (409);
// - steps: the dispatch sends a stop once; a roll back takes back the
//   latest dispatched stop of an order that runs (409);
// - rights: a stop's gross pay needs "Orders: Edit Gross Pay", dispatching
//   it or giving it an arrival or departure "Orders: Dispatch", a roll back
//   the roll back right (403);
// - figures: the order's own pickup and delivery stops move the order's
//   place and dates; its miles, places and totals follow its stops;
// - history: a changed arrival or departure adds "CheckInCheckOutTimeEdit".
class StopKindRules : public KindRules
{
public:
    static constexpr int dispatchRight = 55;
    // The key names of the client's stop types, in the order of their numbers.
    static constexpr std::array<const char *, 11> typeKeys = { "None", "Pickup", "Delivery", "SplitPickup",
        "SplitDrop", "LTLPickup", "LTLDelivery", "Stop", "OrderPickup", "OrderDelivery", "EmptyMove" };
    static constexpr std::string_view dispatchAction = "dispatch";
    static constexpr std::string_view rollBackAction = "roll-back";
    static constexpr std::string_view appointmentAction = "appointment";
    static constexpr std::string_view clearAction = "clear";

    // The dispatch of the order's stops, with all their rules.
    static WriteOptions dispatching(const ChangeAuthor &author);
    // Rolling back the latest dispatched stop.
    static WriteOptions rollingBack(const ChangeAuthor &author);
    // A tender stop's new appointment.
    static WriteOptions appointment(const ChangeAuthor &author);
    // Clearing or voiding an order sets its stops back whatever the order's
    // state: the action asks its own right of that state.
    static WriteOptions clearing(const ChangeAuthor &author);
    // Adding an LTL order books its pickup and delivery as stops linked to it.
    static WriteOptions linking(const ChangeAuthor &author);

    static bool isTypeKey(const std::string &key);
    static bool isStatusKey(const std::string &key);
    // Whether a stop of an order in this status may still be added or changed.
    static bool editableIn(const std::string &orderStatus);
    // Whether the stop went out to its driver (dispatched or checked in).
    static bool dispatched(const nlohmann::json &stop);

    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;

    // The order's place and dates after its own pickup or delivery stop (the
    // service's bookkeeping, without an author).
    static void followOrder(RecordStore &store, const ListScope &orders, std::int64_t orderId,
        const nlohmann::json &stop, const ListContext &context);
};

} // namespace localserver
