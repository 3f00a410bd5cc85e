/*
 * Fills the two demo companies with their first records, once, inside one transaction that a row
 * in the meta table marks as done. DemoRecords::seed makes a Seeder for each company and passes it
 * to northwind or blueCanyon, which write in an order that lets later records use the ids of
 * earlier ones: invoicing companies before their settings, drivers before the fuel cards that name
 * them. Lists go through RecordStore, while sign-in settings and the logo are written straight
 * into the tenant's settings JSON. DemoReports and DemoRevenueReports look up drivers and a
 * company by the names given here, so renaming one means changing them too.
 */
#include "demo/DemoRecords.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

namespace localserver {
namespace {

// Writes for one company. The company's values are taken once, in the constructor, so the dates of
// one run all count from the same today. The store is held by reference and has to outlive the
// Seeder.
class Seeder
{
public:
    // Members are initialized in the order they are declared, so companies.of reads tenantId
    // before it is moved into m_tenantId. Declaring m_tenantId ahead of m_values would pass a
    // moved-from string to it.
    Seeder(RecordStore &store, CompanyContext &companies, std::string tenantId)
        : m_store(store)
        , m_values(companies.of(tenantId))
        , m_tenantId(std::move(tenantId))
    { }

    // Creates the records one by one and returns their ids in the order of the array, so callers
    // pick them by position: companies[1] is the second entry. Reordering an array whose ids are
    // used moves those references to other records. An empty array gives an empty result.
    std::vector<std::int64_t> add(const std::string &path, const nlohmann::json &records)
    {
        const ListScope scope { &m_store.kinds().get(path), m_tenantId, {}, 0 };
        std::vector<std::int64_t> ids;
        for (const auto &record : records)
            ids.push_back(m_store.create(scope, record, m_values.list()));
        return ids;
    }

    // For a kind that keeps one record per company: the record is found through singletonId and
    // updated, so a second call with the same path writes to that record instead of adding
    // another.
    void setSingleton(const std::string &path, const nlohmann::json &record)
    {
        const ListScope scope { &m_store.kinds().get(path), m_tenantId, {}, 0 };
        m_store.update(scope, m_store.singletonId(scope, m_values.list()), record, m_values.list());
    }

    // The id of a user account, 0 when there is none.
    std::int64_t userId(const std::string &email)
    {
        auto statement = m_store.database().prepare("SELECT id FROM users WHERE email = ?1");
        statement.bind(1, email);
        return statement.step() ? statement.integer(0) : 0;
    }

    // A date `days` from the company's today.
    std::string day(int days) const
    {
        // Dividing milliseconds by 86400000 leaves whole days and drops the time of day; adding
        // the offset before turning the number back into a date lets it cross months and years.
        // With today at 2024-03-10, day(-12) is 2024-02-27 and day(25) is 2024-04-04. The
        // company's today has to be a date that parseDateTime can read.
        const auto today = datetime::parseDateTime(m_values.today, 0);
        return datetime::civilFromDays(*today / 86400000 + days);
    }

    // Adds a configuration value to the company's sign-in reply.
    // A company-wide setting, or with `companyId` one of an invoicing company.
    void addSetting(const std::string &name, const std::string &value, std::int64_t companyId = 0)
    {
        Database &db = m_store.database();
        // The guard needs a name: it holds the lock until the method returns, where a temporary
        // would let go at the end of its own statement.
        auto guard = db.lock();
        // The path $.config[#] names the place after the last element, so a call appends even when
        // the name is already there; the two invoice notices of different companies rely on this.
        // json(?2) makes SQLite take the text as JSON, which would otherwise be stored as one
        // quoted string. MacropointEnabled with "1" becomes
        // {"companyId":null,"name":"MacropointEnabled","value":"1"}, the 0 of a company-wide
        // setting turning into null.
        db.prepare(
              "UPDATE tenants SET settings = json_insert(settings, '$.config[#]', json(?2)) WHERE id = ?1")
            .bindAll(m_tenantId,
                nlohmann::json { { "name", name }, { "value", value },
                    { "companyId", companyId ? nlohmann::json(companyId) : nlohmann::json(nullptr) } }
                    .dump())
            .run();
    }

    // The picture an invoicing company prints on its papers (PNG bytes in
    // unpadded URL-safe Base64, as the config-files paths keep them).
    void addCompanyLogo(std::int64_t companyId, const std::string &name, const std::string &data)
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        // Unlike the append in addSetting, json_set replaces the whole configFiles object, which
        // afterwards holds just this entry. For company id 3 its key is "3/company-logo".
        db.prepare(
              "UPDATE tenants SET settings = json_set(settings, '$.configFiles', json(?2)) WHERE id = ?1")
            .bindAll(m_tenantId,
                nlohmann::json { { std::to_string(companyId) + "/company-logo",
                                     { { "name", name }, { "data", data } } } }
                    .dump())
            .run();
    }

private:
    RecordStore &m_store;
    CompanyContext::Values m_values;
    std::string m_tenantId;
};

// The dashboard widgets and the user types that see each; Blue Canyon
// keeps the top lines to itself switched off.
nlohmann::json widgets(bool topLines)
{
    // A widget that is switched off still gets its record, so both companies have the same seven
    // and differ in the active flag of TopTenRoutes. The userTypes numbers are the account types
    // of demoRightsHex: "1,4,7" on Dispatch means coordinator, administrator and manager.
    return nlohmann::json::array({
        { { "name", "QuickAccess" }, { "active", true }, { "userTypes", "0,1,2,3,4,5,6,7,8" } },
        { { "name", "DriversAndEquipment" }, { "active", true }, { "userTypes", "1,2,4,7" } },
        { { "name", "Orders" }, { "active", true }, { "userTypes", "1,3,4,7" } },
        { { "name", "Dispatch" }, { "active", true }, { "userTypes", "1,4,7" } },
        { { "name", "DailyGross" }, { "active", true }, { "userTypes", "3,4,7" } },
        { { "name", "TopTenRoutes" }, { "active", topLines }, { "userTypes", "4,7" } },
        { { "name", "TopTenCustomers" }, { "active", true }, { "userTypes", "3,4,7" } },
    });
}

// Groups, fuel cards, transponders and a few change-log entries.
void northwindPickLists(Seeder &s, const std::vector<std::int64_t> &drivers)
{
    s.add("driver-groups",
        nlohmann::json::array({ { { "name", "Regional" }, { "color", "#1e88e5" } },
            { { "name", "Over the road" }, { "color", "#43a047" } }, { { "name", "Local" } } }));
    s.add("truck-groups",
        nlohmann::json::array(
            { { { "name", "Reefers" }, { "color", "#00acc1" } }, { { "name", "Dry vans" } } }));
    // The double-brace fields are stored unfilled, as part of the template's text.
    s.add("order-groups",
        nlohmann::json::array({ { { "name", "Retail" }, { "color", "#8e24aa" },
                                    { "orderPickupTemplate",
                                        "Retail load {{orderNumber}}: dock appointment {{pickupDate}} in "
                                        "{{pickupCity}}." } },
            { { "name", "Grain" }, { "color", "#f9a825" } } }));
    // Trucks 101 to 104 by unit number: the fleet is seeded later and
    // these are pointed at its records then.
    nlohmann::json cards = nlohmann::json::array();
    // Twelve cards, numbered 1001 to 1012 at the end. The first four go to trucks 101 to 104, the
    // next three to drivers[0] to drivers[2], so at least three drivers must have been added, and
    // the other five to nobody. The card at i = 4, 7083-0500-1005, belongs to drivers[0], which is
    // what the last change-log entry below tells; changing the split means changing that entry
    // too.
    for (int i = 0; i < 12; ++i) {
        nlohmann::json card = { { "cardNumber", "7083-0500-" + std::to_string(1001 + i) },
            { "rfid", "RF" + std::to_string(5501 + i) } };
        if (i < 4)
            card["truckId"] = 101 + i;
        else if (i < 7)
            card["driverId"] = drivers[std::size_t(i - 4)];
        // The last card, 7083-0500-1012, is the inactive one and has neither truck nor driver.
        if (i == 11)
            card["active"] = false;
        cards.push_back(card);
    }
    s.add("fuel-cards", cards);
    // The truckId values are unit numbers here too, as on the fuel cards. The last transponder is
    // assigned to nobody.
    s.add("transponders",
        nlohmann::json::array({ { { "transponderNumber", "EZ-000118" }, { "truckId", 101 } },
            { { "transponderNumber", "EZ-000119" }, { "truckId", 102 } },
            { { "transponderNumber", "EZ-000120" }, { "driverId", drivers[0] } },
            { { "transponderNumber", "EZ-000121" } } }));
    // This is 0 when the account does not exist yet, and the entries below would then carry 0 as
    // their UserID; the sign-ins have to be seeded first.
    const std::int64_t admin = s.userId("admin@northwind.example.com");
    const std::string admins = "admin@northwind.example.com";
    s.add("changes-logs",
        nlohmann::json::array(
            { { { "TableName", "customers" }, { "RecordID", 1 }, { "Action", "I" }, { "UserID", admin },
                  { "Email", admins }, { "CreatedAt", s.day(-3) + "T14:05:00Z" }, { "stateBefore", "" },
                  { "stateAfter", "name=O'Brien Hauling;city=Chicago;state=IL;zip=60606;paymentTerms=Net30" } },
                // The notes' edit: a quote, a backslash and a Windows line end.
                { { "TableName", "drivers" }, { "RecordID", drivers[1] }, { "Action", "U" },
                    { "UserID", admin }, { "Email", admins }, { "CreatedAt", s.day(-2) + "T09:12:00Z" },
                    { "stateBefore", "firstName=James;lastName=O'Connor;licenseState=IL;notes=Prefers day runs" },
                    { "stateAfter",
                        "firstName=James;lastName=O'Connor;licenseState=IL;notes=Says \"no \\ nights\"\r\nPrefers "
                        "day runs" } },
                // A quote the customer turned down, deleted: what it held.
                { { "TableName", "orders" }, { "RecordID", 998 }, { "Action", "D" }, { "UserID", admin },
                    { "Email", admins }, { "CreatedAt", s.day(-1) + "T16:40:00Z" },
                    { "stateBefore", "orderNumber=NW-0998;status=Quote;customerName=Heartland Foods;rate=2100" },
                    { "stateAfter", "" } },
                // A user whose account has no e-mail address any more gave
                // Maria Lopez her fuel card.
                { { "TableName", "fuel_cards" }, { "RecordID", 5 }, { "Action", "U" }, { "UserID", 42 },
                    { "Email", "" }, { "CreatedAt", s.day(-1) + "T17:02:00Z" },
                    { "stateBefore", "cardNumber=7083-0500-1005;driverId=;active=1" },
                    { "stateAfter", "cardNumber=7083-0500-1005;driverId=" + std::to_string(drivers[0]) + ";active=1" } } }));
}

// Invoicing companies come first because the settings and the logo need their ids, and the pick
// lists come last because they need the drivers'.
void northwind(Seeder &s)
{
    // The ids are used by position: companies[0] is the main company, named by the CompanyID
    // setting, and companies[1] the brokerage. The third gets no settings of its own.
    const auto companies = s.add("companies",
        nlohmann::json::array(
            { { { "name", "Northwind Freight Lines" }, { "extraData", "MC100101" }, { "iftaReport", true } },
                { { "name", "Northwind Brokerage" }, { "extraData", "MC100102" } },
                { { "name", "NW Dedicated" }, { "extraData", "MC100103" }, { "iftaReport", true } } }));
    s.addSetting("CompanyID", std::to_string(companies[0]));
    s.addSetting("MacropointEnabled", "1");
    // The two invoicing companies print their own invoice notices and bill of
    // lading addresses; the Freight Lines' ARPM switch is stored as "true".
    s.addSetting(
        "InvoiceCompanyNotice", "Remit to Northwind Freight Lines, PO Box 4410, Chicago IL", companies[0]);
    s.addSetting("SettlementsShowArpm", "true", companies[0]);
    s.addSetting("BolMailingAddress", "1200 W Fulton St", companies[0]);
    s.addSetting("BolMailingCity", "Chicago", companies[0]);
    s.addSetting(
        "InvoiceCompanyNotice", "Remit to Northwind Brokerage, 88 Harbor Dr, Milwaukee WI", companies[1]);
    s.addSetting("InvoiceNoticeForFactoring", "1", companies[1]);
    s.addSetting("BolMailingAddress", "88 Harbor Dr", companies[1]);
    s.addSetting("BolMailingCity", "Milwaukee", companies[1]);
    // Freight Lines prints a logo (a one-pixel PNG).
    s.addCompanyLogo(companies[0], "northwind-logo.png",
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
        "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg");
    // The first and last customers appear again as plain text in the change-log entries of
    // northwindPickLists, so an edit here has to be repeated there. The names include an
    // apostrophe and a percent sign, which have a meaning of their own in SQL strings and LIKE
    // patterns.
    const auto customers = s.add("customers",
        nlohmann::json::array({
            { { "name", "O'Brien Hauling" }, { "companyName", "O'Brien Hauling LLC" },
                { "email", "dispatch@obrienhauling.example.com" }, { "address", "12 Canal St" },
                { "city", "Chicago" }, { "state", "IL" }, { "zip", "60606" }, { "phone", "312-555-0101" },
                { "country", "USA" }, { "mcNumber", "123456" }, { "dotNumber", "2233445" },
                { "balance", 1250.5 }, { "creditLimit", 20000 } },
            { { "name", "Prairie Grain Co-op" }, { "email", "loads@prairiegrain.example.com" },
                { "address", "400 Elevator Rd" }, { "city", "Peoria" }, { "state", "IL" }, { "zip", "61602" },
                { "dotNumber", "3344556" }, { "balance", 0 }, { "creditLimit", 15000 } },
            { { "name", "Lone Star Steel" }, { "companyName", "Lone Star Steel Inc." },
                { "email", "shipping@lonestarsteel.example.com" }, { "address", "9 Foundry Way" },
                { "city", "Houston" }, { "state", "TX" }, { "zip", "77002" }, { "balance", 18200 },
                { "mcNumber", "654321" }, { "dotNumber", "4455667" }, { "creditLimit", 25000 } },
            { { "name", "Great Lakes Paper" }, { "mcNumber", "778899" }, { "city", "Green Bay" },
                { "state", "WI" }, { "zip", "54301" }, { "balance", 430.25 } },
            { { "name", "100% Organic Farms" }, { "city", "Madison" }, { "state", "WI" }, { "zip", "53703" },
                { "balance", 75 } },
            { { "name", "Rocky Ridge Lumber" }, { "city", "Denver" }, { "state", "CO" }, { "zip", "80202" },
                { "active", false } },
            { { "name", "Gulf Coast Chemicals" }, { "city", "Baton Rouge" }, { "state", "LA" },
                { "zip", "70801" }, { "balance", 9800 } },
            { { "name", "Heartland Foods" }, { "city", "Omaha" }, { "state", "NE" }, { "zip", "68102" },
                { "balance", 2100 } },
        }));
    // Positions matter: northwindPickLists gives cards and log entries to drivers[0] to
    // drivers[2]. License dates are offsets from today, so they keep their distance to the 30 and
    // 60 day limits of the highlight rule below whenever the database is made: -12 has expired, 25
    // lies inside the warning, 60 equals the early limit, and 200, 400 and 900 are beyond both.
    const auto drivers = s.add("drivers",
        nlohmann::json::array({
            { { "firstName", "Maria" }, { "lastName", "Lopez" }, { "phone", "773-555-0142" },
                { "licenseNumber", "L100-2001" }, { "licenseState", "IL" },
                { "licenseExpiration", s.day(400) }, { "hireDate", "2019-04-15" }, { "payRate", 0.62 } },
            { { "firstName", "James" }, { "lastName", "O'Connor" }, { "email", "james.oconnor@example.com" }, { "phone", "773-555-0177" },
                { "licenseNumber", "L100-2002" }, { "licenseState", "IL" },
                { "licenseExpiration", s.day(-12) }, { "hireDate", "2021-09-01" }, { "payRate", 0.58 } },
            { { "firstName", "Aisha" }, { "lastName", "Khan" }, { "email", "aisha.khan@example.com" }, { "licenseNumber", "L100-2003" },
                { "licenseState", "WI" }, { "licenseExpiration", s.day(25) }, { "hireDate", "2022-02-20" },
                { "payRate", 0.6 } },
            { { "firstName", "Tom" }, { "lastName", "Becker" }, { "email", "tom.becker@example.com" }, { "licenseNumber", "L100-2004" },
                { "licenseState", "IN" }, { "licenseExpiration", s.day(900) }, { "hireDate", "2016-06-06" },
                { "payRate", 0.66 } },
            { { "firstName", "Lena" }, { "lastName", "Novak" }, { "email", "lena.novak@example.com" }, { "licenseNumber", "L100-2005" },
                { "licenseState", "IL" }, { "licenseExpiration", s.day(200) }, { "active", false } },
            { { "firstName", "Samuel" }, { "lastName", "Reed" }, { "email", "samuel.reed@example.com" }, { "licenseNumber", "L100-2006" },
                { "licenseState", "MO" }, { "licenseExpiration", s.day(60) }, { "hireDate", "2023-11-13" },
                { "payRate", 0.55 } },
        }));
    // Limits are stored as text. For the license and medical card rules the early value is the
    // larger one (60 before 30), for the trailer years the smaller (8 before 10).
    s.add("highlights",
        nlohmann::json::array(
            { { { "name", "DriverLicenseExpirationDays" }, { "warnValue", "30" }, { "earlyWarnValue", "60" },
                  { "notification", true }, { "notifyUserTypes", "1,4" } },
                { { "name", "DriverMedicalCardExpirationDays" }, { "warnValue", "30" },
                    { "earlyWarnValue", "45" } },
                { { "name", "TruckAiDays" }, { "warnValue", "30" } },
                { { "name", "TrailerServiceDueYears" }, { "warnValue", "10" }, { "earlyWarnValue", "8" },
                    { "active", false } },
                { { "name", "CustomerBalanceExpiration" }, { "warnValue", "45" },
                    { "warnColor", "#d32f2f" } } }));
    s.add("widgets", widgets(true));
    // The part between {{#sendPayUnit}} and {{/sendPayUnit}} is a section in the manner of
    // Mustache, shown when that value is set, so one template serves messages with and without the
    // pay.
    s.add("message-templates",
        nlohmann::json::array({ { { "name", "order" },
            { "body",
                "Northwind load {{orderNumber}} for {{customer.name}}: pick up {{pickupDate}} in "
                "{{pickupCity}}, deliver {{deliveryDate}} in {{deliveryCity}}.{{#sendPayUnit}} Pay: "
                "{{rate}}.{{/sendPayUnit}}" } } }));
    s.add("table-fields",
        nlohmann::json::array(
            { { { "tableName", "trucks" }, { "fieldName", "Owner" }, { "required", true } } }));
    s.add("table-tabs",
        nlohmann::json::array(
            { { { "tableName", "trucks" }, { "tabName", "Inventory" }, { "hidden", true } } }));
    // Map settings are a single record, hence the update instead of an add. Both companies use the
    // same key constant with different providers.
    s.setSingleton("service-providers/maps",
        { { "provider", "google" }, { "password", DemoRecords::mapKey }, { "avoidTolls", true } });
    northwindPickLists(s, drivers);
}

// Follows the order of northwind with far fewer records, and sets neither a logo nor settings for
// a single invoicing company.
void blueCanyon(Seeder &s)
{
    const auto companies = s.add("companies",
        nlohmann::json::array(
            { { { "name", "Blue Canyon Logistics" }, { "extraData", "MC200202" }, { "iftaReport", true } },
                { { "name", "Canyon Fleet Leasing" }, { "extraData", "MC200203" } } }));
    s.addSetting("CompanyID", std::to_string(companies[0]));
    const auto customers = s.add("customers",
        nlohmann::json::array({ { { "name", "Mesa Copper Works" }, { "city", "Phoenix" }, { "state", "AZ" },
                                    { "balance", 560 } },
            { { "name", "High Desert Produce" }, { "city", "Albuquerque" }, { "state", "NM" },
                { "balance", 0 } } }));
    // DemoRevenueReports finds this driver by last name and adds no charge when the name is
    // missing.
    const auto drivers = s.add("drivers",
        nlohmann::json::array(
            { { { "firstName", "Rosa" }, { "lastName", "Vega" }, { "licenseExpiration", s.day(300) } } }));
    // The false switches off TopTenRoutes, the one difference from the other company's widgets.
    s.add("widgets", widgets(false));
    s.add("driver-groups", nlohmann::json::array({ { { "name", "Desert runs" } } }));
    s.add("truck-groups", nlohmann::json::array({ { { "name", "Flatbeds" } } }));
    s.add("order-groups", nlohmann::json::array({ { { "name", "Copper" }, { "color", "#b87333" } } }));
    s.setSingleton("service-providers/maps",
        { { "provider", "trimble" }, { "password", DemoRecords::mapKey }, { "routingType", "Shortest" } });
}

} // namespace

// Returns true when this call wrote the records and false when the marker was already there.
bool DemoRecords::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // The return leaves just the lambda, so the transaction ends without changes and seeded
        // stays false. Records added to the functions above therefore do not reach a database that
        // already has the marker.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-records'").step())
            return;
        Seeder north(store, companies, "northwind");
        northwind(north);
        Seeder blue(store, companies, "bluecanyon");
        blueCanyon(blue);
        // Written after both companies and in the same transaction as their records, so the marker
        // stands for the complete set.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-records', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
