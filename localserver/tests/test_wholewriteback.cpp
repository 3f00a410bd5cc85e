// Every record read is written back unchanged: made from the kind registry
// and the records' dispatch table, for every kind with a PUT or PATCH door,
// every demo record of it (under one owner for an owned kind) is read and
// sent back through each door that changes it (PUT, PATCH, the bulk write)
// by the administrator and by one other user who may change it: taken, and
// nothing it holds changes, not even when and by whom it was changed. A
// record its state keeps from every change may refuse it (never a 5xx), and
// stores nothing either.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "gate/Gate.h"
#include "records/KindRegistry.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace localserver::test {
namespace {

using WholeWriteBackWorld = TableWorld<struct WholeWriteBackTables>;

// A record as stored, without what every write moves (the row's own time)
// and its secrets (sealed anew by each save).
nlohmann::json wholeWriteBackHeld(const RecordKind &kind, nlohmann::json record)
{
    if (!record.is_object())
        return record;
    for (auto it = record.begin(); it != record.end();) {
        const FieldSpec *field = kind.field(it.key());
        if (it.key() == "updated_at" || (field && field->isCredential()))
            it = record.erase(it);
        else
            ++it;
    }
    return record;
}

std::string wholeWriteBackDiff(const nlohmann::json &was, const nlohmann::json &is)
{
    std::string names;
    for (const auto &[name, value] : is.items())
        if (was.value(name, nlohmann::json()) != value)
            names += " " + name + "=" + value.dump().substr(0, 40) + " (was "
                + was.value(name, nlohmann::json()).dump().substr(0, 40) + ")";
    return names;
}

class WholeWriteBack : public ::testing::TestWithParam<DoorKind>
{
protected:
    WholeWriteBackWorld &world = WholeWriteBackWorld::get();
};

TEST_P(WholeWriteBack, EveryRecordReadIsTakenBackUnchangedByEachUserWhoChangesIt)
{
    const DoorKind &kind = GetParam();
    const KindDoors declared = kindDoors(world.table(), kind);
    const RecordKind *described = declared.described;
    if (!described || !gate::declaresWritable(*described) || (!declared.change && !declared.patch))
        GTEST_SKIP() << kind.name() << " has no PUT or PATCH door";
    const DoorRecord newest = newestRecordOf(world, kind, described->singleton);
    if (!newest.id)
        GTEST_SKIP() << kind.name() << ": no demo record";
    const std::string &collection = newest.collection;
    std::vector<std::int64_t> ids;
    if (described->singleton) {
        ids.push_back(newest.id);
    } else {
        const Reply list
            = world.send(DemoWorld::northwindAdmin, "GET", collection + "/list?limit=1000&fields=id");
        ASSERT_EQ(list.status, 200) << collection << ": " << list.body.substr(0, 300);
        for (const nlohmann::json &row : DemoWorld::recordsOf(list.json))
            ids.push_back(row.value("id", std::int64_t(0)));
    }
    ASSERT_FALSE(ids.empty()) << collection;
    const auto pathOf = [&](std::int64_t id) {
        return described->singleton ? collection : collection + "/" + std::to_string(id);
    };
    // The administrator, and the first other user who reads the kind's record and may change it.
    std::vector<std::string> users { DemoWorld::northwindAdmin };
    for (const char *user : doorUsers) {
        if (world.send(user, "GET", pathOf(ids.front())).status == 200
            && world.send(user, "PUT", pathOf(ids.front()), "{}").status == 200) {
            users.push_back(user);
            break;
        }
    }
    const bool bulk = declared.bulk && !described->singleton && gate::takesBulk(*described, kind.owner)
        && world.send(DemoWorld::northwindAdmin, "POST", collection + "/bulk", "[]").status < 300;
    std::map<std::int64_t, nlohmann::json> before;
    for (const std::int64_t id : ids)
        before[id] = wholeWriteBackHeld(*described, world.stored(collection, id));
    const auto unchanged = [&](std::int64_t id, const std::string &what) {
        const nlohmann::json after = wholeWriteBackHeld(*described, world.stored(collection, id));
        EXPECT_TRUE(after == before[id]) << what << " changed:" << wholeWriteBackDiff(before[id], after);
    };
    for (const std::string &user : users) {
        nlohmann::json items = nlohmann::json::array();
        for (const std::int64_t id : ids) {
            const std::string path = pathOf(id);
            // (A save that changes nothing leaves the record as read: one read serves each door.)
            const Reply read = world.send(user, "GET", path);
            ASSERT_EQ(read.status, 200) << user << " " << path << ": " << read.body.substr(0, 200);
            nlohmann::json item = read.json;
            item["id"] = id;
            items.push_back(std::move(item));
            for (const char *door :
                { declared.change ? "PUT" : nullptr, declared.patch ? "PATCH" : nullptr }) {
                if (!door)
                    continue;
                const std::string what = user + " " + door + " " + path + " as read";
                const Reply saved = world.send(user, door, path, read.body);
                // A record its state keeps from every change may refuse the
                // save as read too, as it refuses an empty one.
                if (saved.status >= 300) {
                    const Reply none = world.send(user, "PUT", path, "{}");
                    EXPECT_GE(none.status, 300) << what << ": " << saved.status << " " << saved.message();
                    EXPECT_LT(saved.status, 500) << what << ": " << saved.message();
                }
                unchanged(id, what);
            }
        }
        if (!bulk)
            continue;
        // Every record as read in one bulk write, as a list page saves its rows.
        const std::string what = user + " bulk of every " + collection + " record as read";
        const Reply saved = world.send(user, "POST", collection + "/bulk", items.dump());
        EXPECT_LT(saved.status, 500) << what << ": " << saved.message();
        if (saved.status >= 300) {
            // Then each one alone: a record its state keeps may refuse it, as it refuses an empty save.
            for (const nlohmann::json &item : items) {
                const std::int64_t id = item.value("id", std::int64_t(0));
                const Reply one
                    = world.send(user, "POST", collection + "/bulk", nlohmann::json::array({ item }).dump());
                if (one.status >= 300) {
                    const Reply none = world.send(user, "PUT", pathOf(id), "{}");
                    EXPECT_GE(none.status, 300)
                        << what << " (" << id << "): " << one.status << " " << one.message();
                    EXPECT_LT(one.status, 500) << what << " (" << id << "): " << one.message();
                }
            }
        }
        for (const std::int64_t id : ids)
            unchanged(id, what);
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, WholeWriteBack, ::testing::ValuesIn(doorKinds()), doorKindTestName);

} // namespace
} // namespace localserver::test
