#include "RecordTest.h"

namespace localserver::test {
namespace {

// The checks of a vehicle inspection's values and of the link of an
// Inbound inspection to its Outbound one, and the signed document.
class VehicleInspections : public RecordTest
{
};

TEST_F(VehicleInspections, ValuesAreChecked)
{
    struct Case
    {
        const char *what;
        nlohmann::json body;
        int status;
    };
    const Case cases[] = {
        { "every key known", { { "type", "Outbound" }, { "fuelGauge", "Half" }, { "defGauge", "Full" },
                                 { "carKeys", 3 }, { "stickerTypes", { 0, 1, 3, 4 } } },
            201 },
        { "no type yet", { { "type", "None" }, { "fuelGauge", nullptr } }, 201 },
        { "a type of another kind", { { "type", "AI" } }, 400 },
        { "a type in other case", { { "type", "outbound" } }, 400 },
        { "a gauge that is no key", { { "fuelGauge", "Empty" } }, 400 },
        { "a gauge as its number", { { "defGauge", 4 } }, 400 },
        { "four keys", { { "carKeys", 4 } }, 400 },
        { "sticker 2", { { "stickerTypes", { 1, 2 } } }, 400 },
        { "stickers as a text", { { "stickerTypes", "1,4" } }, 400 },
    };
    for (const Case &c : cases) {
        const Reply created = send("POST", "vehicle-inspections", c.body);
        EXPECT_EQ(created.status, c.status) << c.what << ": " << created.body;
        if (c.status == 400) {
            EXPECT_TRUE(created.json.contains("message")) << c.what;
        }
    }
}

TEST_F(VehicleInspections, StoredValuesGoBackAsTheyAre)
{
    // Values an older program stored, which no user's write may set now.
    const auto ids = storeAsService(
        "vehicle-inspections", nlohmann::json::array({ { { "type", "Returned" }, { "fuelGauge", "Empty" } } }));
    ASSERT_EQ(ids.size(), 1u);
    const std::string path = "vehicle-inspections/" + std::to_string(ids[0]);
    EXPECT_EQ(send("PUT", path, { { "type", "Returned" }, { "fuelGauge", "Empty" }, { "miles", 5 } }).status, 200);
    EXPECT_EQ(send("PUT", path, { { "type", "Rented" } }).status, 400);
}

TEST_F(VehicleInspections, AnInboundLinksAFreeOutbound)
{
    const std::int64_t outbound = send("POST", "vehicle-inspections", { { "type", "Outbound" } }).json.value("id", 0);
    ASSERT_NE(outbound, 0);
    const Reply first = send("POST", "vehicle-inspections", { { "type", "Inbound" }, { "outboundInspectionId", outbound } });
    ASSERT_EQ(first.status, 201) << first.body;
    const std::int64_t inbound = first.json.value("id", 0);
    // Another inbound may not take it; the one that links it may be saved again.
    EXPECT_EQ(send("POST", "vehicle-inspections", { { "type", "Inbound" }, { "outboundInspectionId", outbound } }).status, 409);
    EXPECT_EQ(send("PUT", "vehicle-inspections/" + std::to_string(inbound), { { "miles", 7 } }).status, 200);
    // An inbound inspection is no outbound one.
    EXPECT_EQ(send("POST", "vehicle-inspections", { { "type", "Inbound" }, { "outboundInspectionId", inbound } }).status, 400);
    // The outbound one names the inbound that links it when asked.
    const Reply read = get("vehicle-inspections/" + std::to_string(outbound), { { "extraData", "true" } });
    EXPECT_EQ(read.json["extraData"]["inboundId"], inbound);
    // The named set no longer lists it.
    const Reply free = get("vehicle-inspections/list",
        { { "fields", "id" }, { "limit", "0" }, { "search", R"({"id":{"$insql":"inboundOutboundFilter"}})" } });
    ASSERT_EQ(free.status, 200) << free.body;
    for (const auto &item : free.json["items"])
        EXPECT_NE(item["id"], outbound);
    EXPECT_EQ(get("vehicle-inspections/list", { { "fields", "id" }, { "search", R"({"id":{"$insql":"orders"}})" } }).status, 400);
}

// The inspection's user picks one of the company's users: the list names the
// staff user record it holds. Grace Kim's record has the id of Otto
// Operator's sign-in account, and she has no sign-in of her own.
TEST_F(VehicleInspections, TheUserIsAStaffUserRecord)
{
    std::int64_t grace = 0;
    const Reply users = get("users/list", { { "limit", "500" } });
    for (const auto &row : users.json["items"])
        if (row.value("name", "") == "Grace Kim")
            grace = row["id"].get<std::int64_t>();
    ASSERT_NE(grace, 0) << users.body;
    for (const std::string path : { "vehicle-inspections", "multipoint-inspections" }) {
        SCOPED_TRACE(path);
        const Reply created = send("POST", path, { { "userId", grace } });
        ASSERT_EQ(created.status, 201) << created.body;
        const Reply list = get(path + "/list", { { "fields", "id,userId,userName" }, { "limit", "500" } });
        bool seen = false;
        for (const auto &row : list.json["items"])
            if (row["id"] == created.json["id"]) {
                seen = true;
                EXPECT_EQ(row["userName"], "Grace Kim");
            }
        EXPECT_TRUE(seen) << list.body;
    }
}

TEST_F(VehicleInspections, TheSignatureMakesASignedDocument)
{
    const std::int64_t id = send("POST", "vehicle-inspections", { { "type", "Outbound" } }).json.value("id", 0);
    ASSERT_NE(id, 0);
    const std::string path = "vehicle-inspections/" + std::to_string(id);
    // A 1 by 1 PNG as the pad hands it on: the text of its data URL.
    const std::string dataUrl = "data:image/png;base64,"
                                "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";
    EXPECT_EQ(sendForm("POST", path + "/generate", { { "file", "not a picture", "signature.png", "image/png" } }).status, 400);
    const Reply signed_ = sendForm("POST", path + "/generate", { { "file", dataUrl, "signature.png", "image/png" } });
    ASSERT_EQ(signed_.status, 200) << signed_.body;
    const Reply files = get(path + "/files/list", { { "fields", "id,name" } });
    ASSERT_EQ(files.json["items"].size(), 1u) << files.body;
    EXPECT_EQ(files.json["items"][0]["name"], "Signed inspection " + std::to_string(id) + ".pdf");
}

} // namespace
} // namespace localserver::test
