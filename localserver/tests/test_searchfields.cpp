/*
 * Checks the filters that lists accept in two ways. The parameterized SearchFields sends one
 * filter per case and asks that the list takes it, without looking at the rows. AccountingDemo
 * goes further and compares the order numbers that a filter keeps among named demo orders, so it
 * depends on the seeded data.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// One filter on one list. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores. The filter is JSON text that is sent as it stands.
struct SearchFieldCase
{
    const char *name;
    const char *path;
    const char *filter;
};

class SearchFields : public RecordTest, public ::testing::WithParamInterface<SearchFieldCase>
{
};

// Every field the search forms filter on is known to its list.
TEST_P(SearchFields, AreFilteredOn)
{
    const SearchFieldCase &c = GetParam();
    const Reply r = get(std::string(c.path) + "/list", { { "search", c.filter } });
    // The status alone counts, so a filter that matches no record passes too.
    EXPECT_EQ(r.status, 200) << c.filter << ": " << r.body;
}

// The $in values come in the shapes the lists must read: a nested array of quoted values for the
// pickup states, one string with several quoted values for the change log users, and one with a
// single value for the invoices.
const SearchFieldCase test_searchfieldsCases[] = {
    { "OrdersCreatedBy", "orders", R"x({"createdBy": {"$eq": "1"}})x" },
    { "OrdersPickupId", "orders", R"x({"pickupId": {"$eq": "1"}})x" },
    { "OrdersDeliveryId", "orders", R"x({"deliveryId": {"$eq": "1"}})x" },
    { "OrdersPlanningUser", "orders", R"x({"planningUserId": {"$eq": "1"}})x" },
    { "OrdersBillCustomer", "orders", R"x({"billCustomerId": {"$eq": "1"}})x" },
    { "OrdersInvoicingCompany", "orders", R"x({"invoicingCompanyId": {"$eq": "1"}})x" },
    { "OrdersPickupAddress", "orders", R"x({"pickupFullAddr": {"$cont": "Main"}})x" },
    { "OrdersDeliveryAddress", "orders", R"x({"deliveryFullAddr": {"$cont": "Main"}})x" },
    { "OrdersComments", "orders", R"x({"comments": {"$cont": "dock"}})x" },
    { "OrdersExternalComments", "orders", R"x({"externalComments": {"$cont": "dock"}})x" },
    { "OrdersPickupStates", "orders", R"x({"pickupState": {"$in": [["'TX'", "'OK'", "'NM'"]]}})x" },
    { "ClaimsTruck", "claims", R"x({"truckId": {"$eq": "1"}})x" },
    { "ClaimsTrailer", "claims", R"x({"trailerId": {"$eq": "1"}})x" },
    { "ClaimsDriver", "claims", R"x({"driverId": {"$eq": "1"}})x" },
    { "ClaimsClaimant", "claims", R"x({"claimantId": {"$eq": "1"}})x" },
    { "ClaimsLocation", "claims", R"x({"locationId": {"$eq": "1"}})x" },
    { "ClaimsCompany", "claims", R"x({"companyId": {"$eq": "1"}})x" },
    { "ClaimsDescription", "claims", R"x({"description": {"$cont": "dent"}})x" },
    { "ChangeLogUser", "changes-logs", R"x({"userId": {"$in": ["'1','2'"]}})x" },
    { "ChangeLogStateBefore", "changes-logs", R"x({"stateBefore": {"$cont": "x"}})x" },
    { "ChangeLogStateAfter", "changes-logs", R"x({"stateAfter": {"$cont": "x"}})x" },
    { "AccountingCompany", "orders-accounting", R"x({"invoicingCompanyId": {"$eq": "1"}})x" },
    { "AccountingBilling", "orders-accounting", R"x({"billingType": {"$eq": 1}})x" },
    { "AccountingCoordinator", "orders-accounting", R"x({"planningUserId": {"$eq": "1"}})x" },
    { "AccountingCustomer", "orders-accounting", R"x({"billCustomerId": {"$eq": "1"}})x" },
    { "AccountingDelivery", "orders-accounting", R"x({"realDeliveryDateFrom": {"$gteD": "2026-01-01"}})x" },
    { "AccountingInvoices", "orders-accounting", R"x({"qBInvoiceRefNumber": {"$in": ["'1001'"]}})x" },
    { "AccountingScheduled", "orders-accounting", R"x({"scheduledJobID": {"$isnull": true}})x" },
};

// Gives names such as Forms/SearchFields.AreFilteredOn/OrdersCreatedBy, so a failure points to its
// field without counting cases.
INSTANTIATE_TEST_SUITE_P(Forms, SearchFields, ::testing::ValuesIn(test_searchfieldsCases),
    [](const auto &info) { return std::string(info.param.name); });

class AccountingDemo : public RecordTest
{
protected:
    // The numbers of the billed orders among `numbers` that the filter keeps.
    std::vector<std::string> kept(const nlohmann::json &filter, const std::vector<std::string> &numbers)
    {
        // Collects the numbers in single quotes and nests them in a second array below, so NW-1005
        // alone ends as [["'NW-1005'"]].
        nlohmann::json named = nlohmann::json::array();
        for (const std::string &number : numbers)
            named.push_back("'" + number + "'");
        // Joining the tested filter with the order numbers keeps other orders in the list from
        // changing the result.
        const nlohmann::json both = { { "$and",
            { filter, { { "orderNumber", { { "$in", nlohmann::json::array({ named }) } } } } } } };
        // Sorted by number because the result is compared as a vector, where order counts; the
        // expected lists are ascending as well.
        const Reply r = get("orders-accounting/list",
            { { "search", both.dump() }, { "fields", "orderNumber" }, { "sort", "orderNumber||ASC" } });
        EXPECT_EQ(r.status, 200) << r.body;
        return values(r.json["items"], "orderNumber");
    }
};

// The billed demo orders answer each switch of the accounting panel: NW-1016
// is delivered but on hold, NW-1005 waits for the QuickBooks export and
// NW-1017 for the factoring job, NW-1005 and NW-1017 are invoiced (NW-1005
// billed directly, NW-1017 factored).
TEST_F(AccountingDemo, OrdersAnswerEachSwitch)
{
    const std::vector<std::string> billed { "NW-1005", "NW-1010", "NW-1016", "NW-1017" };
    using Names = std::vector<std::string>;
    // The empty filter is the baseline: all four orders are in the list, so one that is missing
    // below was dropped by its switch.
    EXPECT_EQ(kept(nlohmann::json::object(), billed), billed);
    EXPECT_EQ(kept({ { "hold", { { "$eq", true } } } }, billed), (Names { "NW-1016" }));
    // $isnull with false asks for orders that do have a job. The parentheses around Names are
    // needed because braces don't keep the preprocessor from splitting macro arguments at the
    // comma.
    EXPECT_EQ(kept({ { "scheduledJobID", { { "$isnull", false } } } }, billed), (Names { "NW-1005", "NW-1017" }));
    EXPECT_EQ(
        kept({ { "emailSentDate", { { "$isnull", false } } } }, billed), (Names { "NW-1005", "NW-1017" }));
    // Both numbers stand in one string here, separated by a comma, and must still match two
    // orders.
    EXPECT_EQ(kept({ { "qBInvoiceRefNumber", { { "$in", { "'NW-1005','NW-1017'" } } } } }, billed),
        (Names { "NW-1005", "NW-1017" }));
    // The billing type is given by its key, where the case table sends a number. The two keys
    // divide the four orders without overlap, one factored and three direct.
    EXPECT_EQ(kept({ { "billingType", { { "$eq", "Factoring" } } } }, billed), (Names { "NW-1017" }));
    EXPECT_EQ(kept({ { "billingType", { { "$eq", "Direct" } } } }, billed),
        (Names { "NW-1005", "NW-1010", "NW-1016" }));
}

} // namespace
} // namespace localserver::test
