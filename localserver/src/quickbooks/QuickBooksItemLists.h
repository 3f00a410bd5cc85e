#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

// The records of one kind the QuickBooks page offers for a company, as
// GET quickbooks/<kind>/<company> answers them: [{"id", "name", "qbListId"}]
// in id order, "qbListId" the record's link with that company ("" when it
// has none). The kinds and what names a row:
//   vendors, carriers, customers, staff (users), parts, services: the name
//   drivers: first and last name
//   accounts: the company's own accounts, by name
//   invoices: the company's orders in status Invoiced, by order number
//   settlements: the pay date and the payee
//   stock-orders: the invoice number (else the id) and the vendor
//   work-orders: the invoice number (else the id) and the customer
class QuickBooksItemLists
{
public:
    QuickBooksItemLists(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // Whether `kind` is one of the lists.
    static bool isList(const std::string &kind);
    // The list of `kind` for `company`; 404 for an unknown company.
    nlohmann::json list(const RecordTarget &target, const std::string &kind, std::int64_t company) const;

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
