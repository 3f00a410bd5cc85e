/*
 * Tests the search routes behind suggestions for customers, saved locations, places and zip codes,
 * and the checks made when a location is created. Requests go through the RecordTest fixture as
 * one of two companies, chosen by a trailing flag: false is Northwind, true is Blue Canyon.
 * Location searches share one helper that fills in the query parameters. Expected rows come partly
 * from the demo data and partly from records a test seeds first, so a change to the demo's names,
 * zips or coordinates can break exact comparisons here.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class Suggestions : public RecordTest
{
protected:
    // byField and source are JSON arrays written out as text, and limit is text too, so a test can
    // send malformed JSON or a limit such as "ten" unchanged.
    Reply locations(const std::string &byField, const std::string &source, const std::string &text,
        const std::string &limit = "10", bool otherCompany = false)
    {
        return get("locations/search",
            { { "byField", byField }, { "source", source }, { "sourceLimit", limit }, { "search", text } },
            otherCompany);
    }
};

TEST_F(Suggestions, CustomersByNameOfTheCompanyOnly)
{
    // The first name holds both % and _, and the second customer has no mcNumber. The searches
    // below rely on both names containing "acme" in another case.
    seed(
        "customers", { { { "name", "Acme 50%_Off" }, { "mcNumber", "123" } }, { { "name", "Acme Bolts" } } });
    seed("customers", { { { "name", "Acme Canyon" } } }, true);

    const Reply acme = get("customers/search", { { "search", "acme" } });
    ASSERT_EQ(acme.status, 200) << acme.body;
    EXPECT_EQ(values(acme.json, "name"), (std::vector<std::string> { "Acme 50%_Off", "Acme Bolts" }));
    // The whole row is compared, so an added key such as an id would fail here. Fields that were
    // not seeded must come back as empty text, not null or absent.
    EXPECT_EQ(acme.json[0],
        nlohmann::json({ { "name", "Acme 50%_Off" }, { "mcNumber", "123" }, { "dotNumber", "" },
            { "address", "" }, { "city", "" }, { "state", "" }, { "zip", "" }, { "country", "" } }));
    // Were % and _ wildcards, "0%_" would also match "100% Organic Farms", which has more text
    // after a 0. Taken literally, it is found in the seeded name alone.
    EXPECT_EQ(values(get("customers/search", { { "search", "0%_" } }).json, "name"),
        std::vector<std::string> { "Acme 50%_Off" }); // wildcards as themselves
    EXPECT_EQ(values(get("customers/search", { { "search", "%" } }).json, "name"),
        (std::vector<std::string> { "100% Organic Farms", "Acme 50%_Off" }));
    EXPECT_EQ(values(get("customers/search", { { "search", "acme" } }, true).json, "name"),
        std::vector<std::string> { "Acme Canyon" });

    // The demo's numbers, at most ten rows, and no text at all.
    const Reply hauling = get("customers/search", { { "search", "O'Brien" } });
    // The apostrophe must reach the search as plain text. The assertion stops the test before the
    // row is indexed if nothing was found.
    ASSERT_EQ(hauling.json.size(), 1u);
    EXPECT_EQ(hauling.json[0]["mcNumber"], "123456");
    EXPECT_EQ(hauling.json[0]["dotNumber"], "2233445");
    EXPECT_LE(get("customers/search", { { "search", "" } }).json.size(), 10u);
    const Reply missing = get("customers/search");
    EXPECT_EQ(missing.status, 400);
    EXPECT_FALSE(missing.message().empty());
}

TEST_F(Suggestions, LocationSearchRefusesBadParameters)
{
    // Every request is sent while this array is built, so the loop only checks replies. Limits 0
    // and 51 are both refused, while other tests use 2, 3 and 10.
    const std::pair<const char *, Reply> cases[] = {
        { "byField not JSON", locations("name", "[\"locations\"]", "a") },
        { "unknown field", locations("[\"phone\"]", "[\"locations\"]", "a") },
        { "unknown source", locations("[\"name\"]", "[\"maps\"]", "a") },
        { "source not an array", locations("[\"name\"]", "{\"a\":1}", "a") },
        { "limit 0", locations("[\"name\"]", "[\"locations\"]", "a", "0") },
        { "limit 51", locations("[\"name\"]", "[\"locations\"]", "a", "51") },
        { "limit text", locations("[\"name\"]", "[\"locations\"]", "a", "ten") },
        { "no parameters", get("locations/search") },
    };
    for (const auto &[name, reply] : cases) {
        EXPECT_EQ(reply.status, 400) << name;
        EXPECT_FALSE(reply.message().empty()) << name;
    }
    // An empty source list is well-formed, so it gives an empty array and not a 400.
    EXPECT_EQ(locations("[]", "[]", "a").json, nlohmann::json::array());
    // byField is left out altogether here: a zip search works without it.
    const Reply noFields = get(
        "locations/search", { { "source", "[\"zips\"]" }, { "sourceLimit", "10" }, { "search", "75201" } });
    EXPECT_EQ(values(noFields.json, "zip"), std::vector<std::string> { "75201" });
}

TEST_F(Suggestions, SavedLocationsByNameOrAddress)
{
    const Reply byName = locations("[\"name\"]", "[\"locations\"]", "acme");
    ASSERT_EQ(byName.status, 200) << byName.body;
    EXPECT_EQ(
        values(byName.json, "name"), (std::vector<std::string> { "ACME Distribution", "ACME Returns" }));
    const auto &row = byName.json[0];
    EXPECT_EQ(row["source"], "locations");
    EXPECT_TRUE(row["id"].is_number_integer());
    EXPECT_EQ(row["address"], "1 Main St");
    EXPECT_EQ(row["zip"], "75201");
    EXPECT_DOUBLE_EQ(row["latitude"].get<double>(), 32.7876);
    // A location without coordinates answers null, which a client can tell from a real latitude of
    // 0.
    EXPECT_TRUE(byName.json[1]["latitude"].is_null());

    // "Dallas" is in no name: only the address fields find it.
    EXPECT_TRUE(locations("[\"name\"]", "[\"locations\"]", "dallas").json.empty());
    // The listed fields are alternatives: a row matches if any one of them holds the text.
    EXPECT_EQ(locations("[\"address\",\"name\"]", "[\"locations\"]", "dallas").json.size(), 2u);
    EXPECT_EQ(locations("[\"name\"]", "[\"locations\"]", "a", "3").json.size(), 3u);
    // Another company's records never answer.
    EXPECT_TRUE(locations("[\"name\"]", "[\"locations\"]", "acme", "10", true).json.empty());
}

TEST_F(Suggestions, PlacesOnlyWithTrimbleMaps)
{
    // Northwind's maps are Google's: places are ignored.
    EXPECT_TRUE(locations("[\"name\",\"address\"]", "[\"places\"]", "phoenix").json.empty());

    const Reply phoenix
        = locations("[\"name\",\"address\"]", "[\"places\",\"locations\"]", "phoenix", "10", true);
    ASSERT_EQ(phoenix.status, 200) << phoenix.body;
    std::vector<std::string> sources = values(phoenix.json, "source");
    // Rows are counted by source, so the test doesn't depend on how places and locations are
    // ordered in the joint answer.
    EXPECT_EQ(std::count(sources.begin(), sources.end(), "places"), 2);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), "locations"), 1); // Phoenix Copper Yard
    // Set once any place has an address but no name. The name must be empty text: a null would not
    // equal "" and the flag would stay false.
    bool nameless = false;
    for (const auto &row : phoenix.json)
        nameless = nameless
            || (row["source"] == "places" && row["name"] == "" && row["address"] == "455 N 3rd St");
    EXPECT_TRUE(nameless);
    EXPECT_EQ(locations("[\"name\"]", "[\"places\"]", "a", "2", true).json.size(), 2u);
}

TEST_F(Suggestions, ZipsByCodeOrCity)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> zips;
    };
    // The zips are compared in order. "spring" shows that part of a city's name is enough and
    // finds it in two states; adding MO or IL, with or without a comma, leaves one.
    const Case cases[] = {
        { "75201", { "75201" } },
        { "Dallas, TX 75202", { "75202" } }, // a code anywhere in the text
        { "m5v 2t6", { "M5V 2T6" } },        // a Canadian code in any case
        { "Dallas", { "75201", "75202" } },
        { "spring", { "62701", "65801" } },
        { "Springfield MO", { "65801" } }, // a trailing state narrows
        { "Springfield, IL", { "62701" } },
        { "Nowhere", {} },
    };
    for (const Case &c : cases) {
        const Reply reply = locations("[]", "[\"zips\"]", c.text);
        ASSERT_EQ(reply.status, 200) << c.text << reply.body;
        EXPECT_EQ(values(reply.json, "zip"), c.zips) << c.text;
        for (const auto &row : reply.json)
            EXPECT_EQ(row["source"], "zips");
    }
    // A zip without coordinates is still suggested, with a null latitude.
    const Reply montana = locations("[]", "[\"zips\"]", "59001");
    ASSERT_EQ(montana.json.size(), 1u);
    EXPECT_TRUE(montana.json[0]["latitude"].is_null());
}

TEST_F(Suggestions, NewLocationsNeedANameAndMaybeAnAddress)
{
    // Northwind requires no address.
    EXPECT_EQ(send("POST", "locations", { { "name", "Bare Lot" } }).status, 201);
    const Reply nameless = send("POST", "locations", { { "city", "Dallas" } });
    EXPECT_EQ(nameless.status, 400);
    EXPECT_FALSE(nameless.message().empty());

    // Blue Canyon does.
    const Reply bare = send("POST", "locations", { { "name", "Bare Lot" }, { "address", "  " } }, true);
    // An address of two spaces counts as none.
    EXPECT_EQ(bare.status, 400);
    EXPECT_EQ(bare.message(), "Address required");
    // A city alone meets the address requirement, even though the refusal above says "Address
    // required".
    const Reply withCity = send("POST", "locations", { { "name", "City Lot" }, { "city", "Mesa" } }, true);
    EXPECT_EQ(withCity.status, 201) << withCity.body;
    EXPECT_TRUE(withCity.json["id"].is_number_integer());
}

} // namespace
} // namespace localserver::test
