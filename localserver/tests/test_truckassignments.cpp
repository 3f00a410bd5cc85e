/*
 * Checks how a driver, co-driver or trailer held by one truck moves to another, and when that move
 * is refused. The fixture sets up a truck that holds all three and an empty one; the tests ask
 * reassignment-info what a save would take, then save with and without a reassignment kind and
 * read both trucks back. The kind numbers found in the answer's checkmarks are of the same set
 * that a save passes as reassignments[]. The remaining tests cover the truck's plain fields and
 * the border between two companies.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Two trucks of Northwind: T-1 with a driver, co-driver and trailer, T-2
// empty; the driver owns a fuel card and a transponder.
class TruckAssignments : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The ids are taken in the order of the rows, so Ada becomes the driver and Ben the
        // co-driver; a later check looks for "Ada Wells" by name.
        const auto drivers = seed("drivers",
            { { { "firstName", "Ada" }, { "lastName", "Wells" } },
                { { "firstName", "Ben" }, { "lastName", "Ortiz" } } });
        driver = drivers[0];
        coDriver = drivers[1];
        trailer = seed("trailers", { { { "unitNumber", "TA-1" } } })[0];
        // Card and transponder hang on the driver, not on a truck, so they can be offered along
        // when he moves.
        card = seed("fuel-cards", { { { "cardNumber", "FC-TA" }, { "driverId", driver } } })[0];
        tag = seed("transponders", { { { "transponderNumber", "TP-TA" }, { "driverId", driver } } })[0];
        // The demo fleet's trucks name drivers by number: free them of ours.
        const Reply fleet = get("trucks/list", { { "fields", "id,driverId,coDriverId,trailerId" } });
        for (const auto &item : fleet.json["items"]) {
            // A truck that names either driver in either seat, or the trailer, loses all three
            // fields. This has to happen before our own trucks are seeded: a second holder could
            // change both the info groups and the 409 checks.
            if (item["driverId"] == driver || item["driverId"] == coDriver || item["coDriverId"] == driver
                || item["coDriverId"] == coDriver || item["trailerId"] == trailer)
                send("PUT", truckPath(item["id"].get<std::int64_t>()),
                    { { "driverId", nullptr }, { "coDriverId", nullptr }, { "trailerId", nullptr } });
        }
        // T-2 names no driver, so its driverId must still read null after a refused save.
        const auto trucks = seed("trucks",
            { { { "unitNumber", "T-1" }, { "driverId", driver }, { "coDriverId", coDriver },
                  { "trailerId", trailer } },
                { { "unitNumber", "T-2" } } });
        holder = trucks[0];
        other = trucks[1];
    }

    // The query is appended as it stands, so callers encode it themselves: fuelCards[] is written
    // fuelCards%5B%5D.
    Reply info(const std::string &query) { return get("trucks/reassignment-info?" + query); }
    std::string truckPath(std::int64_t id) { return "trucks/" + std::to_string(id); }
    // Reads the truck afresh, so a check sees what was stored and not just what a save answered.
    nlohmann::json truck(std::int64_t id) { return get(truckPath(id)).json; }

    std::int64_t driver = 0, coDriver = 0, trailer = 0, card = 0, tag = 0, holder = 0, other = 0;
};

// The answer is an array with one group for each thing that would be taken, in the order driver,
// co-driver, trailer. It is empty when a save would take nothing.
TEST_F(TruckAssignments, InfoNamesWhatASaveWouldTake)
{
    const std::string self = "&truckId=" + std::to_string(other);
    // Id 0 stands for no driver: a good request with an empty answer, unlike "x" further down.
    const Reply none = info("assignedDriverId=0" + self);
    ASSERT_EQ(none.status, 200) << none.body;
    EXPECT_EQ(none.json, nlohmann::json::array());
    // The truck itself holds nothing it takes.
    EXPECT_EQ(info("assignedDriverId=" + std::to_string(driver) + "&truckId=" + std::to_string(holder)).json,
        nlohmann::json::array());

    // T-1 holds both the driver and the trailer, and the driver is asked for in both seats of T-2,
    // which makes three groups.
    const Reply groups = info("assignedDriverId=" + std::to_string(driver)
        + "&assignedCoDriverId=" + std::to_string(driver) + "&assignedTrailerId=" + std::to_string(trailer)
        + "&fuelCards%5B%5D=" + std::to_string(card) + self);
    ASSERT_EQ(groups.status, 200) << groups.body;
    ASSERT_EQ(groups.json.size(), 3u) << groups.body;
    const auto &moveDriver = groups.json[0];
    EXPECT_NE(moveDriver["description"].get<std::string>().find("Ada Wells"), std::string::npos);
    // The card was sent along, the transponder was not: only it is offered.
    ASSERT_EQ(moveDriver["checkmarks"].size(), 2u) << groups.body;
    // The first checkmark is the move itself, kind 0 for the driver's seat; the second, kind 4,
    // offers his transponder.
    EXPECT_EQ(moveDriver["checkmarks"][0]["reassignment"], 0);
    EXPECT_EQ(moveDriver["checkmarks"][1]["reassignment"], 4);
    EXPECT_FALSE(moveDriver["additional"].contains("fuelCards"));
    // The whole array is compared, so a second transponder or an extra field in the answer would
    // fail here.
    EXPECT_EQ(moveDriver["additional"]["transponders"],
        nlohmann::json::parse(R"([{"id":)" + std::to_string(tag) + R"(,"transponderNumber":"TP-TA"}])"));
    // The same driver as co-driver: his transponder is offered with him too.
    EXPECT_EQ(groups.json[1]["checkmarks"][0]["reassignment"], 1);
    // Again the move and the transponder: the card sent along is left out of this group too.
    EXPECT_EQ(groups.json[1]["checkmarks"].size(), 2u);
    EXPECT_EQ(groups.json[2]["checkmarks"][0]["reassignment"], 2);

    EXPECT_EQ(info("assignedDriverId=x").status, 400);
    // Another company names no driver of this one's: refused naming the item.
    const Reply theirs = get("trucks/reassignment-info?assignedDriverId=" + std::to_string(driver), {}, true);
    // The message quotes the query key, which tells the caller which of several ids was refused.
    EXPECT_EQ(theirs.status, 400) << theirs.body;
    EXPECT_NE(theirs.message().find("\"assignedDriverId\""), std::string::npos) << theirs.body;
}

// The steps build on each other: the refusals run while T-1 still holds everything, then each move
// takes one thing from it.
TEST_F(TruckAssignments, SavesNeedTheReassignmentKind)
{
    // With no kind given the save is a conflict, and neither truck may change: T-1 keeps the
    // driver and T-2 stays without one.
    const Reply refused = send("PUT", truckPath(other), { { "driverId", driver } });
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_FALSE(refused.message().empty());
    EXPECT_EQ(truck(holder)["driverId"], driver);
    EXPECT_TRUE(truck(other)["driverId"].is_null());
    // The trailer's kind does not move a driver.
    EXPECT_EQ(
        send("PUT", truckPath(other) + "?reassignments%5B%5D=2", { { "driverId", driver } }).status, 409);
    // Creating a truck is held to the same rule as changing one.
    EXPECT_EQ(send("POST", "trucks", { { "unitNumber", "T-3" }, { "trailerId", trailer } }).status, 409);

    // The -1 sent beside the 0 neither moves anything nor gets the save refused.
    const Reply moved = send("PUT", truckPath(other) + "?reassignments%5B%5D=0&reassignments%5B%5D=-1",
        { { "driverId", driver } });
    ASSERT_EQ(moved.status, 200) << moved.body;
    EXPECT_EQ(moved.json["driverId"], driver);
    // The move empties just the seat that was taken; the co-driver stays on T-1.
    EXPECT_TRUE(truck(holder)["driverId"].is_null());
    EXPECT_EQ(truck(holder)["coDriverId"], coDriver);

    // The co-driver taken as driver by a new truck.
    const Reply created = send("POST", "trucks?reassignments%5B%5D=0",
        { { "unitNumber", "T-3" }, { "driverId", coDriver }, { "trailerId", nullptr } });
    ASSERT_EQ(created.status, 201) << created.body;
    // Ben sat as co-driver, yet kind 0 was enough: the kind goes by the seat he takes on the new
    // truck, not by the one he leaves. The null trailerId takes nothing, so T-1 keeps its trailer.
    EXPECT_TRUE(truck(holder)["coDriverId"].is_null());
    EXPECT_EQ(truck(holder)["trailerId"], trailer);

    // Plain saves are untouched; unknown trucks stay 404.
    EXPECT_EQ(send("PUT", truckPath(holder), { { "make", "Volvo" } }).status, 200);
    // The driver sits on T-2 by now, and still the answer is 404 and not 409: the missing truck
    // counts first.
    EXPECT_EQ(send("PUT", "trucks/999999", { { "driverId", driver } }).status, 404);
}

TEST_F(TruckAssignments, TheTruckDocument)
{
    const Reply saved = send("PUT", truckPath(holder),
        { { "vinNumber", "1XKAD49X" }, { "tag", "P-77" }, { "state", "IL" }, { "fuelType", "lng" },
            { "mpG", 6.5 }, { "expirationDate", "2027-01-31" } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    // The truck's load-board postings are the posting's.
    EXPECT_EQ(send("PUT", truckPath(holder), { { "postingData", { { { "provider", "dat" } } } } }).status, 403);
    // The field just refused to a user with 403 is stored through the service's way, so that the
    // read below has a posting to show.
    storeAsService(
        "trucks", { { { "id", holder }, { "postingData", { { { "provider", "dat" }, { "postingId", "D-1" } } } } } });
    const nlohmann::json read
        = get(truckPath(holder), { { "relations", R"({"fuelCards":true,"transponders":true})" } }).json;
    EXPECT_EQ(read["vinNumber"], "1XKAD49X");
    EXPECT_EQ(read["tag"], "P-77");
    EXPECT_EQ(read["state"], "IL");
    EXPECT_EQ(read["fuelType"], "lng");
    EXPECT_EQ(read["mpG"], 6.5);
    EXPECT_EQ(read["expirationDate"], "2027-01-31");
    EXPECT_EQ(read["postingData"][0]["postingId"], "D-1");
    // The link is kept on the card: once its truckId is set, the card turns up in the truck's
    // fuelCards.
    send("PUT", "fuel-cards/" + std::to_string(card), { { "truckId", holder } });
    const nlohmann::json cards
        = get(truckPath(holder), { { "relations", R"({"fuelCards":true})" } }).json["fuelCards"];
    ASSERT_EQ(cards.size(), 1u) << cards;
    EXPECT_EQ(cards[0]["cardNumber"], "FC-TA");

    // A capitalised word, a number and an unlisted word are refused alike, while "lng" passed
    // above and the empty text passes below.
    for (const nlohmann::json &fuel :
        { nlohmann::json("Diesel"), nlohmann::json(3), nlohmann::json("coal") }) {
        const Reply refused = send("PUT", truckPath(holder), { { "fuelType", fuel } });
        EXPECT_EQ(refused.status, 400) << fuel;
        EXPECT_FALSE(refused.message().empty());
    }
    EXPECT_EQ(send("POST", "trucks", { { "unitNumber", "T-4" }, { "fuelType", "x" } }).status, 400);
    EXPECT_EQ(send("PUT", truckPath(holder), { { "fuelType", "" } }).status, 200);
    // The demo fleet's trucks save back as they read.
    const Reply demo = get("trucks/list", { { "fields", "id,fuelType" }, { "limit", "0" } });
    for (const auto &item : demo.json["items"])
        EXPECT_EQ(send("PUT", truckPath(item["id"].get<std::int64_t>()), { { "fuelType", item["fuelType"] } })
                      .status,
            200)
            << item;
    // The empty text is kept as such and does not turn into null.
    EXPECT_EQ(get(truckPath(holder)).json["fuelType"], "");
}

TEST_F(TruckAssignments, OtherCompaniesAreApart)
{
    const auto blueTruck = seed("trucks", { { { "unitNumber", "B-1" } } }, true)[0];
    // Northwind's driver id on a Blue Canyon truck takes nothing from Northwind.
    EXPECT_EQ(send("PUT", truckPath(blueTruck), { { "make", "Mack" } }, true).status, 200);
    // The trailing true sends the request as the other company, for which T-1 does not exist: 404,
    // not 403.
    EXPECT_EQ(send("PUT", truckPath(holder), { { "make", "Mack" } }, true).status, 404);
    EXPECT_EQ(truck(holder)["driverId"], driver);
}

} // namespace
} // namespace localserver::test
