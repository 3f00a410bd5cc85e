/*
 * Sends real requests to the service and checks what comes back: the status, single JSON fields
 * and, where a secret could turn up anywhere, the raw body text. Two tables drive the list checks,
 * one pairing each path with its credential fields, the other holding the texts to search for.
 * Calls through get and send use the fixture's own sign-in, while sendAs carries another user's
 * token, so one record can be read as two users and compared. The save tests write first and read
 * back afterwards, so their steps depend on order.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Stored passwords, keys and tokens of the company's accounts at outside
// services: lists tell only that one is stored, a record read carries it only
// to an administrator (who edits the accounts), a save that sends the marker
// back keeps it, and no filter or sort can ask about it.
class Credentials_ : public RecordTest
{
protected:
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nullptr)
    {
        // A null body goes out as an empty string, because dump() would turn it into the four
        // letters "null".
        return client().send(method, path, body.is_null() ? std::string() : body.dump(), TestClient::bearer(who));
    }
};

struct ProviderList
{
    // The collection's path without a slash at either end, since the test appends "/list",
    // "/list/search" or nothing.
    const char *path;
    // Field names as they stand in the JSON rows; each is checked in the plain rows and then
    // requested by name.
    std::vector<const char *> credentials;
};

// A kind is covered by the list test only if it has a row here.
const ProviderList providerLists[] = {
    { "service-providers", { "password" } },
    { "eld-providers", { "apiKey", "password" } },
    { "factoring-providers", { "accessKey", "password" } },
    { "load-board-providers", { "clientSecret" } },
    { "api-keys", { "apiKey" } },
    { "toll-providers", { "apiKey", "password" } },
    { "express-code-providers", { "password" } },
    { "edi-providers", { "apiKey" } },
    { "fuel-card-providers", { "password" } },
    { "email-smtp-providers", { "emailSmtpPassword" } },
};

// The demo's own secrets: none may appear in any list answer.
const char *const demoSecrets[] = { "mp-demo-pass", "twilio-demo-secret", "driveroo-demo", "fk-demo-key",
    "nw-edi-hub-4417", "5d0b3a91c7e24f68a1d9e0b7c4f2a6e83b1d5c9f0e7a2b4d6c8e1f3a5b7d9c0e", "Dat#2026",
    "demo-map-key" };

TEST_F(Credentials_, ListsAnswerAMarkerWhereACredentialIsStored)
{
    for (const ProviderList &list : providerLists) {
        for (const char *suffix : { "/list", "/list/search", "" }) {
            const Reply reply = get(std::string(list.path) + suffix, { { "limit", "100" } });
            ASSERT_EQ(reply.status, 200) << list.path << suffix << ": " << reply.body;
            // The search runs over the whole body, so a secret is found even when nested or under
            // a field the table does not name.
            for (const char *secret : demoSecrets)
                EXPECT_EQ(reply.body.find(secret), std::string::npos) << list.path << suffix << " holds " << secret;
            // An answer may be a bare array or an object with its rows under "items"; both are
            // reduced to the rows.
            const nlohmann::json items = reply.json.is_array() ? reply.json : reply.json["items"];
            for (const auto &item : items)
                for (const char *field : list.credentials)
                    if (item.contains(field)) {
                        // Only null or the marker passes. An empty string fails too, as does any
                        // part of the stored value.
                        EXPECT_TRUE(item[field].is_null() || item[field] == "********")
                            << list.path << suffix << " " << field << ": " << item[field].dump();
                    }
        }
        // Asked by name too.
        for (const char *field : list.credentials) {
            const Reply named = get(std::string(list.path) + "/list", { { "fields", std::string("id,") + field } });
            ASSERT_EQ(named.status, 200) << list.path << " " << field << ": " << named.body;
            // The key is read without contains() here, so each row must carry the requested field,
            // as null where nothing is stored.
            for (const auto &item : named.json["items"])
                EXPECT_TRUE(item[field].is_null() || item[field] == "********") << list.path << " " << field;
        }
    }
    // Through a relation of another kind as well.
    const Reply partnerships = get("edi-partnerships/list", { { "fields", "id,provider.apiKey" } });
    ASSERT_EQ(partnerships.status, 200) << partnerships.body;
    EXPECT_EQ(partnerships.body.find("nw-edi-hub-4417"), std::string::npos);
}

TEST_F(Credentials_, NoFilterOrSortAsksAboutACredential)
{
    // A prefix, the exact stored value and a fragment. Even an empty or a filled result would tell
    // whether the guess holds, so the right guess gets the same 400 as the others.
    const nlohmann::json guesses[] = { { { "password", { { "$starts", "mp" } } } },
        { { "password", { { "$eq", "mp-demo-pass" } } } }, { { "password", { { "$cont", "demo" } } } } };
    for (const nlohmann::json &guess : guesses)
        EXPECT_EQ(get("service-providers/list", { { "search", guess.dump() } }).status, 400) << guess.dump();
    // Sorting would reveal how the stored keys compare with each other, so it is refused as well.
    EXPECT_EQ(get("edi-providers/list", { { "sort", "apiKey||ASC" } }).status, 400);
}

TEST_F(Credentials_, RecordReadsCarryThemOnlyToAdministrators)
{
    const std::int64_t macropoint = idOf("service-providers", "type", "Macropoint");
    const std::string path = "service-providers/" + std::to_string(macropoint);
    EXPECT_EQ(get(path).json.value("password", ""), "mp-demo-pass");

    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    const Reply asCoordinator = sendAs(coordinator, "GET", path);
    ASSERT_EQ(asCoordinator.status, 200) << asCoordinator.body;
    // The marker itself is expected: a missing field would read as the empty default and fail.
    EXPECT_EQ(asCoordinator.json.value("password", ""), "********");
    // The account's login is the administrator's too.
    EXPECT_FALSE(asCoordinator.json.contains("login")) << asCoordinator.body;

    const std::int64_t hub = idOf("edi-providers", "name", "Northwind EDI Hub");
    const Reply ediAsCoordinator = sendAs(coordinator, "GET", "edi-providers/" + std::to_string(hub));
    EXPECT_EQ(ediAsCoordinator.body.find("nw-edi-hub-4417"), std::string::npos) << ediAsCoordinator.body;

    // Every program draws its maps with the company's key: that read keeps it.
    const Reply maps = sendAs(coordinator, "GET", "service-providers/maps");
    ASSERT_EQ(maps.status, 200) << maps.body;
    // Two checks are needed: this one rules out a missing or empty key, the next one a masked key.
    EXPECT_NE(maps.json.value("password", ""), "");
    EXPECT_NE(maps.json.value("password", ""), "********");
}

TEST_F(Credentials_, ASaveThatSendsTheMarkerBackKeepsTheStoredValue)
{
    const std::int64_t macropoint = idOf("service-providers", "type", "Macropoint");
    const std::string path = "service-providers/" + std::to_string(macropoint);
    // The login changes in the same body as the marker, which shows that the save was applied and
    // not skipped as a whole.
    const Reply saved = send("PUT", path, { { "login", "northwind-mp2" }, { "password", "********" } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    const Reply read = get(path);
    EXPECT_EQ(read.json.value("login", ""), "northwind-mp2");
    EXPECT_EQ(read.json.value("password", ""), "mp-demo-pass");

    // Any text but the marker replaces the password. This comes last because it overwrites the
    // value compared above.
    const Reply changed = send("PUT", path, { { "password", "new-pass" } });
    ASSERT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(get(path).json.value("password", ""), "new-pass");
}

TEST_F(Credentials_, TheChangeLogKeepsNoGuardedValue)
{
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const std::string path = "drivers/" + std::to_string(maria);
    // Two saves are needed: the first plants a known number, so that the second has one to record
    // as its earlier state and another as its later state.
    const Reply saved = send("PUT", path, { { "ssn", "123-45-6789" } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    const Reply again = send("PUT", path, { { "ssn", "987-65-4321" }, { "comments", "SSN corrected" } });
    ASSERT_EQ(again.status, 200) << again.body;

    // Newest entries come first, so the two saves just made fall within the 20 rows.
    const Reply log = get("changes-logs/list",
        { { "fields", "id,TableName,RecordID,stateBefore,stateAfter" }, { "sort", "id||DESC" }, { "limit", "20" } });
    ASSERT_EQ(log.status, 200) << log.body;
    bool found = false;
    for (const auto &entry : log.json["items"]) {
        // A state that is not a string, such as null, is read as empty text, since
        // get<std::string>() would throw on it.
        const std::string before = entry["stateBefore"].is_string() ? entry["stateBefore"].get<std::string>() : "";
        const std::string after = entry["stateAfter"].is_string() ? entry["stateAfter"].get<std::string>() : "";
        EXPECT_EQ(before.find("123-45-6789"), std::string::npos) << before;
        EXPECT_EQ(after.find("123-45-6789"), std::string::npos) << after;
        EXPECT_EQ(after.find("987-65-4321"), std::string::npos) << after;
        // The comment text singles out the second save among the entries of this driver; the first
        // save sent no comment.
        if (entry["TableName"] == "drivers" && entry["RecordID"] == maria
            && after.find("comments=SSN corrected") != std::string::npos) {
            found = true;
            // The field must still be listed with the marker, so the log shows that it was written
            // without showing its value.
            EXPECT_NE(after.find("ssn=********"), std::string::npos) << after;
        }
    }
    // Without this, an empty list would pass, as the loop would check nothing.
    EXPECT_TRUE(found) << log.body;

}

} // namespace
} // namespace localserver::test
