/*
 * Posts multipart forms to the e-mail route and checks each outcome in two places: the sink read
 * through the test hook, and the mail file, which holds one numbered JSON line per message.
 * Accepted messages must appear in both and refused ones in neither. The cases cover how
 * recipients are split, merged and limited, which input is refused and with what words, and the
 * total size of attachments. The last test shows that a message the service sends by itself shares
 * the file, the sink and the numbering with those the client posts.
 */
#include "RecordTest.h"

#include "mail/EmailRoutes.h"
#include "util/Crypto.h"
#include "util/Encoding.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

namespace localserver::test {
namespace {

// Adds a mail file of its own to the record fixture. The tests of one process share that file's
// name, so each must leave no file behind for the next.
class Email : public RecordTest
{
protected:
    // Reads mailFile, which is initialised only after the base constructor has run, so the options
    // must be asked for once the fixture is fully built.
    ServerOptions options() const override
    {
        ServerOptions o = RecordTest::options();
        // The body also carries boundaries and form fields, and one test goes a byte over the
        // attachment limit. A lower ceiling here could refuse such a request before the e-mail
        // route judges its files.
        o.maxBodyBytes = 32u * 1024 * 1024; // room for the 25 MB of attachments
        o.mailFile = mailFile;
        return o;
    }

    // Each item is field name, content, file name and content type, in that order. An empty file
    // name marks a plain form field.
    Reply sendEmail(const httplib::MultipartFormDataItems &items)
    {
        httplib::Client http("127.0.0.1", port());
        const auto result = http.Post("/api/app/send/email", TestClient::bearer(admin), items);
        return replyOf(result);
    }

    nlohmann::json sink() { return client().get("/test/sinks/email").json["items"]; }

    // The process id keeps test programs running side by side from writing to the same file.
    std::filesystem::path mailFile = std::filesystem::temp_directory_path()
        / ("ferrow-email-test-" + std::to_string(::getpid()) + ".txt");

    void TearDown() override
    {
        RecordTest::TearDown();
        // Comes after the base teardown, so a file written up to that point goes too. A test that
        // mailed nothing has no file, and remove then returns false without an error.
        std::filesystem::remove(mailFile);
    }
};

TEST_F(Email, AcceptedMessageIsKeptWithItsFilesAndMailed)
{
    const Reply reply = sendEmail({ { "file", "one", "scan.pdf", "application/pdf" },
        { "file", "two!", "scan(1).pdf", "application/pdf" }, { "type", "Settlements", "", "" },
        { "to", "pay@example.com", "", "" }, { "cc", "a@example.com,b@example.com", "", "" },
        { "subject", "", "", "" }, { "body", "Line 1\nLine 2", "", "" },
        { "urls", R"([{"url": "https://example.com/s/1", "name": "Settlement 1"}])", "",
            "application/json" } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    const std::int64_t id = reply.json["id"];
    EXPECT_GT(id, 0);

    // The sink shows the message after parsing: the address lists are split at commas, and a list
    // that was not posted is an empty array rather than missing.
    const auto items = sink();
    ASSERT_EQ(items.size(), 1u);
    const auto &m = items[0];
    EXPECT_EQ(m["id"], id);
    EXPECT_EQ(m["tenantId"], "northwind");
    EXPECT_EQ(m["userId"], admin.userId);
    EXPECT_EQ(m["type"], "Settlements");
    EXPECT_EQ(m["to"], nlohmann::json::array({ "pay@example.com" }));
    EXPECT_EQ(m["cc"], nlohmann::json::array({ "a@example.com", "b@example.com" }));
    EXPECT_EQ(m["bcc"], nlohmann::json::array());
    EXPECT_EQ(m["subject"], "");
    EXPECT_EQ(m["body"], "Line 1\nLine 2");
    EXPECT_EQ(m["urls"][0]["name"], "Settlement 1");
    // Names the posted form fields in alphabetical order, without the files. The empty subject is
    // listed because it was posted; bcc is absent because it was not.
    EXPECT_EQ(m["fields"], nlohmann::json::parse(R"(["body", "cc", "subject", "to", "type", "urls"])"));
    ASSERT_EQ(m["files"].size(), 2u);
    EXPECT_EQ(m["files"][0]["name"], "scan.pdf");
    EXPECT_EQ(m["files"][0]["size"], 3);
    EXPECT_EQ(m["files"][0]["type"], "application/pdf");
    EXPECT_EQ(m["files"][0]["sha256"], encoding::hex(crypto::sha256("one")));
    EXPECT_EQ(m["files"][1]["name"], "scan(1).pdf");

    // One line per message in the owner-only mail file.
    std::ifstream in(mailFile);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    EXPECT_EQ(line.rfind("E-mail " + std::to_string(id) + ": ", 0), 0u) << line;
    // A second read has to fail: one message, one line.
    EXPECT_FALSE(std::getline(in, line));
    // The struct keyword is needed because stat is also the name of the function called below; the
    // empty braces zero the fields.
    struct stat st
    {
    };
    ASSERT_EQ(::stat(mailFile.c_str(), &st), 0);
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A bcc address alone is enough to send, and the number goes up by one from message to
    // message.
    EXPECT_EQ(
        sendEmail({ { "type", "General", "", "" }, { "bcc", "x@example.org", "", "" } }).json["id"], id + 1);
    EXPECT_EQ(client().send("DELETE", "/test/sinks").status, 200);
    EXPECT_TRUE(sink().empty());
}

TEST_F(Email, RefusedMessagesSayWhy)
{
    struct Case
    {
        const char *what;
        httplib::MultipartFormDataItems items;
        std::string message; // a part of the message
    };
    const Case cases[] = {
        { "no recipient", { { "type", "General", "", "" }, { "to", "", "", "" } }, "no recipient" },
        { "two in one", { { "type", "General", "", "" }, { "to", "a@example.com b@example.com", "", "" } },
            "\"a@example.com b@example.com\"" },
        { "display name", { { "type", "General", "", "" }, { "cc", "Bob <b@example.com>", "", "" } },
            "\"Bob <b@example.com>\"" },
        { "no domain", { { "type", "General", "", "" }, { "bcc", "a@b.com,root@", "", "" } }, "\"root@\"" },
        { "empty element", { { "type", "General", "", "" }, { "to", "a@b.com,", "", "" } }, "\"\"" },
        { "line break in address",
            { { "type", "General", "", "" }, { "to", "a@example.com\r\nBcc: all@example.com", "", "" } },
            "line break" },
        { "line break in subject",
            { { "type", "General", "", "" }, { "to", "a@example.com", "", "" },
                { "subject", "Hi\nBcc: x", "", "" } },
            "line break" },
        { "unknown type", { { "type", "2", "", "" }, { "to", "a@example.com", "", "" } }, "\"2\"" },
        { "no type", { { "to", "a@example.com", "", "" } }, "configuration type" },
        { "foreign company",
            { { "type", "General", "", "" }, { "to", "a@example.com", "", "" },
                { "companyId", "17", "", "" } },
            "17" },
        { "urls not a list",
            { { "type", "General", "", "" }, { "to", "a@example.com", "", "" },
                { "urls", R"({"url": "x"})", "", "" } },
            "urls" },
        { "urls without name",
            { { "type", "General", "", "" }, { "to", "a@example.com", "", "" },
                { "urls", R"([{"url": "x"}])", "", "" } },
            "urls" },
    };
    for (const Case &c : cases) {
        const Reply reply = sendEmail(c.items);
        EXPECT_EQ(reply.status, 400) << c.what << ": " << reply.body;
        EXPECT_NE(reply.message().find(c.message), std::string::npos) << c.what << ": " << reply.message();
    }
    EXPECT_TRUE(sink().empty());
    // Holds only if no earlier test left the file behind, which the teardown sees to.
    EXPECT_FALSE(std::filesystem::exists(mailFile));
}

// One message goes to each address once, however often and in whichever
// list and letter case the form names it, and to no more addresses than the
// service's limit.
TEST_F(Email, EachAddressReceivesTheMessageOnceUpToTheLimit)
{
    const Reply once = sendEmail(
        { { "type", "General", "", "" }, { "to", "pay@example.com,Pay@Example.com,a@example.com", "", "" },
            { "cc", "a@example.com,b@example.com", "", "" },
            { "bcc", "PAY@example.com,c@example.com", "", "" } });
    ASSERT_EQ(once.status, 200) << once.body;
    auto items = sink();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["to"], nlohmann::json::array({ "pay@example.com", "a@example.com" }));
    EXPECT_EQ(items[0]["cc"], nlohmann::json::array({ "b@example.com" }));
    EXPECT_EQ(items[0]["bcc"], nlohmann::json::array({ "c@example.com" }));

    // Builds a comma-separated list of distinct addresses: a count of 3 gives r0@, r1@ and r2@ at
    // the domain. Two calls with one domain overlap from r0 on, which is how the repeats below are
    // made.
    const auto addresses = [](std::size_t count, const char *domain) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += (list.empty() ? "" : ",") + ("r" + std::to_string(i) + "@" + domain);
        return list;
    };
    const std::size_t limit = 1000; // as many as the bulk e-mail page's list holds
    // As many as the limit, spread over the lists, with repeats that count once.
    const Reply full
        = sendEmail({ { "type", "General", "", "" }, { "to", addresses(limit - 1, "example.com"), "", "" },
            { "bcc", addresses(2, "example.com") + ",last@example.com", "", "" } });
    EXPECT_EQ(full.status, 200) << full.body.substr(0, 200);
    // One more is refused with a sentence, and nothing is sent.
    const Reply over = sendEmail({ { "type", "General", "", "" },
        { "to", addresses(limit, "example.com"), "", "" }, { "cc", "one.more@example.com", "", "" } });
    EXPECT_EQ(over.status, 400);
    // Here 1000 addresses in to and a new one in cc make 1001, the number the sentence has to
    // give.
    EXPECT_EQ(over.message(),
        "A message goes to at most " + std::to_string(limit) + " recipients; this one names "
            + std::to_string(limit + 1) + ".");
    items = sink();
    // The two are the first message and the full one; the refused one left nothing.
    EXPECT_EQ(items.size(), 2u);
}

TEST_F(Email, AttachmentsOverTwentyFiveMegabytesAreTooLarge)
{
    // Two halves add up to the limit as long as it is even. The limit applies to the sum of the
    // files: neither file is near it alone, and the one extra byte "y" turns 200 into 413.
    const std::string half(EmailRoutes::attachmentLimit / 2, 'x');
    const Reply exact = sendEmail({ { "file", half, "a.bin", "" }, { "file", half, "b.bin", "" },
        { "type", "General", "", "" }, { "to", "a@example.com", "", "" } });
    EXPECT_EQ(exact.status, 200) << exact.body;
    const Reply over = sendEmail({ { "file", half, "a.bin", "" }, { "file", half + "y", "b.bin", "" },
        { "type", "General", "", "" }, { "to", "a@example.com", "", "" } });
    EXPECT_EQ(over.status, 413);
    EXPECT_FALSE(over.message().empty());
    EXPECT_EQ(sink().size(), 1u);
}

// A message the service mails by itself, a statement posted with "send
// immediately", is in the mail file as a message the client's are: its
// number, its recipient, its subject and its statement, beside what the
// client sent. Demo record used: Cora Coordinator (a staff user with a
// personal e-mail).
TEST_F(Email, PostedStatementsAreInTheMailFile)
{
    const std::int64_t cora = idOf("users", "name", "Cora Coordinator");
    ASSERT_NE(cora, 0);
    // Posted before the client's message, so the statement has to be the first line of the file.
    const Reply posted = send("POST", "settlements?sendImmediately=1",
        { { "userId", cora }, { "date", "2026-12-01" }, { "cutoffDate", "2026-11-30" }, { "paycheck", 100 },
            { "total", 100 }, { "invoicingCompanyId", company() }, { "type", "Staff" } });
    ASSERT_EQ(posted.status, 200) << posted.body;
    const std::int64_t settlement = posted.json["id"].get<std::int64_t>();
    const Reply sent = sendEmail({ { "type", "General", "", "" }, { "to", "ops@example.com", "", "" } });
    ASSERT_EQ(sent.status, 200) << sent.body;

    std::ifstream in(mailFile);
    std::vector<nlohmann::json> filed;
    for (std::string line; std::getline(in, line);) {
        // The first ": " ends the prefix, and the JSON starts two characters later. "E-mail " is 7
        // characters long, so in "E-mail 12: {" the colon is at 9 and substr(7, 2) gives "12".
        const std::size_t colon = line.find(": ");
        ASSERT_EQ(line.rfind("E-mail ", 0), 0u) << line;
        // Has to stop the test before the parse: npos + 2 wraps round to 1 and would cut the line
        // at the wrong place.
        ASSERT_NE(colon, std::string::npos) << line;
        filed.push_back(nlohmann::json::parse(line.substr(colon + 2)));
        EXPECT_EQ(line.substr(7, colon - 7), std::to_string(filed.back()["id"].get<std::int64_t>())) << line;
    }
    ASSERT_EQ(filed.size(), 2u);
    const nlohmann::json &statement = filed[0];
    EXPECT_EQ(statement["to"], nlohmann::json::array({ "cora.coordinator@example.com" }));
    EXPECT_EQ(statement["subject"], "Settlement " + std::to_string(settlement));
    EXPECT_EQ(statement["settlementId"], settlement);
    ASSERT_EQ(statement["files"].size(), 1u);
    // The attachment must have the same bytes as the file the settlement serves, so the two hashes
    // are compared.
    const Reply file = get("settlements/" + std::to_string(settlement) + "/file");
    EXPECT_EQ(statement["files"][0]["sha256"], encoding::hex(crypto::sha256(file.body)));
    // One numbering for every message mailed.
    EXPECT_EQ(filed[1]["id"].get<std::int64_t>(), statement["id"].get<std::int64_t>() + 1);
    EXPECT_EQ(sink().size(), 2u);
}

} // namespace
} // namespace localserver::test
