#include "PdfText.h"
#include "RecordTest.h"

#include <set>

namespace localserver::test {
namespace {

// Every paper and list of a driver pay run, read as each demo user type
// that may run it: the run's list of drivers, each driver's prepared legs,
// the preview of each payee's statement and the statements of the drivers'
// stored settlements. Whatever GET drivers/:id leaves out for the user
// (pay methods, pay values, whom the pay goes to) is left out of each of
// them, and the figures no read right guards (each leg's gross pay and
// paycheck, the totals) are the administrator's. Demo records: the demo
// sign-ins of Northwind and the drivers its run lists on 2027-01-02.
class RunMasks : public RecordTest
{
protected:
    Reply as(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nullptr)
    {
        return client().send(
            method, path, body.is_null() ? std::string() : body.dump(), TestClient::bearer(who));
    }

    // The papers of the run as `who` gets them: by driver, the preview of
    // the driver's and the owner's statement and each stored settlement's.
    std::map<std::string, std::string> papers(const Credentials &who, const std::set<std::int64_t> &drivers)
    {
        std::map<std::string, std::string> out;
        for (const std::int64_t driver : drivers)
            for (const bool owner : { false, true }) {
                const Reply pdf = as(who, "POST", "settlements/preview?type=0",
                    { { "driverId", driver }, { "invoicingCompanyId", company() }, { "isOwner", owner },
                        { "cutoffDate", "2027-01-02" }, { "settlementDate", "2027-01-02" } });
                EXPECT_EQ(pdf.status, 200) << pdf.body;
                out["preview of driver " + std::to_string(driver) + (owner ? " (owner)" : "")]
                    = pdfText(pdf.body);
            }
        const Reply stored = get("settlements/list", { { "fields", "id,driverId" }, { "limit", "0" } });
        for (const auto &s : stored.json["items"]) {
            const nlohmann::json of = s.value("driverId", nlohmann::json());
            const std::int64_t driver = of.is_number()             ? of.get<std::int64_t>()
                : of.is_string() && !of.get<std::string>().empty() ? std::stoll(of.get<std::string>())
                                                                   : 0;
            if (!drivers.count(driver))
                continue;
            const std::string id = std::to_string(s["id"].get<std::int64_t>());
            const Reply pdf = as(who, "GET", "settlements/" + id + "/file");
            EXPECT_EQ(pdf.status, 200) << pdf.body;
            out["settlement " + id] = pdfText(pdf.body);
        }
        return out;
    }
};

// The section of a statement from `heading` to the next blank-separated
// heading: its totals.
std::string totalsOf(const std::string &text)
{
    const std::size_t from = text.find("Totals");
    return from == std::string::npos ? std::string() : flatText(text.substr(from));
}

TEST_F(RunMasks, EveryPaperAndListOfARunLeavesOutWhatItsReaderMayNotRead)
{
    const char *const users[] = { "custom@northwind.example.com", "coordinator@northwind.example.com",
        "safety@northwind.example.com", "accounting@northwind.example.com", "trial@northwind.example.com",
        "shop@northwind.example.com", "manager@northwind.example.com", "dataentry@northwind.example.com",
        "admin@northwind.example.com" };
    const std::string list
        = "settlements/driver-list?cutoffDate=2027-01-02&invoicingCompanyId=" + std::to_string(company());
    const Reply listed = get(list);
    ASSERT_EQ(listed.status, 200) << listed.body;
    std::set<std::int64_t> drivers;
    for (const auto &row : listed.json)
        drivers.insert(row["id"].get<std::int64_t>());
    ASSERT_FALSE(drivers.empty());

    // What the administrator reads of each driver, and the texts that tell
    // a guarded field on a paper: the names of the vendors the pay goes to
    // and of the pay methods.
    std::map<std::int64_t, nlohmann::json> whole;
    std::map<std::string, std::string> texts; // text -> field it tells
    for (const std::int64_t driver : drivers) {
        whole[driver] = get("drivers/" + std::to_string(driver)).json;
        for (const char *field : { "payToId", "payToOwnerId" })
            if (const nlohmann::json vendor = whole[driver].value(field, nlohmann::json());
                vendor.is_number() && vendor.get<std::int64_t>())
                texts[get("vendors/" + vendor.dump()).json.value("name", std::string())] = field;
    }
    const std::map<std::string, nlohmann::json> adminLegs = [&] {
        std::map<std::string, nlohmann::json> legs;
        for (const std::int64_t driver : drivers)
            legs[std::to_string(driver)] = send("POST",
                "settlements/" + std::to_string(driver) + "/driver-prepare-movements",
                { { "settlementCompanyId", company() },
                    { "cutoffDate",
                        "2027-01-02" } }).json;
        return legs;
    }();
    const auto adminPapers = papers(admin, drivers);

    std::size_t runners = 0;
    for (const char *email : users) {
        SCOPED_TRACE(email);
        const Credentials who = client().signIn(email);
        ASSERT_FALSE(who.accessToken.empty());
        const Reply rows = as(who, "GET", list);
        if (rows.status == 403)
            continue; // not one who runs pay
        ASSERT_EQ(rows.status, 200) << rows.body;
        ++runners;
        // The driver fields GET drivers/:id leaves out for this user.
        std::set<std::string> guarded;
        for (const std::int64_t driver : drivers) {
            const Reply own = as(who, "GET", "drivers/" + std::to_string(driver));
            ASSERT_EQ(own.status, 200) << own.body;
            for (const auto &[key, value] : whole[driver].items())
                if (!own.json.contains(key))
                    guarded.insert(key);
        }
        const bool readsPayTo = !guarded.count("payToId") && !guarded.count("payToOwnerId");
        for (const auto &row : rows.json) {
            for (const std::string &key : guarded)
                EXPECT_FALSE(row.contains(key)) << key << " in the run's list: " << row.dump();
            if (!readsPayTo) {
                EXPECT_FALSE(row.contains("payTo")) << row.dump();
            }
        }
        // The legs: their pay method and values as GET drivers/:id does;
        // their gross pay and paycheck as the administrator's.
        for (const std::int64_t driver : drivers) {
            const std::string id = std::to_string(driver);
            const Reply legs = as(who, "POST", "settlements/" + id + "/driver-prepare-movements",
                { { "settlementCompanyId", company() }, { "cutoffDate", "2027-01-02" } });
            ASSERT_EQ(legs.status, 200) << legs.body;
            const nlohmann::json &whole = adminLegs.at(id)["movements"];
            ASSERT_EQ(legs.json["movements"].size(), whole.size());
            for (std::size_t i = 0; i < whole.size(); ++i) {
                const nlohmann::json &leg = legs.json["movements"][i];
                for (const char *copy : { "driverPayMethod", "driverPayValue", "driverPayValue2" })
                    EXPECT_EQ(leg.contains(copy),
                        !guarded.count(copy == std::string("driverPayMethod") ? "payMethod"
                                : copy == std::string("driverPayValue")       ? "payValue"
                                                                              : "payValue2"))
                        << copy << " of driver " << id << ": " << leg.dump();
                for (const char *figure : { "grossPay", "payUnit", "paycheck" })
                    EXPECT_EQ(leg.value(figure, nlohmann::json()), whole[i].value(figure, nlohmann::json()))
                        << figure << " of driver " << id << "'s leg "
                        << leg.value("movementId", nlohmann::json()).dump();
            }
            EXPECT_EQ(legs.json["total"], adminLegs.at(id)["total"]) << id;
            EXPECT_EQ(legs.json["paysOwner"], adminLegs.at(id)["paysOwner"]) << id;
        }
        // The papers: no vendor the pay goes to and no pay method for who
        // may not read them, and the administrator's totals.
        const auto own = papers(who, drivers);
        ASSERT_EQ(own.size(), adminPapers.size());
        for (const auto &[paper, text] : own) {
            const std::string flat = flatText(text);
            for (const auto &[shown, field] : texts)
                if (guarded.count(field)) {
                    EXPECT_EQ(flat.find(shown), std::string::npos) << shown << " on the " << paper << ":\n"
                                                                   << text;
                }
            if (guarded.count("payMethod")) {
                EXPECT_EQ(flat.find("Pay Method"), std::string::npos) << paper << ":\n" << text;
            }
            EXPECT_EQ(totalsOf(text), totalsOf(adminPapers.at(paper))) << paper;
        }
    }
    EXPECT_GE(runners, 2u) << "the administrator and at least one user without the drivers' financial right";
}

} // namespace
} // namespace localserver::test
