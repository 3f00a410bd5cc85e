#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class RecordStore;
struct ListContext;

// Who a settlement pays and under what name:
// - the vendor a stored settlement pays: the one it names, as its posting
//   stored it or its page changed it; 0 for none. Its page, its NACHA file
//   and its QuickBooks bill all pay that one;
// - the vendor a settlement being posted pays: the one the pay run names,
//   else its payee's own pay-to (a driver's "payToId", an owner settlement's
//   "payToOwnerId", a staff user's "payToId"), else the vendor of the
//   payee's latest settlement that names one (a carrier's pay goes where it
//   went before); 0 for none;
// - the payee: the driver's, carrier's or staff user's name.
namespace settlementpayto {

std::int64_t paidVendorOf(const nlohmann::json &settlement);

std::int64_t vendorAtPosting(RecordStore &store, const ListContext &context, const std::string &tenantId,
    const nlohmann::json &settlement);

std::string payeeNameOf(RecordStore &store, const ListContext &context, const std::string &tenantId,
    const nlohmann::json &settlement);

} // namespace settlementpayto
} // namespace localserver
