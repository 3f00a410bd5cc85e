/*
 * Turns a settlement's pay and items into its stored figures: miles, paycheck, charges, fuel,
 * codes, tolls and total. The counting works on values handed to it, while recounting reads the
 * items linked to a stored settlement, counts them and writes the result back. It then lets the
 * carried balance follow the new total, and goes on to the owner's settlement paired with a
 * driver's. Legs can be priced from the pay in force, but a recount of a driver's settlement uses
 * the paychecks stored with its rows.
 */
#include "settlements/SettlementCount.h"

#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementBalance.h"
#include "settlements/SettlementKindRules.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace localserver {

using namespace driverpay;

namespace {

// The rows of `scope` linked to settlement `id` by `field` (some pay runs
// stored the id as text).
std::vector<nlohmann::json> settlementCountRows(RecordStore &store, const ListContext &context,
    const ListScope &scope, const char *field, std::int64_t id, std::vector<std::string> fields)
{
    // An owned kind that is not registered arrives as a null kind and counts as having no rows.
    if (!scope.kind)
        return {};
    ListRequest request;
    request.fields = std::move(fields);
    request.search = { { "$or",
        nlohmann::json::array({ { { field, { { "$eq", id } } } },
            { { field, { { "$eq", std::to_string(id) } } } } }) } };
    return queryRows(store, scope, request, context);
}

// The driver is tested first, and "type" matters only with one: an owner's settlement names the
// driver too. Whatever has neither driver nor carrier counts as staff.
SettlementCount::Payee settlementCountPayeeOf(const nlohmann::json &s)
{
    using Payee = SettlementCount::Payee;
    if (number(s, "driverId"))
        return text(s, "type") == "Owner" ? Payee::Owner : Payee::Driver;
    if (number(s, "carrierId"))
        return Payee::Carrier;
    return Payee::Staff;
}

} // namespace

// Halves round away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
double SettlementCount::cents(double value)
{
    return std::round(value * 100) / 100;
}

// Gross times percent is already the share in cents, so it is rounded there and divided once:
// 1234.56 at 80 gives 98764.8, rounded to 98765, which is 987.65.
double SettlementCount::ownerShare(double gross, double percent)
{
    return std::round(gross * percent) / 100;
}

std::string SettlementCount::methodName(const std::string &method)
{
    // The program's names of the methods, as its pay run names them.
    static const std::map<std::string, std::string> names { { "Miles", "Total Miles" },
        { "Percent", "Percent" }, { "FlatSalary", "Flat Salary" }, { "LoadedMiles", "Loaded Miles" },
        { "MovementFlat", "Movement Flat Rate" }, { "GuaranteedMiles", "Guaranteed Miles" } };
    // A method outside the list, "None" among them, yields an empty name.
    const auto found = names.find(method);
    return found == names.end() ? std::string() : found->second;
}

SettlementCount::DriverPay SettlementCount::DriverPay::of(const nlohmann::json &driver)
{
    return { text(driver, "payMethod", "None"), real(driver, "payValue", 0), real(driver, "payValue2", 0) };
}

// Reads back the keys kept() writes, so a recount uses the pay stored with the settlement,
// whatever the driver's record says by then.
SettlementCount::DriverPay SettlementCount::DriverPay::ofSettlement(const nlohmann::json &settlement)
{
    return { text(settlement, "payMethod", "None"), real(settlement, "payValue", 0),
        real(settlement, "payValue2", 0) };
}

nlohmann::json SettlementCount::DriverPay::kept() const
{
    return { { "payMethod", method }, { "payValue", value }, { "payValue2", value2 } };
}

// The preferences and payee fields the figures depend on, as pairs of kind and field. The array is
// static, so the returned span stays valid after the call.
std::span<const SettlementCount::Input> SettlementCount::inputs()
{
    static constexpr Input read[] { { "preferences", "SettlementsNotIncludeFuelFees" },
        { "preferences", "SettlementsFuelWithoutDiscount" }, { "drivers", "payMethod" },
        { "drivers", "payValue" }, { "drivers", "payValue2" }, { "drivers", "payValueOwner" },
        { "drivers", "fuelDiscountType" }, { "users", "flatPayment" } };
    return read;
}

// Prices one leg for the driver or, with asDriver false, for the second driver, whose pay sits
// under the "driver2" keys.
SettlementCount::Leg SettlementCount::legOf(const nlohmann::json &leg, bool asDriver, const DriverPay &pay)
{
    Leg out;
    out.distance = real(leg, "distance", 0);
    // Only "Empty" makes a leg empty; one without a status counts as loaded.
    out.loaded = text(leg, "status", "Loaded") != "Empty";
    out.gross = real(leg, "payUnit", 0);
    const std::string prefix = asDriver ? "driver" : "driver2";
    // A leg with a pay method of its own replaces the driver's pay as a whole. Its values are not
    // mixed with the driver's, so a missing one counts as 0.
    const std::int64_t own = number(leg, (prefix + "PayMethod").c_str());
    out.method = own > 0 ? payMethodKey(own) : pay.method;
    out.value = own > 0 ? real(leg, (prefix + "PayValue").c_str(), 0) : pay.value;
    out.value2 = own > 0 ? real(leg, (prefix + "PayValue2").c_str(), 0) : pay.value2;
    const std::string &legMethod = out.method;
    const double value = out.value, value2 = out.value2;
    double paycheck = 0;
    // With LoadedMiles at 0.60 and 0.30, 100 miles pay 60 loaded and 30 empty; Percent at 25 of a
    // gross of 1200 pays 300. FlatSalary and "None" match no branch and leave the leg at 0, as a
    // salary is added per settlement in count().
    if (legMethod == "Miles" || legMethod == "GuaranteedMiles")
        paycheck = value * out.distance;
    else if (legMethod == "LoadedMiles")
        paycheck = (out.loaded ? value : value2) * out.distance;
    else if (legMethod == "Percent")
        paycheck = value / 100 * out.gross;
    else if (legMethod == "MovementFlat")
        paycheck = value;
    // Rounded per leg, so that the sum matches the amounts on the rows: two legs of 63.125 pay
    // 63.13 each and 126.26 together, not 126.25.
    out.paycheck = cents(paycheck);
    return out;
}

// The meaning of fixedPaycheck depends on the payee: the salary of a FlatSalary driver, the
// owner's percentage, or the staff user's paycheck amount. Carriers and drivers paid by the leg do
// not use it for their paycheck.
SettlementCount::Figures SettlementCount::count(
    Payee payee, const DriverPay &pay, const Items &items, double fixedPaycheck)
{
    Figures f;
    double legsPay = 0, ownersPay = 0;
    for (const Leg &leg : items.legs) {
        (leg.loaded ? f.loaded : f.empty) += leg.distance;
        f.gross += leg.gross;
        legsPay += leg.paycheck;
        ownersPay += ownerShare(leg.gross, fixedPaycheck);
    }
    switch (payee) {
    case Payee::Driver:
        // Guaranteed miles pay each leg as miles do: the guarantee takes no
        // part in the paycheck, which is what its rows show.
        if (pay.method == "FlatSalary")
            f.paycheck = fixedPaycheck;
        else
            f.paycheck = cents(legsPay);
        break;
    case Payee::Owner:
        // What the rows show, added up as an accountant checks them.
        f.paycheck = cents(ownersPay);
        break;
    case Payee::Carrier:
        // A carrier is paid the sum of the legs' gross; the paychecks of the legs play no part.
        f.paycheck = f.gross;
        break;
    case Payee::Staff:
        f.paycheck = fixedPaycheck;
        break;
    }
    for (const auto &charge : items.charges) {
        // Any type other than the two named here, including a missing one, is added to the
        // earnings. Deductions are summed as they stand and subtracted only in record().
        const std::string type = text(charge, "type");
        (type == "Deduction" ? f.deductions : type == "Reimbursement" ? f.reimbursements : f.earnings)
            += real(charge, "rate", 0);
    }
    for (const auto &fuel : items.fuelCards)
        f.fuelCards += items.fuel.total(fuel);
    for (const auto &code : items.expressCodes)
        f.expressCodes += real(code, "amountUsed", 0) + real(code, "fee", 0);
    for (const auto &toll : items.tolls)
        f.tolls += real(toll, "amount", 0);
    return f;
}

// Rounds miles to thousandths and money to cents. The total is built from the unrounded sums and
// rounded once: a paycheck of 1000 with 50 earnings, 150 deductions and 1000 fuel gives -100, a
// debt to carry.
nlohmann::json SettlementCount::Figures::record(Payee payee) const
{
    const auto miles = [](double value) { return std::round(value * 1000) / 1000; };
    nlohmann::json out = { { "distanceLoaded", miles(loaded) }, { "distanceEmpty", miles(empty) },
        { "distanceTotal", miles(loaded + empty) }, { "paycheck", cents(paycheck) },
        { "driverChargesDeductions", cents(deductions) }, { "driverChargesReimbursements", cents(reimbursements) },
        { "driverChargesEarnings", cents(earnings) }, { "fuelCards", cents(fuelCards) },
        { "moneyCodes", cents(expressCodes) }, { "tolls", cents(tolls) },
        { "total",
            cents(paycheck + reimbursements + earnings - deductions - fuelCards - expressCodes - tolls) } };
    // These fields are dropped after the total is formed, so such items must not be handed in for
    // carriers or staff; recount() reads none for them.
    if (payee == Payee::Carrier || payee == Payee::Staff)
        for (const char *key : { "fuelCards", "moneyCodes", "tolls" })
            out.erase(key);
    if (payee == Payee::Staff)
        for (const char *key : { "distanceLoaded", "distanceEmpty", "distanceTotal" })
            out.erase(key);
    return out;
}

// Recounts from the records linked to the settlement, so items must be linked or unlinked before
// the call. A settlement that cannot be read is left alone.
void SettlementCount::recount(RecordStore &store, const ListContext &context, const std::string &tenant,
    std::int64_t id, const ChangeAuthor &author)
{
    const KindRegistry &kinds = store.kinds();
    const ListScope settlements { &kinds.get("settlements"), tenant, {}, 0 };
    const auto s = store.read(settlements, id, context);
    if (!s)
        return;
    const Payee payee = settlementCountPayeeOf(*s);
    const std::int64_t driver = number(*s, "driverId");
    const std::int64_t paired = number(*s, "pairedSettlementId");
    const auto scope = [&](const char *path) { return ListScope { &kinds.get(path), tenant, {}, 0 }; };
    const auto rows = [&](const ListScope &where, const char *field, std::vector<std::string> fields) {
        return settlementCountRows(store, context, where, field, id, std::move(fields));
    };
    Items items;
    DriverPay pay;
    // For staff and salaried drivers the stored paycheck is itself the input, so it comes out as
    // it went in, apart from rounding to cents.
    double fixed = real(*s, "paycheck", 0);
    if (payee == Payee::Driver || payee == Payee::Owner) {
        // Counted by the pay and the fuel rule it was posted by.
        pay = DriverPay::ofSettlement(*s);
        items.fuel = FuelAmount::ofSettlement(*s);
        // The legs are the driver's settlement's rows, each with the pay it
        // was booked at; an owner is paid his share of those of his pair.
        const std::int64_t legsOf = payee == Payee::Owner ? paired : id;
        for (const auto &row : settlementCountRows(store, context, scope("settlement-movements"), "settlementId",
                 legsOf, { "distance", "status", "type", "payUnit", "paycheck" }))
            items.legs.push_back({ real(row, "distance", 0),
                text(row, "status", text(row, "type", "Loaded")) != "Empty", real(row, "payUnit", 0),
                real(row, "paycheck", 0), {}, 0, 0 });
        // For an owner the fixed value is a percentage, not an amount, and replaces the stored
        // paycheck read above.
        if (payee == Payee::Owner)
            fixed = real(*s, "payValueOwner", 0);
        // A driver's and his owner's settlement share this charge list; the link to the settlement
        // tells their charges apart.
        const ListScope charges { kinds.findOwned(kinds.get("drivers"), "charges"), tenant, "drivers", driver };
        items.charges = rows(charges, "settlementID", { "type", "rate" });
        items.fuelCards = rows(
            scope("fuel-card-transactions"), "settlementId", { "id", "total", "amount", "fees", "discount" });
        items.expressCodes = rows(scope("express-codes"), "settlementId", { "amountUsed", "fee" });
        items.tolls = rows(scope("tolls"), "settlementId", { "amount" });
    } else if (payee == Payee::Carrier) {
        // A carrier's legs are read from the order movements themselves, and "payUnit" serves as
        // both gross and paycheck. The scope names no single order, since the legs are found by
        // their settlement link.
        const ListScope legs { kinds.findOwned(kinds.get("orders"), "movements"), tenant, {}, 0 };
        for (const auto &leg : rows(legs, "carrierSettlementId", { "distance", "status", "payUnit" }))
            items.legs.push_back({ real(leg, "distance", 0), text(leg, "status", "Loaded") != "Empty",
                real(leg, "payUnit", 0), real(leg, "payUnit", 0), {}, 0, 0 });
        items.charges = rows(scope("carrier-charges"), "settlementId", { "type", "rate" });
    } else {
        const ListScope charges { kinds.findOwned(kinds.get("users"), "charges"), tenant, "users",
            number(*s, "UserID") };
        items.charges = rows(charges, "settlementID", { "type", "rate" });
    }
    // The figures have to be stored before the balance is carried, because that step reads the
    // settlement again and would otherwise act on the old total.
    store.update(settlements, id, count(payee, pay, items, fixed).record(payee), context,
        SettlementKindRules::correcting(author, *settlements.kind));
    // The balance it carries follows its total, as the post carries it.
    SettlementBalance::carryCorrected(store, context, tenant, id, author);
    // The owner's share rests on the driver's legs, so his settlement is recounted after the
    // driver's. Requiring a driver here and an owner there ends the recursion after one step, even
    // though the two settlements name each other.
    if (payee == Payee::Driver && paired)
        if (const auto owner = store.read(settlements, paired, context);
            owner && settlementCountPayeeOf(*owner) == Payee::Owner)
            recount(store, context, tenant, paired, author);
}

} // namespace localserver
