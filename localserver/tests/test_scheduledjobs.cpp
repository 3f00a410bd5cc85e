/*
 * Tests scheduled jobs from creation through moving and changing their items to what the
 * settlement and job lists show of them. company supplies the id that a job and its settlements
 * have to share, settlement stores the items, and job creates the job and returns its path. Job
 * states that can't be posted are stored through storeAsService. A change of items shows in the
 * job's ids, in the scheduledJobID of the settlement and in the links of the jobs list, so the
 * tests read these back after writing.
 */
#include "RecordTest.h"

#include <map>
#include <set>

namespace localserver::test {
namespace {

// Stored scheduled jobs: moving one, and the items it works on.
class ScheduledJobs : public RecordTest
{
protected:
    // Returns the id of the first listed company with exactly this name, or 0 if none of the at
    // most 100 rows matches. Reading the name as JSON with a null default lets a row without a
    // name compare unequal instead of throwing.
    std::int64_t company(const std::string &name)
    {
        const Reply list = get("companies/list", { { "fields", "id,name" }, { "limit", "100" } });
        for (const auto &item : list.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"];
        return 0;
    }

    // Stores one settlement and returns its id. The date is fixed, so settlements made here differ
    // by company and id alone.
    std::int64_t settlement(std::int64_t companyId)
    {
        return storeAsService(
            "settlements", { { { "date", "2026-06-01" }, { "invoicingCompanyId", companyId } } })[0];
    }

    // A job waiting to run, as a page schedules it; one that ran (or holds
    // what no page sends) as the service keeps it.
    std::string job(const std::string &status, const nlohmann::json &ids, std::int64_t companyId)
    {
        // The date lies far ahead, so a job with status Scheduled doesn't come due while the tests
        // run. A call such as job("Scheduled", { a }, main) passes the braces on as the JSON array
        // [a].
        const nlohmann::json fields = { { "type", "Settlements" }, { "action", "SettlementsExport" },
            { "status", status }, { "scheduledDate", "2099-01-01T06:00:00Z" },
            { "jobParams", { { "ids", ids }, { "companyId", companyId } } } };
        // Picks the way in. An empty list counts as plain, so a Scheduled job without items is
        // posted; { "<b>x</b>", 1.5 } holds no whole number, so it is stored directly, as is a job
        // with another status.
        bool plainIds = true;
        for (const auto &id : ids)
            plainIds = plainIds && id.is_number_integer();
        if (status != "Scheduled" || !plainIds)
            return "scheduled-jobs/" + std::to_string(storeAsService("scheduled-jobs", { fields })[0]);
        const Reply created = send("POST", "scheduled-jobs", fields);
        EXPECT_EQ(created.status, 201) << created.body;
        return "scheduled-jobs/" + std::to_string(created.json.value("id", 0));
    }
};

TEST_F(ScheduledJobs, MovesAScheduledJobOnly)
{
    const std::int64_t main = company("Northwind Freight Lines");
    const std::string path = job("Scheduled", nlohmann::json::array(), main);
    // Type and action are sent as numbers here. The read below must give their keys, with 1 as
    // Settlements and 3 as SettlementsSending, so both forms are accepted but the key is what is
    // answered.
    EXPECT_EQ(
        send("PUT", path, { { "scheduledDate", "2099-02-01T06:00:00Z" }, { "type", 1 }, { "action", 3 } })
            .status,
        200);
    const Reply moved = get(path);
    EXPECT_EQ(moved.json["action"], "SettlementsSending");
    EXPECT_EQ(moved.json["type"], "Settlements");
    // A job can't be moved into the past, and a number outside the known types or actions is
    // refused, on the high side with 7 and on the low side with -1.
    EXPECT_EQ(send("PUT", path, { { "scheduledDate", "2020-01-01T06:00:00Z" } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "type", 7 } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "action", -1 } }).status, 400);
    // Its status is the service's: sent back as held it passes, another is
    // refused with a sentence naming it (never a 2xx that stores nothing),
    // and the job stays Scheduled.
    const struct
    {
        nlohmann::json status;
        int answer;
    } statuses[] = { { "Scheduled", 200 }, { "NoSuchKeyZ", 403 }, { 42, 403 }, { true, 403 },
        { "Successful", 403 } };
    for (const auto &c : statuses) {
        const Reply reply = send("PUT", path, { { "status", c.status } });
        EXPECT_EQ(reply.status, c.answer) << c.status << ": " << reply.body;
        if (c.answer != 200) {
            // The message has to hold the field name with its quotes, so a general refusal isn't
            // enough.
            EXPECT_NE(reply.message().find("\"status\""), std::string::npos) << reply.body;
        }
        // Read after each case, so a value stored by mistake is reported for the case that caused
        // it.
        EXPECT_EQ(get(path).json["status"], "Scheduled") << c.status;
    }
    const std::string done = job("Successful", nlohmann::json::array(), main);
    // A job that ran is closed to changes. Even an empty id list answers 409, so the state of the
    // job decides and not the ids.
    EXPECT_EQ(send("PUT", done, { { "scheduledDate", "2099-02-01T06:00:00Z" } }).status, 409);
    EXPECT_EQ(send("POST", done + "/add-items", { { "ids", nlohmann::json::array() } }).status, 409);
}

TEST_F(ScheduledJobs, ItemsOfTheJobsTypeAndCompany)
{
    const std::int64_t main = company("Northwind Freight Lines");
    const std::int64_t a = settlement(main);
    const std::int64_t b = settlement(main);
    const std::int64_t other = settlement(company("NW Dedicated"));
    const std::string path = job("Scheduled", { a }, main);
    const Reply added = send("POST", path + "/add-items", { { "ids", { b } } });
    ASSERT_EQ(added.status, 200) << added.body;
    // New ids go behind those the job holds, so the order is part of the check: [a] plus b gives
    // [a, b].
    EXPECT_EQ(added.json["jobParams"]["ids"], nlohmann::json::array({ a, b }));
    // A settlement of another company and an id without a settlement get the same 409.
    EXPECT_EQ(send("POST", path + "/add-items", { { "ids", { other } } }).status, 409);
    EXPECT_EQ(send("POST", path + "/add-items", { { "ids", { 999999 } } }).status, 409);
    // In another job still waiting to run.
    const std::string second = job("Scheduled", nlohmann::json::array(), main);
    // The first job still waits with a in its list, so a second one can't take it: a settlement
    // belongs to at most one waiting job.
    EXPECT_EQ(send("POST", second + "/add-items", { { "ids", { a } } }).status, 409);

    // This settlement exists but isn't in the job, which for a removal means 404 and leaves the
    // list alone.
    EXPECT_EQ(send("DELETE", path + "/remove-item/" + std::to_string(other)).status, 404);
    const Reply removed = send("DELETE", path + "/remove-item/" + std::to_string(a));
    ASSERT_EQ(removed.status, 200) << removed.body;
    EXPECT_EQ(removed.json["jobParams"]["ids"], nlohmann::json::array({ b }));
    // A body without ids removes nothing; it must not be read as "remove all".
    const Reply none = send("POST", path + "/remove-items", nlohmann::json::object());
    EXPECT_EQ(none.json["jobParams"]["ids"], nlohmann::json::array({ b }));
    const Reply emptied = send("POST", path + "/remove-items", { { "ids", { b } } });
    // Removing the last id leaves an empty array, not null, and the job remains.
    EXPECT_EQ(emptied.json["jobParams"]["ids"], nlohmann::json::array());
}

TEST_F(ScheduledJobs, ListsOfferOnlyFreeSettlements)
{
    const std::int64_t main = company("Northwind Freight Lines");
    // Three ways to meet a job: held is named when the job is created, added comes in through
    // add-items, and free is named by a job that already ran.
    const std::int64_t held = settlement(main);
    const std::int64_t added = settlement(main);
    const std::int64_t free = settlement(main);
    const std::string path = job("Scheduled", { held }, main);
    ASSERT_EQ(send("POST", path + "/add-items", { { "ids", { added } } }).status, 200);
    // A job that ran holds nothing any more.
    job("Successful", { free }, main);
    // Reads the list anew on each call, so it serves before and after the removal. The filter asks
    // for settlements without a scheduledJobID; the set makes the checks independent of the order
    // and of other settlements listed.
    const auto offered = [&] {
        const Reply list = get("settlements/list",
            { { "fields", "id,scheduledJobID" }, { "limit", "1000" },
                { "search", R"({"$and":[{"scheduledJobID":{"$isnull":true}}]})" } });
        EXPECT_EQ(list.status, 200) << list.body;
        std::set<std::int64_t> ids;
        for (const auto &item : list.json["items"])
            ids.insert(item["id"].get<std::int64_t>());
        return ids;
    };
    std::set<std::int64_t> ids = offered();
    EXPECT_FALSE(ids.count(held));
    EXPECT_FALSE(ids.count(added));
    EXPECT_TRUE(ids.count(free));
    // The record holds the job's id as a number, so it is cut from the path: "scheduled-jobs/12"
    // gives "12", compared as 12.
    const std::string jobId = path.substr(path.find('/') + 1);
    EXPECT_EQ(get("settlements/" + std::to_string(held)).json.value("scheduledJobID", nlohmann::json()),
        std::stoll(jobId));
    // Taken out of the job, a settlement is offered again.
    ASSERT_EQ(send("DELETE", path + "/remove-item/" + std::to_string(held)).status, 200);
    ids = offered();
    EXPECT_TRUE(ids.count(held));
    EXPECT_FALSE(ids.count(added));
}

// The jobs list's Items column links each record of a job, by the job's
// type; a job without records, or with ids that are no whole numbers, links nothing.
TEST_F(ScheduledJobs, ListedItemsLinkTheJobsRecords)
{
    const std::int64_t main = company("Northwind Freight Lines");
    const std::int64_t a = settlement(main);
    const std::int64_t b = settlement(main);
    const std::string settlements = job("Scheduled", { a, b }, main);
    const std::string empty = job("Scheduled", nlohmann::json::array(), main);
    // Ids like these can't be linked, and the text contains markup, which must not reach a column
    // made of HTML. Such a job has to show no links at all.
    const std::string odd = job("Successful", { "<b>x</b>", 1.5 }, main);
    // An invoicing job that ran, as the service keeps it.
    nlohmann::json invoicing = { { "id",
        storeAsService("scheduled-jobs",
            { { { "type", "Invoicing" }, { "action", "InvoicingExport" }, { "status", "Successful" },
                { "scheduledDate", "2099-01-01T06:00:00Z" },
                { "jobParams", { { "ids", { 7, 9 } } } } } })[0] } };
    const Reply list = get("scheduled-jobs/list", { { "fields", "id,items" }, { "limit", "1000" } });
    ASSERT_EQ(list.status, 200) << list.body;
    std::map<std::string, nlohmann::json> items;
    // The key has the form of the path that job returns, so each row can be found by the path kept
    // above. A row without items is stored as null.
    for (const auto &row : list.json["items"])
        items["scheduled-jobs/" + std::to_string(row.value("id", 0))] = row.value("items", nlohmann::json());
    // Each id becomes an anchor labelled # and the id, with one space between two of them. The
    // target follows the job's type: settlements here, orders for the invoicing job, where 7 and 9
    // lead to /orders/7 and /orders/9.
    const std::string link = "<a href=\"/settlements/";
    EXPECT_EQ(items[settlements], link + std::to_string(a) + "\">#" + std::to_string(a) + "</a> " + link
            + std::to_string(b) + "\">#" + std::to_string(b) + "</a>");
    EXPECT_EQ(items["scheduled-jobs/" + std::to_string(invoicing.value("id", 0))],
        "<a href=\"/orders/7\">#7</a> <a href=\"/orders/9\">#9</a>");
    EXPECT_TRUE(items[empty].is_null()) << items[empty];
    EXPECT_TRUE(items[odd].is_null()) << items[odd];
    // The record itself says the same.
    EXPECT_EQ(get(settlements).json.value("items", nlohmann::json()), items[settlements]);
}

} // namespace
} // namespace localserver::test

