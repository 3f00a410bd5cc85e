/*
 * Sends postings to the load-boards/truck endpoints and reads the truck back to see what its
 * postingData keeps. One helper builds a posting the board accepts, which the tests send whole or
 * spoil in one place; another builds the short request that get, refresh and delete share.
 * Failures come on two levels: a faulty request is answered 400 with a message, while the board's
 * own refusal is a 200 with an errors list. A 200 alone therefore does not prove that anything was
 * posted.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// A truck's availability on the stand-in DAT board: the defaults of a new
// posting, the board's refusals, a posting's life from post to delete, and
// truck 104's demo posting.
class TruckPosting : public RecordTest
{
protected:
    std::int64_t truck(const std::string &unit) { return idOf("trucks", "unitNumber", unit); }
    // The company posted for must have DAT; NW Dedicated, used in the refusals below, has not and
    // gets a 400.
    std::int64_t freightLines() { return idOf("companies", "name", "Northwind Freight Lines"); }

    // Builds a posting that passes as it stands. The dates lie in 2099 so that it is not refused
    // as past, and equipment, length and weight equal what posting-info gives for truck 101.
    nlohmann::json body(std::int64_t truckId)
    {
        return { { "companyId", freightLines() }, { "truckId", truckId }, { "equipmentType", "R" },
            { "referenceId", "101" }, { "ltl", false }, { "length", 53 }, { "weight", 44000 },
            { "comments", "" }, { "minRatePerMile", 2.1 }, { "contactType", "Phone" },
            { "exposure",
                { { "earliestAvailability", "2099-12-30" }, { "latestAvailability", "2099-12-31" } } },
            { "origin", { { "city", "Chicago" }, { "state", "IL" }, { "zip", "60607" } } },
            { "destination",
                { { "type", "Place" },
                    { "placeInfo", { { "city", "Dallas" }, { "state", "TX" }, { "zip", "75201" } } } } } };
    }
    // The request carries one object under "ids", whereas the answer to a post carries a list
    // under the same key.
    static nlohmann::json ids(const std::string &postingId, const std::string &provider = "dat")
    {
        return { { "ids", { { "postingId", postingId }, { "provider", provider } } } };
    }
};

TEST_F(TruckPosting, PostingInfoOfTheTrucksTrailer)
{
    const Reply info = get("trucks/" + std::to_string(truck("101")) + "/posting-info");
    ASSERT_EQ(info.status, 200) << info.body;
    EXPECT_EQ(info.json["equipmentType"], "R");
    EXPECT_EQ(info.json["length"], 53); // feet inside
    EXPECT_EQ(info.json["weight"], 44000);
    EXPECT_EQ(info.json["referenceId"], "101");
    // Truck 104 has no trailer to take defaults from: the answer is still 200, with an empty text
    // and zeros.
    const Reply bare = get("trucks/" + std::to_string(truck("104")) + "/posting-info");
    ASSERT_EQ(bare.status, 200);
    EXPECT_EQ(bare.json["equipmentType"], "");
    EXPECT_EQ(bare.json["length"], 0);
    EXPECT_EQ(bare.json["weight"], 0);
    // The id is looked up as the other company but asked for as our own, so the truck is not
    // found.
    const std::int64_t blueTruck = idOf("trucks", "unitNumber", "701", true);
    EXPECT_EQ(get("trucks/" + std::to_string(blueTruck) + "/posting-info").status, 404);
}

TEST_F(TruckPosting, RefusalsAndBadRequests)
{
    const std::int64_t t101 = truck("101");
    // Each call starts from a fresh good posting and spoils one thing in it, so a refusal can have
    // just that one cause.
    const auto with = [&](const std::function<void(nlohmann::json &)> &change) {
        nlohmann::json b = body(t101);
        change(b);
        return b;
    };
    // A row with status 200 must carry a refusal text, because the loop passes it to find; a 400
    // row may leave it null, as the loop moves on before that.
    struct Case
    {
        const char *name;
        nlohmann::json body;
        int status;
        const char *refusal; // a part of the board's message; null: no refusal
    };
    // The first four rows are faults of the request and get a 400; the others are well formed and
    // turned down by the board. Contact types are matched with their case, so "phone" fails where
    // "Phone" passes. In the Chicago row, 03:00 UTC is 21:00 or 22:00 of the day before there,
    // depending on summer time.
    const Case cases[] = {
        { "unknown company", with([](auto &b) { b["companyId"] = 99999; }), 400, nullptr },
        { "unknown truck", with([](auto &b) { b["truckId"] = 99999; }), 400, nullptr },
        { "a company without DAT",
            with([&](auto &b) { b["companyId"] = idOf("companies", "name", "NW Dedicated"); }), 400,
            nullptr },
        { "contact no key", with([](auto &b) { b["contactType"] = "phone"; }), 400, nullptr },
        { "length 0", with([](auto &b) { b["length"] = 0; }), 200, "length" },
        { "length 200", with([](auto &b) { b["length"] = 200; }), 200, "length" },
        { "weight 0", with([](auto &b) { b["weight"] = 0; }), 200, "weight" },
        { "71 characters", with([](auto &b) { b["comments"] = std::string(71, 'x'); }), 200, "comments" },
        { "ends yesterday", with([](auto &b) { b["exposure"]["latestAvailability"] = "2000-01-01"; }), 200,
            "past" },
        // 03:00 UTC today is last evening in Chicago: the company's day is past.
        { "ended last evening in Chicago",
            with([&](auto &b) { b["exposure"]["latestAvailability"] = client().day(0) + "T03:00:00Z"; }), 200,
            "past" },
        { "unknown origin", with([](auto &b) { b["origin"]["zip"] = "00001"; }), 200, "origin" },
        { "place without zip", with([](auto &b) { b["destination"]["placeInfo"].erase("zip"); }), 200,
            "place" },
        { "area without states", with([](auto &b) {
             // The whole destination is replaced, so no placeInfo is left over, and the list of
             // states is there but empty.
             b["destination"]
                 = { { "type", "Area" }, { "areaInfo", { { "states", nlohmann::json::array() } } } };
         }),
            200, "area" },
    };
    for (const Case &k : cases) {
        const Reply reply = client().post("load-boards/truck/post", k.body, TestClient::bearer(admin));
        EXPECT_EQ(reply.status, k.status) << k.name << ": " << reply.body;
        // A 400 has a message but is not checked for an errors list, so the row ends here.
        if (k.status == 400) {
            EXPECT_FALSE(reply.message().empty()) << k.name;
            continue;
        }
        // Has to be an ASSERT, since the next lines read element 0 of a constant list, which must
        // exist.
        ASSERT_EQ(reply.json["errors"].size(), 1u) << k.name << ": " << reply.body;
        EXPECT_EQ(reply.json["errors"][0]["provider"], "dat");
        EXPECT_NE(reply.json["errors"][0]["message"].get<std::string>().find(k.refusal), std::string::npos)
            << k.name;
        // A refused posting has no ids key at all, not an empty list.
        EXPECT_FALSE(reply.json.contains("ids")) << k.name;
    }
    // None of the refused rows may leave a posting behind. The null default has size 0, so a
    // missing key and an empty list both pass.
    EXPECT_EQ(get("trucks/" + std::to_string(t101)).json.value("postingData", nlohmann::json()).size(), 0u);
}

// A destination area's states are texts: any other value is refused naming
// it, and the truck keeps no posting.
TEST_F(TruckPosting, AnAreasStatesAreTextsOrNothingIsPosted)
{
    const std::int64_t t101 = truck("101");
    // In turn: a number, a null behind a good text, an object, a bare text in place of the list,
    // and a list of 101 texts.
    const nlohmann::json bads[] = { nlohmann::json::array({ 5 }), nlohmann::json::array({ "TX", nullptr }),
        nlohmann::json::array({ { { "state", "TX" } } }), "TX",
        nlohmann::json(std::vector<std::string>(101, "TX")) };
    for (const nlohmann::json &states : bads) {
        nlohmann::json sent = body(t101);
        sent["destination"] = { { "type", "Area" }, { "areaInfo", { { "states", states } } } };
        const Reply reply = client().post("load-boards/truck/post", sent, TestClient::bearer(admin));
        // Either status will do, but the message must name the full path of the field. The value
        // is cut to 40 characters so that the long list does not flood the output.
        EXPECT_TRUE(reply.status == 400 || reply.status == 413)
            << states.dump().substr(0, 40) << ": " << reply.body;
        EXPECT_NE(reply.message().find("destination.areaInfo.states"), std::string::npos)
            << states.dump().substr(0, 40) << ": " << reply.message();
    }
    EXPECT_EQ(get("trucks/" + std::to_string(t101)).json.value("postingData", nlohmann::json()).size(), 0u);
    nlohmann::json sent = body(t101);
    // The inner braces become a JSON array, as their elements are texts and not key and value
    // pairs.
    sent["destination"] = { { "type", "Area" }, { "areaInfo", { { "states", { "TX", "OK" } } } } };
    const Reply posted = client().post("load-boards/truck/post", sent, TestClient::bearer(admin));
    ASSERT_EQ(posted.status, 200) << posted.body;
    EXPECT_EQ(
        get("trucks/" + std::to_string(t101)).json["postingData"][0]["destination"]["areaInfo"]["states"],
        nlohmann::json({ "TX", "OK" }));
}

// One posting goes through all the steps, so their order counts: each relies on the id from the
// first, and the delete comes last.
TEST_F(TruckPosting, PostGetUpdateRefreshDelete)
{
    const std::int64_t t101 = truck("101");
    const Reply posted = client().post("load-boards/truck/post", body(t101), TestClient::bearer(admin));
    ASSERT_EQ(posted.status, 200) << posted.body;
    ASSERT_TRUE(posted.json["errors"].empty()) << posted.body;
    const std::string id = posted.json["ids"][0]["postingId"];
    // The id starts with the board and the truck's unit number; rfind from position 0 tests for a
    // prefix.
    EXPECT_EQ(id.rfind("DAT-101-", 0), 0u) << id;
    const nlohmann::json kept = get("trucks/" + std::to_string(t101)).json["postingData"];
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["provider"], "dat");
    EXPECT_EQ(kept[0]["postingId"], id);
    // The posting did not send isExposed: it is true unless told otherwise.
    EXPECT_EQ(kept[0]["isExposed"], true);

    // The provider is read without regard to case.
    const Reply got = client().post("load-boards/truck/get", ids(id, "DAT"), TestClient::bearer(admin));
    ASSERT_EQ(got.status, 200);
    const nlohmann::json data = got.json["postedTrucks"][0]["postedTruckData"];
    EXPECT_EQ(data["equipmentType"], "R");
    EXPECT_EQ(data["destination"]["type"], "Place");
    EXPECT_EQ(data["destination"]["placeInfo"]["zip"], "75201");
    EXPECT_EQ(data["origin"]["city"], "Chicago");
    EXPECT_FALSE(data["createdDate"].get<std::string>().empty());

    // The clock has to move before the refresh; otherwise both updatedDate values could be the
    // same and the comparison below would fail.
    client().advanceClock(120);
    const Reply refreshed = client().post("load-boards/truck/refresh", ids(id), TestClient::bearer(admin));
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_NE(refreshed.json["postedTrucks"][0]["postedTruckData"]["updatedDate"], data["updatedDate"]);

    // Kept changeable because the same request is sent again below with a bad length.
    nlohmann::json change = {
        { "companyId", freightLines() },
        { "updatingTruck",
            { { "postingId", id }, { "provider", "dat" },
                { "updatingTruckData",
                    { { "ltl", true }, { "length", 48 }, { "weight", 40000 }, { "comments", "Call first" },
                        { "minRatePerMile", 2.5 }, { "contactType", "Email" }, { "isExposed", false } } } } }
    };
    const Reply updated = client().post("load-boards/truck/update", change, TestClient::bearer(admin));
    ASSERT_EQ(updated.status, 200) << updated.body;
    const nlohmann::json after = updated.json["postedTrucks"][0]["postedTruckData"];
    EXPECT_EQ(after["length"], 48);
    EXPECT_EQ(after["contactType"], "Email");
    EXPECT_EQ(after["isExposed"], false);
    EXPECT_EQ(after["equipmentType"], "R") << "the lane and equipment stay as posted";
    // The update's answer leaves out the availability dates, although the posting was made with
    // them.
    EXPECT_FALSE(after.contains("exposure"));
    // A length of 250 is refused, and the get that follows must still show the 48 of the last good
    // update.
    change["updatingTruck"]["updatingTruckData"]["length"] = 250;
    const Reply refused = client().post("load-boards/truck/update", change, TestClient::bearer(admin));
    ASSERT_EQ(refused.json["errors"].size(), 1u);
    EXPECT_EQ(client()
                  .post("load-boards/truck/get", ids(id), TestClient::bearer(admin))
                  .json["postedTrucks"][0]["postedTruckData"]["length"],
        48);

    const Reply deleted = client().post("load-boards/truck/delete", ids(id), TestClient::bearer(admin));
    ASSERT_EQ(deleted.status, 200);
    EXPECT_TRUE(deleted.json["errors"].empty());
    EXPECT_TRUE(get("trucks/" + std::to_string(t101)).json["postingData"].empty());
    // A deleted id is answered like an unknown one by all three operations, so deleting twice is
    // reported and not passed over.
    for (const char *operation : { "get", "refresh", "delete" }) {
        const Reply gone = client().post(
            std::string("load-boards/truck/") + operation, ids(id), TestClient::bearer(admin));
        ASSERT_EQ(gone.json["errors"].size(), 1u) << operation;
        EXPECT_EQ(gone.json["errors"][0]["message"], "Posting not found") << operation;
    }
}

TEST_F(TruckPosting, DemoPostingOfTruck104)
{
    const Reply got = client().post("load-boards/truck/get", ids("DAT-104-77"), TestClient::bearer(admin));
    ASSERT_EQ(got.status, 200) << got.body;
    const nlohmann::json data = got.json["postedTrucks"][0]["postedTruckData"];
    EXPECT_EQ(data["origin"]["zip"], "60607");
    EXPECT_EQ(data["destination"]["type"], "Area");
    EXPECT_EQ(data["destination"]["areaInfo"]["states"], nlohmann::json({ "TX", "OK" }));
    EXPECT_EQ(data["contactType"], "Cell");
    EXPECT_FALSE(data["comments"].get<std::string>().empty());
    // Another tenant does not see it.
    const Reply other = client().post("load-boards/truck/get", ids("DAT-104-77"), TestClient::bearer(blue));
    // The other tenant gets the same words as for an id that does not exist.
    EXPECT_EQ(other.json["errors"][0]["message"], "Posting not found");
}

} // namespace
} // namespace localserver::test
