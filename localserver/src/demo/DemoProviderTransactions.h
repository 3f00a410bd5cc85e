#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's purchases as the fuel-card providers reported them: one
// provider object per provider, kept whole, each behind a fuel-card
// transaction of the company named by its invoice: the cancelled Comdata
// credit "CD-48213C" (record "C1", Wet Hose, negative amounts, a driver
// name longer than Comdata's field), Fleet One "FO-30518" (products "7"
// Parts and "5", which Fleet One's list lacks), Relay "RL-88410" (a
// 16-character card), Motive "MT-1207" (two items), EFS "EFS-55120" (DSL,
// use type 1, through the SOAP connection) and "EFS-61207" (IMAP), Compass
// "CP-22190", Love's "LV-90311" and "LV-90312" (its object has "id" 0),
// TCS "TC-71002" (every value), Pilot Flying J "PJ-66093" (odometer as
// text) and QuikQ "QQ-40771" (state "il", a driver name with leading
// blanks). Written once, after the fuel cards.
class DemoProviderTransactions
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
