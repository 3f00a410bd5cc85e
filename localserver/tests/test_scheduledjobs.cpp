#include "RecordTest.h"

namespace localserver::test {
namespace {

// Stored scheduled jobs: moving one, and the items it works on.
class ScheduledJobs : public RecordTest
{
protected:
    std::int64_t company(const std::string &name)
    {
        const Reply list = get("companies/list", { { "fields", "id,name" }, { "limit", "100" } });
        for (const auto &item : list.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"];
        return 0;
    }

    std::int64_t settlement(std::int64_t companyId)
    {
        return seed("settlements", { { { "date", "2026-06-01" }, { "invoicingCompanyId", companyId } } })[0];
    }

    std::string job(const std::string &status, const nlohmann::json &ids, std::int64_t companyId)
    {
        const Reply created = send("POST", "scheduled-jobs",
            { { "type", "Settlements" }, { "action", "SettlementsExport" }, { "status", status },
                { "scheduledDate", "2099-01-01T06:00:00Z" },
                { "jobParams", { { "ids", ids }, { "companyId", companyId } } } });
        EXPECT_EQ(created.status, 201) << created.body;
        return "scheduled-jobs/" + std::to_string(created.json.value("id", 0));
    }
};

TEST_F(ScheduledJobs, MovesAScheduledJobOnly)
{
    const std::int64_t main = company("Northwind Freight Lines");
    const std::string path = job("Scheduled", nlohmann::json::array(), main);
    EXPECT_EQ(
        send("PUT", path, { { "scheduledDate", "2099-02-01T06:00:00Z" }, { "type", 1 }, { "action", 3 } })
            .status,
        200);
    const Reply moved = get(path);
    EXPECT_EQ(moved.json["action"], "SettlementsSending");
    EXPECT_EQ(moved.json["type"], "Settlements");
    EXPECT_EQ(send("PUT", path, { { "scheduledDate", "2020-01-01T06:00:00Z" } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "type", 7 } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "action", -1 } }).status, 400);
    const std::string done = job("Successful", nlohmann::json::array(), main);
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
    EXPECT_EQ(added.json["jobParams"]["ids"], nlohmann::json::array({ a, b }));
    EXPECT_EQ(send("POST", path + "/add-items", { { "ids", { other } } }).status, 409);
    EXPECT_EQ(send("POST", path + "/add-items", { { "ids", { 999999 } } }).status, 409);
    // In another job still waiting to run.
    const std::string second = job("Scheduled", nlohmann::json::array(), main);
    EXPECT_EQ(send("POST", second + "/add-items", { { "ids", { a } } }).status, 409);

    EXPECT_EQ(send("DELETE", path + "/remove-item/" + std::to_string(other)).status, 404);
    const Reply removed = send("DELETE", path + "/remove-item/" + std::to_string(a));
    ASSERT_EQ(removed.status, 200) << removed.body;
    EXPECT_EQ(removed.json["jobParams"]["ids"], nlohmann::json::array({ b }));
    const Reply none = send("POST", path + "/remove-items", nlohmann::json::object());
    EXPECT_EQ(none.json["jobParams"]["ids"], nlohmann::json::array({ b }));
    const Reply emptied = send("POST", path + "/remove-items", { { "ids", { b } } });
    EXPECT_EQ(emptied.json["jobParams"]["ids"], nlohmann::json::array());
}

} // namespace
} // namespace localserver::test
