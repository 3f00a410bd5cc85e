/*
 * Reads, saves and deactivates the companies of a tenant and files documents under them. Companies
 * and document types are looked up by name, and their ids go into the paths and bodies that
 * follow. After refused changes to the main company the record is read again, to show that it kept
 * its state. Some requests are made as the second tenant, which has companies of its own.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The tenant's own companies: their profile and bank data, the checks of a
// save, the main company that stays active, and their typed documents.
class Companies : public RecordTest
{
protected:
    // Looks through a page of up to 50 companies. A missing name is recorded as a failure but
    // still gives 0, so the test goes on with an id that fits no company it asked for.
    std::int64_t companyId(const std::string &name, bool otherCompany = false)
    {
        const Reply list
            = get("companies/list", { { "limit", "50" }, { "fields", "id,name" } }, otherCompany);
        for (const auto &item : list.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"].get<std::int64_t>();
        ADD_FAILURE() << "no company " << name;
        return 0;
    }

    // Unlike the company lookup, this returns 0 without recording a failure, so the caller has to
    // check the result before using it.
    std::int64_t documentType(const std::string &path, const std::string &name, bool otherCompany = false)
    {
        const Reply types = get(path + "/list", { { "limit", "50" }, { "fields", "id,name" } }, otherCompany);
        for (const auto &item : types.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"].get<std::int64_t>();
        return 0;
    }

    // Builds a multipart form: the first entry is the file with its name and content type, and the
    // other two leave both empty because they are plain form values. The type is passed as text so
    // that a test can also send something that is not a number.
    Reply fileWithType(std::int64_t company, const std::string &type)
    {
        return sendForm("POST", "companies/" + std::to_string(company) + "/files",
            { { "file", "%PDF-1.4\n", "w9.pdf", "application/pdf" }, { "documentTypeId", type, "", "" },
                { "issued", "2026-02-01", "", "" } });
    }
};

TEST_F(Companies, DemoCompaniesWithBankDataAndW9s)
{
    const std::int64_t main = companyId("Northwind Freight Lines");
    const Reply company = get("companies/" + std::to_string(main));
    ASSERT_EQ(company.status, 200) << company.body;
    EXPECT_EQ(company.json["businessType"], "CCorp");
    EXPECT_EQ(company.json["taxId"], "36-4102958");
    EXPECT_EQ(company.json["routing"], "071000013");
    EXPECT_EQ(company.json["originatorIdentifier"], "1364102958");
    EXPECT_EQ(company.json["active"], true);
    for (const char *name : { "Northwind Freight Lines", "Northwind Brokerage", "NW Dedicated" }) {
        const Reply files = get("companies/" + std::to_string(companyId(name)) + "/files/list",
            { { "fields", "id,name,documentTypeName,issued" } });
        ASSERT_EQ(files.status, 200) << files.body;
        bool w9 = false;
        // The W-9 may stand anywhere in the list. A file without a type gives null here and
        // compares unequal instead of throwing.
        for (const auto &file : files.json["items"])
            w9 = w9 || file.value("documentTypeName", nlohmann::json()) == "W-9";
        EXPECT_TRUE(w9) << name << ": " << files.body;
        const Reply counters = get("companies/" + std::to_string(companyId(name)) + "/counters");
        // The W-9 just found counts as a file, so the counter is at least 1; further files are
        // allowed.
        EXPECT_GE(counters.json.value("files", 0), 1) << counters.body;
    }
    const Reply blueMain
        = get("companies/" + std::to_string(companyId("Blue Canyon Logistics", true)), {}, true);
    EXPECT_EQ(blueMain.json["accountNumber"], "4100278833");
}

TEST_F(Companies, RefusesUnknownBusinessTypesAndTaxIdForms)
{
    // Two shapes of tax id are accepted: two digits, a dash and seven digits, or groups of three,
    // two and four. "AB12-3456789" ends in a good one, so the whole text has to match, and
    // "123456789" fails for want of dashes.
    const struct
    {
        nlohmann::json body;
        int status;
    } cases[] = {
        { { { "name", "Good" }, { "businessType", "SCorp" }, { "taxId", "12-3456789" } }, 201 },
        { { { "name", "Ssn" }, { "taxId", "123-45-6789" } }, 201 },
        { { { "name", "Bad business" }, { "businessType", "Trust" } }, 400 },
        { { { "name", "Prefix" }, { "taxId", "AB12-3456789" } }, 400 },
        { { { "name", "Digits only" }, { "taxId", "123456789" } }, 400 },
    };
    for (const auto &c : cases) {
        const Reply created = send("POST", "companies", c.body);
        EXPECT_EQ(created.status, c.status) << c.body.dump() << ": " << created.body;
    }
}

TEST_F(Companies, MainCompanyStaysActive)
{
    const std::string main = "companies/" + std::to_string(companyId("Northwind Freight Lines"));
    const Reply off = send("PUT", main, { { "active", false } });
    EXPECT_EQ(off.status, 409) << off.body;
    EXPECT_EQ(off.json["message"],
        "Cannot deactivate main Company! Please change it on the Preferences and then deactivate!");
    // Deleting must be refused as well, or the main company could still be taken away by another
    // route. The read below shows that neither request changed it.
    EXPECT_EQ(send("DELETE", main).status, 409);
    EXPECT_EQ(get(main).json["active"], true);
    // Sending the active key is fine as long as it stays true: it is the change to false that is
    // refused.
    EXPECT_EQ(send("PUT", main, { { "active", true }, { "comments", "Main office" } }).status, 200);

    // Another company may be deactivated, and Blue Canyon's main company is
    // only its own tenant's.
    const std::string other = "companies/" + std::to_string(companyId("NW Dedicated"));
    EXPECT_EQ(send("PUT", other, { { "active", false } }).status, 200);
    EXPECT_EQ(get(other).json["active"], false);
    // A deactivated company can still be saved, so the flag can be turned back on.
    EXPECT_EQ(send("PUT", other, { { "active", true } }).status, 200);
    const std::string blueMain = "companies/" + std::to_string(companyId("Blue Canyon Logistics", true));
    // Sent as the second tenant, whose own main company is guarded in the same way.
    EXPECT_EQ(send("PUT", blueMain, { { "active", false } }, true).status, 409);
}

TEST_F(Companies, FilesTakeCompanyDocumentTypes)
{
    const std::int64_t company = companyId("Northwind Brokerage");
    const std::int64_t insurance = documentType("company-document-types", "Insurance certificate");
    // Document types of drivers are numbered apart: a number no company type has.
    const std::int64_t driverType = 999999;
    ASSERT_NE(insurance, 0);
    const Reply filed = fileWithType(company, std::to_string(insurance));
    ASSERT_EQ(filed.status, 201) << filed.body;
    const Reply refused = fileWithType(company, std::to_string(driverType));
    EXPECT_EQ(refused.status, 400) << refused.body;
    EXPECT_EQ(fileWithType(company, "not a number").status, 400);
    const std::int64_t file = filed.json[0]["id"];
    const std::string path = "companies/" + std::to_string(company) + "/files/" + std::to_string(file);
    // The type is checked on a PUT too; otherwise a file could be uploaded under a known type and
    // then moved to an unknown one.
    EXPECT_EQ(send("PUT", path, { { "documentTypeId", driverType } }).status, 400);
    // An explicit null clears the field, so neither a type nor a date is required once the file is
    // stored.
    EXPECT_EQ(send("PUT", path, { { "documentTypeId", nullptr }, { "issued", nullptr } }).status, 200);
    const Reply files = get("companies/" + std::to_string(company) + "/files/list",
        { { "fields", "id,documentTypeId,issued,documentTypeName" } });
    // The company already has a W-9 from the demo data, so the row is picked by the id of the new
    // file.
    for (const auto &row : files.json["items"])
        if (row["id"] == file) {
            EXPECT_TRUE(row["documentTypeId"].is_null()) << row.dump();
            EXPECT_TRUE(row["issued"].is_null()) << row.dump();
        }
}

} // namespace
} // namespace localserver::test
