// Each preference is a value of its type and domain: a percent from 0 to
// 100 read as that percent, an account or a company of the company's own,
// a tax rate as a number JSON writes, a name that may not be blank. A value
// outside is refused naming the setting, and what is stored stays.
#include "DemoWorld.h"

#include "demo/DemoData.h"
#include "preferences/PreferenceShapes.h"

#include <gtest/gtest.h>

#include <string>

namespace localserver::test {
namespace {

class SettingWorld : public DemoWorld
{
public:
    static SettingWorld &get()
    {
        static SettingWorld world;
        return world;
    }

    // A setting of the whole account as every sign-in answer carries it;
    // null when unset.
    nlohmann::json setting(const std::string &name)
    {
        Reply reply = m_client->login(northwindAdmin, DemoData::password);
        if (reply.json.contains("verificationRequired"))
            reply = m_client->login(northwindAdmin, DemoData::password, m_client->code(northwindAdmin));
        for (const nlohmann::json &entry : reply.json.value("config", nlohmann::json::array()))
            if (entry.is_object() && entry.value("name", "") == name
                && entry.value("companyId", nlohmann::json()).is_null())
                return entry.value("value", nlohmann::json());
        return nullptr;
    }

private:
    SettingWorld()
        : DemoWorld(4, true)
    { }
};

Reply settingDomainsSave(SettingWorld &world, const std::string &name, const nlohmann::json &value)
{
    const nlohmann::json body = nlohmann::json::array(
        { { { "key", { { "name", name }, { "companyId", nullptr } } }, { "value", value } } });
    return world.send(DemoWorld::northwindAdmin, "POST", "preferences/bulk", body.dump());
}

struct SettingCase
{
    const char *name;
    const char *setting;
    const char *value; // JSON, "{kind}" for the company's first record of a kind
    int status;
};

// clang-format off
const SettingCase settingCases[] = {
    { "TaxRateOfHex", "ShopTaxRate", R"("0x10")", 400 },
    { "TaxRateWithSpace", "ShopTaxRate", R"(" 5")", 400 },
    { "TaxRateInfinite", "ShopTaxRate", R"("inf")", 400 },
    { "TaxRatePastPercent", "ShopTaxRate", "100.5", 400 },
    { "TaxRateAsText", "ShopTaxRate", R"("8.25")", 200 },
    { "TaxRateAsNumber", "ShopTaxRate", "7.5", 200 },
    { "CostPercentWhole", "OrderTargetCostPercent", "100", 200 },
    { "CostPercentNegative", "OrderTargetCostPercent", "-1", 400 },
    { "AccountNoneOfTheCompany", "ShopPartsIncomeAccount", R"("999999")", 400 },
    { "AccountNotANumber", "ShopPartsIncomeAccount", R"("income")", 400 },
    { "AccountOfTheCompany", "ShopPartsIncomeAccount", R"("{accounts}")", 200 },
    { "AccountNone", "ShopPartsIncomeAccount", "0", 200 },
    { "CompanyNoneOfTheAccount", "CompanyID", R"("9999999999999999")", 400 },
    { "CompanyOfTheAccount", "CompanyID", R"("{companies}")", 200 },
    { "CompanyNameGiven", "CompanyName", R"("Northwind Freight Lines")", 200 },
};
// clang-format on

class SettingDomains : public ::testing::TestWithParam<SettingCase>
{
};

TEST_P(SettingDomains, AreTakenAsTheirTypeOrRefusedNamingTheSetting)
{
    SettingWorld &world = SettingWorld::get();
    const SettingCase &c = GetParam();
    const nlohmann::json value = nlohmann::json::parse(world.keyed(c.value));
    const nlohmann::json before = world.setting(c.setting);
    const Reply reply = settingDomainsSave(world, c.setting, value);
    ASSERT_EQ(reply.status, c.status) << reply.body.substr(0, 300);
    const nlohmann::json after = world.setting(c.setting);
    if (c.status == 200) {
        EXPECT_EQ(after, value.is_string() ? value : nlohmann::json(value.dump()));
    } else {
        EXPECT_NE(reply.message().find(c.setting), std::string::npos) << reply.body.substr(0, 300);
        EXPECT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Preferences, SettingDomains, ::testing::ValuesIn(settingCases),
    [](const ::testing::TestParamInfo<SettingCase> &info) { return std::string(info.param.name); });

// The company's name may not be blank, but the preferences page that shows
// the chosen invoicing company sends the name it did not read as blank:
// with a company chosen (stored, or in the same save) that row keeps the
// stored name; with none chosen it is refused naming the setting.
TEST(SettingDomains, ABlankCompanyNameKeepsTheStoredOneOfAChosenCompany)
{
    SettingWorld &world = SettingWorld::get();
    const nlohmann::json stored = world.setting("CompanyName");
    ASSERT_TRUE(stored.is_string() && !stored.get<std::string>().empty()) << stored.dump();
    const std::string company = world.setting("CompanyID").get<std::string>();
    ASSERT_NE(company, "0");
    const auto row = [](const char *name, const std::string &value) {
        return nlohmann::json { { "key", { { "name", name }, { "companyId", 0 } } }, { "value", value } };
    };
    for (const char *blank : { "", "   " }) {
        SCOPED_TRACE(std::string("\"") + blank + "\"");
        const Reply kept = world.send(DemoWorld::northwindAdmin, "POST", "preferences/bulk",
            nlohmann::json::array({ row("CompanyName", blank), row("OrderTargetCostPercent", "20") }).dump());
        ASSERT_EQ(kept.status, 200) << kept.body.substr(0, 300);
        EXPECT_EQ(world.setting("CompanyName"), stored);
        const Reply chosen = world.send(DemoWorld::northwindAdmin, "POST", "preferences/bulk",
            nlohmann::json::array({ row("CompanyID", company), row("CompanyName", blank) }).dump());
        ASSERT_EQ(chosen.status, 200) << chosen.body.substr(0, 300);
        EXPECT_EQ(world.setting("CompanyName"), stored);

        const Reply none = world.send(DemoWorld::northwindAdmin, "POST", "preferences/bulk",
            nlohmann::json::array({ row("CompanyID", "0"), row("CompanyName", blank) }).dump());
        ASSERT_EQ(none.status, 400) << none.body.substr(0, 300);
        EXPECT_NE(none.message().find("\"[1].value\" of \"CompanyName\""), std::string::npos) << none.body;
        EXPECT_EQ(world.setting("CompanyName"), stored);
        EXPECT_EQ(world.setting("CompanyID"), company);
    }
}

// Every setting that names a record (generated from the settings' body
// shape) names one of the company's: another company's record, or none at
// all, is refused naming the setting and its row, for the whole account and
// for an invoicing company alike, and what is stored stays; the company's
// own record and 0 (none) are taken.
TEST(SettingDomains, EverySettingThatNamesARecordNamesOneOfTheCompanys)
{
    SettingWorld &world = SettingWorld::get();
    const BodyShape shape = preferenceSettingsBody();
    std::vector<std::string> named;
    for (const BodyMember &key : shape.members)
        if (key.name == "key")
            for (const BodyMember &member : key.domain.members)
                if (member.name == "name")
                    for (const nlohmann::json &choice : member.domain.choices)
                        if (preferenceSettingKind(choice.get<std::string>()))
                            named.push_back(choice.get<std::string>());
    ASSERT_FALSE(named.empty());
    const std::string company = world.keyed("{companies}");
    for (const std::string &setting : named) {
        const std::string kind = preferenceSettingKind(setting);
        const std::string own = world.keyed("{" + kind + "}");
        const std::string others = world.idOf("admin@bluecanyon.example.com", kind, nullptr);
        for (const nlohmann::json &companyId :
            { nlohmann::json(nullptr), nlohmann::json(std::stoll(company)) }) {
            const auto save = [&](const nlohmann::json &value) {
                const nlohmann::json rows = nlohmann::json::array(
                    { { { "key", { { "name", "OrderTargetCostPercent" }, { "companyId", nullptr } } },
                          { "value", "20" } },
                        { { "key", { { "name", setting }, { "companyId", companyId } } },
                            { "value", value } } });
                return world.send(DemoWorld::northwindAdmin, "POST", "preferences/bulk", rows.dump());
            };
            const std::string what = setting + " of company " + companyId.dump();
            ASSERT_EQ(save(own).status, 200) << what;
            for (const nlohmann::json &bad : { nlohmann::json(others), nlohmann::json(std::stoll(others)),
                     nlohmann::json("999999"), nlohmann::json(9007199254740991) }) {
                const Reply refused = save(bad);
                EXPECT_EQ(refused.status, 400)
                    << what << " as " << bad.dump() << ": " << refused.body.substr(0, 300);
                EXPECT_EQ(refused.message(),
                    "The member \"[1].value\" of \"" + setting + "\" names no " + kind
                        + " record of this company: "
                        + (bad.is_string() ? bad.get<std::string>() : bad.dump()) + ".")
                    << what;
            }
            for (const nlohmann::json &none : { nlohmann::json(0), nlohmann::json("0"), nlohmann::json("") })
                EXPECT_EQ(save(none).status, 200) << what << " as " << none.dump();
            ASSERT_EQ(save(own).status, 200) << what;
        }
        EXPECT_EQ(world.setting(setting), own) << setting;
    }
}

// The target cost is read as the percent it is: at 100 the whole rate is
// the carrier's cost, and a connect leaves the order no gross pay of its
// rate; at 99 it keeps 1% of it.
TEST(SettingReadings, TheTargetCostPercentIsReadAsThatPercent)
{
    SettingWorld &world = SettingWorld::get();
    const std::string order = world.keyed("{orders:orderNumber=NW-1019}");
    const std::string truck = world.keyed("{trucks:unitNumber=101}");
    const double rate = world.read("orders/" + order).value("rate", 0.0);
    ASSERT_GT(rate, 0);
    for (const auto &[percent, gross] : { std::pair { 100, 0.0 }, std::pair { 99, rate / 100 } }) {
        SCOPED_TRACE(percent);
        ASSERT_EQ(settingDomainsSave(world, "OrderTargetCostPercent", percent).status, 200);
        const Reply connected = world.send(DemoWorld::northwindAdmin, "POST", "orders/" + order + "/connect",
            R"({"truckId":)" + truck + "}");
        ASSERT_EQ(connected.status, 200) << connected.body.substr(0, 300);
        EXPECT_NEAR(world.read("orders/" + order).value("payUnit", 0.0), gross, 0.005);
        ASSERT_EQ(
            world.send(DemoWorld::northwindAdmin, "POST", "orders/" + order + "/disconnect").status, 200);
        ASSERT_EQ(
            world.send(DemoWorld::northwindAdmin, "PATCH", "orders/" + order, R"({"payUnit":0})").status,
            200);
    }
}

} // namespace
} // namespace localserver::test
