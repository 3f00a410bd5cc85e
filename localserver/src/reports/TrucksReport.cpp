/*
 * Works out what trucks earned and cost in a period, from the order legs they ran. The work first
 * reads the legs, making a detail row of each and adding it to its truck's running sums. Then it
 * fetches each kind of cost with one grouped query and looks the amounts up by id. The figures of
 * a truck become a row and are added to the fleet's totals, from which the fleet's ratios are
 * formed. The database lock is taken separately for the two reading stages, with a check for a
 * stopped job between them.
 */
#include "reports/TrucksReport.h"

#include "database/CompanyDays.h"
#include "http/HttpError.h"
#include "jobs/JobQueue.h"
#include "reports/DispatchReport.h"
#include "reports/FuelGallons.h"
#include "reports/RateShare.h"
#include "settlements/SettlementCount.h"

#include <cstdio>
#include <map>
#include <vector>

namespace localserver::reports {
namespace {

nlohmann::json trucksReportTextOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.text(column));
}

// Gives 0 for a divisor of 0 or less, so a truck with no miles or gallons shows 0 and no infinite
// or undefined number reaches the JSON.
double ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// Sums grouped by a record id (the first column) over one table in the
// period: ?1 tenant, ?2 and ?3 the period's days; `count` sums per id.
std::map<std::int64_t, std::vector<double>> sums(Database &db, const std::string &sql,
    const std::string &tenant, const std::optional<std::string> &from, const std::optional<std::string> &to,
    int count, const std::string &zone)
{
    std::map<std::int64_t, std::vector<double>> out;
    Statement s = db.prepare(sql);
    s.bind(1, tenant);
    // An open side becomes the widest day, so the queries can bound both sides whether or not
    // dates were given. Both numbers are bound without a test, so a query passed here must name ?2
    // and ?3, even if only to compare them with each other.
    s.bind(2, from.value_or(std::string("0000-01-01")));
    s.bind(3, to.value_or(std::string("9999-12-31")));
    if (sql.find("?4") != std::string::npos)
        s.bind(4, zone);
    while (s.step()) {
        if (s.isNull(0))
            continue;
        std::vector<double> values;
        // Column 1 lands at index 0, so the indexes given to part() are one less than the column
        // numbers. A sum over no matching rows is NULL and becomes 0.
        for (int i = 1; i <= count; ++i)
            values.push_back(s.isNull(i) ? 0.0 : s.real(i));
        out[s.integer(0)] = std::move(values);
    }
    return out;
}

// A truck without tolls, for example, has no entry in that map and reads as 0 here, so callers
// need no test of their own.
double part(const std::map<std::int64_t, std::vector<double>> &sums, std::int64_t id, std::size_t index)
{
    const auto found = sums.find(id);
    return found == sums.end() || index >= found->second.size() ? 0.0 : found->second[index];
}

// The running sums of a truck's legs. Unit, colour, groups and driver are set once, by its first
// leg. Miles equals loaded plus empty, as each leg adds to one of the two.
struct Truck
{
    std::int64_t id = 0;
    nlohmann::json unit, active, driverGroups, color;
    std::int64_t driver = 0;
    double rate = 0, accessorials = 0, orderTotal = 0, grossPay = 0, paycheck = 0, ownerPaycheck = 0;
    double miles = 0, loaded = 0, empty = 0;
};

// The figures copied into the fleet's totals. Each name must match a key of the per-truck figures:
// a name missing there would come out as 0 without an error.
const char *trucksReportKeys[] = { "rate", "grossPay", "margin", "accessorials", "orderTotal", "miles",
    "loadedMiles", "emptyMiles", "tollsAll", "tollsDriver", "tollsNet", "expressCodesAll",
    "expressCodesDriver", "expressCodesNet", "fuelCardsAll", "fuelCardsDriver", "fuelCardsNet", "fuelGallons",
    "paycheck", "ownerPaycheck", "totalPaycheck", "driverCharges", "ownerCharges", "totalCharges",
    "truckCharges", "maintenance", "cost", "profit" };

// What a leg of the report's query pays: its driver and co-driver, each as
// a settlement pays the leg in that role, and the owners their pay goes to
// their percent of its gross pay.
struct LegPaychecks
{
    double drivers = 0;
    double owners = 0;
};

// Reads by column number from the report's main query, so a column inserted in that SELECT moves
// the numbers here and in the loop that calls this.
LegPaychecks legPaychecks(const Statement &s)
{
    const auto value
        = [&](int column) { return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.real(column)); };
    const auto text
        = [&](int column) { return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.text(column)); };
    // The leg is rebuilt in the shape the settlement code reads, so that the report and a
    // settlement share one calculation. A missing status counts as loaded.
    const nlohmann::json leg = { { "distance", s.real(19) },
        { "status", s.isNull(9) ? nlohmann::json("Loaded") : nlohmann::json(s.text(9)) },
        { "payUnit", s.real(18) },
        { "driverPayMethod", s.isNull(24) ? nlohmann::json() : nlohmann::json(s.integer(24)) },
        { "driverPayValue", value(25) }, { "driverPayValue2", value(26) },
        { "driver2PayMethod", s.isNull(27) ? nlohmann::json() : nlohmann::json(s.integer(27)) },
        { "driver2PayValue", value(28) }, { "driver2PayValue2", value(29) } };
    LegPaychecks out;
    // The columns from `facts` on are a block of four: method, value, second value and owner's
    // percent. A leg with nobody in that role adds nothing.
    const auto add = [&](bool asDriver, int driverColumn, int facts, int toOwnerColumn) {
        if (s.isNull(driverColumn))
            return;
        const nlohmann::json driver = { { "payMethod", text(facts) }, { "payValue", value(facts + 1) },
            { "payValue2", value(facts + 2) } };
        const SettlementCount::Leg counted
            = SettlementCount::legOf(leg, asDriver, SettlementCount::DriverPay::of(driver));
        // The owner's share is taken from the gross, not from the paycheck, and is kept as a
        // separate sum. It arises only if the leg names an owner to pay; a missing percent is 0.
        out.drivers += counted.paycheck;
        if (!s.isNull(toOwnerColumn))
            out.owners
                += SettlementCount::ownerShare(counted.gross, s.isNull(facts + 3) ? 0 : s.real(facts + 3));
    };
    add(true, 22, 30, 21);
    add(false, 39, 34, 38);
    return out;
}

} // namespace

ReportWork trucks(const ReportScope &scope, const ReportInput &input)
{
    const std::string zone = scope.timeZone;
    // Both flags default to true: legs are dated by delivery, and the ids are trucks. With byTruck
    // false the ids are the orders' planning users, and trucks appear through the legs of those
    // orders.
    const bool byDelivery = input.flag("byDelivery", true);
    const bool byTruck = input.flag("byTruck", true);
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const std::int64_t company = input.id("companyId");
    const std::vector<std::string> ids = recordIds(input, "ids");
    const std::string tenant = scope.tenantId;
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        // The ids travel as one JSON text in ?2, so their number doesn't change the SQL: 3 and 12
        // become ["3","12"], read back by json_each. An empty list matches no leg.
        nlohmann::json chosen = nlohmann::json::array();
        for (const std::string &id : ids)
            chosen.push_back(id);
        // The legs of the period, by the day of their delivery or pickup.
        auto periodTest = [&](const std::string &alias) {
            // The same test is used twice, for the legs themselves and for choosing the orders
            // whose miles are summed. Both uses share ?3, ?4 and ?6, so they cover the same
            // period.
            const std::string day = alias + (byDelivery ? ".\"dateTo\"" : ".\"dateFrom\"");
            std::string test;
            if (from)
                test += companyDayFrom(day, 3, 6);
            if (to)
                test += companyDayTo(day, 4, 6);
            return test;
        };
        // The joins to orders and trucks are inner, so a leg without either is left out. Order
        // miles are summed over all legs of an order that has a leg in the period, even legs
        // outside it or run by another truck; otherwise the share of a truck that ran one of two
        // legs would be worked out from too few miles. The colour is the default group's, else
        // that of the first listed group.
        std::string sql
            = "SELECT m.\"truckId\", tr.\"unitNumber\", COALESCE(tr.active, 1), "
              "(SELECT g.color FROM rec_truck_groups g WHERE g.tenant_id = tr.tenant_id AND g.id = COALESCE("
              " tr.\"defaultGroupId\", (SELECT j.value FROM json_each(COALESCE(tr.\"groupIds\", '[]')) j "
              "LIMIT 1))), "
              "NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), ''), "
              "NULLIF(trim(COALESCE(c.\"firstName\", '') || ' ' || COALESCE(c.\"lastName\", '')), ''), "
              "(SELECT group_concat(name, ', ') FROM (SELECT g.name AS name FROM "
              " json_each(COALESCE(d.\"groupIds\", '[]')) j JOIN rec_driver_groups g "
              " ON g.id = j.value AND g.tenant_id = d.tenant_id ORDER BY g.name)), "
              "o.id, m.id, m.status, o.type, COALESCE(m.\"splitDrop\", 0), m.origin, m.destination, "
              "m.\"dateFrom\", m.\"dateTo\", COALESCE(o.rate, 0), "
              "(SELECT COALESCE(SUM(COALESCE(ch.rate, 0) * COALESCE(ch.quantity, 1)), 0) FROM rec_charges ch "
              " WHERE ch.tenant_id = o.tenant_id AND ch.\"ownerKind\" = 'orders' AND ch.\"ownerId\" = o.id "
              " AND COALESCE(ch.\"customerCharge\", 0) <> 0), "
              "COALESCE(m.\"payUnit\", 0), COALESCE(m.distance, m.miles, 0), "
              "om.miles, "
              "m.\"driverPayToOwnerId\", m.\"driverId\", om.loaded, "
              // What the leg pays its drivers: its own pay methods, else the
              // drivers' (SettlementCount::legOf), and their owners' percent.
              "m.\"driverPayMethod\", m.\"driverPayValue\", m.\"driverPayValue2\", "
              "m.\"driver2PayMethod\", m.\"driver2PayValue\", m.\"driver2PayValue2\", "
              "d.\"payMethod\", d.\"payValue\", d.\"payValue2\", d.\"payValueOwner\", "
              "c.\"payMethod\", c.\"payValue\", c.\"payValue2\", c.\"payValueOwner\", "
              "m.\"coDriverPayToOwnerId\", m.\"coDriverId\" "
              "FROM rec_movements m "
              "JOIN rec_orders o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id "
              "JOIN rec_trucks tr ON tr.id = m.\"truckId\" AND tr.tenant_id = m.tenant_id "
              // Each order's miles once, to share its revenue among its legs.
              "LEFT JOIN (SELECT \"ownerId\" AS orderId, SUM(COALESCE(distance, miles, 0)) AS miles, "
              " SUM("
            + loadedMilesSql("rec_movements")
            + ") AS loaded "
              " FROM rec_movements WHERE tenant_id = ?1 AND \"ownerKind\" = 'orders' "
              " AND \"ownerId\" IN (SELECT p.\"ownerId\" FROM rec_movements p WHERE p.tenant_id = ?1 "
              "  AND p.\"ownerKind\" = 'orders'"
            + periodTest("p")
            + ") GROUP BY \"ownerId\") om "
              " ON om.orderId = o.id "
              "LEFT JOIN rec_drivers d ON d.id = m.\"driverId\" AND d.tenant_id = m.tenant_id "
              "LEFT JOIN rec_drivers c ON c.id = m.\"coDriverId\" AND c.tenant_id = m.tenant_id "
              "WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders'";
        sql += byTruck ? " AND CAST(m.\"truckId\" AS TEXT) IN (SELECT value FROM json_each(?2))"
                       : " AND CAST(o.\"planningUserId\" AS TEXT) IN (SELECT value FROM json_each(?2))";
        sql += periodTest("m");
        // This is the company that invoices the order, while truckList() filters by the truck's
        // own company.
        if (company)
            sql += " AND o.\"invoicingCompanyId\" = ?5";
        // This order makes a truck's earliest leg the first one read, and puts the trucks in the
        // short report by unit number.
        sql += " ORDER BY tr.\"unitNumber\", m.\"dateFrom\", m.id";

        std::map<std::int64_t, Truck> trucks;
        std::vector<std::int64_t> order;
        nlohmann::json full = nlohmann::json::array();
        {
            auto guard = db.lock();
            Statement s = db.prepare(sql);
            s.bind(1, tenant);
            s.bind(2, chosen.dump());
            if (from)
                s.bind(3, *from);
            if (to)
                s.bind(4, *to);
            if (company)
                s.bind(5, company);
            if (from || to)
                s.bind(6, zone);
            while (s.step()) {
                const std::int64_t truckId = s.integer(0);
                const double miles = s.real(19);
                const double orderMiles = s.isNull(20) ? 0 : s.real(20);
                const bool loaded = s.isNull(9) || s.text(9) != "Empty";
                // The leg's part of the order's revenue, shared as its gross pay is.
                const double share
                    = rateShare(loaded ? miles : 0, s.isNull(23) ? 0 : s.real(23), miles, orderMiles);
                // One share scales both amounts: at 0.25, a rate of 2000 and charges of 400 give
                // this leg 500 and 100, or 600 of revenue. The pay is the leg's own and isn't
                // shared.
                const double rate = s.real(16) * share, accessorials = s.real(17) * share;
                const double pay = s.real(18);
                const LegPaychecks paid = legPaychecks(s);
                const std::string type = s.isNull(10) ? std::string() : s.text(10);
                auto [entry, added] = trucks.try_emplace(truckId);
                Truck &t = entry->second;
                if (added) {
                    t.id = truckId;
                    t.unit = trucksReportTextOrNull(s, 1);
                    t.active = s.integer(2) != 0;
                    t.color = trucksReportTextOrNull(s, 3);
                    t.driverGroups = trucksReportTextOrNull(s, 6);
                    t.driver = s.isNull(22) ? 0 : s.integer(22);
                    order.push_back(truckId);
                }
                t.rate += rate;
                t.accessorials += accessorials;
                t.orderTotal += rate + accessorials;
                t.grossPay += pay;
                t.paycheck += paid.drivers;
                t.ownerPaycheck += paid.owners;
                t.miles += miles;
                (loaded ? t.loaded : t.empty) += miles;
                // Margin in this row is revenue less the leg's gross pay, while the short report
                // takes off the computed paychecks. Order type is 1 for General, 2 for Suborder
                // and 0 for others.
                full.push_back({ { "driverName", trucksReportTextOrNull(s, 4) },
                    { "coDriverName", trucksReportTextOrNull(s, 5) }, { "truckUnitNumber", t.unit },
                    { "driverGroups", trucksReportTextOrNull(s, 6) }, { "isTruckActive", t.active },
                    { "orderId", s.integer(7) }, { "movementId", s.integer(8) }, { "loaded", loaded },
                    { "orderType",
                        type == "General"        ? 1
                            : type == "Suborder" ? 2
                                                 : 0 },
                    { "splitDrop", s.integer(11) != 0 }, { "origin", trucksReportTextOrNull(s, 12) },
                    { "destination", trucksReportTextOrNull(s, 13) },
                    { "dateFrom", trucksReportTextOrNull(s, 14) },
                    { "dateTo", trucksReportTextOrNull(s, 15) }, { "orderRate", rate }, { "grossPay", pay },
                    { "margin", rate + accessorials - pay }, { "orderAccessorials", accessorials },
                    { "orderTotal", rate + accessorials }, { "arpm", ratio(rate + accessorials, miles) },
                    { "distance", miles }, { "paycheck", paid.drivers }, { "ownerPaycheck", paid.owners },
                    { "totalPaycheck", paid.drivers + paid.owners }, { "truckGroupColor", t.color } });
            }
        }
        job.progress(50);
        if (!job.proceed())
            return std::nullopt;

        // What each truck cost in the period besides its drivers' pay, one
        // grouped sum per source for all trucks.
        std::map<std::string, double> all;
        double usedGallons = 0;
        nlohmann::json shortRows = nlohmann::json::array();
        {
            auto guard = db.lock();
            // The second sum covers tolls placed on a settlement, which the report treats as the
            // driver's part; the net is the difference. The CASE has no ELSE, so other tolls give
            // NULL, which SUM ignores.
            const std::map<std::int64_t, std::vector<double>> tolls = sums(db,
                "SELECT \"truckId\", SUM(amount), SUM(CASE WHEN \"settlementId\" IS NOT NULL THEN amount "
                "END) "
                "FROM rec_tolls WHERE tenant_id = ?1"
                    + companyDayFrom("\"transactionDate\"", 2, 4) + companyDayTo("\"transactionDate\"", 3, 4)
                    + " GROUP BY \"truckId\"",
                tenant, from, to, 2, zone);
            const std::map<std::int64_t, std::vector<double>> codes = sums(db,
                "SELECT \"truckId\", SUM(COALESCE(\"amountUsed\", 0) + COALESCE(fee, 0)), "
                "SUM(CASE WHEN \"settlementId\" IS NOT NULL THEN COALESCE(\"amountUsed\", 0) + COALESCE(fee, "
                "0) END) "
                "FROM rec_express_codes WHERE tenant_id = ?1 AND COALESCE(void, 0) = 0 "
                "AND 1"
                    + companyDayFrom("\"issuedDate\"", 2, 4) + companyDayTo("\"issuedDate\"", 3, 4)
                    + " GROUP BY \"truckId\"",
                tenant, from, to, 2, zone);
            // A credit (see fuelGallonsSql) returns its money and gallons.
            const std::string spent = "(CASE WHEN " + fuelCreditSql("f")
                + " THEN -ABS(COALESCE(f.total, 0)) "
                  "ELSE COALESCE(f.total, 0) END)";
            // Fuel is tied to a truck by unit number, so a transaction whose unit matches no truck
            // is left out. A credit counts as negative whichever sign it was stored with: 50 and
            // -50 both give -50.
            const std::map<std::int64_t, std::vector<double>> fuel = sums(db,
                "SELECT t.id, SUM(" + spent
                    + "), "
                      "SUM(CASE WHEN COALESCE(f.\"paidByDriver\", 0) <> 0 THEN "
                    + spent
                    + " END), "
                      // The gallons are the truck's own fuel, as the mileage report
                      // counts them; reefer fuel and other items are money only.
                      "SUM(CASE WHEN f.type = 'Fuel' THEN "
                    + fuelGallonsSql("f")
                    + " END) "
                      "FROM rec_fuel_card_transactions f "
                      "JOIN rec_trucks t ON t.tenant_id = f.tenant_id AND t.\"unitNumber\" = f.unit "
                      // The IFTA and mileage reports' fuel days, so the reports
                      // agree on a period's gallons.
                      "WHERE f.tenant_id = ?1"
                    + companyDayFrom("f.\"transactionDate\"", 2, 4)
                    + companyDayTo("f.\"transactionDate\"", 3, 4) + " GROUP BY t.id",
                tenant, from, to, 3, zone);
            // Keyed by driver, not by truck. The first sum holds deductions not marked as the
            // owner's and the second those that are; both are later taken off the truck's cost.
            // The dates are compared directly, so this query has no time zone parameter.
            const std::map<std::int64_t, std::vector<double>> driverCharges = sums(db,
                "SELECT \"ownerId\", SUM(CASE WHEN COALESCE(\"ownerCharge\", 0) = 0 THEN COALESCE(rate, 0) "
                "END), "
                "SUM(CASE WHEN COALESCE(\"ownerCharge\", 0) <> 0 THEN COALESCE(rate, 0) END) FROM "
                "rec_charges "
                "WHERE tenant_id = ?1 AND \"ownerKind\" = 'drivers' AND type = 'Deduction' "
                "AND date BETWEEN ?2 AND ?3 GROUP BY \"ownerId\"",
                tenant, from, to, 2, zone);
            const std::map<std::int64_t, std::vector<double>> truckCharges = sums(db,
                "SELECT \"ownerId\", SUM(COALESCE(rate, 0)) FROM rec_charges WHERE tenant_id = ?1 "
                "AND \"ownerKind\" = 'trucks' AND date BETWEEN ?2 AND ?3 GROUP BY \"ownerId\"",
                tenant, from, to, 1, zone);
            const std::map<std::int64_t, std::vector<double>> maintenances = sums(db,
                "SELECT \"truckId\", SUM(COALESCE(amount, 0)) FROM rec_maintenances WHERE tenant_id = ?1 "
                "AND 1"
                    + companyDayFrom("\"dateFrom\"", 2, 4) + companyDayTo("\"dateFrom\"", 3, 4)
                    + " GROUP BY \"truckId\"",
                tenant, from, to, 1, zone);
            // Each truck's own miles per gallon, for the gallons of a truck
            // that bought none in the period.
            const std::map<std::int64_t, std::vector<double>> ownMpg = sums(db,
                "SELECT id, COALESCE(\"mpG\", 0) FROM rec_trucks WHERE tenant_id = ?1 AND ?2 <= ?3", tenant,
                from, to, 1, zone);
            // Walks the trucks that had a leg in the period. One with costs alone gets no row, and
            // its costs enter no total.
            for (const std::int64_t id : order) {
                Truck &t = trucks[id];
                const double tollsAll = part(tolls, id, 0), tollsDriver = part(tolls, id, 1);
                const double codesAll = part(codes, id, 0), codesDriver = part(codes, id, 1);
                const double fuelAll = part(fuel, id, 0), fuelDriver = part(fuel, id, 1),
                             gallons = part(fuel, id, 2);
                // Looked up by the driver of the truck's first leg, not by the truck's id.
                const double driverPart = part(driverCharges, t.driver, 0),
                             ownerPart = part(driverCharges, t.driver, 1);
                const double truckCharge = part(truckCharges, id, 0), maintenance = part(maintenances, id, 0);
                const double paychecks = t.paycheck + t.ownerPaycheck;
                // The drivers' parts are taken out: with paychecks 1500, tolls 100 of which 40 are
                // the driver's, fuel 600 of which 100 are, a truck charge of 50, maintenance 200
                // and charges 80, the cost is 1500 + 60 + 500 + 50 + 200 - 80 = 2230. On revenue
                // of 3000 the profit is 770 and the margin 1500.
                const double cost = paychecks + (tollsAll - tollsDriver) + (codesAll - codesDriver)
                    + (fuelAll - fuelDriver) + truckCharge + maintenance - (driverPart + ownerPart);
                // Holds what can be summed over trucks. The ratios are kept out, because adding
                // them up would mean nothing.
                const std::map<std::string, double> figures = { { "rate", t.rate },
                    { "grossPay", t.grossPay }, { "margin", t.orderTotal - paychecks },
                    { "accessorials", t.accessorials }, { "orderTotal", t.orderTotal }, { "miles", t.miles },
                    { "loadedMiles", t.loaded }, { "emptyMiles", t.empty }, { "tollsAll", tollsAll },
                    { "tollsDriver", tollsDriver }, { "tollsNet", tollsAll - tollsDriver },
                    { "expressCodesAll", codesAll }, { "expressCodesDriver", codesDriver },
                    { "expressCodesNet", codesAll - codesDriver }, { "fuelCardsAll", fuelAll },
                    { "fuelCardsDriver", fuelDriver }, { "fuelCardsNet", fuelAll - fuelDriver },
                    { "fuelGallons", gallons }, { "paycheck", t.paycheck },
                    { "ownerPaycheck", t.ownerPaycheck }, { "totalPaycheck", paychecks },
                    { "driverCharges", driverPart }, { "ownerCharges", ownerPart },
                    { "totalCharges", driverPart + ownerPart }, { "truckCharges", truckCharge },
                    { "maintenance", maintenance }, { "cost", cost }, { "profit", t.orderTotal - cost } };
                nlohmann::json row = { { "truckUnitNumber", t.unit }, { "isTruckActive", t.active },
                    { "driverGroups", t.driverGroups }, { "truckGroupColor", t.color },
                    { "distance", t.miles }, { "arpm", ratio(t.orderTotal, t.miles) },
                    { "milePerGallon", ratio(t.miles, gallons) },
                    { "fuelPerMile", ratio(fuelAll - fuelDriver, t.miles) },
                    { "costPerMile", ratio(cost, t.miles) } };
                for (const auto &[key, value] : figures) {
                    row[key] = value;
                    all[key] += value;
                }
                // The gallons its miles took: those it bought, else at its own
                // miles per gallon, as the IFTA report counts a fleet's.
                const double mpg = part(ownMpg, id, 0);
                // A truck with 1100 miles that bought no fuel is taken to have used 1100 / 8 =
                // 137.5 gallons at 8 miles per gallon. A stored value below 1 counts as unset and
                // 5.5 is used, giving 200, which also avoids dividing by 0.
                usedGallons += gallons > 0 ? gallons : t.miles / (mpg >= 1 ? mpg : 5.5);
                shortRows.push_back(std::move(row));
            }
        }
        job.progress(80);
        if (!job.proceed())
            return std::nullopt;
        nlohmann::json total = { { "numOfTrucks", order.size() } };
        for (const char *key : trucksReportKeys)
            total[key] = all[key];
        // These ratios come from the sums, so long runs weigh more: 3000 over 1000 miles and 400
        // over 200 give 3400 / 1200 = 2.83, not the mean of 3 and 2. Miles per gallon includes the
        // estimated gallons, unlike a truck's own row, which uses the bought ones.
        total["arpm"] = ratio(all["orderTotal"], all["miles"]);
        total["milePerGallon"] = ratio(all["miles"], usedGallons);
        total["fuelPerMile"] = ratio(all["fuelCardsNet"], all["miles"]);
        total["costPerMile"] = ratio(all["cost"], all["miles"]);
        ReportOutcome outcome;
        outcome.title = "Trucks Report";
        outcome.period = from.value_or("...") + " - " + to.value_or("...");
        // Set by hand to the number of legs, because the rows are an object of three parts and not
        // one list. It must come before the detail rows are moved out of `full`.
        outcome.rowCount = full.size();
        char text[2][32];
        std::snprintf(text[0], sizeof text[0], "%.2f", all["orderTotal"]);
        std::snprintf(text[1], sizeof text[1], "%.2f", all["profit"]);
        outcome.totals
            = { { "Trucks", std::to_string(order.size()) }, { "Revenue", text[0] }, { "Profit", text[1] } };
        outcome.rows = { { "fullReport", std::move(full) }, { "shortReport", std::move(shortRows) },
            { "totalReport", std::move(total) } };
        return outcome;
    };
}

// Runs at once and not as a job. Without dates it gives the tenant's trucks, of one company if
// asked; with a date, only those with an order leg in that range.
nlohmann::json truckList(
    Database &db, const std::string &tenantId, const std::string &zone, const ReportInput &input)
{
    const bool byDelivery = input.flag("byDelivery", true);
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const std::int64_t company = input.id("companyId");
    const char *day = byDelivery ? "m.\"dateTo\"" : "m.\"dateFrom\"";
    std::string sql = "SELECT t.id, t.\"unitNumber\" FROM rec_trucks t WHERE t.tenant_id = ?1";
    if (company)
        sql += " AND t.\"companyId\" = ?2";
    // EXISTS lists a truck once however many legs it ran, where a join would repeat it.
    if (from || to) {
        sql += " AND EXISTS (SELECT 1 FROM rec_movements m WHERE m.tenant_id = t.tenant_id "
               "AND m.\"ownerKind\" = 'orders' AND m.\"truckId\" = t.id";
        if (from)
            sql += companyDayFrom(day, 3, 5);
        if (to)
            sql += companyDayTo(day, 4, 5);
        sql += ")";
    }
    sql += " ORDER BY t.\"unitNumber\", t.id";
    nlohmann::json list = nlohmann::json::array();
    auto guard = db.lock();
    Statement s = db.prepare(sql);
    s.bind(1, tenantId);
    if (company)
        s.bind(2, company);
    if (from)
        s.bind(3, *from);
    if (to)
        s.bind(4, *to);
    if (from || to)
        s.bind(5, zone);
    while (s.step())
        list.push_back({ { "id", s.integer(0) }, { "name", s.isNull(1) ? std::string() : s.text(1) } });
    return list;
}

} // namespace localserver::reports
