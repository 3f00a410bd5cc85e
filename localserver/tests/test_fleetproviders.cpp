/*
 * Drives the provider accounts of the demo tenant (ELD, toll, fuel card, express code) and a
 * provider's toll through the server's routes, checking which writes are taken, which are refused
 * with what status, and what events ELD changes send. Tests of seeded rows list them, pick one by
 * its name or plaza and build the record's path from its id, so they depend on the demo data's
 * names. The ELD tests write to accounts they create and delete again, while the toll, fuel card
 * and express code tests also write to seeded rows. Event tests note the last event id before a
 * write and collect from there.
 */
#include "RecordTest.h"

#include "integrations/TollProviderRoutes.h"

namespace localserver::test {
namespace {

using FleetProviders = RecordTest;

// Returns the id of the first row with exactly this name, or 0 when none has it. Rows must carry
// "name" and "id", as const operator[] of nlohmann::json may not be used on a missing key; hence
// the callers list with fields "id,name".
std::int64_t idByName(const nlohmann::json &items, const std::string &name)
{
    for (const auto &row : items)
        if (row["name"] == name)
            return row["id"].get<std::int64_t>();
    return 0;
}

TEST_F(FleetProviders, EldAccountsCheckTheirKeysAndKeepSecrets)
{
    const Reply list = get("eld-providers/list", { { "fields", "id,name" } });
    const std::int64_t demo = idByName(list.json["items"], "Demo ELD");
    // An ASSERT, since 0 would go on into the record's path and blur the failure.
    ASSERT_GT(demo, 0) << list.body;
    const Reply record = get("eld-providers/" + std::to_string(demo));
    ASSERT_EQ(record.status, 200) << record.body;
    EXPECT_EQ(record.json["provider"], "ELD");
    EXPECT_EQ(record.json["login"], "demo@eld.example.com");
    EXPECT_EQ(record.json["apiKey"], "demo-eld-key") << "secrets come back in plain text";
    EXPECT_GT(record.json["companyId"].get<std::int64_t>(), 0);

    for (const auto &bad :
        { nlohmann::json { { "provider", "Geotab" } }, nlohmann::json { { "matchTruckBy", "ByVin" } },
            nlohmann::json { { "matchDriverBy", "" } }, nlohmann::json { { "companyId", 999999 } } }) {
        // update() overwrites or adds the one bad field on a fresh base, so each body differs from
        // it in a single place: "Geotab" replaces "Samsara", while "ByVin" comes in as an extra
        // key.
        nlohmann::json body = { { "name", "Bad" }, { "provider", "Samsara" } };
        body.update(bad);
        EXPECT_EQ(send("POST", "eld-providers", body).status, 400) << bad.dump();
    }
    // A client never sets the connection; a provider without sign-in has none.
    const Reply connected = send("POST", "eld-providers",
        { { "name", "Fresh" }, { "provider", "Motive" }, { "loggedIn", true },
            { "matchDocumentBy", "OrderID" } });
    // Naming the field refuses the whole request rather than dropping the field: the same body
    // without loggedIn is created just below, with loggedIn false.
    EXPECT_EQ(connected.status, 403) << connected.body;
    EXPECT_EQ(
        connected.message(), "The field \"loggedIn\" of eld-providers is written by the service alone.");
    const Reply created = send("POST", "eld-providers",
        { { "name", "Fresh" }, { "provider", "Motive" }, { "matchDocumentBy", "OrderID" } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(created.json["loggedIn"], false);
    const std::string path = "eld-providers/" + std::to_string(created.json["id"].get<std::int64_t>());
    EXPECT_EQ(send("DELETE", path).status, 200);
    EXPECT_EQ(get(path).status, 404);
}

TEST_F(FleetProviders, EveryEldChangeTellsTheTenant)
{
    // Taken before the first write, so that the create event lies after this mark.
    const std::int64_t before = lastEventId("northwind");
    const Reply created = send("POST", "eld-providers", { { "name", "North" }, { "provider", "ELD" } });
    ASSERT_EQ(created.status, 201) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    ASSERT_EQ(send("PUT", "eld-providers/" + std::to_string(id), { { "active", false } }).status, 200);
    ASSERT_EQ(send("DELETE", "eld-providers/" + std::to_string(id)).status, 200);
    // The predicate counts afresh on the list it is handed, and the wait is over at three ELD
    // events. Events of other actions may stand among them, so the list is filtered below, and the
    // exact count is checked there.
    const nlohmann::json events = eventsUntil("northwind", before, [](const nlohmann::json &e) {
        int found = 0;
        for (const auto &event : e)
            found += event["action"] == 1006;
        return found >= 3;
    });
    std::vector<nlohmann::json> eld;
    for (const auto &event : events)
        if (event["action"] == 1006)
            eld.push_back(event["data"]);
    ASSERT_EQ(eld.size(), 3u) << events.dump();
    EXPECT_EQ(eld[0]["action"], "create");
    EXPECT_EQ(eld[0]["provider"], "ELD");
    EXPECT_EQ(eld[0]["name"], "North");
    EXPECT_EQ(eld[0]["id"], id);
    EXPECT_EQ(eld[0]["active"], true);
    EXPECT_EQ(eld[1]["action"], "update");
    EXPECT_EQ(eld[1]["active"], false);
    // Compared with each other, not with a fixed number, so the count of seeded accounts doesn't
    // matter: if the create reported 4 active, switching this one off must report 3.
    EXPECT_EQ(eld[1]["activeCount"].get<int>() + 1, eld[0]["activeCount"].get<int>());
    EXPECT_EQ(eld[2]["action"], "delete");
}

// An account moved off the ELD provider is, for whoever lists ELD accounts,
// an ELD account switched off: the move sends that besides the update of its
// new provider. A move between two other providers, or onto ELD, sends only
// the update of what the account is now.
TEST_F(FleetProviders, AnAccountMovedOffEldLeavesTheEldAccounts)
{
    const Reply created = send("POST", "eld-providers", { { "name", "Mover" }, { "provider", "ELD" } });
    ASSERT_EQ(created.status, 201) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    const std::string path = "eld-providers/" + std::to_string(id);
    // Writes the new provider and returns the data of the ELD events of that write. The mark is
    // taken anew on each call, which keeps the events of an earlier move out of the counts below.
    // The status is checked with EXPECT because gtest's ASSERT macros can't be used in a function
    // that returns a value.
    const auto move = [&](const char *provider) {
        const std::int64_t before = lastEventId("northwind");
        EXPECT_EQ(send("PUT", path, { { "provider", provider } }).status, 200) << provider;
        // The write's events, up to the update of the account as it is now.
        const nlohmann::json events = eventsUntil("northwind", before, [provider](const nlohmann::json &e) {
            // Waiting for the new provider's own event also gathers the switched-off event of a
            // move away from ELD, which comes before it.
            for (const auto &event : e)
                if (event["action"] == 1006 && event["data"]["provider"] == provider)
                    return true;
            return false;
        });
        std::vector<nlohmann::json> eld;
        for (const auto &event : events)
            if (event["action"] == 1006)
                eld.push_back(event["data"]);
        return eld;
    };
    const std::vector<nlohmann::json> off = move("Motive");
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0]["provider"], "ELD");
    EXPECT_EQ(off[0]["action"], "update");
    // Inactive holds for the ELD list alone: the account itself stays active, as the second event
    // says, and both events carry the same activeCount.
    EXPECT_EQ(off[0]["active"], false);
    EXPECT_EQ(off[0]["id"], id);
    EXPECT_EQ(off[0]["name"], "Mover");
    EXPECT_EQ(off[1]["provider"], "Motive");
    EXPECT_EQ(off[1]["action"], "update");
    EXPECT_EQ(off[1]["active"], true);
    EXPECT_EQ(off[0]["activeCount"], off[1]["activeCount"]);

    const std::vector<nlohmann::json> across = move("Samsara");
    ASSERT_EQ(across.size(), 1u);
    EXPECT_EQ(across[0]["provider"], "Samsara");

    const std::vector<nlohmann::json> back = move("ELD");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]["provider"], "ELD");
    EXPECT_EQ(back[0]["action"], "update");
    EXPECT_EQ(back[0]["active"], true);
    EXPECT_EQ(send("DELETE", path).status, 200);
}

TEST_F(FleetProviders, TheSignInAndThePortalFollowTheAccounts)
{
    const Reply list = get("eld-providers/list", { { "fields", "id,name" } });
    const std::int64_t demo = idByName(list.json["items"], "Demo ELD");
    // The sign-in reply itself is under test, so a separate client logs in to the same server.
    TestClient other(port());
    const Reply login = other.login("admin@northwind.example.com", "Demo#2026");
    ASSERT_EQ(login.status, 200) << login.body;
    // The whole array is compared, so one more account in the tab view would fail this; the ELD
    // accounts made by the tests above are deleted there.
    EXPECT_EQ(
        login.json["gpsTabView"], (nlohmann::json::array({ { { "id", demo }, { "name", "Demo ELD" } } })));
    EXPECT_EQ(login.json["servicesEnabled"]["eld"], true);
    EXPECT_EQ(get("main/gpstab-view/" + std::to_string(demo)).json.size(), 1u);
    // Another kind of account has no portal.
    EXPECT_EQ(get("main/gpstab-view/" + std::to_string(idByName(list.json["items"], "Samsara"))).json,
        nlohmann::json::array());
}

// The month goes back by two, the day stays, and days beyond the month's end run on into the next
// month. 2026-04-30 gives February 30, two days past the 28th, so March 2; in the leap year 2028
// it is one day past the 29th, so March 1. August 31 gives June 31, so July 1, and January 31
// gives November 31 of the year before, so December 1.
TEST(TollProviderDates, TheEarliestStartIsTwoMonthsBackRunningOnPastAShorterMonth)
{
    EXPECT_EQ(TollProviderRoutes::earliestStartDate("2026-05-15"), "2026-03-15");
    EXPECT_EQ(TollProviderRoutes::earliestStartDate("2026-04-30"), "2026-03-02");
    EXPECT_EQ(TollProviderRoutes::earliestStartDate("2028-04-30"), "2028-03-01");
    EXPECT_EQ(TollProviderRoutes::earliestStartDate("2028-04-29"), "2028-02-29");
    EXPECT_EQ(TollProviderRoutes::earliestStartDate("2026-08-31"), "2026-07-01");
    EXPECT_EQ(TollProviderRoutes::earliestStartDate("2026-01-31"), "2025-12-01");
    EXPECT_EQ(TollProviderRoutes::earliestStartDate("2026-03-31"), "2026-01-31");
}

TEST_F(FleetProviders, TollAccountsKeepTheirProgramDateAndLogin)
{
    const Reply list = get("toll-providers/list", { { "fields", "id,name" } });
    const std::int64_t prePass = idByName(list.json["items"], "PrePass Fleet");
    ASSERT_GT(prePass, 0) << list.body;
    const std::string path = "toll-providers/" + std::to_string(prePass);
    const Reply record = get(path);
    EXPECT_EQ(record.json["password"], "PrePass#2026");
    EXPECT_EQ(record.json["accountNumber"], "PP-204118");
    EXPECT_EQ(send("PUT", path, { { "password", "Changed#1" } }).status, 200);
    // Sending the stored start date back is accepted: what counts is a changed value, not the
    // field's presence.
    EXPECT_EQ(send("PUT", path, { { "startDate", record.json["startDate"] } }).status, 200);
    for (const auto &change : { nlohmann::json { { "provider", "IPass" } },
             nlohmann::json { { "startDate", "2025-01-07" } }, nlohmann::json { { "login", "other" } } })
        EXPECT_EQ(send("PUT", path, change).status, 409) << change.dump();
    // An empty account number is a bad value (400), unlike the fixed fields above, whose change is
    // a conflict (409).
    EXPECT_EQ(send("PUT", path, { { "accountNumber", "" } }).status, 400);

    // A new account: a program, a name, a start date not too early.
    EXPECT_EQ(send("POST", "toll-providers", { { "name", "N" }, { "provider", "Ktag" } }).status, 400);
    // Differs from the accepted body at the end in its provider alone, as the next one does in its
    // start date alone.
    EXPECT_EQ(send("POST", "toll-providers",
                  { { "name", "N" }, { "provider", "Toll" }, { "startDate", "2099-01-01" } })
                  .status,
        400);
    EXPECT_EQ(send("POST", "toll-providers",
                  { { "name", "N" }, { "provider", "Ktag" }, { "startDate", "2000-01-01" } })
                  .status,
        400);
    EXPECT_EQ(send("POST", "toll-providers",
                  { { "name", "N" }, { "provider", "Bestpass" }, { "startDate", "2099-01-01" } })
                  .status,
        400)
        << "Bestpass needs its account number";
    // A start date far ahead stays past the earliest allowed one on whatever day the test runs.
    EXPECT_EQ(send("POST", "toll-providers",
                  { { "name", "N" }, { "provider", "Ktag" }, { "startDate", "2099-01-01" } })
                  .status,
        201);
}

TEST_F(FleetProviders, AProvidersTollKeepsItsDates)
{
    const Reply list = get("tolls/list", { { "fields", "id,plaza" } });
    // Tolls are found by plaza, which idByName doesn't look at; 0 again means not found.
    std::int64_t id = 0;
    for (const auto &row : list.json["items"])
        if (row["plaza"] == "Elgin Plaza 9")
            id = row["id"].get<std::int64_t>();
    ASSERT_GT(id, 0) << list.body;
    const std::string path = "tolls/" + std::to_string(id);
    const Reply record = get(path);
    const Reply accounts = get("toll-providers/list", { { "fields", "id,name" } });
    EXPECT_EQ(record.json["providerId"], idByName(accounts.json["items"], "I-PASS Chicago"))
        << "a toll's provider is a toll account";
    EXPECT_EQ(send("PUT", path, { { "amount", 7.5 } }).status, 200);
    EXPECT_EQ(send("PUT", path, { { "postDate", record.json["postDate"] } }).status, 200);
    // The post date is fixed while the amount stays open, also after this refusal.
    EXPECT_EQ(send("PUT", path, { { "postDate", "2020-01-01T00:00:00Z" } }).status, 409);
    EXPECT_EQ(send("PUT", path, { { "amount", 7.4 } }).status, 200);
}

TEST_F(FleetProviders, AnOldEfsMailboxIsReadOnlyAndRelayNeedsACompany)
{
    const Reply connections = get("fuel-card-providers/list", { { "fields", "id,name" } });
    const std::int64_t old = idByName(connections.json["items"], "EFS Mailbox (old)");
    ASSERT_GT(old, 0) << connections.body;
    EXPECT_EQ(
        send("PUT", "fuel-card-providers/" + std::to_string(old), { { "name", "Renamed" } }).status, 409);
    const Reply accounts = get("express-code-providers/list", { { "fields", "id,name" } });
    const std::int64_t relay = idByName(accounts.json["items"], "Relay Lumper");
    ASSERT_GT(relay, 0) << accounts.body;
    // The company can be neither cleared from a stored Relay account nor left out of a new one,
    // whereas an update that doesn't mention it passes.
    EXPECT_EQ(
        send("PUT", "express-code-providers/" + std::to_string(relay), { { "companyId", nullptr } }).status,
        400);
    EXPECT_EQ(send("POST", "express-code-providers", { { "name", "R" }, { "type", "Relay" } }).status, 400);
    EXPECT_EQ(
        send("PUT", "express-code-providers/" + std::to_string(relay), { { "name", "Relay Lumper" } }).status,
        200);
    // The connection is the service's, through the bulk too.
    for (const char *bulk : { "express-code-providers/bulk", "express-code-providers/bulk?answer=records" }) {
        const Reply sent
            = send("POST", bulk, nlohmann::json::array({ { { "id", relay }, { "loggedIn", true } } }));
        // Unlike the single create of an ELD account, which answers 403, the bulk answers 200
        // here, so the status proves nothing about the field and the stored record is read back.
        EXPECT_EQ(sent.status, 200) << bulk << ": " << sent.body;
        const nlohmann::json stored
            = client()
                  .get("/test/records?tenantId=northwind&path=express-code-providers&id="
                          + std::to_string(relay),
                      {})
                  .json;
        // A missing field reads as null, so absent, null and false pass and a stored true fails.
        EXPECT_NE(stored.value("loggedIn", nlohmann::json()), true) << bulk << ": " << stored.dump();
    }
}

} // namespace
} // namespace localserver::test
