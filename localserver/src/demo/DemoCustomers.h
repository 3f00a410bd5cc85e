#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// The demo customers as their pages show them. Northwind's eight keep their
// ids and orders: O'Brien Hauling (own billing address, Net 30, rating A, the
// coordinator and the manager as sales reps, "Key accounts", three contacts
// of which one is for billing, two files), Prairie Grain Co-op (billing
// following the profile, Net 15, "Agriculture"), Lone Star Steel (own
// billing, Net 60, rating C, direct billing by mail only, "Industrial"),
// Great Lakes Paper (due on receipt, COD), 100% Organic Farms (no terms,
// blacklisted), Rocky Ridge Lumber (inactive) and two more. Blue Canyon
// keeps its two customers. Written once, after the other demo sets.
class DemoCustomers
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
