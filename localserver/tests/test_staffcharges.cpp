/*
 * Adds, changes, reads and deletes the charges of one staff user and checks who may do so. Ids are
 * looked up by name through the list endpoints and kept as strings, ready to go into a path.
 * Requests go out as the fixture's own user unless sendAs is given another session, which is how
 * the tests set the rights of several users against each other.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The charges and recurring charges of the demo's Grace Kim.
class StaffCharges : public RecordTest
{
protected:
    // Asks the list under path for the id and the one field compared, and returns the first match
    // as a string. Without a match it records a failure and returns an empty string; the test goes
    // on, and paths built from that string lead nowhere useful.
    std::string idNamed(const std::string &path, const std::string &field, const std::string &value)
    {
        const Reply list = get(path + "/list", { { "fields", "id," + field } });
        EXPECT_EQ(list.status, 200) << list.body;
        for (const auto &item : list.json["items"])
            if (item.value(field, std::string()) == value)
                return std::to_string(item["id"].get<std::int64_t>());
        ADD_FAILURE() << "no " << path << " " << value;
        return {};
    }
    std::string grace() { return idNamed("users", "name", "Grace Kim"); }
    // Sends with the session of who in place of the fixture's own. Without a body it sends an
    // empty JSON object, for a DELETE too.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
};

TEST_F(StaffCharges, KeepTheCompanyUnderItsClientName)
{
    const std::string user = grace();
    const std::string company = idNamed("companies", "name", "Northwind Freight Lines");
    const std::string path = "users/" + user + "/charges";
    // The ids were read as strings, but JSON does not count "5" and 5 as equal, so stoll turns
    // them back into numbers here and in the comparisons below.
    const Reply added = send("POST", path,
        { { "type", "Deduction" }, { "date", "2025-05-02" }, { "rate", 12.5 }, { "description", "Badge" },
            { "invoicingCompanyId", std::stoll(company) }, { "userId", std::stoll(user) } });
    ASSERT_EQ(added.status, 201) << added.body;
    EXPECT_EQ(added.json["invoicingCompanyId"], std::stoll(company));
    EXPECT_EQ(added.json["userId"], std::stoll(user));
    const std::string id = std::to_string(added.json["id"].get<std::int64_t>());
    const Reply read = get(path + "/" + id);
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["invoicingCompanyId"], std::stoll(company));
    // The user in the path owns the charge: a userId that differs is refused, while a change that
    // leaves it out goes through.
    EXPECT_EQ(send("PUT", path + "/" + id, { { "userId", 999999 } }).status, 400) << "another user";
    EXPECT_EQ(send("PUT", path + "/" + id, { { "rate", 13 } }).status, 200);
}

TEST_F(StaffCharges, ChargesOfASettlementStay)
{
    const std::string path = "users/" + grace() + "/charges";
    const Reply list = get(path + "/list", { { "fields", "id,description,negativeSettlementId" } });
    ASSERT_EQ(list.status, 200) << list.body;
    // Her latest settlement's balance, carried as the post carries it.
    std::string negative;
    // A charge without the field, or with null in it, is passed over, since the default is a JSON
    // null and not a number. If several charges match, the last one is taken.
    for (const auto &item : list.json["items"])
        if (item.value("negativeSettlementId", nlohmann::json()).is_number())
            negative = std::to_string(item["id"].get<std::int64_t>());
    ASSERT_FALSE(negative.empty()) << list.body;
    const nlohmann::json carried = get(path + "/" + negative).json;
    // dump writes the settlement's id as bare digits, so the text ends in the number itself
    // without quotes.
    EXPECT_EQ(carried.value("description", std::string()),
        "Balance of settlement " + carried.value("negativeSettlementId", nlohmann::json()).dump());
    EXPECT_EQ(send("PUT", path + "/" + negative, { { "rate", 1 } }).status, 409);
    EXPECT_EQ(send("DELETE", path + "/" + negative).status, 409);
    // Shows that both refusals left the charge alone: it is still found, and its rate is 80 and
    // not the 1 of the PUT.
    EXPECT_EQ(get(path + "/" + negative).json["rate"], 80);
}

TEST_F(StaffCharges, NeedTheirRights)
{
    const std::string path = "users/" + grace() + "/charges";
    const nlohmann::json charge
        = { { "type", "Earnings" }, { "date", "2025-05-03" }, { "rate", 5 }, { "description", "Tip" } };
    // The coordinator is refused for new charges of both kinds. The same body then works for
    // accounting, so the refusal lies in the rights and not in the data.
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    EXPECT_EQ(sendAs(coordinator, "POST", path, charge).status, 403);
    EXPECT_EQ(sendAs(coordinator, "POST", "users/" + grace() + "/recurring-charges",
                  { { "type", "Deduction" }, { "dateFrom", "2025-05-03" }, { "rate", 5 } })
                  .status,
        403);
    const Credentials accounting = client().signIn("accounting@northwind.example.com");
    const Reply added = sendAs(accounting, "POST", path, charge);
    ASSERT_EQ(added.status, 201) << added.body;
    // Holds the whole path of the new charge, not the bare id. The coordinator's attempts need a
    // charge that exists, so accounting deletes it last.
    const std::string id = path + "/" + std::to_string(added.json["id"].get<std::int64_t>());
    EXPECT_EQ(sendAs(coordinator, "PUT", id, { { "rate", 6 } }).status, 403);
    EXPECT_EQ(sendAs(coordinator, "DELETE", id).status, 403);
    EXPECT_EQ(sendAs(accounting, "DELETE", id).status, 200);
}

TEST_F(StaffCharges, RecurringChargeFoundByItsId)
{
    const std::string user = grace();
    const Reply list = get("users/" + user + "/recurring-charges/list", { { "fields", "id,description" } });
    ASSERT_EQ(list.status, 200) << list.body;
    std::string id;
    for (const auto &item : list.json["items"])
        if (item.value("description", std::string()) == "Yard parking")
            id = std::to_string(item["id"].get<std::int64_t>());
    ASSERT_FALSE(id.empty());
    const Reply read = get("users/recurring-charges/" + id);
    ASSERT_EQ(read.status, 200) << read.body;
    // The path names no user, so the reply has to tell whose charge it is.
    EXPECT_EQ(read.json["userId"], std::stoll(user));
    EXPECT_EQ(read.json["description"], "Yard parking");
    EXPECT_EQ(get("users/recurring-charges/999999").status, 404);
    // Another company's user: without the right refused, with it not found.
    EXPECT_EQ(get("users/recurring-charges/" + id, {}, true).status, 403) << "another company";
    // This admin has the right, so he gets past the 403 and receives the same 404 as for an id
    // that does not exist.
    const Credentials blueAdmin = client().signIn("admin@bluecanyon.example.com");
    EXPECT_EQ(client().get("users/recurring-charges/" + id, TestClient::bearer(blueAdmin)).status, 404)
        << "another company";
}

} // namespace
} // namespace localserver::test
