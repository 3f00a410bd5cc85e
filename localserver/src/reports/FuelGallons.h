#pragma once

#include <string>

namespace localserver::reports {

// The gallons one fuel-card purchase adds to what a truck bought, as SQL over
// the rec_fuel_card_transactions row `row` (its alias): its quantity, but a
// credit (a provider's reversal of a purchase) returns its gallons. A credit
// is a row whose provider's record is marked cancelled (Comdata's
// "cancelFlag", read as the client reads it: true, a number other than 0, a
// text other than empty, "0" and "false"): its transaction keeps the
// unsigned figures its page shows (a row's figures are never below zero).
// Every report that sums gallons reads this.
std::string fuelGallonsSql(const std::string &row);

// Whether the row is such a credit, as SQL (1 or 0).
std::string fuelCreditSql(const std::string &row);

} // namespace localserver::reports
