#include "DemoWorld.h"

#include "api/Authenticator.h"
#include "gate/FieldCopies.h"
#include "gate/RouteRights.h"
#include "records/RecordDispatch.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string_view>
#include <thread>

namespace localserver::test {
namespace {

constexpr const char *locksAdmin = "admin@northwind.example.com";
constexpr const char *locksCoordinator = "coordinator@northwind.example.com";
constexpr const char *locksAccounting = "accounting@northwind.example.com";
constexpr const char *locksShop = "shop@northwind.example.com";
constexpr const char *locksDataEntry = "dataentry@northwind.example.com";

// A record absent from every demo company.
constexpr const char *locksAbsentId = "987654";

class LockWorld : public DemoWorld
{
public:
    static LockWorld &get()
    {
        static LockWorld world;
        return world;
    }

    // The id of the first record of a list the administrator reads; empty for none.
    std::string firstOf(const std::string &list)
    {
        const nlohmann::json answer = read(list + "/list?limit=1&sort=id||ASC");
        const auto items = recordsOf(answer);
        return items.empty() || !items.front().contains("id") ? std::string() : items.front()["id"].dump();
    }

    // What the administrator reads of a record and its tabs' counts: what
    // a refused action leaves as it was.
    std::string snapshot(const std::string &record)
    {
        return read(record).dump() + read(record + "/counters").dump();
    }

    void put(const std::string &name, const std::string &value) { m_names[name] = value; }

    // Books records under a locked order as the service keeps them (a bid a
    // carrier made before the order was closed), so that the actions on them
    // are tried too.
    void book(const std::string &path, const nlohmann::json &records)
    {
        const Reply booked = m_client->post("/test/records?tenantId=northwind&path=" + path, records);
        EXPECT_EQ(booked.status, 201) << path << ": " << booked.body.substr(0, 200);
    }

private:
    LockWorld()
        : DemoWorld(8, true)
    { }
};

// The demo's locked records, each named with the state it is in.
struct LockedRecord
{
    const char *path;
    const char *status; // what its "status" reads
};
constexpr LockedRecord lockedOrders[] = {
    { "orders/132", "Paid" },
    { "orders/134", "Void" },
    { "orders/149", "ReadyToBill" },
    { "orders/145", "Invoiced" },
};

// The bodies of the actions that refuse a body without them before they
// reach the record, or that change nothing without one (the test sends
// every other action with "{}").
const std::map<std::string, std::string, std::less<>> &lockBodies()
{
    static const std::map<std::string, std::string, std::less<>> bodies = {
        { "POST orders/:id/add-ltl", R"({"ltlOrderId":142})" },
        { "POST orders/:id/delete-ltl", R"({"ltlOrderId":142})" },
        { "POST orders/:id/invoice-generate", R"({"invoiceNumber":"LOCK-1"})" },
        { "POST orders/:id/start-tracking",
            R"({"startTracking":"2027-01-02T08:00:00.000Z","endTracking":"2027-01-03T08:00:00.000Z"})" },
        { "POST orders/:id/bids", R"({"carrierId":1,"price":99999})" },
        // A leg saved as it stands stays as it is: these change it.
        { "PUT orders/:id/movements/:id", R"({"payUnit":1234.5})" },
        { "PATCH orders/:id/movements/:id", R"({"payUnit":1234.5})" },
        { "POST orders/:id/charges", R"({"type":"Lumper","rate":75,"quantity":1})" },
        { "POST orders/:id/stops", R"({"type":"Stop","locationId":1})" },
        { "POST orders/:id/hold", R"({"reason":"locked"})" },
        { "POST orders/:id/invoice", R"({"date":"2027-01-01"})" },
        { "POST orders/:id/mark-tonu", R"({"customerRate":100})" },
        { "POST orders/:id/movements/:id/update-driver-pay-method",
            R"({"driverId":{driver},"payMethod":5,"payValue":9999,"payValue2":0})" },
        { "POST orders/:id/movements/:id/add-empty-move",
            R"({"locationId":1,"endDate":"2027-01-05T08:00:00.000Z"})" },
    };
    return bodies;
}

// The actions that may act on a record in a locked state, each with why:
// they write nothing the state locks. Not sent (some would change the state).
struct AllowedAction
{
    const char *shape;    // "METHOD path"
    const char *statuses; // the states it acts on, comma separated; "" for every one
    const char *reason;
};
constexpr AllowedAction allowedOnLocked[] = {
    { "POST orders/:id/rollback", "Void",
        "rolling a Void order back makes it Unassigned again: its way out" },
    { "POST orders/:id/rc-generate", "",
        "prints the rate confirmation again: the order's files, no field of it" },
    { "POST orders/:id/bol-generate", "",
        "prints the bill of lading of a numbered order again: its files only" },
    { "POST orders/:id/files", "",
        "the papers of an order (a late proof of delivery) are kept whatever its state" },
    { "POST orders/:id/files/merge", "", "reads the order's files into one PDF" },
    { "POST orders/:id/files/:id/approve", "", "approves a paper, not the order" },
    { "POST orders/:id/files/:id/reject", "", "rejects a paper, not the order" },
    { "PUT orders/:id/files/:id", "", "a paper's type and notes are the paper's, kept apart from the order" },
    { "PATCH orders/:id/files/:id", "",
        "a paper's type and notes are the paper's, kept apart from the order" },
    { "DELETE orders/:id/files/:id", "",
        "a paper scanned wrong is replaced, under the files tab's delete right" },
    { "POST orders/:id/comments", "", "a comment is about the order, not part of it" },
    { "POST orders/:id/preplanning-miles", "", "computes miles for the planner; stores nothing locked" },
};

bool locksAllowed(const std::string &shape, const std::string &status)
{
    for (const AllowedAction &row : allowedOnLocked) {
        if (shape != row.shape)
            continue;
        if (!*row.statuses)
            return true;
        const std::string list = std::string(",") + row.statuses + ",";
        if (list.find("," + status + ",") != std::string::npos)
            return true;
    }
    return false;
}

// The action shapes under a kind's record: every POST, and every PUT,
// PATCH and DELETE past the record's own path, of the records' table.
std::set<std::string> locksActionShapes(const RecordDispatch &table, std::string_view kind)
{
    std::set<std::string> shapes;
    const std::string prefix = std::string(kind) + "/:id/";
    for (const RecordDispatch::Entry &entry : table.entries()) {
        const std::string &method = entry.shape.method;
        const std::string &shape = entry.shape.shape;
        if (method == "GET" || method == "HEAD" || shape.rfind(prefix, 0) != 0)
            continue;
        shapes.insert(method + " " + shape);
    }
    return shapes;
}

TEST(ActionLocks, AllowedActionsAreDeclaredShapes)
{
    LockWorld &world = LockWorld::get();
    const std::set<std::string> shapes = locksActionShapes(world.table(), "orders");
    for (const AllowedAction &row : allowedOnLocked) {
        EXPECT_TRUE(shapes.count(row.shape)) << row.shape << " is no declared action";
        EXPECT_NE(std::string(row.reason), "") << row.shape;
    }
}

// Every action under a locked order answers as the plain write of the
// record it names does (the order's, else the record's under it): refused,
// and nothing of it stored.
TEST(ActionLocks, EveryActionOnALockedRecordAnswersAsItsPlainWrite)
{
    LockWorld &world = LockWorld::get();
    const std::set<std::string> shapes = locksActionShapes(world.table(), "orders");
    ASSERT_FALSE(shapes.empty());
    // A bid on each locked order, for its approval and rejection to be tried.
    for (const LockedRecord &locked : lockedOrders)
        if (DemoWorld::recordsOf(world.read(std::string(locked.path) + "/bids")).empty())
            world.book(std::string(locked.path) + "/bids", { { { "carrierId", 1 }, { "price", 900 } } });
    int sent = 0;
    std::set<std::string> tried;
    for (const LockedRecord &locked : lockedOrders) {
        const nlohmann::json record = world.read(locked.path);
        ASSERT_EQ(record.value("status", ""), locked.status) << locked.path;
        const Reply plain = world.send(locksAdmin, "PUT", locked.path, "{}");
        for (const std::string &shape : shapes) {
            const std::string method = shape.substr(0, shape.find(' '));
            const std::string pattern = shape.substr(shape.find(' ') + 1);
            if (pattern == "orders/:id/bulk" || locksAllowed(shape, locked.status))
                continue;
            // The path: the locked order, then the first record of each kind
            // it names under it; a kind with none leaves nothing to send.
            std::string path = locked.path;
            std::string reference = plain.status >= 400 ? std::string() : std::string(locked.path);
            int referenceStatus = plain.status;
            std::vector<std::string> parts;
            for (std::size_t start = pattern.find('/', pattern.find(":id")) + 1; start <= pattern.size();) {
                const std::size_t slash = std::min(pattern.find('/', start), pattern.size());
                parts.push_back(pattern.substr(start, slash - start));
                start = slash + 1;
            }
            bool missing = false;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (parts[i] != ":id") {
                    path += "/" + parts[i];
                    continue;
                }
                const std::string child = world.firstOf(path);
                if (child.empty()) {
                    missing = true;
                    break;
                }
                path += "/" + child;
                // The plain write of the record under the order.
                if (referenceStatus < 400) {
                    const Reply own = world.send(locksAdmin, "PUT", path, "{}");
                    referenceStatus = own.status;
                }
                if (path.find("/movements/") != std::string::npos) {
                    const nlohmann::json leg = world.read(path);
                    world.put("{driver}", leg.value("driverId", nlohmann::json(0)).dump());
                }
            }
            if (missing || referenceStatus < 400)
                continue;
            const auto body = lockBodies().find(method + " " + pattern);
            const std::string sentBody = body == lockBodies().end() ? "{}" : world.filled(body->second);
            const std::string before = world.snapshot(locked.path);
            const Reply reply = world.send(locksAdmin, method, path, sentBody);
            ++sent;
            tried.insert(shape);
            // Refused: by the state's lock (the plain write's 409), or for
            // a reason that holds in every state (a right, nothing there).
            EXPECT_TRUE(reply.status >= 400 && reply.status < 500)
                << shape << " on " << locked.status << " " << path << " answers " << reply.status << " where "
                << locked.path << "'s plain write answers " << referenceStatus << ": "
                << reply.body.substr(0, 200);
            EXPECT_FALSE(reply.message().empty()) << shape << " on " << locked.path << " without a sentence";
            EXPECT_TRUE(world.snapshot(locked.path) == before) << shape << " changed " << locked.path;
        }
    }
    EXPECT_GT(sent, 0);
    for (const char *shape : { "POST orders/:id/bids/:id/approve", "POST orders/:id/bids/:id/reject",
             "POST orders/:id/movements/:id/update-driver-pay-method" })
        EXPECT_TRUE(tried.count(shape)) << shape << " was tried on no locked order";
    (void)locksAbsentId;
}

// The bodies of the order actions that take many orders at once ({ids}:
// the locked order's id), each the twin of an action under "orders/:id/".
const std::map<std::string, std::string, std::less<>> &lockManyBodies()
{
    static const std::map<std::string, std::string, std::less<>> bodies = {
        { "POST orders/invoice", R"({"ids":[{ids}],"date":"2027-01-02"})" },
        { "POST orders/complete", R"({"ids":[{ids}],"date":"2027-01-02"})" },
        { "POST orders/rollback", R"({"ids":[{ids}],"rollBackToStatus":"Delivered"})" },
        { "POST orders/connect?ids={ids}", R"({"truckId":1,"dispatched":false})" },
        { "POST orders/disconnect?ids={ids}", "{}" },
    };
    return bodies;
}

// Every action of the orders list that has a twin under one order
// ("orders/invoice" and "orders/:id/invoice"), from the table of declared
// paths: sent with an order its plain write refuses, it leaves the order as
// it was and says why, at once or in its job's result.
TEST(ActionLocks, EveryActionOnManyOrdersKeepsTheLockedOnes)
{
    LockWorld &world = LockWorld::get();
    const std::set<std::string> shapes = locksActionShapes(world.table(), "orders");
    std::set<std::string> many;
    for (const RecordDispatch::Entry &entry : world.table().entries()) {
        const std::string &shape = entry.shape.shape;
        if (entry.shape.method != "POST" || shape.rfind("orders/", 0) != 0
            || shape.find('/', 7) != std::string::npos)
            continue;
        if (shapes.count("POST orders/:id/" + shape.substr(7)))
            many.insert(shape);
    }
    ASSERT_FALSE(many.empty());
    int sent = 0;
    for (const std::string &shape : many) {
        const auto body = std::find_if(lockManyBodies().begin(), lockManyBodies().end(),
            [&](const auto &row) { return row.first.substr(5, row.first.find('?') - 5) == shape; });
        ASSERT_NE(body, lockManyBodies().end()) << "POST " << shape << " has no body in the table";
        for (const LockedRecord &locked : lockedOrders) {
            if (world.send(locksAdmin, "PUT", locked.path, "{}").status < 400)
                continue;
            const std::string id = std::string(locked.path).substr(7);
            const auto fill = [&](std::string text) {
                for (std::size_t at; (at = text.find("{ids}")) != std::string::npos;)
                    text.replace(at, 5, id);
                return text;
            };
            const std::string path = fill(body->first.substr(5));
            const std::string before = world.snapshot(locked.path);
            const Reply reply = world.send(locksAdmin, "POST", path, fill(body->second));
            ++sent;
            std::string why = reply.message();
            if (reply.status == 202) {
                // A job: its result names each order it left.
                const std::string result = "jobs/" + reply.json.value("queueName", "") + "/"
                    + reply.json.value("jobId", "") + "/result";
                Reply done = world.send(locksAdmin, "GET", result);
                for (int i = 0; i < 200 && done.status == 409; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(25));
                    done = world.send(locksAdmin, "GET", result);
                }
                ASSERT_EQ(done.status, 200) << path << ": " << done.body.substr(0, 200);
                why = done.json.value("errorList", nlohmann::json::array()).dump();
                EXPECT_NE(done.json.value("errorList", nlohmann::json::array()).size(), 0u)
                    << path << " on " << locked.status << " reports no refusal: " << done.body.substr(0, 200);
            } else {
                EXPECT_TRUE(reply.status >= 400 && reply.status < 500)
                    << path << " on " << locked.status << " answers " << reply.status << ": "
                    << reply.body.substr(0, 200);
            }
            EXPECT_NE(why, "") << path << " on " << locked.status << " without a sentence";
            EXPECT_TRUE(world.snapshot(locked.path) == before) << path << " changed " << locked.path;
        }
    }
    EXPECT_GT(sent, 0);
}

// The shop's paths under a work order, from the table of declared paths:
// on WO-1002 (work order 2, approved and exported to QuickBooks) every write
// that changes its totals, lines or warehouse is refused and stores
// nothing, save those listed with their reason.
const std::map<std::string, std::string, std::less<>> &lockShopBodies()
{
    static const std::map<std::string, std::string, std::less<>> bodies = {
        { "PUT work-orders/(\\d+)", R"({"subtotal":1,"taxTotal":1})" },
        { "PUT work-orders/(\\d+)/total", R"({"subtotal":1,"taxTotal":1})" },
        { "PUT work-orders/(\\d+)/warehouse", R"({"warehouseId":2})" },
        { "POST work-orders/(\\d+)/parts", R"({"partId":1,"quantity":1,"price":9})" },
        { "PUT work-orders/(\\d+)/parts/(\\d+)", R"({"quantity":9,"price":9})" },
        { "PUT work-orders/(\\d+)/parts/(\\d+)/price", R"({"price":9})" },
        { "PUT work-orders/(\\d+)/parts/(\\d+)/quantity", R"({"quantity":9})" },
        { "POST work-orders/(\\d+)/services", R"({"serviceId":1,"quantity":1,"price":9})" },
        { "PUT work-orders/(\\d+)/services/(\\d+)/price", R"({"price":9})" },
        { "PUT work-orders/(\\d+)/services/(\\d+)/quantity", R"({"quantity":9})" },
    };
    return bodies;
}
constexpr AllowedAction allowedOnExported[] = {
    { "PUT work-orders/(\\d+)/services/(\\d+)/description", "", "a line's description carries no figure" },
    { "PUT work-orders/(\\d+)/services/(\\d+)/mechanics", "", "who did the work carries no figure" },
};

TEST(ActionLocks, EveryWriteOfAnExportedWorkOrderIsRefused)
{
    LockWorld &world = LockWorld::get();
    const std::string order = "work-orders/2";
    const nlohmann::json record = world.read(order);
    ASSERT_EQ(record.value("approved", false), true) << order;
    ASSERT_EQ(record.value("invoiceNumber", ""), "WO-1002");
    const auto snapshot = [&] {
        return world.read(order).dump() + world.read(order + "/parts").dump()
            + world.read(order + "/services").dump();
    };
    int sent = 0;
    for (const std::string &route : gate::declaredRoutes()) {
        const std::string method = route.substr(0, route.find(' '));
        const std::string pattern = route.substr(route.find(' ') + 1);
        const std::string prefix = "work-orders/(\\d+)";
        if (method == "GET" || pattern.rfind(prefix, 0) != 0)
            continue;
        bool allowed = false;
        for (const AllowedAction &row : allowedOnExported)
            allowed = allowed || route == row.shape;
        if (allowed)
            continue;
        // The order, then the first of its lines of the kind the path names.
        std::string path = order + pattern.substr(prefix.size());
        if (const std::size_t line = path.find("(\\d+)"); line != std::string::npos) {
            const std::string lines = path.substr(0, line - 1);
            const auto rows = DemoWorld::recordsOf(world.read(lines));
            if (rows.empty() || !rows.front().contains("id"))
                continue; // no line of that kind to change
            path.replace(line, 5, rows.front().value("id", nlohmann::json(0)).dump());
        }
        const auto body = lockShopBodies().find(route);
        const std::string before = snapshot();
        const Reply reply
            = world.send(locksAdmin, method, path, body == lockShopBodies().end() ? "{}" : body->second);
        ++sent;
        EXPECT_TRUE(reply.status >= 400 && reply.status < 500)
            << route << " on " << path << " answers " << reply.status << ": " << reply.body.substr(0, 200);
        EXPECT_FALSE(reply.message().empty()) << route << " without a sentence";
        EXPECT_TRUE(snapshot() == before) << route << " changed " << order;
    }
    EXPECT_GT(sent, 0);
}

// The cases found by hand, each as the user who tried it; the stored value
// ("<record path>#<pointer>", read by the administrator) stays as it was.
struct LockCase
{
    const char *name;
    const char *user;
    const char *method;
    const char *path;
    const char *body;
    int status;
    const char *kept = "";
};

// clang-format off
const LockCase lockCases[] = {
    { "CoordinatorClearsPaidOrder", locksCoordinator, "POST", "orders/132/clear", "", 409, "orders/132/counters#/movements" },
    { "CoordinatorDeletesLtlOfPaidOrder", locksCoordinator, "POST", "orders/132/delete-ltl", R"({"ltlOrderId":142})", 409,
        "orders/132/counters#/stops" },
    { "AccountingRenumbersPaidInvoice", locksAccounting, "POST", "orders/132/invoice-generate",
        R"({"invoiceNumber":"HACK-1"})", 409, "orders/132#/invoiceNumber" },
    { "CoordinatorTracksVoidOrder", locksCoordinator, "POST", "orders/134/start-tracking",
        R"({"startTracking":"2027-01-02T08:00:00.000Z","endTracking":"2027-01-03T08:00:00.000Z"})", 409,
        "orders/134#/trackingLink" },
    { "ShopDeletesExportedWorkOrder", locksShop, "DELETE", "work-orders/2", "", 409, "work-orders/2#/id" },
    { "DataEntryBidsPastGrossPay", locksDataEntry, "POST", "orders/147/bids", R"({"carrierId":1,"price":99999})", 403,
        "orders/147/counters#/bids" },
    { "DataEntryApprovesBidPastGrossPay", locksDataEntry, "POST", "orders/147/bids/{bid}/approve", "", 403,
        "orders/147#/payUnit" },
    { "DataEntrySetsDriverPay", locksDataEntry, "POST", "orders/129/movements/1/update-driver-pay-method",
        R"({"driverId":{leg driver},"payMethod":5,"payValue":9999,"payValue2":0})", 403,
        "orders/129/movements/1#/driverPayValue" },
    { "CoordinatorMovesToll", locksCoordinator, "POST", "trucks/2/tolls/1", "", 403, "tolls/1#/truckId" },
    { "CoordinatorMovesTransponder", locksCoordinator, "PUT", "trucks/2", R"({"transponders":[{"id":1}]})", 403,
        "transponders/1#/truckId" },
    { "AdminLinksAnotherCompanysCustomer", locksAdmin, "POST", "quickbooks",
        R"({"itemType":"CUSTOMER","itemId":10,"companyId":1,"qbListId":"QB-HACK"})", 400 },
    { "AdminRelinksToAnotherCompanysCustomer", locksAdmin, "PUT", "quickbooks/2", R"({"itemId":10})", 400,
        "quickbooks/2#/itemId" },
    { "AdminBulkLinksAnotherCompanysCustomer", locksAdmin, "POST", "quickbooks/bulk?answer=records",
        R"([{"itemType":2,"itemId":10,"companyId":1,"qbListId":"QB-HACK"}])", 400 },
    { "AdminLinksAnotherCompany", locksAdmin, "PUT", "quickbooks/2", R"({"companyId":4})", 400,
        "quickbooks/2#/companyId" },
    // What the pages offer still goes through.
    { "AdminApprovesBid", locksAdmin, "POST", "orders/147/bids/{bid}/approve", "", 200 },
    { "AdminClearsAssignedOrder", locksAdmin, "POST", "orders/148/clear", "", 200 },
};
// clang-format on

class ActionLockCases : public ::testing::TestWithParam<LockCase>
{
};

TEST_P(ActionLockCases, AnswerAsTheRecordsLocksAndRightsSay)
{
    LockWorld &world = LockWorld::get();
    static const bool prepared = [&] {
        // A bid above the order's pay, as the administrator enters it.
        const Reply bid
            = world.send(locksAdmin, "POST", "orders/147/bids", R"({"carrierId":1,"price":99999})");
        world.put("{bid}", std::to_string(bid.json.value("id", std::int64_t(0))));
        world.put(
            "{leg driver}", world.read("orders/129/movements/1").value("driverId", nlohmann::json(0)).dump());
        return bid.status == 201;
    }();
    ASSERT_TRUE(prepared);
    const LockCase &row = GetParam();
    std::string keptPath, keptPointer;
    nlohmann::json before;
    if (*row.kept) {
        keptPath = std::string(row.kept).substr(0, std::string(row.kept).find('#'));
        keptPointer = std::string(row.kept).substr(std::string(row.kept).find('#') + 1);
        before = world.read(keptPath);
        ASSERT_TRUE(before.is_object()) << keptPath;
    }
    const Reply reply = world.send(row.user, row.method, world.filled(row.path), world.filled(row.body));
    EXPECT_EQ(reply.status, row.status) << reply.body.substr(0, 300);
    if (row.status >= 400) {
        EXPECT_FALSE(reply.message().empty()) << "refused without a sentence";
    }
    if (!keptPath.empty()) {
        const nlohmann::json after = world.read(keptPath);
        const nlohmann::json::json_pointer pointer(keptPointer);
        EXPECT_EQ(after.contains(pointer) ? after[pointer] : nlohmann::json(),
            before.contains(pointer) ? before[pointer] : nlohmann::json())
            << keptPath << keptPointer;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ActionLockCases, ::testing::ValuesIn(lockCases),
    [](const ::testing::TestParamInfo<LockCase> &info) { return std::string(info.param.name); });

// Customer 10 is Blue Canyon's: the link above names no record of Northwind.
TEST(ActionLocks, TheLinkedCustomerIsAnotherCompanys)
{
    LockWorld &world = LockWorld::get();
    EXPECT_EQ(world.send(locksAdmin, "GET", "customers/10").status, 404);
    EXPECT_EQ(world.send("dispatch@bluecanyon.example.com", "GET", "customers/10").status, 200);
}

// A field masked on its own record is masked where it is copied: generated
// from the table of copies, for each user whose own read of the source
// record leaves the field out.
TEST(ActionLocks, CopiesOfAMaskedFieldAreMaskedToo)
{
    LockWorld &world = LockWorld::get();
    const std::string leg = "orders/129/movements/1";
    const nlohmann::json full = world.read(leg);
    const std::string driver = full.value("driverId", nlohmann::json(0)).dump();
    int checked = 0;
    for (const char *user : { locksCoordinator, locksDataEntry, locksAccounting, locksAdmin }) {
        const Reply source = world.send(user, "GET", "drivers/" + driver);
        ASSERT_EQ(source.status, 200) << user;
        const Reply record = world.send(user, "GET", leg);
        const Reply list = world.send(user, "GET", "orders/129/movements/list?limit=50");
        const Reply embedded = world.send(user, "GET", "orders/129/movements");
        // The pay rows of the driver's run, for whoever may prepare it.
        const Reply run = world.send(user, "POST", "settlements/" + driver + "/driver-prepare-movements",
            R"({"cutoffDate":"2027-01-02","showHidden":true})");
        ASSERT_EQ(record.status, 200) << user << record.body.substr(0, 200);
        for (const gate::FieldCopy &copy : gate::fieldCopies()) {
            if (copy.sourceKind != "drivers" || copy.kind != "movements")
                continue;
            const std::string field(copy.field);
            const bool masked = !source.json.contains(std::string(copy.sourceField));
            if (!masked) {
                EXPECT_TRUE(record.json.contains(field))
                    << user << " reads " << copy.sourceField << " of the driver but not " << field;
                continue;
            }
            ++checked;
            EXPECT_FALSE(record.json.contains(field)) << user << " reads " << field << " of " << leg;
            for (const auto &row : DemoWorld::recordsOf(list.json))
                EXPECT_FALSE(row.contains(field)) << user << " reads " << field << " in the movements list";
            for (const auto &row : DemoWorld::recordsOf(embedded.json))
                EXPECT_FALSE(row.contains(field))
                    << user << " reads " << field << " of the order's movements";
            if (run.status == 200) {
                for (const auto &row : run.json.value("movements", nlohmann::json::array()))
                    EXPECT_FALSE(row.contains(field))
                        << user << " reads " << field << " in the run's pay rows";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// A login that must confirm the changed policies is answered only on the
// confirmation's path (and signing out) until it has.
TEST(ActionLocks, PoliciesAreConfirmedBeforeAnythingElse)
{
    LockWorld &world = LockWorld::get();
    const std::string user = "policies@northwind.example.com";
    const Reply refused = world.send(user, "GET", "orders/129");
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.message(), Authenticator::policiesConsentPending);
    EXPECT_EQ(world.send(user, "GET", "orders/list?limit=1").status, 403);
    EXPECT_EQ(world.send(user, "POST", "users/confirm-policies", "{}").status, 200);
    EXPECT_EQ(world.send(user, "GET", "orders/129").status, 200);
}

} // namespace
} // namespace localserver::test
