/*
 * Checks accidents and claims through their routes: which values and referenced records are taken,
 * who may write, what lists and counters show, and how an accident and a claim are linked.
 * Vendors, locations, drivers and equipment are put in place with seed, while accidents and claims
 * are posted so that their checks run. Ids returned by one call form the paths and keys of the
 * next, so supporting records have to exist before the record that names them. Several refused
 * writes are followed by a read that shows the stored value unchanged.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Accidents and claims: their keys and amounts are checked, and writing them
// takes the add and edit rights of each.
class SafetyRecords : public RecordTest
{
protected:
    // Sends as the given user, where send speaks for the fixture's own; the rights test needs both
    // to compare the answers for one record.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
};

// A body that a POST to the path must answer with 400 and a message. The path is a bare pointer,
// so it has to be a string literal or outlive the case.
struct Refused
{
    const char *path;
    nlohmann::json body;
};

TEST_F(SafetyRecords, KeysAndAmountsAreChecked)
{
    // Amounts must be JSON numbers: "12" is refused although it reads as one, just as "a lot" is.
    // With one field per body, the 400 can't come from another field.
    const Refused cases[] = { { "accidents", { { "status", "Closed" } } },
        { "accidents", { { "damagesCost", -1 } } }, { "accidents", { { "damagesCost", "a lot" } } },
        { "claims", { { "status", "Done" } } }, { "claims", { { "type", "Fire" } } },
        { "claims", { { "amountClaimed", -0.5 } } }, { "claims", { { "amount", "12" } } } };
    for (const Refused &c : cases) {
        const Reply reply = send("POST", c.path, c.body);
        EXPECT_EQ(reply.status, 400) << c.path << " " << c.body.dump() << " " << reply.body;
        EXPECT_FALSE(reply.message().empty()) << c.body.dump();
    }
    // The accident below refers to these two, and such keys are looked up, so real records are
    // needed. at(0) throws if nothing was stored, which ends the test before an invalid id is
    // used.
    const std::int64_t vendor = seed("vendors", { { { "name", "SR CLINIC" } } }).at(0);
    const std::int64_t place = seed("locations", { { { "name", "SR YARD" } } }).at(0);
    // Zero is the lowest damage cost that passes, next to the -1 refused above.
    const Reply accident = send("POST", "accidents",
        { { "status", "Pending" }, { "damagesCost", 0 }, { "pada", true }, { "padaCompanyId", vendor },
            { "towingLocationId", place }, { "description", "Backed into a post" } });
    // Either success code will do, but the test must stop on a failure because the path below is
    // built from the answered id.
    ASSERT_TRUE(accident.status == 200 || accident.status == 201) << accident.body;
    const std::string path = "accidents/" + std::to_string(accident.json.value("id", 0));
    EXPECT_EQ(get(path).json["padaCompanyId"], vendor);
    EXPECT_EQ(send("PUT", path, { { "status", "Open?" } }).status, 400);
    // The refused change must leave the status as it was created.
    EXPECT_EQ(get(path).json["status"], "Pending");

    // For a claim the key is "Close", and a fractional amount is accepted as long as it is a
    // number.
    const Reply claim = send("POST", "claims",
        { { "status", "Close" }, { "type", "PhysicalDamage" }, { "amount", 1200.5 }, { "towing", true },
            { "towingCompanyId", 5 }, { "coordinatorId", 2 } });
    ASSERT_TRUE(claim.status == 200 || claim.status == 201) << claim.body;
    EXPECT_EQ(get("claims/" + std::to_string(claim.json.value("id", 0))).json["towingCompanyId"], 5);
}

// The claimant and PADA facility of an accident are vendors, its two places
// locations, all of the company; 0 and null name none.
TEST_F(SafetyRecords, AccidentRecordsAreChecked)
{
    const std::int64_t vendor = seed("vendors", { { { "name", "SR VENDOR" } } }).at(0);
    const std::int64_t place = seed("locations", { { { "name", "SR PLACE" } } }).at(0);
    // This vendor exists, but in another company, so it separates "no such record" from "not a
    // record of ours"; both must be refused.
    const std::int64_t foreignVendor = seed("vendors", { { { "name", "SR FOREIGN" } } }, true).at(0);
    // taken tells whether the POST must succeed. Adding 100000 to a fresh id gives one that no
    // record is expected to have, for example 100012 from 12. Zero passes as "none", but -1
    // doesn't, so the rule isn't simply "not positive means none".
    const struct
    {
        const char *member;
        nlohmann::json value;
        bool taken;
    } cases[] = { { "claimantId", vendor, true }, { "padaCompanyId", vendor, true },
        { "locationId", place, true }, { "towingLocationId", place, true }, { "claimantId", 0, true },
        { "padaCompanyId", nullptr, true }, { "claimantId", place + 100000, false },
        { "padaCompanyId", foreignVendor, false }, { "locationId", vendor + 100000, false },
        { "towingLocationId", "the yard", false }, { "claimantId", -1, false } };
    for (const auto &c : cases) {
        const Reply reply = send("POST", "accidents", { { c.member, c.value } });
        // Compares success with the expectation in both directions. A refusal must then be exactly
        // 400, so a 404 or a server error for an unknown key fails as well.
        EXPECT_EQ(reply.status == 200 || reply.status == 201, c.taken)
            << c.member << " " << c.value.dump() << " " << reply.body;
        if (!c.taken) {
            EXPECT_EQ(reply.status, 400) << c.member;
            EXPECT_FALSE(reply.message().empty()) << c.member;
        }
    }
    // An accident can be created from an empty object. Its towing location starts out unset, which
    // lets the last check see whether the refused key was stored.
    const std::string accident
        = std::to_string(send("POST", "accidents", nlohmann::json::object()).json.value("id", 0));
    EXPECT_EQ(send("PUT", "accidents/" + accident, { { "towingLocationId", vendor + 100000 } }).status, 400);
    EXPECT_TRUE(get("accidents/" + accident).json["towingLocationId"].is_null());
}

// A claim's driver charges: listed under the claim, counted on it and in
// its extra data; its driver tells whether an owner is paid.
TEST_F(SafetyRecords, ClaimChargesAndDriver)
{
    const std::int64_t owner = seed("vendors", { { { "name", "SR OWNER LLC" } } }).at(0);
    // payToOwnerId is what makes the claim's driver report hasOwner below, so the owner has to be
    // seeded before the driver.
    const std::int64_t driver
        = seed("drivers", { { { "firstName", "Sr" }, { "lastName", "Owned" }, { "payToOwnerId", owner } } })
              .at(0);
    const Reply claim = send("POST", "claims", { { "driverId", driver }, { "type", "Cargo" } });
    ASSERT_TRUE(claim.status == 200 || claim.status == 201) << claim.body;
    const std::string id = std::to_string(claim.json.value("id", 0));
    const std::string charges = "drivers/" + std::to_string(driver) + "/charges";
    // Both charges name the claim. They share a description, so the check on the first listed row
    // holds in whichever order the two come.
    for (double rate : { 120.0, 80.0 })
        ASSERT_LT(send("POST", charges,
                      { { "type", "Deduction" }, { "date", "2026-12-01" }, { "rate", rate },
                          { "claimId", claim.json.value("id", 0) }, { "description", "Claim share" } })
                      .status,
            300);
    // A charge of the same driver without a claim. The driver now has three and the claim two, so
    // a count taken by driver instead of by claim would show 3.
    ASSERT_LT(
        send("POST", charges, { { "type", "Deduction" }, { "date", "2026-12-02" }, { "rate", 5 } }).status,
        300);

    // relations is a query parameter holding JSON text, hence the escaped quotes. It asks for an
    // order too, though the claim was created without one, and the read must still succeed.
    const Reply record = get("claims/" + id,
        { { "relations", "{\"driver\":true,\"order\":true}" }, { "mergeRelations", "true" },
            { "extraData", "true" } });
    ASSERT_EQ(record.status, 200) << record.body;
    EXPECT_EQ(record.json["extraData"]["countCharges"], 2);
    EXPECT_EQ(record.json["driver"]["extraData"]["hasOwner"], true);
    // The extra data has to be asked for; a plain read leaves it out.
    EXPECT_FALSE(get("claims/" + id).json.contains("extraData"));

    const Reply list = get("claims/" + id + "/driver-charges/list",
        { { "fields", "id,date,type,invoicingCompany,expenseAccount,rate,description" } });
    ASSERT_EQ(list.status, 200) << list.body;
    ASSERT_EQ(list.json["items"].size(), 2u);
    EXPECT_EQ(list.json["items"][0]["description"], "Claim share");
    const Reply counters = get("claims/" + id + "/counters");
    EXPECT_EQ(counters.json["charges"], 2);
    // Tabs without records must answer 0 and not be left out.
    for (const char *tab : { "files", "comments", "accidents", "photos", "contacts" })
        EXPECT_EQ(counters.json[tab], 0) << tab << " " << counters.body;
    // Naming tabs narrows the answer: contacts is returned even at 0, while files, which wasn't
    // named, is missing.
    const Reply some = get("claims/" + id + "/counters", { { "tabs", "charges,contacts" } });
    EXPECT_EQ(some.json["charges"], 2);
    EXPECT_EQ(some.json["contacts"], 0);
    EXPECT_FALSE(some.json.contains("files"));
    // An unknown claim and a claim seen from another company both answer 404, not an empty list.
    // The empty braces pass no query parameters and serve to reach the company switch.
    EXPECT_EQ(get("claims/999999/driver-charges/list").status, 404);
    EXPECT_EQ(get("claims/" + id + "/driver-charges/list", {}, true).status, 404);
}

// The tabs of a truck name its claims' and accidents' equipment by unit number.
TEST_F(SafetyRecords, EquipmentByUnitNumber)
{
    // The unit numbers are new, so each list below must hold exactly the one record made in the
    // loop.
    const std::int64_t truck = seed("trucks", { { { "unitNumber", "SR-T1" } } }).at(0);
    const std::int64_t trailer = seed("trailers", { { { "unitNumber", "SR-TR1" } } }).at(0);
    for (const char *path : { "claims", "accidents" }) {
        // The body carries ids alone; the names in the list have to be looked up from the truck
        // and the trailer.
        ASSERT_LT(send("POST", path, { { "truckId", truck }, { "trailerId", trailer } }).status, 300) << path;
        const Reply list = get("trucks/" + std::to_string(truck) + "/" + path + "/list",
            { { "fields", "id,truckName,trailerName" } });
        ASSERT_EQ(list.status, 200) << path << " " << list.body;
        ASSERT_EQ(list.json["items"].size(), 1u) << path;
        EXPECT_EQ(list.json["items"][0]["truckName"], "SR-T1") << path;
        EXPECT_EQ(list.json["items"][0]["trailerName"], "SR-TR1") << path;
    }
}

TEST_F(SafetyRecords, WritingTakesTheRights)
{
    const Credentials custom = client().signIn("custom@northwind.example.com");
    // Without a token the answers below would tell about the failed sign-in and not about the
    // rights.
    ASSERT_FALSE(custom.accessToken.empty());
    EXPECT_EQ(sendAs(custom, "POST", "accidents", { { "status", "Open" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "POST", "claims", { { "status", "Open" } }).status, 403);
    // Both records are made by the fixture's user, so the refused changes aim at records that
    // exist.
    const std::string accident
        = std::to_string(send("POST", "accidents", nlohmann::json::object()).json.value("id", 0));
    const std::string claim
        = std::to_string(send("POST", "claims", nlohmann::json::object()).json.value("id", 0));
    EXPECT_EQ(sendAs(custom, "PUT", "accidents/" + accident, { { "caseNumber", "X" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "PUT", "claims/" + claim, { { "caseNumber", "X" } }).status, 403);
    // The same change to the same claim passes for the fixture's user, which leaves the rights as
    // the reason for the 403.
    EXPECT_EQ(send("PUT", "claims/" + claim, { { "caseNumber", "X" } }).status, 200);
}

TEST_F(SafetyRecords, OneLinkFromEitherSide)
{
    // Creates an empty record and returns its id as text, ready for a path; other = true creates
    // it in another company.
    const auto made = [&](const char *path, bool other = false) {
        return std::to_string(send("POST", path, nlohmann::json::object(), other).json.value("id", 0));
    };
    const std::string accident = made("accidents");
    const std::string claim = made("claims");
    // These two values come back in the accident's list under other names, as claimType and
    // descriptionShort, so they have to be set before that list is read.
    ASSERT_NE(
        send("PUT", "claims/" + claim, { { "type", "Liability" }, { "description", "Fence" } }).status, 0);
    const std::string fromAccident = "accidents/" + accident + "/claims/";
    const std::string fromClaim = "claims/" + claim + "/accidents/";

    // The same pair is linked from both ends. The second request succeeds without adding a link,
    // so both counters stay at 1.
    EXPECT_EQ(send("POST", fromAccident + claim, nlohmann::json::object()).status, 200);
    EXPECT_EQ(send("POST", fromClaim + accident, nlohmann::json::object()).status, 200);
    EXPECT_EQ(get("accidents/" + accident + "/counters").json["claims"], 1);
    EXPECT_EQ(get("claims/" + claim + "/counters").json["accidents"], 1);
    const auto claims
        = get(fromAccident + "list", { { "fields", "id,claimType,descriptionShort" } }).json["items"];
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["claimType"], "Liability");
    EXPECT_EQ(claims[0]["descriptionShort"], "Fence");
    EXPECT_EQ(get(fromClaim + "list").json["items"].size(), 1u);

    // Another company's record, or none, is not found; the links stay reachable by their records only.
    const std::string foreign = made("claims", true);
    // A claim of another company answers exactly like an id that doesn't exist, so the reply
    // doesn't reveal that it is there.
    EXPECT_EQ(send("POST", fromAccident + foreign, nlohmann::json::object()).status, 404);
    EXPECT_EQ(send("POST", fromAccident + "999999", nlohmann::json::object()).status, 404);
    EXPECT_EQ(get("claim-accident-links/list").status, 404);

    // Unlinking from the claim's side must clear the accident's side as well. Had the two requests
    // above stored two links, one would still be counted here.
    EXPECT_EQ(send("DELETE", fromClaim + accident).status, 200);
    EXPECT_EQ(get("accidents/" + accident + "/counters").json["claims"], 0);
    EXPECT_EQ(get(fromAccident + "list").json["items"].size(), 0u);
}

} // namespace
} // namespace localserver::test
