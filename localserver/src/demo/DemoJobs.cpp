#include "demo/DemoJobs.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <string>
#include <vector>

namespace localserver {
namespace {

// The ids of the company's records of `path` that `where` keeps, oldest first.
std::vector<std::int64_t> demoJobsIdsOf(
    DemoWriter &w, const std::string &path, const std::string &where, int limit = 100)
{
    auto statement = w.store().database().prepare("SELECT id FROM \"" + w.store().kinds().get(path).table()
        + "\" WHERE tenant_id = ?1 AND " + where + " ORDER BY id LIMIT ?2");
    statement.bindAll(w.tenant(), limit);
    std::vector<std::int64_t> ids;
    while (statement.step())
        ids.push_back(statement.integer(0));
    return ids;
}

// A job and its items; a job still waiting to run holds them (each names
// it, and no other waiting job holds it).
std::int64_t job(DemoWriter &w, const char *type, const char *action, const char *status,
    const std::string &when, const std::vector<std::int64_t> &ids, std::int64_t company,
    const char *result = nullptr)
{
    nlohmann::json fields = { { "type", type }, { "action", action }, { "status", status },
        { "scheduledDate", when }, { "jobParams", { { "ids", ids }, { "companyId", company } } } };
    if (result)
        fields["resultMessage"] = result;
    const std::int64_t id = w.add("scheduled-jobs", fields);
    if (std::string(status) != "Scheduled")
        return id;
    const bool settlements = std::string(type) == "Settlements";
    for (const std::int64_t item : ids)
        w.update(settlements ? "settlements" : "orders", item,
            settlements ? nlohmann::json { { "scheduledJobId", id } }
                        : nlohmann::json { { "scheduledJobID", id }, { "scheduledDate", when } });
    return id;
}

void demoJobsNorthwind(DemoWriter &w)
{
    const std::int64_t company = w.find("companies", "name", "Northwind Freight Lines");
    const std::string ofCompany = "\"invoicingCompanyId\" = " + std::to_string(company);
    // Grace Kim's pay runs go to QuickBooks tomorrow afternoon.
    const std::int64_t grace = w.find("users", "name", "Grace Kim");
    job(w, "Settlements", "SettlementsExport", "Scheduled", w.at(1, "14:00:00Z"),
        demoJobsIdsOf(
            w, "settlements", ofCompany + " AND CAST(\"UserID\" AS INTEGER) = " + std::to_string(grace)),
        company);
    // The invoice billed directly goes to QuickBooks the day after.
    job(w, "Invoicing", "InvoicingExport", "Scheduled", w.at(2, "18:30:00Z"),
        demoJobsIdsOf(w, "orders",
            ofCompany
                + " AND \"status\" = 'Invoiced' AND \"billingType\" = 'Direct' AND \"hold\" IS NOT 1"
                  " AND \"orderNumber\" LIKE 'NW-10%'",
            2),
        company);
    // Maria's older settlement went out by e-mail when it was made.
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::vector<std::int64_t> sent = demoJobsIdsOf(w, "settlements",
        "CAST(\"driverId\" AS INTEGER) = " + std::to_string(maria) + " AND \"emailSentDate\" IS NOT NULL", 1);
    const std::string sentAt = sent.empty() ? w.at(-7, "06:00:00Z")
                                            : DemoWriter::text(w.read("settlements", sent.front()), "emailSentDate");
    job(w, "Settlements", "SettlementsSending", "Successful", sentAt, sent, company, "1 settlement sent");
    // The factored invoices: last night's batch was refused; they go again tomorrow morning.
    const std::vector<std::int64_t> factored = demoJobsIdsOf(
        w, "orders", ofCompany + " AND \"status\" = 'Invoiced' AND \"billingType\" = 'Factoring'");
    job(w, "Invoicing", "InvoicingFactoring", "Error", w.at(-1, "18:30:00Z"), factored, company,
        "The factoring company refused the batch");
    job(w, "Invoicing", "InvoicingFactoring", "Scheduled", w.at(1, "09:00:00Z"), factored, company);
}

} // namespace

bool DemoJobs::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-jobs'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        demoJobsNorthwind(north);
        // Blue Canyon's settlements export, waiting for its first pay run.
        DemoWriter blue(store, companies, "bluecanyon");
        const std::int64_t company = blue.find("companies", "name", "Blue Canyon Logistics");
        job(blue, "Settlements", "SettlementsExport", "Scheduled", blue.at(1, "14:00:00Z"), {}, company);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-jobs', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
