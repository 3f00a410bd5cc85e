/*
 * Posts rows to the QuickBooks import endpoints as the administrator, then reads back what the
 * server stored: the error messages in the answer, the links between service records and
 * QuickBooks ids, and the records themselves. An import answers 200 even when some of its rows
 * fail, so the tests judge each row by its message and its link, not by the status alone. The
 * import tests seed companies of their own, which lets them count links exactly. The last two
 * tests import nothing and compare the demo's links with the records of a QuickBooks realm served
 * under a test path.
 */
#include "RecordTest.h"

#include <set>

namespace localserver::test {
namespace {

// The service's side of the imports from QuickBooks and of the account
// export, and the stand-in's checks of the accounts it stores.
class QuickBooksImports : public RecordTest
{
protected:
    // Hides the base fixture's function of the same name, so a test that wants that one has to
    // qualify the call.
    std::int64_t company(const std::string &name) { return seed("companies", { { { "name", name } } })[0]; }
    Reply import(const std::string &kind, std::int64_t company, const std::string &body,
        const std::string &type = "New")
    {
        // The body goes out as raw text and not as JSON, so that a test can also send something
        // that does not parse. The path is written in full because the client, unlike the
        // fixture's get(), adds no prefix.
        return client().send("POST",
            "/api/app/quickbooks/" + kind + "-import/" + std::to_string(company) + "/bulk?type=" + type, body,
            TestClient::bearer(admin));
    }
    // The messages of all rows sit together in the first element of the answer. A refused request
    // need not have that shape, so assert the status before calling this.
    nlohmann::json messages(const Reply &reply) { return reply.json[0]["errorMessages"]; }
    // Maps the id of each linked item to its QuickBooks id, for one item type and one company. The
    // types used here are 2 for customers and 5 for accounts. Keys are text because JSON object
    // keys have to be.
    nlohmann::json links(std::int64_t itemType, std::int64_t company)
    {
        // The answer holds the links of other companies too and is filtered here. The limit must
        // stay above the number of all links, or a link cut off the page would look like one never
        // made.
        const Reply list = get("quickbooks/list", { { "limit", "10000" } });
        // Two links of the same item would fall on one key, the later winning, so the size counts
        // linked items and not links.
        nlohmann::json found = nlohmann::json::object();
        for (const auto &item : list.json["items"])
            if (item["itemType"] == itemType && item["companyId"] == company)
                found[std::to_string(item["itemId"].get<std::int64_t>())] = item["qbListId"];
        return found;
    }
};

TEST_F(QuickBooksImports, MalformedImportsAreRefused)
{
    const std::int64_t id = company("Imports Malformed");
    EXPECT_EQ(import("vendors", id, "{\"name\": \"one\"}").status, 400);
    EXPECT_EQ(import("vendors", id, "[1, 2]").status, 400);
    EXPECT_EQ(import("vendors", id, "not json").status, 400);
    // The list is empty and the kind and company are valid here, so the type is the one thing left
    // to refuse.
    EXPECT_EQ(import("vendors", id, "[]", "Sometimes").status, 400);
    EXPECT_EQ(import("trucks", id, "[]").status, 404);
    EXPECT_EQ(import("vendors", 999999, "[]").status, 404);
    // An empty import, with or without its brackets.
    const Reply empty = import("vendors", id, "");
    ASSERT_EQ(empty.status, 200) << empty.body;
    EXPECT_EQ(messages(empty), nlohmann::json::array());
}

// A row is what the program posts of its kind, each value within its
// field's domain: a key it never posts (a credit limit, the profile's
// e-mail, comments) and a value outside the domain are named among the
// errors, all of them, and the customer is not made.
TEST_F(QuickBooksImports, ARowOfKeysNotPostedOrBadValuesMakesNoCustomerAndNamesEach)
{
    const std::int64_t id = company("Imports Domains");
    const std::string comments(20000, 'c');
    struct Case
    {
        const char *what;
        nlohmann::json row;
        // The keys are searched with their quotes, so "email" is not found inside "billingEmail".
        std::vector<std::string> named;
    };
    const Case cases[] = {
        { "keys the import does not take",
            { { "name", "BIG CREDIT" }, { "creditLimit", 1e308 }, { "email", "not an e-mail" },
                { "comments", comments }, { "qbListId", "41" } },
            { "\"creditLimit\"", "\"email\"", "\"comments\"" } },
        { "values outside their fields' domains",
            { { "name", "BAD VALUES" }, { "billingEmail", "not an e-mail" }, { "phoneNumber", "call me maybe" },
                { "billingCity", std::string(20000, 'o') }, { "qbListId", "42" } },
            { "\"billingEmail\"", "\"phoneNumber\"", "\"billingCity\"" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Only the total is read, so one row per page is enough.
        const std::int64_t before = get("customers/list", { { "limit", "1" } }).json.value("total", -1);
        const Reply reply = import("customers", id, nlohmann::json::array({ c.row }).dump());
        ASSERT_EQ(reply.status, 200) << reply.body.substr(0, 300);
        // One message per row, not per fault: the three bad keys of a case must all be named in
        // this single text.
        ASSERT_EQ(messages(reply).size(), 1u) << reply.body.substr(0, 300);
        const std::string message = messages(reply)[0].get<std::string>();
        EXPECT_NE(message.find(c.row["name"].get<std::string>()), std::string::npos) << message.substr(0, 300);
        for (const std::string &named : c.named)
            EXPECT_NE(message.find(named), std::string::npos) << named << " in " << message.substr(0, 300);
        EXPECT_EQ(get("customers/list", { { "limit", "1" } }).json.value("total", -1), before);
        // A refused row must leave no link either. Both cases share the company, so this also
        // holds over the first case when the second runs.
        EXPECT_TRUE(links(2, id).empty());
    }
}

// One import mixes a good row with three that fail for different reasons: a bad value, a missing
// name and an unknown id. The good one must be stored and linked regardless of the others.
TEST_F(QuickBooksImports, RowsAreSavedAndLinked)
{
    const std::int64_t id = company("Imports Saved");
    // Only the first row is valid. Terms 7 is refused where 2 and 4 are accepted, and 999999
    // stands for an id that no customer has.
    const nlohmann::json rows = nlohmann::json::array(
        { { { "name", "IMPORTED TERMS" }, { "paymentTerms", 2 }, { "billingActive", 0 },
              { "billingCity", "OMAHA" }, { "qbListId", "31" } },
            { { "name", "BAD TERMS" }, { "paymentTerms", 7 }, { "qbListId", "32" } },
            { { "name", nullptr }, { "qbListId", "33" } },
            { { "id", 999999 }, { "name", "GONE" }, { "qbListId", "34" } } });
    const Reply reply = import("customers", id, rows.dump());
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(messages(reply).size(), 3u) << reply.body;
    // Messages follow the order of the rows but skip the good one, so index 0 belongs to the
    // second row.
    EXPECT_NE(messages(reply)[0].get<std::string>().find("BAD TERMS"), std::string::npos);
    // This row has no name to be recognised by, so the reason is looked for instead.
    EXPECT_NE(messages(reply)[1].get<std::string>().find("required"), std::string::npos);
    EXPECT_NE(messages(reply)[2].get<std::string>().find("GONE"), std::string::npos);
    const nlohmann::json linked = links(2, id);
    ASSERT_EQ(linked.size(), 1u) << linked.dump();
    // The key of the only link is the new customer's id. The size assertion above has to come
    // first, as an empty object has no first item to read.
    const std::string customer = linked.items().begin().key();
    const Reply stored = get("customers/" + customer);
    // The import's coding differs from the record's: terms 2 is stored as Net30, billingCity as
    // city, and billingActive 0 as false.
    EXPECT_EQ(stored.json["paymentTerms"], "Net30");
    EXPECT_EQ(stored.json["city"], "OMAHA");
    EXPECT_EQ(stored.json["billingActive"], false);
    // The same QuickBooks customer again, with its service id: changed, not added.
    const Reply again = import("customers", id,
        nlohmann::json::array({ { { "id", std::stoll(customer) }, { "name", "IMPORTED TERMS" },
                                  { "paymentTerms", 4 }, { "qbListId", "31" } } })
            .dump(),
        "Existing");
    ASSERT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(messages(again), nlohmann::json::array());
    EXPECT_EQ(get("customers/" + customer).json["paymentTerms"], "DueOnReceipt");
    EXPECT_EQ(links(2, id).size(), 1u);
}

TEST_F(QuickBooksImports, AccountsBelongToTheCompanyAndFindTheirParent)
{
    const std::int64_t id = company("Imports Accounts");
    const std::int64_t other = company("Imports Other");
    // The child comes before the parent it names by QuickBooks id "8", so the parent can't be
    // resolved by looking only at rows already read. The last two rows must fail: one belongs to
    // another company, the other has an unknown account type.
    const nlohmann::json rows
        = nlohmann::json::array({ { { "name", "Child" }, { "companyId", id }, { "accountType", "Income" },
                                      { "accountClass", 5 }, { "accountNumber", nullptr },
                                      { "parentListId", "8" }, { "active", true }, { "qbListId", "9" } },
            { { "name", "Parent" }, { "companyId", id }, { "accountType", "Income" }, { "accountClass", 0 },
                { "accountNumber", "4000" }, { "parentListId", "" }, { "active", true },
                { "qbListId", "8" } },
            { { "name", "Elsewhere" }, { "companyId", other }, { "accountType", "Income" },
                { "qbListId", "10" } },
            { { "name", "Odd type" }, { "companyId", id }, { "accountType", "Crypto" },
                { "qbListId", "11" } } });
    const Reply reply = import("accounts", id, rows.dump());
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(messages(reply).size(), 2u) << reply.body;
    const nlohmann::json linked = links(5, id);
    ASSERT_EQ(linked.size(), 2u) << linked.dump();
    std::int64_t child = 0;
    std::int64_t parent = 0;
    // Picks the variable to assign by list id: "9" is the child, and the other of the two links,
    // "8", the parent.
    for (const auto &[item, listId] : linked.items())
        (listId == "9" ? child : parent) = std::stoll(item);
    const Reply stored = get("accounts/" + std::to_string(child));
    // The stored parent is the service's own id, not the QuickBooks id the row carried.
    EXPECT_EQ(stored.json["parentId"], parent);
    EXPECT_EQ(stored.json["companyId"], id);
    // The row said class 0, yet an Income account is stored as Revenue.
    EXPECT_EQ(get("accounts/" + std::to_string(parent)).json["accountClass"], "Revenue");
    // The export names the parent by its link.
    const Reply rowsOut = get("quickbooks/accounts-export/" + std::to_string(id),
        { { "ids", std::to_string(child) }, { "ids", std::to_string(parent) } });
    ASSERT_EQ(rowsOut.status, 200) << rowsOut.body;
    ASSERT_EQ(rowsOut.json.size(), 2u);
    // Rows come back in the order the ids were asked for, so index 0 is the child and index 1 the
    // parent.
    EXPECT_EQ(rowsOut.json[0]["parentListId"], "8");
    // No imported row carried this member; the child has it because it has a parent.
    EXPECT_EQ(rowsOut.json[0]["subaccount"], true);
    EXPECT_EQ(rowsOut.json[0]["qbListId"], "9");
    // The parent went in with class 0, was stored as Revenue and leaves as 5, so the export does
    // not echo the imported number.
    EXPECT_EQ(rowsOut.json[1]["accountClass"], 5);
}

TEST_F(QuickBooksImports, DemoQuickBooksOfFreightLines)
{
    // Accounts of every type, the bank account among them, and the paid NW-1005.
    const Reply list = get("quickbooks/list", { { "limit", "10000" } });
    bool invoice = false;
    for (const auto &item : list.json["items"])
        invoice = invoice || (item["itemType"] == 4 && item["qbListId"] == "60");
    EXPECT_TRUE(invoice);
    const Reply realm = client().get("/test/qbo/realms/9130354917");
    ASSERT_EQ(realm.status, 200);
    std::set<std::string> types;
    for (const auto &account : realm.json["records"]["Account"])
        types.insert(account.value("AccountType", std::string()));
    EXPECT_EQ(types.size(), 15u);
    for (const auto &account : realm.json["records"]["Account"]) {
        // A missing member reads as empty text here, so it fails just as an empty one does.
        EXPECT_FALSE(account.value("AccountSubType", std::string()).empty()) << account.dump();
        EXPECT_FALSE(account.value("Classification", std::string()).empty()) << account.dump();
    }
}

// Every invoice of Freight Lines the demo links to its QuickBooks (orders'
// and work orders') is one that company holds there, so that its QuickBooks
// Update changes that invoice: WO-1002's (for Lone Star Steel) among them.
TEST_F(QuickBooksImports, DemoInvoiceLinksNameInvoicesTheCompanyHolds)
{
    const Reply realm = client().get("/test/qbo/realms/9130354917");
    ASSERT_EQ(realm.status, 200);
    std::set<std::string> held;
    for (const auto &invoice : realm.json["records"]["Invoice"])
        held.insert(invoice.value("Id", std::string()));
    // The fixture's own company() would seed a second company of this name, whose id no demo link
    // carries.
    const std::int64_t lines = RecordTest::company("Northwind Freight Lines");
    const Reply list = get("quickbooks/list", { { "limit", "10000" } });
    const std::string wo1002 = std::to_string(idOf("work-orders", "invoiceNumber", "WO-1002"));
    bool workOrder = false;
    for (const auto &link : list.json["items"]) {
        const int type = link.value("itemType", 0);
        // Type 4 links an order's invoice and 12 a work order's. Links of other companies are
        // skipped because their invoices are not in this realm.
        if ((type != 4 && type != 12) || link.value("companyId", std::int64_t(0)) != lines)
            continue;
        EXPECT_TRUE(held.count(link.value("qbListId", std::string()))) << link.dump();
        // The type is compared along with the id, since an order may have the same id as the work
        // order.
        workOrder = workOrder || (type == 12 && std::to_string(link.value("itemId", std::int64_t(0))) == wo1002);
    }
    // Without this the test would pass even if the loop had met no link to check.
    EXPECT_TRUE(workOrder);
    const Reply order = get("work-orders/" + wo1002);
    EXPECT_EQ(order.json.value("customerName", std::string()), "Lone Star Steel") << order.body;
}

} // namespace
} // namespace localserver::test
