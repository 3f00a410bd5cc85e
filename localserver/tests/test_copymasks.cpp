// What a road copies from its request into a record is its caller's write:
// whom a pay run's settlement pays (its "vendorId", of the driver's, the
// owner's paired, the staff member's and the carrier's settlement) passes
// the field's rights as that user, so a user who may not read whom a
// settlement pays neither names a vendor there nor has a payment file pay
// one. Each road is sent as each demo user type with a vendor of the demo.
#include "DemoWorld.h"
#include "DoorKinds.h"

#include "gate/Gate.h"
#include "records/RecordDispatch.h"
#include "records/RecordKind.h"

#include <gtest/gtest.h>

#include <functional>

namespace localserver::test {
namespace {

using CopyMasksWorld = TableWorld<struct CopyMasksTables>;

constexpr const char *copyMasksAdmin = "admin@northwind.example.com";

// One road that books settlements and copies whom they pay from its request.
struct CopyMasksRoad
{
    const char *name;
    const char *type; // of the settlement that takes the copied vendor
    // The post's body naming `vendor`, with what it pays made fresh by the administrator.
    std::function<nlohmann::json(CopyMasksWorld &, std::int64_t vendor)> body;
    // The settlement of the answer that holds the copy.
    std::function<std::int64_t(const nlohmann::json &)> copiedIn;
};

std::int64_t copyMasksId(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string() && !value.get_ref<const std::string &>().empty())
        return std::stoll(value.get<std::string>());
    return 0;
}

std::int64_t copyMasksCompany(CopyMasksWorld &world)
{
    return world.firstOf("companies", { { "name", { { "$eq", "Northwind Freight Lines" } } } });
}

// A driver's pay run approved and a reimbursement of 300 owed to her.
nlohmann::json copyMasksDriverRun(CopyMasksWorld &world, const std::string &lastName)
{
    const std::string driver = world.keyed("{drivers:lastName=" + lastName + "}");
    EXPECT_EQ(world
                  .send(copyMasksAdmin, "POST", "settlements/approve",
                      nlohmann::json { { "ids", { std::stoll(driver) } }, { "settlementType", 0 } }.dump())
                  .status,
        200);
    const Reply owed = world.send(copyMasksAdmin, "POST", "drivers/" + driver + "/charges",
        nlohmann::json { { "type", "Reimbursement" }, { "rate", 300 }, { "date", "2026-11-29" } }.dump());
    EXPECT_EQ(owed.status, 201) << owed.body;
    return { { "driverId", std::stoll(driver) }, { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
        { "paycheck", 300 }, { "total", 300 }, { "invoicingCompanyId", copyMasksCompany(world) },
        { "type", "Driver" }, { "driverCharges", { { { "id", owed.json.value("id", 0) } } } } };
}

const CopyMasksRoad copyMasksRoads[] = {
    { "a driver's settlement", "Driver",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            nlohmann::json body = copyMasksDriverRun(world, "Lopez");
            body["vendorId"] = vendor;
            return body;
        },
        [](const nlohmann::json &answer) { return copyMasksId(answer.value("id", nlohmann::json())); } },
    { "an owner's paired settlement", "Owner",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            nlohmann::json body = copyMasksDriverRun(world, "Khan");
            body["pairedSettlement"] = { { "date", "2026-12-01" }, { "cutoffDate", "2099-12-31" },
                { "paycheck", 0 }, { "total", 0 }, { "invoicingCompanyId", copyMasksCompany(world) },
                { "vendorId", vendor }, { "type", "Owner" } };
            return body;
        },
        [](const nlohmann::json &answer) {
            return copyMasksId(
                answer.value("pairedSettlement", nlohmann::json::object()).value("id", nlohmann::json()));
        } },
    { "a carrier's settlement", "Carrier",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            const std::string carrier = world.keyed("{carriers:name=Red River Carriers}");
            const Reply owed = world.send(copyMasksAdmin, "POST", "carrier-charges",
                nlohmann::json { { "carrierId", std::stoll(carrier) }, { "type", "Reimbursement" },
                    { "rate", 640 }, { "date", "2026-12-29" } }
                    .dump());
            EXPECT_EQ(owed.status, 201) << owed.body;
            return nlohmann::json { { "carrierId", std::stoll(carrier) }, { "date", "2026-12-30" },
                { "cutoffDate", "2026-12-30" }, { "paycheck", 640 }, { "total", 640 },
                { "invoicingCompanyId", copyMasksCompany(world) }, { "type", "Carrier" },
                { "vendorId", vendor }, { "carrierCharges", { { { "id", owed.json.value("id", 0) } } } } };
        },
        [](const nlohmann::json &answer) { return copyMasksId(answer.value("id", nlohmann::json())); } },
    { "a staff member's settlement", "Staff",
        [](CopyMasksWorld &world, std::int64_t vendor) {
            return nlohmann::json { { "userId", std::stoll(world.keyed("{users:name=Owen Brooks}")) },
                { "date", "2026-12-30" }, { "cutoffDate", "2026-12-30" }, { "paycheck", 900 },
                { "total", 900 }, { "invoicingCompanyId", copyMasksCompany(world) }, { "type", "Staff" },
                { "vendorId", vendor } };
        },
        [](const nlohmann::json &answer) { return copyMasksId(answer.value("id", nlohmann::json())); } },
};

TEST(CopyMasks, WhomAPostedSettlementPaysIsWrittenWithItsPayeesRight)
{
    CopyMasksWorld &world = CopyMasksWorld::get();
    const RecordKind *settlements = kindDoors(world.table(), DoorKind { {}, "settlements" }).described;
    ASSERT_TRUE(settlements);
    const FieldSpec *vendorField = settlements->field("vendorId");
    ASSERT_TRUE(vendorField);
    const std::int64_t khan = std::stoll(world.keyed("{vendors:name=Khan Trucking LLC}"));
    int refused = 0;
    for (const CopyMasksRoad &road : copyMasksRoads)
        for (const char *user : doorUsers) {
            const bool hidden = gate::hides(world.callerOf(user), *vendorField, { { "type", road.type } });
            const std::string what
                = std::string(user) + " posting " + road.name + " paid to Khan Trucking LLC";
            const nlohmann::json body = road.body(world, khan);
            const Reply posted = world.send(user, "POST", "settlements?sendImmediately=0", body.dump());
            // (A user without the pay run's right is refused the post itself.)
            if (posted.status != 200) {
                if (posted.message()
                    == "You have no right to change the field \"vendorId\" of settlements.") {
                    ++refused;
                    EXPECT_TRUE(hidden) << what << " is refused a payee he may see";
                }
                continue;
            }
            const std::int64_t copied = road.copiedIn(posted.json);
            ASSERT_TRUE(copied) << what << ": " << posted.body;
            const std::int64_t stored
                = copyMasksId(world.stored("settlements", copied).value("vendorId", nlohmann::json()));
            if (hidden) {
                ADD_FAILURE() << what << " is answered 200 and stores vendor " << stored;
                // Nor does its payment file pay the vendor he named.
                const Reply nacha = world.send(user, "POST", "settlements/generate-nacha",
                    nlohmann::json { { "ids", { copied } } }.dump());
                EXPECT_FALSE(stored == khan && nacha.status == 200
                    && !nacha.json.value("files", nlohmann::json::array()).empty())
                    << what << ": its payment file pays the vendor he may not see: " << nacha.body;
            }
            // What he may write is stored as he wrote it.
            if (!hidden) {
                EXPECT_EQ(stored, khan) << what;
            }
        }
    // accounting@ and trial@ post settlements without the driver's pay right.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace localserver::test
