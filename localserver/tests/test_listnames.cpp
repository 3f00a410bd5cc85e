/*
 * Asks the server for lists over HTTP and checks which records the filters let through. idsOf
 * turns a search object into the ids of the answer, and holds tells whether a stored record is
 * among them. The two parameterised suites store their records for each case, join the case's
 * condition with a prefix filter that keeps other records out, and compare every stored record
 * with its flag in the case. A case therefore states what a filter must leave out as well as what
 * it must find.
 */
#include "RecordTest.h"

#include <algorithm>

namespace localserver::test {
namespace {

// Lists as the client's tables ask them: the names of the users list's
// relations, filters on the drivers' licence lists, and order statuses sent
// by their numbers.
class ListNames : public RecordTest
{
protected:
    // The ids of the records a filtered list answers.
    std::vector<std::int64_t> idsOf(const std::string &path, const nlohmann::json &search)
    {
        // The search travels as JSON text in one query parameter. The limit is set high, since a
        // match beyond it would be missing from the ids and look like one the filter refused.
        const Reply reply = get(path + "/list", { { "fields", "id" }, { "search", search.dump() }, { "limit", "500" } });
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_EQ(reply.status, 200) << path << " " << search.dump() << ": " << reply.body;
        std::vector<std::int64_t> ids;
        for (const auto &item : reply.json["items"])
            ids.push_back(item["id"].get<std::int64_t>());
        return ids;
    }

    static bool holds(const std::vector<std::int64_t> &ids, std::int64_t id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(ListNames, UsersListNamesItsInvoicingCompanyAndPayee)
{
    const std::int64_t company = seed("companies", { { { "name", "Lakeside Billing" } } })[0];
    const std::int64_t vendor = seed("vendors", { { { "name", "Quick Pay Services" } } })[0];
    // Users are saved one at a time.
    const Reply paidUser
        = send("POST", "users", { { "name", "Pat Payroll" }, { "invoicingCompanyId", company }, { "payToId", vendor } });
    const Reply plainUser = send("POST", "users", { { "name", "Uma Unpaid" } });
    ASSERT_LT(paidUser.status, 300) << paidUser.body;
    ASSERT_LT(plainUser.status, 300) << plainUser.body;
    const std::int64_t paid = paidUser.json["id"].get<std::int64_t>();
    const std::int64_t plain = plainUser.json["id"].get<std::int64_t>();

    // The id filter holds the answer to the two users made here, which is what allows an exact
    // count of rows.
    const Reply list = get("users/list",
        { { "fields", "id,name,invoicingCompanyName,payToName" },
            { "search", nlohmann::json { { "id", { { "$in", { paid, plain } } } } }.dump() } });
    ASSERT_EQ(list.status, 200) << list.body;
    ASSERT_EQ(list.json["items"].size(), 2u) << list.body;
    for (const auto &user : list.json["items"]) {
        if (user["id"] == paid) {
            EXPECT_EQ(user["invoicingCompanyName"], "Lakeside Billing");
            EXPECT_EQ(user["payToName"], "Quick Pay Services");
        } else {
            // A user without the relation still comes as a row, with null for the name; a join
            // that dropped such users would already fail the count above.
            EXPECT_TRUE(user["invoicingCompanyName"].is_null()) << user.dump();
            EXPECT_TRUE(user["payToName"].is_null()) << user.dump();
        }
    }
    // The list sorts and filters by those names too.
    EXPECT_EQ(idsOf("users", { { "payToName", { { "$cont", "quick pay" } } } }),
        std::vector<std::int64_t> { paid });
    // Only the status is checked here: it shows that the name is accepted as a sort key.
    EXPECT_EQ(get("users/list", { { "fields", "id,invoicingCompanyName" }, { "sort", "invoicingCompanyName||DESC" } })
                  .status,
        200);
}

struct LicenceCase
{
    const char *name;
    const char *field;
    nlohmann::json condition;
    // In the order the drivers are stored: classA goes with ids[0], hazmat with ids[1], the class
    // B driver with endorsement T, and none with ids[2], who has no licence data.
    bool classA, hazmat, none;
};

class LicenceFilters : public ListNames, public ::testing::WithParamInterface<LicenceCase>
{ };

// Three drivers of our own: one with CDL class A, endorsements H and N and
// restriction B, one with class B and endorsement T only, one with none.
TEST_P(LicenceFilters, FilterTheListsAsTheirText)
{
    const LicenceCase &c = GetParam();
    const auto ids = seed("drivers",
        { { { "firstName", "Lena" }, { "lastName", "Licence-A" }, { "cdlClassifications", { "A" } },
              { "licenseTypes", { "H", "N" } }, { "licenseRestrictions", { "B" } } },
            { { "firstName", "Hal" }, { "lastName", "Licence-B" }, { "cdlClassifications", { "B" } },
                { "licenseTypes", { "T" } } },
            { { "firstName", "Nia" }, { "lastName", "Licence-None" } } });
    ASSERT_EQ(ids.size(), 3u);
    const nlohmann::json search = { { "$and",
        { { { c.field, c.condition } }, { { "lastName", { { "$starts", "Licence-" } } } } } } };
    const auto found = idsOf("drivers", search);
    EXPECT_EQ(holds(found, ids[0]), c.classA) << c.name;
    EXPECT_EQ(holds(found, ids[1]), c.hazmat) << c.name;
    EXPECT_EQ(holds(found, ids[2]), c.none) << c.name;
}

// A list is matched as its items joined by a comma and a space: H and N read as "H, N". Excluding
// N keeps the driver with only T and also the one with no endorsements, so an absent list counts
// as not containing N. The bracket case finds nobody, which shows that the stored list is not
// searched as JSON text.
INSTANTIATE_TEST_SUITE_P(Drivers, LicenceFilters,
    ::testing::Values(
        LicenceCase { "class contains", "cdlClassifications", { { "$cont", "a" } }, true, false, false },
        LicenceCase { "class equals", "cdlClassifications", { { "$eq", "B" } }, false, true, false },
        LicenceCase { "endorsements as shown", "licenseTypes", { { "$eq", "H, N" } }, true, false, false },
        LicenceCase { "endorsements start", "licenseTypes", { { "$starts", "T" } }, false, true, false },
        LicenceCase { "endorsements exclude", "licenseTypes", { { "$excl", "N" } }, false, true, true },
        LicenceCase { "no restrictions", "licenseRestrictions", { { "$isnull", true } }, false, true, true },
        LicenceCase { "restriction B", "licenseRestrictions", { { "$in", { "B" } } }, true, false, false },
        LicenceCase { "bracket is no item", "licenseTypes", { { "$cont", "[" } }, false, false, false }),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores and must differ, so "class
        // contains" becomes class_contains.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct StatusCase
{
    const char *name;
    nlohmann::json condition;
    bool invoiced, delivered;
};

class StatusNumbers : public ListNames, public ::testing::WithParamInterface<StatusCase>
{ };

// The orders list and the accounting list read a status sent as its number
// (the accounting panel's default "Invoiced" is 4) in the same way.
TEST_P(StatusNumbers, ReadTheSameInBothLists)
{
    const StatusCase &c = GetParam();
    const auto ids = storeAsService("orders",
        { { { "orderNumber", "SN-1" }, { "status", "Invoiced" } },
            { { "orderNumber", "SN-2" }, { "status", "Delivered" } } });
    ASSERT_EQ(ids.size(), 2u);
    for (const char *path : { "orders", "orders-accounting" }) {
        const nlohmann::json search
            = { { "$and", { { { "status", c.condition } }, { { "orderNumber", { { "$starts", "SN-" } } } } } } };
        const auto found = idsOf(path, search);
        EXPECT_EQ(holds(found, ids[0]), c.invoiced) << c.name << " in " << path;
        EXPECT_EQ(holds(found, ids[1]), c.delivered) << c.name << " in " << path;
    }
}

// Only the first order answers to 4, and adding 3 brings in the second, so 3 must read as
// Delivered. The number may come as a number or as text, and the status name works as well. These
// case names need no replacing, since they already consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Orders, StatusNumbers,
    ::testing::Values(StatusCase { "in_4", { { "$in", { 4 } } }, true, false },
        StatusCase { "eq_text_4", { { "$eq", "4" } }, true, false },
        StatusCase { "in_3_and_4", { { "$in", { 3, 4 } } }, true, true },
        StatusCase { "ne_4", { { "$ne", 4 } }, false, true },
        StatusCase { "key_name", { { "$eq", "Invoiced" } }, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace localserver::test
