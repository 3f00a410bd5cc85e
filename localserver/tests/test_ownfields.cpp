/*
 * Checks that a caller cannot choose the values the service writes itself: the author of an order,
 * the user and time of a usage row, and a driver id that another company holds. Each test looks up
 * the ids it needs, then runs a table of cases that send a write, compare the status and read the
 * records back. The reading back matters as much as the status, since it shows that a refused
 * write left nothing behind and that an accepted one holds the service's value.
 */
#include "RecordTest.h"

#include <string>

namespace localserver::test {
namespace {

// What the service writes of a record for itself: who entered an order, whose
// usage row it is, and the ids of its companies' records, which one company
// never learns of another's.
class OwnFields : public RecordTest
{
protected:
    // Asks the list for one row and returns its id. When nothing matches it records a failure and
    // returns 0 instead of stopping the test, because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    std::int64_t firstId(const std::string &kind, const nlohmann::json &search, bool otherCompany = false)
    {
        const Reply list = get(kind + "/list",
            { { "fields", "id" }, { "limit", "1" }, { "search", search.dump() } }, otherCompany);
        // A reply without "items", such as an error object, counts as an empty list here and does
        // not throw.
        if (list.json.value("items", nlohmann::json::array()).empty()) {
            ADD_FAILURE() << "no " << kind << " for " << search;
            return 0;
        }
        return list.json["items"][0]["id"];
    }
    // The id of the person's record in "users", which is what createdBy holds. Usage rows hold the
    // userId of the sign-in instead, so the two must not be swapped in an expectation.
    std::int64_t staffRecord(const std::string &name)
    {
        return firstId("users", { { "name", { { "$eq", name } } } });
    }
    // How many records of the kind hold the value (read by the administrator).
    std::int64_t countOf(const std::string &kind, const std::string &field, const std::string &value)
    {
        const Reply list = get(kind + "/list",
            { { "fields", "id," + field },
                { "search", nlohmann::json { { field, { { "$eq", value } } } }.dump() } });
        EXPECT_EQ(list.status, 200) << list.body;
        // A reply without a total gives -1, which can match neither the 0 nor the 1 that the tests
        // expect.
        return list.json.value("total", std::int64_t(-1));
    }
    // Sends with the bearer token of the given sign-in, so that a test can write as one user and
    // read the result back through the fixture's own get.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body)
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
};

constexpr const char *ownFieldsEnteredBy
    = "The field \"createdBy\" of orders is written by the service alone.";

// A createdBy naming somebody else is refused as a number, as text and inside a bulk; the author's
// own id, null or no field at all is accepted, and the stored order then names the author.
TEST_F(OwnFields, ANewOrderIsEnteredByItsAuthor)
{
    const Credentials cora = client().signIn("coordinator@northwind.example.com");
    const std::int64_t coraRecord = staffRecord("Cora Coordinator");
    const std::int64_t adamRecord = staffRecord("Adam Admin");
    struct Case
    {
        const char *name;
        const char *path;
        nlohmann::json createdBy; // absent when discarded
        int status;
    };
    const Case cases[] = {
        { "AnotherUsersRecord", "orders", adamRecord, 403 },
        { "AnotherUsersRecordAsText", "orders", std::to_string(adamRecord), 403 },
        { "AnotherUsersRecordInABulk", "orders/bulk?answer=records", adamRecord, 403 },
        { "TheAuthorsOwnRecord", "orders", coraRecord, 201 },
        { "None", "orders", nlohmann::json(), 201 },
        { "Null", "orders", nullptr, 201 },
        { "NoneInABulk", "orders/bulk?answer=records", nlohmann::json(), 200 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The load number carries the case's name, for example "OWN-Null", so the count after a
        // refusal sees only this case's order.
        const std::string load = std::string("OWN-") + c.name;
        nlohmann::json order = { { "status", "Unassigned" }, { "loadNumber", load } };
        // A default-built json and nullptr are both null, so the value alone cannot tell "None"
        // from "Null". The case's name decides: "Null" sends createdBy as null, while "None" and
        // "NoneInABulk" leave the key out. Renaming the "Null" case would silently turn it into a
        // second "None".
        if (!c.createdBy.is_null() || std::string(c.name) == "Null")
            order["createdBy"] = c.createdBy;
        // The bulk path takes an array of orders and answers 200 with an array, while the plain
        // path takes one object and answers 201 with one; both the body and the reading of the
        // reply depend on this flag.
        const bool bulk = std::string(c.path).rfind("orders/bulk", 0) == 0;
        const Reply reply = sendAs(cora, "POST", c.path, bulk ? nlohmann::json::array({ order }) : order);
        ASSERT_EQ(reply.status, c.status) << reply.body;
        if (c.status == 403) {
            EXPECT_NE(reply.message().find(ownFieldsEnteredBy), std::string::npos) << reply.body;
            EXPECT_EQ(countOf("orders", "loadNumber", load), 0);
            continue;
        }
        const nlohmann::json stored = bulk ? reply.json[0] : reply.json;
        const Reply read = get("orders/" + std::to_string(stored.value("id", 0)));
        EXPECT_EQ(read.json["createdBy"], coraRecord) << read.body.substr(0, 300);
    }
}

// All cases work on the one order Cora entered, so each check also relies on the earlier cases
// having left createdBy alone.
TEST_F(OwnFields, AnOrdersEnteredByStaysWhoEnteredIt)
{
    const Credentials cora = client().signIn("coordinator@northwind.example.com");
    const std::int64_t coraRecord = staffRecord("Cora Coordinator");
    const std::int64_t adamRecord = staffRecord("Adam Admin");
    const Reply created
        = sendAs(cora, "POST", "orders", { { "status", "Unassigned" }, { "loadNumber", "OWN-ENTERED" } });
    ASSERT_EQ(created.status, 201) << created.body;
    const std::string order = "orders/" + std::to_string(created.json.value("id", 0));
    const std::string id = std::to_string(created.json.value("id", 0));
    struct Case
    {
        const char *name;
        const char *method;
        std::string path;
        nlohmann::json body;
        int status;
    };
    const Case cases[] = {
        // The order page never sends it: its save leaves it as it is.
        { "PlainWrite", "PUT", order, { { "createdBy", adamRecord } }, 200 },
        { "BulkItem", "POST", "orders/bulk?answer=records",
            nlohmann::json::array({ { { "id", created.json["id"] }, { "createdBy", adamRecord } } }), 403 },
        { "BulkItemClearing", "POST", "orders/bulk",
            nlohmann::json::array({ { { "id", created.json["id"] }, { "createdBy", nullptr } } }), 403 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = send(c.method, c.path, c.body);
        ASSERT_EQ(reply.status, c.status) << reply.body;
        if (c.status == 403) {
            EXPECT_NE(reply.message().find(ownFieldsEnteredBy), std::string::npos) << reply.body;
        }
        // Checked after the accepted write too: the plain PUT answers 200 but its createdBy is
        // ignored, whereas a bulk item carrying the field, even as null, is refused with 403.
        EXPECT_EQ(get(order).json["createdBy"], coraRecord) << id;
    }
}

TEST_F(OwnFields, AUsageRowIsItsWritersOwn)
{
    const Credentials casey = client().signIn("custom@northwind.example.com");
    const std::int64_t adamAccount = admin.userId;
    // If both sign-ins were the same account, the "AnotherUsersRow" case would forge nothing.
    ASSERT_NE(casey.userId, adamAccount);
    struct Case
    {
        const char *name;
        const char *path;
        nlohmann::json body;
        int status;
        // The text by which the case's row is searched afterwards, so it has to differ from case
        // to case.
        const char *action;
    };
    const Case cases[] = {
        { "AnotherUsersRow", "main/analytics/bulk",
            nlohmann::json::array({ { { "userId", adamAccount }, { "action", "Own: forged user" } } }), 403,
            "Own: forged user" },
        { "ARowOfAnotherTime", "main/analytics/bulk",
            nlohmann::json::array(
                { { { "createdAt", "2020-01-01T00:00:00.000Z" }, { "action", "Own: forged time" } } }),
            403, "Own: forged time" },
        { "OwnRowInABulk", "main/analytics/bulk", nlohmann::json::array({ { { "action", "Own: bulk" } } }),
            200, "Own: bulk" },
        { "TheProgramsCounters", "main/analytics", { { "actions", { "Own: counted" } } }, 200,
            "Own: counted" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Reply reply = sendAs(casey, "POST", c.path, c.body);
        ASSERT_EQ(reply.status, c.status) << reply.body;
        const Reply rows = get("main/analytics/list",
            { { "fields", "id,userId,action,createdAt" },
                { "search", nlohmann::json { { "action", { { "$eq", c.action } } } }.dump() } });
        ASSERT_EQ(rows.status, 200) << rows.body;
        if (c.status == 403) {
            // The phrase starts after the field's name because the refused field differs: userId
            // in one case, createdAt in the other.
            EXPECT_NE(
                reply.message().find("of main/analytics is written by the service alone."), std::string::npos)
                << reply.body;
            EXPECT_EQ(rows.json["total"], 0) << rows.body;
            continue;
        }
        ASSERT_EQ(rows.json["total"], 1) << rows.body;
        // Neither accepted body names a user, so this id can only have been filled in from the
        // sign-in.
        EXPECT_EQ(rows.json["items"][0]["userId"], casey.userId) << rows.body;
        EXPECT_TRUE(rows.json["items"][0]["createdAt"].is_string()) << rows.body;
    }
}

TEST_F(OwnFields, AChosenDriverIdIsCheckedInTheCompanyAlone)
{
    const std::int64_t theirs = firstId("drivers", nlohmann::json::object(), true);
    const std::int64_t ours = firstId("drivers", { { "lastName", { { "$eq", "Lopez" } } } });
    // Kept to compare with the state after the cases, which post a driver under this very id.
    const Reply before = get("drivers/" + std::to_string(theirs), {}, true);
    ASSERT_EQ(before.status, 200) << before.body;
    struct Case
    {
        const char *name;
        std::int64_t id;
        int status;
        // Whether the new driver gets the id asked for; not read for the 409 case, which creates
        // no driver.
        bool keepsId;
    };
    const Case cases[] = {
        // Another company's driver is neither told of nor touched: the new
        // driver takes a free id.
        { "AnotherCompanysId", theirs, 201, false },
        { "OwnDriversId", ours, 409, true },
        { "AFreeId", 909090, 201, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string last = std::string("Chosen") + c.name;
        const Reply reply
            = send("POST", "drivers", { { "id", c.id }, { "firstName", "Eve" }, { "lastName", last } });
        ASSERT_EQ(reply.status, c.status) << reply.body;
        if (c.status == 409) {
            EXPECT_EQ(reply.message(), "The driver id " + std::to_string(c.id) + " is taken.");
            EXPECT_EQ(countOf("drivers", "lastName", last), 0);
            continue;
        }
        // For the other company's id the comparison must come out false: the driver is created,
        // but under a different id.
        EXPECT_EQ(reply.json["id"] == c.id, c.keepsId) << reply.body;
        EXPECT_EQ(countOf("drivers", "lastName", last), 1);
    }
    // Had the first case written over the other company's driver, it would now be called Eve
    // ChosenAnotherCompanysId.
    const Reply after = get("drivers/" + std::to_string(theirs), {}, true);
    EXPECT_EQ(after.json["firstName"], before.json["firstName"]);
    EXPECT_EQ(after.json["lastName"], before.json["lastName"]);
}

} // namespace
} // namespace localserver::test
