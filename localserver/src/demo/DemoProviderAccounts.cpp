/*
 * Gives two demo tenants their accounts at outside services: invoice factoring, e-mail, load
 * boards and toll passes. The seeding call checks its marker inside a transaction, runs four
 * helpers for the first tenant, each covering one kind of service, and then writes the second
 * tenant's factoring records itself. The helpers look up companies, a user and a customer by name
 * and store their ids, so those records have to exist beforehand. No helper uses what another one
 * wrote.
 */
#include "demo/DemoProviderAccounts.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"

namespace localserver {
namespace {

// Completes factoring records that are already there and creates none; a company without one is
// passed over. Each provider gets the fields it signs in with: a user, password and access key for
// one, a client number for the other.
void billingCredentials(DemoTenant &t)
{
    // Two lookups in a row, company name to id and id to provider record. The record is picked by
    // its company alone, so the variable names below hold only as long as each company keeps the
    // provider it was given.
    const auto provider = [&t](const char *company) {
        return t.find("factoring-providers", "companyId", t.find("companies", "name", company));
    };
    if (const std::int64_t tafs = provider("Northwind Freight Lines"))
        t.update("factoring-providers", tafs,
            { { "user", "northwind.tafs" }, { "password", "Tafs#2026" },
                { "accessKey", "tafs-key-northwind" }, { "matchInvoicesByDriver", true } });
    if (const std::int64_t saintJohn = provider("Northwind Brokerage"))
        t.update("factoring-providers", saintJohn, { { "client", "SJC-4410" } });
}

// One account for each of four types, and each with a different way to sign in. Only the custom
// one carries a server, port and password of its own. The general one names neither a company nor
// a user, the next two belong to a company and the last to a user.
void northwindMail(DemoTenant &t)
{
    const std::int64_t freightLines = t.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t brokerage = t.find("companies", "name", "Northwind Brokerage");
    const std::int64_t cora = t.find("users", "name", "Cora Coordinator");
    t.add("email-smtp-providers",
        { { "type", "General" }, { "authType", "Default" }, { "emailFrom", "dispatch@northwind.example.com" },
            { "senderDisplayName", "Northwind Freight Lines" },
            { "emailReplyTo", "dispatch@northwind.example.com" } });
    t.add("email-smtp-providers",
        { { "type", "Settlements" }, { "authType", "Custom" }, { "companyId", freightLines },
            { "emailFrom", "settlements@northwind.example.com" },
            { "senderDisplayName", "Northwind Settlements" },
            { "emailSmtpHost", "smtp.northwind.example.com" }, { "emailSmtpPort", 587 },
            { "emailSmtpEncryption", true }, { "emailSmtpUsername", "settlements@northwind.example.com" },
            { "emailSmtpPassword", "Smtp#2026" } });
    // The loggedIn flag is set on this account alone; the Outlook account below goes without it
    // and so shows the unconnected case.
    t.add("email-smtp-providers",
        { { "type", "Invoicing" }, { "authType", "Gmail" }, { "companyId", brokerage },
            { "emailFrom", "billing.northwind@gmail.com" },
            { "senderDisplayName", "Northwind Brokerage Billing" },
            { "emailSmtpUsername", "billing.northwind@gmail.com" }, { "loggedIn", true } });
    t.add("email-smtp-providers",
        { { "type", "User" }, { "authType", "Outlook" }, { "userId", cora },
            { "emailFrom", "cora.coordinator@outlook.com" }, { "senderDisplayName", "Cora Coordinator" } });
}

void northwindLoadBoards(DemoTenant &t)
{
    const std::int64_t freightLines = t.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t brokerage = t.find("companies", "name", "Northwind Brokerage");
    const std::int64_t obrien = t.find("customers", "name", "O'Brien Hauling");
    // For boards that use neither code. Both keys are present with empty texts, so the object has
    // the same shape in every account. The library turns the braces into an object because each
    // inner pair starts with a string.
    const nlohmann::json none = { { "carrierCode", "" }, { "integrationId", "" } };
    // This one goes through complete, with its name as an argument of its own, while the accounts
    // after it are added with the name among their fields.
    t.complete("load-board-providers", "DAT One",
        { { "provider", "DAT" }, { "companyId", freightLines },
            { "clientId", "dat.service@northwind.example.com" }, { "clientSecret", "Dat#2026" },
            { "additionalData", none } });
    // This board needs only the integration id and the next one only the carrier code; the code
    // that does not apply stays empty. Neither has client credentials.
    t.add("load-board-providers",
        { { "name", "Truckstop Main" }, { "provider", "TruckStop" }, { "companyId", freightLines },
            { "customerId", obrien },
            { "additionalData", { { "carrierCode", "" }, { "integrationId", "TS-88213" } } } });
    t.add("load-board-providers",
        { { "name", "CHR Portal" }, { "provider", "CHRobinson" }, { "companyId", freightLines },
            { "customerId", obrien },
            { "additionalData", { { "carrierCode", "T2204781" }, { "integrationId", "" } } } });
    t.add("load-board-providers",
        { { "name", "Uber Freight" }, { "provider", "UberFreight" }, { "companyId", freightLines },
            { "customerId", obrien }, { "additionalData", none } });
    // A second account at the same provider as the first, told apart by name and company. These
    // two are also the ones without a customer; the other five name the same customer.
    t.add("load-board-providers",
        { { "name", "DAT Brokerage" }, { "provider", "DAT" }, { "companyId", brokerage },
            { "clientId", "dat.service@brokerage.northwind.example.com" }, { "clientSecret", "DatBrk#2026" },
            { "additionalData", none } });
    // Its credentials have run out at Coyote; the account is kept to renew them.
    t.add("load-board-providers",
        { { "name", "Coyote" }, { "provider", "Coyote" }, { "companyId", brokerage },
            { "customerId", obrien }, { "clientId", "nw-coyote-2024" }, { "clientSecret", "expired-2024" },
            { "additionalData", none } });
    // Client credentials that Uber Freight refuses.
    t.add("load-board-providers",
        { { "name", "Uber Freight Brokerage" }, { "provider", "UberFreight" }, { "companyId", brokerage },
            { "customerId", obrien }, { "clientId", "uf-brokerage" }, { "clientSecret", "refused-secret" },
            { "additionalData", none } });
}

// Northwind's toll pass accounts. The E-ZPass account predates the
// programs offered today: it is listed, never offered for a new account.
void northwindTolls(DemoTenant &t)
{
    // The start date is fixed, but the last connection is counted back from the current day, so
    // the account looks recently used whenever the data is seeded. The status is plain text: no
    // tolls are added here to match its number.
    t.add("toll-providers",
        { { "provider", "PrePass" }, { "name", "PrePass Fleet" }, { "login", "tolls@northwind.example.com" },
            { "password", "PrePass#2026" }, { "accountNumber", "PP-204118" }, { "startDate", "2025-01-06" },
            { "status", "Connected: 18 tolls imported" }, { "lastConnectionDate", t.at(-1, "21:40:00Z") } });
    t.add("toll-providers",
        { { "provider", "IPass" }, { "name", "I-PASS Chicago" }, { "login", "ipass.northwind" },
            { "password", "IPass#2026" }, { "clientId", "IP-77310" }, { "startDate", "2025-02-03" },
            { "status", "Connected: 6 tolls imported" }, { "lastConnectionDate", t.at(-1, "20:05:00Z") } });
    // The closed account: active is false and the last connection lies 200 days back, where the
    // other two connected the day before.
    t.add("toll-providers",
        { { "provider", "EZPass" }, { "name", "E-ZPass East" }, { "login", "ezpass.northwind" },
            { "password", "EzPass#2024" }, { "startDate", "2024-06-03" }, { "active", false },
            { "status", "Account closed" }, { "lastConnectionDate", t.at(-200, "08:00:00Z") } });
}

} // namespace

bool DemoProviderAccounts::seed(RecordStore &store, CompanyContext &companies)
{
    // Set within the callback, whose early return ends only the callback, so the method reports
    // false when the marker is there.
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-provider-accounts'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        billingCredentials(north);
        northwindMail(north);
        northwindLoadBoards(north);
        northwindTolls(north);
        // The second tenant needs a writer of its own, as each writer is bound to one tenant. Its
        // records share the transaction and the marker with the first tenant's.
        DemoTenant blue(store, companies, "bluecanyon");
        blue.add("factoring-providers",
            { { "companyId", blue.find("companies", "name", "Canyon Fleet Leasing") }, { "provider", "Apex" },
                { "name", "Apex Capital" } });
        // Looked up by provider, not by company, and only updated. The record added just above
        // cannot match, as it has another provider.
        if (const std::int64_t mailed = blue.find("factoring-providers", "provider", "FactoringEmail"))
            blue.update("factoring-providers", mailed,
                { { "email", "invoices@canyonfactoring.example.com" },
                    { "subject", "Invoices of Blue Canyon" } });
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-provider-accounts', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
