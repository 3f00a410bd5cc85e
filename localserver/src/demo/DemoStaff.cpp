#include "demo/DemoStaff.h"
#include "demo/DemoWriter.h"

#include "auth/AccountStore.h"
#include "database/Database.h"
#include "records/RecordStore.h"
#include "users/StaffAccounts.h"

namespace localserver {
namespace {

class Staff : public DemoWriter
{
public:
    Staff(RecordStore &store, CompanyContext &companies, AccountStore &accounts, std::string tenantId)
        : DemoWriter(store, companies, std::move(tenantId))
        , m_accounts(accounts)
    { }

    using DemoWriter::add;
    // With a user's id, a record kept under that user.
    std::int64_t add(const std::string &path, const nlohmann::json &record, std::int64_t userId)
    {
        return userId ? add(scope(path, "users", userId), record) : add(path, record);
    }

    // Every member of the company as a system user.
    void members(const std::function<void(const User &, nlohmann::json &)> &extra)
    {
        for (const Membership &member : m_accounts.membersOf(tenant())) {
            const auto user = m_accounts.userById(member.userId);
            nlohmann::json record = { { "name", user->firstName + " " + user->lastName },
                { "systemUser", true }, { "title", "Staff" } };
            extra(*user, record);
            const std::int64_t id = add("users", record);
            StaffAccounts::link(store().database(), tenant(), id, user->id);
        }
    }

private:
    AccountStore &m_accounts;
};

void demoStaffNorthwind(Staff &s)
{
    const std::int64_t freightLines = s.findText("companies", "name", "Northwind Freight Lines");
    s.members([&](const User &user, nlohmann::json &record) {
        if (user.email == "coordinator@northwind.example.com") {
            record["paymentMethod"] = "GrossPay";
            record["paymentValue"] = 5;
            record["invoicingCompanyId"] = freightLines;
        }
    });
    // The expense accounts staff charges book to, by the names they carry.
    const auto expenseAccount = [&](const char *name, const char *number) {
        return s.add("accounts",
            { { "name", name }, { "accountNumber", number }, { "accountClass", "Expense" },
                { "accountType", "Expense" }, { "companyId", freightLines } });
    };
    const std::int64_t staffAccount = expenseAccount("Staff", "6210");
    const std::int64_t parkingAccount = expenseAccount("Parking", "6220");
    const std::int64_t phoneAccount = expenseAccount("Phone", "6230");
    const std::int64_t vendor = s.add("vendors", { { "name", "Kim Payroll Services" } });
    const std::int64_t grace = s.add("users",
        { { "name", "Grace Kim" }, { "title", "Yard manager" }, { "taxForm", "F1099" }, { "payToId", vendor },
            { "gender", "Female" }, { "personalEmail", "grace.kim@example.com" },
            { "phoneNumber", "312-555-0190" }, { "city", "Chicago" }, { "state", "IL" }, { "zip", "60607" },
            { "country", "USA" }, { "hireDate", s.day(-400) }, { "invoicingCompanyId", freightLines }, { "ssn", "123-45-6789" } });
    s.add("users",
        { { "name", "Owen Brooks" }, { "title", "Mechanic" }, { "taxForm", "W2" }, { "city", "Chicago" },
            { "state", "IL" }, { "zip", "60608" }, { "country", "USA" }, { "hireDate", s.day(-90) } });

    s.add("recurring-charges",
        { { "type", "Deduction" }, { "dateFrom", s.day(-60) }, { "rate", 25 },
            { "invoicingCompanyName", "Northwind Freight Lines" }, { "companyId", freightLines },
            { "expenseAccountName", "Parking" }, { "accountId", parkingAccount }, { "recurring", "Weekly" },
            { "deductionDay", "Monday" }, { "description", "Yard parking" } },
        grace);
    s.add("recurring-charges",
        { { "type", "Deduction" }, { "dateFrom", s.day(-90) }, { "dateTo", s.day(-30) }, { "rate", 120 },
            { "invoicingCompanyName", "Northwind Freight Lines" }, { "companyId", freightLines },
            { "expenseAccountName", "Phone" }, { "accountId", phoneAccount }, { "recurring", "Monthly" },
            { "deductionDay", "Monday" }, { "description", "Company phone" } },
        grace);
    const std::int64_t nw1001 = s.findText("orders", "orderNumber", "NW-1001");
    const nlohmann::json charges = nlohmann::json::array({
        { { "type", "Earnings" }, { "date", s.day(-40) }, { "rate", 350 }, { "description", "Overtime" } },
        { { "type", "Reimbursement" }, { "date", s.day(-33) }, { "rate", 42.5 },
            { "orderId", DemoWriter::keyOrNull(nw1001) }, { "description", "Fuel receipt" } },
        { { "type", "Deduction" }, { "date", s.day(-20) }, { "rate", 60 }, { "description", "Uniforms" } },
        { { "type", "Earnings" }, { "date", s.day(-12) }, { "rate", 200 }, { "description", "Bonus" } },
        { { "type", "Deduction" }, { "date", s.day(-5) }, { "rate", 15 }, { "description", "Safety vest" } },
    });
    for (nlohmann::json charge : charges) {
        charge["invoicingCompanyName"] = "Northwind Freight Lines";
        charge["companyId"] = freightLines;
        charge["expenseAccountName"] = "Staff";
        charge["accountId"] = staffAccount;
        s.add("charges", charge, grace);
    }
    s.add("settlements",
        { { "UserID", grace }, { "date", s.day(-28) }, { "cutoffDate", s.day(-30) }, { "total", 1480.25 },
            { "companyName", "Northwind Freight Lines" }, { "invoicingCompanyId", freightLines },
            { "emailSentDate", s.day(-27) + "T15:30:00Z" } });
    s.add("settlements",
        { { "UserID", grace }, { "date", s.day(-14) }, { "cutoffDate", s.day(-16) }, { "total", 1512 },
            { "companyName", "Northwind Freight Lines" }, { "invoicingCompanyId", freightLines } });
    const std::int64_t latest = s.add("settlements",
        { { "UserID", grace }, { "date", s.day(-1) }, { "cutoffDate", s.day(-2) }, { "total", 1390.75 },
            { "companyName", "Northwind Freight Lines" }, { "invoicingCompanyId", freightLines } });
    // What the latest pay run could not cover, carried to the next one.
    s.add("charges",
        { { "type", "Deduction" }, { "date", s.day(-1) }, { "rate", 80 },
            { "description", "Negative balance" }, { "invoicingCompanyName", "Northwind Freight Lines" },
            { "expenseAccountName", "Staff" }, { "accountId", staffAccount }, { "companyId", freightLines },
            { "negativeSettlementId", latest } },
        grace);
}

} // namespace

bool DemoStaff::seed(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-staff'").step())
        return false;
    store.transaction([&] {
        Staff north(store, companies, accounts, "northwind");
        demoStaffNorthwind(north);
        const std::int64_t freightLines = north.find("companies", "name", "Northwind Freight Lines");
        store.update(north.scope("companies"), freightLines, { { "defaultChargesSet", true } },
            companies.of("northwind").list());
        Staff blue(store, companies, accounts, "bluecanyon");
        blue.members([](const User &, nlohmann::json &) {});
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-staff', '1')");
    });
    return true;
}

} // namespace localserver
