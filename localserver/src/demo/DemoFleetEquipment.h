#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's fleet equipment beyond the fleet's own story: highlight rules
// of the trucks' plate, form 2290 and liability dates and of the trailers'
// plates (truck 104 has one date in each band);
// the drop-and-hook yard "Fleet Yard D&H" and the plain "Fleet Street Lot"
// with trailers 5401-5403 standing there since 08:00 or 16:00 of today; a
// fuel-card transaction and a toll on no truck for the pickers. Written
// once, after the trucks; its meta key keeps the name databases seeded
// before hold.
class DemoFleetEquipment
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
