#include "DemoWorld.h"
#include "RecordTest.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace localserver::test {
namespace {

constexpr const char *masksAdmin = "admin@northwind.example.com";
constexpr const char *masksCoordinator = "coordinator@northwind.example.com";
constexpr const char *masksShop = "shop@northwind.example.com";
constexpr const char *masksCustom = "custom@northwind.example.com";
constexpr const char *masksAccounting = "accounting@northwind.example.com";
constexpr const char *masksTrial = "trial@northwind.example.com";

// What the administrator stores before the rows run, and what no other
// demo user below may read of it.
constexpr const char *masksBankNumber = "071000013";
constexpr double masksOwnerPercent = 37.25;

// One demo server for the whole table: the rows only read, or write what
// their user may write, so they can share it.
class MasksWorld : public DemoWorld
{
public:
    static MasksWorld &get()
    {
        static MasksWorld world;
        return world;
    }

    Reply send(const std::string &email, const std::string &method, const std::string &path,
        const std::string &body = {})
    {
        return DemoWorld::send(email, method, filled(path), filled(body));
    }
    Reply read(const std::string &path) { return send(masksAdmin, "GET", path); }

    // A finished job's result as the user asks for it.
    Reply jobResult(const std::string &email, const std::string &jobId)
    {
        for (int i = 0; i < 400; ++i) {
            const Reply reply = send(email, "GET", "jobs/exports/" + jobId + "/result");
            if (reply.status != 409)
                return reply;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return {};
    }

    const std::string &error() const { return m_error; }

private:
    MasksWorld()
        : DemoWorld(8, false)
    {
        try {
            prepare();
        } catch (const std::exception &e) {
            m_error = e.what();
        }
    }

    void prepare()
    {
        const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
        m_names["{maria}"] = idOf("drivers", { { "lastName", eq("Lopez") } });
        m_names["{marias order}"] = idOf("orders", { { "driverId", eq(std::stoll(m_names["{maria}"])) } });
        m_names["{toll}"] = idOf("tolls", { { "plaza", eq("Hinsdale Plaza 35") } });
        m_names["{vendor}"] = idOf("vendors", { { "name", eq("Kim Payroll Services") } });
        m_names["{company}"] = idOf("companies", { { "name", eq("Northwind Freight Lines") } });
        // A row of a settlement that paid a leg at a percent of its gross.
        m_names["{percent row}"] = idOf("settlement-movements", { { "payMethodName", eq("Percent") } });
        const Reply row = send(masksAdmin, "GET", "settlement-movements/{percent row}");
        m_names["{percent settlement}"] = std::to_string(row.json.value("settlementId", std::int64_t(0)));

        // Maria is paid through an owner, the vendor and the company keep
        // their bank's number: each change is
        // logged with the administrator's states.
        const auto stored = [&](const std::string &path, const nlohmann::json &body) {
            const Reply reply = send(masksAdmin, "PUT", path, body.dump());
            if (reply.status != 200)
                throw std::runtime_error(path + ": " + reply.body);
        };
        stored("drivers/{maria}",
            { { "payToOwnerId", std::stoll(m_names["{vendor}"]) }, { "payValueOwner", masksOwnerPercent },
                { "taxForm", "W2" }, { "payMethod", "Miles" }, { "payValue", 0.615 } });
        stored("vendors/{vendor}", { { "bankNumber", masksBankNumber } });
        stored("companies/{company}", { { "bankNumber", masksBankNumber } });
        // The shop and the coordinator may open the change log here: what
        // its states hold of the records they may not read is the question.
        for (const char *email : { masksShop, masksCoordinator })
            grantChangeLog(email);
        m_names["{vendor log}"] = idOf("changes-logs",
            { { "TableName", eq("vendors") }, { "RecordID", eq(std::stoll(m_names["{vendor}"])) } }, "id||DESC");
    }

    std::string idOf(const std::string &kind, const nlohmann::json &search, const std::string &sort = "id||ASC")
    {
        return DemoWorld::idOf(masksAdmin, kind, search, sort);
    }

    // Adds "Changes Log" (right 61) to a staff user's rights, as his
    // administrator does on the staff page.
    void grantChangeLog(const std::string &email)
    {
        const std::string id = idOf("users", { { "email", { { "$eq", email } } } });
        const Reply user = send(masksAdmin, "GET", "users/" + id);
        std::string rights = user.json.value("rights", "");
        constexpr int changesLogView = 61;
        if (rights.size() < std::size_t(changesLogView / 4 + 1))
            rights.resize(std::size_t(changesLogView / 4 + 1), '0');
        char &digit = rights[std::size_t(changesLogView / 4)];
        const int value = std::stoi(std::string(1, digit), nullptr, 16) | (8 >> (changesLogView % 4));
        digit = "0123456789abcdef"[value];
        const Reply granted
            = send(masksAdmin, "PUT", "users/" + id, nlohmann::json { { "rights", rights } }.dump());
        if (granted.status != 200)
            throw std::runtime_error(email + ": " + granted.body);
    }

    std::string m_error; // what went wrong while the records were prepared
};

// One read (or write) of a user by one road, and what its answer must not
// hold: members (JSON pointers into the record, into each of a page's
// "items", or, starting "/0/", into each element of an array), and a text
// anywhere in it. `present` is a member the answer must hold (the rows of
// those who hold the rights), `empty` a page that must have no rows.
struct MasksRow
{
    const char *name;
    const char *user;
    const char *method;
    const char *path;
    const char *body;
    int status;
    const char *absent = "";
    const char *hidden = "";
    const char *present = "";
    bool empty = false;
};

// clang-format off
const MasksRow masksRows[] = {
    // A driver's pay and tax data: the record, by kind of user without the right.
    { "CoordinatorReadsDriver", masksCoordinator, "GET", "drivers/{maria}", "", 200,
        "/payValue,/payValueOwner,/payMethod,/payToId,/payToOwnerId,/payValue2,/taxForm,/ssn" },
    { "ShopReadsDriver", masksShop, "GET", "drivers/{maria}", "", 200,
        "/payValue,/payValueOwner,/payMethod,/payToOwnerId,/taxForm" },
    { "CustomReadsDriver", masksCustom, "GET", "drivers/{maria}", "", 200,
        "/payValue,/payValueOwner,/payMethod,/payToOwnerId,/taxForm" },
    // ... the records embedding it, and the records it names.
    { "CoordinatorReadsTollsDriver", masksCoordinator, "GET", "tolls/{toll}", "", 200,
        "/driver/payValue,/driver/payValueOwner,/driver/payMethod,/driver/taxForm" },
    { "CoordinatorReadsOrdersDriver", masksCoordinator, "GET",
        "orders/{marias order}?relations=%7B%22driver%22%3Atrue%7D", "", 200,
        "/driver/payValue,/driver/payValueOwner,/driverPayToOwnerId" },
    { "CoordinatorReadsDriversPayee", masksCoordinator, "GET",
        "drivers/{maria}?relations=%7B%22payTo%22%3Atrue%2C%22payToOwner%22%3Atrue%7D", "", 200, "/payTo,/payToOwner" },
    // ... lists, through relations, and the list's pay columns.
    { "CoordinatorListsDrivers", masksCoordinator, "GET", "drivers/list", "", 200,
        "/payValue,/payValueOwner,/payMethod,/payToOwnerId,/taxForm" },
    { "CoordinatorListsPayColumns", masksCoordinator, "GET",
        "drivers/list?fields=id,driverFullName,totalMiles,emptyMiles,loadedMiles,percent,flat,guaranteedMiles,taxForm,payToName,payToOwnerName,payValueOwner,ssn",
        "", 200, "/totalMiles,/emptyMiles,/loadedMiles,/percent,/flat,/guaranteedMiles,/taxForm,/payToName,/payToOwnerName,/payValueOwner,/ssn",
        "", "/driverFullName" },
    { "ShopListsDriversPayee", masksShop, "GET", "drivers/list?fields=id,payToOwner.name,payTo.name", "", 200,
        "/payToOwner,/payTo" },
    { "CoordinatorListsTollsDriverPay", masksCoordinator, "GET",
        "tolls/list?fields=id,driver.payValue,driver.payValueOwner,driver.payToOwner.name", "", 200, "/driver" },
    { "CoordinatorSearchesDriverPicker", masksCoordinator, "GET",
        "drivers/list/search?fields=id,driverFullName,payValueOwner,payMethod,ownerChargeEnabled", "", 200,
        "/0/payValueOwner,/0/payMethod", "", "/0/ownerChargeEnabled" },
    // ... filters and sorts that would tell the values apart.
    { "CoordinatorFiltersDriversByOwnerPercent", masksCoordinator, "GET",
        "drivers/list?search=%7B%22payValueOwner%22%3A%7B%22%24gt%22%3A37%7D%7D", "", 400 },
    { "CoordinatorSortsDriversByPay", masksCoordinator, "GET", "drivers/list?sort=payValue%7C%7CDESC", "", 400 },
    { "ShopFiltersDriversByPayee", masksShop, "GET",
        "drivers/list?search=%7B%22payToOwner.name%22%3A%7B%22%24starts%22%3A%22K%22%7D%7D", "", 400 },
    { "CoordinatorFiltersOrdersByDriverOwner", masksCoordinator, "GET",
        "orders/list?search=%7B%22driverPayToOwnerId%22%3A%7B%22%24gt%22%3A0%7D%7D", "", 400 },
    // ... write answers.
    { "CoordinatorDriverWriteAnswer", masksCoordinator, "PUT", "drivers/{maria}",
        R"({"emergencyContact":"Luis Lopez, brother"})", 200, "/payValue,/payValueOwner,/taxForm" },
    { "CoordinatorDriverBulkAnswer", masksCoordinator, "POST", "drivers/bulk?answer=records",
        R"([{"id":{maria},"emergencyContact":"Luis Lopez, brother"}])", 200, "/0/payValue,/0/payValueOwner,/0/taxForm" },
    // ... the pay run's list of drivers, to those who prepare pay without the
    // right: the pay figures go, and whom each is paid to, as GET drivers/:id
    // leaves them out.
    { "AccountingPayRunDrivers", masksAccounting, "GET",
        "settlements/driver-list?invoicingCompanyId={company}&cutoffDate=2030-12-31", "", 200,
        "/0/payValue,/0/payValueOwner,/0/payMethod,/0/payToOwnerId", "", "/0/name" },
    { "AccountingPayRunPayees", masksAccounting, "GET",
        "settlements/driver-list?invoicingCompanyId={company}&cutoffDate=2030-12-31", "", 200,
        "/0/payToId,/0/payTo", "", "/0/id" },
    // ... a settlement's rows of the legs it paid: the pay method (the
    // paycheck is the settlement's figure, as its totals and statement show).
    { "AccountingReadsSettlementRow", masksAccounting, "GET", "settlement-movements/{percent row}", "", 200,
        "/payMethodName", "Percent", "/paycheck" },
    { "TrialReadsSettlementRow", masksTrial, "GET", "settlement-movements/{percent row}", "", 200,
        "/payMethodName", "Percent", "/paycheck" },
    { "AccountingListsSettlementRows", masksAccounting, "GET", "settlement-movements/list", "", 200,
        "/payMethodName", "Percent", "/payUnit" },
    { "TrialListsSettlementRows", masksTrial, "GET", "settlement-movements/list", "", 200,
        "/payMethodName", "Percent", "/payUnit" },
    { "AccountingReadsSettlementsMovementsTab", masksAccounting, "GET",
        "settlements/{percent settlement}/orders?payToOwnerValue=0&isOwnerSettlement=false", "", 200,
        "/0/payMethodName", "Percent", "/0/paycheck" },
    { "TrialReadsSettlementsMovementsTab", masksTrial, "GET",
        "settlements/{percent settlement}/orders?payToOwnerValue=25&isOwnerSettlement=true", "", 200,
        "/0/payMethodName", "Percent", "/0/paycheck" },
    { "AdminReadsSettlementRow", masksAdmin, "GET", "settlement-movements/{percent row}", "", 200, "", "",
        "/payMethodName" },
    // Those who hold it read it.
    { "AdminReadsDriver", masksAdmin, "GET", "drivers/{maria}", "", 200, "", "", "/payValueOwner" },
    { "AdminReadsTollsDriver", masksAdmin, "GET", "tolls/{toll}", "", 200, "", "", "/driver/payValueOwner" },
    { "AdminPayRunDrivers", masksAdmin, "GET",
        "settlements/driver-list?invoicingCompanyId={company}&cutoffDate=2030-12-31", "", 200, "", "", "/0/payMethod" },

    // The bank's number beside the hidden routing number.
    { "ShopReadsVendorBank", masksShop, "GET", "vendors/{vendor}", "", 200, "/bankNumber,/routing,/accountNumber",
        masksBankNumber },
    { "ShopReadsCompanyBank", masksShop, "GET", "companies/{company}", "", 200, "/bankNumber,/routing",
        masksBankNumber },
    { "ShopListsVendorBank", masksShop, "GET", "vendors/list?fields=id,name,bankNumber", "", 200, "/bankNumber" },
    { "ShopReadsDriversOwnerBank", masksShop, "GET",
        "tolls/list?fields=id,driver.payToOwner.bankNumber", "", 200, "/driver", masksBankNumber },
    { "AdminReadsVendorBank", masksAdmin, "GET", "vendors/{vendor}", "", 200, "", "", "/bankNumber" },

    // The change log's states: its list, an entry, and a search in them.
    { "ShopListsVendorLog", masksShop, "GET",
        "changes-logs/list?fields=id,tableName,stateBefore,stateAfter&limit=0", "", 200, "", masksBankNumber },
    { "ShopReadsVendorLogEntry", masksShop, "GET", "changes-logs/{vendor log}", "", 200, "", masksBankNumber,
        "/stateAfter" },
    { "ShopSearchesLogForBankNumber", masksShop, "GET",
        "changes-logs/list?fields=id&search=%7B%22stateAfter%22%3A%7B%22%24cont%22%3A%22071000013%22%7D%7D", "", 200,
        "", "", "", true },
    { "CoordinatorListsDriverLog", masksCoordinator, "GET",
        "changes-logs/list?fields=id,stateBefore,stateAfter&limit=0&search=%7B%22TableName%22%3A%7B%22%24eq%22%3A%22drivers%22%7D%7D",
        "", 200, "", "payValueOwner=" },
    { "CoordinatorSearchesLogForTaxForm", masksCoordinator, "GET",
        "changes-logs/list?fields=id&search=%7B%22stateAfter%22%3A%7B%22%24cont%22%3A%22taxForm%3DW2%22%7D%7D", "", 200,
        "", "", "", true },
    { "AdminReadsVendorLogEntry", masksAdmin, "GET", "changes-logs/{vendor log}", "", 200, "", "", "/stateAfter" },
};
// clang-format on

void PrintTo(const MasksRow &row, std::ostream *out)
{
    *out << row.name;
}

class GateMasks : public ::testing::TestWithParam<MasksRow>
{ };

TEST_P(GateMasks, AnswersOnlyWhatItsUserMayRead)
{
    MasksWorld &world = MasksWorld::get();
    ASSERT_EQ(world.error(), "");
    const MasksRow &row = GetParam();
    const Reply reply = world.send(row.user, row.method, row.path, row.body);
    ASSERT_EQ(reply.status, row.status) << reply.body.substr(0, 600);
    if (row.status >= 400) {
        EXPECT_NE(reply.message().find("no right"), std::string::npos) << reply.body;
        return;
    }
    const std::vector<nlohmann::json> records = DemoWorld::recordsOf(reply.json);
    if (row.empty) {
        EXPECT_TRUE(records.empty()) << reply.body.substr(0, 600);
        return;
    }
    ASSERT_FALSE(records.empty()) << reply.body.substr(0, 600);
    for (const std::string &pointer : DemoWorld::listed(row.absent)) {
        const std::string inRecord = pointer.rfind("/0/", 0) == 0 ? pointer.substr(2) : pointer;
        for (const nlohmann::json &record : records)
            EXPECT_FALSE(record.contains(nlohmann::json::json_pointer(inRecord)))
                << pointer << " in " << record.dump().substr(0, 600);
    }
    if (*row.hidden) {
        EXPECT_EQ(reply.body.find(row.hidden), std::string::npos) << reply.body.substr(0, 600);
    }
    if (*row.present) {
        const std::string inRecord = std::string(row.present).rfind("/0/", 0) == 0 ? row.present + 2 : row.present;
        EXPECT_TRUE(records.front().contains(nlohmann::json::json_pointer(inRecord))) << reply.body.substr(0, 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GateMasks, ::testing::ValuesIn(masksRows),
    [](const ::testing::TestParamInfo<MasksRow> &info) { return std::string(info.param.name); });

TEST(GateMasksChangeLog, ItsReaderSeesWhatTheStoreKeptWhenHeHoldsTheRight)
{
    MasksWorld &world = MasksWorld::get();
    ASSERT_EQ(world.error(), "");
    const Reply entry = world.read("changes-logs/{vendor log}");
    ASSERT_EQ(entry.status, 200) << entry.body;
    EXPECT_NE(entry.json.value("stateAfter", "").find(std::string("bankNumber=") + masksBankNumber), std::string::npos)
        << entry.body;
    // The shop reads the rest of the same state.
    const Reply shop = world.send(masksShop, "GET", "changes-logs/{vendor log}");
    ASSERT_EQ(shop.status, 200) << shop.body;
    const std::string state = shop.json.value("stateAfter", "");
    for (const char *hidden : { "bankNumber=", "routing=", "accountNumber=" })
        EXPECT_EQ(state.find(hidden), std::string::npos) << hidden << " in " << state;
    EXPECT_NE(state.find("name=Kim Payroll Services"), std::string::npos) << state;
}

TEST(GateMasksExports, AnExportLeavesOutThePayAndTheLoggedAccount)
{
    MasksWorld &world = MasksWorld::get();
    ASSERT_EQ(world.error(), "");
    struct Export
    {
        const char *user;
        const char *path;
        std::string hidden;
        const char *shown;
    };
    const Export exports[] = {
        { masksCoordinator, "drivers/list/export/csv?fields=driverFullName,payValueOwner,payToOwner.name&fileName=Drivers",
            "37.25", "Maria Lopez" },
        { masksShop, "changes-logs/list/export/csv?fields=tableName,stateAfter&fileName=Log", masksBankNumber,
            "Kim Payroll Services" },
    };
    for (const Export &e : exports) {
        SCOPED_TRACE(e.path);
        const Reply started = world.send(e.user, "GET", e.path);
        ASSERT_EQ(started.status, 202) << started.body;
        const Reply file = world.jobResult(e.user, started.json.value("jobId", ""));
        ASSERT_EQ(file.status, 200) << file.body;
        EXPECT_NE(file.body.find(e.shown), std::string::npos) << file.body.substr(0, 600);
        EXPECT_EQ(file.body.find(e.hidden), std::string::npos) << file.body.substr(0, 600);
    }
}

TEST(GateMasksJobs, AJobsResultIsItsOwners)
{
    MasksWorld &world = MasksWorld::get();
    ASSERT_EQ(world.error(), "");
    const Reply started = world.send(masksAdmin, "GET", "drivers/list/export/csv?fields=driverFullName,ssn&fileName=Ssn");
    ASSERT_EQ(started.status, 202) << started.body;
    const std::string jobId = started.json.value("jobId", "");
    ASSERT_EQ(world.jobResult(masksAdmin, jobId).status, 200);

    for (const char *other : { masksShop, masksCoordinator }) {
        SCOPED_TRACE(other);
        const Reply read = world.send(other, "GET", "jobs/exports/" + jobId + "/result");
        EXPECT_EQ(read.status, 404) << read.body.substr(0, 300);
        EXPECT_EQ(read.body.find("Maria Lopez"), std::string::npos);
        EXPECT_EQ(world.send(other, "DELETE", "jobs/exports/" + jobId).status, 404);
    }
    // Nothing of it went: its owner still reads it, and then cancels it.
    EXPECT_EQ(world.jobResult(masksAdmin, jobId).status, 200);
    EXPECT_EQ(world.send(masksAdmin, "DELETE", "jobs/exports/" + jobId).status, 204);
}

} // namespace
} // namespace localserver::test
