// Members kept inside a record's JSON (an order's tracking settings, a
// provider account's settings) are read by their declared domains: a
// stored value outside its domain reads as absent, and the record stays
// readable and savable; a write of them is checked and stored, never
// dropped. Each member is given odd JSON in turn, in the record as it is
// and in one that holds nothing else.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <regex>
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

// Every field of JSON of every kind with doors: its newest record of
// Northwind is given odd JSON there (the whole value odd, each member it
// holds odd, and a member it does not yet hold), and every read and write
// of the record answers without a fault; the record is read and saved as
// read. The record is given back what it held after each value.
using StoredJsonKindsWorld = TableWorld<struct StoredJsonKindsTag>;

// The values a field of JSON is given: odd values whole, and the held
// object with each of its members (and one it does not hold) odd.
std::vector<nlohmann::json> storedJsonOddValues(const nlohmann::json &held)
{
    std::vector<nlohmann::json> values(std::begin(storedJsonOdd), std::end(storedJsonOdd));
    const nlohmann::json object = held.is_object() ? held : nlohmann::json::object();
    std::vector<std::string> members;
    for (const auto &[name, value] : object.items())
        members.push_back(name);
    members.push_back("notYetHeld");
    for (const std::string &member : members)
        for (const nlohmann::json &odd : { nlohmann::json("abc"), nlohmann::json::array({ 1 }),
                 nlohmann::json { { "a", 1 } }, nlohmann::json(-1.5), nlohmann::json(nullptr) }) {
            nlohmann::json value = object;
            value[member] = odd;
            values.push_back(value);
        }
    if (held.is_array())
        for (const nlohmann::json &odd :
            { nlohmann::json("abc"), nlohmann::json(nullptr), nlohmann::json(7) }) {
            nlohmann::json value = held;
            value.push_back(odd);
            values.push_back(value);
        }
    return values;
}

// The odd values of a kind's case that one part takes: every `parts`-th
// from `part`. After each value every route under the record is opened,
// and a kind of many fields has many (the order's case took five minutes
// under the sanitizers whole): a kind runs in a part for each this many of
// its fields.
struct StoredJsonPart
{
    DoorKind kind;
    std::size_t part = 0;
    std::size_t parts = 1;
};

void PrintTo(const StoredJsonPart &part, std::ostream *out)
{
    *out << part.kind.name() << " " << part.part + 1 << "/" << part.parts;
}

constexpr std::size_t storedJsonFieldsPerPart = 50;

std::vector<StoredJsonPart> storedJsonParts()
{
    std::vector<StoredJsonPart> out;
    for (const DoorKind &kind : doorKindsWhere([](const DoorKind &, const RecordKind *described) {
             return described && !described->singleton
                 && std::any_of(described->fields.begin(), described->fields.end(),
                     [](const FieldSpec &field) { return field.type == FieldType::Json; });
         })) {
        const RecordKind *described = describedKindOf(kind);
        const std::size_t parts = std::max<std::size_t>(
            (described->fields.size() + storedJsonFieldsPerPart - 1) / storedJsonFieldsPerPart, 1);
        for (std::size_t part = 0; part < parts; ++part)
            out.push_back({ kind, part, parts });
    }
    return out;
}

class StoredJsonKinds : public ::testing::TestWithParam<StoredJsonPart>
{
};

TEST_P(StoredJsonKinds, OddJsonInAnyMemberLeavesTheRecordReadableAndSavable)
{
    StoredJsonKindsWorld &world = StoredJsonKindsWorld::get();
    const DoorKind &kind = GetParam().kind;
    const KindDoors doors = kindDoors(world.table(), kind);
    const RecordKind *described = doors.described;
    if (!described || described->singleton)
        GTEST_SKIP() << kind.name() << " is no kind of records";
    std::vector<const FieldSpec *> json;
    for (const FieldSpec &field : described->fields)
        if (field.type == FieldType::Json)
            json.push_back(&field);
    if (json.empty())
        GTEST_SKIP() << kind.name() << " holds no JSON";
    const DoorRecord newest = newestRecordOf(world, kind, false);
    if (!newest.id)
        GTEST_SKIP() << kind.name() << ": no record";
    const std::string base = kind.owner.empty() ? kind.kind : kind.owner + "/:id/" + kind.kind;
    const std::string record = newest.collection + "/" + std::to_string(newest.id);
    // Every route under the record with no other id to fill.
    std::vector<std::pair<std::string, std::string>> routes;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        const std::string &shape = entry.shape.shape;
        if (shape.rfind(base + "/:id", 0) != 0)
            continue;
        const std::string rest = shape.substr(base.size() + 4);
        // (A delete is no read nor save of the record.)
        if (entry.shape.method == "DELETE" || rest.find(':') != std::string::npos
            || rest.find_first_of("*()\\[") != std::string::npos)
            continue;
        routes.emplace_back(entry.shape.method, record + rest);
    }
    const nlohmann::json original = world.stored(newest.collection, newest.id);
    ASSERT_TRUE(original.is_object()) << record;
    const std::string hook = "/test/records?tenantId=northwind&path=" + newest.collection;
    // How the record as read saves before any odd value (a record the
    // service alone writes, or one its state locks, saves as it did).
    int asItWas = 0;
    if (doors.change) {
        const Reply read = world.send(DemoWorld::northwindAdmin, "GET", record);
        asItWas = world.send(DemoWorld::northwindAdmin, "PUT", record, read.body).status;
        world.hook("POST", hook, original);
    }
    std::size_t round = 0;
    for (const FieldSpec *field : json) {
        const nlohmann::json held = original.value(field->name, nlohmann::json());
        for (const nlohmann::json &value : storedJsonOddValues(held)) {
            if (round++ % GetParam().parts != GetParam().part)
                continue; // another part's
            SCOPED_TRACE(record + " " + field->name + " " + value.dump().substr(0, 200));
            if (world.hook("POST", hook, { { "id", newest.id }, { field->name, value } }).status != 201)
                continue; // the store keeps no such value there
            const Reply read = world.send(DemoWorld::northwindAdmin, "GET", record);
            ASSERT_EQ(read.status, 200) << read.body.substr(0, 300);
            if (doors.change) {
                const Reply saved = world.send(DemoWorld::northwindAdmin, "PUT", record, read.body);
                EXPECT_EQ(saved.status, asItWas) << saved.body.substr(0, 300);
            }
            for (const auto &[method, path] : routes) {
                const Reply answer
                    = world.send(DemoWorld::northwindAdmin, method, path, method == "GET" ? "" : "{}");
                EXPECT_LT(answer.status, 500) << method << " " << path << ": " << answer.body.substr(0, 300);
            }
            EXPECT_EQ(world.send(DemoWorld::northwindAdmin, "GET", record).status, 200);
            // Back to what it held (a write above may have changed it).
            world.hook("POST", hook, original);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, StoredJsonKinds, ::testing::ValuesIn(storedJsonParts()),
    [](const ::testing::TestParamInfo<StoredJsonPart> &info) {
        const std::string kind = doorKindTestName({ info.param.kind, info.index });
        return info.param.parts == 1
            ? kind
            : kind + "_" + std::to_string(info.param.part + 1) + "of" + std::to_string(info.param.parts);
    });

} // namespace
} // namespace localserver::test
