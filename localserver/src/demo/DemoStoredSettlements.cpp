#include "demo/DemoStoredSettlements.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/StoredSettlementRoutes.h"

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
                { "country", "USA" }, { "phoneNumber", "773-555-0186" }, { "bankName", "Lakeshore Community Bank" },
                { "bankNumber", "071000013" }, { "originatorIdentifier", "1362841957" },
                { "accountNumber", "6603948215" }, { "routing", "071000013" } });
    if (const std::int64_t redRiver = w.find("carriers", "name", "Red River Carriers")) {
        std::int64_t payee = w.find("vendors", "name", "Red River Carriers");
        if (!payee)
            payee = w.add("vendors",
                { { "name", "Red River Carriers" }, { "vendorName", "Red River Carriers" }, { "type", "NA" },
                    { "businessType", "LLC" }, { "taxId", "72-1480336" }, { "f1099", true },
                    { "mcNumber", "412870" }, { "usdot", "1288734" }, { "address", "2400 Texas Ave" },
                    { "city", "Shreveport" }, { "state", "LA" }, { "zip", "71103" }, { "country", "USA" },
                    { "phoneNumber", "318-555-0140" }, { "email", "billing@redriver.example.com" },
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

void northwind(DemoWriter &w, FileStore &files)
{
    directDeposits(w);
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t aisha = w.find("drivers", "lastName", "Khan");
    const std::int64_t company = w.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t khanTrucking = w.find("vendors", "name", "Khan Trucking LLC");
    const std::int64_t group = w.find("driver-groups", "name", "Regional");
    const nlohmann::json companyId = company ? nlohmann::json(company) : nlohmann::json();

    if (const std::int64_t settlement = maria ? latestOf(w, maria) : 0) {
        w.update("settlements", settlement,
            { { "invoicingCompanyId", companyId }, { "distanceTotal", 612.4567 }, { "distanceEmpty", 48.2 },
                { "distanceLoaded", 564.2567 }, { "paycheck", 1490.0 }, { "driverChargesEarnings", 300.0 },
                { "driverChargesDeductions", 100.0 }, { "moneyCodes", 0.0 }, { "fuelCards", 0.0 },
                { "tolls", 0.0 }, { "total", 1690.0 }, { "type", "Driver" },
                { "driverGroups",
                    group ? nlohmann::json::array({ { { "id", group }, { "name", "Regional" } } })
                          : nlohmann::json::array() } });
        w.add("settlement-movements",
            { { "settlementId", settlement }, { "driverId", maria }, { "loadNumber", "LD-88412" },
                { "status", "Completed" }, { "invoicingCompany", "Northwind Freight Lines" },
                { "truck", "101" }, { "type", "Loaded" }, { "location", "Chicago, IL" },
                { "locationEnd", "St. Louis, MO" }, { "startDate", w.day(-12) }, { "endDate", w.day(-11) },
                { "rate", 2400.0 }, { "distance", 297.0 }, { "payUnit", 1490.0 },
                { "payMethodName", "Percent" }, { "paycheck", 1490.0 }, { "secondDriver", false } });
        const nlohmann::json s = w.read("settlements", settlement);
        const ListScope attached { w.store().kinds().findOwned(w.store().kinds().get("settlements"), "files"),
            w.tenant(), "settlements", settlement };
        files.add(attached,
            { "Settlement_" + std::to_string(settlement) + "_" + w.day(-6) + "_outdated.pdf",
                "application/pdf", StoredSettlementRoutes::pdfOf(settlement, s) },
            { { "comments", "Before the lumper refund" } }, 0, w.context());
        files.add(attached,
            { "BOL LD-88412.pdf", "application/pdf", StoredSettlementRoutes::pdfOf(settlement, s) },
            { { "comments", "Signed bill of lading" } }, 0, w.context());
    }

    // Aisha's pay goes to Khan Trucking LLC: her settlement and its owner's.
    if (const std::int64_t driverSide = aisha ? latestOf(w, aisha) : 0) {
        const nlohmann::json s = w.read("settlements", driverSide);
        if (DemoWriter::key(s, "pairedSettlementId"))
            return;
        const std::int64_t ownerSide = w.add("settlements",
            { { "driverId", std::to_string(aisha) }, { "type", "Owner" },
                { "date", s.value("date", nlohmann::json()) },
                { "cutoffDate", s.value("cutoffDate", nlohmann::json()) }, { "name", "Khan Trucking LLC" },
                { "companyName", "Northwind Freight Lines" }, { "invoicingCompanyId", companyId },
                { "vendorId", khanTrucking ? std::to_string(khanTrucking) : std::string() },
                { "pairedSettlementId", driverSide }, { "payValueOwner", 88 }, { "paycheck", 0.0 },
                { "total", -120.0 }, { "driverChargesDeductions", 120.0 } });
        w.update("settlements", driverSide,
            { { "pairedSettlementId", ownerSide }, { "type", "Driver" },
                { "invoicingCompanyId", companyId } });
    }
}

} // namespace

bool DemoStoredSettlements::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-stored-settlements'").step())
        return false;
    // The files are stored in transactions of their own.
    DemoWriter north(store, companies, "northwind");
    northwind(north, files);
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-stored-settlements', '1')");
    return true;
}

} // namespace localserver
