/*
 * Drives a running service over HTTP to check files, photos and comments attached to records. The
 * first three tests seed a truck of their own and work under its path, so lists and counters start
 * empty and exact counts can be expected. The last two read sample records already present and
 * lean on their names, scores and counts. Uploads go out as multipart forms through the fixture's
 * helper, while edits, deletes and comments use the inherited request calls. Tests run in order
 * from creation to listing to change, since later paths are built from the id that the creation
 * returned.
 */
#include "RecordTest.h"

#include <algorithm>
#include <set>

namespace localserver::test {
namespace {

// Files, photos and comments of records with attachments, as the record
// pages' tables and the file viewer use them.
class Attachments : public RecordTest
{
protected:
    // GoogleTest calls only the most derived SetUp, so the base one has to be invoked by hand, and
    // first, because seeding relies on what it prepares. The id of the single seeded row completes
    // the path, giving for instance "trucks/7" for id 7.
    void SetUp() override
    {
        RecordTest::SetUp();
        truck = "trucks/" + std::to_string(seed("trucks", { { { "unitNumber", "T-9" } } })[0]);
    }

    // Sends a multipart form as the admin and turns the httplib result into the same Reply the
    // other helpers give. Any method other than "PUT" is sent as a POST. The path comes without
    // "/api/app/", which is added here.
    Reply upload(
        const std::string &method, const std::string &path, const httplib::MultipartFormDataItems &items)
    {
        httplib::Client http("127.0.0.1", port());
        const auto headers = TestClient::bearer(admin);
        const auto result = method == "PUT" ? http.Put(("/api/app/" + path).c_str(), headers, items)
                                            : http.Post(("/api/app/" + path).c_str(), headers, items);
        return replyOf(result);
    }

    // Record path without a leading slash or the API prefix; the tests append "/files", "/photos",
    // "/comments" or "/counters" to it.
    std::string truck;
};

// Follows one file from upload through list, JSON edit, download headers and counters. Values
// posted under one name are read back under another: "comments" also as "description", and the
// posted "type" as "fileType".
TEST_F(Attachments, FilesCarryTheirFormFieldsUnderBothNames)
{
    // Each item is name, content, file name and content type; an empty file name marks a plain
    // form field. The file name is a whole Windows path with a non-ASCII folder, of which only the
    // last part, "permit.pdf", may be kept.
    const Reply created = upload("POST", truck + "/files/",
        { { "file", "%PDF-1.4 x", "C:\\Users\\pat\\Désktop\\permit.pdf", "application/pdf" },
            { "comments", "for the permit", "", "" }, { "expiration", "2027-01-31", "", "" },
            { "approved", "true", "", "" }, { "type", "permit", "", "" }, { "documentTypeId", "", "", "" } });
    ASSERT_EQ(created.status, 201) << created.body;
    // A file upload answers with an array, hence the index; a photo upload answers with a plain
    // object.
    const auto record = created.json[0];
    EXPECT_EQ(record["name"], "permit.pdf");
    EXPECT_EQ(record["approved"], true);
    EXPECT_EQ(record["expiration"], "2027-01-31");
    // The form sent this field as empty text, and it has to come back as null rather than as an
    // empty string.
    EXPECT_TRUE(record["documentTypeId"].is_null());
    const std::string file = truck + "/files/" + std::to_string(record["id"].get<std::int64_t>());

    const Reply list = get(truck + "/files/list",
        { { "fields", "id,name,date,comments,creatorName,type,fileType,approved,uploadedAt,description" } });
    ASSERT_EQ(list.json["items"].size(), 1u) << list.body;
    const auto row = list.json["items"][0];
    EXPECT_EQ(row["comments"], "for the permit");
    EXPECT_EQ(row["description"], "for the permit");
    EXPECT_EQ(row["date"], row["uploadedAt"]);
    EXPECT_FALSE(row["date"].is_null());
    EXPECT_EQ(row["creatorName"], "Adam Admin");
    EXPECT_EQ(row["fileType"], "permit");

    // One file's fields change by a JSON PUT, under either name.
    EXPECT_EQ(send("PUT", file, { { "comments", "renewed" }, { "expiration", "2028-01-31" } }).status, 200);
    const Reply read = get(file);
    EXPECT_EQ(read.json["description"], "renewed");
    EXPECT_EQ(read.json["comments"], "renewed");
    EXPECT_EQ(read.json["expiration"], "2028-01-31");

    // HEAD exposes the download headers without the body. The uploaded content "%PDF-1.4 x" is 10
    // bytes long, which is the length expected here.
    const Reply head = client().send("HEAD", file + "/file", {}, TestClient::bearer(admin));
    EXPECT_EQ(head.headers.find("Content-Length")->second, "10");
    EXPECT_EQ(head.headers.find("Content-Disposition")->second,
        "attachment; filename=\"permit.pdf\"; filename*=UTF-8''permit.pdf");
    // The dump is compared as text, which works because nlohmann's default object sorts its keys:
    // comments, files, photos, whatever order the tabs were asked in.
    EXPECT_EQ(get(truck + "/counters", { { "tabs", "files,photos,comments" } }).json.dump(),
        R"({"comments":0,"files":1,"photos":0})");
    // "maybe" is not a boolean, so the whole upload is refused with a 400.
    EXPECT_EQ(
        upload("POST", truck + "/files/", { { "file", "x", "x.txt", "" }, { "approved", "maybe", "", "" } })
            .status,
        400);
}

// The bytes decide what counts as a photo, not the file name or the declared type: a PNG sent as
// "front.dat" is accepted with format "png", while plain text sent as "a.png" is refused.
TEST_F(Attachments, PhotosListReplaceAndDelete)
{
    // Taken before the first upload, so that the event of the later replacement is sure to lie
    // after this mark.
    const std::int64_t after = lastEventId("northwind");
    const Reply first = upload("POST", truck + "/photos",
        { { "file", greyPng(300, 200), "front.dat", "application/octet-stream" },
            { "comments", "front", "", "" } });
    ASSERT_EQ(first.status, 201) << first.body;
    const std::int64_t id = first.json["id"].get<std::int64_t>();
    EXPECT_EQ(first.json["format"], "png");
    const std::string photo = truck + "/photos/" + std::to_string(id);
    EXPECT_EQ(upload("POST", truck + "/photos", { { "file", "text", "a.png", "image/png" } }).status, 400);

    const Reply list = get(truck + "/photos/list", { { "fields", "id,format,comments" } });
    ASSERT_EQ(list.json["items"].size(), 1u) << list.body;
    EXPECT_EQ(list.json["items"][0]["comments"], "front");
    EXPECT_EQ(get(photo + "/photo").body, greyPng(300, 200));
    const Reply thumb = get(photo + "/photoThumb");
    EXPECT_EQ(thumb.status, 200);
    EXPECT_EQ(thumb.headers.find("Content-Type")->second, "image/png");

    // The new image differs in size, 20x10 against 300x200, so the download that follows can tell
    // the replacement from the original.
    const Reply replaced = upload("PUT", photo, { { "file", greyPng(20, 10), "g_.jpeg", "image/jpeg" } });
    EXPECT_EQ(replaced.status, 200) << replaced.body;
    EXPECT_EQ(get(photo + "/photo").body, greyPng(20, 10));
    // Waiting ends once a batch holds an event with action 1141. The loop below then looks for one
    // whose url and id are those of this photo, as the action alone would not tie it to the
    // record.
    const auto events = eventsUntil("northwind", after, [&](const nlohmann::json &e) {
        return std::any_of(e.begin(), e.end(), [](const auto &x) { return x["action"] == 1141; });
    });
    bool announced = false;
    for (const auto &e : events)
        announced = announced
            || (e["action"] == 1141 && e["data"]["url"] == "/api/app/" + photo && e["data"]["id"] == id);
    EXPECT_TRUE(announced) << events.dump();

    EXPECT_EQ(send("PUT", photo, { { "comments", "bumper" } }).status, 200);
    EXPECT_EQ(get(photo).json["comments"], "bumper");
    EXPECT_EQ(send("DELETE", photo).status, 200);
    EXPECT_EQ(get(photo + "/photoThumb").status, 404);
    EXPECT_EQ(get(truck + "/counters", { { "tabs", "photos" } }).json["photos"], 0);
}

// Three comments are stored, scored 4, 5 and not at all. The average is (4 + 5) / 2 = 4.5;
// counting the missing score as zero would give 3.
TEST_F(Attachments, CommentsNameTheirAuthorAndAverageTheScores)
{
    // The author is who signed in, never a name the body gives.
    const Reply posed
        = send("POST", truck + "/comments", { { "comments", "brakes" }, { "createdById", 99 } });
    EXPECT_EQ(posed.status, 403) << posed.body;
    EXPECT_EQ(posed.message(), "The field \"createdById\" of comments is written by the service alone.");
    // Only "alertPopup" is sent, yet "alert" has to come back true as well: both names stand for
    // one value. The update further down writes "alert" and reads "alertPopup" for the opposite
    // direction.
    const Reply created = send(
        "POST", truck + "/comments", { { "comments", "brakes" }, { "score", 4 }, { "alertPopup", true } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(created.json["alert"], true);
    EXPECT_EQ(created.json["alertPopup"], true);
    EXPECT_EQ(created.json["createdByName"], "Adam Admin");
    EXPECT_EQ(created.json["userType"], 4);
    EXPECT_FALSE(created.json["date"].is_null());
    EXPECT_TRUE(created.json["modifiedDate"].is_null());
    const std::string comment = truck + "/comments/" + std::to_string(created.json["id"].get<std::int64_t>());
    ASSERT_EQ(
        send("POST", truck + "/comments", { { "comments", "tyres" }, { "score", 5 }, { "alert", false } })
            .status,
        201);
    ASSERT_EQ(send("POST", truck + "/comments", { { "comments", "no score" } }).status, 201);

    // When it was written is the service's stamp.
    EXPECT_EQ(send("PUT", comment, { { "alert", false }, { "date", "2001-01-01T00:00:00Z" } }).status, 403);
    const Reply updated = send("PUT", comment, { { "alert", false } });
    EXPECT_EQ(updated.status, 200) << updated.body;
    EXPECT_EQ(updated.json["alertPopup"], false);
    EXPECT_EQ(updated.json["modifiedByName"], "Adam Admin");
    EXPECT_FALSE(updated.json["modifiedDate"].is_null());
    // An edit fills in the modified fields but has to leave the creation date as it was.
    EXPECT_EQ(updated.json["date"], created.json["date"]);

    const Reply list
        = get(truck + "/comments/list", { { "fields", "createdById,alertPopup,averageScore,id" } });
    // Three rows also show that the POST refused with 403 stored nothing. Each row repeats the
    // record's average, including the one without a score.
    ASSERT_EQ(list.json["items"].size(), 3u) << list.body;
    for (const auto &row : list.json["items"])
        EXPECT_DOUBLE_EQ(row["averageScore"].get<double>(), 4.5);
    EXPECT_EQ(get(truck + "/counters", { { "tabs", "comments" } }).json["comments"], 3);
}

TEST_F(Attachments, NorthwindTruckAndDriverHaveEveryKindOfFile)
{
    for (const std::string owner : { "trucks/1", "drivers/1" }) {
        const Reply files
            = get(owner + "/files/list", { { "fields", "id,name,expiration" }, { "limit", "0" } });
        std::vector<std::string> names = values(files.json["items"], "name");
        // binary_search below needs sorted names, and the list is not asked for in any order.
        std::sort(names.begin(), names.end());
        for (const char *name : { "Annual inspection.pdf", "Registration.png", "Damage photo.jpg", "Logo.gif",
                 "Fax.tiff", "Lease agreement.docx", "Scan.pdf", "Insurance card.pdf" })
            EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << owner << " " << name;
        const Reply photos = get(owner + "/photos/list", { { "fields", "id,format" } });
        // Stops the test before the first photo is indexed when there are too few.
        ASSERT_GE(photos.json["items"].size(), 3u) << owner;
        const std::string first = std::to_string(photos.json["items"][0]["id"].get<std::int64_t>());
        EXPECT_EQ(get(owner + "/photos/" + first + "/photoThumb").status, 200);
        const Reply comments
            = get(owner + "/comments/list", { { "fields", "id,createdByName,score,alert" } });
        // A set counts distinct authors, however many comments each wrote; comments without an
        // author name are left out.
        std::set<std::string> authors;
        for (const auto &c : comments.json["items"])
            if (c["createdByName"].is_string())
                authors.insert(c["createdByName"].get<std::string>());
        EXPECT_EQ(authors.size(), 2u) << comments.body;
    }
    EXPECT_EQ(get("trucks/1").json["unitNumber"], "101");
    EXPECT_EQ(get("drivers/1").json["lastName"], "Lopez");
}

TEST_F(Attachments, OrderAndVehicleInspectionShowTheirTabs)
{
    // Returns the id of the first match as text, or an empty string when nothing matches. Callers
    // assert that it is not empty before building a path from it.
    const auto idOf = [&](const std::string &list, const std::string &search) {
        const Reply found = get(list + "/list", { { "fields", "id" }, { "search", search } });
        return found.json["items"].empty() ? std::string()
                                           : std::to_string(found.json["items"][0]["id"].get<std::int64_t>());
    };
    const std::string order = idOf("orders", R"({"orderNumber":{"$eq":"NW-1001"}})");
    // Truck 101's outbound inspection (truck 102 has one too, without attachments).
    const std::string outbound = idOf("vehicle-inspections",
        R"({"$and":[{"type":{"$eq":"Outbound"}},{"truck.unitNumber":{"$eq":"101"}}]})");
    ASSERT_FALSE(order.empty());
    ASSERT_FALSE(outbound.empty());
    for (const std::string &owner : { "orders/" + order, "vehicle-inspections/" + outbound }) {
        const Reply files
            = get(owner + "/files/list", { { "fields", "id,name,expiration" }, { "limit", "0" } });
        EXPECT_EQ(files.json["items"].size(), 8u) << owner;
        // Set once an "Insurance card.pdf" has an expiration at all; the date itself is not
        // compared with today.
        bool expired = false;
        for (const auto &f : files.json["items"])
            expired = expired || (f["name"] == "Insurance card.pdf" && f["expiration"].is_string());
        EXPECT_TRUE(expired) << files.body;
        const Reply photos = get(owner + "/photos/list", { { "fields", "id,format,comments" } });
        ASSERT_GE(photos.json["items"].size(), 3u) << owner;
        for (const auto &p : photos.json["items"])
            EXPECT_EQ(
                get(owner + "/photos/" + std::to_string(p["id"].get<std::int64_t>()) + "/photoThumb").status,
                200);
        const Reply comments = get(owner + "/comments/list",
            { { "fields", "id,createdByName,score,alert,alertPopup,averageScore" } });
        std::set<std::string> authors;
        int alerts = 0;
        for (const auto &c : comments.json["items"]) {
            if (c["createdByName"].is_string())
                authors.insert(c["createdByName"].get<std::string>());
            // Both names must agree on each row, and exactly one comment per owner may have the
            // alert set; a null alert adds nothing to the count.
            EXPECT_EQ(c["alert"], c["alertPopup"]);
            alerts += c["alert"] == true ? 1 : 0;
        }
        EXPECT_EQ(authors.size(), 2u) << comments.body;
        EXPECT_EQ(alerts, 1) << comments.body;
        EXPECT_DOUBLE_EQ(comments.json["items"][0]["averageScore"].get<double>(), 4.5);
    }
    // The inbound inspection names its outbound one.
    const std::string inbound = idOf("vehicle-inspections", R"({"type":{"$eq":"inbound"}})");
    ASSERT_FALSE(inbound.empty());
    // The id was kept as text for building paths, so it is turned back into a number; a JSON
    // number does not equal a string.
    EXPECT_EQ(get("vehicle-inspections/" + inbound).json["outboundInspectionId"], std::stoll(outbound));
}

} // namespace
} // namespace localserver::test
