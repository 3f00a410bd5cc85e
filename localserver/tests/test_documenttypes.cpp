/*
 * Checks the document types of drivers and of the company over HTTP: how files are grouped under
 * them, how a type is created, renamed, hidden, shown and deleted, and when deletion is refused.
 * Files go in through a multipart upload of the fixture's own, while the other requests use the
 * inherited helpers. Several checks rely on the demo data, such as driver 1's medical card and the
 * order in which the types are listed.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

class DocumentTypes : public RecordTest
{
protected:
    // Sends the form as the administrator over a client of its own, because the body is multipart
    // and not JSON. Only status and json are filled in, so a failed check cannot print the body. A
    // body that does not parse gives a discarded JSON value instead of an exception, and without
    // any HTTP answer the reply stays as constructed, which the callers' check for 201 catches.
    Reply uploadFile(std::int64_t driver, const httplib::MultipartFormDataItems &items)
    {
        httplib::Client http("127.0.0.1", port());
        const auto result = http.Post(("/api/app/drivers/" + std::to_string(driver) + "/files").c_str(),
            TestClient::bearer(admin), items);
        Reply reply;
        if (result) {
            reply.status = result->status;
            reply.json = nlohmann::json::parse(result->body, nullptr, false);
        }
        return reply;
    }
};

TEST_F(DocumentTypes, ListEveryTypeWithTheRecordsFilesNewestFirst)
{
    // A new driver starts without files, so the counts below cover just what this test uploads.
    const std::int64_t driver = seed("drivers", { { { "firstName", "Pat" }, { "lastName", "Lee" } } })[0];
    const std::int64_t cdl
        = get("driver-document-types/list/search", { { "search", R"({"name": {"$eq": "CDL"}})" } })
              .json[0]["id"];
    const Reply older = uploadFile(driver,
        { { "file", "old", "cdl-2020.pdf", "application/pdf" },
            { "documentTypeId", std::to_string(cdl), "", "" }, { "issued", "2020-01-02", "", "" },
            { "expiration", "2024-01-02", "", "" } });
    ASSERT_EQ(older.status, 201);
    // The issued date is left out here and must come back as null, not as an empty string or the
    // older file's date.
    const Reply newer = uploadFile(driver,
        { { "file", "new", "cdl-2024.pdf", "application/pdf" },
            { "documentTypeId", std::to_string(cdl), "", "" }, { "expiration", "2028-01-02", "", "" } });
    ASSERT_EQ(newer.status, 201);
    ASSERT_EQ(uploadFile(driver, { { "file", "x", "loose.pdf", "" } }).status, 201); // under no type

    const Reply list = get("driver-document-types/" + std::to_string(driver) + "/documents/list");
    ASSERT_EQ(list.status, 200) << list.body;
    // Types without files are listed too, and so is the hidden one, which comes last. The checks
    // below index this order: 0 is CDL, 1 is Medical card, 3 is Old W-4.
    EXPECT_EQ(
        values(list.json, "name"), (std::vector<std::string> { "CDL", "Medical card", "MVR", "Old W-4" }));
    EXPECT_EQ(list.json[3]["hidden"], true);
    EXPECT_EQ(list.json[0]["hidden"], false);
    const auto &files = list.json[0]["files"];
    // Three files were uploaded but two are expected: the loose one is accepted, yet must not turn
    // up under CDL.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]["name"], "cdl-2024.pdf");
    EXPECT_EQ(files[0]["id"], newer.json[0]["id"]);
    EXPECT_EQ(files[0]["expiration"], "2028-01-02");
    EXPECT_TRUE(files[0]["issued"].is_null());
    EXPECT_EQ(files[1]["issued"], "2020-01-02");
    EXPECT_EQ(list.json[1]["files"], nlohmann::json::array()); // the demo card is Maria's

    EXPECT_EQ(get("driver-document-types/999999/documents/list").status, 404);
    EXPECT_EQ(
        get("driver-document-types/" + std::to_string(driver) + "/documents/list", {}, true).status, 404);
    const Reply maria = get("driver-document-types/1/documents/list");
    EXPECT_EQ(maria.json[1]["files"][0]["name"], "medical-card.pdf");
}

TEST_F(DocumentTypes, CreateEditHideShowAndRemove)
{
    for (const std::string types : { "driver-document-types", "company-document-types" }) {
        const Reply created = send("POST", types, { { "name", "TWIC card" } });
        ASSERT_EQ(created.status, 201) << created.body;
        EXPECT_EQ(created.json["hidden"], false);
        const std::string path = types + "/" + std::to_string(created.json["id"].get<std::int64_t>());
        EXPECT_EQ(send("POST", types, nlohmann::json::object()).status, 400); // a name is required
        // Hiding is the hide action's.
        EXPECT_EQ(send("POST", types, { { "name", "Hidden" }, { "hidden", true } }).status, 403);
        EXPECT_EQ(send("PUT", path, { { "name", "TWIC" } }).json["name"], "TWIC");

        const Reply hidden = send("POST", path + "/hide", nlohmann::json::object());
        ASSERT_EQ(hidden.status, 200) << hidden.body;
        EXPECT_EQ(hidden.json["hidden"], true);
        EXPECT_EQ(get(path).json["hidden"], true);
        EXPECT_EQ(send("POST", path + "/show", nlohmann::json::object()).json["hidden"], false);
        EXPECT_EQ(send("POST", types + "/999999/hide", nlohmann::json::object()).status, 404);
        // Blue Canyon's dispatcher finds no Northwind type; he may not change
        // the company document types at all.
        EXPECT_EQ(send("POST", path + "/hide", nlohmann::json::object(), true).status,
            types == "company-document-types" ? 403 : 404);

        // No file was ever put under this type, so nothing holds the deletion back.
        EXPECT_EQ(send("DELETE", path).status, 200);
        EXPECT_EQ(get(path).status, 404);
    }
    // With the created type deleted, just the two demo types remain, which also shows that the
    // refused creations, the nameless one and the one sent as hidden, left no record behind.
    const Reply companies = get("company-document-types");
    EXPECT_EQ(values(companies.json, "name"), (std::vector<std::string> { "W-9", "Insurance certificate" }));
}

TEST_F(DocumentTypes, ATypeWithFilesCannotBeRemoved)
{
    // The id is looked up by exact name, so the test does not depend on how the demo data numbers
    // its types.
    const std::int64_t medicalCard
        = get("driver-document-types/list/search", { { "search", R"({"name": {"$eq": "Medical card"}})" } })
              .json[0]["id"];
    const Reply refused = send("DELETE", "driver-document-types/" + std::to_string(medicalCard));
    EXPECT_EQ(refused.status, 409);
    EXPECT_FALSE(refused.message().empty());
    // Once Maria's card is gone, the type goes too.
    const std::int64_t file = get("driver-document-types/1/documents/list").json[1]["files"][0]["id"];
    // The file is deleted through its driver's path, not through the type. Its id was read at
    // index 1, the place of Medical card in the list.
    ASSERT_EQ(send("DELETE", "drivers/1/files/" + std::to_string(file)).status, 200);
    EXPECT_EQ(send("DELETE", "driver-document-types/" + std::to_string(medicalCard)).status, 200);
}

} // namespace
} // namespace localserver::test
