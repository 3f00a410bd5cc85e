/*
 * Drives the carrier endpoints over HTTP the way a client does, and checks the status, the message
 * and what a later read gives back. Carriers are found by name first, and the id found is built
 * into the path the other calls use. Tests of refusals read the record again afterwards where they
 * must show that nothing was stored. The literal counts, such as three settlements and two
 * contacts, hold for the demo data as seeded: a test here deletes a settlement and expects two, so
 * another test's changes must not be visible.
 */
#include "RecordTest.h"

#include <map>

namespace localserver::test {
namespace {

// The carrier record with its contacts, insurance policies, charges and
// settlements.
class Carriers : public RecordTest
{
protected:
    // Matches the name exactly on the client side over one page of 500 rows, so a carrier beyond
    // that page would not be found. With otherCompany set, the list is read as the other company,
    // and the same name may then give no match.
    std::int64_t carrierId(const std::string &name, bool otherCompany = false)
    {
        const Reply list
            = get("carriers/list", { { "limit", "500" }, { "fields", "id,name" } }, otherCompany);
        // The null default lets a row without a name compare unequal to the text instead of
        // throwing.
        for (const auto &item : list.json["items"])
            if (item.value("name", nlohmann::json()) == name)
                return item["id"].get<std::int64_t>();
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // recorded and the test goes on with id 0.
        ADD_FAILURE() << "no carrier " << name;
        return 0;
    }
    std::string carrier(const std::string &name) { return "carriers/" + std::to_string(carrierId(name)); }

    // Signs the request with the token of the given user, for checks of rights. The body defaults
    // to an empty object, so a GET or DELETE sent without one still passes "{}" to the client.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
    // A query given by the caller replaces the default as a whole: a test that passes its own
    // fields loses the limit of 100 unless it names a limit too. The status check doesn't stop the
    // test, because the function returns a value.
    nlohmann::json items(const std::string &path, const httplib::Params &query = { { "limit", "100" } })
    {
        const Reply reply = get(path, query);
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        return reply.json["items"];
    }
};

TEST_F(Carriers, DemoRecordWithItsTabs)
{
    const std::string red = carrier("Red River Carriers");
    const Reply record = get(red);
    ASSERT_EQ(record.status, 200) << record.body;
    EXPECT_EQ(record.json["safetyRating"], "Satisfactory");
    EXPECT_EQ(record.json["macropointId"], "MP-RRC-0042");
    EXPECT_EQ(record.json["daysToPay"], 30);
    EXPECT_EQ(record.json["monitorIns"], true);

    // Without a tabs parameter the reply holds the counts of the tabs. The loop looks at the six
    // named here, so a further tab in the reply would not fail it.
    const Reply all = get(red + "/counters");
    ASSERT_EQ(all.status, 200) << all.body;
    const nlohmann::json six = { { "files", 1 }, { "contacts", 2 }, { "insurance", 2 }, { "charges", 9 },
        { "settlements", 3 }, { "comments", 2 } };
    for (const auto &[tab, count] : six.items())
        EXPECT_EQ(all.json[tab], count) << tab;
    // Compares the whole object: naming one tab must leave the others out of the reply, not just
    // give the right number for that one.
    EXPECT_EQ(get(red + "/counters", { { "tabs", "charges" } }).json, (nlohmann::json { { "charges", 9 } }));
    // A tab without entries must count 0, not be null or absent, since either of those would
    // differ from 0.
    const Reply prairie = get(carrier("Prairie Wind Transport") + "/counters");
    EXPECT_EQ(prairie.json["settlements"], 0);
    EXPECT_EQ(prairie.json["contacts"], 0);

    // Descending ids put the newest settlement at index 0 and the oldest at index 2. The checks
    // below, and the pick of the one with two files at index 1, rely on that order.
    const auto settlements = items(red + "/settlements/list",
        { { "fields", "id,date,cutoffDate,emailSentDate,total,invoicingCompanyId" },
            { "sort", "id||DESC" } });
    ASSERT_EQ(settlements.size(), 3u);
    EXPECT_FALSE(settlements[2]["emailSentDate"].is_null());
    EXPECT_TRUE(settlements[0]["invoicingCompanyId"].is_number_integer());

    // The settlement with two files lists them plainly, and gives their bytes.
    const std::string second = "settlements/" + std::to_string(settlements[1]["id"].get<std::int64_t>());
    const Reply files = get(second + "/files");
    ASSERT_EQ(files.status, 200) << files.body;
    ASSERT_TRUE(files.json.is_array()) << files.body;
    ASSERT_EQ(files.json.size(), 2u);
    // The file's own id comes from the list just read, and the trailing "/file" asks for the
    // content instead of the entry.
    const Reply bytes
        = get(second + "/files/" + std::to_string(files.json[0]["id"].get<std::int64_t>()) + "/file");
    EXPECT_EQ(bytes.status, 200);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the body begins with the PDF mark and npos otherwise.
    EXPECT_EQ(bytes.body.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.headers.find("Content-Disposition"), bytes.headers.end());

    // The other company's carriers are its own.
    EXPECT_EQ(get(red, {}, true).status, 404);
    // The lookup runs as the other company here. It returns 0 when the name is missing, which
    // makes this check fail along with the failure already recorded.
    EXPECT_NE(carrierId("Mesa Haulers", true), 0);
}

// A valid carrier is stored first and then changed one field at a time, so a 400 can be put down
// to that field. The null dates in the first body are part of the check: a date may be left unset.
TEST_F(Carriers, RecordBodyIsChecked)
{
    const nlohmann::json body = { { "name", "Gulf Line" }, { "safetyRating", "Conditional" },
        { "daysToPay", 21 }, { "contractDate", "2026-01-05" }, { "creditCheckDate", nullptr },
        { "safetyRatingDate", nullptr }, { "monitorIns", true }, { "macropointId", "MP-9" },
        { "active", true } };
    const Reply created = send("POST", "carriers", body);
    ASSERT_EQ(created.status, 201) << created.body;
    const std::string path = "carriers/" + std::to_string(created.json["id"].get<std::int64_t>());
    EXPECT_EQ(get(path).json["contractDate"], "2026-01-05");
    EXPECT_EQ(get(path).json["macropointId"], "MP-9");

    // One changed key per row, with a reason printed on failure. Values are not converted to fit:
    // "30" is refused as text although 30 is a valid number of days, and 05/01/2026 is refused
    // although the same kind of date is accepted as 2026-01-05.
    const struct
    {
        nlohmann::json change;
        const char *why;
    } refused[] = {
        { { { "name", "  " } }, "blank name" },
        { { { "safetyRating", "Excellent" } }, "unknown rating" },
        { { { "safetyRating", "" } }, "empty rating" },
        { { { "daysToPay", "30" } }, "days as text" },
        { { { "daysToPay", -1 } }, "negative days" },
        { { { "contractDate", "05/01/2026" } }, "no date" },
    };
    // The status alone is not enough: a refusal must also carry a message for the user.
    for (const auto &r : refused) {
        const Reply reply = send("PUT", path, r.change);
        EXPECT_EQ(reply.status, 400) << r.why << ": " << reply.body;
        EXPECT_FALSE(reply.message().empty()) << r.why;
    }
    // Two of the refused changes were to this field, so the old rating shows that a refused PUT
    // leaves the stored value alone.
    EXPECT_EQ(get(path).json["safetyRating"], "Conditional");

    // Reading and writing are separate rights. The coordinator gets 403 for a change and for a new
    // carrier, yet reads the same record with 200, so the refusals are not caused by the record
    // being out of reach.
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    EXPECT_EQ(sendAs(coordinator, "PUT", path, { { "name", "Renamed" } }).status, 403);
    EXPECT_EQ(sendAs(coordinator, "POST", "carriers", { { "name", "Another" } }).status, 403);
    EXPECT_EQ(sendAs(coordinator, "GET", path).status, 200);
}

// Adds a primary contact to a carrier that already has contacts, then counts primaries over the
// whole list. The count must be 1, so a contact that was primary before has to lose the mark when
// the new one is stored.
TEST_F(Carriers, ContactsKeepOnePrimary)
{
    const std::string red = carrier("Red River Carriers");
    EXPECT_EQ(send("POST", red + "/contacts", { { "title", "No name" } }).status, 400);
    // A contact is the carrier's of its path: one that names another is
    // refused, naming it, rather than moved silently.
    const Reply elsewhere = send("POST", red + "/contacts",
        { { "name", "Joe Primary" }, { "isPrimary", true }, { "carrierId", 999 } });
    EXPECT_EQ(elsewhere.status, 400) << elsewhere.body;
    // The quotes are part of the text searched for: the message must name the field as it is
    // written in the body.
    EXPECT_NE(elsewhere.message().find("\"carrierId\""), std::string::npos) << elsewhere.body;
    // The same contact is accepted once carrierId agrees with the path, so the field itself is
    // allowed. The id in the body is not taken over: the service gives its own, which the check
    // against 4242 below shows.
    const Reply added = send("POST", red + "/contacts",
        { { "name", "Joe Primary" }, { "isPrimary", true }, { "carrierId", carrierId("Red River Carriers") },
            { "id", 4242 } });
    ASSERT_EQ(added.status, 201) << added.body;
    EXPECT_EQ(added.json["carrierId"], carrierId("Red River Carriers"));
    EXPECT_NE(added.json["id"], 4242);
    // Each comparison adds 0 or 1. Comparing with true, rather than reading a bool, lets a null
    // mark count as 0 instead of throwing.
    int primaries = 0;
    for (const auto &contact : items(red + "/contacts/list", { { "fields", "name,isPrimary" } }))
        primaries += contact["isPrimary"] == true;
    EXPECT_EQ(primaries, 1);

    // Another carrier's contact is not found under this one.
    const std::string contact = "/contacts/" + std::to_string(added.json["id"].get<std::int64_t>());
    // The id exists, but the path's carrier doesn't own it, so the answer is 404. The successful
    // read that follows proves that, and also that the 404 after the deletion comes from the
    // deletion.
    EXPECT_EQ(get(carrier("Prairie Wind Transport") + contact).status, 404);
    EXPECT_EQ(get(red + contact).json["name"], "Joe Primary");
    EXPECT_EQ(send("DELETE", red + contact).status, 200);
    EXPECT_EQ(get(red + contact).status, 404);
}

// A policy's type is accepted by its key text only. The number 1 is refused here, whereas a
// charge's type may be sent as a number, as ChargesInASettlementStay does.
TEST_F(Carriers, InsuranceTypeIsAKey)
{
    const std::string red = carrier("Red River Carriers");
    // Wrapping the values as JSON gives texts and a number one element type, so one loop can cover
    // an empty key, an unknown key and a number.
    for (const nlohmann::json &type : { nlohmann::json(""), nlohmann::json("Auto"), nlohmann::json(1) }) {
        const Reply reply = send("POST", red + "/insurance", { { "type", type }, { "policy", "X" } });
        EXPECT_EQ(reply.status, 400) << type;
        EXPECT_FALSE(reply.message().empty());
    }
    // A date sent as null must be stored and read back as null, not filled with a default day.
    const Reply added = send("POST", red + "/insurance",
        { { "type", "CompanyWorkers" }, { "date", nullptr }, { "amount", 5000 }, { "agentName", "Al" } });
    ASSERT_EQ(added.status, 201) << added.body;
    EXPECT_TRUE(added.json["date"].is_null());
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    EXPECT_EQ(sendAs(coordinator, "POST", red + "/insurance", { { "type", "Cargo" } }).status, 403);
}

// Sorts the demo carrier's charges into open, settled and carried-over ones, then shows that the
// last two can be neither changed nor deleted while an open one can be changed.
TEST_F(Carriers, ChargesInASettlementStay)
{
    const std::string red = carrier("Red River Carriers");
    const auto charges = items(red + "/charges/list",
        { { "fields", "id,type,settlementId,negativeSettlementId,invoicingCompany,expenseAccount,accountId" },
            { "limit", "50" } });
    ASSERT_FALSE(charges.empty());
    // 0 stands for not found. When several charges are of one kind, the last one read is used.
    std::int64_t open = 0, settled = 0, negative = 0;
    // The negative settlement is tested before the ordinary one, so a charge that holds both ids
    // counts as negative, and open is left for a charge that holds neither.
    for (const auto &charge : charges) {
        const auto id = charge["id"].get<std::int64_t>();
        if (!charge["negativeSettlementId"].is_null())
            negative = id;
        else if (!charge["settlementId"].is_null())
            settled = id;
        else
            open = id;
    }
    // All three kinds must be present, or the requests below would go to charge 0 and prove
    // nothing.
    ASSERT_TRUE(open && settled && negative);
    for (const std::int64_t id : { settled, negative }) {
        const std::string path = red + "/charges/" + std::to_string(id);
        // The change is valid in itself, so the answer is 409 for the charge's state and not 400
        // for the body.
        const Reply put = send("PUT", path, { { "rate", 1 } });
        EXPECT_EQ(put.status, 409) << put.body;
        EXPECT_FALSE(put.message().empty());
        EXPECT_EQ(send("DELETE", path).status, 409);
    }

    // A number or a key in, the key out; the account's company must match.
    const std::string path = red + "/charges/" + std::to_string(open);
    const Reply typed = send("PUT", path, { { "type", 2 } });
    ASSERT_EQ(typed.status, 200) << typed.body;
    EXPECT_EQ(typed.json["type"], "Reimbursement");
    // 4294967295 is 2^32 - 1, which becomes -1 when cut down to a signed 32-bit integer. The range
    // has to be checked on the full number for this to be refused.
    EXPECT_EQ(send("PUT", path, { { "type", 4294967295LL } }).status, 400);
    // Asks for the related account inside the charge's own JSON. Its company id must be there as a
    // number, because the next check depends on the charge having an account with a company.
    const Reply account = get(path, { { "relations", R"({"account":true})" }, { "mergeRelations", "true" } });
    ASSERT_EQ(account.status, 200) << account.body;
    EXPECT_TRUE(account.json["account"]["companyId"].is_number_integer()) << account.body;
    // This company is not the one of the charge's account, so the pair is refused even though the
    // body names only the company.
    const Reply otherCompany = send("PUT", path, { { "companyId", 987654 } });
    EXPECT_EQ(otherCompany.status, 400) << otherCompany.body;

    // Accounting holds Settlements and may change charges; a coordinator may not.
    const Credentials accounting = client().signIn("accounting@northwind.example.com");
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    EXPECT_EQ(sendAs(accounting, "PUT", path, { { "rate", 12.5 } }).status, 200);
    EXPECT_EQ(
        sendAs(coordinator, "POST", red + "/charges", { { "type", "Deduction" }, { "rate", 1 } }).status,
        403);

    // Every carrier charge is one list.
    bool listed = false;
    // Looks for the open charge in the list that is not under a carrier's path. The row has to
    // fall within the 500 asked for.
    for (const auto &row :
        items("carrier-charges/list", { { "fields", "id,carrierId" }, { "limit", "500" } }))
        listed = listed || row["id"] == open;
    EXPECT_TRUE(listed);
}

// A carrier's settlement left negative carries its balance to the next
// run, which takes it; each posted settlement keeps the loaded and empty
// miles of the legs it pays and the vendor the carrier was paid to.
TEST_F(Carriers, ANegativeBalanceIsTakenByTheNextRun)
{
    // A company, vendor and carrier made for this test keep demo charges out of the run, so the
    // totals below can be exact.
    const std::int64_t company = seed("companies", { { { "name", "CT Lines" } } })[0];
    const std::int64_t vendor = seed("vendors", { { { "name", "CT Haul Payables" } } })[0];
    const std::int64_t haul = seed("carriers", { { { "name", "CT Haul" } } })[0];
    const std::string prepare = "settlements/" + std::to_string(haul) + "/carrier-prepare-";
    // The cutoff far in the future keeps dates from deciding what the run offers: a charge that is
    // missing is missing for another reason.
    const nlohmann::json run
        = { { "settlementCompanyId", company }, { "cutoffDate", "2099-12-31" }, { "showHidden", false } };
    // Posts a settlement from a common base. The keys in extra replace those of the base, so the
    // second call's cutoffDate of 2026-12-07 takes the place of 2026-11-30.
    const auto post = [&](const nlohmann::json &extra) {
        nlohmann::json body { { "carrierId", haul }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" },
            { "invoicingCompanyId", company }, { "type", "Carrier" } };
        body.update(extra);
        const Reply posted = send("POST", "settlements?sendImmediately=0", body);
        EXPECT_EQ(posted.status, 200) << posted.body;
        return posted.json;
    };
    // Paid to its vendor once, a deduction of 250 and nothing earned: left 250 short.
    const Reply owed = send("POST", "carrier-charges",
        { { "carrierId", haul }, { "type", "Deduction" }, { "rate", 250 }, { "date", "2026-11-30" } });
    ASSERT_EQ(owed.status, 201) << owed.body;
    // Nothing earned less 250 leaves -250. The reply names the charge that carries this shortfall,
    // and the rest of the test follows that id. The vendor is sent as text and is compared as text
    // later on.
    const nlohmann::json first = post({ { "vendorId", std::to_string(vendor) }, { "paycheck", 0 },
        { "total", 0 }, { "carrierCharges", { { { "id", owed.json["id"] } } } } });
    const std::int64_t carried = first.value("negativeCarrierChargeId", std::int64_t(0));
    ASSERT_NE(carried, 0) << first.dump();

    const std::int64_t order = storeAsService("orders",
        { { { "orderNumber", "CT-1" }, { "status", "Invoiced" }, { "invoicingCompanyId", company } } })[0];
    // Its legs as the dispatch books them.
    const std::vector<std::int64_t> legs = storeAsService("orders/" + std::to_string(order) + "/movements",
        { { { "status", "Loaded" }, { "carrierId", haul }, { "distance", 412.5 }, { "payUnit", 900 },
              { "dateTo", "2026-11-20T12:00:00Z" } },
            { { "status", "Empty" }, { "carrierId", haul }, { "distance", 37.25 }, { "payUnit", 0 },
                { "dateTo", "2026-11-21T12:00:00Z" } } });
    const Reply charges = send("POST", prepare + "charges", run);
    ASSERT_EQ(charges.status, 200) << charges.body;
    bool offered = false;
    for (const auto &row : charges.json["charges"])
        offered = offered || row["id"] == carried;
    EXPECT_TRUE(offered) << charges.body;
    // 250 and not 500: the carried balance is offered, while the original deduction, already in
    // the first settlement, is not counted a second time.
    EXPECT_DOUBLE_EQ(charges.json["total"]["carrier"]["deductions"].get<double>(), 250);

    // The next week's run: the balance is carried past the first one's cutoff.
    const nlohmann::json second = post({ { "cutoffDate", "2026-12-07" }, { "paycheck", 900 },
        { "driverChargesDeductions", 250 }, { "total", 650 }, { "distanceTotal", 449.75 },
        { "movementsForCarrier", { { { "id", legs[0] } }, { { "id", legs[1] } } } },
        { "carrierCharges", { { { "id", carried } } } } });
    // Reads the settlement back rather than relying on the reply. The split into 412.5 and 37.25
    // has to come from the status of the two legs, and the vendor from the earlier payment, since
    // neither was sent.
    const Reply stored = get("settlements/" + std::to_string(second.value("id", std::int64_t(0))));
    ASSERT_EQ(stored.status, 200) << stored.body;
    EXPECT_DOUBLE_EQ(stored.json["distanceLoaded"].get<double>(), 412.5);
    EXPECT_DOUBLE_EQ(stored.json["distanceEmpty"].get<double>(), 37.25);
    EXPECT_EQ(stored.json["vendorId"], std::to_string(vendor)) << stored.body;
    // The carried charge must now belong to the second settlement. That is why the same run, asked
    // again, offers nothing: the balance is taken and 650 leaves no new shortfall.
    const Reply taken = get(carrier("CT Haul") + "/charges/" + std::to_string(carried));
    EXPECT_EQ(taken.json["settlementId"], second["id"]) << taken.body;
    const Reply after = send("POST", prepare + "charges", run);
    EXPECT_TRUE(after.json["charges"].empty()) << after.body;
}

// Takes a settlement that holds at least one charge, deletes it, and compares each charge's
// settlement before and after.
TEST_F(Carriers, DeletingASettlementFreesItsCharges)
{
    const std::string red = carrier("Red River Carriers");
    std::int64_t settlement = 0;
    for (const auto &charge : items(red + "/charges/list", { { "fields", "id,settlementId" } }))
        if (charge["settlementId"].is_number_integer())
            settlement = charge["settlementId"].get<std::int64_t>();
    ASSERT_NE(settlement, 0);
    const Credentials coordinator = client().signIn("coordinator@northwind.example.com");
    // The refused deletion comes first, so the successful one below also shows that the settlement
    // was still there.
    EXPECT_EQ(sendAs(coordinator, "DELETE", "settlements/" + std::to_string(settlement)).status, 403);
    // Keeps the settlement of each charge as JSON, so a null and an id can be stored and compared
    // the same way.
    std::map<std::int64_t, nlohmann::json> before;
    for (const auto &charge : items(red + "/charges/list", { { "fields", "id,settlementId" } }))
        before[charge["id"].get<std::int64_t>()] = charge["settlementId"];
    const Reply removed = send("DELETE", "settlements/" + std::to_string(settlement));
    ASSERT_EQ(removed.status, 200) << removed.body;
    // Its charges are free again; the other settlements keep theirs.
    for (const auto &charge : items(red + "/charges/list", { { "fields", "id,settlementId" } })) {
        // A charge absent from the snapshot would be entered here as null, and so be expected to
        // have no settlement.
        const nlohmann::json &was = before[charge["id"].get<std::int64_t>()];
        if (was == settlement)
            EXPECT_TRUE(charge["settlementId"].is_null()) << charge;
        else
            EXPECT_EQ(charge["settlementId"], was) << charge;
    }
    // The demo carrier starts with three settlements. The counter must follow the deletion, not
    // only the charges.
    EXPECT_EQ(get(red + "/counters").json["settlements"], 2);
}

} // namespace
} // namespace localserver::test
