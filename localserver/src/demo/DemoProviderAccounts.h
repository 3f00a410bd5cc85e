#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The companies' provider accounts beyond who bills their orders: the
// credentials of the billing providers, Blue Canyon's Canyon Fleet Leasing on
// Apex Capital (not connected), Northwind's e-mail accounts (General on the
// service's sender, Settlements on its own SMTP server, Invoicing on a
// connected Gmail account for Northwind Brokerage, Cora Coordinator's own
// Outlook account, not connected) and load-board accounts (Northwind Freight
// Lines: "DAT One", "Truckstop Main", "CHR Portal", "Uber Freight"; Northwind
// Brokerage: "DAT Brokerage", "Coyote", "Uber Freight Brokerage"). Written
// once, after the billing providers and the trucks.
class DemoProviderAccounts
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
