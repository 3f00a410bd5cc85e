/*
 * Tests the driver endpoints of the local server over HTTP by reading, writing and reading back
 * seeded records. The fixture's helpers turn a last name into an id and a path, so the tests name
 * drivers rather than ids, and requests go out either through the inherited get and send or with
 * the bearer credentials of a signed-in user. Several tests change the same drivers and expect
 * seeded values at their start, so they depend on the data being as seeded whenever a test begins.
 * Within a test the order of calls matters, since later checks read what earlier writes left.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class Drivers : public RecordTest
{
protected:
    // Looks the id up through the list endpoint with a filter such as {"lastName":{"$eq":"Lopez"}}
    // and takes the first match, so a last name used here should be unique in its company. The
    // inner double braces matter: with a single pair, nlohmann would build the array
    // ["$eq","Lopez"] instead of an object.
    std::int64_t driverId(const std::string &lastName, bool otherCompany = false)
    {
        const Reply list = get("drivers/list",
            { { "fields", "id" },
                { "search", nlohmann::json { { "lastName", { { "$eq", lastName } } } }.dump() } },
            otherCompany);
        // The status comes first so that items is read only from a 200 reply. ADD_FAILURE is used
        // because a gtest ASSERT cannot return from a function with a value; the test is marked
        // failed but runs on with id 0.
        if (list.status != 200 || list.json["items"].empty()) {
            ADD_FAILURE() << "no driver " << lastName << ": " << list.body;
            return 0;
        }
        return list.json["items"][0]["id"].get<std::int64_t>();
    }
    // Runs a new list request at every call and searches the default company only. Tests that need
    // the path often keep it in a local.
    std::string path(const std::string &lastName) { return "drivers/" + std::to_string(driverId(lastName)); }

    // Reads a driver with the related cards and transponders and the extraData block. Without who
    // the request goes through the inherited get; with it, the same query is sent under that
    // user's token, so the two answers can be compared field by field.
    Reply document(const std::string &lastName, const Credentials *who = nullptr)
    {
        const httplib::Params query = { { "relations", R"({"fuelCards":true,"transponders":true})" },
            { "mergeRelations", "true" }, { "extraData", "true" } };
        if (!who)
            return get(path(lastName), query);
        // This get receives a finished path, so the query is encoded here; the relations value is
        // JSON, whose braces and quotes cannot stand raw in a URL.
        return client().get(
            path(lastName) + "?" + httplib::detail::params_to_query_str(query), TestClient::bearer(*who));
    }

    // Sends a request under the given user's token. When no body is passed, the text {} is sent,
    // for DELETE as well.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &to,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, to, body.dump(), TestClient::bearer(who));
    }

    std::string today()
    {
        const Reply maria = document("Lopez");
        return maria.json["extraData"]["cdlDateExpFromDocs"].get<std::string>();
    }
};

TEST_F(Drivers, DocumentCarriesTruckCoordinatorGroupsCardsAndDocumentDates)
{
    const Reply maria = document("Lopez");
    ASSERT_EQ(maria.status, 200) << maria.body;
    const nlohmann::json &m = maria.json;
    EXPECT_EQ(m["type"], "Company");
    EXPECT_EQ(m["payMethod"], "Miles");
    EXPECT_EQ(m["phoneNumber"], "+17735550142");
    EXPECT_EQ(m["truck"]["unitNumber"], "101");
    EXPECT_EQ(m["truck"]["trailer"]["unitNumber"], "5301");
    EXPECT_EQ(m["coordinator"]["name"], "Cora Coordinator");
    // The vectors are compared in order, so "Regional" has to come first; the next check ties
    // driverGroupId to that first group.
    EXPECT_EQ(values(m["driverGroups"], "name"), (std::vector<std::string> { "Regional", "Over the road" }));
    EXPECT_EQ(m["driverGroupId"], m["driverGroups"][0]["id"]);
    EXPECT_EQ(m["cdlClassifications"], nlohmann::json::array({ "A" }));
    EXPECT_EQ(m["licenseTypes"], nlohmann::json::array({ "H", "N" }));
    EXPECT_EQ(m["stopFeeTypes"], nlohmann::json::array({ 1, 2 }));
    ASSERT_TRUE(m["fuelCards"].is_array());
    EXPECT_FALSE(m["fuelCards"].empty());
    EXPECT_EQ(values(m["transponders"], "transponderNumber"), (std::vector<std::string> { "EZ-000120" }));
    // Her CDL file runs out today, her medical card in 530 days; the MVR counts by its issue date.
    EXPECT_TRUE(m["extraData"]["cdlDateExpFromDocs"].is_string());
    EXPECT_TRUE(m["extraData"]["medicalCardExpDateFromDocs"].is_string());
    EXPECT_TRUE(m["extraData"]["annualMVRIssuedDateFromDocs"].is_string());
    // The key itself must be missing here; a null value would fail this check.
    EXPECT_FALSE(m["extraData"].contains("randomDTIssuedDateFromDocs"));
    EXPECT_EQ(m["extraData"]["hasOwner"], false);
    EXPECT_EQ(m["ssn"], "123-45-6789");

    const Reply aisha = document("Khan");
    EXPECT_EQ(aisha.json["type"], "Owner");
    EXPECT_EQ(aisha.json["extraData"]["hasOwner"], true);
    EXPECT_EQ(aisha.json["fuelCardDeducted"], "Owner");
    // Searches among the card numbers instead of comparing the whole list, so further cards on
    // this driver do not break the test.
    const auto cards = values(aisha.json["fuelCards"], "cardNumber");
    EXPECT_NE(std::find(cards.begin(), cards.end(), "7083-0500-1007"), cards.end());

    const Reply dana = document("Whitfield");
    // Paid by the mile; each of her legs at a flat rate of its own.
    EXPECT_EQ(dana.json["payMethod"], "Miles");
    // The default turns a missing phone into an empty string, which fails the expectation instead
    // of throwing.
    EXPECT_FALSE(dana.json.value("phone", std::string()).empty());
    // She drives truck 104 (NW-1015, NW-1022, NW-1024); Samuel Reed is truck 102's co-driver.
    EXPECT_EQ(dana.json["truck"]["unitNumber"], "104") << dana.body;
    EXPECT_EQ(document("Reed").json["truck"]["unitNumber"], "102");
    EXPECT_TRUE(dana.json["coordinator"].is_null());

    // The flag is needed twice, once for the lookup and once for the read, which is why path()
    // does not serve here.
    EXPECT_EQ(get("drivers/" + std::to_string(driverId("Vega", true)), {}, true).json["firstName"], "Rosa");
    EXPECT_EQ(get("drivers/999999").status, 404);
}

// Search fields that point at a driver show it by "driverFullName"; the
// service composes it from the names, so it follows a renamed driver.
TEST_F(Drivers, ListAnswersTheFullNameUnderBothNames)
{
    const std::string id = std::to_string(driverId("Lopez"));
    // Sends a fresh request at each call, so the same lambda shows the names before and after the
    // rename. It returns a copy of the item, which outlives the local reply.
    const auto read = [&] {
        // The id is held as text for the path and turned back into a number here, because the
        // filter would otherwise carry a quoted string.
        const Reply list = get("drivers/list",
            { { "fields", "id,fullName,driverFullName" },
                { "search", nlohmann::json { { "id", { { "$eq", std::stoll(id) } } } }.dump() } });
        EXPECT_EQ(list.status, 200) << list.body;
        // at() throws on an empty list, so a driver that is not found ends the test instead of
        // reading past the array.
        return list.json["items"].at(0);
    };
    EXPECT_EQ(read()["driverFullName"], "Maria Lopez");
    EXPECT_EQ(read()["fullName"], "Maria Lopez");
    // Only the first name is sent. The last name must stay, which gives "Mary Lopez" below.
    const Reply renamed = send("PUT", "drivers/" + id, { { "firstName", "Mary" } });
    ASSERT_EQ(renamed.status, 200) << renamed.body;
    EXPECT_EQ(read()["driverFullName"], "Mary Lopez");
}

TEST_F(Drivers, CoordinatorSeesNoFinancialDataAndCannotWriteIt)
{
    const Credentials cora = client().signIn("coordinator@northwind.example.com");
    const Reply seen = document("Lopez", &cora);
    ASSERT_EQ(seen.status, 200) << seen.body;
    EXPECT_FALSE(seen.json.contains("ssn"));
    EXPECT_FALSE(seen.json.contains("taxForm"));

    // Mixes a field this user may write with one they may not. The whole request has to be
    // refused, and the city still being "Chicago" shows that no part of it was saved.
    const Reply refused = sendAs(cora, "PUT", path("Lopez"), { { "city", "Cicero" }, { "payValue", 0.9 } });
    EXPECT_EQ(refused.status, 403) << refused.body;
    EXPECT_EQ(document("Lopez").json["city"], "Chicago");

    const Reply saved = sendAs(cora, "PUT", path("Lopez"), { { "city", "Cicero" } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    // The answer to a write has to leave out the hidden fields just as a read does.
    EXPECT_FALSE(saved.json.contains("ssn"));
    const Reply back = document("Lopez");
    EXPECT_EQ(back.json["city"], "Cicero");
    // Read back without the coordinator's token: pay and ssn, which that user did not send, must
    // have survived the save.
    EXPECT_EQ(back.json["payValue"], 0.62);
    EXPECT_EQ(back.json["ssn"], "123-45-6789");

    const Credentials custom = client().signIn("custom@northwind.example.com");
    EXPECT_EQ(sendAs(custom, "PUT", path("Lopez"), { { "city", "Joliet" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "POST", "drivers", { { "firstName", "A" }, { "lastName", "B" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "DELETE", path("Reed")).status, 403);
}

TEST_F(Drivers, WritesCheckEnumerationsAndCodes)
{
    struct Case
    {
        nlohmann::json body;
        int status;
    };
    // Each of the first eight rows has one field to be refused. In the array rows a good entry
    // stands before the bad one, so checking just the first entry would not be enough: in { 1, 5 }
    // the 1 is a value a seeded driver holds, and 5 is what must cause the 400. The accepted row
    // comes last, so the reads after the loop see its values.
    const Case cases[] = {
        { { { "type", "Trucker" } }, 400 },
        { { { "payMethod", "PerMile" } }, 400 },
        { { { "fuelCardDeducted", "Company" } }, 400 },
        { { { "fuelDiscountType", 2 } }, 400 },
        { { { "cdlClassifications", { "A", "D" } } }, 400 },
        { { { "licenseTypes", { "T", "x" } } }, 400 },
        { { { "licenseRestrictions", "B" } }, 400 },
        { { { "stopFeeTypes", { 1, 5 } } }, 400 },
        { { { "type", "Lease" }, { "payMethod", "GuaranteedMiles" }, { "licenseTypes", { "T" } },
              { "licenseRestrictions", { "3", "Z" } }, { "stopFeeTypes", { 9, 6 } } },
            200 },
    };
    for (const Case &c : cases) {
        const Reply reply = send("PUT", path("Reed"), c.body);
        EXPECT_EQ(reply.status, c.status) << c.body.dump() << " " << reply.body;
        if (c.status == 400) {
            // A refusal must also carry a text message, not just the status.
            EXPECT_TRUE(reply.json["message"].is_string()) << reply.body;
        }
    }
    const Reply reed = get(path("Reed"));
    EXPECT_EQ(reed.json["type"], "Lease");
    EXPECT_EQ(reed.json["freezePayable"], true); // kept: left out of every body
    EXPECT_EQ(reed.json["licenseState"], "MO");
}

TEST_F(Drivers, CreateTakesAFreeIdAndHandsOverCardsAndTheTruckCoordinator)
{
    // The id already belongs to a driver, so creation must answer 409 and not overwrite that
    // record.
    const Reply taken = send(
        "POST", "drivers", { { "id", driverId("Lopez") }, { "firstName", "Eve" }, { "lastName", "Stone" } });
    EXPECT_EQ(taken.status, 409) << taken.body;

    const std::int64_t card = get("fuel-cards/list",
        { { "fields", "id" },
            { "search", nlohmann::json { { "cardNumber", { { "$eq", "7083-0500-1009" } } } }.dump() } })
                                  .json["items"][0]["id"];
    // The braces around the card build an array with one object, [{"id":card}]. An empty list is
    // written as json::array(), because plain empty braces would give null.
    const Reply created = send("POST", "drivers",
        { { "id", 4242 }, { "firstName", "Eve" }, { "lastName", "Stone" }, { "type", "Company" },
            { "fuelCards", { { { "id", card } } } }, { "driverGroups", nlohmann::json::array() } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(created.json["id"], 4242);
    // Checked from the card's side, to show that creating the driver also set the link on the
    // card.
    EXPECT_EQ(get("fuel-cards/" + std::to_string(card)).json["driverId"], 4242);

    // Saving Maria without her cards frees them; her new coordinator is her truck's too.
    const std::int64_t grace = get("users/list",
        { { "fields", "id" },
            { "search", nlohmann::json { { "name", { { "$eq", "Grace Kim" } } } }.dump() } })
                                   .json["items"][0]["id"];
    // An empty array clears the links, unlike a field left out of the body, which keeps its value.
    const Reply maria = send("PUT", path("Lopez"),
        { { "fuelCards", nlohmann::json::array() }, { "transponders", nlohmann::json::array() },
            { "dispatcherId", grace } });
    ASSERT_EQ(maria.status, 200) << maria.body;
    const Reply after = document("Lopez");
    EXPECT_TRUE(after.json["fuelCards"].empty()) << after.json["fuelCards"].dump();
    EXPECT_TRUE(after.json["transponders"].empty());
    EXPECT_EQ(after.json["coordinator"]["name"], "Grace Kim");
    EXPECT_EQ(after.json["truck"]["dispatcherId"], grace);

    // Tom Becker's truck has a coordinator other than his: saving him with his own leaves it.
    const Reply tom = document("Becker");
    ASSERT_EQ(tom.status, 200) << tom.body;
    const nlohmann::json truckCoordinator = tom.json["truck"]["dispatcherId"];
    // The two coordinators must differ beforehand. If they were equal, the last check would pass
    // even if the save had copied his coordinator to the truck.
    ASSERT_NE(truckCoordinator, tom.json["dispatcherId"]) << tom.body;
    ASSERT_EQ(send("PUT", path("Becker"), { { "dispatcherId", tom.json["dispatcherId"] } }).status, 200);
    EXPECT_EQ(document("Becker").json["truck"]["dispatcherId"], truckCoordinator);
}

TEST_F(Drivers, ChargeTotalsAndRecurringCharges)
{
    // The apostrophe in this name passes through the search filter, so the lookup also shows that
    // a quote in a value is handled as data.
    const Reply james = get(path("O'Connor") + "/charges/totals");
    ASSERT_EQ(james.status, 200) << james.body;
    EXPECT_EQ(james.json["totalEscrow"], 500.0);
    EXPECT_EQ(james.json["totalAdvance"], 0.0);
    EXPECT_EQ(get(path("Lopez") + "/charges/totals").json["totalAdvance"], 200.0);

    EXPECT_EQ(get(path("Novak") + "/active-recurring-charges-count").json["count"], 1);
    EXPECT_EQ(get(path("Lopez") + "/active-recurring-charges-count").json["count"], 0);
    // An id without a driver must give 404, not a count of 0.
    EXPECT_EQ(get("drivers/0/active-recurring-charges-count").status, 404);
    // The count of 1 read above is what gives the 0 below its meaning: the drop comes from this
    // call.
    const Reply ended = send("POST", path("Novak") + "/recurring-charges/deactivate");
    ASSERT_EQ(ended.status, 200) << ended.body;
    EXPECT_EQ(get(path("Novak") + "/active-recurring-charges-count").json["count"], 0);
}

TEST_F(Drivers, TabsListCountLinkAndUnlink)
{
    const std::string maria = path("Lopez");
    const Reply counters = get(maria + "/counters");
    ASSERT_EQ(counters.status, 200) << counters.body;
    for (const char *key :
        { "files", "comments", "pto", "charges", "recurringCharges", "expressCodes", "fuelCardTransactions",
            "tollTransactions", "settlements", "tickets", "claims", "accidents", "inspections" })
        EXPECT_TRUE(counters.json.contains(key)) << key;
    const std::string filter = nlohmann::json { { "DriverID", { { "$eq", driverId("Lopez") } } } }.dump();
    // Each counter is the size of its tab's list: Maria has settlements, PTO,
    // charges (among them her share of truck 101's maintenance MT-101-7) and tolls.
    for (const auto &[key, tab] : std::initializer_list<std::pair<const char *, const char *>> {
             { "settlements", "settlements" }, { "pto", "pto" }, { "charges", "charges" },
             { "tollTransactions", "tolls" } }) {
        // The limit is set far above the expected number of rows, so that paging does not make the
        // list shorter than its counter.
        const Reply list = get(maria + "/" + tab + "/list", { { "fields", "id" }, { "search", filter }, { "limit", "1000" } });
        ASSERT_EQ(list.status, 200) << tab << " " << list.body;
        // Without this check a counter of 0 and an empty list would agree and prove nothing.
        EXPECT_GT(counters.json[key].get<std::int64_t>(), 0) << key;
        EXPECT_EQ(std::size_t(counters.json[key].get<std::int64_t>()), list.json["items"].size()) << key;
    }
    // Taken before the toll is moved, as the base for the held + 1 check below.
    const std::size_t held
        = get(maria + "/tolls/list", { { "fields", "id,amount" }, { "search", filter } }).json["items"].size();

    const Reply jamesTolls = get(path("O'Connor") + "/tolls/list", { { "fields", "id" } });
    ASSERT_FALSE(jamesTolls.json["items"].empty()) << jamesTolls.body;
    const std::string jamesToll = std::to_string(jamesTolls.json["items"][0]["id"].get<std::int64_t>());
    EXPECT_EQ(send("DELETE", maria + "/tolls/" + jamesToll).status, 404); // another's
    // A toll that another driver holds cannot be linked. It must first be unlinked through its
    // holder, which is why the DELETE below comes before the POST that succeeds.
    EXPECT_EQ(send("POST", maria + "/tolls/" + jamesToll).status, 404);
    EXPECT_EQ(send("DELETE", path("O'Connor") + "/tolls/" + jamesToll).status, 200);
    EXPECT_EQ(send("POST", maria + "/tolls/" + jamesToll).status, 200);
    EXPECT_EQ(get(maria + "/tolls/list", { { "fields", "id" } }).json["items"].size(), held + 1);
    EXPECT_EQ(send("POST", maria + "/tolls/999999").status, 404);

    const Reply transactions = get(maria + "/fuel-card-transactions/list", { { "fields", "id" } });
    ASSERT_FALSE(transactions.json["items"].empty()) << transactions.body;
    const std::string transaction = std::to_string(transactions.json["items"][0]["id"].get<std::int64_t>());
    // Unlinks through the transaction's own route, not the driver's. The record has to remain
    // readable, with a null driverId.
    EXPECT_EQ(send("DELETE", "fuel-card-transactions/" + transaction + "/driver").status, 200);
    EXPECT_TRUE(get("fuel-card-transactions/" + transaction).json["driverId"].is_null());
}

TEST_F(Drivers, SettlementDeleteNeedsItsRightAndFreesItsCharges)
{
    const std::string maria = path("Lopez");
    const Reply settlements = get(maria + "/settlements/list", { { "fields", "id" } });
    ASSERT_EQ(settlements.json["items"].size(), 2u) << settlements.body;
    const std::int64_t settlement = settlements.json["items"][0]["id"];
    // A charge the settlement took, as its post books it.
    const std::int64_t charge = storeAsService(maria + "/charges",
        { { { "type", "Deduction" }, { "date", "2026-01-05" }, { "rate", 40 },
            { "settlementID", settlement } } })[0];

    const Credentials cora = client().signIn("coordinator@northwind.example.com");
    // Tried while the settlement still exists, so the 403 can only concern the user's rights. The
    // 200 that follows also shows that the refused call deleted nothing.
    EXPECT_EQ(sendAs(cora, "DELETE", "settlements/" + std::to_string(settlement)).status, 403);
    EXPECT_EQ(send("DELETE", "settlements/" + std::to_string(settlement)).status, 200);
    EXPECT_EQ(get("settlements/" + std::to_string(settlement)).status, 404);
    // The charge must outlive its settlement and lose just the link to it.
    const Reply freed = get(maria + "/charges/" + std::to_string(charge));
    EXPECT_TRUE(freed.json["settlementID"].is_null()) << freed.body;
    EXPECT_EQ(send("DELETE", "settlements/999999").status, 404);
}

} // namespace
} // namespace localserver::test
