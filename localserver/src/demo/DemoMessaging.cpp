/*
 * Fills a tenant's notification list and schedules one sending of settlements, as demo data. The
 * seed runs once per database: inside one transaction it looks for its row in meta, writes both
 * sets through a shared DemoWriter and then adds that row. Both sets look up records that must
 * already exist, such as orders, users, charges and settlements, and carry their ids into links or
 * job parameters, so the seed has to run after those are written.
 */
#include "demo/DemoMessaging.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <vector>

namespace localserver {
namespace {

// Gives the lowest matching id, or 0 when no row matches. The condition becomes part of the SQL
// text as it stands, so it has to be fixed text with its own quoting. It may use ?1 again for the
// tenant, as the charge lookup does in its subquery.
std::int64_t demoMessagingFirstId(DemoWriter &w, const std::string &path, const std::string &condition)
{
    auto statement = w.store().database().prepare("SELECT id FROM \"" + w.store().kinds().get(path).table()
        + "\" WHERE tenant_id = ?1 AND " + condition + " ORDER BY id LIMIT 1");
    statement.bind(1, w.tenant());
    return statement.step() ? statement.integer(0) : 0;
}

void notifications(DemoWriter &w)
{
    const std::int64_t admin = w.userId("admin@northwind.example.com");
    // Without this user no notification is written, but the seed still goes on to the scheduled
    // sending and marks itself done, so a later run does not add them.
    if (!admin)
        return;
    const std::string order = std::to_string(w.find("orders", "orderNumber", "NW-1003"));
    const std::string late = std::to_string(w.find("orders", "orderNumber", "NW-1009"));
    const std::string charge = std::to_string(demoMessagingFirstId(w, "driver-recurring-charges",
        "\"ownerKind\" = 'drivers' AND \"ownerId\" = (SELECT d.id FROM \"rec_drivers\" d WHERE d.tenant_id = "
        "?1 "
        "AND d.\"firstName\" = 'Aisha' AND d.\"lastName\" = 'Khan')"));
    struct Note
    {
        // Days counted from the demo's today: -20 is twenty days back, 0 is today.
        int day;
        const char *time;
        std::string message;
        bool read;
    };
    // Oldest first; the three newest are unread. Orders go by their load
    // numbers, as the lists and the order window show them.
    const std::vector<Note> notes = {
        { -20, "08:10:00Z", "Welcome to Ferrow One, Adam.", true },
        { -18, "09:30:00Z", "The <b>weekly pay run</b> was exported.", true },
        { -15, "14:00:00Z", "New orders are waiting: <a href=\"/orders\">open the orders list</a>.", true },
        { -12, "07:45:00Z", "Truck 101 is due for its inspection next week.", true },
        { -10, "16:20:00Z", "The factoring company refused the last invoicing batch.", true },
        { -9, "11:05:00Z",
            "A recurring deduction starts for Aisha Khan: <a href=\"/driver-recurring-charges/" + charge
                + "\">view the charge</a>.",
            true },
        { -7, "06:00:00Z", "2 settlements were sent.", true },
        { -6, "13:40:00Z", "The new rate sheet is online <img src=\"/api/app/files/rate-sheet-banner.png\">",
            true },
        { -5, "10:15:00Z",
            "Great Lakes Paper confirmed the pickup of <a href=\"/orders/" + order + "\">GLP-20931</a>.",
            true },
        { -4, "17:30:00Z",
            "Maria Lopez answered a text: <a href=\"/sms_history/+17735550142\">open the "
            "conversation</a>.",
            true },
        { -3, "09:00:00Z", "Fuel prices went up 4 cents in Illinois.", true },
        { -1, "08:50:00Z", "Maria Lopez sent a new text: <a href=\"/sms_history/+17735550142\">reply</a>.",
            false },
        // The late load of the board: Tom Becker reached its second pickup
        // three hours after the window (its stop carries the late reason).
        { 0, "06:30:00Z",
            "<b>OB-44133</b> is running late: its second pickup was reached three hours after "
            "the window. <a href=\"/orders/"
                + late + "\">Open the order</a>.",
            false },
        { 0, "07:15:00Z", "Orders to invoice today: <a href=\"/orders\">orders list</a>.", false },
    };
    // Today's came before the demo's now, in their order.
    int earlier = int(notes.size());
    // The second argument of happened falls by 15 with each note: with 14 notes the first gets
    // 195, and the two of today get 15 and 0. It counts down from the list's size, so a note added
    // in date order keeps the steps right.
    for (const Note &note : notes)
        w.add("notifications",
            { { "userId", admin }, { "message", note.message },
                { "date", w.happened(w.at(note.day, note.time), 15 * --earlier) }, { "wasRead", note.read } });
}

void scheduledSending(DemoWriter &w)
{
    // Red River Carriers' settlements not e-mailed yet, held by no other job.
    const std::int64_t company = w.find("companies", "name", "Northwind Freight Lines");
    std::vector<std::int64_t> ids;
    // Takes the two lowest ids at most. If none match, the job below is still added, with an empty
    // id list.
    auto statement = w.store().database().prepare("SELECT id FROM \"" + w.store().kinds().get("settlements").table()
        + "\" WHERE tenant_id = ?1 AND \"carrierId\" IS NOT NULL AND \"emailSentDate\" IS NULL"
          " AND \"scheduledJobId\" IS NULL AND \"invoicingCompanyId\" = ?2 ORDER BY id LIMIT 2");
    statement.bindAll(w.tenant(), company);
    while (statement.step())
        ids.push_back(statement.integer(0));
    // The job comes first because the settlements need its id. The link is kept on both sides: the
    // job lists the settlement ids, and each settlement names the job, which takes it out of the
    // query above.
    const std::int64_t job = w.add("scheduled-jobs",
        { { "type", "Settlements" }, { "action", "SettlementsSending" }, { "status", "Scheduled" },
            { "scheduledDate", w.at(1, "08:00:00") },
            { "jobParams", { { "ids", ids }, { "companyId", company } } } });
    for (const std::int64_t id : ids)
        w.update("settlements", id, { { "scheduledJobId", job } });
}

} // namespace

bool DemoMessaging::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // This return leaves only the lambda, so seeded stays false and the caller learns that
        // nothing was written.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-messaging'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        notifications(north);
        scheduledSending(north);
        // Written in the same transaction as the records, so the marker and the data are stored
        // together. The key must match the one checked above.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-messaging', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
