#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo companies' diesel made to fit each truck's miles (Northwind's
// trucks and Blue Canyon's 701): on each day, in each state, a truck's fuel
// is what the miles of its legs that ended there that day take at its miles
// per gallon, so that the mileage, IFTA and trucks reports show each truck's
// miles per gallon in each state over any period of whole days. The named
// purchases of that day and state (Maria's, Dana's, the providers' ..., a
// credit counting off what it returns) are part of it: a past load's own
// purchase there ("NW-IF-") holds only the rest, and a live leg that ended
// before today buys the rest on the company's account ("NW-LF-" invoices,
// Blue Canyon's "BC-LF-"; nothing of it is held from a driver's pay: marked
// paid, as the past loads' older fuel is). Written once, after every other
// fuel-card transaction and before the stored settlements sum up theirs.
class DemoLiveFuel
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
