/*
 * Creates two claims, adds a contact to one and checks through the HTTP endpoints that it can be
 * read, edited, listed and counted there while the other claim stays empty.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

// The contacts of insurance claims: kept under their claim, named, and
// counted on the claim's Contacts tab.
class ClaimContacts : public RecordTest
{
};

TEST_F(ClaimContacts, LiveUnderTheirClaimAndAreCounted)
{
    // Posts an empty object, which is enough for a claim, and returns the id as text for use in
    // paths. A missing id becomes "0", which the assertions below reject.
    const auto newClaim = [&] {
        return std::to_string(send("POST", "claims", nlohmann::json::object()).json.value("id", 0));
    };
    const std::string claim = newClaim();
    const std::string other = newClaim();
    ASSERT_NE(claim, "0");
    ASSERT_NE(other, "0");
    const std::string contacts = "claims/" + claim + "/contacts";

    // Has a title and a claim but no name, and must be refused with a message.
    const Reply unnamed
        = send("POST", contacts, { { "title", "ADJUSTER" }, { "claimId", std::stoll(claim) } });
    EXPECT_EQ(unnamed.status, 400) << unnamed.body;
    EXPECT_TRUE(unnamed.json.contains("message")) << unnamed.body;

    const Reply made = send("POST", contacts,
        { { "name", "RITA COLE" }, { "phone", "+13125550101x7" }, { "email", "rita@example.com" },
            { "claimId", std::stoll(claim) } });
    ASSERT_TRUE(made.status == 200 || made.status == 201) << made.body;
    const std::string contact = contacts + "/" + std::to_string(made.json.value("id", 0));
    EXPECT_EQ(get(contact).json["phone"], "+13125550101x7");
    // Only the title is sent, a field the contact was created without.
    EXPECT_EQ(send("PUT", contact, { { "title", "AGENT" } }).status, 200);
    EXPECT_EQ(get(contact).json["title"], "AGENT");

    // One and not two, since the refused contact without a name must leave nothing behind.
    EXPECT_EQ(get("claims/" + claim + "/counters").json["contacts"], 1);
    EXPECT_EQ(get("claims/" + other + "/counters").json["contacts"], 0);
    EXPECT_EQ(get("claims/" + other + "/contacts/list").json["items"].size(), 0u);
    EXPECT_EQ(get(contacts + "/list").json["items"].size(), 1u);
    // Another claim's path does not reach the contact.
    EXPECT_EQ(get("claims/" + other + "/contacts/" + std::to_string(made.json.value("id", 0))).status, 404);
}

} // namespace
} // namespace localserver::test
