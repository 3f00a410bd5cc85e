#pragma once

#include <cstdint>
#include <string>

namespace localserver {

class Database;

// How a driver's statement is printed, as Preferences -> Accounting of its
// invoicing company says (a company's own value, else the whole account's):
// the columns and figures each switch hides or shows. A carrier's or a staff
// user's statement reads none of them.
struct StatementPreferences
{
    bool hideEmptyMove = false;           // "Hide Empty Move": no empty legs
    bool hidePayMethod = false;           // "Hide Pay Method"
    bool showExpressCodeComments = false; // "Show Express Code Comments"
    bool hideTractor = false;             // "Hide Tractor": no truck column
    bool hideLoadNumber = false;          // "Hide Load Number"
    bool hideYearToDateGross = false;     // "Hide 'Year to Date Gross'"
    bool hideYearToDateNet = false;       // "Hide 'Year to Date Net'"
    bool hideCutoffDate = false;          // "Hide Cutoff Date"
    bool hideGrossPayAll = false;         // "Hide Gross pay for All drivers"
    bool hideGrossPayCompany = false;     // "Hide Gross pay for Company drivers"
    bool hideDistance = false;            // "Hide Distance"
    bool showOrderId = false;             // "Show Order ID"
    bool showArpm = false;                // "Show ARpM": owner operators and lease-purchase drivers
    bool showLoadedTrailer = false;       // "Show Loaded Trailer": the order's loaded trailer
    bool showEmptyTrailer = false;        // "Show Empty Trailer": the order's empty trailer
    bool locationsWithoutAddress = false; // "Locations without Address": city and state only
    bool showDriverName = false;          // "Show Driver Name": on an owner's statement
    bool showFuelDiscount = false;        // "Show fuel discounts": each fuel purchase's discount

    static StatementPreferences of(Database &db, const std::string &tenantId, std::int64_t companyId);
};

// A switch of Preferences -> Accounting: the company's own value, else the
// whole account's; off when neither is stored.
bool accountingSwitch(Database &db, const std::string &tenantId, const char *name, std::int64_t companyId);

} // namespace localserver
