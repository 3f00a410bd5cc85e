#pragma once

#include "records/KindRules.h"

#include <string_view>

namespace localserver {

// The rules of an order, on every write of one (PUT orders/<id>, POST
// orders, bulk writes, imports, the actions):
// - steps: a new order is Unassigned or a Quote; a write changes the status
//   only from Quote to Unassigned or rolls a TONU order back, and marks
//   dispatched only an assigned order with a driver (OrderRules); the
//   dispatch of its stops and its roll back take an Assigned, In Progress
//   or Delivered order, with the dispatch or the roll back right;
// - locks: a Void or paid order no longer changes, by a plain write or an
//   action (action());
// - rights: a TONU order's roll back, the gross pay and the rate and billing
//   of an Invoiced or Completed order need their rights;
// - values: the key members hold their keys; its order and driver groups
//   are groups of the company, kept as [{"id", "name"}] (400); the miles
//   are the service's;
// - figures: its own pickup and delivery stops follow its shipper and
//   consignee, its miles, places and totals follow its stops and rate;
// - history: each write adds the entries OrderRules::historyOf() names.
class OrderKindRules : public KindRules
{
public:
    static constexpr int rollBackRight = 171;

    // An action on an order (invoicing, connecting, tracking, ...) checks
    // the steps and the rights it needs itself (its shape declares them)
    // and writes its own history; the order's locks hold for it as for a
    // plain write (a Void or paid order no longer changes), save what an
    // action books whatever the state (the job that will mail its invoice).
    static constexpr std::string_view actionOperation = "action";
    // Rolling an order back takes a Void one back to Unassigned: the one
    // action that changes a Void order.
    static constexpr std::string_view rollBackOperation = "rollback";
    static WriteOptions action(const ChangeAuthor &author, std::string_view operation = actionOperation);
    // The dispatch of its stops: from Assigned, In Progress or Delivered to
    // In Progress, with the order's locks, rights and history.
    static WriteOptions dispatching(const ChangeAuthor &author);
    // The roll back of its latest dispatched stop: back to Assigned or In
    // Progress, with the roll back right; the action writes its own line
    // of history.
    static WriteOptions rollingBack(const ChangeAuthor &author);
    // Approving a carrier's bid assigns an Unassigned order, rejecting the
    // approved one unassigns an Assigned order, under the order's locks and
    // the rights of the fields it changes (the bid's price becomes the
    // order's gross pay: "Orders: Edit Gross Pay"); the action writes its
    // own history.
    static constexpr std::string_view bidOperation = "bid";
    static WriteOptions biddingOn(const ChangeAuthor &author);
    // 403 for a change of an order's miles (what the service counts from
    // its stops): a stored order's miles sent back as read are no change.
    // A value outside the field's domain is refused as such first.
    static void requireMilesUnchanged(
        const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &stored);

    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;

    // The order's own pickup and delivery stops after its shipper and
    // consignee (the service's bookkeeping, without an author).
    static void followStops(const KindWrite &write, const nlohmann::json &order);
    // Its miles, places and totals (OrderMiles, OrderPlaces, OrderTotals).
    static void recount(
        RecordStore &store, const ListScope &orders, std::int64_t id, const ListContext &context);
};

} // namespace localserver
