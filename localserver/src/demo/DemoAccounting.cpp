/*
 * Seeds the accounting side of the demo data for the tenant "northwind". seed returns early if its
 * marker row is in meta; otherwise it writes five groups of records in one transaction, then files
 * the shop invoice, then sets the marker. The groups find the records they build on by name or
 * number, so the drivers, trucks, companies and orders must have been seeded before. Within the
 * transaction the chart of accounts comes first, because the maintenance books on one of its
 * accounts.
 */
#include "demo/DemoAccounting.h"
#include "demo/DemoPdf.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordStore.h"
#include "settlements/SettlementHold.h"

namespace localserver {
namespace {

// The ids of a scope's records, oldest first.
std::vector<std::int64_t> demoAccountingIdsOf(DemoWriter &w, const ListScope &scope)
{
    // Only the id field is requested, so each row holds a single value and values[0] is it. The
    // total count is not needed and is skipped.
    ListRequest request;
    request.skipCount = true;
    request.fields = { "id" };
    std::vector<std::int64_t> ids;
    w.store().lists().forEachRow(
        scope, request, w.context(), [](const std::vector<ListColumn> &) {},
        [&](const std::vector<nlohmann::json> &values) {
            ids.push_back(values[0].get<std::int64_t>());
            return true;
        });
    return ids;
}

void chartOfAccounts(DemoWriter &w)
{
    const std::int64_t lines = w.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t brokerage = w.find("companies", "name", "Northwind Brokerage");
    // Returns the new account's id. Only Receivables and Fuel keep theirs, because the QuickBooks
    // link and the reefer subaccount refer to them.
    const auto account = [&](const char *name, const char *number, const char *accountClass, const char *type,
                             std::int64_t company) {
        return w.add("accounts",
            { { "name", name }, { "accountNumber", number }, { "accountClass", accountClass },
                { "accountType", type }, { "companyId", company } });
    };
    account("Operating", "1010", "Asset", "Bank", lines);
    const std::int64_t receivables = account("Receivables", "1200", "Asset", "AccountsReceivable", lines);
    account("Payables", "2010", "Liability", "AccountsPayable", lines);
    account("Freight Revenue", "4010", "Revenue", "Income", lines);
    account("Parts Cost", "5200", "Expense", "CostOfGoodsSold", lines);
    account("Parts Inventory", "1300", "Asset", "OtherCurrentAsset", lines);
    const std::int64_t fuel = account("Fuel", "6100", "Expense", "Expense", lines);
    // Written without the helper because it also needs a parentId: 6110 sits below 6100.
    w.add("accounts",
        { { "name", "Fuel - Reefer" }, { "accountNumber", "6110" }, { "accountClass", "Expense" },
            { "accountType", "Expense" }, { "companyId", lines }, { "parentId", fuel } });
    account("Brokerage Operating", "1020", "Asset", "Bank", brokerage);
    account("Retained Earnings", "3900", "Equity", "Equity", brokerage);
    // QuickBooks knows the receivables account (accounts are item type 5).
    w.add("quickbooks",
        { { "itemType", 5 }, { "itemId", receivables }, { "companyId", lines },
            { "qbListId", "80000012-1767225600" } });
}

void expressCodes(DemoWriter &w)
{
    const std::int64_t lines = w.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t efs = w.add("express-code-providers",
        { { "name", "EFS Money Codes" }, { "type", "EFS" }, { "companyId", lines },
            { "notesRequired", false } });
    const std::int64_t relay = w.add("express-code-providers",
        { { "name", "Relay Lumper" }, { "type", "Relay" }, { "companyId", lines },
            { "notesRequired", true } });
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t comcheck = w.find("wire-codes", "name", "Comcheck");
    // This account is not part of the chart made above; it has to exist from an earlier seed.
    const std::int64_t moneyCodes = w.find("accounts", "name", "Money codes clearing");
    // The driver filter is tried first as text, then as a number. A result of 0 means no
    // settlement was found, and EC-7102 is then left unsettled.
    std::int64_t settlement = w.find("settlements", "driverId", std::to_string(maria));
    if (!settlement)
        settlement = w.find("settlements", "driverId", maria);
    const std::int64_t voided = w.find("express-codes", "code", "EC-7101");
    const std::int64_t settled = w.find("express-codes", "code", "EC-7102");
    // Both codes were made by an earlier seed and are only completed here; one that is not found
    // has id 0 and is skipped.
    for (const std::int64_t id : { voided, settled })
        if (id)
            w.update("express-codes", id,
                { { "providerId", efs }, { "wireCodeId", comcheck }, { "accountId", moneyCodes },
                    { "fee", 2.5 } });
    // What sets the two codes apart is applied after their common fields: EC-7101 becomes void,
    // EC-7102 is tied to Maria's settlement.
    if (voided)
        w.update("express-codes", voided, { { "void", true } });
    if (settled && settlement)
        w.update("express-codes", settled, SettlementHold::change("settlementId", settlement));

    // An EFS code whose code number EFS has not sent yet: its page offers
    // Update to fetch it.
    w.add("express-codes",
        { { "driverId", maria }, { "providerId", efs }, { "wireCodeId", comcheck },
            { "accountId", moneyCodes }, { "refNumber", "EFS-5521" }, { "issuedDate", w.day(-1) },
            { "originalAmount", 75.0 }, { "fee", 1.5 }, { "comments", "Awaiting EFS code" } });

    // A lumper paid at the delivery of NW-1001.
    const std::int64_t order = w.find("orders", "orderNumber", "NW-1001");
    // Without the order there is no scope to list, so the list stays empty and the lumper code
    // below is not written.
    const std::vector<std::int64_t> stops
        = order ? demoAccountingIdsOf(w, w.scope("stops", "orders", order)) : std::vector<std::int64_t>();
    // The ids run oldest first, so back() is the stop added last, which stands for the delivery.
    if (!stops.empty())
        w.add("express-codes",
            { { "driverId", maria }, { "orderId", order }, { "providerId", relay },
                { "stopId", stops.back() }, { "code", "RL-3301" }, { "refNumber", "NW-1001-L" },
                { "status", "Active" }, { "issuedDate", w.day(-1) }, { "expiration", w.at(3, "23:59:00Z") },
                { "originalAmount", 300.0 }, { "locationName", "Dock 4" }, { "accountId", moneyCodes },
                { "comments", "Lumper at delivery" } });
}

void tolls(DemoWriter &w)
{
    const std::int64_t aisha = w.find("drivers", "lastName", "Khan");
    // Posted by the I-PASS account (the toll accounts are seeded before this
    // set): its dates are the provider's. On NW-1003's empty run by
    // Rockford, and NW-2126's load out of Chicago by Gary.
    const std::int64_t provider = w.find("toll-providers", "name", "I-PASS Chicago");
    w.add("tolls",
        { { "driverId", aisha }, { "transponder", "EZ-4410-0021" },
            { "transactionDate", w.at(-1, "07:20:00Z") }, { "postDate", w.at(-1, "22:00:00Z") },
            { "plaza", "Elgin Plaza 9" }, { "location", "I-90 Tollway" },
            { "facilityAgency", "Illinois Tollway" }, { "amount", 7.4 }, { "providerId", provider } });
    // Carries no providerId, unlike the toll above, and is marked payToOwner. Its post date is the
    // midnight after the crossing: crossed on day -10 at 17:05, posted on day -9 at 00:00.
    w.add("tolls",
        { { "driverId", aisha }, { "transponder", "PP-2210" }, { "transactionDate", w.at(-10, "17:05:00Z") },
            { "postDate", w.at(-9, "00:00:00Z") }, { "plaza", "Gary Toll Plaza" },
            { "location", "I-90 Indiana" }, { "facilityAgency", "Indiana Toll Road" }, { "amount", 11.8 },
            { "payToOwner", true } });
}

// Adds the repair shop, the maintenance of truck 101 and the driver's share of its cost. Returns
// the maintenance id, which the invoice file needs after the transaction has ended.
std::int64_t maintenance(DemoWriter &w)
{
    const std::int64_t truck = w.find("trucks", "unitNumber", "101");
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t shop = w.add("vendors",
        { { "name", "Midway Truck Repair" }, { "type", "NA" }, { "taxId", "36-5512900" },
            { "address", "4800 S Pulaski Rd" }, { "city", "Chicago" }, { "state", "IL" }, { "zip", "60632" },
            { "country", "USA" } });
    // Found only because chartOfAccounts ran earlier in the same transaction; renaming the account
    // there breaks this lookup.
    const std::int64_t parts = w.find("accounts", "name", "Parts Cost");
    const std::int64_t id = w.add("maintenances",
        { { "truckId", truck }, { "driverId", maria }, { "shopId", shop }, { "accountId", parts },
            { "dateFrom", w.at(-9, "08:00:00Z") }, { "dateTo", w.at(-8, "16:00:00Z") },
            { "invoiceNumber", "MT-101-7" }, { "odometer", 412300 }, { "amount", 1240.0 },
            { "description", "Clutch replacement" } });
    // Her share of it is held back from her pay, as the drivers' other
    // deductions are (an account her settlement's bill may book on).
    const std::int64_t deductions = w.find("accounts", "name", "Driver deductions");
    // The charge belongs to the driver and points back to the maintenance by its id. Of the
    // 1240.00 repair, 120.00 is charged to her, dated day -8, when the work ended. If there is no
    // deductions account, it books on Parts Cost.
    w.add(w.scope("charges", "drivers", maria),
        { { "type", "Deduction" }, { "rate", 120.0 }, { "date", w.day(-8) }, { "maintenanceId", id },
            { "accountId", deductions ? deductions : parts }, { "description", "Clutch damage share" } });
    return id;
}

// The shop's invoice, filed with the maintenance (the file store keeps its
// own transaction).
void maintenanceFile(DemoWriter &w, FileStore &files, std::int64_t id)
{
    // The scope is spelled out by hand: the files kind owned by maintenances, the tenant, the
    // parent's kind and the parent's id.
    const RecordKind &kind = w.store().kinds().get("maintenances");
    files.add({ w.store().kinds().findOwned(kind, "files"), w.tenant(), "maintenances", id },
        { "MT-101-7 invoice.pdf", "application/pdf", DemoPdf::page("Invoice MT-101-7") },
        { { "comments", "Shop invoice" } }, 0, w.context());
}

void textMessages(DemoWriter &w)
{
    const std::int64_t admin = w.userId("admin@northwind.example.com");
    // The times follow one message in order: 12:59:40 asked for by the user, 13:00:00 created,
    // 13:00:02 sent, 13:00:05 last updated.
    w.add("text-messages",
        { { "userId", admin }, { "sender", "+13125550100" }, { "receiver", "+13125550148" },
            { "direction", "outbound-api" }, { "status", "delivered" }, { "apiVersion", "2010-04-01" },
            { "price", "-0.0079" }, { "priceUnit", "USD" },
            { "body", "Maria, OB-44120 pickup moved to 09:00." }, { "dateCreated", w.at(-1, "13:00:00Z") },
            { "dateSent", w.at(-1, "13:00:02Z") }, { "dateUpdated", w.at(-1, "13:00:05Z") },
            { "dateUserCreated", w.at(-1, "12:59:40Z") } });
    // A failed message has an error code and text, but no dateSent and no price, so a reader of
    // these records must cope with those fields being absent.
    w.add("text-messages",
        { { "userId", admin }, { "sender", "+13125550100" }, { "receiver", "+13125550148" },
            { "direction", "outbound-api" }, { "status", "failed" }, { "apiVersion", "2010-04-01" },
            { "errorCode", "30003" }, { "errorMessage", "Unreachable destination handset" },
            { "body", "Maria, please call dispatch." }, { "dateCreated", w.at(-2, "18:30:00Z") },
            { "dateUpdated", w.at(-2, "18:30:09Z") }, { "dateUserCreated", w.at(-2, "18:29:50Z") } });
}

} // namespace

bool DemoAccounting::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    // The marker row makes this a one-time step: once it is there, seed changes nothing and
    // returns false.
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-accounting'").step())
        return false;
    DemoWriter north(store, companies, "northwind");
    // Declared outside the lambda so that the maintenance id outlives the transaction.
    std::int64_t repair = 0;
    // Keep chartOfAccounts ahead of maintenance. A throw in any of the groups reaches the caller
    // before the file and the marker are written.
    store.transaction([&] {
        chartOfAccounts(north);
        expressCodes(north);
        tolls(north);
        repair = maintenance(north);
        textMessages(north);
    });
    maintenanceFile(north, files, repair);
    // Set last, so the marker stands only once both the records and the invoice file have been
    // written.
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-accounting', '1')");
    return true;
}

} // namespace localserver
