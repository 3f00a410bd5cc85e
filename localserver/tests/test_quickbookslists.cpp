/*
 * Seeds companies and records, links some of them to QuickBooks ids through the service, then
 * reads the list of a kind for one company and looks its rows up by record id. Vendors and drivers
 * are listed whichever company they are linked for, and only the link shown depends on the company
 * asked for. Accounts and invoices are limited to the company's own, so there the tests also check
 * which rows are absent.
 */
#include "RecordTest.h"

#include <map>

namespace localserver::test {
namespace {

// The record lists of the QuickBooks page, quickbooks/<kind>/<company>: each
// record with its link to that company's QuickBooks, on records the tests
// seed for a company of their own.
class QuickBooksLists : public RecordTest
{
protected:
    // The list of a kind for a company, by id.
    std::map<std::int64_t, nlohmann::json> listOf(const std::string &kind, std::int64_t company)
    {
        const Reply reply = get("quickbooks/" + kind + "/" + std::to_string(company));
        EXPECT_EQ(reply.status, 200) << reply.body;
        // Keyed by id so that tests need not rely on the order of the answer. Looking up a missing
        // id with [] adds a null row, which fails the comparison, while at() throws; hence the
        // count checks before at().
        std::map<std::int64_t, nlohmann::json> rows;
        for (const auto &row : reply.json)
            rows[row["id"].get<std::int64_t>()] = row;
        return rows;
    }
    // The type is posted by name, such as VENDOR, though quickbooks/list gives it back as a
    // number.
    void link(const char *itemType, std::int64_t item, std::int64_t company, const std::string &listId)
    {
        const Reply reply = send("POST", "quickbooks",
            { { "itemType", itemType }, { "itemId", item }, { "companyId", company },
                { "qbListId", listId } });
        EXPECT_EQ(reply.status, 201) << reply.body;
    }
};

TEST_F(QuickBooksLists, RecordsWithTheirLinksOfTheCompany)
{
    const auto companies
        = seed("companies", { { { "name", "QB Lists One" } }, { { "name", "QB Lists Two" } } });
    const std::int64_t company = companies[0];
    const std::int64_t other = companies[1];
    const auto vendors
        = seed("vendors", { { { "name", "Lists Vendor A" } }, { { "name", "Lists Vendor B" } } });
    // Each vendor is linked for one company only, B for the first and A for the second, so a list
    // that ignored the company would show "99" where an empty id is expected.
    link("VENDOR", vendors[1], company, "71");
    link("VENDOR", vendors[0], other, "99");
    const auto drivers = seed("drivers", { { { "firstName", "Lena" }, { "lastName", "Brandt" } } });
    link("DRIVER", drivers[0], company, "72");

    auto rows = listOf("vendors", company);
    ASSERT_TRUE(rows.count(vendors[0]) && rows.count(vendors[1]));
    // Compares the whole row, so a member added to these three fails here too. A record without a
    // link for this company still has qbListId, as empty text.
    EXPECT_EQ(rows[vendors[0]],
        (nlohmann::json { { "id", vendors[0] }, { "name", "Lists Vendor A" }, { "qbListId", "" } }));
    EXPECT_EQ(rows[vendors[1]]["qbListId"], "71");
    EXPECT_EQ(listOf("vendors", other)[vendors[0]]["qbListId"], "99");
    rows = listOf("drivers", company);
    // A driver has no single name field; the list joins the first and last names.
    EXPECT_EQ(rows[drivers[0]]["name"], "Lena Brandt");
    EXPECT_EQ(rows[drivers[0]]["qbListId"], "72");
    // A pay run without a payee name is named by its driver.
    const auto settlements
        = storeAsService("settlements", { { { "date", "2026-11-02" }, { "driverId", drivers[0] } } });
    EXPECT_EQ(listOf("settlements", company)[settlements[0]]["name"], "2026-11-02 Lena Brandt");
}

TEST_F(QuickBooksLists, AccountsAndInvoicesOfTheCompanyOnly)
{
    const auto companies
        = seed("companies", { { { "name", "QB Lists Three" } }, { { "name", "QB Lists Four" } } });
    const std::int64_t company = companies[0];
    const auto accounts = seed("accounts",
        { { { "name", "Lists Fuel" }, { "companyId", company } },
            { { "name", "Lists Tolls" }, { "companyId", companies[1] } } });
    link("ACCOUNT", accounts[0], company, "81");
    // Only QL-1 and QL-2 qualify. QL-3 is not invoiced yet, and QL-4 is invoiced by the other
    // company.
    const auto orders = storeAsService("orders",
        { { { "orderNumber", "QL-1" }, { "status", "Invoiced" }, { "invoicingCompanyId", company } },
            { { "orderNumber", "QL-2" }, { "status", "Invoiced" }, { "invoicingCompanyId", company } },
            { { "orderNumber", "QL-3" }, { "status", "Delivered" }, { "invoicingCompanyId", company } },
            { { "orderNumber", "QL-4" }, { "status", "Invoiced" },
                { "invoicingCompanyId", companies[1] } } });
    link("INVOICE", orders[1], company, "82");

    const auto accountRows = listOf("accounts", company);
    ASSERT_EQ(accountRows.count(accounts[0]), 1u);
    EXPECT_EQ(accountRows.at(accounts[0])["name"], "Lists Fuel");
    EXPECT_EQ(accountRows.at(accounts[0])["qbListId"], "81");
    EXPECT_EQ(accountRows.count(accounts[1]), 0u);
    const auto invoiceRows = listOf("invoices", company);
    // An exact count is possible because the company was seeded by this test and has no other
    // orders.
    EXPECT_EQ(invoiceRows.size(), 2u);
    ASSERT_EQ(invoiceRows.count(orders[0]), 1u);
    EXPECT_EQ(invoiceRows.at(orders[0])["name"], "QL-1");
    // An invoice not yet linked is listed all the same, with an empty id.
    EXPECT_EQ(invoiceRows.at(orders[0])["qbListId"], "");
    ASSERT_EQ(invoiceRows.count(orders[1]), 1u);
    EXPECT_EQ(invoiceRows.at(orders[1])["qbListId"], "82");
}

TEST_F(QuickBooksLists, EveryKindAnswersAndUnknownsAreRefused)
{
    const std::int64_t company = seed("companies", { { { "name", "QB Lists Five" } } })[0];
    // The company has just been seeded, so several kinds may have nothing to list; the answer must
    // still be an array.
    for (const char *kind : { "vendors", "carriers", "customers", "drivers", "staff", "accounts", "invoices",
             "settlements", "parts", "services", "stock-orders", "work-orders" }) {
        const Reply reply = get("quickbooks/" + std::string(kind) + "/" + std::to_string(company));
        EXPECT_EQ(reply.status, 200) << kind << ": " << reply.body;
        EXPECT_TRUE(reply.json.is_array()) << kind;
    }
    EXPECT_EQ(get("quickbooks/trucks/" + std::to_string(company)).status, 404);
    EXPECT_EQ(get("quickbooks/vendors/999999").status, 404);
    // The same address answers the administrator with 200 in the loop above, so the 403 comes from
    // who is asking and not from the kind or the company.
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    EXPECT_EQ(
        client()
            .get("/api/app/quickbooks/vendors/" + std::to_string(company), TestClient::bearer(coordinator))
            .status,
        403);
}

} // namespace
} // namespace localserver::test
