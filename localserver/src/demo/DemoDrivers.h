#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo drivers as their pages show them: Northwind's Maria Lopez
// (company driver on total miles, truck 101, CDL A with H and N), James
// O'Connor (loaded miles, terminated, an escrow of 500), Aisha Khan
// (owner-operator paid to Khan Trucking LLC on percent, fuel cards on the
// owner), Tom Becker (lease-purchase on guaranteed miles, a coordinator
// unlike his truck's), Lena Novak (inactive, an active recurring charge),
// Samuel Reed (flat salary, payable frozen) and Dana Whitfield (movement flat
// rate, no truck), with tolls, tickets, claims, accidents, inspections,
// money codes, fuel-card transactions, charges, paid time off and two
// settlements among them; Blue Canyon's Rosa Vega. Written once, after the
// other demo sets.
class DemoDrivers
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
