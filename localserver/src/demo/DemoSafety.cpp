/*
 * Seeds inspections, violations, tickets and one ticket file for two demo companies, once per
 * database. seed() works in a transaction: it looks for a marker row in meta, gives each company
 * its own Safety writer, and writes the marker last. Each company's function finds or adds
 * inspections, lets completeInspections() fill the gaps in that company's list, then adds
 * violations and links a ticket. The northwind function returns its ticket's id, which seed()
 * carries out of the transaction to attach a PDF receipt. An id of 0 means there is no such
 * record.
 */
#include "demo/DemoSafety.h"
#include "demo/DemoPdf.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <vector>

namespace localserver {
namespace {

// An instance works for a single company: tenant() is bound in each query here, so the two
// companies need an instance each.
class Safety : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // The ids of the records of `path` whose `field` holds `value`, oldest first.
    std::vector<std::int64_t> holding(const std::string &path, const std::string &field, std::int64_t value)
    {
        // Table and column names are joined into the SQL because placeholders can stand only for
        // values. `path` must therefore name a registered kind and `field` a column of its table;
        // the callers here pass literals.
        const RecordKind *kind = store().kinds().find(path);
        auto statement = store().database().prepare("SELECT id FROM \"" + kind->table()
            + "\" WHERE tenant_id = ?1 AND \"" + field + "\" = ?2 ORDER BY id");
        statement.bind(1, tenant());
        statement.bind(2, value);
        std::vector<std::int64_t> ids;
        while (statement.step())
            ids.push_back(statement.integer(0));
        return ids;
    }

    // The oldest record of `path`; 0 when there is none.
    std::int64_t first(const std::string &path)
    {
        // The smallest id counts as the oldest record. Without a row step() is false and 0 comes
        // back, which the caller passes on through keyOrNull().
        const RecordKind *kind = store().kinds().find(path);
        auto statement = store().database().prepare(
            "SELECT id FROM \"" + kind->table() + "\" WHERE tenant_id = ?1 ORDER BY id LIMIT 1");
        statement.bind(1, tenant());
        return statement.step() ? statement.integer(0) : 0;
    }

    // Every inspection has what its page asks for: the report, its date,
    // state and level, so each saves unchanged.
    void completeInspections()
    {
        const RecordKind *kind = store().kinds().find("inspections");
        // Rows are picked by NULL in five columns. courtResult is not among them: it is filled
        // below only in rows picked for one of the others.
        auto statement = store().database().prepare("SELECT id FROM \"" + kind->table()
            + "\" WHERE tenant_id = ?1 AND (\"reportNumber\" IS NULL OR \"date\" IS NULL OR \"state\" IS NULL"
              " OR \"level\" IS NULL OR \"status\" IS NULL) ORDER BY id");
        statement.bind(1, tenant());
        // The ids are gathered before the first update, because SQLite leaves open whether a
        // running SELECT sees rows that change under it.
        std::vector<std::int64_t> ids;
        while (statement.step())
            ids.push_back(statement.integer(0));
        // Counts the picked records, not the dates handed out: a record that already has its date
        // still moves the next one back a week.
        int n = 0;
        for (const std::int64_t id : ids) {
            const nlohmann::json record = read("inspections", id);
            nlohmann::json fields = nlohmann::json::object();
            // Each test keeps a value that is there and gives a default only for an empty one. The
            // id makes the number distinct: record 12 gets RS-30112.
            if (text(record, "reportNumber").empty())
                fields["reportNumber"] = "RS-" + std::to_string(30100 + id);
            // The dates step back a week per record: n = 0 gives day(-30), n = 2 gives day(-44).
            if (text(record, "date").empty())
                fields["date"] = day(-30 - 7 * n);
            if (text(record, "state").empty())
                fields["state"] = "IL";
            if (text(record, "level").empty())
                fields["level"] = "Full";
            if (text(record, "status").empty())
                fields["status"] = "Open";
            if (text(record, "courtResult").empty())
                fields["courtResult"] = "Empty";
            update("inspections", id, fields);
            ++n;
        }
    }

    // The pair is a record of its own holding both ids, so the inspection and the ticket must be
    // added before this call.
    void link(std::int64_t inspection, std::int64_t ticket)
    {
        add("inspection-tickets", { { "inspectionId", inspection }, { "ticketId", ticket } });
    }

    // A violation names its inspection, as its page saves it.
    void violation(std::int64_t inspection, nlohmann::json fields)
    {
        // `fields` is a copy, so the caller's object stays as it was. The inspection is given
        // twice, as the scope of the add and as a field.
        fields["inspectionId"] = inspection;
        add(scope("violations", "inspections", inspection), fields);
    }
};

// Maria's first inspection and the ticket of truck 101 linked to it; the
// ticket, or 0 when the demo has none.
std::int64_t demoSafetyNorthwind(Safety &s)
{
    const std::int64_t maria = s.find("drivers", "lastName", "Lopez");
    const std::int64_t truck = s.find("trucks", "unitNumber", "101");
    const std::int64_t trailer = s.find("trailers", "unitNumber", "5301");
    const std::int64_t vendor = s.first("vendors");
    const std::int64_t reviewer = s.find("users", "systemUser", true);
    // Maria's two roadside inspections on truck 101: one in review, one closed.
    std::vector<std::int64_t> hers
        = maria ? s.holding("inspections", "driverId", maria) : std::vector<std::int64_t>();
    // Tops the list up to two: one existing inspection gets one more, two or more get none.
    // Without the driver nothing is added, which leaves the list empty for the check below.
    while (maria && hers.size() < 2)
        hers.push_back(s.add("inspections",
            { { "driverId", maria }, { "truckId", DemoWriter::keyOrNull(truck) }, { "trailerId", DemoWriter::keyOrNull(trailer) },
                { "source", "Manual" }, { "dataQStatus", "None" } }));
    // Stands before the check on the driver, so the company's other inspections are completed even
    // when she is missing. Defaults given to her first two are replaced by the updates below.
    s.completeInspections();
    if (hers.empty())
        return 0;
    // holding() sorts by id, so this is her oldest inspection. A third or later one gets nothing
    // beyond the completion above.
    const std::int64_t first = hers.front();
    // The day() offsets follow the course of the case: inspected -21, posted -20, received -18,
    // verified -15, submitted -14, reply due 16, thirty days after the submission. Move them
    // together.
    s.update("inspections", first,
        { { "reportNumber", "IL-RS-20417" }, { "date", s.day(-21) }, { "state", "IL" }, { "status", "Open" },
            { "level", "Walkaround" }, { "courtResult", "Empty" }, { "truckId", DemoWriter::keyOrNull(truck) },
            { "trailerId", DemoWriter::keyOrNull(trailer) }, { "source", "FmcaDownload" },
            { "dataQStatus", "OpenInReview" }, { "datePosted", s.day(-20) }, { "dateReceived", s.day(-18) },
            { "dateVerified", s.day(-15) }, { "dateSubmittedToDataQ", s.day(-14) },
            { "replyDueDate", s.day(16) }, { "receivedBy", DemoWriter::keyOrNull(reviewer) },
            { "verifiedBy", DemoWriter::keyOrNull(reviewer) } });
    s.violation(first,
        { { "unit", "1" }, { "violationCode", "393.45PC" }, { "violationCategory", "Vehicle Maintenance" },
            { "violationDiscovered", "Air line chafed at the gladhand connection" }, { "oos", false } });
    // A code from an older catalogue: the form shows it as it is.
    s.violation(first,
        { { "unit", "D" }, { "violationCode", "392.2-SLLS2" }, { "violationCategory", "Unsafe Driving" },
            { "violationDiscovered", "Speeding 6-10 mph over the limit" },
            { "stateCitationNumber", "C-88412" }, { "certify", true } });
    // Dated 54 days before the first one (-75 against -21); it gets neither a violation nor the
    // ticket here.
    if (hers.size() > 1)
        s.update("inspections", hers[1],
            { { "reportNumber", "IN-RS-11830" }, { "date", s.day(-75) }, { "status", "Close" },
                { "level", "Full" }, { "courtResult", "NotGuiltyOrDismissed" }, { "state", "IN" } });
    // A ticket the truck already has is reused, the oldest first, and its fields are overwritten.
    // A bare one is added only when there is none, for the update below to fill.
    std::vector<std::int64_t> tickets
        = truck ? s.holding("tickets", "truckId", truck) : std::vector<std::int64_t>();
    if (tickets.empty() && truck)
        tickets.push_back(s.add("tickets", { { "truckId", truck } }));
    // Still empty only when the truck itself is missing. The inspections and violations stay, and
    // 0 tells seed() to attach no receipt.
    if (tickets.empty())
        return 0;
    const std::int64_t ticket = tickets.front();
    // Issued at -21, the first inspection's date, and in court at -5, the day the comment below
    // was modified. These dates belong together across the three records.
    s.update("tickets", ticket,
        { { "ticketNumber", "TK-60417" }, { "status", "Close" },
            { "courtResult", "ConvincedOfDifferentCharge" }, { "state", "IL" }, { "paid", true },
            { "amount", 235.0 }, { "courtDate", s.day(-5) }, { "issuedDate", s.day(-21) },
            { "defenderId", DemoWriter::keyOrNull(vendor) }, { "driverId", DemoWriter::keyOrNull(maria) }, { "member", false },
            { "comments", "Reduced to a lesser charge in traffic court" } });
    s.link(first, ticket);
    // Ava Accounting paid the fine; Sam Safety closed the ticket after court.
    s.add(s.scope("comments", "tickets", ticket),
        { { "comments", "Fine paid by the company; deduct from settlement" },
            { "createdById", DemoWriter::keyOrNull(s.userId("accounting@northwind.example.com")) },
            { "date", s.day(-20) + "T16:00:00.000Z" },
            { "modifiedById", DemoWriter::keyOrNull(s.userId("safety@northwind.example.com")) },
            { "modifiedDate", s.day(-5) + "T11:30:00.000Z" } });
    return ticket;
}

// Looks for no earlier inspection or ticket and adds new ones on each call, so the marker tested
// in seed() is what keeps them from doubling.
void demoSafetyBlueCanyon(Safety &s)
{
    const std::int64_t driver = s.find("drivers", "lastName", "Vega");
    const std::int64_t truck = s.find("trucks", "unitNumber", "701");
    const std::int64_t inspection = s.add("inspections",
        { { "reportNumber", "AZ-RS-3105" }, { "date", s.day(-9) }, { "state", "AZ" }, { "status", "Pending" },
            { "level", "DriverOnly" }, { "courtResult", "Empty" }, { "source", "Manual" },
            { "dataQStatus", "None" }, { "driverId", DemoWriter::keyOrNull(driver) }, { "truckId", DemoWriter::keyOrNull(truck) } });
    // The inspection just added has all five tested fields, so this reaches only the company's
    // other inspections.
    s.completeInspections();
    s.violation(inspection,
        { { "unit", "D" }, { "violationCode", "391.49JCOMPLY" }, { "violationCategory", "Driver Fitness" },
            { "violationDiscovered", "Skill performance evaluation not carried" } });
    const std::int64_t ticket = s.add("tickets",
        { { "ticketNumber", "AZ-T-1187" }, { "status", "Open" }, { "courtResult", "Empty" },
            { "state", "AZ" }, { "driverId", DemoWriter::keyOrNull(driver) }, { "truckId", DemoWriter::keyOrNull(truck) },
            { "issuedDate", s.day(-9) }, { "amount", 0.0 } });
    s.link(inspection, ticket);
}

} // namespace

bool DemoSafety::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    bool seeded = false;
    std::int64_t ticket = 0;
    store.transaction([&] {
        Database &db = store.database();
        // Leaves the lambda, not seed(): seeded stays false and ticket 0, so the receipt below is
        // skipped too.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-safety'").step())
            return;
        Safety north(store, companies, "northwind");
        ticket = demoSafetyNorthwind(north);
        Safety blue(store, companies, "bluecanyon");
        demoSafetyBlueCanyon(blue);
        // Belongs in the same transaction as the records: a marker committed without them would
        // keep every later run from writing them.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-safety', '1')");
        seeded = true;
    });
    // Both values were set through the lambda's reference capture. The writer in the lambda is
    // gone by now, hence a second one for scope() and context().
    if (seeded && ticket) {
        // The court's receipt; FileStore writes in a transaction of its own.
        Safety north(store, companies, "northwind");
        // The number repeats the ticketNumber written in demoSafetyNorthwind(); change both
        // together.
        const std::string pdf = DemoPdf::page("Court receipt TK-60417");
        files.add(north.scope("files", "tickets", ticket), { "Court receipt.pdf", "application/pdf", pdf },
            { { "comments", "Paid in full" } }, 0, north.context());
    }
    return seeded;
}

} // namespace localserver
