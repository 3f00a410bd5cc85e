#pragma once

#include "settlements/FuelAmount.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace localserver {

class RecordStore;
struct ChangeAuthor;
struct ListContext;

// How a settlement's figures are counted from the items it pays, the one
// count the pay run's post and every correction of a stored settlement
// run:
// - a driver's paycheck is the sum of his legs' pay, the pay its rows show,
//   each leg paid by its own pay method for the driver's role (or the
//   driver's; guaranteed miles pay a leg as miles do), save a flat salary
//   (the run's flat pay, kept as posted);
// - an owner's paycheck is the sum of his share (the settlement's percent)
//   of each of the driver's legs' gross pay, each share in cents as its row
//   shows it (the legs are the paired settlement's);
// - a carrier's paycheck is the gross pay of its legs; a staff member's is
//   the run's (or his page's correction);
// - charges count by type (a deduction, a reimbursement, else an earning),
//   fuel by what the driver is charged for it (FuelAmount), express codes by the amount used plus the fee,
//   tolls by their amount; the total is the paycheck with reimbursements
//   and earnings less deductions, fuel, codes and tolls.
class SettlementCount
{
public:
    enum class Payee { Driver, Owner, Carrier, Staff };

    // The pay facts of a driver (his record's), as his legs are paid.
    struct DriverPay
    {
        std::string method = "None";
        double value = 0;
        double value2 = 0;
        static DriverPay of(const nlohmann::json &driver);
        // The pay a stored settlement was posted by, kept with it (kept()):
        // a later change of the driver's pay changes no posted settlement.
        static DriverPay ofSettlement(const nlohmann::json &settlement);
        // The settlement's members that keep it.
        nlohmann::json kept() const;
    };

    // What the count reads besides the items a settlement holds (which are
    // held as settled): the switches of the settlement's company and the
    // payee's pay facts. A stored settlement keeps each as it was posted,
    // and every later count reads what it kept.
    struct Input
    {
        const char *kind; // "preferences" (a company's switch) or the payee's kind
        const char *name;
    };
    static std::span<const Input> inputs();

    // One leg as the settlement pays it: its miles, gross and pay, and the
    // pay method and values it was paid by.
    struct Leg
    {
        double distance = 0;
        bool loaded = true;
        double gross = 0;
        double paycheck = 0;
        std::string method = {};
        double value = 0;
        double value2 = 0;
    };

    struct Items
    {
        std::vector<Leg> legs;
        std::vector<nlohmann::json> charges, fuelCards, expressCodes, tolls;
        // How the fuel rows are charged: the settlement's company's rule
        // for its driver (a driver's and an owner's settlement).
        FuelAmount fuel;
    };

    struct Figures
    {
        double loaded = 0, empty = 0, gross = 0, paycheck = 0;
        double deductions = 0, reimbursements = 0, earnings = 0, fuelCards = 0, expressCodes = 0, tolls = 0;
        // The stored figures of a settlement of `payee`, in cents (miles to
        // the thousandth): a carrier's holds no fuel, codes or tolls, a
        // staff member's no miles either.
        nlohmann::json record(Payee payee) const;
    };

    // What the driver is paid for a leg in his role on it (driver or
    // co-driver): the leg's own pay method for the role, else the driver's.
    static Leg legOf(const nlohmann::json &leg, bool asDriver, const DriverPay &pay);

    // The figures of a settlement of `payee` holding `items`. A driver's
    // `pay` decides a flat salary; `fixedPaycheck` is
    // a flat salary's, a staff member's, and an owner's share in percent
    // for an owner.
    static Figures count(Payee payee, const DriverPay &pay, const Items &items, double fixedPaycheck);

    // Counts stored settlement `id` again from the items linked to it and
    // stores its figures (a driver's paired owner settlement follows).
    static void recount(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id, const ChangeAuthor &author);

    // A pay method's name on a settlement's row ("Total Miles"); empty for none.
    static std::string methodName(const std::string &method);
    static double cents(double value);
    // An owner's share of a leg, in cents as its row shows it: `percent` of
    // the leg's gross pay. The owner's paycheck is the sum of these.
    static double ownerShare(double gross, double percent);
};

} // namespace localserver
