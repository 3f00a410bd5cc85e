#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace localserver {

// What the QuickBooks Online stand-in checks and fills in on the documents
// and items it keeps (Invoice, Bill, PurchaseOrder, Item), over the records
// of one realm by entity and Id:
// - a document's DocNumber is unique among the documents of its kind (6140);
//   an invoice or purchase order without one gets the next number;
// - every reference names a record the realm holds (2500): customers,
//   vendors, items, accounts, terms and tax codes; "-1", "0" or a text such
//   as "Vendor|3" are no Id;
// - a bill line on a bank, receivable or payable account is refused (2090,
//   the account's Id in the detail);
// - an invoice's TotalAmt is the sum of its lines and its Balance stays at
//   the total until it is marked paid (a test hook).
namespace qbodocuments {

using Entities = std::map<std::string, std::map<std::int64_t, nlohmann::json>>;

bool isDocument(const std::string &entity);
// Numbers a document that has none and refuses a number another holds.
void number(const Entities &entities, const std::string &entity, nlohmann::json &record);
// Throws QboFault for the first reference the realm lacks.
void checkReferences(const Entities &entities, const std::string &entity, const nlohmann::json &record);
// Sets an invoice's TotalAmt and its Balance: the total less what was paid
// of `previous` (the stored invoice an update changes, else null).
void total(const std::string &entity, nlohmann::json &record, const nlohmann::json &previous);

} // namespace qbodocuments
} // namespace localserver
