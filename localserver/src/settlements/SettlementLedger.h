#pragma once

#include "settlements/FuelAmount.h"
#include "settlements/SettlementCount.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class CompanyContext;
class RecordStore;
struct ListContext;

// A stored settlement is a ledger entry: with its figures it keeps what it
// counted them by, and every later count, tab and statement reads that
// (SettlementCount::DriverPay::ofSettlement, FuelAmount::ofSettlement), so
// that no later change of a company's switch or a payee's pay changes it.
// A driver's settlement keeps the pay method and values it was paid by
// ("payMethod", "payValue", "payValue2"); a driver's and an owner's keep
// the fuel rule ("fuelFeesExcluded", "fuelDiscountExcluded") and each fuel
// row as charged ("fuelCharged"). A carrier's and a staff user's count read
// only the items they hold and the paycheck they store.
class SettlementLedger
{
public:
    // The members that keep, with a settlement of `payee` counted by `pay`
    // and `fuel`, what it counted: `fuelRows` are the fuel-card
    // transactions it takes. Every road that writes a settlement stores
    // them with it.
    static nlohmann::json entry(SettlementCount::Payee payee, const SettlementCount::DriverPay &pay,
        const FuelAmount &fuel, const std::vector<nlohmann::json> &fuelRows);

    // Stored settlement `id` keeps what it is counted by as things stand:
    // its driver's pay, its company's fuel rule and the fuel rows it holds,
    // written as the service's own (the demo's settlements, those an
    // earlier build of the service posted).
    static void keep(
        RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t id);

    // Every stored settlement of a driver or an owner that keeps nothing
    // yet (posted by an earlier build) keeps it now; the number kept.
    static std::size_t keepUnkept(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
