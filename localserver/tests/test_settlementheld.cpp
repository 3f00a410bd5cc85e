// Held while settled: what a settlement holds stays as the settlement counted
// it. Made from the service's own list of the kinds a settlement holds and
// what it counts of each (SettlementHold::heldKinds()), not from a list of
// cases: for every held kind, a record a settlement holds is sent a change
// of each field the settlement counts through every door the router
// declares for the kind (the plain change and patch, the bulk write with and
// without "answer=records", the import save of an imported kind) and a
// delete, each refused with 409 naming the settlement and storing nothing;
// a field no settlement counts (a note, the driver groups) stays writable.
// Beside it, the requests found against a settlement made for the test, as
// the accountant sends them, with what is stored after.
#include "DemoWorld.h"
#include "RecordTest.h"

#include "gate/Gate.h"
#include "imports/ImportLayouts.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"
#include "settlements/SettlementHold.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <optional>
#include <set>

namespace localserver {

// A held kind as a failing case names it.
void PrintTo(const SettlementHold::HeldKind &kind, std::ostream *out)
{
    *out << kind.path;
}

} // namespace localserver

namespace localserver::test {
namespace {

constexpr const char *heldAdmin = "admin@northwind.example.com";

class HeldWorld : public DemoWorld
{
public:
    static HeldWorld &get()
    {
        static HeldWorld world;
        return world;
    }

    // A new settlement of Maria Lopez's that holds nothing yet, posted by
    // her run once (its cutoff after every demo row); 0 when the post fails.
    std::int64_t driverSettlement()
    {
        if (m_driverSettlement >= 0)
            return m_driverSettlement;
        m_driverSettlement = 0;
        const std::string maria = idOf(heldAdmin, "drivers", { { "lastName", { { "$eq", "Lopez" } } } });
        const std::string company
            = idOf(heldAdmin, "companies", { { "name", { { "$eq", "Northwind Freight Lines" } } } });
        send(heldAdmin, "POST", "settlements/approve",
            nlohmann::json { { "ids", { std::stoll(maria) } }, { "settlementType", 0 } }.dump());
        const nlohmann::json none = nlohmann::json::array();
        const Reply posted = send(heldAdmin, "POST", "settlements?sendImmediately=0",
            nlohmann::json { { "driverId", std::stoll(maria) }, { "date", "2099-12-31" },
                { "cutoffDate", "2099-12-31" }, { "paycheck", 0 }, { "total", 0 },
                { "invoicingCompanyId", std::stoll(company) }, { "vendorId", 0 }, { "type", "Driver" },
                { "movementsForDriver", none }, { "driverCharges", none }, { "fuelCardEntities", none },
                { "moneyCodeEntities", none }, { "tollEntities", none } }
                .dump());
        if (posted.status == 200)
            m_driverSettlement = posted.json.value("id", std::int64_t(0));
        return m_driverSettlement;
    }

private:
    HeldWorld()
        : DemoWorld(4, true)
    { }

    std::int64_t m_driverSettlement = -1;
};

std::int64_t heldId(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string() && !value.get<std::string>().empty()
        && value.get<std::string>().find_first_not_of("0123456789") == std::string::npos)
        return std::stoll(value.get<std::string>());
    return 0;
}

// Where the records of a held kind are listed, and the field of a row that
// names its owner (empty for a top-level kind).
struct HeldListing
{
    std::string list;
    std::string ownerField;
};

std::optional<HeldListing> heldListingOf(const std::string &path)
{
    if (path == "orders/movements")
        return HeldListing { "movements", "orderId" };
    if (path == "drivers/charges")
        return HeldListing { "driver-charges", "driverId" };
    if (path == "users/charges")
        return HeldListing { "user-charges", "userId" };
    if (path.find('/') == std::string::npos)
        return HeldListing { path, {} };
    return std::nullopt; // a truck's and a trailer's charges: listed under their asset alone
}

// A record of a held kind and the settlement that holds it.
struct HeldRecord
{
    std::string collection; // "orders/148/movements"
    std::string rawPath;    // the path the test hooks read it by
    std::int64_t id = 0;
    std::int64_t settlement = 0;
};

class SettlementHeldDoors : public ::testing::TestWithParam<SettlementHold::HeldKind>
{
protected:
    HeldWorld &world = HeldWorld::get();

    Reply as(const std::string &method, const std::string &path, const nlohmann::json &body = nullptr)
    {
        return world.send(heldAdmin, method, path, body.is_null() ? std::string() : body.dump());
    }

    nlohmann::json raw(const HeldRecord &record) { return world.stored(record.rawPath, record.id); }

    // A settlement of the demo (the first stored one), for the kinds whose
    // records no demo settlement holds.
    std::int64_t anySettlement()
    {
        const Reply list = as("GET", "settlements/list?limit=1&fields=id&sort=id||ASC");
        const auto rows = DemoWorld::recordsOf(list.json);
        return rows.empty() ? 0 : rows[0].value("id", std::int64_t(0));
    }

    // A record of the kind that a demo settlement holds: its link names the
    // settlement and the mark beside it is "Paid". A truck's or a trailer's
    // charge, which no demo settlement holds, is one of the asset's own
    // made here and marked held through the test hooks.
    std::optional<HeldRecord> heldRecordOf(const SettlementHold::HeldKind &kind)
    {
        const std::string owner = kind.path.find('/') == std::string::npos
            ? std::string()
            : kind.path.substr(0, kind.path.find('/'));
        const std::string name = kind.path.substr(kind.path.find('/') + 1);
        if (const auto listing = heldListingOf(kind.path)) {
            std::string fields = "id";
            if (!listing->ownerField.empty())
                fields += "," + listing->ownerField;
            for (const std::string &link : kind.links)
                fields += "," + link + "," + SettlementHold::markOf(link);
            const Reply list = as("GET", listing->list + "/list?limit=100000&fields=" + fields);
            for (const nlohmann::json &row : DemoWorld::recordsOf(list.json))
                for (const std::string &link : kind.links) {
                    const std::int64_t settlement = heldId(row.value(link, nlohmann::json()));
                    if (!settlement || row.value(SettlementHold::markOf(link), std::string()) != "Paid")
                        continue;
                    HeldRecord record;
                    const std::int64_t id = row.value("id", std::int64_t(0));
                    const std::string ownerId
                        = listing->ownerField.empty() ? std::string() : std::to_string(heldId(row[listing->ownerField]));
                    record.collection = owner.empty() ? kind.path : owner + "/" + ownerId + "/" + name;
                    record.rawPath = record.collection;
                    record.id = id;
                    record.settlement = settlement;
                    return record;
                }
            return attached(kind, *listing, owner, name);
        }
        const Reply owners = as("GET", owner + "/list?limit=1&fields=id&sort=id||ASC");
        const auto rows = DemoWorld::recordsOf(owners.json);
        if (rows.empty())
            return std::nullopt;
        HeldRecord record;
        record.collection = owner + "/" + std::to_string(rows[0].value("id", std::int64_t(0))) + "/" + name;
        record.rawPath = record.collection;
        const Reply made = as("POST", record.collection,
            { { "date", "2026-12-01" }, { "type", "Deduction" }, { "rate", 42.5 }, { "description", "Held" } });
        if (made.status != 200 && made.status != 201)
            return std::nullopt;
        record.id = made.json.value("id", std::int64_t(0));
        record.settlement = anySettlement();
        world.hook("POST", "/test/records?tenantId=northwind&path=" + record.rawPath,
            nlohmann::json::array({ { { "id", record.id }, { "settlementID", record.settlement },
                { "settlementSkipped", "Paid" } } }));
        return record;
    }

    // A record no demo settlement holds, added to a stored settlement of its
    // payee through the settlement's own road (as its pickers offer it).
    std::optional<HeldRecord> attached(const SettlementHold::HeldKind &kind, const HeldListing &listing,
        const std::string &owner, const std::string &name)
    {
        const std::string road = kind.path == "express-codes" ? "money-codes"
            : kind.path == "orders/movements"                 ? "movements"
            : kind.path.find("charges") != std::string::npos  ? "charges"
                                                              : kind.path;
        const std::string payee = kind.path == "carrier-charges" ? "carrierId"
            : kind.path == "users/charges"                       ? "UserID"
                                                                 : "driverId";
        const std::string rowPayee = kind.path == "users/charges" ? "userId" : payee;
        Reply settlements = as("GET", "settlements/list?limit=1000&fields=id,driverId,carrierId,UserID,type");
        // A driver's settlement of its own, its cutoff after every demo row
        // (the stored ones' cutoffs leave the latest rows out).
        if (payee == "driverId" && settlements.json.contains("items"))
            if (const std::int64_t fresh = world.driverSettlement(); fresh) {
                const std::int64_t maria = std::stoll(world.idOf(heldAdmin, "drivers", { { "lastName", { { "$eq", "Lopez" } } } }));
                settlements.json["items"].insert(settlements.json["items"].begin(),
                    nlohmann::json { { "id", fresh }, { "driverId", maria }, { "type", "Driver" } });
            }
        const Reply rows = as("GET", listing.list + "/list?limit=100000&fields=id," + rowPayee
                + (listing.ownerField.empty() || listing.ownerField == rowPayee ? std::string() : "," + listing.ownerField)
                + "," + kind.links.front());
        for (const nlohmann::json &s : DemoWorld::recordsOf(settlements.json)) {
            const std::int64_t who = heldId(s.value(payee, nlohmann::json()));
            if (!who || s.value("type", std::string()) == "Owner")
                continue;
            for (const nlohmann::json &row : DemoWorld::recordsOf(rows.json)) {
                if (heldId(row.value(rowPayee, nlohmann::json())) != who
                    || heldId(row.value(kind.links.front(), nlohmann::json())))
                    continue;
                const std::int64_t id = row.value("id", std::int64_t(0));
                const std::int64_t settlement = s.value("id", std::int64_t(0));
                const Reply added = as("POST",
                    "settlements/" + std::to_string(settlement) + "/" + road + "/" + std::to_string(id));
                if (added.status != 200)
                    continue;
                HeldRecord record;
                const std::string ownerId = listing.ownerField.empty()
                    ? std::string()
                    : std::to_string(heldId(row[listing.ownerField]));
                record.collection = owner.empty() ? kind.path : owner + "/" + ownerId + "/" + name;
                record.rawPath = record.collection;
                record.id = id;
                record.settlement = settlement;
                return record;
            }
        }
        return std::nullopt;
    }

    // Another value of the field that the service holds: another record's
    // of the same list, else one made from the field's type.
    nlohmann::json otherValueOf(const HeldRecord &record, const FieldSpec &field, const nlohmann::json &now)
    {
        const Reply list = as("GET", record.collection + "/list?limit=200&fields=id," + field.name);
        for (const nlohmann::json &row : DemoWorld::recordsOf(list.json)) {
            const nlohmann::json value = row.value(field.name, nlohmann::json());
            if (!value.is_null() && value != now && !(value.is_string() && value.get<std::string>().empty()))
                return value;
        }
        // A key no other record holds: none to send.
        if (field.coded || field.name == "type" || field.name == "subtype")
            return nullptr;
        switch (field.type) {
        case FieldType::Integer:
            return now.is_number_integer() ? now.get<std::int64_t>() + 1 : 1;
        case FieldType::Number:
            return now.is_number() ? now.get<double>() + 7.5 : 7.5;
        case FieldType::Bool:
            return !(now.is_boolean() && now.get<bool>());
        case FieldType::Date:
            return now == "2026-11-23" ? "2026-11-24" : "2026-11-23";
        case FieldType::DateTime:
            return now == "2026-11-23T10:00:00.000Z" ? "2026-11-24T10:00:00.000Z" : "2026-11-23T10:00:00.000Z";
        default:
            break;
        }
        return "Held " + field.name;
    }
};

// The actions of a held kind that change one of its records, with the body
// each takes ("../x": an action of the record's collection).
std::vector<std::pair<std::string, nlohmann::json>> heldActionsOf(
    const std::string &path, const nlohmann::json &stored, std::int64_t id)
{
    if (path == "orders/movements")
        return { { "update-pay-unit", { { "payUnit", stored.value("payUnit", 0.0) + 99.5 } } },
            { "update-driver-pay-method",
                { { "driverId", stored.value("driverId", nlohmann::json()) }, { "payMethod", 2 },
                    { "payValue", 0.99 }, { "payValue2", 0 } } },
            { "../save-miles",
                { { "routes",
                    nlohmann::json::array({ { { "routeId", id }, { "distance", stored.value("distance", 0.0) + 4058 },
                        { "coordinates",
                            stored.value("waypoints", nlohmann::json()).is_array() ? stored["waypoints"]
                                                                                   : nlohmann::json::array() } } }) } } } };
    if (path == "drivers/charges")
        return { { "split", { { "splitRate", stored.value("rate", 0.0) / 2 } } } };
    return {};
}

// The doors of a record's change the router declares for a kind.
struct HeldDoor
{
    enum class Shape { Put, Patch, Bulk, BulkAnswer } shape;
    std::string label;
};

std::vector<HeldDoor> heldDoorsOf(const RecordDispatch &table, const RecordKind &kind, const std::string &owner)
{
    const std::string base = owner.empty() ? kind.path : owner + "/:id/" + kind.path;
    bool put = false, patch = false, bulk = false;
    for (const RecordDispatch::Entry &entry : table.entries()) {
        if (!entry.kind || entry.kind->path != kind.path || entry.ownerKind != owner
            || entry.shape.rights.rule == ShapeRights::Rule::Service)
            continue;
        put = put || (entry.shape.method == "PUT" && entry.shape.shape == base + "/:id");
        patch = patch || (entry.shape.method == "PATCH" && entry.shape.shape == base + "/:id");
        bulk = bulk || (entry.shape.method == "POST" && entry.shape.shape == base + "/bulk");
    }
    using S = HeldDoor::Shape;
    std::vector<HeldDoor> doors;
    if (put)
        doors.push_back({ S::Put, "plain change" });
    if (patch)
        doors.push_back({ S::Patch, "patch" });
    // A kind whose route checks its writes takes none in bulk.
    if (bulk && gate::takesBulk(kind, owner)) {
        doors.push_back({ S::BulkAnswer, "bulk item answering the records" });
        // The import save of an imported kind (its bulk write without a
        // query item) adds new rows and skips those it holds already: it
        // changes no stored record.
        if (!(owner.empty() && ImportLayouts::isImportKind(kind.path)))
            doors.push_back({ S::Bulk, "bulk item" });
    }
    return doors;
}

// A door's refusal: its status and sentence (an import answers its refused
// rows among its errors, a bulk item with its number before the sentence).
std::pair<int, std::string> heldRefusalOf(const Reply &reply)
{
    if (reply.status >= 300)
        return { reply.status, reply.message() };
    if (reply.json.is_object() && reply.json.value("errorCount", 0) > 0) {
        const nlohmann::json messages = reply.json.value("errorMessages", nlohmann::json::array());
        return { 409, messages.empty() ? std::string() : messages[0].get<std::string>() };
    }
    return { reply.status, std::string() };
}

TEST_P(SettlementHeldDoors, RefusesEveryCountedFieldAndTheDeleteOnEveryDoor)
{
    const SettlementHold::HeldKind &kind = GetParam();
    const std::optional<HeldRecord> record = heldRecordOf(kind);
    ASSERT_TRUE(record) << kind.path << ": no record a settlement holds";
    const std::string owner = kind.path.find('/') == std::string::npos ? std::string()
                                                                        : kind.path.substr(0, kind.path.find('/'));
    const std::string name = kind.path.substr(kind.path.find('/') + 1);
    const RecordKind *described = nullptr;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.kind && entry.kind->path == name && entry.ownerKind == owner)
            described = entry.kind;
    ASSERT_NE(described, nullptr) << kind.path;
    const std::vector<HeldDoor> doors = heldDoorsOf(world.table(), *described, owner);
    ASSERT_FALSE(doors.empty()) << kind.path;
    const std::string held = "Settlement " + std::to_string(record->settlement) + " holds this " + kind.noun;
    const std::string path = record->collection + "/" + std::to_string(record->id);

    // What every settlement that holds it counts, and what the settlement
    // of each of its links that holds it counts besides.
    std::vector<std::string> countedFields = kind.counted;
    {
        const nlohmann::json stored = raw(*record);
        for (const auto &[link, fields] : kind.countedBy)
            if (heldId(stored.value(link, nlohmann::json()))
                && stored.value(SettlementHold::markOf(link), std::string()) == "Paid")
                countedFields.insert(countedFields.end(), fields.begin(), fields.end());
    }
    int tried = 0;
    for (const std::string &counted : countedFields) {
        const FieldSpec *field = described->field(counted);
        // What no client writes is refused by the declaration on every door already.
        if (!field || !field->writable || field->internal)
            continue;
        const nlohmann::json before = raw(*record);
        ASSERT_TRUE(before.is_object()) << path;
        const nlohmann::json was = before.value(counted, nlohmann::json());
        const nlohmann::json value = otherValueOf(*record, *field, was);
        if (value.is_null())
            continue;
        for (const HeldDoor &door : doors) {
            ++tried;
            // The record as stored with the field changed, as a page or an
            // import row sends it whole.
            nlohmann::json item = nlohmann::json::object();
            for (const FieldSpec &other : described->fields)
                if (other.writable && !other.internal && !other.isCredential() && before.contains(other.name))
                    item[other.name] = before[other.name];
            item[counted] = value;
            Reply reply;
            switch (door.shape) {
            case HeldDoor::Shape::Put:
                reply = as("PUT", path, item);
                break;
            case HeldDoor::Shape::Patch:
                reply = as("PATCH", path, item);
                break;
            case HeldDoor::Shape::BulkAnswer:
                item["id"] = record->id;
                reply = as("POST", record->collection + "/bulk?answer=records", nlohmann::json::array({ item }));
                break;
            case HeldDoor::Shape::Bulk:
                item["id"] = record->id;
                reply = as("POST", record->collection + "/bulk", nlohmann::json::array({ item }));
                break;
            }
            const std::string what = kind.path + " \"" + counted + "\" = " + value.dump() + " through the "
                + door.label + " of " + path;
            const auto [status, sentence] = heldRefusalOf(reply);
            EXPECT_EQ(status, 409) << what << ": " << reply.body.substr(0, 300);
            EXPECT_NE(sentence.find(held), std::string::npos) << what << ": " << sentence;
            const nlohmann::json after = raw(*record);
            EXPECT_EQ(after.value(counted, nlohmann::json()), was) << what << " stores it";
            if (after != before) // taken: put back as it was, for the next door
                world.hook("POST", "/test/records?tenantId=northwind&path=" + record->rawPath,
                    nlohmann::json::array({ before }));
        }
    }
    EXPECT_GT(tried, 0) << kind.path << ": no counted field a client writes";

    // The kind's actions that change a record of it: refused alike, storing nothing.
    const nlohmann::json stored = raw(*record);
    for (const auto &[action, body] : heldActionsOf(kind.path, stored, record->id)) {
        const std::string at
            = action.rfind("../", 0) == 0 ? record->collection + "/" + action.substr(3) : path + "/" + action;
        const Reply reply = as("POST", at, body);
        EXPECT_EQ(reply.status, 409) << "POST " << at << " " << body.dump() << ": " << reply.body.substr(0, 300);
        const nlohmann::json after = raw(*record);
        for (const std::string &counted : countedFields)
            EXPECT_EQ(after.value(counted, nlohmann::json()), stored.value(counted, nlohmann::json()))
                << "POST " << at << " stores \"" << counted << "\"";
        if (after != stored)
            world.hook("POST", "/test/records?tenantId=northwind&path=" + record->rawPath,
                nlohmann::json::array({ stored }));
    }

    // Its page's save of the record as it reads it passes.
    {
        const nlohmann::json before = raw(*record);
        nlohmann::json whole = nlohmann::json::object();
        for (const FieldSpec &field : described->fields)
            if (field.writable && !field.internal && !field.isCredential() && before.contains(field.name))
                whole[field.name] = before[field.name];
        const Reply reply = as("PUT", path, whole);
        EXPECT_EQ(reply.status, 200) << kind.path << " saved as stored: " << reply.body.substr(0, 300);
    }

    // A field no settlement counts stays writable while it is held.
    for (const FieldSpec &field : described->fields) {
        if (!field.writable || field.internal || (field.name != "comments" && field.name != "driverGroups"))
            continue;
        const nlohmann::json value = field.name == "comments" ? nlohmann::json("Called about it")
                                                              : nlohmann::json::array();
        const Reply reply = as("PUT", path, { { field.name, value } });
        EXPECT_EQ(reply.status, 200) << kind.path << " \"" << field.name << "\": " << reply.body.substr(0, 300);
    }

    const Reply removed = as("DELETE", path);
    EXPECT_EQ(removed.status, 409) << kind.path << " delete of " << path << ": " << removed.body.substr(0, 300);
    EXPECT_NE(removed.message().find(held), std::string::npos) << removed.body.substr(0, 300);
    EXPECT_TRUE(raw(*record).is_object()) << path << " is deleted";
}

// The requests found, as the administrator sent them, each on a record a
// demo settlement holds: refused with 409 naming the settlement, the record
// stored as it was; a note of a held express code still saves.
TEST(SettlementHeldRequests, FoundRequestsAreRefusedAndStoreNothing)
{
    HeldWorld &world = HeldWorld::get();
    const auto heldOf = [&](const std::string &list, const std::string &link, const std::string &extra) {
        const Reply reply = world.send(heldAdmin, "GET",
            list + "/list?limit=100000&fields=id," + link + "," + SettlementHold::markOf(link) + extra);
        for (const nlohmann::json &row : DemoWorld::recordsOf(reply.json))
            if (heldId(row.value(link, nlohmann::json())) && row.value(SettlementHold::markOf(link), "") == "Paid")
                return row;
        return nlohmann::json();
    };
    // Maria Lopez's first fuel row, code, toll and charge her new
    // settlement takes, added through its own road.
    const std::int64_t fresh = world.driverSettlement();
    ASSERT_NE(fresh, 0);
    const std::string maria = world.idOf(heldAdmin, "drivers", { { "lastName", { { "$eq", "Lopez" } } } });
    const auto attach = [&](const std::string &list, const std::string &road, const std::string &link) {
        const Reply reply = world.send(heldAdmin, "GET",
            list + "/list?limit=100000&fields=id,driverId," + link + "&search="
                + httplib::detail::encode_query_param(
                    nlohmann::json { { "driverId", { { "$eq", std::stoll(maria) } } } }.dump()));
        for (nlohmann::json row : DemoWorld::recordsOf(reply.json)) {
            if (heldId(row.value(link, nlohmann::json())))
                continue;
            const std::string path = "settlements/" + std::to_string(fresh) + "/" + road + "/"
                + std::to_string(row.value("id", std::int64_t(0)));
            if (world.send(heldAdmin, "POST", path).status == 200)
                return row;
        }
        return nlohmann::json();
    };
    const nlohmann::json fuel = attach("fuel-card-transactions", "fuel-card-transactions", "settlementId");
    const nlohmann::json code = attach("express-codes", "money-codes", "settlementId");
    const nlohmann::json toll = attach("tolls", "tolls", "settlementId");
    const nlohmann::json charge = attach("driver-charges", "charges", "settlementID");
    // An express code a demo settlement holds, and a leg of a settlement
    // that pays Miles.
    const nlohmann::json demoCode = heldOf("express-codes", "settlementId", "");
    nlohmann::json leg;
    {
        const Reply legs = world.send(heldAdmin, "GET",
            "movements/list?limit=100000&fields=id,orderId,driverId,driverSettlementId,settlementDriverSkipped");
        const Reply miles = world.send(heldAdmin, "GET", "drivers/list?limit=1000&fields=id,payMethod");
        std::set<std::int64_t> paidByMiles;
        for (const nlohmann::json &d : DemoWorld::recordsOf(miles.json))
            if (d.value("payMethod", std::string()) == "Miles")
                paidByMiles.insert(d.value("id", std::int64_t(0)));
        for (const nlohmann::json &row : DemoWorld::recordsOf(legs.json))
            if (heldId(row.value("driverSettlementId", nlohmann::json()))
                && row.value("settlementDriverSkipped", std::string()) == "Paid"
                && paidByMiles.count(heldId(row.value("driverId", nlohmann::json())))) {
                leg = row;
                break;
            }
    }
    for (const nlohmann::json *held : std::vector<const nlohmann::json *> { &fuel, &code, &toll, &charge, &demoCode, &leg })
        ASSERT_TRUE(held->is_object()) << "no held record of a kind";
    const std::string tom = world.idOf(heldAdmin, "drivers", { { "lastName", { { "$eq", "Becker" } } } });
    const auto id = [](const nlohmann::json &row) { return std::to_string(row.value("id", std::int64_t(0))); };
    const std::string fuelPath = "fuel-card-transactions/" + id(fuel);
    const std::string codePath = "express-codes/" + id(code);
    const std::string tollPath = "tolls/" + id(toll);
    const std::string chargePath = "drivers/" + std::to_string(heldId(charge["driverId"])) + "/charges/" + id(charge);
    const std::string legPath = "orders/" + std::to_string(heldId(leg["orderId"])) + "/movements/" + id(leg);

    struct Request
    {
        const char *method;
        std::string path;
        nlohmann::json body;
        int status;
        const char *field; // what must stay as stored (null: the record)
    };
    const Request requests[] = {
        { "PUT", fuelPath, { { "amount", 5000 } }, 409, "amount" },
        { "PUT", fuelPath, { { "driverId", std::stoll(tom) } }, 409, "driverId" },
        { "PUT", codePath, { { "amountUsed", 900 } }, 409, "amountUsed" },
        { "PUT", tollPath, { { "amount", 999 } }, 409, "amount" },
        { "PUT", legPath, { { "distance", 5000 } }, 409, "distance" },
        { "DELETE", tollPath, nullptr, 409, nullptr },
        { "DELETE", codePath, nullptr, 409, nullptr },
        { "DELETE", fuelPath, nullptr, 409, nullptr },
        { "DELETE", chargePath, nullptr, 409, nullptr },
        { "DELETE", "express-codes/" + id(demoCode), nullptr, 409, nullptr },
        { "DELETE", legPath, nullptr, 409, nullptr },
        { "PUT", codePath, { { "comments", "Driver called about it" } }, 200, nullptr },
    };
    for (const Request &r : requests) {
        const nlohmann::json before = world.send(heldAdmin, "GET", r.path).json;
        const Reply reply = world.send(heldAdmin, r.method, r.path, r.body.is_null() ? std::string() : r.body.dump());
        const std::string what = std::string(r.method) + " " + r.path + " " + r.body.dump();
        EXPECT_EQ(reply.status, r.status) << what << ": " << reply.body.substr(0, 300);
        const Reply after = world.send(heldAdmin, "GET", r.path);
        EXPECT_EQ(after.status, 200) << what << " deleted it";
        if (r.status == 409) {
            EXPECT_NE(reply.message().find("Settlement "), std::string::npos) << what << ": " << reply.message();
            if (r.field) {
                EXPECT_EQ(after.json.value(r.field, nlohmann::json()), before.value(r.field, nlohmann::json()))
                    << what;
            }
        } else {
            EXPECT_EQ(after.json.value("comments", nlohmann::json()), r.body["comments"]) << what;
        }
    }
}

std::string heldKindName(const ::testing::TestParamInfo<SettlementHold::HeldKind> &info)
{
    std::string name;
    for (char c : info.param.path)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    HeldKinds, SettlementHeldDoors, ::testing::ValuesIn(SettlementHold::heldKinds()), heldKindName);

} // namespace
} // namespace localserver::test
