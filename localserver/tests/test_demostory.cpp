#include "RecordTest.h"

#include "app/Server.h"
#include "database/Database.h"
#include "demo/DemoSeed.h"
#include "util/DateTimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace localserver::test {
namespace {

class DemoStory : public RecordTest
{
protected:
    // The demo order with this number, as the orders list gives it.
    nlohmann::json order(const std::string &number, bool otherCompany = false)
    {
        const Reply r = get("orders/list",
            { { "search", nlohmann::json { { "orderNumber", { { "$eq", number } } } }.dump() } },
            otherCompany);
        return r.status == 200 && r.json["items"].size() == 1 ? r.json["items"][0] : nlohmann::json();
    }
    std::string path(const nlohmann::json &o) const
    {
        return "orders/" + std::to_string(o.value("id", std::int64_t(0)));
    }
    nlohmann::json items(const std::string &listPath, bool otherCompany = false)
    {
        const Reply r = get(listPath, { { "limit", "0" } }, otherCompany);
        return r.status == 200 ? r.json["items"] : nlohmann::json::array();
    }
};

TEST_F(DemoStory, EachOrderHoldsItsStatusKey)
{
    const std::map<std::string, std::string> statuses { { "NW-1012", "Quote" }, { "NW-1018", "Quote" },
        { "NW-1002", "Unassigned" }, { "NW-1007", "Unassigned" }, { "NW-1013", "Unassigned" },
        { "NW-1019", "Unassigned" }, { "NW-1001", "Assigned" }, { "NW-1008", "Assigned" },
        { "NW-1014", "Assigned" }, { "NW-1020", "Assigned" }, { "NW-1003", "InProgress" },
        { "NW-1009", "InProgress" }, { "NW-1015", "InProgress" }, { "NW-1010", "Delivered" },
        { "NW-1016", "Delivered" }, { "NW-1024", "Delivered" }, { "NW-1021", "ReadyToBill" },
        { "NW-1022", "TONU" }, { "NW-1005", "Invoiced" }, { "NW-1017", "Invoiced" },
        { "NW-1011", "PartiallyPaid" }, { "NW-1004", "Paid" }, { "NW-1023", "Completed" },
        { "NW-1006", "Void" } };
    for (const auto &[number, status] : statuses)
        EXPECT_EQ(order(number).value("status", ""), status) << number;
    // The past loads were booked before the live work: the newest of them
    // holds a lower id than the oldest live order of either company, so the
    // orders list (newest first) opens on the live orders.
    const auto idOf = [](const nlohmann::json &o) { return o.value("id", std::int64_t(0)); };
    const std::int64_t newestPast = idOf(order("NW-2128"));
    ASSERT_GT(newestPast, idOf(order("NW-2001")));
    EXPECT_GT(idOf(order("NW-1001")), newestPast);
    EXPECT_GT(idOf(order("BC-501", true)), newestPast);
    EXPECT_EQ(order("BC-501", true).value("status", ""), "Unassigned");
    EXPECT_EQ(order("BC-502", true).value("status", ""), "Delivered");
    // Each company sees its own orders only.
    EXPECT_TRUE(order("BC-501").is_null());
    EXPECT_TRUE(order("NW-1001", true).is_null());
}

TEST_F(DemoStory, OrdersFromAssignedOnHaveStopsMovementsAndRoutes)
{
    for (const auto &[number, other] :
        { std::pair { "NW-1001", false }, { "NW-1008", false }, { "NW-1003", false }, { "NW-1010", false },
            { "NW-1022", false }, { "NW-1004", false }, { "BC-502", true } }) {
        const nlohmann::json o = order(number, other);
        ASSERT_FALSE(o.is_null()) << number;
        const nlohmann::json stops = items(path(o) + "/stops/list", other);
        ASSERT_GE(stops.size(), 2u) << number;
        EXPECT_EQ(stops.front()["type"], "OrderPickup") << number;
        EXPECT_EQ(stops.back()["type"], "OrderDelivery") << number;
        const nlohmann::json movements = items(path(o) + "/movements/list", other);
        ASSERT_FALSE(movements.empty()) << number;
        for (const auto &m : movements) {
            EXPECT_TRUE(m["truckId"].is_number() || m["carrierId"].is_number()) << number;
            EXPECT_GT(m.value("distance", 0.0), 0.0) << number;
            EXPECT_FALSE(m["milesPerState"].empty()) << number;
            EXPECT_FALSE(m["legs"].empty()) << number;
        }
    }
    for (const char *number : { "NW-1002", "NW-1012", "NW-1006" }) {
        const nlohmann::json o = order(number);
        EXPECT_EQ(items(path(o) + "/stops/list").size(), 2u) << number;
        EXPECT_TRUE(items(path(o) + "/movements/list").empty()) << number;
    }
}

TEST_F(DemoStory, TheDispatchStoryNamesItsPeopleAndPlaces)
{
    // Maria Lopez on truck 101 takes NW-1001.
    const nlohmann::json first = order("NW-1001");
    EXPECT_EQ(first["driverName"], "Maria Lopez");
    EXPECT_EQ(first["orderTrucks"], "101");
    // Assigned: planned, waiting for its dispatch, which makes it In Progress.
    EXPECT_FALSE(first["dispatched"].get<bool>());
    // Aisha Khan and Samuel Reed as a team on truck 102 with trailer 5302
    // (after the empty run from St. Louis, where they delivered NW-1005).
    const nlohmann::json team = items(path(order("NW-1003")) + "/movements/list").back();
    EXPECT_EQ(team["driverName"], "Aisha Khan");
    EXPECT_EQ(team["coDriverName"], "Samuel Reed");
    EXPECT_EQ(team["truckUnitNumber"], "102");
    EXPECT_EQ(team["trailerUnitNumber"], "5302");
    // NW-1008 goes by an outside carrier.
    EXPECT_EQ(items(path(order("NW-1008")) + "/movements/list").front()["carrierName"], "Red River Carriers");
    // NW-1020 starts with an empty move and is split in Chicago.
    const nlohmann::json split = items(path(order("NW-1020")) + "/movements/list");
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[0]["status"], "Empty");
    // Empty moves set out before they arrive (also NW-1004's short one).
    for (const char *number : { "NW-1020", "NW-1004" }) {
        const nlohmann::json legs = items(path(order(number)) + "/movements/list");
        ASSERT_FALSE(legs.empty()) << number;
        EXPECT_EQ(legs[0]["status"], "Empty") << number;
        const auto from = datetime::parseDateTime(legs[0].value("dateFrom", ""), 0);
        const auto to = datetime::parseDateTime(legs[0].value("dateTo", ""), 0);
        ASSERT_TRUE(from && to) << number;
        EXPECT_LT(*from, *to) << number << " " << legs[0].dump();
    }
    EXPECT_NE(split[1]["truckId"], split[2]["truckId"]);
    // NW-1009 reached its second pickup late, with a reason.
    const nlohmann::json late = items(path(order("NW-1009")) + "/stops/list").at(1);
    EXPECT_EQ(late["status"], "Dispatched");
    EXPECT_EQ(late["lateReason"], "BE");
    EXPECT_TRUE(order("NW-1009")["late"].get<bool>());
    // NW-1015 calls at three places; NW-1014 is the LTL load.
    EXPECT_EQ(items(path(order("NW-1015")) + "/stops/list").size(), 3u);
    EXPECT_TRUE(order("NW-1014")["ltl"].get<bool>());
    // The trucks of orders on their way have a last known place.
    const Reply truck = get("trucks/" + std::to_string(team["truckId"].get<std::int64_t>()));
    EXPECT_EQ(truck.json["locationFullAddress"], "I-94, Kenosha, WI 53144, US");
}

// A truck starts a load where it delivered its last one, even earlier the
// same day: truck 104 delivered NW-1024 (HF-9101) in Chicago the morning it
// picked up NW-1015 there.
TEST_F(DemoStory, ATruckStartsWhereItsLoadOfThatMorningEnded)
{
    const nlohmann::json before = order("NW-1024");
    const nlohmann::json after = order("NW-1015");
    ASSERT_FALSE(before.is_null());
    ASSERT_FALSE(after.is_null());
    EXPECT_EQ(before["loadNumber"], "HF-9101");
    const nlohmann::json stored = get(path(after)).json;
    EXPECT_EQ(stored["startPointLocationId"], get(path(before)).json["deliveryLocationId"]);
    EXPECT_LT(after.value("emptyMiles", 1e9), 50.0) << after.dump();
}

// A driver's part of an order's accessorial is described by the charge's
// name, as his statement prints it; NW-1022's empty run holds what marking
// it TONU leaves (no pay, no method of its own): Dana's pay for the trip is
// the Earnings "TONU" charge.
TEST_F(DemoStory, ADriversExtraPayIsNamedAndATonuRunHoldsNoPayOfItsOwn)
{
    const struct
    {
        const char *number;
        const char *description;
    } parts[] = { { "NW-1023", "Additional Stops" }, { "NW-1022", "TONU" }, { "NW-1010", "Detention" } };
    for (const auto &part : parts) {
        SCOPED_TRACE(part.number);
        const nlohmann::json charges = get(path(order(part.number)) + "/driver-charges/list").json["items"];
        ASSERT_EQ(charges.size(), 1u);
        EXPECT_EQ(charges[0]["type"], "Earnings");
        EXPECT_EQ(charges[0]["description"], part.description);
    }
    const nlohmann::json legs = items(path(order("NW-1022")) + "/movements/list");
    ASSERT_FALSE(legs.empty());
    for (const auto &leg : legs) {
        EXPECT_EQ(leg["status"], "Empty") << leg.dump();
        EXPECT_EQ(leg.value("payUnit", nlohmann::json(0.0)), 0.0) << leg.dump();
        EXPECT_TRUE(leg.value("driverPayMethod", nlohmann::json()).is_null()) << leg.dump();
    }
}

TEST_F(DemoStory, DeliveredOrdersCarryTheirPapersChargesAndHistory)
{
    const nlohmann::json delivered = order("NW-1010");
    std::vector<std::string> types;
    for (const auto &f : items(path(delivered) + "/files/list"))
        types.push_back(f.value("type", ""));
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::string> { "BOL", "POD" }));
    const nlohmann::json charges = items(path(delivered) + "/charges/list");
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0]["type"], "Detention");
    EXPECT_EQ(delivered["extraPayTotal"], 50.0);
    EXPECT_EQ(get(path(delivered) + "/driver-charges/list").json["items"].size(), 1u);

    const nlohmann::json tonu = order("NW-1022");
    EXPECT_TRUE(tonu["tonu"].get<bool>());
    EXPECT_EQ(items(path(tonu) + "/charges/list").front()["type"], "TONU");

    const nlohmann::json invoiced = order("NW-1005");
    EXPECT_EQ(invoiced["invoiceNumber"], "NW-1005");
    EXPECT_TRUE(invoiced["qBInvoiceRefDate"].is_string());
    EXPECT_TRUE(order("NW-1021")["invoiceNumber"].is_null());
    EXPECT_TRUE(order("NW-1016")["hold"].get<bool>());

    // Every entry names its user; the void order keeps its reason.
    const nlohmann::json history = items(path(order("NW-1006")) + "/history/list");
    bool voided = false;
    for (const auto &entry : history) {
        EXPECT_TRUE(entry["userId"].is_number()) << entry.dump();
        voided = voided
            || (entry["action"] == "OrderVoid"
                && entry["comment"] == "Order voided: Customer canceled the load");
    }
    EXPECT_TRUE(voided);
    EXPECT_EQ(items(path(order("NW-1007")) + "/bids/list").size(), 2u);
    EXPECT_TRUE(order("NW-1002")["tenderId"].is_number());

    // The tenders these orders came from were accepted (the service makes an
    // order from a tender only then) and answer no second accept; the
    // partner updated NW-1007's and canceled NW-1013's since.
    for (const char *number : { "NW-1002", "NW-1007", "NW-1008", "NW-1013", "NW-1019" }) {
        const nlohmann::json id = order(number)["tenderId"];
        ASSERT_TRUE(id.is_number()) << number;
        const std::string tender = "edi-tenders/" + std::to_string(id.get<std::int64_t>());
        const Reply read = get(tender);
        ASSERT_EQ(read.status, 200) << number;
        EXPECT_TRUE(read.json.value("accepted", false)) << number;
        EXPECT_FALSE(read.json.value("rejected", true)) << number;
        EXPECT_EQ(send("POST", tender + "/accept").status, 409) << number;
    }
}

// A data folder of its own, removed after the test.
// What the shop, safety and administrator walk reads of the demo, each list
// agreeing with the record it shows: a multipoint inspection's work order,
// a part's cross reference and the stock counted with it, the driver of an
// inspected truck, who wrote an accident's and a ticket's comments.
TEST_F(DemoStory, TheShopAndSafetyListsAgreeWithTheirRecords)
{
    const auto named = [](const nlohmann::json &list, const char *field, const std::string &value) {
        for (const auto &row : list)
            if (row.value(field, nlohmann::json()) == value)
                return row;
        return nlohmann::json();
    };
    const auto text = [](const nlohmann::json &row, const char *name) {
        const auto value = row.value(name, nlohmann::json());
        return value.is_string() ? value.get<std::string>() : std::string();
    };

    const nlohmann::json inspections
        = get("multipoint-inspections/list", { { "fields", "id,workOrder" } }).json["items"];
    ASSERT_FALSE(inspections.empty());
    for (const auto &row : inspections) {
        const Reply record = get(
            "multipoint-inspections/" + row["id"].dump(), { { "relations", R"({"workOrders":true})" } });
        const auto workOrder = record.json.value("workOrderId", nlohmann::json());
        EXPECT_EQ(text(row, "workOrder"), workOrder.is_null() ? std::string() : workOrder.dump())
            << row.dump();
    }
    // WO-1001 names the demo's inspection: the list shows it.
    const nlohmann::json wo1001 = named(items("work-orders/list"), "invoiceNumber", "WO-1001");
    bool linked = false;
    for (const auto &row : inspections)
        linked = linked || text(row, "workOrder") == wo1001["id"].dump();
    EXPECT_TRUE(linked) << inspections.dump();

    const nlohmann::json parts = get("parts/list",
        { { "fields", "id,name,partNumber,quantitySum,crossReference,quantityReference,quantityTotal" },
            { "limit", "0" } }).json["items"];
    int referenced = 0;
    for (const auto &part : parts) {
        const Reply links = get("parts/" + part["id"].dump() + "/cross-reference-parts");
        double theirs = 0;
        std::vector<std::string> numbers;
        for (const auto &link : links.json["items"]) {
            theirs += link.value("quantity", 0.0);
            numbers.push_back(text(link, "partNumber"));
        }
        std::string joined;
        for (const auto &n : numbers)
            joined += (joined.empty() ? "" : ", ") + n;
        EXPECT_EQ(text(part, "crossReference"), joined) << part.dump();
        EXPECT_DOUBLE_EQ(part.value("quantityReference", 0.0), theirs) << part.dump();
        EXPECT_DOUBLE_EQ(part.value("quantityTotal", 0.0), part.value("quantitySum", 0.0) + theirs)
            << part.dump();
        referenced += links.json["items"].empty() ? 0 : 1;
    }
    EXPECT_GT(referenced, 0) << "the demo cross-references a part";

    // Truck 102 went out to its own driver.
    const nlohmann::json truck102 = named(items("trucks/list"), "unitNumber", "102");
    for (const auto &row : items("vehicle-inspections/list"))
        if (text(row, "truckUnitNumber") == "102") {
            EXPECT_EQ(row.value("driverName", nlohmann::json()),
                get("drivers/" + truck102["driverId"].dump()).json.value("firstName", std::string()) + " "
                    + get("drivers/" + truck102["driverId"].dump()).json.value("lastName", std::string()))
                << row.dump();
        }

    for (const char *owner : { "accidents", "tickets" }) {
        SCOPED_TRACE(owner);
        const nlohmann::json first = items(std::string(owner) + "/list").at(0);
        bool seen = false;
        for (const auto &row : items(std::string(owner) + "/" + first["id"].dump() + "/comments/list")) {
            seen = true;
            EXPECT_FALSE(text(row, "createdByName").empty()) << row.dump();
            EXPECT_FALSE(text(row, "date").empty()) << row.dump();
            EXPECT_TRUE(row.value("userType", nlohmann::json()).is_number()) << row.dump();
            EXPECT_FALSE(text(row, "modifiedByName").empty()) << row.dump();
        }
        EXPECT_TRUE(seen);
    }
}

// The dashboard's Top Lines of this month and the smart report's top lanes
// count the same orders of the same lanes; Blue Canyon, which hides its shop,
// gets no shop tile in Quick Access even where its manager may see work orders.
TEST_F(DemoStory, TheDashboardAndTheSmartReportAgree)
{
    const Reply smart = send("POST", "reports/smart", { { "request", "What are this month's top lanes?" } });
    ASSERT_EQ(smart.status, 200) << smart.body;
    const std::string answer = smart.json["message"]["content"].get<std::string>();
    // "### Top lanes of 2026-12 to 2026-12-31"
    const std::size_t to = answer.find(" to ");
    ASSERT_NE(to, std::string::npos) << answer;
    const std::string today = answer.substr(to + 4, 10);
    const Reply lines
        = get("widgets/top-ten-lines", { { "dateFrom", today.substr(0, 8) + "01" }, { "dateTo", today } });
    ASSERT_EQ(lines.status, 200) << lines.body;
    std::size_t rows = 0;
    for (std::size_t at = answer.find("\n| "); at != std::string::npos; at = answer.find("\n| ", at + 1))
        ++rows;
    if (lines.json.empty()) {
        // A month's first day may have had no pickup yet: both say so.
        EXPECT_NE(answer.find("No orders were picked up in " + today.substr(0, 7)), std::string::npos) << answer;
        EXPECT_EQ(rows, 0u) << answer;
    } else {
        for (const auto &line : lines.json) {
            const std::string row
                = "| " + line["title"].get<std::string>() + " | " + line["value"].dump() + " | ";
            EXPECT_NE(answer.find(row), std::string::npos) << row << "\n" << answer;
        }
        EXPECT_EQ(rows, lines.json.size() + 2) << answer; // and the head with its rule
    }

    const Credentials manager = client().signIn("owner@example.com", "bluecanyon");
    const Reply tiles = client().get("widgets/quick-access", TestClient::bearer(manager));
    ASSERT_EQ(tiles.status, 200) << tiles.body;
    for (const auto &tile : tiles.json)
        EXPECT_TRUE(tile["windowName"] != "work_orders" && tile["windowName"] != "parts") << tile.dump();
    const Reply northwind = get("widgets/quick-access");
    bool workOrders = false;
    for (const auto &tile : northwind.json)
        workOrders = workOrders || tile["windowName"] == "work_orders";
    EXPECT_TRUE(workOrders) << northwind.body;
}

class DemoFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/demo-folder-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    ServerOptions options(bool reset) const
    {
        ServerOptions o;
        o.port = 0;
        o.dataDir = folder;
        o.demo = true;
        o.resetDemo = reset;
        o.hashCost = PasswordHasher::Cost::Minimum;
        return o;
    }
    // Runs `f` on the folder's database while no server has it open.
    template<class F> void onDatabase(F &&f) const
    {
        auto db = Database::openFile(folder / "localserver.sqlite3");
        auto dbLock = db->lock();
        f(*db);
    }
    static std::int64_t count(Database &db, const std::string &sql)
    {
        auto statement = db.prepare(sql);
        return statement.step() ? statement.integer(0) : -1;
    }

    std::filesystem::path folder;
};

TEST_F(DemoFolder, AnOlderDemoIsKeptUntilResetDemo)
{
    {
        Server first(options(false));
    }
    const std::string kept = "SELECT COUNT(*) FROM meta WHERE key = 'kept-by-the-test'";
    onDatabase([&](Database &db) {
        EXPECT_EQ(DemoSeed::state(db), DemoSeed::State::Current);
        // What an earlier demo left: no version, and a mark of the test.
        db.exec("DELETE FROM meta WHERE key IN ('demo-version', 'demo-order-story')");
        db.exec("INSERT INTO meta (key, value) VALUES ('kept-by-the-test', '1')");
        EXPECT_EQ(DemoSeed::state(db), DemoSeed::State::Older);
    });

    testing::internal::CaptureStderr();
    {
        Server again(options(false));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(DemoSeed::olderVersionMessage), std::string::npos) << said;
    onDatabase([&](Database &db) {
        // Nothing was deleted nor seeded on top of it.
        EXPECT_EQ(count(db, kept), 1);
        EXPECT_EQ(count(db, "SELECT COUNT(*) FROM meta WHERE key = 'demo-order-story'"), 0);
        EXPECT_EQ(DemoSeed::state(db), DemoSeed::State::Older);
    });

    {
        Server reset(options(true));
    }
    onDatabase([&](Database &db) {
        EXPECT_EQ(count(db, kept), 0);
        EXPECT_EQ(DemoSeed::state(db), DemoSeed::State::Current);
        EXPECT_EQ(count(db,
                      "SELECT COUNT(*) FROM rec_orders WHERE \"orderNumber\" = 'NW-1001' AND \"status\" = "
                      "'Assigned'"),
            1);
    });
    EXPECT_TRUE(std::filesystem::exists(folder / "files"));
}

TEST_F(DemoFolder, ACurrentDemoStartsAgainUnchanged)
{
    std::int64_t orders = 0;
    {
        Server first(options(false));
    }
    onDatabase([&](Database &db) { orders = count(db, "SELECT MAX(id) FROM rec_orders"); });
    testing::internal::CaptureStderr();
    {
        Server again(options(false));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find(DemoSeed::olderVersionMessage), std::string::npos) << said;
    onDatabase([&](Database &db) { EXPECT_EQ(count(db, "SELECT MAX(id) FROM rec_orders"), orders); });
}

} // namespace
} // namespace localserver::test
