// A record read is written back unchanged: every demo record of the kinds
// whose pages send their lists beside their fields (a customer's groups and
// sales users, a driver's and a truck's groups), saved as read, keeps every
// stored field, a list it does not hold stays none. And what a save sends
// is stored once or refused: a list of groups holds each group once, a
// channel is named on create as on rename.
#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace localserver::test {
namespace {

using KeptWorld = TableWorld<struct KeptValuesTag>;

// The stamps a save moves whatever it sends.
bool keptValuesStamp(const std::string &field)
{
    return field == "modifiedDate" || field == "modifiedById" || field == "updatedAt";
}

class KeptValues : public ::testing::TestWithParam<const char *>
{
};

TEST_P(KeptValues, EveryRecordSavedAsReadKeepsWhatItHolds)
{
    KeptWorld &world = KeptWorld::get();
    const std::string kind = GetParam();
    const Reply list = world.send(DemoWorld::northwindAdmin, "GET", kind + "/list?limit=1000&fields=id");
    ASSERT_EQ(list.status, 200) << list.body.substr(0, 300);
    const std::vector<nlohmann::json> records = DemoWorld::recordsOf(list.json);
    ASSERT_FALSE(records.empty());
    for (const nlohmann::json &row : records) {
        const std::int64_t id = row.value("id", std::int64_t(0));
        const std::string path = kind + "/" + std::to_string(id);
        SCOPED_TRACE(path);
        const nlohmann::json before = world.stored(kind, id);
        const Reply read = world.send(DemoWorld::northwindAdmin, "GET", path);
        ASSERT_EQ(read.status, 200);
        const Reply saved = world.send(DemoWorld::northwindAdmin, "PUT", path, read.body);
        EXPECT_EQ(saved.status, 200) << saved.body.substr(0, 300);
        const nlohmann::json after = world.stored(kind, id);
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!keptValuesStamp(it.key())) {
                EXPECT_EQ(after.value(it.key(), nlohmann::json()), it.value()) << "." << it.key();
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeptValues,
    ::testing::Values("customers", "drivers", "trucks", "settlements"),
    [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// Two users read one customer and save it one after the other: the
// second's save of what he read is taken, never refused over a field
// neither touched.
TEST(KeptLists, TwoSavesOfOneReadCustomerAreBothTaken)
{
    KeptWorld &world = KeptWorld::get();
    const std::string path = "customers/" + world.keyed("{customers:name=100% Organic Farms}");
    const Reply first = world.send(DemoWorld::northwindAdmin, "GET", path);
    const Reply second = world.send("manager@northwind.example.com", "GET", path);
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(second.status, 200);
    const Reply saved = world.send(DemoWorld::northwindAdmin, "PUT", path, first.body);
    ASSERT_EQ(saved.status, 200) << saved.body.substr(0, 300);
    const Reply again = world.send("manager@northwind.example.com", "PATCH", path, second.body);
    EXPECT_EQ(again.status, 200) << again.body.substr(0, 300);
}

// A time off saved as read by another user keeps who entered it.
TEST(KeptLists, ATimeOffSavedAsReadKeepsWhoEnteredIt)
{
    KeptWorld &world = KeptWorld::get();
    const std::string driver = world.keyed("{drivers:lastName=Lopez}");
    const std::string pto = world.keyed("{drivers/" + driver + "/pto}");
    const std::string path = "drivers/" + driver + "/pto/" + pto;
    const nlohmann::json before = world.stored("drivers/" + driver + "/pto", std::stoll(pto));
    ASSERT_TRUE(before.is_object());
    const Reply read = world.send(DemoWorld::northwindAdmin, "GET", path);
    ASSERT_EQ(read.status, 200) << read.body.substr(0, 300);
    const Reply saved = world.send(DemoWorld::northwindAdmin, "PUT", path, read.body);
    ASSERT_EQ(saved.status, 200) << saved.body.substr(0, 300);
    const nlohmann::json after = world.stored("drivers/" + driver + "/pto", std::stoll(pto));
    for (const char *field : { "userId", "userName", "userType" })
        EXPECT_EQ(after.value(field, nlohmann::json()), before.value(field, nlohmann::json())) << field;
}

// A member a settlement's save does not write is no change as read and
// refused naming it when sent changed; whom a carrier's settlement pays is
// the carrier: another payee is refused naming it. Nothing refused is stored.
TEST(KeptLists, ASettlementsMembersItsSaveDoesNotWriteAreNoChangeAsReadAndRefusedChanged)
{
    KeptWorld &world = KeptWorld::get();
    const Reply list
        = world.send(DemoWorld::northwindAdmin, "GET", "settlements/list?limit=1000&fields=id,carrierId");
    ASSERT_EQ(list.status, 200) << list.body.substr(0, 300);
    std::int64_t id = 0;
    for (const nlohmann::json &row : DemoWorld::recordsOf(list.json))
        if (!id && !row.value("carrierId", nlohmann::json()).is_null())
            id = row.value("id", std::int64_t(0));
    ASSERT_NE(id, 0) << "no carrier's settlement";
    const std::string path = "settlements/" + std::to_string(id);
    const std::string vendor = world.keyed("{vendors}");
    const Reply read = world.send(DemoWorld::northwindAdmin, "GET", path);
    ASSERT_EQ(read.status, 200) << read.body.substr(0, 300);
    const std::string date = read.json.value("date", std::string());
    struct Case
    {
        nlohmann::json body;
        const char *member;
    };
    nlohmann::json asRead = read.json;
    asRead["UserID"] = 4242;
    const Case cases[] = {
        { asRead, "UserID" },
        { { { "date", date }, { "userId", 4242 } }, "userId" },
        { { { "date", date }, { "payToId", std::stoll(vendor) } }, "payToId" },
    };
    for (const Case &c : cases) {
        const nlohmann::json before = world.stored("settlements", id);
        for (const char *method : { "PUT", "PATCH" }) {
            SCOPED_TRACE(std::string(method) + " " + path + " " + c.body.dump().substr(0, 200));
            const Reply reply = world.send(DemoWorld::northwindAdmin, method, path, c.body.dump());
            EXPECT_TRUE(reply.status == 400 || reply.status == 403) << reply.body.substr(0, 300);
            EXPECT_NE(reply.message().find("\"" + std::string(c.member) + "\""), std::string::npos)
                << reply.body;
            EXPECT_EQ(world.stored("settlements", id), before);
        }
    }
    const Reply same = world.send(DemoWorld::northwindAdmin, "PUT", path,
        nlohmann::json { { "date", date }, { "payToId", read.json.value("payToId", nlohmann::json()) } }
            .dump());
    EXPECT_EQ(same.status, 200) << same.body.substr(0, 300);
}

// A list of groups names each group once: three times the same is one.
TEST(KeptLists, AGroupNamedThriceIsStoredOnce)
{
    KeptWorld &world = KeptWorld::get();
    const std::string truck = world.keyed("{trucks:unitNumber=102}");
    const std::string group = world.keyed("{truck-groups}");
    const Reply reply = world.send(DemoWorld::northwindAdmin, "PATCH", "trucks/" + truck,
        R"({"truckGroups":[{"id":)" + group + R"(},{"id":)" + group + R"(},{"id":)" + group + "}]}");
    ASSERT_EQ(reply.status, 200) << reply.body.substr(0, 300);
    EXPECT_EQ(world.stored("trucks", std::stoll(truck)).value("groupIds", nlohmann::json()),
        nlohmann::json::array({ std::stoll(group) }));
}

// A member naming another record than the path's is refused naming it,
// and nothing of the write is stored: a charge's own id, a carrier's charge
// moved to another carrier.
TEST(KeptLists, AMemberNamingAnotherRecordThanThePathIsRefused)
{
    KeptWorld &world = KeptWorld::get();
    const std::string driver = world.keyed("{drivers:lastName=Lopez}");
    const std::string charge = world.keyed("{drivers/" + driver + "/charges}");
    const std::string other = world.keyed("{drivers/" + driver + "/charges}", "id||DESC");
    const std::string carrier = world.keyed("{carriers}");
    const std::string carrierCharge = world.keyed("{carriers/" + carrier + "/charges}");
    const std::string otherCarrier = world.keyed("{carriers}", "id||DESC");
    ASSERT_NE(charge, other);
    ASSERT_NE(carrier, otherCarrier);
    struct Case
    {
        std::string path;
        std::string body;
        std::string stored; // collection of the record the path names
        std::string id;
        const char *member;
    };
    const Case cases[] = {
        { "drivers/" + driver + "/charges/" + charge, R"({"id":)" + other + R"(,"rate":1})",
            "drivers/" + driver + "/charges", charge, "id" },
        { "carriers/" + carrier + "/charges/" + carrierCharge, R"({"carrierId":)" + otherCarrier + "}",
            "carrier-charges", carrierCharge, "carrierId" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path + " " + c.body);
        const nlohmann::json before = world.stored(c.stored, std::stoll(c.id));
        ASSERT_TRUE(before.is_object());
        const Reply reply = world.send(DemoWorld::northwindAdmin, "PATCH", c.path, c.body);
        EXPECT_EQ(reply.status, 400) << reply.body.substr(0, 300);
        EXPECT_NE(reply.message().find("\"" + std::string(c.member) + "\""), std::string::npos) << reply.body;
        EXPECT_EQ(world.stored(c.stored, std::stoll(c.id)), before);
    }
}

// A channel's name may not be blank on create, as on rename; one made
// with no name (as the window makes it) is named by its members.
TEST(KeptLists, AChannelIsNeverNamedBlank)
{
    KeptWorld &world = KeptWorld::get();
    const std::string me = world.keyed("{users:email=admin@northwind.example.com}");
    const Reply blank = world.send(DemoWorld::northwindAdmin, "POST", "chat/channels",
        R"({"type":"Channel","name":"   ","members":[{"userId":)" + me + "}]}");
    EXPECT_EQ(blank.status, 400) << blank.body.substr(0, 300);
    EXPECT_NE(blank.message().find("blank"), std::string::npos) << blank.body;
    const Reply named = world.send(DemoWorld::northwindAdmin, "POST", "chat/channels",
        R"({"type":"Channel","name":"Yard crew","members":[{"userId":)" + me + "}]}");
    EXPECT_EQ(named.status, 201) << named.body.substr(0, 300);
    const Reply unnamed = world.send(DemoWorld::northwindAdmin, "POST", "chat/channels",
        R"({"type":"Channel","name":"","members":[{"userId":)" + me + "}]}");
    EXPECT_EQ(unnamed.status, 201) << unnamed.body.substr(0, 300);
    // Each blank name meets one sentence at both doors, and the channel keeps its name.
    const std::string channel = "chat/channels/" + std::to_string(named.json.value("id", 0));
    for (const char *name : { "   ", "\t", " \n ", "" }) {
        const nlohmann::json given = name;
        std::vector<std::pair<std::string, Reply>> doors;
        if (given != "")
            doors.push_back({ "create",
                world.send(DemoWorld::northwindAdmin, "POST", "chat/channels",
                    nlohmann::json { { "type", "Channel" }, { "name", given },
                        { "members", { { { "userId", std::stoll(me) } } } } }
                        .dump()) });
        doors.push_back({ "rename",
            world.send(
                DemoWorld::northwindAdmin, "PUT", channel, nlohmann::json { { "name", given } }.dump()) });
        for (const auto &[door, reply] : doors) {
            EXPECT_EQ(reply.status, 400) << door << " " << given.dump() << ": " << reply.body.substr(0, 300);
            EXPECT_EQ(reply.message(), "The name of a channel cannot be blank.")
                << door << " " << given.dump();
        }
    }
    const Reply channels = world.send(DemoWorld::northwindAdmin, "GET", "chat/channels");
    bool kept = false;
    for (const nlohmann::json &row : DemoWorld::recordsOf(channels.json))
        kept = kept
            || (row.value("id", 0) == named.json.value("id", 0) && row.value("name", "") == "Yard crew");
    EXPECT_TRUE(kept) << channels.body.substr(0, 300);
}

} // namespace
} // namespace localserver::test
