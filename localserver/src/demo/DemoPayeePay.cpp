#include "demo/DemoPayeePay.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

void northwind(DemoWriter &w)
{
    if (const std::int64_t prairieWind = w.find("carriers", "name", "Prairie Wind Transport"))
        w.update("carriers", prairieWind, { { "settlementApproved", true } });
    const std::int64_t grace = w.find("users", "name", "Grace Kim");
    if (const std::int64_t owen = w.find("users", "name", "Owen Brooks"))
        w.update("users", owen, { { "flatPayment", 900 } });
    if (!grace)
        return;
    w.update("users", grace, { { "flatPayment", 1200 } });
    // The uniforms were paid in cash.
    const ListScope charges = w.scope("charges", "users", grace);
    Database &db = w.store().database();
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
        northwind(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-payee-pay', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
