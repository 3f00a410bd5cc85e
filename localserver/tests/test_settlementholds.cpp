// What a settlement holds carries the skip mark "Paid" beside its link, and
// what it lets go carries "NoSkip": over every item kind a settlement pays
// (a driver's legs as driver and co-driver, a carrier's legs, the drivers'
// and staff users' charges, carrier charges, fuel-card transactions, express
// codes and tolls), in the demo as the service holds it and through the
// roads that settle and release (the driver's, carrier's and staff runs'
// post, a stored settlement's add and remove, the delete of a settlement).
#include "DemoWorld.h"
#include "RecordTest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace localserver::test {
namespace {

// A list of settled items: where it is read, the link to the settlement
// and the skip mark beside it.
struct HeldList
{
    const char *path;
    const char *link;
    const char *mark;
};

constexpr HeldList heldLists[] = {
    { "movements", "driverSettlementId", "settlementDriverSkipped" },
    { "movements", "coDriverSettlementId", "settlementCoDriverSkipped" },
    { "movements", "carrierSettlementId", "settlementCarrierSkipped" },
    { "driver-charges", "settlementID", "settlementSkipped" },
    { "user-charges", "settlementID", "settlementSkipped" },
    { "carrier-charges", "settlementId", "settlementSkipped" },
    { "fuel-card-transactions", "settlementId", "settlementSkipped" },
    { "express-codes", "settlementId", "settlementSkipped" },
    { "tolls", "settlementId", "settlementSkipped" },
};

bool heldLinkSet(const nlohmann::json &value)
{
    if (value.is_number())
        return value.get<double>() != 0;
    return value.is_string() && !value.get<std::string>().empty() && value.get<std::string>() != "0";
}

using HoldsWorld = TableWorld<struct SettlementHoldsTables>;

// Every demo record of both companies: held by a settlement, it is marked
// "Paid"; held by none, it holds a key of the list (a record marked paid
// outside any settlement, paid in cash or on the road, is "Paid" too),
// never an empty mark.
TEST(SettlementHolds, DemoMarksWhatItsSettlementsHold)
{
    HoldsWorld &world = HoldsWorld::get();
    const std::set<std::string> keys { "NoSkip", "Paid", "Hidden" };
    int total = 0;
    for (const char *user : { "admin@northwind.example.com", "dispatch@bluecanyon.example.com" })
        for (const HeldList &list : heldLists) {
            const Reply reply = world.send(user, "GET",
                std::string(list.path) + "/list?limit=100000&fields=id," + list.link + "," + list.mark);
            ASSERT_EQ(reply.status, 200) << list.path << ": " << reply.body;
            int held = 0;
            for (const nlohmann::json &item : DemoWorld::recordsOf(reply.json)) {
                const nlohmann::json mark = item.value(list.mark, nlohmann::json());
                const std::string where = std::string(user) + " " + list.path + "/" + item["id"].dump();
                if (heldLinkSet(item.value(list.link, nlohmann::json()))) {
                    ++held;
                    EXPECT_EQ(mark, "Paid") << where << " held by " << item[list.link];
                } else {
                    EXPECT_TRUE(mark.is_string() && keys.count(mark.get<std::string>())) << where << ": " << mark;
                }
            }
            total += held;
        }
    EXPECT_GT(total, 20);
}

// The runs' posts, a stored settlement's add and remove, and its delete, as
// the user sees the items afterwards.
class SettlementHoldRoads : public RecordTest
{
protected:
    nlohmann::json prepare(const std::string &path)
    {
        const Reply reply = send("POST", path,
            { { "settlementCompanyId", company() }, { "cutoffDate", "2099-12-31" }, { "showHidden", false },
                { "flatPaymentRate", -1 }, { "flatPaymentUnits", -1 } });
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        return reply.json;
    }

    // The ids of the rows a preparation includes for the payee itself.
    static nlohmann::json included(const nlohmann::json &rows, const char *id = "id")
    {
        nlohmann::json ids = nlohmann::json::array();
        for (const auto &row : rows)
            if (row.value("settlementInclude", false) && !row.value("isOwnerCharge", false)
                && !row.value("payToOwner", false))
                ids.push_back({ { "id", row[id] } });
        return ids;
    }

    // The link and the mark of an item as its list shows them.
    std::pair<nlohmann::json, nlohmann::json> holdOf(const HeldList &list, const nlohmann::json &id)
    {
        const Reply reply = get(std::string(list.path) + "/list",
            { { "fields", std::string("id,") + list.link + "," + list.mark },
                { "search", nlohmann::json { { "id", { { "$eq", id } } } }.dump() } });
        const auto items = DemoWorld::recordsOf(reply.json);
        EXPECT_EQ(items.size(), 1u) << list.path << " " << id << ": " << reply.body;
        if (items.empty())
            return {};
        return { items[0].value(list.link, nlohmann::json()), items[0].value(list.mark, nlohmann::json()) };
    }

    // Each item of the lists holds `settlement` (0: none) and its mark.
    void expectHeld(const std::vector<std::pair<const HeldList *, nlohmann::json>> &items, std::int64_t settlement,
        const std::string &step)
    {
        for (const auto &[list, ids] : items)
            for (const auto &entry : ids) {
                const auto [link, mark] = holdOf(*list, entry["id"]);
                if (settlement) {
                    EXPECT_EQ(link.is_string() ? std::stoll(link.get<std::string>()) : link.get<std::int64_t>(),
                        settlement)
                        << step << ": " << list->path << " " << entry["id"];
                    EXPECT_EQ(mark, "Paid") << step << ": " << list->path << " " << entry["id"];
                } else {
                    EXPECT_FALSE(heldLinkSet(link)) << step << ": " << list->path << " " << entry["id"];
                    EXPECT_EQ(mark, "NoSkip") << step << ": " << list->path << " " << entry["id"];
                }
            }
    }

    std::int64_t post(const nlohmann::json &body)
    {
        const Reply posted = send("POST", "settlements?sendImmediately=0", body);
        EXPECT_EQ(posted.status, 200) << posted.body;
        return posted.json.value("id", std::int64_t(0));
    }
};

TEST_F(SettlementHoldRoads, DriversRunHoldsAndReleasesEachItem)
{
    const std::int64_t maria = idOf("drivers", "lastName", "Lopez");
    const std::string run = "settlements/" + std::to_string(maria) + "/driver-prepare-";
    const nlohmann::json legs = included(prepare(run + "movements")["movements"], "movementId");
    const nlohmann::json charges = included(prepare(run + "charges")["charges"]);
    const nlohmann::json fuel = included(prepare(run + "fuel-cards")["items"]);
    const nlohmann::json codes = included(prepare(run + "express-codes")["items"]);
    const nlohmann::json tolls = included(prepare(run + "tolls")["items"]);
    ASSERT_FALSE(legs.empty());
    ASSERT_FALSE(tolls.empty());
    const std::vector<std::pair<const HeldList *, nlohmann::json>> items { { &heldLists[0], legs },
        { &heldLists[3], charges }, { &heldLists[6], fuel }, { &heldLists[7], codes }, { &heldLists[8], tolls } };
    expectHeld(items, 0, "before the post");
    ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { maria } }, { "settlementType", 0 } }).status, 200);
    const std::int64_t id = post({ { "driverId", maria }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
        { "paycheck", 0 }, { "total", 0 }, { "invoicingCompanyId", company() }, { "vendorId", 0 },
        { "type", "Driver" }, { "movementsForDriver", legs }, { "driverCharges", charges },
        { "fuelCardEntities", fuel }, { "moneyCodeEntities", codes }, { "tollEntities", tolls } });
    ASSERT_NE(id, 0);
    expectHeld(items, id, "posted");

    // Removed from the stored settlement, each is offered again; added back,
    // it is held again.
    const std::string settlement = "settlements/" + std::to_string(id) + "/";
    const std::pair<const char *, const nlohmann::json *> roads[] = { { "movements", &legs },
        { "tolls", &tolls } };
    for (const auto &[road, ids] : roads) {
        const HeldList &list = std::string(road) == "movements" ? heldLists[0] : heldLists[8];
        const nlohmann::json one = nlohmann::json::array({ (*ids)[0] });
        const std::string path = settlement + road + "/" + (*ids)[0]["id"].dump();
        const Reply removed = send("DELETE", path);
        ASSERT_EQ(removed.status, 200) << path << ": " << removed.body;
        expectHeld({ { &list, one } }, 0, std::string("removed ") + road);
        const Reply added = send("POST", path);
        ASSERT_EQ(added.status, 200) << path << ": " << added.body;
        expectHeld({ { &list, one } }, id, std::string("added ") + road);
    }
    // A held leg's driver stays; deleted, the settlement lets all go.
    const std::string leg = get("movements/list",
        { { "fields", "id,orderId" },
            { "search", nlohmann::json { { "id", { { "$eq", legs[0]["id"] } } } }.dump() } })
                                .json["items"][0]["orderId"]
                                .dump();
    EXPECT_EQ(send("PUT", "orders/" + leg + "/movements/" + legs[0]["id"].dump(),
                  { { "driverId", idOf("drivers", "lastName", "Foster") } })
                  .status,
        409);
    const Reply deleted = send("DELETE", "settlements/" + std::to_string(id));
    ASSERT_EQ(deleted.status / 100, 2) << deleted.body;
    expectHeld(items, 0, "deleted");
}

TEST_F(SettlementHoldRoads, CarrierAndStaffRunsHoldWhatTheyPay)
{
    const std::int64_t redRiver = idOf("carriers", "name", "Red River Carriers");
    const std::string carrier = "settlements/" + std::to_string(redRiver) + "/carrier-prepare-";
    const nlohmann::json legs = included(prepare(carrier + "movements")["movements"], "movementId");
    const nlohmann::json carrierCharges = included(prepare(carrier + "charges")["charges"]);
    ASSERT_FALSE(legs.empty());
    ASSERT_FALSE(carrierCharges.empty());
    ASSERT_EQ(
        send("POST", "settlements/approve", { { "ids", { redRiver } }, { "settlementType", 1 } }).status, 200);
    const std::vector<std::pair<const HeldList *, nlohmann::json>> carrierItems { { &heldLists[2], legs },
        { &heldLists[5], carrierCharges } };
    expectHeld(carrierItems, 0, "before the carrier's post");
    const std::int64_t carrierSettlement = post({ { "carrierId", redRiver }, { "date", "2026-12-01" },
        { "cutoffDate", "2099-12-31" }, { "invoicingCompanyId", company() }, { "type", "Carrier" },
        { "movementsForCarrier", legs }, { "carrierCharges", carrierCharges } });
    ASSERT_NE(carrierSettlement, 0);
    expectHeld(carrierItems, carrierSettlement, "the carrier's post");

    const std::int64_t grace = idOf("users", "name", "Grace Kim");
    const nlohmann::json userCharges
        = included(prepare("settlements/" + std::to_string(grace) + "/staff-prepare-charges")["charges"]);
    ASSERT_FALSE(userCharges.empty());
    ASSERT_EQ(send("POST", "settlements/approve", { { "ids", { std::to_string(grace) } }, { "settlementType", 2 } })
                  .status,
        200);
    const std::vector<std::pair<const HeldList *, nlohmann::json>> staffItems { { &heldLists[4], userCharges } };
    const std::int64_t staffSettlement = post({ { "userId", grace }, { "date", "2026-12-01" },
        { "cutoffDate", "2099-12-31" }, { "paycheck", 900 }, { "total", 900 }, { "invoicingCompanyId", company() },
        { "type", "Staff" }, { "userCharges", userCharges } });
    ASSERT_NE(staffSettlement, 0);
    expectHeld(staffItems, staffSettlement, "the staff post");

    for (const std::int64_t id : { carrierSettlement, staffSettlement }) {
        const Reply deleted = send("DELETE", "settlements/" + std::to_string(id));
        ASSERT_EQ(deleted.status / 100, 2) << deleted.body;
    }
    expectHeld(carrierItems, 0, "the carrier's deleted");
    expectHeld(staffItems, 0, "the staff settlement deleted");
}

} // namespace
} // namespace localserver::test
