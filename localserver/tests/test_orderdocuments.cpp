#include "PdfText.h"
#include "RecordTest.h"
#include "http/HttpError.h"
#include "orders/OrderDocumentRoutes.h"
#include "util/DateTimeText.h"

// qpdf's pointer holder as its current interface has it (no transition shim).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>

namespace localserver::test {
namespace {

// A one-page PDF as small as a reader accepts.
std::string onePagePdf()
{
    return "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
           "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
           "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]>>endobj\n"
           "trailer<</Root 1 0 R>>\n%%EOF\n";
}

// A 1x1 PNG.
std::string onePixelPng()
{
    static const unsigned char png[] = { 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00,
        0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8,
        0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00, 0x00, 0x49,
        0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82 };
    return std::string(reinterpret_cast<const char *>(png), sizeof png);
}

int pages(const std::string &pdf)
{
    QPDF document;
    document.processMemoryFile("merged", pdf.data(), pdf.size());
    return int(QPDFPageDocumentHelper(document).getAllPages().size());
}

class OrderDocuments : public RecordTest
{
protected:
    // The id of a demo order by its number.
    std::int64_t demoOrder(const std::string &number)
    {
        const Reply list = get("orders/list",
            { { "fields", "id" }, { "search", nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump() } });
        return list.json["items"].empty() ? 0 : list.json["items"][0]["id"].get<std::int64_t>();
    }
    // The bytes of the order's newest stored document of that type.
    std::string document(std::int64_t order, const std::string &type)
    {
        const std::string path = "orders/" + std::to_string(order) + "/files";
        const Reply files = get(path + "/list", { { "fields", "id,type,name" } });
        std::int64_t newest = 0;
        for (const auto &file : files.json["items"])
            if (file["type"] == type)
                newest = std::max(newest, file["id"].get<std::int64_t>());
        return newest ? get(path + "/" + std::to_string(newest) + "/file").body : std::string();
    }
    // The text of the order's stored document of that type.
    std::string documentText(std::int64_t order, const std::string &type)
    {
        const std::string bytes = document(order, type);
        return bytes.empty() ? std::string() : pdfText(bytes);
    }

    std::int64_t order(const nlohmann::json &fields)
    {
        nlohmann::json record = fields;
        record["orderNumber"] = "OD-" + std::to_string(++numbers);
        return storeAsService("orders", nlohmann::json::array({ record }))[0];
    }
    int numbers = 0;
};

TEST(OrderPdfMerge, PdfPagesAndImagesInOrder)
{
    const std::string merged = OrderDocumentRoutes::mergeToPdf({ { "a.pdf", "application/pdf", onePagePdf() },
        { "b.png", "image/png", onePixelPng() }, { "c.pdf", "application/pdf", onePagePdf() } });
    EXPECT_EQ(merged.rfind("%PDF", 0), 0u);
    EXPECT_EQ(pages(merged), 3);
}

TEST(OrderPdfMerge, UnreadableImageIsRefused)
{
    try {
        OrderDocumentRoutes::mergeToPdf({ { "bad.png", "image/png", "\x89PNG broken" } });
        FAIL() << "no refusal";
    } catch (const HttpError &error) {
        EXPECT_EQ(error.status(), 422);
    }
}

TEST_F(OrderDocuments, GeneratedDocumentsNeedTheirParties)
{
    const std::int64_t bare = order({ { "status", "Assigned" } });
    EXPECT_EQ(send("POST", "orders/" + std::to_string(bare) + "/rc-generate").status, 409);
    EXPECT_EQ(send("POST", "orders/" + std::to_string(bare) + "/bol-generate").status, 409);
    EXPECT_EQ(send("POST", "orders/" + std::to_string(bare) + "/invoice-generate").status, 409);

    const std::int64_t truck = seed("trucks", { { { "unitNumber", "OD-T" } } })[0];
    const std::int64_t withTruck = order({ { "status", "Invoiced" }, { "truckId", truck } });
    const std::string path = "orders/" + std::to_string(withTruck);
    const Reply bol = send("POST", path + "/bol-generate");
    ASSERT_EQ(bol.status, 200) << bol.body;
    EXPECT_EQ(bol.json["type"], "BOL");
    EXPECT_EQ(bol.json["approved"], true);
    EXPECT_EQ(get(path).json["bol"], std::to_string(withTruck));
    // A second invoice replaces the first.
    const Reply first = send("POST", path + "/invoice-generate");
    ASSERT_EQ(first.status, 200) << first.body;
    const Reply second = send("POST", path + "/invoice-generate");
    ASSERT_EQ(second.status, 200) << second.body;
    EXPECT_EQ(first.json["id"], second.json["id"]);
    EXPECT_EQ(get(path + "/files/list").json["items"].size(), 2u);
}

// The carrier's rate confirmation: its own pay, never the customer's rate,
// with the broker, the carrier and every stop.
// A paper generated again, or a file uploaded over, is its new author's:
// NW-1005's bill of lading was Ava Accounting's, the administrator makes one
// more, which is added beside hers (hers stays as she filed it), as a rate
// confirmation made again is; Ava then uploads over the new one.
TEST_F(OrderDocuments, ARegeneratedPaperNamesWhoMadeIt)
{
    const std::int64_t id = demoOrder("NW-1005");
    ASSERT_NE(id, 0);
    const std::string path = "orders/" + std::to_string(id) + "/files";
    // The order's files of the type: id to its author's name.
    const auto filesOf = [&](const std::string &type) {
        std::map<std::int64_t, nlohmann::json> found;
        const Reply files = get(path + "/list");
        for (const auto &file : files.json["items"])
            if (file["type"] == type)
                found[file["id"].get<std::int64_t>()] = file.value("creatorName", nlohmann::json());
        return found;
    };
    const auto filed = filesOf("BOL");
    ASSERT_EQ(filed.size(), 1u);
    ASSERT_EQ(filed.begin()->second, "Ava Accounting");
    const nlohmann::json me = get("users/" + std::to_string(admin.userId)).json;
    ASSERT_TRUE(me["name"].is_string()) << me.dump();
    ASSERT_NE(me["name"], "Ava Accounting");
    const Reply bol = send("POST", "orders/" + std::to_string(id) + "/bol-generate");
    ASSERT_EQ(bol.status, 200) << bol.body;
    const std::int64_t file = bol.json["id"].get<std::int64_t>();
    auto after = filesOf("BOL");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(file, filed.begin()->first);
    EXPECT_EQ(after[filed.begin()->first], "Ava Accounting");
    EXPECT_EQ(after[file], me["name"]);
    const std::string stored = get(path + "/" + std::to_string(filed.begin()->first) + "/file").body;
    EXPECT_EQ(stored.rfind("%PDF", 0), 0u);
    EXPECT_EQ(bol.json["type"], "BOL");

    // A file of the order uploaded over by another user: the order is
    // Invoiced, its files are its final data (Ava may not change them, Mia may).
    const Credentials ava = client().signIn("accounting@northwind.example.com");
    const Credentials mia = client().signIn("manager@northwind.example.com");
    httplib::MultipartFormDataItems items { { "file", onePagePdf(), "bol.pdf", "application/pdf" } };
    httplib::Client http("127.0.0.1", port());
    const auto kept
        = http.Put(("/api/app/" + path + "/" + std::to_string(file)).c_str(), TestClient::bearer(ava), items);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->status, 403) << kept->body;
    const auto replaced
        = http.Put(("/api/app/" + path + "/" + std::to_string(file)).c_str(), TestClient::bearer(mia), items);
    ASSERT_TRUE(replaced);
    ASSERT_EQ(replaced->status, 200) << replaced->body;
    EXPECT_EQ(filesOf("BOL")[file], "Mia Manager");
}

TEST_F(OrderDocuments, RateConfirmationTellsTheCarrierItsPay)
{
    const std::int64_t id = demoOrder("NW-1008"); // Red River Carriers, rate 3,100, pay 2,480
    ASSERT_NE(id, 0);
    const Reply generated = send("POST", "orders/" + std::to_string(id) + "/rc-generate");
    ASSERT_EQ(generated.status, 200) << generated.body;
    EXPECT_EQ(generated.json["name"], "Rate Confirmation NW-1008.pdf");
    const std::string text = flatText(documentText(id, "RC"));
    for (const char *expected : { "Rate Confirmation", "Northwind Freight Lines", "dispatch@northwind.example.com",
             "Red River Carriers", "MC 918273", "Dispatcher: Dale Broussard", "Driver: Luis Ortega",
             "Truck: RR-44", "Trailer: RR-T12", "Houston Steel Yard", "9 Foundry Way", "Denver Lumber Yard",
             "Denver, CO 80202", "PU-1008", "DL-1008", "Steel beams", "46,000 lb", "Flatbed",
             "Total carrier pay $2,480.00", "Carrier agrees to haul the load", "Carrier signature" })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in: " << text;
    EXPECT_EQ(text.find("3,100"), std::string::npos) << text;
    // Every phone in one form, the program's: the broker's, the carrier's,
    // its driver's and the stops' ("+13185550174", never "318-555-0174").
    for (const char *phone : { "+13125550100", "+13185550174", "+17135550190", "+13035550188" })
        EXPECT_NE(text.find(phone), std::string::npos) << phone << " in: " << text;
    for (std::size_t at = text.find("-555-"); at != std::string::npos; at = text.find("-555-", at + 1))
        ADD_FAILURE() << "a phone as typed: " << text.substr(at >= 3 ? at - 3 : 0, 12);
}

TEST_F(OrderDocuments, BillOfLadingNamesBothStopsAndTheFreight)
{
    const std::int64_t id = demoOrder("NW-1001"); // truck 101, Maria Lopez
    ASSERT_NE(id, 0);
    const Reply generated = send("POST", "orders/" + std::to_string(id) + "/bol-generate");
    ASSERT_EQ(generated.status, 200) << generated.body;
    const std::string text = flatText(documentText(id, "BOL"));
    for (const std::string &expected : { std::string("Bill of Lading"), "BOL #: " + std::to_string(id),
             std::string("Shipper"), std::string("Chicago Cross-Dock"), std::string("2200 S Halsted St"),
             std::string("Chicago, IL 60608"), std::string("Consignee"), std::string("St. Louis River Dock"),
             std::string("1 Riverfront Pkwy"), std::string("St. Louis, MO 63101"), std::string("PU-1001"),
             std::string("DL-1001"), std::string("Packaged goods"), std::string("480"), std::string("38,000 lb"),
             std::string("Truck: 101"), std::string("Trailer: 5301"), std::string("Maria Lopez"),
             std::string("Consignee signature") })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in: " << text;
}

// A bill of lading comes from the invoicing company at its address and
// bills the freight to the order's bill-to customer at the customer's
// billing address (its own address when it keeps none): the generated ones
// of NW-1001 (O'Brien Hauling) and NW-1008 (Lone Star Steel), the stored
// one of NW-1005 (Prairie Grain Co-op).
TEST_F(OrderDocuments, BillOfLadingBillsTheFreightToTheOrdersCustomer)
{
    struct Case
    {
        const char *order;
        bool generate;
        std::vector<std::string> billTo;
    };
    const Case cases[] = {
        { "NW-1001", true,
            { "O'Brien Hauling", "PO Box 4410", "Chicago, IL 60680", "ap@obrienhauling.example.com" } },
        { "NW-1008", true, { "Lone Star Steel", "1 Ledger Plaza", "Dallas, TX 75201" } },
        { "NW-1005", false, { "Prairie Grain Co-op" } },
    };
    for (const Case &c : cases) {
        const std::int64_t id = demoOrder(c.order);
        ASSERT_NE(id, 0) << c.order;
        if (c.generate) {
            const Reply generated = send("POST", "orders/" + std::to_string(id) + "/bol-generate");
            ASSERT_EQ(generated.status, 200) << generated.body;
        }
        const std::string text = flatText(documentText(id, "BOL"));
        for (const std::string &expected : c.billTo)
            EXPECT_NE(text.find(expected), std::string::npos)
                << c.order << ": " << expected << " in: " << text;
        for (const char *expected :
            { "From", "Freight charges bill to", "Northwind Freight Lines", "Shipper", "Consignee" })
            EXPECT_NE(text.find(expected), std::string::npos)
                << c.order << ": " << expected << " in: " << text;
    }
}

// Invoicing an order bills it: its invoice is among its documents, with
// every line billed and the total, and the list shows the date billed.
TEST_F(OrderDocuments, InvoicingWritesTheInvoice)
{
    const std::int64_t id = demoOrder("NW-1010"); // Delivered, rate 1,100, detention 2 x 75
    ASSERT_NE(id, 0);
    const Reply invoiced = send("POST", "orders/" + std::to_string(id) + "/invoice", { { "date", "2026-12-30" } });
    ASSERT_EQ(invoiced.status, 200) << invoiced.body;
    const Reply order = get("orders/" + std::to_string(id));
    EXPECT_EQ(order.json["status"], "Invoiced");
    EXPECT_FALSE(order.json["emailSentDate"].is_null()) << "Date Billed";
    EXPECT_FALSE(order.json["invoiceAge"].is_null()) << "Invoice Age";
    // Invoice Age is the days since Date Billed as of the service's today.
    const std::string age = order.json.value("invoiceAge", std::string());
    ASSERT_FALSE(age.empty());
    client().advanceClock(5 * 86400);
    admin = client().signIn("admin@northwind.example.com"); // the old session has run out
    const Reply later = get("orders/" + std::to_string(id));
    EXPECT_EQ(later.json.value("invoiceAge", std::string()), std::to_string(std::stoi(age) + 5));
    const Reply listed = get("orders-accounting/list",
        { { "fields", "id,invoiceAge" }, { "search", "{\"id\":{\"$eq\":" + std::to_string(id) + "}}" } });
    ASSERT_EQ(listed.status, 200) << listed.body;
    ASSERT_EQ(listed.json["items"].size(), 1u) << listed.body;
    EXPECT_EQ(listed.json["items"][0].value("invoiceAge", std::string()), std::to_string(std::stoi(age) + 5));
    const std::string text = flatText(documentText(id, "Invoice"));
    for (const char *expected : { "Invoice NW-1010", "Bill to", "Prairie Grain Co-op", "Invoice date: 12/30/2026",
             "Load #: PG-3188", "Freight charges: Soybeans 1 $1,100.00 $1,100.00",
             "Detention: Detention at receiver 2 $75.00 $150.00", "Total $1,250.00", "Please remit to" })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in: " << text;
}

// The demo's invoiced orders carry their real invoices.
TEST_F(OrderDocuments, DemoInvoicesListTheirLines)
{
    const std::int64_t id = demoOrder("NW-1005"); // Invoiced, rate 1,200, corn
    ASSERT_NE(id, 0);
    const std::string text = flatText(documentText(id, "Invoice"));
    for (const char *expected : { "Invoice NW-1005", "Prairie Grain Co-op", "Freight charges: Corn", "Total $1,200.00",
             "Terms: Net 15" })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in: " << text;
    // Due by its terms: fifteen days after the invoice's date, whichever
    // month that falls in.
    const auto dateAfter = [&text](const std::string &label) -> std::optional<std::int64_t> {
        const std::size_t at = text.find(label);
        unsigned month = 0, day = 0;
        int year = 0;
        if (at == std::string::npos
            || std::sscanf(text.c_str() + at + label.size(), "%2u/%2u/%4d", &month, &day, &year) != 3)
            return std::nullopt;
        return datetime::daysFromCivil(year, month, day);
    };
    const auto invoiced = dateAfter("Invoice date: ");
    const auto due = dateAfter("Due date: ");
    ASSERT_TRUE(invoiced && due) << text;
    EXPECT_EQ(*due - *invoiced, 15) << text;
}

// One order's papers name one sender: the rate confirmation from the RC
// preferences, the bill of lading from the company's BOL address, the
// invoice from its profile; the demo's three agree, street and ZIP alike.
TEST_F(OrderDocuments, OneOrdersPapersNameOneSenderAddress)
{
    const auto idOf = [this](const std::string &path, const std::string &name) -> std::int64_t {
        const Reply list = get(path + "/list",
            { { "fields", "id" }, { "search", nlohmann::json { { "name", { { "$eq", name } } } }.dump() } });
        return list.json["items"].empty() ? 0 : list.json["items"][0]["id"].get<std::int64_t>();
    };
    const std::int64_t lines = idOf("companies", "Northwind Freight Lines");
    const std::int64_t carrier = idOf("carriers", "Red River Carriers");
    const std::int64_t customer = idOf("customers", "Prairie Grain Co-op");
    ASSERT_TRUE(lines && carrier && customer);
    // An invoiced order of Freight Lines hauled by a carrier: all three papers.
    const std::int64_t id = order({ { "status", "Invoiced" }, { "invoicingCompanyId", lines },
        { "carrierId", carrier }, { "customerId", customer }, { "rate", 900 } });
    const std::string path = "orders/" + std::to_string(id);
    ASSERT_EQ(send("POST", path + "/rc-generate").status, 200);
    ASSERT_EQ(send("POST", path + "/bol-generate").status, 200);
    ASSERT_EQ(send("POST", path + "/invoice-generate").status, 200);
    for (const char *type : { "RC", "BOL", "Invoice" }) {
        const std::string text = flatText(documentText(id, type));
        EXPECT_NE(text.find("1500 W Fulton St"), std::string::npos) << type << ": " << text;
        EXPECT_NE(text.find("Chicago, IL 60607"), std::string::npos) << type << ": " << text;
        EXPECT_EQ(text.find("1200 W Fulton St"), std::string::npos) << type << ": " << text;
        EXPECT_EQ(text.find("60606"), std::string::npos) << type << ": " << text;
    }
}

// The invoicing company's logo heads its rate confirmation, bill of lading
// and invoice: Freight Lines' from the demo (240 by 80 pixels), then the one
// its preferences upload instead; Northwind Brokerage keeps none and prints
// none. The demo's own papers of Freight Lines' NW-1005 carry it too.
TEST_F(OrderDocuments, PapersCarryTheCompanysLogo)
{
    const auto idOf = [this](const std::string &path, const std::string &name) -> std::int64_t {
        const Reply list = get(path + "/list",
            { { "fields", "id" }, { "search", nlohmann::json { { "name", { { "$eq", name } } } }.dump() } });
        return list.json["items"].empty() ? 0 : list.json["items"][0]["id"].get<std::int64_t>();
    };
    const std::int64_t lines = idOf("companies", "Northwind Freight Lines");
    const std::int64_t brokerage = idOf("companies", "Northwind Brokerage");
    const std::int64_t carrier = idOf("carriers", "Red River Carriers");
    const std::int64_t customer = idOf("customers", "Prairie Grain Co-op");
    ASSERT_TRUE(lines && brokerage && carrier && customer);
    const auto logos = [&](std::int64_t company) {
        const std::int64_t id = order({ { "status", "Invoiced" }, { "invoicingCompanyId", company },
            { "carrierId", carrier }, { "customerId", customer }, { "rate", 900 } });
        const std::string path = "orders/" + std::to_string(id);
        std::vector<std::string> sizes;
        for (const char *paper : { "rc", "bol", "invoice" })
            EXPECT_EQ(send("POST", path + "/" + paper + "-generate").status, 200) << paper;
        for (const char *type : { "RC", "BOL", "Invoice" }) {
            std::string listed;
            for (const PdfImageSize &image : pdfImages(document(id, type)))
                listed += std::to_string(image.width) + "x" + std::to_string(image.height) + " ";
            sizes.push_back(listed);
        }
        return sizes;
    };
    EXPECT_EQ(logos(lines), (std::vector<std::string> { "240x80 ", "240x80 ", "240x80 " }));
    EXPECT_EQ(logos(brokerage), (std::vector<std::string> { "", "", "" }));

    const Reply uploaded = sendForm("POST", "companies/" + std::to_string(lines) + "/config-files/company-logo",
        { { "file", onePixelPng(), "new-logo.png", "image/png" } });
    ASSERT_EQ(uploaded.status, 200) << uploaded.body;
    EXPECT_EQ(logos(lines), (std::vector<std::string> { "1x1 ", "1x1 ", "1x1 " }));

    const std::int64_t demo = demoOrder("NW-1005");
    ASSERT_NE(demo, 0);
    ASSERT_EQ(get("orders/" + std::to_string(demo)).json["invoicingCompanyId"], lines);
    const std::vector<PdfImageSize> seeded = pdfImages(document(demo, "BOL"));
    ASSERT_EQ(seeded.size(), 1u);
    EXPECT_EQ(seeded[0].width, 240);
}

// A BOL address of the preferences is printed whole, not a street of its
// own with the profile's ZIP.
TEST_F(OrderDocuments, BolSenderIsOneAddress)
{
    const std::int64_t id = demoOrder("NW-1001");
    ASSERT_NE(id, 0);
    const nlohmann::json order = get("orders/" + std::to_string(id)).json;
    const std::int64_t company = order["invoicingCompanyId"].get<std::int64_t>();
    const Reply saved = send("POST", "preferences/bulk",
        nlohmann::json::array({ { { "key", { { "name", "BolMailingAddress" }, { "companyId", company } } },
                                    { "value", "7 Dock Rd" } },
            { { "key", { { "name", "BolMailingCity" }, { "companyId", company } } }, { "value", "Gary" } },
            { { "key", { { "name", "BolMailingState" }, { "companyId", company } } }, { "value", "" } },
            { { "key", { { "name", "BolMailingZip" }, { "companyId", company } } }, { "value", "" } } }));
    ASSERT_EQ(saved.status, 200) << saved.body;
    ASSERT_EQ(send("POST", "orders/" + std::to_string(id) + "/bol-generate").status, 200);
    const std::string text = flatText(documentText(id, "BOL"));
    // The blocks' lines interleave in the text: the street and the city of
    // the preferences, and no ZIP of the profile's.
    EXPECT_NE(text.find("7 Dock Rd"), std::string::npos) << text;
    EXPECT_NE(text.find("Gary"), std::string::npos) << text;
    EXPECT_EQ(text.find("60607"), std::string::npos) << text;
}

// The due date is the invoice's date plus the customer's terms.
TEST_F(OrderDocuments, InvoiceIsDueByItsTerms)
{
    const std::int64_t id = demoOrder("NW-1005"); // Prairie Grain Co-op, Net 15
    ASSERT_NE(id, 0);
    ASSERT_EQ(send("POST", "orders/" + std::to_string(id) + "/invoice-generate").status, 200);
    const std::string text = flatText(documentText(id, "Invoice"));
    const auto at = text.find("Invoice date: ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string date = text.substr(at + 14, 10); // MM/DD/YYYY
    const auto day = [](const std::string &us) {
        std::tm copy {};
        copy.tm_hour = 12;
        copy.tm_mday = std::stoi(us.substr(3, 2));
        copy.tm_mon = std::stoi(us.substr(0, 2)) - 1;
        copy.tm_year = std::stoi(us.substr(6, 4)) - 1900;
        return timegm(&copy) / 86400;
    };
    EXPECT_NE(text.find("Terms: Net 15"), std::string::npos) << text;
    const auto due = text.find("Due date: ");
    ASSERT_NE(due, std::string::npos) << text;
    EXPECT_EQ(day(text.substr(due + 10, 10)) - day(date), 15) << text;
    // The stored record says the same.
    const nlohmann::json order = get("orders/" + std::to_string(id)).json;
    const std::string stored = order["dueDate"].get<std::string>();
    EXPECT_EQ(stored.substr(5, 2) + "/" + stored.substr(8, 2) + "/" + stored.substr(0, 4), text.substr(due + 10, 10));
}

TEST_F(OrderDocuments, MergeRefusesOtherTypesBeforeTheJob)
{
    const std::int64_t id = order({ { "status", "Assigned" } });
    const Reply missing = send("POST", "orders/" + std::to_string(id) + "/files/merge",
        { { "ids", { "999999" } }, { "fileName", "x" } });
    EXPECT_EQ(missing.status, 400);
    EXPECT_NE(missing.body.find("ids"), std::string::npos) << missing.body;
    const Reply none = send("POST", "orders/" + std::to_string(id) + "/files/merge", { { "fileName", "x" } });
    EXPECT_EQ(none.status, 400);
}

TEST_F(OrderDocuments, BidsAndQuickBooksLinks)
{
    const std::int64_t id = order({ { "status", "Unassigned" } });
    const std::int64_t carrier = seed("carriers", { { { "name", "OD Carrier" } } })[0];
    const std::string bids = "orders/" + std::to_string(id) + "/bids";
    EXPECT_EQ(send("POST", bids, { { "price", 0 }, { "carrierId", carrier } }).status, 400);
    EXPECT_EQ(send("POST", bids, { { "price", 10 }, { "carrierId", 999999 } }).status, 400);
    const Reply bid
        = send("POST", bids, { { "price", 10.5 }, { "carrierId", carrier }, { "comments", "ok" } });
    ASSERT_EQ(bid.status, 201) << bid.body;
    EXPECT_EQ(bid.json["status"], "Unapproved");
    EXPECT_FALSE(bid.json["createdAt"].is_null());

    const std::int64_t company = seed("companies", { { { "name", "QB Co" } } })[0];
    const nlohmann::json remove = { { "itemType", "INVOICE" }, { "itemId", id }, { "companyId", company } };
    EXPECT_EQ(send("POST", "quickbooks/remove-item", remove).status, 404);
    seed("quickbooks",
        { { { "itemType", 4 }, { "itemId", id }, { "companyId", company }, { "qbListId", "Q1" } } });
    EXPECT_EQ(send("POST", "quickbooks/remove-item", remove).status, 200);
    // Links of other kinds may name the same id.
    EXPECT_EQ(
        get("quickbooks/list",
            { { "search", "{\"itemType\":{\"$eq\":4},\"itemId\":{\"$eq\":" + std::to_string(id) + "}}" } })
            .json["items"]
            .size(),
        0u);
}

TEST_F(OrderDocuments, ChargeRefusalsByOrderStatus)
{
    for (const char *status : { "Completed", "Void", "Paid" }) {
        const std::int64_t id = order({ { "status", status } });
        const Reply reply = send("POST", "orders/" + std::to_string(id) + "/charges",
            { { "type", "Other" }, { "rate", 5 }, { "quantity", 1 } });
        EXPECT_EQ(reply.status, 409) << status;
    }
    const std::int64_t open = order({ { "status", "Assigned" } });
    EXPECT_EQ(
        send("POST", "orders/" + std::to_string(open) + "/charges", { { "type", "Unknown" }, { "rate", 5 } })
            .status,
        400);
    EXPECT_EQ(send("POST", "orders/" + std::to_string(open) + "/charges",
                  { { "type", "Other" }, { "rate", 5 }, { "quantity", 10000000 } })
                  .status,
        400);
}

TEST_F(OrderDocuments, DemoInvoiceIsLinkedToAnotherCompany)
{
    // The demo's one invoice linked under Northwind Brokerage (its QuickBooks
    // id "80000001-<order>"; NW-1005 is linked under Freight Lines as well).
    const Reply links = get("quickbooks/list");
    nlohmann::json invoices = nlohmann::json::array();
    for (const auto &item : links.json["items"])
        if (item["itemType"] == 4 && item.value("qbListId", std::string()).rfind("80000001-", 0) == 0)
            invoices.push_back(item);
    ASSERT_EQ(invoices.size(), 1u) << links.body;
    const auto link = invoices[0];
    EXPECT_EQ(link["itemType"], 4);
    const Reply order = get("orders/" + std::to_string(link["itemId"].get<std::int64_t>()));
    ASSERT_EQ(order.status, 200) << order.body;
    EXPECT_EQ(order.json["status"], "Invoiced");
    EXPECT_NE(order.json["invoicingCompanyId"], link["companyId"]);
    EXPECT_FALSE(order.json["invoicingCompanyId"].is_null());
}

} // namespace
} // namespace localserver::test
