/*
 * Writes the base records of both demo companies in one transaction: invoicing companies first, as
 * the settings need their ids, then customers and drivers. The ids of Northwind's drivers travel
 * on to DemoCompanySettings, which hands fuel cards and log entries to them by position. A meta
 * key, read at the start and written last inside the same transaction, makes a second call do
 * nothing.
 */
#include "demo/DemoCompanyDirectory.h"

#include "demo/DemoAttachments.h"
#include "util/Encoding.h"
#include "demo/DemoCompanySettings.h"
#include "demo/DemoTenantSeeder.h"

namespace localserver {
namespace {

// Northwind's companies with their settings and logo, its customers and its
// drivers (their ids, in the order written).
std::vector<std::int64_t> demoCompanyDirectoryNorthwind(DemoTenantSeeder &s)
{
    // addAll gives the ids in the order of the list, so companies[0] is Freight Lines and
    // companies[1] the Brokerage in all the settings below. Insert a new company at the end, or
    // the notices and addresses land on the wrong one.
    const auto companies = s.addAll("companies",
        nlohmann::json::array(
            { { { "name", "Northwind Freight Lines" }, { "extraData", "MC100101" }, { "iftaReport", true } },
                { { "name", "Northwind Brokerage" }, { "extraData", "MC100102" } },
                { { "name", "NW Dedicated" }, { "extraData", "MC100103" }, { "iftaReport", true } } }));
    // Settings hold text, so the id is turned into a string. It is taken from the records just
    // written instead of a fixed number, which is why the companies come first.
    s.addSetting("CompanyID", std::to_string(companies[0]));
    s.addSetting("MacropointEnabled", "1");
    // The two invoicing companies print their own invoice notices and bill of
    // lading addresses; the Freight Lines' ARPM switch is stored as "true",
    // and its owners' statements name their drivers.
    s.addSetting(
        "InvoiceCompanyNotice", "Remit to Northwind Freight Lines, PO Box 4410, Chicago IL", companies[0]);
    s.addSetting("SettlementsShowArpm", "true", companies[0]);
    s.addSetting("SettlementsShowDriverName", "1", companies[0]);
    // Its drivers pay their fuel with its fees and less its discount.
    s.addSetting("SettlementsNotIncludeFuelFees", "0", companies[0]);
    s.addSetting("SettlementsFuelWithoutDiscount", "0", companies[0]);
    // The same street, city, state and zip that DemoCompanies puts in this company's profile.
    // Nothing links the two copies, so change them together.
    s.addSetting("BolMailingAddress", "1500 W Fulton St", companies[0]);
    s.addSetting("BolMailingCity", "Chicago", companies[0]);
    s.addSetting("BolMailingState", "IL", companies[0]);
    s.addSetting("BolMailingZip", "60607", companies[0]);
    // This address stands in three places: this notice, the Brokerage's mailing settings below and
    // its profile in DemoCompanies.
    s.addSetting(
        "InvoiceCompanyNotice", "Remit to Northwind Brokerage, 88 Harbor Dr, Milwaukee WI", companies[1]);
    s.addSetting("InvoiceNoticeForFactoring", "1", companies[1]);
    s.addSetting("BolMailingAddress", "88 Harbor Dr", companies[1]);
    s.addSetting("BolMailingCity", "Milwaukee", companies[1]);
    s.addSetting("BolMailingState", "WI", companies[1]);
    s.addSetting("BolMailingZip", "53202", companies[1]);
    // Freight Lines prints its logo on its papers.
    s.addCompanyLogo(companies[0], "northwind-logo.png", encoding::base64Url(DemoAttachments::logoPng()));
    // The rows differ on purpose of use in lists and searches: an apostrophe in one name, a
    // percent sign in another, one inactive customer, and several with no credit limit or contact
    // data. The first row must stay first, since the change log in DemoCompanySettings describes
    // it as customer record 1.
    const auto customers = s.addAll("customers",
        nlohmann::json::array({
            { { "name", "O'Brien Hauling" }, { "companyName", "O'Brien Hauling LLC" },
                { "email", "dispatch@obrienhauling.example.com" }, { "address", "12 Canal St" },
                { "city", "Chicago" }, { "state", "IL" }, { "zip", "60606" }, { "phone", "+13125550101" },
                { "country", "USA" }, { "mcNumber", "123456" }, { "dotNumber", "2233445" },
                { "creditLimit", 20000 } },
            { { "name", "Prairie Grain Co-op" }, { "email", "loads@prairiegrain.example.com" },
                { "address", "400 Elevator Rd" }, { "city", "Peoria" }, { "state", "IL" }, { "zip", "61602" },
                { "dotNumber", "3344556" }, { "creditLimit", 15000 } },
            { { "name", "Lone Star Steel" }, { "companyName", "Lone Star Steel Inc." },
                { "email", "shipping@lonestarsteel.example.com" }, { "address", "9 Foundry Way" },
                { "city", "Houston" }, { "state", "TX" }, { "zip", "77002" }, { "mcNumber", "654321" },
                { "dotNumber", "4455667" }, { "creditLimit", 25000 } },
            { { "name", "Great Lakes Paper" }, { "mcNumber", "778899" }, { "city", "Green Bay" },
                { "state", "WI" }, { "zip", "54301" } },
            { { "name", "100% Organic Farms" }, { "city", "Madison" }, { "state", "WI" },
                { "zip", "53703" } },
            { { "name", "Rocky Ridge Lumber" }, { "city", "Denver" }, { "state", "CO" }, { "zip", "80202" },
                { "active", false } },
            { { "name", "Gulf Coast Chemicals" }, { "city", "Baton Rouge" }, { "state", "LA" },
                { "zip", "70801" } },
            { { "name", "Heartland Foods" }, { "city", "Omaha" }, { "state", "NE" }, { "zip", "68102" } },
        }));
    // Licence dates are offsets from the seeding day, so they keep their distance to today however
    // late the demo is started. Set against Northwind's licence highlight (warn at 30 days, early
    // warning at 60), -12 has already expired, 25 falls inside the warning, 60 sits right on the
    // early limit, and 200, 400 and 900 lie well beyond it.
    const auto drivers = s.addAll("drivers",
        nlohmann::json::array({
            { { "firstName", "Maria" }, { "lastName", "Lopez" }, { "phone", "+17735550142" },
                { "licenseNumber", "L100-2001" }, { "licenseState", "IL" },
                { "licenseExpiration", s.day(400) }, { "hireDate", "2019-04-15" }, { "payRate", 0.62 } },
            { { "firstName", "James" }, { "lastName", "O'Connor" }, { "email", "james.oconnor@example.com" },
                { "phone", "+17735550177" }, { "licenseNumber", "L100-2002" }, { "licenseState", "IL" },
                { "licenseExpiration", s.day(-12) }, { "hireDate", "2021-09-01" }, { "payRate", 0.58 } },
            { { "firstName", "Aisha" }, { "lastName", "Khan" }, { "email", "aisha.khan@example.com" },
                { "licenseNumber", "L100-2003" }, { "licenseState", "WI" },
                { "licenseExpiration", s.day(25) }, { "hireDate", "2022-02-20" }, { "payRate", 0.6 } },
            { { "firstName", "Tom" }, { "lastName", "Becker" }, { "email", "tom.becker@example.com" },
                { "licenseNumber", "L100-2004" }, { "licenseState", "IN" },
                { "licenseExpiration", s.day(900) }, { "hireDate", "2016-06-06" }, { "payRate", 0.66 } },
            { { "firstName", "Lena" }, { "lastName", "Novak" }, { "email", "lena.novak@example.com" },
                { "licenseNumber", "L100-2005" }, { "licenseState", "IL" },
                { "licenseExpiration", s.day(200) }, { "active", false } },
            { { "firstName", "Samuel" }, { "lastName", "Reed" }, { "email", "samuel.reed@example.com" },
                { "licenseNumber", "L100-2006" }, { "licenseState", "MO" },
                { "licenseExpiration", s.day(60) }, { "hireDate", "2023-11-13" }, { "payRate", 0.55 } },
        }));
    // The order is part of the result: DemoCompanySettings gives the first three drivers fuel
    // cards and writes log entries whose text names the first two by position. Reordering the list
    // above would leave those texts describing the wrong driver.
    return drivers;
}

// Returns no driver ids, unlike its Northwind counterpart, because Blue Canyon's settings refer to
// no driver.
void demoCompanyDirectoryBlueCanyon(DemoTenantSeeder &s)
{
    const auto companies = s.addAll("companies",
        nlohmann::json::array(
            { { { "name", "Blue Canyon Logistics" }, { "extraData", "MC200202" }, { "iftaReport", true } },
                { { "name", "Canyon Fleet Leasing" }, { "extraData", "MC200203" } } }));
    // As at Northwind, the first company in the list is the one this setting points at.
    s.addSetting("CompanyID", std::to_string(companies[0]));
    const auto customers = s.addAll("customers",
        nlohmann::json::array({ { { "name", "Mesa Copper Works" }, { "city", "Phoenix" }, { "state", "AZ" } },
            { { "name", "High Desert Produce" }, { "city", "Albuquerque" }, { "state", "NM" } } }));
    const auto drivers = s.addAll("drivers",
        nlohmann::json::array(
            { { { "firstName", "Rosa" }, { "lastName", "Vega" }, { "licenseExpiration", s.day(300) } } }));
}

} // namespace

bool DemoCompanyDirectory::seed(RecordStore &store, CompanyContext &companies)
{
    // The return inside the lambda leaves only the lambda, so this flag carries the answer out: it
    // stays false when the records were already there.
    bool seeded = false;
    // One transaction holds the records, the settings and the meta key, so they are committed
    // together and a half-written demo is never marked as done.
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-records'").step())
            return;
        DemoTenantSeeder north(store, companies, "northwind");
        const auto drivers = demoCompanyDirectoryNorthwind(north);
        DemoTenantSeeder blue(store, companies, "bluecanyon");
        demoCompanyDirectoryBlueCanyon(blue);
        // Reuses the seeder that wrote Northwind's records. The drivers must exist by now, as
        // their ids go into fuel cards, a transponder and the change log.
        DemoCompanySettings::writeNorthwind(north, drivers);
        DemoCompanySettings::writeBlueCanyon(blue);
        // Part of the same transaction as the records it vouches for; the check at the top of the
        // lambda looks for this very key.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
