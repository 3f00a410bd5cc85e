/*
 * Signs in to a test server and drives its location, warehouse and maps/geocode paths over HTTP,
 * judging the answers by status and JSON. The fixture adds three helpers to the record test base:
 * one sends as a chosen user, one turns a record's name into its id, and one builds an
 * opening-hours row. Tests that use the demo records look up their ids by name first, then write
 * and read back through the same path. Most refused writes are checked by status, and where it
 * matters a later read shows that the stored record kept its values.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class Locations : public RecordTest
{
protected:
    // Goes around the base's send, so the request carries the token of the given user and not that
    // of the fixture's own session. Rights can thus be compared within one test.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
    // Looks through one page of at most 500 rows and returns the first exact match. The result 0
    // means not found, so callers have to check it before they build a path from it.
    std::int64_t idOf(const std::string &path, const std::string &name)
    {
        const Reply list = get(path + "/list", { { "limit", "500" }, { "fields", "id,name" } });
        for (const auto &row : list.json["items"])
            if (row["name"] == name)
                return row["id"].get<std::int64_t>();
        return 0;
    }
    static nlohmann::json day(const char *weekDay, const char *opens, const char *closes)
    {
        return { { "weekDay", weekDay }, { "openTime", opens }, { "closeTime", closes } };
    }
};

// The geocoder echoes the five texts exactly and places the zip from the
// company's ZIP list; a zip it knows no place of, or does not know, has no
// coordinate.
TEST_F(Locations, GeocodeEchoesTheAddressAndPlacesItsZip)
{
    // The odd spelling and capitals are deliberate input: the answer has to return them as sent,
    // not tidied up.
    const Reply found = send("POST", "maps/geocode",
        { { "address", "2200 s Halsted" }, { "city", "CHICAGO" }, { "state", "IL" }, { "zip", "60608" },
            { "country", "USA" } });
    ASSERT_EQ(found.status, 200) << found.body;
    EXPECT_EQ(found.json["address"], "2200 s Halsted");
    EXPECT_EQ(found.json["city"], "CHICAGO");
    EXPECT_EQ(found.json["country"], "USA");
    EXPECT_NEAR(found.json["coordinate"]["lat"].get<double>(), 41.8492, 1e-6);
    EXPECT_NEAR(found.json["coordinate"]["lng"].get<double>(), -87.6698, 1e-6);
    // None of these three may turn into an error: the status stays 200 and just the coordinate is
    // left out. The address is not sent here at all, yet comes back as an empty text.
    for (const char *zip : { "59001", "00000", "" }) {
        SCOPED_TRACE(zip);
        const Reply none
            = send("POST", "maps/geocode", { { "city", "Absarokee" }, { "state", "MT" }, { "zip", zip } });
        ASSERT_EQ(none.status, 200) << none.body;
        EXPECT_FALSE(none.json.contains("coordinate")) << none.body;
        EXPECT_EQ(none.json["zip"], zip);
        EXPECT_EQ(none.json["address"], "");
    }
}

// The week travels as the relation "openHours", replaced by each write that
// sends it and kept by one that does not; days and times are checked.
TEST_F(Locations, OpenHoursAreReplacedAndChecked)
{
    // Starts with two days, so that the later write of a single Sunday can be told apart from a
    // merge: a merge would leave three rows, a replacement leaves one.
    const Reply created = send("POST", "locations",
        { { "name", "Hours Yard" }, { "phone", "+13125550100" }, { "latitude", nullptr },
            { "openHours", { day("Monday", "07:00", "18:00"), day("Saturday", "09:00", "13:00") } } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(created.json["phoneNumber"], "+13125550100");
    EXPECT_EQ(created.json["openHours"].size(), 2u);
    const std::string path = "locations/" + std::to_string(created.json["id"].get<std::int64_t>());
    // These parameters ask the read to bring the openHours relation along; the reads below that
    // look at the week pass them.
    const httplib::Params hours { { "relations", R"({"openHours":true})" }, { "mergeRelations", "true" } };

    ASSERT_EQ(send("PUT", path, { { "openHours", { day("Sunday", "00:00", "23:59") } } }).status, 200);
    Reply read = get(path, hours);
    ASSERT_EQ(read.json["openHours"].size(), 1u) << read.body;
    EXPECT_EQ(read.json["openHours"][0]["weekDay"], "Sunday");
    // This write leaves openHours out, and the Sunday row has to survive it. It also sets the
    // comments text that the refused writes below try to change.
    ASSERT_EQ(send("PUT", path, { { "comments", "Gate 4" } }).status, 200);
    EXPECT_EQ(get(path, hours).json["openHours"].size(), 1u);

    struct Case
    {
        const char *label;
        nlohmann::json hours;
    };
    // Each entry breaks one rule and keeps the rest valid, so a 400 points to that rule. The
    // braces around a single day() make a list of one row, whereas "Monday" is a bare text in
    // place of the list.
    const Case refused[] = {
        { "not a list", "Monday" },
        { "lower-case day", { day("monday", "07:00", "18:00") } },
        { "one-digit hour", { day("Monday", "7:00", "18:00") } },
        { "seconds", { day("Monday", "07:00:00", "18:00") } },
        { "no close time", { { { "weekDay", "Monday" }, { "openTime", "07:00" } } } },
        { "a day twice", { day("Monday", "07:00", "18:00"), day("Monday", "08:00", "09:00") } },
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.label);
        // A valid change of comments travels with the bad hours. If the server stored the good
        // part before refusing, the reads after the loop would find "changed" in place of "Gate
        // 4".
        const Reply reply = send("PUT", path, { { "comments", "changed" }, { "openHours", c.hours } });
        EXPECT_EQ(reply.status, 400) << reply.body;
        EXPECT_FALSE(reply.message().empty());
    }
    read = get(path, hours);
    EXPECT_EQ(read.json["comments"], "Gate 4");
    EXPECT_EQ(read.json["openHours"][0]["weekDay"], "Sunday");
}

// Changing the drop-and-hook flag needs its own right; the coordinator
// edits everything else, and a write that sends the flag unchanged passes.
TEST_F(Locations, DropAndHookNeedsItsRight)
{
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    const std::int64_t lot = idOf("locations", "Fleet Street Lot");
    // Without this stop a lot that was not found would give the path locations/0, and the statuses
    // below would say nothing about rights.
    ASSERT_NE(lot, 0);
    const std::string path = "locations/" + std::to_string(lot);
    // The lot starts with the flag false, so sending true is a change and gets 403. Sending false
    // further down changes nothing and passes together with the new contact.
    EXPECT_EQ(sendAs(coordinator, "PUT", path, { { "dropAndHook", true } }).status, 403);
    EXPECT_EQ(get(path).json["dropAndHook"], false);
    EXPECT_EQ(
        sendAs(coordinator, "PUT", path, { { "contact", "Gate" }, { "dropAndHook", false } }).status, 200);
    // Creation is held to the same right, so the flag cannot be set by making a new location with
    // it.
    EXPECT_EQ(
        sendAs(coordinator, "POST", "locations", { { "name", "Hooked" }, { "dropAndHook", true } }).status,
        403);
    // The fixture's own session does have the right, and the same body that gave 403 above now
    // gets 200.
    EXPECT_EQ(send("PUT", path, { { "dropAndHook", true } }).status, 200);
    EXPECT_EQ(get(path).json["dropAndHook"], true);
}

// A warehouse stands at a location flagged as a warehouse, with a margin
// from 0 to 100; the demo's Shop Warehouse at the Northwind Shop Yard.
TEST_F(Locations, WarehousesStandAtWarehouseLocations)
{
    const std::int64_t shop = idOf("warehouses", "Shop Warehouse");
    const std::int64_t yard = idOf("locations", "Northwind Shop Yard");
    const std::int64_t lot = idOf("locations", "Fleet Street Lot");
    ASSERT_TRUE(shop && yard && lot);
    const std::string path = "warehouses/" + std::to_string(shop);
    const Reply read = get(path);
    EXPECT_EQ(read.json["locationId"], yard);
    EXPECT_EQ(read.json["margin"], 15);
    EXPECT_EQ(read.json["locationName"], "Northwind Shop Yard");
    EXPECT_EQ(get("locations/" + std::to_string(yard)).json["fullAddress"],
        "1500 Touhy Ave, Elk Grove Village, IL 60007");

    struct Case
    {
        const char *label;
        nlohmann::json body;
        int status;
    };
    // The cases run in order against one warehouse, and the accepted ones are stored. The margin's
    // limits are tried from both sides: -1 and 100.5 are refused, 0 and 100 pass. A number sent as
    // text is refused too, while a null location is allowed and leaves the warehouse without one.
    const Case cases[] = {
        { "a plain location", { { "locationId", lot } }, 400 },
        { "no such location", { { "locationId", 999999 } }, 400 },
        { "margin above 100", { { "margin", 100.5 } }, 400 },
        { "negative margin", { { "margin", -1 } }, 400 },
        { "margin as text", { { "margin", "7" } }, 400 },
        { "margin 0", { { "margin", 0 } }, 200 },
        { "margin 100, the yard", { { "margin", 100 }, { "locationId", yard } }, 200 },
        { "no location", { { "locationId", nullptr } }, 200 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(send("PUT", path, c.body).status, c.status);
    }
    // The rule about the flagged location is checked on creation as well as on change.
    EXPECT_EQ(send("POST", "warehouses", { { "name", "Lot Stores" }, { "locationId", lot } }).status, 400);
}

} // namespace
} // namespace localserver::test
