/*
 * Reports the charges booked to chosen drivers, line by line and summed by type, and lists the
 * drivers that can be chosen for this report or for the one on driver pay. Both entry points check
 * their input first and throw a 400 on an unknown word. Both build their SQL from optional
 * conditions: fixed filters use low placeholder numbers, while values of varying count collect in
 * a list and are bound from ?10 on in the order they were added. driverCharges() returns a closure
 * that reads under the database lock and formats the totals after it; reportDrivers() queries at
 * once.
 */
#include "reports/DriverChargesReport.h"

#include "database/CompanyDays.h"
#include "http/HttpError.h"
#include "jobs/JobQueue.h"
#include "reports/DispatchReport.h"

#include <cstdio>
#include <map>
#include <set>

namespace localserver::reports {
namespace {

// Keeps a missing text as null, apart from an empty one.
nlohmann::json driverChargesReportTextOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.text(column));
}

// An absent link stays null instead of turning into a number the client could take for an id.
nlohmann::json driverChargesReportKeyOrNull(const Statement &s, int column)
{
    return s.isNull(column) ? nlohmann::json() : nlohmann::json(s.integer(column));
}

// The charge subtypes the report filters by: a charge type with one of its
// subtypes, "Without" meaning a charge of that type without a subtype.
struct SubtypeKey
{
    // The word the client sends; it is matched exactly, including case.
    const char *key;
    const char *type;
    const char *subtype; // nullptr: none
};
// These pairs are the only ones the filter accepts. The table lasts for the whole run, so pointers
// to its entries can be kept in the report's closure.
constexpr SubtypeKey subtypeKeys[] = {
    { "DeductionWithout", "Deduction", nullptr },
    { "DeductionEscrow", "Deduction", "Escrow" },
    { "DeductionAdvance", "Deduction", "Advance" },
    { "ReimbursementWithout", "Reimbursement", nullptr },
    { "ReimbursementEscrow", "Reimbursement", "Escrow" },
    { "EarningsWithout", "Earnings", nullptr },
    { "EarningsAdvance", "Earnings", "Advance" },
};

// One unknown type refuses the whole request; an empty list passes and means no filter by type.
std::vector<std::string> driverChargesReportChargeTypes(const ReportInput &input, const std::string &name)
{
    std::vector<std::string> types = input.all(name);
    for (const std::string &type : types)
        if (type != "Deduction" && type != "Reimbursement" && type != "Earnings")
            throw HttpError::badRequest("\"" + name + "\" are Deduction, Reimbursement or Earnings.");
    return types;
}

// Returns pointers into subtypeKeys, not copies. An unknown key is a 400 and is not skipped, since
// skipping it could leave the list empty and so lift the filter.
std::vector<const SubtypeKey *> chargeSubtypes(const ReportInput &input, const std::string &name)
{
    std::vector<const SubtypeKey *> subtypes;
    for (const std::string &key : input.all(name)) {
        const SubtypeKey *found = nullptr;
        for (const SubtypeKey &k : subtypeKeys)
            if (key == k.key)
                found = &k;
        if (!found)
            throw HttpError::badRequest("\"" + key + "\" is no charge subtype.");
        subtypes.push_back(found);
    }
    return subtypes;
}

// The filter of charges by type and subtype, as SQL over the charge `c`;
// parameters from `first` on, appended to `binds`.
std::string chargeFilter(const std::vector<std::string> &types,
    const std::vector<const SubtypeKey *> &subtypes, int first, std::vector<std::string> &binds)
{
    // Both lists must hold when both are given: the type Deduction with the subtype key
    // EarningsAdvance selects nothing. Two empty lists add no SQL at all.
    std::string sql;
    if (!types.empty()) {
        sql += " AND c.type IN (";
        for (std::size_t i = 0; i < types.size(); ++i) {
            // The number is taken before the value is appended, so binds[i] belongs to placeholder
            // first + i, and callers must bind it there. With first at 10, the types Deduction and
            // Earnings take ?10 and ?11, and DeductionEscrow then takes ?12 for its type and ?13
            // for its subtype.
            sql += (i ? ", ?" : "?") + std::to_string(first + int(binds.size()));
            binds.push_back(types[i]);
        }
        sql += ")";
    }
    if (!subtypes.empty()) {
        // The subtypes are alternatives; the outer parentheses keep their ORs from loosening the
        // other conditions.
        sql += " AND (";
        for (std::size_t i = 0; i < subtypes.size(); ++i) {
            sql += i ? " OR " : "";
            sql += "(c.type = ?" + std::to_string(first + int(binds.size()));
            binds.push_back(subtypes[i]->type);
            if (subtypes[i]->subtype) {
                sql += " AND c.subtype = ?" + std::to_string(first + int(binds.size())) + ")";
                binds.push_back(subtypes[i]->subtype);
            } else {
                // A null, an empty and a literal 'None' subtype all count as none. This case adds
                // no second value, so the next placeholder follows the type's directly.
                sql += " AND COALESCE(NULLIF(c.subtype, ''), 'None') = 'None')";
            }
        }
        sql += ")";
    }
    return sql;
}

// Expects the driver table under the alias d. A driver with neither name gives null, and one with
// a single name gets no stray blank.
const char *driverName
    = "NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), '')";
// The groups are sorted in an inner query so that the joined text runs by name. Ids without a
// matching group of the same tenant drop out, and a driver in no group gives null.
const char *groupNames = "(SELECT group_concat(name, ', ') FROM (SELECT g.name AS name FROM "
                         "json_each(COALESCE(d.\"groupIds\", '[]')) j JOIN rec_driver_groups g "
                         "ON g.id = j.value AND g.tenant_id = d.tenant_id ORDER BY g.name))";

} // namespace

// The charges booked to the listed drivers in the period, with each
// driver's sums by type and the sums of the three types.
ReportWork driverCharges(const ReportScope &scope, const ReportInput &input)
{
    // Read before the closure is made, so that a wrong value fails the request itself and not the
    // later work.
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const std::int64_t code = input.id("chargesCode");
    const std::vector<std::string> types = driverChargesReportChargeTypes(input, "types");
    const std::vector<const SubtypeKey *> subtypes = chargeSubtypes(input, "subtypes");
    const std::vector<std::string> groups = recordIds(input, "driverGroupsIds");
    const std::vector<std::string> ids = recordIds(input, "ids");
    const std::string tenant = scope.tenantId;
    return [=](Database &db, JobContext &job) -> std::optional<ReportOutcome> {
        std::vector<std::string> binds;
        // The row loop below reads these columns by position, so a column added in the middle
        // shifts every index after it. The invoicing company is the name written on the charge,
        // else the company of its account, else the charge's own company. The join to the drivers
        // is an inner one: a charge whose driver record is absent is left out.
        std::string sql = std::string("SELECT c.\"ownerId\", ") + driverName + ", " + groupNames
            + ", c.id, cc.name, c.\"recurringChargeId\", c.\"settlementID\", c.date, c.type, "
              "COALESCE(NULLIF(c.subtype, ''), 'None'), "
              "COALESCE(NULLIF(c.\"invoicingCompanyName\", ''), ac.name, co.name), "
              "COALESCE(NULLIF(c.\"expenseAccountName\", ''), a.name), "
              "COALESCE(c.rate, 0), c.description "
              "FROM rec_charges c "
              "JOIN rec_drivers d ON d.id = c.\"ownerId\" AND d.tenant_id = c.tenant_id "
              "LEFT JOIN rec_charges_codes cc ON cc.id = c.\"chargesCodeId\" AND cc.tenant_id = c.tenant_id "
              "LEFT JOIN rec_companies co ON co.id = c.\"companyId\" AND co.tenant_id = c.tenant_id "
              "LEFT JOIN rec_accounts a ON a.id = c.\"accountId\" AND a.tenant_id = c.tenant_id "
              "LEFT JOIN rec_companies ac ON ac.id = a.\"companyId\" AND ac.tenant_id = c.tenant_id "
              "WHERE c.tenant_id = ?1 AND c.\"ownerKind\" = 'drivers' "
              "AND CAST(c.\"ownerId\" AS TEXT) IN (SELECT value FROM json_each(?2))";
        // Charge dates are compared as stored, without the company's zone; both ends of the period
        // are included.
        if (from)
            sql += " AND c.date >= ?3";
        if (to)
            sql += " AND c.date <= ?4";
        // Zero means that no charge code was chosen.
        if (code)
            sql += " AND c.\"chargesCodeId\" = ?5";
        // Belonging to one of the chosen groups is enough. The cast lets ids stored as numbers
        // match the strings in the bound array.
        if (!groups.empty())
            sql += " AND EXISTS (SELECT 1 FROM json_each(COALESCE(d.\"groupIds\", '[]')) j "
                   "WHERE CAST(j.value AS TEXT) IN (SELECT value FROM json_each(?6)))";
        // Starting at 10 keeps the varying values clear of the fixed placeholders ?1 to ?6.
        sql += chargeFilter(types, subtypes, 10, binds);
        // Column 2 is the driver's name. Drivers of the same name can have their charges
        // interleaved by date, which is why the sums go by id and not by a change of driver from
        // row to row.
        sql += " ORDER BY 2, c.date, c.id";

        nlohmann::json chosen = nlohmann::json::array(), chosenGroups = nlohmann::json::array();
        for (const std::string &id : ids)
            chosen.push_back(id);
        for (const std::string &id : groups)
            chosenGroups.push_back(id);
        struct Sums
        {
            nlohmann::json name, groups;
            double deduction = 0, reimbursement = 0, earnings = 0;
        };
        // The map finds a driver's sums by id, but its own order is by id too, so the name order
        // is kept in the list beside it.
        std::map<std::int64_t, Sums> byDriver;
        std::vector<std::int64_t> order; // drivers in name order
        Sums all;
        ReportOutcome outcome;
        outcome.title = "Driver Charges Report";
        outcome.period = from.value_or("...") + " - " + to.value_or("...");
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
            if (code)
                s.bind(5, code);
            if (!groups.empty())
                s.bind(6, chosenGroups.dump());
            // Repeats the numbering of chargeFilter: the first collected value goes to ?10.
            for (std::size_t i = 0; i < binds.size(); ++i)
                s.bind(int(10 + i), binds[i]);
            while (s.step()) {
                const std::int64_t driver = s.integer(0);
                const std::string type = s.text(8);
                const double rate = s.real(12);
                auto [entry, added] = byDriver.try_emplace(driver);
                // Names and groups are the same on each of a driver's rows, so the first row
                // supplies them.
                if (added) {
                    entry->second.name = driverChargesReportTextOrNull(s, 1);
                    entry->second.groups = driverChargesReportTextOrNull(s, 2);
                    order.push_back(driver);
                }
                // Each charge is added to its driver and to the grand total in one pass, so the
                // two agree. A type that is neither Earnings nor Reimbursement is counted as a
                // deduction.
                for (Sums *sums : { &entry->second, &all })
                    (type == "Earnings"               ? sums->earnings
                            : type == "Reimbursement" ? sums->reimbursement
                                                      : sums->deduction)
                        += rate;
                full.push_back({ { "driverName", driverChargesReportTextOrNull(s, 1) },
                    { "driverGroups", driverChargesReportTextOrNull(s, 2) }, { "chargeId", s.integer(3) },
                    { "chargesCode", driverChargesReportTextOrNull(s, 4) },
                    { "recurringChargeId", driverChargesReportKeyOrNull(s, 5) },
                    { "settlementId", driverChargesReportKeyOrNull(s, 6) },
                    { "date", driverChargesReportTextOrNull(s, 7) }, { "type", type },
                    { "subtype", s.text(9) },
                    { "invoicingCompanyName", driverChargesReportTextOrNull(s, 10) },
                    { "expenceAccount", driverChargesReportTextOrNull(s, 11) }, { "rate", rate },
                    { "description", driverChargesReportTextOrNull(s, 13) } });
            }
        }
        job.progress(70);
        // Stops without an outcome when the job is not to go on; the lock was already released at
        // the end of the block above.
        if (!job.proceed())
            return std::nullopt;
        nlohmann::json shortRows = nlohmann::json::array();
        for (const std::int64_t driver : order) {
            const Sums &sums = byDriver[driver];
            shortRows.push_back({ { "driverName", sums.name }, { "driverGroups", sums.groups },
                { "deduction", sums.deduction }, { "reimbursement", sums.reimbursement },
                { "earnings", sums.earnings } });
        }
        char text[3][32];
        std::snprintf(text[0], sizeof text[0], "%.2f", all.deduction);
        std::snprintf(text[1], sizeof text[1], "%.2f", all.reimbursement);
        std::snprintf(text[2], sizeof text[2], "%.2f", all.earnings);
        outcome.totals
            = { { "Deductions", text[0] }, { "Reimbursements", text[1] }, { "Earnings", text[2] } };
        // Has to come before full is moved into the rows below.
        outcome.rowCount = full.size();
        // These totals stay unrounded numbers, while outcome.totals holds the same sums as text
        // with two decimals.
        outcome.rows = { { "fullReport", std::move(full) }, { "shortReport", std::move(shortRows) },
            { "totals",
                { { "deductions", all.deduction }, { "reimbursements", all.reimbursement },
                    { "earnings", all.earnings } } } };
        return outcome;
    };
}

nlohmann::json reportDrivers(
    Database &db, const std::string &tenantId, const std::string &zone, const ReportInput &input)
{
    const std::string report = input.text("report");
    if (report != "charges" && report != "drivers")
        throw HttpError::badRequest("\"report\" is charges or drivers.");
    const auto from = input.date("dateFrom");
    const auto to = input.date("dateTo");
    const std::string type = input.text("type");
    if (!type.empty() && type != "Company" && type != "Owner" && type != "Lease")
        throw HttpError::badRequest("\"type\" is Company, Owner or Lease.");
    std::vector<std::string> binds;
    // The payee is the vendor under payToOwnerId and, only when that is null, the one under
    // payToId.
    std::string sql = std::string("SELECT d.id, ") + driverName
        + ", (SELECT v.name FROM rec_vendors v WHERE v.id = COALESCE(d.\"payToOwnerId\", d.\"payToId\") "
          "AND v.tenant_id = d.tenant_id) FROM rec_drivers d WHERE d.tenant_id = ?1";
    if (!type.empty())
        sql += " AND d.type = ?2";
    // Each report has its own test for a driver worth listing: here a charge that meets the
    // filters, below a leg of an order that does. EXISTS keeps a driver with many matches to one
    // line.
    if (report == "charges") {
        const std::int64_t code = input.id("chargesCode");
        const auto types = driverChargesReportChargeTypes(input, "chargesTypes");
        const auto subtypes = chargeSubtypes(input, "chargesSubtypes");
        sql += " AND EXISTS (SELECT 1 FROM rec_charges c WHERE c.tenant_id = d.tenant_id "
               "AND c.\"ownerKind\" = 'drivers' AND c.\"ownerId\" = d.id";
        if (from)
            sql += " AND c.date >= ?3";
        if (to)
            sql += " AND c.date <= ?4";
        // The code is an integer and is written into the text, so in this branch it takes no
        // placeholder.
        if (code)
            sql += " AND c.\"chargesCodeId\" = " + std::to_string(code);
        // The last parenthesis closes the EXISTS opened above, so the charge filters must be added
        // before it.
        sql += chargeFilter(types, subtypes, 10, binds) + ")";
    } else {
        const bool byDelivery = input.flag("byDelivery", true);
        input.flag("byOrder", true); // checked; the drivers are the same either way
        const std::string payMethod = input.text("payMethod");
        if (!payMethod.empty() && payMethod != "Miles" && payMethod != "Percent" && payMethod != "FlatSalary"
            && payMethod != "LoadedMiles" && payMethod != "GuaranteedMiles")
            throw HttpError::badRequest(
                "\"payMethod\" is Miles, Percent, FlatSalary, LoadedMiles or GuaranteedMiles.");
        const std::string taxForm = input.text("taxForm");
        if (!taxForm.empty() && taxForm != "F1099" && taxForm != "W2")
            throw HttpError::badRequest("\"taxForm\" is F1099 or W2.");
        const std::int64_t company = input.id("companyId");
        if (!payMethod.empty()) {
            // The number depends on what was added before: the tax form is ?11 after a pay method,
            // but ?10 without one.
            sql += " AND d.\"payMethod\" = ?" + std::to_string(10 + binds.size());
            binds.push_back(payMethod);
        }
        if (!taxForm.empty()) {
            sql += " AND d.\"taxForm\" = ?" + std::to_string(10 + binds.size());
            binds.push_back(taxForm);
        }
        // The period is tested on the leg's own dates, not on those of its order.
        const char *day = byDelivery ? "m.\"dateTo\"" : "m.\"dateFrom\"";
        sql += " AND EXISTS (SELECT 1 FROM rec_movements m JOIN rec_orders o ON o.id = m.\"ownerId\" "
               "AND o.tenant_id = m.tenant_id WHERE m.tenant_id = d.tenant_id "
               "AND m.\"ownerKind\" = 'orders' AND m.\"driverId\" = d.id";
        if (from)
            sql += companyDayFrom(day, 3, 5);
        if (to)
            sql += companyDayTo(day, 4, 5);
        if (company)
            sql += " AND o.\"invoicingCompanyId\" = " + std::to_string(company);
        sql += ")";
    }
    sql += " ORDER BY lower(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), d.id";
    nlohmann::json list = nlohmann::json::array();
    auto guard = db.lock();
    Statement s = db.prepare(sql);
    s.bind(1, tenantId);
    if (!type.empty())
        s.bind(2, type);
    if (from)
        s.bind(3, *from);
    if (to)
        s.bind(4, *to);
    // The zone is bound when the statement asks for it, which the day conditions of the second
    // branch do; the charges branch compares plain dates.
    if (sql.find("?5") != std::string::npos)
        s.bind(5, zone);
    for (std::size_t i = 0; i < binds.size(); ++i)
        s.bind(int(10 + i), binds[i]);
    // Name and payee may be null; the id is what the client can send back to choose the driver.
    while (s.step())
        list.push_back({ { "id", s.integer(0) }, { "name", driverChargesReportTextOrNull(s, 1) },
            { "payTo", driverChargesReportTextOrNull(s, 2) } });
    return list;
}

} // namespace localserver::reports
