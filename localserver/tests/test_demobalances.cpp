// The balances the demo's settlements carry are the post's: a settlement
// below 0 links one deduction of its payee for exactly what it owes, dated
// the day after its cutoff and named after it; one of 0 or more carries none.
#include "RecordTest.h"

#include "util/DateTimeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace localserver::test {
namespace {

// Reads the demo's settlements through the server's own endpoints and checks each one against the
// charges that point back to it. The helpers turn JSON into plain values: ids as integers with 0
// for none, money as whole cents, dates as text. The test walks both companies, picks the payee's
// charge list for each settlement, then compares the link in both directions and the booked charge
// field by field. The ids found below zero are gathered on the way and looked up at the end.
class DemoBalances : public RecordTest
{
protected:
    nlohmann::json items(const std::string &path, const nlohmann::json &search, bool otherCompany)
    {
        httplib::Params query { { "limit", "0" } };
        if (!search.is_null())
            query.emplace("search", search.dump());
        const Reply r = get(path, query, otherCompany);
        EXPECT_EQ(r.status, 200) << path << ": " << r.body.substr(0, 300);
        // A failed request has already failed the test; the empty array just lets callers loop on
        // without reading a bad reply.
        return r.status == 200 ? r.json["items"] : nlohmann::json::array();
    }

    // Takes an id sent as a number or as text. A missing or null member gives 0, which callers
    // read as "no such link".
    static std::int64_t key(const nlohmann::json &record, const char *member)
    {
        const auto it = record.find(member);
        if (it == record.end() || it->is_null())
            return 0;
        return it->is_string() ? std::atoll(it->get<std::string>().c_str()) : it->get<std::int64_t>();
    }

    // Rounds, since a double may fall just under the cent: 19.99 * 100 is 1998.999..., which
    // truncation would make 1998. A missing amount counts as 0.
    static long long cents(const nlohmann::json &record, const char *member)
    {
        const auto it = record.find(member);
        return it != record.end() && it->is_number() ? std::llround(it->get<double>() * 100) : 0;
    }

    // Needs text that starts YYYY-MM-DD; what follows is ignored. Counting in days carries over
    // month ends: 2027-02-28 gives 2027-03-01.
    static std::string dayAfter(const std::string &date)
    {
        return datetime::civilFromDays(datetime::daysFromCivil(std::stoi(date.substr(0, 4)),
                                           unsigned(std::stoi(date.substr(5, 2))), unsigned(std::stoi(date.substr(8, 2))))
            + 1);
    }

    // The newest settlement whose `field` names the record of `path` with this name.
    std::int64_t latestOf(const char *field, const std::string &path, const char *nameField, const std::string &name)
    {
        const nlohmann::json found = items(path + "/list", { { nameField, { { "$eq", name } } } }, false);
        if (found.empty())
            return 0;
        std::int64_t latest = 0;
        // Newest means the highest id, not the latest date.
        for (const auto &s : items("settlements/list", { { field, { { "$eq", key(found[0], "id") } } } }, false))
            latest = std::max(latest, key(s, "id"));
        return latest;
    }
};

TEST_F(DemoBalances, EverySettlementBelowZeroCarriesItsBalanceAsThePostBooksIt)
{
    std::set<std::int64_t> inDebt;
    for (const bool otherCompany : { false, true }) {
        for (const nlohmann::json &listed : items("settlements/list", nullptr, otherCompany)) {
            const std::int64_t id = key(listed, "id");
            const Reply read = get("settlements/" + std::to_string(id), {}, otherCompany);
            ASSERT_EQ(read.status, 200) << read.body.substr(0, 300);
            const nlohmann::json &s = read.json;
            SCOPED_TRACE("settlement " + std::to_string(id));
            const std::int64_t driver = key(s, "driverId"), carrier = key(s, "carrierId"),
                               user = key(s, "UserID");
            // Where the payee's charges are, and the settlement's link to its balance.
            std::string charges;
            const char *link = nullptr;
            nlohmann::json search = { { "negativeSettlementId", { { "$eq", id } } } };
            if (driver) {
                charges = "drivers/" + std::to_string(driver) + "/charges";
                link = "negativeDriverChargeId";
            } else if (carrier) {
                charges = "carrier-charges";
                link = "negativeCarrierChargeId";
                // Carrier charges share one list, so the payee goes into the search; for drivers
                // and users the path already names it.
                search["carrierId"] = { { "$eq", carrier } };
            } else if (user) {
                charges = "users/" + std::to_string(user) + "/charges";
                link = "negativeUserChargeId";
            }
            // Must come before the link is used below, as key() needs a real member name.
            ASSERT_NE(link, nullptr) << "every demo settlement names its payee: " << s.dump();
            const nlohmann::json carried = items(charges + "/list", search, otherCompany);
            if (cents(s, "total") >= 0) {
                EXPECT_EQ(key(s, link), 0) << s.dump();
                EXPECT_TRUE(carried.empty()) << carried.dump();
                continue;
            }
            inDebt.insert(id);
            // Catches a balance booked twice, and guards carried[0] below.
            ASSERT_EQ(carried.size(), 1u) << carried.dump();
            const std::int64_t charge = key(carried[0], "id");
            EXPECT_EQ(key(s, link), charge);
            const Reply booked = get(charges + "/" + std::to_string(charge), {}, otherCompany);
            ASSERT_EQ(booked.status, 200) << booked.body;
            const nlohmann::json &c = booked.json;
            EXPECT_EQ(c.value("type", std::string()), "Deduction");
            // The deduction is positive: a total of -125.50 needs a rate of 125.50.
            EXPECT_EQ(cents(c, "rate"), -cents(s, "total"));
            EXPECT_EQ(c.value("description", std::string()), "Balance of settlement " + std::to_string(id));
            EXPECT_EQ(c.value("date", std::string()).substr(0, 10),
                dayAfter(s.value("cutoffDate", std::string())));
            EXPECT_EQ(key(c, "companyId"), key(s, "invoicingCompanyId"));
            if (driver) {
                EXPECT_EQ(c.value("ownerCharge", false), s.value("type", std::string()) == "Owner");
            }
        }
    }
    // Among them Grace Kim's latest settlement and Red River Carriers'.
    EXPECT_EQ(inDebt.count(latestOf("UserID", "users", "name", "Grace Kim")), 1u);
    // Without these two lookups the test would also pass if no settlement were below zero.
    EXPECT_EQ(inDebt.count(latestOf("carrierId", "carriers", "name", "Red River Carriers")), 1u);
}

} // namespace
} // namespace localserver::test
