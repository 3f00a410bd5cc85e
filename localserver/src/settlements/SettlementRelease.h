#pragma once

namespace localserver {

struct KindWrite;

// What the deletion of a stored settlement does before its row goes, on
// every road that deletes one, in the deletion's transaction:
// - every item it pays is open again: its legs (as driver, co-driver or
//   carrier), fuel-card transactions, express codes, tolls and charges, and
//   the rows it kept of its legs are removed;
// - the balance it carried to the payee's next settlement goes with it,
//   unless that settlement took it: then the deletion is refused (409),
//   naming the settlement to delete first;
// - a driver's settlement takes its owner's settlement with it (the owner
//   is paid a share of the driver's legs); the owner's alone is refused
//   (409), naming the driver's settlement.
class SettlementRelease
{
public:
    static void before(const KindWrite &write);
};

} // namespace localserver
