#include "demo/DemoAttachments.h"
#include "demo/DemoOrderStory.h"
#include "demo/DemoPdf.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "orders/OrderPapers.h"

// The papers of the delivered demo orders: a signed proof of delivery and the
// bill of lading, named by the load number the lists and the order window
// show, and the invoice of a billed order as invoicing writes it, by its
// invoice number.

namespace localserver::demoorders {

void writeDocuments(DemoWriter &w, FileStore &files, const DemoOrderRecords &order)
{
    const DemoOrderPlan &plan = *order.plan;
    if (!demoStatusDelivered(plan.status))
        return;
    const std::string number = plan.number;
    const ListScope orders = w.scope("orders");
    const nlohmann::json stored = w.read("orders", order.id);
    std::string load = DemoWriter::text(stored, "loadNumber");
    if (load.empty())
        load = number;
    const ListScope scope = w.scope("files", "orders", order.id);
    // Filed by the company's own staff: Northwind's accounting, Blue
    // Canyon's dispatcher, as they bill the loads.
    const std::int64_t filer = w.userId(
        w.tenant() == "bluecanyon" ? "dispatch@bluecanyon.example.com" : "accounting@northwind.example.com");
    // What the invoicing screen's "Download Checked Files" meets: a proof of
    // delivery photographed (NW-1010) or scanned to TIFF (NW-1024), a bill
    // of lading not approved yet (NW-1016), an invoice on billed orders.
    if (number == "NW-1010")
        files.add(scope, { "POD " + load + ".png", "image/png", DemoAttachments::pngImage(300, 400) },
            { { "type", "POD" }, { "approved", true } }, filer, w.context());
    else if (number == "NW-1024")
        files.add(scope, { "POD " + load + ".tif", "image/tiff", DemoAttachments::tiffImage() },
            { { "type", "POD" }, { "approved", true } }, filer, w.context());
    else
        files.add(scope,
            { "POD " + load + ".pdf", "application/pdf", DemoPdf::page("Proof of delivery " + load) },
            { { "type", "POD" }, { "approved", true } }, filer, w.context());
    OrderPapers papers(w.store(), w.companies());
    // The bill of lading was signed at the pickup.
    const std::string pickedUp = DemoWriter::text(stored, "pickupDate").substr(0, 10);
    files.add(scope,
        { "Bill of Lading " + number + ".pdf", "application/pdf", papers.billOfLading(orders, stored, pickedUp) },
        { { "type", "BOL" }, { "approved", number != "NW-1016" } }, filer, w.context());
    if (demoStatusInvoiced(plan.status)) {
        files.add(scope,
            { "Invoice " + number + ".pdf", "application/pdf",
                papers.invoice(orders, stored) },
            { { "type", "Invoice" }, { "approved", true } }, filer, w.context());
    }
}

} // namespace localserver::demoorders
