/*
 * Drives the driver texting endpoints through the signed-in helpers of the record fixture: reading
 * conversations, unread counts and groups, sending one text or many, and the rights for both. The
 * small lookups turn names of the demo data into the ids and numbers that the requests need.
 * Reading a conversation changes the server's state, since it clears the unread count, so the
 * order of the calls within a test matters. Bulk sends run as jobs, which the tests follow through
 * events and can hold back.
 */
#include "RecordTest.h"

#include "sms/SmsRoutes.h"

#include <algorithm>
#include <set>
#include <string>

namespace localserver::test {
namespace {

// Northwind's texts: Maria Lopez (+17735550142) with 30 messages over the
// past week, her two newest unread; Tom Becker with one unread; the group
// Regional of Maria, Tom and Dana Whitfield.
class Sms : public RecordTest
{
protected:
    // Finds the id by last name among the first 100 drivers. A name that is not there gives 0, so
    // a test that builds on the id checks it first or would ask for driver 0.
    std::int64_t driver(const std::string &lastName)
    {
        const Reply list = get("drivers/list", { { "fields", "id,lastName" }, { "limit", "100" } });
        for (const auto &row : list.json.value("items", list.json))
            if (row.value("lastName", "") == lastName)
                return row["id"].get<std::int64_t>();
        return 0;
    }
    std::int64_t group(const std::string &name)
    {
        for (const auto &row : get("text-messages/driver-groups").json)
            if (row.value("name", "") == name)
                return row["id"].get<std::int64_t>();
        return 0;
    }
    // Asks for one page of a driver's conversation, with extra for the date limits. The call also
    // marks the texts it returns as read, so unread counts have to be taken before it. Params is a
    // multimap: a driverId already in extra would be sent beside this one, not replaced by it.
    nlohmann::json messagesOf(std::int64_t driverId, const httplib::Params &extra = {})
    {
        httplib::Params query = extra;
        query.emplace("driverId", std::to_string(driverId));
        return get("text-messages/messages", query).json;
    }
    // A number without a row counts as 0, so the endpoint is free to leave out drivers who have
    // nothing unread.
    std::int64_t unreadOf(const std::string &source, const std::string &phone)
    {
        for (const auto &row : get("text-messages/unread-count", { { "source", source } }).json)
            if (row.value("phoneNumber", "") == phone)
                return row["count"].get<std::int64_t>();
        return 0;
    }
};

TEST_F(Sms, NumbersCompareByTheirDigits)
{
    // A leading country code 1 makes no difference: both forms stand for the same ten digits.
    // Seven digits without an area code are not a valid number.
    EXPECT_EQ(SmsRoutes::digitsOf("+1 (773) 555-0142"), SmsRoutes::digitsOf("773-555-0142"));
    EXPECT_NE(SmsRoutes::digitsOf("+17735550142"), SmsRoutes::digitsOf("+17735550143"));
    EXPECT_TRUE(SmsRoutes::isValidNumber("+17735550142"));
    EXPECT_TRUE(SmsRoutes::isValidNumber("773-555-0142"));
    EXPECT_FALSE(SmsRoutes::isValidNumber("555-0142"));
    EXPECT_FALSE(SmsRoutes::isValidNumber("call me"));
}

TEST_F(Sms, ConversationPagesByDateAndMarksWhatItAnswersRead)
{
    const std::int64_t maria = driver("Lopez");
    ASSERT_NE(maria, 0);
    // Has to come before messagesOf, which brings this count to 0 further down.
    EXPECT_EQ(unreadOf("drivers", "+17735550142"), 2);
    const nlohmann::json newest = messagesOf(maria);
    // A page holds 20 of her 30 texts, which leaves older ones for the smallestDate request. The
    // dates are compared as strings, so their format has to sort in the order of time.
    ASSERT_EQ(newest.size(), 20u);
    // Newest first; the driver's side as her record writes it.
    EXPECT_GT(newest[0]["DateCreated"].get<std::string>(), newest[19]["DateCreated"].get<std::string>());
    EXPECT_EQ(newest[0]["From"], "+17735550142");
    EXPECT_EQ(newest[1]["To"], "+17735550142");
    // Name is that of the user who wrote the text; a text from the driver has it empty.
    EXPECT_EQ(newest[1]["Name"], "Adam Admin");
    EXPECT_EQ(newest[0]["Name"], "");
    EXPECT_EQ(unreadOf("drivers", "+17735550142"), 0);

    const nlohmann::json older = messagesOf(
        maria, { { "oldest", "true" }, { "smallestDate", newest[19]["DateCreated"].get<std::string>() } });
    ASSERT_FALSE(older.empty());
    EXPECT_LT(older[0]["DateCreated"].get<std::string>(), newest[19]["DateCreated"].get<std::string>());
    // From the newest text's second on: the newest text again.
    const nlohmann::json again
        = messagesOf(maria, { { "biggestDate", newest[0]["DateCreated"].get<std::string>() } });
    // biggestDate includes the given moment, so with nothing newer the answer is the newest text
    // itself. After the inbound text the same request gives two.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["ID"], newest[0]["ID"]);

    // A new text from Maria arrives after the newest one shown.
    ASSERT_EQ(
        client().post("/test/sms/inbound", { { "driverId", maria }, { "body", "At the dock." } }).status,
        201);
    EXPECT_EQ(unreadOf("drivers", "+17735550142"), 1);
    const nlohmann::json newer
        = messagesOf(maria, { { "biggestDate", newest[0]["DateCreated"].get<std::string>() } });
    ASSERT_EQ(newer.size(), 2u);
    EXPECT_EQ(newer[0]["Body"], "At the dock.");
}

TEST_F(Sms, GroupsListTheirMembersTogether)
{
    // A driver the company keeps without a phone is a member all the same.
    ASSERT_EQ(seed("drivers",
                  nlohmann::json::array({ { { "firstName", "Pat" }, { "lastName", "Ortiz" },
                      { "groupIds", nlohmann::json::array({ group("Regional") }) } } }))
                  .size(),
        1u);
    const nlohmann::json rows = get("text-messages/driver-groups").json;
    std::vector<std::string> regional;
    // The start value tells a missing row from a missing phone: "none" is left if Pat is not
    // listed in Regional, and a null phoneNumber turns it into the empty string expected below.
    std::string phoneOfPat = "none";
    for (const auto &row : rows)
        if (row["name"] == "Regional") {
            regional.push_back(row["driverName"]);
            if (row["driverName"] == "Pat Ortiz")
                phoneOfPat = row["phoneNumber"].is_string() ? row["phoneNumber"].get<std::string>() : "";
        }
    EXPECT_NE(std::find(regional.begin(), regional.end(), "Maria Lopez"), regional.end());
    EXPECT_NE(std::find(regional.begin(), regional.end(), "Tom Becker"), regional.end());
    EXPECT_NE(std::find(regional.begin(), regional.end(), "Dana Whitfield"), regional.end());
    EXPECT_EQ(phoneOfPat, "");
    // A group's members come together.
    std::vector<std::string> order;
    // Notes a group's name whenever it differs from the row before. Rows in the order A, B, A
    // would give three names but two distinct ones, so equal sizes mean that no group is split.
    for (const auto &row : rows)
        if (order.empty() || order.back() != row["name"].get<std::string>())
            order.push_back(row["name"]);
    std::set<std::string> distinct(order.begin(), order.end());
    EXPECT_EQ(distinct.size(), order.size());
    const std::int64_t id = group("Regional");
    const nlohmann::json texts = get("text-messages/messages", { { "groupId", std::to_string(id) } }).json;
    EXPECT_EQ(texts.size(), 20u);
    EXPECT_EQ(get("text-messages/unread-count", { { "source", "trucks" } }).status, 400);
}

TEST_F(Sms, SendingStoresTheTextInTheHistory)
{
    const Reply sent
        = send("POST", "send/sms", { { "to", { "+17735550142" } }, { "body", "Gate code 4411." } });
    ASSERT_EQ(sent.status, 200) << sent.body;
    EXPECT_EQ(sent.json["to"], "+17735550142");
    EXPECT_EQ(sent.json["from"], "+13125550100");
    EXPECT_EQ(sent.json["name"], "Adam Admin");
    const Reply record = get("text-messages/" + sent.json["id"].get<std::string>());
    ASSERT_EQ(record.status, 200);
    EXPECT_EQ(record.json["body"], "Gate code 4411.");
    // The request named just a phone number; the server found the driver who has it.
    EXPECT_EQ(record.json["driverId"], driver("Lopez"));
    EXPECT_EQ(messagesOf(driver("Lopez"))[0]["Body"], "Gate code 4411.");

    // Requests that must be refused with a message: a number too short, a blank body, one
    // character over the limit of 1600, two recipients for the single send, and a bulk send in
    // which one bad number spoils the whole request.
    struct Bad
    {
        nlohmann::json body;
        const char *path;
    };
    for (const Bad &bad : { Bad { { { "to", { "12" } }, { "body", "x" } }, "send/sms" },
             Bad { { { "to", { "+17735550142" } }, { "body", "  " } }, "send/sms" },
             Bad { { { "to", { "+17735550142" } }, { "body", std::string(1601, 'a') } }, "send/sms" },
             Bad { { { "to", { "+17735550142", "+17735550177" } }, { "body", "x" } }, "send/sms" },
             Bad { { { "to", { "+17735550142", "nope" } }, { "body", "x" } }, "send/smsBulk" } }) {
        const Reply refused = send("POST", bad.path, bad.body);
        EXPECT_EQ(refused.status, 400) << bad.body.dump();
        EXPECT_FALSE(refused.message().empty());
    }
    EXPECT_EQ(
        send("POST", "send/sms", { { "to", { "+17735550142" } }, { "body", std::string(1600, 'a') } }).status,
        200);
    // Blue Canyon has texting switched off.
    EXPECT_EQ(send("POST", "send/sms", { { "to", { "+17735550142" } }, { "body", "x" } }, true).status, 403);
}

TEST_F(Sms, BulkSendIsAJobThatCancellingStops)
{
    // Taken before the job starts, so that its event cannot slip in ahead of the point from which
    // the test reads.
    const std::int64_t after = lastEventId("northwind");
    const Reply started = send("POST", "send/smsBulk",
        { { "to", { "+17735550142", "+17735550177" } }, { "body", "Yard closes at 6." } });
    ASSERT_EQ(started.status, 202) << started.body;
    const std::string jobId = started.json["jobId"];
    eventsUntil("northwind", after, [&](const nlohmann::json &events) {
        // The action is compared first; the data of other events is then never searched for an id.
        for (const auto &e : events)
            if (e["action"] == 1131 && e["data"].value("id", "") == jobId)
                return true;
        return false;
    });
    EXPECT_EQ(get("jobs/sms/" + jobId + "/result").json["sent"], 2);

    client().post("/test/jobs", { { "hold", true } });
    // Started while jobs are held, or the texts might be out before the DELETE arrives.
    const std::string held = send(
        "POST", "send/smsBulk", { { "to", { "+17735550142", "+17735550177" } }, { "body", "Never sent." } })
                                 .json["jobId"];
    EXPECT_EQ(send("DELETE", "jobs/sms/" + held).status, 204);
    // Lets jobs run again before the history is read, so a job that had outlived its cancelling
    // would be free to send.
    client().post("/test/jobs", { { "hold", false } });
    for (const auto &m : messagesOf(driver("Lopez")))
        EXPECT_NE(m["Body"], "Never sent.");
}

TEST_F(Sms, TheHistoryAndSendingNeedTheirRights)
{
    // The shop user holds neither SmsHistoryView nor SendSMS.
    const Credentials shop = client().signIn("shop@northwind.example.com");
    ASSERT_FALSE(shop.accessToken.empty());
    EXPECT_EQ(client().get("/api/app/text-messages/list", TestClient::bearer(shop)).status, 403);
    EXPECT_EQ(client()
                  .post("/api/app/send/sms", { { "to", { "+17735550142" } }, { "body", "x" } },
                      TestClient::bearer(shop))
                  .status,
        403);
    // The fixture's own user may read the list, so the 403 above comes from the shop user's rights
    // and not from the path.
    EXPECT_EQ(get("text-messages/list").status, 200);
}

} // namespace
} // namespace localserver::test
