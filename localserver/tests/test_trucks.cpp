/*
 * Reads and saves trucks of the two demo companies and follows what a save does to other records:
 * fuel cards, groups, drivers and tolls. Records are found by unit number or name, so no test
 * depends on a demo id. A trailing true makes a call as the second company, and sendAs makes it as
 * a given account, which lets the same paths be tried across companies and with fewer rights.
 * After a save or a refusal the tests often read the record again to see what was really stored.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The truck document, its saves beyond the assignment rules, the drivers'
// coordinator look-up and the truck's tabs.
class Trucks : public RecordTest
{
protected:
    // Returns a path and not an id, so that callers can append a tab, a record or a query to it.
    std::string truck(const std::string &unit, bool otherCompany = false)
    {
        return "trucks/" + std::to_string(idOf("trucks", "unitNumber", unit, otherCompany));
    }
    std::int64_t driver(const std::string &lastName) { return idOf("drivers", "lastName", lastName); }
    std::int64_t user(const std::string &name) { return idOf("users", "name", name); }
    // The extraData part has to be asked for: a plain get of the same truck has no such key, as
    // checked below.
    Reply document(const std::string &path) { return get(path, { { "extraData", "true" } }); }

    // Sends with the token of the account given. A call without a body, such as the deletes below,
    // sends an empty JSON object.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
};

TEST_F(Trucks, DemoDocuments)
{
    const Reply t101 = document(truck("101"));
    ASSERT_EQ(t101.status, 200) << t101.body;
    EXPECT_EQ(t101.json["driverId"], driver("Lopez"));
    ASSERT_EQ(t101.json["truckGroups"].size(), 1u) << t101.body;
    EXPECT_EQ(t101.json["truckGroups"][0]["name"], "Reefers");
    // The single truckGroupId repeats the id of the first group in the list.
    EXPECT_EQ(t101.json["truckGroupId"], t101.json["truckGroups"][0]["id"]);
    ASSERT_EQ(t101.json["fuelCards"].size(), 1u);
    EXPECT_EQ(t101.json["fuelCards"][0]["cardNumber"], "7083-0500-1001");
    EXPECT_EQ(t101.json["transponders"][0]["transponderNumber"], "EZ-000118");
    // This is the coordinator of the truck's driver; the truck's own is the dispatcherId of the
    // document itself.
    EXPECT_EQ(t101.json["extraData"]["driverDispatcherId"], user("Cora Coordinator"));
    EXPECT_TRUE(t101.json["extraData"]["loadBoardDatProviderId"].is_number_integer());

    const Reply t102 = document(truck("102"));
    EXPECT_EQ(t102.json["driverId"], driver("Khan"));
    EXPECT_EQ(t102.json["coDriverId"], driver("Reed"));
    EXPECT_TRUE(t102.json["extraData"]["inProgressOrderId"].is_number_integer()) << t102.body;
    const Reply t103 = document(truck("103"));
    EXPECT_EQ(t103.json["driverId"], driver("Becker"));
    // The two coordinators are kept apart and may differ, as they do for truck 103.
    EXPECT_NE(t103.json["dispatcherId"], t103.json["extraData"]["driverDispatcherId"]);
    const Reply t104 = document(truck("104"));
    EXPECT_EQ(t104.json["driverId"], driver("Whitfield"));
    EXPECT_TRUE(t104.json["dispatcherId"].is_null());
    EXPECT_TRUE(t104.json["extraData"]["inProgressOrderId"].is_null()); // no trailer
    EXPECT_EQ(t104.json["postingData"][0]["provider"], "dat");
    EXPECT_EQ(document(truck("105")).json["active"], false);
    // Without asking, no extra data.
    EXPECT_FALSE(get(truck("101")).json.contains("extraData"));
    // Another company's trucks are not this one's.
    EXPECT_EQ(get(truck("701", true)).status, 404);
    // The refusal must carry a message; the default stands in if the key is missing and then fails
    // the check.
    EXPECT_EQ(document(truck("701", true)).json.value("message", "").empty(), false);
}

// The coordinator a truck and a driver hold is a staff user record of the
// company, which the lists name; Blue Canyon's dispatcher signs in with an
// account whose id is not his record's.
TEST_F(Trucks, CoordinatorIsAStaffUserRecord)
{
    const nlohmann::json coordinators = get("users/coordinators/short-list", {}, true).json;
    ASSERT_EQ(coordinators.size(), 1u) << coordinators.dump();
    const std::int64_t blake = coordinators[0]["id"].get<std::int64_t>();
    // The test proves something only while the two ids differ: if they were equal, mixing up
    // account and staff record would go unnoticed.
    ASSERT_NE(blake, blue.userId);
    const Reply created = sendAs(blue, "POST", "trucks", { { "unitNumber", "777" }, { "dispatcherId", blake } });
    ASSERT_EQ(created.status, 201) << created.body;
    const Reply driver = sendAs(blue, "POST", "drivers",
        { { "firstName", "Ana" }, { "lastName", "Ortiz" }, { "dispatcherId", blake } });
    ASSERT_EQ(driver.status, 201) << driver.body;
    // Finds one row of a list by the value of a key. The limit of 500 must be enough to hold the
    // new record. A miss is reported through ADD_FAILURE, because FAIL returns without a value and
    // this lambda has to return one.
    const auto row = [&](const std::string &path, const std::string &fields, const std::string &key,
                         const std::string &value) {
        const Reply list = get(path + "/list", { { "fields", "id," + key + "," + fields }, { "limit", "500" } }, true);
        for (const auto &item : list.json["items"])
            if (item.value(key, nlohmann::json()) == value)
                return item;
        ADD_FAILURE() << path << ": " << list.body;
        return nlohmann::json::object();
    };
    // Only dispatcherId was sent on creation, so name and email must come from the staff record it
    // points to.
    const nlohmann::json truck
        = row("trucks", "dispatcherId,coordinatorName,coordinatorEmail", "unitNumber", "777");
    EXPECT_EQ(truck["dispatcherId"], blake);
    EXPECT_EQ(truck["coordinatorName"], "Blake Canyon");
    EXPECT_EQ(truck["coordinatorEmail"], "dispatch@bluecanyon.example.com");
    EXPECT_EQ(row("drivers", "coordinatorName", "lastName", "Ortiz")["coordinatorName"], "Blake Canyon");
}

// The answer sets the driver's own coordinator beside the user whose id the query passes, which
// stands for the truck's.
TEST_F(Trucks, DriverCoordinator)
{
    const std::int64_t grace = user("Grace Kim"), cora = user("Cora Coordinator");
    const Reply tom = get("drivers/" + std::to_string(driver("Becker")) + "/coordinator",
        { { "dispatcherId", std::to_string(grace) } });
    ASSERT_EQ(tom.status, 200) << tom.body;
    // The query's dispatcherId and the answer's are not the same thing: Grace goes in for the
    // truck, and Cora comes back as the driver's.
    EXPECT_EQ(tom.json["dispatcherId"], cora);
    EXPECT_EQ(tom.json["driverDispatcher"], "Cora Coordinator");
    EXPECT_EQ(tom.json["truckDispatcher"], "Grace Kim");
    const Reply aisha
        = get("drivers/" + std::to_string(driver("Khan")) + "/coordinator", { { "dispatcherId", "0" } });
    // Khan has no coordinator and 0 names none for the truck: the missing id is null, while the
    // missing name is an empty text.
    EXPECT_TRUE(aisha.json["dispatcherId"].is_null());
    EXPECT_EQ(aisha.json["truckDispatcher"], "");
    EXPECT_EQ(get("drivers/999999/coordinator").status, 404);
    EXPECT_EQ(get("drivers/" + std::to_string(driver("Becker")) + "/coordinator", {}, true).status, 404);
}

TEST_F(Trucks, SaveHandsOverCardsGroupsAndCoordinator)
{
    const std::string t104 = truck("104"), t103 = truck("103");
    // Read before the save, while the card still belongs to truck 103.
    const std::int64_t card103
        = get(t103, { { "relations", R"({"fuelCards":true})" } }).json["fuelCards"][0]["id"];
    const std::int64_t vans = idOf("truck-groups", "name", "Dry vans");
    const std::int64_t grace = user("Grace Kim");
    // One save changes five fields, and the card comes over from truck 103 without any
    // reassignments[] in the query.
    const Reply saved = send("PUT", t104 + "?extraData=true",
        { { "fuelCards", { { { "id", card103 } } } }, { "truckGroups", { { { "id", vans } } } },
            { "truckGroupId", vans }, { "driverId", driver("Novak") }, { "dispatcherId", grace } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(saved.json["fuelCards"].size(), 1u);
    EXPECT_EQ(saved.json["fuelCards"][0]["id"], card103);
    EXPECT_EQ(saved.json["truckGroups"][0]["name"], "Dry vans");
    EXPECT_EQ(saved.json["extraData"]["driverDispatcherId"], grace);
    // A card belongs to one truck, so giving it to 104 leaves 103 with none.
    EXPECT_TRUE(get(t103, { { "relations", R"({"fuelCards":true})" } }).json["fuelCards"].empty());
    // The truck's coordinator is passed on to the driver put on it: Novak now has Grace, although
    // the driver record was never saved directly.
    EXPECT_EQ(get("drivers/" + std::to_string(driver("Novak"))).json["dispatcherId"], grace);
    // A group that is not the company's is refused by the truck's own rule,
    // as the bulk write and the import meet it; the truck keeps its groups.
    const Reply noGroup = send("PUT", t104, { { "truckGroups", { { { "id", 999999 } } } } });
    EXPECT_EQ(noGroup.status, 400);
    // The message speaks of groupIds, not of the truckGroups that were sent, because the rule
    // looks at the ids drawn from that list.
    EXPECT_NE(noGroup.message().find("\"groupIds\" names no truck-groups record"), std::string::npos) << noGroup.body;
    EXPECT_EQ(get(t104).json["truckGroups"][0]["name"], "Dry vans");
    // A text in place of the list is a bad request.
    EXPECT_EQ(send("PUT", t104, { { "fuelCards", "all" } }).status, 400);
}

TEST_F(Trucks, ContinuityKeepsTheTrailerOfAnOrderInProgress)
{
    // Blue Canyon keeps time and location continuity: 701's trailer is on an order under way.
    const std::string t701 = truck("701", true);
    const std::int64_t trailer = get(t701, {}, true).json["trailerId"];
    const std::int64_t other = seed("trailers", { { { "unitNumber", "8899" } } }, true)[0];
    // The trailer is swapped away and back before BC-IP is stored, and both saves pass; this shows
    // that the 409 further down comes from the order.
    ASSERT_EQ(send("PUT", t701, { { "trailerId", other } }, true).status, 200);
    ASSERT_EQ(send("PUT", t701, { { "trailerId", trailer } }, true).status, 200);
    // The order names the trailer and not the truck: truck 701 is tied to it through the trailer
    // it pulls.
    storeAsService("orders",
        { { { "orderNumber", "BC-IP" }, { "status", "InProgress" }, { "trailerId", trailer } } }, true);
    EXPECT_TRUE(get(t701, { { "extraData", "true" } }, true)
                    .json["extraData"]["inProgressOrderId"]
                    .is_number_integer());
    // The very change that passed above is now a conflict, and the trailer must stay where it is.
    const Reply refused = send("PUT", t701, { { "trailerId", other } }, true);
    EXPECT_EQ(refused.status, 409) << refused.body;
    EXPECT_FALSE(refused.message().empty());
    EXPECT_EQ(get(t701, {}, true).json["trailerId"], trailer);
    // The same trailer and the other fields go through.
    EXPECT_EQ(send("PUT", t701, { { "trailerId", trailer }, { "make", "Mack" } }, true).status, 200);
    // Northwind does not keep continuity: 102's trailer may change.
    const std::int64_t spare = seed("trailers", { { { "unitNumber", "5399" } } })[0];
    // Truck 102 has an order in progress too, as the demo documents show, so this passes because
    // of the company's setting and not for want of an order.
    EXPECT_EQ(send("PUT", truck("102"), { { "trailerId", spare } }).status, 200);
}

TEST_F(Trucks, Rights)
{
    const Credentials custom = client().signIn("custom@northwind.example.com");
    // Without a token the calls below could be refused for the lack of a sign-in and say nothing
    // about rights.
    ASSERT_FALSE(custom.accessToken.empty());
    const std::string t105 = truck("105");
    EXPECT_EQ(sendAs(custom, "PUT", t105, { { "make", "X" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "POST", "trucks", { { "unitNumber", "T-R" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "DELETE", t105).status, 403);
    EXPECT_EQ(
        sendAs(custom, "POST", t105 + "/odometers", { { "date", "2026-01-01T00:00:00Z" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "DELETE", "maintenances/1").status, 403);
    EXPECT_EQ(sendAs(custom, "DELETE", "vehicle-inspections/1").status, 403);
    // Read with the usual account: the refused save must not have stored its value.
    EXPECT_NE(get(t105).json["make"], "X");
}

TEST_F(Trucks, TabsAndCounters)
{
    const std::string t101 = truck("101");
    const Reply counters = get(t101 + "/counters");
    ASSERT_EQ(counters.status, 200) << counters.body;
    // Only the presence of the keys is checked here, so a counter may be 0.
    for (const char *key : { "inspections", "files", "comments", "fuelCardTransactions", "odometer",
             "maintenance", "tollTransactions", "tickets", "claims", "accidents", "vehicleInspection",
             "inventory", "recurringCharges", "charges" })
        EXPECT_TRUE(counters.json.contains(key)) << key << " " << counters.body;
    // Each counter is the size of its tab's list (truck 101 has odometer
    // readings, inspections, maintenances M-101-1 and MT-101-7, vehicle inspections).
    for (const auto &[key, tab] : std::initializer_list<std::pair<const char *, const char *>> {
             { "odometer", "odometers" }, { "inspections", "inspections" }, { "maintenance", "maintenance" },
             { "vehicleInspection", "vehicle-inspection" } }) {
        // The counter's key and the tab's path are spelled differently, which is why they come in
        // pairs: odometer counts the odometers list. The limit must exceed the number of rows, or
        // the list would be cut short and not match.
        const Reply list = get(t101 + "/" + tab + "/list", { { "limit", "1000" } });
        ASSERT_EQ(list.status, 200) << tab << " " << list.body;
        // Without this, a counter of 0 beside an empty list would pass as a match.
        EXPECT_GT(counters.json[key].get<std::int64_t>(), 0) << key;
        EXPECT_EQ(std::size_t(counters.json[key].get<std::int64_t>()), list.json["items"].size()) << key;
    }
    // Each of these tabs needs at least one demo row for truck 101, so taking one out of the demo
    // data fails here.
    for (const char *tab :
        { "fuel-card-transactions", "tolls", "tickets", "claims", "accidents", "maintenance",
            "vehicle-inspection", "inspections", "odometers", "inventory", "charges", "recurring-charges" }) {
        const Reply list = get(t101 + "/" + tab + "/list");
        EXPECT_EQ(list.status, 200) << tab << " " << list.body;
        EXPECT_GE(list.json["items"].size(), 1u) << tab << " " << list.body;
    }
    // The truck's own inspection report, and a type of the truck's list.
    const Reply inspections
        = get(t101 + "/inspections/list", { { "search", R"({"fileName":{"$eq":"inspection-101.pdf"}})" } });
    // The search on the file name must leave exactly one row, whose id then builds the path of the
    // file.
    ASSERT_EQ(inspections.json["items"].size(), 1u) << inspections.body;
    const std::string file = t101 + "/inspections/"
        + std::to_string(inspections.json["items"][0]["id"].get<std::int64_t>()) + "/file";
    // Fetched through the client with the full path, since the answer is a file and not JSON.
    const Reply report = client().get("/api/app/" + file, TestClient::bearer(admin));
    ASSERT_EQ(report.status, 200);
    // A PDF file starts with these four characters, so an error page sent with status 200 would be
    // caught.
    EXPECT_EQ(report.body.rfind("%PDF", 0), 0u);
    EXPECT_NE(report.headers.find("Content-Disposition"), report.headers.end());
    EXPECT_EQ(send("POST", t101 + "/inspections", { { "date", "2026-01-02T00:00:00Z" }, { "type", "RUPMS" } })
                  .status,
        400);
    EXPECT_EQ(send("POST", t101 + "/inspections",
                  { { "date", "2026-01-02T00:00:00Z" }, { "type", "TreadWear" }, { "odometer", 1 } })
                  .status,
        201);
}

TEST_F(Trucks, LinksAndUnlinks)
{
    const std::string t103 = truck("103"), t101 = truck("101");
    // The toll is seeded without a truck, so truck 103 may take it.
    const std::int64_t toll = seed("tolls", nlohmann::json::array({ { { "amount", 5 } } }))[0];
    const std::string path = t103 + "/tolls/" + std::to_string(toll);
    // The demo's own tolls of truck 103 stay; the linked one comes on top.
    const std::size_t before = get(t103 + "/tolls/list", { { "limit", "0" } }).json["items"].size();
    // The link is made by the path alone; no fields are sent.
    ASSERT_EQ(send("POST", path).status, 200);
    EXPECT_EQ(get(t103 + "/tolls/list", { { "limit", "0" } }).json["items"].size(), before + 1);
    // Another truck's record is neither taken nor given away.
    EXPECT_EQ(send("POST", t101 + "/tolls/" + std::to_string(toll)).status, 404);
    // Truck and toll both exist, but the toll is linked to 103, so from 101 it is not found. The
    // link must survive this, or the delete on the next line would not get its 200.
    EXPECT_EQ(send("DELETE", t101 + "/tolls/" + std::to_string(toll)).status, 404);
    EXPECT_EQ(send("DELETE", path).status, 200);
    // Unlinking clears the toll's truckId and keeps the toll itself.
    EXPECT_TRUE(get("tolls/" + std::to_string(toll)).json["truckId"].is_null());
    EXPECT_EQ(send("POST", t103 + "/tolls/999999").status, 404);
    // Another company's toll is not found.
    const std::int64_t theirs = seed("tolls", nlohmann::json::array({ { { "amount", 6 } } }), true)[0];
    // The answer is the same as for the id 999999, which does not exist at all.
    EXPECT_EQ(send("POST", t103 + "/tolls/" + std::to_string(theirs)).status, 404);
    // The path looks like a link with a word where the record id would be, yet it runs an action
    // and is answered 200.
    EXPECT_EQ(send("POST", t103 + "/recurring-charges/create-charges").status, 200);
}

} // namespace
} // namespace localserver::test
