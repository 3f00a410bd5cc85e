#include "demo/DemoStaff.h"
#include "demo/DemoStoredSettlements.h"
#include "demo/DemoWriter.h"

#include "auth/AccountStore.h"
#include "charges/ChargeBooking.h"
#include "database/Database.h"
#include "records/RecordStore.h"
#include "users/StaffAccounts.h"

#include <cctype>

namespace localserver {
namespace {

// Grace Kim's pay of a period of two weeks.
constexpr double graceFlatPay = 1200;

// "first.last@example.com" of a staff member's names, in lower case.
std::string demoStaffPersonalEmail(const User &user)
{
    std::string address;
    for (const char c : user.firstName + "." + user.lastName)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.')
            address += char(std::tolower(static_cast<unsigned char>(c)));
    return address + "@example.com";
}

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
            // Each keeps a personal address beside the sign-in, which the
            // e-mail page's staff picker sends to.
            nlohmann::json record
                = { { "name", user->firstName + " " + user->lastName }, { "systemUser", true },
                      { "title", "Staff" }, { "personalEmail", demoStaffPersonalEmail(*user) } };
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
    const std::int64_t vendor = s.add("vendors", { { "name", "Kim Payroll Services" } });
    const std::int64_t grace = s.add("users",
        { { "name", "Grace Kim" }, { "title", "Yard manager" }, { "taxForm", "F1099" }, { "payToId", vendor },
            { "gender", "Female" }, { "personalEmail", "grace.kim@example.com" },
            { "phoneNumber", "+13125550190" }, { "city", "Chicago" }, { "state", "IL" }, { "zip", "60607" },
            { "country", "USA" }, { "hireDate", s.day(-400) }, { "invoicingCompanyId", freightLines },
            { "ssn", "123-45-6789" } });
    s.add("users",
        { { "name", "Owen Brooks" }, { "title", "Mechanic" }, { "taxForm", "W2" }, { "city", "Chicago" },
            { "state", "IL" }, { "zip", "60608" }, { "country", "USA" }, { "hireDate", s.day(-90) } });

    // Grace is paid every two weeks; each of her three settlements paid its
    // period's flat pay and the charges of its period: her weekly yard
    // parking (due on the first day of her first period and every week
    // after: two in every period of fourteen days, two since), the overtime,
    // the fuel receipt and the bonus. The pay advance of the last period was
    // more than its pay: the rest of it is carried to her next settlement.
    const std::int64_t parking = s.add("recurring-charges",
        { { "type", "Deduction" }, { "dateFrom", s.day(-49) }, { "rate", 25 },
            { "invoicingCompanyName", "Northwind Freight Lines" }, { "companyId", freightLines },
            { "expenseAccountName", "Parking" }, { "recurring", "Weekly" },
            { "deductionDay", DemoWriter::weekDayOf(s.day(-49)) }, { "description", "Yard parking" } },
        grace);
    // Ended before the periods of her settlements here.
    s.add("recurring-charges",
        { { "type", "Deduction" }, { "dateFrom", s.day(-120) }, { "dateTo", s.day(-56) }, { "rate", 120 },
            { "invoicingCompanyName", "Northwind Freight Lines" }, { "companyId", freightLines },
            { "expenseAccountName", "Phone" }, { "recurring", "Monthly" },
            { "deductionDay", "Monday" }, { "description", "Company phone" } },
        grace);
    const int cutoffs[] = { -36, -22, -8 };
    std::int64_t settlements[3] = {};
    for (int i = 0; i < 3; ++i) {
        nlohmann::json settlement = { { "UserID", grace }, { "date", s.day(cutoffs[i] + 1) },
            { "cutoffDate", s.day(cutoffs[i]) }, { "paycheck", graceFlatPay },
            { "companyName", "Northwind Freight Lines" }, { "invoicingCompanyId", freightLines } };
        if (i == 0)
            settlement["emailSentDate"] = s.day(cutoffs[i] + 2) + "T15:30:00Z";
        settlements[i] = s.add("settlements", settlement);
    }
    const auto periodOf = [&](int day) -> nlohmann::json {
        for (int i = 0; i < 3; ++i)
            if (day <= cutoffs[i] && day > cutoffs[i] - 14)
                return settlements[i];
        return nullptr;
    };
    const std::int64_t nw1001 = s.findText("orders", "orderNumber", "NW-1001");
    const struct
    {
        const char *type;
        int day;
        double rate;
        const char *description;
        bool paidInCash;
    } charges[] = {
        { "Earnings", -40, 350, "Overtime", false },
        { "Reimbursement", -33, 42.5, "Fuel receipt", false },
        { "Deduction", -20, 60, "Uniforms", true },
        { "Deduction", -15, 1430, "Pay advance", false },
        { "Earnings", -12, 200, "Bonus", false },
        { "Deduction", -5, 15, "Safety vest", false },
    };
    for (const auto &c : charges) {
        nlohmann::json charge = { { "type", c.type }, { "date", s.day(c.day) }, { "rate", c.rate },
            { "description", c.description }, { "invoicingCompanyName", "Northwind Freight Lines" },
            { "companyId", freightLines }, { "expenseAccountName", "Staff" },
            { "settlementID", c.paidInCash ? nlohmann::json() : periodOf(c.day) },
            // Paid with its period's settlement, or in cash outside any.
            { "settlementSkipped", c.paidInCash || !periodOf(c.day).is_null() ? "Paid" : "NoSkip" } };
        if (std::string(c.description) == "Fuel receipt")
            charge["orderId"] = DemoWriter::keyOrNull(nw1001);
        s.add("charges", charge, grace);
    }
    for (int i = 0; i < 3; ++i)
        for (const std::string &date :
            ChargeBooking::dueDates("Weekly", 0, s.day(cutoffs[i] - 13), s.day(cutoffs[i])))
            s.add("charges",
                { { "recurringChargeId", parking }, { "type", "Deduction" }, { "date", date }, { "rate", 25 },
                    { "description", "Yard parking" }, { "invoicingCompanyName", "Northwind Freight Lines" },
                    { "companyId", freightLines }, { "expenseAccountName", "Parking" },
                    { "settlementID", settlements[i] }, { "settlementSkipped", "Paid" } },
                grace);
    // What the latest settlement could not cover (1,200 + 200 - 50 - 1,430)
    // is carried to the next one as the post carries it, here, before the
    // staff charges of the sets that follow.
    for (const std::int64_t settlement : settlements)
        DemoStoredSettlements::sumUpAndCarry(s, settlement);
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
