#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's shop work: the services "Oil change", "Brake inspection" and
// "Tire rotation", the Shop Warehouse's margin of 15, and three work orders:
// truck 101's open one (Shop Warehouse, an Oil Filter line and the
// Turbocharger TC-5003, an oil change by Shane Shop and a brake inspection by
// Owen Brooks and Shane Shop, with truck 101's multipoint inspection),
// trailer 5302's approved one for Lone Star Steel, exported to Freight
// Lines' QuickBooks as the invoice that company holds, and truck 102's one with
// its maintenance record. A second multipoint inspection (truck 102) is on no
// work order. Blue Canyon keeps the service "Trailer wash" and one work
// order of the Canyon Yard Stores (BC-WO-1). Written once, after the
// inspections and the staff.
class DemoWorkOrders
{
public:
    // The QuickBooks Id of WO-1002's invoice in Freight Lines' company.
    static constexpr const char *exportedInvoiceId = "62";

    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
