/*
 * Sends reads and writes to the customer endpoints and compares the answers with the demo data.
 * Reads cover the customer with its linked users, groups, balances and counters; writes pair
 * bodies that must be refused with close variants that must pass, so a refusal can be pinned to
 * one field. Records are found by name through idOf, and names() turns rows into plain strings for
 * comparing or searching. Within a test, later checks rely on what earlier writes stored or left
 * alone, so the steps cannot be reordered freely.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The customer document, its checked writes with the rights they need, the
// sales reps and groups it names, and its contacts.
class Customers : public RecordTest
{
protected:
    std::string customer(const std::string &name)
    {
        // The path carries the id, so a test can keep using it after changing the record's name.
        return "customers/" + std::to_string(idOf("customers", "name", name));
    }
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &to,
        const nlohmann::json &body = nlohmann::json::object())
    {
        // The body is always sent as JSON; left out, it goes as an empty object.
        return client().send(method, to, body.dump(), TestClient::bearer(who));
    }
};

std::vector<std::string> names(const nlohmann::json &rows)
{
    // The order of the rows is kept, which the sorting checks and the whole-list comparisons
    // depend on. A name that is null or not text makes get throw and fails the test.
    std::vector<std::string> out;
    for (const auto &row : rows)
        out.push_back(row["name"].get<std::string>());
    return out;
}

TEST_F(Customers, DocumentNamesRepsGroupsAndBalances)
{
    const Reply reply = get(customer("O'Brien Hauling"), { { "extraData", "true" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    const nlohmann::json &c = reply.json;
    EXPECT_EQ(c["billingActive"], true);
    EXPECT_EQ(c["paymentTerms"], "Net30");
    EXPECT_EQ(c["creditRating"], "A");
    EXPECT_EQ(c["phoneNumber"], "+13125550101");
    // Compared as a whole list: an extra user, a missing one or a different order fails.
    EXPECT_EQ(names(c["users"]), (std::vector<std::string> { "Cora Coordinator", "Mia Manager" }));
    EXPECT_EQ(names(c["customerGroups"]), (std::vector<std::string> { "Key accounts" }));
    // Its balances are those of its open invoices: none is open.
    EXPECT_EQ(c["extraData"]["cBalance"], 0);
    EXPECT_EQ(c["extraData"]["totalBalance"], 0);
    // The extra block comes only on request: the same kind of read without the parameter leaves it
    // out.
    EXPECT_FALSE(get(customer("Prairie Grain Co-op")).json.contains("extraData"));

    // Every counter without "tabs".
    const Reply counters = get(customer("O'Brien Hauling") + "/counters");
    EXPECT_EQ(counters.json["contacts"], 3) << counters.body;
    EXPECT_EQ(counters.json["files"], 2);
    EXPECT_TRUE(counters.json.contains("orders"));

    const auto groups = names(get("customers/groups").json);
    // The order is that of std::string, byte by byte, so capitals sort before small letters.
    // Beyond that only presence is checked, so further groups in the data do no harm.
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
    for (const char *group : { "Agriculture", "Industrial", "Key accounts" })
        EXPECT_NE(std::find(groups.begin(), groups.end(), group), groups.end()) << group;
    const Reply users = get("customers/users");
    ASSERT_EQ(users.status, 200) << users.body;
    const auto staff = names(users.json);
    EXPECT_TRUE(std::is_sorted(staff.begin(), staff.end()));
    EXPECT_NE(std::find(staff.begin(), staff.end(), "Cora Coordinator"), staff.end());
    const auto blue = names(get("customers/groups", {}, true).json); // the company's own only
    // The same group was found in the first list, so its absence here is due to the different call
    // and not to missing data.
    EXPECT_EQ(std::find(blue.begin(), blue.end(), "Key accounts"), blue.end());
}

TEST_F(Customers, WritesAreChecked)
{
    const std::string prairie = customer("Prairie Grain Co-op");
    struct Case
    {
        nlohmann::json body;
        int status;
    };
    // All rows go to one customer in turn. Values must match a known key exactly: "Net 30" with a
    // blank is refused although "Net30" is a valid term. Ids that name no group or user are
    // refused too. The last row passes, with an empty credit rating allowed, and its payment terms
    // are read again further down.
    const Case cases[] = {
        { { { "name", "  " } }, 400 },
        { { { "billingMethod", "Cash" } }, 400 },
        { { { "billingType", "factoring" } }, 400 },
        { { { "paymentTerms", "Net 30" } }, 400 },
        { { { "creditRating", "AB" } }, 400 },
        { { { "customerGroups", { { { "id", 999999 } } } } }, 400 },
        { { { "users", { { { "id", 999999 } } } } }, 400 },
        { { { "creditRating", "" }, { "paymentTerms", "DueOnReceipt" }, { "billingMethod", "COD" } }, 200 },
    };
    for (const Case &c : cases) {
        const Reply reply = send("PUT", prairie, c.body);
        EXPECT_EQ(reply.status, c.status) << c.body.dump() << " " << reply.body;
        if (c.status == 400) {
            EXPECT_TRUE(reply.json.contains("message")) << reply.body;
        }
    }
    // A company name does not stand in for the required name.
    EXPECT_EQ(send("POST", "customers", { { "companyName", "No name" } }).status, 400);

    // The service's balances are its own: sent changed they are refused
    // naming them, with nothing stored; groups are answered by name.
    const std::int64_t industrial = idOf("customer-groups", "name", "Industrial");
    // A permitted group change travels with the balances, and the whole request is still refused.
    const Reply refused = send("PUT", prairie,
        { { "balance", 5 }, { "totalBalance", 6 }, { "customerGroups", { { { "id", industrial } } } } });
    EXPECT_EQ(refused.status, 403) << refused.body;
    EXPECT_NE(refused.message().find("\"balance\""), std::string::npos) << refused.body;
    // The same group without the balances is accepted, so the refusal above came from the balances
    // alone.
    const Reply saved = send("PUT", prairie, { { "customerGroups", { { { "id", industrial } } } } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    // NW-1005's 1,200.00 stays open, whatever the body said.
    EXPECT_EQ(saved.json["extraData"]["cBalance"], 1200);
    EXPECT_EQ(saved.json["extraData"]["totalBalance"], 1200);
    EXPECT_EQ(names(saved.json["customerGroups"]), (std::vector<std::string> { "Industrial" }));
    EXPECT_EQ(saved.json["groups"], "Industrial");
    EXPECT_EQ(saved.json["paymentTerms"], "DueOnReceipt"); // keys left out keep their values

    // A key stored past the checks may be sent back as it is.
    const Reply hooked = client().post("/test/records?tenantId=northwind&path=customers",
        { { "name", "Hooked Freight" }, { "paymentTerms", "Net90" } });
    ASSERT_EQ(hooked.status, 201) << hooked.body;
    // The hook answers with an array even for one record, hence the index.
    const std::string stored = "customers/" + std::to_string(hooked.json[0]["id"].get<std::int64_t>());
    // The unlisted term passes because it equals the stored one, even while another field changes.
    EXPECT_EQ(send("PUT", stored, { { "paymentTerms", "Net90" }, { "name", "Hooked" } }).status, 200);
    // The exception holds for the field that already has the value: the same text in another field
    // is checked and refused.
    EXPECT_EQ(send("PUT", stored, { { "billingType", "Net90" } }).status, 400);
}

TEST_F(Customers, CreditLimitAndBlacklistNeedTheirRights)
{
    const std::string path = customer("Heartland Foods");
    const Credentials cora = client().signIn("coordinator@northwind.example.com");
    const Credentials mia = client().signIn("manager@northwind.example.com");
    EXPECT_EQ(sendAs(cora, "PUT", path, { { "creditLimit", 99 } }).status, 403);
    // The comment alone would be allowed, but it shares a body with a guarded field, and a write
    // is stored whole or not at all; the read that follows checks both fields.
    EXPECT_EQ(sendAs(cora, "PUT", path, { { "blacklisted", true }, { "comments", "x" } }).status, 403);
    const Reply untouched = get(path);
    EXPECT_EQ(untouched.json["blacklisted"], false);
    EXPECT_NE(untouched.json["comments"], "x");
    // The same user may save a comment by itself, so the 403 was about the guarded fields and not
    // about editing customers.
    EXPECT_EQ(sendAs(cora, "PUT", path, { { "comments", "Fine" } }).status, 200);
    const Reply managed = sendAs(mia, "PUT", path, { { "creditLimit", 99 }, { "blacklisted", true } });
    ASSERT_EQ(managed.status, 200) << managed.body;
    EXPECT_EQ(managed.json["creditLimit"], 99);
    EXPECT_EQ(managed.json["blacklisted"], true);
}

TEST_F(Customers, ContactsBelongToTheirCustomer)
{
    const std::string path = customer("Lone Star Steel") + "/contacts";
    const std::int64_t owner = idOf("customers", "name", "Lone Star Steel");
    // The body brings its own id, which must be ignored: the service assigns one and takes the
    // customer from the path.
    const Reply created = send("POST", path, { { "id", 4242 }, { "name", "Ada" }, { "billing", true } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_NE(created.json["id"], 4242);
    EXPECT_EQ(created.json["customerId"], owner);
    const std::string one = path + "/" + std::to_string(created.json["id"].get<std::int64_t>());
    EXPECT_EQ(send("POST", path, { { "name", "" } }).status, 400);
    // Moving a contact to another customer is refused, while sending back its present owner, as
    // the next line does, is accepted.
    EXPECT_EQ(send("PUT", one, { { "customerId", owner + 1 } }).status, 400);
    EXPECT_EQ(send("PUT", one, { { "customerId", owner }, { "title", "AP" } }).status, 200);
    EXPECT_EQ(get(one).json["title"], "AP");
    // One contact proves that the refused POST with the empty name stored nothing. It has to be
    // counted before the delete below.
    EXPECT_EQ(get(customer("Lone Star Steel") + "/counters", { { "tabs", "contacts" } }).json["contacts"], 1);
    EXPECT_EQ(send("DELETE", one).status, 200);
}

TEST_F(Customers, LocationsListWholeAndByTextId)
{
    // A limit of 0 asks for all rows, not for none.
    const Reply all = get("locations/list", { { "limit", "0" }, { "page", "0" } });
    ASSERT_EQ(all.status, 200) << all.body;
    // More than one row is needed both to use index 1 and to give the id filter something to leave
    // out.
    ASSERT_GT(all.json["items"].size(), 1u);
    const std::int64_t id = all.json["items"][1]["id"].get<std::int64_t>();
    // The id is sent as text though the record holds a number, and must still match. With no limit
    // in force, an ignored filter would return every location and fail the size check.
    const Reply one = get("locations/list",
        { { "fields", "address,city,state,zip,country" },
            { "search", nlohmann::json { { "id", { { "$eq", std::to_string(id) } } } }.dump() },
            { "skipCount", "true" }, { "limit", "0" }, { "page", "0" } });
    ASSERT_EQ(one.status, 200) << one.body;
    ASSERT_EQ(one.json["items"].size(), 1u) << one.body;
    // The id is not among the requested fields, so the city serves to confirm the row.
    EXPECT_EQ(one.json["items"][0]["city"], all.json["items"][1]["city"]);
}

} // namespace
} // namespace localserver::test
