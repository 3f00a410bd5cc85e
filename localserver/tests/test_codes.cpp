/*
 * Checks the charge and wire codes of the demo data over HTTP, through the request helpers
 * inherited from RecordTest. Records are first found by name, so the tests do not lean on how the
 * demo rows are numbered, and the id then goes into the path of the next request. Search filters
 * travel as JSON text in a query value, and their results are compared as lists of names. The
 * refusal cases borrow ids from demo records and from rows created on the spot.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Charges codes and wire codes: their checks, the users and account they
// answer, the searches of the order charge page, and the money-codes
// account of a company.
class Codes : public RecordTest
{
protected:
    // Reads one list page of up to 500 rows and returns the id of the first row with that name.
    // With no match it records a failure but still returns 0, so the calling test runs on and its
    // next request asks for id 0. The last argument is handed on to get, so the same lookup can be
    // made as the other tenant.
    std::int64_t idOf(const std::string &path, const std::string &name, bool otherCompany = false)
    {
        const Reply list = get(path + "/list", { { "limit", "500" }, { "fields", "id,name" } }, otherCompany);
        // The default is a null json and not a string, so a row whose name is null or missing just
        // compares unequal; with a string default nlohmann would throw on a null name.
        for (const auto &item : list.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"].get<std::int64_t>();
        ADD_FAILURE() << "no " << path << " " << name;
        return 0;
    }

    std::vector<std::string> search(const std::string &path, const nlohmann::json &filter)
    {
        const Reply list = get(
            path + "/list", { { "limit", "500" }, { "fields", "id,name" }, { "search", filter.dump() } });
        // An ASSERT of gtest cannot stand in a function that returns a value, so a failed list is
        // only recorded here and the caller goes on with the names that came back.
        EXPECT_EQ(list.status, 200) << list.body;
        return values(list.json["items"], "name");
    }

    static bool has(const std::vector<std::string> &names, const std::string &name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(Codes, DemoCodesWithUsersAndAccount)
{
    const std::string lumper = "charges-codes/" + std::to_string(idOf("charges-codes", "Lumper"));
    const Reply code
        = get(lumper, { { "relations", R"({"account":true,"users":true})" }, { "mergeRelations", "true" } });
    ASSERT_EQ(code.status, 200) << code.body;
    EXPECT_EQ(code.json["type"], "Reimbursement");
    // Arrays compare by order too, so [3, 1] would fail.
    EXPECT_EQ(code.json["moveStatuses"], nlohmann::json::array({ 1, 3 }));
    ASSERT_EQ(code.json["users"].size(), 2u) << code.body;
    EXPECT_FALSE(code.json["users"][0]["name"].get<std::string>().empty());
    EXPECT_EQ(code.json["account"]["companyId"], idOf("companies", "Northwind Freight Lines"));
    // The list answers the company and the account as flat texts, where the record above nests
    // them under "account".
    const Reply list = get("charges-codes/list",
        { { "fields", "name,invoicingCompany,expenseAccount,invoicingCompanyId,descriptionShort" },
            { "search", R"({"name": {"$eq": "Lumper"}})" } });
    ASSERT_EQ(list.status, 200) << list.body;
    EXPECT_EQ(list.json["items"][0]["invoicingCompany"], "Northwind Freight Lines");
    EXPECT_EQ(list.json["items"][0]["expenseAccount"], "Lumper reimbursements");

    const Reply efs = get("wire-codes/" + std::to_string(idOf("wire-codes", "EFS Check")));
    EXPECT_EQ(efs.json["addToSettlement"], false);
    const Reply comcheck = get("wire-codes/" + std::to_string(idOf("wire-codes", "Comcheck")));
    EXPECT_EQ(comcheck.json["addToSettlement"], true);
}

TEST_F(Codes, RefusesWhatNoCodeHolds)
{
    // Taken from a code that already uses it, so this account is known to be acceptable to the
    // tenant.
    const std::int64_t account = get("charges-codes/" + std::to_string(idOf("charges-codes", "Fuel advance")))
                                     .json["accountId"]
                                     .get<std::int64_t>();
    // This account exists, but for the other tenant, so a check that merely looked for the id
    // would let it pass.
    const std::int64_t blueAccount
        = get("charges-codes/" + std::to_string(idOf("charges-codes", "Canyon fuel", true)), {}, true)
              .json["accountId"]
              .get<std::int64_t>();
    const std::int64_t inactive = seed("accounts", { { { "name", "Closed" }, { "active", false } } })[0];
    // The user must really exist, or the 400 of the "Staff user" case could come from an unknown
    // id and not from the kind of user.
    const std::int64_t staff = send("POST", "users", { { "name", "Not A System User" } }).json.value("id", 0);
    ASSERT_NE(staff, 0);
    const nlohmann::json user
        = get("charges-codes/" + std::to_string(idOf("charges-codes", "Lumper"))).json["users"][0];
    // nlohmann turns a list made up of string-led pairs into an object and other lists into
    // arrays: { 4 } becomes [4], while { { "name", "" } } becomes {"name": ""}. A null account is
    // accepted, but a name that is empty or left out is not.
    const struct
    {
        nlohmann::json body;
        int status;
    } cases[] = {
        { { { "name", "Plain" }, { "accountId", account }, { "users", { user } },
              { "moveStatuses", { 1, 2 } } },
            201 },
        { { { "name", "No account" }, { "accountId", nullptr } }, 201 },
        { { { "name", "" } }, 400 },
        { { { "description", "No name" } }, 400 },
        { { { "name", "Other tenant's account" }, { "accountId", blueAccount } }, 400 },
        { { { "name", "Inactive account" }, { "accountId", inactive } }, 400 },
        { { { "name", "Staff user" }, { "users", { { { "id", staff } } } } }, 400 },
        { { { "name", "Status 4" }, { "moveStatuses", { 4 } } }, 400 },
        { { { "name", "Status text" }, { "moveStatuses", { "Assigned" } } }, 400 },
        { { { "name", "Type" }, { "type", "Bonus" } }, 400 },
    };
    for (const auto &c : cases) {
        const Reply created = send("POST", "charges-codes", c.body);
        EXPECT_EQ(created.status, c.status) << c.body.dump() << ": " << created.body;
    }
    // With the 4 refused above, this tries the other side of the statuses 1 to 3 that accepted
    // codes hold.
    EXPECT_EQ(send("POST", "wire-codes", { { "name", "Wire" }, { "moveStatuses", { 0 } } }).status, 400);
    EXPECT_EQ(send("POST", "wire-codes", { { "name", "Wire" }, { "addToSettlement", false } }).status, 201);
}

TEST_F(Codes, OrderChargeSearchesByStatusAndUser)
{
    // Issued while In Progress, or in any status.
    const nlohmann::json inProgress = { { "$or",
        nlohmann::json::array({ { { "definedOrderStatus", { { "$sqlreplace", { 2 } } } } },
            { { "emptyOrderStatus", { { "$eq", 0 } } } } }) } };
    // Lumper holds the statuses [1, 3], as the first test checks, so it misses the filter for 2
    // and meets the one for 3.
    auto names = search("charges-codes", inProgress);
    EXPECT_TRUE(has(names, "Fuel advance"));
    EXPECT_FALSE(has(names, "Lumper"));
    const nlohmann::json delivered = { { "definedOrderStatus", { { "$sqlreplace", { 3 } } } } };
    names = search("charges-codes", delivered);
    EXPECT_TRUE(has(names, "Lumper"));
    EXPECT_FALSE(has(names, "Fuel advance"));
    EXPECT_TRUE(
        has(search("wire-codes", { { "definedOrderStatus", { { "$sqlreplace", { 2 } } } } }), "Comcheck"));
    // The client's form: a list of quoted texts, as it writes every list.
    names = search("charges-codes",
        { { "definedOrderStatus", { { "$sqlreplace", nlohmann::json::array({ nlohmann::json::array({ "'3'" }) }) } } } });
    EXPECT_TRUE(has(names, "Lumper"));
    EXPECT_FALSE(has(names, "Fuel advance"));
    // Statuses are matched by number: a status name in the same quoted form is an error, not an
    // empty result.
    EXPECT_EQ(get("charges-codes/list",
                  { { "search", R"({"definedOrderStatus": {"$sqlreplace": [["'In Progress'"]]}})" } })
                  .status,
        400);

    const std::int64_t lumperUser
        = get("charges-codes/" + std::to_string(idOf("charges-codes", "Lumper"))).json["users"][0]["id"];
    names = search("charges-codes", { { "user", { { "$eq", lumperUser } } } });
    EXPECT_TRUE(has(names, "Lumper"));
    EXPECT_TRUE(has(names, "Fuel advance")); // a code naming no user is for everyone
    // Lumper does name users, so it drops out for an id that is not among them.
    names = search("charges-codes", { { "user", { { "$eq", 999999 } } } });
    EXPECT_FALSE(has(names, "Lumper"));
    EXPECT_EQ(get("charges-codes/list", { { "search", R"({"user": {"$eq": "x"}})" } }).status, 400);
}

TEST_F(Codes, MoneyCodesAccountOfACompany)
{
    const std::int64_t main = idOf("companies", "Northwind Freight Lines");
    const Reply account = get("quickbooks-money-codes-account", { { "companyId", std::to_string(main) } });
    ASSERT_EQ(account.status, 200) << account.body;
    // The expected account is read from a wire code of the demo instead of being written as a
    // number.
    EXPECT_EQ(account.json["moneyCodesAccountId"],
        get("wire-codes/" + std::to_string(idOf("wire-codes", "Comcheck"))).json["accountId"]);
    const Reply none = get("quickbooks-money-codes-account",
        { { "companyId", std::to_string(idOf("companies", "NW Dedicated")) } });
    // A company of the tenant without such an account answers 0; 404 is kept for a company the
    // tenant does not have.
    EXPECT_EQ(none.json["moneyCodesAccountId"], 0);
    // Looked up as the other tenant but requested below as the first one, so the id exists and
    // must still look unknown.
    const std::int64_t blue = idOf("companies", "Blue Canyon Logistics", true);
    EXPECT_EQ(get("quickbooks-money-codes-account", { { "companyId", std::to_string(blue) } }).status, 404);
    EXPECT_EQ(get("quickbooks-money-codes-account", { { "companyId", "abc" } }).status, 400);
    EXPECT_EQ(get("quickbooks-money-codes-account").status, 400);
}

} // namespace
} // namespace localserver::test
