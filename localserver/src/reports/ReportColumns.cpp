/*
 * Declares, for each report, which record fields its columns are drawn from, so that one table can
 * answer both what a column is and what a reader must be allowed to read to see it. Named source
 * lists are added together into larger ones, and reportColumnsTable() hangs them on the columns of
 * each report. reportColumns() builds that table at its first call and keeps it; reportColumnsOf()
 * looks a report up in it. From there column() finds a single column, and answers() flattens the
 * report into the mask of its rows.
 */
#include "reports/ReportColumns.h"

#include <initializer_list>

namespace localserver {
namespace {

using ReportColumnsSources = std::vector<ReportSource>;

// Joins two source lists into the list of a figure made from both. Repeats are kept, so a field
// named in both lists would give two equal entries in answers().
ReportColumnsSources operator+(ReportColumnsSources a, const ReportColumnsSources &b)
{
    // `a` is the caller's list copied, or a temporary moved in, so the shared constants below stay
    // as they are and a chain such as x + y + z grows one temporary.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One member of a table: drawn from its sources, or the report's own.
struct ReportColumnsMember
{
    const char *member;
    // A member of the tables below fills either `from` or `own`. One with neither would leave no
    // entry in answers() and no word on why.
    ReportColumnsSources from;
    std::string_view own = {};
};

// Appends the members to `columns` under one table name. It may be called again for the same
// table, as the released trailers do to add two columns. Repeated members are not looked for;
// column() would find the first.
void reportColumnsIn(std::vector<ReportColumn> &columns, const std::string &table,
    std::initializer_list<ReportColumnsMember> members)
{
    for (const ReportColumnsMember &m : members)
        columns.push_back({ table, m.member, m.from, m.own });
}

// What the reports show of the records they read.
namespace reportColumnsSource {
// Two fields make one column: a reader who may not read "lastName" loses the whole name, not half
// of it.
const ReportColumnsSources driverName = { { "drivers", "firstName" }, { "drivers", "lastName" } };
const ReportColumnsSources driverGroups = { { "drivers", "groupIds" }, { "driver-groups", "name" } };
const ReportColumnsSources truckUnit = { { "trucks", "unitNumber" } };
const ReportColumnsSources trailerUnit = { { "trailers", "unitNumber" } };
const ReportColumnsSources userName = { { "users", "name" } };
const ReportColumnsSources truckGroupColor = { { "trucks", "groupIds" }, { "truck-groups", "color" } };
// A leg's miles and what a leg is (loaded or empty, split or dropped).
const ReportColumnsSources legMiles = { { "movements", "distance" }, { "movements", "miles" } };
// Kept apart from the miles because some figures need only one of the two: "distance" needs no
// status, while a share of the order's rate needs both.
const ReportColumnsSources legLoaded = { { "movements", "status" } };
const ReportColumnsSources legPay = { { "movements", "payUnit" } };
// The status belongs here because the same miles are also split into empty and loaded ones. It
// therefore counts for every figure drawn from this list, "milesDrivenTotal" included.
const ReportColumnsSources stateMiles = { { "movements", "milesPerState" }, { "movements", "status" } };
// An order's revenue, shared among its legs by their loaded miles.
const ReportColumnsSources orderRate = { { "orders", "rate" } };
// Wider than `orderRate` by the order's charges. A reader barred from "orders/charges" still gets
// columns drawn from `orderRate` and `share`, such as "rate", but loses "total", "arpm" and
// "margin".
const ReportColumnsSources customerCharges = { { "orders", "rate" }, { "orders/charges", "rate" },
    { "orders/charges", "quantity" }, { "orders/charges", "customerCharge" } };
// These constants are initialised from top to bottom, so a list made of others has to stand below
// them; moved above `legMiles`, this one would read a list not yet built. It holds three sources,
// and with the four of `customerCharges` a revenue figure has seven.
const ReportColumnsSources share = legMiles + legLoaded;
// What a leg pays its drivers, by their pay methods, and their owners.
const ReportColumnsSources paychecks
    = { { "movements", "payUnit" }, { "movements", "driverPayMethod" }, { "movements", "driverPayValue" },
          { "movements", "driverPayValue2" }, { "movements", "driver2PayMethod" },
          { "movements", "driver2PayValue" }, { "movements", "driver2PayValue2" }, { "drivers", "payMethod" },
          { "drivers", "payValue" }, { "drivers", "payValue2" } };
// Starts from `paychecks`, so whoever may see an owner's paycheck may read the driver's as well.
// Ten sources become thirteen.
const ReportColumnsSources ownerPaychecks = paychecks
    + ReportColumnsSources { { "drivers", "payValueOwner" }, { "movements", "driverPayToOwnerId" },
          { "movements", "coDriverPayToOwnerId" } };
// What a truck costs besides its drivers' pay; "Driver": the part its drivers pay.
const ReportColumnsSources tolls = { { "tolls", "amount" }, { "tolls", "truckId" } };
// Only the drivers' part needs the settlement. A reader without "settlementId" keeps "tollsAll"
// but loses "tollsDriver" and "tollsNet", because the net would give the drivers' part away by
// subtraction. The express codes follow the same pattern.
const ReportColumnsSources tollsDriver = tolls + ReportColumnsSources { { "tolls", "settlementId" } };
const ReportColumnsSources codes
    = { { "express-codes", "amountUsed" }, { "express-codes", "fee" }, { "express-codes", "void" } };
const ReportColumnsSources codesDriver = codes + ReportColumnsSources { { "express-codes", "settlementId" } };
const ReportColumnsSources fuel
    = { { "fuel-card-transactions", "total" }, { "fuel-card-transactions", "unit" } };
// "paidByDriver" plays the part here that "settlementId" plays for tolls and codes: it is asked
// for only where the drivers' part shows, directly or in a net or a cost.
const ReportColumnsSources fuelDriver
    = fuel + ReportColumnsSources { { "fuel-card-transactions", "paidByDriver" } };
const ReportColumnsSources gallons
    = { { "fuel-card-transactions", "quantity" }, { "fuel-card-transactions", "unit" } };
// The state is added only for gallons told apart by state. Totals over all states use `gallons`,
// so a hidden state does not take them away.
const ReportColumnsSources stateGallons
    = gallons + ReportColumnsSources { { "fuel-card-transactions", "state" } };
const ReportColumnsSources driverCharges
    = { { "driver-charges", "rate" }, { "driver-charges", "type" }, { "driver-charges", "ownerCharge" } };
const ReportColumnsSources truckCharges = { { "trucks/charges", "rate" } };
const ReportColumnsSources maintenance = { { "maintenances", "amount" } };
// The sum of every cost list: 13 + 3 + 4 + 3 + 3 + 1 + 1 = 28 sources. One unreadable field among
// them takes "cost", "costPerMile" and "profit" away together. A new kind of cost has to be added
// here too, or those figures would reveal it to readers who may not see it.
const ReportColumnsSources costs
    = ownerPaychecks + tollsDriver + codesDriver + fuelDriver + driverCharges + truckCharges + maintenance;
// A driver's charges by their type.
const ReportColumnsSources charges = { { "driver-charges", "rate" }, { "driver-charges", "type" } };
} // namespace reportColumnsSource

// `own` keeps a view and not a copy, so it must point at text that lives as long as the program,
// as a literal does. The same holds for the report names below.
constexpr std::string_view idOfRow = "the id of the record the row is about";

// Builds the whole table, one block per report: name it, add its columns, set its totals, move it
// into the list. The blocks give each report its own `r`. A report added here is found by
// reportColumnsOf() with no other step, provided its name is not taken, since the first match
// wins.
std::vector<ReportColumns> reportColumnsTable()
{
    using namespace reportColumnsSource;
    std::vector<ReportColumns> reports;

    {
        // The rows stand directly in the result, hence the empty table name. "settlementId" is
        // drawn from three fields because a leg can be settled with its driver, co-driver or
        // carrier; all three must be readable for the column to show.
        ReportColumns r { "movements-history", {}, {} };
        reportColumnsIn(r.columns, "",
            { { "id", {}, idOfRow }, { "orderId", {}, idOfRow },
                { "loadNumber", { { "orders", "loadNumber" } } }, { "truckNumber", truckUnit },
                { "trailerNumber", trailerUnit }, { "driverName", driverName },
                { "coordinatorName", userName }, { "loaded", legLoaded }, { "distance", legMiles },
                { "drop", { { "movements", "splitDrop" }, { "orders/stops", "type" } } },
                { "startDate", { { "movements", "dateFrom" } } },
                { "originAddress", { { "movements", "origin" } } },
                { "endDate", { { "movements", "dateTo" } } },
                { "destinationAddress", { { "movements", "destination" } } },
                { "type", { { "orders/stops", "type" } } },
                { "settlementId",
                    { { "movements", "driverSettlementId" }, { "movements", "carrierSettlementId" },
                        { "movements", "coDriverSettlementId" } } } });
        // The first figure names no column and so is a count. The second points at the column ("",
        // "distance"); table and member must be spelled as in the columns above, or column() finds
        // nothing for it.
        r.totals = { { "Movements", "", "" }, { "Distance", "", "distance" } };
        reports.push_back(std::move(r));
    }
    {
        ReportColumns r { "trailer/drop", {}, {} };
        reportColumnsIn(r.columns, "",
            { { "ID", { { "trailer-drops", "trailerId" } } }, { "trailerUnitNumber", trailerUnit },
                { "daysIdle", { { "trailer-drops", "dropDate" } } },
                { "dropDate", { { "trailer-drops", "dropDate" } } },
                { "locationName", { { "locations", "name" } } }, { "city", { { "locations", "city" } } },
                { "state", { { "locations", "state" } } }, { "trailerType", { { "trailers", "type" } } },
                { "truckUnitNumber", truckUnit }, { "driverName", driverName },
                { "coordinatorName", { { "trailer-drops", "coordinator" } } },
                { "orderId", { { "trailer-drops", "orderId" } } },
                { "userName", { { "trailer-drops", "dropUser" } } } });
        // The average follows "daysIdle", which is drawn from "dropDate": a reader who may not
        // read the drop date gets neither the days nor their average.
        r.totals = { { "Drops", "", "" }, { "Average days idle", "", "daysIdle" } };
        reports.push_back(std::move(r));
    }
    // Two reports with the same columns, declared in one pass so that they cannot drift apart. The
    // second pass makes "trailer/unReleased".
    for (const bool released : { true, false }) {
        ReportColumns r { released ? "trailer/released" : "trailer/unReleased", {}, {} };
        reportColumnsIn(r.columns, "",
            { { "driverName", driverName }, { "coDriverName", driverName }, { "truckUnitNumber", truckUnit },
                { "trailerUnitNumber", trailerUnit }, { "type", { { "trailer-drops", "loaded" } } },
                { "locationName", { { "locations", "name" } } },
                { "locationAddress",
                    { { "locations", "address" }, { "locations", "city" }, { "locations", "state" } } },
                { "pickupDate", { { "orders", "pickupDate" } } },
                { "deliveryDate", { { "orders", "deliveryDate" } } } });
        // A trailer not yet released has no release date or user, so only the first report
        // declares these two columns.
        if (released)
            reportColumnsIn(r.columns, "",
                { { "dateReleased", { { "trailer-drops", "releasedAt" } } },
                    { "userReleased", { { "trailer-drops", "releasedBy" } } } });
        r.totals = { { "Trailers", "", "" } };
        reports.push_back(std::move(r));
    }
    {
        // The miles by state are the legs' (or the mileage file's), the
        // gallons the fuel cards'.
        ReportColumns r { "ifta", {}, {} };
        constexpr std::string_view notes = "the report's notes on what it could not count";
        constexpr std::string_view law = "the state's tax rate of the period, the law's";
        // The outer members are declared as the report's own. Drawn from fields, "fullReport"
        // would vanish as a whole with one unreadable field; this way the rows stay and lose only
        // the columns concerned.
        reportColumnsIn(r.columns, "",
            { { "errors", {}, notes }, { "warnings", {}, notes },
                { "fullReport", {}, "the report's rows" } });
        // The rows here hold rows themselves: "truckReport" is a member of each truck's row, and
        // its own columns are declared next under the path "fullReport/truckReport".
        reportColumnsIn(r.columns, "fullReport",
            { { "truckId", {}, idOfRow }, { "mpg", legMiles + gallons },
                { "truckReport", {}, "the truck's rows" } });
        // "taxableGallons" takes the gallons without their state, "boughtGallons" with it, and the
        // net and the tax need both sides: two sources of miles and three of gallons make five.
        // The tax rates come from no record and are shown to every reader of the report.
        reportColumnsIn(r.columns, "fullReport/truckReport",
            { { "state", stateMiles + stateGallons }, { "distanceDriven", stateMiles },
                { "taxableGallons", stateMiles + gallons }, { "boughtGallons", stateGallons },
                { "netTaxableGallons", stateMiles + stateGallons }, { "taxRate", {}, law },
                { "taxSurchargeRate", {}, law }, { "tax", stateMiles + stateGallons } });
        // The miles and the tax are summed two levels down, so their table is the full path;
        // "truckReport" alone would match no column.
        r.totals = { { "Trucks", "", "" }, { "Miles", "fullReport/truckReport", "distanceDriven" },
            { "Tax", "fullReport/truckReport", "tax" } };
        reports.push_back(std::move(r));
    }
    {
        ReportColumns r { "mileage", {}, {} };
        reportColumnsIn(r.columns, "data",
            { { "truckUnitNumber", truckUnit }, { "state", stateMiles + stateGallons },
                { "totalMiles", stateMiles }, { "emptyMiles", stateMiles }, { "loadedMiles", stateMiles },
                { "gallons", stateGallons }, { "mpg", stateMiles + stateGallons },
                { "taxAmount", stateMiles } });
        // The totals sit beside "data" in the result object, so their table is empty. They span
        // all states, which is why the gallons here are `gallons` and not the by-state list used
        // in the rows.
        reportColumnsIn(r.columns, "",
            { { "data", {}, "the report's rows" }, { "milesDrivenTotal", stateMiles },
                { "emptyMilesTotal", stateMiles }, { "loadedMilesTotal", stateMiles },
                { "gallonsTotal", gallons }, { "mpgAverage", stateMiles + gallons },
                { "totalTaxAmount", stateMiles } });
        r.totals = { { "Rows", "", "" }, { "Miles", "", "milesDrivenTotal" } };
        reports.push_back(std::move(r));
    }
    {
        ReportColumns r { "toll", {}, {} };
        // A toll's driver groups may come from the driver or from the toll itself, so both origins
        // count. The list is shared by the two tables below and cannot differ between them.
        const ReportColumnsSources groups
            = driverGroups + ReportColumnsSources { { "tolls", "driverGroups" } };
        // Besides the user's name, the two fields that lead to that user are sources: a reader who
        // may not see who dispatches a truck or a driver must not learn it from this name.
        const ReportColumnsSources coordinator
            = userName + ReportColumnsSources { { "trucks", "dispatcherId" }, { "drivers", "dispatcherId" } };
        reportColumnsIn(r.columns, "fullReport",
            { { "date", { { "tolls", "transactionDate" } } },
                { "transponder", { { "tolls", "transponder" } } }, { "truckUnitNumber", truckUnit },
                { "driverName", driverName }, { "driverGroups", groups }, { "coordinatorName", coordinator },
                { "location", { { "tolls", "location" } } }, { "plaza", { { "tolls", "plaza" } } },
                { "agency", { { "tolls", "facilityAgency" } } }, { "amount", { { "tolls", "amount" } } } });
        reportColumnsIn(r.columns, "shortReport",
            { { "truckUnitNumber", truckUnit }, { "transponder", { { "tolls", "transponder" } } },
                { "driverName", driverName }, { "driverGroups", groups }, { "coordinatorName", coordinator },
                { "amount", { { "tolls", "amount" } } } });
        reportColumnsIn(r.columns, "",
            { { "fullReport", {}, "the report's rows" }, { "shortReport", {}, "the report's rows" },
                { "total", { { "tolls", "amount" } } } });
        // "Total" names the result's own member "total", not a column of "fullReport". It is drawn
        // from the same toll amount as the rows, so both are shown or hidden together.
        r.totals = { { "Transactions", "", "" }, { "Total", "", "total" } };
        reports.push_back(std::move(r));
    }
    {
        ReportColumns r { "dispatch", {}, {} };
        // The figures that all four tables of this report carry, written once. `figureList` below
        // holds its own copies, which the loop reads for each table.
        const std::initializer_list<ReportColumnsMember> figures = { { "rate", orderRate + share },
            { "total", customerCharges + share }, { "grossPay", legPay },
            { "distance",
                legMiles + ReportColumnsSources { { "orders", "orderTotalMiles" }, { "orders", "miles" } } },
            { "arpm", customerCharges + share }, { "margin", customerCharges + share + legPay } };
        const std::vector<ReportColumnsMember> figureList(figures);
        reportColumnsIn(r.columns, "topReports",
            { { "orderId", {}, idOfRow }, { "orderType", { { "orders", "type" } } },
                { "coordinatorName", userName }, { "truckUnitNumber", truckUnit },
                { "driverName", driverName }, { "coDriverName", driverName },
                { "originAddress",
                    { { "locations", "city" }, { "locations", "state" }, { "orders", "pickupCity" } } },
                { "destinationAddress",
                    { { "locations", "city" }, { "locations", "state" }, { "orders", "deliveryCity" } } },
                { "dateFrom", { { "orders", "pickupDate" } } },
                { "dateTo", { { "orders", "deliveryDate" } } } });
        reportColumnsIn(r.columns, "bottomFullReports",
            { { "truckUnitNumber", truckUnit }, { "driverName", driverName },
                { "coDriverName", driverName } });
        // "agpt" takes the truck's unit besides the revenue, making eight sources. It is declared
        // for the coordinators' rows alone, so column() finds it under no other table of this
        // report.
        reportColumnsIn(r.columns, "bottomShortReports",
            { { "coordinatorName", userName }, { "agpt", customerCharges + share + truckUnit } });
        // Each figure becomes one column per table, since column() matches table and member
        // together: "margin" of "topReports" and "margin" of "totalReport" are two entries. They
        // follow the tables' other columns, and their order does not matter for the lookup.
        for (const char *table : { "topReports", "bottomFullReports", "bottomShortReports", "totalReport" })
            for (const ReportColumnsMember &m : figureList)
                r.columns.push_back({ table, m.member, m.from, m.own });
        reportColumnsIn(r.columns, "",
            { { "topReports", {}, "the report's rows" }, { "bottomFullReports", {}, "the report's rows" },
                { "bottomShortReports", {}, "the report's rows" },
                { "totalReport", {}, "the report's sums" } });
        r.totals = { { "Orders total", "totalReport", "total" }, { "Gross pay", "totalReport", "grossPay" },
            { "Margin", "totalReport", "margin" } };
        reports.push_back(std::move(r));
    }
    {
        ReportColumns r { "driver/charge", {}, {} };
        // The charge code and the company each list the id beside the name, so the name is hidden
        // from a reader who may not read the link to it.
        reportColumnsIn(r.columns, "fullReport",
            { { "driverName", driverName }, { "driverGroups", driverGroups }, { "chargeId", {}, idOfRow },
                { "chargesCode", { { "driver-charges", "chargesCodeId" }, { "charges-codes", "name" } } },
                { "recurringChargeId", { { "driver-charges", "recurringChargeId" } } },
                { "settlementId", { { "driver-charges", "settlementID" } } },
                { "date", { { "driver-charges", "date" } } }, { "type", { { "driver-charges", "type" } } },
                { "subtype", { { "driver-charges", "subtype" } } },
                { "invoicingCompanyName",
                    { { "driver-charges", "invoicingCompanyName" }, { "driver-charges", "companyId" },
                        { "companies", "name" } } },
                { "expenceAccount",
                    { { "driver-charges", "expenseAccountName" }, { "driver-charges", "accountId" } } },
                { "rate", { { "driver-charges", "rate" } } },
                { "description", { { "driver-charges", "description" } } } });
        // The type decides which of the three sums a charge falls into, so it is a source of each
        // along with the rate. Without the right to read "type" a reader loses all three, here and
        // in "totals".
        reportColumnsIn(r.columns, "shortReport",
            { { "driverName", driverName }, { "driverGroups", driverGroups }, { "deduction", charges },
                { "reimbursement", charges }, { "earnings", charges } });
        reportColumnsIn(r.columns, "totals",
            { { "deductions", charges }, { "reimbursements", charges }, { "earnings", charges } });
        reportColumnsIn(r.columns, "",
            { { "fullReport", {}, "the report's rows" }, { "shortReport", {}, "the report's rows" },
                { "totals", {}, "the report's sums" } });
        // Summed from the "totals" object, whose members are plural; the rows of "shortReport"
        // have "deduction" and "reimbursement" instead, so the two tables are not interchangeable
        // here.
        r.totals = { { "Deductions", "totals", "deductions" },
            { "Reimbursements", "totals", "reimbursements" }, { "Earnings", "totals", "earnings" } };
        reports.push_back(std::move(r));
    }
    {
        ReportColumns r { "driver", {}, {} };
        // Revenue per mile needs the revenue and the miles it is shared by. Named once, it gives
        // the rows, the short rows and the totals the same seven sources.
        const ReportColumnsSources arpm = customerCharges + share;
        reportColumnsIn(r.columns, "fullReport",
            { { "driverName", driverName }, { "coDriverName", driverName }, { "truckUnitNumber", truckUnit },
                { "driverGroups", driverGroups }, { "orderId", {}, idOfRow }, { "movementId", {}, idOfRow },
                { "type", { { "orders", "type" } } }, { "locationFromName", { { "movements", "origin" } } },
                { "locationToName", { { "movements", "destination" } } },
                { "dateFrom", { { "movements", "dateFrom" } } }, { "dateTo", { { "movements", "dateTo" } } },
                { "payUnit", legPay }, { "distance", legMiles }, { "arpm", arpm } });
        reportColumnsIn(r.columns, "shortReport",
            { { "driverName", driverName }, { "coDriverName", driverName }, { "truckUnitNumber", truckUnit },
                { "driverGroups", driverGroups }, { "payUnit", legPay }, { "distance", legMiles },
                { "arpm", arpm } });
        reportColumnsIn(
            r.columns, "totalReport", { { "grossPay", legPay }, { "distance", legMiles }, { "arpm", arpm } });
        reportColumnsIn(r.columns, "",
            { { "fullReport", {}, "the report's rows" }, { "shortReport", {}, "the report's rows" },
                { "totalReport", {}, "the report's sums" } });
        r.totals = { { "Gross", "totalReport", "grossPay" }, { "Miles", "totalReport", "distance" } };
        reports.push_back(std::move(r));
    }
    {
        ReportColumns r { "truck", {}, {} };
        const ReportColumnsSources revenue = customerCharges + share;
        // "margin" in these rows is drawn from the revenue and the leg's pay, 7 + 1 = 8 sources.
        // In the sums below the same name rests on the owner paychecks, 7 + 13 = 20, so a reader
        // may see a leg's margin and not the truck's.
        reportColumnsIn(r.columns, "fullReport",
            { { "driverName", driverName }, { "coDriverName", driverName }, { "truckUnitNumber", truckUnit },
                { "driverGroups", driverGroups }, { "isTruckActive", { { "trucks", "active" } } },
                { "orderId", {}, idOfRow }, { "movementId", {}, idOfRow }, { "loaded", legLoaded },
                { "orderType", { { "orders", "type" } } }, { "splitDrop", { { "movements", "splitDrop" } } },
                { "origin", { { "movements", "origin" } } },
                { "destination", { { "movements", "destination" } } },
                { "dateFrom", { { "movements", "dateFrom" } } }, { "dateTo", { { "movements", "dateTo" } } },
                { "orderRate", orderRate + share }, { "grossPay", legPay }, { "margin", revenue + legPay },
                { "orderAccessorials", revenue }, { "orderTotal", revenue }, { "arpm", revenue },
                { "distance", legMiles }, { "paycheck", paychecks }, { "ownerPaycheck", ownerPaychecks },
                { "totalPaycheck", ownerPaychecks }, { "truckGroupColor", truckGroupColor } });
        // A truck's sums, and the fleet's.
        const std::initializer_list<ReportColumnsMember> sums = { { "rate", orderRate + share },
            { "grossPay", legPay }, { "margin", revenue + ownerPaychecks }, { "accessorials", revenue },
            { "orderTotal", revenue }, { "miles", legMiles }, { "loadedMiles", legMiles + legLoaded },
            { "emptyMiles", legMiles + legLoaded }, { "distance", legMiles }, { "arpm", revenue },
            { "tollsAll", tolls }, { "tollsDriver", tollsDriver }, { "tollsNet", tollsDriver },
            { "expressCodesAll", codes }, { "expressCodesDriver", codesDriver },
            { "expressCodesNet", codesDriver }, { "fuelCardsAll", fuel }, { "fuelCardsDriver", fuelDriver },
            { "fuelCardsNet", fuelDriver }, { "fuelGallons", gallons },
            { "milePerGallon", legMiles + gallons + ReportColumnsSources { { "trucks", "mpG" } } },
            { "fuelPerMile", fuelDriver + legMiles }, { "paycheck", paychecks },
            { "ownerPaycheck", ownerPaychecks }, { "totalPaycheck", ownerPaychecks },
            { "driverCharges", driverCharges }, { "ownerCharges", driverCharges },
            { "totalCharges", driverCharges }, { "truckCharges", truckCharges },
            { "maintenance", maintenance }, { "cost", costs }, { "costPerMile", costs + legMiles },
            { "profit", revenue + costs } };
        const std::vector<ReportColumnsMember> sumList(sums);
        // The same sums go into both tables, so a figure added to `sums` appears for each truck
        // and for the fleet with the same sources. The columns that identify a truck are added to
        // "shortReport" alone afterwards.
        for (const char *table : { "shortReport", "totalReport" })
            for (const ReportColumnsMember &m : sumList)
                r.columns.push_back({ table, m.member, m.from, m.own });
        reportColumnsIn(r.columns, "shortReport",
            { { "truckUnitNumber", truckUnit }, { "isTruckActive", { { "trucks", "active" } } },
                { "driverGroups", driverGroups }, { "truckGroupColor", truckGroupColor } });
        // The count exists only in the fleet's totals. Being the report's own, it has no source
        // and adds nothing to the mask, so "Trucks" in the summary does not depend on the reader's
        // rights to any field.
        reportColumnsIn(
            r.columns, "totalReport", { { "numOfTrucks", {}, "a count of the report's trucks" } });
        reportColumnsIn(r.columns, "",
            { { "fullReport", {}, "the report's rows" }, { "shortReport", {}, "the report's rows" },
                { "totalReport", {}, "the report's sums" } });
        // All three figures come from "totalReport", but their demands differ: the revenue needs 7
        // sources, the profit 7 + 28 = 35. A reader may therefore get the first without the
        // second.
        r.totals = { { "Trucks", "totalReport", "numOfTrucks" }, { "Revenue", "totalReport", "orderTotal" },
            { "Profit", "totalReport", "profit" } };
        reports.push_back(std::move(r));
    }
    return reports;
}

} // namespace

// Finds a column by table and member, both compared exactly, letter case included: "ID" of the
// trailer drops is not found as "id". The pointer leads into `columns` and holds only while that
// list is unchanged.
const ReportColumn *ReportColumns::column(std::string_view table, std::string_view member) const
{
    for (const ReportColumn &c : columns)
        if (c.table == table && c.member == member)
            return &c;
    return nullptr;
}

AnswerShape ReportColumns::answers() const
{
    AnswerShape shape;
    // One entry per source, not per column: "driverName" gives two, for the first and the last
    // name. A column of the report's own has an empty `from`, passes through the inner loop
    // without a turn and so leaves no entry.
    for (const ReportColumn &c : columns)
        for (const ReportSource &from : c.from)
            shape.drawn.push_back({ c.member, from.kind, from.field, {}, c.table, true });
    return shape;
}

const std::vector<ReportColumns> &reportColumns()
{
    // Built once, at the first call, even when several threads arrive together, and never changed
    // after. The source lists above must exist by then: a call from another file's static
    // initialiser could come before them, and whatever was built would be kept.
    static const std::vector<ReportColumns> table = reportColumnsTable();
    return table;
}

// Compares the name exactly, so "driver" does not match "driver/charge". The result points into
// the shared table; callers must not free it and have to check for nullptr before use.
const ReportColumns *reportColumnsOf(std::string_view report)
{
    for (const ReportColumns &r : reportColumns())
        if (r.report == report)
            return &r;
    return nullptr;
}

} // namespace localserver
