/*
 * Exercises the trailer endpoints and the small fleet records beside them over HTTP, from the demo
 * data up to refused writes. Records are found by a visible field, such as a unit number, and
 * turned into a path that later calls extend with a tab's name, like "/counters" or
 * "/claims/list". Many tests pair an accepted request with a close variant that must fail, so that
 * the status shows which rule was applied. The demo's counts are fixed expectations, so they are
 * read before a test adds records of its own.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The trailer document with its dimension and tabs, and the checked small
// fleet records (inventory, odometer readings, transponders).
class Trailers : public RecordTest
{
protected:
    std::string trailer(const std::string &unit)
    {
        // TabsCountersAndLinks cuts the nine characters of "trailers/" off this path to get the id
        // back, so a change of the prefix must be made there too.
        return "trailers/" + std::to_string(idOf("trailers", "unitNumber", unit));
    }

    // Sends as another user than the fixture's own, for the checks on rights. Without a body it
    // sends an empty JSON object, also for DELETE.
    Reply sendAs(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nlohmann::json::object())
    {
        return client().send(method, path, body.dump(), TestClient::bearer(who));
    }
};

TEST_F(Trailers, DocumentCarriesDimensionTruckAndDriver)
{
    // The relations to load are named in a JSON text, and "extraData" asks for values from other
    // records, here the driver of the trailer's truck.
    const Reply reply = get(trailer("5301"),
        { { "relations", R"({"dimension":true,"truck":true})" }, { "mergeRelations", "true" },
            { "extraData", "true" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    const nlohmann::json &t = reply.json;
    EXPECT_EQ(t["type"], "R");
    EXPECT_EQ(t["tag"], "P5301");
    EXPECT_EQ(t["state"], "IL");
    EXPECT_EQ(t["dimension"]["insideCargoLength"], 53);
    EXPECT_EQ(t["dimension"]["rearDoorType"], "Swing");
    EXPECT_EQ(t["truck"]["unitNumber"], "101");
    EXPECT_EQ(t["extraData"]["driver"], "Maria Lopez");

    // A trailer without truck, and the list's sizes from the dimension.
    const Reply alone = get(trailer("5304"), { { "extraData", "true" } });
    EXPECT_TRUE(alone.json["truck"].is_null());
    // The driver is reached through the truck, so a trailer without one has the key with a null
    // value.
    EXPECT_TRUE(alone.json["extraData"]["driver"].is_null());
    const Reply list
        = get("trailers/list", { { "fields", "unitNumber,length,width,height" }, { "limit", "20" } });
    // Without this flag the test would pass when the list left out trailer 5301, as the checks
    // inside the loop would not run.
    bool seen = false;
    for (const auto &item : list.json["items"])
        if (item["unitNumber"] == "5301") {
            seen = true;
            EXPECT_EQ(item["length"], 53); // feet, as the page and the list name them
            EXPECT_EQ(item["height"], 9);
        }
    EXPECT_TRUE(seen) << list.body;
}

// A trailer without a dimension (the demo's 5403) saved without a measure
// keeps none, and its sizes stay unknown; the first measure makes it one.
TEST_F(Trailers, ADimensionComesWithItsFirstMeasure)
{
    const std::string path = trailer("5403");
    const Reply before = get(path, { { "relations", R"({"dimension":true})" }, { "mergeRelations", "true" } });
    ASSERT_EQ(before.status, 200) << before.body;
    // The test rests on the demo trailer starting without a dimension; if the demo data gives it
    // one, stop here.
    ASSERT_TRUE(before.json["dimensionId"].is_null()) << before.body;
    // Saving an unrelated field must not create an empty dimension as a side effect.
    const Reply saved = send("PUT", path, { { "comments", "Seen at the yard" } });
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_TRUE(saved.json["dimensionId"].is_null()) << saved.body;
    EXPECT_TRUE(saved.json["length"].is_null()) << saved.body;
    // The dimension is sent without an id, since there is none yet; the save creates the record
    // and links it through "dimensionId".
    const Reply measured = send("PUT", path, { { "dimension", { { "insideCargoLength", 48 } } } });
    ASSERT_EQ(measured.status, 200) << measured.body;
    EXPECT_EQ(measured.json["dimension"]["insideCargoLength"], 48) << measured.body;
    EXPECT_FALSE(measured.json["dimensionId"].is_null()) << measured.body;
}

TEST_F(Trailers, WritesAreChecked)
{
    // Sent as a form would: the year is text and the dimension's "trailerId" is empty, as the
    // trailer has no id yet. The answer must hold the number 2020 and the new trailer's id.
    const Reply created = send("POST", "trailers",
        { { "unitNumber", "T-1" }, { "type", "SDB" }, { "year", "2020" },
            { "dimension",
                { { "insideCargoLength", 600 }, { "rearDoorType", "RollUp" }, { "trailerId", "" } } } });
    ASSERT_EQ(created.status, 201) << created.body;
    const std::int64_t id = created.json["id"].get<std::int64_t>();
    const std::int64_t dimension = created.json["dimension"]["id"].get<std::int64_t>();
    EXPECT_EQ(created.json["dimension"]["trailerId"], id);
    EXPECT_EQ(created.json["year"], 2020);
    const std::string path = "trailers/" + std::to_string(id);

    // The dimension's id is sent as text and must still be matched to the trailer's own. The door
    // type is left out on purpose: a field that is not sent keeps its value, so "RollUp" remains.
    const Reply updated = send("PUT", path,
        { { "dimension", { { "id", std::to_string(dimension) }, { "insideCargoLength", 610 } } } });
    ASSERT_EQ(updated.status, 200) << updated.body;
    EXPECT_EQ(updated.json["dimension"]["insideCargoLength"], 610);
    EXPECT_EQ(updated.json["dimension"]["rearDoorType"], "RollUp");

    // Each body breaks one rule. The last names a dimension id 1000 above the trailer's own, which
    // must not be taken over or changed through this trailer.
    const std::pair<const char *, nlohmann::json> refused[] = {
        { "unknown type", { { "type", "XX" } } },
        { "unknown door", { { "dimension", { { "rearDoorType", "Sliding" } } } } },
        { "another's dimension", { { "dimension", { { "id", dimension + 1000 } } } } },
    };
    for (const auto &[name, body] : refused) {
        const Reply reply = send("PUT", path, body);
        EXPECT_EQ(reply.status, 400) << name << ": " << reply.body;
        EXPECT_FALSE(reply.message().empty()) << name;
    }

    // Without the rights the trailer stays as it is.
    const Credentials custom = client().signIn("custom@northwind.example.com");
    EXPECT_EQ(sendAs(custom, "PUT", path, { { "make", "X" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "POST", "trailers", { { "unitNumber", "T-2" } }).status, 403);
    EXPECT_EQ(sendAs(custom, "DELETE", path).status, 403);
    // Succeeds only if the trailer is still there, which also proves that the refused DELETE above
    // removed nothing.
    EXPECT_EQ(send("DELETE", path).status, 200);
}

TEST_F(Trailers, TabsCountersAndLinks)
{
    const std::string reefer = trailer("5301");
    const Reply counters = get(reefer + "/counters");
    ASSERT_EQ(counters.status, 200) << counters.body;
    for (const char *key : { "files", "comments", "inspections", "engineHour", "accidents", "claims",
             "maintenance", "recurringCharges", "charges" })
        EXPECT_TRUE(counters.json.contains(key)) << key;
    // Counts from the demo data. They are read first, because an engine hours reading is added
    // further down.
    EXPECT_EQ(counters.json["engineHour"], 2);
    EXPECT_EQ(counters.json["inspections"], 1);
    EXPECT_EQ(counters.json["maintenance"], 1);

    // The capital in "Description" matters: the field is asked for and answered under that exact
    // name.
    const Reply maintenance = get(reefer + "/maintenance/list", { { "fields", "id,Description,amount" } });
    ASSERT_EQ(maintenance.status, 200) << maintenance.body;
    ASSERT_EQ(maintenance.json["items"].size(), 1u);
    EXPECT_EQ(maintenance.json["items"][0]["Description"], "Reefer unit belt and filters");

    // Engine hours are filtered on the trailer, and kept for reefers only.
    const std::string filter = R"({"$and":[{"TrailerID":{"$eq":")" + reefer.substr(9) + R"("}}]})";
    // For "trailers/12" the filter reads {"$and":[{"TrailerID":{"$eq":"12"}}]}, with the id as
    // text. The two readings match the "engineHour" counter and must be counted before the POST
    // below adds a third.
    EXPECT_EQ(get(reefer + "/engine-hours/list", { { "s", filter } }).json["items"].size(), 2u);
    // The same body is accepted for 5301 just below, so the 409 comes from the kind of trailer and
    // not from the values.
    EXPECT_EQ(send("POST", trailer("5304") + "/engine-hours",
                  { { "date", "2026-01-01T10:00:00Z" }, { "engineHours", 5 } })
                  .status,
        409);
    EXPECT_EQ(
        send("POST", reefer + "/engine-hours", { { "date", "2026-01-01T10:00:00Z" }, { "engineHours", 5 } })
            .status,
        201);

    // The inspection's report.
    const Reply inspections = get(reefer + "/inspections/list");
    ASSERT_EQ(inspections.json["items"].size(), 1u);
    const std::string inspection = std::to_string(inspections.json["items"][0]["id"].get<std::int64_t>());
    const Reply file = get(reefer + "/inspections/" + inspection + "/file");
    EXPECT_EQ(file.status, 200);
    // Searching backwards from position 0 finds the text only at the very start, so this is a
    // "begins with" check for the PDF signature.
    EXPECT_EQ(file.body.rfind("%PDF", 0), 0u);

    // A claim linked, then taken off; another trailer's cannot be taken off.
    const std::size_t claimsBefore = get(reefer + "/claims/list").json["items"].size();
    // Seeding returns the new ids in order; the claim is not linked to a trailer yet.
    const std::int64_t claim = seed("claims", { { { "caseNumber", "CL-9" } } })[0];
    const std::string link = reefer + "/claims/" + std::to_string(claim);
    EXPECT_EQ(send("POST", link).status, 200);
    EXPECT_EQ(get(reefer + "/claims/list").json["items"].size(), claimsBefore + 1);
    // Tried while the claim is still linked to 5301, so the 404 shows that the link is looked up
    // under the trailer in the path and not by the claim alone.
    EXPECT_EQ(send("DELETE", trailer("5302") + "/claims/" + std::to_string(claim)).status, 404);
    EXPECT_EQ(send("DELETE", link).status, 200);
    EXPECT_EQ(get(reefer + "/claims/list").json["items"].size(), claimsBefore);
    // Linking a record that does not exist is refused rather than leaving a link to nothing.
    EXPECT_EQ(send("POST", reefer + "/accidents/999999").status, 404);
}

// The report's name is the one its upload gave, which a client chose: the
// download names it cleaned, so quotes and line breaks cannot end the
// header or add another. A client's write names no report of its own.
TEST_F(Trailers, InspectionReportNameIsCleanedInItsHeader)
{
    const std::string reefer = trailer("5301");
    const Reply inspections = get(reefer + "/inspections/list");
    ASSERT_FALSE(inspections.json["items"].empty()) << inspections.body;
    const std::int64_t id = inspections.json["items"][0]["id"].get<std::int64_t>();
    const std::string inspection = reefer + "/inspections/" + std::to_string(id);
    // Holds the characters that matter in a header: a quote would close the quoted name, and the
    // line break would start a new header line.
    const std::string name = "Cold \"check\".pdf\r\nSet-Cookie: session=stolen";
    const Reply renamed = send("PUT", inspection, { { "fileName", name } });
    EXPECT_EQ(renamed.status, 403) << renamed.body;
    EXPECT_EQ(renamed.message(), "The field \"fileName\" of inspections is written by the service alone.");
    // Puts the name in place by the service's way, since the PUT above was refused. Without this
    // step the download would carry the old name and the header checks would test nothing.
    storeAsService(reefer + "/inspections", { { { "id", id }, { "fileName", name } } });

    const Reply file = get(inspection + "/file");
    ASSERT_EQ(file.status, 200) << file.body;
    EXPECT_EQ(file.body.rfind("%PDF", 0), 0u);
    // If the line break got through, the rest of the name would be read as a header of this kind.
    EXPECT_EQ(file.headers.count("Set-Cookie"), 0u);
    const auto disposition = file.headers.find("Content-Disposition");
    // The quotes, the line break and the colon are dropped and the rest is joined up, so the name
    // becomes: Cold check.pdfSet-Cookie session=stolen.
    ASSERT_NE(disposition, file.headers.end());
    // (The test client decodes the percent-encoded filename* part.)
    EXPECT_EQ(disposition->second.rfind("attachment; filename=\"Cold check.pdfSet-Cookie session=stolen\"; ", 0),
        0u)
        << disposition->second;
}

TEST_F(Trailers, InventoryAndOdometersAreChecked)
{
    const std::string driver = "drivers/" + std::to_string(idOf("drivers", "lastName", "Lopez"));
    const std::string truck = "trucks/" + std::to_string(idOf("trucks", "unitNumber", "101"));
    // Must run before the posts below, which add items to both the driver and the truck.
    EXPECT_EQ(get(driver + "/counters").json["inventory"], 2);
    EXPECT_EQ(get(truck + "/counters").json["inventory"], 2);

    // Empty comments are allowed, and so is a "driverId" in the body beside the driver named in
    // the path.
    const Reply item = send("POST", driver + "/inventory",
        { { "date", "2026-02-01" }, { "name", "Gloves" }, { "quantity", 3 }, { "comments", "" },
            { "driverId", 1 } });
    ASSERT_EQ(item.status, 201) << item.body;
    EXPECT_TRUE(item.json.contains("id"));
    EXPECT_EQ(item.json["name"], "Gloves");

    // Several of these sit one step past a limit: a name of 41 characters, a quantity of
    // 10,000,000 and comments of 101 characters. The date must be there and must be a real one.
    const std::pair<const char *, nlohmann::json> badItems[] = {
        { "no date", { { "name", "A" }, { "quantity", 1 } } },
        { "long name", { { "date", "2026-02-01" }, { "name", std::string(41, 'n') } } },
        { "too many", { { "date", "2026-02-01" }, { "name", "A" }, { "quantity", 10000000 } } },
        { "negative", { { "date", "2026-02-01" }, { "name", "A" }, { "quantity", -1 } } },
        { "long comments",
            { { "date", "2026-02-01" }, { "name", "A" }, { "comments", std::string(101, 'c') } } },
        { "no date text", { { "date", "soon" }, { "name", "A" } } },
    };
    for (const auto &[name, body] : badItems)
        EXPECT_EQ(send("POST", truck + "/inventory", body).status, 400) << name;
    // The other side of the limits: 40 characters and 9,999,999 are still accepted, so a limit
    // made tighter by one fails here.
    EXPECT_EQ(send("POST", truck + "/inventory",
                  { { "date", "2026-02-01" }, { "name", std::string(40, 'n') }, { "quantity", 9999999 } })
                  .status,
        201);

    const Reply reading = send("POST", truck + "/odometers",
        { { "date", "2026-02-01T08:00:00Z" }, { "odometer", 100200 },
            { "truckId", idOf("trucks", "unitNumber", "101") } });
    ASSERT_EQ(reading.status, 201) << reading.body;
    EXPECT_EQ(
        send("POST", truck + "/odometers", { { "date", "2026-02-01T08:00:00Z" }, { "odometer", -1 } }).status,
        400);
    // A reading without its date is refused, even though the odometer value is fine.
    EXPECT_EQ(send("POST", truck + "/odometers", { { "odometer", 5 } }).status, 400);
    EXPECT_EQ(send("POST", truck + "/odometers",
                  { { "date", "2026-02-01T08:00:00Z" }, { "comments", std::string(256, 'c') } })
                  .status,
        400);

    const Credentials custom = client().signIn("custom@northwind.example.com");
    // The item has the date and name it needs, and the answer is about the user's rights: 403, not
    // 400.
    EXPECT_EQ(
        sendAs(custom, "POST", driver + "/inventory", { { "date", "2026-02-01" }, { "name", "A" } }).status,
        403);
}

TEST_F(Trailers, TranspondersAreChecked)
{
    const Reply demo = get("transponders/list", { { "limit", "20" } });
    // Looked up with [] below, which gives an empty string for a number the list did not hold; the
    // comparison then fails with a plain message.
    std::map<std::string, std::string> providers;
    for (const auto &item : demo.json["items"])
        providers[item["transponderNumber"]] = item.value("provider", std::string());
    EXPECT_EQ(providers["EZ-000118"], "IPass");
    EXPECT_EQ(providers["EZ-000120"], "EZPass");

    // Shows the allowed shape of a number, with capitals, digits, a hyphen and a dot, and that a
    // transponder may belong to neither a driver nor a truck.
    const Reply created = send("POST", "transponders",
        { { "transponderNumber", "PP-77.1" }, { "provider", "PrePass" }, { "active", true },
            { "driverId", nullptr }, { "truckId", nullptr } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(created.json["provider"], "PrePass");
    const std::string path = "transponders/" + std::to_string(created.json["id"].get<std::int64_t>());
    // Sends the transponder's own number again, which must not count as a duplicate of itself.
    EXPECT_EQ(send("PUT", path, { { "transponderNumber", "PP-77.1" }, { "active", false } }).status, 200);
    // The number stays taken although the transponder was just made inactive.
    EXPECT_EQ(send("POST", "transponders", { { "transponderNumber", "PP-77.1" } }).status, 409);
    EXPECT_EQ(send("PUT", path, { { "transponderNumber", "EZ-000118" } }).status, 409);

    // The providers are stored codes and are compared exactly: "E-ZPass" is refused where "EZPass"
    // is the code, and "ipass" where it is "IPass".
    const std::pair<const char *, nlohmann::json> refused[] = {
        { "lower case", { { "transponderNumber", "pp-1" } } },
        { "too long", { { "transponderNumber", std::string(17, 'A') } } },
        { "blank", { { "transponderNumber", "" } } },
        { "display name", { { "transponderNumber", "A1" }, { "provider", "E-ZPass" } } },
        { "other case", { { "transponderNumber", "A2" }, { "provider", "ipass" } } },
    };
    for (const auto &[name, body] : refused)
        EXPECT_EQ(send("POST", "transponders", body).status, 400) << name;
}

} // namespace
} // namespace localserver::test
