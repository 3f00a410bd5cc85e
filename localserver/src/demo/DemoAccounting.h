#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// Northwind's accounting records: the express-code providers "EFS Money
// Codes" and "Relay Lumper"; Maria Lopez's codes EC-7101 (void) and EC-7102
// (settled) on the EFS provider, wire code Comcheck and the money-codes
// account, and Relay code RL-3301 at a stop of NW-1001; Aisha Khan's tolls
// (one posted by a toll provider, one entered by hand); a chart of accounts
// of every class at Northwind Freight Lines ("Operating", "Receivables"
// linked to QuickBooks, "Payables", "Freight Revenue", "Parts Cost", "Parts
// Inventory", "Fuel" with its subaccount "Fuel - Reefer") and Northwind
// Brokerage ("Brokerage Operating", "Retained Earnings"); truck 101's
// maintenance MT-101-7 at Midway Truck Repair with a driver charge to Maria
// and a file; and two text messages to Maria, one failed. Written once,
// after the orders' stops.
class DemoAccounting
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
