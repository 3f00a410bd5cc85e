/*
 * Drives orders and load tenders through the service's own requests and reads back what each
 * action left behind: the order, its movements, its history and its row in the lists. The fixture
 * stores an order in a chosen state, a test sends an action to it, and the checks follow on fresh
 * reads, not only on the action's answer. Within a test the steps build on each other, since a
 * connect, a disconnect or a refusal decides which answer the next call gets. ASSERT stands where
 * later lines index into a result or need the step done, EXPECT where the test can go on.
 */
#include "RecordTest.h"

#include <algorithm>

namespace localserver::test {
namespace {

// Giving an order its truck or carrier, taking them off, and answering the
// order's EDI load tender.
class OrderConnect : public RecordTest
{
protected:
    // Stores one order and returns its id. The fields are taken by value, so the number is added
    // to a copy and a caller's object stays as it was. A status such as "Delivered" or "Assigned"
    // is stored directly, without the actions that normally lead to it.
    std::int64_t order(nlohmann::json fields)
    {
        // The counter goes up before it is read, so a test's first order is C-1 and no two orders
        // of one test share a number.
        fields["orderNumber"] = "C-" + std::to_string(++orders);
        const std::vector<std::int64_t> ids = storeAsService("orders", nlohmann::json::array({ fields }));
        // With no id returned the result is 0, which avoids indexing an empty vector; the requests
        // that follow would then go to orders/0 and fail there.
        return ids.empty() ? 0 : ids[0];
    }

    // The path has no slash at its start or end, so callers append parts that begin with one, as
    // in orders/7 + "/stops".
    std::string path(std::int64_t id) const { return "orders/" + std::to_string(id); }

    // GoogleTest builds a new fixture object for each test, so the numbering starts again at C-1
    // every time.
    int orders = 0;
};

// Follows one order through connect, disconnect and a second connect. The refused calls in between
// must leave no trace, which the history check at the end proves.
TEST_F(OrderConnect, ATruckBringsItsDriversAndTrailerAndItsLegs)
{
    // The braces nest as a list of records, a record, and its name and value pairs; seed answers
    // one id per record, so [0] is the id of the only one.
    const std::int64_t ann = seed("drivers", { { { "firstName", "Ann" }, { "lastName", "Lee" } } })[0];
    const std::int64_t trailer = seed("trailers", { { { "unitNumber", "TR-9" } } })[0];
    // The connect below names only the truck, so the driver and trailer found on the order can
    // only have come from this record.
    const std::int64_t truck
        = seed("trucks", { { { "unitNumber", "T-9" }, { "driverId", ann }, { "trailerId", trailer } } })[0];
    const std::int64_t lonely = seed("trucks", { { { "unitNumber", "T-10" } } })[0];
    const std::vector<std::int64_t> places
        = seed("locations", { { { "name", "Yard" } }, { { "name", "Dock" } }, { { "name", "Lot" } } });
    // The loop starts at 1 because places[0] is kept as the truck's start point: Dock becomes the
    // pickup with priority 1 and Lot the delivery with priority 2.
    const std::int64_t id = order({ { "status", "Unassigned" } });
    for (std::size_t i = 1; i < places.size(); ++i)
        ASSERT_LT(send("POST", path(id) + "/stops",
                      { { "type", i == 1 ? "Pickup" : "Delivery" }, { "locationId", places[i] },
                          { "priority", int(i) } })
                      .status,
            300);

    // The malformed bodies are sent while the order is still Unassigned. After a successful
    // connect the order's status would be a reason of its own to refuse.
    EXPECT_EQ(send("POST", path(id) + "/connect", { { "truckId", 0 } }).status, 400);
    // A truck of no record is refused by the body's shape, naming the member.
    const Reply noTruck = send("POST", path(id) + "/connect", { { "truckId", 999999 } });
    EXPECT_EQ(noTruck.status, 400);
    EXPECT_NE(noTruck.body.find("truckId"), std::string::npos) << noTruck.body;
    const Reply reply = send("POST", path(id) + "/connect",
        { { "truckId", truck }, { "dispatched", false }, { "startPointLocationId", places[0] },
            { "startPointDate", "2026-03-02T08:00:00Z" },
            { "macropointOrder", { { "trackingDuration", 12 }, { "trackingInterval", 30 } } } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    // The size is asserted first because the next line binds a reference to items[0].
    ASSERT_EQ(reply.json["items"].size(), 1u);
    const nlohmann::json &item = reply.json["items"][0];
    EXPECT_EQ(item["status"], "Assigned");
    EXPECT_EQ(item["driverId"], ann);
    EXPECT_EQ(item["trailerId"], trailer);
    EXPECT_EQ(item["powerOnly"], false);
    EXPECT_EQ(item["driver"]["firstName"], "Ann");
    EXPECT_TRUE(item["driverGroups"].is_array());
    EXPECT_EQ(reply.json["warning"], "");
    const nlohmann::json moves
        = get(path(id) + "/movements/list", { { "sort", "priority||ASC" } }).json["items"];
    // Three points make two legs: Yard to Dock runs empty, Dock to Lot runs loaded. The list is
    // sorted by priority since the checks below go by position.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]["status"], "Empty");
    EXPECT_EQ(moves[0]["locationId"], places[0]);
    EXPECT_EQ(moves[1]["status"], "Loaded");
    // The settings were sent as "macropointOrder" but are read back from the order under
    // "macropoint".
    EXPECT_EQ(get(path(id)).json["macropoint"]["trackingDuration"], 12);
    EXPECT_EQ(send("POST", path(id) + "/connect", { { "truckId", truck } }).status, 409); // Assigned now

    // Disconnecting takes back everything the connect brought, the legs included. The second call
    // is refused because the order is already Unassigned.
    ASSERT_EQ(send("POST", path(id) + "/disconnect").status, 200);
    const nlohmann::json off = get(path(id)).json;
    EXPECT_EQ(off["status"], "Unassigned");
    EXPECT_TRUE(off["truckId"].is_null());
    EXPECT_TRUE(off["driverId"].is_null());
    EXPECT_TRUE(get(path(id) + "/movements/list").json["items"].empty());
    EXPECT_EQ(send("POST", path(id) + "/disconnect").status, 409);

    // A power-only order pulls a trailer of its own, not the truck's.
    const std::int64_t powerOnly = order({ { "status", "Unassigned" }, { "powerOnly", true } });
    const Reply pulled = send("POST", path(powerOnly) + "/connect", { { "truckId", truck } });
    ASSERT_EQ(pulled.status, 200) << pulled.body;
    // The truck is the one seeded with trailer TR-9, so a null here shows that its trailer was
    // held back for the power-only order.
    EXPECT_TRUE(pulled.json["items"][0]["trailerId"].is_null());
    EXPECT_EQ(pulled.json["items"][0]["powerOnly"], true);

    // The first order is free again after its disconnect. A missing driver does not refuse the
    // connect; it only fills the warning, which was empty for the truck with a driver.
    const Reply noDriver = send("POST", path(id) + "/connect", { { "truckId", lonely } });
    ASSERT_EQ(noDriver.status, 200) << noDriver.body;
    EXPECT_EQ(noDriver.json["warning"], "The truck has no driver.");
    // Sorted by id, the history shows the two connects and the disconnect between them in the
    // order they happened. The calls answered 400 or 409 added no entry.
    EXPECT_EQ(values(get(path(id) + "/history/list", { { "sort", "id||ASC" } }).json["items"], "action"),
        (std::vector<std::string> { "PreAssign", "Unassign", "PreAssign" }));
}

// A rule about the order's state, such as a hold or the LTL type, answers 409, while a body of the
// wrong form, such as a truck id given as text, answers 400.
TEST_F(OrderConnect, ACarrierAndTheRules)
{
    const std::int64_t carrier = seed("carriers", { { { "name", "Swift Haul" } } })[0];
    const std::int64_t held = order({ { "status", "Unassigned" }, { "hold", true } });
    EXPECT_EQ(send("POST", path(held) + "/connect", { { "carrierId", carrier } }).status, 409);
    const std::int64_t ltl = order({ { "status", "Unassigned" }, { "type", "LTL" } });
    EXPECT_EQ(send("POST", path(ltl) + "/connect", { { "carrierId", carrier } }).status, 409);
    // A plain Unassigned order, neither held nor LTL, shows that the same carrier is accepted once
    // those two conditions are gone.
    const std::int64_t id = order({ { "status", "Unassigned" } });
    EXPECT_EQ(send("POST", path(id) + "/connect", { { "truckId", "T-1" } }).status, 400);
    const Reply reply = send("POST", path(id) + "/connect", { { "carrierId", carrier } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["items"][0]["carrierId"], carrier);
    // The order has no stops, and connecting the carrier adds no leg of its own.
    EXPECT_TRUE(get(path(id) + "/movements/list").json["items"].empty());

    // This order is stored as dispatched and gets no stop, so the refusal cannot come from a stop
    // that was sent out.
    const std::int64_t dispatched = order({ { "status", "Assigned" }, { "dispatched", true } });
    EXPECT_EQ(send("POST", path(dispatched) + "/disconnect").status, 409);
}

// A stop holds its order once it went out to its driver (dispatched or
// checked in): the statuses the order page saves a stop not sent yet with
// ("InProgress" as well as "Available") leave the order free to disconnect.
TEST_F(OrderConnect, OnlyAStopSentToItsDriverHoldsTheOrder)
{
    const std::int64_t place = seed("locations", { { { "name", "Dock" } } })[0];
    // Each pair holds the status saved on the stop and the answer the disconnect must then give.
    const std::vector<std::pair<std::string, int>> cases
        = { { "Available", 200 }, { "InProgress", 200 }, { "Dispatched", 409 }, { "CheckedIn", 409 } };
    for (const auto &[status, disconnect] : cases) {
        // The checks in the loop are the same lines for all four cases, so the trace adds the
        // stop's status to a failure message.
        SCOPED_TRACE(status);
        // Each case has its own truck and order. Where the disconnect is refused the truck stays
        // on its order, and a shared truck would carry that into the next case.
        const std::int64_t truck = seed("trucks", { { { "unitNumber", "S-" + status } } })[0];
        const std::int64_t id = order({ { "status", "Unassigned" } });
        ASSERT_LT(send("POST", path(id) + "/stops", { { "type", "Pickup" }, { "locationId", place }, { "priority", 1 } })
                      .status,
            300);
        // The order is connected while its stop is still unsent. The stop's status is changed only
        // afterwards, so it can affect the disconnect alone.
        ASSERT_EQ(send("POST", path(id) + "/connect", { { "truckId", truck } }).status, 200);
        const nlohmann::json stops = get(path(id) + "/stops/list").json["items"];
        ASSERT_EQ(stops.size(), 1u);
        // The stop's id is taken from the list, which the assertion above has checked to hold
        // exactly one stop.
        const Reply put = send("PUT", path(id) + "/stops/" + std::to_string(stops[0]["id"].get<std::int64_t>()),
            { { "status", status } });
        ASSERT_LT(put.status, 300) << put.body;
        EXPECT_EQ(send("POST", path(id) + "/disconnect").status, disconnect);
    }
}

// An order made here, by its window or by accepting a tender, reads in the
// lists as a seeded one: its shipper and consignee with their places, its
// stops numbered; the tender's order carries the load the tender gave.
TEST_F(OrderConnect, OrdersMadeHereReadWholeInTheLists)
{
    // The requests below pass only the ids of these places, so the names, cities and zips in the
    // list rows must come from these records.
    const auto places = seed("locations",
        { { { "name", "Whole Shipper" }, { "address", "1 Dock Rd" }, { "city", "Joliet" }, { "state", "IL" },
              { "zip", "60431" }, { "country", "USA" } },
            { { "name", "Whole Consignee" }, { "city", "Toledo" }, { "state", "OH" }, { "zip", "43604" },
                { "country", "USA" } } });
    // The tender calls its places pickupId and deliveryId, while the order sent further down uses
    // pickupId and deliveryLocationId. Both ways must end in the same columns.
    const std::int64_t tender = storeAsService("edi-tenders",
        { { { "status", 0 }, { "loadNumber", "EDI-W1" }, { "pickupId", places[0] }, { "deliveryId", places[1] },
            { "bolNumber", "BOL-W1" }, { "seal", "SL-W1" }, { "weight", 38000 }, { "pieces", 240 },
            { "pallets", 12 }, { "equipmentType", "R" }, { "comments", "Call ahead" },
            { "loadedMiles", 182 } } })[0];
    ASSERT_EQ(send("POST", "edi-tenders/" + std::to_string(tender) + "/accept").status, 200);
    // The default's type decides what value() returns, so std::int64_t(0) keeps the id from being
    // read as an int. The check that follows stops the test if the id was missing.
    const std::int64_t fromTender = get("edi-tenders/" + std::to_string(tender)).json["order"].value("id", std::int64_t(0));
    ASSERT_GT(fromTender, 0);
    const Reply made = send("POST", "orders",
        { { "status", "Unassigned" }, { "pickupId", places[0] },
            { "deliveryLocationId", places[1] } });
    ASSERT_EQ(made.status, 201) << made.body;
    const std::int64_t fromWindow = made.json.value("id", std::int64_t(0));
    const std::string fields = "id,pickupName,pickupCity,pickupState,pickupCountry,pickupZip,deliveryName,"
                               "deliveryCity,deliveryState,deliveryCountry,deliveryZip,shipperName,shipperCity";
    // Both orders pass through the same checks, so a column filled on only one of the two ways
    // fails for the other.
    for (const std::int64_t id : { fromTender, fromWindow }) {
        // The search parameter is itself JSON text, hence the dump(): for order 7 it reads
        // {"id":{"$eq":7}}.
        const Reply list = get("orders/list",
            { { "fields", fields }, { "search", nlohmann::json { { "id", { { "$eq", id } } } }.dump() } });
        ASSERT_EQ(list.status, 200) << list.body;
        ASSERT_EQ(list.json["items"].size(), 1u) << list.body;
        const nlohmann::json &row = list.json["items"][0];
        EXPECT_EQ(row["pickupName"], "Whole Shipper");
        EXPECT_EQ(row["pickupCity"], "Joliet");
        EXPECT_EQ(row["pickupState"], "IL");
        EXPECT_EQ(row["pickupCountry"], "USA");
        EXPECT_EQ(row["pickupZip"], "60431");
        EXPECT_EQ(row["deliveryName"], "Whole Consignee");
        EXPECT_EQ(row["deliveryCity"], "Toledo");
        EXPECT_EQ(row["deliveryZip"], "43604");
        EXPECT_EQ(row["shipperName"], "Whole Shipper");
        EXPECT_EQ(row["shipperCity"], "Joliet");
        // No request here adds a stop. The two found were made with the order from its pickup and
        // delivery places, and are numbered 1 and 2 along their priority.
        const Reply stops = get("orders/" + std::to_string(id) + "/stops/list",
            { { "fields", "stopNumber" }, { "sort", "priority||ASC" } });
        EXPECT_EQ(values(stops.json["items"], "stopNumber"), (std::vector<std::string> { "1", "2" })) << id;
    }
    // Some members change name on the way from tender to order: bolNumber becomes bol, comments
    // become dispatchNotes and loadedMiles becomes fixedLoadedMiles. The pieces change type as
    // well, from the number 240 to the text "240", while weight and pallets stay numbers.
    const nlohmann::json order = get("orders/" + std::to_string(fromTender)).json;
    EXPECT_EQ(order["bol"], "BOL-W1");
    EXPECT_EQ(order["seal"], "SL-W1");
    EXPECT_EQ(order["weight"], 38000);
    EXPECT_EQ(order["pieces"], "240");
    EXPECT_EQ(order["pallets"], 12);
    EXPECT_EQ(order["equipmentType"], "R");
    EXPECT_EQ(order["dispatchNotes"], "Call ahead");
    EXPECT_EQ(order["fixedLoadedMiles"], 182);
}

// The totals and names the lists show are kept on every order, whether a
// tender made it or the order window did, and follow its charges.
TEST_F(OrderConnect, OrdersMadeHereCarryTheirTotalsAndNames)
{
    const auto places
        = seed("locations", { { { "name", "Totals Shipper" } }, { { "name", "Totals Consignee" } } });
    const std::int64_t company = seed("companies", { { { "name", "Totals Freight" } } })[0];
    // The ids are kept in the order the users are made, because the customer lists them in that
    // order and the joined names are checked as one text.
    std::vector<std::int64_t> sales;
    for (const char *name : { "Sam Sales", "Tia Trade" }) {
        const Reply user = send("POST", "users", { { "name", name } });
        ASSERT_EQ(user.status, 201) << user.body;
        sales.push_back(user.json.value("id", std::int64_t(0)));
    }
    // Neither the tender nor the order sent below names a sales user, so the names in the lists
    // must be reached through this customer.
    const std::int64_t customer = seed(
        "customers", { { { "name", "Totals Customer" }, { "salesUserIds", { sales[0], sales[1] } } } })[0];
    // The tender holds the customer as billCustomerId and the order as customerId; the company has
    // the same member name in both.
    const std::int64_t tender = storeAsService("edi-tenders",
        { { { "status", 0 }, { "loadNumber", "EDI-T1" }, { "pickupId", places[0] },
            { "deliveryId", places[1] }, { "billCustomerId", customer }, { "invoicingCompanyId", company },
            { "rate", 1450 }, { "equipmentType", "Dry Van 53'" },
            { "comments", "Tendered through EDI" } } })[0];
    ASSERT_EQ(send("POST", "edi-tenders/" + std::to_string(tender) + "/accept").status, 200);
    const std::int64_t fromTender
        = get("edi-tenders/" + std::to_string(tender)).json["order"].value("id", std::int64_t(0));
    ASSERT_GT(fromTender, 0);
    const Reply made = send("POST", "orders",
        { { "status", "Unassigned" }, { "pickupId", places[0] },
            { "deliveryLocationId", places[1] }, { "customerId", customer },
            { "invoicingCompanyId", company }, { "rate", 1200 }, { "dispatchNotes", "Gate 3" } });
    ASSERT_EQ(made.status, 201) << made.body;
    const std::int64_t fromWindow = made.json.value("id", std::int64_t(0));

    // Reads the order's list row anew on each call, so a check made after a write sees the totals
    // as they are then. It uses EXPECT because GoogleTest's ASSERT macros return without a value
    // and cannot stand in a lambda that returns one.
    const auto listed = [&](std::int64_t id) {
        const Reply list = get("orders/list",
            { { "fields",
                  "id,rate,accessorialsTotal,orderTotal,totalRate,invoicingCompanyName,salesNames,"
                  "dispatchNotesShort" },
                { "search", nlohmann::json { { "id", { { "$eq", id } } } }.dump() } });
        EXPECT_EQ(list.json["items"].size(), 1u) << list.body;
        return list.json["items"].empty() ? nlohmann::json::object() : list.json["items"][0];
    };
    const nlohmann::json tendered = listed(fromTender);
    // Without charges both totals are the bare rate of 1450.
    EXPECT_EQ(tendered["orderTotal"], 1450);
    EXPECT_EQ(tendered["totalRate"], 1450);
    EXPECT_EQ(tendered["accessorialsTotal"], 0);
    EXPECT_EQ(tendered["invoicingCompanyName"], "Totals Freight");
    EXPECT_EQ(tendered["salesNames"], "Sam Sales, Tia Trade");
    EXPECT_EQ(tendered["dispatchNotesShort"], "Tendered through EDI");
    // The partner's words name the order's equipment code.
    EXPECT_EQ(get(path(fromTender)).json["equipmentType"], "DV");
    EXPECT_EQ(listed(fromWindow)["orderTotal"], 1200);
    EXPECT_EQ(listed(fromWindow)["dispatchNotesShort"], "Gate 3");

    // The customer's charges add to the total; the driver's own do not.
    const std::string charges = path(fromWindow) + "/charges";
    // The lumper costs the customer 50 x 2 = 100. Its id is needed below, so the reply is kept.
    const Reply lumper = send("POST", charges,
        { { "type", "Lumper" }, { "description", "Lumper" }, { "rate", 50 }, { "quantity", 2 },
            { "customerCharge", true } });
    ASSERT_EQ(lumper.status, 201) << lumper.body;
    ASSERT_EQ(send("POST", charges,
                  { { "type", "Other" }, { "description", "Driver only" }, { "rate", 80 }, { "quantity", 1 },
                      { "customerCharge", false } })
                  .status,
        201);
    // Only the lumper counts: the accessorials are 100 and the order is 1200 + 100 = 1300. Had the
    // driver's 80 been added, they would be 180 and 1380.
    EXPECT_EQ(listed(fromWindow)["accessorialsTotal"], 100);
    EXPECT_EQ(listed(fromWindow)["orderTotal"], 1300);
    const std::string lumperPath = charges + "/" + std::to_string(lumper.json.value("id", std::int64_t(0)));
    // Only the quantity is sent and the stored rate of 50 still applies: 50 x 3 = 150, so the
    // order comes to 1350.
    ASSERT_EQ(send("PUT", lumperPath, { { "quantity", 3 } }).status, 200);
    EXPECT_EQ(listed(fromWindow)["orderTotal"], 1350);
    // A new rate on the order must be added to the charges already there: 1000 + 150 = 1150.
    ASSERT_EQ(send("PUT", path(fromWindow), { { "rate", 1000 } }).status, 200);
    EXPECT_EQ(listed(fromWindow)["totalRate"], 1150);
    // With the lumper gone the accessorials fall back to 0 and the total to the rate of 1000,
    // although the driver's charge is still stored.
    ASSERT_EQ(send("DELETE", lumperPath).status, 200);
    EXPECT_EQ(listed(fromWindow)["accessorialsTotal"], 0);
    EXPECT_EQ(listed(fromWindow)["orderTotal"], 1000);
}

// Given no start point, a truck starts where its last load before the
// pickup ended, then; its moves are dated by the stops.
TEST_F(OrderConnect, ATruckStartsWhereItsLastLoadEndedAndItsMovesAreDated)
{
    // The checks go by index: 0 is where the truck is recorded, 1 and 2 are where its other loads
    // end, 3 and 4 are the stops of the order under test.
    const auto places = seed("locations",
        { { { "name", "Home Yard" } }, { { "name", "Last Drop" } }, { { "name", "Later Drop" } },
            { { "name", "Pickup Dock" } }, { { "name", "Delivery Dock" } } });
    const std::int64_t truck
        = seed("trucks", { { { "unitNumber", "T-LAST" }, { "locationId", places[0] } } })[0];
    // Delivered the evening before; a later load ends after this pickup.
    order({ { "status", "Delivered" }, { "truckId", truck }, { "deliveryLocationId", places[1] },
        { "consigneeDateTo", "2026-03-01T15:00:00Z" } });
    // This load ends on March 6, after the pickup on March 2. Choosing simply the latest end would
    // wrongly start the truck at Later Drop.
    order({ { "status", "Assigned" }, { "truckId", truck }, { "deliveryLocationId", places[2] },
        { "consigneeDateTo", "2026-03-06T15:00:00Z" } });
    // The order carries the pickup time in shipperDateFrom as well as on its first stop, and the
    // two agree.
    const std::int64_t id
        = order({ { "status", "Unassigned" }, { "shipperDateFrom", "2026-03-02T08:00:00Z" } });
    ASSERT_LT(send("POST", path(id) + "/stops",
                  { { "type", "Pickup" }, { "locationId", places[3] }, { "priority", 1 },
                      { "scheduledDateFrom", "2026-03-02T08:00:00Z" },
                      { "scheduledDateTo", "2026-03-02T10:00:00Z" } })
                  .status,
        300);
    ASSERT_LT(send("POST", path(id) + "/stops",
                  { { "type", "Delivery" }, { "locationId", places[4] }, { "priority", 2 },
                      { "scheduledDateFrom", "2026-03-03T09:00:00Z" } })
                  .status,
        300);
    // The body has no start point and no start date, so both must be worked out from the truck's
    // loads.
    const Reply reply
        = send("POST", path(id) + "/connect", { { "truckId", truck }, { "dispatched", false } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    const nlohmann::json connected = get(path(id)).json;
    EXPECT_EQ(connected["startPointLocationId"], places[1]);
    // Keeps the first 16 characters, so "2026-03-01T15:00:00Z" becomes "2026-03-01T15:00" and the
    // way seconds are written does not matter. A null date turns into "(none)" and fails the
    // comparison, where get() on it would throw.
    const auto minute = [](const nlohmann::json &value) {
        return value.is_string() ? value.get<std::string>().substr(0, 16) : std::string("(none)");
    };
    // The start date is the consigneeDateTo of the load that ended at Last Drop.
    EXPECT_EQ(minute(connected["startPointDate"]), "2026-03-01T15:00");
    const nlohmann::json moves
        = get(path(id) + "/movements/list", { { "sort", "priority||ASC" } }).json["items"];
    // The empty leg runs from the end of the last load, March 1 15:00, to the start of the pickup
    // window, March 2 08:00. The loaded leg leaves at the end of that window, 10:00, and arrives
    // when the delivery window opens, March 3 09:00.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]["locationId"], places[1]);
    EXPECT_EQ(minute(moves[0]["dateFrom"]), "2026-03-01T15:00");
    EXPECT_EQ(minute(moves[0]["dateTo"]), "2026-03-02T08:00");
    EXPECT_EQ(minute(moves[1]["dateFrom"]), "2026-03-02T10:00");
    EXPECT_EQ(minute(moves[1]["dateTo"]), "2026-03-03T09:00");

    // A truck with no load before stands where it is.
    const std::int64_t fresh
        = seed("trucks", { { { "unitNumber", "T-NEW" }, { "locationId", places[0] } } })[0];
    // The pickup has the same place and time as before, so the different start point comes down to
    // the truck having no earlier load.
    const std::int64_t first
        = order({ { "status", "Unassigned" }, { "shipperDateFrom", "2026-03-02T08:00:00Z" } });
    ASSERT_LT(send("POST", path(first) + "/stops",
                  { { "type", "Pickup" }, { "locationId", places[3] }, { "priority", 1 },
                      { "scheduledDateFrom", "2026-03-02T08:00:00Z" } })
                  .status,
        300);
    ASSERT_EQ(send("POST", path(first) + "/connect", { { "truckId", fresh } }).status, 200);
    EXPECT_EQ(get(path(first)).json["startPointLocationId"], places[0]);
}

// Takes three tenders through their answers: one with an order is rejected, one stored with status
// 4 is accepted, and one without an order makes its own.
TEST_F(OrderConnect, TheTenderIsAcceptedOrRejectedOnce)
{
    const std::int64_t tender = storeAsService("edi-tenders",
        { { { "status", 0 }, { "loadNumber", "EDI-1" },
              { "warnings", { "Late appointment", "Rate differs" } } },
            { { "status", 4 }, { "loadNumber", "EDI-2" } },
            { { "status", 0 }, { "loadNumber", "EDI-3" } } })[0];
    // The three tenders are stored in one call, and the test relies on their ids following one
    // another.
    const std::int64_t other = tender + 1;
    const std::int64_t lost = tender + 2;
    // The order is put on hold so that the rejection can be seen to lift the hold as well as to
    // void the order.
    const std::int64_t id = order({ { "status", "Unassigned" }, { "tenderId", tender }, { "hold", true } });
    const std::int64_t second = order({ { "status", "Unassigned" }, { "tenderId", other } });
    const std::string tenders = "edi-tenders/";

    // A tender no order came from yet makes its order when accepted.
    const Reply made = send("POST", tenders + std::to_string(lost) + "/accept");
    ASSERT_EQ(made.status, 200) << made.body;
    // The list also holds the two orders stored above, so the new one is found by its tenderId.
    // The items are kept in a local because the iterator points into them.
    const nlohmann::json madeOrders
        = get("orders/list", { { "fields", "id,status,tenderId" } }).json["items"];
    const auto fromLost = std::find_if(madeOrders.begin(), madeOrders.end(),
        [&](const nlohmann::json &row) { return row["tenderId"] == lost; });
    // The iterator must be known to point at a row before it is dereferenced below.
    ASSERT_NE(fromLost, madeOrders.end());
    EXPECT_EQ((*fromLost)["status"], "Unassigned");
    EXPECT_EQ(get(tenders + std::to_string(lost)).json["order"]["id"], (*fromLost)["id"]);
    EXPECT_EQ(send("POST", tenders + "999999/accept").status, 404);
    // A rejection without a reason is refused and changes nothing, so the complete one that
    // follows still goes through.
    EXPECT_EQ(
        send("POST", tenders + std::to_string(tender) + "/reject", nlohmann::json::object()).status, 400);
    const Reply rejected = send("POST", tenders + std::to_string(tender) + "/reject",
        { { "id", tender }, { "reason", "A13" }, { "description", "Other" } });
    ASSERT_EQ(rejected.status, 200) << rejected.body;
    // The rejection's answer repeats the warnings stored on the tender.
    EXPECT_EQ(rejected.json["warnings"], nlohmann::json({ "Late appointment", "Rate differs" }));
    const nlohmann::json voided = get(path(id)).json;
    EXPECT_EQ(voided["status"], "Void");
    EXPECT_EQ(voided["hold"], false);
    EXPECT_EQ(send("POST", tenders + std::to_string(tender) + "/accept").status, 409);
    // Status and rejection are kept apart: the tender still reads "Available" after its rejection,
    // and only the rejected member tells of it.
    const Reply retrieved = send("POST", tenders + std::to_string(tender) + "/retrieve");
    ASSERT_EQ(retrieved.status, 200) << retrieved.body;
    EXPECT_EQ(retrieved.json["status"], "Available");
    EXPECT_EQ(retrieved.json["rejected"], true);

    // This tender already has an order, which stays Unassigned when the tender is accepted.
    ASSERT_EQ(send("POST", tenders + std::to_string(other) + "/accept").status, 200);
    EXPECT_EQ(get(path(second)).json["status"], "Unassigned");
    EXPECT_EQ(send("POST", tenders + std::to_string(other) + "/retrieve").json["status"], "Updated");
}

TEST_F(OrderConnect, ATenderWithoutOrderIsOnlyMarkedRejectedAndAnExpiredOfferIsRefused)
{
    // The second offer expired in 2020, so it is past whenever the test runs.
    const std::vector<std::int64_t> ids = storeAsService("edi-tenders",
        { { { "status", 0 }, { "loadNumber", "EDI-7" } },
            { { "status", 0 }, { "loadNumber", "EDI-8" }, { "offerExpiration", "2020-01-01T00:00:00Z" } } });
    const std::string tenders = "edi-tenders/";
    // A reason alone is enough for a rejection; the description may be left out.
    const Reply rejected = send("POST", tenders + std::to_string(ids[0]) + "/reject", { { "reason", "REJ" } });
    ASSERT_EQ(rejected.status, 200) << rejected.body;
    const nlohmann::json tender = get(tenders + std::to_string(ids[0])).json;
    EXPECT_EQ(tender["rejected"], true);
    // Unlike an acceptance, a rejection makes no order for a tender that has none.
    EXPECT_TRUE(tender["order"].is_null());
    EXPECT_EQ(tender["status"], "Available");
    // Once the offer has expired, both answers are refused, the rejection too.
    EXPECT_EQ(send("POST", tenders + std::to_string(ids[1]) + "/accept").status, 409);
    EXPECT_EQ(send("POST", tenders + std::to_string(ids[1]) + "/reject", { { "reason", "REJ" } }).status, 409);
    // A tender stored without stops answers an empty array, neither null nor an error.
    EXPECT_EQ(get(tenders + std::to_string(ids[1]) + "/stops").json, nlohmann::json::array());
}

// The partner writes the stop windows in the company's wall-clock time, as
// it writes the tender's: the stops and the tender answer the same instants.
TEST_F(OrderConnect, TenderStopsAnswerTheTendersInstants)
{
    // Three of the times carry no zone and are read as the company's local time; the last ends in
    // Z and already names an instant in UTC.
    const nlohmann::json stops
        = { { { "id", 1 }, { "type", "Pickup" }, { "name", "Shipper" }, { "dateFrom", "2026-12-29T07:00:00" },
                { "dateTo", "2026-12-29T10:00:00" } },
              { { "id", 2 }, { "type", "Delivery" }, { "name", "Consignee" },
                  { "dateFrom", "2026-12-30T23:30:00" }, { "dateTo", "2026-12-31T00:30:00Z" } } };
    // The tender repeats the stops' local times letter for letter, so both must turn into the same
    // instants.
    const std::int64_t tender = storeAsService("edi-tenders",
        { { { "status", 0 }, { "loadNumber", "EDI-T7" }, { "pickupDateFrom", "2026-12-29T07:00:00" },
            { "pickupDateTo", "2026-12-29T10:00:00" }, { "deliveryDateFrom", "2026-12-30T23:30:00" },
            { "stops", stops } } })[0];
    const std::string one = "edi-tenders/" + std::to_string(tender);
    const nlohmann::json record = get(one).json;
    const nlohmann::json answered = get(one + "/stops").json;
    ASSERT_EQ(answered.size(), 2u) << answered.dump();
    // The stops are compared with the tender's own answer, not with fixed texts, so these checks
    // hold in whatever zone the company keeps.
    EXPECT_EQ(answered[0]["dateFrom"], record["pickupDateFrom"]);
    EXPECT_EQ(answered[0]["dateTo"], record["pickupDateTo"]);
    // Late in the evening, a day later in UTC; a text with its zone stays that instant.
    EXPECT_EQ(answered[1]["dateFrom"], record["deliveryDateFrom"]);
    // The instant is unchanged and only its spelling differs: the answer adds the milliseconds.
    EXPECT_EQ(answered[1]["dateTo"], "2026-12-31T00:30:00.000Z");
    // The stops inside the tender's record must be converted in the same way as those its stops
    // path answers.
    EXPECT_EQ(record["stops"][1]["dateFrom"], record["deliveryDateFrom"]);
}

// Reading tenders takes the view right, answering them the accept/reject
// right; an administrator holds both.
TEST_F(OrderConnect, TenderRightsDecideWhoReadsAndAnswers)
{
    const std::int64_t tender = storeAsService("edi-tenders", { { { "status", 0 }, { "loadNumber", "EDI-R1" } } })[0];
    const std::string one = "edi-tenders/" + std::to_string(tender);
    std::int64_t cora = 0;
    // The user is looked up by name among the first 100, and the assertion below stops the test if
    // she is not there; otherwise the rights would be written to users/0.
    const Reply users = get("users/list", { { "fields", "id,name" }, { "limit", "100" } });
    for (const auto &item : users.json["items"])
        if (item["name"] == "Cora Coordinator")
            cora = item["id"].get<std::int64_t>();
    ASSERT_NE(cora, 0) << users.body;
    // Gives the coordinator the rights, signs her in and sends one request as her, returning its
    // status. The sign-in comes after the write, so each request runs in a session begun under the
    // new rights.
    const auto as = [&](const char *rights, const std::string &method, const std::string &path) {
        EXPECT_EQ(send("PUT", "users/" + std::to_string(cora), { { "rights", rights } }).status, 200);
        const Credentials who = client().signIn("coordinator@northwind.example.com");
        return client().send(method, path, "{}", TestClient::bearer(who)).status;
    };
    // The texts are 64 characters long and differ only at index 58, which holds 0, 8 or c. As hex
    // digits, c is 8 + 4, so the right to answer is added to the right to view and does not
    // replace it.
    const std::string none(64, '0');
    const std::string view = std::string(58, '0') + "8" + std::string(5, '0');
    const std::string answer = std::string(58, '0') + "c" + std::string(5, '0');
    EXPECT_EQ(as(none.c_str(), "GET", "edi-tenders/list"), 403);
    EXPECT_EQ(as(none.c_str(), "GET", one), 403);
    EXPECT_EQ(as(view.c_str(), "GET", "edi-tenders/list"), 200);
    EXPECT_EQ(as(view.c_str(), "GET", one + "/stops"), 200);
    EXPECT_EQ(as(view.c_str(), "POST", one + "/accept"), 403);
    // The refused call must not have marked the tender. This read is not made as the coordinator,
    // so her rights have no part in it.
    EXPECT_FALSE(get(one).json.value("accepted", false));
    EXPECT_EQ(as(answer.c_str(), "POST", one + "/accept"), 200);
    EXPECT_TRUE(get(one).json.value("accepted", false));
}

} // namespace
} // namespace localserver::test
