/*
 * Fills a demo company's text message history with its drivers and puts two of them into a shared
 * driver group. Messages go through one helper that derives sender, receiver, status and price
 * from the direction, except for one reminder that is written directly and then given another user
 * id. Days are counted relative to the current one. Drivers, group and admin user are looked up,
 * so they have to be stored beforehand, and a marker in the meta table keeps a second run from
 * adding the texts again.
 */
#include "demo/DemoTextMessages.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <cstdio>
#include <string>

namespace localserver {
namespace {

constexpr const char *company = "+13125550100";

// The driver joins the group, keeping the groups it is in.
void join(DemoWriter &w, std::int64_t driver, std::int64_t group)
{
    nlohmann::json groups = w.read("drivers", driver).value("groupIds", nlohmann::json::array());
    // A stored value that isn't a list, such as null, counts as no groups; push_back needs an
    // array.
    if (!groups.is_array())
        groups = nlohmann::json::array();
    for (const auto &g : groups)
        if (g == group)
            return;
    groups.push_back(group);
    // Writes the whole list back, with the earlier groups still in it.
    w.update("drivers", driver, { { "groupIds", groups } });
}

// Turns minutes since midnight into a UTC time of day: 577 gives 09:37:00Z. Hours wrap at 24.
std::string clock(int minutes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:00Z", minutes / 60 % 24, minutes % 60);
    return text;
}

// The direction decides which side the company's number is on. User and price are stored for
// outbound texts only, so the user passed with an inbound one is ignored.
void demoTextMessagesText(DemoWriter &w, std::int64_t driver, const std::string &phone, bool inbound,
    std::int64_t user, const std::string &body, const std::string &when, bool read)
{
    nlohmann::json record
        = { { "sender", inbound ? phone : company }, { "receiver", inbound ? company : phone },
              { "body", body }, { "direction", inbound ? "inbound" : "outbound-api" },
              { "status", inbound ? "received" : "delivered" }, { "apiVersion", "2010-04-01" },
              { "driverId", driver }, { "read", read }, { "dateCreated", when }, { "dateSent", when },
              { "dateUpdated", when } };
    if (!inbound) {
        record["userId"] = user;
        record["price"] = "-0.0079";
        record["priceUnit"] = "USD";
    }
    w.add("text-messages", record);
}

void demoTextMessagesNorthwind(DemoWriter &w)
{
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t tom = w.find("drivers", "lastName", "Becker");
    const std::int64_t dana = w.find("drivers", "lastName", "Whitfield");
    const std::int64_t regional = w.find("driver-groups", "name", "Regional");
    const std::int64_t admin = w.userId("admin@northwind.example.com");
    // Without these three nothing is written, not even the group changes; Dana alone may be
    // absent.
    if (!maria || !tom || !regional)
        return;
    if (dana)
        join(w, dana, regional);
    join(w, tom, regional);

    // Maria: 30 texts over the past week, alternating, the dispatcher first;
    // her last two are not read yet.
    const char *dispatch[] = { "Maria, your next load is ready in Joliet.", "Please send the BOL photo.",
        "Thanks. Take the I-55 detour, the bridge is closed.", "Can you be at the dock by 07:00?",
        "Call the receiver 30 minutes out." };
    const char *driver[]
        = { "On my way.", "Sent it just now.", "Got it, thanks.", "Yes, I will be there.", "Will do." };
    for (int i = 0; i < 30; ++i) {
        const bool inbound = i % 2 == 1;
        // Five texts a day, from seven days ago (i = 0 to 4) to two days ago (i = 25 to 29).
        const int day = -7 + i / 5;
        // Spaced 97 minutes apart from 08:00, so a day's texts run 08:00, 09:37, 11:14, 12:51 and
        // 14:28, in the order of i.
        const std::string when = w.at(day, clock(8 * 60 + (i % 5) * 97));
        const std::string body = inbound ? driver[(i / 2) % 5] : dispatch[(i / 2) % 5];
        // Unread are the inbound texts 27 and 29; outbound ones always count as read.
        demoTextMessagesText(w, maria, "+17735550142", inbound, admin, body, when, !(inbound && i >= 27));
    }
    const std::string tomPhone = DemoWriter::text(w.read("drivers", tom), "phone");
    if (!tomPhone.empty())
        demoTextMessagesText(
            w, tom, tomPhone, true, 0, "Running 20 minutes late to Peoria.", w.at(-1, "15:10:00Z"), false);

    // A delivered text of the history sent by a user who has left: the
    // account is gone, so the history knows the user by id alone.
    const std::int64_t reminder = w.add("text-messages",
        { { "userId", admin }, { "sender", company }, { "receiver", "+17735550142" },
            { "direction", "outbound-api" }, { "status", "delivered" }, { "apiVersion", "2010-04-01" },
            { "price", "-0.0079" }, { "priceUnit", "USD" }, { "driverId", maria }, { "read", true },
            { "body", "Reminder: your medical card renewal is due." },
            { "dateCreated", w.at(-3, "10:00:00Z") }, { "dateSent", w.at(-3, "10:00:01Z") },
            { "dateUpdated", w.at(-3, "10:00:04Z") } });
    // Replaces the admin's id on the row just added. The table name is joined into the SQL because
    // a parameter can stand only for a value.
    auto former = w.store().database().prepare("UPDATE \"" + w.store().kinds().get("text-messages").table()
        + "\" SET \"userId\" = ?1 WHERE id = ?2");
    former.bind(1, std::int64_t(9000));
    former.bind(2, reminder);
    former.run();
}

} // namespace

bool DemoTextMessages::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Ends the lambda with seeded still false, which tells the caller that this call wrote
        // nothing.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-text-messages'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        demoTextMessagesNorthwind(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-text-messages', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
