#include "demo/DemoQuickBooksDocuments.h"

#include "database/Database.h"
#include "demo/DemoQuickBooks.h"
#include "demo/DemoTenant.h"
#include "quickbooks/QboStandIn.h"

namespace localserver {

bool DemoQuickBooksDocuments::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-quickbooks-documents'").step())
            return;
        DemoTenant t(store, companies, "northwind");
        const std::int64_t provider = t.find("quickbooks-providers", "realmId", DemoQuickBooks::freightLinesRealm);
        if (!provider)
            return;
        t.update("quickbooks-providers", provider,
            { { "invoiceItemOwner", "Freight - Owner" }, { "generateInvoice", true } });
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-quickbooks-documents', '1')");
        seeded = true;
    });
    return seeded;
}

void DemoQuickBooksDocuments::seedRealms(QboStandIn &qbo)
{
    qbo.seed(DemoQuickBooks::freightLinesRealm, false,
        { { "Item",
              nlohmann::json::array({ { { "Id", freightItemId }, { "Name", "Freight" }, { "Type", "Service" },
                                          { "IncomeAccountRef", { { "value", "11" } } } },
                  { { "Id", ownerFreightItemId }, { "Name", "Freight - Owner" }, { "Type", "Service" },
                      { "IncomeAccountRef", { { "value", "11" } } } } }) },
            { "TaxCode",
                nlohmann::json::array({ { { "Id", "2" }, { "Name", "TAX" }, { "Taxable", true } },
                    { { "Id", "3" }, { "Name", "NON" }, { "Taxable", false } },
                    { { "Id", "5" }, { "Name", "IL Shop Tax" }, { "Taxable", true } } }) } });
}

} // namespace localserver
