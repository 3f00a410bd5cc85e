/*
 * Fills in what the pay runs of one demo tenant need, once per database. The seeding call opens a
 * transaction, looks for its marker in the meta table and, when there is none, hands a tenant
 * writer to the helper, which edits records that are already there and adds three expense
 * accounts. The helper finds its records by name, so it has to run after the sets that create
 * them.
 */
#include "demo/DemoPayeePay.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace localserver {
namespace {

void demoPayeePayNorthwind(DemoWriter &w)
{
    if (const std::int64_t prairieWind = w.find("carriers", "name", "Prairie Wind Transport"))
        w.update("carriers", prairieWind, { { "settlementApproved", true } });
    const std::int64_t grace = w.find("users", "name", "Grace Kim");
    if (const std::int64_t owen = w.find("users", "name", "Owen Brooks"))
        w.update("users", owen, { { "flatPayment", 900 } });
    // The rest hangs on her id. The carrier's approval and the other flat payment above are set
    // even when she is not found, and the caller still writes its marker.
    if (!grace)
        return;
    w.update("users", grace, { { "flatPayment", 1200 } });
    // Her charges book to the staff expense accounts they name.
    const std::int64_t freightLines = w.find("companies", "name", "Northwind Freight Lines");
    // Account ids by name, since the charges carry the account's name as text: a charge that names
    // "Parking" gets the id of account 6210.
    std::map<std::string, std::int64_t> accounts;
    for (const auto &[name, number] : { std::pair { "Staff", "6200" }, std::pair { "Parking", "6210" },
             std::pair { "Phone", "6220" } })
        accounts[name] = w.add("accounts",
            { { "name", name }, { "accountNumber", number }, { "accountClass", "Expense" },
                { "accountType", "Expense" }, { "companyId", freightLines } });
    const ListScope charges = w.scope("charges", "users", grace);
    Database &db = w.store().database();
    for (const ListScope &scope : { charges, w.scope("recurring-charges", "users", grace) }) {
        auto named = db.prepare("SELECT id, \"expenseAccountName\" FROM \"" + scope.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'users' AND \"ownerId\" = ?2");
        named.bindAll(w.tenant(), grace);
        // Read to the end before the updates, which write to the same table the query is stepping
        // through.
        std::vector<std::pair<std::int64_t, std::string>> rows;
        while (named.step())
            rows.emplace_back(named.integer(0), named.text(1));
        // A name outside the three leaves its charge as it was. The count comes first because the
        // map's [] would insert an unknown name with id 0.
        for (const auto &[id, account] : rows)
            if (accounts.count(account))
                w.update(scope, id, { { "accountId", accounts[account] } });
    }
    // The uniforms were paid in cash.
    auto found = db.prepare("SELECT id FROM \"" + charges.kind->table()
        + "\" WHERE tenant_id = ?1 AND \"ownerKind\" = 'users' AND \"ownerId\" = ?2 AND \"description\" = "
          "?3");
    found.bindAll(w.tenant(), grace, "Uniforms");
    if (found.step())
        w.update(charges, found.integer(0), { { "settlementSkipped", "Paid" } });
}

} // namespace

bool DemoPayeePay::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-payee-pay'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        demoPayeePayNorthwind(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-payee-pay', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
