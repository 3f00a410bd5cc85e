#include "demo/DemoFuelCards.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

#include <vector>

namespace localserver {
namespace {

// The ids of a driver's transactions not yet settled, oldest first, but
// the past loads' fuel ("NW-IF-" invoices, the latest load's not settled
// yet either).
std::vector<std::int64_t> transactionsOf(DemoWriter &t, std::int64_t driver)
{
    const ListScope scope = t.scope("fuel-card-transactions");
    Database &db = t.store().database();
    auto found = db.prepare("SELECT id FROM \"" + scope.kind->table()
        + "\" WHERE tenant_id = ?1 AND \"driverId\" = ?2 AND COALESCE(\"settlementSkipped\", '') <> 'Paid' "
          "AND COALESCE(\"invoice\", '') NOT LIKE 'NW-IF-%' ORDER BY id");
    found.bindAll(t.tenant(), driver);
    std::vector<std::int64_t> ids;
    while (found.step())
        ids.push_back(found.integer(0));
    return ids;
}

void transactions(DemoWriter &t)
{
    const std::int64_t maria = t.find("drivers", "lastName", "Lopez");
    const std::int64_t aisha = t.find("drivers", "lastName", "Khan");
    const std::int64_t truck101 = t.find("trucks", "unitNumber", "101");
    const std::int64_t truck102 = t.find("trucks", "unitNumber", "102");
    const std::int64_t regional = t.find("driver-groups", "name", "Regional");
    const nlohmann::json groups
        = regional ? nlohmann::json::array({ { { "id", regional } } }) : nlohmann::json::array();
    // Maria's fuel of the week on truck 101's card.
    auto hers = transactionsOf(t, maria);
    while (maria && hers.size() < 2)
        hers.push_back(t.add("fuel-card-transactions", { { "driverId", maria } }));
    if (hers.size() >= 2) {
        // 20 gallons at 3.899, a 1.00 discount: 3.849 a gallon to the carrier.
        t.update("fuel-card-transactions", hers[0],
            { { "type", "Fuel" }, { "provider", "None" }, { "cardNumber", "7083050012340101" },
                { "transactionDate", t.at(-6, "14:30:00Z") }, { "invoice", "NW-FC-1001" }, { "unit", "101" },
                { "locationName", "Pilot Travel Center" }, { "city", "Joliet" }, { "state", "IL" },
                { "item", "ULSD" }, { "retailUnitPrice", 3.899 }, { "yourUnitPrice", 3.849 },
                { "quantity", 20 }, { "amount", 77.98 }, { "fees", 1.5 }, { "discount", 1 },
                { "total", 78.48 }, { "truckId", truck101 }, { "driverGroups", groups } });
        // Reported by EFS: the provider's discount is its own. Bought on
        // NW-1011's run from Green Bay to Chicago, before the state line,
        // not settled since.
        t.update("fuel-card-transactions", hers[1],
            { { "type", "Fuel" }, { "provider", "EfsSOAP" }, { "fuelCardTransactionId", 55120 },
                { "transactionDate", t.at(-24, "12:45:00Z") }, { "cardNumber", "7083050012340101" },
                { "invoice", "EFS-55120" }, { "unit", "101" }, { "locationName", "Love's Travel Stop" },
                { "city", "Kenosha" }, { "state", "WI" }, { "item", "DSL" }, { "retailUnitPrice", 3.959 },
                { "yourUnitPrice", 3.839 }, { "quantity", 24 }, { "amount", 95.02 }, { "fees", 0 },
                { "discount", 2.88 }, { "originalDiscount", 2.88 }, { "total", 92.14 },
                { "truckId", truck101 }, { "driverGroups", groups } });
    }
    // The diesel of two long empty runs, paid from the company's account
    // (nothing of it is held from the drivers' pay): truck 101's from Dallas
    // to Green Bay for NW-1011, in Missouri, and truck 104's from Kansas City
    // home to Dallas after NW-2124, in Texas. (Each purchase of a truck lies
    // on a leg it drove that day, in a state the leg crossed, and takes no
    // more than the leg's miles there burn; the legs' own fuel buys the
    // rest, see DemoLiveFuel.)
    if (const std::int64_t dana = t.find("drivers", "lastName", "Whitfield"),
        truck104 = t.find("trucks", "unitNumber", "104");
        dana && truck104)
        t.add("fuel-card-transactions",
            { { "type", "Fuel" }, { "provider", "None" }, { "cardNumber", "7083050012340104" },
                { "transactionDate", t.at(-30, "13:00:00Z") }, { "invoice", "NW-FC-1003" }, { "unit", "104" },
                { "locationName", "Love's Travel Stop" }, { "city", "Denton" }, { "state", "TX" },
                { "item", "ULSD" }, { "retailUnitPrice", 3.559 }, { "yourUnitPrice", 3.519 },
                { "quantity", 10 }, { "amount", 35.59 }, { "fees", 0 }, { "discount", 0.4 },
                { "total", 35.19 }, { "truckId", truck104 }, { "driverId", dana },
                { "settlementSkipped", "Paid" } });
    // Dana's diesel on her way south with NW-2128, on her card and deducted
    // in her next pay run: she has no fuel discount of her own, so the
    // company's "Fuel Without Discount" decides whether its 1.00 off is hers.
    if (const std::int64_t dana = t.find("drivers", "lastName", "Whitfield"),
        truck104 = t.find("trucks", "unitNumber", "104");
        dana && truck104)
        t.add("fuel-card-transactions",
            { { "type", "Fuel" }, { "provider", "None" }, { "cardNumber", "7083050012340104" },
                { "transactionDate", t.at(-18, "13:10:00Z") }, { "invoice", "NW-FC-1004" }, { "unit", "104" },
                { "locationName", "Pilot Travel Center" }, { "city", "Effingham" }, { "state", "IL" },
                { "item", "ULSD" }, { "retailUnitPrice", 3.619 }, { "yourUnitPrice", 3.569 },
                { "quantity", 20 }, { "amount", 72.38 }, { "fees", 1.5 }, { "discount", 1 },
                { "total", 72.88 }, { "truckId", truck104 }, { "driverId", dana } });
    if (maria && truck101)
        t.add("fuel-card-transactions",
            { { "type", "Fuel" }, { "provider", "None" }, { "cardNumber", "7083050012340101" },
                { "transactionDate", t.at(-25, "14:50:00Z") }, { "invoice", "NW-FC-1000" }, { "unit", "101" },
                { "locationName", "Love's Travel Stop" }, { "city", "Springfield" }, { "state", "MO" },
                { "item", "ULSD" }, { "retailUnitPrice", 3.729 }, { "yourUnitPrice", 3.689 },
                { "quantity", 40 }, { "amount", 149.16 }, { "fees", 0 }, { "discount", 1.6 },
                { "total", 147.56 }, { "truckId", truck101 }, { "driverId", maria },
                { "settlementSkipped", "Paid" }, { "driverGroups", groups } });
    // Truck 102 on NW-2126's load from Chicago to Columbus.
    t.add("fuel-card-transactions",
        { { "type", "Reefer" }, { "provider", "None" }, { "cardNumber", "7083050012340102" },
            { "transactionDate", t.at(-9, "12:20:00Z") }, { "invoice", "NW-FC-1002" }, { "unit", "102" },
            { "locationName", "TA Travel Center" }, { "city", "Gary" }, { "state", "IN" }, { "item", "RFR" },
            { "retailUnitPrice", 3.75 }, { "yourUnitPrice", 3.75 }, { "quantity", 40 }, { "amount", 150 },
            { "fees", 0 }, { "discount", 0 }, { "total", 150 }, { "truckId", truck102 } });
    if (const std::int64_t diesel = t.find("fuel-card-transactions", "invoice", "FC-88120"); diesel && aisha)
        t.update("fuel-card-transactions", diesel, { { "type", "Fuel" }, { "payToOwner", true } });
}

void cards(DemoWriter &t)
{
    const char *providers[] = { "EFS", "Comdata", "TCS", "Motive" };
    for (int i = 0; i < 4; ++i)
        if (const std::int64_t card
            = t.find("fuel-cards", "cardNumber", "7083-0500-" + std::to_string(1001 + i)))
            t.update("fuel-cards", card, { { "provider", providers[i] } });
}

void connections(DemoWriter &t)
{
    const std::int64_t lines = t.find("companies", "name", "Northwind Freight Lines");
    t.add("fuel-card-providers",
        { { "name", "EFS Fleet" }, { "provider", "EfsSOAP" }, { "login", "northwind.efs" },
            { "password", "Efs#2026" }, { "subject", "Policy 1" }, { "testEnv", false },
            { "companyId", lines }, { "startDate", "2025-01-01" },
            { "status", "Connected: 42 transactions imported" },
            { "lastConnectionDate", t.at(-1, "22:15:00Z") } });
    const std::int64_t tcs = t.add("fuel-card-providers",
        { { "name", "TCS Mailbox" }, { "provider", "TcsIMAP" }, { "type", "Default" },
            { "subject", "TCS Transactions" }, { "host", "imap.fuelcards.example.com" }, { "port", 993 },
            { "encryption", "ssl" }, { "companyId", lines }, { "startDate", "2025-03-01" },
            { "status", "Connected: mailbox read, 3 messages" },
            { "lastConnectionDate", t.at(-1, "23:00:00Z") } });
    t.update("fuel-card-providers", tcs,
        { { "login", t.tenant() + "-" + std::to_string(tcs) + "@fuelcards.example.com" } });
    t.add("fuel-card-providers",
        { { "name", "Motive Fuel" }, { "provider", "Motive" }, { "login", "" }, { "password", "" },
            { "companyId", lines }, { "startDate", "2025-06-01" }, { "loggedIn", false },
            { "status", "Signed out: sign in to Motive again" },
            { "lastConnectionDate", t.at(-3, "14:30:00Z") } });
    t.add("fuel-card-providers",
        { { "name", "EFS Mailbox (old)" }, { "provider", "EfsIMAP" }, { "subject", "EFS Fuel Cards" },
            { "host", "imap.northwind.example.com" }, { "port", 993 }, { "encryption", "ssl" },
            { "login", "efs@northwind.example.com" }, { "password", "Imap#2024" }, { "companyId", lines },
            { "active", false }, { "startDate", "2023-01-01" }, { "status", "Replaced by EFS Fleet" },
            { "lastConnectionDate", t.at(-420, "09:00:00Z") } });
}

void expressCodeAccounts(DemoWriter &t)
{
    if (const std::int64_t efs = t.find("express-code-providers", "name", "EFS Money Codes"))
        t.update("express-code-providers", efs,
            { { "login", "northwind.efs.codes" }, { "password", "Codes#2026" }, { "sandbox", false } });
    if (const std::int64_t relay = t.find("express-code-providers", "name", "Relay Lumper"))
        t.update("express-code-providers", relay,
            { { "login", "" }, { "password", "relay-api-key-northwind" }, { "sandbox", true } });
}

} // namespace

bool DemoFuelCards::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-fuel-cards'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        transactions(north);
        cards(north);
        connections(north);
        expressCodeAccounts(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-fuel-cards', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
