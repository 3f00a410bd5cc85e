// A record read is a record that saves. Made from the kind registry and the
// records' dispatch table: for every kind with doors, its newest record as
// the administrator reads it is sent back whole through each door that
// changes it (PUT, PATCH, the bulk write answering the records and, for a
// kind the lists import, the import save) and is taken with nothing changed; a name the kind computes (what
// the service alone writes) sent with another value is refused naming it, storing nothing. And a field a user
// may not read is a field he may not write: for every demo user and every field of every kind masked from
// him, a write of it is refused naming it, whatever the value. What a page reads beside a record (the kind's
// read embeds, under the record's owner) goes back through the same doors (and the bulk write with its plain
// answer): naming what the record holds it is no change, naming another record it is refused naming it.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "gate/Gate.h"
#include "imports/ImportBulk.h"
#include "imports/ImportLayouts.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace localserver::test {
namespace {

constexpr const char *writeBackAdmin = "admin@northwind.example.com";

using WriteBackWorld = TableWorld<struct WriteBackTables>;

// The import save takes a row as the record it names by the import's keys
// (a unit number, a name and address): it saves it back, or skips it as the
// same record.
// (POST makes a new record: the copies below.)
enum class WriteBackDoor { Put, Patch, Post, Bulk, BulkAnswer, Import };

const char *writeBackDoorName(WriteBackDoor door)
{
    switch (door) {
    case WriteBackDoor::Put:
        return "PUT";
    case WriteBackDoor::Patch:
        return "PATCH";
    case WriteBackDoor::Post:
        return "POST";
    case WriteBackDoor::Bulk:
        return "bulk";
    case WriteBackDoor::BulkAnswer:
        return "bulk answering the records";
    case WriteBackDoor::Import:
        return "the import save";
    }
    return "";
}

// What a save stamps whatever it holds: when and by whom it was changed.
bool writeBackStamp(const std::string &name)
{
    return name == "updated_at" || name == "modifiedDate" || name == "modifiedById";
}

// A record as its values mean: without the stamps of a save, its secrets
// (sealed anew by each save) and with an empty list as none.
nlohmann::json writeBackUnstamped(const RecordKind &kind, nlohmann::json record)
{
    if (!record.is_object())
        return record;
    for (auto it = record.begin(); it != record.end();) {
        const FieldSpec *field = kind.field(it.key());
        if (writeBackStamp(it.key()) || (field && field->isCredential()))
            it = record.erase(it);
        else {
            if (it->is_array() && it->empty())
                *it = nullptr;
            ++it;
        }
    }
    return record;
}

// What a read answers under a name, as a value (5 and 5.0 alike).
bool writeBackSame(const nlohmann::json &a, const nlohmann::json &b)
{
    if (a.is_number() && b.is_number())
        return a.get<double>() == b.get<double>();
    return a == b;
}

// The names whose values differ between two states of a record.
std::string writeBackDiff(const nlohmann::json &was, const nlohmann::json &is)
{
    std::string names;
    for (const auto &[name, value] : is.items())
        if (was.value(name, nlohmann::json()) != value)
            names += " " + name + "=" + value.dump().substr(0, 40) + " (was "
                + was.value(name, nlohmann::json()).dump().substr(0, 40) + ")";
    return names;
}

// Another value of the type a read answered.
nlohmann::json writeBackOther(const nlohmann::json &value, FieldType type)
{
    if (value.is_boolean())
        return !value.get<bool>();
    if (value.is_number())
        return value.get<double>() + 7;
    if (value.is_string())
        return value.get<std::string>() + " (changed)";
    if (type == FieldType::Integer || type == FieldType::Number)
        return 7;
    if (type == FieldType::Bool)
        return true;
    return "changed";
}

// The import's answer, a row it refuses as a refusal naming its errors.
Reply writeBackImported(Reply reply)
{
    if (reply.status < 300 && reply.json.value("errorCount", 0) > 0) {
        std::string messages;
        for (const nlohmann::json &message : reply.json.value("errorMessages", nlohmann::json::array()))
            messages += (messages.empty() ? "" : " ") + message.get<std::string>();
        reply.status = 422;
        reply.json = { { "message", messages } };
    }
    return reply;
}

// What a door does not yet do as this test asks, each with its reason: the
// cases are skipped by name so that the rest of the kind is still checked.
struct WriteBackLeft
{
    const char *kind;                  // as DoorKind::name() says it
    const char *name;                  // a computed name; nullptr: the record as read
    std::optional<WriteBackDoor> door; // none: every door
    const char *reason;
};

const WriteBackLeft writeBackLeft[] = {};

// Why the case is left, or nullptr when it is checked.
const char *writeBackLeftFor(const DoorKind &kind, const char *name, WriteBackDoor door)
{
    for (const WriteBackLeft &left : writeBackLeft) {
        if (kind.name() != left.kind || (left.door && *left.door != door))
            continue;
        if (!name ? !left.name : (left.name && std::string(left.name) == name))
            return left.reason;
    }
    return nullptr;
}

class WriteBack : public ::testing::TestWithParam<DoorKind>
{
protected:
    WriteBackWorld &world = WriteBackWorld::get();

    Reply send(WriteBackDoor door, const std::string &collection, const std::string &record, std::int64_t id,
        bool singleton, const nlohmann::json &body)
    {
        nlohmann::json item = body;
        if (!singleton)
            item["id"] = id;
        switch (door) {
        case WriteBackDoor::Put:
            return world.send(writeBackAdmin, "PUT", record, body.dump());
        case WriteBackDoor::Patch:
            return world.send(writeBackAdmin, "PATCH", record, body.dump());
        case WriteBackDoor::Bulk:
            return world.send(
                writeBackAdmin, "POST", collection + "/bulk", nlohmann::json::array({ item }).dump());
        case WriteBackDoor::BulkAnswer:
            return world.send(writeBackAdmin, "POST", collection + "/bulk?answer=records",
                nlohmann::json::array({ item }).dump());
        case WriteBackDoor::Import:
            return writeBackImported(world.send(
                writeBackAdmin, "POST", collection + "/bulk", nlohmann::json::array({ item }).dump()));
        case WriteBackDoor::Post:
            break;
        }
        return {};
    }

    // The kind's newest record and the doors that change it: PUT, PATCH,
    // the bulk write answering the records (with `plainBulk` its plain
    // answer too, which for a kind the lists import is its import save) and,
    // for a kind the lists import, the import save. `skip` says why there is
    // none to save back.
    struct Saved
    {
        const RecordKind *described = nullptr;
        DoorRecord newest;
        std::string record; // its path
        std::vector<WriteBackDoor> doors;
        std::string skip;
    };

    Saved savedOf(const DoorKind &kind, bool plainBulk = false)
    {
        const KindDoors declared = kindDoors(world.table(), kind);
        Saved saved;
        const RecordKind *described = saved.described = declared.described;
        if (!described)
            return saved.skip = kind.name() + " has no doors", saved;
        saved.newest = newestRecordOf(world, kind, described->singleton);
        const DoorRecord &newest = saved.newest;
        if (!newest.id)
            return saved.skip = kind.name() + ": no record to save", saved;
        std::vector<WriteBackDoor> &doors = saved.doors;
        if (declared.change && gate::declaresWritable(*described))
            doors.push_back(WriteBackDoor::Put);
        if (declared.patch && gate::declaresWritable(*described))
            doors.push_back(WriteBackDoor::Patch);
        // A bulk door that takes no list at all, not even an empty one, saves
        // the kind's records one at a time: no door to save one through.
        if (declared.bulk && gate::declaresWritable(*described) && !described->singleton
            && gate::takesBulk(*described, kind.owner)
            && world.send(writeBackAdmin, "POST", newest.collection + "/bulk?answer=records", "[]").status
                < 300) {
            const bool imported = kind.owner.empty() && ImportLayouts::isImportKind(kind.kind);
            if (plainBulk && !imported)
                doors.push_back(WriteBackDoor::Bulk);
            doors.push_back(WriteBackDoor::BulkAnswer);
            if (imported)
                doors.push_back(WriteBackDoor::Import);
        }
        if (doors.empty())
            return saved.skip = kind.name() + " has no door that changes its records", saved;
        saved.record
            = described->singleton ? newest.collection : newest.collection + "/" + std::to_string(newest.id);
        // A record its state or a lock keeps from every change: nothing to save back.
        if (world.send(writeBackAdmin, "PUT", saved.record, "{}").status != 200)
            saved.skip = kind.name() + ": " + saved.record + " takes no change";
        return saved;
    }
};

TEST_P(WriteBack, ARecordAsReadSavesUnchangedAndAChangedComputedNameIsRefused)
{
    const DoorKind &kind = GetParam();
    const Saved saved = savedOf(kind);
    if (!saved.skip.empty())
        GTEST_SKIP() << saved.skip;
    const RecordKind *described = saved.described;
    const DoorRecord &newest = saved.newest;
    const std::string &record = saved.record;
    const std::vector<WriteBackDoor> &doors = saved.doors;
    const Reply read = world.send(writeBackAdmin, "GET", record);
    ASSERT_EQ(read.status, 200) << record;
    ASSERT_TRUE(read.json.is_object()) << record;
    const nlohmann::json before = writeBackUnstamped(*described, world.stored(newest.collection, newest.id));
    for (const WriteBackDoor door : doors) {
        if (writeBackLeftFor(kind, nullptr, door))
            continue;
        // As a page holds it: read again after the last save (which stamped it).
        const Reply again = world.send(writeBackAdmin, "GET", record);
        const Reply saved
            = send(door, newest.collection, record, newest.id, described->singleton, again.json);
        EXPECT_LT(saved.status, 300) << kind.name() << " as read, through " << writeBackDoorName(door) << ": "
                                     << saved.status << " " << saved.message();
        const nlohmann::json after
            = writeBackUnstamped(*described, world.stored(newest.collection, newest.id));
        EXPECT_TRUE(after == before) << kind.name() << " as read, through " << writeBackDoorName(door)
                                     << ", changed:" << writeBackDiff(before, after);
    }
    // Each name the kind computes that the read answered, changed: stored
    // (a name the kind takes as its input: a trailer's height sets its
    // dimensions) or refused, never answered 200 unchanged.
    nlohmann::json now = before;
    for (const ComputedSpec &computed : described->computed) {
        if (described->alias(computed.name) || !read.json.contains(computed.name))
            continue;
        const nlohmann::json other = writeBackOther(read.json[computed.name], computed.type);
        for (const WriteBackDoor door : doors) {
            // (The import finds its record by its keys, which a single name does not give.)
            if (door == WriteBackDoor::Import || writeBackLeftFor(kind, computed.name.c_str(), door))
                continue;
            const Reply answer = send(door, newest.collection, record, newest.id, described->singleton,
                { { computed.name, other } });
            const std::string what = kind.name() + " \"" + computed.name + "\" as " + other.dump()
                + " through " + writeBackDoorName(door);
            const nlohmann::json after
                = writeBackUnstamped(*described, world.stored(newest.collection, newest.id));
            if (answer.status < 300) {
                const Reply reread = world.send(writeBackAdmin, "GET", record);
                EXPECT_TRUE(writeBackSame(reread.json.value(computed.name, nlohmann::json()), other))
                    << what << " is answered " << answer.status << " and reads "
                    << reread.json.value(computed.name, nlohmann::json()).dump();
                now = after;
                continue;
            }
            EXPECT_LT(answer.status, 500) << what;
            EXPECT_TRUE(after == now) << what << " is refused and changed:" << writeBackDiff(now, after);
        }
    }
}

// The record an owned kind's record is kept under: the id in "<owner>/<id>/<kind>".
std::int64_t writeBackOwnerOf(const DoorKind &kind, const DoorRecord &record)
{
    if (kind.owner.empty())
        return 0;
    const std::string rest = record.collection.substr(kind.owner.size() + 1);
    return std::stoll(rest.substr(0, rest.find('/')));
}

// What a read names beside the record under an embed: as it answers it,
// else the records its key holds, as {"id"} objects (null for none).
nlohmann::json writeBackEmbedAsRead(
    const ReadEmbedSpec &embed, const nlohmann::json &read, std::int64_t owner)
{
    if (read.contains(embed.name))
        return read[embed.name];
    const nlohmann::json held = embed.key == KindRegistry::ownerIdField
        ? nlohmann::json(owner)
        : read.value(embed.key, nlohmann::json());
    if (held.is_null())
        return held;
    if (!held.is_array())
        return { { "id", held } };
    nlohmann::json named = nlohmann::json::array();
    for (const nlohmann::json &id : held)
        named.push_back({ { "id", id } });
    return named;
}

// The same naming another record: one of no company (beside those named).
nlohmann::json writeBackEmbedOther(const nlohmann::json &asRead)
{
    const nlohmann::json other = { { "id", 999999 } };
    if (!asRead.is_array())
        return other;
    nlohmann::json named = asRead;
    named.push_back(other);
    return named;
}

// The kinds whose read names records beside them.
class WriteBackEmbeds : public WriteBack
{
public:
    static std::vector<ReadEmbedSpec> embedsOf(const DoorKind &kind, const RecordKind *described)
    {
        std::vector<ReadEmbedSpec> embeds;
        for (const ReadEmbedSpec &embed : described ? described->readEmbeds : std::vector<ReadEmbedSpec> {})
            if (embed.owner.empty() || embed.owner == kind.owner)
                embeds.push_back(embed);
        return embeds;
    }
};

TEST_P(WriteBackEmbeds, WhatAReadNamesBesideARecordIsNoChangeAsReadAndRefusedNamingAnother)
{
    const DoorKind &kind = GetParam();
    const RecordKind *described = kindDoors(world.table(), kind).described;
    const std::vector<ReadEmbedSpec> embeds = embedsOf(kind, described);
    if (embeds.empty())
        GTEST_SKIP() << kind.name() << ": its read names nothing beside its records";
    const Saved saved = savedOf(kind, true);
    if (!saved.skip.empty())
        GTEST_SKIP() << saved.skip;
    const DoorRecord &newest = saved.newest;
    const std::string &record = saved.record;
    const std::vector<WriteBackDoor> &doors = saved.doors;
    const std::int64_t owner = writeBackOwnerOf(kind, newest);
    const nlohmann::json before = writeBackUnstamped(*described, world.stored(newest.collection, newest.id));
    for (const ReadEmbedSpec &embed : embeds) {
        for (const WriteBackDoor door : doors) {
            // The record as a page holds it (read again after the last
            // save), naming beside it what it holds, then another record.
            nlohmann::json body = world.send(writeBackAdmin, "GET", record).json;
            ASSERT_TRUE(body.is_object()) << record;
            const nlohmann::json asRead = writeBackEmbedAsRead(embed, body, owner);
            body[embed.name] = asRead;
            const std::string what
                = kind.name() + " \"" + embed.name + "\" through " + writeBackDoorName(door);
            const Reply saved = send(door, newest.collection, record, newest.id, described->singleton, body);
            EXPECT_LT(saved.status, 300)
                << what << " as " << asRead.dump() << ": " << saved.status << " " << saved.message();
            nlohmann::json after = writeBackUnstamped(*described, world.stored(newest.collection, newest.id));
            EXPECT_TRUE(after == before) << what << " as read changed:" << writeBackDiff(before, after);
            body[embed.name] = writeBackEmbedOther(asRead);
            const Reply refused
                = send(door, newest.collection, record, newest.id, described->singleton, body);
            // (A page's own route takes its groups as the page chose them,
            // and refuses one of no company naming the member or its field.)
            EXPECT_TRUE(refused.status == 403 || refused.status == 400
                || (door == WriteBackDoor::Import && refused.status == 422))
                << what << " as " << body[embed.name].dump() << ": " << refused.status << " "
                << refused.message();
            EXPECT_TRUE(refused.message().find("\"" + embed.name + "\"") != std::string::npos
                || refused.message().find("\"" + embed.key + "\"") != std::string::npos)
                << what << " as " << body[embed.name].dump() << ": " << refused.message();
            after = writeBackUnstamped(*described, world.stored(newest.collection, newest.id));
            EXPECT_TRUE(after == before)
                << what << " naming another is refused and changed:" << writeBackDiff(before, after);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, WriteBack, ::testing::ValuesIn(doorKinds()), doorKindTestName);
INSTANTIATE_TEST_SUITE_P(Registry, WriteBackEmbeds,
    ::testing::ValuesIn(doorKindsWhere([](const DoorKind &kind, const RecordKind *described) {
        return !WriteBackEmbeds::embedsOf(kind, described).empty();
    })),
    doorKindTestName);

// A driver's charge as its page reads it (the recurring charges list's page
// reads a recurring charge by its own id, beside its driver's path) names
// its driver, account and order beside it: saved back through its driver's
// path it is no change, and naming another record it is refused naming it,
// storing nothing.
TEST(WriteBackEmbeds, ADriversChargeAsItsPageReadsItSavesAndAnotherRecordItNamesIsRefused)
{
    WriteBackWorld &world = WriteBackWorld::get();
    const std::string driver = world.keyed("{drivers:lastName=Whitfield}");
    struct EmbedCase
    {
        const char *kind; // under its driver
        std::string read;
        std::string id;
        std::vector<const char *> names;
    };
    const std::string charge = world.keyed("{driver-charges:description=TONU}");
    const std::string recurring = world.keyed("{driver-recurring-charges:description=Phone plan}");
    const EmbedCase cases[] = {
        { "charges", "drivers/" + driver + "/charges/" + charge, charge, { "driver", "account", "order" } },
        { "recurring-charges", "driver-recurring-charges/" + recurring, recurring, { "driver", "account" } },
    };
    for (const EmbedCase &c : cases) {
        const RecordKind *described = kindDoors(world.table(), DoorKind { "drivers", c.kind }).described;
        ASSERT_NE(described, nullptr) << c.kind;
        const std::string collection = "drivers/" + driver + "/" + c.kind;
        const std::string saved = collection + "/" + c.id;
        const nlohmann::json read = world.read(c.read);
        const nlohmann::json before
            = writeBackUnstamped(*described, world.stored(collection, std::stoll(c.id)));
        for (const char *name : c.names)
            ASSERT_TRUE(read.value(name, nlohmann::json()).is_object()) << c.read << " names no " << name;
        for (const char *method : { "PUT", "PATCH" }) {
            const Reply same = world.send(writeBackAdmin, method, saved, read.dump());
            EXPECT_EQ(same.status, 200) << c.read << " through " << method << ": " << same.message();
            const nlohmann::json after = world.stored(collection, std::stoll(c.id));
            EXPECT_TRUE(writeBackUnstamped(*described, after) == before)
                << c.read << " through " << method << " changed:" << writeBackDiff(before, after);
            for (const char *name : c.names) {
                nlohmann::json other = read;
                other[name]["id"] = 999999;
                const Reply refused = world.send(writeBackAdmin, method, saved, other.dump());
                const std::string what = c.read + " \"" + name + "\" naming another through " + method;
                EXPECT_EQ(refused.status, 403) << what << ": " << refused.message();
                EXPECT_NE(refused.message().find(std::string("\"") + name + "\""), std::string::npos)
                    << what << ": " << refused.message();
                EXPECT_EQ(world.stored(collection, std::stoll(c.id)), after) << what;
            }
        }
    }
}

// A field masked from a user (its read right, or the right of what the
// kind computes under its name) is refused to his write naming it, the
// value the record holds too: the answer would tell him what it is. Every
// kind changed through a page of its own (an owned kind's records are
// changed through their owner's pages), in one program: few kinds mask a
// field from a user who may change their records.
TEST(MaskedWrites, AFieldAUserMayNotReadIsRefusedToHisWriteWhateverItsValue)
{
    WriteBackWorld &world = WriteBackWorld::get();
    int tried = 0;
    for (const DoorKind &kind : doorKinds()) {
        const KindDoors declared = kindDoors(world.table(), kind);
        const RecordKind *described = declared.described;
        if (!described || !declared.change || !kind.owner.empty())
            continue;
        const DoorRecord newest = newestRecordOf(world, kind, described->singleton);
        if (!newest.id)
            continue;
        const std::string record
            = described->singleton ? newest.collection : newest.collection + "/" + std::to_string(newest.id);
        const nlohmann::json stored = world.stored(newest.collection, newest.id);
        for (const char *user : doorUsers) {
            const Caller &caller = world.callerOf(user);
            // A user who may not change the record at all is refused whatever he sends.
            if (world.send(user, "PUT", record, "{}").status != 200)
                continue;
            for (const FieldSpec &field : described->fields) {
                // (A field read with the kind's view right is the kind's to refuse.)
                if (field.internal || !gate::hides(caller, field) || field.readRight == described->viewRight)
                    continue;
                ++tried;
                const nlohmann::json held = stored.value(field.name, nlohmann::json());
                for (const nlohmann::json &value : { held, writeBackOther(held, field.type) }) {
                    const Reply refused
                        = world.send(user, "PUT", record, nlohmann::json { { field.name, value } }.dump());
                    const std::string what = std::string(user) + " " + kind.name() + " \"" + field.name
                        + "\" as " + value.dump().substr(0, 40);
                    EXPECT_EQ(refused.status, 403) << what << ": " << refused.message();
                    EXPECT_NE(refused.message().find("\"" + field.name + "\""), std::string::npos)
                        << what << ": " << refused.message();
                    EXPECT_EQ(
                        world.stored(newest.collection, newest.id).value(field.name, nlohmann::json()), held)
                        << what;
                }
            }
        }
    }
    EXPECT_GT(tried, 0) << "no kind masks a field from a user who changes its records";
}

// Whom a settlement pays goes with the driver's pay data: a user who may
// not read it reads neither the vendor nor its name, in the record or the
// list, and may not change it.
TEST(MaskedWrites, WhomASettlementPaysIsReadAndChangedOnlyByWhoSeesTheDriversPay)
{
    WriteBackWorld &world = WriteBackWorld::get();
    const std::string settlement = world.keyed("{settlements:vendorId=9}");
    for (const char *user : { "trial@northwind.example.com", "accounting@northwind.example.com" }) {
        const Reply read = world.send(user, "GET", "settlements/" + settlement);
        ASSERT_EQ(read.status, 200) << user;
        for (const char *name : { "vendorId", "payToName", "payToNameGiven" })
            EXPECT_FALSE(read.json.contains(name)) << user << " reads " << name;
        // (A row shows it by its own payee's right: a driver's row not to them.)
        const Reply list = world.send(user, "GET", "settlements/list");
        ASSERT_EQ(list.status, 200) << user;
        const FieldSpec *vendor
            = kindDoors(world.table(), DoorKind { {}, "settlements" }).described->field("vendorId");
        for (const nlohmann::json &row : DemoWorld::recordsOf(list.json)) {
            const auto right = vendor->recordRights.of(row);
            if (right && world.callerOf(user).holds(*right))
                continue;
            for (const char *name : { "payToName", "vendorId", "payToId" })
                EXPECT_TRUE(row.value(name, nlohmann::json()).is_null()) << user << " lists " << row.dump();
        }
        const Reply moved = world.send(user, "PUT", "settlements/" + settlement,
            nlohmann::json {
                { "date", world.stored("settlements", std::stoll(settlement))["date"] }, { "payToId", 5 } }
                .dump());
        EXPECT_EQ(moved.status, 403) << user << ": " << moved.message();
        // (accounting@ changes no settlement at all.)
        if (world
                .send(user, "PUT", "settlements/" + settlement,
                    nlohmann::json { { "date", world.stored("settlements", std::stoll(settlement))["date"] } }
                        .dump())
                .status
            == 200) {
            EXPECT_NE(moved.message().find("payToId"), std::string::npos) << user << ": " << moved.message();
        }
        EXPECT_EQ(
            world.stored("settlements", std::stoll(settlement)).value("vendorId", nlohmann::json()), "9")
            << user;
    }
    // Who reads the driver's pay reads and changes it.
    const Reply read = world.send(writeBackAdmin, "GET", "settlements/" + settlement);
    EXPECT_EQ(read.json.value("payToName", ""), "Lopez Hauling Services");
}

// The refusal is the settlement kind's field rights, so every door that
// changes a settlement meets it in its write, under the page's name of the
// field ("payToId") and its own ("vendorId") alike.
TEST(MaskedWrites, WhomASettlementPaysIsRefusedOnEveryDoorToWhoMayNotReadIt)
{
    WriteBackWorld &world = WriteBackWorld::get();
    const std::string settlement = world.keyed("{settlements:vendorId=9}");
    const std::int64_t id = std::stoll(settlement);
    const KindDoors doors = kindDoors(world.table(), DoorKind { {}, "settlements" });
    ASSERT_TRUE(doors.change && doors.bulk);
    const std::string user = "trial@northwind.example.com";
    const nlohmann::json date = world.stored("settlements", id)["date"];
    ASSERT_EQ(world.send(user, "PUT", "settlements/" + settlement, nlohmann::json { { "date", date } }.dump())
                  .status,
        200)
        << "trial@ changes settlements";
    int tried = 0;
    for (const char *name : { "payToId", "vendorId" })
        for (const nlohmann::json &value :
            { nlohmann::json(5), nlohmann::json("5"), nlohmann::json(nullptr) }) {
            nlohmann::json body = { { "date", date }, { name, value } };
            nlohmann::json item = body;
            item["id"] = id;
            std::vector<std::pair<std::string, Reply>> answers = {
                { "PUT", world.send(user, "PUT", "settlements/" + settlement, body.dump()) },
                { "bulk",
                    world.send(user, "POST", "settlements/bulk", nlohmann::json::array({ item }).dump()) },
                { "bulk answering the records",
                    world.send(user, "POST", "settlements/bulk?answer=records",
                        nlohmann::json::array({ item }).dump()) },
            };
            if (doors.patch)
                answers.push_back(
                    { "PATCH", world.send(user, "PATCH", "settlements/" + settlement, body.dump()) });
            for (const auto &[door, answer] : answers) {
                ++tried;
                const std::string what = std::string(name) + " as " + value.dump() + " through " + door;
                EXPECT_EQ(answer.status, 403) << what << ": " << answer.body.substr(0, 200);
                EXPECT_NE(answer.message().find(std::string("\"") + name + "\""), std::string::npos)
                    << what << ": " << answer.message();
                EXPECT_EQ(world.stored("settlements", id).value("vendorId", nlohmann::json()), "9") << what;
            }
        }
    EXPECT_GT(tried, 0);
    // The administrator changes it through the page's name, and back.
    for (const char *vendor : { "5", "9" }) {
        const Reply moved = world.send(writeBackAdmin, "PUT", "settlements/" + settlement,
            nlohmann::json { { "date", date }, { "payToId", std::stoll(vendor) } }.dump());
        EXPECT_EQ(moved.status, 200) << moved.message();
        EXPECT_EQ(world.stored("settlements", id).value("vendorId", nlohmann::json()), vendor);
    }
}

// The import save checks a row against the record it names by its keys: a
// location as read is the same location (skipped, its time zone no change),
// one of a new name and address is a new record, whose time zone the
// service writes alone (none), so that a zone the row gives is refused.
TEST(WriteBackImport, ALocationAsReadIsNoChangeAndANewOnesTimeZoneIsTheServices)
{
    WriteBackWorld &world = WriteBackWorld::get();
    const std::string id = world.keyed("{locations:timeZone=6}");
    const nlohmann::json read = world.read("locations/" + id);
    ASSERT_EQ(read.value("timeZone", 0), 6);
    const Reply same
        = world.send(writeBackAdmin, "POST", "locations/bulk", nlohmann::json::array({ read }).dump());
    ASSERT_EQ(same.status, 200) << same.message();
    EXPECT_EQ(same.json.value("skippedCount", 0), 1) << same.body;
    EXPECT_EQ(same.json.value("errorCount", -1), 0) << same.body;
    nlohmann::json fresh = read;
    fresh.erase("id");
    fresh["name"] = "Write-back Yard";
    fresh["address"] = "1 Write-back Road";
    const nlohmann::json search = { { "name", { { "$eq", "Write-back Yard" } } } };
    const Reply zoned
        = world.send(writeBackAdmin, "POST", "locations/bulk", nlohmann::json::array({ fresh }).dump());
    EXPECT_EQ(zoned.status, 403) << zoned.body;
    EXPECT_NE(zoned.message().find("\"timeZone\""), std::string::npos) << zoned.message();
    EXPECT_EQ(world.firstOf("locations", search), 0);
    fresh["timeZone"] = nullptr;
    const Reply taken
        = world.send(writeBackAdmin, "POST", "locations/bulk", nlohmann::json::array({ fresh }).dump());
    ASSERT_EQ(taken.status, 200) << taken.message();
    EXPECT_EQ(taken.json.value("insertedCount", 0), 1) << taken.body;
    const std::int64_t made = world.firstOf("locations", search);
    ASSERT_NE(made, 0);
    EXPECT_TRUE(world.stored("locations", made).value("timeZone", nlohmann::json()).is_null());
}

// A value the service alone writes, sent changed on a record's own route,
// is refused naming it and changes nothing: never answered 200 unchanged.
struct DroppedCase
{
    const char *name;
    const char *collection; // "{...}" names a demo record (DemoWorld::keyed)
    const char *record;
    nlohmann::json body;
    const char *field; // named by the refusal, and kept as stored
};

TEST(ValuesStoredOrRefused, AServiceValueSentChangedIsRefusedNamingIt)
{
    WriteBackWorld &world = WriteBackWorld::get();
    const std::string otherTruck = world.idOf("admin@bluecanyon.example.com", "trucks", nullptr);
    const DroppedCase cases[] = {
        { "another company's truck", "drivers", "{drivers:lastName=Lopez}",
            { { "truckId", std::stoll(otherTruck) } }, "truckId" },
        { "a truck that is no id", "drivers", "{drivers:lastName=Lopez}", { { "truckId", "abc" } },
            "truckId" },
        { "no truck of the company", "drivers", "{drivers:lastName=Lopez}", { { "truckId", 99999 } },
            "truckId" },
        { "an order's loaded miles", "orders", "{orders:loadNumber=GLP-21002}", { { "loadedMiles", 1 } },
            "loadedMiles" },
        { "an order's empty miles", "orders", "{orders:loadNumber=GLP-21002}", { { "emptyMiles", 12345 } },
            "emptyMiles" },
    };
    for (const DroppedCase &c : cases) {
        const std::string id = world.keyed(c.record);
        const nlohmann::json before = world.read(std::string(c.collection) + "/" + id);
        const Reply reply
            = world.send(writeBackAdmin, "PUT", std::string(c.collection) + "/" + id, c.body.dump());
        EXPECT_EQ(reply.status, 403) << c.name << ": " << reply.message();
        EXPECT_NE(reply.message().find(std::string("\"") + c.field + "\""), std::string::npos)
            << c.name << ": " << reply.message();
        EXPECT_EQ(world.read(std::string(c.collection) + "/" + id).value(c.field, nlohmann::json()),
            before.value(c.field, nlohmann::json()))
            << c.name;
    }
    // What a page reads beside the record, sent through the bulk write
    // naming other records than it holds.
    struct EmbedCase
    {
        const char *record; // "{...}" names a demo record (DemoWorld::keyed)
        const char *name;
        nlohmann::json other;
        const char *key; // the field it is read from, kept as stored
    };
    const std::int64_t group = world.firstOf("customer-groups");
    const std::int64_t user = world.firstOf("users");
    const EmbedCase embeds[] = {
        { "{customers:name=Prairie Grain Co-op}", "customerGroups", { { { "id", group + 9999 } } },
            "groupIds" },
        { "{customers:name=Prairie Grain Co-op}", "users", { { { "id", user + 9999 } } }, "salesUserIds" },
        { "{drivers:lastName=Lopez}", "coordinator", { { "id", user + 9999 } }, "dispatcherId" },
        { "{drivers:lastName=Lopez}", "truck", { { "id", 99999 } }, "truckId" },
        { "{trucks:unitNumber=104}", "truckGroups", nlohmann::json::array({ "abc" }), "groupIds" },
    };
    for (const EmbedCase &c : embeds) {
        const std::string collection = std::string(c.record).substr(1, std::string(c.record).find(':') - 1);
        const std::string id = world.keyed(c.record);
        const nlohmann::json before = world.read(collection + "/" + id);
        const Reply reply = world.send(writeBackAdmin, "POST", collection + "/bulk?answer=records",
            nlohmann::json::array({ { { "id", std::stoll(id) }, { c.name, c.other } } }).dump());
        const std::string what = collection + " \"" + c.name + "\" as " + c.other.dump();
        EXPECT_EQ(reply.status, 403) << what << ": " << reply.message();
        EXPECT_NE(reply.message().find(std::string("\"") + c.name + "\""), std::string::npos)
            << what << ": " << reply.message();
        EXPECT_EQ(world.read(collection + "/" + id).value(c.key, nlohmann::json()),
            before.value(c.key, nlohmann::json()))
            << what;
    }
    // A work order saved whole with another total.
    const std::string order = world.keyed("{work-orders:invoiceNumber=WO-1003}");
    nlohmann::json saved = world.read("work-orders/" + order);
    const nlohmann::json total = saved["total"];
    EXPECT_EQ(world.send(writeBackAdmin, "PUT", "work-orders/" + order, saved.dump()).status, 200);
    saved["total"] = 1;
    const Reply refused = world.send(writeBackAdmin, "PUT", "work-orders/" + order, saved.dump());
    EXPECT_EQ(refused.status, 403) << refused.message();
    EXPECT_NE(refused.message().find("\"total\""), std::string::npos) << refused.message();
    EXPECT_EQ(world.read("work-orders/" + order)["total"], total);
    // A new work order with a total its lines do not make is refused whole.
    const nlohmann::json fresh
        = { { "invoiceNumber", "WO-WRITEBACK" }, { "date", saved["date"] }, { "total", 12345 } };
    const Reply created = world.send(writeBackAdmin, "POST", "work-orders", fresh.dump());
    EXPECT_EQ(created.status, 403) << created.message();
    EXPECT_NE(created.message().find("\"total\""), std::string::npos) << created.message();
    EXPECT_EQ(world.firstOf("work-orders", { { "invoiceNumber", "WO-WRITEBACK" } }), 0);
}

// A record read, copied into a new one, is a record that saves: for every
// kind with a door that makes records (POST, the bulk write answering the
// records and, for a kind the lists import, the import save), its newest
// record as the administrator reads it, without its id and with fresh
// values of its keys, makes a new record that reads the same names the kind
// computes; one computed name changed is refused naming it, storing nothing.
// (A name the service computes from the row itself, a driver's truck, a
// truck's last odometer, is sent as the service computes it for a new row.)
using WriteBackCopyWorld = TableWorld<struct WriteBackCopyTables>;

// What a new record may not repeat: what the service refuses a second
// time (a transponder's number) or takes as the same record (the import's
// keys), beside a kind's natural key.
struct WriteBackCopyKey
{
    const char *kind; // as DoorKind::name() says it
    const char *field;
};

const WriteBackCopyKey writeBackCopyKeys[] = {
    { "drivers", "licenseNumber" },
    { "trucks", "unitNumber" },
    { "trailers", "unitNumber" },
    { "carriers", "mcNumber" },
    { "customers", "name" },
    { "vendors", "name" },
    { "locations", "name" },
    { "company-document-types", "name" },
    { "driver-document-types", "name" },
    { "fuel-card-transactions", "invoice" },
    { "tolls", "plaza" },
    { "express-codes", "code" },
    { "transponders", "transponderNumber" },
};

// The kinds whose newest record makes no new one as read, each with its
// reason.
struct WriteBackCopyLeft
{
    const char *kind; // as DoorKind::name() says it
    const char *reason;
};

const WriteBackCopyLeft writeBackCopyLeft[] = {
    { "orders/charges", "the newest order holding charges is Completed, whose charges do not change" },
    { "settlements", "a settlement is made by its pay run's own body" },
    { "scheduled-jobs", "the newest job's settlements are in it" },
    { "transition-orders", "the newest transfer's parts have left its warehouse" },
    { "edi-providers", "its API key is no part of its read" },
    { "factoring-providers", "an invoicing company has one factoring provider" },
    { "quickbooks-providers", "an invoicing company has one QuickBooks provider" },
};

// A computed name of a kind the copy does not send changed, with its reason.
const WriteBackCopyLeft writeBackCopyLeftNames[] = {
    { "trailers/charges#trailerId",
        "the owner's key: the path names the trailer (\"The body names another trailer.\")" },
    { "trailers/recurring-charges#trailerId", "the owner's key, as a trailer's charges'" },
    { "users/charges#invoicingCompanyId",
        "an input the charge's rules write to its company, refused with that field's sentence "
        "(\"companyId\")" },
};

const char *writeBackCopyLeftFor(const DoorKind &kind, const std::string &name)
{
    for (const WriteBackCopyLeft &left : writeBackCopyLeftNames)
        if (kind.name() + "#" + name == left.kind)
            return left.reason;
    return nullptr;
}

const char *writeBackCopyLeftFor(const DoorKind &kind)
{
    // A file or photo is made by its upload (multipart), not by a record.
    if (kind.kind == "files" || kind.kind == "photos")
        return "made by an upload";
    for (const WriteBackCopyLeft &left : writeBackCopyLeft)
        if (kind.name() == left.kind)
            return left.reason;
    return nullptr;
}

// Whether the read answers the name as the kind computes it, over the
// record's own fields or one only the service writes.
bool writeBackCopyComputed(const RecordKind &kind, const std::string &name)
{
    if (!kind.computedField(name) || kind.field(name))
        return false;
    const AliasSpec *alias = kind.alias(name);
    const FieldSpec *field = alias ? kind.field(alias->field) : nullptr;
    return !alias || (field && !field->writable);
}

// A field a new record leaves to the service: one it stores and writes alone.
bool writeBackCopyServices(const RecordKind &kind, const std::string &name)
{
    if (writeBackCopyComputed(kind, name))
        return false;
    const AliasSpec *alias = kind.alias(name);
    const FieldSpec *field = kind.field(alias ? alias->field : name);
    return field && !field->writable && !field->sentBack;
}

class WriteBackCopy : public ::testing::TestWithParam<DoorKind>
{
protected:
    WriteBackCopyWorld &world = WriteBackCopyWorld::get();
    int copies = 0;

    // The newest record of the collection (a new record is the newest).
    std::int64_t newest(const std::string &collection)
    {
        return world.firstOf(collection, nullptr, "id||DESC");
    }

    // The record as read, as a new one: no id, no stamps or secrets, and
    // fresh values of what a new record may not repeat.
    nlohmann::json copyOf(const RecordKind &kind, const nlohmann::json &read)
    {
        nlohmann::json copy = read;
        copy.erase("id");
        for (auto it = copy.begin(); it != copy.end();) {
            const FieldSpec *field = kind.field(it.key());
            if (writeBackStamp(it.key()) || (field && field->isCredential())
                || writeBackCopyServices(kind, it.key()))
                it = copy.erase(it);
            else
                ++it;
        }
        const std::string mark = "-C" + std::to_string(++copies);
        std::vector<std::string> keys = kind.naturalKey;
        for (const WriteBackCopyKey &key : writeBackCopyKeys)
            if (GetParam().name() == key.kind)
                keys.push_back(key.field);
        for (const std::string &name : keys)
            if (copy.value(name, nlohmann::json()).is_string())
                copy[name] = copy[name].get<std::string>() + mark;
        // (A new order starts Unassigned.)
        if (GetParam().name() == "orders")
            copy["status"] = "Unassigned";
        return copy;
    }

    // The id of the record the door made, 0 for none (the answer says why).
    std::int64_t make(
        WriteBackDoor door, const std::string &collection, const nlohmann::json &body, Reply &reply)
    {
        const std::int64_t before = newest(collection);
        if (door == WriteBackDoor::Post)
            reply = world.send(writeBackAdmin, "POST", collection, body.dump());
        else if (door == WriteBackDoor::BulkAnswer)
            reply = world.send(writeBackAdmin, "POST", collection + "/bulk?answer=records",
                nlohmann::json::array({ body }).dump());
        else
            reply = writeBackImported(world.send(
                writeBackAdmin, "POST", collection + "/bulk", nlohmann::json::array({ body }).dump()));
        const std::int64_t after = newest(collection);
        return reply.status < 300 && after > before ? after : 0;
    }
};

TEST_P(WriteBackCopy, ARecordCopiedAsReadIsTakenAndAChangedComputedNameIsRefused)
{
    const DoorKind &kind = GetParam();
    const KindDoors declared = kindDoors(world.table(), kind);
    const RecordKind *described = declared.described;
    if (!described || described->singleton || !gate::declaresWritable(*described))
        GTEST_SKIP() << kind.name() << " makes no records for a client";
    if (const char *reason = writeBackCopyLeftFor(kind))
        GTEST_SKIP() << kind.name() << ": " << reason;
    const DoorRecord source = newestRecordOf(world, kind, false);
    if (!source.id)
        GTEST_SKIP() << kind.name() << ": no record to copy";
    std::vector<WriteBackDoor> doors;
    if (declared.create)
        doors.push_back(WriteBackDoor::Post);
    // (A bulk door that takes no list, not even an empty one, makes none.)
    if (declared.bulk && gate::takesBulk(*described, kind.owner)
        && world.send(writeBackAdmin, "POST", source.collection + "/bulk?answer=records", "[]").status
            < 300) {
        doors.push_back(WriteBackDoor::BulkAnswer);
        if (kind.owner.empty() && ImportLayouts::isImportKind(kind.kind))
            doors.push_back(WriteBackDoor::Import);
    }
    if (doors.empty())
        GTEST_SKIP() << kind.name() << " has no door that makes records";
    const Reply read = world.send(writeBackAdmin, "GET", source.collection + "/" + std::to_string(source.id));
    ASSERT_EQ(read.status, 200) << kind.name();
    ASSERT_TRUE(read.json.is_object()) << kind.name();
    std::vector<std::string> names;
    for (const ComputedSpec &computed : described->computed)
        if (writeBackCopyComputed(*described, computed.name) && read.json.contains(computed.name))
            names.push_back(computed.name);
    if (names.empty())
        GTEST_SKIP() << kind.name() << ": its read answers no computed name";
    for (const WriteBackDoor door : doors) {
        const std::string through = std::string(" through ") + writeBackDoorName(door);
        // The import keeps the cells of the kind's fields and names: what
        // the kind computes under a name of its own is no cell of a file,
        // and a name the import reads itself is the file's.
        const auto carried = [&](const std::string &name) {
            if (door != WriteBackDoor::Import)
                return true;
            const auto itself = ImportBulk::readsItself(*described);
            return described->alias(name) && std::find(itself.begin(), itself.end(), name) == itself.end();
        };
        // What the service computes for a new row like it through this
        // door: a copy without the names the kind computes, as read back. A
        // name the new row answers otherwise than the record copied (its
        // author, its own counts, a figure over the rows beside it) is left
        // out of the copy.
        nlohmann::json bare = copyOf(*described, read.json);
        for (const std::string &name : names)
            bare.erase(name);
        Reply reply;
        const std::int64_t made = make(door, source.collection, bare, reply);
        ASSERT_NE(made, 0) << kind.name() << " without its computed names" << through << ": " << reply.status
                           << " " << reply.body.substr(0, 300);
        const nlohmann::json computedFor = world.read(source.collection + "/" + std::to_string(made));
        nlohmann::json asRead = read.json;
        for (const std::string &name : names)
            if (!carried(name) || !writeBackSame(computedFor.value(name, nlohmann::json()), asRead[name]))
                asRead.erase(name);
        const nlohmann::json copy = copyOf(*described, asRead);
        const std::int64_t id = make(door, source.collection, copy, reply);
        EXPECT_NE(id, 0) << kind.name() << " as read" << through << ": " << reply.status << " "
                         << reply.message();
        if (id) {
            const nlohmann::json back = world.read(source.collection + "/" + std::to_string(id));
            for (const std::string &name : names) {
                if (!copy.contains(name))
                    continue;
                EXPECT_TRUE(writeBackSame(back.value(name, nlohmann::json()), copy[name]))
                    << kind.name() << " \"" << name << "\"" << through << " reads "
                    << back.value(name, nlohmann::json()).dump() << ", sent " << copy[name].dump();
            }
        }
        // Each computed name changed: refused naming it (or the field it
        // names) and nothing made, or (a name the kind takes as its input)
        // read back as sent. (A new record's name sent as nothing, false or
        // 0 included, is a name left to the service.)
        for (const std::string &name : names) {
            const nlohmann::json other
                = writeBackOther(read.json[name], described->computedField(name)->type);
            if (!carried(name) || writeBackCopyLeftFor(kind, name) || other == false || other == 0)
                continue;
            nlohmann::json changed = copyOf(*described, asRead);
            changed[name] = other;
            const std::string what = kind.name() + " \"" + name + "\" as " + other.dump() + through;
            const std::int64_t before = newest(source.collection);
            const std::int64_t taken = make(door, source.collection, changed, reply);
            if (taken) {
                const nlohmann::json back = world.read(source.collection + "/" + std::to_string(taken));
                EXPECT_TRUE(writeBackSame(back.value(name, nlohmann::json()), other))
                    << what << " is answered " << reply.status << " and reads "
                    << back.value(name, nlohmann::json()).dump();
                continue;
            }
            // (A value its field's domain refuses, 400, names it too.)
            EXPECT_TRUE(reply.status == 403 || reply.status == 400
                || (door == WriteBackDoor::Import && reply.status == 422))
                << what << ": " << reply.body.substr(0, 200);
            const AliasSpec *alias = described->alias(name);
            EXPECT_TRUE(reply.message().find("\"" + name + "\"") != std::string::npos
                || (alias && reply.message().find("\"" + alias->field + "\"") != std::string::npos))
                << what << ": " << reply.message();
            EXPECT_EQ(newest(source.collection), before) << what << " is refused and made a record";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, WriteBackCopy,
    ::testing::ValuesIn(doorKindsWhere([](const DoorKind &kind, const RecordKind *described) {
        return described && !described->singleton && gate::declaresWritable(*described)
            && !writeBackCopyLeftFor(kind);
    })),
    doorKindTestName);

// A stock order's page saves its head alone (its lines have routes of
// their own), so the generated save above, which sends no date, passes it
// by: as read it saves unchanged, and a name it computes over its vendor or
// its lines, sent changed, is refused naming it and changes nothing.
TEST(WriteBackCopy, AStockOrderAsReadSavesAndAChangedComputedNameIsRefused)
{
    WriteBackCopyWorld &world = WriteBackCopyWorld::get();
    const std::string id = world.keyed("{stock-orders:invoiceNumber=MTP-4410}");
    const std::string record = "stock-orders/" + id;
    const nlohmann::json read = world.read(record);
    const Reply saved = world.send(writeBackAdmin, "PUT", record, read.dump());
    EXPECT_EQ(saved.status, 200) << saved.message();
    for (const char *name : { "vendorName", "partNumbers", "total" }) {
        nlohmann::json changed = world.read(record);
        changed[name] = writeBackOther(changed[name], FieldType::Text);
        const Reply refused = world.send(writeBackAdmin, "PUT", record, changed.dump());
        EXPECT_EQ(refused.status, 403) << name << ": " << refused.message();
        EXPECT_NE(refused.message().find(std::string("\"") + name + "\""), std::string::npos)
            << refused.message();
        EXPECT_EQ(world.read(record).value(name, nlohmann::json()), read.value(name, nlohmann::json()))
            << name;
    }
}

} // namespace
} // namespace localserver::test
