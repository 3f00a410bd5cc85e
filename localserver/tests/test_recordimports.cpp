#include "RecordTest.h"

#include "demo/DemoRights.h"
#include "users/StaffAccounts.h"

#include <fstream>
#include <iterator>

namespace localserver::test {
namespace {

// The customer, location and vendor imports of the service: their
// workbooks, templates and import saves.
class RecordImports : public RecordTest
{
};

std::string test_recordimportsFixture(const std::string &name)
{
    std::string file = FERROW_IMPORT_FIXTURES;
    file += '/';
    file += name;
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

httplib::MultipartFormDataItems test_recordimportsUpload(
    const std::string &bytes, const std::string &fileName)
{
    return { { "file", bytes, fileName, "application/octet-stream" } };
}

std::size_t countOf(const nlohmann::json &list, const std::string &field, const std::string &value)
{
    std::size_t n = 0;
    for (const auto &item : list["items"])
        n += item.value(field, std::string()) == value;
    return n;
}

TEST_F(RecordImports, WorkbooksParseToTheFieldsTheImportsRead)
{
    const Reply customers = sendForm("POST", "customers/parse",
        test_recordimportsUpload(test_recordimportsFixture("customers.xlsx"), "c.xlsx"));
    ASSERT_EQ(customers.status, 200) << customers.body;
    ASSERT_EQ(customers.json.size(), 4u) << customers.body;
    // "Active" as the file words it; a zip that was a number as its text.
    EXPECT_EQ(customers.json[0]["active"], "No");
    EXPECT_EQ(customers.json[0]["zip"], "61602");
    EXPECT_EQ(customers.json[0]["companyName"], "Harvest Grain Cooperative");
    EXPECT_EQ(customers.json[0]["wexCapitalRefNo"], "WX-1001");
    EXPECT_FALSE(customers.json[1].contains("mcNumber"));

    const Reply locations = sendForm("POST", "locations/parse",
        test_recordimportsUpload(test_recordimportsFixture("locations.xlsx"), "l.xlsx"));
    ASSERT_EQ(locations.status, 200) << locations.body;
    EXPECT_EQ(locations.json[3], (nlohmann::json { { "name", "Ames Cold Storage" } }));

    const Reply vendors = sendForm("POST", "vendors/parse",
        test_recordimportsUpload(test_recordimportsFixture("vendors.xlsx"), "v.xlsx"));
    ASSERT_EQ(vendors.status, 200) << vendors.body;
    EXPECT_EQ(vendors.json[0]["vendorName"], "Midwest Tire Service LLC");
    EXPECT_EQ(vendors.json[0]["type"], "Driver");
    EXPECT_EQ(vendors.json[0]["usdot"], "123456789012");
    const Reply plain = sendForm("POST", "vendors/parse",
        test_recordimportsUpload(test_recordimportsFixture("vendors-no-type.xlsx"), "v.xlsx"));
    EXPECT_FALSE(plain.json[0].contains("type")) << plain.body;

    // JSON on the customers' path is still the registry's MC lookup.
    const Reply lookup = send("POST", "customers/parse", { { "mcNumber", "MC 987650" } });
    ASSERT_EQ(lookup.status, 200) << lookup.body;
    EXPECT_EQ(lookup.json["name"], "Lakeshore Freight Brokers");

    for (const char *kind : { "customers", "locations", "vendors" }) {
        const Reply sample = get(std::string(kind) + "/parse-template");
        ASSERT_EQ(sample.status, 200) << kind;
        const Reply parsed
            = sendForm("POST", std::string(kind) + "/parse", test_recordimportsUpload(sample.body, "t.xlsx"));
        ASSERT_EQ(parsed.status, 200) << kind << ' ' << parsed.body;
        ASSERT_EQ(parsed.json.size(), 1u) << kind;
        EXPECT_TRUE(parsed.json[0].contains("name")) << kind << ' ' << parsed.body;
    }
}

TEST_F(RecordImports, TheSaveSkipsWhatTheCompanyHas)
{
    // Customers and vendors by name, whatever its letters.
    const Reply customers = send("POST", "customers/bulk",
        nlohmann::json::array({ { { "name", "Juniper Feeds" }, { "active", false }, { "city", "Ames" } },
            { { "name", "o'brien hauling" } }, { { "name", "" } } }));
    ASSERT_EQ(customers.status, 200) << customers.body;
    EXPECT_EQ(customers.json["insertedCount"], 1) << customers.body;
    EXPECT_EQ(customers.json["skippedCount"], 1);
    EXPECT_EQ(customers.json["errorCount"], 1);
    // Refused by the customer's own rule, as its plain write is.
    EXPECT_EQ(customers.json["errorMessages"][0], "Record 3: The customer's name is required.");
    const auto juniper = get("customers/list", { { "search", R"({"name":{"$eq":"Juniper Feeds"}})" } }).json;
    ASSERT_EQ(juniper["items"].size(), 1u);
    EXPECT_EQ(juniper["items"][0]["active"], false);

    // Locations by name and address.
    const Reply locations = send("POST", "locations/bulk",
        nlohmann::json::array({ { { "name", "Northwind Shop Yard" }, { "address", "1500 TOUHY AVE" } },
            { { "name", "Northwind Shop Yard" }, { "address", "2 Other Rd" } } }));
    ASSERT_EQ(locations.status, 200) << locations.body;
    EXPECT_EQ(locations.json["insertedCount"], 1) << locations.body;
    EXPECT_EQ(locations.json["skippedCount"], 1);
    EXPECT_NE(
        locations.json["skippedMessages"][0].get<std::string>().find("1500 TOUHY AVE"), std::string::npos);

    // Vendors: a type that is none of the vendor types is refused as the
    // vendor's own save refuses it; no type takes the default.
    const Reply vendors = send("POST", "vendors/bulk",
        nlohmann::json::array(
            { { { "name", "MIDWAY TRUCK REPAIR" } }, { { "name", "Dune Tire" }, { "type", "Company" } },
                { { "name", "Dune Tire" }, { "active", true } } }));
    ASSERT_EQ(vendors.status, 200) << vendors.body;
    EXPECT_EQ(vendors.json["skippedCount"], 1) << vendors.body;
    EXPECT_EQ(vendors.json["errorCount"], 1);
    EXPECT_NE(vendors.json["errorMessages"][0].get<std::string>().find("\"type\""), std::string::npos);
    EXPECT_EQ(vendors.json["insertedCount"], 1);
    const auto dune = get("vendors/list", { { "search", R"({"name":{"$eq":"Dune Tire"}})" } }).json;
    ASSERT_EQ(dune["items"].size(), 1u) << dune.dump();
    EXPECT_EQ(get("vendors/" + dune["items"][0]["id"].dump()).json["type"], "NA");
    const auto midway
        = get("vendors/list", { { "search", R"({"name":{"$eq":"Midway Truck Repair"}})" } }).json;
    EXPECT_EQ(countOf(midway, "name", "Midway Truck Repair"), 1u);
}

TEST_F(RecordImports, ParseNeedsTheImportRightSaveTheKindsRights)
{
    const Credentials safety = client().signIn("safety@northwind.example.com");
    const std::string rights = demoRightsHex(2);
    int refused = 0;
    for (const auto &[kind, right] : std::vector<std::pair<std::string, int>> {
             { "customers", 242 }, { "locations", 243 }, { "vendors", 240 } }) {
        if (StaffAccounts::hasRight(rights, right))
            continue;
        ++refused;
        // The import dialog: its template and its parse.
        EXPECT_EQ(client().get(kind + "/parse-template", TestClient::bearer(safety)).status, 403) << kind;
        if (kind != "customers") { // a JSON body there is the registry's MC lookup
            EXPECT_EQ(client().send("POST", kind + "/parse", "[]", TestClient::bearer(safety)).status, 403)
                << kind;
        }
        // The save is the kind's bulk write, which asks the kind's rights in
        // each of its forms: the query chooses the answer, not the gate.
        const int save = client().send("POST", kind + "/bulk", "[]", TestClient::bearer(safety)).status;
        EXPECT_EQ(
            client().send("POST", kind + "/bulk?answer=records", "[]", TestClient::bearer(safety)).status,
            save)
            << kind;
    }
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace localserver::test
