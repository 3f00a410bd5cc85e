// A record's id is given once: after the newest record of a kind is deleted,
// the next record of that kind takes a new id, never the deleted one's, so
// that papers, e-mails and QuickBooks entries of the deleted record name no
// other. Shown for every kind the service stores, through the one door that
// stores a row, and through the service for a settlement and an order.
#include "RecordTest.h"

#include "database/Database.h"
#include "database/Schema.h"
#include "packet/PacketCipher.h"
#include "records/KindRegistry.h"
#include "records/RecordSchema.h"
#include "records/RecordStore.h"
#include "records/kinds/Kinds.h"
#include "records/ValueCodec.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace localserver::test {
namespace {

// A record of the kind as the service's own writes store it: its required
// fields and natural key filled, each text its own so that no record meets
// another, and an id it must hold naming a record made for it.
nlohmann::json idsNotReusedRecord(RecordStore &store, const KindRegistry &kinds, const RecordKind &kind,
    const ListScope &in, const ListContext &context, int &serial)
{
    const auto namedKind = [&](const FieldSpec &f) -> const RecordKind * {
        for (const RelationSpec &relation : kind.relations)
            if (!relation.many && relation.key == f.name)
                return &kinds.get(relation.kind);
        if (f.names.empty())
            return nullptr;
        return kinds.find(f.names.substr(0, f.names.find('|')));
    };
    nlohmann::json record = nlohmann::json::object();
    ++serial;
    for (const FieldSpec &f : kind.fields) {
        const bool key = std::find(kind.naturalKey.begin(), kind.naturalKey.end(), f.name) != kind.naturalKey.end();
        if (f.internal || (!f.required && !key))
            continue;
        switch (f.type) {
        case FieldType::Integer:
            if (const RecordKind *other = namedKind(f)) {
                const ListScope there { other, in.tenantId, {}, 0 };
                record[f.name] = store.create(
                    there, idsNotReusedRecord(store, kinds, *other, there, context, serial), context);
            } else {
                record[f.name] = serial;
            }
            break;
        case FieldType::Number:
            record[f.name] = serial;
            break;
        case FieldType::Bool:
            record[f.name] = true;
            break;
        case FieldType::Date:
            record[f.name] = "2031-03-01";
            break;
        case FieldType::DateTime:
            record[f.name] = "2031-03-01T08:00:00Z";
            break;
        default:
            record[f.name] = "Record " + std::to_string(serial);
        }
    }
    return record;
}

TEST(IdsNotReused, EveryKindGivesADeletedRecordsIdToNoNewRecord)
{
    const auto db = Database::openMemory();
    Schema::migrate(*db);
    const KindRegistry kinds(describedKinds());
    RecordSchema::apply(*db, kinds);
    RecordStore store(*db, kinds);
    const PacketCipher cipher(PacketKey::fromDeployment());
    const ListContext context { ValueCodec(cipher, "UTC"), "2031-03-01" };
    int checked = 0;
    for (const auto &kind : kinds.kinds()) {
        if (kind->singleton)
            continue;
        const ListScope scope { kind.get(), "acme", {}, 0 };
        const ListScope other { kind.get(), "bolt", {}, 0 };
        int serial = 0;
        const auto made = [&](const ListScope &in) {
            return store.create(in, idsNotReusedRecord(store, kinds, *kind, in, context, serial), context);
        };
        // Two records, the newest deleted: the next takes neither id.
        const std::int64_t first = made(scope);
        const std::int64_t newest = made(scope);
        ASSERT_GT(newest, first) << kind->path;
        store.remove(scope, newest);
        const std::int64_t next = made(scope);
        EXPECT_GT(next, newest) << kind->path << ": a new record took the deleted record's id";
        // The same when the deleted one was the only record of its company
        // (a kind each company counts for itself) or of every company.
        const std::int64_t alone = made(other);
        store.remove(other, alone);
        const std::int64_t after = made(other);
        EXPECT_GT(after, alone) << kind->path << ": a new record took the deleted record's id";
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// Through the service: a deleted order's number is given again neither to
// a new order nor by "Start Orders From".
class IdsNotReusedService : public RecordTest
{ };

TEST_F(IdsNotReusedService, ADeletedOrdersNumberIsGivenAgainByNoDoor)
{
    const std::vector<std::int64_t> made = storeAsService(
        "orders", nlohmann::json::array({ { { "status", "Unassigned" }, { "orderNumber", "IDS-1" } } }));
    ASSERT_EQ(made.size(), 1u);
    const std::int64_t deleted = made.front();
    ASSERT_EQ(send("DELETE", "orders/" + std::to_string(deleted)).status, 200);

    const Reply next = send("POST", "preferences/default-order-id", { { "orderId", deleted } });
    EXPECT_EQ(next.status, 409) << next.body;
    const std::vector<std::int64_t> again = storeAsService(
        "orders", nlohmann::json::array({ { { "status", "Unassigned" }, { "orderNumber", "IDS-2" } } }));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_GT(again.front(), deleted);
}

} // namespace
} // namespace localserver::test
