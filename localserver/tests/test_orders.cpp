/*
 * Checks orders through the service's HTTP routes: a test writes with post or send, then reads the
 * order, its stops, its history or its movements back to see what else the write changed. The
 * Orders fixture first stores three places, whose ids serve as shipper and consignee. Orders that
 * must start out closed or invoiced are put in with storeAsService instead of a POST. Steps within
 * a test build on each other, so their order matters. The last test calls OrderRules directly and
 * needs neither fixture nor request.
 */
#include "RecordTest.h"

#include "demo/DemoData.h"
#include "http/HttpError.h"
#include "orders/OrderRules.h"

namespace localserver::test {
namespace {

class Orders : public RecordTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since storing the places below already relies on it.
        RecordTest::SetUp();
        // Chicago's time zone is the service's (it follows the place): the
        // places are booked as the service keeps them.
        const auto ids = storeAsService("locations",
            { { { "name", "Chicago Yard" }, { "city", "Chicago" }, { "state", "IL" }, { "latitude", 41.8781 },
                  { "longitude", -87.6298 }, { "phone", "+13125550100" }, { "timeZone", 6 } },
                { { "name", "Peoria Dock" }, { "city", "Peoria" }, { "state", "IL" }, { "latitude", 40.6936 },
                    { "longitude", -89.5890 } },
                { { "name", "Madison DC" }, { "city", "Madison" }, { "state", "WI" }, { "latitude", 43.0731 },
                    { "longitude", -89.4012 } } });
        // The ids come back in the order the places were listed, so a place added above must go
        // last or these indexes shift.
        chicago = ids[0];
        peoria = ids[1];
        madison = ids[2];
    }

    // Creates an order through the API and returns its id. A refusal is recorded as a failure but
    // does not stop the test: an answer without an id gives 0, and the caller goes on with that.
    std::int64_t post(const nlohmann::json &body)
    {
        const Reply reply = send("POST", "orders", body);
        EXPECT_EQ(reply.status, 201) << reply.body;
        return reply.json.value("id", std::int64_t(0));
    }

    // The id of the one record of the kind the search finds (0 when none).
    std::int64_t idOfRecord(const std::string &kind, const nlohmann::json &search)
    {
        const Reply list = get(kind + "/list", { { "fields", "id" }, { "search", search.dump() } });
        // A missing list counts as empty. Two or more matches also give 0, so a search has to be
        // narrow enough to find exactly one record.
        const nlohmann::json items = list.json.value("items", nlohmann::json::array());
        return items.size() == 1 ? items[0]["id"].get<std::int64_t>() : 0;
    }

    // Sorting by priority is what lets tests take index 0 as the pickup and index 1 as the
    // delivery.
    nlohmann::json stops(std::int64_t order)
    {
        return get("orders/" + std::to_string(order) + "/stops/list", { { "sort", "priority||ASC" } })
            .json["items"];
    }

    std::string path(std::int64_t order) const { return "orders/" + std::to_string(order); }

    std::int64_t chicago = 0, peoria = 0, madison = 0;
};

// Shipper and consignee fields and the pickup and delivery stops are two views of the same data.
// The test writes one side and reads the other, in both directions, and checks that the loaded
// miles follow.
TEST_F(Orders, StopsFollowTheShipperAndConsigneeBothWays)
{
    const std::int64_t order = post({ { "status", "Unassigned" }, { "pickupId", chicago },
        { "deliveryId", peoria }, { "shipperDateFrom", "2026-03-02T14:00:00Z" },
        { "consigneeDateFrom", "2026-03-03T15:00:00Z" }, { "rate", 900 } });
    nlohmann::json list = stops(order);
    ASSERT_EQ(list.size(), 2u) << list.dump();
    EXPECT_EQ(list[0]["type"], "OrderPickup");
    EXPECT_EQ(list[0]["locationId"], chicago);
    // The date was sent without milliseconds and comes back with them, so the comparison needs the
    // ".000Z" form.
    EXPECT_EQ(list[0]["scheduledDateFrom"], "2026-03-02T14:00:00.000Z");
    EXPECT_EQ(list[1]["type"], "OrderDelivery");
    EXPECT_EQ(list[1]["locationId"], peoria);
    // The client sent no miles, so the figure has to come from the service. The tolerance accepts
    // 140 to 164 miles and leaves room for small changes in routing.
    const double loaded = get(path(order)).json["loadedMiles"].get<double>();
    EXPECT_NEAR(loaded, 152, 12); // Chicago to Peoria by road, as the company's map routes it

    // A new consignee moves the delivery stop; moving the pickup stop moves the shipper.
    ASSERT_EQ(send("PUT", path(order), { { "deliveryId", madison } }).status, 200);
    // The stops are read again because the earlier list is only a copy from before the change. Its
    // first entry also supplies the pickup stop's id for the next request.
    list = stops(order);
    EXPECT_EQ(list[1]["locationId"], madison);
    const Reply moved
        = send("PUT", path(order) + "/stops/" + std::to_string(list[0]["id"].get<std::int64_t>()),
            { { "locationId", peoria }, { "scheduledDateFrom", "2026-03-02T16:00:00Z" } });
    ASSERT_EQ(moved.status, 200) << moved.body;
    const Reply read = get(path(order));
    EXPECT_EQ(read.json["pickupId"], peoria);
    EXPECT_EQ(read.json["shipperDateFrom"], "2026-03-02T16:00:00.000Z");
    // Both ends have moved by now: the consignee to Madison through the order, the shipper to
    // Peoria through the stop. A figure still near 152 would mean the miles were not worked out
    // again.
    EXPECT_NEAR(read.json["loadedMiles"].get<double>(), 193, 12); // Peoria to Madison
}

TEST_F(Orders, StatusChangesAndClosedOrders)
{
    // Assigned is refused even at creation, here with 400 as a bad request; the same status sent
    // to an existing order below gives 409.
    EXPECT_EQ(send("POST", "orders", { { "status", "Assigned" } }).status, 400);
    // Tarp5 is not an accepted key, while Tarp4 on the next line is, so the refusal is about the
    // value and not the field.
    EXPECT_EQ(send("POST", "orders", { { "status", "Unassigned" }, { "tarp", "Tarp5" } }).status, 400);
    const std::int64_t quote = post({ { "status", "Quote" }, { "tarp", "Tarp4" } });
    // A quote becomes an order: the client sends the status as the number 0.
    const Reply available = send("PUT", path(quote), { { "status", 0 }, { "statusChangeDate", "NOW()" } });
    ASSERT_EQ(available.status, 200) << available.body;
    EXPECT_EQ(available.json["status"], "Unassigned");
    // The client sends the text "NOW()" as the date. This only checks that some string is kept,
    // since the moment itself cannot be known in advance.
    EXPECT_TRUE(available.json["statusChangeDate"].is_string());
    const Reply assigned = send("PUT", path(quote), { { "status", "Assigned" } });
    EXPECT_EQ(assigned.status, 409);
    EXPECT_FALSE(assigned.message().empty());
    // Sending the status the order already has is no change of status, so it passes along with the
    // load number. It also shows that the refused request left the order open to edits.
    EXPECT_EQ(send("PUT", path(quote), { { "status", "Unassigned" }, { "loadNumber", "L-7" } }).status, 200);

    for (const char *closed : { "Void", "ReadyToBill", "PartiallyPaid", "Paid" }) {
        const std::int64_t id = storeAsService(
            "orders", { { { "orderNumber", std::string("C-") + closed }, { "status", closed } } })[0];
        // The load number has nothing to do with the status or the money, so the 409 can only come
        // from the order being closed. Invoiced is not in this list: the next test edits the load
        // number of such an order and gets 200.
        const Reply refused = send("PUT", path(id), { { "loadNumber", "L-8" } });
        EXPECT_EQ(refused.status, 409) << closed;
        EXPECT_FALSE(refused.message().empty()) << closed;
    }
}

// Two rights are told apart: changing the gross pay of an open order, and changing the final data
// of an invoiced one. Requests sent without named credentials act as the administrator.
TEST_F(Orders, RightsOfGrossPayAndFinalData)
{
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    const Credentials dataEntry = client().signIn("dataentry@northwind.example.com");
    ASSERT_FALSE(coordinator.accessToken.empty());
    ASSERT_FALSE(dataEntry.accessToken.empty());
    // Sends a PUT as the given user and keeps only the status, since these checks are about who
    // may write, not what is answered.
    const auto as = [this](const Credentials &who, const std::string &where, const nlohmann::json &body) {
        return client().send("PUT", where, body.dump(), TestClient::bearer(who)).status;
    };
    const std::int64_t open = post({ { "status", "Unassigned" }, { "rate", 1000 }, { "payUnit", 800 } });
    EXPECT_EQ(as(dataEntry, path(open), { { "payUnit", 850 } }), 403); // data entry lacks the gross-pay right
    // The right is tested against a change of value, not against the field being present: 800 is
    // what the order already holds, so the rate may change from 1000 to 1100 in the same request.
    EXPECT_EQ(as(dataEntry, path(open), { { "payUnit", 800 }, { "rate", 1100 } }), 200); // same pay: allowed
    EXPECT_EQ(as(coordinator, path(open), { { "payUnit", 850 } }), 200);

    const std::int64_t invoiced = storeAsService(
        "orders", { { { "orderNumber", "INV-1" }, { "status", "Invoiced" }, { "rate", 1500 } } })[0];
    // The coordinator could change the pay of the open order above, so this 403 comes from the
    // invoiced status. Rate and billing method count as final data, the load number does not.
    EXPECT_EQ(as(coordinator, path(invoiced), { { "rate", 1600 } }), 403); // no right to final data
    EXPECT_EQ(as(coordinator, path(invoiced), { { "billingMethod", "COD" } }), 403);
    EXPECT_EQ(as(coordinator, path(invoiced), { { "loadNumber", "X" } }), 200);
    EXPECT_EQ(send("PUT", path(invoiced), { { "rate", 1600 } }).status, 200); // an administrator may
}

TEST_F(Orders, EveryChangeWritesHistory)
{
    const std::int64_t order = post({ { "status", "Unassigned" }, { "rate", 700 } });
    ASSERT_EQ(send("PUT", path(order), { { "rate", 750 }, { "payUnit", 600 } }).status, 200);
    const Reply history = get(path(order) + "/history/list", { { "sort", "id||ASC" } });
    ASSERT_EQ(history.status, 200) << history.body;
    // Creating the order with a rate writes the first entry; the edit writes one entry for each of
    // its two fields, the rate before the pay. Sorting by id gives the order of writing, so index
    // 1 below is the change from 700 to 750.
    EXPECT_EQ(
        values(history.json["items"], "action"), (std::vector<std::string> { "Rate", "Rate", "GrossPay" }));
    EXPECT_EQ(history.json["items"][1]["comment"], "Rate 700 to 750");
    EXPECT_EQ(get(path(order) + "/counters").json["history"], 3);
}

// Walks a tracking window through its states: stopping before any start is a conflict, a window
// that ends before it starts is a bad request, and a valid one gives a tracking id that is gone
// again after the stop.
TEST_F(Orders, TrackingWindowAndLocationInfo)
{
    const std::int64_t order = post({ { "status", "Unassigned" } });
    EXPECT_EQ(send("POST", path(order) + "/stop-tracking").status, 409);
    EXPECT_EQ(send("POST", path(order) + "/start-tracking",
                  { { "startTracking", "2026-03-02T16:00:00Z" }, { "endTracking", "2026-03-02T15:00:00Z" } })
                  .status,
        400);
    const Reply started = send("POST", path(order) + "/start-tracking",
        { { "startTracking", "2026-03-02T14:00:00Z" }, { "endTracking", "2026-03-03T14:00:00Z" } });
    ASSERT_EQ(started.status, 200) << started.body;
    // The id is read back through another route, to show that it was stored with the order and not
    // just answered once.
    EXPECT_EQ(get(path(order) + "/tracking-info").json["trackingId"], started.json["trackingId"]);
    EXPECT_EQ(send("POST", path(order) + "/stop-tracking").status, 200);
    EXPECT_TRUE(get(path(order) + "/tracking-info").json["trackingId"].is_null());

    const Reply shipper = get("orders/shipper-info/" + std::to_string(chicago));
    ASSERT_EQ(shipper.status, 200) << shipper.body;
    EXPECT_EQ(shipper.json["phone"], "+13125550100");
    EXPECT_EQ(shipper.json["timeZone"], 6);
    // The place was stored without a street, so that part is empty but its comma stays in front of
    // the city.
    EXPECT_EQ(shipper.json["address"], ", Chicago, IL");
    // Five digits have the form of a ZIP code, so the lookup is made and finds nothing: 404. The
    // texts below do not have that form and get 400.
    EXPECT_EQ(send("POST", "locations/create-by-zip", { { "zip", "00000" } }).status, 404);
    // Text that merely holds a ZIP code names no place.
    for (const char *text : { "Dock 12345", "123456", "1234", "K1A0B1" })
        EXPECT_EQ(send("POST", "locations/create-by-zip", { { "zip", text } }).status, 400) << text;
}

// Blue Canyon's dispatcher signs in with an account whose id is not his
// staff user record's: the order holds the record and the list names him.
TEST_F(Orders, CoordinatorAndEnteredByAreStaffUserRecords)
{
    const nlohmann::json coordinators = get("users/coordinators/short-list", {}, true).json;
    ASSERT_EQ(coordinators.size(), 1u) << coordinators.dump();
    ASSERT_EQ(coordinators[0]["name"], "Blake Canyon");
    const std::int64_t blake = coordinators[0]["id"].get<std::int64_t>();
    ASSERT_NE(blake, blue.userId); // the case that hid the fault where the two ids coincide

    // Only the coordinator is sent. The answer must still fill createdBy with the staff record's
    // id, not the account's.
    const Reply created
        = send("POST", "orders", { { "status", "Unassigned" }, { "planningUserId", blake } }, true);
    ASSERT_EQ(created.status, 201) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    EXPECT_EQ(created.json["createdBy"], blake);
    // Gives an empty object unless exactly one order matches, so the checks below fail on a null
    // value instead of reading a wrong row.
    const auto listed = [&](const std::string &number) {
        const Reply r = get("orders/list",
            { { "search", nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump() } }, true);
        return r.json["items"].size() == 1 ? r.json["items"][0] : nlohmann::json::object();
    };
    // An order created without a number gets its id as its number, which is how the new one is
    // found here. BC-501 is a demo order, so stored data is checked as well as fresh.
    for (const std::string &number : { std::to_string(id), std::string("BC-501") }) {
        const nlohmann::json row = listed(number);
        EXPECT_EQ(row.value("planningUserId", nlohmann::json()), blake) << number;
        EXPECT_EQ(row.value("createdBy", nlohmann::json()), blake) << number;
        EXPECT_EQ(row.value("coordinatorName", nlohmann::json()), "Blake Canyon") << number;
        EXPECT_EQ(row.value("createdByName", nlohmann::json()), "Blake Canyon") << number;
    }
    // A delivered demo order's movements name the same coordinator.
    const std::int64_t bc502 = listed("BC-502").value("id", std::int64_t(0));
    const nlohmann::json moves
        = get("orders/" + std::to_string(bc502) + "/movements/list", {}, true).json["items"];
    // Without this check the loop would pass on an empty list, for instance when BC-502 was not
    // found and its id is 0.
    EXPECT_FALSE(moves.empty());
    for (const auto &move : moves)
        EXPECT_EQ(move.value("coordinatorName", nlohmann::json()), "Blake Canyon") << move.dump();
}

// A movement names its own coordinator: the demo's legs the order's, an edit
// of one leg that leg alone, and a new leg the order's unless it names one.
TEST_F(Orders, AMovementsCoordinatorIsItsOwn)
{
    const std::int64_t cora = idOfRecord("users", { { "name", { { "$eq", "Cora Coordinator" } } } });
    const std::int64_t adam = idOfRecord("users", { { "name", { { "$eq", "Adam Admin" } } } });
    const std::int64_t order = idOfRecord("orders", { { "orderNumber", { { "$eq", "NW-1001" } } } });
    // idOfRecord answers 0 when a search does not find exactly one record; going on with 0 would
    // make later comparisons meaningless.
    ASSERT_TRUE(cora && adam && order);
    // This local hides the fixture's path() for the rest of the test, which is why the order's own
    // address is spelled out below.
    const std::string path = "orders/" + std::to_string(order) + "/movements";
    // Reads the movements anew at each call, so it can be compared before and after a change.
    const auto legs = [&] {
        return get(path + "/list", { { "fields", "id,coordinatorId,coordinatorName" } }).json["items"];
    };
    const nlohmann::json before = legs();
    ASSERT_FALSE(before.empty());
    for (const auto &leg : before) {
        EXPECT_EQ(leg.value("coordinatorId", nlohmann::json()), cora) << leg.dump();
        EXPECT_EQ(leg.value("coordinatorName", nlohmann::json()), "Cora Coordinator") << leg.dump();
    }
    const std::int64_t leg = before[0]["id"].get<std::int64_t>();
    const Reply edited = send("PUT", path + "/" + std::to_string(leg), { { "coordinatorId", adam } });
    ASSERT_EQ(edited.status, 200) << edited.body;
    for (const auto &row : legs())
        EXPECT_EQ(row.value("coordinatorName", nlohmann::json()),
            row["id"] == leg ? "Adam Admin" : "Cora Coordinator")
            << row.dump();
    // The edit of the leg must not travel up: the order keeps its coordinator while the leg, read
    // by itself, has the new one.
    EXPECT_EQ(get("orders/" + std::to_string(order)).json.value("planningUserId", nlohmann::json()), cora);
    EXPECT_EQ(get(path + "/" + std::to_string(leg)).json.value("coordinatorId", nlohmann::json()), adam);

    // The TONU's empty move is a new leg: the order's coordinator plans it.
    const std::int64_t dock = idOfRecord("locations", { { "name", { { "$eq", "St. Louis River Dock" } } } });
    const Reply marked = send("POST", "orders/" + std::to_string(order) + "/mark-tonu",
        { { "movementDestinationId", dock }, { "movementEndDate", "2027-01-02T18:00:00Z" } });
    ASSERT_EQ(marked.status, 200) << marked.body;
    const nlohmann::json after = legs();
    // Marking the order leaves a single leg. Its coordinator is Cora although a leg was given to
    // Adam before, so the name was taken from the order and not from the edited leg.
    ASSERT_EQ(after.size(), 1u) << after.dump();
    EXPECT_EQ(after[0].value("coordinatorName", nlohmann::json()), "Cora Coordinator") << after.dump();
}

// The program fills a new order's coordinator and entered-by with the staff
// user record the sign-in names. Blue Canyon's dispatcher and the service's
// operator (signed in to Northwind as user 0) have records whose ids are not
// their accounts'.
TEST_F(Orders, SignInNamesTheStaffUserRecordANewOrderHolds)
{
    const struct
    {
        const char *email;
        std::int64_t userId; // what "id" answers; -1: the account's id
        const char *name;
    } cases[] = {
        { "dispatch@bluecanyon.example.com", -1, "Blake Canyon" },
        { "operator@example.com", 0, "Otto Operator" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.email);
        const Reply signedIn = client().login(c.email, DemoData::password);
        ASSERT_EQ(signedIn.status, 200) << signedIn.body;
        const nlohmann::json &user = signedIn.json["user"];
        // The token goes out together with the tenant the sign-in answered, so the requests below
        // act within that company.
        const auto headers = TestClient::bearer(signedIn.json["token"]["accessToken"].get<std::string>(),
            signedIn.json["tenant"].get<std::string>());
        // A null body is sent as an empty string; dumping it would send the text "null" instead.
        const auto as = [&](const std::string &method, const std::string &path, const nlohmann::json &body) {
            return client().send(method, path, body.is_null() ? std::string() : body.dump(), headers);
        };

        // The record's id is a field of its own beside "id". A missing one reads as 0 and stops
        // the test here.
        const std::int64_t record = user.value("userRecordId", std::int64_t(0));
        ASSERT_NE(record, 0) << user.dump();
        const Reply staff = as("GET", "users/" + std::to_string(record), nullptr);
        ASSERT_EQ(staff.status, 200) << staff.body;
        EXPECT_EQ(staff.json.value("email", ""), c.email);
        EXPECT_EQ(staff.json.value("name", ""), c.name);
        // The -1 of the first case means there is no fixed id to compare with; the check after
        // this block still applies to both cases.
        if (c.userId >= 0) {
            EXPECT_EQ(user["id"], c.userId);
        }
        EXPECT_NE(user["id"], record);

        // What the program sends for a new order of a dispatcher.
        const Reply created = as("POST", "orders",
            { { "status", "Unassigned" }, { "planningUserId", record }, { "createdBy", record } });
        ASSERT_EQ(created.status, 201) << created.body;
        const std::string number = std::to_string(created.json.value("id", std::int64_t(0)));
        // The helper takes a finished address, so the JSON of the search has to be encoded by hand
        // for its quotes and braces to survive in the query.
        const Reply listed = as("GET",
            "orders/list?search="
                + httplib::detail::encode_query_param(
                    nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump()),
            nullptr);
        ASSERT_EQ(listed.json["items"].size(), 1u) << listed.body;
        EXPECT_EQ(listed.json["items"][0].value("coordinatorName", nlohmann::json()), c.name);
        EXPECT_EQ(listed.json["items"][0].value("createdByName", nlohmann::json()), c.name);
    }
}

TEST(OrderRules, KeyNamesOfTheClientsEnumerations)
{
    EXPECT_NO_THROW(OrderRules::checkKeys(
        { { "tarp", "Tarp8" }, { "hazMatType", "HarmfulToWater" }, { "tarp", nullptr } }));
    EXPECT_THROW(OrderRules::checkKeys({ { "billingType", "factoring" } }), HttpError); // case counts
    // A number is no key name here, unlike the order's status, which may arrive as 0.
    EXPECT_THROW(OrderRules::checkKeys({ { "temperatureRange", 1 } }), HttpError);
    // A field without a fixed set of keys gives nullptr, so callers must test the result before
    // using it.
    EXPECT_EQ(OrderRules::keysOf("loadNumber"), nullptr);
}

} // namespace
} // namespace localserver::test
