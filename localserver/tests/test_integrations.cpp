/*
 * Exercises the partner accounts through the HTTP interface: refused bodies first, then an
 * accepted one, then what the stored account changes elsewhere. EDI partnerships build on a
 * provider and a customer made in the same test, Maps accounts show up under
 * service-providers/maps and in the event stream, and the Macropoint account decides whether an
 * order's tracking path answers. Requests with a trailing true act for Blue Canyon, the others for
 * Northwind. The bulk test repeats some of the single-record rules on the bulk paths.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The company's partner accounts: what EDI providers and partnerships,
// service accounts and API keys must hold, and what the Maps and tracking
// accounts change elsewhere.
class Integrations : public RecordTest
{
protected:
    // Sorting by id makes the choice repeatable. An empty list gives 0, which callers must check
    // before using it as an id.
    std::int64_t firstId(const std::string &path)
    {
        const nlohmann::json items
            = get(path + "/list", { { "fields", "id" }, { "sort", "id||ASC" } }).json["items"];
        return items.empty() ? 0 : items[0]["id"].get<std::int64_t>();
    }
};

TEST_F(Integrations, EdiRecordsAreChecked)
{
    const std::int64_t company = firstId("companies");
    ASSERT_GT(company, 0);
    // A complete body. Each refusal below drops one member from a copy, so a 400 can be put down
    // to that member alone.
    const nlohmann::json provider = { { "name", "Hub" }, { "companyId", company },
        { "url", "https://hub.example.com" }, { "apiKey", "k" } };
    for (const char *missing : { "name", "companyId", "url", "apiKey" }) {
        nlohmann::json body = provider;
        body.erase(missing);
        EXPECT_EQ(send("POST", "edi-providers", body).status, 400) << missing;
    }
    // The untouched body must pass, otherwise the refusals above would prove nothing.
    const Reply hub = send("POST", "edi-providers", provider);
    ASSERT_EQ(hub.status, 201) << hub.body;
    // Differs from the first provider in being inactive, which is what makes a partnership with it
    // fail below.
    const Reply old = send("POST", "edi-providers",
        { { "name", "Old" }, { "companyId", company }, { "url", "u" }, { "apiKey", "k" },
            { "active", false } });
    ASSERT_EQ(old.status, 201) << old.body;
    const std::int64_t customer = seed("customers", { { { "name", "Partner Co" } } })[0];

    const nlohmann::json partnership
        = { { "providerId", hub.json["id"] }, { "customerId", customer }, { "partnershipId", "PARTNER-1" },
              { "updateInterval", "OneDay" }, { "sendUpdatesOnDispatch", false } };
    // Pairs instead of a JSON object because members repeat with different bad values. The
    // partnership id may not be empty, hold a blank or run to 26 characters; the interval must be
    // a known name, not a number; the dispatch switch must be a real boolean.
    const std::vector<std::pair<const char *, nlohmann::json>> refused { { "providerId", old.json["id"] },
        { "providerId", 999999 }, { "customerId", 999999 }, { "partnershipId", "HAS BLANK" },
        { "partnershipId", std::string(26, 'P') }, { "partnershipId", "" }, { "updateInterval", "Weekly" },
        { "updateInterval", 1440 }, { "sendUpdatesOnDispatch", "yes" } };
    for (const auto &[member, value] : refused) {
        nlohmann::json body = partnership;
        body[member] = value;
        EXPECT_EQ(send("POST", "edi-partnerships", body).status, 400) << member << " " << value.dump();
    }
    const Reply stored = send("POST", "edi-partnerships", partnership);
    ASSERT_EQ(stored.status, 201) << stored.body;
    EXPECT_EQ(stored.json["updateInterval"], "OneDay");
    // The upper edge of the length rule: 25 characters pass where 26 were refused. The body holds
    // one member, so an update need not repeat the others.
    EXPECT_EQ(send("PUT", "edi-partnerships/" + std::to_string(stored.json["id"].get<std::int64_t>()),
                  { { "partnershipId", std::string(25, 'P') } })
                  .status,
        200);
}

TEST_F(Integrations, ServiceAccountsAnswerTheirSettingsUnderAdditionalData)
{
    // An unknown account type, routing type or map provider is refused, each with 400.
    EXPECT_EQ(send("POST", "service-providers", { { "type", "Pager" } }).status, 400);
    EXPECT_EQ(
        send("POST", "service-providers", { { "type", "Maps" }, { "routingType", "Scenic" } }).status, 400);
    EXPECT_EQ(send("POST", "service-providers", { { "type", "Maps" }, { "provider", "bing" } }).status, 400);
    const Reply twilio = send("POST", "service-providers",
        { { "type", "Twilio" }, { "login", "SID" }, { "password", "secret" }, { "sandbox", false },
            { "active", true }, { "accountPhone", "+15550001" }, { "accountSid", "AC1" } });
    ASSERT_EQ(twilio.status, 201) << twilio.body;
    // The phone number is sent as accountPhone but answered as phoneNumber. Comparing the whole
    // object also shows that login and password are not repeated in it.
    EXPECT_EQ(twilio.json["additionalData"],
        nlohmann::json({ { "phoneNumber", "+15550001" }, { "accountSid", "AC1" } }));

    // Read before the account is posted. Taken afterwards, it could already include the event the
    // test waits for.
    const std::int64_t before = lastEventId("northwind");
    const Reply maps = send("POST", "service-providers",
        { { "type", "Maps" }, { "password", "map-key" }, { "active", true }, { "avoidTolls", true },
            { "routingType", "Shortest" }, { "provider", "trimble" } });
    ASSERT_EQ(maps.status, 201) << maps.body;
    // The name sent becomes a number under additionalData: Shortest is 1 here, and Fastest is 2 in
    // the bulk test. The service-providers/maps path answers the name again.
    EXPECT_EQ(maps.json["additionalData"]["mapsRoutingType"], 1);
    EXPECT_EQ(maps.json["additionalData"]["mapsAvoidTolls"], true);
    const nlohmann::json current = get("service-providers/maps").json;
    EXPECT_EQ(current["provider"], "trimble");
    EXPECT_EQ(current["routingType"], "Shortest");
    EXPECT_EQ(current["avoidTolls"], true);
    // The map key stays a packet of the shared key.
    EXPECT_NE(current["password"], "map-key");
    const nlohmann::json events
        = eventsUntil("northwind", before, [](const nlohmann::json &e) { return !e.empty(); });
    // back() on an empty array is undefined, so the test must stop here if no event came.
    ASSERT_FALSE(events.empty());
    // Looks at the last event collected, so a further event following the account's own would fail
    // these checks.
    EXPECT_EQ(events.back()["action"], 1004);
    EXPECT_EQ(events.back()["data"]["type"], 2);
    EXPECT_EQ(events.back()["data"]["entity"]["distinct"]["routingType"], "Shortest");
}

TEST_F(Integrations, TheMacropointAccountSwitchesTrackingOfOrders)
{
    // Blue Canyon has no tracking switch of its own, and its dispatcher
    // (no administrator) cannot open an account for it.
    const std::int64_t theirs
        = storeAsService("orders", { { { "orderNumber", "BC-T1" }, { "status", "Assigned" } } }, true)[0];
    const std::string theirTracking = "orders/" + std::to_string(theirs) + "/macropoint";
    EXPECT_EQ(get(theirTracking, {}, true).status, 404);
    const Reply refused = send("POST", "service-providers",
        { { "type", "Macropoint" }, { "login", "bc" }, { "password", "p" }, { "active", true },
            { "partnerMacropointId", "MP-BC" } },
        true);
    EXPECT_EQ(refused.status, 403) << refused.body;
    // Asked again after the 403 to show that the refused account left nothing behind that switches
    // tracking on.
    EXPECT_EQ(get(theirTracking, {}, true).status, 404);

    // Northwind's switch follows its account as the administrator sets it.
    const std::int64_t order
        = storeAsService("orders", { { { "orderNumber", "NW-T1" }, { "status", "Assigned" } } })[0];
    const std::string tracking = "orders/" + std::to_string(order) + "/macropoint";
    // The filter travels as JSON text inside the search parameter, hence the dump().
    const Reply macropoint = get("service-providers/list",
        { { "fields", "id" }, { "search", nlohmann::json { { "type", { { "$eq", "Macropoint" } } } }.dump() } });
    ASSERT_FALSE(macropoint.json["items"].empty()) << macropoint.body;
    const std::string path = "service-providers/" + std::to_string(macropoint.json["items"][0].value("id", 0));
    // Switching the account off first gives a known start: the 404 turning into 200 below can then
    // only follow from the account being active again, as the order itself is not touched.
    ASSERT_EQ(send("PUT", path, { { "active", false } }).status, 200);
    EXPECT_EQ(get(tracking).status, 404);
    const Reply account = send("PUT", path, { { "active", true }, { "partnerMacropointId", "MP-NW" } });
    ASSERT_EQ(account.status, 200) << account.body;
    EXPECT_EQ(account.json["additionalData"]["partnerMacropointId"], "MP-NW");
    EXPECT_EQ(get(tracking).status, 200);
}

TEST_F(Integrations, ApiKeysAreMadeByTheService)
{
    EXPECT_EQ(send("POST", "api-keys", { { "type", "Read" } }).status, 400);
    EXPECT_EQ(send("POST", "api-keys", { { "name", "K" }, { "type", "Admin" } }).status, 400);
    EXPECT_EQ(send("POST", "api-keys", { { "name", "K" }, { "service", "Zapier" } }).status, 400);
    // The key text is the service's: a client's own is refused, not kept.
    const Reply mine = send("POST", "api-keys",
        { { "name", "K" }, { "type", "Write" }, { "service", "IFTTT" }, { "apiKey", "mine" } });
    EXPECT_EQ(mine.status, 403) << mine.body;
    // The wording is compared exactly, so a change to the service's message must be made here too.
    EXPECT_EQ(mine.message(), "The field \"apiKey\" of api-keys is written by the service alone.");
    const Reply made = send(
        "POST", "api-keys", { { "name", "K" }, { "type", "Write" }, { "service", "IFTTT" }, { "active", true } });
    ASSERT_EQ(made.status, 201) << made.body;
    const std::string key = made.json["apiKey"].get<std::string>();
    // A made key is 64 characters of lowercase hexadecimal; find_first_not_of answers npos only
    // when no other character occurs.
    EXPECT_EQ(key.size(), 64u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    const std::string path = "api-keys/" + std::to_string(made.json["id"].get<std::int64_t>());
    // Sending an allowed change along does not help: a different apiKey or a lastUsed value gets
    // the update refused with 403.
    EXPECT_EQ(send("PUT", path, { { "name", "L" }, { "apiKey", "mine" } }).status, 403);
    EXPECT_EQ(send("PUT", path, { { "name", "L" }, { "lastUsed", "2020-01-01T00:00:00Z" } }).status, 403);
    // The key as it was read back is no change.
    const Reply renamed = send("PUT", path, { { "name", "L" }, { "apiKey", key } });
    ASSERT_EQ(renamed.status, 200) << renamed.body;
    EXPECT_EQ(renamed.json["apiKey"], key);
    // Still null, so neither the refused update nor the rename has set it.
    EXPECT_TRUE(renamed.json["lastUsed"].is_null());
    EXPECT_EQ(renamed.json["name"], "L");
}

// The bulk write of an account meets the same rules as its page's save: the
// service makes the API key, names a service mailbox and switches the maps.
TEST_F(Integrations, TheBulkWriteOfAnAccountKeepsTheServicesOwnFields)
{
    // The bulk path refuses a client's own key with the same 403 as the single write.
    EXPECT_EQ(send("POST", "api-keys/bulk", nlohmann::json::array({ { { "name", "Bulk key" }, { "apiKey", "mine" } } }))
                  .status,
        403);
    const std::vector<std::int64_t> keys = seed("api-keys", nlohmann::json::array({ { { "name", "Bulk key" } } }));
    ASSERT_EQ(keys.size(), 1u);
    // The key as stored: a read answers it masked.
    const nlohmann::json key
        = client()
              .get("/test/records?tenantId=northwind&path=api-keys&id=" + std::to_string(keys[0]), {})
              .json;
    ASSERT_TRUE(key["apiKey"].is_string()) << key.dump();
    EXPECT_EQ(key["apiKey"].get<std::string>().size(), 64u) << key.dump();
    EXPECT_NE(key["apiKey"], "mine");

    // Login and password are sent on purpose, to show that the service does not keep them for this
    // provider.
    const std::vector<std::int64_t> cards = seed("fuel-card-providers",
        nlohmann::json::array({ { { "name", "Bulk TCS" }, { "provider", "TcsIMAP" }, { "type", "Default" },
            { "login", "someone@example.com" }, { "password", "theirs" } } }));
    ASSERT_EQ(cards.size(), 1u);
    const nlohmann::json card = get("fuel-card-providers/" + std::to_string(cards[0])).json;
    // The mailbox name contains the record's id, for example northwind-7@ for id 7, so the
    // expected value can only be built once the record exists.
    EXPECT_EQ(card["login"], "northwind-" + std::to_string(cards[0]) + "@fuelcards.example.com");
    // No password may be left, whether that is answered as null or as an empty string.
    EXPECT_TRUE(card["password"].is_null() || card["password"] == "") << card.dump();

    // With answer=records the reply holds the stored records, which lets the test read
    // additionalData without another request.
    const Reply maps = send("POST", "service-providers/bulk?answer=records",
        nlohmann::json::array({ { { "type", "Maps" }, { "password", "bulk-key" }, { "active", true },
            { "routingType", "Fastest" }, { "avoidHighways", true } } }));
    ASSERT_EQ(maps.status, 200) << maps.body;
    // The array check matters because size() of an object counts its members, so a single-member
    // object would pass as one record.
    ASSERT_TRUE(maps.json.is_array() && maps.json.size() == 1u) << maps.body;
    EXPECT_EQ(maps.json[0]["additionalData"]["mapsRoutingType"], 2);
    // The account written in bulk must also become the one in force, as after a single save.
    const nlohmann::json current = get("service-providers/maps").json;
    EXPECT_EQ(current["routingType"], "Fastest");
    EXPECT_EQ(current["avoidHighways"], true);
}

} // namespace
} // namespace localserver::test
