#include "demo/DemoAttachments.h"
#include "demo/DemoOrderStory.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"

#include <iomanip>
#include <sstream>

// The papers of the delivered demo orders: a signed proof of delivery and the
// bill of lading, one page each.

namespace localserver::demoorders {
namespace {

std::string onePagePdf(const std::string &title)
{
    const std::string text = "BT /F1 24 Tf 72 700 Td (" + title + ") Tj ET";
    const std::string objects[]
        = { "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> "
              "/Contents 5 0 R >>",
              "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
              "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream" };
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    std::ostringstream table;
    table << "xref\n0 " << std::size(objects) + 1 << "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets)
        table << std::setw(10) << std::setfill('0') << offset << " 00000 n \n";
    out += table.str();
    out += "trailer << /Size " + std::to_string(std::size(objects) + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

void writeDocuments(DemoWriter &w, FileStore &files, const DemoOrderRecords &order)
{
    const DemoOrderPlan &plan = *order.plan;
    if (!demoStatusDelivered(plan.status))
        return;
    const std::string number = plan.number;
    const ListScope scope = w.scope("files", "orders", order.id);
    // What the invoicing screen's "Download Checked Files" meets: a proof of
    // delivery photographed (NW-1010) or scanned to TIFF (NW-1024), a bill
    // of lading not approved yet (NW-1016), an invoice on billed orders.
    if (number == "NW-1010")
        files.add(scope, { "POD " + number + ".png", "image/png", DemoAttachments::pngImage(300, 400) },
            { { "type", "POD" }, { "approved", true } }, 0, w.context());
    else if (number == "NW-1024")
        files.add(scope, { "POD " + number + ".tif", "image/tiff", DemoAttachments::tiffImage() },
            { { "type", "POD" }, { "approved", true } }, 0, w.context());
    else
        files.add(scope,
            { "POD " + number + ".pdf", "application/pdf", onePagePdf("Proof of delivery " + number) },
            { { "type", "POD" }, { "approved", true } }, 0, w.context());
    files.add(scope, { "BOL " + number + ".pdf", "application/pdf", onePagePdf("Bill of lading " + number) },
        { { "type", "BOL" }, { "approved", number != "NW-1016" } }, 0, w.context());
    if (demoStatusInvoiced(plan.status))
        files.add(scope, { "Invoice " + number + ".pdf", "application/pdf", onePagePdf("Invoice " + number) },
            { { "type", "Invoice" }, { "approved", true } }, 0, w.context());
}

} // namespace localserver::demoorders
