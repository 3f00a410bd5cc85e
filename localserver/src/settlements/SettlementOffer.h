#pragma once

#include "records/RecordStore.h"
#include "settlements/RunOrderFilter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace localserver {

// What a pay run offers of its payee's items, and so what its post and a
// stored settlement's attach (as the pickers of its page offer them) may
// take: an item up to the cutoff, by the company's day of its date (a leg by
// the day it was delivered: a Chicago evening on the cutoff day is in the
// run although its UTC day is the next), and
//   movements: of an order of the run's invoicing company that its pay runs
//     pay (RunOrderFilter: the statuses, and not on hold unless "Include
//     Hold Orders");
//   charges: booked for the run's invoicing company (the company of the
//     charge's expense account, else its own; one of no company is any run's);
//   money-codes: not void, on no expense account or on one of the run's
//     invoicing company;
//   fuel-card-transactions and tolls of a driver: deducted from his pay or
//     his owner's (Drivers -> "Fuel cards deducted", "Tolls deducted" not
//     None: deducted());
// and, of a driver's settlement, only the items of the side it pays (a
// driver's pay run lists both sides, each item on its side: ownerSide).
// Whose item it is, whether it is settled and its skip mark are the road's
// own checks.
class SettlementOffer
{
public:
    // `settlement`: a stored settlement, or a run's facts in its fields
    // ("cutoffDate", "invoicingCompanyId", "driverId" or "carrierId" or
    // "UserID", "type" "Owner" for an owner's).
    SettlementOffer(
        RecordStore &store, const ListContext &context, std::string tenant, const nlohmann::json &settlement);

    // Empty when the settlement may take the item of that kind (the
    // settlement road's kinds: "movements", "charges",
    // "fuel-card-transactions", "money-codes", "tolls"); else why not, as the
    // end of a sentence naming the item ("is ..."). A leg names its order in
    // "orderId".
    std::string refusal(const std::string &kind, const nlohmann::json &item) const;
    // A leg's refusal, its order read already.
    std::string legRefusal(const nlohmann::json &leg, const nlohmann::json &order) const;
    // The same without the side: empty when the run offers the item to the
    // driver or to the owner.
    std::string runRefusal(const std::string &kind, const nlohmann::json &item) const;
    // The refusal's whole sentence, as every road that takes items says it.
    static std::string sentence(const std::string &kind, std::int64_t id, const std::string &refusal);

    // Whether a driver's item is the owner's to bear rather than the
    // driver's: a charge marked an owner charge, an express code, fuel-card
    // row or toll marked "Owner Charge", and, of a driver paid to an owner,
    // every fuel-card row or toll when the driver's fuel cards or tolls are
    // deducted from the owner ("Owner"). The run lists it on that side (an
    // owner's item of a driver paid to no owner counts in no total), its
    // post and a settlement of the other side refuse it.
    static bool ownerSide(const std::string &kind, const nlohmann::json &item, const nlohmann::json &driver);

    // Whether the driver's pay bears the driver's fuel-card rows ("fuel-card-
    // transactions") or tolls at all (Drivers -> "Fuel cards deducted",
    // "Tolls deducted" not None); express codes and charges always.
    static bool deducted(const std::string &kind, const nlohmann::json &driver);

    // A leg's rate as a settlement lists it: the rate of the order it moves
    // loaded; an empty leg carries no freight and so no rate.
    static double legRate(const nlohmann::json &leg, const nlohmann::json &order);

private:
    // The company's day of a stored date or time (TimeZone::dayOf).
    std::string dayOf(const std::string &value) const;
    std::string movementRefusal(const nlohmann::json &leg) const;
    std::string sideRefusal(bool toOwner) const;
    std::int64_t companyOfAccount(std::int64_t account) const;

    RecordStore &m_store;
    ListContext m_context;
    std::string m_tenant;
    std::string m_cutoff;
    std::int64_t m_company = 0;
    bool m_owner = false;
    bool m_driver = false;
    nlohmann::json m_driverRecord = nlohmann::json::object();
    mutable driverpay::RunOrderFilter m_runs;
    mutable std::map<std::int64_t, std::int64_t> m_accountCompanies;
};

} // namespace localserver
