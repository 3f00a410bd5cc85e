/*
 * Drives the quickbooks-providers endpoints over HTTP and checks what the service accepts, refuses
 * and answers. The first test makes two companies, creates a provider for one and sends its
 * updates to that same record, so its cases depend on their order. The second reads the seeded
 * demo providers and writes one of them back. Both find a company's provider by scanning the list
 * for its companyId.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The QuickBooks provider records of the invoicing companies, as their
// settings page saves them: Northwind Freight Lines (Online, connected, its
// accounts), NW Dedicated (Desktop) and companies the tests make.
class QuickBooksProviders : public RecordTest
{
protected:
    // Answers 0 when no listed provider belongs to the company, which the first test uses to show
    // that a company has lost its provider. The list's status is not checked here.
    std::int64_t providerOf(std::int64_t company)
    {
        const Reply list = get("quickbooks-providers/list", { { "fields", "id,companyId" } });
        for (const auto &item : list.json["items"])
            if (item["companyId"] == company)
                return item["id"].get<std::int64_t>();
        return 0;
    }
    // A company of the test's own with one account of its chart.
    std::pair<std::int64_t, std::int64_t> companyWithAccount(const std::string &name)
    {
        const std::int64_t company = seed("companies", { { { "name", name } } })[0];
        const std::int64_t account
            = seed("accounts", { { { "name", name + " fuel" }, { "companyId", company } } })[0];
        return { company, account };
    }
};

TEST_F(QuickBooksProviders, OnePerCompanyWithItsOwnAccounts)
{
    const auto [company, account] = companyWithAccount("QBP Own Accounts");
    const auto [other, foreign] = companyWithAccount("QBP Other Accounts");
    // Two account fields share one account and a third is null: the create has to accept both.
    nlohmann::json body = { { "companyId", company }, { "type", "Desktop" }, { "bankAccount", "Checking" },
        { "invoiceMemo", "Thanks" }, { "useChecks", true }, { "sandbox", false },
        { "fuelCardsAccountId", account }, { "paycheckStaffAccountId", account },
        { "moneyCodesOwnerAccountId", nullptr } };
    // The connection and the QuickBooks company it reached are the sign-in's.
    for (const auto &[field, value] : { std::pair<const char *, nlohmann::json> { "realmId", "stolen" },
             std::pair<const char *, nlohmann::json> { "loggedIn", true } }) {
        // A fresh copy for each field, so that a refusal can only come from that one field and
        // body stays fit for the create below.
        nlohmann::json own = body;
        own[field] = value;
        const Reply refused = send("POST", "quickbooks-providers", own);
        EXPECT_EQ(refused.status, 403) << field << ": " << refused.body;
        EXPECT_EQ(refused.message(),
            "The field \"" + std::string(field) + "\" of quickbooks-providers is written by the service alone.");
    }
    // A company has one provider, and the repeated post below answers 409. The 201 here therefore
    // also shows that the two refused posts stored nothing.
    const Reply created = send("POST", "quickbooks-providers", body);
    ASSERT_EQ(created.status, 201) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    EXPECT_EQ(created.json["type"], "Desktop");
    EXPECT_EQ(created.json["useChecks"], true);
    EXPECT_EQ(created.json["fuelCardsAccountId"], account);
    // The sync reads the staff paycheck account under its older name.
    EXPECT_EQ(created.json["paycheckAccountIdStaff"], account);
    EXPECT_EQ(created.json["loggedIn"], false);
    EXPECT_NE(created.json["realmId"], "stolen");
    EXPECT_EQ(send("POST", "quickbooks-providers", body).status, 409);

    const std::string path = "quickbooks-providers/" + std::to_string(id);
    // Each change holds only the fields it sends; the others keep their stored values. That is why
    // companyId alone is refused: the fuel card and staff paycheck fields still name the first
    // company's account. The last case replaces one with the other company's account and nulls the
    // second, so nothing of the first company is left.
    struct
    {
        const char *name;
        nlohmann::json change;
        int status;
    } cases[] = {
        { "another company's account", { { "tollsAccountId", foreign } }, 400 },
        { "an account of no company", { { "moneyCodesAccountId", 999999 } }, 400 },
        { "a type that is no edition", { { "type", "Enterprise" } }, 400 },
        { "an empty type", { { "type", "" } }, 400 },
        { "no company", { { "companyId", nullptr } }, 400 },
        // Moving to another company keeps accounts of the first: refused.
        { "a company change keeping the accounts", { { "companyId", other } }, 400 },
        { "a company change with its own accounts",
            { { "companyId", other }, { "fuelCardsAccountId", foreign },
                { "paycheckStaffAccountId", nullptr } },
            200 },
    };
    // The order matters: six refusals run while the provider is still the first company's, then
    // the last case moves it. Were the move earlier, the "foreign" account would be the provider's
    // own company's and the first case would lose its point.
    for (const auto &c : cases)
        EXPECT_EQ(send("PUT", path, c.change).status, c.status) << c.name;
    // The move keeps the record and its id: the first company has no provider left, and the other
    // one answers the same id.
    EXPECT_EQ(providerOf(company), 0);
    EXPECT_EQ(providerOf(other), id);
}

TEST_F(QuickBooksProviders, ListsAndTheDemoSettings)
{
    const std::int64_t freightLines = idOf("companies", "name", "Northwind Freight Lines");
    const std::int64_t dedicated = idOf("companies", "name", "NW Dedicated");
    const Reply list
        = get("quickbooks-providers/list", { { "fields", "id,companyId,companyName,type,bankAccount" } });
    ASSERT_EQ(list.status, 200) << list.body;
    // Without this flag a list lacking the company would pass, as the loop's checks would never
    // run.
    bool sawLines = false;
    for (const auto &item : list.json["items"]) {
        if (item["companyId"] != freightLines)
            continue;
        sawLines = true;
        EXPECT_EQ(item["companyName"], "Northwind Freight Lines");
        EXPECT_EQ(item["type"], "Online");
        EXPECT_EQ(item["bankAccount"], "Operating checking");
    }
    EXPECT_TRUE(sawLines);
    const Reply desktop = get("quickbooks-providers/" + std::to_string(providerOf(dedicated)));
    ASSERT_EQ(desktop.status, 200) << desktop.body;
    EXPECT_EQ(desktop.json["type"], "Desktop");
    EXPECT_EQ(desktop.json["useChecks"], true);
    // The size counts bytes, so a memo with accented letters reaches 20 before 20 characters. A
    // null memo would make the conversion throw and fail the test.
    EXPECT_LE(desktop.json["invoiceMemo"].get<std::string>().size(), 20u);
    // The money-codes account answers from the company's provider.
    const Reply lines = get("quickbooks-providers/" + std::to_string(providerOf(freightLines)));
    const Reply account
        = get("quickbooks-money-codes-account", { { "companyId", std::to_string(freightLines) } });
    EXPECT_EQ(account.json["moneyCodesAccountId"], lines.json["moneyCodesAccountId"]);
    // The comparison above would also hold for two nulls; this one ties the value to a particular
    // account.
    EXPECT_EQ(lines.json["moneyCodesAccountId"], idOf("accounts", "name", "Money codes clearing"));
    // The demo record saves back unchanged.
    nlohmann::json back = lines.json;
    // The service refuses loggedIn and realmId from a client, as the first test shows on create,
    // so the record goes back without them.
    for (const char *member : { "id", "companyName", "loggedIn", "realmId" })
        back.erase(member);
    EXPECT_EQ(
        send("PUT", "quickbooks-providers/" + std::to_string(providerOf(freightLines)), back).status, 200);
    // The update left loggedIn out, and it is still true: an omitted field keeps its value instead
    // of falling back to the false a new provider starts with.
    EXPECT_EQ(get("quickbooks-providers/" + std::to_string(providerOf(freightLines))).json["loggedIn"], true);
}

} // namespace
} // namespace localserver::test
