#include "demo/DemoStoredSettlements.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/StoredSettlementRoutes.h"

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

void northwind(DemoWriter &w, FileStore &files)
{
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
