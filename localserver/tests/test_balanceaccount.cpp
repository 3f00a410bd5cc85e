#include "RecordTest.h"

namespace localserver::test {
namespace {

// The balance a negative settlement carries to its payee's next one is
// booked on the account its settlement's pay check is booked on in the
// company's QuickBooks settings, so that the next settlement's bill names
// an account for each line (no page edits the charge); a company without
// those settings books it on none. Demo records: Northwind Freight Lines
// and its QuickBooks settings; the carriers are the test's own.
class BalanceAccount : public RecordTest
{
protected:
    std::int64_t companyNamed(const std::string &name)
    {
        const Reply companies = get("companies/list", { { "fields", "id,name" }, { "limit", "1000" } });
        for (const auto &row : companies.json["items"])
            if (row.value("name", std::string()) == name)
                return row["id"].get<std::int64_t>();
        return 0;
    }
    // The carried charge of a carrier's settlement at `company` left 250 short.
    nlohmann::json carriedAt(std::int64_t company, const std::string &carrierName)
    {
        const std::int64_t haul = seed("carriers", { { { "name", carrierName } } })[0];
        const Reply owed = send("POST", "carrier-charges",
            { { "carrierId", haul }, { "type", "Deduction" }, { "rate", 250 }, { "date", "2026-11-30" } });
        EXPECT_EQ(owed.status, 201) << owed.body;
        const Reply posted = send("POST", "settlements?sendImmediately=0",
            { { "carrierId", haul }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
                { "invoicingCompanyId", company }, { "type", "Carrier" }, { "paycheck", 0 }, { "total", 0 },
                { "carrierCharges", { { { "id", owed.json["id"] } } } } });
        EXPECT_EQ(posted.status, 200) << posted.body;
        const std::int64_t carried = posted.json.value("negativeCarrierChargeId", std::int64_t(0));
        EXPECT_NE(carried, 0) << posted.body;
        return get("carrier-charges/" + std::to_string(carried)).json;
    }
};

TEST_F(BalanceAccount, ACarriedBalanceIsBookedOnItsPayChecksAccount)
{
    const std::int64_t freightLines = companyNamed("Northwind Freight Lines");
    ASSERT_NE(freightLines, 0);
    const Reply providers = get(
        "quickbooks-providers/list", { { "fields", "id,companyId,paycheckAccountId" }, { "limit", "100" } });
    nlohmann::json account;
    for (const auto &row : providers.json["items"])
        if (row.value("companyId", nlohmann::json()) == freightLines)
            account = row.value("paycheckAccountId", nlohmann::json());
    ASSERT_TRUE(account.is_number()) << providers.body;

    const nlohmann::json booked = carriedAt(freightLines, "BA Haul");
    EXPECT_EQ(booked.value("description", std::string()).rfind("Balance of settlement ", 0), 0u)
        << booked.dump();
    EXPECT_EQ(booked.value("accountId", nlohmann::json()), account) << booked.dump();

    // A company with no QuickBooks settings names no account to book it on.
    const std::int64_t other = seed("companies", { { { "name", "BA Lines" } } })[0];
    const nlohmann::json none = carriedAt(other, "BA Other Haul");
    EXPECT_TRUE(none.value("accountId", nlohmann::json()).is_null()) << none.dump();
}

} // namespace
} // namespace localserver::test
