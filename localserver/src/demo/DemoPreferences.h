#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What Northwind's preferences window shows besides the settings of the
// sign-in demo: the rate confirmation sender (Northwind Freight Lines, 1500
// W Fulton St, Chicago IL 60607, with its instructions and agreement), the
// shop's tax items ("IL Sales Tax" for Freight Lines, "WI Sales Tax" for
// Brokerage) and Brokerage's shop accounts ("Brokerage Parts Sales" income,
// "Brokerage Parts Cost" and "Brokerage Parts Stock"). Written once, after
// the companies.
class DemoPreferences
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
