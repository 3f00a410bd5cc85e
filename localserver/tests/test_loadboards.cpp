/*
 * Runs load searches, bookings, cancels and place lookups as a signed-in user and checks the
 * answers. freightLines reads the company and account ids from the service first, and the searches
 * are built from these ids and the place that chicago gives. A booking passes on the _bookDetails
 * of a load found by such a search, so search, book and cancel follow in that order.
 */
#include "ServerFixture.h"

namespace localserver::test {
namespace {

using LoadBoards = ServerTest;

// Returned by value, so a test can spoil one field of its own copy and leave the rest valid.
nlohmann::json chicago(int radius = 100)
{
    return { { "location", { { "city", "Chicago" }, { "state", "IL" }, { "lat", 41.8721 }, { "lon", -87.6578 } } },
        { "radius", radius } };
}

// Northwind Freight Lines' id and its accounts' ids, as the service lists them.
struct Northwind
{
    // Stays 0 when no company has the name looked for, which the first test checks before it goes
    // on.
    std::int64_t company = 0;
    std::vector<std::int64_t> accounts;
};

// The accounts are asked for by company id, so the company has to be found first.
Northwind freightLines(TestClient &client, const httplib::Headers &auth)
{
    Northwind n;
    for (const auto &row : client.get("load-boards/companies", auth).json)
        if (row.value("name", "") == "Northwind Freight Lines")
            n.company = row["id"].get<std::int64_t>();
    for (const auto &row :
        client.get("load-boards/company-providers?companyId=" + std::to_string(n.company), auth).json)
        n.accounts.push_back(row["id"].get<std::int64_t>());
    return n;
}

TEST_F(LoadBoards, SearchRefusesWhatItCannotAsk)
{
    const auto auth = TestClient::bearer(client().signIn("admin@northwind.example.com"));
    const Northwind n = freightLines(client(), auth);
    ASSERT_GT(n.company, 0);
    ASSERT_EQ(n.accounts.size(), 4u);
    struct Case
    {
        const char *name;
        nlohmann::json body;
        int status;
    };
    const nlohmann::json ids = n.accounts;
    nlohmann::json noPin = chicago();
    // The city and state stay in place; without a number for the latitude they do not make a
    // usable origin.
    noPin["location"]["lat"] = "n/a";
    // One more than the largest radius allowed, 9999.
    nlohmann::json farRadius = chicago(10000);
    nlohmann::json badDate = chicago();
    badDate["fromDate"] = "soon";
    // The first case is accepted, so each later one fails through the single part in which it
    // differs from it.
    const Case cases[] = {
        { "fine", { { "companyId", n.company }, { "providerIds", ids }, { "origin", chicago() } }, 200 },
        { "unknown company", { { "companyId", 9999 }, { "providerIds", ids }, { "origin", chicago() } }, 400 },
        { "no account", { { "companyId", n.company }, { "providerIds", nlohmann::json::array() }, { "origin", chicago() } },
            400 },
        { "another company's account", { { "companyId", n.company }, { "providerIds", { 999 } }, { "origin", chicago() } },
            400 },
        { "radius past 9999", { { "companyId", n.company }, { "providerIds", ids }, { "origin", farRadius } }, 400 },
        { "origin without a pin", { { "companyId", n.company }, { "providerIds", ids }, { "origin", noPin } }, 400 },
        { "a date that is none", { { "companyId", n.company }, { "providerIds", ids }, { "origin", badDate } }, 400 },
    };
    for (const Case &k : cases) {
        const Reply reply = client().post("load-boards/search", k.body, auth);
        EXPECT_EQ(reply.status, k.status) << k.name;
        if (k.status == 400) {
            EXPECT_FALSE(reply.message().empty()) << k.name;
        }
    }
    // Listing the accounts of an unknown company answers 404, while a search that names one
    // answers 400.
    EXPECT_EQ(client().get("load-boards/company-providers?companyId=9999", auth).status, 404);
}

TEST_F(LoadBoards, LoadsCarryTheirAccountAndDaysNarrowThem)
{
    const auto auth = TestClient::bearer(client().signIn("admin@northwind.example.com"));
    const Northwind n = freightLines(client(), auth);
    const Reply all
        = client().post("load-boards/search", { { "companyId", n.company }, { "providerIds", n.accounts }, { "origin", chicago() } }, auth);
    ASSERT_EQ(all.status, 200);
    // Without this flag the test would pass on an empty answer, since the checks in the loop would
    // never run.
    bool sawChr = false;
    for (const auto &load : all.json["loads"]) {
        EXPECT_TRUE(load.contains("providerId") && load.contains("_bookDetails")) << load["loadNumber"];
        if (load["source"] == "DAT") {
            EXPECT_FALSE(load.contains("customerId")) << load["loadNumber"];
        }
        if (load["loadNumber"] == "CHR-7781") {
            sawChr = true;
            // An absent customerId reads as the default 0 here and fails too.
            EXPECT_GT(load.value("customerId", 0), 0);
        }
    }
    EXPECT_TRUE(sawChr);
    // A window long past holds none of them.
    nlohmann::json past = chicago();
    past["fromDate"] = "2001-01-01T00:00:00";
    past["toDate"] = "2001-01-02T23:59:59";
    const Reply none
        = client().post("load-boards/search", { { "companyId", n.company }, { "providerIds", n.accounts }, { "origin", past } }, auth);
    // No match is still a success: 200 with an empty list.
    ASSERT_EQ(none.status, 200);
    EXPECT_TRUE(none.json["loads"].empty());
}

TEST_F(LoadBoards, ACancelNeedsARunningDatBooking)
{
    const auto auth = TestClient::bearer(client().signIn("admin@northwind.example.com"));
    EXPECT_EQ(client().post("load-boards/cancel", { { "jobId", "no-such-job" } }, auth).status, 409);
    const Northwind n = freightLines(client(), auth);
    const Reply found
        = client().post("load-boards/search", { { "companyId", n.company }, { "providerIds", n.accounts }, { "origin", chicago() } }, auth);
    // Stays null unless the load is found, which the is_object check reports before _bookDetails
    // is read.
    nlohmann::json chr;
    for (const auto &load : found.json["loads"])
        if (load["loadNumber"] == "CHR-7782")
            chr = load;
    ASSERT_TRUE(chr.is_object());
    const Reply started = client().post("load-boards/book",
        { { "companyId", n.company }, { "provider", "CHRobinson" }, { "details", chr["_bookDetails"] } }, auth);
    ASSERT_EQ(started.status, 202);
    // The job id is a real one this time, yet the cancel gets the same 409 as an unknown job.
    EXPECT_EQ(client().post("load-boards/cancel", { { "jobId", started.json["jobId"] } }, auth).status, 409);
}

TEST_F(LoadBoards, ReverseGeocodingFindsTheNearestPlace)
{
    const auto auth = TestClient::bearer(client().signIn("admin@northwind.example.com"));
    const Reply yard = client().post("maps/reverse-geocode", { { "lat", 41.8719 }, { "lng", -87.6478 } }, auth);
    ASSERT_EQ(yard.status, 200);
    ASSERT_EQ(yard.json.size(), 1u);
    EXPECT_EQ(yard.json[0]["address"], "700 S Morgan St");
    // The nearest place is answered only within some distance: at 0, 0 the array is empty, and
    // that is not an error.
    EXPECT_EQ(client().post("maps/reverse-geocode", { { "lat", 0 }, { "lng", 0 } }, auth).json.size(), 0u);
    EXPECT_EQ(client().post("maps/reverse-geocode", { { "lat", "n/a" }, { "lng", 1 } }, auth).status, 400);
}

TEST_F(LoadBoards, TheRightsOfSearchingAndBooking)
{
    const auto auth = TestClient::bearer(client().signIn("coordinator@northwind.example.com"));
    EXPECT_EQ(client().get("load-boards/companies", auth).status, 403);
    // The body is empty, yet the answer is 403: the right is checked before the contents.
    EXPECT_EQ(client().post("load-boards/book", nlohmann::json::object(), auth).status, 403);
}

} // namespace
} // namespace localserver::test
