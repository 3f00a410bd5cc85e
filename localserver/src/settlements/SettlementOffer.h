#pragma once

#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

// What a stored settlement may still take of its payee's items, as the
// pickers of its page offer them: an item up to the settlement's cutoff
// (a leg by the day it was delivered), and
//   movements: of an order its pay runs pay (RunOrderFilter: the statuses,
//     and not on hold unless "Include Hold Orders");
//   charges: booked for the settlement's invoicing company, a driver's of
//     the side the settlement pays (owner charge or not);
//   fuel-card transactions and tolls: of the side the settlement pays;
//   money-codes: not void, of that side, on no expense account or on one of
//     the settlement's invoicing company.
// Whose item it is, whether it is settled and its skip mark are the road's
// own checks.
class SettlementOffer
{
public:
    SettlementOffer(
        RecordStore &store, const ListContext &context, std::string tenant, const nlohmann::json &settlement);

    // Empty when the settlement may take the item of that kind; else why
    // not, as the end of a sentence naming the item ("is ...").
    std::string refusal(const std::string &kind, const nlohmann::json &item) const;

private:
    std::string movementRefusal(const nlohmann::json &leg) const;
    std::string sideRefusal(bool toOwner) const;
    std::int64_t companyOfAccount(std::int64_t account) const;

    RecordStore &m_store;
    const ListContext &m_context;
    std::string m_tenant;
    std::string m_cutoff;
    std::int64_t m_company = 0;
    bool m_owner = false;
    bool m_driver = false;
};

} // namespace localserver
