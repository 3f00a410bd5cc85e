/*
 * Fills in the demo orders of both tenants, which must already be stored, with their stops,
 * movements, charges and history. Each order's DemoOrderRecords passes through the writing steps
 * in turn, and later steps read what earlier ones put there. Database rows share one transaction;
 * documents follow, and a meta key marks the whole as done.
 */
#include "demo/DemoOrderStory.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// Dispatching an order puts it in progress: the assigned loads wait for
// their dispatch, with their trucks and drivers planned.
bool dispatchedIn(const DemoOrderPlan &plan)
{
    const std::string status = plan.status;
    return status != "Assigned" && demoStatusHasMovements(status);
}

} // namespace

bool DemoOrderStory::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-order-story'").step())
        return false;
    // Outlives the transaction because the documents are written from these records; each one
    // points into the plan list rather than copying it.
    std::vector<std::pair<std::string, std::vector<DemoOrderRecords>>> written;
    store.transaction([&] {
        for (const char *tenant : { "northwind", "bluecanyon" }) {
            DemoWriter w(store, companies, tenant);
            demoorders::writePlaces(w);
            std::vector<DemoOrderRecords> orders;
            for (const DemoOrderPlan &plan : demoOrderPlans(tenant)) {
                DemoOrderRecords order;
                order.plan = &plan;
                order.id = w.find("orders", "orderNumber", plan.number);
                // A plan whose number matches no stored order is skipped, so it gets no documents
                // either.
                if (!order.id)
                    continue;
                order.dispatched = dispatchedIn(plan);
                demoorders::writeStops(w, order);
                demoorders::writeMovements(w, order);
                demoorders::writeCharges(w, order);
                demoorders::writeHistory(w, order);
                // Comes last since it reads the stops, locations, movements and money totals
                // collected in the order.
                demoorders::writeOrderFields(w, order);
                orders.push_back(std::move(order));
            }
            written.emplace_back(tenant, std::move(orders));
        }
    });
    // The files keep their bytes in transactions of their own.
    for (const auto &[tenant, orders] : written) {
        DemoWriter w(store, companies, tenant);
        for (const DemoOrderRecords &order : orders)
            demoorders::writeDocuments(w, files, order);
    }
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-order-story', '1')");
    return true;
}

} // namespace localserver
