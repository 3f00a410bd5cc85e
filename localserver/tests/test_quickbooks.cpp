#include "RecordTest.h"

#include <algorithm>

namespace localserver::test {
namespace {

// The service's QuickBooks paths (tokens, links, exports) and its QuickBooks
// Online stand-in, on the demo's Northwind Freight Lines connection (realm
// 9130354917) and QuickBooks companies the tests seed.
class QuickBooks : public RecordTest
{
protected:
    // Goes from the company's name to its id and then to the provider row with that companyId; the
    // first match wins. ADD_FAILURE does not stop the test, so with no match the caller goes on
    // with 0.
    std::int64_t providerOf(const std::string &company)
    {
        const std::int64_t id = idOf("companies", "name", company);
        const Reply list = get("quickbooks-providers/list", { { "fields", "id,companyId" } });
        for (const auto &item : list.json["items"])
            if (item["companyId"] == id)
                return item["id"].get<std::int64_t>();
        ADD_FAILURE() << "no provider of " << company;
        return 0;
    }
    // A plain call hands out the token already held, while refresh=true asks for a new one and
    // makes the former useless. The status is checked with EXPECT, so a caller goes on after a
    // failure, with an empty string if the reply object holds no token.
    std::string token(std::int64_t provider, bool refresh = false)
    {
        // Both branches name httplib::Params because a conditional expression cannot take a bare
        // braced list as an operand.
        const Reply reply = get("quickbooks-providers/" + std::to_string(provider) + "/token",
            refresh ? httplib::Params { { "refresh", "true" } } : httplib::Params {});
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.value("token", std::string());
    }
    // A call to the stand-in with a bearer token.
    Reply qbo(const std::string &method, const std::string &realm, const std::string &resource,
        const std::string &bearer, const nlohmann::json &body = nullptr)
    {
        // A null body, the default, is sent as an empty string, since dump() would make it the
        // JSON text null. The resource goes into the path as it stands: a caller may add its own
        // query part, as in customer?operation=update, and must encode what needs it.
        return client().send(method, "/qbo/v3/company/" + realm + "/" + resource,
            body.is_null() ? std::string() : body.dump(), { { "Authorization", "Bearer " + bearer } });
    }
    Reply query(const std::string &realm, const std::string &bearer, const std::string &statement)
    {
        // The statement travels inside the URL, so its spaces, percent signs and comparison signs
        // have to be encoded, which qbo() does not do. The encoder sits in httplib's detail
        // namespace, so an upgrade of the library may rename or move it.
        return qbo("GET", realm, "query?query=" + httplib::detail::encode_query_param(statement), bearer);
    }
    // A QuickBooks company of the test's own with a token for it.
    std::string seededRealm(const std::string &realm, const nlohmann::json &records)
    {
        // records maps an entity name such as Customer to the array of its records. The tests that
        // seed a realm use a realm id of their own, so their records do not mix.
        client().post("/test/qbo/realms", { { "realmId", realm }, { "records", records } });
        const std::int64_t company = seed("companies", { { { "name", "QuickBooks " + realm } } })[0];
        // "loggedIn" is the service's own, set by the sign-in: stored here directly.
        client().post("/test/records?tenantId=northwind&path=quickbooks-providers",
            { { "companyId", company }, { "type", "Online" }, { "realmId", realm }, { "loggedIn", true } });
        // The provider's id is found by realm through the service's own list, which also shows
        // that the loggedIn flag stored above is visible there. A row has to match on both.
        const Reply list = get("quickbooks-providers/list", { { "fields", "id,realmId,loggedIn" } });
        for (const auto &item : list.json["items"])
            if (item["realmId"] == realm && item["loggedIn"] == true)
                return token(item["id"].get<std::int64_t>());
        // Reached when the realm is not listed as connected. The test is marked as failed, and its
        // later calls go out with an empty token.
        ADD_FAILURE() << "no connected provider of " << realm;
        return {};
    }
};

// One token is followed through its life: asked for twice, renewed, then outlived. Later checks
// use the values of earlier ones, so the order of the steps matters.
TEST_F(QuickBooks, TokensOfAConnectedProvider)
{
    const std::int64_t freightLines = providerOf("Northwind Freight Lines");
    const std::string first = token(freightLines);
    // Asking again must not make a new token: as a renewal voids the former one, two users of the
    // same connection would otherwise keep shutting each other out.
    EXPECT_EQ(token(freightLines), first);
    const std::string renewed = token(freightLines, true);
    EXPECT_NE(renewed, first);
    // The renewed token voids the old one.
    EXPECT_EQ(query("9130354917", first, "SELECT * FROM Term").status, 401);
    const Reply terms = query("9130354917", renewed, "SELECT * FROM Term");
    ASSERT_EQ(terms.status, 200) << terms.body;
    EXPECT_EQ(terms.json["QueryResponse"]["Term"].size(), 4u);
    // One added character makes the token unknown. This refusal has its code under fault.error in
    // lower case, while refused statements and writes have theirs under Fault.Error.
    const Reply refused = query("9130354917", renewed + "x", "SELECT * FROM Term");
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.json["fault"]["error"][0]["code"], "3200");
    // Northwind Brokerage does have a provider, or providerOf would have marked a failure, but its
    // token call answers 409 instead of giving a token.
    EXPECT_EQ(
        get("quickbooks-providers/" + std::to_string(providerOf("Northwind Brokerage")) + "/token").status,
        409);
    // The coordinator is signed in and still gets 403, so the token call asks for more than a
    // valid session.
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    const Reply forbidden
        = client().get("/api/app/quickbooks-providers/" + std::to_string(freightLines) + "/token",
            TestClient::bearer(coordinator));
    EXPECT_EQ(forbidden.status, 403);
    // An hour later the token is refused, and still handed out until renewed.
    client().advanceClock(3601);
    // The clock stands 3601 seconds on, one past the hour, so the check does not hang on how the
    // limit of 3600 itself is treated.
    EXPECT_EQ(query("9130354917", renewed, "SELECT * FROM Term").status, 401);
    admin = client().signIn("admin@northwind.example.com");
    // A caller that meets the 401 has to ask with refresh=true, because a plain request gives it
    // the same refused value again.
    EXPECT_EQ(token(freightLines), renewed);
}

// A link is known by its item type, item and company. The test stores one, stores it again under
// the same three, reads it through the export and removes it.
TEST_F(QuickBooks, LinksByItemTypeNames)
{
    const std::int64_t company = idOf("companies", "name", "NW Dedicated");
    const std::int64_t customer = idOf("customers", "name", "Prairie Grain Co-op");
    const nlohmann::json link = { { "itemType", "CUSTOMER" }, { "itemId", customer },
        { "companyId", company }, { "qbListId", "501" } };
    EXPECT_EQ(send("POST", "quickbooks", link).status, 201);
    // The same link with its type as a number: 2 is taken as CUSTOMER. Since the link exists, the
    // answer is 200 and not 201, and 502 takes the place of 501 instead of adding a second link.
    nlohmann::json again = link;
    again["itemType"] = 2;
    again["qbListId"] = "502";
    EXPECT_EQ(send("POST", "quickbooks", again).status, 200);
    // Repeated ids parameters ask for several customers. The unknown 999999 is passed over without
    // an error, so one row comes back.
    const Reply rows = get("quickbooks/customers-export/" + std::to_string(company),
        { { "ids", std::to_string(customer) }, { "ids", "999999" } });
    ASSERT_EQ(rows.status, 200) << rows.body;
    ASSERT_EQ(rows.json.size(), 1u);
    EXPECT_EQ(rows.json[0]["qbListId"], "502");
    EXPECT_EQ(rows.json[0]["name"], "Prairie Grain Co-op");
    EXPECT_EQ(rows.json[0]["paymentTerms"], "Net15");
    EXPECT_EQ(
        send("POST", "quickbooks", { { "itemType", "CUSTOMERS" }, { "itemId", customer } }).status, 400);
    // Type, item and company are enough to remove a link; its qbListId is not sent. The 404 of the
    // second call shows that the first one took the link away and that no older one with 501 was
    // left behind.
    const nlohmann::json removal
        = { { "itemType", "CUSTOMER" }, { "itemId", customer }, { "companyId", company } };
    EXPECT_EQ(send("POST", "quickbooks/remove-item", removal).status, 200);
    EXPECT_EQ(send("POST", "quickbooks/remove-item", removal).status, 404);
}

TEST_F(QuickBooks, ExportRowsOfEachKind)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    // Asks for a single row by POST, with the ids as texts in the body, where other tests use GET
    // with ids parameters. An empty answer gives an empty object, so element 0 of an empty array
    // is not read.
    const auto rows = [&](const std::string &kind, std::int64_t id) {
        const Reply reply = send("POST", "quickbooks/" + kind + "-export/" + std::to_string(freightLines),
            { { "ids", nlohmann::json::array({ std::to_string(id) }) } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.empty() ? nlohmann::json::object() : reply.json[0];
    };
    const nlohmann::json kim = rows("vendors", idOf("vendors", "name", "Kim Payroll Services"));
    EXPECT_EQ(kim["qbListId"], "22");
    // JSON values of different kinds are unequal in this library, so the comparison with 1 holds
    // active to a number; true would not pass.
    EXPECT_EQ(kim["active"], 1);
    const nlohmann::json redRiver = rows("carriers", idOf("carriers", "name", "Red River Carriers"));
    EXPECT_EQ(redRiver["qbListId"], "23");
    EXPECT_EQ(redRiver["name"], "Red River Carriers");
    const nlohmann::json maria = rows("drivers", idOf("drivers", "lastName", "Lopez"));
    EXPECT_EQ(maria["qbListId"], "24");
    EXPECT_EQ(maria["firstName"], "Maria");
    // The row has to carry this field whatever it holds, so its presence is checked and not its
    // value.
    EXPECT_TRUE(maria.contains("emergencyContact"));
    // Two ways to a 404: a kind that has no export, and a kind that has one but for a company id
    // that does not exist.
    EXPECT_EQ(send("GET", "quickbooks/trucks-export/" + std::to_string(freightLines)).status, 404);
    EXPECT_EQ(send("GET", "quickbooks/customers-export/999999").status, 404);
}

TEST_F(QuickBooks, StatementsOfTheStandIn)
{
    // Acme is the one inactive record, and its flag is the text "false", so the statements below
    // also show that a text flag counts. The expected names follow the order of storing, as no
    // statement here that succeeds asks for another.
    const std::string bearer = seededRealm("realm-statements",
        { { "Customer",
            nlohmann::json::array({ { { "Id", "1" }, { "DisplayName", "O'Brien Hauling" } },
                { { "Id", "2" }, { "DisplayName", "Acme" }, { "Active", "false" } },
                { { "Id", "3" }, { "DisplayName", "Beta" } },
                { { "Id", "4" }, { "DisplayName", "Gamma" } } }) } });
    // Runs a statement that has to succeed and gives the names in the order of the reply. The
    // empty array covers a QueryResponse without a Customer key, so no match reads as an empty
    // list.
    const auto names = [&](const std::string &statement) {
        const Reply reply = query("realm-statements", bearer, statement);
        EXPECT_EQ(reply.status, 200) << statement << ": " << reply.body;
        return values(reply.json["QueryResponse"].value("Customer", nlohmann::json::array()), "DisplayName");
    };
    // The C++ literal sends a backslash before the quote, which is how a statement holds a quote
    // inside a text. Without it the text would end after the O.
    EXPECT_EQ(names("SELECT * FROM Customer WHERE DisplayName='O\\'Brien Hauling'"),
        std::vector<std::string>({ "O'Brien Hauling" }));
    // Keywords may be in lower case. Acme is missing because a statement that does not mention
    // Active gets the active records only.
    EXPECT_EQ(
        names("select * from Customer"), std::vector<std::string>({ "O'Brien Hauling", "Beta", "Gamma" }));
    // Naming both values of Active brings Acme back, so four records match. STARTPOSITION counts
    // from 1: position 2 is Acme, and MAXRESULTS 2 ends the page at Beta.
    EXPECT_EQ(names("SELECT * FROM Customer WHERE Active IN (true, false) STARTPOSITION 2 MAXRESULTS 2"),
        std::vector<std::string>({ "Acme", "Beta" }));
    EXPECT_EQ(names("SELECT * FROM Customer WHERE Id='4'"), std::vector<std::string>({ "Gamma" }));
    EXPECT_EQ(names("SELECT * FROM Customer WHERE DisplayName='Nobody'"), std::vector<std::string>());
    // Statements that have to be refused: a WHERE without a condition, an unknown entity,
    // properties a Customer cannot be filtered or sorted by, a text without its closing quote, a
    // lone ! as operator, and a column list in place of the star. All share the code 4000, so the
    // statement is printed to tell which one failed.
    for (const char *bad : { "SELECT * FROM Customer WHERE", "SELECT * FROM Invoicez",
             "SELECT * FROM Customer WHERE Notes='1'", "SELECT * FROM Customer WHERE Name='Beta'",
             "SELECT * FROM Customer ORDERBY Notes", "SELECT * FROM Customer WHERE DisplayName='open",
             "SELECT * FROM Customer WHERE DisplayName ! 'Beta'", "SELECT Id FROM Customer" }) {
        const Reply reply = query("realm-statements", bearer, bad);
        EXPECT_EQ(reply.status, 400) << bad;
        EXPECT_EQ(reply.json["Fault"]["Error"][0]["code"], "4000") << bad;
    }
}

// The filterable properties of each entity with QuickBooks Online's
// operators, sorting, paging and counting.
TEST_F(QuickBooks, FilterablePropertiesOfTheStandIn)
{
    const std::string realm = "realm-filters";
    // Savings is the one inactive account, here with a JSON false where the Customer test used a
    // text. Invoices 1001 and 1003 share customer 7, and dates and totals all differ, so each sort
    // below has one possible order.
    const std::string bearer = seededRealm(realm,
        { { "Account",
              nlohmann::json::array({ { { "Id", "1" }, { "Name", "Checking" }, { "AccountType", "Bank" } },
                  { { "Id", "2" }, { "Name", "Savings" }, { "AccountType", "Bank" }, { "Active", false } },
                  { { "Id", "3" }, { "Name", "Freight Income" }, { "AccountType", "Income" } },
                  { { "Id", "4" }, { "Name", "Fuel" }, { "AccountType", "Expense" } } }) },
            { "Invoice",
                nlohmann::json::array({ { { "Id", "10" }, { "DocNumber", "1001" }, { "TxnDate", "2026-11-02" },
                                            { "CustomerRef", { { "value", "7" } } }, { "TotalAmt", 950.5 },
                                            { "Balance", 0 } },
                    { { "Id", "11" }, { "DocNumber", "1002" }, { "TxnDate", "2026-12-01" },
                        { "CustomerRef", { { "value", "8" } } }, { "TotalAmt", 1200 }, { "Balance", 1200 } },
                    { { "Id", "12" }, { "DocNumber", "1003" }, { "TxnDate", "2026-12-15" },
                        { "CustomerRef", { { "value", "7" } } }, { "TotalAmt", 80 }, { "Balance", 80 } } }) } });
    // Gives the whole QueryResponse, because a count puts its result into totalCount there and not
    // into an array named after the entity.
    const auto run = [&](const std::string &statement) {
        const Reply reply = query(realm, bearer, statement);
        EXPECT_EQ(reply.status, 200) << statement << ": " << reply.body;
        return reply.json["QueryResponse"];
    };
    const auto field = [&](const std::string &statement, const char *entity, const char *name) {
        return values(run(statement).value(entity, nlohmann::json::array()), name);
    };
    using Names = std::vector<std::string>;
    // Savings is a Bank account too, but inactive, so it shows up only in the next statement,
    // which names both values of Active.
    EXPECT_EQ(field("select * from Account where AccountType = 'Bank'", "Account", "Name"), Names({ "Checking" }));
    EXPECT_EQ(field("SELECT * FROM Account WHERE AccountType='Bank' AND Active IN (true,false)", "Account", "Name"),
        Names({ "Checking", "Savings" }));
    EXPECT_EQ(field("SELECT * FROM Account WHERE Classification = 'Revenue'", "Account", "Name"),
        Names({ "Freight Income" }));
    EXPECT_EQ(field("SELECT * FROM Account WHERE Name LIKE 'F%'", "Account", "Name"), Names({ "Freight Income", "Fuel" }));
    // LIKE ignores case: Freight Income matches through its capital In. Savings holds the letters
    // as well and stays out because it is inactive.
    EXPECT_EQ(field("SELECT * FROM Account WHERE Name LIKE '%in%' ORDERBY Name DESC", "Account", "Name"),
        Names({ "Freight Income", "Checking" }));
    // The result follows Name and not the order of the IN list, which has 4 before 1. ORDER BY in
    // two words works like ORDERBY.
    EXPECT_EQ(field("SELECT * FROM Account WHERE Id IN ('4', '1') ORDER BY Name", "Account", "Name"),
        Names({ "Checking", "Fuel" }));
    EXPECT_EQ(field("SELECT * FROM Account WHERE MetaData.CreateTime > '2000-01-01T00:00:00-08:00'", "Account", "Name").size(), 3u);
    EXPECT_EQ(field("SELECT * FROM Account WHERE MetaData.LastUpdatedTime < '2000-01-01'", "Account", "Name"), Names());
    // The amount is quoted but compared as a number. As texts, "80" would be above "100" and let
    // invoice 1003 in, and "1200" would sort below "950.5".
    EXPECT_EQ(field("SELECT * FROM Invoice WHERE TotalAmt > '100' ORDERBY TotalAmt DESC", "Invoice", "DocNumber"),
        Names({ "1002", "1001" }));
    // The lower bound belongs to the range: 1002 is dated 2026-12-01 itself. 1003, dated
    // 2026-12-15, lies past the upper bound.
    EXPECT_EQ(field("SELECT * FROM Invoice WHERE TxnDate >= '2026-12-01' AND TxnDate <= '2026-12-10'", "Invoice", "DocNumber"),
        Names({ "1002" }));
    // CustomerRef is stored as an object and filtered by the value inside it. Invoices 1003 and
    // 1001 match, newest first, and the page of one keeps 1003.
    EXPECT_EQ(field("SELECT * FROM Invoice WHERE CustomerRef = '7' ORDERBY TxnDate DESC STARTPOSITION 1 MAXRESULTS 1",
                  "Invoice", "DocNumber"),
        Names({ "1003" }));
    // The text '0' finds the stored number 0, so an invoice with nothing open can be asked for.
    EXPECT_EQ(field("SELECT * FROM Invoice WHERE Balance = '0'", "Invoice", "DocNumber"), Names({ "1001" }));
    // The default of -1 is no possible count, so a reply without totalCount cannot pass.
    EXPECT_EQ(run("SELECT COUNT(*) FROM Invoice WHERE CustomerRef = '7'").value("totalCount", -1), 2);
    // A count leaves out inactive records as a list does: four accounts are stored and three are
    // counted.
    EXPECT_EQ(run("select count(*) from Account").value("totalCount", -1), 3);
    // A property QuickBooks Online does not filter on is refused as it refuses it.
    for (const char *refused : { "SELECT * FROM Account WHERE Bogus = '1'", "SELECT * FROM Invoice WHERE Line = '1'",
             "SELECT * FROM Account ORDERBY Bogus" }) {
        // Bogus is no property at all, while Line is a real part of an invoice and still cannot be
        // filtered on. Both get the same refusal, as does sorting by Bogus.
        const Reply reply = query(realm, bearer, refused);
        EXPECT_EQ(reply.status, 400) << refused;
        EXPECT_NE(reply.json["Fault"]["Error"][0].value("Detail", std::string()).find("is not queryable"),
            std::string::npos)
            << refused << ": " << reply.body;
    }
}

TEST_F(QuickBooks, WritesOfTheStandIn)
{
    const std::string realm = "realm-writes";
    // Term 3 is the one a customer may refer to below, and the vendor's name is the one the first
    // writes collide with.
    const std::string bearer = seededRealm(realm,
        { { "Term", nlohmann::json::array({ { { "Id", "3" }, { "Name", "Net 30" } } }) },
            { "Vendor", nlohmann::json::array({ { { "Id", "9" }, { "DisplayName", "Shared Name" } } }) } });
    // Meant for refused replies. The reply is const, and the library's const operator[] requires
    // the key to exist, so a reply without Fault must not be passed in.
    const auto code
        = [](const Reply &reply) { return reply.json["Fault"]["Error"][0].value("code", std::string()); };
    // One display name across customers, vendors and employees.
    EXPECT_EQ(code(qbo("POST", realm, "customer", bearer, { { "DisplayName", "Shared Name" } })), "6240");
    EXPECT_EQ(
        code(qbo("POST", realm, "employee", bearer, { { "GivenName", "Shared" }, { "FamilyName", "Name" } })),
        "6240");
    // The realm has a term 3 and no term 8, so the reference is refused with 2500 and the customer
    // is not stored.
    EXPECT_EQ(code(qbo("POST", realm, "customer", bearer,
                  { { "DisplayName", "Terms Unknown" }, { "SalesTermRef", { { "value", 8 } } } })),
        "2500");
    // Active goes in as a text and comes back as a boolean. The term is given as the number 3 and
    // still finds the record whose Id is the text "3".
    const Reply created = qbo("POST", realm, "customer", bearer,
        { { "DisplayName", "Fresh Customer" }, { "Active", "true" },
            { "SalesTermRef", { { "value", 3 } } } });
    ASSERT_EQ(created.status, 200) << created.body;
    const std::string id = created.json["Customer"]["Id"];
    EXPECT_EQ(created.json["Customer"]["SyncToken"], "0");
    EXPECT_EQ(created.json["Customer"]["Active"], true);
    EXPECT_FALSE(created.json["time"].get<std::string>().empty());
    // SyncToken keeps one writer from overwriting a change it has not seen: an update must send
    // the stored token, which is 0 here, so 5 is refused with 5010. The refusal leaves the record
    // as it was, and the next update passes with 0.
    EXPECT_EQ(code(qbo("POST", realm, "customer?operation=update", bearer,
                  { { "Id", id }, { "SyncToken", "5" }, { "DisplayName", "Fresh Customer 2" } })),
        "5010");
    const Reply updated = qbo("POST", realm, "customer?operation=update", bearer,
        { { "Id", id }, { "SyncToken", "0" }, { "DisplayName", "Fresh Customer 2" }, { "Active", false } });
    ASSERT_EQ(updated.status, 200) << updated.body;
    // An accepted update raises the token by one, so a further update would have to send 1.
    EXPECT_EQ(updated.json["Customer"]["SyncToken"], "1");
    EXPECT_EQ(updated.json["Customer"]["Active"], false);
    EXPECT_EQ(code(qbo("POST", realm, "customer?operation=update", bearer,
                  { { "Id", "777" }, { "SyncToken", "0" } })),
        "610");
    // Read back by its id: the record as last stored; an id it lacks 610.
    const Reply read = qbo("GET", realm, "customer/" + id, bearer);
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["Customer"]["DisplayName"], "Fresh Customer 2");
    EXPECT_EQ(read.json["Customer"]["SyncToken"], "1");
    EXPECT_EQ(qbo("GET", realm, "vendor/9", bearer).json["Vendor"]["DisplayName"], "Shared Name");
    EXPECT_EQ(code(qbo("GET", realm, "customer/777", bearer)), "610");
    // The id exists, but as a customer. Ids are looked up within the entity named in the path, so
    // asking for a vendor finds nothing.
    EXPECT_EQ(code(qbo("GET", realm, "vendor/" + id, bearer)), "610");
    EXPECT_EQ(qbo("GET", realm, "customer/" + id, "not-the-token").status, 401);
}

TEST_F(QuickBooks, InvoiceRowsOfTheDemo)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    const std::int64_t order = idOf("orders", "orderNumber", "NW-1017");
    const std::int64_t heartland = idOf("customers", "name", "Heartland Foods");
    const Reply reply = get(
        "quickbooks/invoices-export/" + std::to_string(freightLines), { { "ids", std::to_string(order) } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(reply.json.size(), 1u);
    // A reference into the reply, which therefore has to stay alive as long as the row is read.
    const nlohmann::json &row = reply.json[0];
    EXPECT_EQ(row["id"], order);
    EXPECT_EQ(row["billCustomerId"], heartland);
    // Heartland Foods is not in Freight Lines' QuickBooks, nor is the order.
    EXPECT_EQ(row["customerQbListId"], "");
    EXPECT_EQ(row["qbListId"], "");
    EXPECT_EQ(row["qBInvoiceRefNumber"], "NW-1017");
    EXPECT_EQ(row["rate"], 1650);
    EXPECT_EQ(row["driverType"], "None"); // Red River Carriers hauled it
    EXPECT_FALSE(row["pickupAddress"].get<std::string>().empty());
    EXPECT_FALSE(row["deliveryAddress"].get<std::string>().empty());
    // Ten characters is the length of a date such as 2026-12-28 without a time of day. The day
    // itself is left open.
    EXPECT_EQ(row["invoiceDate"].get<std::string>().size(), 10u);
    EXPECT_TRUE(row["charges"].is_array());

    // A linked customer gives its QuickBooks Id; an accessorial its total.
    const std::int64_t loneStar = idOf("customers", "name", "Lone Star Steel");
    // The order goes in as Invoiced with its number already set, so the test need not bring it to
    // that state step by step. Lone Star Steel has a QuickBooks link, unlike Heartland Foods
    // above.
    const std::int64_t own = storeAsService("orders",
        { { { "orderNumber", "QBX-1" }, { "status", "Invoiced" }, { "customerId", loneStar }, { "rate", 900 },
            { "invoiceNumber", "QBX-1" } } })[0];
    // The charge is posted without a total. The export row must give 37.5 * 3 = 112.5 for it, with
    // quantity 3 kept beside it.
    const Reply added = send("POST", "orders/" + std::to_string(own) + "/charges",
        { { "type", "Detention" }, { "rate", 37.5 }, { "quantity", 3 }, { "comments", "Two hours" },
            { "customerCharge", true } });
    // The charge only prepares the export, so a status below 300 is enough and the exact one is
    // left open.
    ASSERT_LT(added.status, 300) << added.body;
    const Reply linked = get(
        "quickbooks/invoices-export/" + std::to_string(freightLines), { { "ids", std::to_string(own) } });
    ASSERT_EQ(linked.json.size(), 1u) << linked.body;
    EXPECT_EQ(linked.json[0]["customerQbListId"], "20");
    EXPECT_EQ(linked.json[0]["paymentTerms"], "Net60");
    ASSERT_EQ(linked.json[0]["charges"].size(), 1u) << linked.body;
    EXPECT_EQ(linked.json[0]["charges"][0]["total"], 112.5);
    EXPECT_EQ(linked.json[0]["charges"][0]["quantity"], 3);
    EXPECT_EQ(linked.json[0]["charges"][0]["comments"], "Two hours");

    // The history entry of an export, and the number QuickBooks gave.
    ASSERT_EQ(send("POST", "quickbooks/update-history/" + std::to_string(own)).status, 200);
    // With the ids ascending, the last item is the newest entry, so earlier history of the order
    // does not disturb the check.
    const Reply history = get("orders/" + std::to_string(own) + "/history/list", { { "sort", "id||ASC" } });
    EXPECT_EQ(values(history.json["items"], "action").back(), "QB");
    EXPECT_EQ(send("POST", "quickbooks/update-history/999999").status, 404);
    // invoice-generate is handed a number here, and 1044 takes the place of QBX-1 on the order.
    ASSERT_EQ(
        send("POST", "orders/" + std::to_string(own) + "/invoice-generate", { { "invoiceNumber", "1044" } })
            .status,
        200);
    EXPECT_EQ(get("orders/" + std::to_string(own)).json["invoiceNumber"], "1044");
}

TEST_F(QuickBooks, SettlementRowsOfTheDemo)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    // The first (or, with `last`, the latest) settlement whose field holds the value.
    const auto settlementOf
        = [&](const std::string &field, std::int64_t value, bool last = false) -> std::int64_t {
        // Reads one page of up to 1000 settlements and searches it here. `last` does no more than
        // turn the sort round, so the first hit of the loop is then the one with the highest id.
        const Reply list = get("settlements/list",
            { { "limit", "1000" }, { "fields", "id," + field }, { "sort", last ? "id||DESC" : "id||ASC" } });
        // The field may hold the id as a number or as a text, and the library holds 5 and "5" to
        // be unequal, so both forms are compared. A settlement without the field gives null and
        // matches neither. With no hit the result is 0.
        for (const auto &item : list.json["items"])
            if (item.value(field, nlohmann::json()) == value
                || item.value(field, nlohmann::json()) == std::to_string(value))
                return item["id"].get<std::int64_t>();
        return 0;
    };
    // One settlement's export row, or an empty object when the export gives none.
    const auto row = [&](std::int64_t id) {
        const Reply reply = get("quickbooks/settlements-export/" + std::to_string(freightLines),
            { { "ids", std::to_string(id) } });
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.json.empty() ? nlohmann::json::object() : reply.json[0];
    };
    const std::int64_t aishaId = idOf("drivers", "lastName", "Khan");
    // Her driver settlements pay her owner company, as they name it.
    const nlohmann::json aisha = row(settlementOf("driverId", aishaId));
    EXPECT_EQ(aisha["driverType"], "Owner");
    EXPECT_EQ(aisha["Type"], 2);
    // The vendor to pay is given by its record id even though it has no QuickBooks link, hence a
    // set vendorId beside an empty vendorQbListId.
    EXPECT_EQ(aisha["vendorId"], idOf("vendors", "name", "Khan Trucking LLC"));
    EXPECT_EQ(aisha["vendorQbListId"], "");
    EXPECT_GT(aisha["paycheck"].get<double>(), 0);
    EXPECT_EQ(aisha["paycheckAccountQbListId"], "14");
    EXPECT_EQ(aisha["fuelCardsAccountQbListId"], "12"); // no owner variant: the company's
    // Becker's latest settlement is taken, as the toll checked below is in that one.
    const nlohmann::json tom = row(settlementOf("driverId", idOf("drivers", "lastName", "Becker"), true));
    EXPECT_EQ(tom["Type"], 3);
    EXPECT_GT(tom["tolls"].get<double>(), 0);   // the toll of his trip
    EXPECT_EQ(tom["tollsAccountQbListId"], "57"); // the lease variant, "Lease tolls"
    const nlohmann::json maria = row(settlementOf("driverId", idOf("drivers", "lastName", "Lopez")));
    // Her newer one pays Lopez Hauling Services, which it names, as its page does.
    EXPECT_EQ(maria["vendorId"], idOf("vendors", "name", "Lopez Hauling Services"));
    // A driver settlement that names no vendor pays none, though the driver's
    // owner has a pay-to: the bill is refused, as its page and NACHA file
    // name nobody.
    const std::int64_t unnamed = storeAsService("settlements",
        { { { "driverId", std::to_string(aishaId) }, { "type", "Driver" }, { "date", "2026-12-28" },
            { "paycheck", 100 }, { "total", 100 } } })[0];
    // A vendorId of 0 says that nobody is named to be paid. The settlement was stored with its
    // driverId as a text.
    EXPECT_EQ(row(unnamed)["vendorId"], 0) << row(unnamed).dump();
    ASSERT_EQ(maria["driverCharges"].size(), 1u) << maria.dump();
    EXPECT_EQ(maria["driverCharges"][0]["type"], 1);
    EXPECT_EQ(maria["driverCharges"][0]["rate"], 50.0);
    EXPECT_EQ(maria["driverCharges"][0]["accountQbListId"], "16"); // "Driver advances"
    const nlohmann::json redRiver
        = row(settlementOf("carrierId", idOf("carriers", "name", "Red River Carriers")));
    // The carriers export gives the same 23 for Red River Carriers, so a settlement and the
    // carrier itself lead to one QuickBooks record.
    EXPECT_EQ(redRiver["carrierQbListId"], "23");
    // Its detention charge books to "Carrier settlements", which QuickBooks knows.
    ASSERT_EQ(redRiver["carrierCharges"].size(), 1u) << redRiver.dump();
    EXPECT_EQ(redRiver["carrierCharges"][0]["rate"], 400.0);
    EXPECT_EQ(redRiver["carrierCharges"][0]["accountQbListId"], "53");

    // Grace Kim is paid to Kim Payroll Services, from the staff pay
    // account; her settlement's charges go with it, each by its account.
    const std::int64_t graceId = idOf("users", "name", "Grace Kim");
    // Settlements hold the field as UserID, while the export row calls it userId. The lookup goes
    // by the exact spelling, so the two must not be swapped.
    const std::int64_t graceSettlement = settlementOf("UserID", graceId, true);
    // settlementOf gives 0 when it finds nothing. The test stops here then, before a charge is
    // stored for a settlement that does not exist.
    ASSERT_NE(graceSettlement, 0);
    // A settled charge is the post's: stored as the service books it.
    const std::int64_t parking = storeAsService("users/" + std::to_string(graceId) + "/charges",
        { { { "type", "Deduction" }, { "rate", 25 }, { "date", "2026-12-28" },
            { "description", "Yard parking" }, { "accountId", idOf("accounts", "name", "Parking") },
            { "settlementID", graceSettlement } } })[0];
    // Fetched after the parking charge is stored, since the row has to include it.
    const nlohmann::json grace = row(graceSettlement);
    EXPECT_EQ(grace["userId"], graceId);
    EXPECT_EQ(grace["vendorId"], idOf("vendors", "name", "Kim Payroll Services"));
    EXPECT_EQ(grace["vendorQbListId"], "22");
    EXPECT_EQ(grace["paycheckAccountQbListId"], "52");
    const auto charges = grace["userCharges"];
    // Other charges of the period share the array, so the new one is found by its id and not by
    // its position. The row gives a charge's id as a text, hence to_string.
    const auto added = std::find_if(charges.begin(), charges.end(),
        [&](const nlohmann::json &charge) { return charge["id"] == std::to_string(parking); });
    ASSERT_NE(added, charges.end()) << grace.dump();
    EXPECT_EQ((*added)["type"], 1);
    EXPECT_EQ((*added)["accountQbListId"], "55");
    // Her own charges of the period book to accounts QuickBooks knows.
    for (const auto &charge : charges)
        EXPECT_FALSE(charge.value("accountQbListId", std::string()).empty()) << charge.dump();
}

// Import of QuickBooks vendors: one a carrier here is linked to is that
// carrier and stays out; the others come in, linked.
TEST_F(QuickBooks, VendorImportLeavesTheCarriersOut)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    // How many vendors of the name there are (the service keeps some in capitals).
    const auto named = [&](std::string name) {
        // Both names are put into capitals before they are compared, which is why `name` is taken
        // by value. toupper goes byte by byte, which is enough for the plain ASCII names counted
        // here.
        const Reply vendors = get("vendors/list", { { "limit", "1000" }, { "fields", "id,name" } });
        std::transform(name.begin(), name.end(), name.begin(), ::toupper);
        int count = 0;
        for (const auto &item : vendors.json["items"]) {
            std::string own = item.value("name", std::string());
            std::transform(own.begin(), own.end(), own.begin(), ::toupper);
            // The comparison binds before +=, so a match adds 1 and anything else 0.
            count += own == name;
        }
        return count;
    };
    // Red River Carriers' pay goes to a vendor of that name, which QuickBooks does not link.
    const int payees = named("Red River Carriers");
    // 23 is the QuickBooks id the carrier is linked to, so the first row is that carrier. The
    // second row is to come in as a new vendor.
    const nlohmann::json rows
        = nlohmann::json::array({ { { "name", "Red River Carriers" }, { "qbListId", "23" } },
            { { "name", "QB Import Tires" }, { "qbListId", "9023" } } });
    const Reply reply
        = send("POST", "quickbooks/vendors-import/" + std::to_string(freightLines) + "/bulk?type=All", rows);
    ASSERT_EQ(reply.status, 200) << reply.body;
    // Leaving a row out is no error, so its errorMessages stay empty and the reply cannot show
    // that it was skipped. The counts below do: the one for Red River Carriers must equal the
    // count taken before the import.
    EXPECT_TRUE(reply.json[0]["errorMessages"].empty()) << reply.body;
    EXPECT_EQ(named("Red River Carriers"), payees);
    EXPECT_EQ(named("QB Import Tires"), 1);
}

// A linked vendor imported as the program sends it (texts in capitals, the
// fields QuickBooks lacks empty, the tax id with its hidden digits as
// zeros) keeps what QuickBooks does not hold; what QuickBooks holds anew
// replaces the stored value. Demo record: Kim Payroll Services.
TEST_F(QuickBooks, VendorImportKeepsWhatQuickBooksDoesNotHold)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    const std::int64_t kim = idOf("vendors", "name", "Kim Payroll Services");
    // Stops when either id is 0, since the row below would then not point at the stored vendor.
    ASSERT_TRUE(freightLines && kim);
    // The id and the link 22 both name the stored vendor, so this row updates a record and adds
    // none. The taxId ends in 6789 like the stored 123-45-6789; the zeros before it are filler
    // that must not replace the real digits.
    const nlohmann::json row = { { "id", kim }, { "qbListId", "22" }, { "name", "KIM PAYROLL SERVICES" },
        { "vendorName", "" }, { "firstName", "GRACE" }, { "lastName", "KIM" }, { "address", "" },
        { "city", "" }, { "state", "IL" }, { "country", "" }, { "zip", "" }, { "taxId", "000-00-6789" },
        { "phoneNumber", "" }, { "email", "" }, { "comments", "Payroll by ACH" }, { "active", true },
        { "f1099", true }, { "accountNumber", "" } };
    // The body is an array even for a single row, and the result of a row is read from the reply
    // by position.
    const Reply reply
        = send("POST", "quickbooks/vendors-import/" + std::to_string(freightLines) + "/bulk?type=All",
            nlohmann::json::array({ row }));
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_TRUE(reply.json[0]["errorMessages"].empty()) << reply.body;
    const nlohmann::json vendor = get("vendors/" + std::to_string(kim)).json;
    // What the vendor must hold after the import, field by field. routing was not in the imported
    // row at all, so it shows that an absent field is left alone just as an empty one is.
    const struct
    {
        const char *field;
        const char *kept;
    } cases[] = {
        { "name", "Kim Payroll Services" }, // the same name in capitals
        { "vendorName", "Kim Payroll" },    // empty in QuickBooks
        { "firstName", "Grace" }, { "lastName", "Kim" }, { "state", "IL" }, { "address", "818 S Wabash Ave" },
        { "zip", "60605" }, { "country", "USA" }, { "taxId", "123-45-6789" }, // hidden in QuickBooks
        { "accountNumber", "4401928371" }, { "routing", "071000013" }, { "email", "payroll@kimpayroll.example.com" },
        { "comments", "Payroll by ACH" }, // QuickBooks' new one
    };
    // EXPECT lets the loop go on after a mismatch, and the printed field name tells which case
    // failed.
    for (const auto &c : cases)
        EXPECT_EQ(vendor.value(c.field, std::string()), c.kept) << c.field;
}

TEST_F(QuickBooks, ItemRowsOfTheShop)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    // A new part has no QuickBooks link, so its own qbListId is empty. Its accounts are filled in
    // all the same, because they come from the company in the path and not from the part.
    const std::int64_t part = seed("parts", { { { "name", "QB export filter" } } })[0];
    const Reply parts
        = get("quickbooks/parts-export/" + std::to_string(freightLines), { { "ids", std::to_string(part) } });
    ASSERT_EQ(parts.json.size(), 1u) << parts.body;
    EXPECT_EQ(parts.json[0]["name"], "QB export filter");
    EXPECT_EQ(parts.json[0]["qbListId"], "");
    // Freight Lines' shop accounts and their QuickBooks links.
    EXPECT_EQ(parts.json[0]["incomeAccountQBListId"], "17");
    EXPECT_EQ(parts.json[0]["expenseAccountQBListId"], "18");
    EXPECT_EQ(parts.json[0]["assetAccountQBListId"], "19");
    const std::int64_t oilChange = idOf("services", "name", "Oil change");
    const Reply services = get("quickbooks/services-export/" + std::to_string(freightLines),
        { { "ids", std::to_string(oilChange) } });
    ASSERT_EQ(services.json.size(), 1u) << services.body;
    // The same 17 as for the part: services and parts share the company's income account.
    EXPECT_EQ(services.json[0]["incomeAccountQBListId"], "17");
    // Another company has no shop accounts of its own.
    const std::int64_t brokerage = idOf("companies", "name", "Northwind Brokerage");
    // The same part exported for another company. The account turns into an empty text, which
    // shows that it depends on the company asked for.
    EXPECT_EQ(get("quickbooks/parts-export/" + std::to_string(brokerage), { { "ids", std::to_string(part) } })
                  .json[0]["incomeAccountQBListId"],
        "");
}

TEST_F(QuickBooks, ShopOrderRowsOfTheDemo)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    const std::string company = std::to_string(freightLines);
    const std::int64_t workOrder = idOf("work-orders", "invoiceNumber", "WO-1001");
    const Reply work
        = get("quickbooks/work-orders-export/" + company, { { "ids", std::to_string(workOrder) } });
    ASSERT_EQ(work.json.size(), 1u) << work.body;
    const nlohmann::json &row = work.json[0];
    EXPECT_EQ(row["truckUnitNumber"], "101");
    EXPECT_EQ(row["comments"], "PM service");
    EXPECT_EQ(row["taxable"], true);
    EXPECT_EQ(row["invoiceNumber"], "WO-1001");
    EXPECT_EQ(row["technician"], "Shane Shop");
    EXPECT_EQ(row["customerQbListId"], "");
    // The kinds are gathered in the order of the row, parts before services. The check of index 3
    // below relies on this order: it is the second service.
    std::vector<std::string> kinds;
    for (const auto &item : row["items"])
        kinds.push_back(item["itemType"]);
    EXPECT_EQ(kinds, (std::vector<std::string> { "Part", "Part", "Service", "Service" }));
    EXPECT_EQ(row["items"][3]["description"], "Front axle");

    const std::int64_t stockOrder = idOf("stock-orders", "invoiceNumber", "MTP-4410");
    const Reply stock
        = get("quickbooks/stock-orders-export/" + company, { { "ids", std::to_string(stockOrder) } });
    ASSERT_EQ(stock.json.size(), 1u) << stock.body;
    // The vendor is given by its record id, while the link fields that follow are empty texts, as
    // in the other exports.
    EXPECT_EQ(stock.json[0]["vendorId"], idOf("vendors", "name", "Midwest Truck Parts"));
    EXPECT_EQ(stock.json[0]["companyQbListId"], "");
    EXPECT_EQ(stock.json[0]["qbListId"], "");
    EXPECT_FALSE(stock.json[0]["parts"].empty());

    // A work order of the test's own, so that the demo's WO-1001 keeps the number it is looked up
    // by.
    const std::int64_t own
        = seed("work-orders", { { { "comments", "QB number" }, { "invoiceNumber", "WO-QB" } } })[0];
    // The number sent replaces WO-QB outright. Work orders have this route under quickbooks/,
    // while an order gets its number through its own invoice-generate.
    EXPECT_EQ(send("POST", "quickbooks/work-order-update-invoice-number/" + std::to_string(own),
                  { { "invoiceNumber", "1077" } })
                  .status,
        200);
    EXPECT_EQ(get("work-orders/" + std::to_string(own)).json["invoiceNumber"], "1077");
    EXPECT_EQ(send("POST", "quickbooks/work-order-update-invoice-number/999999", { { "invoiceNumber", "1" } })
                  .status,
        404);
}

TEST_F(QuickBooks, DocumentsOfTheStandIn)
{
    const std::string realm = "realm-documents";
    // Holds just what the documents below refer to: customer 5, vendor 6, item 7 and two accounts.
    // Bank account 8 must not take a bill line, and expense account 9 may.
    const std::string bearer = seededRealm(realm,
        { { "Customer", nlohmann::json::array({ { { "Id", "5" }, { "DisplayName", "Doc Customer" } } }) },
            { "Vendor", nlohmann::json::array({ { { "Id", "6" }, { "DisplayName", "Doc Vendor" } } }) },
            { "Item",
                nlohmann::json::array({ { { "Id", "7" }, { "Name", "Freight" }, { "Type", "Service" } } }) },
            { "Account",
                nlohmann::json::array({ { { "Id", "8" }, { "Name", "Checking" }, { "AccountType", "Bank" } },
                    { { "Id", "9" }, { "Name", "Fuel" }, { "AccountType", "Expense" } } }) } });
    const auto code
        = [](const Reply &reply) { return reply.json["Fault"]["Error"][0].value("code", std::string()); };
    const auto invoice = [](const std::string &customer, const std::string &item, const char *docNumber) {
        nlohmann::json body { { "CustomerRef", { { "value", customer } } },
            { "Line",
                nlohmann::json::array({ { { "Amount", "100.50" }, { "DetailType", "SalesItemLineDetail" },
                    { "SalesItemLineDetail", { { "ItemRef", { { "value", item } } } } } } }) } };
        if (docNumber)
            body["DocNumber"] = docNumber;
        return body;
    };
    // None of these is the Id of a customer in the realm: a negative number, zero, and a text with
    // a prefix before its number. They have to be refused as references, not read as some other
    // id.
    for (const char *reference : { "-1", "0", "Vendor|3" })
        EXPECT_EQ(code(qbo("POST", realm, "invoice", bearer, invoice(reference, "7", nullptr))), "2500")
            << reference;
    // The customer is right this time, so the refusal comes from item 0 alone.
    EXPECT_EQ(code(qbo("POST", realm, "invoice", bearer, invoice("5", "0", nullptr))), "2500");
    const Reply first = qbo("POST", realm, "invoice", bearer, invoice("5", "7", nullptr));
    ASSERT_EQ(first.status, 200) << first.body;
    // The refused invoices used up no number: the first one stored is 1001 and the next 1002.
    // Until it is paid, an invoice's Balance equals its TotalAmt.
    EXPECT_EQ(first.json["Invoice"]["DocNumber"], "1001");
    EXPECT_EQ(first.json["Invoice"]["TotalAmt"], 100.5);
    EXPECT_EQ(first.json["Invoice"]["Balance"], 100.5);
    EXPECT_EQ(qbo("POST", realm, "invoice", bearer, invoice("5", "7", nullptr)).json["Invoice"]["DocNumber"],
        "1002");
    // The first invoice holds 1001, so a new one that asks for the same number is refused with
    // 6140.
    EXPECT_EQ(code(qbo("POST", realm, "invoice", bearer, invoice("5", "7", "1001"))), "6140");
    const Reply found = query(realm, bearer, "SELECT * FROM Invoice WHERE DocNumber='1002'");
    EXPECT_EQ(found.json["QueryResponse"]["Invoice"].size(), 1u) << found.body;
    const std::string id = first.json["Invoice"]["Id"];
    // Payment is set through a route for tests, since this test posts no payment document.
    ASSERT_EQ(client()
                  .post("/test/qbo/realms/" + realm + "/invoices/" + id + "/paid", nlohmann::json::object())
                  .status,
        200);
    // The invoice sends its own number 1001 again, which must not count as a duplicate of itself.
    // The SyncToken is still 0, so marking the invoice as paid did not raise it.
    nlohmann::json change = invoice("5", "7", "1001");
    change["Id"] = id;
    change["SyncToken"] = "0";
    const Reply paid = qbo("POST", realm, "invoice?operation=update", bearer, change);
    ASSERT_EQ(paid.status, 200) << paid.body;
    // The update repeats the line of 100.50, and the Balance must stay at 0 instead of going back
    // to the total.
    EXPECT_EQ(paid.json["Invoice"]["Balance"], 0);

    // A bill line on the bank account names it.
    const auto bill = [](const std::string &account) {
        // The account goes in as it stands, so an empty text makes a line whose AccountRef names
        // nothing.
        return nlohmann::json {
            { "VendorRef", { { "value", "6" } } },
            { "Line",
                nlohmann::json::array({ { { "Amount", "12.00" },
                    { "DetailType", "AccountBasedExpenseLineDetail" },
                    { "AccountBasedExpenseLineDetail", { { "AccountRef", { { "value", account } } } } } } }) }
        };
    };
    const Reply bank = qbo("POST", realm, "bill", bearer, bill("8"));
    EXPECT_EQ(code(bank), "2090");
    // The Detail has to hold the account's id, so that a reader of the error knows which one to
    // change. The rest of its wording is left open.
    EXPECT_NE(
        bank.json["Fault"]["Error"][0]["Detail"].get<std::string>().find("Account Id 8"), std::string::npos);
    EXPECT_EQ(qbo("POST", realm, "bill", bearer, bill("9")).status, 200);
    // A line that names no account is told so, with the line it is.
    nlohmann::json unbooked = bill("");
    // The description is what the message uses to point out the line, and it comes back there in
    // quotes.
    unbooked["Line"][0]["Description"] = "Trailer wash (owner)";
    const Reply none = qbo("POST", realm, "bill", bearer, unbooked);
    EXPECT_EQ(code(none), "2500");
    EXPECT_EQ(none.json["Fault"]["Error"][0]["Detail"],
        "Invalid Reference Id : Account assigned is not valid: no Account is named on the line \"Trailer "
        "wash "
        "(owner)\"");
    // One of an id the company lacks names the id.
    EXPECT_EQ(qbo("POST", realm, "bill", bearer, bill("404")).json["Fault"]["Error"][0]["Detail"],
        "Invalid Reference Id : Account assigned is not valid: 404");

    // Item names are unique; an update without QtyOnHand keeps it.
    EXPECT_EQ(
        code(qbo("POST", realm, "item", bearer, { { "Name", "Freight" }, { "Type", "Service" } })), "6240");
    const Reply part = qbo("POST", realm, "item", bearer,
        { { "Name", "Oil filter" }, { "Type", "Inventory" }, { "QtyOnHand", 12 } });
    ASSERT_EQ(part.status, 200) << part.body;
    // The item sends its own name again, which is no duplicate, and leaves QtyOnHand out. Fields
    // that are not sent keep what is stored, so the 12 has to survive the new price.
    const Reply changed = qbo("POST", realm, "item?operation=update", bearer,
        { { "Id", part.json["Item"]["Id"] }, { "SyncToken", "0" }, { "Name", "Oil filter" },
            { "UnitPrice", "9.50" } });
    ASSERT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(changed.json["Item"]["QtyOnHand"], 12);
    // Freight is a Service, so the filter leaves the part alone. The update did not send Type
    // either, and finding the part by it shows that it was kept too.
    const Reply inventory = query(realm, bearer, "SELECT * FROM Item WHERE Type='Inventory'");
    EXPECT_EQ(
        values(inventory.json["QueryResponse"]["Item"], "Name"), std::vector<std::string>({ "Oil filter" }));
}

} // namespace
} // namespace localserver::test
