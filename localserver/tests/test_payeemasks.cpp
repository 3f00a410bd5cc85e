// Whom a settlement pays is masked per record: its right is the right of
// its payee's own pay-to as the rights table gives it (the settlement kind's
// FieldSpec::recordRights), so a staff member's settlement shows its payee
// to who reads staff pay, a driver's only to who reads the driver's pay, on
// every read door (the record, the list, the statement and its preview).
#include "DemoWorld.h"
#include "DoorKinds.h"
#include "PdfText.h"

#include "records/RecordDispatch.h"
#include "records/RecordKind.h"

#include <gtest/gtest.h>

namespace localserver::test {
namespace {

using PayeeMasksWorld = TableWorld<struct PayeeMasksTables>;

constexpr const char *payeeMasksAdmin = "admin@northwind.example.com";
// The names that show whom a settlement pays.
constexpr const char *payeeMasksNames[] = { "vendorId", "payToId", "payToName" };

struct PayeeMasksCase
{
    const char *type;
    std::string settlement;
    std::string vendorName;
};

TEST(PayeeMasks, WhomASettlementPaysShowsWithThePayRightOfItsPayee)
{
    PayeeMasksWorld &world = PayeeMasksWorld::get();
    const RecordKind *settlements = kindDoors(world.table(), DoorKind { {}, "settlements" }).described;
    ASSERT_TRUE(settlements);
    const FieldSpec *vendor = settlements->field("vendorId");
    ASSERT_TRUE(vendor && !vendor->recordRights.empty());
    // A staff member's settlement paid to his vendor, as the staff page sets
    // it (seeded through the settlement's own door), beside a driver's.
    const std::string staff = world.keyed("{settlements:type=Staff}");
    const std::string payroll = world.keyed("{vendors:name=Kim Payroll Services}");
    const nlohmann::json date = world.stored("settlements", std::stoll(staff))["date"];
    const nlohmann::json heldVendor = world.stored("settlements", std::stoll(staff)).value("vendorId", nlohmann::json());
    ASSERT_EQ(world.send(payeeMasksAdmin, "PUT", "settlements/" + staff,
                  nlohmann::json { { "date", date }, { "payToId", std::stoll(payroll) } }.dump())
                  .status,
        200);
    const PayeeMasksCase cases[] = {
        { "Staff", staff, "Kim Payroll Services" },
        { "Driver", world.keyed("{settlements:vendorId=9}"), "Lopez Hauling Services" },
    };
    int shown = 0, hidden = 0;
    for (const char *user : doorUsers) {
        const Caller &caller = world.callerOf(user);
        if (world.send(user, "GET", "settlements/" + cases[0].settlement).status != 200)
            continue; // no settlement page at all
        const Reply list = world.send(user, "GET", "settlements/list?limit=0");
        ASSERT_EQ(list.status, 200) << user;
        const Reply bare = world.send(user, "GET", "settlements/list?limit=0&fields=id,vendorId,payToName");
        ASSERT_EQ(bare.status, 200) << user;
        for (const PayeeMasksCase &c : cases) {
            const auto right = vendor->recordRights.of({ { "type", c.type } });
            ASSERT_TRUE(right) << c.type;
            const bool reads = caller.holds(*right);
            (reads ? shown : hidden)++;
            const std::string what = std::string(user) + " reading the " + c.type + " settlement " + c.settlement;
            const Reply read = world.send(user, "GET", "settlements/" + c.settlement);
            ASSERT_EQ(read.status, 200) << what;
            for (const char *name : payeeMasksNames)
                EXPECT_EQ(read.json.contains(name), reads) << what << ": " << name;
            if (reads) {
                EXPECT_EQ(read.json.value("payToName", ""), c.vendorName) << what;
            }
            // A row of the list shows it as the record does; a row without
            // its type (which picks the right) shows it to nobody it hides from.
            for (const Reply *page : { &list, &bare })
                for (const nlohmann::json &row : DemoWorld::recordsOf(page->json)) {
                    if (std::to_string(row.value("id", std::int64_t(0))) != c.settlement)
                        continue;
                    for (const char *name : { "vendorId", "payToName" }) {
                        EXPECT_EQ(row.contains(name) && !row[name].is_null(), reads)
                            << what << " in the list" << (page == &bare ? " without types" : "") << ": "
                            << row.dump();
                    }
                }
            const Reply paper = world.send(user, "GET", "settlements/" + c.settlement + "/file");
            // (A user without the statement's right gets none.)
            if (paper.status == 200) {
                EXPECT_EQ(pdfText(paper.body).find("Pay to: " + c.vendorName) != std::string::npos, reads)
                    << what << ": the statement";
            } else {
                EXPECT_EQ(paper.status, 403) << what;
            }
            // Whom he may not see he may not change either.
            const Reply moved = world.send(user, "PUT", "settlements/" + c.settlement,
                nlohmann::json { { "date", world.stored("settlements", std::stoll(c.settlement))["date"] },
                    { "payToId", std::stoll(payroll) } }
                    .dump());
            if (!reads && moved.status != 403) {
                ADD_FAILURE() << what << ": a change of whom it pays is answered " << moved.status;
            }
            if (reads && moved.status == 200) {
                ASSERT_EQ(world.send(payeeMasksAdmin, "PUT", "settlements/" + c.settlement,
                              nlohmann::json { { "date", world.stored("settlements", std::stoll(c.settlement))["date"] },
                                  { "payToId",
                                      c.type == std::string("Staff") ? std::stoll(payroll)
                                                                     : std::int64_t(9) } }
                                  .dump())
                              .status,
                    200);
            }
        }
        // The preview of a staff member's statement shows it alike.
        const std::int64_t grace = world.firstOf("users", { { "name", { { "$eq", "Grace Kim" } } } });
        const auto right = vendor->recordRights.of({ { "type", "Staff" } });
        const Reply preview = world.send(user, "POST", "settlements/preview?type=3",
            nlohmann::json { { "userId", grace }, { "cutoffDate", "2099-12-31" }, { "settlementDate", "2026-12-01" } }
                .dump());
        if (preview.status == 200) {
            EXPECT_EQ(pdfText(preview.body).find("Pay to: Kim Payroll Services") != std::string::npos,
                caller.holds(*right))
                << user << ": the staff preview";
        }
    }
    // trial@ and accounting@ read staff pay and not the driver's: both sides are tried.
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
    for (const char *user : { "trial@northwind.example.com", "accounting@northwind.example.com" }) {
        const Reply read = world.send(user, "GET", "settlements/" + staff);
        EXPECT_EQ(read.json.value("payToName", ""), "Kim Payroll Services") << user;
    }
    nlohmann::json back = { { "date", date }, { "payToId", nullptr } };
    if (heldVendor.is_string() && !heldVendor.get<std::string>().empty())
        back["payToId"] = std::stoll(heldVendor.get<std::string>());
    EXPECT_EQ(world.send(payeeMasksAdmin, "PUT", "settlements/" + staff, back.dump()).status, 200);
}

} // namespace
} // namespace localserver::test
