// Members kept inside a record's JSON (an order's tracking settings, a
// provider account's settings) are read by their declared domains: a
// stored value outside its domain reads as absent, and the record stays
// readable and savable; a write of them is checked and stored, never
// dropped. Each member is given odd JSON in turn, in the record as it is
// and in one that holds nothing else.
#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace localserver::test {
namespace {

using StoredJsonWorld = TableWorld<struct StoredJsonTag>;

struct StoredJsonMember
{
    const char *kind;   // the stored collection
    const char *record; // the record, by its key
    const char *field;  // the field of JSON
    std::vector<std::string> members;
    const char *read; // what reads the members ("$id": the record)
};

// clang-format off
const StoredJsonMember storedJsonMembers[] = {
    { "orders", "{orders:orderNumber=NW-1019}", "macropoint",
        { "startTracking", "trackingDuration", "trackingInterval", "orderCreated", "emailTo" },
        "orders/$id/macropoint" },
    { "service-providers", "{service-providers:type=Maps}", "additionalData",
        { "mapsHighwayOnly", "mapsAvoidHighways", "mapsAvoidTolls", "mapsCloseBorders", "mapsRoutingType",
            "mapsProvider" },
        "service-providers/$id" },
    { "load-board-providers", "{load-board-providers:name=Truckstop Main}", "additionalData",
        { "carrierCode", "integrationId" }, "load-board-providers/$id" },
};
// clang-format on

const nlohmann::json storedJsonOdd[] = { "abc", nlohmann::json::array({ 1 }), { { "a", 1 } }, -1, 1.5, true,
    nullptr, 1e300, "", nlohmann::json::array() };

std::string storedJsonAt(std::string text, const std::string &id)
{
    return text.replace(text.find("$id"), 3, id);
}

TEST(StoredJson, AnOddStoredMemberReadsAsAbsentAndTheRecordStaysSavable)
{
    StoredJsonWorld &world = StoredJsonWorld::get();
    for (const StoredJsonMember &m : storedJsonMembers) {
        const std::string id = world.keyed(m.record);
        const nlohmann::json original = world.stored(m.kind, std::stoll(id));
        ASSERT_TRUE(original.is_object()) << m.kind;
        const nlohmann::json held = original.value(m.field, nlohmann::json::object());
        const std::string read = storedJsonAt(m.read, id);
        const std::string record = std::string(m.kind) + "/" + id;
        for (const std::string &member : m.members) {
            for (const nlohmann::json &odd : storedJsonOdd) {
                for (const bool alone : { false, true }) {
                    nlohmann::json value = alone || !held.is_object() ? nlohmann::json::object() : held;
                    value[member] = odd;
                    SCOPED_TRACE(record + " " + m.field + " " + value.dump());
                    ASSERT_EQ(
                        world
                            .hook("POST", "/test/records?tenantId=northwind&path=" + std::string(m.kind),
                                { { "id", std::stoll(id) }, { m.field, value } })
                            .status,
                        201);
                    const Reply answer = world.send(DemoWorld::northwindAdmin, "GET", read);
                    ASSERT_EQ(answer.status, 200) << answer.body.substr(0, 300);
                    // And the record as read is saved back.
                    const Reply saved = world.send(DemoWorld::northwindAdmin, "PUT", record,
                        world.send(DemoWorld::northwindAdmin, "GET", record).body);
                    EXPECT_EQ(saved.status, 200) << saved.body.substr(0, 300);
                }
            }
        }
        ASSERT_EQ(world
                      .hook("POST", "/test/records?tenantId=northwind&path=" + std::string(m.kind),
                          { { "id", std::stoll(id) }, { m.field, held } })
                      .status,
            201);
    }
}

// The tracking settings answer only values of their domains, whatever is stored.
TEST(StoredJson, TrackingSettingsAnswerTheirDomains)
{
    StoredJsonWorld &world = StoredJsonWorld::get();
    const std::string id = world.keyed("{orders:orderNumber=NW-1019}");
    const nlohmann::json held = world.stored("orders", std::stoll(id)).value("macropoint", nlohmann::json());
    ASSERT_EQ(
        world
            .hook("POST", "/test/records?tenantId=northwind&path=orders",
                { { "id", std::stoll(id) },
                    { "macropoint", { { "trackingDuration", "abc" }, { "trackingInterval", { 1 } } } } })
            .status,
        201);
    const Reply answer = world.send(DemoWorld::northwindAdmin, "GET", "orders/" + id + "/macropoint");
    ASSERT_EQ(answer.status, 200) << answer.body.substr(0, 300);
    EXPECT_EQ(answer.json.value("trackingDuration", nlohmann::json()), 0);
    EXPECT_EQ(answer.json.value("trackingInterval", nlohmann::json()), 0);
    EXPECT_EQ(answer.json.value("emailTo", nlohmann::json()), nlohmann::json::array());
    world.hook("POST", "/test/records?tenantId=northwind&path=orders",
        { { "id", std::stoll(id) }, { "macropoint", held } });
}

// A provider account's settings sent whole are checked by their domains
// and stored, never dropped.
TEST(StoredJson, AProviderAccountsSettingsAreCheckedAndStored)
{
    StoredJsonWorld &world = StoredJsonWorld::get();
    const std::string id = world.keyed("{service-providers:type=Maps}");
    const std::string path = "service-providers/" + id;
    const nlohmann::json before
        = world.stored("service-providers", std::stoll(id)).value("additionalData", nlohmann::json());
    for (const nlohmann::json &bad : { nlohmann::json { { "mapsRoutingType", "x" } },
             nlohmann::json { { "mapsHighwayOnly", "yes" } }, nlohmann::json { { "smsSender", "x" } } }) {
        const Reply refused = world.send(
            DemoWorld::northwindAdmin, "PUT", path, nlohmann::json { { "additionalData", bad } }.dump());
        EXPECT_EQ(refused.status, 400) << bad.dump() << " " << refused.body.substr(0, 300);
        EXPECT_NE(refused.message().find("additionalData." + bad.begin().key()), std::string::npos)
            << refused.body;
        EXPECT_EQ(world.stored("service-providers", std::stoll(id)).value("additionalData", nlohmann::json()),
            before);
    }
    const Reply taken = world.send(DemoWorld::northwindAdmin, "PUT", path,
        R"({"additionalData":{"mapsRoutingType":2,"mapsAvoidTolls":true}})");
    ASSERT_EQ(taken.status, 200) << taken.body.substr(0, 300);
    const nlohmann::json after
        = world.stored("service-providers", std::stoll(id)).value("additionalData", nlohmann::json());
    EXPECT_EQ(after.value("mapsRoutingType", nlohmann::json()), 2);
    EXPECT_EQ(after.value("mapsAvoidTolls", nlohmann::json()), true);
}

// A load board account's settings sent whole (a copy of the account as
// read, or its settings alone) are checked by their members and stored, on
// the plain write, its PATCH and the bulk write alike; a member that is no
// setting of the account, or no text, is refused naming it.
TEST(StoredJson, ALoadBoardsSettingsSentWholeAreCheckedAndStored)
{
    StoredJsonWorld &world = StoredJsonWorld::get();
    const std::int64_t id = std::stoll(world.keyed("{load-board-providers:name=Truckstop Main}"));
    const std::string path = "load-board-providers/" + std::to_string(id);
    const auto held
        = [&] { return world.stored("load-board-providers", id).value("additionalData", nlohmann::json()); };
    const auto doors = [&](const nlohmann::json &settings) {
        const nlohmann::json body = { { "additionalData", settings } };
        nlohmann::json item = body;
        item["id"] = id;
        return std::vector<std::pair<std::string, std::pair<std::string, std::string>>> {
            { "PUT", { path, body.dump() } }, { "PATCH", { path, body.dump() } },
            { "POST", { "load-board-providers/bulk", nlohmann::json::array({ item }).dump() } }
        };
    };
    const nlohmann::json before = held();
    for (const nlohmann::json &bad : { nlohmann::json { { "smsSender", "x" } },
             nlohmann::json { { "integrationId", nlohmann::json::array({ 1 }) } },
             nlohmann::json { { "carrierCode", 5 } } }) {
        for (const auto &[method, at] : doors(bad)) {
            const Reply refused = world.send(DemoWorld::northwindAdmin, method, at.first, at.second);
            const std::string what = method + " " + bad.dump();
            EXPECT_EQ(refused.status, 400) << what << ": " << refused.body.substr(0, 300);
            EXPECT_NE(
                refused.message().find("\"additionalData." + bad.begin().key() + "\""), std::string::npos)
                << what << ": " << refused.body;
            EXPECT_EQ(held(), before) << what;
        }
    }
    int n = 0;
    for (const auto &[method, at] : doors({ { "integrationId", "TS-DOOR" } })) {
        // Each door stores its own code.
        const std::string code = "TS-DOOR-" + std::to_string(++n);
        std::string body = at.second;
        body.replace(body.find("TS-DOOR"), 7, code);
        const Reply taken = world.send(DemoWorld::northwindAdmin, method, at.first, body);
        ASSERT_EQ(taken.status, 200) << method << ": " << taken.body.substr(0, 300);
        EXPECT_EQ(held().value("integrationId", nlohmann::json()), code) << method;
        EXPECT_EQ(
            held().value("carrierCode", nlohmann::json()), before.value("carrierCode", nlohmann::json()))
            << method << " kept the member it did not name";
        const Reply read = world.send(DemoWorld::northwindAdmin, "GET", path);
        EXPECT_EQ(read.json["additionalData"].value("integrationId", nlohmann::json()), code) << method;
    }
    // The account as read is saved back unchanged.
    const nlohmann::json now = held();
    const Reply same = world.send(
        DemoWorld::northwindAdmin, "PUT", path, world.send(DemoWorld::northwindAdmin, "GET", path).body);
    EXPECT_EQ(same.status, 200) << same.body.substr(0, 300);
    EXPECT_EQ(held(), now);
    ASSERT_EQ(world
                  .hook("POST", "/test/records?tenantId=northwind&path=load-board-providers",
                      { { "id", id }, { "additionalData", before } })
                  .status,
        201);
}

} // namespace
} // namespace localserver::test
