/*
 * Checks which companies the invoicing list offers a tenant, and which settings a sign-in reply
 * carries. The list tests store or rely on seeded companies, fetch the list over the service and
 * compare names in order. The sign-in test reads settings out of the login reply and follows the
 * company id to its record.
 */
#include "RecordTest.h"

#include "demo/DemoData.h"

namespace localserver::test {
namespace {

using InvoicingList = RecordTest;

// Returns the value of the first config entry with that name. A missing entry gives an empty
// string, so callers can't tell it from an empty value.
std::string setting(const nlohmann::json &login, const std::string &name)
{
    for (const auto &entry : login["config"])
        if (entry.value("name", "") == name)
            return entry.value("value", "");
    return {};
}

TEST_F(InvoicingList, ActiveCompaniesByNameOfTheTenantOnly)
{
    // A company's IFTA mark is the service's: booked as the service keeps it.
    storeAsService("companies",
        { { { "name", "Aardvark Hauling" }, { "active", false }, { "iftaReport", true } },
            { { "name", "Midwest Leasing" }, { "extraData", "lease" } } });
    // By name as people read it: letter case aside.
    const Reply reply = get("companies/invoicing-list");
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_TRUE(reply.json.is_array());
    // Aardvark Hauling would sort first but is inactive, so it must be absent. Plain byte order
    // would put "NW Dedicated" before "Northwind", as 'W' (87) is below 'o' (111).
    EXPECT_EQ(values(reply.json, "name"),
        (std::vector<std::string> {
            "Midwest Leasing", "Northwind Brokerage", "Northwind Freight Lines", "NW Dedicated" }));
    for (const auto &company : reply.json) {
        // Exactly id, name and extraData: a field added to the reply fails here.
        EXPECT_EQ(company.size(), 3u) << company.dump();
        EXPECT_TRUE(company["id"].is_number_integer());
        EXPECT_TRUE(company["extraData"].is_string());
    }

    const Reply other = get("companies/invoicing-list", {}, true);
    EXPECT_EQ(values(other.json, "name"),
        (std::vector<std::string> { "Blue Canyon Logistics", "Canyon Fleet Leasing" }));
}

TEST_F(InvoicingList, TheIftaReportKeepsItsCompaniesAndOtherReportsAreRefused)
{
    const Reply ifta = get("companies/invoicing-list", { { "report", "ifta" } });
    ASSERT_EQ(ifta.status, 200) << ifta.body;
    EXPECT_EQ(
        values(ifta.json, "name"), (std::vector<std::string> { "Northwind Freight Lines", "NW Dedicated" }));

    // An empty report is refused, unlike an absent one, and the match is case-sensitive.
    for (const char *report : { "fleet", "", "IFTA" }) {
        const Reply refused = get("companies/invoicing-list", { { "report", report } });
        EXPECT_EQ(refused.status, 400) << report;
        EXPECT_FALSE(refused.message().empty()) << refused.body;
    }
}

TEST_F(InvoicingList, TheSignInNamesTheOwnCompanyAndTheWeekType)
{
    const Reply login = client().login("admin@northwind.example.com", DemoData::password);
    const std::string own = setting(login.json, "CompanyID");
    // Stops here because an empty id would turn the next request into "companies/".
    ASSERT_FALSE(own.empty()) << login.body;
    const Reply record = get("companies/" + own);
    EXPECT_EQ(record.json.value("name", ""), "Northwind Freight Lines");
    EXPECT_EQ(setting(login.json, "OrderPlanningWeekType"), "sun-sat");

    const Reply blueLogin = client().login("dispatch@bluecanyon.example.com", DemoData::password);
    EXPECT_EQ(setting(blueLogin.json, "OrderPlanningWeekType"), "mon-sun");
    // The last argument asks as the other company, whose record this is.
    const Reply blueRecord = get("companies/" + setting(blueLogin.json, "CompanyID"), {}, true);
    EXPECT_EQ(blueRecord.json.value("name", ""), "Blue Canyon Logistics");
}

} // namespace
} // namespace localserver::test
