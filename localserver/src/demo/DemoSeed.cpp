#include "demo/DemoSeed.h"

#include "database/Database.h"
#include "demo/DemoAccounting.h"
#include "demo/DemoAssets.h"
#include "demo/DemoCarriers.h"
#include "demo/DemoCharges.h"
#include "demo/DemoClaims.h"
#include "demo/DemoCodes.h"
#include "demo/DemoLocations.h"
#include "demo/DemoTenders.h"
#include "demo/DemoLoadBoards.h"
#include "demo/DemoMessaging.h"
#include "demo/DemoReports.h"
#include "demo/DemoLiveFuel.h"
#include "demo/DemoMileage.h"
#include "demo/DemoRevenueReports.h"
#include "demo/DemoCompanies.h"
#include "demo/DemoCustomers.h"
#include "demo/DemoData.h"
#include "demo/DemoDriverRecords.h"
#include "demo/DemoDriverPay.h"
#include "demo/DemoDrivers.h"
#include "demo/DemoFleetEquipment.h"
#include "demo/DemoFleetRecords.h"
#include "demo/DemoFuelCards.h"
#include "demo/DemoProviderTransactions.h"
#include "demo/DemoImportLinks.h"
#include "demo/DemoImportSources.h"
#include "demo/DemoIntegrations.h"
#include "demo/DemoBillingProviders.h"
#include "demo/DemoProviderAccounts.h"
#include "demo/DemoJobs.h"
#include "demo/DemoListValues.h"
#include "demo/DemoOrderStory.h"
#include "demo/DemoOrders.h"
#include "demo/DemoPayeePay.h"
#include "demo/DemoPlanning.h"
#include "demo/DemoPreferences.h"
#include "demo/DemoQuickBooks.h"
#include "demo/DemoQuickBooksDocuments.h"
#include "demo/DemoQuickBooksLinks.h"
#include "demo/DemoQuickBooksSync.h"
#include "demo/DemoQuickBooksProviders.h"
#include "demo/DemoRecordHistory.h"
#include "demo/DemoCompanyDirectory.h"
#include "demo/DemoSafety.h"
#include "demo/DemoSearchRecords.h"
#include "demo/DemoShop.h"
#include "demo/DemoWorkOrders.h"
#include "demo/DemoStaff.h"
#include "demo/DemoTextMessages.h"
#include "demo/DemoTruckPostings.h"
#include "demo/DemoTrucks.h"
#include "demo/DemoStoredSettlements.h"
#include "demo/DemoVendors.h"
#include "demo/TestGridRecords.h"
#include "util/Log.h"

#include <functional>
#include <string>

namespace localserver {
namespace {

std::string metaValue(Database &db, const char *key)
{
    auto statement = db.prepare("SELECT value FROM meta WHERE key = ?1");
    statement.bind(1, std::string(key));
    return statement.step() ? statement.text(0) : std::string();
}

} // namespace

DemoSeed::State DemoSeed::state(Database &db)
{
    if (!db.prepare("SELECT 1 FROM meta WHERE key = 'demo'").step())
        return State::None;
    // The first demos wrote no version.
    return metaValue(db, "demo-version") == std::to_string(version) ? State::Current : State::Older;
}

bool DemoSeed::seed(const Services &s)
{
    if (state(s.db) == State::Older)
        return false;
    RecordStore &store = s.store;
    CompanyContext &companies = s.companies;
    FileStore &files = s.files;
    // Each set is written once; a set that is there already is left as it is.
    const std::pair<const char *, std::function<bool()>> sets[] = {
        { "sign-ins", [&] { return DemoData::seed(s.db, s.accounts, s.hasher); } },
        { "companies, customers and drivers", [&] { return DemoCompanyDirectory::seed(store, companies); } },
        { "orders", [&] { return DemoOrders::seed(store, companies); } },
        { "fleet", [&] { return DemoAssets::seed(store, companies, files); } },
        { "staff", [&] { return DemoStaff::seed(store, companies, s.accounts); } },
        { "shop", [&] { return DemoShop::seed(store, companies, s.accounts); } },
        { "partner accounts", [&] { return DemoIntegrations::seed(store, companies); } },
        { "list values", [&] { return DemoListValues::seed(store, companies); } },
        { "record histories", [&] { return DemoRecordHistory::seed(store, companies); } },
        { "search records", [&] { return DemoSearchRecords::seed(store, companies); } },
        { "QuickBooks links", [&] { return DemoQuickBooksLinks::seed(store, companies); } },
        { "import sources", [&] { return DemoImportSources::seed(store, companies); } },
        { "import links", [&] { return DemoImportLinks::seed(store, companies); } },
        { "drivers", [&] { return DemoDrivers::seed(store, companies); } },
        { "trailers and fleet records", [&] { return DemoFleetRecords::seed(store, companies); } },
        { "carriers", [&] { return DemoCarriers::seed(store, companies, files); } },
        { "trucks", [&] { return DemoTrucks::seed(store, companies); } },
        { "charges", [&] { return DemoCharges::seed(store, companies); } },
        { "customers", [&] { return DemoCustomers::seed(store, companies, files); } },
        { "planning", [&] { return DemoPlanning::seed(store, companies); } },
        { "vendors", [&] { return DemoVendors::seed(store, companies); } },
        { "driver records", [&] { return DemoDriverRecords::seed(store, companies, files); } },
        { "fleet equipment", [&] { return DemoFleetEquipment::seed(store, companies); } },
        { "companies", [&] { return DemoCompanies::seed(store, companies, files); } },
        { "codes", [&] { return DemoCodes::seed(store, companies); } },
        { "safety records", [&] { return DemoSafety::seed(store, companies, files); } },
        { "billing providers", [&] { return DemoBillingProviders::seed(store, companies); } },
        { "provider accounts", [&] { return DemoProviderAccounts::seed(store, companies); } },
        // The preferences window's settings; Brokerage's shop accounts.
        { "preferences", [&] { return DemoPreferences::seed(store, companies); } },
        // The money-codes accounts come from the codes above.
        { "QuickBooks connections", [&] { return DemoQuickBooks::seed(store, companies); } },
        // Last: the orders' stops, movements, charges, files and history name
        // the places, fleet, carriers and users of all the sets above.
        { "order stops, movements and papers",
            [&] { return DemoOrderStory::seed(store, companies, files); } },
        // The past loads are orders of the story's customers, places and fleet.
        { "mileage records", [&] { return DemoMileage::seed(store, companies, files); } },
        // Its Relay code is paid at a stop of an order.
        { "accounting records", [&] { return DemoAccounting::seed(store, companies, files); } },
        // The location pages' places, over the hours the order story wrote.
        { "locations", [&] { return DemoLocations::seed(store, companies); } },
        // The tenders without an order, at the places of the order story.
        { "EDI tenders", [&] { return DemoTenders::seed(store, companies); } },
        // The load boards' start and a pin-only pickup's place.
        { "load boards", [&] { return DemoLoadBoards::seed(store, companies); } },
        // Every place of the sets above in its time zone.
        { "location time zones", [&] { return DemoLocations::zones(store, companies); } },
        // Truck 104's posting starts from the load boards' Chicago ZIP code.
        { "truck postings", [&] { return DemoTruckPostings::seed(store, companies); } },
        // The claims' orders, drivers, charges and places come from the sets above.
        { "claims and accidents", [&] { return DemoClaims::seed(store, companies, files); } },
        // The pay runs' legs and items, on the orders of the story.
        { "driver pay runs", [&] { return DemoDriverPay::seed(store, companies); } },
        // Maria's and Aisha's transactions are those the drivers and pay runs hold.
        { "fuel cards", [&] { return DemoFuelCards::seed(store, companies); } },
        // The providers' objects behind transactions of the fuel-card side.
        { "provider transactions", [&] { return DemoProviderTransactions::seed(store, companies); } },
        // The live legs' diesel, less what the purchases above bought on them.
        { "live legs' fuel", [&] { return DemoLiveFuel::seed(store, companies); } },
        { "carrier and staff pay runs", [&] { return DemoPayeePay::seed(store, companies); } },
        // The trailer reports' drops, at the places and on the trailers above,
        // and the legs of NW-1004 that Maria's settlements paid.
        { "report records", [&] { return DemoReports::seed(store, companies); } },
        // Completes settlements of the pay runs above.
        { "stored settlements", [&] { return DemoStoredSettlements::seed(store, companies, files); } },
        // The jobs hold settlements and invoiced orders of the sets above.
        { "scheduled jobs", [&] { return DemoJobs::seed(store, companies); } },
        // The bell's notifications link an order, a driver's charge and a conversation.
        { "notifications and scheduled sending", [&] { return DemoMessaging::seed(store, companies); } },
        // The drivers' texts name the drivers, their phones and groups.
        { "text messages", [&] { return DemoTextMessages::seed(store, companies); } },
        // The driver charges report's charges name the charges codes, companies and accounts.
        { "revenue report records", [&] { return DemoRevenueReports::seed(store, companies); } },
        // The shop's work orders name the fleet, the staff, the shop's parts and the inspections.
        { "work orders", [&] { return DemoWorkOrders::seed(store, companies); } },
        // After the accounts, pay runs and shop records it names.
        { "QuickBooks document exports", [&] { return DemoQuickBooksDocuments::seed(store, companies); } },
        // After the connections, the charges codes' accounts and the orders it links.
        { "QuickBooks sync runs", [&] { return DemoQuickBooksSync::seed(store, companies); } },
        // The providers' settings name the companies' accounts and the shop's services.
        { "QuickBooks provider settings", [&] { return DemoQuickBooksProviders::seed(store, companies); } },
        // The vendors every set above added, named as their page saves them.
        { "vendor names", [&] { return DemoVendors::named(store, companies); } },
        // Last: what every settlement's lines add up to.
        { "settlement figures", [&] { return DemoStoredSettlements::sumUpAll(store, companies); } },
    };
    for (const auto &[name, seedSet] : sets)
        if (seedSet())
            log::info(std::string("demo ") + name + " seeded");
    if (s.testHooks && TestGridRecords::seed(store, companies))
        log::info("test grid seeded");
    s.db.exec("INSERT OR REPLACE INTO meta (key, value) VALUES ('demo-version', '" + std::to_string(version)
        + "')");
    return true;
}

void DemoSeed::removeData(const std::filesystem::path &dataDir, const std::string &databaseFile)
{
    std::error_code ignored;
    for (const std::string suffix : { "", "-wal", "-shm", "-journal" })
        std::filesystem::remove(dataDir / (databaseFile + suffix), ignored);
    // The stored files' bytes and the sample rate confirmations of the old demo.
    for (const char *folder : { "files", "rate-confirmations" })
        std::filesystem::remove_all(dataDir / folder, ignored);
}

} // namespace localserver
