/*
 * Covers the settings of a tenant and what is made from them: highlights, widgets, map settings
 * and message templates, and also the logs of user actions and of requests. A setting is often
 * written in one place and checked in another, such as the sign-in answer, the event stream or a
 * filled template. The order of steps matters: the last event id is noted before the writes it is
 * to be compared with, and a template default is set only after the texts without it were checked.
 */
#include "RecordTest.h"

#include "demo/DemoCompanySettings.h"
#include "demo/DemoData.h"
#include "packet/PacketCipher.h"

#include <sodium.h>

namespace localserver::test {
namespace {

using Company = RecordTest;

TEST_F(Company, HighlightsAndWidgetsAreListsTheSignInCarriesToo)
{
    const Reply highlights = get("highlights");
    ASSERT_TRUE(highlights.json.is_array()) << highlights.body;
    // The test has to stop here on an empty list, because reading element 0 of an empty const
    // array is undefined in nlohmann.
    ASSERT_FALSE(highlights.json.empty());
    const auto &rule = highlights.json[0];
    for (const char *key : { "name", "warnValue", "earlyWarnValue", "notifyUserTypes", "active",
             "notification", "warnColor", "earlyWarnColor", "failColor" })
        EXPECT_TRUE(rule.contains(key)) << key;
    const Reply widgets = get("widgets");
    // The user types are one text with commas, such as "1,9", and not a JSON array.
    EXPECT_EQ(widgets.json[0]["userTypes"].is_string(), true);

    // A new sign-in, made with nothing written since the two reads, must carry exactly the same
    // lists.
    const Reply login = client().login("admin@northwind.example.com", DemoData::password);
    EXPECT_EQ(login.json["highlights"], highlights.json);
    EXPECT_EQ(login.json["widgets"], widgets.json);
}

// The widgets saved back as Preferences sends them, custom users (0)
// included, are stored as they were; a type past 8 is refused.
TEST_F(Company, WidgetsSaveBackWithEveryUserType)
{
    const Reply widgets = get("widgets");
    ASSERT_TRUE(widgets.json.is_array()) << widgets.body;
    nlohmann::json rows = nlohmann::json::array();
    bool custom = false;
    // Just these three keys are sent back. The comparison after the save then shows that nothing
    // else about the widgets was lost and that no row was added.
    for (const nlohmann::json &widget : widgets.json) {
        rows.push_back({ { "name", widget["name"] }, { "active", widget["active"] },
            { "userTypes", widget["userTypes"] } });
        // rfind with position 0 tests for a prefix: "0,1,2" counts, while "1,0" does not.
        custom = custom || widget["userTypes"].get<std::string>().rfind("0,", 0) == 0;
    }
    EXPECT_TRUE(custom) << "the demo shows custom users a widget";
    const Reply saved = send("POST", "widgets/bulk", rows);
    EXPECT_EQ(saved.status, 200) << saved.body;
    // The raw bodies are compared, which also catches a change in the order of the widgets.
    EXPECT_EQ(get("widgets").body, widgets.body);
    // The 1 is a valid type and the 9 is not, so one bad entry is enough to refuse the whole text.
    const Reply refused = send(
        "POST", "widgets/bulk", nlohmann::json::array({ { { "name", "Orders" }, { "userTypes", "1,9" } } }));
    EXPECT_EQ(refused.status, 400) << refused.body;
    EXPECT_EQ(get("widgets").body, widgets.body);
    // Every door of the setting refuses alike: the bulk's other form and a plain write.
    const nlohmann::json bad = { { "name", "Orders" }, { "userTypes", "1,9" } };
    // Both requests are sent while the list is built, before the first pass of the loop.
    for (const Reply &other : { send("POST", "widgets/bulk?answer=records", nlohmann::json::array({ bad })),
             send("POST", "widgets", bad) }) {
        EXPECT_EQ(other.status, 400) << other.body;
        // A bulk names the item it refuses ("Item 1: ...").
        const std::string message = other.json.value("message", std::string());
        const std::string sentence = "\"9\" is not a user type (0 to 8).";
        // Compares the end of the message, so that the item prefix of a bulk does not matter. The
        // size is tested first because the subtraction is unsigned and would wrap around for a
        // shorter message.
        EXPECT_TRUE(message.size() >= sentence.size()
            && message.compare(message.size() - sentence.size(), sentence.size(), sentence) == 0)
            << other.body;
    }
    // Still the body read at the very start, so none of the three refused writes stored anything.
    EXPECT_EQ(get("widgets").body, widgets.body);
}

TEST_F(Company, ChangesAnnounceThemselves)
{
    // Must be read before the first write, or that write's event could fall before the mark and be
    // missed.
    const std::int64_t after = lastEventId("northwind");
    EXPECT_EQ(send("POST", "highlights", { { "name", "TruckAiDays" }, { "warnValue", "14" } }).status, 201);
    EXPECT_EQ(send("POST", "widgets", { { "name", "Orders" }, { "active", false } }).status, 201);
    EXPECT_EQ(send("PUT", "service-providers/maps", { { "avoidHighways", true } }).status, 200);
    // The wait ends at three events or more, so it cannot hang on when a fourth is already there;
    // the exact count is checked next. The events come in the order of the writes, so index 0
    // belongs to the highlight, 1 to the widget and 2 to the map settings.
    const auto events
        = eventsUntil("northwind", after, [](const nlohmann::json &e) { return e.size() >= 3; });
    ASSERT_EQ(events.size(), 3u) << events.dump();
    EXPECT_EQ(events[0]["action"], 1002);
    EXPECT_EQ(events[1]["action"], 1003);
    EXPECT_EQ(events[2]["action"], 1004);
    EXPECT_EQ(events[2]["data"]["type"], 2);
    EXPECT_EQ(events[2]["data"]["entity"]["distinct"]["avoidHighways"], true);
    // The rule was updated by name, not repeated.
    int truckRules = 0;
    for (const auto &rule : get("highlights").json)
        truckRules += rule["name"] == "TruckAiDays" ? 1 : 0;
    EXPECT_EQ(truckRules, 1);
}

TEST_F(Company, MapSettingsCarryTheKeyOnlyAsAPacket)
{
    const Reply maps = get("service-providers/maps");
    ASSERT_EQ(maps.status, 200);
    EXPECT_EQ(maps.json["provider"], "google");
    const std::string packet = maps.json.value("password", "");
    EXPECT_NE(packet, DemoCompanySettings::mapKey);
    // Base64 packs three bytes into four characters, so a buffer as long as the text is large
    // enough. It is cut to the decoded length afterwards, since the cipher must not see the zero
    // bytes left at the end.
    std::string raw(packet.size(), '\0');
    std::size_t length = 0;
    // Sodium answers 0 on success. With no characters to ignore and no end pointer given, a stray
    // character in the packet makes it fail.
    ASSERT_EQ(sodium_base642bin(reinterpret_cast<unsigned char *>(raw.data()), raw.size(), packet.c_str(),
                  packet.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL),
        0);
    raw.resize(length);
    // The expected key is wrapped in an optional, so a decryption that yields nothing shows up as
    // a plain mismatch.
    EXPECT_EQ(PacketCipher(PacketKey::fromDeployment()).decrypt(raw),
        std::optional<std::string>(DemoCompanySettings::mapKey));
    EXPECT_EQ(get("service-providers/maps", {}, true).json["provider"], "trimble");
}

TEST_F(Company, MessageTemplatesAreFilledFromTheRecord)
{
    // The apostrophe is there on purpose for the check below: the name must reach the message
    // unchanged, not escaped.
    const auto customer = seed("customers", { { { "name", "O'Brien Hauling West" } } })[0];
    const auto order = storeAsService("orders",
        { { { "orderNumber", "T-9" }, { "customerId", customer }, { "pickupCity", "Joliet" },
            { "rate", 1500 } } })[0];
    const std::string path = "orders/" + std::to_string(order) + "/message-template";
    const std::string withPay = get(path, { { "sendPayUnit", "true" } }).json.value("message", "");
    EXPECT_NE(withPay.find("T-9 for O'Brien Hauling West"), std::string::npos) << withPay;
    EXPECT_NE(withPay.find("Pay: 1500."), std::string::npos) << withPay;
    const std::string without = get(path, { { "sendPayUnit", "false" } }).json.value("message", "");
    // Without the flag the label goes too, so no empty "Pay:" is left behind.
    EXPECT_EQ(without.find("Pay:"), std::string::npos) << without;
    EXPECT_EQ(get("orders/999999/message-template").status, 404);

    const auto driver = seed("drivers", { { { "firstName", "Ana" }, { "lastName", "Diaz" } } })[0];
    const auto id = std::to_string(storeAsService("settlements", { { { "date", "2026-12-01" } } })[0]);
    const Reply settlement = get("drivers/" + std::to_string(driver) + "/settlement-message-template/" + id);
    // The name comes from the driver in the path and the number from the settlement, which was
    // stored with a date and no driver.
    EXPECT_EQ(settlement.json["message"], "Ana Diaz, your settlement " + id + " is ready.");
    EXPECT_EQ(get("drivers/" + std::to_string(driver) + "/settlement-message-template/99999").status, 404);
}

// A message takes its main group's template, else the company's default of
// the preferences, else the company's own template record, else the
// built-in text.
TEST_F(Company, MessageTemplatesTakeTheGroupsThenTheDefault)
{
    const auto customer = seed("customers", { { { "name", "Lakeside Foods" } } })[0];
    const auto frozen = seed("order-groups",
        { { { "name", "Frozen" }, { "orderPickupTemplate", "Frozen load {{orderNumber}}" } } })[0];
    // This group has no template of its own, so orders in it fall through to the next source.
    const auto plain = seed("order-groups", { { { "name", "Plain" } } })[0];
    const auto grouped = storeAsService("orders",
        { { { "orderNumber", "G-1" }, { "customerId", customer }, { "orderGroupId", frozen } } })[0];
    const auto ungrouped = storeAsService(
        "orders", { { { "orderNumber", "G-2" }, { "customerId", customer }, { "orderGroupId", plain } } })[0];
    const auto withLoad = storeAsService("orders",
        { { { "orderNumber", "G-3" }, { "loadNumber", "PO-77" }, { "customerId", customer },
            { "orderGroupId", plain } } })[0];
    // An answer without a message gives an empty text, so a failed request shows up as a wrong
    // message.
    const auto orderMessage = [this](std::int64_t id) {
        return get("orders/" + std::to_string(id) + "/message-template").json.value("message", "");
    };
    // A preference is keyed by an object of name and companyId, not by the name alone. The status
    // is returned so that the caller can stop when the default was not stored.
    const auto setDefault = [this](const std::string &name, const std::string &text) {
        return send("POST", "preferences/bulk",
            nlohmann::json::array(
                { { { "key", { { "name", name }, { "companyId", 0 } } }, { "value", text } } }))
            .status;
    };
    // "Frozen load {{orderNumber}}" filled from order G-1. It is checked again once a default
    // exists, to show that the group still comes first.
    EXPECT_EQ(orderMessage(grouped), "Frozen load G-1");
    // The demo company's own "order" template record: an order by its load
    // number, one without a load number by its own.
    EXPECT_NE(orderMessage(withLoad).find("Northwind load PO-77 for Lakeside Foods"), std::string::npos);
    EXPECT_NE(orderMessage(ungrouped).find("Northwind order G-2 for Lakeside Foods"), std::string::npos);
    // From here on the default stands before the company's own template record, so the checks of
    // that record have to come earlier.
    ASSERT_EQ(setDefault("TemplateOrderPickup", "Default load {{orderNumber}}"), 200);
    EXPECT_EQ(orderMessage(ungrouped), "Default load G-2");
    EXPECT_EQ(orderMessage(grouped), "Frozen load G-1");

    // The same order of sources for drivers, where the group is reached through the driver's
    // defaultGroupId. The dotted names in the template pick fields of two different records.
    const auto night = seed("driver-groups",
        { { { "name", "Night" },
            { "settlementMessageTemplate", "{{driver.fullName}}: pay {{settlement.id}}" } } })[0];
    const auto ana = seed(
        "drivers", { { { "firstName", "Ana" }, { "lastName", "Diaz" }, { "defaultGroupId", night } } })[0];
    const auto ben = seed("drivers", { { { "firstName", "Ben" }, { "lastName", "Ode" } } })[0];
    const std::string settlement
        = std::to_string(storeAsService("settlements", { { { "date", "2026-12-01" } } })[0]);
    // One settlement serves both drivers, so the texts differ only by the driver and the template
    // chosen for that driver.
    const auto settlementMessage = [&](std::int64_t driver) {
        return get("drivers/" + std::to_string(driver) + "/settlement-message-template/" + settlement)
            .json.value("message", "");
    };
    EXPECT_EQ(settlementMessage(ana), "Ana Diaz: pay " + settlement);
    // This driver has no group and gets the same sentence as in the test before, until the default
    // is set below.
    EXPECT_EQ(settlementMessage(ben), "Ben Ode, your settlement " + settlement + " is ready.");
    ASSERT_EQ(
        setDefault("TemplateDriverSettlement", "Settlement {{settlement.id}} for {{driver.fullName}}"), 200);
    EXPECT_EQ(settlementMessage(ben), "Settlement " + settlement + " for Ben Ode");
    EXPECT_EQ(settlementMessage(ana), "Ana Diaz: pay " + settlement);
}

TEST_F(Company, ActionsOfUsersAreKept)
{
    const Reply posted
        = send("POST", "main/analytics", { { "actions", { "Orders: open", "Orders: export" } } });
    EXPECT_EQ(posted.status, 200) << posted.body;
    const Reply list = get("main/analytics/list", { { "fields", "userId,action" } });
    // One request with two actions becomes two rows, in the order they were sent.
    EXPECT_EQ(values(list.json["items"], "action"),
        (std::vector<std::string> { "Orders: open", "Orders: export" }));
    // The request named no user, so the id has to come from the sign-in.
    EXPECT_EQ(list.json["items"][0]["userId"], admin.userId);
    EXPECT_EQ(send("POST", "main/analytics", { { "actions", "not a list" } }).status, 400);
}

TEST_F(Company, TheRequestLogShowsNoAnalyticsSecret)
{
    // A bare HTTP client, so this request carries no bearer token.
    httplib::Client http("127.0.0.1", port());
    // The result is true as soon as a response arrives, whatever its status.
    ASSERT_TRUE(http.Post("/mp/collect?measurement_id=G-DEMO000001&api_secret=demo-analytics-secret",
        R"({"client_id":"c1","events":[]})", "application/json"));
    const Reply log = client().get("/test/requests?path=/mp/collect");
    // Proves that the request was logged at all; without this, the missing secret would show
    // nothing.
    ASSERT_EQ(log.json["items"].size(), 1u);
    // Searches the whole raw answer, so the secret may not turn up in any field of the entry.
    EXPECT_EQ(log.body.find("demo-analytics-secret"), std::string::npos) << log.body;
}

} // namespace
} // namespace localserver::test
