#include "demo/DemoStoredSettlements.h"

#include "charges/ChargeBooking.h"
#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "orders/OrderPapers.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/SettlementBalance.h"
#include "settlements/SettlementHold.h"
#include "settlements/SettlementLedger.h"
#include "settlements/SettlementOffer.h"
#include "settlements/SettlementStatement.h"
#include "settlements/StoredSettlementRoutes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <vector>

namespace localserver {
namespace {

// The newest settlement of a driver; 0 when there is none.
std::int64_t latestOf(DemoWriter &w, std::int64_t driver)
{
    const ListScope settlements = w.scope("settlements");
    auto found = w.store().database().prepare("SELECT id FROM \"" + settlements.kind->table()
        + "\" WHERE tenant_id = ?1 AND CAST(\"driverId\" AS INTEGER) = ?2 ORDER BY id DESC LIMIT 1");
    found.bindAll(w.tenant(), driver);
    return found.step() ? found.integer(0) : 0;
}

// The ids of the company's settlements whose `field` names `id`.
std::vector<std::int64_t> settlementsOf(DemoWriter &w, const char *field, std::int64_t id)
{
    const ListScope settlements = w.scope("settlements");
    auto found = w.store().database().prepare("SELECT id FROM \"" + settlements.kind->table()
        + "\" WHERE tenant_id = ?1 AND CAST(\"" + field + "\" AS INTEGER) = ?2 ORDER BY id");
    found.bindAll(w.tenant(), id);
    std::vector<std::int64_t> ids;
    while (found.step())
        ids.push_back(found.integer(0));
    return ids;
}

// The payees paid by direct deposit and their bank accounts: Maria Lopez
// through Lopez Hauling Services, Red River Carriers, and Grace Kim through
// Kim Payroll Services (whose account the vendors set holds). The NACHA file
// of a pay run pays each settlement to its vendor's account.
void directDeposits(DemoWriter &w)
{
    if (const std::int64_t lopez = w.find("vendors", "name", "Lopez Hauling Services"))
        w.update("vendors", lopez,
            { { "vendorName", "Lopez Hauling" }, { "type", "Driver" }, { "businessType", "SoleProprietorship" },
                { "firstName", "Maria" }, { "lastName", "Lopez" }, { "f1099", true },
                { "address", "4120 W 26th St" }, { "city", "Chicago" }, { "state", "IL" }, { "zip", "60623" },
                { "country", "USA" }, { "phoneNumber", "+17735550186" }, { "bankName", "Lakeshore Community Bank" },
                { "bankNumber", "071000013" }, { "originatorIdentifier", "1362841957" },
                { "accountNumber", "6603948215" }, { "routing", "071000013" } });
    // Maria's pay goes to her company since her newer settlement: her
    // record names it, as her page, her pay run and its preview show it.
    if (const std::int64_t lopez = w.find("vendors", "name", "Lopez Hauling Services"))
        w.updateFound("drivers", w.find("drivers", "lastName", "Lopez"), { { "payToId", lopez } });
    if (const std::int64_t redRiver = w.find("carriers", "name", "Red River Carriers")) {
        // The carrier as the payee of its settlements: its own address and
        // numbers, as its carrier page shows them (DemoCarriers.cpp).
        std::int64_t payee = w.find("vendors", "name", "Red River Carriers");
        if (!payee)
            payee = w.add("vendors",
                { { "name", "Red River Carriers" }, { "vendorName", "Red River Carriers" }, { "type", "NA" },
                    { "businessType", "LLC" }, { "taxId", "72-1234567" }, { "f1099", true },
                    { "mcNumber", "918273" }, { "usdot", "2874415" }, { "address", "2200 Riverside Dr" },
                    { "city", "Shreveport" }, { "state", "LA" }, { "zip", "71101" }, { "country", "USA" },
                    { "phoneNumber", "+13185550140" }, { "email", "billing@redriver.example.com" },
                    { "bankName", "Bayou State Bank" }, { "bankNumber", "065403626" },
                    { "originatorIdentifier", "1362841957" }, { "accountNumber", "3317740926" },
                    { "routing", "065403626" } });
        for (const std::int64_t settlement : settlementsOf(w, "carrierId", redRiver))
            w.update("settlements", settlement, { { "vendorId", std::to_string(payee) } });
    }
    const std::int64_t kimPayroll = w.find("vendors", "name", "Kim Payroll Services");
    const std::int64_t grace = w.find("users", "name", "Grace Kim");
    if (kimPayroll && grace)
        for (const std::int64_t settlement : settlementsOf(w, "UserID", grace))
            w.update("settlements", settlement, { { "vendorId", std::to_string(kimPayroll) } });
}

// The legs of a past load of `unit` that ended before `cutoff` (days from
// today): the latest such load's loaded and empty legs; none when there is none.
struct PaidLoad
{
    std::int64_t order = 0;
    std::string loadNumber;
    std::vector<nlohmann::json> legs;
};

PaidLoad pastLoadOf(DemoWriter &w, const std::string &unit, int cutoff, int skip = 0)
{
    PaidLoad load;
    const std::int64_t truck = w.find("trucks", "unitNumber", unit);
    const ListScope legs = w.scope("movements", "orders", 0);
    auto found = w.store().database().prepare("SELECT m.\"ownerId\" FROM \"" + legs.kind->table()
        + "\" m JOIN \"" + w.store().kinds().get("orders").table()
        + "\" o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id WHERE m.tenant_id = ?1 AND m.\"truckId\" = ?2"
          " AND o.\"orderNumber\" LIKE 'NW-2%' GROUP BY m.\"ownerId\" HAVING MAX(substr(m.\"dateTo\", 1, 10)) <= ?3"
          " ORDER BY MAX(m.\"dateTo\") DESC LIMIT 1 OFFSET ?4");
    found.bindAll(w.tenant(), truck, w.day(cutoff), skip);
    if (!found.step())
        return load;
    load.order = found.integer(0);
    load.loadNumber = DemoWriter::text(w.read("orders", load.order), "loadNumber");
    const ListScope owned = w.scope("movements", "orders", load.order);
    ListRequest request;
    request.sort = { { "priority", true }, { "id", true } };
    for (auto &leg : queryRows(w.store(), owned, request, w.context()))
        load.legs.push_back(std::move(leg));
    return load;
}

// A load's legs paid by a driver's settlement: each leg names it, and the
// settlement lists each leg with its pay (`percent` of the leg's gross for a
// driver paid by percent, else `perMile` a mile).
void settle(DemoWriter &w, std::int64_t settlement, std::int64_t driver, const PaidLoad &load, double perMile,
    double percent = 0)
{
    const nlohmann::json order = w.read("orders", load.order);
    const ListScope owned = w.scope("movements", "orders", load.order);
    for (const nlohmann::json &leg : load.legs) {
        const std::int64_t id = DemoWriter::key(leg, "id");
        const bool asDriver = DemoWriter::key(leg, "driverId") == driver;
        w.update(owned, id, SettlementHold::change(asDriver ? "driverSettlementId" : "coDriverSettlementId", settlement));
        const bool loaded = DemoWriter::text(leg, "status") != "Empty";
        const double distance = DemoWriter::number(leg, "distance");
        const double gross = DemoWriter::number(leg, "payUnit");
        const double paycheck = std::round((percent > 0 ? gross * percent / 100 : distance * perMile) * 100) / 100;
        w.add("settlement-movements",
            { { "settlementId", settlement }, { "driverId", driver }, { "orderId", load.order },
                { "movementId", id }, { "loadNumber", load.loadNumber }, { "status", loaded ? "Loaded" : "Empty" },
                { "type", DemoWriter::text(order, "type") },
                { "invoicingCompany", "Northwind Freight Lines" },
                { "truck", DemoWriter::text(w.read("trucks", DemoWriter::key(leg, "truckId")), "unitNumber") },
                { "location", DemoWriter::text(leg, "origin") }, { "locationEnd", DemoWriter::text(leg, "destination") },
                { "startDate", DemoWriter::text(leg, "dateFrom").substr(0, 10) },
                { "endDate", DemoWriter::text(leg, "dateTo").substr(0, 10) },
                { "rate", SettlementOffer::legRate(leg, order) }, { "distance", distance },
                { "payUnit", gross }, { "payMethodName", percent > 0 ? "Percent" : "Total Miles" },
                { "paycheck", paycheck }, { "secondDriver", !asDriver } });
    }
}

// A settlement's figures from the lines its statement lists: the paycheck
// and miles of its movements (an owner settlement: its share of its pair's),
// the earnings, reimbursements and deductions of its charges, its fuel-card
// transactions, express codes and tolls, and their total. A staff user's
// paycheck is the flat pay the settlement stored.
void sumUp(DemoWriter &w, std::int64_t settlement)
{
    const nlohmann::json s = w.read("settlements", settlement);
    const SettlementStatement statement
        = SettlementStatement::ofStored(w.store(), w.context(), w.tenant(), settlement, s);
    const auto sum = [](const std::vector<nlohmann::json> &rows, const char *key) {
        double total = 0;
        for (const auto &row : rows)
            total += DemoWriter::number(row, key);
        return total;
    };
    double loaded = 0, empty = 0;
    for (const auto &row : statement.movements)
        (DemoWriter::text(row, "type") == "Empty" ? empty : loaded) += DemoWriter::number(row, "distance");
    double earnings = 0, reimbursements = 0, deductions = 0;
    for (const auto &c : statement.charges) {
        const std::string type = DemoWriter::text(c, "type");
        (type == "Deduction"              ? deductions
                : type == "Reimbursement" ? reimbursements
                                          : earnings)
            += DemoWriter::number(c, "rate");
    }
    const auto round2 = [](double v) { return std::round(v * 100) / 100; };
    // Miles keep the three decimals of the movements they add up.
    const auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
    const double paycheck = statement.payee == "Staff" ? DemoWriter::number(s, "paycheck")
                                                       : round2(sum(statement.movements, "paycheck"));
    const double fuel = round2(sum(statement.fuelCards, "amount"));
    const double codes = round2(sum(statement.expressCodes, "total"));
    const double tolls = round2(sum(statement.tolls, "amount"));
    w.update("settlements", settlement,
        { { "paycheck", paycheck }, { "distanceLoaded", round3(loaded) }, { "distanceEmpty", round3(empty) },
            { "distanceTotal", round3(loaded + empty) }, { "driverChargesEarnings", round2(earnings) },
            { "driverChargesReimbursements", round2(reimbursements) },
            { "driverChargesDeductions", round2(deductions) }, { "fuelCards", fuel }, { "moneyCodes", codes },
            { "tolls", tolls },
            { "total", round2(paycheck + earnings + reimbursements - deductions - fuel - codes - tolls) } });
}

// Tom Becker's last settlement, before this month's loads and his truck
// lease: his past load of truck 103 and the toll of its trip.
void tomsWeek(DemoWriter &w, std::int64_t company)
{
    const std::int64_t tom = w.find("drivers", "lastName", "Becker");
    if (!tom)
        return;
    const std::int64_t settlement = w.add("settlements",
        { { "driverId", std::to_string(tom) }, { "type", "Driver" }, { "date", w.day(-28) },
            { "cutoffDate", w.day(-29) },
            { "invoicingCompanyId", company ? nlohmann::json(company) : nlohmann::json() },
            { "companyName", "Northwind Freight Lines" } });
    const PaidLoad load = pastLoadOf(w, "103", -29);
    if (!load.order)
        return;
    settle(w, settlement, tom, load, DemoWriter::number(w.read("drivers", tom), "payValue", 0.55));
    std::string from = "9999", to;
    for (const nlohmann::json &leg : load.legs) {
        from = std::min(from, DemoWriter::text(leg, "dateFrom").substr(0, 10));
        to = std::max(to, DemoWriter::text(leg, "dateTo").substr(0, 10));
    }
    const ListScope tolls = w.scope("tolls");
    auto found = w.store().database().prepare("SELECT id FROM \"" + tolls.kind->table()
        + "\" WHERE tenant_id = ?1 AND CAST(\"truckId\" AS INTEGER) = ?2"
          " AND substr(\"transactionDate\", 1, 10) BETWEEN ?3 AND ?4");
    found.bindAll(w.tenant(), w.find("trucks", "unitNumber", "103"), from, to);
    std::vector<std::int64_t> paid;
    while (found.step())
        paid.push_back(found.integer(0));
    for (const std::int64_t id : paid)
        w.update(tolls, id, SettlementHold::change("settlementId", settlement));
}

// Aisha's weekly charges began with the first period her settlements pay;
// what came due in each period is settled by that period's settlement, so a
// pay run holds only what came due since her last one. Her permit fee falls
// in her first period.
void demoStoredSettlementsAishasCharges(
    DemoWriter &w, std::int64_t aisha, const std::vector<std::int64_t> &hers, const std::vector<int> &cutoffs)
{
    if (hers.empty() || !cutoffs.front())
        return;
    const ListScope recurring = w.scope("recurring-charges", "drivers", aisha);
    const ListScope charges = w.scope("charges", "drivers", aisha);
    Database &db = w.store().database();
    const auto idsWhere = [&](const ListScope &scope, const std::string &where) {
        auto found = db.prepare("SELECT id FROM \"" + scope.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'drivers' AND \"ownerId\" = ?2 AND " + where
            + " ORDER BY id");
        found.bindAll(w.tenant(), aisha);
        std::vector<std::int64_t> ids;
        while (found.step())
            ids.push_back(found.integer(0));
        return ids;
    };
    // Her first period begins on the week day her lease falls on, the others
    // as many days after it as they were after a Monday: each period holds
    // two of each, and as many have come due since her last one on any day.
    const int first = cutoffs.front() - 13;
    static const char *const weekDays[]
        = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
    for (const std::int64_t id : idsWhere(recurring, "1")) {
        auto day = db.prepare("SELECT \"deductionDay\" FROM \"" + recurring.kind->table() + "\" WHERE id = ?1");
        day.bindAll(id);
        const std::string weekDay = day.step() ? day.text(0) : std::string();
        int after = 0;
        while (after < 7 && weekDay != weekDays[after])
            ++after;
        nlohmann::json dates = { { "date", w.day(first - 1) }, { "dateFrom", w.day(first) } };
        if (after < 7)
            dates["deductionDay"] = DemoWriter::weekDayOf(w.day(first + after));
        w.update(recurring, id, dates);
    }
    // The permit fee is held back from her pay, as her other deductions are.
    const nlohmann::json deductions = DemoWriter::keyOrNull(w.find("accounts", "name", "Driver deductions"));
    for (const std::int64_t id : idsWhere(charges, "\"description\" = 'Permit fee'"))
        w.update(charges, id,
            { { "date", w.day(first + 3) }, { "settlementID", hers.front() }, { "settlementSkipped", "Paid" },
                { "accountId", deductions } });
    ChargeBooking(w.store()).bookDue(w.tenant(), "drivers", aisha, w.context());
    std::vector<std::pair<std::int64_t, std::string>> booked;
    {
        auto found = db.prepare("SELECT id, substr(\"date\", 1, 10) FROM \"" + charges.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'drivers' AND \"ownerId\" = ?2"
              " AND \"recurringChargeId\" IS NOT NULL ORDER BY id");
        found.bindAll(w.tenant(), aisha);
        while (found.step())
            booked.emplace_back(found.integer(0), found.text(1));
    }
    for (const auto &[id, date] : booked) {
        for (std::size_t i = 0; i < hers.size(); ++i)
            if (cutoffs[i] && date <= w.day(cutoffs[i])) {
                w.update(charges, id, SettlementHold::change("settlementID", hers[i]));
                break;
            }
    }
}

void demoStoredSettlementsNorthwind(DemoWriter &w, FileStore &files)
{
    directDeposits(w);
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t aisha = w.find("drivers", "lastName", "Khan");
    const std::int64_t company = w.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t khanTrucking = w.find("vendors", "name", "Khan Trucking LLC");
    const std::int64_t group = w.find("driver-groups", "name", "Regional");
    const nlohmann::json companyId = company ? nlohmann::json(company) : nlohmann::json();

    // Maria's older settlement pays NW-1004's loaded leg (the report
    // records) and the past load of truck 101 before its cutoff.
    if (const std::int64_t settlement = maria ? latestOf(w, maria) : 0) {
        w.update("settlements", settlement,
            { { "invoicingCompanyId", companyId }, { "type", "Driver" },
                { "driverGroups",
                    group ? nlohmann::json::array({ { { "id", group }, { "name", "Regional" } } })
                          : nlohmann::json::array() } });
        const nlohmann::json stored = w.read("settlements", settlement);
        const std::string cutoff = DemoWriter::text(stored, "cutoffDate");
        int days = -15;
        while (days > -400 && w.day(days) > cutoff)
            --days;
        const PaidLoad load = pastLoadOf(w, "101", days);
        if (load.order)
            settle(w, settlement, maria, load, DemoWriter::number(w.read("drivers", maria), "payValue", 0.62));
        // The copy kept from before the lumper refund: the settlement as it
        // stood, its figures those of its lines then.
        sumUp(w, settlement);
        const nlohmann::json s = w.read("settlements", settlement);
        const ListScope attached { w.store().kinds().findOwned(w.store().kinds().get("settlements"), "files"),
            w.tenant(), "settlements", settlement };
        files.add(attached,
            { "Settlement_" + std::to_string(settlement) + "_" + w.day(-6) + "_outdated.pdf",
                "application/pdf",
                StoredSettlementRoutes::pdfOf(w.store(), w.context(), w.tenant(), settlement, s) },
            { { "comments", "Before the lumper refund" } }, 0, w.context());
        // Then the refund went in: the lumper Maria paid at ACME Distribution
        // on NW-1004's delivery, which went on its invoice.
        const std::int64_t lumpers = w.find("accounts", "name", "Lumper reimbursements");
        w.add(w.scope("charges", "drivers", maria),
            { { "driverId", maria }, { "type", "Reimbursement" }, { "subtype", "None" }, { "date", cutoff },
                { "rate", 120 }, { "accountId", lumpers ? nlohmann::json(lumpers) : nlohmann::json() },
                { "settlementID", settlement }, { "settlementSkipped", "Paid" },
                { "description", "Lumper at ACME (NW-1004)" } });
        // The paid load's own bill of lading, as it was filed with its order.
        if (load.order) {
            const nlohmann::json order = w.read("orders", load.order);
            const std::string pickedUp = DemoWriter::text(order, "pickupDate").substr(0, 10);
            files.add(attached,
                { "Bill of Lading " + DemoWriter::text(order, "orderNumber") + ".pdf", "application/pdf",
                    OrderPapers(w.store(), w.companies()).billOfLading(w.scope("orders"), order, pickedUp) },
                { { "comments", "Signed bill of lading" } }, 0, w.context());
        }
    }

    // Aisha's pay goes to Khan Trucking LLC, which each of her settlements
    // names: each of her three settlements pays a past load of truck 102 at
    // her 25 %, the owner settlement paired with the last one its share of
    // the same legs.
    if (aisha) {
        const nlohmann::json driver = w.read("drivers", aisha);
        std::vector<std::int64_t> hers, owners;
        for (const std::int64_t id : settlementsOf(w, "driverId", aisha))
            (DemoWriter::text(w.read("settlements", id), "type") == "Owner" ? owners : hers).push_back(id);
        const ListScope rows = w.scope("settlement-movements");
        std::vector<int> cutoffs(hers.size(), 0); // days from today; 0: none
        for (std::size_t i = 0; i < hers.size(); ++i) {
            ListRequest request;
            request.fields = { "id" };
            request.search = { { "settlementId", { { "$eq", hers[i] } } } };
            for (const auto &row : queryRows(w.store(), rows, request, w.context()))
                w.store().remove(rows, DemoWriter::key(row, "id"));
            const PaidLoad load = pastLoadOf(w, "102", -20, int(hers.size() - 1 - i));
            if (!load.order)
                continue;
            std::string end;
            for (const nlohmann::json &leg : load.legs)
                end = std::max(end, DemoWriter::text(leg, "dateTo").substr(0, 10));
            int days = 0;
            while (days > -500 && w.day(days) > end)
                --days;
            const nlohmann::json dates = { { "date", w.day(days + 3) }, { "cutoffDate", w.day(days + 2) },
                { "invoicingCompanyId", companyId } };
            cutoffs[i] = days + 2;
            nlohmann::json paid = dates;
            if (khanTrucking)
                paid["vendorId"] = std::to_string(khanTrucking);
            w.update("settlements", hers[i], paid);
            for (const std::int64_t owner : owners)
                if (DemoWriter::key(w.read("settlements", owner), "pairedSettlementId") == hers[i])
                    w.update("settlements", owner,
                        { { "date", dates["date"] }, { "cutoffDate", dates["cutoffDate"] },
                            { "invoicingCompanyId", companyId },
                            { "vendorId", khanTrucking ? nlohmann::json(std::to_string(khanTrucking)) : nlohmann::json() },
                            { "payValueOwner", DemoWriter::number(driver, "payValueOwner", 88) } });
            settle(w, hers[i], aisha, load, 0, DemoWriter::number(driver, "payValue", 25));
        }
        demoStoredSettlementsAishasCharges(w, aisha, hers, cutoffs);
    }
    if (maria)
        for (const std::int64_t id : settlementsOf(w, "driverId", maria))
            w.update("settlements", id, { { "invoicingCompanyId", companyId } });
    tomsWeek(w, company);
}

} // namespace

bool DemoStoredSettlements::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-stored-settlements'").step())
        return false;
    // The files are stored in transactions of their own.
    DemoWriter north(store, companies, "northwind");
    demoStoredSettlementsNorthwind(north, files);
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-stored-settlements', '1')");
    return true;
}

void DemoStoredSettlements::sumUpAndCarry(DemoWriter &w, std::int64_t settlement)
{
    // A ledger entry as a post writes it: what its lines are counted by is
    // kept with it, and its figures are counted by that.
    SettlementLedger::keep(w.store(), w.context(), w.tenant(), settlement);
    sumUp(w, settlement);
    SettlementBalance::carry(w.store(), w.context(), w.tenant(), settlement);
}

bool DemoStoredSettlements::sumUpAll(RecordStore &store, CompanyContext &companies)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-settlement-figures'").step())
        return false;
    store.transaction([&] {
        for (const char *tenant : { "northwind", "bluecanyon" }) {
            DemoWriter w(store, companies, tenant);
            const ListScope settlements = w.scope("settlements");
            auto found = db.prepare(
                "SELECT id FROM \"" + settlements.kind->table() + "\" WHERE tenant_id = ?1 ORDER BY id");
            found.bindAll(w.tenant());
            std::vector<std::int64_t> ids;
            while (found.step())
                ids.push_back(found.integer(0));
            for (const std::int64_t id : ids)
                sumUpAndCarry(w, id);
        }
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-settlement-figures', '1')");
    });
    return true;
}

} // namespace localserver
