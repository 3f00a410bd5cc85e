/*
 * Checks rate confirmation PDFs through direct calls to RateConfirmation, through the upload
 * endpoint that turns a PDF into a load, and through the test hook that hands out samples. The
 * samples are JSON contents: writePdf makes bytes of them and parse posts those as a multipart
 * form, so writer and reader are tested against each other. Matching stops to stored locations is
 * tested apart, with plain JSON.
 */
#include "RecordTest.h"

#include "orders/RateConfirmation.h"
#include "util/Encoding.h"

namespace localserver::test {
namespace {

class RateConfirmations : public RecordTest
{
protected:
    // The file name and content type are fixed, so even plain text is sent as application/pdf and
    // a refusal has to come from the bytes. The part name can be changed to test a form that lacks
    // "file".
    Reply parse(const std::string &bytes, const std::string &part = "file")
    {
        httplib::Client http("127.0.0.1", port());
        const httplib::MultipartFormDataItems items = { { part, bytes, "rc.pdf", "application/pdf" } };
        const auto result = http.Post("/api/app/orders/parse", TestClient::bearer(admin), items);
        return replyOf(result);
    }

    // An unknown file name gives a null JSON value and no failure here, so a misspelt name only
    // shows in the checks that follow.
    nlohmann::json sample(const std::string &fileName)
    {
        for (const auto &s : RateConfirmation::samples("NW-1001"))
            if (s.fileName == fileName)
                return s.content;
        return nullptr;
    }
};

TEST_F(RateConfirmations, WrittenAndReadBack)
{
    const nlohmann::json content = sample("rc-new-customer.pdf");
    const std::string pdf = RateConfirmation::writePdf(content);
    EXPECT_TRUE(RateConfirmation::isPdf(pdf));
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(RateConfirmation::read(pdf).has_value());
    EXPECT_EQ(*RateConfirmation::read(pdf), content);
    EXPECT_FALSE(RateConfirmation::read("%PDF-1.4\n%nothing of ours\n%%EOF\n").has_value());
    // Here the marker is present but the JSON after it is broken. The reader has to answer empty;
    // an exception would fail the test.
    EXPECT_FALSE(RateConfirmation::read(std::string("%PDF-1.4\n") + RateConfirmation::marker + "{broken\n"));
}

TEST_F(RateConfirmations, ParseAnswersTheLoadWithItsStopsAndCustomer)
{
    const Reply known = parse(RateConfirmation::writePdf(sample("rc-known-locations.pdf")));
    ASSERT_EQ(known.status, 200) << known.body;
    const nlohmann::json &load = known.json;
    EXPECT_EQ(load["loadNumber"], "RC-7001");
    EXPECT_EQ(load["puNumber"], "PU-RC-7001");
    EXPECT_EQ(load["rate"], 2450.0);
    // Asked with contains, because load is const and operator[] on a missing key of a const object
    // is undefined. This sample answers its amount as rate, the new-customer one below as
    // grossPay.
    EXPECT_FALSE(load.contains("grossPay"));
    EXPECT_EQ(load["weight"], 42000);
    EXPECT_EQ(load["pieces"], "36 coils");
    EXPECT_NE(load["billToCustomer"]["id"], 0); // O'Brien Hauling by its MC number
    EXPECT_EQ(load["billToCustomer"]["name"], "O'Brien Hauling");
    // Stops the test before stops[0] is read from a list that may be empty.
    ASSERT_EQ(load["stops"].size(), 3u);
    const nlohmann::json &first = load["stops"][0];
    EXPECT_EQ(first["type"], "Pickup");
    EXPECT_EQ(first["address1"], "2200 S Halsted St");
    EXPECT_EQ(first["stopNumber"], "A1");
    // Only the presence of these keys is checked, so a null value passes too.
    for (const char *key : { "name", "city", "state", "zip", "country", "phone", "dateFrom", "dateTo" })
        EXPECT_TRUE(first.contains(key)) << key;

    const Reply newCustomer = parse(RateConfirmation::writePdf(sample("rc-new-customer.pdf")));
    ASSERT_EQ(newCustomer.status, 200);
    // Id 0 marks a customer the service did not find; the name read from the PDF is still
    // answered.
    EXPECT_EQ(newCustomer.json["billToCustomer"]["id"], 0);
    EXPECT_EQ(newCustomer.json["billToCustomer"]["name"], "Lakeshore Freight Brokers");
    EXPECT_EQ(newCustomer.json["grossPay"], 1900.0);
}

TEST_F(RateConfirmations, RefusesWhatIsNoRateConfirmationOfOurs)
{
    // Three different refusals: 415 for bytes that are no PDF, 422 for a PDF without our content,
    // and 400 for a good PDF sent under the wrong part name.
    EXPECT_EQ(parse("plain text, no PDF").status, 415);
    const Reply other = parse("%PDF-1.4\n1 0 obj << >> endobj\n%%EOF\n");
    EXPECT_EQ(other.status, 422);
    EXPECT_NE(other.message(), "");
    EXPECT_EQ(parse(RateConfirmation::writePdf(sample("rc-known-locations.pdf")), "document").status, 400);
}

TEST_F(RateConfirmations, MatchesStopsByZipAndCity)
{
    // The first stop differs from the stored location in letter case and street spelling ("South
    // Halsted Street" against "S Halsted St") and still matches. The second has the right city
    // with another zip, the third a null city and no zip: neither matches.
    const nlohmann::json stops
        = { { { "itemId", 0 }, { "name", "x" }, { "address", "2200 South Halsted Street" },
                { "city", "CHICAGO" }, { "state", "IL" }, { "zip", "60608" }, { "country", "US" } },
              { { "itemId", 1 }, { "city", "Chicago" }, { "zip", "99999" } },
              { { "itemId", 2 }, { "city", nullptr } } };
    const Reply reply = send("POST", "orders/match-stops-locations", { { "stops", stops } });
    ASSERT_EQ(reply.status, 200) << reply.body;
    // Stops without a match are answered too, with an empty list, so the reply has one entry for
    // each stop sent.
    ASSERT_EQ(reply.json.size(), 3u);
    EXPECT_EQ(reply.json[0]["itemId"], 0);
    ASSERT_EQ(reply.json[0]["locations"].size(), 1u);
    EXPECT_EQ(reply.json[0]["locations"][0]["name"], "Chicago Cross-Dock");
    EXPECT_EQ(reply.json[0]["locations"][0]["address"], "2200 S Halsted St");
    EXPECT_TRUE(reply.json[1]["locations"].empty());
    EXPECT_TRUE(reply.json[2]["locations"].empty());
    // This stop has no itemId, and that is refused, while a missing zip or null city above only
    // meant no match.
    EXPECT_EQ(
        send("POST", "orders/match-stops-locations", { { "stops", { { { "city", "x" } } } } }).status, 400);
}

TEST_F(RateConfirmations, TheHookHandsOutTheSamples)
{
    const Reply reply = client().get("/test/rate-confirmations?tenantId=northwind");
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(reply.json.size(), 4u);
    std::vector<std::string> names;
    for (const auto &file : reply.json) {
        names.push_back(file["fileName"]);
        EXPECT_NE(file["description"], "");
        // A copy, since the loop below rewrites it in place: "ab+/" becomes "ab-_", and any "="
        // padding stays as it is.
        std::string text = file["base64"];
        for (char &c : text)
            c = c == '+' ? '-' : c == '/' ? '_' : c; // the standard alphabet, read as the URL one
        const auto bytes = encoding::fromBase64Url(text);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_TRUE(RateConfirmation::isPdf(*bytes));
    }
    // Compares the order as well as the names, so adding or moving a sample means changing this
    // list, and adding one the count above.
    EXPECT_EQ(names,
        (std::vector<std::string> { "rc-known-locations.pdf", "rc-near-address.pdf", "rc-new-customer.pdf",
            "rc-used-load-number.pdf" }));
}

} // namespace
} // namespace localserver::test
