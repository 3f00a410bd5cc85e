#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The QuickBooks settings of Northwind's and Blue Canyon's invoicing
// companies as their provider pages show them: Northwind Brokerage's bank
// account and invoice item (Online, not connected: it signs in from its
// page), NW Dedicated on QuickBooks Desktop with its own invoice memo,
// checks and driver pay account, Blue Canyon Logistics' bank account
// (Online sandbox). The shop's "Oil change" service is already in Northwind
// Freight Lines' QuickBooks, as its service item "Oil change".
class DemoQuickBooksProviders
{
public:
    static constexpr const char *oilChangeListId = "32";

    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
