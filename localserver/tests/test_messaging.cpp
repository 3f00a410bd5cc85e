/*
 * Checks the messaging side of the server: notifications for each user, the short lists of
 * recipients, and the list of scheduled sendings. Each test first puts in its own records, through
 * the test hook, as ordinary seeds or as the service itself, and then reads them back over the
 * API. The notification tests work with two users, the fixture's admin and a coordinator, because
 * what one of them sees or marks must not reach the other. Storing notifications also raises
 * events, which are compared with the stored ids.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The bell's notifications of each user, the recipient short lists and the
// scheduled-sending short list.
class Messaging : public RecordTest
{
protected:
    // Stores notifications through the test hooks; their ids.
    std::vector<std::int64_t> store(const nlohmann::json &notifications)
    {
        // The hook names the tenant and the record path itself, so a notification for any user can
        // be stored without signing in as that user.
        const Reply reply = client().post("/test/records?tenantId=northwind&path=notifications", notifications);
        EXPECT_EQ(reply.status, 201) << reply.body;
        std::vector<std::int64_t> ids;
        // The ids come back in the order of the records sent, and the tests rely on this when they
        // pair ids[i] with their i-th notification. A record without an id gives 0.
        for (const auto &record : reply.json)
            ids.push_back(record.value("id", std::int64_t(0)));
        return ids;
    }
};

TEST_F(Messaging, NotificationsArePagedNewestFirstPerUser)
{
    const Credentials other = client().signIn("coordinator@northwind.example.com");
    // Has to be taken before anything is stored: the events are later read from this point on,
    // which leaves out those of earlier actions.
    const std::int64_t since = lastEventId("northwind");
    // Stored from oldest to newest, so a list that simply kept the order of storing would fail.
    // The admin's notification has the latest date and would come first if users were mixed.
    const auto ids = store(nlohmann::json::array({
        { { "userId", other.userId }, { "message", "older" }, { "date", "2030-01-01T08:00:00Z" } },
        { { "userId", other.userId }, { "message", "<b>newer</b>" }, { "date", "2030-01-02T08:00:00Z" } },
        { { "userId", other.userId }, { "message", "read" }, { "date", "2030-01-03T08:00:00Z" },
            { "wasRead", true } },
        { { "userId", admin.userId }, { "message", "the admin's" }, { "date", "2030-01-04T08:00:00Z" } },
    }));
    ASSERT_EQ(ids.size(), 4u);

    const Reply page = client().get("notifications?page=1&limit=2", TestClient::bearer(other));
    ASSERT_EQ(page.status, 200) << page.body;
    ASSERT_EQ(page.json.size(), 2u);
    // The coordinator has three notifications, of January 1, 2 and 3. With two to a page, the
    // first holds those of the 3rd and the 2nd, and the second page is left with the 1st. A read
    // one still takes its place in the list.
    EXPECT_EQ(page.json[0]["message"], "read");
    EXPECT_EQ(page.json[0]["wasRead"], true);
    // The markup comes back as it was stored; the API does not escape it here.
    EXPECT_EQ(page.json[1]["message"], "<b>newer</b>");
    EXPECT_EQ(page.json[1]["id"], ids[1]);
    EXPECT_TRUE(page.json[1].contains("date"));
    const Reply second = client().get("notifications?page=2&limit=2", TestClient::bearer(other));
    EXPECT_EQ(values(second.json, "message"), std::vector<std::string> { "older" });
    // The count covers all pages but leaves out the one stored as read: three less one is two.
    EXPECT_EQ(client().get("notifications/unread-count", TestClient::bearer(other)).json["count"], 2);

    // Each stored notification went to its own user alone.
    const nlohmann::json events = eventsUntil("northwind", since, [](const nlohmann::json &e) { return e.size() >= 4; });
    // Stops the test if fewer events came, since the loop below reads the first four by index.
    ASSERT_GE(events.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i]["action"], 1100);
        // The events follow the order of storing, so the fourth, at index 3, is the admin's and
        // the three before it are the coordinator's.
        EXPECT_EQ(events[i]["userId"], i == 3 ? admin.userId : other.userId);
        EXPECT_EQ(events[i]["data"]["id"], ids[i]);
    }

    // A page has to be a whole number from 1 up. Other values are refused and not turned into page
    // 1.
    for (const char *bad : { "0", "x", "-2" })
        EXPECT_EQ(client().get(std::string("notifications?page=") + bad, TestClient::bearer(other)).status, 400)
            << bad;
}

TEST_F(Messaging, OnlyTheOwnerMarksNotificationsRead)
{
    const Credentials other = client().signIn("coordinator@northwind.example.com");
    // Both belong to the coordinator, while the plain get and send below run as the admin.
    const auto ids = store(nlohmann::json::array({ { { "userId", other.userId }, { "message", "a" } },
        { { "userId", other.userId }, { "message", "b" } } }));
    // Another user's notification is unknown to the admin, through every path.
    EXPECT_EQ(get("notifications/" + std::to_string(ids[0]) + "/read").status, 404);
    EXPECT_EQ(get("notifications/" + std::to_string(ids[0])).status, 404);
    EXPECT_EQ(send("PUT", "notifications/" + std::to_string(ids[0]), { { "wasRead", true } }).status, 404);
    EXPECT_EQ(send("DELETE", "notifications/" + std::to_string(ids[0])).status, 404);
    EXPECT_EQ(get("notifications/999999/read").status, 404);
    // The owner still has two unread, so the refused read, change and deletion left no trace.
    EXPECT_EQ(client().get("notifications/unread-count", TestClient::bearer(other)).json["count"], 2);

    // A GET on this path changes the record: it marks the one notification as read and the count
    // falls from 2 to 1. read-all then takes it to 0.
    EXPECT_EQ(client().get("notifications/" + std::to_string(ids[0]) + "/read", TestClient::bearer(other)).status,
        200);
    EXPECT_EQ(client().get("notifications/unread-count", TestClient::bearer(other)).json["count"], 1);
    EXPECT_EQ(client().get("notifications/read-all", TestClient::bearer(other)).status, 200);
    EXPECT_EQ(client().get("notifications/unread-count", TestClient::bearer(other)).json["count"], 0);
}

TEST_F(Messaging, ShortListsNameTheAddressesOfEachKind)
{
    // The customer has two addresses that differ, so the row shows which of them the list picks:
    // the billing one, not the general one.
    const auto customer = seed("customers",
        nlohmann::json::array({ { { "name", "Short List Foods" }, { "email", "office@slf.example.com" },
            { "billingEmail", "billing@slf.example.com" } } }))[0];
    const Reply customers = get("customers/short-list");
    ASSERT_EQ(customers.status, 200);
    // Keeps the test from passing when the customer is missing from the list, as the checks inside
    // the loop would then not run at all.
    bool found = false;
    for (const auto &row : customers.json)
        if (row["id"] == customer) {
            found = true;
            EXPECT_EQ(row["email"], "billing@slf.example.com");
            EXPECT_EQ(row["name"], "Short List Foods");
        }
    EXPECT_TRUE(found);
    for (const char *path : { "carriers/short-list", "vendors/short-list" }) {
        const Reply list = get(path);
        EXPECT_EQ(list.status, 200) << path;
        EXPECT_TRUE(list.json.is_array()) << path;
    }

    // Two drivers of the same type, one of them switched off. The type filter alone would list
    // both, so the second one's absence shows that active is looked at too.
    const auto drivers = seed("drivers",
        nlohmann::json::array({ { { "firstName", "Owen" }, { "lastName", "Short" }, { "type", "Owner" },
                                    { "email", "owen@example.com" }, { "phone", "+13125559001" } },
            { { "firstName", "Ina" }, { "lastName", "Active" }, { "type", "Owner" }, { "active", false } } }));
    const Reply owners = get("drivers/short-list", { { "type", "Owner" } });
    ASSERT_EQ(owners.status, 200) << owners.body;
    std::vector<std::int64_t> listed;
    for (const auto &row : owners.json)
        listed.push_back(row["id"].get<std::int64_t>());
    EXPECT_NE(std::find(listed.begin(), listed.end(), drivers[0]), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), drivers[1]), listed.end()); // inactive
    for (const auto &row : owners.json)
        if (row["id"] == drivers[0]) {
            // The list joins first and last name into one field, and the driver's phone appears as
            // phoneNumber.
            EXPECT_EQ(row["name"], "Owen Short");
            EXPECT_EQ(row["email"], "owen@example.com");
            EXPECT_EQ(row["phoneNumber"], "+13125559001");
            // The driver was seeded with neither of these two fields, yet the row has to carry
            // both, so a reader can count on their presence.
            EXPECT_EQ(row["sendPayUnit"], false);
            EXPECT_TRUE(row.contains("truckUnitNumber"));
        }
    // An unknown type is an error and not an empty list.
    EXPECT_EQ(get("drivers/short-list", { { "type", "Fleet" } }).status, 400);
}

TEST_F(Messaging, ScheduledShortListPutsWaitingJobsFirst)
{
    // A job that ran and the service's own message, as the service keeps them.
    storeAsService("scheduled-jobs",
        nlohmann::json::array({
            { { "type", "Settlements" }, { "action", "SettlementsSending" }, { "status", "Successful" },
                { "scheduledDate", "2030-01-01T08:00:00Z" }, { "jobParams", { { "ids", { 7 } } } } },
            { { "type", "Settlements" }, { "action", "SettlementsSending" }, { "status", "Scheduled" },
                { "scheduledDate", "2031-01-01T08:00:00Z" }, { "jobParams", { { "ids", { 5, 6 } } } },
                { "resultMessage", "<img src=x>" } },
        }));
    // The query uses numbers where the records hold names: type 1 with action 3 finds the
    // Settlements jobs stored above. The status in the answer is a number as well, and 1 stands
    // for Scheduled.
    const Reply list = get("scheduled-jobs/short-list", { { "type", "1" }, { "action", "3" } });
    ASSERT_EQ(list.status, 200) << list.body;
    // Other jobs may be in the list too, so the test asks for at least its own two and at most
    // ten, the longest this list may be.
    ASSERT_GE(list.json.size(), 2u);
    EXPECT_LE(list.json.size(), 10u);
    EXPECT_EQ(list.json[0]["status"], 1);
    // Once a row with another status has been seen, no waiting one may follow. The finished job
    // has the earlier date, so sorting by rising date alone would put it first and fail here.
    bool sawFinished = false;
    for (const auto &row : list.json) {
        if (row["status"] != 1)
            sawFinished = true;
        else
            EXPECT_FALSE(sawFinished) << "a waiting job after a finished one";
        // The date was stored without a fraction and comes back with milliseconds, so the
        // comparison needs the longer form to find the row.
        if (row["scheduledDate"] == "2031-01-01T08:00:00.000Z") {
            const std::string message = row["message"];
            // The message is HTML made by the server: the ids from jobParams become links, here
            // for settlement 5. The stored result text must be escaped within it, so its img tag
            // shows as text and does not become an element.
            EXPECT_NE(message.find("<a href=\"/settlements/5\">"), std::string::npos) << message;
            EXPECT_NE(message.find("&lt;img src=x&gt;"), std::string::npos) << message;
        }
    }
    // Refused are a type that is no number, an empty action, and two pairs of numbers that the
    // list does not accept: 3 with 1, and 1 with 5.
    for (const auto &[type, action] : { std::pair { "x", "3" }, std::pair { "1", "" }, std::pair { "3", "1" },
             std::pair { "1", "5" } })
        EXPECT_EQ(get("scheduled-jobs/short-list", { { "type", type }, { "action", action } }).status, 400)
            << type << " " << action;
}

} // namespace
} // namespace localserver::test
