#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace localserver::test {
namespace {

constexpr const char *importAdmin = "admin@northwind.example.com";
// The QuickBooks right and "Vendors: Add" and "Customers: Add", without
// "Vendors: Edit", "Customers: Edit" or "Accounts: Add".
constexpr const char *importTrial = "trial@northwind.example.com";

// One demo server for the table: each row reads what it checks before and
// after its own import.
class ImportRightsWorld : public DemoWorld
{
public:
    static ImportRightsWorld &get()
    {
        static ImportRightsWorld world;
        return world;
    }

    Reply send(const std::string &email, const std::string &method, const std::string &path,
        const std::string &body = {})
    {
        return DemoWorld::send(email, method, filled(path), filled(body));
    }

    const std::string &error() const { return m_error; }

private:
    ImportRightsWorld()
        : DemoWorld(4, false)
    {
        try {
            const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
            m_names["{freight lines}"]
                = idOf(importAdmin, "companies", { { "name", eq("Northwind Freight Lines") } });
            m_names["{khan}"] = idOf(importAdmin, "vendors", { { "name", eq("Khan Trucking LLC") } });
            m_names["{lone star}"] = idOf(importAdmin, "customers", { { "name", eq("Lone Star Steel") } });
            m_names["{wo-1001}"] = idOf(importAdmin, "work-orders", { { "invoiceNumber", eq("WO-1001") } });
        } catch (const std::exception &e) {
            m_error = e.what();
        }
    }

    std::string m_error;
};

// One import as one user: its answer, the plain write of the same row that
// must be answered alike, and what the administrator reads afterwards of
// the record it names (`checked`): the members `unchanged` lists keep their
// values, those of `expected` hold its values.
struct ImportRightsRow
{
    const char *name;
    const char *user;
    const char *path;
    const char *body;
    int status;
    const char *sentence; // in the message of a refusal, or among the rows' errors
    const char *plainMethod;
    const char *plainPath;
    const char *plainBody;
    const char *checked;
    const char *unchanged = "";
    const char *expected = "{}";
};

#define IMPORT_SEARCH(kind, name)                                                                            \
    kind "/list?fields=id&search=%7B%22name%22%3A%7B%22%24eq%22%3A%22" name "%22%7D%7D"

// clang-format off
const ImportRightsRow importRightsRows[] = {
    // Refused as the plain write is: nothing of the row is stored.
    { "TrialChangesAVendorsBankAccount", importTrial, "quickbooks/vendors-import/{freight lines}/bulk?type=Existing",
        R"([{"id":{khan},"name":"Khan Trucking LLC","accountNumber":"1111222233"}])", 403,
        "You do not have permission to perform the action",
        "PUT", "vendors/{khan}", R"({"accountNumber":"1111222233"})",
        "vendors/{khan}", "/accountNumber,/name" },
    { "TrialChangesACustomersBillingAndActive", importTrial, "quickbooks/customers-import/{freight lines}/bulk?type=Existing",
        R"([{"id":{lone star},"name":"Lone Star Steel","billingEmail":"pay-here@elsewhere.example.com","active":false}])", 403,
        "You do not have permission to perform the action",
        "PUT", "customers/{lone star}", R"({"billingEmail":"pay-here@elsewhere.example.com","active":false})",
        "customers/{lone star}", "/billingEmail,/active" },
    { "TrialCreatesABankAccount", importTrial, "quickbooks/accounts-import/{freight lines}/bulk?type=New",
        R"([{"name":"Trial Imported Bank","accountType":"Bank","accountNumber":"5550001"}])", 403,
        "You do not have permission to perform the action",
        "POST", "accounts", R"({"name":"Trial Imported Bank","accountType":"Bank","accountClass":"Asset"})",
        IMPORT_SEARCH("accounts", "Trial%20Imported%20Bank"), "", R"({"/total":0})" },
    // The invoice number QuickBooks gives an exported work order changes the work order.
    { "TrialNumbersAWorkOrder", importTrial, "quickbooks/work-order-update-invoice-number/{wo-1001}",
        R"({"invoiceNumber":"QB-7001"})", 403, "You do not have permission to perform the action",
        "POST", "work-orders/bulk", R"([{"id":{wo-1001},"invoiceNumber":"QB-7001"}])",
        "work-orders/{wo-1001}", "/invoiceNumber" },
    // An import of every row asks each row's own right: the linked row is
    // refused with the plain write's sentence, and only it.
    { "TrialLinkedVendorInAWholeImport", importTrial, "quickbooks/vendors-import/{freight lines}/bulk?type=All",
        R"([{"id":{khan},"name":"Khan Trucking LLC","accountNumber":"1111222233"}])", 200,
        "Vendor \"Khan Trucking LLC\": You do not have permission to perform the action",
        "PUT", "vendors/{khan}", R"({"accountNumber":"1111222233"})",
        "vendors/{khan}", "/accountNumber" },
    // What the kind's rights allow goes in.
    { "TrialAddsANewVendor", importTrial, "quickbooks/vendors-import/{freight lines}/bulk?type=New",
        R"([{"name":"Trial Imported Hauling"}])", 200, "", "", "", "",
        IMPORT_SEARCH("vendors", "Trial%20Imported%20Hauling"), "", R"({"/total":1})" },
    { "AdminChangesAVendorsBankAccount", importAdmin, "quickbooks/vendors-import/{freight lines}/bulk?type=Existing",
        R"([{"id":{khan},"name":"Khan Trucking LLC","accountNumber":"4444555566"}])", 200, "", "", "", "",
        "vendors/{khan}", "", R"({"/accountNumber":"4444555566"})" },
    { "AdminCreatesABankAccount", importAdmin, "quickbooks/accounts-import/{freight lines}/bulk?type=New",
        R"([{"name":"Admin Imported Bank","accountType":"Bank"}])", 200, "", "", "", "",
        IMPORT_SEARCH("accounts", "Admin%20Imported%20Bank"), "", R"({"/total":1})" },
    { "AdminNumbersAWorkOrder", importAdmin, "quickbooks/work-order-update-invoice-number/{wo-1001}",
        R"({"invoiceNumber":"QB-7002"})", 200, "", "", "", "",
        "work-orders/{wo-1001}", "", R"({"/invoiceNumber":"QB-7002"})" },
};
// clang-format on

#undef IMPORT_SEARCH

nlohmann::json importRightsAt(const nlohmann::json &record, const std::string &pointer)
{
    const nlohmann::json::json_pointer at(pointer);
    return record.contains(at) ? record.at(at) : nlohmann::json();
}

void PrintTo(const ImportRightsRow &row, std::ostream *out)
{
    *out << row.name;
}

class QuickBooksImportRights : public ::testing::TestWithParam<ImportRightsRow>
{
};

TEST_P(QuickBooksImportRights, AnImportRowAsksTheRightsOfThePlainWrite)
{
    ImportRightsWorld &world = ImportRightsWorld::get();
    ASSERT_EQ(world.error(), "");
    const ImportRightsRow &row = GetParam();
    const Reply before = world.send(importAdmin, "GET", row.checked);
    ASSERT_EQ(before.status, 200) << before.body;

    const Reply reply = world.send(row.user, "POST", row.path, row.body);
    ASSERT_EQ(reply.status, row.status) << reply.body;
    if (row.status == 403)
        EXPECT_EQ(reply.message(), row.sentence) << reply.body;
    else if (*row.sentence)
        EXPECT_NE(reply.body.find(nlohmann::json(row.sentence).dump()), std::string::npos) << reply.body;
    else if (reply.json.is_array()) { // an import's answer: no row refused
        EXPECT_EQ(reply.json, nlohmann::json::parse(R"([{"errorMessages":[]}])")) << reply.body;
    }
    if (*row.plainMethod) {
        const Reply plain = world.send(row.user, row.plainMethod, row.plainPath, row.plainBody);
        EXPECT_EQ(plain.status, 403) << plain.body;
        // One sentence names the other: a bulk write's names its item, an
        // import's error its row.
        const std::string sentence = row.sentence;
        EXPECT_TRUE(sentence.find(plain.message()) != std::string::npos
            || plain.message().find(sentence) != std::string::npos)
            << plain.body;
    }

    const Reply after = world.send(importAdmin, "GET", row.checked);
    ASSERT_EQ(after.status, 200) << after.body;
    for (const std::string &pointer : DemoWorld::listed(row.unchanged))
        EXPECT_EQ(importRightsAt(after.json, pointer), importRightsAt(before.json, pointer)) << pointer;
    const nlohmann::json expected = nlohmann::json::parse(row.expected);
    for (const auto &[pointer, value] : expected.items())
        EXPECT_EQ(importRightsAt(after.json, pointer), value) << pointer;
}

INSTANTIATE_TEST_SUITE_P(Table, QuickBooksImportRights, ::testing::ValuesIn(importRightsRows),
    [](const ::testing::TestParamInfo<ImportRightsRow> &info) { return std::string(info.param.name); });

} // namespace
} // namespace localserver::test
