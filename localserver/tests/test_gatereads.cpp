/*
 * Asks one shared demo server, as several user types, for records and lists and checks which
 * members the answers hold and leave out, then sends writes that must be refused and writes that
 * must pass. ReadsWorld looks up record ids once, when a test first asks for it, and stores them
 * under placeholders such as {maria}, by which the tables name their records. GateReads runs
 * readsRows, while GateKept runs readsKeptRows and compares one field before and after a write.
 * Two plain tests cover an order action and ordinary page writes. The server's state is shared, so
 * an accepted write stays visible to later tests.
 */
#include "DemoWorld.h"
#include "RecordTest.h"

#include <sstream>
#include <string>

namespace localserver::test {
namespace {

// Does most of the lookups and the reading back, so that what a row's own user may not see has no
// part in comparing stored values.
constexpr const char *readsAdmin = "admin@northwind.example.com";
constexpr const char *readsCustom = "custom@northwind.example.com"; // drivers: view only
constexpr const char *readsShop = "shop@northwind.example.com";
constexpr const char *readsCoordinator = "coordinator@northwind.example.com";
constexpr const char *readsSafety = "safety@northwind.example.com";
constexpr const char *readsAccounting = "accounting@northwind.example.com";

// One demo server for the whole file: the refused writes store nothing, and
// the rows that pass write only what their user may.
class ReadsWorld : public DemoWorld
{
public:
    // The static is built on the first call and reused afterwards. A failed lookup still counts as
    // a finished construction, so it is not tried again: error() then reports the same text to the
    // tests that follow.
    static ReadsWorld &get()
    {
        static ReadsWorld world;
        return world;
    }

    // Passes path and body through filled() before the base sends them, so a row can name a record
    // whose id is not known until run time. Were {truck} to stand for 12, {"truckId":{truck}}
    // would go out as {"truckId":12}, a bare number and no string.
    Reply send(const std::string &email, const std::string &method, const std::string &path,
        const std::string &body = {})
    {
        return DemoWorld::send(email, method, filled(path), filled(body));
    }

    // Empty when the lookups went through. The tests assert this first, so a failed setup shows
    // its cause instead of a wrong status from a path with an unresolved placeholder.
    const std::string &error() const { return m_error; }

private:
    // Private, so that get() is the way in. The try block covers the lookups but not the base
    // constructor, which runs before it: an exception from there leaves get() and the next call
    // builds the world anew.
    ReadsWorld()
        : DemoWorld(8, false)
    {
        try {
            // Builds the operator part of a search: eq("Lopez") gives {"$eq":"Lopez"}, and the
            // pair around it makes {"lastName":{"$eq":"Lopez"}}.
            const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
            m_names["{maria}"] = idOf(readsAdmin, "drivers", { { "lastName", eq("Lopez") } });
            m_names["{james}"] = idOf(readsAdmin, "drivers", { { "lastName", eq("O'Connor") } });
            m_names["{adam}"] = idOf(readsAdmin, "users", { { "email", eq(readsAdmin) } });
            // An empty search object sets no condition: the rows need a settlement that exists,
            // not a particular one. The same holds for the location, truck and toll below.
            m_names["{settlement}"] = idOf(readsAdmin, "settlements", nlohmann::json::object());
            m_names["{vendor}"] = idOf(readsAdmin, "vendors", { { "name", eq("Kim Payroll Services") } });
            m_names["{order}"] = idOf(readsAdmin, "orders", { { "rate", { { "$gt", 0 } } } });
            m_names["{location}"] = idOf(readsAdmin, "locations", nlohmann::json::object());
            m_names["{truck}"] = idOf(readsAdmin, "trucks", nlohmann::json::object());
            m_names["{toll}"] = idOf(readsAdmin, "tolls", nlohmann::json::object());
            // Blue Canyon's own records, by its administrator.
            const char *canyon = "admin@bluecanyon.example.com";
            // These ids belong to real records of another company, looked up by its own
            // administrator. A refusal is then about whose record it is, not about an id that
            // exists nowhere.
            m_names["{their company}"] = idOf(canyon, "companies", nlohmann::json::object());
            m_names["{their location}"] = idOf(canyon, "locations", nlohmann::json::object());
            // Sorted by id downwards, so the Assigned order with the highest id is taken. This one
            // is the caller's own again and serves the TONU test.
            m_names["{assigned}"] = idOf(readsAdmin, "orders", { { "status", eq("Assigned") } }, "id||DESC");
            m_names["{their truck}"] = idOf(canyon, "trucks", nlohmann::json::object());
            m_names["{their trailer}"] = idOf(canyon, "trailers", nlohmann::json::object());
        } catch (const std::exception &e) {
            // A throw skips the lookups after it, so the names may be half filled; the stored text
            // is what keeps the tests from going on with them.
            m_error = e.what();
        }
    }

    std::string m_error;
};

// One read of one user type: its status, the members every record of the
// answer must not hold and those the first must hold.
struct ReadsRow
{
    const char *name;
    const char *user;
    const char *path;
    // 200 leads on to the member checks; with another status the test looks for a message and
    // stops.
    int status;
    // JSON pointers separated by commas, as in "/amount,/plaza"; left empty where the row has
    // nothing to hide.
    const char *absent = "";
    // Same form. Beside a list of absent members, one such as "/id" shows that the record still
    // came with content and was not simply emptied.
    const char *present = "";
};

// clang-format off
const ReadsRow readsRows[] = {
    // Money to users whose pages never show it: refused, or only the ids
    // the driver's and truck's tabs filter by.
    { "CustomListsFuelCardTransactions", readsCustom, "fuel-card-transactions/list?limit=5", 200,
        "/amount,/total,/yourUnitPrice,/cardNumber", "/id" },
    { "ShopListsTolls", readsShop, "tolls/list?limit=5", 200, "/amount,/plaza", "/id" },
    { "CustomListsExpressCodes", readsCustom, "express-codes/list?limit=5", 200,
        "/originalAmount,/fee,/code", "/id" },
    { "ShopListsClaims", readsShop, "claims/list?limit=5", 200, "/amount,/amountClaimed,/amountPaidByIc", "/status" },
    { "CustomListsAccidents", readsCustom, "accidents/list?limit=5", 200, "/loses,/cargoDamage", "/id" },
    { "ShopListsMaintenances", readsShop, "maintenances/list?limit=5", 200, "/amount,/invoiceNumber", "/id" },
    { "CustomListsDriverCharges", readsCustom, "driver-charges/list?limit=5", 200, "/rate,/description", "/id" },
    { "ShopListsStaffCharges", readsShop, "user-charges/list?limit=5", 200, "/rate", "/id" },
    { "CustomListsCarrierCharges", readsCustom, "carrier-charges/list?limit=5", 200, "/rate", "/id" },
    { "CustomFiltersTollsByAmount", readsCustom, "tolls/list?search=%7B%22amount%22%3A%7B%22%24gt%22%3A1%7D%7D", 400 },
    { "CustomReadsDriversCharges", readsCustom, "drivers/{maria}/charges/list", 403 },
    { "CustomListsSettlements", readsCustom, "settlements/list?limit=5", 200,
        "/paycheck,/total,/grossTotal,/driverChargesDeductions,/fuelCards,/tolls", "/id" },
    { "ShopReadsSettlement", readsShop, "settlements/{settlement}", 200,
        "/paycheck,/total,/distanceTotal,/payValueOwner", "/date" },
    { "CoordinatorReadsSettlementsMovements", readsCoordinator, "settlements/{settlement}/movements", 403 },
    { "ShopSortsSettlementsByPaycheck", readsShop, "settlements/list?sort=paycheck%7C%7CDESC", 400 },
    { "CustomReadsChangeLog", readsCustom, "changes-logs/list", 403 },
    { "CoordinatorReadsChangeLog", readsCoordinator, "changes-logs/list", 403 },
    { "ShopExportsChangeLog", readsShop, "changes-logs/list/export/csv?fields=id", 403 },
    // A staff member's pay, tax ids and the logins of outside accounts.
    { "ShopReadsStaffPay", readsShop, "users/{adam}", 200,
        "/paymentMethod,/paymentValue,/flatPayment,/taxForm,/payToId", "/email" },
    { "CoordinatorListsStaffPay", readsCoordinator, "users/list?fields=id,name,flatPayment,paymentValue", 200,
        "/flatPayment,/paymentValue", "/name" },
    { "AccountingReadsSettlementOwnerPercent", readsAccounting, "settlements/list?limit=5", 200,
        "/payValueOwner", "/paycheck" },
    { "ShopReadsVendorTaxId", readsShop, "vendors/{vendor}", 200, "/taxId", "/name" },
    { "ShopListsCompanyTaxIds", readsShop, "companies/list?limit=5", 200, "/taxId", "/name" },
    { "CustomListsCarrierTaxIds", readsCustom, "carriers/list?limit=5", 200, "/taxId", "/name" },
    { "CoordinatorListsEldLogins", readsCoordinator, "eld-providers/list", 200, "/login", "/name" },
    { "CoordinatorListsTollAccounts", readsCoordinator, "toll-providers/list", 200, "/login,/accountNumber", "/name" },
    { "SafetyListsFactoringUsers", readsSafety, "factoring-providers/list", 200, "/user,/client", "/name" },
    // Each user type keeps what its pages show.
    { "AccountingReadsSettlement", readsAccounting, "settlements/{settlement}", 200, "", "/paycheck" },
    { "AccountingReadsStaffPay", readsAccounting, "users/{adam}", 200, "", "/paymentMethod" },
    { "AccountingReadsDriversCharges", readsAccounting, "drivers/{maria}/charges/list", 200 },
    { "CoordinatorListsFuelCardTransactions", readsCoordinator, "fuel-card-transactions/list?limit=5", 200, "", "/amount" },
    { "CoordinatorListsDriverCharges", readsCoordinator, "driver-charges/list?limit=5", 200, "", "/rate" },
    { "SafetyListsClaims", readsSafety, "claims/list?limit=5", 200, "", "/amount" },
    { "SafetyListsAccidents", readsSafety, "accidents/list?limit=5", 200, "", "/status" },
    { "SafetyListsTolls", readsSafety, "tolls/list?limit=5", 200, "", "/amount" },
    { "CoordinatorListsMaintenances", readsCoordinator, "maintenances/list?limit=5", 200, "", "/amount" },
    { "CustomReadsDriver", readsCustom, "drivers/{maria}", 200, "", "/licenseNumber" },
    { "AdminReadsChangeLog", readsAdmin, "changes-logs/list?limit=5", 200, "", "/TableName" },
    { "AdminReadsVendorTaxId", readsAdmin, "vendors/{vendor}", 200, "", "/taxId" },
    { "AdminListsEldLogins", readsAdmin, "eld-providers/list", 200, "", "/login" },
    { "AdminReadsSettlementOwnerPercent", readsAdmin, "settlements/list?limit=5", 200, "", "/payValueOwner" },
};
// clang-format on

void PrintTo(const ReadsRow &row, std::ostream *out)
{
    *out << row.name;
}

// GoogleTest prints a parameter through the PrintTo above, so a failing row is reported by its
// name and not as the bytes of the struct.
class GateReads : public ::testing::TestWithParam<ReadsRow>
{
};

// Sends the row's read, settles the status first and then looks at the members. ShopListsTolls,
// for instance, must get 200, no /amount or /plaza in any of its at most five tolls, and /id in
// the first.
TEST_P(GateReads, MoneyAndPersonalDataGoToThoseWhosePagesShowThem)
{
    ReadsWorld &world = ReadsWorld::get();
    ASSERT_EQ(world.error(), "");
    const ReadsRow &row = GetParam();
    const Reply reply = world.send(row.user, "GET", row.path);
    ASSERT_EQ(reply.status, row.status) << reply.body.substr(0, 600);
    // A refusal carries no records to look into, so it is enough that it tells the user something.
    if (row.status != 200) {
        EXPECT_FALSE(reply.message().empty()) << reply.body;
        return;
    }
    // Brings a single record and a page of rows into the same form, so one loop serves both kinds
    // of path.
    const auto records = DemoWorld::recordsOf(reply.json);
    // Without a record the loop below would pass having checked nothing, and front() on an empty
    // vector is undefined.
    ASSERT_FALSE(records.empty()) << reply.body.substr(0, 600);
    // contains() is also true for a member whose value is null, so a hidden member has to be left
    // out, not blanked.
    for (const nlohmann::json &record : records)
        for (const std::string &pointer : DemoWorld::listed(row.absent))
            EXPECT_FALSE(record.contains(nlohmann::json::json_pointer(pointer)))
                << pointer << " in " << record.dump().substr(0, 600);
    for (const std::string &pointer : DemoWorld::listed(row.present))
        EXPECT_TRUE(records.front().contains(nlohmann::json::json_pointer(pointer)))
            << pointer << " not in " << records.front().dump().substr(0, 600);
}

// The row's name ends the test's name, as in
// Table/GateReads.MoneyAndPersonalDataGoToThoseWhosePagesShowThem/ShopListsTolls. Names must
// therefore be unique in the table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, GateReads, ::testing::ValuesIn(readsRows),
    [](const ::testing::TestParamInfo<ReadsRow> &info) { return std::string(info.param.name); });

// One write that must be refused: the field it sets keeps the value it had.
struct ReadsKeptRow
{
    const char *name;
    const char *user;
    const char *method;
    const char *path;
    // JSON with placeholders, or the marker {huge name}, which the test swaps for a body too long
    // to write here.
    const char *body;
    int status;
    // Kept apart from path because the two can differ: the bulk row posts to orders/bulk, but its
    // effect is read at orders/{order}.
    const char *readPath; // the record, read back by the administrator
    // Serves twice: it picks the value to compare, and without its slash it is the word the
    // refusal must mention.
    const char *field;    // JSON pointer into it
};

// clang-format off
const ReadsKeptRow readsKeptRows[] = {
    // What the service alone writes.
    { "CoordinatorSetsOrdersJob", readsCoordinator, "PUT", "orders/{order}", R"({"scheduledJobID":5})", 403,
        "orders/{order}", "/scheduledJobID" },
    { "CoordinatorSetsOrdersSentDate", readsCoordinator, "PUT", "orders/{order}",
        R"({"emailSentDate":"2000-01-01T00:00:00.000Z"})", 403, "orders/{order}", "/emailSentDate" },
    { "AdminSetsOrdersEnteredBy", readsAdmin, "PUT", "orders/{order}", R"({"userName":"Mallory Admin"})", 403,
        "orders/{order}", "/userName" },
    { "CoordinatorBulkSetsOrdersJob", readsCoordinator, "POST", "orders/bulk", R"([{"id":{order},"scheduledJobID":5}])",
        403, "orders/{order}", "/scheduledJobID" },
    { "AdminSetsSettlementSentDate", readsAdmin, "PUT", "settlements/{settlement}",
        R"({"emailSentDate":"2000-01-01T00:00:00.000Z"})", 403, "settlements/{settlement}", "/emailSentDate" },
    // Approvals with their right.
    { "CoordinatorApprovesDriversPay", readsCoordinator, "PUT", "drivers/{maria}", R"({"settlementApproved":true})",
        403, "drivers/{maria}", "/settlementApproved" },
    // Ids of another company's records, declared relation or not.
    { "AdminNamesTheirInvoicingCompany", readsAdmin, "PUT", "orders/{order}",
        R"({"invoicingCompanyId":{their company}})", 400, "orders/{order}", "/invoicingCompanyId" },
    { "AdminNamesTheirTrailer", readsAdmin, "PUT", "trucks/{truck}", R"({"trailerId":{their trailer}})", 400,
        "trucks/{truck}", "/trailerId" },
    // A driver's truck is the truck's to name: the service computes it, and
    // another value is refused, not ignored.
    { "AdminNamesTheirTruck", readsAdmin, "PUT", "drivers/{maria}", R"({"truckId":{their truck}})", 403,
        "drivers/{maria}", "/truckId" },
    { "AdminNamesTheirCompany", readsAdmin, "PUT", "trucks/{truck}", R"({"companyId":{their company}})", 400,
        "trucks/{truck}", "/companyId" },
    { "AdminTollNamesTheirTruck", readsAdmin, "PUT", "tolls/{toll}", R"({"truckId":{their truck}})", 400,
        "tolls/{toll}", "/truckId" },
    // Texts within their field's size.
    { "AdminStoresAHugeLocationName", readsAdmin, "PUT", "locations/{location}", "{huge name}", 413,
        "locations/{location}", "/name" },
};
// clang-format on

void PrintTo(const ReadsKeptRow &row, std::ostream *out)
{
    *out << row.name;
}

class GateKept : public ::testing::TestWithParam<ReadsKeptRow>
{
};

// Reads the field, tries the write, and reads the field again. Comparing with the earlier value
// instead of a fixed one keeps the rows independent of what other tests have stored on the shared
// server.
TEST_P(GateKept, ARefusedWriteStoresNothing)
{
    ReadsWorld &world = ReadsWorld::get();
    ASSERT_EQ(world.error(), "");
    const ReadsKeptRow &row = GetParam();
    const Reply before = world.send(readsAdmin, "GET", row.readPath);
    ASSERT_EQ(before.status, 200) << before.body.substr(0, 300);
    const nlohmann::json::json_pointer field(row.field);
    // A const json cannot create a missing member, so contains() goes first. A missing field
    // becomes null here and in the last comparison, so missing and null count as the same value.
    const nlohmann::json kept = before.json.contains(field) ? before.json[field] : nlohmann::json();
    std::string body = row.body;
    // 5u << 20 is 5 × 1,048,576 = 5,242,880 characters. The row expects 413 for it.
    if (body == "{huge name}")
        body = nlohmann::json { { "name", std::string(5u << 20, 'x') } }.dump();
    const Reply reply = world.send(row.user, row.method, row.path, body);
    ASSERT_EQ(reply.status, row.status) << reply.body.substr(0, 600);
    if (row.status != 200) {
        // substr(1) drops the slash, so "/trailerId" is looked for as "trailerId". A refusal with
        // the right status but about something else fails here.
        EXPECT_NE(reply.message().find(std::string(row.field).substr(1)), std::string::npos) << reply.body;
    }
    // The refusal alone does not prove that nothing was stored, hence the second read.
    const Reply after = world.send(readsAdmin, "GET", row.readPath);
    ASSERT_EQ(after.status, 200);
    EXPECT_EQ(after.json.contains(field) ? after.json[field] : nlohmann::json(), kept);
}

INSTANTIATE_TEST_SUITE_P(Table, GateKept, ::testing::ValuesIn(readsKeptRows),
    [](const ::testing::TestParamInfo<ReadsKeptRow> &info) { return std::string(info.param.name); });

// An action's write names the caller's own records too: a TONU that sends
// the truck to another company's location books nothing.
TEST(GateKeptWrites, ATonuSendsTheTruckOnlyToTheCompanysOwnLocation)
{
    ReadsWorld &world = ReadsWorld::get();
    ASSERT_EQ(world.error(), "");
    // Gathers what the action could change into an array: the order's status, its movements with
    // their end locations, and the total of the driver charges list. That list is not narrowed to
    // this order, so a charge added for another driver would show as well.
    const auto snapshot = [&] {
        const Reply order = world.send(readsAdmin, "GET", "orders/{assigned}");
        const Reply movements
            = world.send(readsAdmin, "GET", "orders/{assigned}/movements/list?fields=id,locationEndId");
        const Reply earnings = world.send(readsAdmin, "GET", "driver-charges/list?fields=id&limit=0");
        return nlohmann::json { order.json.value("status", nlohmann::json()), movements.json,
            earnings.json.value("total", -1) };
    };
    const nlohmann::json before = snapshot();
    // A null status means the order was not read; two such snapshots could match and prove
    // nothing.
    ASSERT_NE(before[0], nullptr) << before.dump();
    // The order is the caller's own, and the destination is the one id in the request that belongs
    // to another company.
    const Reply refused = world.send(readsAdmin, "POST", "orders/{assigned}/mark-tonu",
        R"({"customerRate":100,"driverRate":50,"movementDestinationId":{their location}})");
    ASSERT_EQ(refused.status, 400) << refused.body.substr(0, 300);
    // Ties the 400 to the location, since a fault elsewhere in the body could give the same
    // status.
    EXPECT_NE(refused.message().find("names no locations record"), std::string::npos) << refused.body;
    // Compares the arrays by value and in depth, so a single changed movement is enough to fail.
    EXPECT_EQ(snapshot(), before);
}

// What each user's page writes still goes through: its own company's ids,
// values sent back as read, a long note, a pay run's approval.
TEST(GateKeptWrites, ThePagesOwnWritesPass)
{
    ReadsWorld &world = ReadsWorld::get();
    ASSERT_EQ(world.error(), "");
    // Read first because the first write below sends this order's scheduledJobID back unchanged.
    const Reply order = world.send(readsAdmin, "GET", "orders/{order}");
    ASSERT_EQ(order.status, 200);
    struct Write
    {
        const char *user;
        const char *method;
        const char *path;
        // A std::string and not a pointer, because one body comes from dump(), whose temporary is
        // gone once the array is built.
        std::string body;
    };
    // Counterparts to refused rows: the coordinator may send scheduledJobID back as read though
    // not set it to 5, accounting may give the approval the coordinator may not, and a toll may
    // name the company's own truck. The 200,000-character note shows that a long text can still
    // pass.
    const Write writes[] = {
        { readsCoordinator, "PUT", "orders/{order}",
            nlohmann::json { { "scheduledJobID", order.json.value("scheduledJobID", nlohmann::json()) },
                { "dispatchNotes", std::string(200000, 'n') } }
                .dump() },
        { readsAccounting, "PUT", "drivers/{james}", R"({"settlementApproved":true})" },
        { readsAdmin, "PUT", "tolls/{toll}", R"({"truckId":{truck}})" },
        { readsAdmin, "PUT", "locations/{location}", R"({"name":"Joliet Yard"})" },
    };
    // EXPECT lets the remaining writes run after a failure, and the trace tells which user and
    // path it was.
    for (const Write &w : writes) {
        SCOPED_TRACE(std::string(w.user) + " " + w.path);
        const Reply reply = world.send(w.user, w.method, w.path, w.body);
        EXPECT_EQ(reply.status, 200) << reply.body.substr(0, 400);
    }
    // Reads the approval back to show it was stored, not just answered with 200; the default of
    // false makes a missing member fail.
    EXPECT_EQ(world.send(readsAdmin, "GET", "drivers/{james}").json.value("settlementApproved", false), true);
}

} // namespace
} // namespace localserver::test
