#include "demo/DemoPlanning.h"

#include "database/Database.h"
#include "files/FileStore.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

namespace localserver {
namespace {

constexpr const char *tenant = "northwind";

std::int64_t first(RecordStore &store, const CompanyContext::Values &values, const char *path,
    const char *field, const std::string &value)
{
    ListRequest request;
    request.fields = { "id" };
    request.search = { { field, { { "$eq", value } } } };
    request.sort = { { "id", false } };
    request.limit = 1;
    const auto rows = queryRows(store, { &store.kinds().get(path), tenant, {}, 0 }, request, values.list());
    return rows.empty() ? 0 : rows.front()["id"].get<std::int64_t>();
}

// A one-page document, enough for a viewer to open.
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
    out += "xref\n0 " + std::to_string(std::size(objects) + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char line[21];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(std::size(objects) + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

bool DemoPlanning::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-planning'").step())
        return false;
    const auto values = companies.of(tenant);
    const auto context = values.list();
    store.transaction([&] {
        const auto update = [&](const char *path, std::int64_t id, const nlohmann::json &fields) {
            if (id)
                store.update({ &store.kinds().get(path), tenant, {}, 0 }, id, fields, context);
        };
        update("companies", first(store, values, "companies", "name", "Northwind Freight Lines"),
            { { "loadBoardProviders", { "DAT" } } });
        // Truck 104's DAT posting is the truck demo's.
        update("trucks", first(store, values, "trucks", "unitNumber", "105"),
            { { "planningNotes", "Driver home on Friday; no weekend loads" } });
        update("trucks", first(store, values, "trucks", "unitNumber", "103"),
            { { "isLastMessageFromChat", true } });

        // This week (company time): two overlapping orders on truck 101 and a
        // third, picked up late, that lasts into next Monday.
        const std::int64_t today = datetime::daysFromCivil(std::stoi(values.today.substr(0, 4)),
            unsigned(std::stoi(values.today.substr(5, 2))), unsigned(std::stoi(values.today.substr(8, 2))));
        const std::int64_t monday = today - ((today + 3) % 7 + 7) % 7;
        const auto at
            = [&](int day, const char *time) { return datetime::civilFromDays(monday + day) + "T" + time; };
        ListRequest request;
        request.fields = { "id" };
        request.search = { { "truckId", { { "$notnull", true } } } };
        request.sort = { { "id", false } };
        request.limit = 3;
        std::vector<std::int64_t> planned;
        for (const auto &row :
            queryRows(store, { &store.kinds().get("orders"), tenant, {}, 0 }, request, context))
            planned.push_back(row["id"].get<std::int64_t>());
        const nlohmann::json weeks[] = {
            { { "shipperDateFrom", at(0, "08:00:00") }, { "shipperDateTo", at(0, "10:00:00") },
                { "consigneeDateFrom", at(2, "10:00:00") }, { "consigneeDateTo", at(2, "12:00:00") },
                { "realShipperDateFrom", nullptr }, { "realConsigneeDateFrom", nullptr } },
            { { "shipperDateFrom", at(1, "14:00:00") }, { "shipperDateTo", at(1, "16:00:00") },
                { "consigneeDateFrom", at(3, "16:00:00") }, { "consigneeDateTo", at(3, "18:00:00") },
                { "realShipperDateFrom", nullptr }, { "realConsigneeDateFrom", nullptr } },
            { { "shipperDateFrom", at(3, "08:00:00") }, { "shipperDateTo", at(3, "10:00:00") },
                { "realShipperDateFrom", at(3, "13:30:00") }, { "consigneeDateFrom", at(7, "15:00:00") },
                { "consigneeDateTo", at(7, "17:00:00") }, { "realConsigneeDateFrom", nullptr } },
        };
        for (std::size_t i = 0; i < planned.size(); ++i)
            update("orders", planned[i], weeks[i]);
        if (planned.size() > 1)
            update(
                "orders", planned[1], { { "truckId", first(store, values, "trucks", "unitNumber", "101") } });
    });
    // The files keep their bytes in transactions of their own.
    if (const std::int64_t order = first(store, values, "orders", "orderNumber", "NW-1010")) {
        const ListScope scope { store.kinds().findOwned(store.kinds().get("orders"), "files"), tenant,
            "orders", order };
        files.add(scope, { "POD NW-1010.pdf", "application/pdf", onePagePdf("Proof of delivery NW-1010") },
            { { "type", "POD" }, { "approved", true } }, 0, context);
        files.add(scope, { "BOL NW-1010.pdf", "application/pdf", onePagePdf("Bill of lading NW-1010") },
            { { "type", "BOL" }, { "approved", true } }, 0, context);
    }
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-planning', '1')");
    return true;
}

} // namespace localserver
