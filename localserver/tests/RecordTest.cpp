/*
 * Gives record tests two signed-in companies and the helpers to read, write and seed their records
 * over HTTP. SetUp() signs both in, and the request helpers then choose the session by
 * `otherCompany`. Lookups go through get() and seeding through send(), except storeAsService(),
 * which posts to a test hook that takes the tenant by name. Helpers that find or store records
 * report a failure and still return ids, with 0 for what is missing, so a test runs on after a
 * failed lookup or seed. Events are read from a second hook, by tenant and last id seen.
 */
#include "RecordTest.h"

#include <stb_image_write.h>

#include <chrono>

namespace localserver::test {

std::string greyPng(int width, int height)
{
    // Three bytes a pixel, all equal, make mid grey: a 2 by 2 picture takes 12 bytes in rows of 6,
    // the stride passed below.
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 3, 0x80);
    std::string out;
    // The writer hands over its output through the callback, whose context is `out`; appending
    // keeps it right however many pieces arrive.
    stbi_write_png_to_func(
        [](void *context, void *data, int size) {
            static_cast<std::string *>(context)->append(static_cast<char *>(data), std::size_t(size));
        },
        &out, width, height, 3, pixels.data(), width * 3);
    return out;
}

void RecordTest::SetUp()
{
    ServerTest::SetUp();
    admin = client().signIn("admin@northwind.example.com");
    blue = client().signIn("dispatch@bluecanyon.example.com");
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs with an
    // empty token.
    ASSERT_FALSE(admin.accessToken.empty());
    ASSERT_FALSE(blue.accessToken.empty());
}

Reply RecordTest::get(const std::string &path, const httplib::Params &query, bool otherCompany)
{
    // The question mark is added here, so a path that already carries a query must come with empty
    // `query`.
    const std::string full = query.empty() ? path : path + "?" + httplib::detail::params_to_query_str(query);
    return client().get(full, TestClient::bearer(otherCompany ? blue : admin));
}

Reply RecordTest::send(
    const std::string &method, const std::string &path, const nlohmann::json &body, bool otherCompany)
{
    // A null body is sent as no bytes at all; dump() would send the text "null".
    return client().send(method, path, body.is_null() ? std::string() : body.dump(),
        TestClient::bearer(otherCompany ? blue : admin));
}

Reply RecordTest::sendForm(const std::string &method, const std::string &path,
    const httplib::MultipartFormDataItems &items, bool otherCompany)
{
    httplib::Client http("127.0.0.1", port());
    const auto headers = TestClient::bearer(otherCompany ? blue : admin);
    // Any method other than PUT goes out as POST.
    const auto result = method == "PUT" ? http.Put(("/api/app/" + path).c_str(), headers, items)
                                        : http.Post(("/api/app/" + path).c_str(), headers, items);
    return replyOf(result);
}

namespace {

// The items of a list's answer (none when it answered no list).
nlohmann::json recordItems(const Reply &list)
{
    return list.json.is_object() ? list.json.value("items", nlohmann::json::array())
                                 : nlohmann::json::array();
}

} // namespace

std::int64_t RecordTest::idOf(
    const std::string &path, const std::string &field, const std::string &value, bool otherCompany)
{
    const Reply list
        = get(path + "/list", { { "fields", "id," + field }, { "limit", "1000" } }, otherCompany);
    // A row without the field compares as null, which equals no text, so it is passed over. The
    // first match wins, and only the 1000 rows asked for are searched.
    for (const auto &item : recordItems(list))
        if (item.value(field, nlohmann::json()) == value)
            return item["id"].get<std::int64_t>();
    ADD_FAILURE() << "no " << path << " with " << field << " " << value;
    return 0;
}

std::int64_t RecordTest::company(const std::string &name)
{
    return idOf("companies", "name", name);
}

std::int64_t RecordTest::accountOf(std::int64_t companyId)
{
    const Reply listed = get("accounts/list", { { "fields", "id,companyId" }, { "limit", "1000" } });
    for (const auto &row : recordItems(listed))
        if (row.value("companyId", nlohmann::json()) == companyId)
            return row["id"].get<std::int64_t>();
    ADD_FAILURE() << "no account of company " << companyId;
    return 0;
}

// One id for every record asked for, 0 for those not stored: a refused seed
// fails its test (above), and a test that reads ids[0] reads no memory past
// the answer.
std::vector<std::int64_t> RecordTest::storedIds(const Reply &reply, const nlohmann::json &records)
{
    std::vector<std::int64_t> ids;
    if (reply.json.is_array())
        for (const auto &record : reply.json)
            ids.push_back(record.is_object() ? record.value("id", std::int64_t(0)) : 0);
    // A single object counts as one record. With three asked for and two answered, the ids are
    // those two and then 0; a refusal that answers an object gives three zeros.
    const std::size_t asked = records.is_array() ? records.size() : 1;
    if (ids.size() < asked)
        ids.resize(asked, 0);
    return ids;
}

std::vector<std::int64_t> RecordTest::storeAsService(
    const std::string &path, const nlohmann::json &records, bool otherCompany)
{
    const std::string tenant = otherCompany ? "bluecanyon" : "northwind";
    const Reply reply = client().post("/test/records?tenantId=" + tenant + "&path=" + path, records);
    // Not fatal, so the ids are still returned and padded with zeros after a refusal.
    EXPECT_EQ(reply.status, 201) << reply.body;
    return storedIds(reply, records);
}

std::vector<std::int64_t> RecordTest::seed(
    const std::string &path, const nlohmann::json &records, bool otherCompany)
{
    // The plain bulk write, which answers the saved records (an import
    // kind's bulk save answers counts); a kind whose route checks its
    // writes takes them one at a time, as its page saves them.
    const Reply reply = send("POST", path + "/bulk?answer=records", records, otherCompany);
    if (reply.status == 405) {
        std::vector<std::int64_t> ids;
        // Needs an array: iterating a single object would post its field values one by one. Each
        // record adds one id, so ids keep the order of `records`.
        for (const nlohmann::json &record : records) {
            const Reply one = send("POST", path, record, otherCompany);
            EXPECT_EQ(one.status, 201) << path << ": " << one.body;
            ids.push_back(one.json.value("id", std::int64_t(0)));
        }
        return ids;
    }
    EXPECT_EQ(reply.status, 200) << reply.body;
    return storedIds(reply, records);
}

std::int64_t RecordTest::lastEventId(const std::string &tenantId)
{
    const Reply reply = client().get("/test/events?tenantId=" + tenantId);
    return reply.json.value("lastId", 0);
}

nlohmann::json RecordTest::eventsUntil(const std::string &tenantId, std::int64_t afterId,
    const std::function<bool(const nlohmann::json &)> &until)
{
    nlohmann::json seen = nlohmann::json::array();
    // Checked only between polls, so the last poll may run past it. The events seen are returned
    // whether or not `until` was met, and the caller has to check them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!until(seen) && std::chrono::steady_clock::now() < deadline) {
        // The hook waits on the tenant's stream for the next event (a long poll, no fixed sleep).
        const Reply reply = client().get(
            "/test/events?tenantId=" + tenantId + "&after=" + std::to_string(afterId) + "&waitMs=2000");
        for (const auto &event : reply.json.value("items", nlohmann::json::array())) {
            seen.push_back(event);
            // Moves the starting point on, so the next poll asks only for later events and none is
            // collected twice; an event without an id leaves it in place.
            afterId = event.value("id", afterId);
        }
    }
    return seen;
}

std::vector<std::string> values(const nlohmann::json &items, const std::string &key)
{
    std::vector<std::string> out;
    // Text is taken bare, since dump() would put it in quotes; other values appear as JSON, such
    // as 5 or true. Each item must hold the key.
    for (const auto &item : items)
        out.push_back(item[key].is_string() ? item[key].get<std::string>() : item[key].dump());
    return out;
}

} // namespace localserver::test
