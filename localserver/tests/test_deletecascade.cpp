// A delete meets the rules of every record that goes with it. Made from the
// service's own schema: for every kind a settlement holds
// (SettlementHold::heldKinds()), a fresh owner of a held record is refused
// with 409 naming the settlement and stores nothing, and goes with it once
// the settlement lets go; for every kind whose records hold others (its
// owned children), in each status its enumeration names and as two demo
// users, the delete of a record with one child of each kind answers as the
// first child's own delete refuses, or as the same user's change of its
// rate refuses, and otherwise takes the record and its children. Beside
// them, the requests found, as their users sent them, with what is stored
// after, and the deletes a user makes of fresh records.
#include "DemoWorld.h"

#include "records/Enumerations.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"
#include "settlements/SettlementHold.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace localserver {

// A held kind as a failing case names it (defined beside the held kinds' doors).
void PrintTo(const SettlementHold::HeldKind &kind, std::ostream *out);

} // namespace localserver

namespace localserver::test {
namespace {

struct CascadeTag;
using CascadeWorld = TableWorld<CascadeTag>;

constexpr const char *cascadeAdmin = "admin@northwind.example.com";
constexpr const char *cascadeCoordinator = "coordinator@northwind.example.com";

// The described kind at a path ("orders", "orders/stops"), as the router
// declares it.
const RecordKind *cascadeKindOf(CascadeWorld &world, const std::string &path)
{
    const std::size_t slash = path.find('/');
    const std::string owner = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.kind && entry.kind->path == name && entry.ownerKind == owner)
            return entry.kind;
    return nullptr;
}

// Every described top-level kind that keeps records of other kinds (its
// owned children), as the router declares them.
std::vector<const RecordKind *> cascadeOwners(CascadeWorld &world)
{
    std::vector<const RecordKind *> owners;
    std::set<std::string> seen;
    for (const RecordDispatch::Entry &entry : world.table().entries())
        if (entry.kind && entry.ownerKind.empty() && !entry.kind->owned && !entry.kind->children.empty()
            && !entry.kind->isView() && seen.insert(entry.kind->path).second)
            owners.push_back(entry.kind);
    return owners;
}

// A record of the kind as the service stores one (through the test hooks,
// past the rules): `fields` and a value of its type for each required field
// they leave out (the first record of the kind an id names).
nlohmann::json cascadeMake(
    CascadeWorld &world, const RecordKind &kind, const std::string &collection, nlohmann::json fields)
{
    for (const FieldSpec &field : kind.fields) {
        if (!field.required || fields.contains(field.name))
            continue;
        if (!field.names.empty() && field.names.find('/') == std::string::npos) {
            const std::string named = field.names.substr(0, field.names.find('|'));
            fields[field.name] = world.firstOf(named);
            continue;
        }
        switch (field.type) {
        case FieldType::Integer:
        case FieldType::Number:
            fields[field.name] = 1;
            break;
        case FieldType::Bool:
            fields[field.name] = false;
            break;
        case FieldType::Date:
            fields[field.name] = "2026-12-01";
            break;
        case FieldType::DateTime:
            fields[field.name] = "2026-12-01T10:00:00.000Z";
            break;
        default:
            fields[field.name] = "Cascade " + field.name;
            break;
        }
    }
    const Reply made = world.hook(
        "POST", "/test/records?tenantId=northwind&path=" + collection, nlohmann::json::array({ fields }));
    return made.status == 201 && made.json.is_array() && !made.json.empty() ? made.json[0] : nlohmann::json();
}

std::int64_t cascadeIdOf(const nlohmann::json &record)
{
    return record.is_object() ? record.value("id", std::int64_t(0)) : 0;
}

// A delete's refusal as a user reads it.
struct CascadeAnswer
{
    int status = 0;
    std::string message;
};

CascadeAnswer cascadeAnswerOf(const Reply &reply)
{
    return { reply.status, reply.message() };
}

// ---------------------------------------------------------------------------
// Every held kind: the delete that would take a held record.

class DeleteCascadeHeld : public ::testing::TestWithParam<SettlementHold::HeldKind>
{
protected:
    CascadeWorld &world = CascadeWorld::get();

    // A settlement of the demo to hold the records made here.
    std::int64_t settlement() { return world.firstOf("settlements"); }
};

// An owned held kind (an order's legs, a driver's, truck's, trailer's or
// staff member's charges): its owner's delete is refused with the
// settlement's sentence and keeps both; let go, both go.
TEST_P(DeleteCascadeHeld, OwnerOfAHeldRecordIsKeptUntilTheSettlementLetsGo)
{
    const SettlementHold::HeldKind &held = GetParam();
    const std::size_t slash = held.path.find('/');
    if (slash == std::string::npos) {
        // A record a settlement holds that others name by id: the named
        // record's delete is refused while it is named (and the held one
        // is never taken with it).
        const RecordKind *kind = cascadeKindOf(world, held.path);
        ASSERT_NE(kind, nullptr) << held.path;
        int tried = 0;
        for (const RelationSpec &relation : kind->relations) {
            const RecordKind *named = relation.many ? nullptr : cascadeKindOf(world, relation.kind);
            if (!named || named->owned || named->isView() || named->singleton || !kind->field(relation.key))
                continue;
            const nlohmann::json target = cascadeMake(world, *named, named->path, nlohmann::json::object());
            ASSERT_TRUE(target.is_object()) << named->path;
            nlohmann::json fields = { { relation.key, cascadeIdOf(target) } };
            for (const std::string &link : held.links)
                fields.update(SettlementHold::change(link.c_str(), settlement()));
            const nlohmann::json record = cascadeMake(world, *kind, held.path, fields);
            ASSERT_TRUE(record.is_object()) << held.path;
            ++tried;
            const std::string path = named->path + "/" + std::to_string(cascadeIdOf(target));
            const Reply removed = world.send(cascadeAdmin, "DELETE", path);
            EXPECT_EQ(removed.status, 409)
                << "DELETE " << path << " naming " << held.path << ": " << removed.body;
            EXPECT_TRUE(world.stored(named->path, cascadeIdOf(target)).is_object()) << path << " is deleted";
            EXPECT_TRUE(world.stored(held.path, cascadeIdOf(record)).is_object())
                << held.path << " is deleted";
        }
        EXPECT_GT(tried, 0) << held.path << " names no record";
        return;
    }
    const std::string ownerPath = held.path.substr(0, slash);
    const RecordKind *owner = cascadeKindOf(world, ownerPath);
    const RecordKind *child = cascadeKindOf(world, held.path);
    ASSERT_NE(owner, nullptr) << ownerPath;
    ASSERT_NE(child, nullptr) << held.path;
    for (const std::string &link : held.links) {
        const nlohmann::json made = cascadeMake(world, *owner, ownerPath, nlohmann::json::object());
        ASSERT_TRUE(made.is_object()) << ownerPath;
        const std::string path = ownerPath + "/" + std::to_string(cascadeIdOf(made));
        const std::string collection = path + "/" + child->path;
        const nlohmann::json record
            = cascadeMake(world, *child, collection, SettlementHold::change(link.c_str(), settlement()));
        ASSERT_TRUE(record.is_object()) << collection;
        const std::string what = "DELETE " + path + " holding " + held.path + " by \"" + link + "\"";

        const Reply refused = world.send(cascadeAdmin, "DELETE", path);
        EXPECT_EQ(refused.status, 409) << what << ": " << refused.body;
        EXPECT_NE(
            refused.message().find("Settlement " + std::to_string(settlement()) + " holds this " + held.noun),
            std::string::npos)
            << what << ": " << refused.message();
        // The child's own delete gives the same sentence.
        EXPECT_EQ(world.send(cascadeAdmin, "DELETE", collection + "/" + std::to_string(cascadeIdOf(record)))
                      .message(),
            refused.message())
            << what;
        EXPECT_TRUE(world.stored(ownerPath, cascadeIdOf(made)).is_object()) << what << " deletes the owner";
        EXPECT_TRUE(world.stored(collection, cascadeIdOf(record)).is_object())
            << what << " deletes the held record";

        nlohmann::json released = SettlementHold::change(link.c_str(), nullptr);
        released["id"] = cascadeIdOf(record);
        world.hook("POST", "/test/records?tenantId=northwind&path=" + collection,
            nlohmann::json::array({ released }));
        const Reply taken = world.send(cascadeAdmin, "DELETE", path);
        EXPECT_EQ(taken.status, 200) << what << " once let go: " << taken.body;
        EXPECT_TRUE(world.stored(ownerPath, cascadeIdOf(made)).is_null()) << what << " once let go";
        EXPECT_TRUE(world.stored(collection, cascadeIdOf(record)).is_null()) << what << " once let go";
    }
}

std::string cascadeHeldName(const ::testing::TestParamInfo<SettlementHold::HeldKind> &info)
{
    std::string name;
    for (char c : info.param.path)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    HeldKinds, DeleteCascadeHeld, ::testing::ValuesIn(SettlementHold::heldKinds()), cascadeHeldName);

// ---------------------------------------------------------------------------
// Every kind with children, in every status, as two users.

// A record of the owner kind with one child of each kind it keeps.
struct CascadeFamily
{
    std::string path; // "orders/5"
    std::int64_t id = 0;
    std::vector<std::pair<std::string, std::int64_t>> children; // collection, id
};

std::optional<CascadeFamily> cascadeFamily(
    CascadeWorld &world, const RecordKind &owner, const nlohmann::json &fields)
{
    const nlohmann::json made = cascadeMake(world, owner, owner.path, fields);
    if (!made.is_object())
        return std::nullopt;
    CascadeFamily family;
    family.id = cascadeIdOf(made);
    family.path = owner.path + "/" + std::to_string(family.id);
    for (const std::string &name : owner.children) {
        const RecordKind *child = cascadeKindOf(world, owner.path + "/" + name);
        if (!child)
            continue;
        const std::string collection = family.path + "/" + name;
        const nlohmann::json row = cascadeMake(world, *child, collection, nlohmann::json::object());
        if (!row.is_object())
            return std::nullopt;
        family.children.push_back({ collection, cascadeIdOf(row) });
    }
    return family;
}

class DeleteCascadeOwners : public ::testing::Test
{
protected:
    CascadeWorld &world = CascadeWorld::get();
};

TEST_F(DeleteCascadeOwners, DeleteAnswersAsTheFirstChildOrTheSameWriteRefuses)
{
    const std::vector<const RecordKind *> owners = cascadeOwners(world);
    ASSERT_FALSE(owners.empty());
    int refusedByChild = 0;
    int refusedAsWrite = 0;
    int taken = 0;
    for (const RecordKind *owner : owners) {
        std::vector<nlohmann::json> states = { nlohmann::json::object() };
        if (const Enumeration *statuses = enumerations::of(*owner, "status");
            statuses && owner->field("status")) {
            states.clear();
            for (const EnumerationKey &key : statuses->keys)
                states.push_back({ { "status", std::string(key.key) } });
        }
        for (const nlohmann::json &state : states)
            for (const char *user : { cascadeAdmin, cascadeCoordinator }) {
                const std::string what = std::string(user) + " DELETE " + owner->path + " " + state.dump();
                // A twin of the record that each of its children's own
                // delete, and the user's change of its rate, are tried on.
                const auto probe = cascadeFamily(world, *owner, state);
                const auto target = cascadeFamily(world, *owner, state);
                ASSERT_TRUE(probe && target) << what << ": not made";
                std::optional<CascadeAnswer> expected;
                if (const FieldSpec *rate = owner->field("rate"); rate && rate->writable) {
                    const Reply write
                        = world.send(user, "PUT", probe->path, nlohmann::json { { "rate", 4321.5 } }.dump());
                    if (write.status >= 400)
                        expected = cascadeAnswerOf(write);
                }
                const bool asWrite = expected.has_value();
                // A child's own refusal by its rules (409); its route's
                // rights (a history no user deletes, 403) are the route's.
                for (const auto &[collection, id] : probe->children) {
                    if (expected)
                        break;
                    const Reply own = world.send(user, "DELETE", collection + "/" + std::to_string(id));
                    if (own.status == 409)
                        expected = cascadeAnswerOf(own);
                }
                const Reply removed = world.send(user, "DELETE", target->path);
                if (removed.status == 403 && !expected) {
                    // The user may not delete such records at all.
                    EXPECT_TRUE(world.stored(owner->path, target->id).is_object()) << what;
                    continue;
                }
                if (expected) {
                    asWrite ? ++refusedAsWrite : ++refusedByChild;
                    EXPECT_EQ(removed.status, expected->status) << what << ": " << removed.body;
                    EXPECT_EQ(removed.message(), expected->message) << what;
                    EXPECT_TRUE(world.stored(owner->path, target->id).is_object()) << what << " deletes it";
                    for (const auto &[collection, id] : target->children)
                        EXPECT_TRUE(world.stored(collection, id).is_object())
                            << what << " deletes " << collection;
                } else {
                    ++taken;
                    EXPECT_EQ(removed.status, 200) << what << ": " << removed.body;
                    EXPECT_TRUE(world.stored(owner->path, target->id).is_null()) << what << " keeps it";
                    for (const auto &[collection, id] : target->children)
                        EXPECT_TRUE(world.stored(collection, id).is_null())
                            << what << " keeps " << collection;
                }
            }
    }
    // Each answer was met: a child's refusal, a write's and a delete that passes.
    EXPECT_GT(refusedByChild, 0);
    EXPECT_GT(refusedAsWrite, 0);
    EXPECT_GT(taken, 0);
}

// ---------------------------------------------------------------------------
// The requests found, as their users sent them, and what is stored after.

// The ids of a list's rows.
std::set<std::int64_t> cascadeIds(CascadeWorld &world, const std::string &list)
{
    std::set<std::int64_t> ids;
    for (const nlohmann::json &row :
        DemoWorld::recordsOf(world.send(cascadeAdmin, "GET", list + "?limit=100000&fields=id").json))
        ids.insert(cascadeIdOf(row));
    return ids;
}

TEST(DeleteCascadeRequests, FoundDeletesAreRefusedAndStoreNothing)
{
    CascadeWorld &world = CascadeWorld::get();
    const std::string settled = world.keyed("{orders:orderNumber=NW-2122}");
    // The settlement that pays the order's legs.
    std::int64_t holder = 0;
    for (const nlohmann::json &leg : DemoWorld::recordsOf(
             world
                 .send(cascadeAdmin, "GET",
                     "orders/" + settled
                         + "/movements/list?fields=id,driverSettlementId,settlementDriverSkipped")
                 .json))
        if (leg.value("settlementDriverSkipped", std::string()) == "Paid")
            holder = leg.value("driverSettlementId", nlohmann::json(0)).get<std::int64_t>();
    ASSERT_NE(holder, 0) << "NW-2122's legs are held by no settlement";
    const std::string grace = world.keyed("{users:name=Grace Kim}");

    // A driver with no orders whose charge a settlement holds.
    const RecordKind *drivers = cascadeKindOf(world, "drivers");
    ASSERT_NE(drivers, nullptr);
    const nlohmann::json driver
        = cascadeMake(world, *drivers, "drivers", { { "firstName", "Held" }, { "lastName", "Charge" } });
    ASSERT_TRUE(driver.is_object());
    const std::string driverPath = "drivers/" + std::to_string(cascadeIdOf(driver));
    const Reply charge = world.send(cascadeAdmin, "POST", driverPath + "/charges",
        nlohmann::json {
            { "date", "2026-12-01" }, { "type", "Deduction" }, { "rate", 42.5 }, { "description", "Held" } }
            .dump());
    ASSERT_LT(charge.status, 300) << charge.body;
    const std::int64_t chargeId = cascadeIdOf(charge.json);
    nlohmann::json hold = SettlementHold::change("settlementID", holder);
    hold["id"] = chargeId;
    world.hook("POST", "/test/records?tenantId=northwind&path=" + driverPath + "/charges",
        nlohmann::json::array({ hold }));
    ASSERT_EQ(
        world.send(cascadeAdmin, "DELETE", driverPath + "/charges/" + std::to_string(chargeId)).status, 409);

    struct Request
    {
        const char *login;
        std::string path;
        int status;
        std::string sentence;          // what the refusal says (a part of it)
        std::vector<std::string> kept; // lists whose rows stay
    };
    const std::string held = "Settlement " + std::to_string(holder) + " holds this ";
    const Request requests[] = {
        { cascadeAdmin, "orders/" + settled, 409, held + "movement",
            { "orders/" + settled + "/movements/list", "orders/" + settled + "/stops/list",
                "settlements/" + std::to_string(holder) + "/movements/list" } },
        { cascadeAdmin, world.keyed("orders/{orders:orderNumber=NW-1004}"), 409,
            "The order is Paid and can no longer be changed.", {} },
        { cascadeAdmin, world.keyed("orders/{orders:orderNumber=NW-1017}"), 409, "The order is Invoiced",
            {} },
        { cascadeCoordinator, world.keyed("orders/{orders:orderNumber=NW-2117}"), 403,
            "You may not change the rate or billing of a Completed order.", {} },
        { cascadeAdmin, "users/" + grace, 409, "Settlement ", { "users/" + grace + "/charges/list" } },
        { cascadeAdmin, driverPath, 409, held + "charge", { driverPath + "/charges/list" } },
    };
    for (const Request &r : requests) {
        const std::string what = std::string(r.login) + " DELETE " + r.path;
        const nlohmann::json before = world.send(cascadeAdmin, "GET", r.path).json;
        std::vector<std::set<std::int64_t>> lists;
        for (const std::string &list : r.kept) {
            lists.push_back(cascadeIds(world, list));
            EXPECT_FALSE(lists.back().empty()) << what << ": " << list << " is empty before";
        }
        const Reply reply = world.send(r.login, "DELETE", r.path);
        EXPECT_EQ(reply.status, r.status) << what << ": " << reply.body;
        EXPECT_NE(reply.message().find(r.sentence), std::string::npos) << what << ": " << reply.message();
        EXPECT_EQ(world.send(cascadeAdmin, "GET", r.path).json, before) << what << " changes the record";
        for (std::size_t i = 0; i < r.kept.size(); ++i)
            EXPECT_EQ(cascadeIds(world, r.kept[i]), lists[i]) << what << " changes " << r.kept[i];
    }
    // Grace Kim's settlements still name her.
    const Reply first
        = world.send(cascadeAdmin, "GET", "users/" + grace + "/settlements/list?fields=id,UserID");
    ASSERT_FALSE(DemoWorld::recordsOf(first.json).empty()) << first.body;
}

// What a user deletes of the records no settlement holds still goes: a
// fresh order with its stops and a charge, and a quote.
TEST(DeleteCascadeRequests, FreshOrdersAndQuotesAreDeletedWithTheirRecords)
{
    CascadeWorld &world = CascadeWorld::get();
    const std::int64_t pickup = world.firstOf("locations");
    const std::int64_t delivery = world.firstOf("locations", { { "id", { { "$ne", pickup } } } });
    const nlohmann::json bodies[] = {
        { { "status", "Unassigned" }, { "rate", 1200 }, { "pickupId", pickup },
            { "deliveryLocationId", delivery } },
        { { "status", "Quote" }, { "rate", 800 } },
    };
    for (const nlohmann::json &body : bodies) {
        const Reply made = world.send(cascadeAdmin, "POST", "orders", body.dump());
        ASSERT_LT(made.status, 300) << made.body;
        const std::string path = "orders/" + std::to_string(cascadeIdOf(made.json));
        const Reply charge = world.send(cascadeAdmin, "POST", path + "/charges",
            nlohmann::json { { "type", "Detention" }, { "rate", 75 }, { "quantity", 1 } }.dump());
        ASSERT_LT(charge.status, 300) << charge.body;
        const std::set<std::int64_t> stops = cascadeIds(world, path + "/stops/list");
        const Reply removed = world.send(cascadeAdmin, "DELETE", path);
        EXPECT_EQ(removed.status, 200) << body.dump() << ": " << removed.body;
        EXPECT_EQ(world.send(cascadeAdmin, "GET", path).status, 404) << body.dump();
        EXPECT_TRUE(world.stored(path + "/charges", cascadeIdOf(charge.json)).is_null()) << body.dump();
        for (std::int64_t stop : stops)
            EXPECT_TRUE(world.stored(path + "/stops", stop).is_null()) << body.dump();
    }
}

} // namespace
} // namespace localserver::test
