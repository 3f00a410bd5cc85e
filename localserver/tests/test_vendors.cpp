/*
 * Checks that demo vendors read back with their profile and bank fields, and that a write with an
 * unknown type, business type or tax id form gets 400. Both tests look a demo vendor up by name
 * through the list and build the record's path from its id. The second posts new vendors first,
 * then tries changes on a demo one and reads it back.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The vendor record: its profile, bank data, types, tax id forms and files.
class Vendors : public RecordTest
{
protected:
    std::int64_t vendorId(const std::string &name, bool otherCompany = false)
    {
        const Reply list = get("vendors/list", { { "limit", "500" }, { "fields", "id,name" } }, otherCompany);
        // The default is a JSON null and the comparison is between JSON values, so a row whose
        // name is missing or null is passed over instead of throwing. The first match wins.
        for (const auto &item : list.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"].get<std::int64_t>();
        // ASSERT macros can't be used in a function that returns a value. This marks the test
        // failed but lets it run on with id 0.
        ADD_FAILURE() << "no vendor " << name;
        return 0;
    }
};

TEST_F(Vendors, DemoVendorsWithBankData)
{
    const Reply khan = get("vendors/" + std::to_string(vendorId("Khan Trucking LLC")));
    ASSERT_EQ(khan.status, 200) << khan.body;
    EXPECT_EQ(khan.json["type"], "Driver");
    EXPECT_EQ(khan.json["businessType"], "LLC");
    EXPECT_EQ(khan.json["taxId"], "36-4417720");
    EXPECT_EQ(khan.json["routing"], "271070801");
    EXPECT_EQ(khan.json["f1099"], true);
    EXPECT_EQ(khan.json["active"], true);
    const Reply kim = get("vendors/" + std::to_string(vendorId("Kim Payroll Services")));
    EXPECT_EQ(kim.json["type"], "Staff");
    EXPECT_EQ(kim.json["accountNumber"], "4401928371");
    const Reply old = get("vendors/" + std::to_string(vendorId("Old Mill Hauling Inc")));
    EXPECT_EQ(old.json["active"], false);
    EXPECT_NE(vendorId("Mesa Fuel Supply", true), 0);
    const Reply counters = get("vendors/" + std::to_string(vendorId("Khan Trucking LLC")) + "/counters");
    ASSERT_EQ(counters.status, 200) << counters.body;
    EXPECT_EQ(counters.json["files"], 0);
}

TEST_F(Vendors, RefusesUnknownTypesAndTaxIdForms)
{
    const struct
    {
        nlohmann::json body;
        int status;
    } cases[] = {
        { { { "name", "Good" }, { "type", "Staff" }, { "businessType", "SCorp" }, { "taxId", "12-3456789" } },
            201 },
        { { { "name", "Ssn" }, { "taxId", "123-45-6789" } }, 201 },
        { { { "name", "No tax id" }, { "taxId", "" } }, 201 },
        { { { "name", "Bad type" }, { "type", "Owner" } }, 400 },
        { { { "name", "Type number" }, { "type", 1 } }, 400 },
        { { { "name", "Bad business" }, { "businessType", "Trust" } }, 400 },
        { { { "name", "Prefix" }, { "taxId", "AB12-3456789" } }, 400 },
        { { { "name", "Blank first" }, { "taxId", " 12-3456789" } }, 400 },
        { { { "name", "Digits only" }, { "taxId", "123456789" } }, 400 },
    };
    // A tax id passes as 2-7 digits, as 3-2-4 digits or empty; nine digits without a hyphen do
    // not.
    for (const auto &c : cases) {
        const Reply created = send("POST", "vendors", c.body);
        EXPECT_EQ(created.status, c.status) << c.body.dump() << ": " << created.body;
        if (c.status == 400) {
            EXPECT_TRUE(created.json.contains("message")) << created.body;
        }
    }
    const std::string khan = "vendors/" + std::to_string(vendorId("Khan Trucking LLC"));
    EXPECT_EQ(send("PUT", khan, { { "businessType", "Cooperative" } }).status, 400);
    // Without its first 9 this is a well-formed 123-45-6789, so a check that matched only part of
    // the text would let it through.
    EXPECT_EQ(send("PUT", khan, { { "taxId", "9123-45-6789" } }).status, 400);
    EXPECT_EQ(get(khan).json["taxId"], "36-4417720");
    EXPECT_EQ(send("PUT", khan, { { "mcNumber", "MC-1" } }).status, 200);
}

} // namespace
} // namespace localserver::test
