/*
 * Drives the inspection, violation, ticket and equipment inspection routes over HTTP and judges
 * them by status code and by what a later read returns. A test that needs a record posts it first
 * and builds its later paths from the answered id. Calls go through send, or through sendAs where
 * the rights of a certain user are the subject. A trailing true on send makes the call for another
 * company, whose records must not be linked to this one's. Demo records are found by their number
 * through idOf, so these tests depend on the seeded data.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// Roadside inspections with their violations and linked tickets, tickets,
// and the truck and trailer inspections with their report.
class Safety : public RecordTest
{
protected:
    // Signs the call with the token of the given user. Without a body it sends an empty JSON
    // object, not null, so the request still carries valid JSON.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
    // Returns the relative path, not the id, so callers can append "/violations" or
    // "/tickets/list". The lower-case "tx" is part of the check: the 201 shows that a state passes
    // in small letters. The helper returns a value, which is why it uses EXPECT; ASSERT needs a
    // void function.
    std::string inspection()
    {
        const Reply made = send("POST", "inspections",
            { { "reportNumber", "LS-1" }, { "date", "2026-11-02" }, { "state", "tx" }, { "level", "Full" },
                { "status", "Open" } });
        EXPECT_EQ(made.status, 201) << made.body;
        return "inspections/" + std::to_string(made.json.value("id", 0));
    }
};

TEST_F(Safety, DemoInspectionWithItsTabs)
{
    // Demo: Maria Lopez's first inspection.
    const std::string path
        = "inspections/" + std::to_string(idOf("inspections", "reportNumber", "IL-RS-20417"));
    const Reply record = get(path);
    // A failed read has to stop the test here: the replies are const, and the const operator[] of
    // nlohmann::json requires the key to exist.
    ASSERT_EQ(record.status, 200) << record.body;
    EXPECT_EQ(record.json["status"], "Open");
    EXPECT_EQ(record.json["level"], "Walkaround");
    EXPECT_EQ(record.json["driverName"], "Maria Lopez");
    const Reply counters = get(path + "/counters");
    // The two counts differ, so counters that were mixed up would show.
    EXPECT_EQ(counters.json["violations"], 2);
    EXPECT_EQ(counters.json["tickets"], 1);
    const Reply tickets = get(path + "/tickets/list");
    // Guards the index 0 below, which needs an element to be there.
    ASSERT_EQ(tickets.json["items"].size(), 1u) << tickets.body;
    EXPECT_EQ(tickets.json["items"][0]["ticketNumber"], "TK-60417");
    EXPECT_EQ(tickets.json["items"][0]["paid"], true);
}

TEST_F(Safety, InspectionFieldsAreChecked)
{
    const std::string path = inspection();
    struct Case
    {
        const char *why;
        nlohmann::json change;
    };
    // One field is wrong per case, so the 400 can be traced to it. "TXA" breaks the length of a
    // state and "T1" its letters; -0.01 lies just below the zero that is accepted further down;
    // 99999 stands for an id without a record.
    const Case refused[] = {
        { "three letters", { { "state", "TXA" } } },
        { "a digit", { { "state", "T1" } } },
        { "negative amount", { { "amount", -0.01 } } },
        { "list code", { { "status", "InspectionStatus1" } } },
        { "court result", { { "courtResult", "Guilty" } } },
        { "source", { { "source", "Fax" } } },
        { "DataQ status", { { "dataQStatus", "Closed" } } },
        { "defender no vendor", { { "defenderId", 99999 } } },
        { "driver of nobody", { { "driverId", 99999 } } },
    };
    for (const Case &c : refused) {
        const Reply reply = send("PUT", path, c.change);
        EXPECT_EQ(reply.status, 400) << c.why << ": " << reply.body;
        EXPECT_FALSE(reply.message().empty()) << c.why;
    }
    // The accepted side of the same rules: zero is a valid amount and an empty state passes
    // although it isn't two letters. The three go in one request, so a single refusal among them
    // would fail the check.
    EXPECT_EQ(
        send("PUT", path, { { "amount", 0 }, { "state", "" }, { "dataQStatus", "ClosedWithAction" } }).status,
        200);
    // Another company's vendor is none of this one's.
    const std::int64_t theirs
        = send("POST", "vendors", { { "name", "Canyon Law" } }, true).json.value("id", 0);
    EXPECT_EQ(send("PUT", path, { { "defenderId", theirs } }).status, 400);
}

TEST_F(Safety, RightsOfInspectionsAndTickets)
{
    // The trial user holds neither the inspection nor the ticket rights.
    const Credentials trial = client().signIn("trial@northwind.example.com");
    EXPECT_EQ(sendAs(trial, "POST", "inspections", { { "reportNumber", "T" } }).status, 403);
    // The inspection is made by the fixture's own user first, so the 403 concerns an existing
    // record and can't be confused with a missing one.
    EXPECT_EQ(sendAs(trial, "PUT", inspection(), { { "reportNumber", "T" } }).status, 403);
    EXPECT_EQ(sendAs(trial, "POST", "tickets", { { "ticketNumber", "T" } }).status, 403);
    const Credentials safety = client().signIn("safety@northwind.example.com");
    // A create of the same shape passes for this user, which ties the 403 above to the rights and
    // not to the body.
    EXPECT_EQ(sendAs(safety, "POST", "tickets", { { "ticketNumber", "S" } }).status, 201);
}

TEST_F(Safety, ViolationsAndTicketLinks)
{
    const std::string path = inspection();
    // The first body has both fields but a unit outside the accepted keys; the second leaves out
    // violationDiscovered. The accepted one below carries both.
    EXPECT_EQ(
        send("POST", path + "/violations", { { "unit", "3" }, { "violationDiscovered", "X" } }).status, 400);
    EXPECT_EQ(send("POST", path + "/violations", { { "unit", "1" } }).status, 400);
    const Reply violation
        = send("POST", path + "/violations", { { "unit", "D" }, { "violationDiscovered", "Log" } });
    ASSERT_EQ(violation.status, 201) << violation.body;
    const std::string one = path + "/violations/" + std::to_string(violation.json.value("id", 0));
    EXPECT_EQ(get(one).json["unit"], "D");
    EXPECT_EQ(send("DELETE", one).status, 200);

    const std::int64_t ticket = send("POST", "tickets", { { "ticketNumber", "LS-T" } }).json.value("id", 0);
    const std::string link = path + "/tickets/" + std::to_string(ticket);
    // Linking twice answers 200 both times and must leave one link, which the list and the counter
    // confirm separately.
    EXPECT_EQ(send("POST", link).status, 200);
    EXPECT_EQ(send("POST", link).status, 200);
    EXPECT_EQ(get(path + "/tickets/list").json["items"].size(), 1u);
    EXPECT_EQ(get(path + "/counters").json["tickets"], 1);
    const std::int64_t theirs
        = send("POST", "tickets", { { "ticketNumber", "BC-T" } }, true).json.value("id", 0);
    // A foreign id in the path answers 404, unlike a foreign vendor in a body field, which answers
    // 400.
    EXPECT_EQ(send("POST", path + "/tickets/" + std::to_string(theirs)).status, 404);
    EXPECT_EQ(send("DELETE", link).status, 200);
    EXPECT_EQ(get(path + "/tickets/list").json["items"].size(), 0u);
    // Removing the link must leave the ticket itself in place.
    EXPECT_EQ(get("tickets/" + std::to_string(ticket)).status, 200);
}

TEST_F(Safety, TicketFieldsAreChecked)
{
    const std::int64_t ticket = send("POST", "tickets", { { "ticketNumber", "LS-C" } }).json.value("id", 0);
    const std::string path = "tickets/" + std::to_string(ticket);
    // Each refused body holds a single field, so no other field can cause its 400. The two keys
    // sent together at the end show the accepted spelling of a status and a court result.
    EXPECT_EQ(send("PUT", path, { { "status", "Appealed" } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "courtResult", "Guilty" } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "state", "Texas" } }).status, 400);
    EXPECT_EQ(send("PUT", path, { { "amount", -5 } }).status, 400);
    EXPECT_EQ(
        send("PUT", path, { { "status", "Pending" }, { "courtResult", "NotGuiltyOrDismissed" } }).status,
        200);
}

TEST_F(Safety, FleetInspectionReports)
{
    // Demo trailers: reefer 5301, dry van 5302; truck 101.
    const std::string reefer
        = "trailers/" + std::to_string(idOf("trailers", "unitNumber", "5301")) + "/inspections";
    const std::string van
        = "trailers/" + std::to_string(idOf("trailers", "unitNumber", "5302")) + "/inspections";
    const std::string truck
        = "trucks/" + std::to_string(idOf("trucks", "unitNumber", "101")) + "/inspections";
    // Builds a fresh list of parts per call, each as name, content, file name and content type; an
    // empty file name makes a plain field. Since the list is returned by value, a file can be
    // added to one form without touching the next.
    const auto form = [](const std::string &type) {
        return httplib::MultipartFormDataItems { { "type", type, "", "" }, { "comments", "Checked", "", "" },
            { "date", "2026-11-02T10:00:00.000Z", "", "" }, { "serviceHours", "12", "", "" } };
    };
    // The allowed types depend on the equipment: RUPMS passes for the reefer and fails for the
    // van, while TreadWear fails for the van and passes for the truck below.
    EXPECT_EQ(sendForm("POST", reefer, form("RUPMS")).status, 201);
    EXPECT_EQ(sendForm("POST", van, form("RUPMS")).status, 400);
    EXPECT_EQ(sendForm("POST", van, form("TreadWear")).status, 400);
    // A reefer unit's inspection is a reefer's on every door: the JSON
    // create, its change and the bulk write of the dry van's inspections
    // store none.
    const nlohmann::json reeferType = { { "date", "2026-11-02T10:00:00.000Z" }, { "type", "RUPMS" } };
    // Taken before the refused writes, so the later count can tell whether they stored anything:
    // from N, the one accepted AI inspection gives N + 1, and a stray row would give N + 2.
    const std::size_t vanInspections = get(van + "/list").json["items"].size();
    EXPECT_EQ(send("POST", van, reeferType).status, 400);
    // Integer division accepts the whole 4xx range: 400 and 422 both give 4, while 201 gives 2.
    EXPECT_EQ(send("POST", van + "/bulk", nlohmann::json::array({ reeferType })).status / 100, 4);
    const Reply annual = send("POST", van, { { "date", "2026-11-02T10:00:00.000Z" }, { "type", "AI" } });
    ASSERT_EQ(annual.status, 201) << annual.body;
    const std::string held = van + "/" + std::to_string(annual.json.value("id", 0));
    // The change names no trailer in its body, so the type has to be judged by the trailer of the
    // path. The read after it shows that the refused type wasn't stored.
    EXPECT_EQ(send("PUT", held, { { "type", "RUPMS" } }).status, 400);
    EXPECT_EQ(get(held).json["type"], "AI");
    EXPECT_EQ(get(van + "/list").json["items"].size(), vanInspections + 1);
    EXPECT_EQ(sendForm("POST", truck, form("TreadWear")).status, 201);
    auto withFile = form("AI");
    withFile.push_back({ "file", "%PDF-1.4\n", "report.pdf", "application/pdf" });
    const Reply made = sendForm("POST", truck, withFile);
    ASSERT_EQ(made.status, 201) << made.body;
    EXPECT_EQ(made.json["fileName"], "report.pdf");
    const std::string one = truck + "/" + std::to_string(made.json.value("id", 0));
    // This form has no file part. An update without one must keep the stored file, checked by its
    // name here and by its bytes below.
    const Reply kept = sendForm("PUT", one, form("QI"));
    EXPECT_EQ(kept.status, 200) << kept.body;
    EXPECT_EQ(kept.json["fileName"], "report.pdf");
    EXPECT_EQ(get(one + "/file").body, "%PDF-1.4\n");
    auto tooBig = form("AI");
    // 26214401 is 25 * 1024 * 1024 + 1, so the file alone is one byte over 25 MiB and the form is
    // refused as too large.
    tooBig.push_back({ "file", std::string(26214401, 'x'), "big.pdf", "application/pdf" });
    EXPECT_EQ(sendForm("POST", truck, tooBig).status, 413);
}

} // namespace
} // namespace localserver::test
