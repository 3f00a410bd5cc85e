/*
 * Fills the "test-grid" list of both demo companies with rows computed from their sequence number
 * alone, so each run on a new database gives the same values. seed() does everything in one
 * transaction: it looks for a marker in the meta table, creates the rows through the record store
 * in each company's own context, then writes the marker.
 */
#include "demo/TestGridRecords.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <cstdio>
#include <string>

namespace localserver {
namespace {

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Row `seq` of a company: names with quotes and per cents, amounts with a
// zero, dates through January, pick-ups at one- and two-digit hours of
// the company's time, phone numbers, addresses with and without a scheme,
// the nine order states and sets of file types.
nlohmann::json row(int seq, const std::string &prefix)
{
    // Only rows 1 to 7 take a name from here; row 8 of Northwind is "Northwind row 8". `seq` must
    // start at 1, as the index is seq - 1.
    static const char *names[] = { "O'Brien Hauling", "Lone Star Steel", "100% Organic Farms",
        "Prairie Grain Co-op", "Great Lakes Paper", "Blue Ridge Timber", "Gulf Coast Fuel" };
    static const char *fileTypes[] = { "POD", "BOL", "POD,BOL", "RC,Invoice", "", "Receipt,ScaleTicket" };
    const std::string name = seq <= 7 ? std::string(names[seq - 1]) : prefix + " row " + std::to_string(seq);
    // Row 4, for example, has amount 0, is paid, is due 2026-01-04, was picked up at
    // 2026-02-04T04:05:00 and has no file types. Days wrap after 28, which keeps the February
    // dates valid: row 29 is on the 1st again.
    nlohmann::json record = { { "seq", seq }, { "name", name }, { "amount", seq == 4 ? 0.0 : seq * 10.5 },
        { "paid", seq % 2 == 0 }, { "dueDate", "2026-01-" + twoDigits(1 + (seq - 1) % 28) },
        { "pickedUpAt",
            "2026-02-" + twoDigits(1 + (seq - 1) % 28) + "T" + twoDigits(seq % 24) + ":"
                + twoDigits(seq % 2 ? 30 : 5) + ":00" },
        { "rate", seq * 1.25 }, { "share", double(seq % 100) },
        { "phone", "+1512555" + std::to_string(1000 + seq) },
        { "website",
            seq % 3 == 0 ? "https://example.com/" + std::to_string(seq)
                         : "example.com/" + std::to_string(seq) },
        { "status", seq % 9 }, { "fileTypes", fileTypes[seq % 6] }, { "flagged", seq % 7 == 0 },
        { "active", seq % 10 != 0 } };
    return record;
}

} // namespace

bool TestGridRecords::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // This return leaves only the lambda; `seeded` stays false, which tells the caller nothing
        // was written.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'test-grid'").step())
            return;
        for (const auto &[tenant, prefix] :
            { std::pair { "northwind", "Northwind" }, std::pair { "bluecanyon", "Canyon" } }) {
            const CompanyContext::Values values = companies.of(tenant);
            const ListScope scope { &store.kinds().get("test-grid"), tenant, {}, 0 };
            for (int seq = 1; seq <= rowsPerCompany; ++seq)
                store.create(scope, row(seq, prefix), values.list());
        }
        // The marker belongs to the same transaction as the rows, so it is never stored without
        // them.
        db.exec("INSERT INTO meta (key, value) VALUES ('test-grid', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
