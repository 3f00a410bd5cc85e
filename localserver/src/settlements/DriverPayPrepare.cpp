// DriverPayRoutes: what a driver's settlement would hold, computed from the
// stored records: the unsettled movements, charges, fuel-card transactions,
// express codes and tolls up to the cutoff, with the pay of the driver and
// of the owner the driver is paid to.
#include "settlements/DriverPayRoutes.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "settlements/DriverPayValues.h"
#include "settlements/FuelAmount.h"
#include "settlements/RunOrderFilter.h"
#include "settlements/SettlementCount.h"
#include "settlements/SettlementOffer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace localserver {

using namespace driverpay;

namespace {

// Shared by the three preparations, so every answer carries the same keys for driver and owner.
// Each preparation fills only its own part: movements() the distances, gross pay and movements,
// charges() the deductions, reimbursements and earnings, items() the items. The rest stay as
// Totals starts them.
nlohmann::json totalsJson(const DriverPayRoutes::Totals &t)
{
    return { { "emptyDistance", t.emptyDistance }, { "loadedDistance", t.loadedDistance },
        { "distance", t.distance }, { "grossPay", t.grossPay }, { "movements", t.movements },
        { "deductions", t.deductions }, { "reimbursements", t.reimbursements }, { "earnings", t.earnings },
        { "items", t.items } };
}

// Rounds to cents, with halves going away from zero: 0.125 becomes 12.5, then 13, then 0.13.
double round2(double value)
{
    return std::round(value * 100) / 100;
}

} // namespace

// What the run offers, on either side, by the rule its post and a stored
// settlement's attach read.
SettlementOffer DriverPayRoutes::offerOf(const Run &run)
{
    // The run is handed over as JSON under the field names of a settlement, so the same refusal
    // rules can judge a run that has no stored settlement yet.
    return SettlementOffer(m_store, m_companies.of(run.tenantId).list(), run.tenantId,
        { { "cutoffDate", run.cutoff }, { "invoicingCompanyId", run.companyId }, { "driverId", run.driverId } });
}

// Reads and computes only; nothing is stored here, so it can be called again after each change to
// the ticks or the cutoff.
nlohmann::json DriverPayRoutes::prepare(const Run &run, const std::string &what)
{
    if (what == "movements")
        return movements(run);
    if (what == "charges")
        return charges(run);
    // Everything that is not movements or charges ends here. Only "fuel-cards" is renamed; any
    // other name is passed on unchanged and must already be the name its records are stored under,
    // because items() builds its scope from it.
    return items(run, what == "fuel-cards" ? "fuel-card-transactions" : what);
}

nlohmann::json DriverPayRoutes::movements(const Run &run)
{
    const auto driver = read(scope("drivers", run.tenantId), run.driverId);
    // A driver that cannot be read becomes an empty object, so the values below fall back to 0 and
    // the run has no owner side.
    const nlohmann::json facts = driver.value_or(nlohmann::json::object());
    const double payValue = real(facts, "payValue", 0);
    const double ownerPercent = real(facts, "payValueOwner", 0);
    const bool hasOwner = number(facts, "payToOwnerId") != 0;
    const SettlementCount::DriverPay pay = SettlementCount::DriverPay::of(facts);

    const RecordKind &movementKind = *m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements");
    // The ids are collected first and the statement and lock end with the inner block, so the
    // record reads in the loop below run with neither of them held.
    std::vector<std::pair<std::int64_t, std::int64_t>> legs; // movement, order
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        // The table name comes from the kind registry and is joined into the text because SQL
        // cannot bind an identifier; tenant and driver are bound. ?2 serves both driver columns,
        // so a leg is found whichever seat the driver had, and once even if both name the same
        // driver.
        auto found = db.prepare("SELECT id, \"ownerId\" FROM \"" + movementKind.table()
            + "\" WHERE tenant_id = ?1 AND (\"driverId\" = ?2 OR \"coDriverId\" = ?2) ORDER BY id");
        found.bind(1, run.tenantId);
        found.bind(2, run.driverId);
        while (found.step())
            legs.emplace_back(found.integer(0), found.integer(1));
    }
    const ListScope orders = scope("orders", run.tenantId);
    const ListScope companies = scope("companies", run.tenantId);
    // Names already looked up, by company id, so many legs of one company cost one read. Id 0 and
    // a company that cannot be read are kept as an empty name.
    std::map<std::int64_t, std::string> companyNames;
    const SettlementOffer offer = offerOf(run);
    nlohmann::json rows = nlohmann::json::array();
    Totals driverTotals, ownerTotals;
    SettlementCount::Items included;
    for (const auto &[id, orderId] : legs) {
        // The leg is read through the order that owns it. If either record cannot be read, the leg
        // is left out of both rows and totals.
        const auto leg = read(owned("orders", "movements", run.tenantId, orderId), id);
        const auto order = read(orders, orderId);
        if (!leg || !order)
            continue;
        const std::string status = text(*order, "status");
        const std::int64_t company = number(*order, "invoicingCompanyId");
        // legRefusal answers with text when the leg may not join the run; an empty answer means it
        // may.
        if (!offer.legRefusal(*leg, *order).empty())
            continue;
        // The leg's own end date wins; the order's delivery date stands in only when the leg has
        // none.
        std::string end = text(*leg, "dateTo");
        if (end.empty())
            end = text(*order, "deliveryDate");
        // Decides which set of fields counts for the rest of the loop. Each seat has its own
        // settlement id, skip mark and include tick, so a leg already settled for the co-driver
        // can still be open for the driver. If both seats name this driver, the driver's fields
        // are used.
        const bool asDriver = number(*leg, "driverId") == run.driverId;
        if (settled(*leg, asDriver ? "driverSettlementId" : "coDriverSettlementId"))
            continue;
        const int skip
            = skipMark(text(*leg, asDriver ? "settlementDriverSkipped" : "settlementCoDriverSkipped"));
        // Skipped legs are dropped before any sum unless the run asks to see them; then they
        // appear as rows but still add nothing.
        if (skip && !run.showHidden)
            continue;
        // A leg marked paid is not in the settlement.
        const bool include = skip == 0
            && flag(*leg, asDriver ? "settlementDriverInclude" : "settlementCoDriverInclude", true);
        // Only the exact status "Empty" makes empty miles; a missing status or any other word
        // counts as loaded.
        const bool loaded = text(*leg, "status", "Loaded") != "Empty";
        // The leg's pay for this role: its own pay method, else the driver's.
        const SettlementCount::Leg counted = SettlementCount::legOf(*leg, asDriver, pay);
        const double distance = counted.distance;
        const double gross = counted.gross;
        // A leg marked paid or hidden, shown on request, is not the run's: its
        // miles stay out of the run's miles.
        if (skip == 0) {
            (loaded ? driverTotals.loadedDistance : driverTotals.emptyDistance) += distance;
            // Miles are added for an unticked leg too, while pay is not. An unticked leg of 300
            // miles with a gross of 450 raises the distance by 300 and grossPay by 0.
            driverTotals.distance += distance;
        }
        if (include && skip == 0) {
            driverTotals.grossPay += gross;
            // The same legs later feed the paycheck counts for driver and owner, so this list and
            // grossPay must be filled under one condition.
            included.legs.push_back(counted);
        }
        if (!companyNames.count(company)) {
            const auto named = company ? read(companies, company) : std::nullopt;
            companyNames[company] = named ? text(*named, "name") : std::string();
        }
        // Unticked and requested hidden legs get a row as well; settlementInclude and
        // settlementSkipped tell them apart. The status shown is the order's, while loaded comes
        // from the leg's own status.
        rows.push_back(
            { { "movementId", id }, { "orderId", orderId }, { "loadNumber", text(*order, "loadNumber") },
                { "loaded", loaded ? "Yes" : "No" }, { "invoicingCompanyName", companyNames[company] },
                { "truckUnitNumber", text(*leg, "truckUnitNumber") },
                { "type", text(*order, "type", "General") }, { "status", status },
                { "origin", text(*leg, "origin") }, { "destination", text(*leg, "destination") },
                { "startDate", (*leg).value("dateFrom", nlohmann::json()) },
                { "endDate", end.empty() ? nlohmann::json() : nlohmann::json(end) },
                { "rate", SettlementOffer::legRate(*leg, *order) }, { "distance", distance }, { "grossPay", gross },
                { "payUnit", gross }, { "driverPayMethod", counted.method }, { "paycheck", counted.paycheck },
                { "orderFiles", "" }, { "dispatchNotes", text(*order, "dispatchNotes") },
                { "coDriverId", (*leg).value("coDriverId", nlohmann::json()) }, { "isLoaded", loaded },
                { "driverPayValue", counted.value }, { "driverPayValue2", counted.value2 },
                { "settlementInclude", include }, { "settlementSkipped", skip },
                { "isOrderSubmitted", settled(*order, "emailSentDate") },
                { "orderHold", flag(*order, "hold", false) || !text(*order, "holdReason").empty() },
                { "orderHoldReason", text(*order, "holdReason") } });
    }
    // What the post of the ticked legs pays (a flat salary: the run's flat pay).
    using Payee = SettlementCount::Payee;
    // The run's flat pay is used only when rate and units are both zero or more: 250 times 4.5
    // gives 1125. A negative value in either one falls back to the driver's stored payValue. Zero
    // counts as given, so a rate of 0 yields 0 and not the fallback.
    const double flatPay
        = run.flatRate >= 0 && run.flatUnits >= 0 ? round2(run.flatRate * run.flatUnits) : payValue;
    // grossPay is the plain sum of the legs' gross, whereas this is the paycheck counted over all
    // ticked legs together, so the two need not be equal.
    driverTotals.movements = SettlementCount::count(Payee::Driver, pay, included, flatPay).paycheck;
    // The owner is paid over the same legs, so miles and gross are copied and only the paycheck is
    // counted anew, with the owner's percent in place of the flat pay. Without an owner these
    // totals stay untouched.
    if (hasOwner) {
        ownerTotals.emptyDistance = driverTotals.emptyDistance;
        ownerTotals.loadedDistance = driverTotals.loadedDistance;
        ownerTotals.distance = driverTotals.distance;
        ownerTotals.grossPay = driverTotals.grossPay;
        ownerTotals.movements = SettlementCount::count(Payee::Owner, pay, included, ownerPercent).paycheck;
    }
    // Whether the driver's pay goes to an owner too ("paysOwner"): the run
    // has an owner's side, for every user who runs it, whom it goes to
    // read with the drivers' pay.
    return { { "movements", rows },
        { "total", { { "driver", totalsJson(driverTotals) }, { "owner", totalsJson(ownerTotals) } } },
        { "paysOwner", hasOwner } };
}

nlohmann::json DriverPayRoutes::charges(const Run &run)
{
    const auto driver = read(scope("drivers", run.tenantId), run.driverId);
    const bool hasOwner = driver && number(*driver, "payToOwnerId") != 0;
    const ListScope charges = owned("drivers", "charges", run.tenantId, run.driverId);
    const ListScope recurring = owned("drivers", "recurring-charges", run.tenantId, run.driverId);
    // The owner's number alone is not enough: a record of another owner kind could carry the same
    // number. ?2 takes its value from driverId below.
    const std::string ofDriver = "\"ownerKind\" = 'drivers' AND \"ownerId\" = ?2";
    const std::vector<std::string> driverId { std::to_string(run.driverId) };
    const SettlementOffer offer = offerOf(run);
    nlohmann::json rows = nlohmann::json::array();
    Totals driverTotals, ownerTotals;
    for (const std::int64_t id : ids(charges, ofDriver, driverId)) {
        const auto charge = read(charges, id);
        // On a charge the key ends in a capital "ID", while items() reads "settlementId". JSON
        // keys are case-sensitive, so the two spellings are not interchangeable.
        if (!charge || settled(*charge, "settlementID") || !offer.runRefusal("charges", *charge).empty())
            continue;
        const int skip = skipMark(text(*charge, "settlementSkipped"));
        if (skip && !run.showHidden)
            continue;
        const bool include = skip == 0 && flag(*charge, "settlementInclude", true);
        const bool ownerCharge = SettlementOffer::ownerSide("charges", *charge, driver.value_or(nlohmann::json::object()));
        const std::string type = text(*charge, "type");
        const double rate = real(*charge, "rate", 0);
        // An owner's charge for a driver without an owner is still listed below, but enters
        // neither side's totals.
        if (include && skip == 0 && (!ownerCharge || hasOwner)) {
            // Any type other than the two named, an empty one included, counts as earnings. The
            // rate is added with its stored sign: a Deduction of 50 makes deductions 50, not -50,
            // so whoever nets the totals must subtract it.
            Totals &t = ownerCharge ? ownerTotals : driverTotals;
            (type == "Deduction"              ? t.deductions
                    : type == "Reimbursement" ? t.reimbursements
                                              : t.earnings)
                += rate;
        }
        rows.push_back({ { "id", id }, { "date", (*charge).value("date", nlohmann::json()) },
            { "type", type }, { "accountName", text(*charge, "expenseAccount") },
            { "mileage", (*charge).value("mileage", nlohmann::json()) },
            { "engineHours", (*charge).value("engineHours", nlohmann::json()) }, { "rate", rate },
            { "recurringChargeId", (*charge).value("recurringChargeId", nlohmann::json()) },
            { "orderId", (*charge).value("orderId", nlohmann::json()) },
            { "description", text(*charge, "description") },
            { "ownerCharge", ownerCharge ? "Owner" : "Driver" }, { "isOwnerCharge", ownerCharge },
            { "settlementInclude", include }, { "settlementSkipped", skip } });
    }
    // Recurring charges are listed for information: they pass no cutoff, skip or settled check and
    // add nothing to the totals.
    nlohmann::json recurringRows = nlohmann::json::array();
    for (const std::int64_t id : ids(recurring, ofDriver, driverId)) {
        const auto r = read(recurring, id);
        if (!r)
            continue;
        recurringRows.push_back({ { "id", id }, { "dateFrom", (*r).value("dateFrom", nlohmann::json()) },
            { "dateTo", (*r).value("dateTo", nlohmann::json()) }, { "type", text(*r, "type") },
            { "subtype", text(*r, "subtype") }, { "truckUnitNumber", text(*r, "truckName") },
            { "trailerUnitNumber", text(*r, "trailerName") }, { "accountName", text(*r, "expenseAccount") },
            { "rate", real(*r, "rate", 0) }, { "recurring", text(*r, "recurring") },
            { "deductionDay", text(*r, "deductionDay") }, { "description", text(*r, "description") } });
    }
    return { { "charges", rows }, { "recurring", recurringRows },
        { "total", { { "driver", totalsJson(driverTotals) }, { "owner", totalsJson(ownerTotals) } } },
        { "paysOwner", hasOwner } };
}

nlohmann::json DriverPayRoutes::items(const Run &run, const std::string &path)
{
    const auto driver = read(scope("drivers", run.tenantId), run.driverId);
    const nlohmann::json facts = driver.value_or(nlohmann::json::object());
    const bool hasOwner = number(facts, "payToOwnerId") != 0;
    const bool fuel = path == "fuel-card-transactions";
    const bool codes = path == "express-codes";
    const SettlementOffer offer = offerOf(run);
    // Fuel as the run's company charges it to this driver.
    const FuelAmount fuelAmount = FuelAmount::of(m_store.database(), run.tenantId, run.companyId, facts);
    // The offer's rules know express codes as "money-codes", while the records are read under the
    // path. Keep the two names apart: kind for the rules, path for scope() and deducted().
    const std::string kind = codes ? "money-codes" : path;
    // Fuel and tolls the driver's pay does not bear are not listed.
    nlohmann::json rows = nlohmann::json::array();
    Totals driverTotals, ownerTotals;
    // When the driver's pay does not bear this path, the answer keeps its usual shape with no rows
    // and untouched totals.
    if (SettlementOffer::deducted(path, facts)) {
        const ListScope records = scope(path.c_str(), run.tenantId);
        for (const std::int64_t id : ids(records, "\"driverId\" = ?2", { std::to_string(run.driverId) })) {
            const auto item = read(records, id);
            if (!item || settled(*item, "settlementId") || !offer.runRefusal(kind, *item).empty())
                continue;
            const int skip = skipMark(text(*item, "settlementSkipped"));
            if (skip && !run.showHidden)
                continue;
            const bool include = skip == 0 && flag(*item, "settlementInclude", true);
            // Each on its side, as the post and a stored settlement take it.
            const bool toOwner = SettlementOffer::ownerSide(kind, *item, facts);
            const double amountUsed = real(*item, "amountUsed", 0);
            // What the settlement takes for the item. A code with 200 used and a fee of 5 counts
            // as 205, fuel as charged to this driver, and a toll at its stored amount.
            const double amount = fuel ? fuelAmount.total(*item)
                : codes                ? amountUsed + real(*item, "fee", 0)
                                       : real(*item, "amount", 0);
            if (include && skip == 0 && (!toOwner || hasOwner))
                (toOwner ? ownerTotals : driverTotals).items += amount;
            nlohmann::json row { { "id", id }, { "settlementInclude", include }, { "payToOwner", toOwner },
                { "settlementSkipped", skip }, { "payTo", toOwner ? "Owner" : "Driver" } };
            // A field the record lacks is written as null, so every row of a path has the same
            // keys. It writes into row by reference, so it must be called before row is moved
            // away.
            const auto copy
                = [&](const char *to, const char *from) { row[to] = (*item).value(from, nlohmann::json()); };
            if (fuel) {
                // These are the stored figures; shown() runs after the copies so that its charged
                // ones are what remains in the row.
                for (const char *key : { "transactionDate", "cardNumber", "invoice", "unit", "city", "state",
                         "item", "retailUnitPrice", "discount", "fees", "amount", "total" })
                    copy(key, key);
                copy("unitPrice", "yourUnitPrice");
                // Its fees, discount and total as the driver is charged them.
                row = fuelAmount.shown(std::move(row), *item);
            } else if (codes) {
                for (const char *key : { "issuedDate", "refNumber", "fee", "amountUsed", "comments" })
                    copy(key, key);
                // The amount column is what the code was issued for, not what was used: issued for
                // 500 with 200 used and a fee of 5, the row shows amount 500 and total 205.
                copy("amount", "originalAmount");
                // Its expense account named as the codes list and the settlement name it.
                row["accountName"] = text(*item, "expenseAccount");
                row["total"] = amount;
            } else {
                for (const char *key : { "transactionDate", "postDate", "plaza", "location", "amount" })
                    copy(key, key);
                // A toll names its truck by id; the unit number is the truck's.
                std::string unit = text(*item, "truckUnitNumber");
                // The truck is read only when the toll carries no unit number and does have a
                // truck id; if that truck cannot be read, the unit stays empty and the toll is
                // still listed.
                if (unit.empty() && number(*item, "truckId"))
                    if (const auto truck = read(scope("trucks", run.tenantId), number(*item, "truckId")))
                        unit = text(*truck, "unitNumber");
                row["truckUnitNumber"] = unit;
            }
            rows.push_back(std::move(row));
        }
    }
    return { { "items", rows },
        { "total", { { "driver", totalsJson(driverTotals) }, { "owner", totalsJson(ownerTotals) } } },
        { "paysOwner", hasOwner } };
}

} // namespace localserver
