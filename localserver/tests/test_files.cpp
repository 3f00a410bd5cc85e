/*
 * Drives the file and photo routes of a running server over HTTP and checks statuses, headers,
 * bytes, counters and announced events. Every test gets its own order and driver, kept as relative
 * paths that requests extend with "/files" or "/photo". An upload answers with records, and their
 * ids build the paths for the later read, replace and delete. The on-disk fixture adds a data
 * folder, so that its contents can be compared before and after a request.
 */
#include "RecordTest.h"

#include <stb_image.h>

#include <filesystem>
#include <set>

namespace localserver::test {
namespace {

class Files : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The store returns a list of new ids. With id 17 the path is "orders/17", without a
        // leading slash, so that event urls can be built by putting "/api/app/" before it.
        order = "orders/" + std::to_string(storeAsService("orders", { { { "orderNumber", "FL-1" } } })[0]);
        driver = "drivers/"
            + std::to_string(seed("drivers", { { { "firstName", "Pat" }, { "lastName", "Lee" } } })[0]);
    }

    Reply upload(const std::string &method, const std::string &path,
        const httplib::MultipartFormDataItems &items, bool otherCompany = false)
    {
        return sendForm(method, path, items, otherCompany);
    }

    Reply head(const std::string &path)
    {
        Reply reply = client().send("HEAD", path, {}, TestClient::bearer(admin));
        return reply;
    }

    // The action is compared first, so data is read only for events of the wanted action. Those
    // must hold an object there, since value() throws on other types; a missing url compares as
    // empty text.
    static bool hasUrl(const nlohmann::json &events, int action, const std::string &url)
    {
        for (const auto &e : events)
            if (e["action"] == action && e["data"].value("url", "") == url)
                return true;
        return false;
    }

    std::string order;
    std::string driver;
};

TEST_F(Files, UploadListHeadDownloadAndDelete)
{
    // Taken before the upload, so that the wait below starts after it and an older event cannot
    // satisfy it.
    const std::int64_t after = lastEventId("northwind");
    const std::string bytes = "%PDF-1.4 rate confirmation";
    const Reply created = upload("POST", order + "/files",
        { { "file", bytes, "Rate confirmation.pdf", "application/pdf" },
            { "description", "signed", "", "" } });
    ASSERT_EQ(created.status, 201) << created.body;
    ASSERT_EQ(created.json.size(), 1u);
    const auto &record = created.json[0];
    EXPECT_EQ(record["name"], "Rate confirmation.pdf");
    EXPECT_EQ(record["size"], bytes.size());
    EXPECT_EQ(record["description"], "signed");
    EXPECT_FALSE(record.contains("blobKey"));
    const std::string file = order + "/files/" + std::to_string(record["id"].get<std::int64_t>());

    const auto events
        = eventsUntil("northwind", after, [&](const auto &e) { return hasUrl(e, 1140, "/api/app/" + file); });
    EXPECT_TRUE(hasUrl(events, 1140, "/api/app/" + file)) << events.dump();

    const Reply list = get(order + "/files/list", { { "fields", "id,name,size" } });
    EXPECT_EQ(values(list.json["items"], "name"), (std::vector<std::string> { "Rate confirmation.pdf" }));
    EXPECT_EQ(get(order + "/counters", { { "tabs", "files" } }).json["files"], 1);

    const Reply headReply = head(file + "/file");
    EXPECT_EQ(headReply.status, 200);
    EXPECT_EQ(headReply.headers.find("Content-Length")->second, std::to_string(bytes.size()));
    EXPECT_EQ(headReply.headers.find("Content-Type")->second, "application/pdf");
    EXPECT_TRUE(headReply.body.empty());

    const Reply download = get(file + "/file");
    EXPECT_EQ(download.body, bytes);
    // The test client percent-decodes header values ("%20" arrives as a blank).
    EXPECT_EQ(download.headers.find("Content-Disposition")->second,
        "attachment; filename=\"Rate confirmation.pdf\"; filename*=UTF-8''Rate confirmation.pdf");

    const Reply replaced = upload("PUT", file, { { "file", "v2", "v2.txt", "text/plain" } });
    EXPECT_EQ(replaced.status, 200) << replaced.body;
    EXPECT_EQ(get(file + "/file").body, "v2");

    EXPECT_EQ(send("DELETE", file).status, 200);
    EXPECT_EQ(get(file + "/file").status, 404);
    EXPECT_EQ(get(order + "/counters", { { "tabs", "files" } }).json["files"], 0);
}

TEST_F(Files, AFileComesApprovedOnlyFromWhoApprovesFilesAndStampedByTheService)
{
    // The files tab sends a single dropped file approved, whoever drops it.
    struct Case
    {
        const char *email;
        bool approved;
    };
    const Case cases[] = {
        { "coordinator@northwind.example.com", false }, // edits orders, approves no file
        { "accounting@northwind.example.com", true },   // approves files
    };
    for (const Case &c : cases) {
        const Credentials who = client().signIn(c.email);
        httplib::Client http("127.0.0.1", port());
        // upload() takes no user, so the form is sent by hand with the credentials of the case.
        // Both users get 201: the approved field of one who may not approve does not fail the
        // upload, it is stored as false.
        const auto result = http.Post(("/api/app/" + order + "/files").c_str(), TestClient::bearer(who),
            httplib::MultipartFormDataItems { { "file", "bol", "bol.txt", "text/plain" },
                { "approved", "true", "", "" } });
        ASSERT_TRUE(result) << c.email;
        ASSERT_EQ(result->status, 201) << c.email << result->body;
        const nlohmann::json created = nlohmann::json::parse(result->body)[0];
        EXPECT_EQ(get(order + "/files/" + std::to_string(created["id"].get<std::int64_t>())).json["approved"],
            c.approved)
            << c.email;
    }
    // Who uploaded a file and when are the service's.
    const Reply forged = upload("POST", order + "/files",
        { { "file", "x", "x.txt", "text/plain" }, { "uploadedAt", "2000-01-01T00:00:00Z", "", "" } });
    EXPECT_EQ(forged.status, 403) << forged.body;
}

TEST_F(Files, NamesAreCleanedAndNeverPaths)
{
    // Both kinds of slash end a folder part, and control characters are removed: the second name
    // loses its two parent steps, the byte 1 and the tab, and becomes "boot.ini". A name of dots
    // alone leaves nothing and becomes "file".
    const Reply created = upload("POST", order + "/files",
        { { "file", "a", "../../etc/passwd", "" }, { "file", "b", "..\\..\\boot\x01.ini\t", "" },
            { "file", "c", "...", "" } });
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(values(created.json, "name"), (std::vector<std::string> { "passwd", "boot.ini", "file" }));
    EXPECT_EQ(upload("POST", order + "/files", { { "note", "no file here", "", "" } }).status, 400);
    EXPECT_EQ(upload("POST", order + "/files", { { "file", "x", "x.txt", "" }, { "colour", "red", "", "" } })
                  .status,
        400);
}

TEST_F(Files, PhotosGetAThumbnailAndAnnounceThemselves)
{
    const std::int64_t after = lastEventId("northwind");
    const std::string image = greyPng(400, 200);
    const Reply stored = upload("POST", driver + "/photo", { { "file", image, "pat.png", "image/png" } });
    ASSERT_EQ(stored.status, 200) << stored.body;
    const auto events = eventsUntil(
        "northwind", after, [&](const auto &e) { return hasUrl(e, 1141, "/api/app/" + driver); });
    EXPECT_TRUE(hasUrl(events, 1141, "/api/app/" + driver));

    EXPECT_EQ(get(driver + "/photo").body, image);
    const Reply thumb = get(driver + "/photoThumb");
    ASSERT_EQ(thumb.status, 200);
    EXPECT_EQ(thumb.headers.find("Content-Type")->second, "image/png");
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info_from_memory(reinterpret_cast<const stbi_uc *>(thumb.body.data()),
        int(thumb.body.size()), &width, &height, &channels));
    // The longer side shrinks from 400 to 160, a factor of 0.4, and the shorter follows from 200
    // to 80, so the proportions are kept.
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 80);

    // A second upload replaces the photo; text is no photo.
    EXPECT_EQ(
        upload("PUT", driver + "/photo", { { "file", greyPng(10, 20), "small.png", "image/png" } }).status,
        200);
    EXPECT_EQ(get(driver + "/photo").body, greyPng(10, 20));
    // Name and content type both claim a PNG, so the refusal has to come from the bytes
    // themselves.
    EXPECT_EQ(
        upload("PUT", driver + "/photo", { { "file", "not an image", "x.png", "image/png" } }).status, 400);
    EXPECT_EQ(send("DELETE", driver + "/photo").status, 200);
    EXPECT_EQ(get(driver + "/photoThumb").status, 404);
}

TEST_F(Files, OtherCompaniesReachNoFile)
{
    const Reply created = upload("POST", order + "/files", { { "file", "secret", "s.txt", "text/plain" } });
    const std::string file = order + "/files/" + std::to_string(created.json[0]["id"].get<std::int64_t>());
    // The answer is 404 and not 403, so it does not tell the other company that the file exists.
    EXPECT_EQ(get(file + "/file", {}, true).status, 404);
    EXPECT_EQ(get(order + "/files/list", {}, true).status, 404);
    EXPECT_EQ(send("DELETE", file, nullptr, true).status, 404);
    EXPECT_EQ(upload("POST", order + "/files", { { "file", "x", "x.txt", "" } }, true).status, 404);
    // The owner still reads the bytes, which shows that the DELETE above removed nothing.
    EXPECT_EQ(get(file + "/file").body, "secret");
}

// With a data folder, bytes are files under it named by server-made keys.
class FilesOnDisk : public Files
{
protected:
    ServerOptions options() const override
    {
        ServerOptions o = Files::options();
        o.memory = false;
        o.dataDir = folder;
        o.hashCost = PasswordHasher::Cost::Minimum;
        return o;
    }
    // The folder goes last: the base's teardown comes first, so that the data folder is not
    // removed from under what the base set up.
    void TearDown() override
    {
        Files::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Process id and test name keep parallel runs and tests out of each other's folder. As a
    // member initialiser it is set before SetUp runs, so options() can rely on it.
    std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("ferrow-files-test-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(FilesOnDisk, StoreBytesOnlyUnderTheDataFolder)
{
    auto storedFiles = [this] {
        std::set<std::string> stored;
        // The iterator throws when the folder does not exist, so the server must have made "files"
        // before the first call. Subfolders are walked, but only the last part of each path is
        // kept.
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder / "files"))
            if (entry.is_regular_file())
                stored.insert(entry.path().filename().string());
        return stored;
    };
    const std::set<std::string> demo = storedFiles(); // the demo's own files
    const Reply created
        = upload("POST", order + "/files", { { "file", "escape?", "../../../escape.txt", "" } });
    ASSERT_EQ(created.status, 201) << created.body;
    std::vector<std::string> stored;
    for (const std::string &name : storedFiles())
        if (!demo.count(name))
            stored.push_back(name);
    ASSERT_EQ(stored.size(), 1u);
    // No position found means that the name consists of lowercase hexadecimal digits alone, so
    // nothing of the name sent ends up on disk.
    EXPECT_EQ(stored[0].find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.txt"));
    // Deleting the order takes its files and their bytes with it.
    EXPECT_EQ(send("DELETE", order).status, 200);
    // Equality with the first set shows two things: the uploaded bytes are gone, and the demo's
    // files are all still there.
    EXPECT_EQ(storedFiles(), demo);
}

} // namespace
} // namespace localserver::test
