/*
 * Checks staff users as records and as sign-ins at once: a change to a user's record also decides
 * who may sign in, which sessions go on and which rights the next token carries. Most tests look a
 * user up by name, change the record as the fixture's admin, and then watch the effect through a
 * login, a refresh or a request with an older session. Others cover the charges, settlements and
 * files that hang on a user. The due date table at the end calls its function directly and needs
 * no server.
 */
#include "RecordTest.h"

#include "demo/DemoData.h"
#include "users/DueDates.h"
#include "users/StaffAccounts.h"
#include "util/Encoding.h"

namespace localserver::test {
namespace {

class StaffUsers : public RecordTest
{
protected:
    // Searches the first 100 users of the fixture's company. An unknown name records a failure and
    // gives 0, and the test runs on with that id.
    std::int64_t userId(const std::string &name)
    {
        const Reply list = get("users/list", { { "fields", "id,name" }, { "limit", "100" } });
        for (const auto &item : list.json["items"])
            if (item["name"] == name)
                return item["id"].get<std::int64_t>();
        ADD_FAILURE() << "no user " << name;
        return 0;
    }

    // Sends with the session of who, so that the rights in that token decide and not those of the
    // fixture's admin.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }

    // Reads the claims out of the access token, a JWT of three parts joined by dots, of which the
    // middle one is the payload. For "aa.bbb.cc" the dots are at 2 and 6, so the cut starts at 3
    // and takes 6 - 2 - 1 = 3 characters, "bbb". The token must be well formed, as the decoded
    // value is used without a check.
    static nlohmann::json claims(const Credentials &c)
    {
        const auto first = c.accessToken.find('.');
        const auto second = c.accessToken.find('.', first + 1);
        return nlohmann::json::parse(
            *encoding::fromBase64Url(c.accessToken.substr(first + 1, second - first - 1)));
    }
};

TEST_F(StaffUsers, ListShowsTheSignInsOfTheCompanyBesideItsStaff)
{
    const Reply list
        = get("users/list", { { "fields", "id,name,email,type,systemUser,active" }, { "limit", "100" } });
    ASSERT_EQ(list.status, 200) << list.body;
    std::map<std::string, nlohmann::json> byName;
    for (const auto &item : list.json["items"])
        byName[item["name"]] = item;
    // Stops the test if she is missing, because operator[] on the map would otherwise add an empty
    // entry under her name. For the same reason the user of the other company is looked up with
    // count.
    ASSERT_TRUE(byName.count("Cora Coordinator"));
    EXPECT_EQ(byName["Cora Coordinator"]["email"], "coordinator@northwind.example.com");
    EXPECT_EQ(byName["Cora Coordinator"]["type"], "Dispatcher");
    EXPECT_EQ(byName["Cora Coordinator"]["systemUser"], true);
    EXPECT_EQ(byName["Olivia Owner"]["type"], "Administrator");
    // Grace is staff without a sign-in: she is listed all the same, with no email and systemUser
    // false.
    EXPECT_EQ(byName["Grace Kim"]["systemUser"], false);
    EXPECT_TRUE(byName["Grace Kim"]["email"].is_null());
    EXPECT_EQ(byName["Owen Brooks"]["systemUser"], false);
    EXPECT_FALSE(byName.count("Blake Canyon")); // another company's

    const Reply blueList = get("users/list", { { "fields", "name,email,type" } }, true);
    std::vector<std::string> names = values(blueList.json["items"], "name");
    EXPECT_NE(std::find(names.begin(), names.end(), "Blake Canyon"), names.end());
    // The owner belongs to both companies and shows up in both lists; Grace belongs to Northwind
    // alone.
    EXPECT_NE(std::find(names.begin(), names.end(), "Olivia Owner"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Grace Kim"), names.end());
}

TEST_F(StaffUsers, RecordCarriesPasswordStateAndLastSignIn)
{
    // Signs in through a plain request in order to set the client version header. The record read
    // next has to show that version along with the address and time of the sign-in.
    client().send("POST", "auth/login",
        nlohmann::json {
            { "login", "coordinator@northwind.example.com" }, { "password", DemoData::password } }
            .dump(),
        { { "X-Client-Version", "4.2.0" } });
    const Reply cora
        = get("users/" + std::to_string(userId("Cora Coordinator")), { { "extraData", "true" } });
    ASSERT_EQ(cora.status, 200) << cora.body;
    EXPECT_EQ(cora.json["extraData"]["userPasswordCreated"], true);
    EXPECT_EQ(cora.json["clientVersion"], "4.2.0");
    // Client and server run on the same machine, so the address is the loopback one.
    EXPECT_EQ(cora.json["ipAddress"], "127.0.0.1");
    EXPECT_TRUE(cora.json["connectDate"].is_string());
    EXPECT_EQ(cora.json["paymentMethod"], "GrossPay");
    EXPECT_EQ(cora.json["paymentValue"], 5.0);

    const Reply grace = get("users/" + std::to_string(userId("Grace Kim")), { { "extraData", "true" } });
    EXPECT_EQ(grace.json["extraData"]["userPasswordCreated"], false);
    EXPECT_EQ(grace.json["taxForm"], "F1099");
    EXPECT_TRUE(grace.json["payToId"].is_number_integer());
    // Without the extraData parameter the record leaves that block out altogether.
    EXPECT_FALSE(get("users/" + std::to_string(userId("Grace Kim"))).json.contains("extraData"));
}

TEST_F(StaffUsers, RightsChangeReachesTheNextSignIn)
{
    const std::int64_t cora = userId("Cora Coordinator");
    // The rights are a row of hex digits whose first digit holds bits 0 to 3, highest value first,
    // so "c0" sets bits 0 and 1.
    EXPECT_EQ(send("PUT", "users/" + std::to_string(cora),
                  { { "systemUser", true }, { "email", "coordinator@northwind.example.com" },
                      { "type", "Safety" }, { "rights", "c0" } })
                  .status,
        200);
    // Signs in after the change, because type and rights are read from the token. The record names
    // the type as "Safety", while the token carries it as the number 2.
    const nlohmann::json token = claims(client().signIn("coordinator@northwind.example.com"));
    EXPECT_EQ(token["userType"], 2);
    EXPECT_EQ(token["userRights"], "c0");
}

TEST_F(StaffUsers, AnInactiveUserIsSignedOutAndRefusedAtSignIn)
{
    const std::string cora = "users/" + std::to_string(userId("Cora Coordinator"));
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    // Proves that the session works before the change, so the 401 further down can only come from
    // the deactivation.
    ASSERT_EQ(client().get("orders/list", TestClient::bearer(coordinator)).status, 200);
    ASSERT_EQ(send("PUT", cora, { { "active", false } }).status, 200);

    // The session he has ends at once, its refresh token with it.
    const Reply after = client().get("orders/list", TestClient::bearer(coordinator));
    EXPECT_EQ(after.status, 401) << after.body;
    EXPECT_EQ(client().refresh(coordinator.refreshToken, "inactive-1").status, 401);
    const Reply refused = client().login("coordinator@northwind.example.com", DemoData::password);
    // The password is right, so the answer is 403 with a reason, not the 400 that a wrong login
    // gets.
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.message(),
        "Your user in this company is inactive; ask the company's administrator to make it active again.");

    // Active again, he signs in as before.
    ASSERT_EQ(send("PUT", cora, { { "active", true } }).status, 200);
    EXPECT_FALSE(client().signIn("coordinator@northwind.example.com").accessToken.empty());
}

TEST_F(StaffUsers, DeactivationEndsTheSessionsForGood)
{
    const std::string cora = "users/" + std::to_string(userId("Cora Coordinator"));
    const std::string owner = "users/" + std::to_string(userId("Olivia Owner"));
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    // The owner signs in to Blue Canyon too: that company's session is its own.
    const Credentials ownersCanyon = client().signIn("owner@example.com", "bluecanyon");
    const Credentials ownersNorthwind = client().signIn("owner@example.com", "northwind");
    ASSERT_FALSE(ownersCanyon.accessToken.empty());
    ASSERT_FALSE(ownersNorthwind.accessToken.empty());
    // Switches both users off and on again before any session is tried. They are active by the
    // time of the checks, so a 401 there means that the session itself was ended and not that the
    // user is inactive.
    for (const std::string &user : { cora, owner }) {
        ASSERT_EQ(send("PUT", user, { { "active", false } }).status, 200);
        ASSERT_EQ(send("PUT", user, { { "active", true } }).status, 200);
    }
    // One session and the status it should get. The session is held by reference, so the
    // credentials above have to outlive the table.
    struct Case
    {
        const char *name;
        const Credentials &session;
        int status;
    };
    const Case cases[] = {
        { "DeactivatedCoordinator", coordinator, 401 },
        { "DeactivatedOwnerInThatCompany", ownersNorthwind, 401 },
        { "OwnerInAnotherCompany", ownersCanyon, 200 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Active again, the old tokens stay ended: access and refresh alike.
        const Reply read = client().get("trucks/list?limit=1", TestClient::bearer(c.session));
        EXPECT_EQ(read.status, c.status) << read.body;
        const Reply refreshed = client().refresh(c.session.refreshToken, std::string("again-") + c.name);
        // Compares success with success: the refresh must work exactly where reading works, and
        // the status of a failed refresh is left open.
        EXPECT_EQ(refreshed.status == 200, c.status == 200) << refreshed.body;
        if (c.status == 401) {
            EXPECT_EQ(refreshed.message(), "The session has ended. Please sign in again.") << refreshed.body;
        }
    }
    // A new sign-in opens a new session.
    const Credentials again = client().signIn("coordinator@northwind.example.com");
    EXPECT_EQ(client().get("trucks/list?limit=1", TestClient::bearer(again)).status, 200);
}

TEST_F(StaffUsers, AnInactiveCompanyIsLeftOutOfTheChoice)
{
    // The owner is Blue Canyon's manager too; made inactive at Northwind, he
    // enters Blue Canyon at once, and Northwind no more.
    const std::string owner = "users/" + std::to_string(userId("Olivia Owner"));
    ASSERT_EQ(send("PUT", owner, { { "active", false } }).status, 200);
    const Reply choice = client().login("owner@example.com", DemoData::password);
    ASSERT_EQ(choice.status, 200) << choice.body;
    // One company is left, so the login goes straight in and the reply offers no list to choose
    // from.
    EXPECT_FALSE(choice.json.contains("tenants")) << choice.body;
    EXPECT_EQ(client().login("owner@example.com", DemoData::password, {}, "northwind").status, 403);
}

TEST_F(StaffUsers, SystemSideNeedsTheRightToEditSystemUsers)
{
    const std::string owen = "users/" + std::to_string(userId("Owen Brooks"));
    const std::string cora = "users/" + std::to_string(userId("Cora Coordinator"));
    // The coordinator edits staff (bit 19), and no system user.
    const std::string staffEdit = "00001";
    // Has to precede the sign-in below, as the session works with the rights it was given when it
    // was opened.
    ASSERT_EQ(send("PUT", cora, { { "rights", staffEdit } }).status, 200);
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    // A change sent as the coordinator and the status it should get. The first case is used again
    // at the end with the right added, so its place in the table matters.
    struct Case
    {
        std::string path;
        nlohmann::json body;
        int status;
    };
    const Case cases[] = {
        { owen,
            { { "systemUser", true }, { "email", "owen@northwind.example.com" }, { "type", "Dispatcher" } },
            403 },
        { cora, { { "rights", "ff" } }, 403 },
        { cora, { { "systemUser", false } }, 403 },
        { cora, { { "email", "cora@northwind.example.com" } }, 403 },
        // Unchanged values and the other fields are anybody's to save.
        { cora,
            { { "systemUser", true }, { "email", "coordinator@northwind.example.com" },
                { "type", "Dispatcher" }, { "title", "Lead" } },
            200 },
        { owen, { { "systemUser", false }, { "title", "Head mechanic" } }, 200 },
    };
    for (const Case &c : cases) {
        const Reply reply = sendAs(coordinator, "PUT", c.path, c.body);
        EXPECT_EQ(reply.status, c.status) << c.body.dump() << reply.body;
        // The refusal has to carry this exact message, not just the status.
        if (c.status == 403) {
            EXPECT_EQ(reply.message(), "You do not have permission to perform the action");
        }
    }
    // Of the two changes sent for Owen only the title was stored; the refused one left him without
    // a sign-in, so his login is answered with 400.
    const Reply stored = get(owen);
    EXPECT_EQ(stored.json["systemUser"], false);
    EXPECT_EQ(stored.json["title"], "Head mechanic");
    EXPECT_EQ(client().login("owen@northwind.example.com", "x").status, 400);
    EXPECT_EQ(get(cora).json["type"], "Dispatcher");
    // Deleting a system user needs the same right as editing one.
    EXPECT_EQ(sendAs(coordinator, "DELETE", cora).status, 403);
    // With the right (bit 253) a coordinator may.
    send("PUT", cora, { { "rights", staffEdit + std::string(58, '0') + "4" } });
    const Credentials editor = client().signIn("coordinator@northwind.example.com");
    // Confirms that the string built above really sets the bit and has reached the token, before
    // the PUT relies on it.
    EXPECT_TRUE(StaffAccounts::hasRight(claims(editor)["userRights"].get<std::string>(), 253));
    // The very change that was refused as the first case.
    EXPECT_EQ(sendAs(editor, "PUT", owen, cases[0].body).status, 200);
}

TEST_F(StaffUsers, LoginRulesOfSystemUsers)
{
    const std::string owen = "users/" + std::to_string(userId("Owen Brooks"));
    const std::string cora = "users/" + std::to_string(userId("Cora Coordinator"));
    // The admin's address in other letter case counts as the same login, so it is taken and
    // answered with 409, while a system user without any email gets 400.
    Reply taken = send("PUT", owen, { { "systemUser", true }, { "email", "ADMIN@northwind.example.com" } });
    EXPECT_EQ(taken.status, 409);
    EXPECT_FALSE(taken.message().empty());
    Reply missing = send("POST", "users", { { "name", "No Mail" }, { "systemUser", true } });
    EXPECT_EQ(missing.status, 400);
    EXPECT_FALSE(missing.message().empty());
    EXPECT_EQ(get(owen).json["systemUser"], false); // nothing stored
    EXPECT_EQ(send("POST", "users/bulk", nlohmann::json::array({ { { "name", "A" } } })).status, 400);

    // A new system user gets an account that has no password yet.
    const Reply created = send("POST", "users",
        { { "name", "Nina New" }, { "systemUser", true }, { "email", "nina@northwind.example.com" },
            { "type", "Accounting" }, { "rights", "ff" } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(created.json["email"], "nina@northwind.example.com");
    EXPECT_EQ(created.json["type"], "Accounting");
    EXPECT_EQ(
        get("users/" + std::to_string(created.json["id"].get<std::int64_t>()), { { "extraData", "true" } })
            .json["extraData"]["userPasswordCreated"],
        false);
    // An account without a password cannot be entered with an empty one.
    EXPECT_EQ(client().login("nina@northwind.example.com", "").status, 400);

    // A changed login moves the account and needs a new password.
    ASSERT_EQ(
        send("PUT", cora, { { "systemUser", true }, { "email", "cora@northwind.example.com" } }).status, 200);
    // The old password does not move along: the old address is unknown now, and the new one
    // refuses the password that used to work.
    EXPECT_EQ(get(cora, { { "extraData", "true" } }).json["extraData"]["userPasswordCreated"], false);
    EXPECT_EQ(get(cora).json["email"], "cora@northwind.example.com");
    EXPECT_EQ(client().login("coordinator@northwind.example.com", DemoData::password).status, 400);
    EXPECT_EQ(client().login("cora@northwind.example.com", DemoData::password).status, 400);

    // No longer a system user: the membership goes, the sign-in with it.
    ASSERT_EQ(
        send("PUT", "users/" + std::to_string(userId("Sam Safety")), { { "systemUser", false } }).status,
        200);
    // Here the answer is 403, unlike the 400 for the unknown login and the lost password above.
    EXPECT_EQ(client().login("safety@northwind.example.com", DemoData::password).status, 403);
}

TEST_F(StaffUsers, CountersChargesAndDueCharges)
{
    const std::string grace = "users/" + std::to_string(userId("Grace Kim"));
    // The counters count what her lists hold.
    const auto total = [&](const std::string &path) { return get(path, { { "fields", "id" } }).json["total"]; };
    const std::int64_t before = total(grace + "/charges/list");
    const nlohmann::json settlements = total(grace + "/settlements/list");
    EXPECT_GT(before, 0);
    // The expected numbers come from the lists, so the test does not depend on how many charges
    // the demo data holds. The extra parentheses keep the macro from splitting its arguments at
    // the commas between the braces.
    EXPECT_EQ(get(grace + "/counters").json,
        (nlohmann::json { { "charges", before }, { "recurringCharges", total(grace + "/recurring-charges/list") },
            { "settlements", settlements } }));
    // tabs limits the reply to the counters it names.
    EXPECT_EQ(get(grace + "/counters", { { "tabs", "settlements" } }).json,
        (nlohmann::json { { "settlements", settlements } }));
    EXPECT_EQ(get("users/" + std::to_string(userId("Owen Brooks")) + "/counters").json["charges"], 0);

    const Reply first = send("POST", grace + "/recurring-charges/create-charges", nlohmann::json::object());
    ASSERT_EQ(first.status, 200) << first.body;
    const std::int64_t created = first.json["created"];
    EXPECT_GT(created, 0);
    // A second run finds nothing left to create, so calling it again does not charge her twice.
    EXPECT_EQ(
        send("POST", grace + "/recurring-charges/create-charges", nlohmann::json::object()).json["created"],
        0);
    const Reply charges = get(grace + "/charges/list", { { "fields", "recurringChargeId,date,type" } });
    // The new charges appear among her others: with 4 before and 3 created, the total would be 7.
    EXPECT_EQ(charges.json["total"], before + created);
    for (const auto &charge : charges.json["items"])
        if (!charge["recurringChargeId"].is_null()) {
            EXPECT_EQ(charge["type"], "Deduction");
        }
}

TEST_F(StaffUsers, SettlementsOfAUser)
{
    const std::int64_t graceId = userId("Grace Kim");
    const std::string grace = "users/" + std::to_string(graceId);
    // Gives {"UserID":{"$eq":"7"}} for a user with id 7; the id goes in as a string.
    const std::string filter = nlohmann::json { { "UserID", { { "$eq", std::to_string(graceId) } } } }.dump();
    const Reply list = get(grace + "/settlements/list", { { "search", filter }, { "sort", "id||DESC" } });
    ASSERT_EQ(list.status, 200) << list.body;
    ASSERT_EQ(list.json["total"], 3);
    const auto &items = list.json["items"];
    EXPECT_GT(items[0]["id"], items[1]["id"]);
    EXPECT_EQ(items[0]["invoicingCompanyId"].is_number_integer(), true);
    int sent = 0;
    for (const auto &item : items)
        sent += item["emailSentDate"].is_string() ? 1 : 0;
    // Of her three settlements one has been mailed; the others hold no date.
    EXPECT_EQ(sent, 1);
    // Another user's list has none of them, whatever its filter says.
    EXPECT_EQ(
        get("users/" + std::to_string(userId("Owen Brooks")) + "/settlements/list", { { "search", filter } })
            .json["total"],
        0);

    // Takes the middle one of the three. It is deleted at the very end, after the file, the email
    // and the sent date have been tried on it.
    const std::string id = std::to_string(items[1]["id"].get<std::int64_t>());
    const Reply file = get("settlements/" + id + "/file");
    ASSERT_EQ(file.status, 200);
    // A PDF file begins with these four characters, which shows that the body is the document and
    // not an error in JSON.
    EXPECT_EQ(file.body.substr(0, 4), "%PDF");
    EXPECT_NE(std::string(httplib::detail::get_header_value(file.headers, "Content-Disposition", 0, ""))
                  .find("Settlement_" + id + ".pdf"),
        std::string::npos);
    // HEAD has to announce the length of the file that GET delivered above.
    const Reply head = client().send("HEAD", "settlements/" + id + "/file", {}, TestClient::bearer(admin));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(std::string(httplib::detail::get_header_value(head.headers, "Content-Length", 0, "")),
        std::to_string(file.body.size()));

    // The mail is addressed to the payroll service and not to Grace herself.
    EXPECT_EQ(get("settlements/" + id + "/email").json,
        (nlohmann::json { { "email", "payroll@kimpayroll.example.com" }, { "name", "Kim Payroll Services" } }));
    const Reply marked
        = send("POST", "settlements/" + id + "/update-email-sent-date", nlohmann::json::object());
    EXPECT_TRUE(marked.json["emailSentDate"].is_string()) << marked.body;
    EXPECT_EQ(send("DELETE", "settlements/" + id).status, 200);
    // One of three is gone, so the counter follows the deletion, and the file goes with its
    // settlement.
    EXPECT_EQ(get(grace + "/counters").json["settlements"], 2);
    EXPECT_EQ(get("settlements/" + id + "/file").status, 404);
}

TEST_F(StaffUsers, OnlyInvoicingCompaniesWithDefaultChargesAreListed)
{
    const Reply with = get("quickbooks-providers/companies-with-charges");
    ASSERT_EQ(with.status, 200) << with.body;
    const Reply companies = get("companies/list", { { "fields", "id,name,defaultChargesSet" } });
    // Builds the expected reply from the company list, with the id as its single field. Arrays
    // compare by position too, so with more than one such company both replies would need the same
    // order.
    nlohmann::json expected = nlohmann::json::array();
    for (const auto &company : companies.json["items"])
        if (company["defaultChargesSet"] == true)
            expected.push_back({ { "id", company["id"] } });
    EXPECT_EQ(with.json, expected);
    ASSERT_EQ(expected.size(), 1u);
    // A company without such entries gets an empty array, not null or an error.
    EXPECT_EQ(get("quickbooks-providers/companies-with-charges", {}, true).json, nlohmann::json::array());
}

// A plain TEST without the fixture, since the dates follow from the arguments alone.
TEST(DueDates, FallOnTheChargeDayUpToTheEnd)
{
    // The arguments in the order between takes them, then the dates expected. An empty to means
    // that the charge has no end.
    struct Case
    {
        const char *recurring, *day, *from, *to, *upTo;
        std::vector<std::string> due;
    };
    // Weekly on Monday from Wednesday the 2nd starts on the 7th and includes the 21st, the last
    // day asked for. With an end on the 10th, Wednesday gives the 2nd and the 9th, as the 16th is
    // too late. Monthly ignores the weekday and keeps the day of the start date: from January 31
    // it falls on February 28 and goes back to the 31st in March, so the short month does not
    // stick.
    const Case cases[] = {
        // 2026-12-07 is a Monday.
        { "Weekly", "Monday", "2026-12-02", "", "2026-12-21", { "2026-12-07", "2026-12-14", "2026-12-21" } },
        { "Weekly", "Wednesday", "2026-12-02", "2026-12-10", "2026-12-21", { "2026-12-02", "2026-12-09" } },
        { "Biweekly", "Monday", "2026-12-07", "", "2026-12-31", { "2026-12-07", "2026-12-21" } },
        { "Monthly", "Monday", "2026-01-31", "", "2026-04-15", { "2026-01-31", "2026-02-28", "2026-03-31" } },
        { "OneTime", "", "2026-12-01", "", "2026-12-02", { "2026-12-01" } },
        { "OneTime", "", "2026-12-03", "", "2026-12-02", {} },
        { "Weekly", "Funday", "2026-12-01", "", "2026-12-31", {} },
        { "None", "Monday", "2026-12-01", "", "2026-12-31", {} },
        { "Weekly", "Monday", "soon", "", "2026-12-31", {} },
    };
    // The last rows give an empty list and no exception: a one-time charge still ahead, an unknown
    // weekday, the recurrence "None" and a start date that cannot be read.
    for (const Case &c : cases)
        EXPECT_EQ(DueDates::between(c.recurring, c.day, c.from, c.to, c.upTo), c.due)
            << c.recurring << " " << c.from;
}

} // namespace
} // namespace localserver::test
