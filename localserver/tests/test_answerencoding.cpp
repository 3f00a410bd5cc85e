#include "ServerFixture.h"

#include <httplib.h>

namespace localserver::test {
namespace {

using AnswerEncoding = ServerTest;

// Answers are compressed with gzip whatever else the client accepts, and
// arrive whole; a client that accepts no encoding the service uses gets
// them as they are.
TEST_F(AnswerEncoding, JsonAnswersComeAsGzipOrPlain)
{
    const Credentials c = client().signIn("admin@northwind.example.com");
    const Reply plain = client().get("drivers/short-list", TestClient::bearer(c));
    ASSERT_EQ(plain.status, 200) << plain.body;
    ASSERT_TRUE(plain.json.is_array());
    ASSERT_FALSE(plain.json.empty());
    struct Case
    {
        const char *accepted;
        const char *encoding; // "": none
    };
    const Case cases[] = {
        { "gzip, deflate, br", "gzip" },
        { "br;q=1.0, gzip;q=0.5", "gzip" },
        { "br", "" },
        { "gzip", "gzip" },
        { "x-brand, identity", "" },
    };
    for (const Case &test : cases) {
        httplib::Headers headers = TestClient::bearer(c);
        headers.emplace("Accept-Encoding", test.accepted);
        const Reply reply = client().get("drivers/short-list", headers);
        ASSERT_EQ(reply.status, 200) << test.accepted;
        const auto encoding = reply.headers.find("Content-Encoding");
        EXPECT_EQ(encoding == reply.headers.end() ? std::string() : encoding->second, test.encoding)
            << test.accepted;
        // The test client undoes the encoding: the same answer.
        EXPECT_EQ(reply.json, plain.json) << test.accepted;
    }
}

} // namespace
} // namespace localserver::test
