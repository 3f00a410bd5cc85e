#pragma once

namespace localserver {

class AccountStore;
class CompanyContext;
class RecordStore;

// The demo shop: two warehouses per company (Northwind's Main Warehouse run
// by Adam Admin and its Shop Warehouse by Shane Shop; Blue Canyon's Canyon
// Main Warehouse and Canyon Yard Stores run by Blake Canyon), parts with
// barcodes, their stock with and without serial numbers, and one stored
// transition order in each company. Written once, before the list records.
class DemoShop
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, const AccountStore &accounts);
};

} // namespace localserver
