/*
 * Exercises, over the service's HTTP API, what a driver's page reads: hours of service by truck, a
 * truck group's highlight preset, and demo records with no driver. Records are found by a field's
 * value through idWhere, so the tests depend on the demo data's names and not on its ids. The
 * preset test also signs in as another company's administrator, to get a preset that is real but
 * foreign to the group.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class DriverPage : public RecordTest
{
protected:
    // Gives the first matching row's id, or 0 when nothing matches, so a caller that needs the
    // record has to check for 0 itself.
    std::int64_t idWhere(const std::string &path, const std::string &field, const std::string &value)
    {
        // The filter is sent as JSON text: for truck 101 it is {"unitNumber":{"$eq":"101"}}.
        const Reply list = get(
            path + "/list", { { "search", nlohmann::json({ { field, { { "$eq", value } } } }).dump() } });
        EXPECT_EQ(list.status, 200) << list.body;
        const auto &rows = list.json["items"];
        return rows.empty() ? 0 : rows[0]["id"].get<std::int64_t>();
    }
};

TEST_F(DriverPage, HoursOfServiceOfTruck101AndNoneForOthers)
{
    const std::int64_t t101 = idWhere("trucks", "unitNumber", "101");
    ASSERT_GT(t101, 0);
    const Reply reply = get("eld-providers/hos-status", { { "truckId", std::to_string(t101) } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["eldProvider"], "Samsara");
    EXPECT_EQ(reply.json["driverEld"], "sam-maria-lopez");
    EXPECT_EQ(reply.json["status"], "Off Duty");
    // Times are in seconds: 11 hours of driving is 39600, and the 8 hours before a break is 28800.
    EXPECT_EQ(reply.json["driveTime"], 11 * 3600);
    EXPECT_EQ(reply.json["breakTime"], 8 * 3600);
    // Where its page says it stands.
    EXPECT_EQ(reply.json["location"], "Chicago Cross-Dock, 2200 S Halsted St, Chicago, IL 60608");

    const std::int64_t t102 = idWhere("trucks", "unitNumber", "102");
    const Reply other = get("eld-providers/hos-status", { { "truckId", std::to_string(t102) } });
    ASSERT_EQ(other.status, 200) << other.body;
    // The keys have to be absent; a null status would still count as contained and fail here.
    EXPECT_FALSE(other.json.contains("status")) << other.body;
    EXPECT_FALSE(other.json.contains("driveTime")) << other.body;
    EXPECT_EQ(get("eld-providers/hos-status", { { "truckId", "one" } }).status, 400);
}

TEST_F(DriverPage, ATruckGroupCarriesAPresetOfItsCompany)
{
    const Reply sets = get("highlight-sets/list");
    ASSERT_EQ(sets.status, 200) << sets.body;
    const auto names = values(sets.json["items"], "name");
    ASSERT_EQ(names, (std::vector<std::string> { "Night watch", "Reefer alerts" }));
    const std::int64_t preset = idWhere("highlight-sets", "name", "Reefer alerts");
    const std::int64_t reefers = idWhere("truck-groups", "name", "Reefers");
    // The group holds the preset's id as text, while the preset's own id is a number, hence the
    // to_string on the expected side.
    EXPECT_EQ(get("truck-groups/" + std::to_string(reefers)).json["highlightSetId"],
        std::to_string(idWhere("highlight-sets", "name", "Night watch")));

    const Reply created = send("POST", "truck-groups",
        { { "name", "Tankers" }, { "color", "#123456" }, { "highlightSetId", std::to_string(preset) } });
    ASSERT_EQ(created.status, 201) << created.body;
    const std::string id = std::to_string(created.json["id"].get<std::int64_t>());
    EXPECT_EQ(get("truck-groups/" + id).json["highlightSetId"], std::to_string(preset));
    // The default preset is empty text; an unknown one, another company's or
    // a malformed one is refused and changes nothing.
    ASSERT_EQ(send("PUT", "truck-groups/" + id, { { "highlightSetId", "" } }).status, 200);
    EXPECT_EQ(get("truck-groups/" + id).json["highlightSetId"], "");
    // Blue Canyon's own preset, made by its administrator in Preferences.
    const Credentials bianca = client().signIn("admin@bluecanyon.example.com");
    // Sent through the client with her token, so that the preset is stored under her sign-in and
    // not the fixture's.
    const Reply desert
        = client().send("POST", "highlight-sets", R"({"name":"Desert"})", TestClient::bearer(bianca));
    ASSERT_EQ(desert.status, 201) << desert.body;
    const std::int64_t foreign = desert.json["id"];
    // Wrapping each value as JSON keeps its type, so the last case sends a real boolean where text
    // is expected.
    for (const nlohmann::json &bad : { nlohmann::json("999999"), nlohmann::json(std::to_string(foreign)),
             nlohmann::json("x1"), nlohmann::json(true) }) {
        const Reply refused = send("PUT", "truck-groups/" + id, { { "highlightSetId", bad } });
        EXPECT_EQ(refused.status, 400) << bad.dump() << " " << refused.body;
    }
    // The preset was cleared before the loop, so a refused value that was stored anyway would show
    // here.
    EXPECT_EQ(get("truck-groups/" + id).json["highlightSetId"], "");
}

TEST_F(DriverPage, DemoRecordsOfTheDriverPage)
{
    const std::int64_t samuel = idWhere("drivers", "lastName", "Reed");
    // A missing or null advance would not equal false, so the field itself must be present.
    EXPECT_EQ(get("drivers/" + std::to_string(samuel)).json["advance"], false);
    // Records no driver holds, for the pickers.
    for (const char *path : { "fuel-card-transactions", "tolls", "inspections" }) {
        const Reply list
            = get(std::string(path) + "/list", { { "search", R"({"driverId":{"$isnull":true}})" } });
        ASSERT_EQ(list.status, 200) << path << list.body;
        EXPECT_GE(list.json["items"].size(), 2u) << path;
    }
}

} // namespace
} // namespace localserver::test
